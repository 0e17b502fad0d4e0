#!/usr/bin/env python3
"""The companion's costlier paths at several sizes, each as a figure beside what
it should be measured against:

- rtf: the time of --format rtf over that of --format names, plain and with
  --secret --dethek (goal: 3 or less), at 10^5, 10^6 and 10^7 entries;
- --unique: the time an entry over a plain entry's, everyday names up to the
  whole name space of one gender (goal: 3 or less), and with --secret the
  microseconds and the bytes of peak memory an entry (goal: 0.5 us and 24 B at
  10^7), the bytes counted above a plain run's peak;
- the progress line: 10^8 names with standard error on a pseudo-terminal, the
  line drawn, over the same with --quiet (goal: under 1.01).

Each figure is the median of interleaved rounds: the commands of one figure run
in turn, round after round, so that a machine whose speed drifts slows them
alike. With more than one companion (an older build, say) every figure is
given for each, measured in the same rounds.

Usage: bench/companion-scaling.py [--rounds N] [--quick] KORVELLIN-NAMES...
"""

import argparse
import os
import pty
import statistics
import subprocess
import sys
import tempfile
import time

# The whole name space of one gender's everyday names: 200 given by 1225 family.
EVERYDAY_NAME_SPACE = 245_000


def timed(command, stderr_terminal=False):
    """Wall seconds and peak resident KiB of one run, its output thrown away.
    The peak is GNU time's: a child forked from this script would count the
    script's own pages, which it shares until it starts the companion."""
    peak_file = tempfile.NamedTemporaryFile(mode="r", suffix=".peak")
    command = ["/usr/bin/time", "-f", "%M", "-o", peak_file.name, *command]
    stderr = subprocess.DEVNULL
    master = None
    if stderr_terminal:
        master, stderr = pty.openpty()
    start = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=stderr) as process:
        if master is not None:
            os.close(stderr)
            while True:  # a terminal that nobody reads would stop the writer
                try:
                    if not os.read(master, 65536):
                        break
                except OSError:
                    break
        process.wait()
    seconds = time.perf_counter() - start
    if master is not None:
        os.close(master)
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)}: exit {process.returncode}")
    with peak_file:
        return seconds, int(peak_file.read().split()[-1])


def medians(commands, rounds, stderr_terminal=()):
    """Median seconds and peak KiB of each command, the commands interleaved."""
    times = [[] for _ in commands]
    peaks = [[] for _ in commands]
    for _ in range(rounds):
        for i, command in enumerate(commands):
            seconds, peak = timed(command, i in stderr_terminal)
            times[i].append(seconds)
            peaks[i].append(peak)
    return [statistics.median(t) for t in times], [statistics.median(p) for p in peaks]


def name_of(path, companions):
    return path if len(companions) > 1 else ""


def rtf_rows(companions, sizes, rounds):
    print("rtf over names (goal: 3.00 or less)")
    # names has no rune line: the same entries, with their secret names.
    for extra, rtf_only in (([], []), (["--secret"], ["--dethek"])):
        for n in sizes:
            commands = []
            for names in companions:
                base = [names, "-n", str(n), "--seed", "1", *extra]
                commands += [base + ["--format", "rtf", *rtf_only], base + ["--format", "names"]]
            seconds, _ = medians(commands, rounds)
            for c, names in enumerate(companions):
                rtf, plain = seconds[2 * c], seconds[2 * c + 1]
                print(f"  {' '.join(extra + rtf_only) or 'plain':17} {n:>10} entries: {rtf / plain:6.2f}x"
                      f"  ({rtf:.3f} s against {plain:.3f} s)  {name_of(names, companions)}")


def unique_rows(companions, sizes, secret_sizes, rounds):
    print("--unique, everyday names: the time an entry over a plain entry's (goal: 3.00 or less)")
    for n in sizes:
        commands = []
        for names in companions:
            base = [names, "-n", str(n), "--seed", "1", "--format", "names"]
            commands += [base + ["--unique"], base]
        seconds, _ = medians(commands, rounds)
        for c, names in enumerate(companions):
            unique, plain = seconds[2 * c], seconds[2 * c + 1]
            print(f"  {n:>10} entries: {unique / plain:6.2f}x  ({unique / n * 1e9:7.0f} ns against"
                  f" {plain / n * 1e9:5.0f} ns an entry)  {name_of(names, companions)}")
    print("--unique --secret: an entry's time and its peak memory above a plain run's"
          " (goal at 10^7: 0.5 us, 24 B)")
    for n in secret_sizes:
        commands = []
        for names in companions:
            base = [names, "-n", str(n), "--seed", "1", "--secret", "--format", "names"]
            commands += [base + ["--unique"], base]
        seconds, peaks = medians(commands, rounds)
        for c, names in enumerate(companions):
            unique, plain = seconds[2 * c], seconds[2 * c + 1]
            extra = (peaks[2 * c] - peaks[2 * c + 1]) * 1024 / n
            print(f"  {n:>10} entries: {unique / n * 1e6:6.3f} us, {extra:6.1f} B an entry"
                  f"  (plain: {plain / n * 1e6:.3f} us)  {name_of(names, companions)}")


def progress_rows(companions, n, rounds):
    print("the progress line: drawn on a terminal over --quiet (goal: under 1.01)")
    for names in companions:
        help_text = subprocess.run([names, "--help"], capture_output=True, check=True).stdout
        if b"--quiet" not in help_text:
            print(f"  none: it draws no progress line  {name_of(names, companions)}")
            continue
        base = [names, "-n", str(n), "--seed", "1", "--format", "names"]
        seconds, _ = medians([base, base + ["--quiet"]], rounds, stderr_terminal=(0, 1))
        print(f"  {n:>10} entries: {seconds[0] / seconds[1]:6.3f}x  ({seconds[0]:.2f} s against"
              f" {seconds[1]:.2f} s)  {name_of(names, companions)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--quick", action="store_true", help="the smaller sizes only")
    parser.add_argument("companions", nargs="+")
    args = parser.parse_args()
    sizes = [10**5, 10**6] if args.quick else [10**5, 10**6, 10**7]
    rtf_rows(args.companions, sizes, args.rounds)
    unique_rows(args.companions, [10**5, EVERYDAY_NAME_SPACE], sizes, args.rounds)
    # The progress line needs a run long enough to draw it at all.
    progress_rows(args.companions, 10**7 if args.quick else 10**8, args.rounds)


if __name__ == "__main__":
    main()
