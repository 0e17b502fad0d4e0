#!/usr/bin/env python3
"""The web faces' figures, in headless chromium (Debian's, through chromedriver):

- entries per second from the npm package korvellin in a page, beside
  JavaScript's own name generators in the same page: @faker-js/faker's
  person.fullName() and the fantastical package's dwarf names (goal: at least
  10 times the fastest of them); and beside the native C library's
  korvellin_make_entries, as build/default/bench/library-floor measures it
  (goal: within 2 times);
- the page korvellin.html: the time from navigation start to its first five
  entries shown, median of 10 loads from disk (goal: under 200 ms), and its
  size, plain and gzipped (goal: under 300 KB and 120 KB).

The npm packages are installed for this run alone, with the web build's
tarball of korvellin, into a scratch folder (npm needs the registry the first
time); the page that times them is served from 127.0.0.1. Each generator runs
in rounds, in turn, and the best round counts.

Usage: bench/browser-throughput.py [--rounds N] WEB_BUILD_DIR LIBRARY_FLOOR SCRATCH_DIR
  e.g. bench/browser-throughput.py build/web build/default/bench/library-floor build/bench-npm
"""

import argparse
import functools
import glob
import gzip
import http.server
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page_test import Chromium, QuietFiles  # noqa: E402  (the web tests' driver)

GENERATORS = ["@faker-js/faker", "fantastical"]

# Each generator made count names per round, its names' letters read so that
# none is left unmade; rates in entries per second, the best round of each.
TIMING_PAGE = """<!DOCTYPE html><meta charset="utf-8"><title>throughput</title>
<script src="node_modules/fantastical/dist/index.js"></script>
<script type="module">
import { entries } from './node_modules/korvellin/index.js';
import { faker } from './node_modules/@faker-js/faker/dist/locale/en.js';
const rounds = %(rounds)d;
const makers = {
  korvellin: [1000000, (n) => { let letters = 0;
    for (const made of entries({ n, seed: 1 })) letters += made.full_name.length;
    return letters; }],
  faker: [100000, (n) => { let letters = 0;
    for (let i = 0; i < n; ++i) letters += faker.person.fullName().length;
    return letters; }],
  fantastical: [100000, (n) => { let letters = 0;
    for (let i = 0; i < n; ++i) letters += fantastical.dwarf().length;
    return letters; }],
};
const best = {};
for (let round = 0; round < rounds; ++round) {
  for (const [name, [count, make]] of Object.entries(makers)) {
    const start = performance.now();
    make(count);
    const rate = count / ((performance.now() - start) / 1000);
    best[name] = Math.max(best[name] || 0, rate);
  }
}
window.rates = best;
</script>"""


def install(scratch, tarball):
    """The generators and korvellin, installed into scratch for this run."""
    os.makedirs(scratch, exist_ok=True)
    with open(os.path.join(scratch, "package.json"), "w") as file:
        json.dump({"private": True}, file)
    subprocess.run(["npm", "install", "--no-save", "--no-audit", "--no-fund", "--silent",
                    "--cache", os.path.join(scratch, "npm-cache"), tarball, *GENERATORS],
                   cwd=scratch, check=True, timeout=600)
    versions = {}
    for name in ["korvellin", *GENERATORS]:
        with open(os.path.join(scratch, "node_modules", name, "package.json")) as file:
            versions[name] = json.load(file)["version"]
    return versions


def library_rate(floor):
    """The C library's everyday entries per second, 1024 a call, as its floor
    benchmark gives them (median of its rounds)."""
    shown = subprocess.run([floor, "5"], capture_output=True, text=True, timeout=600).stdout
    found = re.search(r"korvellin_make_entries\s+([0-9.]+) Mentry/s", shown)
    if found is None:
        raise SystemExit(f"{floor} did not give korvellin_make_entries' rate:\n{shown}")
    return float(found.group(1)) * 1e6


def page_rates(browser, scratch, rounds):
    with open(os.path.join(scratch, "timing.html"), "w") as file:
        file.write(TIMING_PAGE % {"rounds": rounds})
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietFiles, directory=scratch))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        browser.navigate(f"http://127.0.0.1:{server.server_port}/timing.html")
        browser.wait("return window.rates !== undefined")
        return browser.run("return window.rates")
    finally:
        server.shutdown()
        server.server_close()


def first_entries_ms(browser, page, loads):
    """The median time from navigation start to the page's first five entries."""
    times = []
    for _ in range(loads):
        browser.open(f"file://{page}#seed=7")
        times.append(browser.run(
            "return performance.getEntriesByName('korvellin-ready')[0].startTime"))
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("web_build")
    parser.add_argument("library_floor")
    parser.add_argument("scratch")
    arguments = parser.parse_args()
    web = os.path.abspath(arguments.web_build)
    scratch = os.path.abspath(arguments.scratch)
    page = os.path.join(web, "korvellin.html")
    (tarball,) = glob.glob(os.path.join(web, "korvellin-*.tgz"))

    versions = install(scratch, tarball)
    native = library_rate(arguments.library_floor)
    with tempfile.TemporaryDirectory() as profile:
        browser = Chromium(profile)
        try:
            version = browser.cdp("Browser.getVersion")["product"]
            rates = page_rates(browser, scratch, arguments.rounds)
            ready = first_entries_ms(browser, page, 10)
        finally:
            browser.close()

    print(f"{version}; " + ", ".join(f"{name} {v}" for name, v in versions.items()))
    print(f"entries per second, best of {arguments.rounds} rounds:")
    for name, label in (("korvellin", "korvellin (npm package), entries()"),
                        ("faker", "@faker-js/faker, person.fullName()"),
                        ("fantastical", "fantastical, dwarf()")):
        print(f"  {label:40} {rates[name] / 1e6:8.3f} M/s")
    print(f"  {'C library, korvellin_make_entries':40} {native / 1e6:8.3f} M/s")
    fastest = max(rates["faker"], rates["fantastical"])
    print(f"korvellin over the fastest JavaScript generator: {rates['korvellin'] / fastest:.1f}x"
          " (goal: 10x or more)")
    print(f"the C library over korvellin in the page: {native / rates['korvellin']:.1f}x"
          " (goal: 2x or less)")
    with open(page, "rb") as file:
        data = file.read()
    print(f"korvellin.html: first five entries {ready:.0f} ms after navigation start"
          " (median of 10 loads from disk; goal: under 200 ms)")
    print(f"korvellin.html: {len(data)} B, {len(gzip.compress(data, 9))} B gzipped"
          " (goal: under 300 KB and 120 KB)")


if __name__ == "__main__":
    main()
