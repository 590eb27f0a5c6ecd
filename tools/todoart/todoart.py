#!/usr/bin/env python3
"""Placeholder art of the to-do list: the to-do button and the icons of the
categories that have none yet, round badges with a letter in the style of
the main bar's. Run by hand; the output is committed:
    python3 tools/todoart/todoart.py [--res DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "mainbarart"))
import mainbarart  # noqa: E402



def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--res", default=os.path.join(os.path.dirname(__file__), "..", "..", "res"))
    out = parser.parse_args().res
    p = lambda name: os.path.join(out, name)
    # The to-do button's face.
    mainbarart.icon(p("icon_todo_btn.png"), 64, (70, 130, 170, 255), "TO", 3)
    # The icons of the events and the login bonus rows, at the size of the
    # others (64); the lottery's, the hospital's and the resources' are
    # drawn in other screens at other sizes and wait for their own art.
    for name, colour, mark in [("icon_alliance_discuss.png", (196, 84, 48, 255), "EV"),
                               ("icon_sign.png", (200, 160, 40, 255), "$")]:
        mainbarart.icon(p(name), 64, colour, mark, 4 if len(mark) == 1 else 3)


if __name__ == "__main__":
    main()
