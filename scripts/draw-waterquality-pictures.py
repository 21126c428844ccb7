#!/usr/bin/env python3
"""Draws the water-quality applet's own pictures: the short animations of the
measurement and calibration steps (GIF), the picture of the immersed probe
(written as PNG here, measure_sample.png, and stored as measure_sample.jpg
after one conversion with Qt's image writer) and the applet icons. Plain
shapes with the canvas of draw-settings-pictures.py and a small GIF writer,
no imaging library:

    scripts/draw-waterquality-pictures.py
"""
import importlib.util
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw-settings-pictures.py"))
pictures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pictures)

IMAGES = os.path.join(pictures.TOP, "applets", "measurement", "waterquality", "images")
W, H = 150, 100
WHITE = (255, 255, 255, 255)
GLASS = (120, 144, 156, 255)
PROBE = (55, 71, 79, 255)
CLEANER = (129, 212, 250, 255)
SAMPLE = (178, 223, 219, 255)
FLUIDS = {
    "ph7": (102, 187, 106, 255),
    "ph4": (239, 83, 80, 255),
    "ph10": (66, 165, 245, 255),
    "ec1413": (255, 202, 40, 255),
    "ec1288": (255, 138, 101, 255),
}


def quantise(value):
    return min(5, (value + 25) // 51)


def write_gif(path, frames, delay_cs=40):
    """Frames are canvases of one size, written with the 6x6x6 colour cube."""
    width, height = frames[0].width, frames[0].height
    palette = b"".join(bytes((r * 51, g * 51, b * 51)) for r in range(6) for g in range(6) for b in range(6))
    palette += b"\x00\x00\x00" * (256 - 216)
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, 0, 0) + palette)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        indices = []
        for p in frame.pixels:
            a = p[3] / 255.0
            r, g, b = (int(c * a + 255 * (1 - a)) for c in p[:3])
            indices.append(quantise(r) * 36 + quantise(g) * 6 + quantise(b))
        out += b"\x21\xF9\x04\x04" + struct.pack("<H", delay_cs) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        out += b"\x08" + sub_blocks(lzw(indices, 8))
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(bytes(out))


def lzw(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, size = end + 1, min_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = b""
    for index in indices:
        candidate = current + bytes([index])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            next_code, size = end + 1, min_size + 1
        current = bytes([index])
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out) + b"\x00"


def beaker(c, x, level, colour, width=44, height=56):
    """A beaker standing on the bottom line, filled to level (0..1)."""
    bottom, top = H - 8, H - 8 - height
    fill = int(height * level)
    if fill > 0:
        c.rect(x + 2, bottom - fill, x + width - 2, bottom, colour)
    c.rect(x, top, x + 2, bottom, GLASS)
    c.rect(x + width - 2, top, x + width, bottom, GLASS)
    c.rect(x, bottom, x + width, bottom + 2, GLASS)


def bottle(c, x, y, colour, tilt=False):
    if tilt:
        c.polygon([(x, y + 10), (x + 30, y), (x + 36, y + 14), (x + 6, y + 24)], colour)
        c.polygon([(x + 30, y), (x + 44, y + 4), (x + 46, y + 10), (x + 36, y + 14)], GLASS)
    else:
        c.rect(x, y, x + 18, y + 34, colour)
        c.rect(x + 5, y - 8, x + 13, y, GLASS)


def probe(c, x, tip_y):
    """The probe seen from the side: its body, its cable and the sensor tip."""
    c.rect(x - 1, 0, x + 1, tip_y - 46, PROBE)
    c.rect(x - 6, tip_y - 46, x + 6, tip_y - 6, PROBE)
    c.rect(x - 4, tip_y - 6, x + 4, tip_y, GLASS)


def fill_animation(colour):
    frames = []
    for step in range(5):
        c = pictures.Canvas(W, H, WHITE)
        bottle(c, 20, 10, colour, tilt=step > 0)
        if 0 < step < 4:
            c.rect(64, 28, 66, H - 10 - int(56 * step / 5), colour)
        beaker(c, 60, step / 5.0, colour)
        frames.append(c)
    return frames


def prepare_animation(colour):
    frames = []
    for step in range(5):
        c = pictures.Canvas(W, H, WHITE)
        beaker(c, 53, 0.6, colour)
        probe(c, 75, 40 + step * 10)
        frames.append(c)
    return frames


def clean_animation():
    frames = []
    for tip in (50, 70, 86, 70, 50):
        c = pictures.Canvas(W, H, WHITE)
        beaker(c, 53, 0.7, CLEANER)
        probe(c, 75, tip)
        frames.append(c)
    return frames


def calibration_animation():
    frames = []
    names = ["ph7", "ph4", "ph10", "ec1413"]
    for step in range(4):
        c = pictures.Canvas(W, H, WHITE)
        for i, name in enumerate(names):
            level = 0.8 if i == step else 0.4
            beaker(c, 6 + i * 36, level, FLUIDS[name], width=30, height=50)
        frames.append(c)
    return frames


def titration_animation():
    frames = []
    tube = (90, 160, 220, 255)
    for step in range(6):
        c = pictures.Canvas(W, H, WHITE)
        # The dropper bottle above the tube.
        c.rect(68, 2, 82, 22, GLASS)
        c.polygon([(70, 22), (80, 22), (75, 30)], GLASS)
        if step % 2 == 1:
            c.circle(75, 36 + step * 2, 3, tube)
        colour = SAMPLE if step < 5 else (171, 71, 188, 255)
        c.rect(66, 50, 84, H - 8, colour)
        c.rect(64, 44, 66, H - 6, GLASS)
        c.rect(84, 44, 86, H - 6, GLASS)
        c.rect(64, H - 8, 86, H - 6, GLASS)
        frames.append(c)
    return frames


def measure_picture():
    c = pictures.Canvas(W, H, WHITE)
    beaker(c, 53, 0.6, SAMPLE)
    probe(c, 75, 84)
    return c


def icon(colour):
    c = pictures.Canvas(64, 64)
    # The module: a round body with the probe below it, and a drop beside it.
    c.circle(26, 16, 13, colour)
    c.rect(21, 28, 31, 56, colour)
    c.rect(23, 56, 29, 61, colour)
    c.polygon([(48, 26), (40, 42), (56, 42)], colour)
    c.circle(48, 45, 8, colour)
    return c


def main():
    os.makedirs(IMAGES, exist_ok=True)
    for name, fluid in (("ph7", "ph7"), ("ph4", "ph4"), ("ph10", "ph10"), ("ec1433", "ec1413"), ("ec1288", "ec1288")):
        write_gif(os.path.join(IMAGES, name + "_fill.gif"), fill_animation(FLUIDS[fluid]))
    for name in ("ph7", "ph4", "ph10"):
        write_gif(os.path.join(IMAGES, name + "_prepare.gif"), prepare_animation(FLUIDS[name]))
    write_gif(os.path.join(IMAGES, "ec_prepare.gif"), prepare_animation(FLUIDS["ec1413"]))
    write_gif(os.path.join(IMAGES, "prepare_sample.gif"), prepare_animation(SAMPLE))
    write_gif(os.path.join(IMAGES, "clean.gif"), clean_animation())
    write_gif(os.path.join(IMAGES, "calibration_01.gif"), calibration_animation(), delay_cs=60)
    write_gif(os.path.join(IMAGES, "titration.gif"), titration_animation())
    measure_picture().save(os.path.join(IMAGES, "measure_sample.png"))
    icon(pictures.GREY).save(os.path.join(pictures.ICONS, "ZQ13_Icon.png"))
    icon(pictures.BLUE).save(os.path.join(pictures.ICONS, "ZQ13_Icon_highlight.png"))


if __name__ == "__main__":
    main()
