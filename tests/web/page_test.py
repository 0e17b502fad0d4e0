#!/usr/bin/env python3
"""The page korvellin.html in real browsers, headless, opening the single file
from disk: Debian's chromium through Debian's chromedriver, and Debian's
firefox-esr through its own Marionette protocol (Debian has no geckodriver). In
both, its sheet is the companion's sheet for the same seed and options, Save
names downloads what the program's RTF writer makes of it, hand edits and all,
undo and redo bring back each sheet that a Generate or a Clear replaced, a bad
seed is told and changes nothing, a name set, shipped or picked as a file,
gives the set composer's entries and a bad one its fault, a batch downloads
what the companion writes in each format (Cancel ends it), the keyboard alone
generates, saves and prints, axe-core finds nothing in light or dark, text at
200 % loses nothing and nothing moves for a visitor who asks for less motion;
chromium's protocol shows the rest (dialogs, accessibility tree and contrast,
print, requests, languages).

Usage: page_test.py WEB_BUILD_DIR PATH/TO/korvellin-names PATH/TO/korvellin_rtf_of_sheet
           PATH/TO/korvellin_set_entries PATH/TO/korvellin_qt_plural_form QM_DIR
           WEB_TEST_TOOLS_DIR [TestCase ...]
Exits 77 (skipped) when there is no web build (make web makes it) or no
chromium and chromedriver (scripts/install-deps.sh test installs them). The
axe-core case is skipped when WEB_TEST_TOOLS_DIR has no axe-core
(scripts/install-npm-deps.sh, which make deps-test runs, installs it there).
"""

import base64
import functools
import glob
import html
import http.server
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import tomllib
import unittest
import urllib.request
import xml.etree.ElementTree as ElementTree

from page_inspections import AXE_VIOLATIONS, LOST, MOTION, POOR_CONTRAST, SHOWN, STATES
from web_test_support import TIMEOUT, limited, run_tests

PAGE = NAMES = WRITER = SET_ENTRIES = PLURAL_FORM = QM_DIR = AXE = None
SETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "sets")
CHROMIUM = shutil.which("chromium")
CHROMEDRIVER = shutil.which("chromedriver")
FIREFOX = shutil.which("firefox-esr")

# name, the address's options, the companion's options.
CASES = [
    ("male", "", []),
    ("female", "&gender=female", ["--gender", "female"]),
    ("secret", "&secret=1", ["--secret"]),
    ("dethek", "&gender=female&secret=1&dethek=1", ["--gender", "female", "--secret", "--dethek"]),
    ("people", "&secret=1&dethek=1&people=elves",
     ["--set", os.path.join(SETS, "elves.toml"), "--secret", "--dethek"]),
]
SEEDS = [0, 7, 2**64 - 1]


def output(command, input=None):
    result = limited(command, input)
    if result.returncode != 0:
        raise AssertionError(f"{command}: exit {result.returncode}: {result.stderr!r}")
    return result.stdout


def free_port():
    with socket.socket() as listener:
        listener.bind(("127.0.0.1", 0))
        return listener.getsockname()[1]


def ended(process):
    """Waits for a browser or driver told to end, and kills it if it will not."""
    try:
        process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


class Driven:
    """What the tests do with either browser: open the page, run a script in it,
    press keys, wait for a condition, emulate the visitor's preferences
    (emulate({"prefers-color-scheme": "dark"}), {} for the browser's own) and
    zoom to 200 % (zoom(2), zoom(1) back)."""

    def open(self, address):
        # A page of its own each time, not a new address of the same one: a page
        # may download only a few files unasked.
        self.navigate("about:blank")
        self.navigate(address)
        self.wait("return document.body.dataset.ready === 'true'")

    def type(self, keys):
        """Keys pressed one after another, where the focus is."""
        presses = [{"type": kind, "value": key} for key in keys for kind in ("keyDown", "keyUp")]
        self.perform([{"type": "key", "id": "keyboard", "actions": presses}])

    def chord(self, keys):
        """Keys held down together (modifiers first), where the focus is."""
        presses = ([{"type": "keyDown", "value": key} for key in keys]
                   + [{"type": "keyUp", "value": key} for key in reversed(keys)])
        self.perform([{"type": "key", "id": "keyboard", "actions": presses}])

    def wait(self, condition):
        deadline = time.monotonic() + TIMEOUT
        while not self.run(condition):
            if time.monotonic() > deadline:
                raise AssertionError(f"still not so after {TIMEOUT} s: {condition}")
            time.sleep(0.05)


class Chromium(Driven):
    """A WebDriver session of headless chromium, over chromedriver's HTTP."""

    def __init__(self, downloads, language="en-US"):
        port = free_port()
        self.driver = subprocess.Popen([CHROMEDRIVER, f"--port={port}"], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, start_new_session=True)
        self.base = f"http://127.0.0.1:{port}"
        deadline = time.monotonic() + TIMEOUT
        while True:
            try:
                self.request("GET", "/status")
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        options = {"binary": CHROMIUM,
                   "args": ["--headless=new", "--no-sandbox", "--disable-gpu",
                     f"--lang={language.split(',')[0]}",
                            "--no-first-run", f"--user-data-dir={downloads}/profile"],
                   "prefs": {"intl.accept_languages": language}}
        session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options,
            "goog:loggingPrefs": {"performance": "ALL"},
            "timeouts": {"script": TIMEOUT * 1000, "pageLoad": TIMEOUT * 1000}}}})
        self.session = f"/session/{session['sessionId']}"
        self.request("POST", f"{self.session}/goog/cdp/execute", {
            "cmd": "Browser.setDownloadBehavior",
            "params": {"behavior": "allow", "downloadPath": downloads}})

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=TIMEOUT) as response:
            return json.loads(response.read())["value"]

    def navigate(self, address):
        self.request("POST", f"{self.session}/url", {"url": address})

    def pick_file(self, selector, path):
        (element,) = self.request("POST", f"{self.session}/element",
                                  {"using": "css selector", "value": selector}).values()
        self.request("POST", f"{self.session}/element/{element}/value", {"text": path})

    def cdp(self, command, **parameters):
        return self.request("POST", f"{self.session}/goog/cdp/execute",
                            {"cmd": command, "params": parameters})

    def requested(self):
        """The addresses the browser has asked for since the last call."""
        entries = self.request("POST", f"{self.session}/se/log", {"type": "performance"})
        events = [json.loads(entry["message"])["message"] for entry in entries]
        return [event["params"]["request"]["url"] for event in events
                if event["method"] == "Network.requestWillBeSent"]

    def run(self, script, *arguments):
        return self.request("POST", f"{self.session}/execute/sync",
                            {"script": script, "args": list(arguments)})

    def perform(self, actions):
        self.request("POST", f"{self.session}/actions", {"actions": actions})

    def emulate(self, features):
        self.cdp("Emulation.setEmulatedMedia",
                 features=[{"name": name, "value": value} for name, value in features.items()])

    def zoom(self, factor):
        """Chromium zooms the whole page, not its text alone: a window of
        1280 x 800 at the factor, its CSS pixels that many device pixels each."""
        if factor == 1:
            self.cdp("Emulation.clearDeviceMetricsOverride")
        else:
            self.cdp("Emulation.setDeviceMetricsOverride", width=round(1280 / factor),
                     height=round(800 / factor), deviceScaleFactor=factor, mobile=False)

    def close(self):
        try:
            self.request("DELETE", self.session)
        finally:
            self.driver.terminate()
            ended(self.driver)


class Firefox(Driven):
    """A session of headless firefox-esr, over Marionette, its own protocol:
    JSON messages over TCP, each after its length and a colon."""

    def __init__(self, downloads):
        port = free_port()
        profile = os.path.join(downloads, "profile")
        os.mkdir(profile)
        preferences = {
            "marionette.port": port, "intl.accept_languages": "en-US",
            "browser.download.folderList": 2, "browser.download.dir": downloads,
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            # The downloads panel would take the focus from the page.
            "browser.download.alwaysOpenPanel": False,
            "browser.shell.checkDefaultBrowser": False}
        with open(os.path.join(profile, "user.js"), "w") as file:
            for name, value in preferences.items():
                file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            # System access lets the browser's own side set what the visitor prefers.
            [FIREFOX, "--headless", "--marionette", "-remote-allow-system-access", "--no-remote",
             "--profile", profile],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + TIMEOUT
        while True:
            try:
                self.connection = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        self.replies = self.connection.makefile("rb")
        self.last_id = 0
        self.receive()  # the greeting
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {
            "timeouts": {"script": TIMEOUT * 1000, "pageLoad": TIMEOUT * 1000}}}})

    def receive(self):
        size = b""
        while not size.endswith(b":"):
            byte = self.replies.read(1)
            if not byte:
                raise AssertionError("firefox closed its connection")
            size += byte
        return json.loads(self.replies.read(int(size[:-1])))

    def command(self, name, parameters):
        self.last_id += 1
        message = json.dumps([0, self.last_id, name, parameters]).encode()
        self.connection.sendall(b"%d:" % len(message) + message)
        _, _, error, result = self.receive()
        if error:
            raise AssertionError(f"{name}: {error}")
        return result

    def navigate(self, address):
        self.command("WebDriver:Navigate", {"url": address})

    def pick_file(self, selector, path):
        (element,) = self.command("WebDriver:FindElement",
                                  {"using": "css selector", "value": selector})["value"].values()
        self.command("WebDriver:ElementSendKeys", {"id": element, "text": path})

    def run(self, script, *arguments):
        return self.command("WebDriver:ExecuteScript",
                            {"script": script, "args": list(arguments)})["value"]

    def perform(self, actions):
        self.command("WebDriver:PerformActions", {"actions": actions})

    def chrome(self, script):
        """Runs a script on the browser's own side, where its settings are."""
        self.command("Marionette:SetContext", {"value": "chrome"})
        try:
            return self.run(script)
        finally:
            self.command("Marionette:SetContext", {"value": "content"})

    # The preferences by which Firefox overrides the system's, by media feature.
    PREFERENCES = {"prefers-color-scheme": ("layout.css.prefers-color-scheme.content-override",
                                            {"dark": 0, "light": 1}),
                   "prefers-reduced-motion": ("ui.prefersReducedMotion",
                                              {"no-preference": 0, "reduce": 1})}

    def emulate(self, features):
        for feature, (preference, values) in self.PREFERENCES.items():
            if feature in features:
                value = values[features[feature]]
                self.chrome(f"Services.prefs.setIntPref('{preference}', {value})")
            else:
                self.chrome(f"Services.prefs.clearUserPref('{preference}')")

    def zoom(self, factor):
        """Firefox zooms the text alone, as its "Zoom text only" does."""
        self.chrome("Services.wm.getMostRecentWindow('navigator:browser')"
                    f".gBrowser.selectedBrowser.browsingContext.textZoom = {factor}")

    def close(self):
        try:
            self.command("Marionette:Quit", {})
        except (AssertionError, OSError):
            self.process.terminate()
        finally:
            self.connection.close()
            ended(self.process)


# Selects from the end of line arguments[0] to the end of line arguments[1] of
# the sheet, which has the focus then.
SELECT = """
const lines = document.getElementById('sheet').children;
const end = (line) => [line, line.childNodes.length];
const range = document.createRange();
range.setStart(...end(lines[arguments[0]]));
range.setEnd(...end(lines[arguments[1]]));
document.getElementById('sheet').focus();
getSelection().removeAllRanges();
getSelection().addRange(range);
"""
BACKSPACE = "\ue003"
TAB, ENTER, ESCAPE = "\ue004", "\ue007", "\ue00c"
SHIFT, CONTROL = "\ue008", "\ue009"

# What Save names would download, base64, without the download itself (a page
# may download only a few files unasked).
SAVE_MADE = """
const create = URL.createObjectURL, click = HTMLAnchorElement.prototype.click;
let made;
URL.createObjectURL = (blob) => { made = blob; return create.call(URL, blob); };
HTMLAnchorElement.prototype.click = function () {};
try {
  document.getElementById('save').click();
} finally {
  URL.createObjectURL = create;
  HTMLAnchorElement.prototype.click = click;
}
return made.arrayBuffer().then((bytes) => btoa(String.fromCharCode(...new Uint8Array(bytes))));
"""
# The browser's context menu asks for undo and redo with these.
HISTORY_INPUT = """
document.getElementById('sheet').dispatchEvent(
  new InputEvent('beforeinput', {inputType: arguments[0], bubbles: true, cancelable: true}));
"""
# Generate and Clear undone and redone, hand edits among them: what is done, and
# the sheet it leaves, by name (a name met for the first time is the sheet then).
UNDO_STEPS = [
    ("generate", "first"),
    ("generate", "second"),
    # From the toolbar, where Generate leaves the focus.
    ("undo", "first"),
    ("undo", "empty"),
    ("undo", "empty"),
    ("redo", "first"),
    ("redo with Y", "second"),
    ("redo", "second"),
    ("clear", "empty"),
    ("undo from the menu", "second"),
    # A word typed: the browser's own undo and redo take just the word.
    ("type a word", "typed"),
    ("undo", "second"),
    ("redo", "typed"),
    ("undo", "second"),
    # Then the page's undo, past the Generate; its redo brings back the word
    # that the browser had undone.
    ("undo", "first"),
    ("redo from the menu", "second"),
    ("redo", "typed"),
    ("generate", "third"),
    ("undo", "typed"),
    ("undo", "second"),
    ("type a word", "typed"),
    ("undo from the toolbar", "second"),
    ("redo", "typed"),
    # The sheet as the hand left it comes back before the Generate's.
    ("generate", "fourth"),
    ("undo", "typed"),
    ("undo", "second"),
    # A hand edit ends the redo of the page's undos.
    ("type another word", "retyped"),
    ("redo", "retyped"),
    # Typing goes on in the last line after the page's undo.
    ("undo", "second"),
    ("undo", "first"),
    ("type where the caret is", "first and a name"),
]


def written(sheet):
    """The program's RTF document of lines, each (text, (face, size)) in one run."""
    hexed = lambda text: text.encode().hex() or "-"
    pieces = [(f"R {hexed(face)} {size} {hexed(text)}\n" if text else "") +
              f"P {hexed(face)} {size}\n" for text, (face, size) in sheet]
    return output([WRITER], "".join(pieces).encode())


# The sheet's lines as the window's document would hold them, one a paragraph.
SHEET_LINES = "return [...document.getElementById('sheet').children].map((p) => p.textContent)"


class QuietFiles(http.server.SimpleHTTPRequestHandler):
    """The build's files, served without a line for each request."""

    def log_message(self, *arguments):
        pass


class SheetCases:
    """The sheet, its save and its seeds, the same in every browser."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="korvellin-page-")
        cls.addClassCleanup(shutil.rmtree, cls.folder)
        cls.downloads = os.path.join(cls.folder, "downloads")
        os.mkdir(cls.downloads)
        cls.browser = cls.Browser(cls.downloads)
        cls.addClassCleanup(cls.browser.close)

    def address(self, fragment):
        return "file://" + PAGE + "#" + fragment

    def downloaded(self, name, script, *arguments):
        """What the page downloads as name when the script (or a function) runs,
        as bytes."""
        target = os.path.join(self.downloads, name)
        if os.path.exists(target):
            os.remove(target)
        if callable(script):
            script()
        else:
            self.browser.run(script, *arguments)
        deadline = time.monotonic() + TIMEOUT
        # A browser writes beside the file (.crdownload, .part) until it is whole.
        while not os.path.exists(target) or glob.glob(glob.escape(target) + ".*"):
            self.assertLess(time.monotonic(), deadline, "no download")
            time.sleep(0.05)
        # Firefox holds the name with an empty file first, for long under load;
        # nothing the page downloads is empty.
        while os.path.getsize(target) == 0:
            self.assertLess(time.monotonic(), deadline, "an empty download")
            time.sleep(0.05)
        with open(target, "rb") as file:
            return file.read()

    def batches(self):
        """The batches downloaded, whole or in part."""
        return glob.glob(os.path.join(glob.escape(self.downloads), "names.*"))

    def remove_batches(self):
        for path in self.batches():
            os.remove(path)

    def saved(self, save=None):
        """What Save names downloads, as bytes; save() asks for it, or a click."""
        return self.downloaded("names.rtf", save or "document.getElementById('save').click()")

    def test_the_sheet_and_its_save_are_the_companions(self):
        for name, fragment, options in CASES:
            for seed in SEEDS:
                with self.subTest(name, seed=seed):
                    self.browser.open(self.address(f"seed={seed}{fragment}"))
                    arguments = ["--seed", str(seed), "-n", "5", *options]
                    text = output([NAMES, *arguments]).decode()
                    # The insertion point's empty line follows the sheet's own.
                    self.assertEqual(self.browser.run(SHEET_LINES), text.split("\n"))
                    self.assertEqual(self.saved(), output([NAMES, "--format", "rtf", *arguments]))
            # The options alone, without a seed, are for the next sheet.
            with self.subTest(name, seed=None):
                self.browser.open(self.address(fragment[1:]))
                self.assertEqual(self.browser.run(SHEET_LINES), [""])
                self.browser.run("document.getElementById('seed').value = '7';"
                                 "document.getElementById('use-seed').click()")
                text = output([NAMES, "--seed", "7", "-n", "5", *options]).decode()
                self.assertEqual(self.browser.run(SHEET_LINES), text.split("\n"))

    def test_a_save_keeps_the_edits_made_by_hand(self):
        self.browser.open(self.address("seed=7&secret=1&dethek=1"))
        # A word typed at the end of the first line; then the second line deleted
        # with Backspace, from its end back to the end of the first.
        self.browser.run(SELECT, 0, 0)
        self.browser.type(" Stonebeard")
        self.browser.run(SELECT, 0, 1)
        self.browser.type(BACKSPACE)
        lines = output([NAMES, "--seed", "7", "-n", "5", "--secret", "--dethek"]).decode()
        # Each entry: everyday name, secret name, the secret name in runes, a gap.
        sheet = [(text, ("dethek", 16) if i % 4 == 2 else ("Comic Sans MS", 12))
                 for i, text in enumerate(lines.split("\n")[:-1])]
        sheet[0] = (sheet[0][0] + " Stonebeard", sheet[0][1])
        del sheet[1]
        self.assertEqual(self.browser.run(SHEET_LINES), [text for text, _ in sheet] + [""])
        self.assertEqual(self.saved(), written(sheet))

    def test_undo_and_redo_bring_back_each_sheet_as_it_was(self):
        browser = self.browser
        actions = {
            "generate": lambda: (browser.run("document.getElementById('generate').focus()"),
                                 browser.type(ENTER)),
            "clear": lambda: browser.run(
                "document.getElementById('clear').click();"
                "document.querySelector('#confirm-dialog [value=ok]').click()"),
            "type a word": lambda: (browser.run(SELECT, 0, 0), browser.type(" Stonebeard")),
            "type another word": lambda: (browser.run(SELECT, 1, 1), browser.type(" Ironhand")),
            "type where the caret is": lambda: browser.type("Durin"),
            "undo": lambda: browser.chord([CONTROL, "z"]),
            "redo": lambda: browser.chord([CONTROL, SHIFT, "z"]),
            "redo with Y": lambda: browser.chord([CONTROL, "y"]),
            "undo from the menu": lambda: browser.run(HISTORY_INPUT, "historyUndo"),
            "redo from the menu": lambda: browser.run(HISTORY_INPUT, "historyRedo"),
            "undo from the toolbar": lambda: (browser.run(
                "document.getElementById('generate').focus()"), browser.chord([CONTROL, "z"])),
        }
        browser.open(self.address(""))
        sheets = {"empty": browser.run(SAVE_MADE)}
        for number, (action, sheet) in enumerate(UNDO_STEPS):
            with self.subTest(number=number, action=action, sheet=sheet):
                actions[action]()
                made = browser.run(SAVE_MADE)
                if sheet not in sheets:
                    self.assertNotIn(made, sheets.values())
                    sheets[sheet] = made
                self.assertEqual(made, sheets[sheet])
        self.assertEqual(browser.run(SHEET_LINES)[-1], "Durin")
        # What each step's Save would make is what Save downloads.
        self.assertEqual(self.saved(), base64.b64decode(sheets["first and a name"]))
        # The typed word is the only hand edit.
        typed, second = (base64.b64decode(sheets[name]) for name in ("typed", "second"))
        self.assertEqual(typed.replace(b" Stonebeard", b"", 1), second)

    def test_a_bad_seed_is_told_and_leaves_the_sheet_as_it_was(self):
        self.browser.open(self.address("seed=7&secret=1"))
        before = self.browser.run("return document.getElementById('sheet').innerHTML")
        for bad in ["abc", "-1", "18446744073709551616", "1e3", ""]:
            with self.subTest(bad):
                self.browser.run("document.getElementById('message').textContent = ''")
                self.browser.run("const field = document.getElementById('seed');"
                                 "field.value = arguments[0];"
                                 "document.getElementById('use-seed').click()", bad)
                self.assertIn("is not a whole number from 0 to 18446744073709551615",
                              self.browser.run("return document.getElementById('message').textContent"))
                self.assertEqual(self.browser.run(
                    "return document.getElementById('sheet').innerHTML"), before)
        self.browser.run("location.hash = '#seed=x7'")
        self.browser.wait("return document.getElementById('message').textContent.includes(\"'x7'\")")
        self.assertEqual(self.browser.run("return document.getElementById('sheet').innerHTML"), before)

    def focus_moves_to(self, control):
        """Tab, and the focus shows on the control."""
        self.browser.type(TAB)
        self.assertEqual(self.browser.run("return document.activeElement.id"), control)
        self.assertEqual(self.browser.run("return document.activeElement.matches(':focus-visible')"
                                          " && getComputedStyle(document.activeElement)"
                                          ".outlineStyle"), "solid")

    def test_the_keyboard_alone_generates_saves_prints_and_configures(self):
        self.browser.open(self.address(""))
        self.assertEqual(self.browser.run(SHEET_LINES), [""])
        # Each from the first stops of the tab order, each with a focus that shows.
        self.focus_moves_to("generate")
        self.browser.type(ENTER)
        self.assertEqual(len(self.browser.run(SHEET_LINES)), 5 * 2 + 1)
        seed = self.browser.run("return document.getElementById('seed').value")
        self.focus_moves_to("clear")
        self.focus_moves_to("save")
        self.assertEqual(self.saved(lambda: self.browser.type(ENTER)),
                         output([NAMES, "--seed", seed, "-n", "5", "--format", "rtf"]))
        self.focus_moves_to("print")
        # The browser's print dialog itself is out of a headless browser's reach.
        self.browser.run("window.print = () => { window.printed = (window.printed || 0) + 1; }")
        self.browser.type(ENTER)
        self.assertEqual(self.browser.run("return window.printed"), 1)
        # Configure...: secret names on from the keyboard, then Escape keeps the old.
        self.focus_moves_to("configure")
        self.browser.type(ENTER)
        self.assertTrue(self.browser.run("return document.getElementById('configure-dialog').open"))
        self.browser.run("document.querySelector('#configure-dialog [name=secret]').focus()")
        self.browser.type(" " + ESCAPE)
        self.assertFalse(self.browser.run("return document.getElementById('configure-dialog').open"))
        self.browser.run("document.getElementById('generate').focus()")
        self.browser.type(ENTER)
        self.assertEqual(len(self.browser.run(SHEET_LINES)), 5 * 2 + 1)

    def in_each_state(self, check, features=None, zoom=1):
        """check() in each of the page's states, under the media features, at
        the zoom (which firefox forgets on the way to a page)."""
        for state, script in STATES:
            with self.subTest(state, **(features or {})):
                self.browser.open(self.address("seed=7&secret=1&dethek=1"))
                self.browser.emulate(features or {})
                self.browser.zoom(zoom)
                self.browser.run(script)
                check()

    def test_axe_core_finds_nothing_in_light_or_dark(self):
        if AXE is None:
            self.skipTest("no axe-core (make deps-test installs it)")
        self.addCleanup(self.browser.emulate, {})
        with open(AXE, encoding="utf-8") as file:
            script = file.read() + "\n" + AXE_VIOLATIONS
        for scheme in ("light", "dark"):
            self.in_each_state(lambda: self.assertEqual(self.browser.run(script), []),
                               {"prefers-color-scheme": scheme})

    def test_text_at_200_percent_loses_nothing(self):
        self.addCleanup(self.browser.zoom, 1)
        # Zoomed indeed: the toolbar's text twice its size on the screen.
        size = ("return devicePixelRatio * "
                "parseFloat(getComputedStyle(document.getElementById('generate')).fontSize)")
        self.in_each_state(lambda: self.assertEqual(self.browser.run(LOST), []), zoom=2)
        zoomed = self.browser.run(size)
        self.browser.zoom(1)
        self.assertEqual(zoomed, 2 * self.browser.run(size))

    def test_nothing_moves_for_a_visitor_who_asks_for_less_motion(self):
        self.addCleanup(self.browser.emulate, {})
        self.in_each_state(lambda: self.assertEqual(self.browser.run(MOTION), []),
                           {"prefers-reduced-motion": "reduce"})

    def test_a_batch_is_the_companions_in_every_format(self):
        for fields, options in BATCH_ROWS:
            for extension, format in BATCH_FORMATS:
                with self.subTest(format, **fields):
                    self.browser.open(self.address(""))
                    made = self.downloaded(f"names.{extension}", FILL_BATCH,
                                           {**fields, "format": format})
                    self.assertEqual(made, output([NAMES, "--format", format, *options]))

    def test_cancel_stops_a_batch_and_the_page_answers_meanwhile(self):
        self.browser.open(self.address("seed=7"))
        self.remove_batches()
        self.browser.run(HOLD_WORKERS)
        self.browser.run(FILL_BATCH, {"count": "1000000", "format": "json", "seed": "3"})
        # The batch is made, and the page not yet told.
        self.browser.wait("return window.held.some(([event]) => 'file' in event.data)")
        # The page is free meanwhile: a dialog opens and closes.
        self.browser.run("document.getElementById('about').click()")
        self.assertTrue(self.browser.run("return document.getElementById('about-dialog').open"))
        self.browser.run("document.querySelector('#about-dialog button').click()")
        self.assertFalse(self.browser.run("return document.getElementById('batch-progress').hidden"))
        self.browser.run("document.getElementById('batch-cancel').click()")
        self.assertEqual(self.browser.run(BATCH_MESSAGE), "Cancelled: nothing was downloaded.")
        self.assertTrue(self.browser.run("return window.terminated"))
        # What the worker had sent comes too late: nothing is downloaded.
        self.browser.run("for (const [event, handler] of window.held) handler(event)")
        time.sleep(1)
        self.assertEqual(self.batches(), [])
        self.assertTrue(self.browser.run("return document.getElementById('batch-progress').hidden"))

    def test_bad_batch_input_is_told_and_changes_nothing(self):
        self.browser.open(self.address("seed=7&secret=1"))
        sheet = "return document.getElementById('sheet').innerHTML"
        before = self.browser.run(sheet)
        self.remove_batches()
        refusal = limited([NAMES, "--unique", "-n", "245001"]).stderr.decode()
        refusal = refusal.split("option '--unique' ", 1)[1].strip()
        for fields, told in [
                ({"count": "0"}, "The number of entries '0' is not a whole number from 1 to 1000000"),
                ({"count": "1000001"}, "'1000001' is not a whole number from 1 to 1000000"),
                ({"count": "1e3"}, "'1e3' is not a whole number"),
                ({"seed": "18446744073709551616"},
                 "The seed '18446744073709551616' is not a whole number from 0 to"),
                ({"first": "-1"}, "The first entry '-1' is not a whole number"),
                ({"count": "245001", "unique": True}, "No entry twice " + refusal)]:
            with self.subTest(**fields):
                self.browser.run("document.getElementById('batch-message').textContent = ''")
                self.browser.run(FILL_BATCH, {"count": "10", "seed": "", "first": "0",
                                              "unique": False, **fields})
                self.browser.wait(BATCH_MESSAGE + " !== ''")
                self.assertIn(told, self.browser.run(BATCH_MESSAGE))
                self.assertEqual(self.browser.run(sheet), before)
        time.sleep(0.5)
        self.assertEqual(self.batches(), [])

    def test_a_batch_of_a_set_is_the_companions_and_refuses_as_it_does(self):
        elves = os.path.join(SETS, "elves.toml")
        orcs = os.path.abspath(os.path.join(SETS, "orcs.toml"))
        self.browser.open(self.address("seed=1&people=elves"))
        for fields, options in [
                ({"count": "2000", "seed": "11", "gender": "female", "secret": True,
                  "clean": True}, ["-n", "2000", "--seed", "11", "--gender", "female",
                                   "--secret", "--clean"]),
                ({"count": "300", "seed": "4", "first": "18446744073709551500", "gender": "any",
                  "secret": False, "clean": False, "unique": True}, ["-n", "300", "--seed", "4", "--first",
                                    "18446744073709551500", "--gender", "any", "--unique"])]:
            for extension, format in [("jsonl", "jsonl"), ("csv", "csv"), ("rtf", "rtf")]:
                with self.subTest(format, **fields):
                    made = self.downloaded(f"names.{extension}", FILL_BATCH,
                                           {**fields, "format": format})
                    self.assertEqual(made, output([NAMES, "--set", elves, "--format", format,
                                                   *options]))
        # Past the set's different entries: the companion's words.
        refusal = limited([NAMES, "--set", elves, "--unique", "-n", "360001"]).stderr.decode()
        refusal = refusal.split("option '--unique' ", 1)[1].strip()
        self.remove_batches()
        self.browser.run(FILL_BATCH, {"count": "360001", "gender": "male", "unique": True,
                                      "format": "json"})
        self.browser.wait(BATCH_MESSAGE + " !== ''")
        self.assertEqual(self.browser.run(BATCH_MESSAGE), "No entry twice " + refusal)
        time.sleep(0.5)
        self.assertEqual(self.batches(), [])
        # One's own file; a set without genders takes none (the companion refuses one).
        self.browser.pick_file("#people-file", orcs)
        self.browser.wait("return document.getElementById('people').value === 'own'")
        self.assertTrue(self.browser.run("return document.getElementById('batch-gender').disabled"))
        made = self.downloaded("names.tsv", FILL_BATCH,
                               {"count": "500", "seed": "8", "first": "0", "gender": "female", "secret": True,
                                "unique": False, "format": "tsv"})
        self.assertEqual(made, output([NAMES, "--set", orcs, "--format", "tsv", "-n", "500",
                                       "--seed", "8", "--secret"]))


    def set_sheet(self, set_file, seed):
        """The sheet's lines for seed from a set, with secret names and runes: the
        set composer's entries, laid out as the dwarves' are."""
        made = output([SET_ENTRIES, set_file, str(seed), "0", "5", "male", "1", "0"]).decode()
        entries = [json.loads(line) for line in made.splitlines()]
        lines = [text for e in entries
                 for text in (e["full_name"], e["secret_name"], e["secret_name"], "")]
        return lines + [""]

    def test_a_picked_set_file_fills_the_sheet_and_a_bad_one_changes_nothing(self):
        # A shipped set named by the address, then a file of one's own.
        self.browser.open(self.address("seed=7&secret=1&dethek=1&people=orcs"))
        self.assertEqual(self.browser.run(SHEET_LINES),
                         self.set_sheet(os.path.join(SETS, "orcs.toml"), 7))
        runes = "return document.getElementById('sheet').children[2].firstChild.dataset.face"
        self.assertEqual(self.browser.run(runes), "dethek")
        elves = os.path.join(SETS, "elves.toml")
        self.browser.pick_file("#people-file", os.path.abspath(elves))
        self.browser.wait("return document.getElementById('people').value === 'own'")
        self.browser.run("document.getElementById('use-seed').click()")
        self.assertEqual(self.browser.run(SHEET_LINES), self.set_sheet(elves, 7))
        before = self.browser.run("return document.getElementById('sheet').innerHTML")
        bad = os.path.join(self.folder, "bad.toml")
        with open(bad, "w") as file:
            file.write('[set]\nname = "Bad"\n[tables]\na = []\n[given-name]\ntables = ["a"]\n')
        told = limited([SET_ENTRIES, bad, "7", "0", "1", "male", "0", "0"])
        self.assertEqual(told.returncode, 1)
        # The browser names a file by its name alone.
        message = told.stderr.decode().strip().replace(bad, "bad.toml")
        self.assertRegex(message, r"^bad\.toml:4:5: ")
        self.browser.pick_file("#people-file", bad)
        self.browser.wait("return document.getElementById('message').textContent !== ''")
        self.assertEqual(self.browser.run("return document.getElementById('message').textContent"),
                         message)
        self.browser.run("document.getElementById('use-seed').click()")
        self.assertEqual(self.browser.run("return document.getElementById('sheet').innerHTML"), before)
        self.assertEqual(self.browser.run("return document.getElementById('people').value"), "own")


# The batch form's fields, and the companion's options for the same batch.
BATCH_ROWS = [
    # Past 8 MiB in json and jsonl, where the worker gathers its blocks into a part.
    ({"count": "100000", "seed": "7"}, ["-n", "100000", "--seed", "7"]),
    # Entry 388 is drawn again when clean.
    ({"count": "25", "seed": str(2**64 - 1), "first": "380", "gender": "female", "secret": True,
      "clean": True},
     ["-n", "25", "--seed", str(2**64 - 1), "--first", "380", "--gender", "female", "--secret",
      "--clean"]),
    ({"count": "30", "seed": "5", "first": "18446744073709551600", "gender": "any",
      "secret": True, "unique": True},
     ["-n", "30", "--seed", "5", "--first", "18446744073709551600", "--gender", "any",
      "--secret", "--unique"]),
]
# Each format's download, by the name it takes.
BATCH_FORMATS = [("txt", "text"), ("names.txt", "names"), ("tsv", "tsv"), ("csv", "csv"),
                 ("json", "json"), ("jsonl", "jsonl"), ("rtf", "rtf")]
# The page's workers, with the messages they send held back until the test
# hands them on, and their ends told: a batch is quicker than a test's steps.
HOLD_WORKERS = """
window.held = [];
window.Worker = class extends Worker {
  set onmessage(handler) {
    super.onmessage = (event) => window.held.push([event, handler]);
  }
  terminate() {
    window.terminated = true;
    super.terminate();
  }
};
"""
BATCH_MESSAGE = "return document.getElementById('batch-message').textContent"
# Sets the batch form's fields (a checkbox by true or false), then asks for the batch.
FILL_BATCH = """
const form = document.getElementById('batch-form');
for (const [name, value] of Object.entries(arguments[0])) {
  if (typeof value === 'boolean')
    form.elements[name].checked = value;
  else
    form.elements[name].value = value;
}
document.getElementById('batch-make').click();
"""


class Page(SheetCases, unittest.TestCase):
    """The page in chromium, and what only chromium's protocol shows."""

    Browser = Chromium

    def test_runes_need_secret_names_and_clear_asks_first(self):
        self.browser.open(self.address("seed=7"))
        self.browser.run("document.getElementById('configure').click()")
        dethek = "return document.querySelector('#configure-dialog [name=dethek]').disabled"
        self.assertTrue(self.browser.run(dethek))
        self.browser.run("document.querySelector('#configure-dialog [name=secret]').click()")
        self.assertFalse(self.browser.run(dethek))
        self.browser.run("document.querySelector('#configure-dialog [name=dethek]').click();"
                         "document.querySelector('#configure-dialog [value=ok]').click();"
                         "document.getElementById('use-seed').click()")
        lines = output([NAMES, "--seed", "7", "-n", "5", "--secret", "--dethek"]).decode()
        self.assertEqual(self.browser.run(SHEET_LINES), lines.split("\n"))
        self.assertIn("secret=1&dethek=1", self.browser.run("return location.hash"))

        before = self.browser.run(SHEET_LINES)
        for answer, after in (("cancel", before), ("ok", [""])):
            with self.subTest(answer):
                self.browser.run("document.getElementById('clear').click()")
                self.assertTrue(self.browser.run(
                    "return document.getElementById('confirm-dialog').open"))
                self.browser.run(f"document.querySelector('#confirm-dialog [value={answer}]').click()")
                self.assertEqual(self.browser.run(SHEET_LINES), after)

    def test_printing_gives_the_sheet_alone_with_its_runes(self):
        self.browser.open(self.address("seed=7&secret=1&dethek=1"))
        pdf = os.path.join(self.folder, "sheet.pdf")
        with open(pdf, "wb") as file:
            file.write(base64.b64decode(self.browser.cdp("Page.printToPDF")["data"]))
        printed = output(["pdftotext", pdf, "-"]).decode()
        lines = output([NAMES, "--seed", "7", "-n", "5", "--secret", "--dethek"]).decode()
        self.assertEqual([line for line in printed.splitlines() if line.strip()],
                         [line for line in lines.splitlines() if line])
        self.assertIn("Dethek", output(["pdffonts", pdf]).decode())

    def test_the_page_asks_for_nothing_but_itself(self):
        self.browser.requested()
        self.browser.open(self.address("seed=7&secret=1&dethek=1"))
        self.saved()
        self.browser.run("document.getElementById('generate').click()")
        # A batch: its worker's script is made in memory (blob:) too.
        self.downloaded("names.jsonl", FILL_BATCH, {"count": "5", "seed": "1"})
        asked = self.browser.requested()
        self.assertIn("file://" + PAGE, asked)
        # Its own parts come from inside it (data:), the downloads and the worker
        # from memory (blob:, whose origin chromium tells as null for a file's page).
        self.assertEqual([url for url in asked if not url.startswith(
            ("file://" + PAGE, "about:blank", "data:", "blob:file://", "blob:null/"))], [])

    def serve(self, folder):
        """The address of a server of the folder's files on 127.0.0.1, for this test."""
        files = functools.partial(QuietFiles, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), files)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        return f"http://127.0.0.1:{server.server_port}"

    def test_the_page_served_is_the_page_from_disk(self):
        self.browser.open(self.serve(os.path.dirname(PAGE)) + "/korvellin.html#seed=9&secret=1")
        served = self.browser.run(SHEET_LINES)
        self.browser.open(self.address("seed=9&secret=1"))
        self.assertEqual(served, self.browser.run(SHEET_LINES))
        lines = output([NAMES, "--seed", "9", "-n", "5", "--secret"]).decode()
        self.assertEqual(served, lines.split("\n"))

    def test_the_npm_package_in_a_page_gives_the_companions_entries(self):
        site = os.path.join(self.folder, "site")
        (tarball,) = glob.glob(os.path.join(os.path.dirname(PAGE), "korvellin-*.tgz"))
        with tarfile.open(tarball) as archive:
            # Python's safe extraction where it has it (not every Debian 12 Python).
            safe = {"filter": "data"} if hasattr(tarfile, "data_filter") else {}
            archive.extractall(site, **safe)
        with open(os.path.join(site, "index.html"), "w") as file:
            file.write("<!DOCTYPE html><title>entries</title><script type=module>"
                       "import { entries } from './package/index.js';"
                       "window.made = [...entries({ n: 30, seed: 5, gender: 'any', secret: true })]"
                       ".map((e) => JSON.stringify(e) + '\\n').join('');</script>")
        self.browser.request("POST", f"{self.browser.session}/url",
                             {"url": self.serve(site) + "/index.html"})
        self.browser.wait("return typeof window.made === 'string'")
        self.assertEqual(self.browser.run("return window.made"), output(
            [NAMES, "--seed", "5", "-n", "30", "--gender", "any", "--secret",
             "--format", "jsonl"]).decode())

    def test_every_control_has_a_name_and_every_text_its_contrast(self):
        self.browser.open(self.address("seed=7&secret=1&dethek=1"))
        # Every dialog open too, so that their controls are in the tree.
        self.browser.run("for (const d of document.querySelectorAll('dialog')) d.show()")
        tree = self.browser.cdp("Accessibility.getFullAXTree")["nodes"]
        controls = [(node["role"]["value"], node.get("name", {}).get("value", ""))
                    for node in tree if not node.get("ignored")
                    and node["role"]["value"] in ("button", "textbox", "checkbox", "radio",
                                                  "combobox")]
        # The file input of one's own name set is a button.
        self.assertEqual(sorted(role for role, _ in controls),
                         ["button"] * 14 + ["checkbox"] * 5 + ["combobox"] * 3 + ["radio"] * 2
                         + ["textbox"] * 5)
        self.assertEqual([c for c in controls if not c[1].strip()], [])
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                self.browser.emulate({"prefers-color-scheme": scheme})
                self.assertEqual(self.browser.run(POOR_CONTRAST), [])


@unittest.skipUnless(FIREFOX, "no firefox-esr (scripts/install-deps.sh test installs it)")
class FirefoxPage(SheetCases, unittest.TestCase):
    Browser = Firefox


def catalog(path):
    """The finished translations of a catalog, by context and source."""
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name").rsplit("::", 1)[-1]
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                texts[f"{name}|{message.findtext('source')}"] = translation.text.strip()
    return texts


CATALOGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def catalog_forms(name):
    """The plural forms of the batch's downloaded message in the catalog name."""
    for message in ElementTree.parse(os.path.join(CATALOGS, name)).getroot().iter("message"):
        if message.findtext("source") == DOWNLOADED:
            return [form.text for form in message.iter("numerusform")]
    return []
# The peoples the page lists by the names their sets give: the dwarves' and the shipped ones.
def set_name(path):
    with open(path, "rb") as file:
        return tomllib.load(file)["set"]["name"]


SET_NAMES = [set_name(path) for path in
             [os.path.join(SETS, "..", "..", "src", "generator", "sets", "dwarves.toml"),
              *glob.glob(os.path.join(glob.escape(SETS), "*.toml"))]]
# The page's own words that only a script or no script at all shows.
BAD_SEED = "WebPage|The seed '%1' is not a whole number from 0 to %2: the sheet stays as it was."
# The batch's, for a count of 0.
BAD_COUNT = ("WebPage|The number of entries '%1' is not a whole number from 1 to %2: "
             "nothing was made.")
NO_WEBASSEMBLY = "WebPage|This browser cannot run WebAssembly, which Korvellin needs."
NO_SCRIPT = "WebPage|Korvellin needs JavaScript and WebAssembly."
# The batch's message once it is downloaded, a word with plural forms, and
# counts that take each form of each catalog's language (Polish 2-4 but 12-14,
# French 0, a million in French and Spanish).
DOWNLOADED = "%n entries downloaded (seed %1)."
COUNTS = [0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 102, 112, 1000000]
# The visitor's languages, and the one the page speaks: the first a catalog has.
CHOICES = [("pt-BR,fr-CA,de", "fr"), ("en-GB,de", "en")]


class Languages(unittest.TestCase):
    def page_in(self, languages, check):
        """check(browser) on the page in a chromium that prefers the languages."""
        with tempfile.TemporaryDirectory() as folder:
            browser = Chromium(folder, languages)
            try:
                browser.open(f"file://{PAGE}#seed=7&secret=1&dethek=1")
                check(browser)
            finally:
                browser.close()

    def test_each_language_shows_its_catalogs_texts_and_no_english(self):
        with open(PAGE, encoding="utf-8") as file:
            page = file.read()
        for name in sorted(os.listdir(CATALOGS)):
            if not name.endswith(".ts"):
                continue
            language = name[:-3].rsplit("_", 1)[-1]
            texts = catalog(os.path.join(CATALOGS, name))
            # A text shown is a translation (%1, ... filled in), the program's
            # name with its release, or a people's name as its name set gives
            # it: the set's own data, like the names it makes.
            catalogs = ([re.compile(re.sub(r"%[1-9]", ".*", re.escape(text)), re.S)
                         for text in texts.values()] + [re.compile(r"Korvellin( [0-9.]+)?")]
                        + [re.compile(re.escape(name)) for name in SET_NAMES])

            def check(browser):
                shown_language, keyed, shown, message = browser.run(SHOWN)
                self.assertEqual(shown_language, language)
                # Every text the page names has a translation, and shows it.
                self.assertEqual([key for key, _ in keyed if key not in texts], [])
                self.assertEqual([(key, text) for key, text in keyed
                                  if text.strip() != texts[key]], [])
                self.assertEqual([text for text in shown
                                  if not any(c.fullmatch(text) for c in catalogs)], [])
                self.assertEqual(message, texts[BAD_SEED].replace("%1", "x")
                                 .replace("%2", str(2**64 - 1)))
                browser.run(FILL_BATCH, {"count": "0"})
                self.assertEqual(browser.run(BATCH_MESSAGE),
                                 texts[BAD_COUNT].replace("%1", "0").replace("%2", "1000000"))
                # A browser without WebAssembly.
                browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                            source="delete window.WebAssembly")
                browser.navigate("about:blank")
                browser.navigate("file://" + PAGE)
                browser.wait("return document.getElementById('message').textContent !== ''")
                self.assertEqual(browser.run(
                    "return document.getElementById('message').textContent"), texts[NO_WEBASSEMBLY])

            with self.subTest(language):
                self.page_in(language, check)
                # Without a script the page cannot choose: every language at once.
                self.assertIn(f'<p lang="{language}">{html.escape(texts[NO_SCRIPT])}</p>', page)

    def test_a_count_takes_the_plural_form_qt_takes_from_the_catalog(self):
        told = "return arguments[0].map((count) => tr(PageWords.downloaded, count, 'S'))"
        for name in sorted(os.listdir(CATALOGS)):
            if not name.endswith(".ts"):
                continue
            language = name[:-3].rsplit("_", 1)[-1]
            qm = os.path.join(QM_DIR, name[:-3] + ".qm")
            forms = output([PLURAL_FORM, qm, "WebPage", DOWNLOADED, *map(str, COUNTS)])
            forms = forms.decode().splitlines()
            expected = [form.replace("%n", str(count)).replace("%1", "S")
                        for count, form in zip(COUNTS, forms)]
            with self.subTest(language):
                # The counts take every form of the catalog's.
                self.assertEqual(sorted(set(forms)), sorted(catalog_forms(name)))
                self.page_in(language, lambda browser: self.assertEqual(
                    browser.run(told, COUNTS), expected))
        with self.subTest("en"):
            self.page_in("en", lambda browser: self.assertEqual(
                browser.run(told, [0, 1, 2]), ["0 entries downloaded (seed S).",
                                                "1 entry downloaded (seed S).",
                                                "2 entries downloaded (seed S)."]))

    def test_the_page_speaks_the_first_of_the_visitors_languages_it_has(self):
        for languages, spoken in CHOICES:
            with self.subTest(languages):
                self.page_in(languages, lambda browser: self.assertEqual(
                    browser.run("return document.documentElement.lang"), spoken))


def axe_core(tools_dir):
    """axe-core's script as the tools' folder has it, or None without it."""
    axe = os.path.join(os.path.abspath(tools_dir), "node_modules", "axe-core", "axe.min.js")
    return axe if os.path.exists(axe) else None


def main():
    global PAGE, NAMES, WRITER, SET_ENTRIES, PLURAL_FORM, QM_DIR, AXE
    PAGE = os.path.join(os.path.abspath(sys.argv[1]), "korvellin.html")
    NAMES, WRITER, SET_ENTRIES, PLURAL_FORM, QM_DIR = (os.path.abspath(path)
                                                       for path in sys.argv[2:7])
    AXE = axe_core(sys.argv[7])
    missing = None
    if not os.path.exists(PAGE):
        missing = f"no {PAGE} (make web builds it)"
    elif not CHROMIUM or not CHROMEDRIVER:
        missing = "no chromium and chromedriver (scripts/install-deps.sh test installs them)"
    return run_tests(7, missing)

if __name__ == "__main__":
    sys.exit(main())
