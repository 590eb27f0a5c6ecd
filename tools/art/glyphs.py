"""The shapes of the objects' pictures, drawn with cairo in the one look.

Every picture is a plate (a rounded square on the panel colour, its rim and
glow in the object's quality) with one glyph for the object's kind over it,
and small marks (pips along the foot, bars up the left side, chevrons) that
keep two objects of one kind apart without writing a name or a number.
Coordinates are in a unit square scaled to the picture's side.
"""
import io
import math
import os
import sys

import cairo

import look  # noqa: E402

# Glyph colours beside the look's own: what a player knows a thing by.
FOOD = (0.86, 0.72, 0.26)
WOOD = (0.55, 0.36, 0.18)
STONE = (0.62, 0.64, 0.66)
ORE = (0.36, 0.56, 0.70)
SILVER = (0.82, 0.84, 0.88)
GOLD = (0.96, 0.78, 0.22)
STEEL = (0.74, 0.77, 0.82)
LEATHER = (0.50, 0.33, 0.20)
PAPER = (0.90, 0.85, 0.72)
# The world's building materials (world.py).
WALL = (0.66, 0.63, 0.58)
DARK_STONE = (0.42, 0.43, 0.47)
TIMBER = (0.62, 0.46, 0.30)
WHITE = (0.88, 0.88, 0.86)
SLATE_ROOF = (0.30, 0.38, 0.56)
RED_ROOF = (0.70, 0.26, 0.20)
GREEN_ROOF = (0.26, 0.52, 0.32)
SKIN = (0.87, 0.70, 0.55)
GREEN = look.BAR_FILL["green"]
BLUE = look.BAR_FILL["blue"]
RED = look.BAR_FILL["red"]
YELLOW = look.BAR_FILL["yellow"]

# A wheel of hues for kinds that come in many sorts (gems, materials,
# effects): far enough apart to tell at a glance.
HUES = [
    (0.90, 0.25, 0.25), (0.25, 0.55, 0.95), (0.30, 0.78, 0.40), (0.95, 0.80, 0.25),
    (0.70, 0.40, 0.90), (0.25, 0.80, 0.85), (0.95, 0.55, 0.20), (0.90, 0.45, 0.70),
    (0.60, 0.75, 0.30), (0.45, 0.45, 0.85), (0.80, 0.65, 0.45), (0.55, 0.85, 0.70),
]


def png_of(surface):
    buf = io.BytesIO()
    surface.write_to_png(buf)
    return buf.getvalue()


def shade(rgb, f):
    return tuple(max(0.0, min(1.0, c * f)) for c in rgb)


def rounded(cr, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()


def poly(cr, pts):
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.close_path()


def fill_stroke(cr, rgb, rim=None, width=0.025):
    cr.set_source_rgb(*rgb)
    if rim is None:
        cr.fill()
        return
    cr.fill_preserve()
    cr.set_source_rgb(*rim)
    cr.set_line_width(width)
    cr.stroke()


def lit(cr, rgb, x0, y0, x1, y1):
    """A vertical light-to-dark gradient in one colour, the look's relief."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0, *shade(rgb, 1.25))
    g.add_color_stop_rgb(1, *shade(rgb, 0.75))
    cr.set_source(g)


# --- The plate and the marks --------------------------------------------

def plate(cr, quality, round_=False):
    q = look.QUALITY[max(0, min(quality, len(look.QUALITY) - 1))]
    if round_:
        cr.arc(0.5, 0.5, 0.47, 0, 2 * math.pi)
    else:
        rounded(cr, 0.03, 0.03, 0.94, 0.94, 0.12)
    cr.set_source_rgb(*look.CELL)
    cr.fill_preserve()
    g = cairo.RadialGradient(0.5, 0.45, 0.05, 0.5, 0.5, 0.6)
    g.add_color_stop_rgba(0, *q, 0.45)
    g.add_color_stop_rgba(1, *q, 0.0)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgb(*q)
    cr.set_line_width(0.045)
    cr.stroke()


def pips(cr, n, rgb=look.INK):
    """n dots along the foot, in rows of six."""
    for i in range(n):
        row, col = divmod(i, 6)
        cols = min(6, n - row * 6)
        x = 0.5 + (col - (cols - 1) / 2) * 0.085
        y = 0.88 - row * 0.07
        cr.arc(x, y, 0.028, 0, 2 * math.pi)
        cr.set_source_rgb(*shade(rgb, 0.4))
        cr.fill_preserve()
        cr.set_source_rgb(*rgb)
        cr.set_line_width(0.012)
        cr.fill()


def bars(cr, n, rgb=look.TRIM, x=0.09):
    """n short bars up one side (the left by default)."""
    for i in range(n):
        rounded(cr, x, 0.78 - i * 0.075, 0.09, 0.045, 0.015)
        cr.set_source_rgb(*rgb)
        cr.fill()


def chevrons(cr, n, rgb=look.TRIM):
    """n chevrons in the top right corner: a troop's tier."""
    for i in range(n):
        y = 0.10 + i * 0.07
        cr.move_to(0.74, y)
        cr.line_to(0.81, y + 0.045)
        cr.line_to(0.88, y)
        cr.set_source_rgb(*rgb)
        cr.set_line_width(0.03)
        cr.stroke()


def variant_marks(cr, v):
    """Keeps objects of one kind and quality apart: v = 0 shows nothing, v =
    1..216 shows 1-6 pips, 0-5 bars on the left and 0-5 on the right."""
    if v <= 0:
        return
    ones, sixes, thirty_sixes = (v - 1) % 6, (v - 1) // 6 % 6, (v - 1) // 36
    if thirty_sixes > 5:
        raise ValueError("variant %d has no marks of its own" % v)
    bars(cr, sixes)
    bars(cr, thirty_sixes, look.RIM, 0.82)
    pips(cr, ones + 1)


def blocks(cr, items):
    """Rounded boxes (x, y, w, h, r, rgb, relief) drawn in order, each in its
    colour, with the look's relief where asked."""
    for x, y, w, h, r, rgb, relief in items:
        rounded(cr, x, y, w, h, r)
        if relief:
            lit(cr, rgb, 0, y, 0, y + h)
        else:
            cr.set_source_rgb(*rgb)
        cr.fill()


# --- Glyphs ---------------------------------------------------------------
# Each draws in the middle of the unit square, roughly 0.18..0.82.

def g_food(cr, c=FOOD):
    cr.set_line_width(0.03)
    cr.set_source_rgb(*shade(c, 0.7))
    cr.move_to(0.5, 0.82)
    cr.line_to(0.5, 0.3)
    cr.stroke()
    for i in range(5):
        y = 0.30 + i * 0.09
        for side in (-1, 1):
            cr.save()
            cr.translate(0.5 + side * 0.06, y)
            cr.rotate(side * 0.5)
            cr.scale(0.05, 0.09)
            cr.arc(0, 0, 1, 0, 2 * math.pi)
            cr.restore()
            lit(cr, c, 0, y - 0.09, 0, y + 0.09)
            cr.fill()
    cr.save()
    cr.translate(0.5, 0.22)
    cr.scale(0.045, 0.08)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    cr.set_source_rgb(*c)
    cr.fill()


def g_wood(cr, c=WOOD):
    for i, (x, y) in enumerate([(0.34, 0.62), (0.66, 0.62), (0.5, 0.38)]):
        rounded(cr, x - 0.2, y - 0.1, 0.32, 0.2, 0.09)
        lit(cr, c, 0, y - 0.1, 0, y + 0.1)
        cr.fill()
        cr.arc(x + 0.12, y, 0.095, 0, 2 * math.pi)
        fill_stroke(cr, (0.85, 0.68, 0.45), shade(c, 0.6), 0.02)
        cr.arc(x + 0.12, y, 0.04, 0, 2 * math.pi)
        cr.set_source_rgb(*shade(c, 0.8))
        cr.set_line_width(0.012)
        cr.stroke()


def g_stone(cr, c=STONE):
    for x, y, w, h in [(0.18, 0.55, 0.34, 0.24), (0.48, 0.55, 0.34, 0.24), (0.32, 0.31, 0.36, 0.24)]:
        rounded(cr, x, y, w, h, 0.04)
        lit(cr, c, 0, y, 0, y + h)
        cr.fill_preserve()
        cr.set_source_rgb(*shade(c, 0.5))
        cr.set_line_width(0.018)
        cr.stroke()


def g_crystal(cr, c=ORE):
    for dx, s in [(-0.14, 0.7), (0.14, 0.75), (0, 1.0)]:
        top, w = 0.5 - 0.32 * s, 0.11 * s + 0.03
        pts = [(0.5 + dx, top), (0.5 + dx + w, top + 0.12), (0.5 + dx + w, 0.74), (0.5 + dx, 0.82),
               (0.5 + dx - w, 0.74), (0.5 + dx - w, top + 0.12)]
        poly(cr, pts)
        lit(cr, c, 0.5 + dx - w, top, 0.5 + dx + w, 0.82)
        cr.fill_preserve()
        cr.set_source_rgb(*shade(c, 1.5))
        cr.set_line_width(0.015)
        cr.stroke()


def g_coins(cr, c=SILVER):
    for i in range(3):
        y = 0.70 - i * 0.1
        cr.save()
        cr.translate(0.5, y)
        cr.scale(0.24, 0.09)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        fill_stroke(cr, shade(c, 0.9 + i * 0.08), shade(c, 0.55), 0.018)
    cr.arc(0.5, 0.36, 0.17, 0, 2 * math.pi)
    lit(cr, c, 0, 0.2, 0, 0.52)
    cr.fill_preserve()
    cr.set_source_rgb(*shade(c, 0.55))
    cr.set_line_width(0.02)
    cr.stroke()
    cr.arc(0.5, 0.36, 0.1, 0, 2 * math.pi)
    cr.set_source_rgb(*shade(c, 0.7))
    cr.stroke()


def g_ingot(cr, c=GOLD):
    poly(cr, [(0.22, 0.72), (0.78, 0.72), (0.68, 0.46), (0.32, 0.46)])
    lit(cr, c, 0, 0.46, 0, 0.72)
    cr.fill()
    poly(cr, [(0.32, 0.46), (0.68, 0.46), (0.6, 0.36), (0.4, 0.36)])
    cr.set_source_rgb(*shade(c, 1.3))
    cr.fill()
    cr.set_source_rgb(1, 1, 1)
    cr.set_line_width(0.02)
    for x, y in [(0.7, 0.26), (0.3, 0.3)]:
        cr.move_to(x - 0.05, y)
        cr.line_to(x + 0.05, y)
        cr.move_to(x, y - 0.05)
        cr.line_to(x, y + 0.05)
    cr.stroke()


def g_hourglass(cr, c=BLUE):
    cr.set_source_rgb(*look.TRIM)
    rounded(cr, 0.28, 0.18, 0.44, 0.06, 0.02)
    cr.fill()
    rounded(cr, 0.28, 0.76, 0.44, 0.06, 0.02)
    cr.fill()
    poly(cr, [(0.33, 0.24), (0.67, 0.24), (0.53, 0.5), (0.67, 0.76), (0.33, 0.76), (0.47, 0.5)])
    cr.set_source_rgba(0.85, 0.92, 1.0, 0.35)
    cr.fill_preserve()
    cr.set_source_rgb(*look.RIM)
    cr.set_line_width(0.02)
    cr.stroke()
    poly(cr, [(0.38, 0.3), (0.62, 0.3), (0.5, 0.48)])
    cr.set_source_rgb(*c)
    cr.fill()
    poly(cr, [(0.5, 0.6), (0.64, 0.74), (0.36, 0.74)])
    cr.fill()


def g_shield(cr, c=BLUE):
    cr.move_to(0.5, 0.18)
    cr.curve_to(0.62, 0.24, 0.72, 0.24, 0.78, 0.24)
    cr.curve_to(0.78, 0.55, 0.68, 0.72, 0.5, 0.84)
    cr.curve_to(0.32, 0.72, 0.22, 0.55, 0.22, 0.24)
    cr.curve_to(0.28, 0.24, 0.38, 0.24, 0.5, 0.18)
    cr.close_path()
    lit(cr, c, 0, 0.18, 0, 0.84)
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(0.03)
    cr.stroke()


def g_sword(cr, c=STEEL, angle=-math.pi / 4):
    cr.save()
    cr.translate(0.5, 0.5)
    cr.rotate(angle + math.pi / 4)
    poly(cr, [(-0.035, 0.14), (0.035, 0.14), (0.035, -0.24), (0, -0.32), (-0.035, -0.24)])
    lit(cr, c, -0.04, 0, 0.04, 0)
    cr.fill()
    rounded(cr, -0.12, 0.13, 0.24, 0.045, 0.02)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()
    rounded(cr, -0.025, 0.17, 0.05, 0.12, 0.02)
    cr.set_source_rgb(*LEATHER)
    cr.fill()
    cr.restore()


def curved(cr, start, curves, c, light):
    """A closed outline of Bezier curves, filled with the look's relief
    along the light's line (x0, y0, x1, y1)."""
    cr.move_to(*start)
    for curve in curves:
        cr.curve_to(*curve)
    cr.close_path()
    lit(cr, c, *light)
    cr.fill()


def g_heart(cr, c=RED):
    curved(cr, (0.5, 0.8), [(0.12, 0.55, 0.2, 0.2, 0.5, 0.36), (0.8, 0.2, 0.88, 0.55, 0.5, 0.8)], c,
           (0, 0.2, 0, 0.8))


def g_arrow(cr, c=GREEN):
    """Speed: a swept arrow."""
    for i, a in enumerate((0.5, 1.0)):
        cr.set_source_rgba(*c, a)
        dx = i * 0.14
        poly(cr, [(0.2 + dx, 0.3), (0.42 + dx, 0.5), (0.2 + dx, 0.7), (0.3 + dx, 0.7), (0.52 + dx, 0.5),
                  (0.3 + dx, 0.3)])
        cr.fill()
    poly(cr, [(0.56, 0.3), (0.8, 0.5), (0.56, 0.7), (0.66, 0.5)])
    cr.set_source_rgb(*c)
    cr.fill()


def g_crate(cr, c=WOOD):
    rounded(cr, 0.2, 0.38, 0.6, 0.44, 0.04)
    lit(cr, c, 0, 0.38, 0, 0.82)
    cr.fill_preserve()
    cr.set_source_rgb(*shade(c, 0.5))
    cr.set_line_width(0.025)
    cr.stroke()
    cr.move_to(0.2, 0.6)
    cr.line_to(0.8, 0.6)
    cr.stroke()


def g_chest(cr, c=WOOD, band=look.TRIM, star=False):
    rounded(cr, 0.18, 0.46, 0.64, 0.34, 0.04)
    lit(cr, c, 0, 0.46, 0, 0.8)
    cr.fill()
    cr.move_to(0.18, 0.46)
    cr.curve_to(0.18, 0.22, 0.82, 0.22, 0.82, 0.46)
    cr.close_path()
    lit(cr, shade(c, 1.15), 0, 0.26, 0, 0.46)
    cr.fill()
    cr.set_source_rgb(*band)
    for x in (0.28, 0.68):
        rounded(cr, x, 0.3, 0.05, 0.5, 0.01)
        cr.fill()
    rounded(cr, 0.18, 0.44, 0.64, 0.05, 0.01)
    cr.fill()
    rounded(cr, 0.44, 0.44, 0.12, 0.14, 0.02)
    fill_stroke(cr, shade(band, 1.2), shade(band, 0.6), 0.015)
    if star:
        g_star(cr, 0.5, 0.19, 0.09, YELLOW)


def g_star(cr, x, y, r, c=YELLOW, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    poly(cr, pts)
    fill_stroke(cr, c, shade(c, 0.6), 0.012)


def g_gem(cr, c, sides):
    """A cut stone: its colour and facet count tell its sort."""
    r = 0.3
    top = [(0.5 + r * math.cos(math.pi + i * math.pi / (sides - 1)) * 0.95, 0.42) for i in range(sides)]
    outline = [(0.5 - r, 0.42)] + [(0.5 - r * 0.6, 0.24), (0.5 + r * 0.6, 0.24)] + [(0.5 + r, 0.42), (0.5, 0.84)]
    poly(cr, outline)
    g = cairo.LinearGradient(0.2, 0.24, 0.8, 0.84)
    g.add_color_stop_rgb(0, *shade(c, 1.4))
    g.add_color_stop_rgb(0.5, *c)
    g.add_color_stop_rgb(1, *shade(c, 0.5))
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgb(*shade(c, 1.6))
    cr.set_line_width(0.014)
    cr.stroke()
    for x, _ in top:
        cr.move_to(x, 0.42)
        cr.line_to(0.5, 0.84)
    cr.move_to(0.5 - r, 0.42)
    cr.line_to(0.5 + r, 0.42)
    cr.stroke()


def g_bust(cr, c, emblem):
    """A hero or a portrait: head and shoulders in the class's colour."""
    cr.move_to(0.2, 0.86)
    cr.curve_to(0.2, 0.62, 0.34, 0.56, 0.5, 0.56)
    cr.curve_to(0.66, 0.56, 0.8, 0.62, 0.8, 0.86)
    cr.close_path()
    lit(cr, c, 0, 0.56, 0, 0.86)
    cr.fill()
    cr.arc(0.5, 0.38, 0.15, 0, 2 * math.pi)
    lit(cr, SKIN, 0, 0.23, 0, 0.53)
    cr.fill()
    # hair or helm in a darker tone of the class colour
    cr.arc(0.5, 0.36, 0.16, math.pi, 2 * math.pi)
    cr.set_source_rgb(*shade(c, 0.55))
    cr.fill()
    if emblem:
        cr.save()
        cr.translate(0.5, 0.72)
        cr.scale(0.35, 0.35)
        cr.translate(-0.5, -0.5)
        emblem(cr)
        cr.restore()


def g_troop(cr, arm, c):
    """A troop by its arm: a figure with a rifle, a vehicle, a launcher, a trap."""
    if arm == "infantry":
        cr.arc(0.46, 0.3, 0.08, 0, 2 * math.pi)
        cr.set_source_rgb(*SKIN)
        cr.fill()
        cr.arc(0.46, 0.27, 0.09, math.pi, 2 * math.pi)
        cr.set_source_rgb(*shade(c, 0.7))
        cr.fill()
        rounded(cr, 0.36, 0.4, 0.2, 0.26, 0.05)
        lit(cr, c, 0, 0.4, 0, 0.66)
        cr.fill()
        for x in (0.38, 0.48):
            rounded(cr, x, 0.64, 0.08, 0.18, 0.02)
            cr.set_source_rgb(*shade(c, 0.6))
            cr.fill()
        cr.set_source_rgb(*STEEL)
        cr.set_line_width(0.035)
        cr.move_to(0.36, 0.6)
        cr.line_to(0.78, 0.32)
        cr.stroke()
    elif arm == "vehicle":
        rounded(cr, 0.16, 0.5, 0.68, 0.18, 0.06)
        lit(cr, c, 0, 0.5, 0, 0.68)
        cr.fill()
        rounded(cr, 0.32, 0.38, 0.32, 0.14, 0.05)
        cr.set_source_rgb(*shade(c, 1.15))
        cr.fill()
        cr.set_source_rgb(*STEEL)
        rounded(cr, 0.6, 0.41, 0.26, 0.05, 0.02)
        cr.fill()
        rounded(cr, 0.16, 0.66, 0.68, 0.12, 0.06)
        cr.set_source_rgb(0.2, 0.2, 0.22)
        cr.fill()
        for i in range(5):
            cr.arc(0.24 + i * 0.13, 0.72, 0.035, 0, 2 * math.pi)
            cr.set_source_rgb(*STEEL)
            cr.fill()
    elif arm == "ranged":
        # a launcher on a tripod, its rocket pointing up-right
        cr.set_source_rgb(*shade(c, 0.6))
        cr.set_line_width(0.03)
        for x in (0.3, 0.5, 0.7):
            cr.move_to(0.5, 0.6)
            cr.line_to(x, 0.82)
        cr.stroke()
        cr.save()
        cr.translate(0.5, 0.55)
        cr.rotate(-math.pi / 5)
        rounded(cr, -0.3, -0.07, 0.56, 0.14, 0.05)
        lit(cr, c, 0, -0.07, 0, 0.07)
        cr.fill()
        poly(cr, [(0.26, -0.07), (0.38, 0), (0.26, 0.07)])
        cr.set_source_rgb(*RED)
        cr.fill()
        cr.restore()
    elif arm == "siege":
        cr.arc(0.5, 0.66, 0.14, 0, 2 * math.pi)
        cr.set_source_rgb(*LEATHER)
        cr.fill()
        cr.save()
        cr.translate(0.46, 0.56)
        cr.rotate(-math.pi / 6)
        rounded(cr, -0.06, -0.08, 0.42, 0.16, 0.05)
        lit(cr, c, 0, -0.08, 0, 0.08)
        cr.fill()
        cr.restore()
    elif arm == "trap":
        cr.set_source_rgb(*STEEL)
        for i in range(7):
            x = 0.2 + i * 0.1
            poly(cr, [(x - 0.05, 0.72), (x, 0.36 + (i % 2) * 0.08), (x + 0.05, 0.72)])
            cr.fill()
        rounded(cr, 0.14, 0.7, 0.72, 0.1, 0.03)
        lit(cr, c, 0, 0.7, 0, 0.8)
        cr.fill()
    else:  # a titan: a tall armoured walker
        blocks(cr, [(0.32, 0.26, 0.36, 0.34, 0.08, c, True), (0.42, 0.16, 0.16, 0.12, 0.04, STEEL, False),
                    (0.46, 0.2, 0.08, 0.03, 0.01, RED, False)])
        for x in (0.34, 0.56):
            rounded(cr, x, 0.58, 0.1, 0.26, 0.03)
            cr.set_source_rgb(*shade(c, 0.7))
            cr.fill()
        for x in (0.2, 0.68):
            rounded(cr, x, 0.3, 0.12, 0.3, 0.05)
            cr.set_source_rgb(*STEEL)
            cr.fill()


def g_equip(cr, slot, c, form):
    """A piece of equipment by its slot; form (0..2) varies its outline."""
    metal = shade(STEEL, 0.9 + 0.1 * form)
    if slot == 0:  # weapon
        g_sword(cr, metal, -math.pi / 4 + form * 0.35)
    elif slot == 1:  # helmet
        cr.move_to(0.24, 0.64)
        cr.curve_to(0.24, 0.2, 0.76, 0.2, 0.76, 0.64)
        cr.close_path()
        lit(cr, metal, 0, 0.25, 0, 0.64)
        cr.fill()
        rounded(cr, 0.2, 0.6, 0.6, 0.08, 0.03)
        cr.set_source_rgb(*c)
        cr.fill()
        if form >= 1:
            poly(cr, [(0.47, 0.3), (0.5, 0.12), (0.53, 0.3)])
            cr.set_source_rgb(*c)
            cr.fill()
        if form == 2:
            rounded(cr, 0.46, 0.44, 0.08, 0.24, 0.02)
            cr.set_source_rgb(*shade(metal, 0.6))
            cr.fill()
    elif slot == 2:  # armour: a breastplate
        poly(cr, [(0.3, 0.22), (0.42, 0.26), (0.58, 0.26), (0.7, 0.22), (0.8, 0.36), (0.7, 0.44), (0.68, 0.8),
                  (0.32, 0.8), (0.3, 0.44), (0.2, 0.36)])
        lit(cr, metal, 0, 0.22, 0, 0.8)
        cr.fill()
        cr.set_source_rgb(*c)
        cr.set_line_width(0.03)
        for i in range(form + 1):
            y = 0.5 + i * 0.09
            cr.move_to(0.34, y)
            cr.line_to(0.66, y)
        cr.stroke()
    elif slot == 3:  # boots
        for dx in (-0.13, 0.13):
            poly(cr, [(0.42 + dx, 0.22), (0.56 + dx, 0.22), (0.56 + dx, 0.62), (0.66 + dx, 0.72), (0.66 + dx, 0.8),
                      (0.36 + dx, 0.8), (0.36 + dx, 0.62)])
            lit(cr, shade(LEATHER, 1.0 + 0.15 * form), 0, 0.22, 0, 0.8)
            cr.fill()
            rounded(cr, 0.4 + dx, 0.3, 0.18, 0.05, 0.01)
            cr.set_source_rgb(*c)
            cr.fill()
    else:  # accessories: a ring (even forms) or an amulet (odd)
        if form % 2 == 0:
            cr.arc(0.5, 0.56, 0.2, 0, 2 * math.pi)
            cr.set_source_rgb(*GOLD)
            cr.set_line_width(0.06)
            cr.stroke()
            cr.arc(0.5, 0.34, 0.09, 0, 2 * math.pi)
            fill_stroke(cr, c, shade(GOLD, 0.7), 0.02)
        else:
            cr.set_source_rgb(*GOLD)
            cr.set_line_width(0.025)
            cr.move_to(0.3, 0.2)
            cr.curve_to(0.3, 0.45, 0.7, 0.45, 0.7, 0.2)
            cr.stroke()
            poly(cr, [(0.5, 0.44), (0.66, 0.6), (0.5, 0.82), (0.34, 0.6)])
            fill_stroke(cr, c, GOLD, 0.025)


def g_card(cr, c, cate):
    """A tech card: a card face with its type's sign."""
    rounded(cr, 0.26, 0.16, 0.48, 0.68, 0.05)
    lit(cr, shade(c, 0.8), 0, 0.16, 0, 0.84)
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(0.025)
    cr.stroke()
    cr.save()
    cr.translate(0.5, 0.48)
    cr.scale(0.4, 0.4)
    cr.translate(-0.5, -0.5)
    [lambda: g_sword(cr), lambda: g_shield(cr, STEEL), lambda: g_heart(cr)][cate % 3]()
    cr.restore()


def g_cog(cr, c):
    teeth = 8
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        r = 0.3 if i % 2 == 0 else 0.24
        pts.append((0.5 + r * math.cos(a - 0.15), 0.5 + r * math.sin(a - 0.15)))
        pts.append((0.5 + r * math.cos(a + 0.15), 0.5 + r * math.sin(a + 0.15)))
    poly(cr, pts)
    lit(cr, c, 0, 0.2, 0, 0.8)
    cr.fill()
    cr.arc(0.5, 0.5, 0.13, 0, 2 * math.pi)
    cr.set_source_rgb(*look.CELL)
    cr.fill()


def g_book(cr, c, rune):
    rounded(cr, 0.24, 0.2, 0.52, 0.62, 0.04)
    lit(cr, c, 0, 0.2, 0, 0.82)
    cr.fill()
    rounded(cr, 0.24, 0.2, 0.07, 0.62, 0.02)
    cr.set_source_rgb(*shade(c, 0.6))
    cr.fill()
    cr.save()
    cr.translate(0.53, 0.5)
    cr.scale(0.36, 0.36)
    cr.translate(-0.5, -0.5)
    rune(cr)
    cr.restore()


def g_scroll(cr, c=PAPER, seal=RED):
    rounded(cr, 0.26, 0.22, 0.48, 0.56, 0.03)
    lit(cr, c, 0, 0.22, 0, 0.78)
    cr.fill()
    for y in (0.2, 0.76):
        rounded(cr, 0.2, y, 0.6, 0.07, 0.035)
        cr.set_source_rgb(*shade(c, 0.7))
        cr.fill()
    cr.set_source_rgb(*shade(c, 0.55))
    cr.set_line_width(0.015)
    for i in range(3):
        cr.move_to(0.34, 0.36 + i * 0.08)
        cr.line_to(0.66, 0.36 + i * 0.08)
    cr.stroke()
    cr.arc(0.62, 0.64, 0.07, 0, 2 * math.pi)
    cr.set_source_rgb(*seal)
    cr.fill()


def g_ticket(cr, c):
    cr.move_to(0.18, 0.32)
    cr.line_to(0.82, 0.32)
    cr.line_to(0.82, 0.44)
    cr.arc_negative(0.82, 0.5, 0.06, -math.pi / 2, math.pi / 2)
    cr.line_to(0.82, 0.68)
    cr.line_to(0.18, 0.68)
    cr.line_to(0.18, 0.56)
    cr.arc_negative(0.18, 0.5, 0.06, math.pi / 2, -math.pi / 2)
    cr.close_path()
    lit(cr, c, 0, 0.32, 0, 0.68)
    cr.fill()
    cr.set_source_rgba(1, 1, 1, 0.6)
    cr.set_dash([0.03, 0.025])
    cr.set_line_width(0.012)
    cr.move_to(0.64, 0.34)
    cr.line_to(0.64, 0.66)
    cr.stroke()
    cr.set_dash([])


def g_crown(cr, c=GOLD):
    poly(cr, [(0.2, 0.7), (0.2, 0.34), (0.35, 0.5), (0.5, 0.26), (0.65, 0.5), (0.8, 0.34), (0.8, 0.7)])
    lit(cr, c, 0, 0.26, 0, 0.7)
    cr.fill()
    for x, col in [(0.35, RED), (0.5, BLUE), (0.65, GREEN)]:
        cr.arc(x, 0.62, 0.035, 0, 2 * math.pi)
        cr.set_source_rgb(*col)
        cr.fill()


def g_flag(cr, c, pattern=0):
    cr.set_source_rgb(*look.TRIM)
    rounded(cr, 0.24, 0.16, 0.04, 0.68, 0.015)
    cr.fill()
    cr.move_to(0.28, 0.2)
    cr.curve_to(0.45, 0.14, 0.6, 0.28, 0.78, 0.2)
    cr.line_to(0.78, 0.52)
    cr.curve_to(0.6, 0.6, 0.45, 0.46, 0.28, 0.52)
    cr.close_path()
    lit(cr, c, 0, 0.16, 0, 0.56)
    cr.fill_preserve()
    cr.save()
    cr.clip()
    cr.set_source_rgba(1, 1, 1, 0.55)
    k = pattern % 4
    if k == 1:
        cr.rectangle(0.28, 0.31, 0.5, 0.08)
        cr.fill()
    elif k == 2:
        cr.rectangle(0.47, 0.1, 0.1, 0.5)
        cr.fill()
    elif k == 3:
        cr.arc(0.53, 0.36, 0.07, 0, 2 * math.pi)
        cr.fill()
    cr.restore()


def g_medal(cr, c):
    poly(cr, [(0.36, 0.16), (0.46, 0.16), (0.54, 0.42), (0.44, 0.42)])
    cr.set_source_rgb(*RED)
    cr.fill()
    poly(cr, [(0.54, 0.16), (0.64, 0.16), (0.56, 0.42), (0.46, 0.42)])
    cr.set_source_rgb(*BLUE)
    cr.fill()
    cr.arc(0.5, 0.6, 0.19, 0, 2 * math.pi)
    lit(cr, c, 0, 0.41, 0, 0.79)
    cr.fill()
    g_star(cr, 0.5, 0.6, 0.1, shade(c, 1.3))


def g_clipboard(cr, c):
    blocks(cr, [(0.26, 0.2, 0.48, 0.62, 0.04, LEATHER, True), (0.31, 0.28, 0.38, 0.5, 0.02, PAPER, False),
                (0.42, 0.16, 0.16, 0.08, 0.02, STEEL, False)])
    cr.set_source_rgb(*c)
    cr.set_line_width(0.03)
    for i in range(3):
        y = 0.4 + i * 0.11
        cr.move_to(0.35, y)
        cr.line_to(0.39, y + 0.03)
        cr.line_to(0.45, y - 0.03)
        cr.stroke()
        cr.move_to(0.5, y)
        cr.line_to(0.64, y)
        cr.stroke()


def g_horn(cr, c=GOLD):
    cr.move_to(0.22, 0.44)
    cr.curve_to(0.42, 0.44, 0.6, 0.3, 0.74, 0.22)
    cr.line_to(0.8, 0.66)
    cr.curve_to(0.62, 0.6, 0.42, 0.56, 0.22, 0.56)
    cr.close_path()
    lit(cr, c, 0, 0.22, 0, 0.66)
    cr.fill()


def g_portal(cr, c=BLUE):
    for i, r in enumerate((0.3, 0.22, 0.14)):
        cr.arc(0.5, 0.52, r, 0, 2 * math.pi)
        cr.set_source_rgba(*shade(c, 1 + 0.2 * i), 0.5 + 0.2 * i)
        cr.set_line_width(0.04)
        cr.stroke()
    cr.arc(0.5, 0.52, 0.06, 0, 2 * math.pi)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()


def g_quill(cr, c=PAPER):
    curved(cr, (0.28, 0.8), [(0.36, 0.5, 0.56, 0.24, 0.76, 0.18), (0.72, 0.42, 0.56, 0.62, 0.32, 0.74)], c,
           (0.3, 0.2, 0.7, 0.8))
    cr.set_source_rgb(*shade(c, 0.5))
    cr.set_line_width(0.015)
    cr.move_to(0.28, 0.8)
    cr.line_to(0.66, 0.32)
    cr.stroke()


def g_seat(cr, c):
    rounded(cr, 0.3, 0.18, 0.4, 0.36, 0.05)
    lit(cr, c, 0, 0.18, 0, 0.54)
    cr.fill()
    rounded(cr, 0.24, 0.52, 0.52, 0.12, 0.03)
    cr.set_source_rgb(*shade(c, 1.2))
    cr.fill()
    cr.set_source_rgb(*look.TRIM)
    for x in (0.28, 0.66):
        rounded(cr, x, 0.62, 0.06, 0.2, 0.02)
        cr.fill()


def g_landscape(cr, c):
    """A campaign zone: hills under a sky, the chapter's colour on the peak."""
    rounded(cr, 0.16, 0.2, 0.68, 0.6, 0.06)
    cr.set_source_rgb(*shade(BLUE, 0.8))
    cr.fill()
    poly(cr, [(0.16, 0.8), (0.38, 0.4), (0.52, 0.58), (0.64, 0.46), (0.84, 0.8)])
    lit(cr, c, 0, 0.4, 0, 0.8)
    cr.fill()
    g_flag_small(cr, 0.38, 0.4)


def g_flag_small(cr, x, y):
    cr.set_source_rgb(*look.INK)
    cr.set_line_width(0.015)
    cr.move_to(x, y)
    cr.line_to(x, y - 0.14)
    cr.stroke()
    poly(cr, [(x, y - 0.14), (x + 0.1, y - 0.11), (x, y - 0.08)])
    cr.set_source_rgb(*RED)
    cr.fill()


def g_medallion(cr, c, sides):
    pts = [(0.5 + 0.3 * math.cos(-math.pi / 2 + i * 2 * math.pi / sides),
            0.5 + 0.3 * math.sin(-math.pi / 2 + i * 2 * math.pi / sides)) for i in range(sides)]
    poly(cr, pts)
    lit(cr, c, 0, 0.2, 0, 0.8)
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(0.025)
    cr.stroke()


def g_vip(cr, c):
    """A VIP mark: a gem-set diamond badge on a laurel."""
    cr.set_source_rgb(*GREEN)
    for side in (-1, 1):
        for i in range(4):
            cr.save()
            cr.translate(0.5 + side * (0.22 - i * 0.01), 0.64 - i * 0.1)
            cr.rotate(side * (0.6 + i * 0.15))
            cr.scale(0.04, 0.07)
            cr.arc(0, 0, 1, 0, 2 * math.pi)
            cr.restore()
            cr.fill()
    poly(cr, [(0.5, 0.2), (0.68, 0.42), (0.5, 0.72), (0.32, 0.42)])
    lit(cr, c, 0, 0.2, 0, 0.72)
    cr.fill_preserve()
    cr.set_source_rgb(*GOLD)
    cr.set_line_width(0.03)
    cr.stroke()


def g_field(cr, c, pattern):
    """An alliance flag: the field a badge is set on, a pennant in its colour."""
    cr.move_to(0.12, 0.08)
    cr.line_to(0.88, 0.08)
    cr.line_to(0.88, 0.72)
    cr.line_to(0.5, 0.94)
    cr.line_to(0.12, 0.72)
    cr.close_path()
    lit(cr, c, 0, 0.08, 0, 0.94)
    cr.fill_preserve()
    cr.save()
    cr.clip_preserve()
    cr.set_source_rgba(*shade(c, 0.6), 0.9)
    if pattern == 1:
        poly(cr, [(0.12, 0.08), (0.5, 0.08), (0.5, 0.94), (0.12, 0.72)])
        cr.fill()
    elif pattern >= 2:
        for k in range(4):
            cr.rectangle(0.12, 0.16 + k * 0.2, 0.76, 0.08)
        cr.fill()
    cr.restore()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(0.035)
    cr.stroke()


def g_sign(cr, shape, c):
    """An alliance badge: one sign on a clear ground, laid over a flag."""
    cr.save()
    cr.translate(0.5, 0.5)
    cr.scale(0.8, 0.8)
    cr.translate(-0.5, -0.5)
    [lambda: g_star(cr, 0.5, 0.5, 0.36, c), lambda: g_crown(cr, c), lambda: g_sword(cr, c),
     lambda: g_shield(cr, c), lambda: g_heart(cr, c), lambda: g_arrow(cr, c), lambda: g_cog(cr, c),
     lambda: g_gem(cr, c, 5), lambda: g_star(cr, 0.5, 0.5, 0.36, c, 8)][shape % 9]()
    cr.restore()


def g_emblem(cr, shape, colour_index, c):
    """An alliance badge shown alone: its sign on a field of its own, the
    field dark under a light sign and light under the dark one."""
    hue = HUES[(shape * 5 + colour_index * 3) % len(HUES)]
    if colour_index == 3 and hue[0] > 0.8 and hue[1] < 0.6:  # no red sign on a red field
        hue = HUES[1]
    g_field(cr, hue if colour_index == 4 else shade(hue, 0.5), colour_index % 3)
    cr.save()
    cr.translate(0.5, 0.45)
    cr.scale(0.72, 0.72)
    cr.translate(-0.5, -0.5)
    g_sign(cr, shape, c)
    cr.restore()


# --- Effects' textures ----------------------------------------------------

def radial(circles, stops):
    """A radial gradient between two circles (x0, y0, r0, x1, y1, r1) through
    stops of (offset, (r, g, b), alpha)."""
    g = cairo.RadialGradient(*circles)
    for offset, rgb, alpha in stops:
        g.add_color_stop_rgba(offset, *rgb, alpha)
    return g


def soft_dot(cr, c=(1, 1, 1)):
    cr.set_source(radial((0.5, 0.5, 0, 0.5, 0.5, 0.5), [(0, c, 1), (0.35, c, 0.6), (1, c, 0)]))
    cr.paint()


def spark(cr, c=(1, 1, 1), points=4):
    soft_dot(cr, c)
    cr.set_source_rgba(*c, 0.9)
    for i in range(points):
        a = i * math.pi / points
        cr.save()
        cr.translate(0.5, 0.5)
        cr.rotate(a)
        cr.scale(0.48, 0.04)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        cr.fill()


def rays(cr, c=(1, 0.9, 0.6), count=12, hole=0.0):
    """`count` rays from the middle, fading out to the edge; with a `hole` (a
    radius, the picture's side 1) they are clear inside it and rise from its
    edge as bright as they are there without one, never brighter, so that
    what they ring (an open chest, a window's reward) stays in view."""
    inner = max(0.05, hole)

    def alpha(r):  # the rays' light at a radius, from 0.9 at the middle
        return 0.9 * max(0.0, 1 - (r - 0.05) / 0.45)
    for i in range(count):
        a = i * 2 * math.pi / count
        g = cairo.RadialGradient(0.5, 0.5, inner, 0.5, 0.5, 0.5)
        if hole:
            g.add_color_stop_rgba(0, *c, 0)
            g.add_color_stop_rgba(0.15, *c, alpha(inner + 0.15 * (0.5 - inner)))
        else:
            g.add_color_stop_rgba(0, *c, alpha(inner))
        g.add_color_stop_rgba(1, *c, 0)
        cr.set_source(g)
        cr.move_to(0.5, 0.5)
        cr.arc(0.5, 0.5, 0.5, a - 0.08, a + 0.08)
        cr.close_path()
        cr.fill()


def glint(cr):
    """The button glint: a slanted band of light across a tall picture,
    brightest in its middle."""
    g = cairo.LinearGradient(0, 0, 1, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.85)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    poly(cr, [(0.25, 0), (0.75, 0), (0.55, 1), (0.05, 1)])
    cr.fill()


def sheen(cr):
    """A glint that sweeps along a bar (a picture wider than tall): a soft
    oval of light that fades out well inside its picture's edges, so that it
    stays on the bar's trim it runs along and never shows as a shape over
    what lies above or below the bar."""
    cr.save()
    cr.translate(0.5, 0.5)
    cr.scale(0.46, 0.32)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.55)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.fill()
    cr.restore()


def bulb(cr, c=YELLOW):
    cr.set_source(radial((0.42, 0.4, 0.02, 0.5, 0.5, 0.5),
                         [(0, (1, 1, 0.95), 1), (0.45, c, 1), (0.7, c, 0.5), (1, c, 0)]))
    cr.paint()


def ring(cr, c=(0.5, 0.8, 1.0)):
    """A shield's dome seen from the side: a soft ring brighter at its rim."""
    cr.set_source(radial((0.5, 0.5, 0.2, 0.5, 0.5, 0.5), [(0, c, 0.05), (0.8, c, 0.35), (0.95, c, 0.9), (1, c, 0)]))
    cr.arc(0.5, 0.5, 0.5, 0, 2 * math.pi)
    cr.fill()


def smoke(cr, c=(0.5, 0.5, 0.52)):
    for x, y, r in [(0.4, 0.55, 0.25), (0.6, 0.5, 0.22), (0.5, 0.38, 0.2)]:
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        g.add_color_stop_rgba(0, *c, 0.7)
        g.add_color_stop_rgba(1, *c, 0)
        cr.set_source(g)
        cr.arc(x, y, r, 0, 2 * math.pi)
        cr.fill()


def flame(cr, c=(1.0, 0.55, 0.15)):
    cr.move_to(0.5, 0.1)
    cr.curve_to(0.75, 0.4, 0.8, 0.7, 0.5, 0.9)
    cr.curve_to(0.2, 0.7, 0.25, 0.4, 0.5, 0.1)
    g = cairo.RadialGradient(0.5, 0.7, 0.02, 0.5, 0.6, 0.45)
    g.add_color_stop_rgba(0, 1, 0.95, 0.7, 1)
    g.add_color_stop_rgba(0.5, *c, 0.9)
    g.add_color_stop_rgba(1, *c, 0)
    cr.set_source(g)
    cr.fill()



# --- Faces, shards, blueprints and the tools of the items -------------------

FACE_SKIN = [(0.96, 0.80, 0.66), (0.87, 0.70, 0.55), (0.74, 0.55, 0.40), (0.58, 0.40, 0.28), (0.42, 0.29, 0.20)]
FACE_HAIR = [(0.12, 0.10, 0.09), (0.36, 0.22, 0.12), (0.70, 0.52, 0.26), (0.62, 0.26, 0.14), (0.80, 0.80, 0.78),
             (0.25, 0.25, 0.30)]
FACE_GEAR = ["none", "cap", "beret", "helmet", "bandana", "hood", "peaked", "none"]


def face_traits(seed):
    """The traits of the face a number stands for: the digits of a mixed
    radix, so that neighbouring numbers differ in several at once."""
    n = (seed * 2654435761) % 4294967296
    n = n ^ (n >> 13)
    traits = {}
    for key, count in (("shape", 4), ("skin", len(FACE_SKIN)), ("hair", len(FACE_HAIR)), ("style", 5),
                       ("gear", len(FACE_GEAR)), ("coat", len(HUES)), ("beard", 3)):
        traits[key] = n % count
        n //= count
    # The coat follows the number itself, so that twelve numbers in a row
    # (the officers) wear twelve colours, and the headgear does too: two
    # numbers in a row never share both.
    traits["coat"] = seed % len(HUES)
    traits["gear"] = (traits["gear"] + seed * 3) % len(FACE_GEAR)
    return traits


def g_face(cr, seed, coat=None):
    """A face of its own for a person: its shape, skin, hair, headgear and
    coat come from the number (face_traits)."""
    t = face_traits(seed)
    coat = coat or HUES[t["coat"]]
    skin = FACE_SKIN[t["skin"]]
    hair = FACE_HAIR[t["hair"]]
    # shoulders in the coat's colour, a collar in its dark tone
    cr.move_to(0.14, 0.97)
    cr.curve_to(0.14, 0.7, 0.3, 0.64, 0.5, 0.64)
    cr.curve_to(0.7, 0.64, 0.86, 0.7, 0.86, 0.97)
    cr.close_path()
    lit(cr, coat, 0, 0.64, 0, 0.97)
    cr.fill()
    poly(cr, [(0.4, 0.65), (0.5, 0.78), (0.6, 0.65)])
    cr.set_source_rgb(*shade(coat, 0.5))
    cr.fill()
    rx, ry = [(0.17, 0.2), (0.15, 0.22), (0.19, 0.19), (0.16, 0.2)][t["shape"]]
    cx, cy = 0.5, 0.44
    if t["style"] == 1:  # long hair behind the face
        rounded(cr, cx - rx - 0.04, cy - 0.1, 2 * rx + 0.08, 0.34, 0.08)
        cr.set_source_rgb(*hair)
        cr.fill()
    cr.save()
    cr.translate(cx, cy)
    cr.scale(rx, ry)
    if t["shape"] == 2:  # a square jaw
        rounded(cr, -1, -1, 2, 2, 0.6)
    else:
        cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    lit(cr, skin, 0, cy - ry, 0, cy + ry)
    cr.fill()
    # eyes and a mouth
    cr.set_source_rgb(0.12, 0.1, 0.1)
    for dx in (-0.065, 0.065):
        cr.arc(cx + dx, cy, 0.022, 0, 2 * math.pi)
        cr.fill()
    cr.set_line_width(0.02)
    cr.move_to(cx - 0.05, cy + 0.1)
    cr.line_to(cx + 0.05, cy + 0.1)
    cr.stroke()
    if t["beard"] == 1:
        cr.move_to(cx - rx, cy + 0.02)
        cr.curve_to(cx - rx, cy + ry + 0.06, cx + rx, cy + ry + 0.06, cx + rx, cy + 0.02)
        cr.curve_to(cx + rx * 0.5, cy + ry * 0.6, cx - rx * 0.5, cy + ry * 0.6, cx - rx, cy + 0.02)
        cr.set_source_rgb(*hair)
        cr.fill()
    elif t["beard"] == 2:
        rounded(cr, cx - 0.07, cy + 0.06, 0.14, 0.03, 0.015)
        cr.set_source_rgb(*hair)
        cr.fill()
    gear = FACE_GEAR[t["gear"]]
    top = cy - ry
    if gear == "none" or gear == "bandana":
        if t["style"] != 2:  # bald shows none
            cr.arc(cx, cy - 0.02, rx + 0.01, math.pi, 2 * math.pi)
            cr.set_source_rgb(*hair)
            cr.fill()
            if t["style"] == 3:  # a crest
                rounded(cr, cx - 0.03, top - 0.1, 0.06, 0.14, 0.03)
                cr.fill()
            elif t["style"] == 4:  # a side parting
                poly(cr, [(cx - rx - 0.01, cy - 0.02), (cx - rx - 0.01, cy + 0.08), (cx - rx + 0.06, cy - 0.02)])
                cr.fill()
        if gear == "bandana":
            rounded(cr, cx - rx - 0.01, top + 0.05, 2 * rx + 0.02, 0.06, 0.02)
            cr.set_source_rgb(*RED)
            cr.fill()
        return
    gear_rgb = {"cap": shade(coat, 0.8), "beret": shade(coat, 0.6), "helmet": (0.42, 0.46, 0.34),
                "hood": shade(coat, 1.1), "peaked": (0.2, 0.22, 0.3)}[gear]
    if gear == "cap":
        cr.arc(cx, cy - 0.04, rx + 0.02, math.pi, 2 * math.pi)
        cr.set_source_rgb(*gear_rgb)
        cr.fill()
        rounded(cr, cx - 0.02, cy - 0.07, rx + 0.14, 0.04, 0.02)
        cr.fill()
    elif gear == "beret":
        cr.save()
        cr.translate(cx + 0.03, top + 0.04)
        cr.scale(rx + 0.06, 0.07)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        cr.set_source_rgb(*gear_rgb)
        cr.fill()
    elif gear == "helmet":
        cr.arc(cx, cy - 0.02, rx + 0.04, math.pi, 2 * math.pi)
        cr.set_source_rgb(*gear_rgb)
        cr.fill()
        rounded(cr, cx - rx - 0.06, cy - 0.04, 2 * rx + 0.12, 0.04, 0.02)
        cr.fill()
    elif gear == "hood":
        cr.arc(cx, cy + 0.02, rx + 0.06, math.pi * 0.9, math.pi * 2.1)
        cr.set_line_width(0.07)
        cr.set_source_rgb(*gear_rgb)
        cr.stroke()
    else:  # a peaked officer's cap with a brass badge
        poly(cr, [(cx - rx - 0.04, cy - 0.06), (cx - rx + 0.02, top - 0.06), (cx + rx - 0.02, top - 0.06),
                  (cx + rx + 0.04, cy - 0.06)])
        cr.set_source_rgb(*gear_rgb)
        cr.fill()
        cr.arc(cx, top, 0.03, 0, 2 * math.pi)
        cr.set_source_rgb(*look.TRIM)
        cr.fill()


def g_hostess(cr):
    """The game's own adviser, the secretary: long dark hair framing her
    face, a headset's band and microphone, a navy coat with brass lapels.
    Her face stands for the game itself (its notices, the challenges she
    sets) and for a portrait not yet shown."""
    hair = (0.20, 0.12, 0.10)
    coat = (0.18, 0.24, 0.42)
    cx, cy = 0.5, 0.42
    # the hair falling behind the face to the shoulders
    cr.move_to(cx - 0.24, 0.74)
    cr.curve_to(cx - 0.3, 0.46, cx - 0.26, 0.16, cx, 0.16)
    cr.curve_to(cx + 0.26, 0.16, cx + 0.3, 0.46, cx + 0.24, 0.74)
    cr.close_path()
    lit(cr, hair, 0, 0.16, 0, 0.74)
    cr.fill()
    # shoulders in the coat, brass lapels over a white collar
    cr.move_to(0.14, 0.97)
    cr.curve_to(0.14, 0.72, 0.3, 0.66, 0.5, 0.66)
    cr.curve_to(0.7, 0.66, 0.86, 0.72, 0.86, 0.97)
    cr.close_path()
    lit(cr, coat, 0, 0.66, 0, 0.97)
    cr.fill()
    poly(cr, [(0.42, 0.66), (0.5, 0.8), (0.58, 0.66)])
    cr.set_source_rgb(*WHITE)
    cr.fill()
    cr.set_source_rgb(*look.TRIM)
    for side in (-1, 1):
        poly(cr, [(0.5 + side * 0.08, 0.66), (0.5 + side * 0.02, 0.82), (0.5 + side * 0.16, 0.74)])
        cr.fill()
    cr.arc(0.5, 0.86, 0.025, 0, 2 * math.pi)
    cr.fill()
    # the face, oval, with eyes, brows and a smile
    cr.save()
    cr.translate(cx, cy + 0.02)
    cr.scale(0.15, 0.19)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    lit(cr, FACE_SKIN[0], 0, cy - 0.17, 0, cy + 0.21)
    cr.fill()
    cr.set_source_rgb(0.14, 0.1, 0.1)
    for dx in (-0.06, 0.06):
        cr.arc(cx + dx, cy + 0.03, 0.02, 0, 2 * math.pi)
        cr.fill()
    cr.set_line_width(0.016)
    cr.arc(cx, cy + 0.08, 0.05, 0.2 * math.pi, 0.8 * math.pi)
    cr.set_source_rgb(0.72, 0.28, 0.3)
    cr.stroke()
    # the fringe swept to one side
    cr.move_to(cx - 0.16, cy + 0.0)
    cr.curve_to(cx - 0.16, cy - 0.2, cx + 0.12, cy - 0.24, cx + 0.17, cy - 0.04)
    cr.curve_to(cx + 0.06, cy - 0.12, cx - 0.06, cy - 0.08, cx - 0.16, cy + 0.0)
    cr.set_source_rgb(*hair)
    cr.fill()
    # the headset: a band over the head, an earpiece, the microphone's arm
    cr.set_line_width(0.03)
    cr.arc(cx, cy + 0.02, 0.2, 1.05 * math.pi, 1.95 * math.pi)
    cr.set_source_rgb(0.12, 0.12, 0.14)
    cr.stroke()
    rounded(cr, cx + 0.15, cy - 0.02, 0.07, 0.12, 0.03)
    cr.set_source_rgb(0.12, 0.12, 0.14)
    cr.fill()
    cr.move_to(cx + 0.18, cy + 0.09)
    cr.curve_to(cx + 0.17, cy + 0.16, cx + 0.12, cy + 0.17, cx + 0.06, cy + 0.15)
    cr.set_line_width(0.02)
    cr.stroke()
    cr.arc(cx + 0.05, cy + 0.15, 0.025, 0, 2 * math.pi)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()


def shard_outline(cr):
    """A broken piece: the outline a shard's picture is cut to."""
    poly(cr, [(0.16, 0.2), (0.42, 0.1), (0.58, 0.2), (0.86, 0.14), (0.8, 0.5), (0.9, 0.84), (0.56, 0.78),
              (0.3, 0.9), (0.2, 0.62), (0.1, 0.46)])


def shard_of(cr, draw, ground=None):
    """`draw` cut to a shard over `ground`, with a brass rim and a crack
    across it."""
    cr.save()
    shard_outline(cr)
    cr.clip()
    cr.set_source_rgb(*(ground or shade(look.CELL, 1.25)))
    cr.paint()
    draw()
    cr.restore()
    shard_outline(cr)
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(0.035)
    cr.stroke()
    cr.move_to(0.58, 0.2)
    cr.line_to(0.5, 0.42)
    cr.line_to(0.6, 0.56)
    cr.line_to(0.56, 0.78)
    cr.set_source_rgba(*look.TRIM, 0.8)
    cr.set_line_width(0.02)
    cr.stroke()


def g_blueprint(cr, draw, paper=None):
    """A blueprint: a blue sheet with a grid and a corner turned, with what
    it builds drawn over it in white lines."""
    rounded(cr, 0.16, 0.16, 0.68, 0.68, 0.03)
    cr.set_source_rgb(*(paper or (0.16, 0.36, 0.66)))
    cr.fill()
    cr.set_source_rgba(1, 1, 1, 0.25)
    cr.set_line_width(0.008)
    for k in range(1, 6):
        cr.move_to(0.16 + k * 0.113, 0.16)
        cr.line_to(0.16 + k * 0.113, 0.84)
        cr.move_to(0.16, 0.16 + k * 0.113)
        cr.line_to(0.84, 0.16 + k * 0.113)
    cr.stroke()
    poly(cr, [(0.84, 0.7), (0.84, 0.84), (0.7, 0.84)])
    cr.set_source_rgb(0.75, 0.85, 0.96)
    cr.fill()
    cr.save()
    cr.translate(0.5, 0.5)
    cr.scale(0.78, 0.78)
    cr.translate(-0.5, -0.5)
    draw()
    cr.restore()


def g_key(cr, c=GOLD, bit=None):
    """A key: a ring bow, a shaft, wards; `bit` draws what it opens in the bow."""
    cr.arc(0.34, 0.36, 0.14, 0, 2 * math.pi)
    cr.arc_negative(0.34, 0.36, 0.07, 2 * math.pi, 0)
    lit(cr, c, 0, 0.22, 0, 0.5)
    cr.fill()
    cr.save()
    cr.translate(0.34, 0.36)
    cr.rotate(math.pi / 4)
    rounded(cr, 0.12, -0.035, 0.46, 0.07, 0.02)
    cr.set_source_rgb(*c)
    cr.fill()
    for x, h in ((0.42, 0.12), (0.52, 0.09)):
        cr.rectangle(x, 0.0, 0.05, h)
        cr.fill()
    cr.restore()
    if bit:
        cr.save()
        cr.translate(0.66, 0.3)
        cr.scale(0.3, 0.3)
        cr.translate(-0.5, -0.5)
        bit()
        cr.restore()


def g_tongs(cr, c=STEEL, gem=(0.3, 0.78, 0.4)):
    """A gem extractor: pincers holding a stone."""
    cr.set_line_width(0.06)
    cr.set_source_rgb(*c)
    for side in (-1, 1):
        cr.move_to(0.5 + side * 0.2, 0.84)
        cr.curve_to(0.5 + side * 0.16, 0.6, 0.5 + side * 0.02, 0.5, 0.5 + side * 0.1, 0.32)
        cr.stroke()
    cr.arc(0.5, 0.6, 0.04, 0, 2 * math.pi)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()
    cr.save()
    cr.translate(0.5, 0.26)
    cr.scale(0.42, 0.42)
    cr.translate(-0.5, -0.5)
    g_gem(cr, gem, 5)
    cr.restore()


def g_wrench(cr, c=STEEL):
    """Parts: a wrench across a cog."""
    cr.save()
    cr.translate(0.58, 0.58)
    cr.scale(0.7, 0.7)
    cr.translate(-0.5, -0.5)
    g_cog(cr, shade(c, 0.8))
    cr.restore()
    cr.save()
    cr.translate(0.42, 0.42)
    cr.rotate(-math.pi / 4)
    rounded(cr, -0.04, -0.05, 0.08, 0.38, 0.03)
    cr.set_source_rgb(*c)
    cr.fill()
    cr.arc(0, -0.1, 0.1, 0, 2 * math.pi)
    cr.fill()
    rounded(cr, -0.035, -0.25, 0.07, 0.14, 0.01)
    cr.set_source_rgb(*look.CELL)
    cr.fill()
    cr.restore()


def g_core(cr, c=(0.35, 0.85, 1.0)):
    """An enhancement core: a glowing orb in a brass cage."""
    cr.set_source(radial((0.46, 0.44, 0.02, 0.5, 0.5, 0.24), [(0, (1, 1, 1), 1), (0.5, c, 1), (1, c, 0.2)]))
    cr.arc(0.5, 0.5, 0.22, 0, 2 * math.pi)
    cr.fill()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(0.03)
    cr.arc(0.5, 0.5, 0.26, 0, 2 * math.pi)
    cr.stroke()
    for a in (0, math.pi / 2):
        cr.save()
        cr.translate(0.5, 0.5)
        cr.rotate(a)
        cr.scale(0.1, 0.26)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        cr.stroke()


def g_hammer(cr, c=STEEL):
    """A demolition order: a sledgehammer over broken bricks."""
    for x, y in ((0.2, 0.7), (0.42, 0.74), (0.62, 0.7)):
        rounded(cr, x, y, 0.18, 0.1, 0.02)
        cr.set_source_rgb(*RED_ROOF)
        cr.fill()
    cr.save()
    cr.translate(0.5, 0.46)
    cr.rotate(-0.6)
    rounded(cr, -0.03, -0.08, 0.06, 0.42, 0.02)
    cr.set_source_rgb(*LEATHER)
    cr.fill()
    rounded(cr, -0.16, -0.2, 0.32, 0.14, 0.03)
    lit(cr, c, 0, -0.2, 0, -0.06)
    cr.fill()
    cr.restore()


def g_refresh(cr, c=GREEN):
    """Two arrows chasing round a circle: a refresh or a reset."""
    cr.set_line_width(0.06)
    cr.set_source_rgb(*c)
    for a0 in (0.2, math.pi + 0.2):
        cr.arc(0.5, 0.5, 0.24, a0, a0 + math.pi - 0.6)
        cr.stroke()
        a1 = a0 + math.pi - 0.6
        x, y = 0.5 + 0.24 * math.cos(a1), 0.5 + 0.24 * math.sin(a1)
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        poly(cr, [(x + tx * 0.1, y + ty * 0.1), (x + nx * 0.08, y + ny * 0.08), (x - nx * 0.08, y - ny * 0.08)])
        cr.fill()


def g_stamp(cr, draw, c=RED):
    """A permit or an order: a paper with a round seal bearing what it allows."""
    rounded(cr, 0.22, 0.16, 0.56, 0.68, 0.03)
    lit(cr, PAPER, 0, 0.16, 0, 0.84)
    cr.fill()
    cr.set_source_rgb(*shade(PAPER, 0.55))
    cr.set_line_width(0.015)
    for k in range(2):
        cr.move_to(0.3, 0.26 + k * 0.07)
        cr.line_to(0.7, 0.26 + k * 0.07)
    cr.stroke()
    cr.arc(0.5, 0.6, 0.2, 0, 2 * math.pi)
    cr.set_source_rgb(*c)
    cr.fill()
    cr.save()
    cr.translate(0.5, 0.6)
    cr.scale(0.34, 0.34)
    cr.translate(-0.5, -0.5)
    draw()
    cr.restore()


def g_sack(cr, c):
    """A pack of a resource: a tied sack in the resource's colour."""
    cr.move_to(0.3, 0.34)
    cr.curve_to(0.1, 0.5, 0.14, 0.86, 0.5, 0.86)
    cr.curve_to(0.86, 0.86, 0.9, 0.5, 0.7, 0.34)
    cr.close_path()
    lit(cr, c, 0, 0.34, 0, 0.86)
    cr.fill()
    poly(cr, [(0.36, 0.34), (0.3, 0.18), (0.5, 0.26), (0.7, 0.18), (0.64, 0.34)])
    cr.set_source_rgb(*shade(c, 0.8))
    cr.fill()
    rounded(cr, 0.34, 0.31, 0.32, 0.05, 0.02)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()


def length_ring(cr, fraction, c):
    """How long a speed-up is: an arc round the picture, full for the longest."""
    cr.set_line_width(0.07)
    cr.set_source_rgba(*look.INK, 0.15)
    cr.arc(0.5, 0.5, 0.4, 0, 2 * math.pi)
    cr.stroke()
    cr.set_source_rgb(*c)
    cr.arc(0.5, 0.5, 0.4, -math.pi / 2, -math.pi / 2 + 2 * math.pi * max(0.08, min(1.0, fraction)))
    cr.stroke()


def length_pie(cr, fraction, c):
    """How long a speed-up is, as a clock face shows it: a wedge from twelve
    o'clock, full for the longest; a step of it is wide enough to read small."""
    cr.arc(0.5, 0.5, 0.42, 0, 2 * math.pi)
    cr.set_source_rgba(*look.INK, 0.6)
    cr.fill()
    cr.move_to(0.5, 0.5)
    cr.arc(0.5, 0.5, 0.42, -math.pi / 2, -math.pi / 2 + 2 * math.pi * max(0.04, min(1.0, fraction)))
    cr.close_path()
    cr.set_source_rgb(*c)
    cr.fill()


def corner_tab(cr, v):
    """A mark that keeps numbered objects apart even when small: a quarter
    disc in one of the wheel's hues in one of the four corners."""
    if v <= 0:
        return
    rgb = HUES[(v - 1) % len(HUES)]
    corner = ((v - 1) // len(HUES)) % 4
    x, y = [(0.03, 0.03), (0.97, 0.03), (0.03, 0.97), (0.97, 0.97)][corner]
    a0 = [0, math.pi / 2, -math.pi / 2, math.pi][corner]
    cr.move_to(x, y)
    cr.arc(x, y, 0.3, a0, a0 + math.pi / 2)
    cr.close_path()
    cr.set_source_rgba(*rgb, 0.9)
    cr.fill()


def level_bar(cr, n, most, rgb=YELLOW, left=0.18, width=0.64, height=0.1):
    """A level of `most` as segments along the foot, the first n lit: wide
    enough to read where pips of a pixel would vanish."""
    w = width / most
    for k in range(most):
        rounded(cr, left + k * w, 0.9 - height, w - 0.02, height, 0.02)
        if k < n:
            cr.set_source_rgb(*rgb)
        else:
            cr.set_source_rgba(*look.INK, 0.18)
        cr.fill()


def badge(cr, rgb, sign=None, x=0.8, y=0.2, r=0.14):
    """A round badge in a corner with a sign in it: a kind within a kind."""
    cr.arc(x, y, r, 0, 2 * math.pi)
    cr.set_source_rgb(*rgb)
    cr.fill_preserve()
    cr.set_source_rgb(*shade(rgb, 0.5))
    cr.set_line_width(0.02)
    cr.stroke()
    if sign:
        cr.save()
        cr.translate(x, y)
        cr.scale(r * 1.5, r * 1.5)
        cr.translate(-0.5, -0.5)
        sign()
        cr.restore()


def g_lens(cr, c=STEEL):
    """A magnifying glass, its lens over the middle."""
    cr.set_line_width(0.05)
    cr.set_source_rgb(*c)
    cr.arc(0.44, 0.44, 0.2, 0, 2 * math.pi)
    cr.stroke()
    cr.arc(0.44, 0.44, 0.18, 0, 2 * math.pi)
    cr.set_source_rgba(0.8, 0.9, 1.0, 0.25)
    cr.fill()
    cr.set_line_width(0.08)
    cr.set_source_rgb(*LEATHER)
    cr.move_to(0.6, 0.6)
    cr.line_to(0.8, 0.8)
    cr.stroke()
