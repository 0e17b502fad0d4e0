"""Checks the built Dethek font: names, coverage, distinct runes, metrics.

Usage: check-font.py FONT
"""

import itertools
import string
import sys

from fontTools.ttLib import TTFont

# Characters names and ordinary text need; the builder may map more.
REQUIRED = (string.ascii_letters + string.digits + " " + ".,;:!?-'\"()/&")
# Runes are compared as pictures sampled every SAMPLE font units (about
# a ninth of a stroke). Two letters or digits whose pictures differ in less
# than DISTINCT of the smaller one's ink are too alike to tell apart in
# small text (a rune with only a tiny extra tick, say).
SAMPLE = 10
DISTINCT = 0.10


def outline(font, name):
    """A glyph's contours, moved so that the ink starts at x = 0."""
    glyf = font["glyf"]
    coordinates, ends, _ = glyf[name].getCoordinates(glyf)
    points = [tuple(p) for p in coordinates]
    left = min((x for x, _ in points), default=0)
    contours, start = [], 0
    for end in ends:
        contours.append(tuple((x - left, y) for x, y in points[start:end + 1]))
        start = end + 1
    return tuple(sorted(contours))


def ink(contours):
    """The samples (column, row) that the nonzero rule fills."""
    edges = [(p, q) for contour in contours
             for p, q in zip(contour, contour[1:] + contour[:1])
             if p[1] != q[1]]
    ys = [y for contour in contours for _, y in contour]
    filled = set()
    for row in range(min(ys, default=0) // SAMPLE,
                     max(ys, default=-SAMPLE) // SAMPLE + 1):
        # Half a unit off the integer grid, so no sample hits a vertex.
        y = row * SAMPLE + 0.5
        crossings = sorted(
            (x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1)
            for (x0, y0), (x1, y1) in edges if (y0 < y) != (y1 < y))
        winding = 0
        for (start, turn), (end, _) in zip(crossings, crossings[1:]):
            winding += turn
            if winding:
                first = -int(-(start - 0.5) // SAMPLE)  # ceiling
                filled.update((column, row) for column in
                              range(first, int((end - 0.5) // SAMPLE) + 1))
    return filled


def area(contour):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1)
               in zip(contour, contour[1:] + contour[:1])) / 2


def check(font):
    problems = []
    names = font["name"]
    for name_id, wanted in ((1, "Dethek"), (2, "Regular"),
                            (6, "Dethek-Regular")):
        found = names.getDebugName(name_id)
        if found != wanted:
            problems.append(f"name {name_id} is {found!r}, not {wanted!r}")

    cmap = font.getBestCmap()
    missing = [c for c in REQUIRED if ord(c) not in cmap]
    if missing:
        problems.append("no glyph for " + " ".join(repr(c) for c in missing))
        return problems

    for capital in string.ascii_uppercase:
        small = capital.lower()
        big_glyph, small_glyph = cmap[ord(capital)], cmap[ord(small)]
        if big_glyph == small_glyph:
            problems.append(f"{capital} and {small} are one glyph; copied "
                            "text would lose its case")
        elif outline(font, big_glyph) != outline(font, small_glyph):
            problems.append(f"{capital} and {small} are drawn differently")

    for char in REQUIRED.replace(" ", ""):
        if not outline(font, cmap[ord(char)]):
            problems.append(f"{char!r} has no ink")
    # Each letter and digit must be told apart from every other one.
    pictures = {char: ink(outline(font, cmap[ord(char)]))
                for char in string.ascii_uppercase + string.digits}
    for a, b in itertools.combinations(pictures, 2):
        smaller = min(len(pictures[a]), len(pictures[b]))
        if len(pictures[a] ^ pictures[b]) < DISTINCT * smaller:
            problems.append(f"{a!r} and {b!r} look alike")

    # Lines are laid out with these metrics; ink outside them is clipped.
    os2, hhea = font["OS/2"], font["hhea"]
    top = min(os2.usWinAscent, os2.sTypoAscender, hhea.ascent)
    bottom = max(-os2.usWinDescent, os2.sTypoDescender, hhea.descent)
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.numberOfContours and (glyph.yMin < bottom or glyph.yMax > top):
            problems.append(f"{name} reaches beyond the line metrics")
        # Overlapping strokes are filled by the nonzero rule only if every
        # contour turns the same way (clockwise in TrueType).
        for contour in outline(font, name):
            if area(list(contour)) >= 0:
                problems.append(f"{name} has a contour that is not clockwise")
                break
    return problems


def main(path):
    problems = check(TTFont(path))
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{path}: all checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} FONT")
    sys.exit(main(sys.argv[1]))
