#!/usr/bin/env python3
"""Writes the characters the Dethek face has a rune for, from its source, as a
C++ header: the companion refuses Dethek lines for a name set whose secret
names hold a character the face would draw as a missing glyph.

Usage: make-dethek-letters.py RUNES_SOURCE HEADER"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv[1]).resolve().parent))
from dethek_source import parse  # noqa: E402


def main(source, header):
    _, runes = parse(Path(source).read_text(encoding="utf-8"))
    chars = sorted(c for rune in runes for c in rune.chars if c is not None)
    rows = ", ".join(f"0x{c:04X}" for c in chars)
    Path(header).write_text(
        "#pragma once\n\n"
        "// Written by make-dethek-letters.py from the Dethek face's source.\n\n"
        "#include <array>\n\n"
        "namespace korvellin::cli {\n\n"
        "// The characters the Dethek face draws, in order.\n"
        f"inline constexpr std::array<char32_t, {len(chars)}> DethekLetters{{{rows}}};\n\n"
        "} // namespace korvellin::cli\n",
        encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
