#!/usr/bin/env python3
"""Writes the placeholder pictures of the header's and the resource bar's
objects into res/: the gold and resource icons, their tap highlights and
the avatars. Drawn with the shared pixel canvas (tools/mainbarart). The
header's frames and buttons are drawn by the build (tools/uiart).

    tools/mainheaderart/mainheaderart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mainbarart"))
from mainbarart import Canvas  # noqa: E402

WHITE = (255, 255, 255, 255)


def coin(path, side, outer, inner, mark):
    c = Canvas(side, side)
    c.circle(side / 2, side / 2, side / 2, outer)
    c.circle(side / 2, side / 2, side / 2 - 3, inner)
    c.text(mark, side / 2, side / 2, 2, WHITE)
    c.save(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--res", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res"))
    res = parser.parse_args().res
    p = lambda name: os.path.join(res, name)  # noqa: E731
    c = Canvas(40, 40)
    for y in range(40):  # a diamond: the premium currency
        half = 20 - abs(y - 20)
        for x in range(20 - half, 20 + half):
            c.put(x, y, (80, 200, 230, 255) if y > 20 else (140, 230, 250, 255))
    c.save(p("icon_diamond.png"))
    coin(p("icon_res_food.png"), 28, (120, 70, 30, 255), (210, 150, 60, 255), "")
    coin(p("icon_res_wood.png"), 28, (70, 50, 30, 255), (150, 100, 50, 255), "")
    coin(p("icon_res_stone.png"), 28, (80, 80, 90, 255), (160, 160, 170, 255), "")
    coin(p("icon_res_ore.png"), 28, (40, 60, 90, 255), (90, 130, 190, 255), "")
    coin(p("icon_res_silver.png"), 28, (110, 110, 120, 255), (210, 210, 220, 255), "")
    for name in ("stone", "wood", "ore", "food", "silver"):  # the tap highlights
        c = Canvas(28, 28)
        c.circle(14, 14, 14, (255, 255, 255, 160))
        c.save(p(name + ".png"))
    # The avatars the avatar table names: a head and shoulders on a colour.
    with open(os.path.join(res, "config", "L_Avatar.json")) as f:
        avatars = [row["avararID"] for row in json.load(f)]
    for n, name in enumerate(avatars):
        c = Canvas(92, 92)
        hue = [(70, 110, 160), (150, 90, 60), (80, 140, 90), (130, 80, 140), (160, 140, 60)][n % 5]
        c.rounded(0, 0, 92, 92, 8, hue + (255,))
        c.circle(46, 58, 18, (236, 208, 176, 255))
        c.rounded(18, 0, 74, 34, 16, (40, 46, 60, 255))
        c.save(p(name))


if __name__ == "__main__":
    main()
