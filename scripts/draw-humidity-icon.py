#!/usr/bin/env python3
"""Draws the humidity applet's icons (a drop with a percent sign) with the
shapes of draw-settings-pictures.py, grey and highlighted:

    scripts/draw-humidity-icon.py
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw-settings-pictures.py"))
pictures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pictures)


def humidity_icon(colour):
    c = pictures.Canvas(64, 64)
    # The drop: a pointed top over a round belly.
    c.polygon([(32, 4), (14, 34), (50, 34)], colour)
    c.circle(32, 39, 19, colour)
    # The percent sign cut out of it.
    clear = pictures.WHITE
    c.circle(24, 33, 4.5, clear)
    c.circle(40, 47, 4.5, clear)
    c.polygon([(39, 28), (43, 30), (25, 54), (21, 52)], clear)
    return c


def main():
    humidity_icon(pictures.GREY).save(os.path.join(pictures.ICONS, "Humidity_Icon.png"))
    humidity_icon(pictures.BLUE).save(os.path.join(pictures.ICONS, "Humidity_Icon_highlight.png"))


if __name__ == "__main__":
    main()
