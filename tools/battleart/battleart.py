#!/usr/bin/env python3
"""Writes the placeholder art of the battle view into res/.

One sheet per unit model and direction ("80000_up", "80003_down", ...),
each a JSON frame list over a texture in res/battle/, and the sheets that
several models share ("80002", "81003", "82002", "83002"); the six sheets of
the battle texture group ("BattleLayer", "dimianBaozha",
"TankBeAttackBaoDian", "taitanzoulu0", "feijiShadow", "battleBigMap") with
their ".png" images; the tank explosion "TankDeadEffect"; the ground tile
"battleMapBG_2.png" and its stencil "battleStenic.png"; the bitmap font
"redfont.fnt"; the eight effect armatures; the two side panels' layouts.
Frames that would look alike share one rectangle. Run it again after the
model table names new frames:

    tools/battleart/battleart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3 (it
borrows the canvas and packer of tools/buildingart).
"""
import argparse
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('buildingart', os.path.join(HERE, '..', 'buildingart', 'buildingart.py'))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Canvas, pack, shade, write = art.Canvas, art.pack, art.shade, art.write

# The models the table holds, by kind (as src/app/views/battle/TroopModelDefine.cpp).
SOLDIERS = [80000, 80001, 81000, 81001, 82000, 82001, 82006, 82009, 83000, 83001, 83008, 83009, 89000, 89001, 89200,
            89201, 89400, 89401, 24000]
FIRE = {80003: 5, 80002: 3, 81003: 4, 81002: 4, 82003: 6}
TANKS = [80002, 80003, 81002, 81003, 82002, 82003, 82007, 83002, 83003, 83006, 83010, 89002, 89003, 89202, 89203,
         89402, 89403]
PLANES = [80004, 80005, 81004, 81005, 82004, 82005, 82008, 83004, 83005, 83007, 83011, 89004, 89005, 89204, 89205,
          89404, 89405]
TRAPS = [86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501]
SHARED = {'80002': [80002], '81003': [81003, 89003], '82002': [82002, 89202], '83002': [83002, 89402]}
DIRS = ['_up', '_down']
ATK, DEF = (70, 110, 200), (200, 70, 60)


def tint(id_):
    k = id_ % 97
    return (40 + k * 2 % 60, 30 + k * 3 % 50, 20 + k % 40)


def soldier(colour, phase, pose='walk', up=True):
    c = Canvas(24, 36)
    skin = (232, 196, 160, 255)
    lean = {'walk': 0, 'attack': 2, 'dead': 5}[pose]
    sw = [0, 2, 0, -2][phase % 4] if pose == 'walk' else 0
    c.rect(7, 24, 11, 34 + (sw > 0) * -2, (50, 50, 50, 255))
    c.rect(13, 24, 17, 34 + (sw < 0) * -2, (50, 50, 50, 255))
    c.rect(6 + lean, 12, 18 + lean, 26, colour + (255,))
    c.disc(12 + lean, 7, 5, skin)
    gun_y = 10 if up else 22
    c.rect(16 + lean, gun_y, 23, gun_y + 3, (40, 40, 40, 255))
    if pose == 'dead':
        c.rect(0, 30, 24, 36, (120, 20, 20, 160))
    return c


def titan(colour, phase):
    c = Canvas(60, 80)
    sw = [0, 4, 0, -4][phase % 4]
    c.rect(14, 50, 26, 78 + (sw > 0) * -4, shade(colour, 0.6) + (255,))
    c.rect(34, 50, 46, 78 + (sw < 0) * -4, shade(colour, 0.6) + (255,))
    c.rect(10, 16, 50, 54, colour + (255,))
    c.rect(2, 18, 10, 44, shade(colour, 0.8) + (255,))
    c.rect(50, 18, 58, 44, shade(colour, 0.8) + (255,))
    c.rect(20, 2, 40, 18, shade(colour, 1.2) + (255,))
    c.rect(24, 8, 36, 12, (250, 220, 80, 255))
    return c


def vehicle(colour, kind, up):
    c = Canvas(64, 44)
    if kind == 'tank':
        c.rect(4, 20, 60, 38, shade(colour, 0.7) + (255,))
        c.rect(10, 12, 54, 30, colour + (255,))
        c.disc(32, 18, 9, shade(colour, 1.2) + (255,))
        c.rect(32, 6 if up else 20, 62, 10 if up else 24, (40, 40, 40, 255))
    elif kind == 'plane':
        c.poly([(2, 22), (62, 22), (40, 16), (24, 16)], colour + (255,))
        c.poly([(28, 4), (36, 4), (40, 40), (24, 40)], shade(colour, 0.8) + (255,))
        c.disc(56 if up else 8, 22, 4, (220, 230, 240, 255))
    else:  # a city defence: a turret on a base
        c.rect(8, 26, 56, 42, (120, 120, 110, 255))
        c.rect(18, 12, 46, 30, colour + (255,))
        c.rect(38, 6, 62, 12, (50, 50, 50, 255))
    return c


def fire(k, n):
    c = Canvas(28, 28)
    r = 4 + 9 * (k + 1) / n
    c.disc(14, 14, r, (255, 200, 60, 230))
    c.disc(14, 14, r / 2, (255, 250, 200, 255))
    return c


def ellipse(w, h, colour):
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            if ((x - w / 2 + 0.5) / (w / 2)) ** 2 + ((y - h / 2 + 0.5) / (h / 2)) ** 2 <= 1:
                c.put(x, y, colour)
    return c


def sheet(res, name, images, aliases, texture_dir='battle', texture=None):
    atlas, frames = pack(images, width=512)
    for alias, source in aliases.items():
        frames[alias] = frames[source]
    tex = texture or '%s/%s.png' % (texture_dir, name)
    write(os.path.join(res, tex), atlas.png())
    write(os.path.join(res, name + '.plist'),
          json.dumps({"texture": tex, "frames": frames}, indent=1, sort_keys=True) + '\n')


def soldier_frames(id_, d, images, aliases):
    up = d == '_up'
    colour = ATK if up else DEF
    body = {}
    if id_ == 24000:
        for f in range(4):
            body[f] = titan(colour, f)
    else:
        for f in range(4):
            body[f] = soldier(shade(colour, 0.8 + (id_ % 5) * 0.08), f, 'walk', up)
    key = lambda part, f: '%d%s%s_%03d.png' % (id_, part, d, f)
    for f in range(4):
        images[key('_move', f)] = body[f]
        aliases[key('_attack', f)] = key('_move', f)
        aliases[key('_dead', f)] = key('_move', f)
    for f in range(3):
        images[key('_fire', f)] = fire(f, 3)


def vehicle_frames(id_, d, kind, images, aliases):
    up = d == '_up'
    colour = shade(ATK if up else DEF, 0.8 + (id_ % 7) * 0.05)
    images['%d%s_model.png' % (id_, d)] = vehicle(colour, kind, up)
    n = FIRE.get(id_, 4)
    for f in range(n):
        images['%d%s_fire_%03d.png' % (id_, d, f)] = fire(f, n)
    if kind == 'plane':
        for f in range(2):
            images['planeflame%s_%03d.png' % (d, f)] = fire(f, 2)


def armature(name, movements, bones):
    return {"armature": 1, "armatures": [{"name": name, "fps": 24, "bones": bones, "movements": movements}]}


def bone(name, image, size, position=(0, 0)):
    return {"name": name, "displays": [{"image": image, "size": list(size)}], "position": list(position)}


def fade(name, bones, frames=24, loop=False, grow=1.0):
    tracks = {b["name"]: [{"frame": 0, "opacity": 255, "scale": [1, 1]},
                          {"frame": frames, "opacity": 0, "scale": [grow, grow]}] for b in bones}
    return {"name": name, "duration": frames, "loop": loop, "tracks": tracks}


def effects(res):
    files = {
        "VS": armature("VS", [fade("Animation1", [bone("vs", "#battle_vs.png", (200, 120))], 36, grow=1.3)],
                       [bone("vs", "#battle_vs.png", (200, 120))]),
        "feijisiwangbaozha": armature("feijisiwangbaozha",
                                      [fade("Animation1", [bone("boom", "#battle_boom.png", (90, 90))], 18, grow=1.6)],
                                      [bone("boom", "#battle_boom.png", (90, 90))]),
        "houzuoliyancheng": armature("houzuoliyancheng",
                                     [fade("Animation1", [bone("smoke", "#battle_smoke.png", (60, 40))], 12, grow=1.5)],
                                     [bone("smoke", "#battle_smoke.png", (60, 40))]),
        "taitanzoulu": armature("taitanzoulu",
                                [fade("Animation1", [bone("dust", "#battle_dust.png", (70, 24))], 24, True)],
                                [bone("dust", "#battle_dust.png", (70, 24), (0, -30))]),
    }
    dust = [bone("dust", "#battle_dust.png", (50, 18))]
    files["tankepiguyanchen"] = armature("tankepiguyanchen", [fade("yanchenchaoshang", dust, 24, True),
                                                              fade("yanchenchaoxia", dust, 24, True)], dust)
    ruts = [bone("rut", "#battle_rut.png", (80, 30))]
    files["Fxchezhe"] = armature("Fxchezhe", [fade("Fxchezhe_CS", ruts, 30, True), fade("Fxchezhe_CX", ruts, 30, True)],
                                 ruts)
    for d in DIRS:
        shadows = [bone("shadow%d" % k, "#battle_planeshadow.png", (60, 40), (k * 60 - 120, k * 20 - 40))
                   for k in (1, 2, 3)]
        sign = 1 if d == '_up' else -1
        tracks = {b["name"]: [{"frame": 0, "position": [b["position"][0] - 200 * sign, b["position"][1] - 120 * sign],
                               "opacity": 0},
                              {"frame": 8, "opacity": 200},
                              {"frame": 30, "position": [b["position"][0] + 200 * sign,
                                                         b["position"][1] + 120 * sign], "opacity": 0}]
                  for b in shadows}
        name = "hongzhaji" + d
        files[name] = armature(name, [{"name": "attack", "duration": 30, "loop": False, "tracks": tracks}], shadows)
    for name, data in files.items():
        # Every armature of the tree also holds the default movement, which
        # a caller without a named movement plays.
        a = data["armatures"][0]
        if not any(m["name"] == "Animation1" for m in a["movements"]):
            a["movements"].append(dict(a["movements"][0], name="Animation1"))
        write(os.path.join(res, 'armature', name + '.json'), json.dumps(data, indent=1) + '\n')


def panel(name, up):
    prefix = 'up' if up else 'down'
    children = [
        {"type": "ImageView", "name": "img_panel_bg", "image": "#battle_panel.png", "size": [420, 80],
         "anchor": [0, 0], "position": [0, 0]},
        {"type": "ImageView", "name": prefix + "HeroPic", "image": "#battle_hero.png", "size": [70, 70],
         "position": [45, 40], "zOrder": 1},
        {"type": "ImageView", "name": "hp", "image": "#battle_hpbar.png", "size": [1, 16], "anchor": [0, 0.5],
         "position": [90, 30], "scaleX": 500 * 0.6, "zOrder": 1},
        {"type": "Text", "name": prefix + "Label", "text": "0/0", "fontSize": 20, "textColor": [255, 255, 255, 255],
         "position": [250, 58], "zOrder": 2},
    ]
    if not up:
        children.append({"type": "Button", "name": "quickBtn", "normal": "#battle_skip.png", "size": [80, 60],
                         "position": [590, 40], "zOrder": 2})
    width = 420 if up else 640
    return {"layout": 1, "designSize": [640, 960],
            "root": {"type": "Layout", "name": name, "size": [width, 80], "children": children}}


def font(res):
    """A red bitmap font of the digits and the minus sign."""
    glyphs = {}
    c = Canvas(16 * 11, 24)
    digits = '-0123456789'
    for n, ch in enumerate(digits):
        g = Canvas(16, 24)
        g.text(ch, 8, 12, 3, (230, 40, 30), shadow=(80, 0, 0))
        c.blit(g, n * 16, 0)
        glyphs[ch] = n * 16
    write(os.path.join(res, 'battle', 'redfont.png'), c.png())
    lines = ['info face="redfont" size=24 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             'padding=0,0,0,0 spacing=1,1',
             'common lineHeight=26 base=22 scaleW=%d scaleH=24 pages=1 packed=0' % c.w,
             'page id=0 file="battle/redfont.png"', 'chars count=%d' % len(digits)]
    for ch in digits:
        lines.append('char id=%d x=%d y=0 width=16 height=24 xoffset=0 yoffset=0 xadvance=15 page=0 chnl=15'
                     % (ord(ch), glyphs[ch]))
    write(os.path.join(res, 'redfont.fnt'), '\n'.join(lines) + '\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--res', default=os.path.join(HERE, '..', '..', 'res'))
    res = os.path.abspath(ap.parse_args().res)
    shared_ids = {i for ids in SHARED.values() for i in ids}
    for d in DIRS:
        for id_ in SOLDIERS:
            images, aliases = {}, {}
            soldier_frames(id_, d, images, aliases)
            sheet(res, '%d%s' % (id_, d), images, aliases)
        for ids, kind in ((TANKS, 'tank'), (PLANES, 'plane'), (TRAPS, 'trap')):
            for id_ in ids:
                if id_ in shared_ids:
                    continue
                images, aliases = {}, {}
                vehicle_frames(id_, d, kind, images, aliases)
                sheet(res, '%d%s' % (id_, d), images, aliases)
    for name, ids in SHARED.items():
        images, aliases = {}, {}
        for d in DIRS:
            for id_ in ids:
                vehicle_frames(id_, d, 'tank', images, aliases)
        sheet(res, name, images, aliases)

    # The battle texture group: each sheet's image has the sheet's name.
    group = {
        'BattleLayer': {
            'battleClip.png': frame_clip(), 'hp_backGround.png': bar(44, 8, (30, 30, 30, 255)),
            'hp_red.png': bar(1, 6, (220, 40, 30, 255)), 'hp_split.png': split(), 'battle_vs.png': vs(),
            '271_shadow.png': ellipse(60, 24, (0, 0, 0, 90)), '270_shadow.png': ellipse(20, 8, (0, 0, 0, 90)),
            'tankCrater.png': ellipse(70, 30, (50, 40, 30, 200)), 'battle_panel.png': bar(420, 80, (20, 30, 50, 200)),
            'battle_hero.png': hero(), 'battle_hpbar.png': bar(1, 16, (230, 60, 40, 255)), 'battle_skip.png': skip(),
        },
        'dimianBaozha': {'battle_boom.png': ellipse(90, 90, (255, 150, 40, 220))},
        'TankBeAttackBaoDian': {'battle_smoke.png': ellipse(60, 40, (200, 200, 200, 160))},
        'taitanzoulu0': {'battle_dust.png': ellipse(50, 18, (180, 160, 120, 150))},
        'feijiShadow': dict([('%d_shadow.png' % i, ellipse(12, 6, (0, 0, 0, 90))) for i in PLANES[:1]] +
                            [('battle_planeshadow.png', ellipse(60, 30, (0, 0, 0, 110)))]),
        'battleBigMap': {'battle_rut.png': ruts()},
    }
    for name, images in group.items():
        aliases = {}
        if name == 'feijiShadow':
            aliases = {'%d_shadow.png' % i: '%d_shadow.png' % PLANES[0] for i in PLANES[1:]}
        sheet(res, name, images, aliases, texture='%s.png' % name)
    boom = {'Tank_dead_%03d.png' % k: fire_big(k) for k in range(1, 9)}
    sheet(res, 'TankDeadEffect', boom, {})
    write(os.path.join(res, 'battleMapBG_2.png'), ground().png())
    write(os.path.join(res, 'battleStenic.png'), stencil().png())
    font(res)
    effects(res)
    write(os.path.join(res, 'layout', 'warPlayerInfoDown.json'),
          json.dumps(panel('warPlayerInfoDown', False), indent=1) + '\n')
    write(os.path.join(res, 'layout', 'warProInfoUp.json'), json.dumps(panel('warProInfoUp', True), indent=1) + '\n')


def bar(w, h, colour):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, colour)
    return c


def split():
    c = Canvas(44, 8)
    for x in range(4, 44, 8):
        c.rect(x, 0, x + 1, 8, (0, 0, 0, 200))
    return c


def frame_clip():
    c = Canvas(640, 40)
    c.rect(0, 14, 640, 26, (60, 50, 40, 255))
    c.rect(0, 18, 640, 22, (150, 130, 90, 255))
    return c


def vs():
    c = Canvas(200, 120)
    c.disc(100, 60, 58, (250, 200, 60, 220))
    art.FONT.setdefault('V', ["10001", "10001", "10001", "10001", "10001", "01010", "00100"])
    c.text('VS', 100, 60, 8, (200, 30, 30), shadow=(90, 20, 10))
    return c


def hero():
    c = Canvas(70, 70)
    c.rect(0, 0, 70, 70, (60, 70, 90, 255))
    c.disc(35, 26, 14, (232, 196, 160, 255))
    c.rect(15, 44, 55, 70, (70, 110, 200, 255))
    return c


def skip():
    c = Canvas(80, 60)
    c.rect(0, 0, 80, 60, (40, 60, 90, 230))
    c.poly([(18, 12), (42, 30), (18, 48)], (250, 250, 250, 255))
    c.poly([(42, 12), (66, 30), (42, 48)], (250, 250, 250, 255))
    return c


def ruts():
    c = Canvas(80, 30)
    for x in range(0, 80, 10):
        c.rect(x, 4, x + 6, 10, (60, 50, 40, 120))
        c.rect(x, 20, x + 6, 26, (60, 50, 40, 120))
    return c


def fire_big(k):
    c = Canvas(80, 80)
    r = 8 + 4 * k if k <= 6 else 34 - 6 * (k - 6)
    c.disc(40, 40, r, (250, 120 + 10 * k, 40, 230))
    c.disc(40, 40, r / 2, (255, 240, 180, 255))
    return c


def ground():
    """One tile of the endless ground: it wraps after 361 steps of 415/120 by
    267/120 points at a scale of 91/68, so it is 934 by 600."""
    c = Canvas(934, 600)
    c.rect(0, 0, 934, 600, (104, 118, 70, 255))
    for k in range(90):
        x, y = (k * 97) % 910, (k * 53) % 580
        c.disc(x + 10, y + 10, 6 + k % 7, (90, 104, 60, 255))
    for x in range(0, 934, 156):
        c.rect(x, 0, x + 3, 600, (118, 130, 84, 255))
    return c


def stencil():
    """The attacker's half: the lower part of the screen up to a diagonal."""
    c = Canvas(320, 349)
    c.poly([(0, 130), (320, 20), (320, 349), (0, 349)], (255, 255, 255, 255))
    return c


if __name__ == '__main__':
    main()
