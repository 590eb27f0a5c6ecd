"""Drawing helpers of the interface pictures, on Cairo surfaces.

Every helper draws into a context whose user space is the picture's pixels,
(0, 0) at the top left. Colours come from look.py; nothing here draws text.
"""
import math

import cairo

import look


def surface(w, h):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))


def radius_for(w, h):
    """The look's corner radius, smaller on small pictures so corners never meet."""
    return max(1.0, min(look.RADIUS, min(w, h) / 4.0))


def rounded(cr, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def tab_outline(cr, x, y, w, h, r):
    """A tab's outline: rounded at the top, square at the foot it stands on."""
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    cr.new_sub_path()
    cr.move_to(x, y + h)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.line_to(x + w, y + h)
    cr.close_path()


def chamfered(cr, x, y, w, h, c):
    """A box with its corners cut off straight, `c` along each side."""
    c = max(0.0, min(c, w / 2.0, h / 2.0))
    cr.new_sub_path()
    cr.move_to(x + c, y)
    for px, py in ((x + w - c, y), (x + w, y + c), (x + w, y + h - c), (x + w - c, y + h), (x + c, y + h),
                   (x, y + h - c), (x, y + c)):
        cr.line_to(px, py)
    cr.close_path()


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(rgb, t=0.25):
    return mix(rgb, (1.0, 1.0, 1.0), t)


def darker(rgb, t=0.35):
    return mix(rgb, (0.0, 0.0, 0.0), t)


# Taller than this, a box is drawn at the size it shows at, not stretched
# from a small picture.
LARGE_BOX = 96


def box(cr, w, h, fill, rim, r=None, stroke=look.STROKE, shadow=True, gloss=True, alpha=1.0):
    """A rounded box: a drop shadow under it, a fill shading top to bottom,
    a rim; the common body of panels, buttons, tabs and slots."""
    r = radius_for(w, h) if r is None else r
    off = look.SHADOW_OFFSET if shadow and min(w, h) > 12 else 0
    bw, bh = w - off, h - off
    if off:
        rounded(cr, off, off, bw, bh, r)
        cr.set_source_rgba(*look.SHADOW, look.SHADOW_ALPHA * alpha)
        cr.fill()
    rounded(cr, 0, 0, bw, bh, r)
    grad = cairo.LinearGradient(0, 0, 0, bh)
    grad.add_color_stop_rgba(0, *lighter(fill, 0.10), alpha)
    grad.add_color_stop_rgba(1, *darker(fill, 0.12), alpha)
    cr.set_source(grad)
    cr.fill_preserve()
    cr.set_source_rgba(*rim, alpha)
    cr.set_line_width(stroke)
    cr.stroke()
    if gloss and bh > 10:
        # A faint light on the upper half, kept inside the rim. On a picture
        # drawn large (a screen's background) it fades out downwards: its
        # edge stood as a band across every screen.
        inset = stroke + 1
        gh = (bh - 2 * inset) * 0.45
        rounded(cr, inset, inset, bw - 2 * inset, gh, max(0.0, r - inset))
        if bh > LARGE_BOX:
            light = cairo.LinearGradient(0, inset, 0, inset + gh)
            light.add_color_stop_rgba(0, 1, 1, 1, 0.08 * alpha)
            light.add_color_stop_rgba(1, 1, 1, 1, 0)
            cr.set_source(light)
        else:
            cr.set_source_rgba(1, 1, 1, 0.08 * alpha)
        cr.fill()
    return bw, bh


def circle(cr, cx, cy, r, fill, rim=None, stroke=look.STROKE):
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source_rgb(*fill)
    if rim is None:
        cr.fill()
        return
    cr.fill_preserve()
    cr.set_source_rgb(*rim)
    cr.set_line_width(stroke)
    cr.stroke()


def polygon(cr, points, rgb, alpha=1.0):
    cr.move_to(*points[0])
    for p in points[1:]:
        cr.line_to(*p)
    cr.close_path()
    cr.set_source_rgba(*rgb, alpha)
    cr.fill()


# Marks: drawn in a square of side s at (x, y), in the ink colour unless told.

def check(cr, x, y, s, rgb=look.INK):
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_width(max(2.0, s * 0.16))
    cr.move_to(x + s * 0.18, y + s * 0.52)
    cr.line_to(x + s * 0.42, y + s * 0.76)
    cr.line_to(x + s * 0.84, y + s * 0.26)
    cr.set_source_rgb(*rgb)
    cr.stroke()


def cross(cr, x, y, s, rgb=look.INK):
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(max(2.0, s * 0.15))
    for a, b, c, d in ((0.24, 0.24, 0.76, 0.76), (0.76, 0.24, 0.24, 0.76)):
        cr.move_to(x + s * a, y + s * b)
        cr.line_to(x + s * c, y + s * d)
    cr.set_source_rgb(*rgb)
    cr.stroke()


def plus(cr, x, y, s, rgb=look.INK):
    t = max(2.0, s * 0.18)
    cr.rectangle(x + (s - t) / 2, y + s * 0.2, t, s * 0.6)
    cr.rectangle(x + s * 0.2, y + (s - t) / 2, s * 0.6, t)
    cr.set_source_rgb(*rgb)
    cr.fill()


def minus(cr, x, y, s, rgb=look.INK):
    t = max(2.0, s * 0.18)
    cr.rectangle(x + s * 0.2, y + (s - t) / 2, s * 0.6, t)
    cr.set_source_rgb(*rgb)
    cr.fill()


def arrow(cr, x, y, w, h, direction, rgb=look.INK):
    """A solid chevron pointing left, right, up or down."""
    pts = {
        "right": [(0.25, 0.12), (0.80, 0.50), (0.25, 0.88), (0.25, 0.64), (0.52, 0.50), (0.25, 0.36)],
        "left": [(0.75, 0.12), (0.20, 0.50), (0.75, 0.88), (0.75, 0.64), (0.48, 0.50), (0.75, 0.36)],
        "up": [(0.12, 0.75), (0.50, 0.20), (0.88, 0.75), (0.64, 0.75), (0.50, 0.48), (0.36, 0.75)],
        "down": [(0.12, 0.25), (0.50, 0.80), (0.88, 0.25), (0.64, 0.25), (0.50, 0.52), (0.36, 0.25)],
    }[direction]
    polygon(cr, [(x + px * w, y + py * h) for px, py in pts], rgb)


def house(cr, x, y, s, rgb=look.INK):
    """A roof over a walled box with a door cut out."""
    polygon(cr, [(x + s * 0.5, y + s * 0.08), (x + s * 0.95, y + s * 0.5), (x + s * 0.05, y + s * 0.5)], rgb)
    cr.rectangle(x + s * 0.18, y + s * 0.48, s * 0.64, s * 0.44)
    cr.rectangle(x + s * 0.58, y + s * 0.62, -s * 0.16, s * 0.30)  # the door, wound the other way
    cr.set_source_rgb(*rgb)
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    cr.fill()


def star(cr, cx, cy, r, rgb, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    polygon(cr, pts, rgb)


def lock(cr, x, y, s, rgb=look.INK):
    cr.set_line_width(max(2.0, s * 0.12))
    cr.arc(x + s / 2, y + s * 0.42, s * 0.2, math.pi, 0)
    cr.set_source_rgb(*rgb)
    cr.stroke()
    rounded(cr, x + s * 0.22, y + s * 0.42, s * 0.56, s * 0.42, s * 0.06)
    cr.fill()


# Digits as seven segments: a, b, c, d, e, f, g (top, top right, bottom
# right, bottom, bottom left, top left, middle).
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digit(cr, ch, x, y, w, h, rgb, rim=None):
    """Draws a digit 0-9 as segments filling the box (no font)."""
    t = max(2.0, min(w, h) * 0.18)
    mid = y + h / 2
    segs = {
        "a": (x + t * 0.6, y, w - 1.2 * t, t),
        "d": (x + t * 0.6, y + h - t, w - 1.2 * t, t),
        "g": (x + t * 0.6, mid - t / 2, w - 1.2 * t, t),
        "f": (x, y + t * 0.6, t, h / 2 - t * 0.6),
        "b": (x + w - t, y + t * 0.6, t, h / 2 - t * 0.6),
        "e": (x, mid, t, h / 2 - t * 0.6),
        "c": (x + w - t, mid, t, h / 2 - t * 0.6),
    }
    for s in SEGMENTS[ch]:
        sx, sy, sw, sh = segs[s]
        rounded(cr, sx, sy, sw, sh, t / 2)
    if rim is not None:
        cr.set_source_rgb(*rim)
        cr.set_line_width(max(1.0, t * 0.35))
        cr.stroke_preserve()
    cr.set_source_rgb(*rgb)
    cr.fill()


# The figures' strokes in a unit box, each a run of pieces: ("to", u, v) a
# line (a move at a run's start), ("arc", u, v, ru, rv, from, to) an arc of an
# ellipse in half turns, ("curve", u1, v1, u2, v2, u3, v3) a curve.
FIGURE_STROKES = {
    "0": [[("arc", 0.5, 0.5, 0.5, 0.5, 0, 2)]],
    "1": [[("to", 0.2, 0.22), ("to", 0.58, 0), ("to", 0.58, 1)]],
    "2": [[("arc", 0.5, 0.28, 0.48, 0.28, 1.05, 2.2), ("to", 0.02, 1), ("to", 1, 1)]],
    "3": [[("arc", 0.5, 0.25, 0.44, 0.25, 1.1, 2.5)], [("arc", 0.5, 0.72, 0.5, 0.28, 1.5, 2.9)]],
    "4": [[("to", 0.74, 1), ("to", 0.74, 0), ("to", 0, 0.7), ("to", 1, 0.7)]],
    "5": [[("to", 0.92, 0), ("to", 0.16, 0), ("to", 0.08, 0.46), ("arc", 0.5, 0.68, 0.5, 0.32, 1.15, 2.85)]],
    "6": [[("to", 0.86, 0.04), ("curve", 0.4, 0.02, 0.02, 0.3, 0.0, 0.68)], [("arc", 0.5, 0.68, 0.5, 0.32, 0, 2)]],
    "7": [[("to", 0, 0), ("to", 1, 0), ("to", 0.38, 1)]],
    "8": [[("arc", 0.5, 0.25, 0.4, 0.25, 0, 2)], [("arc", 0.5, 0.72, 0.5, 0.28, 0, 2)]],
    "9": [[("arc", 0.5, 0.32, 0.5, 0.32, 0, 2)], [("to", 1.0, 0.32), ("curve", 0.98, 0.7, 0.6, 0.98, 0.14, 0.96)]],
}


def figure(cr, ch, x, y, w, h, rgb, width=None):
    """Draws a figure 0-9 in round strokes filling the box, its bowls curved
    as written (no font): read at sizes where segments turn into letters.
    A dark edge under the strokes keeps it apart from any ground."""
    t = width or max(1.5, h * 0.16)
    cr.new_path()
    for run in FIGURE_STROKES[ch]:
        cr.new_sub_path()
        for i, (op, *a) in enumerate(run):
            if op == "to":
                (cr.move_to if i == 0 else cr.line_to)(x + a[0] * w, y + a[1] * h)
            elif op == "curve":
                cr.curve_to(*(x + v * w if k % 2 == 0 else y + v * h for k, v in enumerate(a)))
            else:
                cu, cv, ru, rv, a0, a1 = a
                cr.save()
                cr.translate(x + cu * w, y + cv * h)
                cr.scale(ru * w, rv * h)
                cr.arc(0, 0, 1, a0 * math.pi, a1 * math.pi)
                cr.restore()
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgba(0, 0, 0, 0.6)
    cr.set_line_width(t * 1.7)
    cr.stroke_preserve()
    cr.set_source_rgb(*rgb)
    cr.set_line_width(t)
    cr.stroke()


def mirrored(src):
    """The picture turned over left to right, pixel for pixel."""
    w, h = src.get_width(), src.get_height()
    out = surface(w, h)
    cr = cairo.Context(out)
    cr.translate(w, 0)
    cr.scale(-1, 1)
    cr.set_source_surface(src, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_NEAREST)
    cr.paint()
    return out


# Marks of a button's job, for buttons that bear no title: each in a square
# of side s at (x, y), in one colour, drawn as shapes (no font).

def pencil(cr, x, y, s, rgb=look.INK):
    """A pencil slanting up to the right, its point at the bottom left."""
    cr.save()
    cr.translate(x + s / 2, y + s / 2)
    cr.rotate(-math.pi / 4)
    t = s * 0.2
    cr.rectangle(-s * 0.26, -t / 2, s * 0.56, t)  # the shaft
    cr.rectangle(s * 0.34, -t / 2, s * 0.1, t)  # the rubber, apart from the shaft
    cr.move_to(-s * 0.3, -t / 2)
    cr.line_to(-s * 0.46, 0)
    cr.line_to(-s * 0.3, t / 2)
    cr.close_path()
    cr.set_source_rgb(*rgb)
    cr.fill()
    cr.restore()


def portrait(cr, x, y, s, rgb=look.INK):
    """A head over shoulders in a frame: the player's picture."""
    cr.set_line_width(max(1.5, s * 0.07))
    rounded(cr, x + s * 0.1, y + s * 0.1, s * 0.8, s * 0.8, s * 0.1)
    cr.set_source_rgb(*rgb)
    cr.stroke()
    cr.arc(x + s * 0.5, y + s * 0.4, s * 0.13, 0, 2 * math.pi)
    cr.fill()
    cr.move_to(x + s * 0.24, y + s * 0.86)
    cr.curve_to(x + s * 0.26, y + s * 0.58, x + s * 0.74, y + s * 0.58, x + s * 0.76, y + s * 0.86)
    cr.close_path()
    cr.fill()


def info(cr, x, y, s, rgb=look.INK):
    """An "i": a dot over a stem."""
    t = max(2.0, s * 0.16)
    cr.arc(x + s / 2, y + s * 0.2, t * 0.65, 0, 2 * math.pi)
    cr.set_source_rgb(*rgb)
    cr.fill()
    rounded(cr, x + (s - t) / 2, y + s * 0.38, t, s * 0.5, t * 0.3)
    cr.fill()


def question(cr, x, y, s, rgb=look.INK):
    """A question mark: a hook and a dot."""
    t = max(2.0, s * 0.14)
    cr.set_line_width(t)
    cr.set_line_cap(cairo.LINE_CAP_BUTT)
    cr.arc(x + s / 2, y + s * 0.32, s * 0.2, math.pi, math.pi * 2.35)
    cr.line_to(x + s / 2, y + s * 0.6)
    cr.set_source_rgb(*rgb)
    cr.stroke()
    cr.arc(x + s / 2, y + s * 0.8, t * 0.65, 0, 2 * math.pi)
    cr.fill()


def gear(cr, x, y, s, rgb=look.INK, teeth=8):
    """A cog with a hole in its middle."""
    cx, cy = x + s / 2, y + s / 2
    outer, inner = s * 0.46, s * 0.34
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for r, da in ((inner, -0.5), (outer, -0.3), (outer, 0.3), (inner, 0.5)):
            px, py = cx + r * math.cos(a + da * step * 0.9), cy + r * math.sin(a + da * step * 0.9)
            (cr.move_to if i == 0 and da == -0.5 else cr.line_to)(px, py)
    cr.close_path()
    cr.new_sub_path()
    cr.arc_negative(cx, cy, s * 0.15, 2 * math.pi, 0)
    cr.set_source_rgb(*rgb)
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    cr.fill()


def lines(cr, x, y, s, rgb=look.INK):
    """Three rows, each a bullet and a line: a list."""
    t = max(2.0, s * 0.12)
    cr.set_source_rgb(*rgb)
    for k in (0.25, 0.5, 0.75):
        cr.rectangle(x + s * 0.12, y + s * k - t / 2, t, t)
        cr.rectangle(x + s * 0.12 + t * 1.8, y + s * k - t / 2, s * 0.76 - t * 1.8, t)
    cr.fill()


def plane(cr, x, y, s, rgb=look.INK):
    """A paper plane flying right: what sends."""
    polygon(cr, [(x + s * 0.08, y + s * 0.45), (x + s * 0.92, y + s * 0.12), (x + s * 0.62, y + s * 0.88),
                 (x + s * 0.48, y + s * 0.58), (x + s * 0.78, y + s * 0.26), (x + s * 0.4, y + s * 0.54)], rgb)


def microphone(cr, x, y, s, rgb=look.INK):
    """A microphone on its stand: what records a voice."""
    t = max(1.5, s * 0.08)
    rounded(cr, x + s * 0.36, y + s * 0.08, s * 0.28, s * 0.5, s * 0.14)
    cr.set_source_rgb(*rgb)
    cr.fill()
    cr.set_line_width(t)
    cr.arc(x + s / 2, y + s * 0.42, s * 0.24, 0, math.pi)
    cr.stroke()
    cr.rectangle(x + s / 2 - t / 2, y + s * 0.66, t, s * 0.18)
    cr.rectangle(x + s * 0.32, y + s * 0.84, s * 0.36, t)
    cr.fill()


def play(cr, x, y, s, rgb=look.INK):
    """A triangle pointing right: what plays."""
    polygon(cr, [(x + s * 0.28, y + s * 0.16), (x + s * 0.84, y + s * 0.5), (x + s * 0.28, y + s * 0.84)], rgb)


def globe(cr, x, y, s, rgb=look.INK):
    """A globe with its meridian and parallels: another language."""
    cx, cy, r = x + s / 2, y + s / 2, s * 0.4
    cr.set_line_width(max(1.5, s * 0.07))
    cr.set_source_rgb(*rgb)
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.stroke()
    cr.save()
    cr.translate(cx, cy)
    cr.scale(0.45, 1)
    cr.arc(0, 0, r, 0, 2 * math.pi)
    cr.restore()
    cr.stroke()
    cr.move_to(cx - r, cy)
    cr.line_to(cx + r, cy)
    cr.stroke()


def up_arrow(cr, x, y, s, rgb=look.INK):
    """An arrow pointing up with its shaft: what raises a level."""
    polygon(cr, [(x + s * 0.5, y + s * 0.1), (x + s * 0.86, y + s * 0.5), (x + s * 0.64, y + s * 0.5),
                 (x + s * 0.64, y + s * 0.9), (x + s * 0.36, y + s * 0.9), (x + s * 0.36, y + s * 0.5),
                 (x + s * 0.14, y + s * 0.5)], rgb)


def dots(cr, x, y, s, rgb=look.INK):
    """Three dots in a row: more."""
    cr.set_source_rgb(*rgb)
    for k in (0.2, 0.5, 0.8):
        cr.new_sub_path()
        cr.arc(x + s * k, y + s / 2, max(1.5, s * 0.09), 0, 2 * math.pi)
    cr.fill()


def bolt(cr, x, y, s, rgb=look.INK):
    """A lightning bolt: a skill."""
    polygon(cr, [(x + s * 0.58, y + s * 0.06), (x + s * 0.22, y + s * 0.56), (x + s * 0.46, y + s * 0.56),
                 (x + s * 0.38, y + s * 0.94), (x + s * 0.78, y + s * 0.42), (x + s * 0.54, y + s * 0.42)], rgb)


def eye(cr, x, y, s, rgb=look.INK, shut=False):
    """An eye: what shows a hidden part; struck through, what hides it."""
    cx, cy = x + s / 2, y + s / 2
    t = max(1.5, s * 0.08)
    cr.set_line_width(t)
    cr.set_source_rgb(*rgb)
    cr.move_to(x + s * 0.06, cy)
    cr.curve_to(x + s * 0.3, y + s * 0.16, x + s * 0.7, y + s * 0.16, x + s * 0.94, cy)
    cr.curve_to(x + s * 0.7, y + s * 0.84, x + s * 0.3, y + s * 0.84, x + s * 0.06, cy)
    cr.close_path()
    cr.stroke()
    cr.arc(cx, cy, s * 0.14, 0, 2 * math.pi)
    cr.fill()
    if shut:
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.set_line_width(t * 1.3)
        cr.move_to(x + s * 0.16, y + s * 0.86)
        cr.line_to(x + s * 0.84, y + s * 0.14)
        cr.stroke()


# Emblems' marks of what a thing is, each in a square of side s at (x, y):
# the mark in `rgb`, its details cut out in `back` (the face's colour).

def clock(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A clock face with its two hands: time, a timer, a queue."""
    cx, cy, r = x + s / 2, y + s / 2, s * 0.44
    circle(cr, cx, cy, r, rgb)
    circle(cr, cx, cy, r * 0.78, back)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(max(1.5, s * 0.09))
    cr.move_to(cx, cy - r * 0.58)
    cr.line_to(cx, cy)
    cr.line_to(cx + r * 0.42, cy + r * 0.2)
    cr.set_source_rgb(*rgb)
    cr.stroke()


def sword(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """An upright sword, its point up: attack, battle, war."""
    cx, t = x + s / 2, s * 0.14
    polygon(cr, [(cx, y + s * 0.04), (cx + t / 2, y + s * 0.16), (cx + t / 2, y + s * 0.64),
                 (cx - t / 2, y + s * 0.64), (cx - t / 2, y + s * 0.16)], rgb)
    cr.rectangle(x + s * 0.24, y + s * 0.64, s * 0.52, s * 0.09)  # the guard
    cr.rectangle(cx - s * 0.05, y + s * 0.73, s * 0.1, s * 0.14)  # the grip
    cr.set_source_rgb(*rgb)
    cr.fill()
    circle(cr, cx, y + s * 0.9, s * 0.07, rgb)  # the pommel


def shield(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A heater shield with a band down its middle: defence, protection."""
    def outline(k):
        m = s * k
        cr.move_to(x + m + s * 0.1, y + m + s * 0.08)
        cr.line_to(x + s * 0.9 - m, y + m + s * 0.08)
        cr.line_to(x + s * 0.9 - m, y + s * 0.46)
        cr.curve_to(x + s * 0.9 - m, y + s * 0.72, x + s * 0.7, y + s * 0.86 - m, x + s / 2, y + s * 0.96 - 1.6 * m)
        cr.curve_to(x + s * 0.3, y + s * 0.86 - m, x + m + s * 0.1, y + s * 0.72, x + m + s * 0.1, y + s * 0.46)
        cr.close_path()
    outline(0)
    cr.set_source_rgb(*rgb)
    cr.fill()
    outline(0.1)
    cr.set_source_rgb(*back)
    cr.fill()
    cr.rectangle(x + s * 0.44, y + s * 0.2, s * 0.12, s * 0.6)
    cr.set_source_rgb(*rgb)
    cr.fill()


def coins(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A stack of coins seen from the side, the top one's face up: gold,
    money, a price."""
    cx, rx, ry = x + s / 2, s * 0.36, s * 0.12
    for k in (0.78, 0.62, 0.46):
        cr.save()
        cr.translate(cx, y + s * k)
        cr.scale(rx, ry)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        cr.set_source_rgb(*rgb)
        cr.fill_preserve()
        cr.set_source_rgb(*back)
        cr.set_line_width(max(1.0, s * 0.04))
        cr.stroke()
    cr.save()
    cr.translate(cx, y + s * 0.3)
    cr.scale(rx, ry * 1.6)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    cr.set_source_rgb(*rgb)
    cr.fill_preserve()
    cr.set_source_rgb(*back)
    cr.stroke()


def gift(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A wrapped box with its ribbon and bow: a gift, a reward."""
    cr.rectangle(x + s * 0.14, y + s * 0.34, s * 0.72, s * 0.18)  # the lid
    cr.rectangle(x + s * 0.2, y + s * 0.54, s * 0.6, s * 0.38)  # the box
    cr.set_source_rgb(*rgb)
    cr.fill()
    cr.rectangle(x + s * 0.45, y + s * 0.34, s * 0.1, s * 0.58)  # the ribbon
    cr.set_source_rgb(*back)
    cr.fill()
    cr.set_line_width(max(1.5, s * 0.07))
    cr.set_source_rgb(*rgb)
    for side in (-1, 1):
        cr.save()
        cr.translate(x + s * (0.5 + side * 0.13), y + s * 0.22)
        cr.scale(s * 0.12, s * 0.08)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        cr.stroke()


def flag(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A flag on its pole: a legion, an alliance."""
    cr.rectangle(x + s * 0.18, y + s * 0.06, s * 0.08, s * 0.88)
    cr.set_source_rgb(*rgb)
    cr.fill()
    cr.move_to(x + s * 0.26, y + s * 0.1)
    cr.curve_to(x + s * 0.45, y + s * 0.02, x + s * 0.6, y + s * 0.2, x + s * 0.86, y + s * 0.1)
    cr.line_to(x + s * 0.86, y + s * 0.5)
    cr.curve_to(x + s * 0.6, y + s * 0.6, x + s * 0.45, y + s * 0.42, x + s * 0.26, y + s * 0.5)
    cr.close_path()
    cr.fill()


def crown(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A crown of three points on its band: a king, VIP."""
    polygon(cr, [(x + s * 0.1, y + s * 0.3), (x + s * 0.32, y + s * 0.5), (x + s * 0.5, y + s * 0.18),
                 (x + s * 0.68, y + s * 0.5), (x + s * 0.9, y + s * 0.3), (x + s * 0.82, y + s * 0.72),
                 (x + s * 0.18, y + s * 0.72)], rgb)
    cr.rectangle(x + s * 0.18, y + s * 0.76, s * 0.64, s * 0.1)
    cr.fill()
    for px, py in ((0.1, 0.3), (0.5, 0.18), (0.9, 0.3)):
        circle(cr, x + s * px, y + s * py, s * 0.06, rgb)


def scroll(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A sheet rolled at its top and bottom, lines written on it: mail, a task,
    a quest."""
    cr.rectangle(x + s * 0.22, y + s * 0.16, s * 0.56, s * 0.68)
    cr.set_source_rgb(*rgb)
    cr.fill()
    for k in (0.14, 0.86):
        rounded(cr, x + s * 0.14, y + s * k - s * 0.07, s * 0.72, s * 0.14, s * 0.07)
        cr.fill()
    t = max(1.0, s * 0.06)
    cr.set_source_rgb(*back)
    for k, length in ((0.34, 0.4), (0.48, 0.4), (0.62, 0.28)):
        cr.rectangle(x + s * 0.3, y + s * k, s * length, t)
    cr.fill()


def chart(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """Three bars rising on a base line: a ranking, statistics."""
    cr.set_source_rgb(*rgb)
    for i, height in enumerate((0.32, 0.52, 0.72)):
        cr.rectangle(x + s * (0.16 + i * 0.24), y + s * (0.84 - height), s * 0.18, s * height)
    cr.rectangle(x + s * 0.08, y + s * 0.84, s * 0.84, max(1.5, s * 0.07))
    cr.fill()


def skull(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A skull, its eyes cut out: kills, the dead."""
    cr.arc(x + s / 2, y + s * 0.42, s * 0.34, 0, 2 * math.pi)
    cr.set_source_rgb(*rgb)
    cr.fill()
    rounded(cr, x + s * 0.3, y + s * 0.6, s * 0.4, s * 0.3, s * 0.06)  # the jaw
    cr.fill()
    for side in (-1, 1):
        circle(cr, x + s * (0.5 + side * 0.15), y + s * 0.45, s * 0.09, back)
    polygon(cr, [(x + s * 0.5, y + s * 0.56), (x + s * 0.55, y + s * 0.66), (x + s * 0.45, y + s * 0.66)], back)
    cr.set_line_width(max(1.0, s * 0.04))
    cr.set_source_rgb(*back)
    for k in (0.42, 0.5, 0.58):
        cr.move_to(x + s * k, y + s * 0.74)
        cr.line_to(x + s * k, y + s * 0.9)
    cr.stroke()


def burst(cr, x, y, s, rgb=look.INK):
    """A blast of eight spikes: what destroys."""
    star(cr, x + s / 2, y + s / 2, s * 0.46, rgb, points=8)


def chevrons(cr, x, y, s, rgb=look.INK):
    """Two chevrons one after the other: troops on the march."""
    for k in (-0.2, 0.16):
        arrow(cr, x + k * s, y, s, s, "right", rgb)


def calendar(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A page of days with its two rings: the events' mark."""
    rounded(cr, x + s * 0.08, y + s * 0.16, s * 0.84, s * 0.76, max(1.0, s * 0.08))
    cr.set_source_rgb(*rgb)
    cr.fill()
    # The days: a grid cut out in the face's colour under the page's head.
    cell = s * 0.14
    for row in range(2):
        for col in range(3):
            cr.rectangle(x + s * (0.2 + col * 0.22), y + s * (0.48 + row * 0.2), cell, cell)
    cr.set_source_rgb(*back)
    cr.fill()
    for rx in (0.3, 0.7):
        rounded(cr, x + s * rx - s * 0.05, y + s * 0.06, s * 0.1, s * 0.22, s * 0.05)
        cr.set_source_rgb(*rgb)
        cr.fill()


def helpers(cr, x, y, s, rgb=look.INK):
    """Two members side by side under a plus: the legion's help, members
    speeding one another's work."""
    for cx in (0.3, 0.7):
        cr.arc(x + s * cx, y + s * 0.5, s * 0.11, 0, 2 * math.pi)
        cr.set_source_rgb(*rgb)
        cr.fill()
        cr.move_to(x + s * (cx - 0.19), y + s * 0.92)
        cr.curve_to(x + s * (cx - 0.17), y + s * 0.66, x + s * (cx + 0.17), y + s * 0.66, x + s * (cx + 0.19),
                    y + s * 0.92)
        cr.close_path()
        cr.fill()
    t = s * 0.1
    rounded(cr, x + s * 0.5 - t / 2, y + s * 0.04, t, s * 0.32, t * 0.3)
    cr.fill()
    rounded(cr, x + s * 0.34, y + s * 0.2 - t / 2, s * 0.32, t, t * 0.3)
    cr.fill()


def clipboard(cr, x, y, s, back=look.PANEL):
    """A clipboard: a brown board with a brass clip, a white sheet with
    lines and a check on it; `back` is the face it stands on, outlined in."""
    board = (0.55, 0.36, 0.18)
    rounded(cr, x + s * 0.12, y + s * 0.08, s * 0.76, s * 0.9, s * 0.08)
    cr.set_source_rgb(*board)
    cr.fill_preserve()
    cr.set_source_rgb(*back)
    cr.set_line_width(max(1.0, s * 0.05))
    cr.stroke()
    cr.rectangle(x + s * 0.2, y + s * 0.2, s * 0.6, s * 0.7)
    cr.set_source_rgb(*look.INK)
    cr.fill()
    cr.set_source_rgb(*darker(look.RIM, 0.2))
    cr.set_line_width(max(1.0, s * 0.05))
    for row in (0.42, 0.58, 0.74):
        cr.move_to(x + s * 0.42, y + s * row)
        cr.line_to(x + s * 0.72, y + s * row)
    cr.stroke()
    check(cr, x + s * 0.2, y + s * 0.3, s * 0.24, look.BUTTON["green"])
    rounded(cr, x + s * 0.34, y + s * 0.02, s * 0.32, s * 0.16, s * 0.04)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()


def ingot(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A bar of gold seen from its end and above: the game's gold, the
    currency a price asks (coins are silver's)."""
    polygon(cr, [(x + s * 0.04, y + s * 0.82), (x + s * 0.96, y + s * 0.82), (x + s * 0.76, y + s * 0.22),
                 (x + s * 0.24, y + s * 0.22)], rgb)
    # the top face's near edge, cut in the face's colour near the top, so
    # that small the bar stays one shape (a cut across its middle read "=")
    cr.set_source_rgb(*back)
    cr.set_line_width(max(1.0, s * 0.05))
    cr.move_to(x + s * 0.2, y + s * 0.36)
    cr.line_to(x + s * 0.8, y + s * 0.36)
    cr.stroke()


def topup(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A bar of gold under a plus: gold bought, the recharge."""
    ingot(cr, x, y + s * 0.14, s * 0.78, rgb, back)
    t = s * 0.12
    cr.set_source_rgb(*rgb)
    rounded(cr, x + s * 0.74 - t / 2, y + s * 0.02, t, s * 0.4, t * 0.3)
    cr.fill()
    rounded(cr, x + s * 0.54, y + s * 0.22 - t / 2, s * 0.4, t, t * 0.3)
    cr.fill()


def fund(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A stack of coins under a pennant: a legion's fund."""
    coins(cr, x, y + s * 0.3, s * 0.7, rgb, back)
    flag(cr, x + s * 0.46, y, s * 0.54, rgb, back)


def welfare(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A gift under a pennant: what a legion gives its members for their
    activity."""
    gift(cr, x, y + s * 0.26, s * 0.74, rgb, back)
    flag(cr, x + s * 0.46, y, s * 0.54, rgb, back)


def bullet(cr, x, y, s, rgb=look.INK, back=look.PANEL):
    """A cartridge lying on its side, its tip to the right: the loading bar's
    runner, which its trail follows."""
    top, bottom = y + s * 0.34, y + s * 0.66
    cr.move_to(x + s * 0.08, top)
    cr.line_to(x + s * 0.6, top)
    cr.curve_to(x + s * 0.8, top, x + s * 0.94, y + s * 0.44, x + s * 0.96, y + s * 0.5)
    cr.curve_to(x + s * 0.94, y + s * 0.56, x + s * 0.8, bottom, x + s * 0.6, bottom)
    cr.line_to(x + s * 0.08, bottom)
    cr.close_path()
    cr.set_source_rgb(*rgb)
    cr.fill()
    # the case's mouth and its rim, cut in the face's colour
    cr.set_source_rgb(*back)
    for at in (0.56, 0.18):
        cr.rectangle(x + s * at, top, max(1.0, s * 0.05), bottom - top)
    cr.fill()
