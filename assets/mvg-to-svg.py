#!/usr/bin/env python3
"""Writes the SVG form of an ImageMagick vector drawing (MVG) on standard output.

Only what icons/screwjack.mvg uses: viewbox, fill, stroke, stroke-width, stroke-linejoin,
push/pop graphic-context, ellipse (whole), path, rectangle, roundrectangle and line. Each shape
carries its style outright, so the SVG draws what `convert -draw` draws from the same lines.
Usage: mvg-to-svg.py DRAWING.mvg > DRAWING.svg
"""
import re
import sys


def points(text):
    return [float(v) for v in re.split(r"[ ,]+", text.strip())]


def number(value):
    return ("%g" % value)


def main(path):
    style = {"fill": "#000000", "stroke": "none", "stroke-width": "1", "stroke-linejoin": "miter"}
    saved = []
    shapes = []
    viewbox = None
    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("viewbox "):
            viewbox = line.split(None, 1)[1]
            continue
        if line == "push graphic-context":
            saved.append(dict(style))
            continue
        if line == "pop graphic-context":
            style = saved.pop()
            continue
        if line.startswith("path "):
            shapes.append(("path", {"d": line.split(None, 1)[1].strip("'")}, dict(style)))
            continue
        words = line.split()
        if words[0] in style:
            # "fill X stroke Y" may set several properties on one line.
            for name, value in zip(words[0::2], words[1::2]):
                if name not in style:
                    sys.exit("unknown property %s in %r" % (name, line))
                style[name] = value
            continue
        shape, arguments = words[0], points(line.split(None, 1)[1])
        if shape == "ellipse":
            cx, cy, rx, ry, start, end = arguments
            if (start, end) != (0, 360):
                sys.exit("only whole ellipses: %r" % line)
            attributes = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
        elif shape in ("rectangle", "roundrectangle"):
            x0, y0, x1, y1 = arguments[:4]
            attributes = {"x": x0, "y": y0, "width": x1 - x0, "height": y1 - y0}
            if shape == "roundrectangle":
                attributes.update(rx=arguments[4], ry=arguments[5])
            shape = "rect"
        elif shape == "line":
            x1, y1, x2, y2 = arguments
            attributes = {"x1": x1, "y1": y1, "x2": x2, "y2": y2}
        else:
            sys.exit("unknown primitive in %r" % line)
        shapes.append((shape, {k: number(v) for k, v in attributes.items()}, dict(style)))

    if viewbox is None:
        sys.exit("no viewbox")
    x, y, width, height = viewbox.split()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Made from screwjack.mvg by mvg-to-svg.py (make-images.sh); edit that, not this. -->",
           '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">'
           % (width, height, viewbox)]
    for shape, attributes, shape_style in shapes:
        fill = shape_style["fill"]
        fill_opacity = None
        match = re.fullmatch(r"rgba\((\d+),(\d+),(\d+),([\d.]+)\)", fill)
        if match:
            fill = "#%02x%02x%02x" % tuple(int(match.group(i)) for i in (1, 2, 3))
            fill_opacity = match.group(4)
        if shape == "line":
            fill = "none"
        parts = ['%s="%s"' % item for item in attributes.items()]
        parts.append('fill="%s"' % fill)
        if fill_opacity is not None:
            parts.append('fill-opacity="%s"' % fill_opacity)
        if shape_style["stroke"] != "none":
            parts.append('stroke="%s"' % shape_style["stroke"])
            parts.append('stroke-width="%s"' % shape_style["stroke-width"])
            parts.append('stroke-linejoin="%s"' % shape_style["stroke-linejoin"])
        out.append("  <%s %s/>" % (shape, " ".join(parts)))
    out.append("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
