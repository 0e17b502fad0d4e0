#!/usr/bin/env python3
"""The page's batch at its largest: a million jsonl entries made in the worker
of korvellin.html, opened from disk in headless chromium. Gives the time from
the click on Download to the file saved, the peak memory of the browser's
processes (proportional set size, sampled every 20 ms, beside the same before
the batch) and the page's own script heap
(performance.memory), and how long clicks on Generate names take to be
answered meanwhile: from the click's event time to the end of its handler,
which fills the sheet.

Usage: bench/web-batch.py [WEB_BUILD_DIR] [--runs N]   (default build/web, 3)
"""

import argparse
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page_test import FILL_BATCH, Chromium  # noqa: E402

# Each click on Generate names: how long after its event it had been answered.
WATCH_CLICKS = """
window.answered = [];
document.getElementById('generate').addEventListener('click', (event) => {
  window.answered.push(performance.now() - event.timeStamp);
});
"""


def descendants(root):
    """The processes below root (root too), from /proc."""
    children = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as file:
                    parent = int(file.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(name))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def proportional(pid):
    """The process's resident memory, each shared page split among its sharers."""
    try:
        with open(f"/proc/{pid}/smaps_rollup") as file:
            for line in file:
                if line.startswith("Pss:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    return 0


class PeakMemory(threading.Thread):
    """The largest total proportional memory of a process tree while it runs."""

    def __init__(self, root):
        super().__init__(daemon=True)
        self.root, self.peak, self.stopped = root, 0, threading.Event()

    def run(self):
        while not self.stopped.wait(0.02):
            self.peak = max(self.peak, sum(proportional(pid) for pid in descendants(self.root)))


def one_run(browser, page, downloads):
    target = os.path.join(downloads, "names.jsonl")
    if os.path.exists(target):
        os.remove(target)
    browser.open("file://" + page)
    browser.run(WATCH_CLICKS)
    generate = browser.request("POST", f"{browser.session}/element",
                               {"using": "css selector", "value": "#generate"})
    before = PeakMemory(browser.driver.pid)
    before.start()
    time.sleep(0.3)
    before.stopped.set()
    before.join()
    peak = PeakMemory(browser.driver.pid)
    peak.start()
    start = time.monotonic()
    browser.run(FILL_BATCH, {"count": "1000000", "format": "jsonl", "seed": "1"})
    heap = 0
    while not (os.path.exists(target) and os.path.getsize(target) > 0
               and not os.path.exists(target + ".crdownload")):
        # A real click, through the browser's input, a few times a second.
        browser.perform([{"type": "pointer", "id": "mouse", "actions": [
            {"type": "pointerMove", "origin": generate, "x": 0, "y": 0},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])
        heap = max(heap, browser.run("return performance.memory.usedJSHeapSize"))
        time.sleep(0.1)
    seconds = time.monotonic() - start
    peak.stopped.set()
    peak.join()
    answered = browser.run("return window.answered")
    return seconds, before.peak, peak.peak, heap, os.path.getsize(target), answered


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/web")
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    page = os.path.join(os.path.abspath(arguments.build), "korvellin.html")
    with tempfile.TemporaryDirectory() as downloads:
        browser = Chromium(downloads)
        try:
            for run in range(arguments.runs):
                seconds, idle, peak, heap, size, answered = one_run(browser, page, downloads)
                print(f"run {run + 1}: {seconds:.2f} s for {size} bytes; browser PSS "
                      f"{idle / 2**20:.0f} MiB idle, {peak / 2**20:.0f} MiB peak; page heap "
                      f"{heap / 2**20:.1f} MiB; {len(answered)} clicks answered in at most "
                      f"{max(answered, default=0):.1f} ms")
        finally:
            browser.close()


if __name__ == "__main__":
    main()
