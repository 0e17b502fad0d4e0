#!/usr/bin/env python3
"""Writes the page's script: the shipped name sets' texts as a constant, then
the page's scripts, in order, so that the page offers the sets with nothing to
fetch.

Usage: embed-sets.py --output SCRIPT.js SET.toml... -- PART.js...
"""

import argparse
import json
import os


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True)
    parser.add_argument("sets", nargs="*")
    parser.add_argument("--scripts", nargs="+", required=True)
    arguments = parser.parse_args()

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    shipped = [{"key": os.path.splitext(os.path.basename(path))[0],
                "file": os.path.basename(path), "text": read(path)}
               for path in sorted(arguments.sets)]
    script = ("'use strict';\n// The name sets shipped with the program, in the order of their files.\n"
              f"const KorvellinShippedSets = {json.dumps(shipped, ensure_ascii=False)};\n")
    script += "".join(read(path) for path in arguments.scripts)
    with open(arguments.output + ".new", "w", encoding="utf-8") as file:
        file.write(script)
    os.replace(arguments.output + ".new", arguments.output)


if __name__ == "__main__":
    main()
