#!/usr/bin/env python3
"""Writes the placeholder art of the main screen's bottom bar and side
columns into res/: round icons in a feature's colour with a short mark on
them, the buttons' backings, the chase light and the mini-map button.

    tools/mainbarart/mainbarart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3.
"""
import argparse
import os
import struct
import zlib

FONT = {  # 5x7, rows top to bottom
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    '$': ["00100", "01111", "10100", "01110", "00101", "11110", "00100"],
    '?': ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
}


def png(width, height, pixels):
    rows = b"".join(b"\0" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0] * (w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = ((self.h - 1 - y) * self.w + x) * 4  # y up, as the engine places
            self.px[i:i + 4] = list(c)

    def circle(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def rounded(self, x0, y0, x1, y1, r, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                dx = max(x0 + r - x - 0.5, 0, x + 0.5 - (x1 - r))
                dy = max(y0 + r - y - 0.5, 0, y + 0.5 - (y1 - r))
                if dx * dx + dy * dy <= r * r:
                    self.put(x, y, c)

    def text(self, s, cx, cy, scale, c):
        width = len(s) * 6 * scale - scale
        left = int(cx - width / 2)
        top = int(cy + 7 * scale / 2)
        for n, ch in enumerate(s):
            for row, bits in enumerate(FONT.get(ch, FONT['?'])):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.put(left + n * 6 * scale + col * scale + sx, top - row * scale - sy, c)

    def save(self, path):
        with open(path, "wb") as f:
            f.write(png(self.w, self.h, self.px))


WHITE = (255, 255, 255, 255)


def icon(path, size, colour, mark, scale):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 1, (20, 24, 30, 255))
    c.circle(size / 2, size / 2, size / 2 - 4, colour)
    c.text(mark, size / 2, size / 2, scale, WHITE)
    c.save(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--res", default=os.path.join(os.path.dirname(__file__), "..", "..", "res"))
    out = parser.parse_args().res
    p = lambda name: os.path.join(out, name)
    # The feature buttons: a backing and five icons.
    c = Canvas(80, 76)
    c.rounded(0, 0, 80, 76, 14, (18, 22, 28, 255))
    c.rounded(3, 3, 77, 73, 12, (58, 70, 88, 255))
    c.save(p("icon_bottom_btn1.png"))
    for name, colour, mark in [("icon_pve_1.png", (178, 64, 52, 255), "PVE"),
                               ("icon_bag1.png", (160, 120, 48, 255), "BAG"),
                               ("icon_alliance1.png", (52, 110, 170, 255), "L"),
                               ("icon_mail1.png", (70, 140, 90, 255), "M"),
                               ("icon_box_btn1.png", (140, 80, 160, 255), "BOX")]:
        icon(p(name), 48, colour, mark, 2 if len(mark) > 1 else 3)
    # The home button and its two faces.
    c = Canvas(124, 124)
    c.circle(62, 62, 61, (14, 18, 24, 255))
    c.circle(62, 62, 56, (210, 170, 60, 255))
    c.circle(62, 62, 50, (34, 40, 52, 255))
    c.save(p("icon_home_bg.png"))
    icon(p("icon_world_1.png"), 96, (46, 120, 150, 255), "W", 6)
    icon(p("icon_back_city_1.png"), 96, (150, 100, 50, 255), "C", 6)
    # The recommended-task strip's kind icons (building, research, gathering, march).
    icon(p("icon_do_building.png"), 64, (150, 100, 50, 255), "B", 4)
    icon(p("icon_todo_academy.png"), 64, (52, 110, 170, 255), "T", 4)
    icon(p("icon_march.png"), 64, (178, 64, 52, 255), "A", 4)
    c = Canvas(10, 10)
    c.circle(5, 5, 4.5, (255, 214, 90, 255))
    c.save(p("img_bottom_light.png"))
    icon(p("icon_chat_kingdom.png"), 30, (90, 140, 200, 255), "K", 2)
    icon(p("icon_chat_alliance.png"), 30, (200, 140, 60, 255), "L", 2)
    # The side columns.
    icon(p("total_activity_btn.png"), 100, (196, 84, 48, 255), "EV", 4)
    icon(p("icon_help_blue_btn.png"), 96, (48, 110, 190, 255), "S", 6)
    icon(p("icon_alliance_activity.png"), 100, (52, 130, 120, 255), "LA", 4)
    icon(p("icon_hero_talent.png"), 96, (120, 70, 150, 255), "T", 6)
    # The talent bar's button: a round backing and the button over it.
    c = Canvas(96, 96)
    c.circle(48, 48, 47, (14, 18, 24, 255))
    c.circle(48, 48, 43, (90, 60, 120, 255))
    c.save(p("bg_btn_hero_talent.png"))
    icon(p("btn_hero_talent.png"), 80, (150, 90, 190, 255), "T", 5)
    icon(p("icon_alliance_help.png"), 96, (60, 150, 80, 255), "H", 6)
    icon(p("icon_recharge_emblem.png"), 100, (200, 160, 40, 255), "$", 6)
    # The mini-map button.
    c = Canvas(80, 80)
    c.rounded(0, 0, 80, 80, 12, (18, 22, 28, 230))
    c.save(p("btnList_bk.png"))
    c = Canvas(56, 56)
    c.rounded(4, 4, 52, 52, 6, (60, 120, 80, 255))
    c.text("MAP", 28, 28, 2, WHITE)
    c.save(p("btn_mini_map.png"))


if __name__ == "__main__":
    main()
