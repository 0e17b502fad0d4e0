#!/usr/bin/env python3
"""The hosted folder site/ in headless chromium and firefox-esr, served from a
server of the test's own on 127.0.0.1: the same page as the single file (its
elements, and the sheet, its save, hand edits and bad seeds through the single
file's own cases), and a service worker that keeps it working once the server
has stopped; in chromium, a manifest that makes it an app.

Usage: site_test.py WEB_BUILD_DIR PATH/TO/korvellin-names PATH/TO/korvellin_rtf_of_sheet
           PATH/TO/korvellin_set_entries WEB_TEST_TOOLS_DIR [TestCase ...]
Exits 77 (skipped) when there is no web build (make web makes it) or no
chromium and chromedriver (scripts/install-deps.sh test installs them); the
axe-core cases are skipped when WEB_TEST_TOOLS_DIR has no axe-core.
"""

import functools
import http.server
import os
import sys
import threading
import unittest
import urllib.error
import urllib.request

import page_test
from page_test import SHEET_LINES, Chromium, QuietFiles, SheetCases, output
from web_test_support import run_tests

SITE = SOURCE = None


class Uncached(QuietFiles):
    """Files that no browser keeps in its HTTP cache: offline, only the page's
    service worker has them."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serving(folder):
    """A server of the folder's files on 127.0.0.1, running, and its address."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Uncached, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_port}"


def stopped(server):
    server.shutdown()
    server.server_close()


class Hosted(SheetCases):
    """The single file's cases, on the hosted folder, and its use offline."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        server, cls.base = serving(SITE)
        cls.addClassCleanup(stopped, server)

    def address(self, fragment):
        return f"{self.base}/index.html#{fragment}"

    def test_the_page_works_offline_after_the_first_visit(self):
        # A server, so an origin, of this test's own: a worker no other test started.
        server, base = serving(SITE)
        self.addCleanup(server.server_close)
        address = f"{base}/index.html#seed=9&secret=1"
        self.browser.open(address)
        self.browser.wait("return navigator.serviceWorker.controller !== null")
        first = self.browser.run(SHEET_LINES)
        self.assertEqual(first, output(
            [page_test.NAMES, "--seed", "9", "-n", "5", "--secret"]).decode().split("\n"))
        stopped(server)
        with self.assertRaises(urllib.error.URLError):
            urllib.request.urlopen(address, timeout=60)
        # The page again, and the folder's start address, which an installed
        # app opens (without options): each generates as online.
        for again, options in ((address, ["--secret"]), (f"{base}/", [])):
            with self.subTest(again):
                self.browser.open(again)
                if again == address:
                    self.assertEqual(self.browser.run(SHEET_LINES), first)
                self.browser.run("document.getElementById('generate').click()")
                seed = self.browser.run("return document.getElementById('seed').value")
                self.assertEqual(self.browser.run(SHEET_LINES), output(
                    [page_test.NAMES, "--seed", seed, "-n", "5", *options]).decode().split("\n"))


# The page's elements as they stand, but for where its scripts come from, what
# its head names for hosting, and the comments on them.
MARKUP = """
const page = document.documentElement.cloneNode(true);
const comments = document.createTreeWalker(page, NodeFilter.SHOW_COMMENT);
const dropped = [...page.querySelectorAll('script, link, meta[http-equiv]')];
while (comments.nextNode())
  dropped.push(comments.currentNode);
for (const node of dropped)
  node.remove();
return page.outerHTML.replace(/>\\s+</g, '><');
"""


@unittest.skipUnless(page_test.FIREFOX, "no firefox-esr (scripts/install-deps.sh test installs it)")
class FirefoxHostedPage(Hosted, unittest.TestCase):
    Browser = page_test.Firefox


class HostedPage(Hosted, unittest.TestCase):
    """And in chromium, what only the hosted folder has."""

    Browser = Chromium

    def test_the_hosted_page_is_the_single_file(self):
        self.browser.open(self.address("seed=7&secret=1&dethek=1"))
        hosted = self.browser.run(MARKUP)
        self.browser.open(f"file://{SITE}/../korvellin.html#seed=7&secret=1&dethek=1")
        self.assertEqual(hosted, self.browser.run(MARKUP))

    def test_the_manifest_makes_an_installable_app_of_the_projects_pictures(self):
        self.browser.open(self.address("seed=7"))
        manifest = self.browser.cdp("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(manifest["url"], f"{self.base}/manifest.webmanifest")
        # Chromium's own view of what an installed app needs: a name, icons it
        # can fetch and draw, a start address, a display mode.
        self.assertEqual(self.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        with open(os.path.join(SOURCE, "resources", "icons", "korvellin.svg"), "rb") as icon:
            with urllib.request.urlopen(f"{self.base}/korvellin.svg", timeout=60) as served:
                self.assertEqual(served.read(), icon.read())


def main():
    global SITE, SOURCE
    SITE = os.path.join(os.path.abspath(sys.argv[1]), "site")
    page_test.NAMES, page_test.WRITER, page_test.SET_ENTRIES = (
        os.path.abspath(path) for path in sys.argv[2:5])
    page_test.AXE = page_test.axe_core(sys.argv[5])
    SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    missing = None
    if not os.path.exists(os.path.join(SITE, "index.html")):
        missing = f"no {SITE} (make web builds it)"
    elif not page_test.CHROMIUM or not page_test.CHROMEDRIVER:
        missing = "no chromium and chromedriver (scripts/install-deps.sh test installs them)"
    return run_tests(5, missing)


if __name__ == "__main__":
    sys.exit(main())
