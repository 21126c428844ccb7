#!/usr/bin/env python3
"""Checks a saved signature picture: a PNG of the canvas size with a white
background and black strokes through the given points.

    check_signature_pixels.py <png> <width> <height> '[[x, y], ...]'

Prints what it found; exit code 0 when every check holds, 1 otherwise."""
import json
import sys

from PIL import Image


def main():
    path, width, height, points = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), json.loads(sys.argv[4])
    failures = []
    image = Image.open(path)
    if image.format != "PNG":
        failures.append("format %s, not PNG" % image.format)
    if image.size != (width, height):
        failures.append("size %s, not %s" % (image.size, (width, height)))
    rgb = image.convert("RGB")
    w, h = rgb.size
    pixels = rgb.load()

    def is_white(p):
        return min(p) >= 250

    def is_black(p):
        return max(p) <= 60

    white = black = coloured = 0
    for y in range(h):
        for x in range(w):
            p = pixels[x, y]
            if is_white(p):
                white += 1
            elif is_black(p):
                black += 1
            if max(p) - min(p) > 30:
                coloured += 1
    total = w * h
    print("pixels %d, white %d, black %d, coloured %d" % (total, white, black, coloured))
    for corner in [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]:
        if not is_white(pixels[corner]):
            failures.append("corner %s is %s, not white" % (corner, pixels[corner]))
    if white < total * 0.8:
        failures.append("only %d of %d pixels are white" % (white, total))
    if black == 0:
        failures.append("no black pixel: no stroke")
    if coloured > 0:
        failures.append("%d pixels are coloured; strokes are black on white" % coloured)
    for x, y in points:
        near = [pixels[px, py] for px in range(max(0, x - 3), min(w, x + 4))
                for py in range(max(0, y - 3), min(h, y + 4))]
        if not any(is_black(p) for p in near):
            failures.append("no black pixel near the stroke point (%d, %d)" % (x, y))
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
