"""Builds the Dethek font twice and checks that both files are identical.

Usage: check-reproducible.py BUILDER SOURCE

The two builds differ in everything a build must not depend on: output
path, working directory, hash seed (set and dict order), time zone, and
SOURCE_DATE_EPOCH, which fontTools takes as "now" for timestamps the builder
forgot to fix.
"""

import os
import subprocess
import sys
import tempfile


def build(builder, source, output, cwd, env):
    environment = dict(os.environ, **env)
    subprocess.run([sys.executable, builder, source, output], cwd=cwd,
                   env=environment, check=True)
    with open(output, "rb") as f:
        return f.read()


def main(builder, source):
    builder, source = os.path.abspath(builder), os.path.abspath(source)
    with tempfile.TemporaryDirectory() as tmp:
        first_dir = os.path.join(tmp, "first")
        os.mkdir(first_dir)
        first = build(builder, source, os.path.join(first_dir, "Dethek.ttf"),
                      first_dir, {"PYTHONHASHSEED": "1", "TZ": "UTC",
                                  "SOURCE_DATE_EPOCH": "0"})
        second = build(builder, source, os.path.join(tmp, "again.ttf"),
                       tmp, {"PYTHONHASHSEED": "2", "TZ": "Pacific/Auckland",
                             "SOURCE_DATE_EPOCH": "2000000000"})
    if first != second:
        where = next((i for i, (a, b) in enumerate(zip(first, second))
                      if a != b), min(len(first), len(second)))
        print(f"builds differ: {len(first)} and {len(second)} bytes, "
              f"first difference at byte {where}")
        return 1
    print(f"two builds are identical ({len(first)} bytes)")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} BUILDER SOURCE")
    sys.exit(main(*sys.argv[1:]))
