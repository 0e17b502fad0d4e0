#!/usr/bin/python3
"""Builds the Dethek rune font from its text source.

Usage: build-dethek-font.py SOURCE OUTPUT

SOURCE is dethek-runes.txt (its header describes the format); OUTPUT is the
TrueType file to write. The same source always gives the same bytes.
"""

import io
import math
import sys

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampSinceEpoch
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple

from dethek_source import SourceError, parse

FAMILY = "Dethek"
STYLE = "Regular"
COPYRIGHT = "Copyright the Korvellin developers"
LICENSE = "GNU GPL version 3 or later, with the font exception"
LICENSE_URL = "https://www.gnu.org/licenses/gpl-3.0.html"
UNITS_PER_EM = 1000
# A fixed date (2024-01-01) for head.created/modified keeps builds identical.
TIMESTAMP = timestampSinceEpoch(1704067200)
# A mitre longer than this many half-strokes is cut off, so that sharp
# chevrons end in a blunt point instead of a long spike.
MITRE_LIMIT = 2.0
def glyph_name(char):
    if char is None:
        return ".notdef"
    return UV2AGL.get(char, f"uni{char:04X}" if char <= 0xFFFF else f"u{char:05X}")


def lies_inside(point, start, end):
    """True if point lies on the segment start-end, but not at its ends."""
    (px, py), (ax, ay), (bx, by) = point, start, end
    dx, dy = bx - ax, by - ay
    if abs(dx * (py - ay) - dy * (px - ax)) > 1e-9:
        return False
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    return 1e-9 < t < 1 - 1e-9


def outline(paths, settings):
    """Turns a rune's strokes into convex polygons in font units.

    Every stroke segment becomes a rectangle. Where segments meet, the outer
    side of each corner is filled with a mitre wedge; a free end gets a
    square cap. The pieces overlap, which the nonzero fill rule joins into
    one shape, as long as they all run in the same direction (see below).
    """
    unit, half = settings["unit"], settings["stroke"] / 2
    segments = [(a, b) for path in paths for a, b in zip(path, path[1:])]
    # Directions leaving each grid point along the strokes that touch it.
    arms = {}
    for a, b in segments:
        arms.setdefault(a, []).append(direction(a, b))
        arms.setdefault(b, []).append(direction(b, a))
    for point in arms:
        for a, b in segments:
            if lies_inside(point, a, b):
                # A stroke ending on another stroke's side: both ways along
                # the crossed stroke count as arms, so the end gets no cap
                # (it would poke out on the far side) and no wedge.
                arms[point] += [direction(a, b), direction(b, a)]

    polygons = []
    for a, b in segments:
        dx, dy = direction(a, b)
        cap_a = half if len(arms[a]) == 1 else 0
        cap_b = half if len(arms[b]) == 1 else 0
        ax, ay = a[0] * unit - dx * cap_a, a[1] * unit - dy * cap_a
        bx, by = b[0] * unit + dx * cap_b, b[1] * unit + dy * cap_b
        nx, ny = -dy * half, dx * half
        polygons.append([(ax + nx, ay + ny), (bx + nx, by + ny),
                         (bx - nx, by - ny), (ax - nx, ay - ny)])
    for point, dirs in arms.items():
        polygons += wedges((point[0] * unit, point[1] * unit), dirs, half)
    for path in paths:
        if len(path) == 1:
            x, y = path[0][0] * unit, path[0][1] * unit
            r = settings["dot"]
            polygons.append([(x, y + r), (x + r, y), (x, y - r), (x - r, y)])

    result = []
    for polygon in polygons:
        points = []
        for x, y in polygon:
            p = (round(x), round(y))
            if not points or p != points[-1]:
                points.append(p)
        if len(points) > 1 and points[0] == points[-1]:
            points.pop()
        area = signed_area(points)
        if len(points) < 3 or area == 0:
            continue
        # TrueType fills clockwise contours; an anticlockwise piece would
        # cancel the overlap with its neighbour and leave a hole.
        result.append(points if area < 0 else points[::-1])
    return result


def direction(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def wedges(p, dirs, half):
    """Mitre wedges filling the outer side of corners at point p."""
    angles = sorted(math.atan2(dy, dx) for dx, dy in dirs)
    result = []
    for i, angle in enumerate(angles):
        following = angles[(i + 1) % len(angles)]
        gap = (following - angle) % (2 * math.pi)
        if len(angles) == 1 or gap <= math.pi + 1e-6:
            continue  # the strokes' own overlap already fills this side
        ui = (math.cos(angle), math.sin(angle))
        uj = (math.cos(following), math.sin(following))
        # Outer edges of the two strokes, on the side facing the gap.
        a = (p[0] - ui[1] * half, p[1] + ui[0] * half)
        b = (p[0] + uj[1] * half, p[1] - uj[0] * half)
        inner = 2 * math.pi - gap  # the angle between the two strokes
        bisector = (-(ui[0] + uj[0]), -(ui[1] + uj[1]))
        norm = math.hypot(*bisector)
        if norm < 1e-9:
            continue
        bisector = (bisector[0] / norm, bisector[1] / norm)
        reach = min(half / math.sin(inner / 2), MITRE_LIMIT * half)
        # Follow each outer edge away from its stroke until it reaches the
        # line at distance `reach` across the bisector; for an unclipped
        # mitre both edges arrive at the same point.
        ends = []
        for start, u in ((a, ui), (b, uj)):
            along = -(u[0] * bisector[0] + u[1] * bisector[1])
            offset = ((start[0] - p[0]) * bisector[0]
                      + (start[1] - p[1]) * bisector[1])
            t = (reach - offset) / along
            ends.append((start[0] - u[0] * t, start[1] - u[1] * t))
        result.append([p, a, ends[0], ends[1], b])
    return result


def signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1)
               in zip(points, points[1:] + points[:1])) / 2


def build(source, output):
    with open(source, encoding="utf-8") as f:
        settings, runes = parse(f.read())
    unit, bearing = settings["unit"], settings["bearing"]
    top, bottom = settings["ascender"], settings["descender"]

    # .notdef must be glyph 0; the rest keep the order of the source.
    runes.sort(key=lambda rune: rune.chars != [None])
    glyphs, metrics, cmap = {}, {}, {}
    for rune in runes:
        contours = outline(rune.paths, settings)
        xs = [x for contour in contours for x, _ in contour]
        ys = [y for contour in contours for _, y in contour]
        if ys and (min(ys) < bottom or max(ys) > top):
            raise SourceError(f"rune on line {rune.line} reaches outside "
                              f"the ascender and descender")
        if rune.width is not None:
            advance = round(rune.width * unit)
            shift = (advance - (max(xs) - min(xs))) // 2 - min(xs) if xs else 0
        else:
            if not xs:
                raise SourceError(f"rune on line {rune.line} has no ink "
                                  f"and no width")
            advance = max(xs) - min(xs) + round(2 * bearing)
            shift = round(bearing) - min(xs)
        for char in rune.chars:
            pen = TTGlyphPen(None)
            for contour in contours:
                pen.moveTo((contour[0][0] + shift, contour[0][1]))
                for x, y in contour[1:]:
                    pen.lineTo((x + shift, y))
                pen.closePath()
            glyph = pen.glyph()
            if len(contours) > 1:
                # Marks the glyph as overlapping, for rasterisers (Apple's)
                # that fill overlaps only when told.
                glyph.flags[0] |= flagOverlapSimple
            name = glyph_name(char)
            glyphs[name] = glyph
            metrics[name] = (advance, min(xs) + shift if xs else 0)
            if char is not None:
                cmap[char] = name

    version = settings["version"]
    cap_height = round(settings["height"] * unit + settings["stroke"] / 2)
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(list(glyphs))
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=round(top), descent=round(bottom),
                             lineGap=0)
    fb.setupNameTable({
        "copyright": COPYRIGHT,
        "familyName": FAMILY,
        "styleName": STYLE,
        "uniqueFontIdentifier": f"{FAMILY}-{STYLE} {version}",
        "fullName": f"{FAMILY} {STYLE}",
        "version": f"Version {version}",
        "psName": f"{FAMILY}-{STYLE}",
        "manufacturer": "The Korvellin developers",
        "licenseDescription": LICENSE,
        "licenseInfoURL": LICENSE_URL,
    })
    fb.setupOS2(
        version=4,
        achVendID="NONE",
        fsType=0,  # installable: the font exception allows embedding
        fsSelection=0x40 | 0x80,  # regular; line spacing from typo metrics
        sTypoAscender=round(top), sTypoDescender=round(bottom), sTypoLineGap=0,
        usWinAscent=round(top), usWinDescent=round(-bottom),
        sCapHeight=cap_height, sxHeight=cap_height,  # runes have no case
        ulCodePageRange1=1,  # Latin 1
        yStrikeoutSize=round(settings["stroke"]),
        yStrikeoutPosition=round(settings["height"] * unit / 2),
    )
    fb.setupPost(underlinePosition=round(-unit),
                 underlineThickness=round(settings["stroke"]))
    fb.updateHead(fontRevision=float(version), created=TIMESTAMP,
                  modified=TIMESTAMP)
    fb.font.recalcTimestamp = False

    # Save in memory first so that a failure never leaves a half-written
    # file that make would take for up to date.
    data = io.BytesIO()
    fb.save(data)
    with open(output, "wb") as f:
        f.write(data.getvalue())


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(f"usage: {argv[0]} SOURCE OUTPUT\n")
        return 2
    try:
        build(argv[1], argv[2])
    except (OSError, SourceError) as error:
        sys.stderr.write(f"{argv[1]}: {error}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
