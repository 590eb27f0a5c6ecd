#!/usr/bin/env python3
"""The pixel canvas and PNG writer that the older placeholder art tools
(cardart, chestart) draw with; it needs nothing beyond
Python 3. The main screen's bars and side buttons it once drew are now
drawn by the build (tools/uiart, docs/art.md).
"""
import math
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


def radial(path, size, colour, rays):
    """A round glow of `size` pixels fading from its centre, cut into `rays`
    soft rays when that is not 0, written to path."""
    c = Canvas(size, size)
    half = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - half, y + 0.5 - half
            d = math.hypot(dx, dy) / half
            if d >= 1:
                continue
            a = (1 - d) ** 1.5
            if rays:
                a *= max(0.0, math.cos(math.atan2(dy, dx) * rays)) ** 4
            c.put(x, y, colour[:3] + (int(255 * a),))
    c.save(path)
