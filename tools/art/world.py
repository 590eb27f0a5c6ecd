"""The world's pictures: the city's buildings (a model picture for every
model of the building table, the castle's models by level on the map), the
building site's light, the titan's yard, the map's resource fields, camps
and monsters with their frames, the planes' fire and the vehicles' frames,
in the one look (tools/art/look.py). No picture holds text or numbers: a
building is known by its shape and its sign.

`sheets(tables_dir)` gives {sheet: [(frame name, w, h, draw)]}; objart packs
and writes them. Where a frame goes is set by who loads its sheet: the
building models with the building site's frames in "build" (held by the
city's building views while they stand), the buildings' and the map's
objects as icons in "buildings" (the main texture group), the castle's map
models and the map's blocks and monsters in "citymap9" (the main and the
map's groups, as the monster screens show them off the map too), the
frames the map plays its monsters by in "new_monster" and the planes' fire
in "planeFire" (the map's group), each vehicle in its own sheet, loaded as it first drives.
The city and map sheets no frame is asked of yet (`EMPTY_SHEETS`) are
written as valid empty frame lists.
"""
import json
import math
import os
import random

import cairo

import building_layouts
import glyphs as G
import owned
from glyphs import look

TAU = 2 * math.pi
INK_DARK = (0.10, 0.11, 0.13)

# The size each model picture is drawn at is the layouts' (building_layouts
# writes them and places their nodes by it).
model_size = building_layouts.model_size


# --- Shapes ------------------------------------------------------------------
# Isometric, 2:1: a block stands on its front corner (x, y), reaches `a` to
# the left and `b` to the right along the ground and rises `h`.

def _face(cr, pts, rgb, rim=True):
    G.poly(cr, pts)
    cr.set_source_rgb(*rgb)
    if rim:
        cr.fill_preserve()
        cr.set_source_rgba(*INK_DARK, 0.55)
        cr.set_line_width(1.2)
        cr.stroke()
    else:
        cr.fill()


def block(cr, x, y, a, b, h, rgb, top=None):
    """A box; returns its top's four corners (front, left, back, right)."""
    l = (x - a, y - a / 2)
    r = (x + b, y - b / 2)
    back = (x - a + b, y - a / 2 - b / 2)
    _face(cr, [(x, y), l, (l[0], l[1] - h), (x, y - h)], G.shade(rgb, 0.95))
    _face(cr, [(x, y), r, (r[0], r[1] - h), (x, y - h)], G.shade(rgb, 0.70))
    t = [(x, y - h), (l[0], l[1] - h), (back[0], back[1] - h), (r[0], r[1] - h)]
    _face(cr, t, G.shade(top or rgb, 1.18))
    return t


def pyramid(cr, corners, rise, rgb):
    """A roof over a block's top corners, rising to a point."""
    f, l, bk, r = corners
    apex = ((l[0] + r[0]) / 2, (f[1] + bk[1]) / 2 - rise)
    _face(cr, [f, l, apex], G.shade(rgb, 1.0))
    _face(cr, [f, r, apex], G.shade(rgb, 0.72))


def gable(cr, corners, rise, rgb):
    """A ridge roof along the block's left edge."""
    f, l, bk, r = corners
    m1 = ((f[0] + r[0]) / 2, (f[1] + r[1]) / 2 - rise)
    m2 = ((l[0] + bk[0]) / 2, (l[1] + bk[1]) / 2 - rise)
    _face(cr, [f, l, m2, m1], G.shade(rgb, 1.0))
    _face(cr, [f, r, m1], G.shade(rgb, 0.6))
    _face(cr, [r, bk, m2, m1], G.shade(rgb, 0.8))


def tower(cr, x, y, r, h, rgb, roof=None, crown=False):
    """A round tower on the ground point (x, y), with a cone roof or battlements."""
    g = cairo.LinearGradient(x - r, 0, x + r, 0)
    g.add_color_stop_rgb(0, *G.shade(rgb, 1.1))
    g.add_color_stop_rgb(1, *G.shade(rgb, 0.6))
    cr.rectangle(x - r, y - h, 2 * r, h)
    cr.save()
    cr.translate(x, y)
    cr.scale(1, 0.5)
    cr.arc(0, 0, r, 0, math.pi)
    cr.restore()
    cr.set_source(g)
    cr.fill()
    cr.save()
    cr.translate(x, y - h)
    cr.scale(1, 0.5)
    cr.arc(0, 0, r, 0, TAU)
    cr.restore()
    cr.set_source_rgb(*G.shade(rgb, 1.2))
    cr.fill_preserve()
    cr.set_source_rgba(*INK_DARK, 0.5)
    cr.set_line_width(1.2)
    cr.stroke()
    if crown:
        for k in range(5):
            cx = x - r + (k + 0.5) * 2 * r / 5
            cr.rectangle(cx - r * 0.12, y - h - r * 0.35, r * 0.24, r * 0.35)
        cr.set_source_rgb(*G.shade(rgb, 0.9))
        cr.fill()
    if roof:
        _face(cr, [(x - r * 1.15, y - h), (x + r * 1.15, y - h), (x, y - h - r * 2.2)], roof)
        _face(cr, [(x, y - h), (x + r * 1.15, y - h), (x, y - h - r * 2.2)], G.shade(roof, 0.7), rim=False)


def dome(cr, x, y, r, rgb):
    g = cairo.RadialGradient(x - r * 0.4, y - r * 0.5, r * 0.1, x, y, r * 1.1)
    g.add_color_stop_rgb(0, *G.shade(rgb, 1.35))
    g.add_color_stop_rgb(1, *G.shade(rgb, 0.65))
    cr.arc(x, y, r, math.pi, TAU)
    cr.close_path()
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgba(*INK_DARK, 0.5)
    cr.set_line_width(1.2)
    cr.stroke()


def pad(cr, x, y, a, rgb=G.STONE):
    """The paved ground a building stands on, a diamond centred on (x, y)."""
    _face(cr, [(x, y + a / 2), (x - a, y), (x, y - a / 2), (x + a, y)], G.shade(rgb, 0.8))
    _face(cr, [(x, y + a / 2 - 4), (x - a + 8, y), (x, y - a / 2 + 4), (x + a - 8, y)], G.shade(rgb, 0.95), rim=False)


def flag(cr, x, y, h, rgb=G.RED):
    cr.set_source_rgb(*INK_DARK)
    cr.rectangle(x - 1, y - h, 2, h)
    cr.fill()
    _face(cr, [(x + 1, y - h), (x + h * 0.6, y - h * 0.82), (x + 1, y - h * 0.64)], rgb)


def sign(cr, x, y, r, glyph, rgb=look.PANEL):
    """A round sign with a glyph, the building's mark."""
    cr.arc(x, y, r, 0, TAU)
    cr.set_source_rgb(*rgb)
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(max(1.5, r * 0.12))
    cr.stroke()
    cr.save()
    cr.translate(x - r * 0.8, y - r * 0.8)
    cr.scale(r * 1.6, r * 1.6)
    glyph(cr)
    cr.restore()


def windows(cr, x, y, a, h, n, rgb=(0.98, 0.88, 0.55)):
    """Lit windows along a block's left face (front corner x, y; reach a)."""
    for k in range(n):
        t = (k + 0.7) / (n + 0.4)
        wx, wy = x - a * t, y - a * t / 2 - h * 0.55
        G.poly(cr, [(wx, wy), (wx - a * 0.1, wy - a * 0.05), (wx - a * 0.1, wy - a * 0.05 - h * 0.22),
                    (wx, wy - h * 0.22)])
        cr.set_source_rgb(*rgb)
        cr.fill()


def door(cr, x, y, a, h, rgb=INK_DARK):
    wx, wy = x - a * 0.35, y - a * 0.175
    G.poly(cr, [(wx, wy), (wx - a * 0.22, wy - a * 0.11), (wx - a * 0.22, wy - a * 0.11 - h * 0.5),
                (wx, wy - h * 0.5)])
    cr.set_source_rgb(*rgb)
    cr.fill()


def crenels(cr, corners, n, rgb, size):
    """Battlements along the two front edges of a block's top."""
    f, l, _, r = corners
    for end in (l, r):
        for k in range(n):
            t = (k + 0.5) / n
            x, y = f[0] + (end[0] - f[0]) * t, f[1] + (end[1] - f[1]) * t
            cr.rectangle(x - size / 2, y - size, size, size)
    cr.set_source_rgb(*G.shade(rgb, 1.05))
    cr.fill()


# --- The building types ---------------------------------------------------
# Each draws in a w x h picture, its ground's centre at (w/2, h*0.7).

PURPLE = look.QUALITY[3]


def _ground(cr, w, h, k=0.42, rgb=G.STONE):
    x, y = w / 2, h * 0.72
    pad(cr, x, y, w * k, rgb)
    return x, y


def castle(cr, w, h, level=7, roof=G.SLATE_ROOF):
    """The keep; the higher the level, the more towers and walls."""
    x, y = _ground(cr, w, h, 0.46)
    s = w / 300
    towers = [(-0.33, 0.0), (0.33, 0.0), (0.0, -0.16), (0.0, 0.16)][:max(0, (level - 1) * 4 // 6 + (level > 1))]
    for dx, dy in [t for t in towers if t[1] <= 0]:
        tower(cr, x + dx * w, y + dy * w - 10 * s, 16 * s, 70 * s, G.WALL, roof=roof)
    if level >= 3:
        t = block(cr, x, y + 24 * s, 110 * s, 110 * s, 24 * s, G.WALL)
        crenels(cr, t, 6, G.WALL, 7 * s)
    keep_h = (46 + 7 * level) * s
    t = block(cr, x, y - 2 * s, 62 * s, 62 * s, keep_h, G.WALL)
    windows(cr, x, y - 2 * s, 62 * s, keep_h, 3)
    door(cr, x + 62 * s * 0.15, y - 2 * s, 62 * s, keep_h * 0.6)
    pyramid(cr, t, (26 + 2 * level) * s, roof)
    flag(cr, t[0][0], (t[0][1] + t[2][1]) / 2 - (26 + 2 * level) * s, 26 * s)
    for dx, dy in [t for t in towers if t[1] > 0]:
        tower(cr, x + dx * w, y + dy * w - 10 * s, 16 * s, 60 * s, G.WALL, roof=roof)
    if level >= 5:
        sign(cr, x + 40 * s, y + 6 * s, 14 * s, G.g_crown)


def wall(cr, w, h):
    x, y = _ground(cr, w, h, 0.44, G.DARK_STONE)
    t = block(cr, x + 40, y - 10, 80, 30, 60, G.WALL)
    crenels(cr, t, 5, G.WALL, 8)
    tower(cr, x - 50, y - 40, 18, 80, G.WALL, crown=True)
    tower(cr, x + 50, y - 5, 18, 80, G.WALL, crown=True)
    door(cr, x + 40, y - 10, 80, 60)


def hall(cr, w, h, rgb, roof, glyph, ridge=True, n=3, a=70, b=60, height=55):
    x, y = _ground(cr, w, h)
    t = block(cr, x, y + 6, a, b, height, rgb)
    windows(cr, x, y + 6, a, height, n)
    door(cr, x, y + 6, a, height)
    (gable if ridge else pyramid)(cr, t, 32, roof)
    sign(cr, x + b * 0.55, y + 6 - b * 0.27 - height * 0.45, 15, glyph)
    return x, y, t


def barracks(cr, w, h):
    hall(cr, w, h, G.TIMBER, G.RED_ROOF, G.g_sword, a=85, b=50)


def hospital(cr, w, h):
    x, y, t = hall(cr, w, h, G.WHITE, G.WHITE, G.g_heart, ridge=False)
    cx, cy = (t[1][0] + t[3][0]) / 2, (t[0][1] + t[2][1]) / 2 - 40
    cr.set_source_rgb(*G.RED)
    cr.rectangle(cx - 9, cy - 3, 18, 6)
    cr.rectangle(cx - 3, cy - 9, 6, 18)
    cr.fill()


def embassy(cr, w, h):
    x, y = _ground(cr, w, h)
    t = block(cr, x, y + 6, 70, 60, 60, G.WHITE)
    for k in range(4):
        cx = x + 60 * (k + 0.5) / 4
        cr.rectangle(cx - 3, y + 6 - 30 * (k + 0.5) / 4 - 58, 6, 54)
    cr.set_source_rgb(*G.shade(G.WHITE, 1.1))
    cr.fill()
    dome(cr, (t[1][0] + t[3][0]) / 2, (t[0][1] + t[2][1]) / 2, 28, look.QUALITY[2])
    flag(cr, (t[1][0] + t[3][0]) / 2, (t[0][1] + t[2][1]) / 2 - 26, 30, G.BLUE)
    sign(cr, x - 50, y - 10, 14, lambda c: G.g_scroll(c))


def prison(cr, w, h):
    x, y = _ground(cr, w, h, 0.42, G.DARK_STONE)
    t = block(cr, x, y + 6, 70, 60, 55, G.DARK_STONE)
    cr.set_source_rgb(*INK_DARK)
    cr.set_line_width(3)
    for k in range(6):
        tx = x - 70 * (k + 0.5) / 6
        ty = y + 6 - 35 * (k + 0.5) / 6
        cr.move_to(tx, ty - 8)
        cr.line_to(tx, ty - 40)
    cr.stroke()
    crenels(cr, t, 4, G.DARK_STONE, 7)
    tower(cr, x + 45, y - 20, 13, 85, G.DARK_STONE, roof=INK_DARK)


def villa(cr, w, h):
    x, y = _ground(cr, w, h, 0.44, G.GREEN)
    for dx in (-60, 62):
        cr.arc(x + dx, y - 6, 14, 0, TAU)
        cr.set_source_rgb(*G.shade(G.GREEN, 0.7))
        cr.fill()
    t = block(cr, x, y + 4, 60, 55, 45, (0.92, 0.84, 0.70))
    windows(cr, x, y + 4, 60, 45, 2)
    door(cr, x, y + 4, 60, 45)
    gable(cr, t, 34, G.GREEN_ROOF)
    sign(cr, x + 42, y - 40, 14, lambda c: G.g_bust(c, look.QUALITY[4], None))


def smithy(cr, w, h):
    x, y, t = hall(cr, w, h, G.DARK_STONE, G.RED_ROOF, lambda c: G.g_sword(c, G.STEEL), n=2)
    cx, cy = t[3][0] - 14, t[3][1] - 20
    cr.rectangle(cx - 7, cy - 36, 14, 40)
    cr.set_source_rgb(*G.DARK_STONE)
    cr.fill()
    for k, r in enumerate((9, 12, 15)):
        cr.arc(cx + k * 6, cy - 44 - k * 14, r, 0, TAU)
        cr.set_source_rgba(0.78, 0.78, 0.80, 0.7 - k * 0.15)
        cr.fill()
    door(cr, x, y + 6, 70, 55, (1.0, 0.55, 0.18))


def storehouse(cr, w, h):
    x, y, t = hall(cr, w, h, G.TIMBER, (0.55, 0.36, 0.18), G.g_crate, n=1, a=90, b=55, height=48)
    cr.save()
    cr.translate(x - 85, y - 6)
    cr.scale(34, 34)
    G.g_crate(cr)
    cr.restore()


def institute(cr, w, h):
    x, y = _ground(cr, w, h)
    t = block(cr, x, y + 6, 65, 60, 52, G.WHITE)
    windows(cr, x, y + 6, 65, 52, 3, (0.6, 0.85, 1.0))
    door(cr, x, y + 6, 65, 52)
    cx, cy = (t[1][0] + t[3][0]) / 2, (t[0][1] + t[2][1]) / 2
    dome(cr, cx, cy, 32, look.QUALITY[2])
    cr.set_source_rgb(*INK_DARK)
    cr.rectangle(cx - 3, cy - 32, 6, 22)
    cr.fill()
    sign(cr, x + 44, y - 40, 14, lambda c: G.g_book(c, G.BLUE, G.g_arrow))


def watchtower(cr, w, h):
    x, y = _ground(cr, w, h, 0.3)
    tower(cr, x, y, 20, 80, G.TIMBER)
    t = block(cr, x, y - 72, 30, 30, 12, G.TIMBER)
    pyramid(cr, t, 26, G.RED_ROOF)
    sign(cr, x + 34, y - 30, 13, lambda c: G.g_portal(c))


def cemetery(cr, w, h):
    x, y = _ground(cr, w, h, 0.44, G.GREEN)
    for dx, dy in ((-60, -10), (-25, 8), (25, -18), (60, 2), (0, -30)):
        cr.rectangle(x + dx - 9, y + dy - 28, 18, 28)
        cr.arc(x + dx, y + dy - 28, 9, math.pi, TAU)
        cr.set_source_rgb(*G.DARK_STONE)
        cr.fill()
    _face(cr, [(x - 12, y + 10), (x - 6, y - 90), (x + 6, y - 90), (x + 12, y + 10)], G.WHITE)
    _face(cr, [(x - 6, y - 90), (x, y - 104), (x + 6, y - 90)], G.WHITE)


def altar(cr, w, h, glyph, light):
    x, y = _ground(cr, w, h, 0.42)
    t = block(cr, x, y + 16, 60, 60, 16, G.WALL)
    t = block(cr, x, (t[0][1] + 6), 42, 42, 16, G.WALL)
    t = block(cr, x, (t[0][1] + 4), 24, 24, 30, G.WHITE)
    cx, cy = (t[1][0] + t[3][0]) / 2, (t[0][1] + t[2][1]) / 2
    g = cairo.RadialGradient(cx, cy - 30, 2, cx, cy - 30, 40)
    g.add_color_stop_rgba(0, *light, 0.9)
    g.add_color_stop_rgba(1, *light, 0.0)
    cr.set_source(g)
    cr.arc(cx, cy - 30, 40, 0, TAU)
    cr.fill()
    cr.save()
    cr.translate(cx - 20, cy - 52)
    cr.scale(40, 40)
    glyph(cr)
    cr.restore()


def war_halls(cr, w, h):
    x, y = _ground(cr, w, h, 0.46)
    t = block(cr, x, y + 10, 85, 60, 58, G.WALL)
    for k in range(5):
        tx = x - 85 * (k + 0.5) / 5
        cr.rectangle(tx - 3, y + 10 - 42.5 * (k + 0.5) / 5 - 56, 6, 52)
    cr.set_source_rgb(*G.WHITE)
    cr.fill()
    gable(cr, t, 30, PURPLE)
    sign(cr, x + 44, y - 30, 15, lambda c: G.g_shield(c, look.QUALITY[3]))


def market(cr, w, h):
    x, y = _ground(cr, w, h, 0.44)
    for k, (dx, dy) in enumerate(((-50, -20), (20, -30), (-15, 10), (55, 0))):
        t = block(cr, x + dx, y + dy, 26, 26, 22, G.TIMBER)
        colour = (G.RED, G.BLUE, G.YELLOW, G.GREEN)[k]
        pyramid(cr, t, 18, colour)
    sign(cr, x, y - 60, 16, G.g_coins)


def hangar(cr, w, h):
    x, y = _ground(cr, w, h, 0.46, G.DARK_STONE)
    t = block(cr, x, y + 8, 80, 60, 30, (0.40, 0.46, 0.40))
    f, _, bk, _ = t
    cx, cy = (f[0] + bk[0]) / 2, (f[1] + bk[1]) / 2
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1, 0.55)
    cr.arc(0, 0, 62, math.pi, TAU)
    cr.restore()
    cr.set_source_rgb(*G.shade((0.40, 0.46, 0.40), 1.15))
    cr.fill()
    door(cr, x, y + 8, 80, 60, INK_DARK)
    sign(cr, x + 46, y - 30, 15, lambda c: G.g_troop(c, "vehicle", G.STEEL))


def airport(cr, w, h):
    x, y = _ground(cr, w, h, 0.48, G.DARK_STONE)
    cr.set_source_rgb(*INK_DARK)
    G.poly(cr, [(x - 90, y + 6), (x - 60, y - 10), (x + 50, y + 45), (x + 20, y + 61)])
    cr.fill()
    cr.set_source_rgb(*look.INK)
    for k in range(4):
        sx, sy = x - 62 + k * 28, y + 4 + k * 14
        G.poly(cr, [(sx, sy), (sx + 14, sy + 7), (sx + 12, sy + 8), (sx - 2, sy + 1)])
        cr.fill()
    tower(cr, x + 50, y - 20, 11, 80, G.WHITE)
    block(cr, x + 50, y - 90, 18, 18, 14, (0.5, 0.75, 0.95))
    sign(cr, x - 40, y - 40, 14, lambda c: G.g_troop(c, "ranged", G.STEEL))


def titan_yard(cr, w, h):
    x, y = _ground(cr, w, h, 0.46, G.DARK_STONE)
    t = block(cr, x + 30, y, 60, 40, 26, G.DARK_STONE)
    crenels(cr, t, 4, G.DARK_STONE, 7)
    sign(cr, x + 60, y - 40, 14, lambda c: G.g_troop(c, "titan", look.QUALITY[4]))


def battery(cr, w, h, barrels):
    x, y = w / 2, h * 0.76
    pad(cr, x, y, w * 0.4, G.DARK_STONE)
    tower(cr, x, y, 38, 46, G.DARK_STONE, crown=True)
    cr.save()
    cr.translate(x, y - 56)
    cr.rotate(-0.5)
    for k in range(barrels):
        off = (k - (barrels - 1) / 2) * 14
        cr.rectangle(-6, off - 5, 70, 10)
    cr.set_source_rgb(*G.STEEL)
    cr.fill_preserve()
    cr.set_source_rgba(*INK_DARK, 0.6)
    cr.stroke()
    cr.restore()
    dome(cr, x, y - 50, 22, G.STEEL)


def field(cr, w, h, rgb, mark):
    """A resource building: its ground, a small hut and what it gives."""
    x, y = w / 2, h * 0.74
    pad(cr, x, y, w * 0.45, rgb)
    t = block(cr, x + 36, y - 4, 24, 24, 26, G.TIMBER)
    pyramid(cr, t, 18, G.RED_ROOF)
    mark(cr, x - 28, y - 6)


def _stamp(glyph, size):
    def draw(cr, x, y):
        cr.save()
        cr.translate(x - size / 2, y - size / 2)
        cr.scale(size, size)
        glyph(cr)
        cr.restore()
    return draw


def farm(cr, w, h):
    def rows(cr, x, y):
        cr.set_source_rgb(*G.FOOD)
        cr.set_line_width(4)
        for k in range(5):
            cr.move_to(x - 40 + k * 12, y - 6 + k * 6)
            cr.line_to(x - 4 + k * 12, y - 24 + k * 6)
        cr.stroke()
    field(cr, w, h, (0.55, 0.62, 0.30), rows)


def logging(cr, w, h):
    def trees(cr, x, y):
        for dx, dy in ((-22, -18), (6, -26), (-8, 0)):
            cr.set_source_rgb(*G.WOOD)
            cr.rectangle(x + dx - 3, y + dy - 6, 6, 14)
            cr.fill()
            G.poly(cr, [(x + dx - 14, y + dy - 4), (x + dx, y + dy - 38), (x + dx + 14, y + dy - 4)])
            cr.set_source_rgb(*G.shade(G.GREEN, 0.7))
            cr.fill()
        _stamp(G.g_wood, 30)(cr, x + 14, y + 10)
    field(cr, w, h, (0.40, 0.52, 0.30), trees)


def farm_glyph(glyph, rgb, size=64):
    return lambda cr, w, h: field(cr, w, h, rgb, _stamp(glyph, size))


def goblin_shop(cr, w, h):
    x, y = w / 2, h * 0.74
    pad(cr, x, y, w * 0.42)
    G.poly(cr, [(x - 50, y), (x, y - 70), (x + 50, y)])
    stripes = cairo.LinearGradient(x - 50, 0, x + 50, 0)
    for k in range(8):
        c = G.RED if k % 2 else look.INK
        stripes.add_color_stop_rgb(k / 8, *c)
        stripes.add_color_stop_rgb((k + 1) / 8 - 0.001, *c)
    cr.set_source(stripes)
    cr.fill()
    cr.rectangle(x - 10, y - 26, 20, 26)
    cr.set_source_rgb(*INK_DARK)
    cr.fill()
    sign(cr, x + 44, y - 40, 13, G.g_coins)


def bunker(cr, w, h):
    x, y = w / 2, h * 0.74
    pad(cr, x, y, w * 0.44, (0.45, 0.52, 0.36))
    cr.save()
    cr.translate(x, y - 4)
    cr.scale(1, 0.6)
    dome(cr, 0, 0, 52, (0.42, 0.48, 0.36))
    cr.restore()
    cr.rectangle(x - 14, y - 24, 28, 20)
    cr.set_source_rgb(*INK_DARK)
    cr.fill()
    cr.rectangle(x - 30, y - 22, 60, 4)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()


def vacant(cr, w, h):
    _ground(cr, w, h, 0.4, (0.55, 0.50, 0.40))


BUILDINGS = {
    20000: lambda cr, w, h: castle(cr, w, h),
    20001: wall, 20002: barracks, 20003: hospital, 20004: embassy, 20005: prison, 20006: villa,
    20007: smithy, 20008: storehouse, 20009: institute, 20010: watchtower, 20011: cemetery,
    20012: lambda cr, w, h: altar(cr, w, h, lambda c: G.g_book(c, look.QUALITY[3], G.g_arrow), (0.7, 0.5, 1.0)),
    20013: lambda cr, w, h: altar(cr, w, h, lambda c: G.flame(c), (1.0, 0.6, 0.2)),
    20014: war_halls, 20015: market, 20016: vacant, 20017: hangar, 20018: airport, 20019: titan_yard,
    20020: lambda cr, w, h: battery(cr, w, h, 1), 20021: lambda cr, w, h: battery(cr, w, h, 2),
    21000: farm, 21001: logging,
    21002: farm_glyph(G.g_stone, (0.60, 0.58, 0.52)),
    21003: farm_glyph(G.g_crystal, (0.42, 0.48, 0.56)),
    21004: farm_glyph(G.g_ingot, (0.62, 0.56, 0.36)),
    21005: goblin_shop, 21007: bunker,
}

# The castle on the map grows a tower, a wall and a brighter roof as the
# city's level passes each model.
CASTLE_ROOFS = [look.QUALITY[0], look.QUALITY[1], look.QUALITY[2], G.SLATE_ROOF, look.QUALITY[3],
                look.QUALITY[4], look.QUALITY[5]]


def model_drawer(build_id, model):
    if build_id == 30000:
        level = int(model.rsplit("_", 1)[1])
        return lambda cr, w, h: castle(cr, w, h, level, CASTLE_ROOFS[(level - 1) % len(CASTLE_ROOFS)])
    return BUILDINGS.get(build_id)


# --- The city's other frames ------------------------------------------------

def site_light(k):
    """The building site's turning light: eight frames of brass sparks about a hammer."""
    def draw(cr, w, h):
        cx, cy = w / 2, h / 2
        for i in range(8):
            a = (i + k) * TAU / 8
            bright = 1.0 if i == 0 else 0.35 + 0.07 * i
            cr.arc(cx + 40 * math.cos(a), cy + 20 * math.sin(a), 6 if i == 0 else 4, 0, TAU)
            cr.set_source_rgba(*look.TRIM, bright)
            cr.fill()
        cr.save()
        cr.translate(cx - 22, cy - 22)
        cr.scale(44, 44)
        G.g_sword(cr, G.STEEL, -math.pi / 4 + k * TAU / 64)
        cr.restore()
    return draw


def titan_figure(cr, w, h):
    s = w
    cr.set_source_rgb(*G.shade(G.DARK_STONE, 1.1))
    for x, y, rw, rh in ((0.3, 0.25, 0.4, 0.4), (0.12, 0.28, 0.18, 0.36), (0.7, 0.28, 0.18, 0.36),
                         (0.32, 0.62, 0.14, 0.36), (0.54, 0.62, 0.14, 0.36)):
        G.rounded(cr, x * s, y * h, rw * s, rh * h, 4)
        cr.fill()
    cr.arc(0.5 * s, 0.16 * h, 0.14 * s, 0, TAU)
    cr.fill()
    cr.arc(0.45 * s, 0.15 * h, 0.03 * s, 0, TAU)
    cr.arc(0.55 * s, 0.15 * h, 0.03 * s, 0, TAU)
    cr.set_source_rgb(*look.QUALITY[4])
    cr.fill()


def titan_gate(cr, w, h):
    cr.set_source_rgb(*G.DARK_STONE)
    cr.rectangle(w * 0.1, h * 0.15, w * 0.8, h * 0.85)
    cr.fill()
    cr.arc(w / 2, h * 0.55, w * 0.26, math.pi, TAU)
    cr.rectangle(w * 0.24, h * 0.55, w * 0.52, h * 0.45)
    cr.set_source_rgb(*INK_DARK)
    cr.fill()
    cr.set_source_rgb(*look.TRIM)
    cr.rectangle(w * 0.1, h * 0.1, w * 0.8, h * 0.08)
    cr.fill()


# --- The map's blocks and monsters -----------------------------------------

RESOURCE_FIELD = {341: ("coins", (0.58, 0.58, 0.60)), 357: ("food", (0.55, 0.62, 0.30)),
                  358: ("wood", (0.40, 0.52, 0.30)), 359: ("stone", (0.60, 0.58, 0.52)),
                  360: ("crystal", (0.42, 0.48, 0.56)), 342: ("ingot", (0.62, 0.56, 0.36))}
RESOURCE_GLYPH = {"coins": G.g_coins, "food": G.g_food, "wood": G.g_wood, "stone": G.g_stone,
                  "crystal": G.g_crystal, "ingot": G.g_ingot}


def resource_block(kind, level):
    """A field of a resource on the map: the resource's heaps, more of them at a higher level."""
    glyph = RESOURCE_GLYPH[kind]
    rgb = next(v[1] for v in RESOURCE_FIELD.values() if v[0] == kind)

    def draw(cr, w, h):
        x, y = w / 2, h * 0.6
        pad(cr, x, y, w * 0.45, rgb)
        spots = [(0, 0), (-40, -8), (40, -8), (-20, 12), (20, 12), (0, -20)][:level]
        for dx, dy in sorted(spots, key=lambda p: p[1]):
            _stamp(glyph, 46)(cr, x + dx, y + dy - 14)
        # A level's stars along the foot, brass, so levels read apart.
        for k in range(level):
            cr.save()
            cr.translate(x - (level - 1) * 9 + k * 18 - 7, h - 18)
            cr.scale(14, 14)
            G.g_star(cr, 0.5, 0.5, 0.5, look.TRIM)
            cr.restore()
    return draw


MONSTER_HUES = [(0.55, 0.40, 0.30), (0.42, 0.50, 0.36), (0.50, 0.36, 0.56), (0.36, 0.44, 0.62)]


def beast(rgb, horns, phase=0.0, eyes=(1.0, 0.85, 0.2), scale=1.0):
    """A map monster: a hunched body, horns, glowing eyes; `phase` bobs it."""
    def draw(cr, w, h):
        bob = math.sin(phase * TAU) * h * 0.03
        x, y = w / 2, h * 0.62 + bob
        r = min(w, h) * 0.28 * scale
        cr.save()
        cr.translate(x, h * 0.82)
        cr.scale(1, 0.3)
        cr.arc(0, 0, r * 1.2, 0, TAU)
        cr.restore()
        cr.set_source_rgba(0, 0, 0, look.SHADOW_ALPHA)
        cr.fill()
        for dx in (-0.6, 0.6):
            cr.rectangle(x + dx * r - r * 0.15, y + r * 0.4, r * 0.3, r * 0.6)
        cr.set_source_rgb(*G.shade(rgb, 0.7))
        cr.fill()
        g = cairo.RadialGradient(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r * 1.1)
        g.add_color_stop_rgb(0, *G.shade(rgb, 1.3))
        g.add_color_stop_rgb(1, *G.shade(rgb, 0.7))
        cr.save()
        cr.translate(x, y)
        cr.scale(1.15, 0.9)
        cr.arc(0, 0, r, 0, TAU)
        cr.restore()
        cr.set_source(g)
        cr.fill()
        for k in range(horns):
            side = -1 if k % 2 == 0 else 1
            off = (k // 2) * 0.25
            G.poly(cr, [(x + side * r * (0.35 + off), y - r * 0.7), (x + side * r * (0.55 + off), y - r * 1.35),
                        (x + side * r * (0.65 + off), y - r * 0.55)])
            cr.set_source_rgb(*G.WHITE)
            cr.fill()
        for dx in (-0.3, 0.3):
            cr.arc(x + dx * r, y - r * 0.2, r * 0.12, 0, TAU)
        cr.set_source_rgb(*eyes)
        cr.fill()
        cr.move_to(x - r * 0.35, y + r * 0.25)
        cr.line_to(x + r * 0.35, y + r * 0.25)
        cr.set_source_rgb(*INK_DARK)
        cr.set_line_width(max(1.5, r * 0.08))
        cr.stroke()
    return draw


def level_marked(draw, level):
    """A monster with its level under it: brass chevrons, one a level in
    rows of five, so that two levels of one kind never differ by size alone."""
    def marked(cr, w, h):
        draw(cr, w, h)
        for k in range(level):
            row, col = divmod(k, 5)
            n = min(5, level - row * 5)
            x = w / 2 + (col - (n - 1) / 2) * 16
            y = h - 10 - row * 9
            cr.move_to(x - 6, y - 4)
            cr.line_to(x, y + 2)
            cr.line_to(x + 6, y - 4)
            cr.set_source_rgb(*INK_DARK)
            cr.set_line_width(5)
            cr.stroke_preserve()
            cr.set_source_rgb(*look.TRIM)
            cr.set_line_width(3)
            cr.stroke()
    return marked


def camp(cr, w, h):
    x, y = w / 2, h * 0.62
    pad(cr, x, y, w * 0.42, (0.52, 0.46, 0.36))
    for dx, dy, c in ((-40, -6, G.RED_ROOF), (36, -10, G.TIMBER), (0, 14, G.RED_ROOF)):
        G.poly(cr, [(x + dx - 26, y + dy), (x + dx, y + dy - 40), (x + dx + 26, y + dy)])
        cr.set_source_rgb(*c)
        cr.fill()
    flag(cr, x, y - 20, 40, G.RED)


FLICKER = [0.70, 0.82, 0.66, 0.90, 0.74, 0.86, 0.62, 0.78]


def plane_fire(k):
    """A plane's jet flame, eight flickering frames."""
    def draw(cr, w, h):
        length = FLICKER[k % len(FLICKER)]
        cx = w / 2
        g = cairo.LinearGradient(cx, h * 0.1, cx, h * 0.1 + h * 0.85 * length)
        g.add_color_stop_rgba(0, 1.0, 0.95, 0.7, 1.0)
        g.add_color_stop_rgba(0.4, 1.0, 0.6, 0.15, 0.9)
        g.add_color_stop_rgba(1, 0.9, 0.25, 0.05, 0.0)
        cr.move_to(cx - w * 0.16, h * 0.1)
        cr.curve_to(cx - w * 0.18, h * 0.5 * length, cx - w * 0.04, h * 0.8 * length, cx, h * 0.1 + h * 0.85 * length)
        cr.curve_to(cx + w * 0.04, h * 0.8 * length, cx + w * 0.18, h * 0.5 * length, cx + w * 0.16, h * 0.1)
        cr.close_path()
        cr.set_source(g)
        cr.fill()
    return draw


# --- The vehicles -----------------------------------------------------------
# Five headings each, as the walkers number them: 1 down, 2 down-left,
# 3 left, 4 up-left, 5 up (the views mirror them for the right).

HEADING = {1: (0.0, 1.0), 2: (-0.8, 0.6), 3: (-1.0, 0.0), 4: (-0.8, -0.6), 5: (0.0, -1.0)}
ARMY_GREEN = (0.40, 0.46, 0.32)


def _along(cx, cy, dx, dy, pts):
    """Points (forward, side) turned to the heading, on the 2:1 ground."""
    return [(cx + f * dx - s * dy, cy + (f * dy + s * dx) * 0.5) for f, s in pts]


def tank(heading):
    dx, dy = HEADING[heading]

    def draw(cr, w, h):
        cx, cy = w / 2, h * 0.58
        u = w * 0.36
        for side in (-0.55, 0.55):
            _face(cr, _along(cx, cy, dx, dy, [(-u, side * u - 0.15 * u), (u, side * u - 0.15 * u),
                                              (u, side * u + 0.15 * u), (-u, side * u + 0.15 * u)]), INK_DARK)
        _face(cr, _along(cx, cy - u * 0.2, dx, dy, [(-u * 0.9, -u * 0.45), (u * 0.9, -u * 0.45),
                                                    (u * 0.9, u * 0.45), (-u * 0.9, u * 0.45)]), ARMY_GREEN)
        cr.arc(cx, cy - u * 0.35, u * 0.32, 0, TAU)
        cr.set_source_rgb(*G.shade(ARMY_GREEN, 1.2))
        cr.fill()
        bx, by = cx + dx * u * 1.15, cy - u * 0.35 + dy * u * 0.58
        cr.move_to(cx, cy - u * 0.35)
        cr.line_to(bx, by)
        cr.set_source_rgb(*G.shade(ARMY_GREEN, 0.6))
        cr.set_line_width(u * 0.14)
        cr.stroke()
    return draw


def plane(heading, bank=0.0):
    dx, dy = HEADING[heading]

    def draw(cr, w, h):
        cx, cy = w / 2, h / 2
        u = w * 0.42
        wing = u * (0.9 + bank)
        _face(cr, _along(cx, cy, dx, dy, [(u * 0.15, -wing), (u * 0.3, 0), (u * 0.15, wing), (-u * 0.1, wing * 0.9),
                                          (-u * 0.05, 0), (-u * 0.1, -wing * 0.9)]), G.shade(G.STEEL, 0.85))
        _face(cr, _along(cx, cy, dx, dy, [(u, 0), (u * 0.6, -u * 0.12), (-u * 0.9, -u * 0.1), (-u, 0),
                                          (-u * 0.9, u * 0.1), (u * 0.6, u * 0.12)]), G.STEEL)
        _face(cr, _along(cx, cy, dx, dy, [(-u * 0.7, -u * 0.35), (-u * 0.6, 0), (-u * 0.7, u * 0.35),
                                          (-u * 0.95, u * 0.3), (-u * 0.95, -u * 0.3)]), G.shade(G.STEEL, 0.7))
        px, py = _along(cx, cy, dx, dy, [(u * 0.55, 0)])[0]
        cr.arc(px, py, u * 0.09, 0, TAU)
        cr.set_source_rgb(0.45, 0.75, 0.95)
        cr.fill()
    return draw


def exhaust(k):
    """The plane's engine glow, two frames."""
    def draw(cr, w, h):
        r = min(w, h) * (0.3 if k == 1 else 0.4)
        g = cairo.RadialGradient(w / 2, h / 2, 1, w / 2, h / 2, r)
        g.add_color_stop_rgba(0, 1.0, 0.9, 0.6, 0.95)
        g.add_color_stop_rgba(1, 1.0, 0.5, 0.1, 0.0)
        cr.set_source(g)
        cr.arc(w / 2, h / 2, r, 0, TAU)
        cr.fill()
    return draw


def helicopter(heading):
    dx, dy = HEADING[heading]

    def draw(cr, w, h):
        cx, cy = w / 2, h * 0.55
        u = w * 0.44
        # The tail boom and its fin, behind the cabin.
        _face(cr, _along(cx, cy, dx, dy, [(-u * 0.2, -u * 0.09), (-u * 1.05, -u * 0.05), (-u * 1.05, u * 0.05),
                                          (-u * 0.2, u * 0.09)]), G.shade(ARMY_GREEN, 0.85))
        tx, ty = _along(cx, cy, dx, dy, [(-u, 0)])[0]
        _face(cr, [(tx - 3, ty), (tx - 3, ty - u * 0.3), (tx + 3, ty - u * 0.3), (tx + 3, ty)],
              G.shade(ARMY_GREEN, 0.7))
        # Skids under the cabin.
        for side in (-0.3, 0.3):
            pts = _along(cx, cy + u * 0.28, dx, dy, [(-u * 0.4, side * u), (u * 0.45, side * u)])
            cr.move_to(*pts[0])
            cr.line_to(*pts[1])
        cr.set_source_rgb(*INK_DARK)
        cr.set_line_width(max(2, u * 0.05))
        cr.stroke()
        g = cairo.RadialGradient(cx - u * 0.15, cy - u * 0.2, u * 0.05, cx, cy, u * 0.6)
        g.add_color_stop_rgb(0, *G.shade(ARMY_GREEN, 1.35))
        g.add_color_stop_rgb(1, *G.shade(ARMY_GREEN, 0.75))
        cr.save()
        cr.translate(cx + dx * u * 0.12, cy + dy * u * 0.06)
        cr.scale(1.0, 0.72)
        cr.arc(0, 0, u * 0.5, 0, TAU)
        cr.restore()
        cr.set_source(g)
        cr.fill()
        px, py = _along(cx, cy, dx, dy, [(u * 0.32, 0)])[0]
        cr.arc(px, py - u * 0.06, u * 0.2, 0, TAU)
        cr.set_source_rgb(0.45, 0.75, 0.95)
        cr.fill_preserve()
        cr.set_source_rgba(*INK_DARK, 0.5)
        cr.set_line_width(1.2)
        cr.stroke()
        cr.arc(cx + dx * u * 0.12, cy - u * 0.3, u * 0.06, 0, TAU)
        cr.set_source_rgb(*INK_DARK)
        cr.fill()
    return draw


def propeller(k):
    """The rotor's blur, three frames turning."""
    def draw(cr, w, h):
        cx, cy = w / 2, h / 2
        r = min(w, h) * 0.48
        cr.save()
        cr.translate(cx, cy)
        cr.scale(1, 0.5)
        for i in range(2):
            a = k * TAU / 6 + i * math.pi / 2
            cr.move_to(-r * math.cos(a), -r * math.sin(a))
            cr.line_to(r * math.cos(a), r * math.sin(a))
        cr.restore()
        cr.set_source_rgba(*INK_DARK, 0.75)
        cr.set_line_width(max(2, r * 0.08))
        cr.stroke()
        cr.save()
        cr.translate(cx, cy)
        cr.scale(1, 0.5)
        cr.arc(0, 0, r, 0, TAU)
        cr.restore()
        cr.set_source_rgba(0.8, 0.82, 0.85, 0.18)
        cr.fill()
    return draw


# --- The sheets -------------------------------------------------------------

EMPTY_SHEETS = ["citymap%d" % n for n in (2, 3, 4, 5, 6, 7, 8, 10, 11)]
OWNED = owned.WORLD_FRAMES


def _table(tables_dir, name):
    path = os.path.join(tables_dir, name + ".json")
    if not os.path.exists(path):
        path = os.path.join(tables_dir, "buildingdata", name + ".json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


SHEETS = ["buildings", "citymap9", "build", "new_monster", "planeFire", "appearance_tank", "appearance_plane",
          "appearance_helicopter"] + EMPTY_SHEETS


def sheets(tables_dir):
    out = {s: [] for s in SHEETS}
    models = {}
    for row in _table(tables_dir, "L_BuildModel"):
        models.setdefault(str(row["ModelID"]), int(row["BuildID"]))
    for model, build_id in sorted(models.items()):
        drawer = model_drawer(build_id, model)
        if drawer is None:
            continue
        w, h = model_size(build_id)
        out["citymap9" if build_id == 30000 else "build"].append((model + ".png", w, h, drawer))
    for k in range(8):
        out["build"].append(("building_%05d.png" % k, 120, 120, site_light(k)))
        out["planeFire"].append(("plane_fire_%04d.png" % k, 60, 60, plane_fire(k)))
    out["build"].append(("20019_titan.png", 70, 100, titan_figure))
    # The city asks for its slots' ground as frames as well as files.
    for name, w, h, draw in slot_ground():
        out["build"].append((name, w, h, draw))
    out["build"].append(("20019_4_gate.png", 90, 70, titan_gate))

    for row in _table(tables_dir, "L_ResourceGather"):
        kind = RESOURCE_FIELD.get(row["TotalResource"][0], ("coins",))[0]
        out["citymap9"].append(("%d.png" % row["BlockID"], 200, 150, resource_block(kind, min(6, row["Lv"]))))
    out["citymap9"].append(("30100.png", 200, 150, camp))
    out["buildings"].extend(objects(tables_dir))
    monsters = _table(tables_dir, "L_Monster")
    ids = [row["BlockID"] for row in monsters]
    for n, row in enumerate(monsters):
        block_id = row["BlockID"]
        rgb = MONSTER_HUES[n % len(MONSTER_HUES)]
        horns = 1 + (n // 4) % 4
        size = 1.0 + min(row["Lv"], 20) / 40
        # The block's picture is an object the monster screens show off
        # the map too: in the sheet both groups load.
        # the warlord, the largest; a rebel's level by its horns and the
        # brass chevrons under it, its kind by its hue
        horns = 1 + min(3, (row["Lv"] - 1) // 4)
        look_of = guardian(0) if block_id == 30900 else level_marked(beast(rgb, horns, scale=size), row["Lv"])
        out["citymap9"].append(("%d.png" % block_id, 200, 150, look_of))
        if block_id in (30514, 30900):  # the ones the map plays as frames, in two looks
            for variant in (1, 2):
                for f in range(1, 5):
                    eyes = (1.0, 0.3, 0.2) if variant == 2 else (1.0, 0.85, 0.2)
                    out["new_monster"].append(("%d_%d_%02d.png" % (block_id, variant, f), 120, 120,
                                               beast(rgb, horns + variant - 1, f / 4, eyes, size * 0.8)))

    for block_id in ARMATURE_MONSTERS:
        n = ids.index(block_id) if block_id in ids else block_id
        out["new_monster"].append(("%d_body.png" % block_id, 120, 120,
                                   beast(MONSTER_HUES[n % len(MONSTER_HUES)], 2 + n % 3, scale=1.1)))

    for d in range(1, 6):
        out["appearance_tank"].append(("Appearance_tank_0%d.png" % d, 72, 60, tank(d)))
        out["appearance_plane"].append(("Appearance_plane_0%d.png" % d, 120, 120, plane(d)))
        for f in (1, 2):
            out["appearance_plane"].append(("Appearance_plane_%d%03d.png" % (d, f), 24, 24, exhaust(f)))
        out["appearance_helicopter"].append(("Appearance_helicopter_0%d.png" % d, 120, 120, helicopter(d)))
    for k in range(1, 4):
        out["appearance_helicopter"].append(("helicopter_0%d.png" % k, 80, 80, propeller(k)))
    return out


# --- The objects the world's tables name -----------------------------------
# A building's, a map block's or a monster's own icon: its picture fitted
# into the item cell, on the cell's plate.

def fitted(draw, w, h, quality=1):
    def icon(cr, side, _):
        cr.save()
        cr.scale(side, side)
        G.plate(cr, quality)
        cr.restore()
        k = side * 0.94 / max(w, h)
        cr.save()
        cr.translate((side - w * k) / 2, (side - h * k) / 2 + side * 0.03)
        cr.scale(k, k)
        draw(cr, w, h)
        cr.restore()
    return icon


# The chapter cell's picture slot.
CHAPTER_SIZE = (600, 170)


def chapter_scene(n):
    """Chapter n's scene: a sky, two ranges of rolling hills in the
    chapter's own hue, crests that differ from chapter to chapter, and a fort
    with a flag on the nearer range, about the middle, where the cell's
    name, stars and count (on the left, on the right in Arabic) and its
    "cleared" mark in the other corner leave it in view."""
    hue = G.HUES[n % len(G.HUES)]

    def hills(cr, w, h, top, depth, k, rgb):
        steps = 4 + (n + k) % 3
        pts = []
        for i in range(steps + 1):
            crest = math.sin(i * (1.3 + 0.17 * n) + k * 1.9 + n) * 0.5 + 0.5
            pts.append((w * i / steps, h * (top + depth * (1 - crest))))
        cr.move_to(0, h)
        cr.line_to(*pts[0])
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            mid = (x0 + x1) / 2
            cr.curve_to(mid, y0, mid, y1, x1, y1)  # level at each crest and hollow
        cr.line_to(w, h)
        cr.close_path()
        grad = cairo.LinearGradient(0, h * top, 0, h)
        grad.add_color_stop_rgb(0, *G.shade(rgb, 1.12))
        grad.add_color_stop_rgb(1, *G.shade(rgb, 0.8))
        cr.set_source(grad)
        cr.fill()

    def draw(cr, w, h):
        sky = cairo.LinearGradient(0, 0, 0, h)
        sky.add_color_stop_rgb(0, *G.shade(G.BLUE, 0.7))
        sky.add_color_stop_rgb(1, *G.shade(hue, 0.45))
        cr.rectangle(0, 0, w, h)
        cr.set_source(sky)
        cr.fill()
        hills(cr, w, h, 0.35, 0.25, 0, G.shade(hue, 0.55))
        # The fort stands on the nearer range's level ground.
        fx = w * (0.45 + 0.1 * ((n * 0.37) % 1))
        fy = h * 0.74
        wall = G.shade(G.WALL, 0.9)
        parts = ((fx - 44, fy - 24, 88), (fx - 52, fy - 40, 22), (fx + 30, fy - 40, 22), (fx - 13, fy - 58, 26))
        for x, y, bw in parts:
            cr.rectangle(x, y, bw, h - y)  # down behind the nearer range
            cr.set_source_rgb(*wall)
            cr.fill()
            # battlements along its top
            for k in range(int(bw // 9)):
                cr.rectangle(x + 1 + k * 9, y - 5, 5, 5)
            cr.fill()
            cr.rectangle(x, y, bw, 3)
            cr.set_source_rgb(*G.shade(G.WALL, 1.1))
            cr.fill()
        G.rounded(cr, fx - 7, fy - 10, 14, 16, 6)
        cr.set_source_rgb(*G.shade(G.WALL, 0.45))
        cr.fill()
        cr.move_to(fx, fy - 63)
        cr.line_to(fx, fy - 92)
        cr.set_source_rgb(*look.INK)
        cr.set_line_width(2)
        cr.stroke()
        G.poly(cr, [(fx, fy - 92), (fx + 24, fy - 85), (fx, fy - 78)])
        cr.set_source_rgb(*G.RED)
        cr.fill()
        hills(cr, w, h, 0.74, 0.12, 1, G.shade(hue, 0.8))
    return draw


# The world guide's four pages, each a scene of what its page tells, at the
# size the guide window shows it: gathering (a cart of resources leaving a
# field), fighting monsters (a squad before a rebel), fighting players (two
# armies, blue and red, meeting) and joining a legion (members under its
# banner before its keep).
GUIDE_SIZE = (400, 160)
GUIDE_PAGES = ("icon_getres.png", "icon_hitmonster.png", "icon_hitplayer.png", "icon_enteralliance.png")


def _guide_backdrop(cr, w, h, ground):
    """A sky over one range of hills and the field the page plays on, in a
    rounded frame with the look's rim."""
    G.rounded(cr, 1, 1, w - 2, h - 2, look.RADIUS)
    cr.save()
    cr.clip_preserve()
    sky = cairo.LinearGradient(0, 0, 0, h * 0.55)
    sky.add_color_stop_rgb(0, *G.shade(G.BLUE, 0.75))
    sky.add_color_stop_rgb(1, *G.shade((0.62, 0.74, 0.86), 0.95))
    cr.set_source(sky)
    cr.fill()
    cr.move_to(0, h * 0.55)
    for i in range(9):
        cr.line_to(w * i / 8, h * (0.42 + 0.08 * math.sin(i * 1.7)))
    cr.line_to(w, h * 0.6)
    cr.line_to(0, h * 0.6)
    cr.close_path()
    cr.set_source_rgb(*G.shade(ground, 0.7))
    cr.fill()
    field_ = cairo.LinearGradient(0, h * 0.52, 0, h)
    field_.add_color_stop_rgb(0, *G.shade(ground, 0.9))
    field_.add_color_stop_rgb(1, *G.shade(ground, 1.1))
    cr.rectangle(0, h * 0.52, w, h * 0.48)
    cr.set_source(field_)
    cr.fill()
    cr.restore()


def _guide_rim(cr, w, h):
    G.rounded(cr, 1, 1, w - 2, h - 2, look.RADIUS)
    cr.set_source_rgb(*look.RIM)
    cr.set_line_width(look.STROKE)
    cr.stroke()


def _at(cr, x, y, side, draw, flip=False):
    """A glyph of the unit square drawn `side` wide, its middle at (x, y)."""
    cr.save()
    cr.translate(x, y)
    cr.scale(-side if flip else side, side)
    cr.translate(-0.5, -0.5)
    draw()
    cr.restore()


def _shadow(cr, x, y, r):
    cr.save()
    cr.translate(x, y)
    cr.scale(1, 0.28)
    cr.arc(0, 0, r, 0, TAU)
    cr.restore()
    cr.set_source_rgba(0, 0, 0, look.SHADOW_ALPHA)
    cr.fill()


def cart(cr, x, y, s, loads):
    """A two-wheeled cart heaped with resources, its shaft to the right."""
    _shadow(cr, x, y + 2 * s, 38 * s)
    for k, glyph in enumerate(loads):
        _at(cr, x - 18 * s + k * 18 * s, y - 30 * s - (k % 2) * 4 * s, 30 * s, lambda glyph=glyph: glyph(cr))
    G.rounded(cr, x - 36 * s, y - 22 * s, 72 * s, 14 * s, 3 * s)
    cr.set_source_rgb(*G.TIMBER)
    cr.fill_preserve()
    cr.set_source_rgba(*INK_DARK, 0.6)
    cr.set_line_width(1.2)
    cr.stroke()
    cr.move_to(x + 36 * s, y - 14 * s)
    cr.line_to(x + 62 * s, y - 8 * s)
    cr.set_source_rgb(*G.shade(G.TIMBER, 0.7))
    cr.set_line_width(3 * s)
    cr.stroke()
    for wx in (x - 20 * s, x + 20 * s):
        cr.arc(wx, y - 6 * s, 9 * s, 0, TAU)
        cr.set_source_rgb(*G.shade(G.WOOD, 0.8))
        cr.fill_preserve()
        cr.set_source_rgb(*INK_DARK)
        cr.set_line_width(2 * s)
        cr.stroke()
        cr.arc(wx, y - 6 * s, 2.5 * s, 0, TAU)
        cr.set_source_rgb(*look.TRIM)
        cr.fill()


def _squad(cr, x, y, side, rgb, arms, flip=False, step=0.62):
    """A row of troops in their side's colour, the front one largest."""
    for k, arm in reversed(list(enumerate(arms))):
        size = side * (1 - 0.12 * k)
        dx = -k * size * step * (1 if not flip else -1)
        _shadow(cr, x + dx, y + size * 0.32, size * 0.3)
        _at(cr, x + dx, y, size, lambda arm=arm, size=size: G.g_troop(cr, arm, rgb), flip)


def _clash(cr, x, y, side):
    """Two crossed swords over a spark where the sides meet."""
    cr.save()
    cr.translate(x - side * 0.5, y - side * 0.5)
    cr.scale(side, side)
    G.spark(cr, (1.0, 0.9, 0.5))
    cr.restore()
    _at(cr, x, y, side * 1.7, lambda: (G.g_sword(cr, G.STEEL, 0), G.g_sword(cr, G.STEEL, -math.pi / 2)))


def guide_getres(cr, w, h):
    _guide_backdrop(cr, w, h, (0.52, 0.62, 0.32))
    # the field: heaps of wood, stone and food on the left
    for x, y, glyph in ((60, 108, G.g_wood), (104, 120, G.g_stone), (46, 136, G.g_food), (130, 96, G.g_crystal)):
        _shadow(cr, x, y + 16, 20)
        _at(cr, x, y, 44, lambda glyph=glyph: glyph(cr))
    # the cart carries its load along a track to the keep on the right
    cr.move_to(150, 138)
    cr.curve_to(210, 150, 270, 120, 330, 116)
    cr.set_source_rgba(*G.shade(G.TIMBER, 0.8), 0.6)
    cr.set_line_width(10)
    cr.stroke()
    cart(cr, 226, 140, 1.0, (G.g_wood, G.g_food, G.g_stone))
    for k in range(3):  # its way so far, as dust behind it
        cr.arc(168 - k * 14, 134 + k * 2, 5 - k, 0, TAU)
        cr.set_source_rgba(1, 1, 1, 0.35)
        cr.fill()
    cr.save()
    cr.translate(272, 14)
    castle(cr, 120, 120, 3)
    cr.restore()
    _guide_rim(cr, w, h)


def guide_hitmonster(cr, w, h):
    _guide_backdrop(cr, w, h, (0.50, 0.54, 0.34))
    _squad(cr, 110, 104, 70, G.BLUE, ("infantry", "infantry", "vehicle"))
    _clash(cr, 200, 92, 44)
    cr.save()
    cr.translate(240, 12)
    beast(MONSTER_HUES[0], 3, eyes=(1.0, 0.3, 0.2), scale=1.1)(cr, 150, 150)
    cr.restore()
    _guide_rim(cr, w, h)


def guide_hitplayer(cr, w, h):
    _guide_backdrop(cr, w, h, (0.56, 0.52, 0.36))
    _squad(cr, 140, 104, 66, G.BLUE, ("infantry", "vehicle", "infantry"))
    _squad(cr, 260, 104, 66, G.RED, ("infantry", "vehicle", "infantry"), flip=True)
    flag(cr, 36, 96, 50, G.BLUE)
    flag(cr, 360, 96, 50, G.RED)
    _clash(cr, 200, 84, 46)
    _guide_rim(cr, w, h)


def guide_enteralliance(cr, w, h):
    _guide_backdrop(cr, w, h, (0.46, 0.58, 0.36))
    cr.save()
    cr.translate(248, 10)
    castle(cr, 140, 140, 5)
    cr.restore()
    # the legion's banner on a tall pole, its field and its sign
    cr.rectangle(128, 14, 4, 130)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()
    _at(cr, 164, 52, 72, lambda: G.g_field(cr, look.QUALITY[3], 1))
    _at(cr, 164, 48, 40, lambda: G.g_sign(cr, 0, G.GOLD))
    # members gathering under it from both sides
    for k, (x, rgb) in enumerate(((56, G.HUES[0]), (90, G.HUES[3]), (200, G.HUES[6]), (234, G.HUES[9]))):
        _shadow(cr, x, 142, 12)
        _at(cr, x, 116, 58, lambda rgb=rgb: G.g_troop(cr, "infantry", rgb), flip=x > 150)
    _guide_rim(cr, w, h)


GUIDE_SCENES = dict(zip(GUIDE_PAGES, (guide_getres, guide_hitmonster, guide_hitplayer, guide_enteralliance)))


def glyph_icon(glyph):
    def icon(cr, side, _):
        cr.save()
        cr.scale(side, side)
        glyph(cr)
        cr.restore()
    return icon


PRODUCE = {21000: G.g_food, 21001: G.g_wood, 21002: G.g_stone, 21003: G.g_crystal, 21004: G.g_ingot}


def throne(cr, w, h):
    castle(cr, w, h, 7, look.TRIM)


def throne_barracks(n):
    def draw(cr, w, h):
        x, y = _ground(cr, w, h, 0.44, G.DARK_STONE)
        t = block(cr, x, y + 6, 60, 60, 40, G.WALL)
        crenels(cr, t, 4, G.WALL, 7)
        for k in range(n):
            tower(cr, x - 45 + k * 30, y - 20 - (k % 2) * 10, 10, 70, G.WALL, roof=look.TRIM)
    return draw


def wave(n):
    """An invasion wave: the monster, brighter and with more horns as waves pass."""
    hue = MONSTER_HUES[n % len(MONSTER_HUES)]
    return beast(G.shade(hue, 0.8 + 0.02 * n), 1 + n // 5, eyes=(1.0, 0.3, 0.2))


def guardian(n):
    draw_beast = beast(look.QUALITY[2 + n % 4], 2 + n, eyes=(0.6, 0.9, 1.0))

    def draw(cr, w, h):
        draw_beast(cr, w, h)
        cr.save()
        cr.translate(w / 2 - h * 0.14, h * 0.04)
        cr.scale(h * 0.28, h * 0.28)
        G.g_crown(cr)
        cr.restore()
    return draw


def objects(tables_dir):
    """[(name, w, h, draw)] of the world's objects, drawn as icons at `side`."""
    side = 90
    out = []
    types = sorted({int(r["BuildID"]) for r in _table(tables_dir, "L_BuildModel")} | {20016})
    for build_id in types:
        if build_id == 30000:
            continue
        w, h = model_size(build_id)
        icon = fitted(BUILDINGS[build_id], w, h)
        out.append(("%d.png" % build_id, side, side, icon))
        produce = PRODUCE.get(build_id)
        out.append(("icon_produce%d.png" % build_id, 36, 36, glyph_icon(produce) if produce else icon))
    # The campaign's chapters: a scene at the chapter cell's 600 x 170, where
    # an item cell's square landscape was blown up to blocks.
    chapters = sorted({int(r["Icon"]) for r in _table(tables_dir, "L_Description")
                       if 310000 <= int(r["Index"]) < 320000 and isinstance(r.get("Icon"), (int, float))})
    for n, icon in enumerate(chapters):
        out.append(("%d.png" % icon, CHAPTER_SIZE[0], CHAPTER_SIZE[1], chapter_scene(n)))
    for name, scene in GUIDE_SCENES.items():
        out.append((name, GUIDE_SIZE[0], GUIDE_SIZE[1], scene))
    # The legion's turret on the map (the legion technology 59010 stands for
    # it): the battery's one-barrel model.
    w, h = model_size(20020)
    out.append(("59010.png", side, side, fitted(BUILDINGS[20020], w, h)))
    w, h = model_size(30000)
    out.append(("30000.png", side, side, fitted(model_drawer(30000, "30000_4"), w, h)))
    out.append(("30150.png", 260, 200, throne))
    for n in range(1, 5):
        out.append(("%d.png" % (30150 + n), 200, 150, throne_barracks(n)))
    for n in range(25):
        out.append(("%d.png" % (30600 + n), side, side, fitted(wave(n), 200, 150, min(5, 1 + n // 5))))
    for n in range(4):
        out.append(("%d.png" % (30912 + n), side, side, fitted(guardian(n), 200, 150, 4)))
    return out


# The monsters the map plays as armatures (MapBlocks' Kind::Armature): one
# bone, the body frame of "new_monster", breathing and bobbing in a loop.
ARMATURE_MONSTERS = (30508, 30509, 30511, 30512, 30513)


def monster_armature(block_id):
    keys = [{"frame": 0, "position": [0, 0], "scale": [1, 1]},
            {"frame": 12, "position": [0, 4], "scale": [1.03, 0.97]},
            {"frame": 24, "position": [0, 0], "scale": [1, 1]}]
    return {"armature": 1, "armatures": [{
        "name": str(block_id), "fps": 24,
        "bones": [{"name": "body", "parent": "", "z": 0, "opacity": 255, "scale": [1, 1],
                   "displays": [{"image": "#%d_body.png" % block_id, "size": [120, 120]}]}],
        "movements": [{"name": "Animation1", "duration": 24, "loop": True, "tracks": {"body": keys}}]}]}


def login_armature():
    """The login screen's backdrop behind its layout: a wide glow that
    breathes slowly, from a picture the interface art ships as a file."""
    keys = [{"frame": 0, "scale": [1, 1], "opacity": 150},
            {"frame": 48, "scale": [1.08, 1.08], "opacity": 230},
            {"frame": 96, "scale": [1, 1], "opacity": 150}]
    return {"armature": 1, "armatures": [{
        "name": "login_animation", "fps": 24,
        "bones": [{"name": "glow", "parent": "", "z": 0, "opacity": 255, "scale": [1, 1],
                   "displays": [{"image": "chenghao_glow1.png", "size": [640, 640]}]}],
        "movements": [{"name": "Animation1", "duration": 96, "loop": True, "tracks": {"glow": keys}}]}]}


def files():
    """The data files beside the pictures: the monsters' and the login
    screen's armatures, by path under res/."""
    out = {"armature/%d.json" % b: monster_armature(b) for b in ARMATURE_MONSTERS}
    out["armature/login_animation.json"] = login_armature()
    return {path: (json.dumps(a, indent=1, sort_keys=True) + "\n").encode() for path, a in out.items()}


def render(w, h, draw):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    cr = cairo.Context(s)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(cr, w, h)
    return s


# --- The world map's terrain --------------------------------------------------
# The tilesets the kingdom's terrain (res/map/map.300.json) names, at the
# places it cuts them: "map1" and "WJ" five by five cells of 300, a tile's
# diamond (300 x 150) standing at the bottom of its cell, a quarter of the
# cell above its bottom edge; the hills "D-1" to "D-3" one cell of 600; the
# border's wall block on the bottom diamond of a 900 x 450 cell.

GROUNDS = [(0.36, 0.55, 0.29), (0.47, 0.58, 0.30), (0.68, 0.62, 0.42), (0.58, 0.47, 0.34), (0.82, 0.85, 0.88)]


def _tile_diamond(cr, ox, oy, w, h):
    G.poly(cr, [(ox + w / 2, oy), (ox + w, oy + h / 2), (ox + w / 2, oy + h), (ox, oy + h / 2)])


def ground_tiles(cr, w, h):
    rnd = random.Random(7)
    for n in range(25):
        col, row = n % 5, n // 5
        base = G.shade(GROUNDS[row], 0.92 + 0.04 * col)
        ox, oy = col * 300, row * 300 + 150
        _tile_diamond(cr, ox, oy, 300, 150)
        g = cairo.LinearGradient(0, oy, 0, oy + 150)
        g.add_color_stop_rgb(0, *G.shade(base, 1.06))
        g.add_color_stop_rgb(1, *G.shade(base, 0.94))
        cr.set_source(g)
        cr.fill()
        # Tufts, pebbles or drifts, so that neighbouring tiles read apart.
        for _ in range(18):
            x, y = ox + rnd.uniform(80, 220), oy + rnd.uniform(45, 105)
            cr.save()
            cr.translate(x, y)
            cr.scale(1, 0.5)
            cr.arc(0, 0, rnd.uniform(3, 7), 0, TAU)
            cr.restore()
            cr.set_source_rgba(*G.shade(base, 1.2 if rnd.random() < 0.6 else 0.8), 0.8)
            cr.fill()


def decoration_tiles(cr, w, h):
    for n in range(25):
        col, row = n % 5, n // 5
        cx, foot = col * 300 + 150, row * 300 + 225
        cr.save()
        cr.translate(cx, foot)
        cr.scale(1, 0.35)
        cr.arc(0, 0, 56, 0, TAU)
        cr.restore()
        cr.set_source_rgba(0, 0, 0, look.SHADOW_ALPHA * 0.7)
        cr.fill()
        if n % 2 == 0:  # a tree
            cr.rectangle(cx - 8, foot - 60, 16, 60)
            cr.set_source_rgb(*G.shade(G.WOOD, 0.9))
            cr.fill()
            r = 42 + (n % 5) * 4
            green = G.shade((0.20, 0.46, 0.24), 0.9 + 0.04 * (n % 5))
            g = cairo.RadialGradient(cx - r * 0.35, foot - 90 - r * 0.35, r * 0.1, cx, foot - 90, r)
            g.add_color_stop_rgb(0, *G.shade(green, 1.4))
            g.add_color_stop_rgb(1, *G.shade(green, 0.8))
            cr.arc(cx, foot - 90, r, 0, TAU)
            cr.set_source(g)
            cr.fill()
        else:  # a rock
            stone = G.shade(G.STONE, 0.82 + 0.03 * (n % 5))
            _face(cr, [(cx - 60, foot), (cx - 30, foot - 60 - n), (cx + 5, foot - 50)], G.shade(stone, 1.1))
            _face(cr, [(cx - 60, foot), (cx + 5, foot - 50), (cx + 35, foot - 50), (cx + 65, foot)], stone)
            _face(cr, [(cx + 35, foot - 50), (cx + 65, foot), (cx + 5, foot - 50)], G.shade(stone, 0.75))


def hill(rgb):
    def draw(cr, w, h):
        _face(cr, [(40, 450), (300, 60), (300, 580)], G.shade(rgb, 1.05))
        _face(cr, [(300, 60), (560, 450), (300, 580)], G.shade(rgb, 0.78))
        _face(cr, [(300, 60), (228, 168), (262, 190), (300, 160), (338, 196), (372, 168)], look.INK, rim=False)
    return draw


def wall_block(cr, w, h):
    _face(cr, [(0, 375), (450, 600), (450, 540), (0, 315)], G.shade(G.WALL, 0.75))
    _face(cr, [(900, 375), (450, 600), (450, 540), (900, 315)], G.shade(G.WALL, 0.6))
    _face(cr, [(0, 315), (450, 90), (900, 315), (450, 540)], G.shade(G.WALL, 1.1))


# The city's empty building slots: a paved diamond, the inner ring's light
# sand and the outer's darker earth; a slot a building stands on shows
# nothing under it.
SLOT_PAVING = {"inner_building_block.png": (0.80, 0.72, 0.56), "outer_builiding_block.png": (0.56, 0.46, 0.32)}


def slot_paving(rgb):
    def draw(cr, w, h):
        m = 3
        top, right, foot, left = (w / 2, m), (w - m, h / 2), (w / 2, h - m), (m, h / 2)
        G.poly(cr, [top, right, foot, left])
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgb(0, *G.shade(rgb, 1.08))
        g.add_color_stop_rgb(1, *G.shade(rgb, 0.92))
        cr.set_source(g)
        cr.fill_preserve()
        cr.save()
        cr.clip()
        # The flagstones' joints, three by three along the diamond's edges.
        cr.set_source_rgba(*G.shade(rgb, 0.7), 0.8)
        cr.set_line_width(1.2)
        for k in (1, 2):
            f = k / 3
            for (a, b), (c, d) in (((top, right), (left, foot)), ((top, left), (right, foot))):
                cr.move_to(a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
                cr.line_to(c[0] + (d[0] - c[0]) * f, c[1] + (d[1] - c[1]) * f)
                cr.stroke()
        cr.restore()
        G.poly(cr, [top, right, foot, left])
        cr.set_source_rgb(*G.shade(rgb, 0.5))
        cr.set_line_width(2.5)
        cr.stroke()
    return draw


def slot_ground():
    """The city's slots' ground: [(name, w, h, draw)]."""
    return [(name, 150, 110, slot_paving(rgb)) for name, rgb in SLOT_PAVING.items()] + \
        [("building_block_tranparent.png", 4, 4, lambda cr, w, h: None)]


def terrain_files():
    """The tileset images and the city's slots' ground, by path under res/:
    [(path, w, h, draw)]."""
    return slot_ground() + [("map/map1.png", 1500, 1500, ground_tiles), ("map/WJ.png", 1500, 1500, decoration_tiles),
            ("map/D-1.png", 600, 600, hill((0.46, 0.52, 0.40))), ("map/D-2.png", 600, 600, hill((0.40, 0.46, 0.54))),
            ("map/D-3.png", 600, 600, hill((0.56, 0.48, 0.38))), ("map/wall.png", 900, 600, wall_block)]
