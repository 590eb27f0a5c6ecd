#!/usr/bin/env python3
"""Writes the placeholder art of the titan tech cards into res/: the empty
slot and the burst of the draw result ("FxSJXG": its rays and glow). The
cards' bodies by quality and their categories' marks are drawn by the build
(tools/uiart).

    tools/cardart/cardart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3 and the
main bar's drawing helpers beside it.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "mainbarart"))
from mainbarart import Canvas, radial  # noqa: E402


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
    frame(p("icon_sci_card_0.png"), 200, 281, (90, 100, 120, 255))
    radial(p("FxSJXG_rays.png"), 520, (255, 220, 120, 255), 8)
    radial(p("FxSJXG_glow.png"), 360, (255, 240, 200, 255), 0)


if __name__ == "__main__":
    main()
