#!/usr/bin/env python3
"""Draws the program's own pictures of the settings applets: the applet icons
of the about, contact-data and tutorial applets, the maker's logo on the about
page and the fourteen tutorial pictures. Plain shapes written as PNG without
any imaging library, so the pictures can be drawn again on any machine:

    scripts/draw-settings-pictures.py
"""
import math
import os
import struct
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICONS = os.path.join(TOP, "libraries", "TamvorinUi", "images")
TUTORIAL = os.path.join(TOP, "applets", "settings", "tutorial", "images")


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(background) for _ in range(width * height)]

    def _blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        r, g, b, a = colour
        alpha = a / 255.0 * min(coverage, 1.0)
        p = self.pixels[y * self.width + x]
        out_a = alpha + p[3] / 255.0 * (1 - alpha)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = int((c * alpha + p[i] * p[3] / 255.0 * (1 - alpha)) / out_a)
        p[3] = int(out_a * 255)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            for x in range(max(0, int(x0)), min(self.width, int(x1))):
                self._blend(x, y, colour)

    def circle(self, cx, cy, r, colour, inner=0.0):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                coverage = min(r - d + 0.5, 1.0)
                if inner > 0:
                    coverage = min(coverage, d - inner + 0.5)
                self._blend(x, y, colour, coverage)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            crossings = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= y + 0.5 < yb) or (yb <= y + 0.5 < ya):
                    crossings.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for xa, xb in zip(crossings[::2], crossings[1::2]):
                self.rect(round(xa), y, round(xb), y + 1, colour)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in self.pixels[y * self.width:(y + 1) * self.width] for v in p)
                       for y in range(self.height))
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


GREY = (97, 97, 97, 255)
BLUE = (21, 101, 192, 255)
WHITE = (255, 255, 255, 255)


def about_icon(colour):
    c = Canvas(64, 64)
    c.circle(32, 32, 27, colour, inner=22)
    c.circle(32, 19, 4, colour)
    c.rect(28, 27, 36, 47, colour)
    return c


def contact_icon(colour):
    c = Canvas(64, 64)
    c.rect(6, 12, 58, 52, colour)
    c.rect(10, 16, 54, 48, WHITE)
    c.circle(22, 27, 6, colour)
    c.polygon([(12, 44), (14, 37), (30, 37), (32, 44)], colour)
    for y in (24, 31, 38):
        c.rect(36, y, 50, y + 3, colour)
    return c


def tutorial_icon(colour):
    c = Canvas(64, 64)
    c.polygon([(8, 14), (30, 18), (30, 54), (8, 50)], colour)
    c.polygon([(34, 18), (56, 14), (56, 50), (34, 54)], colour)
    c.polygon([(40, 26), (52, 33), (40, 40)], WHITE)
    return c


def logo():
    c = Canvas(320, 96)
    c.circle(48, 48, 38, BLUE, inner=26)
    c.polygon([(62, 62), (72, 56), (90, 82), (80, 88)], BLUE)
    for i, height in enumerate((30, 46, 62, 46, 30)):
        x = 112 + i * 40
        c.rect(x, 78 - height, x + 26, 78, (BLUE[0], BLUE[1], BLUE[2], 255 - i * 30))
    return c


# The scene of each tutorial step: the instrument with its LED, the program's
# window or a share page, with the step marked by dots.
def tutorial_picture(number, led=None, window=False, dialog=False, highlight_row=None):
    c = Canvas(640, 360, (236, 239, 241, 255))
    if window:
        c.rect(60, 30, 580, 330, WHITE)
        c.rect(60, 30, 580, 70, BLUE)
        for row in range(5):
            y = 90 + row * 44
            colour = (187, 222, 251, 255) if row == highlight_row else (224, 224, 224, 255)
            c.rect(90, y, 550, y + 32, colour)
        if dialog:
            c.rect(180, 110, 460, 270, (250, 250, 250, 255))
            c.rect(180, 110, 460, 140, (66, 66, 66, 255))
            c.rect(360, 230, 440, 258, BLUE)
    else:
        c.rect(250, 60, 390, 300, (55, 71, 79, 255))
        c.rect(270, 90, 370, 160, (144, 164, 174, 255))
        c.circle(320, 240, 26, (176, 190, 197, 255))
        if led:
            c.circle(320, 190, 12, led)
    for i in range(number):
        c.circle(30 + i * 22, 340, 7, BLUE)
    return c


def main():
    for name, draw in (("About", about_icon), ("ContactData", contact_icon), ("Tutorial", tutorial_icon)):
        draw(GREY).save(os.path.join(ICONS, name + "_Icon.png"))
        draw(BLUE).save(os.path.join(ICONS, name + "_Icon_highlight.png"))
    logo().save(os.path.join(ICONS, "Quelvaris_Logo.png"))
    green = (67, 160, 71, 255)
    blue_led = (41, 121, 255, 255)
    pictures = [
        ("tutorial1_ConnectQorbs1.png", dict(led=None)),
        ("tutorial1_ConnectQorbs2.png", dict(led=blue_led)),
        ("tutorial1_ConnectQorbs3.png", dict(window=True, highlight_row=1)),
        ("tutorial1_ConnectQorbs4.png", dict(window=True, highlight_row=0)),
        ("tutorial1_ConnectQorbs5.png", dict(led=green)),
        ("tutorial1_ConnectQorbs6.png", dict(window=True, highlight_row=3)),
        ("tutorial2_ChangeUnit1.png", dict(window=True, highlight_row=4)),
        ("tutorial2_ChangeUnit2.png", dict(window=True, dialog=True)),
        ("tutorial3_ShareData1.png", dict(window=True, highlight_row=2)),
        ("tutorial3_ShareData2.png", dict(window=True, highlight_row=1)),
        ("tutorial3_ShareData3.png", dict(window=True, highlight_row=0)),
        ("tutorial3_ShareData4.png", dict(window=True, highlight_row=2)),
        ("tutorial3_ShareData5.png", dict(window=True, highlight_row=3)),
        ("tutorial3_ShareData6.png", dict(window=True, dialog=True)),
    ]
    for number, (name, scene) in enumerate(pictures, 1):
        tutorial_picture(number, **scene).save(os.path.join(TUTORIAL, name))


if __name__ == "__main__":
    main()
