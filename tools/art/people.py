"""The city's walkers, cars, flyers and signboards, and the buildings' loops,
in the one look (tools/art/look.py).

`sheets(tables_dir)` gives {sheet: [(frame name, w, h, draw)]} with the frame
lists the city's kinds play (src/app/kit/people) and the building views'
loops ("<type>_ani", the frames the building animation table names);
`TEXTURES` the texture each sheet names; `pictures()` the images asked as
files [(path, w, h, draw)]; `files()` the board light's armature. A walk is
one cycle over all of its frames, so no two frames in a row are alike; the
kinds differ by clothes and what they carry, never by a written word.
"""
import json
import math

import cairo

import glyphs as G
import world
from glyphs import look

TAU, INK_DARK = world.TAU, world.INK_DARK

# The loops the building animation table plays, {type: [(tag, frames)]}, and
# the tags that show the work look; the layouts place them by these.
ANIMATIONS = world.building_layouts.ANIMATIONS
WORK_TAGS = world.building_layouts.WORK_TAGS


# --- A figure -----------------------------------------------------------------
# Screen headings (image y down) by the walkers' direction words; the views
# mirror the left ones for the right.
HEADINGS = {"Xia": (0.0, 1.0), "Zuoxia": (-0.8, 0.6), "Zuo": (-1.0, 0.0), "Zuoshang": (-0.8, -0.6),
            "Shang": (0.0, -1.0)}
ORDER = ["Xia", "Zuoxia", "Zuo", "Zuoshang", "Shang"]
HAIR = (0.30, 0.20, 0.14)


def figure(cr, w, h, heading, phase, coat, legs=(0.24, 0.22, 0.28), hat=None, dress=False, gear=None,
           lean=0.0, fall=0.0):
    """A standing person filling a w x h picture, facing `heading` (dx, dy),
    at `phase` (0..1) of a step; `lean` tips it forward (aiming, working),
    `fall` (0..1) lays it down. `gear(cr, u, facing)` draws what it holds."""
    dx, dy = heading
    u = min(w / 28.0, h / 44.0)
    swing = math.sin(phase * TAU)
    cr.save()
    cr.translate(w / 2, h - 2 * u)
    if fall:
        # Topples backwards about the feet, shrunk to stay in the picture.
        cr.rotate(fall * (math.pi / 2) * (1 if dx <= 0 else -1))
        cr.scale(1 - 0.35 * fall, 1 - 0.35 * fall)
    cr.translate(lean * 3 * u * (dx if dx else 1), 0)
    # Legs: stride along the heading sideways, a lift seen from the front.
    side = abs(dx) > 0.3
    for k, sgn in enumerate((-1, 1)):
        if side:
            x0 = sgn * 1.2 * u + swing * sgn * 3.5 * u * (1 if dx < 0 else -1)
            y1 = 0
        else:
            x0 = sgn * 2.6 * u
            y1 = -max(0.0, swing * sgn) * 2.5 * u
        G.rounded(cr, x0 - 1.7 * u, -14 * u + y1, 3.4 * u, 14 * u, 1.2 * u)
        cr.set_source_rgb(*G.shade(legs, 0.85 if k else 1.0))
        cr.fill()
        G.rounded(cr, x0 - 2 * u, -2 * u + y1, 4 * u, 2 * u, 0.8 * u)
        cr.set_source_rgb(*INK_DARK)
        cr.fill()
    # The body: a coat, or a dress that flares.
    if dress:
        G.poly(cr, [(-4.5 * u, -28 * u), (4.5 * u, -28 * u), (8 * u, -8 * u), (-8 * u, -8 * u)])
    else:
        G.rounded(cr, -5.5 * u, -29 * u, 11 * u, 16 * u, 3 * u)
    g = cairo.LinearGradient(0, -29 * u, 0, -12 * u)
    g.add_color_stop_rgb(0, *G.shade(coat, 1.15))
    g.add_color_stop_rgb(1, *G.shade(coat, 0.8))
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgba(*INK_DARK, 0.5)
    cr.set_line_width(max(0.8, 0.6 * u))
    cr.stroke()
    # Arms swing against the legs.
    for sgn in (-1, 1):
        ax = sgn * 6.3 * u
        reach = -swing * sgn * 2.5 * u * (1 if side else 0.4)
        cr.move_to(ax, -27 * u)
        cr.line_to(ax + (reach * (1 if dx <= 0 else -1) if side else 0), -18 * u + (0 if side else reach))
        cr.set_source_rgb(*G.shade(coat, 0.7))
        cr.set_line_width(2.6 * u)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.stroke()
    # The head, hair behind or over it (long hair falls behind the
    # shoulders), the eyes where they face us.
    if dress:
        G.rounded(cr, dx * 0.8 * u - 5.4 * u, -37 * u, 10.8 * u, 11 * u, 3 * u)
        cr.set_source_rgb(*HAIR)
        cr.fill()
    cr.arc(dx * 0.8 * u, -34 * u, 5 * u, 0, TAU)
    cr.set_source_rgb(*G.SKIN)
    cr.fill()
    if dy < -0.3:
        cr.arc(dx * 0.8 * u, -34.5 * u, 5.2 * u, 0, TAU)
        cr.set_source_rgb(*HAIR)
        cr.fill()
    else:
        cr.arc(dx * 0.8 * u, -35.5 * u, 5.2 * u, math.pi, TAU)
        cr.set_source_rgb(*HAIR)
        cr.fill()
        cr.set_source_rgb(*INK_DARK)
        for ex in ((-1.8, 1.8) if not side else (-2.0,)):
            cr.arc(dx * 2.2 * u + ex * u * (1 if not side else -dx), -33.5 * u, 0.8 * u, 0, TAU)
            cr.fill()
    if hat:
        cr.save()
        cr.translate(dx * 0.8 * u, -38 * u)
        cr.scale(1, 0.55)
        cr.arc(0, 0, 6.4 * u, math.pi, TAU)
        cr.restore()
        cr.set_source_rgb(*hat)
        cr.fill()
    if gear:
        gear(cr, u, dx if side else (0.4 if dy > 0 else -0.4))
    cr.restore()


def _stripes(cr, u):
    """The prisoners' bands across the coat."""
    cr.set_source_rgba(*INK_DARK, 0.45)
    for k in range(3):
        cr.rectangle(-5.5 * u, (-26 + k * 5) * u, 11 * u, 1.6 * u)
    cr.fill()


def _clipboard(cr, u, facing):
    G.rounded(cr, facing * 5 * u - 3 * u, -24 * u, 6 * u, 8 * u, 1 * u)
    cr.set_source_rgb(*G.PAPER)
    cr.fill()


def _pick(cr, u, facing):
    cr.save()
    cr.translate(facing * 6 * u, -20 * u)
    cr.rotate(-0.6 if facing <= 0 else 0.6)
    cr.move_to(0, 6 * u)
    cr.line_to(0, -8 * u)
    cr.set_source_rgb(*G.WOOD)
    cr.set_line_width(1.6 * u)
    cr.stroke()
    cr.move_to(-4 * u, -7 * u)
    cr.curve_to(-1 * u, -10 * u, 1 * u, -10 * u, 4 * u, -7 * u)
    cr.set_source_rgb(*G.STEEL)
    cr.set_line_width(1.6 * u)
    cr.stroke()
    cr.restore()


# The walkers: sheet, frame prefix per direction (in ORDER), frames, and
# the look.
WALKERS = [
    ("citywoman", "woman1", 7, dict(coat=(0.78, 0.30, 0.48), dress=True)),
    ("cityman", "man2", 7, dict(coat=(0.26, 0.42, 0.68), hat=(0.30, 0.26, 0.22))),
    ("prisoner_green", "prisoner2", 7, dict(coat=(0.36, 0.60, 0.32), legs=(0.30, 0.46, 0.26), gear=lambda cr, u, f:
                                                _stripes(cr, u))),
    ("prisoner_yellow", "prisoner1", 7, dict(coat=(0.84, 0.70, 0.24), legs=(0.66, 0.54, 0.16), gear=lambda cr, u, f:
                                                 _stripes(cr, u))),
]
RECORDER = dict(coat=(0.90, 0.90, 0.86), hat=(0.26, 0.42, 0.68), gear=_clipboard)
MINER = dict(coat=(0.52, 0.40, 0.26), hat=G.YELLOW, gear=_pick)


def walker(word, phase, **kw):
    def draw(cr, w, h):
        figure(cr, w, h, HEADINGS[word], phase, **kw)
    return draw


def worker(word, phase, **kw):
    """A figure at work in place: it bends and straightens."""
    def draw(cr, w, h):
        figure(cr, w, h, HEADINGS[word], 0.0, lean=0.5 + 0.5 * math.sin(phase * TAU), **kw)
    return draw


# --- The car and the flyers ---------------------------------------------------
CAR_SETS = [(1, "Zuoxia"), (2, "Zuo"), (3, "Shang"), (4, "Xia"), (5, "Zuoshang")]  # as the car numbers them
CAR_FRAMES = 28


_along, _face = world._along, world._face


def car_body(word, k):
    """The event tank's hull: treads whose links run with the frame and a
    puff of exhaust that grows and fades over the loop."""
    dx, dy = HEADINGS[word]

    def draw(cr, w, h):
        cx, cy = w / 2, h * 0.58
        u = w * 0.34
        for side in (-0.6, 0.6):
            _face(cr, _along(cx, cy, dx, dy, [(-u, side * u - 0.16 * u), (u, side * u - 0.16 * u),
                                              (u, side * u + 0.16 * u), (-u, side * u + 0.16 * u)]), INK_DARK)
            for n in range(6):
                f = -u + ((n + k / 4.0) % 6) * (2 * u / 6)
                pts = _along(cx, cy, dx, dy, [(f, side * u - 0.14 * u), (f, side * u + 0.14 * u)])
                cr.move_to(*pts[0])
                cr.line_to(*pts[1])
            cr.set_source_rgb(*G.STEEL)
            cr.set_line_width(1.4)
            cr.stroke()
        _face(cr, _along(cx, cy - u * 0.2, dx, dy, [(-u * 0.9, -u * 0.45), (u * 0.9, -u * 0.45),
                                                    (u * 0.9, u * 0.45), (-u * 0.9, u * 0.45)]),
              (0.62, 0.30, 0.22))
        t = (k % 7) / 7.0
        ex, ey = _along(cx, cy - u * 0.3, dx, dy, [(-u * (1.0 + 0.4 * t), 0)])[0]
        cr.arc(ex, ey - t * u * 0.6, u * (0.12 + 0.2 * t), 0, TAU)
        cr.set_source_rgba(0.6, 0.6, 0.62, 0.8 * (1 - t))
        cr.fill()
    return draw


def car_turret(word):
    dx, dy = HEADINGS[word]

    def draw(cr, w, h):
        cx, cy = w / 2, h * 0.47
        u = w * 0.34
        bx, by = cx + dx * u * 1.2, cy + dy * u * 0.6
        cr.move_to(cx, cy)
        cr.line_to(bx, by)
        cr.set_source_rgb(*INK_DARK)
        cr.set_line_width(u * 0.16)
        cr.stroke()
        cr.arc(cx, cy, u * 0.36, 0, TAU)
        cr.set_source_rgb(0.72, 0.36, 0.26)
        cr.fill_preserve()
        cr.set_source_rgba(*INK_DARK, 0.55)
        cr.set_line_width(1.2)
        cr.stroke()
        cr.arc(cx - u * 0.1, cy - u * 0.1, u * 0.14, 0, TAU)
        cr.set_source_rgb(*look.TRIM)
        cr.fill()
    return draw


def crow(heading, k, shadow=False):
    """A bird, its wings beating over eleven frames."""
    dx, dy = heading

    def draw(cr, w, h):
        flap = math.sin(k / 11.0 * TAU)
        ink = (0, 0, 0) if shadow else (0.16, 0.16, 0.20)
        alpha = 0.3 if shadow else 1.0
        cx, cy = w / 2, h / 2
        cr.set_source_rgba(*ink, alpha)
        G.poly(cr, _along(cx, cy, dx, dy, [(-8, -3), (10, -2), (14, 0), (10, 2), (-8, 3)]))
        cr.fill()
        for sgn in (-1, 1):
            tip = _along(cx, cy, dx, dy, [(2, sgn * (8 + 6 * flap))])[0]
            G.poly(cr, [_along(cx, cy, dx, dy, [(-3, 0)])[0], (tip[0], tip[1] - 6 * flap),
                        _along(cx, cy, dx, dy, [(5, 0)])[0]])
            cr.fill()
    return draw


def dragon(heading, k):
    dx, dy = heading
    body, wing = (0.62, 0.18, 0.16), (0.80, 0.36, 0.20)

    def draw(cr, w, h):
        cx, cy = w / 2, h / 2
        flap = 1.0 if k == 1 else -0.6
        for sgn in (-1, 1):
            pts = _along(cx, cy, dx, dy, [(-4, 0), (-14, sgn * (22 + 8 * flap)), (8, sgn * (18 + 8 * flap))])
            _face(cr, [(x, y - 10 * flap) if i else (x, y) for i, (x, y) in enumerate(pts)], wing)
        _face(cr, _along(cx, cy, dx, dy, [(-30, -3), (18, -6), (30, 0), (18, 6), (-30, 3)]), body)
        hx, hy = _along(cx, cy, dx, dy, [(30, 0)])[0]
        cr.arc(hx, hy, 5, 0, TAU)
        cr.set_source_rgb(*G.shade(body, 0.8))
        cr.fill()
        cr.arc(hx + dx * 2, hy - 1, 1.3, 0, TAU)
        cr.set_source_rgb(*G.YELLOW)
        cr.fill()
    return draw


def flyer_plane(heading, blink):
    """The plane over the city, its wing light blinking red and green."""
    dx, dy = heading

    def draw(cr, w, h):
        cx, cy = w / 2, h / 2
        u = w * 0.4
        _face(cr, _along(cx, cy, dx, dy, [(u * 0.15, -u * 0.9), (u * 0.3, 0), (u * 0.15, u * 0.9),
                                          (-u * 0.1, u * 0.8), (-u * 0.05, 0), (-u * 0.1, -u * 0.8)]),
              G.shade(G.STEEL, 0.85))
        _face(cr, _along(cx, cy, dx, dy, [(u, 0), (u * 0.6, -u * 0.12), (-u * 0.9, -u * 0.1), (-u, 0),
                                          (-u * 0.9, u * 0.1), (u * 0.6, u * 0.12)]), G.STEEL)
        tx, ty = _along(cx, cy, dx, dy, [(u * 0.1, u * 0.88 if blink else -u * 0.88)])[0]
        cr.arc(tx, ty, 3, 0, TAU)
        cr.set_source_rgb(*((0.95, 0.25, 0.2) if blink else (0.3, 0.9, 0.4)))
        cr.fill()
    return draw


def rotor_craft(heading, k):
    """The helicopter with its rotor turned on by a sixteenth at each frame
    (its two crossed blades repeat after a quarter turn)."""
    body, rotor = world.helicopter(heading), world.propeller(k * 6 / 16.0)

    def draw(cr, w, h):
        body(cr, w, h)
        cr.save()
        cr.translate(w * 0.1, h * 0.02)
        rotor(cr, w * 0.8, h * 0.5)
        cr.restore()
    return draw


def titan_walk(heading, phase):
    """The titan as a walker: a tall steel figure with a glowing visor."""
    def draw(cr, w, h):
        figure(cr, w, h, heading, phase, coat=G.shade(look.QUALITY[4], 0.85), legs=G.shade(G.STEEL, 0.6),
               hat=G.STEEL, gear=_visor)
    return draw


def _visor(cr, u, facing):
    cr.rectangle(-4 * u + facing * 2 * u, -35 * u, 8 * u, 1.6 * u)
    cr.set_source_rgb(0.45, 0.85, 1.0)
    cr.fill()


def transparent(cr, w, h):
    pass


# --- The signboards -----------------------------------------------------------

def shadow(cr, w, h):
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / 2, h / 2)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.set_source(g)
    cr.arc(0, 0, 1, 0, TAU)
    cr.fill()
    cr.restore()


def board(cr, w, h):
    """The event board: a framed panel on two posts with a star and rays."""
    for x in (w * 0.3, w * 0.7):
        cr.rectangle(x - 4, h * 0.55, 8, h * 0.45)
    cr.set_source_rgb(*G.WOOD)
    cr.fill()
    G.rounded(cr, 6, 6, w - 12, h * 0.58, 8)
    cr.set_source_rgb(*look.PANEL)
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(3)
    cr.stroke()
    cr.save()
    cr.translate(w / 2 - 40, h * 0.35 - 40)
    cr.scale(80, 80)
    G.rays(cr, (1.0, 0.86, 0.55), 12)
    G.g_star(cr, 0.5, 0.5, 0.28, G.YELLOW)
    cr.restore()


def battleship(cr, w, h):
    G.poly(cr, [(10, h * 0.62), (w - 10, h * 0.56), (w - 40, h * 0.88), (40, h * 0.92)])
    cr.set_source_rgb(*G.shade(G.STEEL, 0.6))
    cr.fill()
    G.poly(cr, [(10, h * 0.62), (w - 10, h * 0.56), (w - 14, h * 0.62), (16, h * 0.68)])
    cr.set_source_rgb(*G.STEEL)
    cr.fill()
    G.rounded(cr, w * 0.33, h * 0.38, w * 0.34, h * 0.22, 4)
    cr.set_source_rgb(*G.shade(G.STEEL, 0.8))
    cr.fill()
    G.rounded(cr, w * 0.43, h * 0.18, w * 0.1, h * 0.22, 3)
    cr.set_source_rgb(*G.shade(G.STEEL, 0.7))
    cr.fill()
    cr.rectangle(w * 0.67, h * 0.45, w * 0.22, 5)
    cr.set_source_rgb(*INK_DARK)
    cr.fill()
    for x in (w * 0.42, w * 0.54):
        cr.arc(x, h * 0.49, 4, 0, TAU)
        cr.set_source_rgb(0.98, 0.88, 0.55)
        cr.fill()
    cr.rectangle(0, h * 0.9, w, h * 0.1)
    cr.set_source_rgba(0.3, 0.5, 0.8, 0.5)
    cr.fill()


def _unit_icon(glyph):
    def draw(cr, w, h):
        cr.save()
        cr.scale(w, h)
        glyph(cr)
        cr.restore()
    return draw


def _gift(cr):
    G.rounded(cr, 0.18, 0.4, 0.64, 0.5, 0.06)
    G.lit(cr, G.RED, 0, 0.4, 0, 0.9)
    cr.fill()
    G.rounded(cr, 0.12, 0.28, 0.76, 0.16, 0.04)
    cr.set_source_rgb(*G.shade(G.RED, 1.2))
    cr.fill()
    cr.rectangle(0.45, 0.28, 0.1, 0.62)
    cr.set_source_rgb(*G.GOLD)
    cr.fill()
    for x in (0.38, 0.62):
        cr.arc(x, 0.22, 0.09, 0, TAU)
        cr.set_source_rgb(*G.GOLD)
        cr.set_line_width(0.04)
        cr.stroke()


def _month_card(cr):
    """A card with a gold band and a crescent: a month's pass."""
    G.g_card(cr, G.BLUE, 1)
    cr.rectangle(0.2, 0.58, 0.6, 0.08)
    cr.set_source_rgb(*G.GOLD)
    cr.fill()
    cr.arc(0.5, 0.36, 0.14, 0, TAU)
    cr.arc_negative(0.56, 0.33, 0.12, TAU, 0)
    cr.set_source_rgb(*G.YELLOW)
    cr.fill()


def _calendar(cr):
    G.rounded(cr, 0.14, 0.18, 0.72, 0.68, 0.06)
    cr.set_source_rgb(*G.WHITE)
    cr.fill()
    G.rounded(cr, 0.14, 0.18, 0.72, 0.18, 0.06)
    cr.set_source_rgb(*G.RED)
    cr.fill()
    cr.set_source_rgb(*G.shade(G.WHITE, 0.6))
    for r in range(3):
        for c in range(4):
            cr.rectangle(0.2 + c * 0.16, 0.42 + r * 0.13, 0.1, 0.08)
    cr.fill()
    G.g_star(cr, 0.36, 0.46, 0.07, G.YELLOW)


def board_light(cr, w, h):
    g = cairo.LinearGradient(0, 0, w, 0)
    for k in range(7):
        g.add_color_stop_rgba(k / 6, 1.0, 0.96, 0.8, 0.5 if k % 2 else 0.1)
    cr.set_source(g)
    G.rounded(cr, 0, 0, w, h, 6)
    cr.fill()


def board_armature():
    return {"armature": 1, "armatures": [{
        "name": "guanggaopai", "fps": 24,
        "bones": [{"name": "light", "displays": [{"image": "guanggaopai_light.png", "size": [150, 70]}],
                   "position": [0, 12]}],
        "movements": [{"name": "Animation1", "duration": 48, "loop": True, "tracks": {"light": [
            {"frame": 0, "opacity": 0}, {"frame": 24, "opacity": 200}, {"frame": 48, "opacity": 0}]}}]}]}


# --- The buildings' loops -------------------------------------------------------

def _loop_flag(rgb, phase):
    def draw(cr, w, h):
        cr.rectangle(w * 0.16, h * 0.08, 2.5, h * 0.86)
        cr.set_source_rgb(*INK_DARK)
        cr.fill()
        cr.move_to(w * 0.16 + 2, h * 0.12)
        n = 12
        top = []
        for i in range(n + 1):
            x = w * 0.16 + 2 + i * (w * 0.7 / n)
            top.append((x, h * 0.12 + math.sin(i / 3.0 - phase * TAU) * h * 0.06 * (i / n)))
        for x, y in top:
            cr.line_to(x, y)
        for x, y in reversed(top):
            cr.line_to(x, y + h * 0.34)
        cr.close_path()
        cr.set_source_rgb(*rgb)
        cr.fill_preserve()
        cr.set_source_rgba(*INK_DARK, 0.5)
        cr.set_line_width(1)
        cr.stroke()
    return draw


def _loop_smoke(phase):
    def draw(cr, w, h):
        for k in range(3):
            t = (phase + k / 3.0) % 1.0
            x = w * 0.5 + math.sin(t * TAU) * w * 0.12
            y = h * (0.86 - 0.7 * t)
            r = w * (0.1 + 0.16 * t)
            g = cairo.RadialGradient(x, y, 0, x, y, r)
            g.add_color_stop_rgba(0, 0.82, 0.82, 0.84, 0.75 * (1 - t))
            g.add_color_stop_rgba(1, 0.82, 0.82, 0.84, 0)
            cr.set_source(g)
            cr.arc(x, y, r, 0, TAU)
            cr.fill()
    return draw


def _loop_light(rgb, phase):
    def draw(cr, w, h):
        glow = 0.5 + 0.5 * math.sin(phase * TAU)
        r = w * (0.24 + 0.2 * glow)
        # Four rays turn once over the loop, so no two frames are alike.
        cr.save()
        cr.translate(w / 2, h / 2)
        cr.rotate(phase * math.pi / 2)
        for k in range(4):
            cr.rotate(math.pi / 2)
            G.poly(cr, [(0, -1.5), (w * 0.48, 0), (0, 1.5)])
        cr.set_source_rgba(*G.shade(rgb, 1.3), 0.6)
        cr.fill()
        cr.restore()
        g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, r)
        g.add_color_stop_rgba(0, 1.0, 0.97, 0.85, 1.0)
        g.add_color_stop_rgba(0.35, *G.shade(rgb, 1.3), 0.8)
        g.add_color_stop_rgba(1, *rgb, 0)
        cr.set_source(g)
        cr.arc(w / 2, h / 2, r, 0, TAU)
        cr.fill()
    return draw


def _loop_sparks(phase):
    """The work look: sparks flying from a struck point."""
    def draw(cr, w, h):
        for k in range(6):
            a = k * TAU / 6 + phase * 1.3
            t = (phase * 2 + k / 6.0) % 1.0
            x, y = w / 2 + math.cos(a) * t * w * 0.42, h * 0.6 + math.sin(a) * t * h * 0.3 - t * h * 0.1
            cr.arc(x, y, 1.2 + 1.6 * (1 - t), 0, TAU)
            cr.set_source_rgba(1.0, 0.8, 0.3, 1 - t)
            cr.fill()
        cr.arc(w / 2, h * 0.6, 3 + 2 * math.sin(phase * TAU), 0, TAU)
        cr.set_source_rgba(1.0, 0.95, 0.7, 0.9)
        cr.fill()
    return draw


def _titan_ground(phase):
    def draw(cr, w, h):
        glow = 0.85 + 0.15 * math.sin(phase * TAU)
        G.poly(cr, [(w / 2, 2), (w - 2, h / 2), (w / 2, h - 2), (2, h / 2)])
        cr.set_source_rgb(*G.shade(G.DARK_STONE, glow))
        cr.fill()
        G.poly(cr, [(w / 2, h * 0.18), (w * 0.83, h / 2), (w / 2, h * 0.82), (w * 0.17, h / 2)])
        cr.set_source_rgba(*look.TRIM, 0.3 + 0.5 * glow - 0.35)
        cr.fill()
    return draw


def loop_frames(build_id, tag, count, types):
    """The frames of one loop of a building type: a waving flag in the type's
    colour, rising smoke or a pulsing light; sparks for a work look."""
    k = tag - 1000
    rgb = G.HUES[types.index(build_id) % len(G.HUES)] if build_id in types else G.RED
    out = []
    for f in range(count):
        phase = f / float(count)
        name = "%d_ani_%d_%02d.png" % (build_id, k, f)
        if build_id == 20019 and k == 2:
            out.append((name, 120, 70, _titan_ground(phase)))
        elif tag in WORK_TAGS.get(build_id, set()):
            out.append((name, 40, 40, _loop_sparks(phase)))
        else:
            look_of = [lambda: _loop_flag(rgb, phase), lambda: _loop_smoke(phase),
                       lambda: _loop_light(rgb, phase)][(build_id + k) % 3]
            out.append((name, 40, 40, look_of()))
    return out


# --- The sheets -----------------------------------------------------------------

# The sheets drawn here but not written yet, while the sources still ship
# older ones of the same names (a sheet both ship and write fails the run);
# the list of names (tools/artnames) spells out the frames of every sheet.
WAITING = set()


def waiting(sheet):
    return sheet in WAITING


def sheets(tables_dir, every=False):
    """The sheets to write; `every` adds the ones still WAITING."""
    out = _sheets(tables_dir)
    return out if every else {s: e for s, e in out.items() if not waiting(s)}


def _sheets(tables_dir):
    out = {}
    for sheet, prefix, count, kw in WALKERS:
        out[sheet] = [("%s%d%02d.png" % (prefix, d, f), 28, 44, walker(word, f / count, **kw))
                      for d, word in enumerate(ORDER) for f in range(count)]
    # The recorder walks, reads (9 frames) and operates (9 frames, facing down).
    out["recorder"] = ([("man3W1%d%02d.png" % (d, f), 28, 44, walker(word, f / 7, **RECORDER))
                        for d, word in enumerate(ORDER) for f in range(7)] +
                       [("man3R1%d%02d.png" % (d, f), 28, 44, worker(word, f / 9, **RECORDER))
                        for d, word in enumerate(ORDER) for f in range(9)] +
                       [("man3O%d.png" % f, 28, 44, worker("Xia", f / 9, **RECORDER)) for f in range(9)])
    # The miners walk and dig; the rock man strikes at his prop.
    out["miner"] = ([("miner3%d%02d.png" % (d + 1, f), 28, 44, walker(word, f / 7, **MINER))
                     for d, word in enumerate(ORDER) for f in range(7)] +
                    [("miner2%d%02d.png" % (d + 1, f), 28, 44, worker(word, f / 7, **MINER))
                     for d, word in enumerate(ORDER[:4]) for f in range(7)] +
                    [("miner1%d%02d.png" % (d + 1, f), 28, 44, worker(word, f / 3, **MINER))
                     for d, word in enumerate(ORDER) for f in range(3)] +
                    [("mineraction%02d.png" % f, 28, 44, _loop_sparks(f / 7)) for f in range(7)])
    # The city's helicopter and the titan marching out, in the five headings
    # the march appearances number them by (1 down .. 5 up).
    heli = []
    for d in range(1, 6):
        heli += [("helicopter%d0%02d.png" % (d, f), 120, 120, rotor_craft(d, f)) for f in range(4)]
    out["helicopter"] = heli
    out["appearance_titan"] = [("Appearance_titan_%d%03d.png" % (d, f), 80, 110,
                                titan_walk(HEADINGS[word], f / 8)) for d, word in enumerate(ORDER) for f in range(8)]
    car = []
    for n, word in CAR_SETS:
        car += [("car%d%03d.png" % (n, f), 72, 60, car_body(word, f)) for f in range(CAR_FRAMES)]
    for n, word in enumerate(ORDER, 1):
        car.append(("car1%d.png" % n, 72, 60, car_turret(word)))
        car.append(("car2%d.png" % n, 72, 60, car_turret(word)))
    out["car"] = car
    up_left, down_left = HEADINGS["Zuoshang"], HEADINGS["Zuoxia"]
    city = [("transparent.png", 2, 2, transparent)]
    for k in (1, 2):
        city.append(("helicopterNE%d.png" % k, 90, 90, flyer_plane(up_left, k == 2)))
        city.append(("helicopterSW%d.png" % k, 90, 90, flyer_plane(down_left, k == 2)))
        city.append(("DragonSN_%d.png" % k, 80, 64, dragon(up_left, k)))
        city.append(("DragonDW_%d.png" % k, 80, 64, dragon(down_left, k)))
    for k in range(11):
        city.append(("crowSN_%02d.png" % k, 40, 30, crow(up_left, k)))
        city.append(("crowSW_%02d.png" % k, 40, 30, crow(down_left, k)))
        city.append(("crowShadow_%02d.png" % k, 40, 30, crow(down_left, k, shadow=True)))
    # The pictures the code names through a constant of its own, which the
    # list of names cannot follow to a file or a frame: frames of the city's
    # sheet as well as files.
    city += [p for p in pictures() if p[0] in HANDED_ON]
    out["city_people"] = city

    types = sorted({int(r["BuildID"]) for r in world._table(tables_dir, "L_BuildModel")})
    for build_id in types:
        frames = []
        for tag, count in ANIMATIONS.get(build_id, []):
            frames += loop_frames(build_id, tag, count, types)
        out["%d_ani" % build_id] = frames
    return out


TEXTURES = {"citywoman": "people/citywoman.png", "cityman": "people/cityman.png",
            "prisoner_green": "people/prisoner_green.png", "prisoner_yellow": "people/prisoner_yellow.png",
            "recorder": "people/recorder.png", "miner": "people/miner.png", "car": "people/car.png",
            "helicopter": "people/helicopter.png", "appearance_titan": "people/appearance_titan.png",
            "city_people": "people/city_people.png"}


def texture_of(sheet):
    if sheet in TEXTURES:
        return TEXTURES[sheet]
    return "building/%s.png" % sheet


HANDED_ON = {"shadow.png", "img_city_activity.png", "icon_battleship.png", "icon_online_gift.png",
             "icon_month_card.png", "icon_daily_welfare.png"}


def pictures():
    """The images asked as files: (path under res/, w, h, draw)."""
    # The placeholder frame is asked as a file too (a layout's blank image).
    return [("transparent.png", 2, 2, transparent), ("shadow.png", 48, 18, shadow),
            ("img_city_activity.png", 160, 120, board),
            ("icon_battleship.png", 240, 160, battleship), ("icon_online_gift.png", 100, 100, _unit_icon(_gift)),
            ("icon_month_card.png", 100, 100, _unit_icon(_month_card)),
            ("icon_daily_welfare.png", 100, 100, _unit_icon(_calendar)),
            ("guanggaopai_light.png", 150, 70, board_light)]


def files():
    return {"armature/guanggaopai.json": (json.dumps(board_armature(), indent=1, sort_keys=True) + "\n").encode()}
