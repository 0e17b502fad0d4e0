#!/usr/bin/env python3
"""Writes the composer's tables from the dwarves' name set, their one home.

    make-tables.py SET_FILE OUTPUT_HEADER

The composer draws a stem and an ending for the given name, a first and a
second half for the family name, each of the entry's gender, and a secret name
from one of a list of patterns of three syllable tables of a hundred texts. The
set must have that shape; anything else is told and nothing is written. The
endings carry the space that ends the given name, as the composer's entries
hold it.
"""
import sys
import tomllib

WIDTH = 8  # tables::Word::Width


def fail(message):
    sys.exit(f"make-tables: {sys.argv[1]}: {message}")


def identifier(name):
    return "".join(word.capitalize() for word in name.split("-"))


def texts(tables, name):
    if name not in tables:
        fail(f'no table "{name}"')
    out = []
    for text in tables[name]:
        if not isinstance(text, str):
            fail(f'the table "{name}" of the built-in set takes texts without weights')
        if not text.isascii() or '"' in text or "\\" in text:
            fail(f'"{text}" in "{name}": the built-in tables hold plain ASCII letters')
        out.append(text)
    return out


def gendered_pair(data, part):
    ways = data.get(part, {})
    pair = [ways.get(gender) for gender in ("male", "female")]
    if not all(isinstance(way, list) and len(way) == 2 for way in pair) or pair[0][0] != pair[1][0]:
        fail(f"[{part}] must draw one shared table and then one of the entry's gender")
    return pair[0][0], pair[0][1], pair[1][1]


def table(name, words, suffix=""):
    words = [word + suffix for word in words]
    for word in words:
        if len(word) > WIDTH:
            fail(f'"{word}" is longer than {WIDTH} letters')
    body = ", ".join(f'"{word}"' for word in words)
    return f"inline constexpr std::array<Word, {len(words)}> {identifier(name)}{{{body}}};\n"


def main():
    with open(sys.argv[1], "rb") as file:
        data = tomllib.load(file)
    tables = data.get("tables", {})
    stems, male_endings, female_endings = gendered_pair(data, "given-name")
    first_halves, male_second, female_second = gendered_pair(data, "family-name")
    patterns = data.get("secret-name", {}).get("patterns", [])
    syllables = sorted({name for pattern in patterns for name in pattern})
    if not patterns or any(not 1 <= len(pattern) <= 3 for pattern in patterns):
        fail("[secret-name] must list patterns of one to three tables")
    if any(len(texts(tables, name)) != 100 for name in syllables):
        fail("every secret-name table of the built-in set holds 100 texts")

    out = ["// Made at build time by make-tables.py from the dwarves' name set; edit that.\n",
           "namespace korvellin::tables {\n"]
    out.append(table(stems, texts(tables, stems)))
    out.append(table(male_endings, texts(tables, male_endings), " "))
    out.append(table(female_endings, texts(tables, female_endings), " "))
    for name in (first_halves, male_second, female_second, *syllables):
        out.append(table(name, texts(tables, name)))
    out.append("using SyllableTable = std::array<Word, 100>;\n")
    rows = ", ".join("{" + ", ".join(f"&{identifier(name)}" for name in pattern) + "}"
                     for pattern in patterns)
    out.append(f"inline constexpr std::array<std::array<const SyllableTable*, 3>, {len(patterns)}> "
               f"SecretNamePatterns{{{{{rows}}}}};\n")
    # How many tables each pattern draws from, so that constant expressions
    # need not compare the pointers with null (which -fsanitize=null forbids).
    lengths = ", ".join(str(len(pattern)) for pattern in patterns)
    out.append(f"inline constexpr std::array<std::size_t, {len(patterns)}> "
               f"SecretNamePatternLengths{{{lengths}}};\n")
    out.append("} // namespace korvellin::tables\n")
    text = "".join(out)
    try:
        with open(sys.argv[2], encoding="utf-8") as file:
            if file.read() == text:
                return  # unchanged: nothing that includes it is built again
    except FileNotFoundError:
        pass
    with open(sys.argv[2], "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
