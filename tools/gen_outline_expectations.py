#!/usr/bin/python3
"""Writes the expected icon outlines of the outline tests, read from the pinned font files by fontTools.

Each glyph's contours are drawn through fontTools' point-to-segment pen and turned into SVG path
data by the module's rules: em of 1000 with y pointing down, quadratic segments as cubic ones (control
points two thirds of the way from each end point to the quadratic control point), rounding halves
upwards, the shift to the origin (at most 1000), the centring of outlines narrower than 1000 and the
text form of "M", "L", "C" and "Z". The contours start and close where FreeType starts and closes
them, which the module follows: a contour that begins off the curve starts at its last point when
that is on the curve; every contour is closed by a line to its start unless it ends in a curve.

    /usr/bin/python3 tools/gen_outline_expectations.py          # rewrite tests/data/iconfont/outlines.txt
    /usr/bin/python3 tools/gen_outline_expectations.py --check  # fail when the committed file differs

It needs Debian's python3-fonttools, hence Debian's own python3.
"""

import argparse
import math
import pathlib
import sys

from fontTools.pens.basePen import BasePen
from fontTools.pens.pointPen import PointToSegmentPen
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "tests/data/iconfont/outlines.txt"
FONTS = {
    "fontawesome": ROOT / "node_modules/font-awesome/fonts/fontawesome-webfont.ttf",
    "material": ROOT / "node_modules/material-design-icons-iconfont/dist/fonts/MaterialIcons-Regular.ttf",
}
# The glyphs the tests draw, by font and character.
GLYPHS = {
    "fontawesome": [
        0xF07B,  # folder: the default folder icon
        0xF15B,  # file: the default file icon
        0xF100,  # angle-double-left: what a map font draws for a name its map lacks
        0xF015,  # home
        0xF004,  # heart: 1792 wide
        0xF111,  # circle: one figure closed by a curve
        0xF10C,  # circle-o: a figure closed by a curve, then another
        0xF008,  # film: 1920 wide
        0xF048,  # step-backward: one figure closed by a line
    ],
    "material": [
        0xE88A,  # home
        0xE2C7,  # folder
        0xE001,  # a Glyphicons code
        0x0061,  # "a": a contour of a single point
    ],
}
BOX = 1000


def round_half_up(value):
    return math.floor(value + 0.5)


class StartWhereFreeTypeStarts:
    """A point pen filter: a closed contour that begins off the curve and ends on it is turned so
    that its last point comes first, the point FreeType starts it at."""

    def __init__(self, pen):
        self.pen = pen

    def beginPath(self, identifier=None, **kwargs):
        self.points = []

    def addPoint(self, pt, segmentType=None, smooth=False, name=None, identifier=None, **kwargs):
        self.points.append((pt, segmentType))

    def endPath(self):
        points = self.points
        if points[0][1] is None and points[-1][1] is not None:
            points = points[-1:] + points[:-1]
        self.pen.beginPath()
        for pt, segment_type in points:
            self.pen.addPoint(pt, segmentType=segment_type)
        self.pen.endPath()


class PathRecorder(BasePen):
    """Points as (x, y, kind, closes) in em units of 1000 with y down, before rounding."""

    def __init__(self, units_per_em):
        super().__init__(glyphSet=None)
        self.scale = BOX / units_per_em
        self.points = []

    def scaled(self, pt):
        return (pt[0] * self.scale, -(pt[1] * self.scale))

    def add(self, pt, kind):
        self.points.append([pt[0], pt[1], kind, False])
        self.current = pt

    def _moveTo(self, pt):
        self.add(self.scaled(pt), "start")
        self.start = self.current

    def _lineTo(self, pt):
        self.add(self.scaled(pt), "line")

    def _qCurveToOne(self, control, pt):
        p0, q, p3 = self.current, self.scaled(control), self.scaled(pt)
        self.add((p0[0] + (q[0] - p0[0]) * 2.0 / 3.0, p0[1] + (q[1] - p0[1]) * 2.0 / 3.0), "cubic")
        self.add((p3[0] + (q[0] - p3[0]) * 2.0 / 3.0, p3[1] + (q[1] - p3[1]) * 2.0 / 3.0), "cubic")
        self.add(p3, "cubic")

    def _curveToOne(self, c1, c2, pt):
        for point in (c1, c2, pt):
            self.add(self.scaled(point), "cubic")

    def _closePath(self):
        self.points[-1][3] = True

    def _endPath(self):
        # Only a contour of one point ends open here; FreeType closes it with a line to itself.
        self.add(self.start, "line")
        self.points[-1][3] = True


def path_data(points):
    points = [[round_half_up(x), round_half_up(y), kind, closes] for x, y, kind, closes in points]
    min_x = min(min(p[0] for p in points), BOX)
    min_y = min(min(p[1] for p in points), BOX)
    for p in points:
        p[0] -= min_x
        p[1] -= min_y
    width = max(p[0] for p in points) - min(p[0] for p in points)
    height = max(p[1] for p in points) - min(p[1] for p in points)
    if width < BOX:
        for p in points:
            p[0] = round_half_up(p[0] + (BOX - width) * 0.5)
            p[1] = round_half_up(p[1] + (BOX - height) * 0.5)

    text = ""
    open_figure = False
    i = 0
    while i < len(points):
        x, y, kind, closes = points[i]
        if i:
            text += " "
        if kind == "start":
            text += ("Z " if open_figure else "") + f"M{x} {y}"
            open_figure = True
        elif kind == "line":
            text += f"L{x} {y}"
            if closes:
                text += "Z "
                open_figure = False
        else:
            text += "C" + ", ".join(f"{p[0]} {p[1]}" for p in points[i : i + 3])
            i += 2
        i += 1
    return text


def outline(font, code):
    glyph_name = font.getBestCmap().get(code)
    if glyph_name is None:
        return None
    recorder = PathRecorder(font["head"].unitsPerEm)
    glyf = font["glyf"]
    glyf[glyph_name].drawPoints(StartWhereFreeTypeStarts(PointToSegmentPen(recorder, True)), glyf)
    return path_data(recorder.points) if recorder.points else None


def render():
    lines = [
        "# Generated by tools/gen_outline_expectations.py from the pinned font files; do not edit.",
        "# font, character, path data in quotes",
    ]
    for key, codes in GLYPHS.items():
        font = TTFont(FONTS[key])
        for code in codes:
            data = outline(font, code)
            if data is None:
                sys.exit(f"{key} has no outline for U+{code:04X}")
            lines.append(f'{key}\t{code:04x}\t"{data}"')
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="compare with the committed file")
    text = render()
    if parser.parse_args().check:
        if OUT.read_text() != text:
            sys.exit(f"{OUT.relative_to(ROOT)} is out of date: run tools/gen_outline_expectations.py")
        return
    OUT.write_text(text)


if __name__ == "__main__":
    main()
