"""Reads dethek-runes.txt, the Dethek face's source (its header describes the
format): the font builder draws its runes, and the companion learns from it
which characters the face has a rune for."""

import re


SETTINGS = ("unit", "stroke", "dot", "bearing", "height", "ascender",
            "descender", "version")
NUMBER = r"-?\d+(?:\.\d+)?"
POINT = re.compile(rf"({NUMBER}),({NUMBER})$")


class SourceError(Exception):
    pass


class Rune:
    def __init__(self, chars, line):
        self.chars = chars  # code points, or None for .notdef
        self.line = line
        self.paths = []  # lists of (x, y) grid points
        self.width = None


def parse(text):
    """Returns (settings, runes) from the source text."""
    settings = {}
    runes = []
    seen = {}
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        words = line.split()
        where = f"line {number}"
        if line[0].isspace():
            if not runes:
                raise SourceError(f"{where}: drawing outside a rune")
            rune = runes[-1]
            if words[0] == "width" and len(words) == 2:
                rune.width = number_at(words[1], where)
                continue
            path = []
            for word in words:
                match = POINT.match(word)
                if not match:
                    raise SourceError(f"{where}: bad point {word!r}")
                path.append((float(match[1]), float(match[2])))
            if any(a == b for a, b in zip(path, path[1:])):
                raise SourceError(f"{where}: stroke of zero length")
            rune.paths.append(path)
        elif words[0] == "rune":
            chars = [parse_char(word, where) for word in words[1:]]
            if not chars:
                raise SourceError(f"{where}: rune without characters")
            if None in chars and len(chars) > 1:
                raise SourceError(f"{where}: .notdef must stand alone")
            for char in chars:
                if char in seen:
                    raise SourceError(f"{where}: character already drawn on "
                                      f"line {seen[char]}")
                seen[char] = number
            runes.append(Rune(chars, number))
        elif words[0] in SETTINGS and len(words) == 2:
            value = words[1]
            if words[0] != "version":
                value = number_at(value, where)
            settings[words[0]] = value
        else:
            raise SourceError(f"{where}: cannot read {line.strip()!r}")
    missing = [name for name in SETTINGS if name not in settings]
    if missing:
        raise SourceError("missing settings: " + ", ".join(missing))
    if None not in seen:
        raise SourceError("no .notdef rune")
    return settings, runes


def number_at(word, where):
    if not re.fullmatch(NUMBER, word):
        raise SourceError(f"{where}: bad number {word!r}")
    return float(word)


def parse_char(word, where):
    if word == ".notdef":
        return None
    if len(word) == 1:
        return ord(word)
    if re.fullmatch(r"U\+[0-9A-F]{4,6}", word):
        return int(word[2:], 16)
    raise SourceError(f"{where}: bad character {word!r}")
