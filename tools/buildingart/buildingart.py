#!/usr/bin/env python3
"""Writes the layouts of the city's building views into res/.

One layout per model id named by the building tables
(config/buildingdata/L_BuildModel.json), res/layout/<model>.json, with the
nodes the building view looks for (the model pictures themselves, the
building site's frames, the loops' "<type>_ani" sheets and the bubbles are
drawn by the build: tools/objart and tools/uiart, from the loops' table
here). Run it again after the tables name a new model id:

    tools/buildingart/buildingart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3.
"""
import argparse
import json
import math
import os
import struct
import zlib

FONT = {  # 5x7, rows top to bottom
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '8': ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    '9': ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    '_': ["00000", "00000", "00000", "00000", "00000", "00000", "11111"],
    ' ': ["00000"] * 7,
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    '>': ["10000", "01000", "00100", "00010", "00100", "01000", "10000"],
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            a = c[3] / 255.0 if len(c) > 3 else 1.0
            if a >= 1.0:
                self.px[i:i + 4] = bytes((c[0], c[1], c[2], 255))
            else:
                for k in range(3):
                    self.px[i + k] = int(self.px[i + k] * (1 - a) + c[k] * a)
                self.px[i + 3] = max(self.px[i + 3], int(255 * a))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            n = len(pts)
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(math.ceil(xs[i])), int(xs[i + 1]) + 1):
                    self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def text(self, s, cx, cy, scale, c, shadow=(0, 0, 0)):
        w = len(s) * 6 * scale - scale
        x0, y0 = int(cx - w / 2), int(cy - 7 * scale / 2)
        for dx, col in ((scale // 2 or 1, shadow), (0, c)):
            for n, ch in enumerate(s):
                rows = FONT.get(ch, FONT[' '])
                for ry, row in enumerate(rows):
                    for rx, bit in enumerate(row):
                        if bit == '1':
                            self.rect(x0 + n * 6 * scale + rx * scale + dx, y0 + ry * scale + dx,
                                      x0 + n * 6 * scale + (rx + 1) * scale + dx,
                                      y0 + (ry + 1) * scale + dx, col)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            row = other.px[y * other.w * 4:(y + 1) * other.w * 4]
            i = ((oy + y) * self.w + ox) * 4
            self.px[i:i + other.w * 4] = row

    def png(self):
        raw = b''.join(b'\x00' + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


# Picture size by building type (the name plate sits on the picture's top).
def model_size(build_id):
    if build_id == 20000:
        return 300, 280
    if build_id == 30000:
        return 260, 200
    if 21000 <= build_id <= 21004:
        return 180, 150
    if build_id in (21005, 21007):
        return 160, 130
    if build_id in (20020, 20021):
        return 150, 180
    return 220, 180


# The looping animations of the building views, as the building
# animation table plays them (src/app/views/city/anim/MainAnimations.cpp):
# type -> [(placeholder tag, frame count)], frames "<type>_ani_<tag-1000>_%02d.png".
# The loops' art is drawn and the list of names (tools/artnames) spells the
# frames out by it; artnames_tool holds it to the code's table.
ANIMATIONS = {
    20000: [(1000, 8)], 20001: [(1000, 8)], 20002: [(1000, 13), (1001, 4), (1002, 17)],
    20004: [(1000, 36), (1001, 36), (1002, 36)], 20005: [(1000, 10)], 20009: [(1000, 8)],
    20010: [(1000, 8), (1001, 8), (1002, 8)], 20012: [(1000, 19)], 20014: [(1000, 13)], 20015: [(1000, 4)],
    20017: [(1000, 15), (1001, 13)], 20018: [(1000, 15), (1001, 15)],
    20019: [(1000, 35), (1001, 14), (1002, 5)], 21000: [(1000, 14)],
    21001: [(1000, 8), (1001, 8), (1002, 4)], 21002: [(1000, 22), (1001, 13)],
    21004: [(1000, 4), (1001, 4), (1002, 13)],
}
# The placeholders that show the work look (the rest show the idle look).
WORK_TAGS = {20002: {1002}, 20017: {1001}, 20018: {1001}, 20019: {1001}}


def layout(model, build_id):
    w, h = model_size(build_id)
    children = [
        {"type": "Sprite", "name": "building", "image": "#%s.png" % model, "position": [w / 2, h / 2],
         "size": [w, h]},
        {"type": "Node", "name": "jianzao", "position": [0, 0], "size": [w, h], "zOrder": 3},
        {"type": "Sprite", "name": "img_jianzao", "image": "#building_00000.png", "position": [w / 2, h / 2 - 10],
         "scale": 0.9, "visible": False, "size": [120, 120]},
        {"type": "Node", "name": "chijiu", "position": [0, 0], "size": [w, h]},
        {"type": "Node", "name": "zhuangtai", "position": [0, 0], "size": [w, h]},
    ]
    rows = ANIMATIONS.get(21000 if build_id == 21003 else build_id, [])
    idle = [tag for tag, _ in rows if tag not in WORK_TAGS.get(build_id, set())]
    work = [tag for tag, _ in rows if tag in WORK_TAGS.get(build_id, set())]
    spots = [(w / 2 + 30, h - 28), (w / 2 - 40, h / 2 + 10), (w / 2 + 48, h / 2 + 4)]
    for n, tag in enumerate(idle):
        children.append({"type": "Sprite", "name": "img_ani_%d" % n, "tag": tag, "visible": False,
                         "position": list(spots[n % 3]), "size": [40, 40], "zOrder": 4})
    for n, tag in enumerate(work):
        children.append({"type": "Sprite", "name": "img_ani_work_%d" % n, "tag": tag, "visible": False,
                         "position": [w / 2 - 10, h / 2 + 40], "size": [40, 40], "zOrder": 4})
    if build_id == 30000:
        # The castle's layouts also draw the player's city on the world map:
        # the ruins overlay and the alliance's flag and emblem.
        children += [
            {"type": "Node", "name": "cuihui", "position": [0, 0], "size": [w, h], "visible": False, "zOrder": 5},
            {"type": "Sprite", "name": "img_flag", "image": "#1000.png", "position": [w / 2 - 50, h - 30],
             "scale": 0.5, "visible": False, "size": [60, 60], "zOrder": 6},
            {"type": "Sprite", "name": "img_badge", "image": "#2000.png", "position": [w / 2 - 50, h - 30],
             "scale": 0.5, "visible": False, "size": [60, 60], "zOrder": 7},
        ]
    if build_id == 20019:
        children += [
            # The gate stands before the platform, the titan rises onto it.
            {"type": "Sprite", "name": "building_0", "image": "#%s_gate.png" % model, "position": [44, 44],
             "scale": 0.8,
             "size": [90, 70], "zOrder": 10},
            {"type": "Sprite", "name": "img_taitan", "image": "#20019_titan.png", "position": [101, 99],
             "scale": 0.8, "size": [70, 100], "zOrder": 7},
            {"type": "Sprite", "name": "img_tiebi", "image": "#%d_ani_2_00.png" % build_id,
             "position": [186, 62], "scale": 0.45, "size": [120, 70], "zOrder": 6},
        ]
    return {"layout": 1, "designSize": [w, h],
            "root": {"type": "Layout", "name": "root", "size": [w, h], "children": children}}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = 'wb' if isinstance(data, bytes) else 'w'
    with open(path, mode) as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument('--res', default=os.path.join(here, '..', '..', 'res'))
    res = os.path.abspath(ap.parse_args().res)
    rows = json.load(open(os.path.join(res, 'config', 'buildingdata', 'L_BuildModel.json')))
    models = {}
    for row in rows:
        models.setdefault(str(row['ModelID']), int(row['BuildID']))

    # The pictures are drawn by the build (tools/objart, tools/uiart); only
    # the layouts are written here.
    for model, build_id in sorted(models.items()):
        write(os.path.join(res, 'layout', model + '.json'), json.dumps(layout(model, build_id), indent=1) + '\n')


if __name__ == '__main__':
    main()
