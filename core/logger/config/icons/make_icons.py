#!/usr/bin/env python3
"""Draws the sensor-module icons of the logger configuration.

One 64x64 PNG per module code: a rounded module body in the colour of its
family with the code written on it in a small bitmap font. Only the Python
standard library is used, so the icons can be drawn again anywhere:

    python3 make_icons.py            # writes <code>.png beside this script

The set of files decides which modules the logger configuration offers.
"""
import os
import struct
import zlib

MODULES = [
    "LX23", "LX38", "LX39", "KM33", "WD13", "NJ13", "DR13", "DR23", "DR25", "DR36",
    "DR38", "DR43", "DR44", "DR45", "DR63", "DR64", "DR65", "HB73", "HB88", "HB89",
    "FY83", "VT13", "VT14", "VT23", "VT33", "VT38", "VT43", "VT53",
]

# Body colour per family (first two letters of the code).
FAMILY_COLOURS = {
    "LX": (46, 125, 50),    # air quality
    "KM": (0, 121, 107),    # gas
    "NJ": (0, 105, 92),
    "WD": (21, 101, 192),   # flow
    "DR": (25, 118, 210),   # pressure
    "HB": (123, 31, 162),   # humidity
    "FY": (94, 53, 177),
    "VT": (211, 47, 47),    # temperature
}

# 5x7 glyphs, one string of five bits per row.
FONT = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "D": ["11100", "10010", "10001", "10001", "10001", "10010", "11100"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
}

SIZE = 64
SCALE = 2


def png(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def inside_rounded(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def draw(code):
    colour = FAMILY_COLOURS[code[:2]]
    dark = tuple(int(c * 0.7) for c in colour)
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            if inside_rounded(px, py, 22, 2, 42, 14, 3):      # plug
                pixels[y][x] = dark + (255,)
            if inside_rounded(px, py, 6, 10, 58, 62, 8):      # body
                pixels[y][x] = colour + (255,)
    # The code in white, centred on the body.
    glyph_w, glyph_h, gap = 5 * SCALE, 7 * SCALE, 2
    width = len(code) * glyph_w + (len(code) - 1) * gap
    left = (SIZE - width) // 2
    top = 36 - glyph_h // 2
    for i, ch in enumerate(code):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        x = left + i * (glyph_w + gap) + col * SCALE + dx
                        y = top + row * SCALE + dy
                        pixels[y][x] = (255, 255, 255, 255)
    return png(SIZE, SIZE, pixels)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for code in MODULES:
        with open(os.path.join(here, code + ".png"), "wb") as f:
            f.write(draw(code))


if __name__ == "__main__":
    main()
