#!/usr/bin/python3
"""Entries per second from Python, in a batch: list(korvellin.entries(n, ...))
and a loop over the iterator that reads one field, with and without secret
names, clean and unique; then one korvellin.entry(i, seed=1, ...) a call,
with each set of keywords; the best of a few runs each. The goal holds for every
batch but unique ones, which go at the pace of the set that remembers every
entry given (the companion's --unique too).

Usage: bench/python-throughput.py [build folder]   (default build/default)
Run it with Debian's Python, the one the module is built for."""

import gc
import sys
import time
from pathlib import Path

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build/default")
sys.path.insert(0, str(build / "src/python"))
import korvellin  # noqa: E402

COUNT = 1_000_000
RUNS = 5
GOAL = 1.0  # million entries per second


def best_rate(batch):
    best = None
    for _ in range(RUNS):
        gc.collect()
        start = time.perf_counter()
        made = batch()
        seconds = time.perf_counter() - start
        assert made == COUNT, made
        best = seconds if best is None else min(best, seconds)
    return COUNT / best / 1e6


def as_list(options):
    return lambda: len(list(korvellin.entries(COUNT, seed=1, **options)))


def as_loop(options):
    def loop():
        made = 0
        for entry in korvellin.entries(COUNT, seed=1, **options):
            made += entry.full_name is not None
        return made
    return loop


print(f"korvellin {korvellin.__version__}, {COUNT:,} entries, best of {RUNS}")
print(f"{'options':<34} {'list Mentry/s':>14} {'loop Mentry/s':>14}")
lowest = None
for options in [{}, {"secret": True}, {"gender": "any", "secret": True},
                {"secret": True, "clean": True},
                {"secret": True, "unique": True}]:
    listed, looped = best_rate(as_list(options)), best_rate(as_loop(options))
    shown = ", ".join(f"{k}={v!r}" for k, v in options.items()) or "(defaults)"
    print(f"{shown:<34} {listed:>14.2f} {looped:>14.2f}")
    if not options.get("unique"):
        lowest = listed if lowest is None else min(lowest, listed)
print(f"lowest list rate but unique: {lowest:.2f} Mentry/s (goal: {GOAL:.1f} or more)")


CALL_GOAL = 1.2  # million calls per second, with any keywords


def per_call(options):
    # A function of its own for each set of keywords, so that the loop calls
    # entry() as a program would, with the keywords written in the call.
    keywords = "".join(f", {k}={v!r}" for k, v in options.items())
    scope = {"entry": korvellin.entry}
    exec(f"def calls(n):\n    for i in range(n):\n        entry(i, seed=1{keywords})\n"
         "    return n\n", scope)
    return lambda: scope["calls"](COUNT)


print(f"{'entry(i, seed=1, ...)':<34} {'Mcall/s':>14}")
lowest = None
for options in [{}, {"secret": True}, {"gender": "any", "secret": True},
                {"gender": "any", "secret": True, "clean": True}]:
    rate = best_rate(per_call(options))
    shown = ", ".join(f"{k}={v!r}" for k, v in options.items()) or "(defaults)"
    print(f"{shown:<34} {rate:>14.2f}")
    lowest = rate if lowest is None else min(lowest, rate)
print(f"lowest per-call rate: {lowest:.2f} Mcall/s (goal: {CALL_GOAL:.1f} or more)")
