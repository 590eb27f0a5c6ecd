"""The forge's materials, each drawn as what its name says it is (an ore, a
wire, a plate, a chip ...), in a colour of its own, so that twenty-eight
kinds tell apart at a list's smallest size; the plate says the quality.

A material's kind is the word of its English name (`kind_of`); `draw`
draws it in the unit square.
"""
import math

import boosts
import glyphs as G

# The kinds, first matching words first, with what draws them.
KINDS = ["iron ore", "copper wire", "steel plate", "leather", "canvas", "gear", "circuit", "quartz",
         "titanium", "rubber", "carbon", "lens", "spring", "bolt", "power cell", "servo", "kevlar",
         "ceramic", "alloy", "fuel", "optic", "magnet", "silicon", "graphite", "epoxy", "tungsten",
         "plasma", "nano"]

TAU = 2 * math.pi
STEEL = (0.72, 0.76, 0.82)
DARK = (0.16, 0.17, 0.2)
PLATE = (0.6, 0.64, 0.72)  # a dark rolled steel, apart from the gear's bright metal


def kind_of(en):
    """The kind a material's English name names, or None."""
    low = (en or "").lower()
    return next((k for k in KINDS if k in low), None)


def _shape(cr, rgb, rim=None, width=0.02, dark=0.5):
    """Fills the current path lit from above, with a darker rim."""
    x0, y0, x1, y1 = cr.fill_extents()
    G.lit(cr, rgb, 0, y0, 0, y1)
    cr.fill_preserve()
    cr.set_source_rgb(*(rim or G.shade(rgb, dark)))
    cr.set_line_width(width)
    cr.stroke()


def _faces(cr, faces):
    """A solid's faces, each (its corners, its colour)."""
    for pts, rgb in faces:
        G.poly(cr, pts)
        _shape(cr, rgb)


def _line(cr, rgb, width, pts):
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.set_source_rgb(*rgb)
    cr.set_line_width(width)
    cr.stroke()


def _disc(cr, x, y, r, rgb):
    cr.arc(x, y, r, 0, TAU)
    cr.set_source_rgb(*rgb)
    cr.fill()


def iron_ore(cr):  # a rusty lump flecked with metal
    G.poly(cr, [(0.2, 0.62), (0.26, 0.36), (0.44, 0.24), (0.66, 0.28), (0.8, 0.44), (0.78, 0.7), (0.56, 0.8),
                (0.32, 0.78)])
    _shape(cr, (0.62, 0.34, 0.22))
    for x, y in ((0.4, 0.42), (0.6, 0.5), (0.45, 0.64), (0.66, 0.66)):
        _disc(cr, x, y, 0.045, STEEL)


def copper_wire(cr):  # a coil of bright copper wire seen from its side, its ends out
    copper = (0.98, 0.55, 0.2)
    _line(cr, copper, 0.05, [(0.12, 0.74), (0.26, 0.74)])
    _line(cr, copper, 0.05, [(0.74, 0.26), (0.88, 0.26)])
    for k in range(6):
        cr.save()
        cr.translate(0.27 + k * 0.09, 0.5)
        cr.scale(0.07, 0.25)
        cr.arc(0, 0, 1, 0, TAU)
        cr.restore()
        cr.set_source_rgb(*G.shade(copper, 0.65 if k % 2 else 1.0))
        cr.set_line_width(0.045)
        cr.stroke()


def steel_plate(cr):  # two thick sheets stacked in perspective, riveted
    for dy in (0.16, 0.0):
        top = [(0.12, 0.5 + dy), (0.36, 0.26 + dy), (0.88, 0.3 + dy), (0.64, 0.54 + dy)]
        G.poly(cr, top)
        _shape(cr, PLATE, width=0.03)
        G.poly(cr, [top[0], top[3], (0.64, 0.64 + dy), (0.12, 0.6 + dy)])
        _shape(cr, G.shade(PLATE, 0.55))
        G.poly(cr, [top[3], top[2], (0.88, 0.4 + dy), (0.64, 0.64 + dy)])
        _shape(cr, G.shade(PLATE, 0.4))
    for x, y in ((0.3, 0.46), (0.44, 0.32), (0.7, 0.34), (0.58, 0.48)):
        _disc(cr, x, y, 0.035, G.shade(PLATE, 0.5))


def leather(cr):  # a stretched hide, stitched round
    pts = [(0.5, 0.18), (0.64, 0.26), (0.82, 0.22), (0.76, 0.44), (0.84, 0.7), (0.62, 0.72), (0.5, 0.84),
           (0.38, 0.72), (0.16, 0.7), (0.24, 0.44), (0.18, 0.22), (0.36, 0.26)]
    G.poly(cr, pts)
    _shape(cr, (0.72, 0.46, 0.24))
    cr.save()
    cr.translate(0.5, 0.5)
    cr.scale(0.74, 0.74)
    cr.translate(-0.5, -0.5)
    G.poly(cr, pts)
    cr.restore()
    cr.set_source_rgb(0.98, 0.86, 0.6)
    cr.set_line_width(0.018)
    cr.set_dash([0.04, 0.03])
    cr.stroke()
    cr.set_dash([])


def canvas(cr):  # a bolt of cloth, rolled, its end hanging out
    cr.rectangle(0.42, 0.56, 0.38, 0.26)
    _shape(cr, (0.86, 0.8, 0.62))
    G.rounded(cr, 0.16, 0.3, 0.56, 0.3, 0.15)
    _shape(cr, (0.86, 0.8, 0.62))
    cr.arc(0.3, 0.45, 0.13, 0, TAU)
    _shape(cr, (0.94, 0.9, 0.76))
    cr.arc(0.3, 0.45, 0.05, 0, TAU)
    cr.set_source_rgb(0.55, 0.5, 0.38)
    cr.fill()


def gear(cr):  # a cog
    boosts.inset(cr, 0.5, 0.5, 0.9, lambda: G.g_cog(cr, (0.8, 0.82, 0.86)))
    _disc(cr, 0.5, 0.5, 0.08, (0.3, 0.3, 0.34))


def circuit(cr):  # a green board, gold traces and a chip
    G.rounded(cr, 0.16, 0.2, 0.68, 0.6, 0.04)
    _shape(cr, (0.15, 0.6, 0.3))
    gold = (0.95, 0.78, 0.3)
    for pts in ([(0.22, 0.3), (0.4, 0.3), (0.46, 0.4)], [(0.22, 0.7), (0.4, 0.7), (0.46, 0.6)],
                [(0.78, 0.3), (0.64, 0.3)], [(0.78, 0.7), (0.64, 0.62)]):
        _line(cr, gold, 0.03, pts)
    cr.rectangle(0.44, 0.38, 0.2, 0.24)
    cr.set_source_rgb(*DARK)
    cr.fill()
    for x, y in ((0.22, 0.3), (0.22, 0.7), (0.78, 0.3), (0.78, 0.7)):
        _disc(cr, x, y, 0.035, gold)


def quartz(cr):  # a pale pink cluster of crystals
    G.g_crystal(cr, (0.95, 0.78, 0.88))


def titanium(cr):  # a long pale bar, lying across
    _faces(cr, [([(0.12, 0.56), (0.7, 0.56), (0.88, 0.44), (0.3, 0.44)], (0.88, 0.9, 0.98)),
                ([(0.12, 0.56), (0.7, 0.56), (0.7, 0.7), (0.12, 0.7)], (0.6, 0.62, 0.75)),
                ([(0.7, 0.56), (0.88, 0.44), (0.88, 0.58), (0.7, 0.7)], (0.45, 0.46, 0.6))])


def rubber(cr):  # a black sheet rolled up, lying across
    G.rounded(cr, 0.2, 0.5, 0.64, 0.3, 0.15)
    _shape(cr, (0.2, 0.2, 0.23), rim=(0.5, 0.5, 0.55))
    cr.arc(0.69, 0.65, 0.15, 0, TAU)
    _shape(cr, (0.32, 0.32, 0.36), rim=(0.55, 0.55, 0.6))
    for r in (0.1, 0.05):
        cr.arc(0.69, 0.65, r, 0, TAU)
        cr.set_source_rgb(0.12, 0.12, 0.14)
        cr.set_line_width(0.02)
        cr.stroke()
    G.poly(cr, [(0.2, 0.65), (0.14, 0.28), (0.5, 0.2), (0.56, 0.5)])
    _shape(cr, (0.25, 0.25, 0.28), rim=(0.5, 0.5, 0.55))


def carbon(cr):  # a dark square woven in a check
    cr.rectangle(0.2, 0.2, 0.6, 0.6)
    cr.set_source_rgb(0.1, 0.1, 0.12)
    cr.fill()
    for i in range(4):
        for j in range(4):
            if (i + j) % 2:
                cr.rectangle(0.2 + i * 0.15, 0.2 + j * 0.15, 0.15, 0.15)
    cr.set_source_rgb(0.55, 0.6, 0.72)
    cr.fill()
    cr.rectangle(0.2, 0.2, 0.6, 0.6)
    cr.set_source_rgb(0.6, 0.62, 0.7)
    cr.set_line_width(0.02)
    cr.stroke()


def lens(cr):  # a clear round lens in its ring, a light across it
    cr.arc(0.5, 0.5, 0.32, 0, TAU)
    _shape(cr, (0.55, 0.85, 0.98), rim=(0.85, 0.87, 0.9), width=0.06)
    cr.arc(0.42, 0.42, 0.1, 0, TAU)
    cr.set_source_rgba(1, 1, 1, 0.85)
    cr.fill()


def spring(cr):  # a coil standing up
    pts = [(0.5, 0.16)]
    for k in range(7):
        pts.append((0.28 if k % 2 == 0 else 0.72, 0.22 + k * 0.09))
    pts.append((0.5, 0.84))
    _line(cr, G.shade(STEEL, 0.5), 0.08, pts)
    _line(cr, STEEL, 0.05, pts)


def bolt(cr):  # a hex head on its threaded shank, in brass
    brass = (0.85, 0.7, 0.3)
    cr.rectangle(0.42, 0.42, 0.16, 0.42)
    _shape(cr, brass)
    for k in range(4):
        y = 0.5 + k * 0.08
        _line(cr, G.shade(brass, 0.5), 0.02, [(0.42, y), (0.58, y + 0.03)])
    G.poly(cr, [(0.5 + 0.26 * math.cos(a), 0.3 + 0.16 * math.sin(a)) for a in
                [k * TAU / 6 for k in range(6)]])
    _shape(cr, G.shade(brass, 1.1))
    G.poly(cr, [(0.24, 0.3), (0.76, 0.3), (0.76, 0.4), (0.24, 0.4)])
    _shape(cr, G.shade(brass, 0.8))


def power_cell(cr):  # a battery standing, its charge in green
    G.rounded(cr, 0.3, 0.22, 0.4, 0.62, 0.06)
    _shape(cr, DARK, rim=(0.5, 0.5, 0.55))
    cr.rectangle(0.42, 0.14, 0.16, 0.08)
    cr.set_source_rgb(*STEEL)
    cr.fill()
    G.rounded(cr, 0.35, 0.44, 0.3, 0.36, 0.03)
    _shape(cr, (0.45, 0.9, 0.3))
    _line(cr, DARK, 0.035, [(0.44, 0.62), (0.56, 0.62)])
    _line(cr, DARK, 0.035, [(0.5, 0.56), (0.5, 0.68)])


def servo(cr):  # a blue motor, its shaft and wheel
    G.rounded(cr, 0.16, 0.3, 0.5, 0.44, 0.05)
    _shape(cr, (0.2, 0.4, 0.85))
    for k in range(3):
        x = 0.26 + k * 0.12
        _line(cr, (0.12, 0.22, 0.5), 0.03, [(x, 0.36), (x, 0.68)])
    cr.rectangle(0.66, 0.47, 0.12, 0.1)
    cr.set_source_rgb(*STEEL)
    cr.fill()
    cr.arc(0.78, 0.52, 0.12, 0, TAU)
    _shape(cr, (0.95, 0.8, 0.3))


def kevlar(cr):  # a yellow weave
    cr.rectangle(0.18, 0.18, 0.64, 0.64)
    _shape(cr, (0.95, 0.8, 0.2))
    for k in range(5):
        t = 0.24 + k * 0.13
        _line(cr, (0.6, 0.45, 0.08), 0.025, [(t, 0.18), (t, 0.82)])
        _line(cr, (0.98, 0.9, 0.5), 0.025, [(0.18, t), (0.82, t)])


def ceramic(cr):  # four terracotta tiles
    for i in range(2):
        for j in range(2):
            G.rounded(cr, 0.18 + i * 0.33, 0.18 + j * 0.33, 0.3, 0.3, 0.03)
            _shape(cr, (0.85, 0.48, 0.3) if (i + j) % 2 == 0 else (0.95, 0.9, 0.82))


def alloy(cr):  # a bundle of bronze rods, their ends showing
    bronze = (0.78, 0.55, 0.32)
    for k, y in enumerate((0.34, 0.5, 0.66)):
        G.rounded(cr, 0.16, y - 0.06, 0.6, 0.12, 0.05)
        _shape(cr, bronze)
        cr.arc(0.76, y, 0.065, 0, TAU)
        _shape(cr, G.shade(bronze, 1.25))


def fuel(cr):  # a red jerrycan
    red = (0.85, 0.18, 0.15)
    G.poly(cr, [(0.22, 0.3), (0.56, 0.3), (0.7, 0.2), (0.78, 0.3), (0.78, 0.84), (0.22, 0.84)])
    _shape(cr, red)
    G.rounded(cr, 0.3, 0.2, 0.22, 0.07, 0.03)
    cr.set_source_rgb(*G.shade(red, 0.6))
    cr.fill()
    _line(cr, G.shade(red, 0.55), 0.03, [(0.3, 0.42), (0.7, 0.76)])
    _line(cr, G.shade(red, 0.55), 0.03, [(0.7, 0.42), (0.3, 0.76)])


def optic(cr):  # a cable curling to a glowing tip
    cr.move_to(0.18, 0.8)
    cr.curve_to(0.2, 0.4, 0.7, 0.7, 0.7, 0.3)
    cr.set_source_rgb(0.15, 0.15, 0.2)
    cr.set_line_width(0.09)
    cr.stroke()
    cr.arc(0.7, 0.26, 0.14, 0, TAU)
    cr.set_source_rgba(0.3, 0.95, 1.0, 0.45)
    cr.fill()
    _disc(cr, 0.7, 0.26, 0.07, (0.8, 1.0, 1.0))


def magnet(cr):  # a red horseshoe with its steel poles
    cr.arc(0.5, 0.46, 0.24, math.pi, TAU)
    cr.line_to(0.74, 0.76)
    cr.line_to(0.6, 0.76)
    cr.line_to(0.6, 0.46)
    cr.arc_negative(0.5, 0.46, 0.1, 0, math.pi)
    cr.line_to(0.4, 0.76)
    cr.line_to(0.26, 0.76)
    cr.close_path()
    _shape(cr, (0.88, 0.15, 0.15))
    for x in (0.26, 0.6):
        cr.rectangle(x, 0.66, 0.14, 0.12)
        _shape(cr, STEEL)


def silicon(cr):  # a black chip on its silver legs
    for k in range(4):
        y = 0.3 + k * 0.13
        _line(cr, STEEL, 0.045, [(0.16, y), (0.84, y)])
    G.rounded(cr, 0.26, 0.22, 0.48, 0.56, 0.03)
    _shape(cr, (0.12, 0.12, 0.14), rim=(0.4, 0.4, 0.45))
    _disc(cr, 0.36, 0.32, 0.04, (0.4, 0.4, 0.45))


def graphite(cr):  # a dark grey block
    _faces(cr, [([(0.2, 0.4), (0.5, 0.26), (0.82, 0.36), (0.52, 0.5)], (0.5, 0.52, 0.56)),
                ([(0.2, 0.4), (0.52, 0.5), (0.52, 0.82), (0.2, 0.7)], (0.3, 0.31, 0.34)),
                ([(0.52, 0.5), (0.82, 0.36), (0.82, 0.68), (0.52, 0.82)], (0.2, 0.21, 0.24))])


def epoxy(cr):  # an amber drop
    cr.move_to(0.5, 0.14)
    cr.curve_to(0.56, 0.32, 0.78, 0.46, 0.78, 0.62)
    cr.arc(0.5, 0.62, 0.28, 0, math.pi)
    cr.curve_to(0.22, 0.46, 0.44, 0.32, 0.5, 0.14)
    cr.close_path()
    _shape(cr, (0.98, 0.62, 0.1))
    cr.arc(0.4, 0.64, 0.07, 0, TAU)
    cr.set_source_rgba(1, 1, 0.85, 0.8)
    cr.fill()


def tungsten(cr):  # a heavy dark rod standing, glowing at its top
    G.rounded(cr, 0.4, 0.24, 0.2, 0.62, 0.04)
    _shape(cr, (0.38, 0.4, 0.5))
    cr.arc(0.5, 0.22, 0.15, 0, TAU)
    _shape(cr, (1.0, 0.55, 0.15), rim=(1.0, 0.85, 0.4))
    cr.arc(0.5, 0.22, 0.06, 0, TAU)
    cr.set_source_rgb(1, 0.95, 0.7)
    cr.fill()


def plasma(cr):  # a violet glowing ring round a core
    cr.arc(0.5, 0.5, 0.3, 0, TAU)
    cr.set_source_rgb(0.85, 0.3, 0.95)
    cr.set_line_width(0.12)
    cr.stroke()
    cr.arc(0.5, 0.5, 0.3, 0, TAU)
    cr.set_source_rgb(1.0, 0.75, 1.0)
    cr.set_line_width(0.04)
    cr.stroke()
    _disc(cr, 0.5, 0.5, 0.1, (1.0, 0.9, 1.0))


def nano(cr):  # a teal honeycomb
    r = 0.1
    teal = (0.2, 0.8, 0.75)
    for cx, cy in ((0.5, 0.5), (0.5, 0.28), (0.5, 0.72), (0.31, 0.39), (0.69, 0.39), (0.31, 0.61),
                   (0.69, 0.61)):
        G.poly(cr, [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in [k * TAU / 6 for k in range(6)]])
        cr.set_source_rgba(*teal, 0.35)
        cr.fill_preserve()
        cr.set_source_rgb(*teal)
        cr.set_line_width(0.03)
        cr.stroke()


DRAW = dict(zip(KINDS, [iron_ore, copper_wire, steel_plate, leather, canvas, gear, circuit, quartz, titanium,
                        rubber, carbon, lens, spring, bolt, power_cell, servo, kevlar, ceramic, alloy, fuel, optic,
                        magnet, silicon, graphite, epoxy, tungsten, plasma, nano]))


def draw(cr, kind):
    """Draws the material `kind` (one of KINDS); False for one it does not know."""
    fn = DRAW.get(kind)
    if fn is None:
        return False
    boosts.inset(cr, 0.5, 0.5, 1.12, lambda: fn(cr))  # as large as the plate allows
    return True
