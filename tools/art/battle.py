"""The battle's pictures in the one look (tools/art/look.py): a sheet per
unit model and side ("80000_up", "80003_down", ...; the models that share
one, `SHARED`), the battle texture group's six sheets, the tank's blast
"TankDeadEffect", the ground tile and its stencil, the damage digits'
bitmap font and the effects' armatures, whose frames are the group's.

A unit is known by its arm (a soldier, a tank, a plane, a defence), its
tier (chevrons, the rank's colour on its armour; the elite a gold star)
and its model within the tier (its gear); the attacker (`_up`, facing up
the screen) wears blue, the defender (`_down`) red. An effect plays frames
of its own, switched by its armature.
"""
import json
import math

import cairo

import digitfont
import glyphs as G
from glyphs import look
import people
import world

TAU = 2 * math.pi
INK_DARK = world.INK_DARK

# The models the battle draws, by arm (as the battle's model table).
SOLDIERS = [80000, 80001, 81000, 81001, 82000, 82001, 82006, 82009, 83000, 83001, 83008, 83009, 89000, 89001, 89200,
            89201, 89400, 89401]
TITAN = 24000
TANKS = [80002, 80003, 81002, 81003, 82002, 82003, 82007, 83002, 83003, 83006, 83010, 89002, 89003, 89202, 89203,
         89402, 89403]
PLANES = [80004, 80005, 81004, 81005, 82004, 82005, 82008, 83004, 83005, 83007, 83011, 89004, 89005, 89204, 89205,
          89404, 89405]
TRAPS = [86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501]
FIRE = {80003: 5, 80002: 3, 81003: 4, 81002: 4, 82003: 6}  # the tanks' muzzle frames; 4 for the rest
SHARED = {"80002": [80002], "81003": [81003, 89003], "82002": [82002, 89202], "83002": [83002, 89402]}
SIDES = ["_up", "_down"]
SIDE_RGB = {"_up": G.BLUE, "_down": G.RED}
# Up the screen to the right for the attacker, down to the left for the defender.
FACING = {"_up": (0.8, -0.6), "_down": (-0.8, 0.6)}
GROUP = ["BattleLayer", "dimianBaozha", "TankBeAttackBaoDian", "taitanzoulu0", "feijiShadow", "battleBigMap"]


def tier_of(model):
    """0..3 for the plain tiers, 4..6 for the elite (89000, 89200, 89400)."""
    if model // 1000 == 89:
        return 4 + (model % 1000) // 200
    if model // 1000 in (86, 87):
        return (model - 86000) // 500
    return (model // 1000) % 10


def variant_of(model, arm_list):
    """The model's place among the models of its arm and tier."""
    same = [m for m in arm_list if tier_of(m) == tier_of(model)]
    return same.index(model)


# The armour by tier, kept off the sides' blue and red: olive, sand, steel,
# gunmetal, and for the elite a dark bronze (told apart by their stars).
TIER_ARMOUR = [(0.45, 0.50, 0.32), (0.72, 0.62, 0.40), (0.62, 0.66, 0.70), (0.36, 0.38, 0.44),
               (0.48, 0.38, 0.24), (0.48, 0.38, 0.24), (0.48, 0.38, 0.24)]


def armour(tier):
    return TIER_ARMOUR[tier]


def hull(tier, side):
    """A vehicle's paint: its tier's armour a third toward its side's colour,
    so a side reads across the field at the battle's zoom."""
    return tuple(a * 0.68 + s * 0.32 for a, s in zip(armour(tier), SIDE_RGB[side]))


def rank(cr, x, y, s, tier):
    """Chevrons for the tier over (x, y), a gold star for the elite."""
    n = tier + 1 if tier < 4 else tier - 3
    for k in range(n):
        yy = y + k * s * 0.55
        cr.move_to(x - s, yy)
        cr.line_to(x, yy - s * 0.5)
        cr.line_to(x + s, yy)
    cr.set_source_rgb(*(G.YELLOW if tier >= 4 else look.TRIM))
    cr.set_line_width(max(1.2, s * 0.35))
    cr.stroke()
    if tier >= 4:
        G.g_star(cr, x, y - s * 1.2, s * 0.9, G.GOLD)


# --- Soldiers --------------------------------------------------------------

GUNS = [0, 1, 2, 3]  # a rifle, a launcher, a heavy gun, a shield and gun: the soldiers of a tier by their place


def _gun(kind, side_rgb):
    def gear(cr, u, facing):
        sgn = 1 if facing >= 0 else -1
        cr.save()
        cr.translate(sgn * 4 * u, -22 * u)
        if kind == 0:  # a rifle
            cr.move_to(-2 * u * sgn, 2 * u)
            cr.line_to(10 * u * sgn, -3 * u)
            cr.set_line_width(1.6 * u)
        elif kind == 3:  # a shield before it and a short gun
            cr.move_to(0, 0)
            cr.line_to(8 * u * sgn, -2 * u)
            cr.set_line_width(1.6 * u)
            cr.set_source_rgb(*INK_DARK)
            cr.stroke()
            G.rounded(cr, sgn * 2 * u - 3.5 * u, -4 * u, 7 * u, 11 * u, 2 * u)
            cr.set_source_rgb(*G.STEEL)
            cr.fill_preserve()
        elif kind == 1:  # a launcher on the shoulder
            cr.move_to(-6 * u * sgn, -3 * u)
            cr.line_to(9 * u * sgn, -7 * u)
            cr.set_line_width(3.2 * u)
        else:  # a heavy gun held low
            cr.move_to(-3 * u * sgn, 4 * u)
            cr.line_to(9 * u * sgn, 2 * u)
            cr.set_line_width(2.6 * u)
        cr.set_source_rgb(*INK_DARK)
        cr.stroke()
        cr.restore()
        # The side's band across the chest.
        cr.rectangle(-5.5 * u, -22 * u, 11 * u, 2 * u)
        cr.set_source_rgb(*side_rgb)
        cr.fill()
    return gear


def soldier(model, side, pose, k):
    """One frame of a soldier: walking (4 frames), aiming and firing
    (4), falling (4)."""
    tier = tier_of(model)
    kind = GUNS[variant_of(model, SOLDIERS) % len(GUNS)]
    facing = FACING[side]
    gear = _gun(kind, SIDE_RGB[side])

    def draw(cr, w, h):
        kw = dict(coat=armour(tier), legs=G.shade(armour(tier), 0.55), hat=SIDE_RGB[side], gear=gear)
        if pose == "move":
            people.figure(cr, w, h, facing, k / 4.0, **kw)
        elif pose == "attack":
            people.figure(cr, w, h, facing, 0.0, lean=[0.2, 0.6, 1.0, 0.5][k], **kw)
        else:
            people.figure(cr, w, h, facing, 0.0, fall=(k + 1) / 4.0, **kw)
        if pose != "dead":
            rank(cr, w * 0.8, h * 0.12, w * 0.1, tier)
    return draw


def titan(side, pose, k):
    def draw(cr, w, h):
        kw = dict(coat=G.shade(look.QUALITY[4], 0.85), legs=G.shade(G.STEEL, 0.6), hat=G.STEEL,
                  gear=lambda cr, u, f: (people._visor(cr, u, f), _gun(2, SIDE_RGB[side])(cr, u, f)))
        if pose == "move":
            people.figure(cr, w, h, FACING[side], k / 4.0, **kw)
        elif pose == "attack":
            people.figure(cr, w, h, FACING[side], 0.0, lean=[0.2, 0.6, 1.0, 0.5][k], **kw)
        else:
            people.figure(cr, w, h, FACING[side], 0.0, fall=(k + 1) / 4.0, **kw)
    return draw


def muzzle(k, n, rgb=(1.0, 0.75, 0.25)):
    """A muzzle flash: it opens over the first frames and dies away."""
    def draw(cr, w, h):
        t = (k + 1) / float(n + 1)
        size = math.sin(t * math.pi)
        cr.save()
        cr.translate(w / 2, h / 2)
        cr.rotate(k * 0.7)
        cr.scale(w * (0.2 + 0.3 * size), h * (0.2 + 0.3 * size))
        cr.translate(-0.5, -0.5)
        G.spark(cr, rgb, 4 + k % 2 * 2)
        cr.restore()
    return draw


# --- Vehicles --------------------------------------------------------------

def tank(model, side):
    dx, dy = FACING[side]
    tier = tier_of(model)
    variant = variant_of(model, TANKS)
    barrels = 1 + variant % 2

    def draw(cr, w, h):
        cx, cy = w / 2, h * 0.6
        u = w * 0.4
        for s in (-0.55, 0.55):
            world._face(cr, world._along(cx, cy, dx, dy, [(-u, s * u - 0.15 * u), (u, s * u - 0.15 * u),
                                                          (u, s * u + 0.15 * u), (-u, s * u + 0.15 * u)]), INK_DARK)
        world._face(cr, world._along(cx, cy - u * 0.2, dx, dy, [(-u * 0.9, -u * 0.45), (u * 0.9, -u * 0.45),
                                                                (u * 0.9, u * 0.45), (-u * 0.9, u * 0.45)]),
                    hull(tier, side))
        tx, ty = cx, cy - u * 0.4
        for b in range(barrels):
            off = (b - (barrels - 1) / 2) * u * 0.16
            bx, by = tx + dx * u * (1.05 + 0.1 * variant) - dy * off, ty + dy * u * 0.55 + dx * off * 0.5
            cr.move_to(tx - dy * off, ty + dx * off * 0.5)
            cr.line_to(bx, by)
        cr.set_source_rgb(*INK_DARK)
        cr.set_line_width(u * 0.14)
        cr.stroke()
        cr.arc(tx, ty, u * (0.3 + 0.04 * variant), 0, TAU)
        cr.set_source_rgb(*SIDE_RGB[side])
        cr.fill_preserve()
        cr.set_source_rgba(*INK_DARK, 0.5)
        cr.set_line_width(1)
        cr.stroke()
        cr.arc(tx, ty, u * 0.12, 0, TAU)
        cr.set_source_rgb(*G.shade(armour(tier), 1.2))
        cr.fill()
        rank(cr, w * 0.12, h * 0.16, w * 0.05, tier)
    return draw


def plane(model, side):
    dx, dy = FACING[side]
    tier = tier_of(model)
    variant = variant_of(model, PLANES)

    def draw(cr, w, h):
        cx, cy = w / 2, h / 2
        u = w * 0.44
        wing = u * (0.7 + 0.15 * variant)
        sweep = 0.15 + 0.12 * (variant % 2)
        world._face(cr, world._along(cx, cy, dx, dy, [(u * sweep, -wing), (u * 0.3, 0), (u * sweep, wing),
                                                      (-u * 0.15, wing * 0.9), (-u * 0.05, 0),
                                                      (-u * 0.15, -wing * 0.9)]), G.shade(armour(tier), 0.85))
        world._face(cr, world._along(cx, cy, dx, dy, [(u, 0), (u * 0.6, -u * 0.12), (-u * 0.9, -u * 0.1), (-u, 0),
                                                      (-u * 0.9, u * 0.1), (u * 0.6, u * 0.12)]), hull(tier, side))
        for s in (-1, 1):
            px, py = world._along(cx, cy, dx, dy, [(0, s * wing * 0.7)])[0]
            cr.arc(px, py, u * 0.07, 0, TAU)
            cr.set_source_rgb(*SIDE_RGB[side])
            cr.fill()
        px, py = world._along(cx, cy, dx, dy, [(u * 0.55, 0)])[0]
        cr.arc(px, py, u * 0.08, 0, TAU)
        cr.set_source_rgb(0.45, 0.75, 0.95)
        cr.fill()
        rank(cr, w * 0.1, h * 0.16, w * 0.05, tier)
    return draw


def defence(model, side):
    """A city defence: a turret on its base, a gun or a rocket rack."""
    tier = tier_of(model)
    rockets = model % 2
    dx, dy = FACING[side]

    def draw(cr, w, h):
        x, y = w / 2, h * 0.78
        world.block(cr, x, y, w * 0.3, w * 0.3, h * 0.2, G.WALL)
        cx, cy = x, y - h * 0.32
        cr.save()
        cr.translate(cx, cy)
        if rockets:
            for k in range(3):
                cr.rectangle(-8 + k * 6, -4 - k * 2, 5, 14)
            cr.set_source_rgb(*G.RED)
            cr.fill()
        else:
            cr.move_to(0, 0)
            cr.line_to(dx * w * 0.38, dy * h * 0.3 - 2)
            cr.set_source_rgb(*INK_DARK)
            cr.set_line_width(4)
            cr.stroke()
        cr.restore()
        cr.arc(cx, cy, w * 0.12, 0, TAU)
        cr.set_source_rgb(*armour(tier))
        cr.fill_preserve()
        cr.set_source_rgb(*SIDE_RGB[side])
        cr.set_line_width(2)
        cr.stroke()
        rank(cr, w * 0.12, h * 0.18, w * 0.05, tier)
    return draw


def unit_frames(model, side):
    """[(name, w, h, draw)] of one model on one side."""
    out = []
    if model in SOLDIERS or model == TITAN:
        w, h = (60, 80) if model == TITAN else (24, 36)
        for pose in ("move", "attack", "dead"):
            for k in range(4):
                draw = titan(side, pose, k) if model == TITAN else soldier(model, side, pose, k)
                out.append(("%d_%s%s_%03d.png" % (model, pose, side, k), w, h, draw))
        for k in range(3):
            out.append(("%d_fire%s_%03d.png" % (model, side, k), 28, 28, muzzle(k, 3)))
        return out
    draw = tank(model, side) if model in TANKS else plane(model, side) if model in PLANES else defence(model, side)
    out.append(("%d%s_model.png" % (model, side), 64, 44, draw))
    n = FIRE.get(model, 4)
    out += [("%d%s_fire_%03d.png" % (model, side, k), 28, 28, muzzle(k, n)) for k in range(n)]
    return out


# --- The group's pictures and the effects ----------------------------------

def _fill(rgb, alpha=1.0):
    def draw(cr, w, h):
        cr.rectangle(0, 0, w, h)
        cr.set_source_rgba(*rgb, alpha)
        cr.fill()
    return draw


def hp_split(cr, w, h):
    cr.set_source_rgba(0, 0, 0, 0.8)
    for x in range(4, w, 8):
        cr.rectangle(x, 0, 1, h)
    cr.fill()


def clip(cr, w, h):
    cr.rectangle(0, h * 0.35, w, h * 0.3)
    cr.set_source_rgb(*look.PANEL)
    cr.fill()
    cr.rectangle(0, h * 0.45, w, h * 0.1)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()


def panel(cr, w, h):
    G.rounded(cr, 1, 1, w - 2, h - 2, 8)
    cr.set_source_rgba(*look.PANEL, 0.88)
    cr.fill_preserve()
    cr.set_source_rgb(*look.RIM)
    cr.set_line_width(2)
    cr.stroke()


def hero_face(cr, w, h):
    cr.save()
    cr.scale(w, h)
    G.plate(cr, 2)
    G.g_bust(cr, G.BLUE, None)
    cr.restore()


def skip(cr, w, h):
    G.rounded(cr, 1, 1, w - 2, h - 2, 8)
    cr.set_source_rgb(*look.BUTTON["blue"])
    cr.fill()
    for x in (w * 0.24, w * 0.52):
        G.poly(cr, [(x, h * 0.22), (x + w * 0.26, h * 0.5), (x, h * 0.78)])
    cr.set_source_rgb(*look.INK)
    cr.fill()


def _soft(rgb, alpha):
    def draw(cr, w, h):
        cr.save()
        cr.translate(w / 2, h / 2)
        cr.scale(w / 2, h / 2)
        g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        g.add_color_stop_rgba(0, *rgb, alpha)
        g.add_color_stop_rgba(0.7, *rgb, alpha * 0.6)
        g.add_color_stop_rgba(1, *rgb, 0)
        cr.set_source(g)
        cr.arc(0, 0, 1, 0, TAU)
        cr.fill()
        cr.restore()
    return draw


def blast(k, n):
    """A ball of fire that swells, breaks into sparks and goes to smoke."""
    def draw(cr, w, h):
        t = k / float(max(1, n - 1))
        cr.save()
        cr.translate(w / 2, h / 2)
        r = min(w, h) / 2 * (0.35 + 0.65 * math.sin(min(1.0, t * 1.4) * math.pi / 2))
        smoke = max(0.0, t - 0.45) / 0.55
        if smoke:
            g = cairo.RadialGradient(0, -r * 0.1, 0, 0, 0, r)
            g.add_color_stop_rgba(0, 0.35, 0.33, 0.32, 0.8 * smoke)
            g.add_color_stop_rgba(1, 0.35, 0.33, 0.32, 0)
            cr.set_source(g)
            cr.arc(0, 0, r, 0, TAU)
            cr.fill()
        heat = 1 - smoke
        g = cairo.RadialGradient(0, 0, 0, 0, 0, r * 0.85)
        g.add_color_stop_rgba(0, 1.0, 0.96, 0.75, heat)
        g.add_color_stop_rgba(0.45, 1.0, 0.6, 0.15, 0.9 * heat)
        g.add_color_stop_rgba(1, 0.8, 0.2, 0.05, 0)
        cr.set_source(g)
        cr.arc(0, 0, r * 0.85, 0, TAU)
        cr.fill()
        for i in range(8):
            a = i * TAU / 8 + k * 0.4
            d = r * (0.6 + 0.5 * t)
            cr.arc(math.cos(a) * d, math.sin(a) * d, max(0.8, r * 0.06 * heat), 0, TAU)
            cr.set_source_rgba(1.0, 0.85, 0.4, heat)
            cr.fill()
        cr.restore()
    return draw


def puff(k, n, rgb):
    """Smoke or dust that rises and thins."""
    def draw(cr, w, h):
        t = k / float(n)
        for i, (x, y, r) in enumerate([(0.38, 0.6, 0.24), (0.62, 0.56, 0.22), (0.5, 0.42, 0.2)]):
            rr = r * (0.7 + 0.6 * t)
            yy = y - 0.12 * t * (i + 1) / 2
            g = cairo.RadialGradient(x * w, yy * h, 0, x * w, yy * h, rr * min(w, h) * 1.4)
            g.add_color_stop_rgba(0, *rgb, 0.75 * (1 - 0.7 * t))
            g.add_color_stop_rgba(1, *rgb, 0)
            cr.set_source(g)
            cr.arc(x * w, yy * h, rr * min(w, h) * 1.4, 0, TAU)
            cr.fill()
    return draw


def vs(cr, w, h):
    cr.save()
    cr.scale(w, h)
    for x, c in ((0.3, G.BLUE), (0.7, G.RED)):
        G.poly(cr, [(x - 0.2, 0.15), (x + 0.2, 0.15), (x + 0.1, 0.85), (x - 0.3, 0.85)])
        G.lit(cr, c, 0, 0.15, 0, 0.85)
        cr.fill()
    G.spark(cr, (1.0, 0.86, 0.55), 4)
    cr.restore()


def ruts(cr, w, h):
    cr.set_source_rgba(0.30, 0.25, 0.20, 0.55)
    for x in range(0, w, 10):
        cr.rectangle(x, h * 0.15, 6, h * 0.2)
        cr.rectangle(x, h * 0.65, 6, h * 0.2)
    cr.fill()


def planeshadow(cr, w, h):
    cr.save()
    cr.scale(w, h)
    world._face(cr, [(0.95, 0.5), (0.5, 0.05), (0.35, 0.42), (0.05, 0.5), (0.35, 0.58), (0.5, 0.95)], (0, 0, 0))
    cr.restore()


BOOM_FRAMES, SMOKE_FRAMES, DUST_FRAMES = 6, 4, 4


def group_sheets():
    dust = (0.62, 0.52, 0.40)
    layer = [("battleClip.png", 640, 40, clip), ("hp_backGround.png", 44, 8, _fill(look.BAR_BACK)),
             ("hp_red.png", 1, 6, _fill(G.RED)), ("hp_split.png", 44, 8, hp_split), ("battle_vs.png", 200, 120, vs),
             ("271_shadow.png", 60, 24, _soft((0, 0, 0), 0.4)), ("270_shadow.png", 20, 8, _soft((0, 0, 0), 0.4)),
             ("tankCrater.png", 70, 30, _soft((0.2, 0.16, 0.12), 0.8)), ("battle_panel.png", 420, 80, panel),
             ("battle_hero.png", 70, 70, hero_face), ("battle_hpbar.png", 1, 16, _fill(G.RED)),
             ("battle_skip.png", 80, 60, skip)]
    for side in SIDES:
        layer += [("planeflame%s_%03d.png" % (side, k), 28, 28, world.exhaust(k + 1)) for k in range(2)]
    return {
        "BattleLayer": layer,
        "dimianBaozha": [("battle_boom_%02d.png" % k, 90, 90, blast(k, BOOM_FRAMES)) for k in range(BOOM_FRAMES)],
        "TankBeAttackBaoDian": [("battle_smoke_%02d.png" % k, 60, 40, puff(k, SMOKE_FRAMES, (0.78, 0.78, 0.8)))
                                for k in range(SMOKE_FRAMES)],
        "taitanzoulu0": [("battle_dust_%02d.png" % k, 50, 18, puff(k, DUST_FRAMES, dust)) for k in range(DUST_FRAMES)],
        "feijiShadow": [("%d_shadow.png" % m, 12, 6, _soft((0, 0, 0), 0.45)) for m in PLANES] +
                       [("battle_planeshadow.png", 60, 40, planeshadow)],
        "battleBigMap": [("battle_rut.png", 80, 30, ruts)],
    }


def sheets(tables_dir=None):
    out = {}
    shared = {m for ms in SHARED.values() for m in ms}
    for side in SIDES:
        for model in SOLDIERS + [TITAN] + TANKS + PLANES + TRAPS:
            if model not in shared:
                out["%d%s" % (model, side)] = unit_frames(model, side)
    for name, models in SHARED.items():
        out[name] = [f for side in SIDES for m in models for f in unit_frames(m, side)]
    out.update(group_sheets())
    out["TankDeadEffect"] = [("Tank_dead_%03d.png" % k, 80, 80, blast(k - 1, 8)) for k in range(1, 9)]
    return out


def texture_of(sheet):
    if sheet in GROUP or sheet == "TankDeadEffect":
        return sheet + ".png"  # the group and the blast's callers name it so
    return "battle/%s.png" % sheet


# --- Files -----------------------------------------------------------------

def ground(cr, w, h):
    """One tile of the endless ground: it wraps after 361 steps of 415/120
    by 267/120 points at a scale of 91/68, so it is 934 by 600."""
    cr.rectangle(0, 0, w, h)
    cr.set_source_rgb(0.42, 0.47, 0.30)
    cr.fill()
    for k in range(120):
        x, y = (k * 97) % w, (k * 53) % h
        r = 6 + k % 9
        for ox in (-w, 0, w):
            for oy in (-h, 0, h):
                cr.new_sub_path()
                cr.arc(x + ox, y + oy, r, 0, TAU)
        cr.set_source_rgba(*((0.36, 0.41, 0.26) if k % 3 else (0.50, 0.52, 0.36)), 0.8)
        cr.fill()


def stencil(cr, w, h):
    """The attacker's half: the lower part of the screen up to a diagonal."""
    G.poly(cr, [(0, 130), (w, 20), (w, h), (0, h)])
    cr.set_source_rgb(1, 1, 1)
    cr.fill()


DIGITS = "-0123456789"
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g"}


def digit_strip(cr, w, h):
    """The damage figures' glyphs, seven-segment digits in red, 16 x 24 each."""
    for n, ch in enumerate(DIGITS):
        x0 = n * 16
        seg = {"a": (3, 2, 10, 3), "d": (3, 19, 10, 3), "g": (3, 10.5, 10, 3),
               "f": (2, 3, 3, 8), "b": (11, 3, 3, 8), "e": (2, 12, 3, 8), "c": (11, 12, 3, 8)}
        for pass_, (rgb, off) in enumerate((((0.3, 0.0, 0.0), 1), ((0.92, 0.18, 0.12), 0))):
            for s in SEGMENTS[ch]:
                x, y, sw, sh = seg[s]
                G.rounded(cr, x0 + x + off, y + off, sw, sh, 1.2)
            cr.set_source_rgb(*rgb)
            cr.fill()


def pictures():
    return [("battleMapBG_2.png", 934, 600, ground), ("battleStenic.png", 320, 349, stencil),
            ("battle/redfont.png", 16 * len(DIGITS), 24, digit_strip)]


def _armature(name, bones, movements):
    a = {"name": name, "fps": 24, "bones": bones, "movements": movements}
    # A caller without a movement's name plays the default one.
    if not any(m["name"] == "Animation1" for m in movements):
        movements.append(dict(movements[0], name="Animation1"))
    return {"armature": 1, "armatures": [a]}


def _bone(name, frames, size, position=(0, 0)):
    return {"name": name, "displays": [{"image": "#" + f, "size": list(size)} for f in frames],
            "position": list(position)}


def _play(name, bone, count, duration, loop=False, grow=1.0, fade=True):
    """A movement that steps the bone through its displays over the
    duration, growing and, at the end, fading out."""
    keys = []
    for k in range(count):
        key = {"frame": int(round(k * duration / count)), "display": k}
        if k == 0:
            key.update(opacity=255, scale=[1, 1])
        keys.append(key)
    keys.append({"frame": duration, "display": count - 1, "opacity": 0 if fade else 255, "scale": [grow, grow]})
    return {"name": name, "duration": duration, "loop": loop, "tracks": {bone: keys}}


def armatures():
    boom = ["battle_boom_%02d.png" % k for k in range(BOOM_FRAMES)]
    smoke = ["battle_smoke_%02d.png" % k for k in range(SMOKE_FRAMES)]
    dust = ["battle_dust_%02d.png" % k for k in range(DUST_FRAMES)]
    out = {
        "VS": _armature("VS", [_bone("vs", ["battle_vs.png"], (200, 120))],
                        [{"name": "Animation1", "duration": 36, "loop": False, "tracks": {"vs": [
                            {"frame": 0, "opacity": 0, "scale": [2.0, 2.0]},
                            {"frame": 8, "opacity": 255, "scale": [1.0, 1.0]},
                            {"frame": 28, "opacity": 255, "scale": [1.1, 1.1]},
                            {"frame": 36, "opacity": 0, "scale": [1.3, 1.3]}]}}]),
        "feijisiwangbaozha": _armature("feijisiwangbaozha", [_bone("boom", boom, (90, 90))],
                                       [_play("Animation1", "boom", BOOM_FRAMES, 18, grow=1.5)]),
        "houzuoliyancheng": _armature("houzuoliyancheng", [_bone("smoke", smoke, (60, 40))],
                                      [_play("Animation1", "smoke", SMOKE_FRAMES, 12, grow=1.4)]),
        "taitanzoulu": _armature("taitanzoulu", [_bone("dust", dust, (70, 24), (0, -30))],
                                 [_play("Animation1", "dust", DUST_FRAMES, 24, loop=True, fade=False)]),
        "tankepiguyanchen": _armature("tankepiguyanchen", [_bone("dust", dust, (50, 18))],
                                      [_play("yanchenchaoshang", "dust", DUST_FRAMES, 24, True, 1.3),
                                       _play("yanchenchaoxia", "dust", DUST_FRAMES, 24, True, 1.3)]),
        "Fxchezhe": _armature("Fxchezhe", [_bone("rut", ["battle_rut.png"], (80, 30))],
                              [{"name": n, "duration": 30, "loop": True, "tracks": {"rut": [
                                  {"frame": 0, "opacity": 200}, {"frame": 30, "opacity": 0}]}}
                               for n in ("Fxchezhe_CS", "Fxchezhe_CX")]),
    }
    for side in SIDES:
        bones = [_bone("shadow%d" % k, ["battle_planeshadow.png"], (60, 40), (k * 60 - 120, k * 20 - 40))
                 for k in (1, 2, 3)]
        sgn = 1 if side == "_up" else -1
        tracks = {b["name"]: [{"frame": 0, "opacity": 0,
                               "position": [b["position"][0] - 200 * sgn, b["position"][1] - 120 * sgn]},
                              {"frame": 8, "opacity": 200},
                              {"frame": 30, "opacity": 0,
                               "position": [b["position"][0] + 200 * sgn, b["position"][1] + 120 * sgn]}]
                  for b in bones}
        out["hongzhaji" + side] = _armature("hongzhaji" + side, bones,
                                            [{"name": "attack", "duration": 30, "loop": False, "tracks": tracks}])
    return out


def files():
    out = {"armature/%s.json" % n: (json.dumps(a, indent=1, sort_keys=True) + "\n").encode()
           for n, a in armatures().items()}
    out["redfont.fnt"] = digitfont.font_file("redfont", "battle/redfont.png", DIGITS)
    return out
