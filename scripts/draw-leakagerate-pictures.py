#!/usr/bin/env python3
"""Draws the leakage-rate applet's animation of the volume determination (a
syringe whose plunger is pulled out of a gas line), as an animated GIF:

    scripts/draw-leakagerate-pictures.py

The GIF is written without compression (a clear code before the code table
grows), which is valid and small enough for a few flat frames.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "applets", "measurement", "leakagerate", "images", "vol_determination.gif")
W, H = 200, 120
# Palette: white, line grey, dark grey, accent blue (padded to 128 entries).
PALETTE = [(255, 255, 255), (158, 158, 158), (66, 66, 66), (33, 150, 243)]


def frame(step):
    px = [[0] * W for _ in range(H)]

    def rect(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(H, y1)):
            row = px[y]
            for x in range(max(0, x0), min(W, x1)):
                row[x] = c

    rect(0, 52, 60, 68, 1)          # the gas line
    rect(60, 38, 130, 42, 2)        # the syringe barrel
    rect(60, 78, 130, 82, 2)
    rect(126, 38, 130, 82, 2)
    gas = 64 + step * 9              # the gas drawn into the barrel
    rect(60, 42, gas, 78, 3)
    rect(gas, 44, gas + 6, 76, 2)    # the plunger and its rod
    rect(gas + 6, 57, gas + 80, 63, 2)
    rect(gas + 80, 46, gas + 86, 74, 2)
    return px


def lzw_uncompressed(indices, min_code_size=7):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def put(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    for i, index in enumerate(indices):
        if i % 100 == 0:
            put(clear)
        put(index)
    put(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def main():
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", W, H, 0xF6, 0, 0))
    palette = PALETTE + [(0, 0, 0)] * (128 - len(PALETTE))
    for r, g, b in palette:
        data += bytes((r, g, b))
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for step in range(6):
        data += b"\x21\xF9\x04\x00" + struct.pack("<H", 40) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, W, H, 0)
        pixels = [c for row in frame(step) for c in row]
        stream = lzw_uncompressed(pixels)
        data += bytes((7,))
        for i in range(0, len(stream), 255):
            chunk = stream[i:i + 255]
            data += bytes((len(chunk),)) + chunk
        data += b"\x00"
    data += b"\x3B"
    with open(OUT, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
