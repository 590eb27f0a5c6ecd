"""The effects' pictures: every image an armature of res/armature names that
the source tree does not ship, the slot machine's bulb and the craft's
light, drawn at the size the armature gives them.

What an image looks like follows the words of its name (a glint, a glow, a
ring, a frame, a beam, dust, smoke, a burst, a hero's or a titan's figure),
so an armature added with a new image gets a fitting one without a change
here; a name that says nothing known gets a soft glow.
"""
import json
import math
import os
import re

import cairo

import glyphs as G
import owned

ARMATURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "armature")

# Pictures the code names by file beside the armatures' own: (name, w, h).
STILLS = [
    ("img_top_bulb.png", 60, 60),  # the roulette's lamp, faded in and out by the code
    ("slotmachine_bulb_light.png", 60, 60),  # the slot machine's two bulbs beside the reel
    ("VIP_light_1.png", 96, 96),  # the light over a craft's filled slots
    ("celebrity_spark.png", 64, 64),  # the podium's three particle emitters' texture
]

# Stills the code hands on through a helper (`factory::newImageView`), which the
# list of names cannot follow to a file or a frame: a frame of the sheet too.
HANDED_ON = {"VIP_light_1.png"}

WARM = (1.0, 0.86, 0.55)
COOL = (0.55, 0.82, 1.0)
# The clear middle of the rays (a radius, the picture's side 1): the chest's
# cell shows its 170-point rays at 1.3, 66 points clear about the middle of
# its 110 x 90 chest.
RAYS_HOLE = 0.3


# The sheet the main texture group loads with its own texture name, which
# holds the frames ("#name" displays) the armatures ask for.
SHEET, SHEET_TEXTURE = "heroViewEffect", "heroViewEffect.png"


def armature_images(folder=ARMATURES):
    """(image, w, h) of every display of every armature file, the largest
    size an image is given; a "#name" display is the frame "#name"."""
    out = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            data = json.load(f)
        for arm in data.get("armatures", []):
            for bone in arm.get("bones", []):
                for d in bone.get("displays", []):
                    image = d.get("image", "")
                    if not image:
                        continue
                    w, h = d.get("size", [64, 64])
                    ow, oh = out.get(image, (0, 0))
                    out[image] = (max(ow, int(w)), max(oh, int(h)))
    return [(n, w, h) for n, (w, h) in sorted(out.items())]


def _unit(cr, w, h):
    """Maps the unit square onto the middle of a w x h picture."""
    s = min(w, h)
    cr.translate((w - s) / 2, (h - s) / 2)
    cr.scale(s, s)


def _stretch(cr, w, h):
    cr.scale(w, h)


def _frame(cr):
    G.rounded(cr, 0.03, 0.06, 0.94, 0.88, 0.12)
    cr.set_source_rgba(*G.look.TRIM, 0.9)
    cr.set_line_width(0.05)
    cr.stroke()


def _beam(cr, c=COOL):
    g = cairo.LinearGradient(0, 0, 1, 0)
    g.add_color_stop_rgba(0, *c, 0)
    g.add_color_stop_rgba(0.5, *c, 0.85)
    g.add_color_stop_rgba(1, *c, 0)
    cr.set_source(g)
    cr.rectangle(0, 0, 1, 1)
    cr.fill()


def _cloud(cr):
    for i in range(9):
        x, y, r = 0.2 + 0.6 * ((i * 37) % 9) / 8, 0.05 + i * 0.11, 0.32
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        g.add_color_stop_rgba(0, 0.95, 0.96, 0.98, 1)
        g.add_color_stop_rgba(0.7, 0.85, 0.88, 0.92, 0.9)
        g.add_color_stop_rgba(1, 0.85, 0.88, 0.92, 0)
        cr.set_source(g)
        cr.arc(x, y, r, 0, 2 * math.pi)
        cr.fill()


def _arrow_down(cr):
    G.poly(cr, [(0.3, 0.05), (0.7, 0.05), (0.7, 0.5), (0.9, 0.5), (0.5, 0.95), (0.1, 0.5), (0.3, 0.5)])
    G.lit(cr, G.YELLOW, 0, 0, 0, 1)
    cr.fill_preserve()
    cr.set_source_rgb(*G.shade(G.YELLOW, 0.5))
    cr.set_line_width(0.04)
    cr.stroke()


def _vs(cr):
    for x, c in ((0.3, G.BLUE), (0.7, G.RED)):
        G.poly(cr, [(x - 0.2, 0.15), (x + 0.2, 0.15), (x + 0.1, 0.85), (x - 0.3, 0.85)])
        G.lit(cr, c, 0, 0.15, 0, 0.85)
        cr.fill()
    G.spark(cr, WARM, 4)


def _figure(cr, number):
    """A hero's or a titan's figure: the object's own glyph without its plate."""
    if 24000 <= number < 25000:
        G.g_troop(cr, "titan", G.shade(G.look.QUALITY[4], 0.9 + 0.1 * (number % 2)))
    else:  # an officer: his own face, as his portrait and icon show it
        G.g_face(cr, number)


def _guide(cr, part):
    if part == "body":
        # Neck and shoulders only: the armature sets its own head (which
        # blinks) on top, so a portrait's head here would show two.
        G.rounded(cr, 0.43, 0.12, 0.14, 0.16, 0.03)
        cr.set_source_rgb(*G.shade(G.SKIN, 0.9))
        cr.fill()
        cr.move_to(0.14, 1.0)
        cr.curve_to(0.14, 0.40, 0.30, 0.24, 0.5, 0.24)
        cr.curve_to(0.70, 0.24, 0.86, 0.40, 0.86, 1.0)
        cr.close_path()
        G.lit(cr, G.BLUE, 0, 0.24, 0, 1.0)
        cr.fill()
        # a collar in the hair's darker blue
        cr.move_to(0.38, 0.25)
        cr.line_to(0.5, 0.36)
        cr.line_to(0.62, 0.25)
        cr.set_source_rgb(*G.shade(G.BLUE, 0.5))
        cr.set_line_width(0.025)
        cr.stroke()
    else:
        cr.arc(0.5, 0.5, 0.38, 0, 2 * math.pi)
        G.lit(cr, G.SKIN, 0, 0.1, 0, 0.9)
        cr.fill()
        cr.arc(0.5, 0.42, 0.4, math.pi, 2 * math.pi)
        cr.set_source_rgb(*G.shade(G.BLUE, 0.5))
        cr.fill()
        cr.set_source_rgb(0.15, 0.15, 0.2)
        for x in (0.38, 0.62):
            if part == "blink":
                cr.set_line_width(0.03)
                cr.move_to(x - 0.05, 0.55)
                cr.line_to(x + 0.05, 0.55)
                cr.stroke()
            else:
                cr.arc(x, 0.55, 0.04, 0, 2 * math.pi)
                cr.fill()


# The first word of a name that is found decides its look: (word, fit, draw).
LOOKS = [
    ("figure", _unit, None),
    ("yingdao_head_blink", _unit, lambda cr: _guide(cr, "blink")),
    ("yingdao_head", _unit, lambda cr: _guide(cr, "head")),
    ("yingdao_body", _stretch, lambda cr: _guide(cr, "body")),
    ("cloud", _stretch, _cloud),
    ("bulb", _unit, G.bulb),
    ("vip_light", _unit, lambda cr: (G.rays(cr, WARM, 16), G.soft_dot(cr, WARM))),
    ("glint", _stretch, G.glint),
    ("frame", _stretch, _frame),
    ("flare", _stretch, _beam),
    ("beam", _stretch, lambda cr: _beam(cr, WARM)),
    ("light", _stretch, lambda cr: _beam(cr, WARM)),
    ("ring", _unit, G.ring),
    # rays stand behind what their armature lights (the chest ready to open,
    # a frame's reward, the throne): clear over its middle, which they ring
    ("rays", _unit, lambda cr: G.rays(cr, WARM, 12, RAYS_HOLE)),
    ("spark", _unit, lambda cr: G.spark(cr, WARM)),
    ("gem", _unit, lambda cr: G.g_gem(cr, G.HUES[1], 5)),
    ("arrow", _stretch, _arrow_down),
    ("vs", _stretch, _vs),
    ("boom", _unit, lambda cr: (G.flame(cr), G.spark(cr, WARM, 6))),
    ("smoke", _stretch, G.smoke),
    ("dust", _stretch, lambda cr: G.smoke(cr, (0.62, 0.52, 0.40))),
    ("rut", _stretch, lambda cr: G.smoke(cr, (0.35, 0.30, 0.25))),
    ("shadow", _stretch, lambda cr: G.soft_dot(cr, (0, 0, 0))),
    ("shield", _unit, lambda cr: G.ring(cr, COOL)),
    ("throne", _unit, lambda cr: (G.rays(cr, WARM, 10), G.g_crown(cr))),
    ("glow", _unit, lambda cr: G.soft_dot(cr, WARM)),
]


def look_of(name):
    low = name.lower()
    for word, fit, draw in LOOKS:
        if word in low:
            return word, fit, draw
    return "glow", _unit, lambda cr: G.soft_dot(cr, WARM)


def picture(name, w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    cr = cairo.Context(surface)
    word, fit, draw = look_of(name)
    if word == "glint" and w > h:
        # A band slanted across a wide, low picture is a slab that spills
        # over the bar it sweeps (the title bar's trim): a sheen instead.
        draw = G.sheen
    fit(cr, w, h)
    if word == "figure":
        _figure(cr, int(re.match(r"\d+", name).group(0)) if re.match(r"\d+", name) else 0)
    else:
        draw(cr)
    surface.flush()
    return surface


def files(shipped, folder=ARMATURES):
    """(files, frames): name -> PNG bytes of every effect picture the source
    tree lacks (`shipped`: its files, and those another generator draws),
    and (frame name, PNG bytes) of every frame the armatures ask for (few
    and small: drawn in this process), but for the clouds'."""
    out, frames = {}, []
    for name, w, h in armature_images(folder):
        if name.startswith("#" + owned.CLOUD_FRAMES):
            continue  # the clouds' own sheet holds them
        if name.startswith("#"):
            frames.append((name[1:], G.png_of(picture(name[1:], w, h))))
        elif name not in shipped:
            out[name] = G.png_of(picture(name, w, h))
    for name, w, h in STILLS:
        out[name] = G.png_of(picture(name, w, h))
        if name in HANDED_ON:
            frames.append((name, out[name]))
    return out, frames
