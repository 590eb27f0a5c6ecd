#!/usr/bin/env python3
"""Draws the objects' pictures into the build tree's res/: a picture for
every object of the tables (items, resources, troops, heroes, equipment,
gems, skills, talents, titans, tech cards, chests, packs), by its kind and
id as the code names it, in the one look (tools/art/look.py).

    objart.py --config res/config --src-res res --out build/res
              [--names build/art/artnames.tsv] [--manifest FILE] [--jobs N]

Frames go into the sheets the main texture group loads (catalogue.SHEETS:
"<sheet>.plist" with its texture "<sheet>.pvr.ccz", PNG bytes under the
name the loader asks for); a name the list of names asks for as a file is
also written as a file at the top of --out. Without a list every object is
written both ways. A file is written only when its bytes change; files an
earlier run wrote and this one no longer makes are removed. A name the
source tree's res/ ships is never written as a file: the list's are left to
the shipped file (their frames are still drawn: a frame's name is not a
file's), a sheet's fails the run.
"""
import argparse
import io
import json
import math
import multiprocessing
import os
import re
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import boosts  # noqa: E402
import catalogue  # noqa: E402
import digitfont  # noqa: E402
import effects  # noqa: E402
import glyphs as G  # noqa: E402
import materials  # noqa: E402
import world  # noqa: E402
import owned  # noqa: E402
import people  # noqa: E402
import battle  # noqa: E402

# The generators of sheets beside the objects': the world's (the city's
# buildings, the map), the city's people and the buildings' loops, the
# battle's. Each gives sheets(config) and may name its sheets' textures
# (texture_of), its pictures asked as files (pictures) and data files (files).
SHEET_MAKERS = {"world": world, "people": people, "battle": battle}

PAD = 2  # pixels between frames, so filtering never bleeds a neighbour in
MAX_SHEET = 2048


class Refused(Exception):
    pass


# --- Drawing ----------------------------------------------------------------

CONTENT = {
    "food": G.g_food, "wood": G.g_wood, "stone": G.g_stone, "crystal": G.g_crystal,
    "coins": G.g_coins, "ingot": G.g_ingot, "gem": lambda cr: G.g_gem(cr, G.HUES[1], 5),
    "crate": G.g_crate, "book": lambda cr: G.g_book(cr, G.BLUE, G.g_arrow),
    "material": lambda cr: G.g_ingot(cr, G.STEEL),
}
NAMED = {"silver": G.SILVER, "gold": G.GOLD, "green": G.GREEN, "blue": G.BLUE, "red": G.RED,
         "yellow": G.YELLOW}
CLASS_COLOUR = [G.RED, G.BLUE, G.GREEN, G.YELLOW]
CLASS_EMBLEM = [G.g_sword, lambda cr: G.g_shield(cr, G.STEEL), G.g_arrow, G.g_crown]


def _simple(glyph, quality_rgb):
    """Glyphs that take no arguments, tinted where the kind is a colour."""
    return {
        "food": G.g_food, "wood": G.g_wood, "stone": G.g_stone, "crystal": G.g_crystal,
        "ingot": G.g_ingot, "hourglass": G.g_hourglass, "shield": lambda cr: G.g_shield(cr, quality_rgb),
        "sword": G.g_sword, "heart": G.g_heart, "arrow": G.g_arrow, "crate": G.g_crate,
        "portal": G.g_portal, "quill": G.g_quill, "horn": G.g_horn, "scroll": G.g_scroll,
        "crown": G.g_crown, "medal": lambda cr: G.g_medal(cr, quality_rgb),
        "vip": lambda cr: G.g_vip(cr, quality_rgb), "ticket": lambda cr: G.g_ticket(cr, quality_rgb),
        "coins": G.g_coins, "bust": lambda cr: G.g_bust(cr, quality_rgb, None),
        "book": lambda cr: G.g_book(cr, quality_rgb, G.g_arrow),
        "medallion": lambda cr: G.g_medallion(cr, quality_rgb, 6),
        "seat": lambda cr: G.g_seat(cr, quality_rgb), "landscape": lambda cr: G.g_landscape(cr, G.GREEN),
        "clipboard": lambda cr: G.g_clipboard(cr, quality_rgb), "flag": lambda cr: G.g_flag(cr, quality_rgb),
        "star": lambda cr: G.g_star(cr, 0.5, 0.5, 0.3, quality_rgb),
        # the newcomer's starter pack: a green box under a newcomer's star
        "starter": lambda cr: G.g_chest(cr, G.shade(G.GREEN, 0.7), G.look.TRIM, True),
    }.get(glyph)


# The emblems a medallion or a ticket bears: what the currency or the effect
# is, each in a colour of its own against the quality's.
EMBLEMS = {
    "star": (G.HUES[7], lambda cr: G.g_star(cr, 0.5, 0.5, 0.36, G.SILVER)),
    "bust": (G.HUES[5], lambda cr: G.g_bust(cr, G.HUES[5], None)),
    "coins": (G.RED, lambda cr: G.g_coins(cr, G.RED)),
    "titan": (G.HUES[6], lambda cr: G.g_troop(cr, "titan", G.HUES[6])),
    "flag": (G.HUES[4], lambda cr: G.g_flag(cr, G.HUES[4])), "crate": (G.WOOD, G.g_crate),
    "down": (G.RED, lambda cr: _down(cr)), "bolt": (G.YELLOW, lambda cr: _bolt(cr)),
    "heart": ((0.95, 0.45, 0.6), lambda cr: G.g_heart(cr)),
}


def _bolt(cr):
    """Power: a lightning bolt."""
    G.poly(cr, [(0.58, 0.12), (0.3, 0.54), (0.48, 0.54), (0.4, 0.88), (0.72, 0.42), (0.53, 0.42)])
    G.lit(cr, G.YELLOW, 0, 0.12, 0, 0.88)
    cr.fill()


def _down(cr):
    """A weakening: an arrow pointing down, in red."""
    cr.save()
    cr.translate(0.5, 0.5)
    cr.rotate(math.pi / 2)
    cr.translate(-0.5, -0.5)
    G.g_arrow(cr, G.RED)
    cr.restore()


def buff_mark(cr):
    """A buff's sign: an upward arrow in a green disc, top left."""
    cr.arc(0.2, 0.2, 0.09, 0, 6.2832)
    cr.set_source_rgb(*G.GREEN)
    cr.fill()
    G.poly(cr, [(0.2, 0.13), (0.26, 0.21), (0.22, 0.21), (0.22, 0.27), (0.18, 0.27), (0.18, 0.21), (0.14, 0.21)])
    cr.set_source_rgb(*G.look.INK)
    cr.fill()


# How large each kind's own mark is (the card's edge, the technology's cog,
# the legion's flag, the post's seat), read at a list's smallest size.
KIND_MARK = {"card": 0.04, "tech": 1.5, "science": 0.46, "cabinet": 0.5, "skill": 0.5}


def draw_glyph(cr, r):
    if r.kind == "buff":
        if r.glyph == "protect":
            # a protection's length as a speed-up's: a clock's wedge behind it
            steps = sum(1 for m in SHIELD_LENGTHS if m <= r.args[1])
            G.length_pie(cr, steps / len(SHIELD_LENGTHS), G.YELLOW)
            _inset(cr, 0.5, 0.52, 0.72, lambda: draw_glyph(cr, r._replace(kind="effect", args=r.args[:1])))
        else:
            draw_glyph(cr, r._replace(kind="effect", args=r.args if r.glyph == "boost" else ()))
        buff_mark(cr)
        return
    q = catalogue_quality(r.quality)
    a = r.args
    g = r.glyph
    own = OWN_GLYPHS.get(g)
    if own and own(cr, r, q, a) is not False:
        return
    if g == "troop":
        arm, mark = a
        G.g_troop(cr, arm, G.shade(q, 0.9) if r.kind != "effect" else G.STEEL)
        if r.kind in ("troop", "troopfigure"):
            G.chevrons(cr, r.quality + 1, G.YELLOW if mark == "elite" else look_trim())
    elif g == "gem" and len(a) == 2 and isinstance(a[0], int) and r.kind == "gem" and a[0] < len(GEM_OF_SORT):
        # a gem by what it raises: its colour the thing (an arm, a resource,
        # a speed), its sign the stat; its level the lit segments
        sort, sub = a
        hue, stat = GEM_OF_SORT[sort]
        if sub:  # the higher level of its band: a second stone behind it
            _inset(cr, 0.34, 0.56, 0.6, lambda: G.g_gem(cr, G.shade(hue, 0.8), 5))
        G.g_gem(cr, hue, 5)
        rgb, sign = STAT_BADGE[stat]
        G.badge(cr, rgb, lambda: sign(cr))
        G.level_bar(cr, sub + 1, 2)
    elif g == "gem":
        sort, sub = a
        G.g_gem(cr, G.HUES[sort % len(G.HUES)], 4 + sort // len(G.HUES))
        for k in range(sub + 1):
            G.g_star(cr, 0.76 - k * 0.1, 0.16, 0.045, G.YELLOW)
    elif g == "material" and len(a) == 2 and materials.draw(cr, a[1]):
        pass
    elif g == "material":
        sort = a[0]
        hue = G.HUES[sort % len(G.HUES)]
        [lambda: G.g_crystal(cr, hue), lambda: G.g_ingot(cr, hue), lambda: G.g_stone(cr, hue)][
            (sort // len(G.HUES)) % 3]()
    elif g == "equip":
        G.g_equip(cr, a[0], q, a[1])
        if a[0] < 4 and r.kind.startswith("equip") and r.kind != "equip4":
            # the line it belongs to (assault, supply, guard): a badge of its own
            rgb, sign = EQUIP_LINES[a[1] % len(EQUIP_LINES)]
            G.badge(cr, rgb, lambda: sign(cr), 0.8, 0.8, 0.13)
    elif g == "card" and len(a) == 3:
        # a tech card: a card face in its quality showing what it raises
        G.rounded(cr, 0.16, 0.1, 0.68, 0.8, 0.06)
        G.lit(cr, G.shade(q, 0.55), 0, 0.1, 0, 0.9)
        cr.fill_preserve()
        # the card's brass edge, broad enough to read at a list's smallest
        # beside a technology's cog, a legion's flag or a post's seat
        cr.set_source_rgb(*G.look.TRIM)
        cr.set_line_width(KIND_MARK["card"])
        cr.stroke()
        boosts.draw(cr, a[1], a[2], 0.66, (0.5, 0.54))
    elif g == "card":
        G.g_card(cr, q, a[0])
    elif g == "cardslot":
        # edge to edge, so that the card's shape it is stretched to keeps
        # its rounded corners
        G.rounded(cr, 0.02, 0.02, 0.96, 0.96, 0.08)
        cr.set_source_rgba(*G.look.CELL, 0.55)
        cr.fill_preserve()
        cr.set_source_rgb(*G.look.RIM)
        cr.set_line_width(0.035)
        cr.stroke()
    elif g == "boost" and r.kind == "tech":
        # a technology: what it raises over the research's steel cog, whose
        # teeth ring it to the plate's edge
        _inset(cr, 0.5, 0.5, KIND_MARK["tech"], lambda: G.g_cog(cr, G.shade(G.STEEL, 0.8)))
        boosts.draw(cr, a[1], a[2], 0.68)
    elif g == "unlock":
        # a technology that unlocks a troop or a trap: its figure over the
        # cog, on a ground in its tier's quality as the troop's own picture,
        # its chevrons and its mark (Mk.1, Mk.2), a key
        branch, arm, tier, mk, elite = a
        _inset(cr, 0.5, 0.5, 1.1, lambda: G.g_cog(cr, G.shade(q, 0.45)))
        cr.arc(0.48, 0.5, 0.28, 0, 2 * math.pi)
        cr.set_source_rgba(*catalogue_quality(tier - 1), 0.8)
        cr.fill()
        _inset(cr, 0.48, 0.5, 0.62, lambda: G.g_troop(cr, arm, G.shade(G.YELLOW, 0.9) if elite else boosts.FIGURE))
        G.chevrons(cr, tier, G.YELLOW if elite else look_trim())
        G.level_bar(cr, mk, 2, G.YELLOW if elite else look_trim())
        G.badge(cr, G.look.TRIM, lambda: G.g_key(cr, G.look.PANEL), 0.2, 0.2, 0.13)
    elif g == "boost" and r.kind == "skill":
        # a skill: what it raises, its owner's book in a corner (the titan's red)
        owner, subject, stat = a
        boosts.draw(cr, subject, stat, 0.68)
        _inset(cr, 0.26, 0.72, KIND_MARK["skill"],
               lambda: G.g_book(cr, G.RED if owner == "titan" else G.BLUE, G.g_arrow))
    elif g == "boost":
        if a[0] in boosts.SUBJECTS:
            boosts.draw(cr, a[0], a[1], 0.7)
        if r.kind == "science":  # the legion's: its flag in a corner
            _inset(cr, 0.24, 0.24, KIND_MARK["science"], lambda: G.g_flag(cr, G.HUES[4]))
    elif g == "seat" and a:
        # a cabinet post: what it raises, the seat it is below
        boosts.draw(cr, a[0], a[1], 0.66, (0.5, 0.46))
        _inset(cr, 0.24, 0.74, KIND_MARK["cabinet"], lambda: G.g_seat(cr, G.WOOD))
    elif g == "portal" and a:
        G.g_portal(cr)
        if a[0] == "random":
            _inset(cr, 0.7, 0.7, 0.5, lambda: boosts.g_die(cr))
        else:
            _inset(cr, 0.5, 0.42, 0.62, lambda: boosts.g_pin(cr))
            if "timed" in a:
                G.badge(cr, G.BLUE, lambda: G.g_hourglass(cr, G.YELLOW), 0.78, 0.76, 0.15)
    elif g == "book":
        if r.kind == "skill":
            owner, cate = a
            G.g_book(cr, G.RED if owner == "titan" else q, CLASS_EMBLEM[cate % len(CLASS_EMBLEM)])
        else:
            G.g_book(cr, NAMED.get(a[0], q) if a else q, G.g_arrow)
    elif g == "coins":
        if a[1:] == ("keep",):  # the fortress's: its keep beside them
            _inset(cr, 0.4, 0.58, 0.76, lambda: G.g_coins(cr, NAMED.get(a[0], G.SILVER)))
            G.badge(cr, G.shade(G.BLUE, 0.5), lambda: _keep(cr, G.WHITE), 0.72, 0.3, 0.21)
        else:
            G.g_coins(cr, NAMED.get(a[0], G.SILVER) if a else G.SILVER)
    elif g == "arrow":
        G.g_arrow(cr, NAMED.get(a[0], G.GREEN) if a else G.GREEN)
    elif g == "heart":
        G.g_heart(cr, NAMED.get(a[0], G.RED) if a else G.RED)
    elif g == "medallion":
        if len(a) > 1:  # a face in the dark of what it bears, its rim the quality
            hue, emblem = EMBLEMS[a[1]]
            G.g_medallion(cr, G.shade(hue, 0.45), a[0])
            cr.set_source_rgb(*q)
            cr.set_line_width(0.05)
            cr.stroke()
            _inset(cr, 0.5, 0.52, 0.56, lambda: emblem(cr))
        else:
            G.g_medallion(cr, q, a[0] if a else 6)
    elif g == "vip" and a[:1] == ("level",):  # the VIP level: the mark under a crown
        _inset(cr, 0.5, 0.64, 0.66, lambda: G.g_vip(cr, q))
        _inset(cr, 0.5, 0.26, 0.62, lambda: G.g_crown(cr))
    elif g == "vip" and a[:1] == ("points",):  # an amount of points: a token bearing the mark
        cr.arc(0.5, 0.5, 0.36, 0, 2 * math.pi)
        G.lit(cr, G.shade(G.GOLD, 0.85), 0, 0.14, 0, 0.86)
        cr.fill_preserve()
        cr.set_source_rgb(*G.shade(G.GOLD, 0.5))
        cr.set_line_width(0.04)
        cr.stroke()
        _inset(cr, 0.5, 0.5, 0.62, lambda: G.g_vip(cr, q))
    elif g == "vip" and r.kind == "effect":
        G.g_vip(cr, G.GOLD)  # a green gem would sink into its laurel in the effects' green
    elif g == "ticket":
        G.g_ticket(cr, NAMED.get(a[0], q) if a else q)
        if len(a) > 1:  # what it is for, left of its stub
            _inset(cr, 0.42, 0.5, 0.56, lambda: EMBLEMS[a[1]][1](cr))
    elif g == "crate":
        G.g_crate(cr)
        if a:
            cr.save()
            cr.translate(0.5, 0.32)
            cr.scale(0.42, 0.42)
            cr.translate(-0.5, -0.5)
            CONTENT[a[0]](cr)
            cr.restore()
    elif g == "clipboard":
        G.g_clipboard(cr, G.HUES[a[0] % len(G.HUES)])
    elif g == "landscape":
        chapter = a[0]
        if chapter < 0:  # a chapter: its own peak in its quality, a star over it
            G.g_landscape(cr, G.shade(q, 0.8))
            G.g_star(cr, 0.72, 0.3, 0.07, G.YELLOW)
        else:
            G.g_landscape(cr, G.HUES[chapter % len(G.HUES)])
            if chapter // len(G.HUES) % 2:
                cr.arc(0.72, 0.32, 0.06, 0, 6.2832)
                cr.set_source_rgb(*G.YELLOW)
                cr.fill()
    elif g == "shield" and r.kind == "suit":
        # a set: helmet, armour and boots together, not a shield (a
        # protection's sign)
        _inset(cr, 0.5, 0.6, 0.62, lambda: G.g_equip(cr, 2, q, 0))
        _inset(cr, 0.5, 0.26, 0.4, lambda: G.g_equip(cr, 1, q, 0))
        _inset(cr, 0.24, 0.74, 0.34, lambda: G.g_equip(cr, 3, q, 0))
        _inset(cr, 0.76, 0.74, 0.34, lambda: G.g_equip(cr, 0, q, 0))
    elif g == "field":
        G.g_field(cr, G.HUES[a[0] % len(G.HUES)], a[1])
    elif g == "sign":
        G.g_sign(cr, a[0], SIGN_COLOURS[a[1] % 5])
    elif g == "emblem":
        G.g_emblem(cr, a[0], a[1] % 5, SIGN_COLOURS[a[1] % 5])
    elif g == "flag":
        G.g_flag(cr, G.HUES[a[0] % len(G.HUES)] if a else q, a[1] if a else 0)
    else:
        fn = _simple(g, q)
        if fn is None:
            raise ValueError("no glyph %r" % g)
        fn(cr)


_inset = boosts.inset
SIGN_COLOURS = [G.look.INK, G.GOLD, G.STEEL, G.RED, (0.15, 0.15, 0.18)]


def _face(cr, r, q, a):
    if r.kind == "hero":  # an officer: his face (his portrait's), his class's sign by his shoulder
        cls = a[0] % len(CLASS_COLOUR)
        G.g_face(cr, a[1])
        cr.arc(0.78, 0.78, 0.14, 0, 2 * math.pi)
        cr.set_source_rgb(*CLASS_COLOUR[cls])
        cr.fill()
        _inset(cr, 0.78, 0.78, 0.24, lambda: CLASS_EMBLEM[cls](cr))
    else:
        G.g_face(cr, a[0])


def _keep(cr, c=G.WALL):
    """A base: a keep with three merlons and a gate."""
    G.poly(cr, [(0.22, 0.88), (0.22, 0.36), (0.34, 0.36), (0.34, 0.22), (0.44, 0.22), (0.44, 0.36),
                (0.56, 0.36), (0.56, 0.22), (0.66, 0.22), (0.66, 0.36), (0.78, 0.36), (0.78, 0.88)])
    G.lit(cr, c, 0, 0.22, 0, 0.88)
    cr.fill()
    cr.move_to(0.42, 0.88)
    cr.line_to(0.42, 0.7)
    cr.arc(0.5, 0.7, 0.08, math.pi, 2 * math.pi)
    cr.line_to(0.58, 0.88)
    cr.close_path()
    cr.set_source_rgb(*G.shade(c, 0.35))
    cr.fill()


def _big_shield(cr, c):
    """A shield filling the plate, to bear what it guards."""
    _inset(cr, 0.5, 0.5, 1.3, lambda: G.g_shield(cr, c))


def _sparkle(cr, x, y, r):
    G.poly(cr, [(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25), (x, y + r),
                (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)])
    cr.set_source_rgb(1.0, 0.96, 0.75)
    cr.fill()


def _protect(cr, r, q, a):
    """A protection or a base's look by what it does (PROTECTIONS)."""
    what = a[0]
    if what in ("peace", "newcomer", "release"):
        hue = {"peace": G.BLUE, "newcomer": G.GREEN, "release": G.shade(G.STEEL, 0.8)}[what]
        if what == "release":  # the shield broken in two, its halves apart
            for side, dx in ((0, -0.06), (1, 0.06)):
                cr.save()
                cr.translate(dx, 0.02 if side else 0)
                G.poly(cr, [(0, 0), (0.52, 0), (0.44, 0.34), (0.56, 0.56), (0.46, 1), (0, 1)] if not side else
                       [(1, 0), (0.52, 0), (0.44, 0.34), (0.56, 0.56), (0.46, 1), (1, 1)])
                cr.clip()
                _big_shield(cr, hue)
                cr.restore()
            _inset(cr, 0.72, 0.72, 0.5, lambda: _down(cr))
            return None
        _big_shield(cr, hue)
        if what == "peace":  # the base it guards
            _inset(cr, 0.5, 0.5, 0.56, lambda: _keep(cr, G.WHITE))
        else:  # the newcomer's star
            G.g_star(cr, 0.5, 0.48, 0.24, G.GOLD)
        return None
    if what == "area":  # troops under a dome
        _inset(cr, 0.5, 0.66, 0.56, lambda: G.g_troop(cr, "infantry", boosts.FIGURE))
        cr.arc(0.5, 0.8, 0.4, math.pi, 2 * math.pi)
        cr.close_path()
        cr.set_source_rgba(*G.shade(G.BLUE, 1.3), 0.35)
        cr.fill()
        cr.arc(0.5, 0.8, 0.4, math.pi, 2 * math.pi)
        cr.set_source_rgb(0.6, 0.85, 1.0)
        cr.set_line_width(0.05)
        cr.stroke()
        cr.rectangle(0.08, 0.79, 0.84, 0.05)
        cr.set_source_rgb(*G.look.TRIM)
        cr.fill()
        return None
    # the base dressed: sparkles about it; the throne's under its crown
    _inset(cr, 0.5, 0.58, 0.8, lambda: _keep(cr, G.GOLD if what == "dress" else G.WALL))
    if what == "throne":
        _inset(cr, 0.5, 0.2, 0.4, lambda: G.g_crown(cr))
    else:
        for x, y, k in ((0.2, 0.24, 0.1), (0.8, 0.3, 0.08), (0.84, 0.66, 0.06), (0.5, 0.14, 0.07)):
            _sparkle(cr, x, y, k)
    return None


def _shard(cr, r, q, a):
    # the officer's face filling the shard, on the dark of his coat's colour:
    # at a list's smallest the shard reads by its colour, and the face was
    # too small a part of it to tell two officers apart
    coat = G.HUES[G.face_traits(a[0])["coat"]]
    G.shard_of(cr, lambda: _inset(cr, 0.5, 0.56, 1.3, lambda: G.g_face(cr, a[0])), G.shade(coat, 0.5))


def _blueprint(cr, r, q, a):
    arm, tier, mk, elite, box = a
    white = (0.92, 0.95, 1.0)
    figure = (lambda: G.g_troop(cr, "infantry", white)) if arm == "troop" else (lambda: G.g_troop(cr, arm, white))
    paper = ELITE_PAPER if elite else None  # an elite troop's in dark bronze
    if box:  # a box of blueprints: a crate with the rolled sheet on its lid
        G.g_crate(cr, G.WOOD)
        _inset(cr, 0.5, 0.34, 0.46, lambda: G.g_blueprint(cr, figure, paper))
    else:
        G.g_blueprint(cr, figure, paper)
    G.chevrons(cr, tier, G.YELLOW if elite else look_trim())
    # its mark, Mk.1 to Mk.4: a segment across each quarter of the foot, so
    # that each step lights a part of its own even at a list's smallest
    G.level_bar(cr, mk, 4, G.YELLOW if elite else look_trim(), 0.06, 0.88, 0.14)


ELITE_PAPER = (0.45, 0.32, 0.16)
# The speed-ups' lengths, in minutes.
SPEEDUP_LENGTHS = [1, 5, 15, 30, 60, 120, 180, 480, 900, 1440, 4320, 10080]
SHIELD_LENGTHS = [480, 1440, 4320, 10080]  # 8h, 1d, 3d, 7d: a quarter of the face a step
SPEEDUP_SAND = [G.GREEN, G.BLUE, (0.7, 0.4, 0.9), G.shade(G.GOLD, 0.95), (0.95, 0.5, 0.2)]


def _speedup(cr, r, q, a):
    if r.kind != "speedup" or len(a) != 2:
        return False
    queue, amount = a
    if queue == "march":  # the marches' queue: an hourglass over a swept arrow
        _inset(cr, 0.5, 0.6, 0.7, lambda: G.g_arrow(cr, G.GREEN))
        _inset(cr, 0.42, 0.38, 0.58, lambda: G.g_hourglass(cr, G.YELLOW))
        G.length_ring(cr, amount / 50.0, G.GREEN)
        return None
    sand = SPEEDUP_SAND[max(0, min(r.quality, len(SPEEDUP_SAND) - 1))]
    # the length: a clock's wedge behind the hourglass growing a step for
    # each of the lengths there are (1m .. 7d), so two neighbouring lengths
    # differ by a twelfth of the face
    steps = sum(1 for m in SPEEDUP_LENGTHS if m <= amount)
    G.length_pie(cr, steps / len(SPEEDUP_LENGTHS), sand)
    _inset(cr, 0.5, 0.5, 0.82, lambda: G.g_hourglass(cr, sand))
    return None


PACK_CONTENT = {
    "food": (G.FOOD, G.g_food), "wood": (G.WOOD, G.g_wood), "stone": (G.STONE, G.g_stone),
    "crystal": (G.ORE, G.g_crystal), "coins": (G.SILVER, G.g_coins), "ingot": (G.GOLD, G.g_ingot),
    "lucky": (G.GREEN, lambda cr: G.g_coins(cr, G.GOLD)), "vip": ((0.6, 0.3, 0.7), lambda cr: G.g_vip(cr, G.GOLD)),
    "officer": (G.BLUE, lambda cr: G.g_book(cr, G.BLUE, G.g_arrow)),
    "titan": (G.RED, lambda cr: G.g_book(cr, G.RED, G.g_arrow)),
    "hourglass": (G.BLUE, lambda cr: G.g_hourglass(cr, G.YELLOW)), "crate": (G.WOOD, G.g_crate),
}


# A pack's sack: burlap tinted by what it holds (a sack in its content's
# colour read as the content itself, or as a boot or an amulet of that colour).
BURLAP = (0.66, 0.54, 0.36)
PACK_PATCH = {"stone": (0.86, 0.86, 0.8), "coins": (0.16, 0.2, 0.34)}


def _sack(cr, r, q, a):
    rgb, glyph = PACK_CONTENT.get(a[0], PACK_CONTENT["crate"])
    G.g_sack(cr, tuple((x + y) / 2 for x, y in zip(BURLAP, rgb)))
    # what it holds on a patch sewn on the sack, dark behind a light
    # content and light behind a dark one (stone and silver are both grey)
    cr.arc(0.5, 0.62, 0.19, 0, 2 * math.pi)
    cr.set_source_rgb(*PACK_PATCH.get(a[0], G.shade(rgb, 0.55)))
    cr.fill()
    _inset(cr, 0.5, 0.62, 0.4, lambda: glyph(cr))


def _chest(cr, r, q, a):
    if r.kind == "package":  # a chest of gems or of materials: its content over the lid
        # a chest banded in its quality (a body in the quality's colour is
        # a chest of the chests' kind)
        def one():  # gems in a wooden chest, materials in an iron one
            G.g_chest(cr, G.WOOD if a[0] == "gem" else G.shade(G.STEEL, 0.6), G.shade(q, 1.1))
            _inset(cr, 0.5, 0.3, 0.4, (lambda: G.g_gem(cr, G.HUES[1], 5)) if a[0] == "gem" else
                   (lambda: G.g_ingot(cr, G.HUES[6])))
        if a[1]:  # a bundle: three of them, two behind the one
            _inset(cr, 0.3, 0.4, 0.6, one)
            _inset(cr, 0.7, 0.4, 0.6, one)
            _inset(cr, 0.5, 0.62, 0.72, one)
        else:
            one()
        return None
    # a chest of the quality it names: its body in the quality's colour; its
    # grade (1 to 10) by bars up the side and a corner's hue, which reads small
    G.corner_tab(cr, a[0])
    G.g_chest(cr, G.shade(q, 0.55), q)
    G.bars(cr, a[0], G.YELLOW)
    return None


def _item(draw):
    return lambda cr, r, q, a: draw(cr, a)


STAMP_SIGN = {"ingot": G.g_ingot, "star": lambda cr: G.g_star(cr, 0.5, 0.5, 0.32, G.YELLOW),
              "bars": lambda cr: G.g_crate(cr, G.STEEL), "sword": G.g_sword, "scroll": G.g_scroll}
# Each permit's seal in a colour of its own: the permits lie side by side.
STAMP_SEAL = {"ingot": G.shade(G.GOLD, 0.6), "star": G.BLUE, "bars": G.shade(G.STEEL, 0.45), "sword": G.RED,
              "scroll": G.GREEN}

def _gemtool(cr, r, q, a):
    if a[0] == "view":
        _inset(cr, 0.44, 0.44, 0.5, lambda: G.g_gem(cr, G.HUES[1], 5))
        G.g_lens(cr)
    else:  # three small stones joined into one over a plus
        for x, hue in ((0.24, G.HUES[0]), (0.5, G.HUES[2]), (0.76, G.HUES[1])):
            _inset(cr, x, 0.72, 0.3, lambda hue=hue: G.g_gem(cr, hue, 5))
        _inset(cr, 0.5, 0.34, 0.5, lambda: G.g_gem(cr, G.HUES[4], 5))
        cr.set_source_rgb(*G.YELLOW)
        for x, y, w, h in ((0.76, 0.2, 0.12, 0.04), (0.8, 0.16, 0.04, 0.12)):
            G.rounded(cr, x, y, w, h, 0.01)
            cr.fill()


# A zone's level stars: a bright gold, where the bars' yellow read brown on a grey plate.
ZONE_STAR = (1.0, 0.85, 0.3)


def _host(cr, r, q, a):
    """A campaign zone's host: the figures of its troops' models on their
    ground (the strongest in front, the rest behind it), the tier as a
    troop's chevrons, the level as stars, and a red gauge along the foot
    lit to the host's strength among its chapter's zones, a segment a zone."""
    arms, tier, level, step, steps = a
    G.poly(cr, [(0.1, 0.8), (0.1, 0.7), (0.32, 0.62), (0.62, 0.66), (0.9, 0.6), (0.9, 0.8)])
    cr.set_source_rgb(*G.shade(G.GREEN_ROOF, 0.75))
    cr.fill()
    colour = G.shade(q, 0.9)
    back = arms[:-1][-5:]
    for k, arm in enumerate(back):
        x = 0.22 + k * (0.3 / max(1, len(back) - 1)) if len(back) > 1 else 0.26
        _inset(cr, x, 0.46 + (k % 2) * 0.06, 0.4, lambda arm=arm: G.g_troop(cr, arm, G.shade(colour, 0.75)))
    _inset(cr, 0.56, 0.5, 0.66, lambda: G.g_troop(cr, arms[-1], colour))
    G.chevrons(cr, tier + 1, look_trim())
    for k in range(level):
        G.g_star(cr, 0.17 + k * 0.12, 0.15, 0.06, ZONE_STAR)
    G.rounded(cr, 0.13, 0.82, 0.74, 0.09, 0.02)
    cr.set_source_rgb(*G.look.BAR_BACK)
    cr.fill()
    # one segment a zone of the chapter, lit up to this one's place
    pitch = 0.7 / steps
    for k in range(step):
        cr.rectangle(0.15 + k * pitch, 0.835, pitch * 0.72, 0.06)
    cr.set_source_rgb(*G.RED)
    cr.fill()


OWN_GLYPHS = {
    "host": _host,
    "gemtool": _gemtool, "hostess": lambda cr, r, q, a: G.g_hostess(cr),
    "face": _face, "shard": _shard, "protect": _protect, "blueprint": _blueprint, "hourglass": _speedup, "sack": _sack,
    "chest": _chest,
    # brass tongs, beside a set's steel
    "tongs": _item(lambda cr, a: G.g_tongs(cr, G.shade(G.GOLD, 0.9))), "wrench": _item(lambda cr, a: G.g_wrench(cr)),
    "core": _item(lambda cr, a: G.g_core(cr)),
    "key": _item(lambda cr, a: G.g_key(cr, G.GOLD, lambda: G.g_flag(cr, G.RED))),
    "hammer": _item(lambda cr, a: G.g_hammer(cr)),
    "refresh": _item(lambda cr, a: (_inset(cr, 0.5, 0.5, 0.6, lambda: G.g_book(cr, G.BLUE, G.g_arrow)
                                           if a[0] == "book" else G.g_scroll(cr)), G.g_refresh(cr))),
    "stamp": _item(lambda cr, a: G.g_stamp(cr, lambda: STAMP_SIGN[a[0]](cr), STAMP_SEAL[a[0]])),
    "clipboard": lambda cr, r, q, a: (G.g_clipboard(cr, q), _inset(cr, 0.62, 0.62, 0.4, lambda: G.g_face(cr, 10000)))
    if not a else False,
    "heart": lambda cr, r, q, a: (_inset(cr, 0.5, 0.46, 0.8, lambda: G.g_face(cr, 10001)),
                                  _inset(cr, 0.72, 0.72, 0.4, lambda: G.g_heart(cr)))
    if a == ("officer",) else False,
}


# The equipment lines by the words of their names (the last digit's rest
# by three: assault, supply, guard).
EQUIP_LINES = [(G.RED, G.g_sword), (G.GREEN, G.g_crate), (G.BLUE, lambda cr: G.g_shield(cr, G.STEEL))]

# A gem's colour and sign by its sort (the id's last two digits): what it
# raises and which stat.
_ARM_HUE = {"infantry": G.HUES[0], "ranged": G.HUES[1], "vehicle": G.HUES[2], "troop": G.HUES[4],
            "trap": G.HUES[9], "march": G.HUES[5], "train": G.HUES[7], "research": G.HUES[11]}
# The stat a gem raises: its badge's colour and sign.
STAT_BADGE = {
    "attack": (G.RED, G.g_sword), "defense": (G.shade(G.STEEL, 0.7), lambda cr: G.g_shield(cr, G.BLUE)),
    "hp": ((0.95, 0.6, 0.75), G.g_heart), "speed": (G.GREEN, lambda cr: G.g_arrow(cr, G.look.INK)),
    "yield": (G.WOOD, G.g_crate), "exp": (G.BLUE, lambda cr: G.g_book(cr, G.BLUE, G.g_arrow)),
}
GEM_OF_SORT = [
    (_ARM_HUE["infantry"], "attack"), (_ARM_HUE["ranged"], "attack"), (_ARM_HUE["vehicle"], "attack"),
    (_ARM_HUE["troop"], "attack"), (_ARM_HUE["trap"], "attack"), (_ARM_HUE["infantry"], "defense"),
    (_ARM_HUE["ranged"], "defense"), (_ARM_HUE["vehicle"], "defense"), (_ARM_HUE["troop"], "hp"),
    (_ARM_HUE["troop"], "defense"), (_ARM_HUE["trap"], "defense"), (_ARM_HUE["march"], "speed"),
    (_ARM_HUE["train"], "speed"), (_ARM_HUE["research"], "speed"), (G.FOOD, "yield"), (G.WOOD, "yield"),
    (G.STONE, "yield"), (G.ORE, "yield"), (G.HUES[6], "yield"), (G.HUES[3], "speed"), (G.HUES[10], "exp"),
]


def catalogue_quality(q):
    return G.look.QUALITY[max(0, min(q, len(G.look.QUALITY) - 1))]


def look_trim():
    return G.look.TRIM


def render(recipe, size):
    """The picture of one recipe as a cairo surface of size x size pixels."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surface)
    cr.scale(size, size)
    if recipe.kind == "resourcebar":  # plateless, the glyph filling the bar's square
        cr.translate(0.5, 0.5)
        cr.scale(1.3, 1.3)
        cr.translate(-0.5, -0.5)
    elif recipe.kind not in ("flag", "badge", "cardslot"):  # an emblem's parts lie over each other, plateless
        G.plate(cr, recipe.quality, round_=recipe.kind in ("hero", "talent", "avatar"))
    G.corner_tab(cr, recipe.variant)
    draw_glyph(cr, recipe)
    G.variant_marks(cr, recipe.variant)
    surface.flush()
    return surface


_WORLD = {}


def _world_work(job):
    """Worker: a world picture by its maker, sheet and place (drawings do
    not pickle)."""
    config, maker, sheet, index = job
    if (config, maker) not in _WORLD:
        _WORLD[config, maker] = SHEET_MAKERS[maker].sheets(config)
    name, w, h, draw = _WORLD[config, maker][sheet][index]
    return maker, sheet, name, G.png_of(world.render(w, h, draw))


def maker_sheets(config):
    """{maker: {sheet: [(name, w, h, draw)]}} of every sheet maker."""
    return {m: mod.sheets(config) for m, mod in SHEET_MAKERS.items()}


def texture_of(maker, sheet):
    fn = getattr(SHEET_MAKERS[maker], "texture_of", None)
    return fn(sheet) if fn else None


def still_pictures():
    """The makers' pictures asked as files: [(path under res/, w, h, draw)]."""
    return [p for mod in SHEET_MAKERS.values() for p in (mod.pictures() if hasattr(mod, "pictures") else [])] + \
        list(world.terrain_files()) + digitfont.pictures()


_STILL = []


def _still_work(index):
    """Worker: a file's picture by its place in still_pictures()."""
    if not _STILL:
        _STILL.extend(still_pictures())
    path, w, h, draw = _STILL[index]
    return path, G.png_of(world.render(w, h, draw))


def _work(job):
    name, recipe, size = job
    return name, G.png_of(render(recipe, size))


# --- The list of names ------------------------------------------------------

def read_names(path):
    """The object lines of the list: name -> (ways, side)."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) < 4:
                raise Refused("%s:%d: a line has %d cells, at least 4 expected" % (path, n, len(cells)))
            name, kind, ways, size = cells[:4]
            if kind != "object":
                continue
            side = 0
            m = re.fullmatch(r"(\d+)x(\d+)", size)
            if m:
                side = max(int(m.group(1)), int(m.group(2)))
            out[name] = (set(w for w in ways.split(",") if w), side)
    return out


def read_ways(path):
    """The ways of every line of the list, objects and interface alike: the
    world's frames are of both kinds. name -> set of ways."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) >= 3 and not cells[0].startswith("#"):
                out[cells[0]] = set(w for w in cells[2].split(",") if w)
    return out


def interface_drawn(path):
    """The names the interface generator draws: the list's interface names
    asked somewhere beside the armatures (an armature's own pictures are the
    effects'), but for the names this generator owns."""
    out = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) < 2 or cells[0].startswith("#") or cells[1] != "interface":
                continue
            sites = [s for s in (cells[4] if len(cells) > 4 else "").split(";") if s]
            if sites and all(s.startswith("res/armature/") for s in sites):
                continue
            if not owned.WORLD_FRAMES.fullmatch(cells[0]):
                out.add(cells[0])
    return out


def objects_for(tables, listed):
    """The catalogue grown by the list's object names it lacks (an id's big
    picture, a troop's figure, a portrait: catalogue.PATTERNS), each at the
    side the list gives it."""
    objs = dict(catalogue.catalogue(tables))
    extra = {}
    for name, (ways, side) in listed.items():
        if name in objs:
            if side and side != objs[name].size:
                objs[name] = objs[name]._replace(size=min(side, 256))
            continue
        found = catalogue.by_pattern(name, tables)
        if found is None:
            continue
        recipe, default = found
        if catalogue.FIXED_SIDE.fullmatch(name):
            side = default
        extra[name] = catalogue.Obj(name, catalogue.SHEET_OF_KIND[recipe.kind], min(side or default, 256), recipe)
    objs.update(catalogue.with_variants(extra))
    return objs


# --- Packing ----------------------------------------------------------------

def _shelves(sizes, width):
    place, x, y, shelf = {}, 0, 0, 0
    for name, w, h in sorted(sizes, key=lambda s: (-s[2], s[0])):
        if x + w > width:
            x, y, shelf = 0, y + shelf + PAD, 0
        place[name] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return width, y + shelf, place


def pack(sizes):
    """Shelf packing of (name, w, h), tallest first, at the width of 256 to
    MAX_SHEET that gives the smallest texture: (width, height, {name: (x, y)})."""
    widest = max((w for _, w, _ in sizes), default=1)
    tries = [_shelves(sizes, width) for width in (256, 512, 1024, 2048) if width >= widest]
    fitting = [t for t in tries if t[1] <= MAX_SHEET] or tries[-1:]
    return min(fitting, key=lambda t: (t[0] * t[1], t[0]))


def sheet_files(sheet, entries, texture=None):
    """The .plist and texture bytes of a sheet of (name, png bytes); the
    texture is "<sheet>.pvr.ccz" unless the loader names another."""
    # Names with the same picture (the tasks of a type and quality, a
    # building's icon under two names) share its place on the texture.
    first = {}
    for n, b in entries:
        first.setdefault(b, n)
    surfaces = {n: cairo.ImageSurface.create_from_png(io.BytesIO(b)) for b, n in first.items()}
    width, height, place = pack([(n, s.get_width(), s.get_height()) for n, s in surfaces.items()])
    if height > MAX_SHEET:
        raise Refused("sheet %s needs %dx%d pixels, more than %d high: split its kinds" %
                      (sheet, width, height, MAX_SHEET))
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, max(1, height))
    cr = cairo.Context(out)
    frames = {}
    for n in sorted(place):
        x, y = place[n]
        s = surfaces[n]
        cr.set_source_surface(s, x, y)
        cr.paint()
        frames[n] = [x, y, s.get_width(), s.get_height()]
    for n, b in entries:
        frames[n] = frames[first[b]]
    texture = texture or sheet + ".pvr.ccz"
    plist = json.dumps({"texture": texture, "frames": frames}, indent=0, sort_keys=True) + "\n"
    return {sheet + ".plist": plist.encode(), texture: G.png_of(out)}


def held_twice(sheets):
    """["frame (sheet, sheet)"] of every frame two of the (sheet, frame
    names) hold: unloading a sheet drops its frames by name, so a frame in
    two would vanish for the other's users."""
    holder, twice = {}, []
    for sheet, names in sheets:
        for frame in sorted(names):
            if holder.setdefault(frame, sheet) != sheet:
                twice.append("%s (%s, %s)" % (frame, holder[frame], sheet))
    return twice


def frames_in_two_sheets(folder):
    """held_twice() of the sheets at the top of `folder`, where the client
    loads sheets by name from."""
    sheets = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".plist"):
            continue
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                frames = json.load(f).get("frames", {})
        except (ValueError, OSError, AttributeError):
            continue
        sheets.append((name, frames if isinstance(frames, dict) else {}))
    return held_twice(sheets)


# --- Writing ----------------------------------------------------------------

# The folders of the client's search path beside res/ itself (VaroApp): a
# bare name is found in any of them, and in no other.
SEARCH_FOLDERS = ["ui", "uitp", "pb", "buildings", "bmhjson", "uijson", "animations", "avatars", "sound",
                  "particle", "map", "citys", "battle_effect", "arbjson", "gifexpression", "font"]


def shipped_names(src_res):
    """Every file name the source tree's res/ ships where the client finds
    a bare name: at its top and in the search path's folders, at any depth."""
    names = {n for n in os.listdir(src_res) if os.path.isfile(os.path.join(src_res, n))}
    for folder in SEARCH_FOLDERS:
        for root, dirs, files in os.walk(os.path.join(src_res, folder)):
            names.update(files)
    return names


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    if os.path.islink(path):
        raise Refused("%s is a link (into the source tree?); refusing to write through it" % path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def build(args):
    tables = catalogue.Tables(args.config)
    listed = read_names(args.names) if args.names else {}
    every_way = read_ways(args.names) if args.names else {}
    shipped = shipped_names(args.src_res)
    # A frame's name never meets a file's; a file the sources ship anywhere
    # (the search path finds bare names in several folders) is left to them.
    objs = objects_for(tables, listed)

    jobs = [(n, o.recipe, o.size) for n, o in sorted(objs.items())]
    # A kind whose file the code shows larger than a cell is drawn again at
    # that size for its file, never scaled up; its frame keeps the cell's.
    big = {n: catalogue.FILE_SIDE[o.recipe.kind] for n, o in objs.items()
           if catalogue.FILE_SIDE.get(o.recipe.kind, 0) > o.size}
    with multiprocessing.Pool(args.jobs) as pool:
        pictures = dict(pool.map(_work, jobs, chunksize=32))
        files = dict(pool.map(_work, [(n, objs[n].recipe, side) for n, side in sorted(big.items())], chunksize=8))

    outputs = {}
    by_sheet = {}
    for n, o in objs.items():
        ways = listed.get(n, ({"frame", "file"} if not listed else {"frame"}, 0))[0]
        if n not in listed and owned.WORLD_FRAMES.fullmatch(n) and n in every_way:
            ways = every_way[n]  # an interface-looking name this generator owns
        if o.sheet and ("frame" in ways or not ways):
            by_sheet.setdefault(o.sheet, []).append((n, pictures[n]))
        if ("file" in ways or not o.sheet) and n not in shipped:
            outputs[n] = files.get(n, pictures[n])
    for sheet in catalogue.SHEETS:
        outputs.update(sheet_files(sheet, sorted(by_sheet.get(sheet, []))))
    # The world's, the people's and the battle's sheets.
    made = maker_sheets(args.config)
    world_jobs = [(args.config, maker, sheet, i) for maker, sheets in made.items()
                  for sheet, entries in sheets.items() for i in range(len(entries))]
    world_frames = {(maker, sheet): [] for maker, sheets in made.items() for sheet in sheets}
    with multiprocessing.Pool(args.jobs) as pool:
        for maker, sheet, n, png in pool.map(_world_work, world_jobs, chunksize=8):
            world_frames[maker, sheet].append((n, png))
        stills = dict(pool.map(_still_work, range(len(still_pictures())), chunksize=1))
    data = {}
    for mod in SHEET_MAKERS.values():
        data.update(mod.files())
    data.update(digitfont.files())
    # One writer for each file: an object's picture never gives way to a
    # maker's silently, nor the other way round.
    clash = sorted(set(stills) & set(outputs) | set(data) & (set(outputs) | set(stills)))
    if clash:
        raise Refused("two pictures for one file: %s" % ", ".join(clash))
    outputs.update(stills)
    outputs.update(data)
    for (maker, sheet), entries in world_frames.items():
        outputs.update(sheet_files(sheet, sorted(entries), texture_of(maker, sheet)))
        for n, png in entries:
            if (not every_way or "file" in every_way.get(n, set())) and n not in shipped:
                outputs[n] = png
    effect_files, effect_frames = effects.files(shipped | (interface_drawn(args.names) if args.names else set()))
    outputs.update(effect_files)
    outputs.update(sheet_files(effects.SHEET, effect_frames, effects.SHEET_TEXTURE))
    # A frame in two loaded sheets would vanish when either is unloaded.
    world_named = sorted((sheet, entries) for (_, sheet), entries in world_frames.items())
    twice = held_twice((sheet, [n for n, _ in entries]) for sheet, entries in
                       [(effects.SHEET, effect_frames)] + sorted(by_sheet.items()) + world_named)
    if twice:
        raise Refused("frames in two sheets: %s" % ", ".join(twice))

    clash = sorted(n for n in outputs if n in shipped)
    if clash:
        raise Refused("the source tree's res/ already ships %s; objart owns these names" % ", ".join(clash))

    written = 0
    for name, data in sorted(outputs.items()):
        written += write_if_changed(os.path.join(args.out, name), data)
    removed = 0
    if args.manifest:
        old = set()
        if os.path.exists(args.manifest):
            with open(args.manifest, encoding="utf-8") as f:
                old = set(f.read().split("\n")) - {""}
        # A name this tool gave up to the interface art is the interface
        # art's file now: the interface art's list of what it wrote keeps it.
        given_up = set()
        interface_list = os.path.join(os.path.dirname(args.manifest), "uiart.files")
        if os.path.exists(interface_list):
            with open(interface_list, encoding="utf-8") as f:
                given_up = set(f.read().split("\n")) - {""}
        for name in sorted(old - set(outputs) - given_up):
            path = os.path.join(args.out, name)
            if os.path.isfile(path) and not os.path.islink(path):
                os.remove(path)
                removed += 1
        write_if_changed(args.manifest, ("\n".join(sorted(outputs)) + "\n").encode())
    print("objart: %d objects, %d files (%d written, %d removed)" % (len(objs), len(outputs), written, removed))
    return outputs


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--config", required=True, help="the tables (res/config)")
    p.add_argument("--src-res", required=True, help="the source tree's res/, whose names are never written")
    p.add_argument("--out", required=True, help="the build tree's res/")
    p.add_argument("--names", help="the list of picture names (artnames TSV)")
    p.add_argument("--manifest", help="where the names written are kept, to remove stale ones later")
    p.add_argument("--stamp", help="touched when the run succeeds")
    p.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = p.parse_args(argv)
    try:
        build(args)
    except Refused as e:
        print("objart: %s" % e, file=sys.stderr)
        return 1
    if args.stamp:
        os.makedirs(os.path.dirname(os.path.abspath(args.stamp)), exist_ok=True)
        with open(args.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
