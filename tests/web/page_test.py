#!/usr/bin/env python3
"""The page korvellin.html in real browsers, headless, opening the single file
from disk: Debian's chromium through Debian's chromedriver, and Debian's
firefox-esr through its own Marionette protocol (Debian has no geckodriver). In
both, its sheet is the companion's sheet for the same seed and options, Save
names downloads what the program's RTF writer makes of it, hand edits and all,
a bad seed is told and changes nothing, and a name set, shipped or picked as a
file, gives the set composer's entries and a bad one its fault; chromium's protocol shows the rest
(dialogs, keyboard, accessibility tree and contrast, print, requests, languages).

Usage: page_test.py WEB_BUILD_DIR PATH/TO/korvellin-names PATH/TO/korvellin_rtf_of_sheet
           PATH/TO/korvellin_set_entries [TestCase ...]
Exits 77 (skipped) when there is no web build (make web makes it) or no
chromium and chromedriver (scripts/install-deps.sh test installs them).
"""

import base64
import functools
import glob
import http.server
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import unittest
import urllib.request
import xml.etree.ElementTree as ElementTree

from web_test_support import TIMEOUT, limited, run_tests

PAGE = NAMES = WRITER = SET_ENTRIES = None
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
    press keys, wait for a condition."""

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
                   "args": ["--headless=new", "--no-sandbox", "--disable-gpu", f"--lang={language}",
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
            "browser.shell.checkDefaultBrowser": False}
        with open(os.path.join(profile, "user.js"), "w") as file:
            for name, value in preferences.items():
                file.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--marionette", "--no-remote", "--profile", profile],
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

    def saved(self):
        """What Save names downloads, as bytes."""
        target = os.path.join(self.downloads, "names.rtf")
        if os.path.exists(target):
            os.remove(target)
        self.browser.run("document.getElementById('save').click()")
        self.browser.wait("return true")
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(target):
            self.assertLess(time.monotonic(), deadline, "no download")
            time.sleep(0.05)
        with open(target, "rb") as file:
            return file.read()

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

    def test_the_keyboard_alone_generates_and_configures(self):
        self.browser.open("file://" + PAGE)
        self.assertEqual(self.browser.run(SHEET_LINES), [""])
        # The first stop is Generate names, with a focus that shows.
        self.browser.type(TAB)
        self.assertEqual(self.browser.run("return document.activeElement.id"), "generate")
        self.assertEqual(self.browser.run("return document.activeElement.matches(':focus-visible')"
                                          " && getComputedStyle(document.activeElement)"
                                          ".outlineStyle"), "solid")
        self.browser.type(ENTER)
        self.assertEqual(len(self.browser.run(SHEET_LINES)), 5 * 2 + 1)
        # Configure...: secret names on from the keyboard, then Escape keeps the old.
        self.browser.run("document.getElementById('configure').focus()")
        self.browser.type(ENTER)
        self.browser.run("document.querySelector('#configure-dialog [name=secret]').focus()")
        self.browser.type(" " + ESCAPE)
        self.assertFalse(self.browser.run("return document.getElementById('configure-dialog').open"))
        self.browser.run("document.getElementById('generate').focus()")
        self.browser.type(ENTER)
        self.assertEqual(len(self.browser.run(SHEET_LINES)), 5 * 2 + 1)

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
        asked = self.browser.requested()
        self.assertIn("file://" + PAGE, asked)
        # Its own parts come from inside it (data:), the download from memory (blob:).
        self.assertEqual([url for url in asked if not url.startswith(
            ("file://" + PAGE, "about:blank", "data:", "blob:file://"))], [])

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
                    and node["role"]["value"] in ("button", "textbox", "checkbox", "radio", "combobox")]
        # The file input of one's own name set is a button.
        self.assertEqual(sorted(role for role, _ in controls),
                         ["button"] * 13 + ["checkbox"] * 2 + ["combobox"] + ["radio"] * 2 +
                         ["textbox"] * 2)
        self.assertEqual([c for c in controls if not c[1].strip()], [])
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                self.browser.cdp("Emulation.setEmulatedMedia",
                                 features=[{"name": "prefers-color-scheme", "value": scheme}])
                self.assertEqual(self.browser.run(POOR_CONTRAST), [])


# Each element with text of its own whose colour stands at less than 4.5:1
# against the colour behind it (the nearest ground that is not transparent).
POOR_CONTRAST = """
const channels = (colour) => colour.match(/[0-9.]+/g).map(Number);
const luminance = (colour) => {
  const [r, g, b] = channels(colour).slice(0, 3).map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const ground = (element) => {
  for (; element; element = element.parentElement) {
    const colour = getComputedStyle(element).backgroundColor;
    if (channels(colour)[3] !== 0)
      return colour;
  }
  return 'rgb(255, 255, 255)';
};
const poor = [];
for (const element of document.querySelectorAll('body *')) {
  const own = [...element.childNodes].some((n) => n.nodeType === 3 && n.data.trim());
  if (!own || !element.checkVisibility())
    continue;
  const [a, b] = [luminance(getComputedStyle(element).color), luminance(ground(element))];
  const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  if (ratio < 4.5)
    poor.push([element.id || element.textContent.slice(0, 30), ratio]);
}
return poor;
"""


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


class Languages(unittest.TestCase):
    def test_each_catalogs_language_leaves_no_english_where_it_has_a_translation(self):
        catalogs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "translations")
        for name in sorted(os.listdir(catalogs)):
            if not name.endswith(".ts"):
                continue
            language = name[:-3].rsplit("_", 1)[-1]
            with self.subTest(language), tempfile.TemporaryDirectory() as folder:
                texts = catalog(os.path.join(catalogs, name))
                browser = Chromium(folder, language)
                try:
                    browser.open("file://" + PAGE)
                    shown = browser.run("return [document.documentElement.lang, "
                                        "[...document.querySelectorAll('[data-text]')]"
                                        ".map((e) => [e.dataset.text, e.textContent])]")
                finally:
                    browser.close()
                self.assertEqual(shown[0], language)
                translated = [(key, text) for key, text in shown[1] if key in texts]
                self.assertGreater(len(translated), 10)
                for key, text in translated:
                    self.assertEqual(text, texts[key], key)


def main():
    global PAGE, NAMES, WRITER, SET_ENTRIES
    PAGE = os.path.join(os.path.abspath(sys.argv[1]), "korvellin.html")
    NAMES, WRITER, SET_ENTRIES = (os.path.abspath(path) for path in sys.argv[2:5])
    missing = None
    if not os.path.exists(PAGE):
        missing = f"no {PAGE} (make web builds it)"
    elif not CHROMIUM or not CHROMEDRIVER:
        missing = "no chromium and chromedriver (scripts/install-deps.sh test installs them)"
    return run_tests(4, missing)

if __name__ == "__main__":
    sys.exit(main())
