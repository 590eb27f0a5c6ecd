#!/usr/bin/env python3
"""Writes the layouts of the hero location window, the cemetery's rows and
the revival screen.

Run from the tree's root: python3 tools/layoutgen/hero_location_layouts.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hero_research_layouts import YELLOW, button, image, layout, node, text, write  # noqa: E402


def location_layouts():
    write("hero_location_view.csb", layout("hero_location_view", size=(580, 640), touchEnabled=True, children=[
        image("img_bg", (290, 320), "#frame_pop.png", (580, 640), scale9=True),
        text("lab_title", (290, 605), 28, colour=YELLOW),
        button("btn_close", (550, 605), (50, 50), picture="#btn_close.png"),
        image("img_icon", (70, 525), "#icon_march.png", (70, 70)),
        text("lab_position", (125, 545), 22, anchor=(0, 0.5), areaSize=[430, 0]),
        text("lab_soldier", (125, 505), 22, anchor=(0, 0.5)),
        layout("panel_list", (40, 110), (500, 360), children=[
            node("ListView", "listview", (0, 0), (500, 360), [0, 0], None, direction="vertical"),
        ]),
        button("btn_ahead", (160, 55), (200, 62)),
        button("btn_back", (420, 55), (200, 62)),
    ]))


if __name__ == "__main__":
    location_layouts()
