#!/usr/bin/env python3
"""Writes the placeholder art of the titan tech cards into res/: the card
frames of the four qualities, the empty slot, the category icons and the
burst of the draw result ("FxSJXG": its rays and glow).

    tools/cardart/cardart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3 and the
main bar's drawing helpers beside it.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "mainbarart"))
from mainbarart import Canvas, radial  # noqa: E402

QUALITIES = [("icon_sci_card_1.png", (200, 200, 200, 255)), ("icon_sci_card_2.png", (70, 190, 80, 255)),
             ("icon_sci_card_3.png", (60, 130, 230, 255)), ("icon_sci_card_4.png", (170, 80, 230, 255))]
CATEGORIES = [("icon_sci_type_millity.png", (190, 70, 60, 255), "M"),
              ("icon_sci_type_affairs.png", (200, 160, 50, 255), "A"),
              ("icon_sci_type_defend.png", (60, 140, 190, 255), "S")]


def frame(path, w, h, colour):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, 18, colour)
    c.rounded(8, 8, w - 8, h - 8, 12, (0, 0, 0, 0))
    c.save(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--res", default=os.path.join(os.path.dirname(__file__), "..", "..", "res"))
    out = parser.parse_args().res
    p = lambda name: os.path.join(out, name)
    for name, colour in QUALITIES:
        frame(p(name), 360, 505, colour)
    frame(p("icon_sci_card_0.png"), 200, 281, (90, 100, 120, 255))
    for name, colour, mark in CATEGORIES:
        c = Canvas(56, 56)
        c.circle(28, 28, 27, (20, 24, 30, 255))
        c.circle(28, 28, 24, colour)
        c.text(mark, 28, 28, 4, (255, 255, 255, 255))
        c.save(p(name))
    radial(p("FxSJXG_rays.png"), 520, (255, 220, 120, 255), 8)
    radial(p("FxSJXG_glow.png"), 360, (255, 240, 200, 255), 0)


if __name__ == "__main__":
    main()
