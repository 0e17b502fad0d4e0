"""What a screen reader finds in the running program: every control named, no
label read out empty, the tool bar a tool bar, the sheet named, telling of its
runes and giving its text, the confirmation dialog an alert carrying its
question, the About picture described. Driven through AT-SPI actions only."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# What a user meets and a screen reader must name; labels are named by their
# text.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_IMAGE,
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"FAIL: {what} never appeared")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Korvellin":
            return app
    return None


def window(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def by_name(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    raise SystemExit(f"FAIL: no {role} named {name!r}")


def press(node, opens_dialog=False):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    if not opens_dialog:
        action.doAction(index)
        return
    # A modal dialog answers the press only once it closes; wait for the
    # dialog, not for that answer.
    pyatspi.setTimeout(500, 15000)
    try:
        action.doAction(index)
    except GLib.GError:
        pass
    finally:
        pyatspi.setTimeout(25000, 15000)


def check_names(root, where):
    for node in descendants(root):
        if node.getRole() in CONTROL_ROLES:
            check(node.name.strip() != "",
                  f"{where}: a {node.getRoleName()} without a name")
        # A hidden label is not read; one shown with nothing to say is read as empty.
        if node.getRole() == pyatspi.ROLE_LABEL and node.getState().contains(
                pyatspi.STATE_SHOWING):
            check(node.name.strip() != "", f"{where}: a label with nothing to say")
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.description:
            check(node.description != node.name,
                  f"{where}: button {node.name!r} is described by its name again")


# The exit status that tells the caller the program could not start on the
# display at all, which says nothing of its accessibility tree.
DISPLAY_FAILED = 3


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        def started():
            if program.poll() is not None:
                print(f"the program ended before it appeared (exit status {program.returncode})")
                sys.exit(DISPLAY_FAILED)
            return application()
        app = wait_for(started, "the program on the accessibility bus")
        main_window = wait_for(lambda: window(app, "Korvellin"), "the main window")
        check_names(main_window, "main window")

        tool_bar = [node for node in descendants(main_window)
                    if node.getRole() == pyatspi.ROLE_TOOL_BAR]
        check(len(tool_bar) == 1 and "Generate names" in [child.name for child in tool_bar[0]],
              f"the main window has {len(tool_bar)} tool bars, not one holding the buttons")

        sheet = by_name(main_window, pyatspi.ROLE_TEXT, "Name sheet")
        check("Dethek runes" in sheet.description,
              f"the sheet is described as {sheet.description!r}, without its runes")
        press(by_name(main_window, pyatspi.ROLE_PUSH_BUTTON, "Generate names"))
        text = sheet.queryText()
        lines = wait_for(lambda: (lambda t: t.splitlines() if t.strip() else None)(
            text.getText(0, -1)), "the generated names in the sheet")
        check(len([line for line in lines if line.strip()]) == 5,
              f"the sheet gives {lines!r}, not five names")

        for button, title in [("Configure program", "Configuration"),
                              ("Erase names", "Confirmation required ..."),
                              ("Exit the program", "Confirmation required ...")]:
            press(by_name(main_window, pyatspi.ROLE_PUSH_BUTTON, button), opens_dialog=True)
            dialog = wait_for(lambda: window(app, title), f"the dialog {title!r}")
            check_names(dialog, title)
            if title.startswith("Confirmation"):
                check(dialog.getRole() == pyatspi.ROLE_ALERT,
                      f"{button}: the confirmation is a {dialog.getRoleName()}, not an alert")
                check(dialog.description.startswith("Please confirm that you wish to"),
                      f"{button}: the alert carries {dialog.description!r}, not its question")
                press(by_name(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
            else:
                press(by_name(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
            wait_for(lambda: None if window(app, title) else True, f"{title!r} closing")

        # The About dialog has no button; a screen reader's user gets there by the menu.
        press(by_name(main_window, pyatspi.ROLE_MENU_ITEM, "About..."), opens_dialog=True)
        about = wait_for(lambda: window(app, "About the program"), "the About dialog")
        check_names(about, "About the program")
        portrait = by_name(about, pyatspi.ROLE_IMAGE, "Portrait of a dwarf")
        check("horned helmet" in portrait.description,
              f"the About picture is described as {portrait.description!r}")
        press(by_name(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    finally:
        program.terminate()
        program.wait(timeout=20)
    if failures:
        sys.exit(1)
    print("accessibility tree OK")


main()
