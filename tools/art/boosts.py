"""What a boost raises, drawn: the thing it raises (an arm, a resource, a
queue, the hospital, ...) large, and the stat (attack, defence, health,
speed, yield, capacity, cost, experience) as a badge in a corner.

The tech cards, the technologies, the talents, the legion's researches and
the cabinet's posts all raise one of the game's effects (the ids 401 .. 480
of the descriptions); each of them shows the effect it raises, so two that
raise different things differ by what they show, not by a number's mark.
"""
import math

import glyphs as G

# An effect id: (what it raises, the stat).
EFFECTS = {
    401: ("training", "speed"), 402: ("infantry", "attack"), 403: ("ranged", "attack"),
    404: ("vehicle", "attack"), 405: ("siege", "attack"), 406: ("infantry", "defense"),
    407: ("ranged", "defense"), 408: ("vehicle", "defense"), 409: ("siege", "defense"),
    410: ("army", "hp"), 411: ("army", "defense"), 412: ("trap", "speed"), 413: ("trap", "defense"),
    414: ("trap", "attack"), 415: ("construction", "speed"), 416: ("stone", "yield"), 417: ("food", "yield"),
    418: ("crystal", "yield"), 419: ("wood", "yield"), 420: ("load", "capacity"), 421: ("march", "speed"),
    422: ("gathering", "speed"), 423: ("ingot", "speed"), 424: ("research", "speed"), 425: ("coins", "yield"),
    426: ("march", "capacity"), 427: ("officer", "exp"), 428: ("titan", "attack"), 429: ("titan", "air"),
    430: ("titan", "hp"), 431: ("food", "cost"), 432: ("troop", "attack"), 433: ("titan", "attack"),
    434: ("infantry", "hp"), 435: ("ranged", "hp"), 436: ("vehicle", "hp"), 437: ("hospital", "speed"),
    438: ("hospital", "capacity"), 441: ("infantry", "cost"), 442: ("ranged", "cost"), 443: ("vehicle", "cost"),
    444: ("trap", "cost"), 445: ("siege", "hp"), 446: ("titan", "cost"), 447: ("titan", "defense"),
    448: ("scout", "cost"), 449: ("hospital", "cost"), 451: ("banner", "attack"), 452: ("banner", "defense"),
    458: ("coins", "attack"), 462: ("forge", "speed"), 463: ("rally", "attack"), 464: ("trade", "speed"),
    465: ("embassy", "defense"), 466: ("construction", "capacity"), 473: ("titan", "defense"),
}

RESOURCES = ("food", "wood", "stone", "crystal", "coins")
ARMS = ("infantry", "ranged", "vehicle")


def meaning(effects):
    """(subject, stat) of a list of effect ids: one effect's own; several of
    one stat over the resources or the arms, all of them; else the first's."""
    known = [EFFECTS[e] for e in effects if e in EFFECTS]
    if not known:
        return None
    stats = {s for _, s in known}
    subjects = {t for t, _ in known}
    if len(known) > 1 and len(stats) == 1:
        if subjects <= set(RESOURCES):
            return ("resources", known[0][1])
        if subjects <= set(ARMS):
            return ("troop", known[0][1])
    return known[0]


def by_name(name, names):
    """The effect whose English name the longest is in `name` (a legion
    research is named after the effect it raises), or None."""
    low = (name or "").lower()
    best = None
    for e, n in names.items():
        n = (n or "").lower()
        if e in EFFECTS and n and n in low and (best is None or len(n) > len(names[best])):
            best = e
    return best


FIGURE = (0.88, 0.90, 0.94)  # an arm's figure, light on any quality's plate


def inset(cr, x, y, k, draw):
    """`draw` in a k-sized square centred at (x, y)."""
    cr.save()
    cr.translate(x, y)
    cr.scale(k, k)
    cr.translate(-0.5, -0.5)
    draw()
    cr.restore()


def g_cross(cr):
    """The hospital: a red cross on a white tile."""
    G.rounded(cr, 0.24, 0.24, 0.52, 0.52, 0.08)
    G.lit(cr, (0.95, 0.95, 0.95), 0, 0.24, 0, 0.76)
    cr.fill()
    cr.set_source_rgb(*G.RED)
    for x, y, w, h in ((0.44, 0.31, 0.12, 0.38), (0.31, 0.44, 0.38, 0.12)):
        G.rounded(cr, x, y, w, h, 0.02)
        cr.fill()


def g_anvil(cr, c=G.STEEL):
    """The forge: an anvil under a hammer's head."""
    G.poly(cr, [(0.18, 0.46), (0.8, 0.46), (0.72, 0.58), (0.6, 0.6), (0.62, 0.72), (0.74, 0.8), (0.26, 0.8),
                (0.38, 0.72), (0.4, 0.6), (0.3, 0.56)])
    G.lit(cr, G.shade(c, 0.8), 0, 0.46, 0, 0.8)
    cr.fill()
    G.rounded(cr, 0.5, 0.2, 0.26, 0.14, 0.03)
    cr.set_source_rgb(*c)
    cr.fill()
    G.rounded(cr, 0.6, 0.3, 0.05, 0.14, 0.02)
    cr.set_source_rgb(*G.LEATHER)
    cr.fill()


def g_pin(cr, c=G.RED):
    """A place chosen on the map: a pin."""
    cr.move_to(0.5, 0.84)
    cr.curve_to(0.38, 0.66, 0.3, 0.56, 0.3, 0.42)
    cr.arc(0.5, 0.42, 0.2, math.pi, 2 * math.pi)
    cr.curve_to(0.7, 0.56, 0.62, 0.66, 0.5, 0.84)
    cr.close_path()
    G.lit(cr, c, 0, 0.22, 0, 0.84)
    cr.fill_preserve()
    cr.set_source_rgb(*G.shade(c, 0.5))
    cr.set_line_width(0.03)
    cr.stroke()
    cr.arc(0.5, 0.42, 0.08, 0, 2 * math.pi)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()


def g_die(cr, c=(0.96, 0.96, 0.94)):
    """A place at random: a die, turned a little, showing five."""
    cr.save()
    cr.translate(0.5, 0.5)
    cr.rotate(0.3)
    cr.translate(-0.5, -0.5)
    G.rounded(cr, 0.22, 0.22, 0.56, 0.56, 0.1)
    G.lit(cr, c, 0, 0.22, 0, 0.78)
    cr.fill_preserve()
    cr.set_source_rgb(*G.shade(c, 0.5))
    cr.set_line_width(0.03)
    cr.stroke()
    cr.set_source_rgb(*G.look.PANEL)
    for x, y in ((0.35, 0.35), (0.65, 0.35), (0.5, 0.5), (0.35, 0.65), (0.65, 0.65)):
        cr.arc(x, y, 0.055, 0, 2 * math.pi)
        cr.fill()
    cr.restore()


def _resources(cr):
    inset(cr, 0.34, 0.36, 0.5, lambda: G.g_food(cr))
    inset(cr, 0.66, 0.36, 0.5, lambda: G.g_wood(cr))
    inset(cr, 0.36, 0.66, 0.5, lambda: G.g_stone(cr))
    inset(cr, 0.64, 0.66, 0.5, lambda: G.g_coins(cr))


def _army(cr):
    inset(cr, 0.42, 0.46, 0.78, lambda: G.g_equip(cr, 1, G.RED, 0))
    inset(cr, 0.7, 0.7, 0.46, lambda: G.g_troop(cr, "trap", FIGURE))


def _gathering(cr):
    G.g_sack(cr, G.LEATHER)
    inset(cr, 0.5, 0.6, 0.46, lambda: G.g_crystal(cr))


def _trade(cr):
    G.g_crate(cr, G.WOOD)
    inset(cr, 0.5, 0.34, 0.44, lambda: G.g_coins(cr, G.GOLD))


def _march(cr):
    inset(cr, 0.46, 0.5, 0.9, lambda: G.g_equip(cr, 3, G.LEATHER, 0))


def _officer(cr):
    inset(cr, 0.5, 0.5, 0.86, lambda: G.g_face(cr, 10000))


SUBJECTS = {
    "infantry": lambda cr: G.g_troop(cr, "infantry", FIGURE),
    "ranged": lambda cr: G.g_troop(cr, "ranged", FIGURE),
    "vehicle": lambda cr: G.g_troop(cr, "vehicle", FIGURE),
    "siege": lambda cr: G.g_troop(cr, "siege", FIGURE),
    "trap": lambda cr: G.g_troop(cr, "trap", FIGURE),
    "titan": lambda cr: G.g_troop(cr, "titan", FIGURE),
    "troop": lambda cr: G.g_equip(cr, 1, G.RED, 0),
    "army": _army,
    "banner": lambda cr: G.g_flag(cr, G.RED, 1),
    "training": lambda cr: G.g_sword(cr, G.STEEL),
    "construction": lambda cr: G.g_hammer(cr),
    "research": lambda cr: G.g_book(cr, G.BLUE, lambda cr: G.g_cog(cr, G.GOLD)),
    "food": G.g_food, "wood": G.g_wood, "stone": G.g_stone, "crystal": G.g_crystal,
    "coins": G.g_coins, "ingot": G.g_ingot, "resources": _resources,
    "gathering": _gathering, "load": lambda cr: G.g_crate(cr, G.WOOD), "trade": _trade,
    "march": _march, "officer": _officer, "hospital": g_cross, "forge": g_anvil,
    "rally": lambda cr: G.g_horn(cr), "embassy": lambda cr: G.g_flag(cr, G.BLUE, 3),
    "scout": lambda cr: G.g_lens(cr),
    "members": lambda cr: (inset(cr, 0.36, 0.5, 0.7, lambda: G.g_bust(cr, G.BLUE, None)),
                           inset(cr, 0.64, 0.5, 0.7, lambda: G.g_bust(cr, G.GREEN, None))),
    "help": lambda cr: G.g_hourglass(cr, G.GREEN),
    "chamber": lambda cr: G.g_crown(cr),
    "legion": lambda cr: G.g_flag(cr, G.HUES[4]),
}


def _up(cr):
    G.poly(cr, [(0.5, 0.2), (0.8, 0.52), (0.6, 0.52), (0.6, 0.8), (0.4, 0.8), (0.4, 0.52), (0.2, 0.52)])
    cr.set_source_rgb(*G.look.INK)
    cr.fill()


def _cost(cr):
    G.g_coins(cr, G.GOLD)
    G.poly(cr, [(0.62, 0.56), (0.9, 0.56), (0.76, 0.8)])
    cr.set_source_rgb(*G.look.INK)
    cr.fill()


# A stat: its badge's colour and sign.
STATS = {
    "attack": (G.RED, lambda cr: G.g_sword(cr)),
    "defense": (G.shade(G.STEEL, 0.7), lambda cr: G.g_shield(cr, G.BLUE)),
    "hp": ((0.95, 0.6, 0.75), lambda cr: G.g_heart(cr)),
    "speed": (G.GREEN, lambda cr: G.g_arrow(cr, G.look.INK)),
    "yield": (G.YELLOW, _up),
    "capacity": (G.BLUE, lambda cr: G.g_crate(cr, G.WOOD)),
    "cost": ((0.6, 0.3, 0.8), _cost),
    "exp": (G.BLUE, lambda cr: G.g_book(cr, G.BLUE, G.g_arrow)),
    "air": (G.HUES[5], lambda cr: G.g_arrow(cr, G.look.INK)),
}


# Each subject's ground, a disc behind it in one of the wheel's hues: two
# things raised in one stat differ in colour as well as in shape, which
# still reads where a figure's outline is a few pixels.
GROUND = {
    "infantry": 0, "ranged": 1, "vehicle": 2, "siege": 6, "trap": 9, "titan": 10, "troop": 4, "army": 7,
    "banner": 3, "training": 8, "march": 11, "construction": 6, "research": 5, "gathering": 3, "hospital": 7,
    "load": 10, "trade": 2, "forge": 4, "officer": 1, "rally": 2, "embassy": 5, "scout": 11, "members": 1,
    "help": 2, "chamber": 3, "legion": 4, "food": 3, "wood": 6, "stone": 9, "crystal": 5, "coins": 7, "ingot": 3,
    "resources": 4,
}


def draw(cr, subject, stat, k=0.78, at=(0.48, 0.54), badge=(0.78, 0.22, 0.16)):
    """The subject in a k-sized square at `at` over its ground, the stat's
    badge (x, y, r)."""
    cr.arc(at[0], at[1], 0.44 * k, 0, 2 * math.pi)
    cr.set_source_rgba(*G.HUES[GROUND[subject]], 0.75)
    cr.fill()
    inset(cr, at[0], at[1], k, lambda: SUBJECTS[subject](cr))
    if stat in STATS:
        rgb, sign = STATS[stat]
        G.badge(cr, rgb, lambda: sign(cr), *badge)
