#!/usr/bin/env python3
"""Writes the placeholder art of the main screen's header and resource bar
into res/: the avatar frame, the power, recharge and VIP backings, the gold
and resource icons and the army-list button. Drawn with the bottom bar's
canvas (tools/mainbarart).

    tools/mainheaderart/mainheaderart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mainbarart"))
from mainbarart import Canvas  # noqa: E402

GOLD = (214, 176, 80, 255)
DARK = (22, 26, 36, 255)
WHITE = (255, 255, 255, 255)


def framed(path, w, h, r, edge, fill, mark=None, scale=2):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, r, edge)
    c.rounded(3, 3, w - 3, h - 3, max(r - 3, 1), fill)
    if mark:
        c.text(mark, w / 2, h / 2, scale, WHITE)
    c.save(path)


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
    framed(p("head_frame.png"), 104, 104, 14, GOLD, DARK)
    framed(p("power_bg.png"), 200, 40, 10, (70, 84, 120, 255), (36, 44, 66, 255))
    framed(p("btn_recharge.png"), 60, 44, 10, (40, 120, 60, 255), (60, 170, 80, 255))
    framed(p("btn_vip.png"), 96, 56, 12, GOLD, (90, 50, 120, 255))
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
    coin(p("icon_todo_expedition.png"), 80, GOLD, (150, 60, 40, 255), "M")


if __name__ == "__main__":
    main()
