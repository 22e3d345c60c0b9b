#!/usr/bin/env python3
"""Reads a plotting sheet back for the tests.

sheet_probe.py [--boxes] SVG [PNG X_MM,Y_MM ...]

Parses the SVG with xml.etree (a malformed file prints "error ..." and
exits 1) and prints one line per element of interest, numbers in the
page's millimetres:
  grid lat DEG Y            a parallel, its latitude read from its label
  grid lon DEG_W X          a meridian, its longitude (west positive)
  circle ID CLASS CX CY R   ID is the circle's or its group's id
  line ID CLASS X1 Y1 X2 Y2
  ellipse ID CX CY RX RY ROTATION
  text ID CLASS CONTENT
  at CLASS X Y SIZE CONTENT  the same text's baseline start and font size
  path ID CLASS X Y ...     the points of a path's data
With --boxes, each text also prints
  box ID CLASS X1 Y1 X2 Y2 X3 Y3 X4 Y4 CONTENT
the corners of the box its glyphs' outlines fill as drawn: their advances
and bounds read with fontTools from the font fontconfig gives for the
text's first family and weight (what the renderer draws with), placed by
its text-anchor and carried through its transform (rotate, translate).
With a PNG (rendered at any size from the 297 x 210 mm page), each
X_MM,Y_MM probe prints "pixel X_MM Y_MM R G B"; the PNG is decoded here
with zlib alone.
"""
import math
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "almanac", "precise", "tests"))
from system_python import import_or_restart  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"


def angle(label):
    m = re.match(r"(\d+)\u00b0(\d+(?:\.\d+)?)'([NSEW])", label)
    if not m:
        return None
    v = int(m.group(1)) + float(m.group(2)) / 60
    return -v if m.group(3) in "SE" else v


def rotation(transform):
    m = re.search(r"rotate\(\s*([-\d.]+)", transform or "")
    return float(m.group(1)) if m else 0.0


class Fonts:
    """Glyph advances and bounds, in ems, of the fonts the texts name."""

    def __init__(self):
        self.open = import_or_restart("fontTools.ttLib", "fontTools", "python3-fonttools").TTFont
        self.faces = {}

    def face(self, family, bold):
        key = (family, bold)
        if key not in self.faces:
            pattern = family.split(",")[0].strip() + (":bold" if bold else "")
            path = subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                                  check=True).stdout
            font = self.open(path)
            self.faces[key] = (font, font.getBestCmap(), font["head"].unitsPerEm)
        return self.faces[key]

    def box(self, text, family, bold, size):
        """The ink box (x0, y0, x1, y1) of `text` from its baseline start, y
        down, and its advance; in the units of `size`."""
        font, cmap, em = self.face(family, bold)
        glyphs, metrics = font["glyf"], font["hmtx"]
        pen, x0, y0, x1, y1 = 0.0, math.inf, math.inf, -math.inf, -math.inf
        for ch in text:
            name = cmap.get(ord(ch), ".notdef")
            advance, _ = metrics[name]
            g = glyphs[name]
            if getattr(g, "numberOfContours", 0) != 0:
                x0, x1 = min(x0, pen + g.xMin), max(x1, pen + g.xMax)
                y0, y1 = min(y0, -g.yMax), max(y1, -g.yMin)
            pen += advance
        if x0 > x1:
            x0 = x1 = y0 = y1 = 0.0
        k = size / em
        return (x0 * k, y0 * k, x1 * k, y1 * k), pen * k


def transform_of(text):
    """The matrix (a, b, c, d, e, f) of an SVG transform list of rotate and
    translate."""
    m = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)

    def times(m, n):
        a, b, c, d, e, f = m
        a2, b2, c2, d2, e2, f2 = n
        return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e,
                b * e2 + d * f2 + f)

    for kind, args in re.findall(r"(rotate|translate)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip())]
        if kind == "translate":
            m = times(m, (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0))
        else:
            r = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) > 2 else (0, 0)
            m = times(m, (1, 0, 0, 1, cx, cy))
            m = times(m, (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0))
            m = times(m, (1, 0, 0, 1, -cx, -cy))
    return m


def text_corners(fonts, child, content):
    x, y = float(child.get("x")), float(child.get("y"))
    size = float(child.get("font-size"))
    (x0, y0, x1, y1), advance = fonts.box(content, child.get("font-family", "sans-serif"),
                                          child.get("font-weight") == "bold", size)
    shift = {"end": -advance, "middle": -advance / 2}.get(child.get("text-anchor"), 0.0)
    a, b, c, d, e, f = transform_of(child.get("transform"))
    out = []
    for u, v in ((x0, y0), (x1, y0), (x1, y1), (x0, y1)):
        px, py = x + shift + u, y + v
        out.append("%.4f %.4f" % (a * px + c * py + e, b * px + d * py + f))
    return " ".join(out)


def walk(node, group_id, out, fonts=None):
    for child in node:
        tag = child.tag.replace(SVG, "")
        cid = child.get("id") or group_id
        cls = child.get("class", "-").replace(" ", ".")
        if tag == "g":
            if "grid" in child.get("class", ""):
                line = child.find(SVG + "line")
                label = angle("".join(child.find(SVG + "text").itertext()))
                if "lat" in cls:
                    out.append("grid lat %r %s" % (label, line.get("y1")))
                else:
                    out.append("grid lon %r %s" % (label, line.get("x1")))
            walk(child, cid, out, fonts)
        elif tag == "circle":
            out.append("circle %s %s %s %s %s" % (cid, cls, child.get("cx"), child.get("cy"), child.get("r")))
        elif tag == "line":
            out.append("line %s %s %s %s %s %s" % (cid, cls, child.get("x1"), child.get("y1"),
                                                   child.get("x2"), child.get("y2")))
        elif tag == "ellipse":
            out.append("ellipse %s %s %s %s %s %r" % (cid, child.get("cx"), child.get("cy"), child.get("rx"),
                                                      child.get("ry"), rotation(child.get("transform"))))
        elif tag == "text":
            content = "".join(child.itertext())
            out.append("text %s %s %s" % (cid, cls, content))
            out.append("at %s %s %s %s %s" % (cls, child.get("x"), child.get("y"), child.get("font-size"), content))
            if fonts is not None:
                out.append("box %s %s %s %s" % (cid, cls, text_corners(fonts, child, content), content))
        elif tag == "path":
            out.append("path %s %s %s" % (cid, cls, " ".join(re.findall(r"-?\d+(?:\.\d+)?", child.get("d", "")))))
        else:
            walk(child, cid, out, fonts)


def png_pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert depth == 8 and colour in (2, 6)
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def main():
    fonts = None
    if sys.argv[1:2] == ["--boxes"]:
        fonts = Fonts()
        del sys.argv[1]
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except ET.ParseError as e:
        print("error", e)
        return 1
    out = ["root %s %s %s %s" % (root.tag.replace(SVG, ""), root.get("width"), root.get("height"),
                                 root.get("viewBox"))]
    walk(root, "-", out, fonts)
    if len(sys.argv) > 2:
        width, height, bpp, rows = png_pixels(sys.argv[2])
        for probe in sys.argv[3:]:
            x, y = (float(v) for v in probe.split(","))
            px, py = int(x * width / 297), int(y * height / 210)
            r, g, b = rows[py][px * bpp:px * bpp + 3]
            out.append("pixel %s %s %d %d %d" % (x, y, r, g, b))
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
