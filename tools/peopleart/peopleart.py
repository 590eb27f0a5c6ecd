#!/usr/bin/env python3
"""Writes the placeholder art of the city's walkers, vehicles and signboards
into res/.

One sheet per kind that loads its own ("citywoman", "cityman",
"prisoner_green", "prisoner_yellow", "car"), each a JSON frame list over a
texture in res/people/, and the sheet "city_people" with the frames no kind
loads itself (the flyers, the transparent placeholder frame); the image
"shadow.png"; the signboards' images (the advertising board, the
battleship, the reward icons) and the board's light armature
"guanggaopai". Frames that would look alike share one rectangle. Run it
again after a kind names new frames:

    tools/peopleart/peopleart.py [--res DIR]

The output is committed; the script needs nothing beyond Python 3 (it
borrows the canvas and packer of tools/buildingart).
"""
import argparse
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('buildingart', os.path.join(HERE, '..', 'buildingart', 'buildingart.py'))
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)
Canvas, pack, shade, write = art.Canvas, art.pack, art.shade, art.write
# The letters the board's word needs beyond the borrowed font's.
art.FONT.update({
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
})

# Screen directions (image y grows downwards), by direction word.
HEADINGS = {'Xia': (0, 1), 'Zuoxia': (-0.8, 0.6), 'Zuo': (-1, 0), 'Zuoshang': (-0.8, -0.6), 'Shang': (0, -1)}
ORDER = ['Xia', 'Zuoxia', 'Zuo', 'Zuoshang', 'Shang']


def person(word, phase, coat, skin=(232, 196, 160), legs=(60, 50, 60)):
    """A walker, 28 x 44, facing the heading; phase 0..3 swings the legs."""
    c = Canvas(28, 44)
    dx, dy = HEADINGS[word]
    swing = [0, 3, 0, -3][phase % 4]
    # Legs, then body, arms and head.
    c.rect(9, 30, 13, 42 + (swing > 0) * -2, legs + (255,))
    c.rect(15, 30, 19, 42 + (swing < 0) * -2, legs + (255,))
    c.rect(8, 16, 20, 32, coat + (255,))
    c.rect(5, 17 + max(0, swing), 8, 28, shade(coat, 0.8) + (255,))
    c.rect(20, 17 + max(0, -swing), 23, 28, shade(coat, 0.8) + (255,))
    c.disc(14, 10, 6, skin + (255,))
    if dy < 0 and dx == 0:
        c.disc(14, 9, 6, (70, 45, 30, 255))  # seen from behind: hair only
    else:
        ex = 14 + 3 * dx
        c.rect(int(ex) - 1, 9, int(ex) + 1, 11, (30, 30, 30, 255))
        if dx == 0:
            c.rect(10, 9, 12, 11, (30, 30, 30, 255))
            c.rect(16, 9, 18, 11, (30, 30, 30, 255))
    return c


def rotated(cx, cy, pts, dx, dy):
    """Points given along +x (forward) and +y (side) turned to (dx, dy)."""
    n = math.hypot(dx, dy) or 1
    fx, fy = dx / n, dy / n * 0.7  # the ground is seen at a slant
    sx, sy = -dy / n, dx / n * 0.7
    return [(cx + x * fx + y * sx, cy + x * fy + y * sy) for x, y in pts]


def tank_body(word, phase):
    """The hull and treads, 72 x 60; the tread marks move with the phase."""
    c = Canvas(72, 60)
    dx, dy = HEADINGS[word]
    c.poly(rotated(36, 32, [(-26, -18), (26, -18), (26, 18), (-26, 18)], dx, dy), (70, 78, 52, 255))
    c.poly(rotated(36, 32, [(-22, -13), (24, -13), (24, 13), (-22, 13)], dx, dy), (104, 118, 74, 255))
    for k in range(-24, 26, 8):
        o = k + (phase % 4) * 2
        for side in (-16, 16):
            c.poly(rotated(36, 32, [(o, side - 2), (o + 3, side - 2), (o + 3, side + 2), (o, side + 2)], dx, dy),
                   (40, 40, 36, 255))
    return c


def tank_turret(word):
    """The turret with its gun pointing the heading, 72 x 60."""
    c = Canvas(72, 60)
    dx, dy = HEADINGS[word]
    c.poly(rotated(36, 28, [(0, -2), (34, -2), (34, 2), (0, 2)], dx, dy), (50, 56, 40, 255))
    c.disc(36, 28, 11, (84, 96, 60, 255))
    c.disc(34, 26, 5, (120, 134, 90, 255))
    return c


def plane(dx, dy, blink):
    c = Canvas(90, 90)
    c.poly(rotated(45, 45, [(-34, -4), (34, -4), (40, 0), (34, 4), (-34, 4)], dx, dy), (200, 204, 214, 255))
    c.poly(rotated(45, 45, [(-4, -38), (10, -38), (10, 38), (-4, 38)], dx, dy), (170, 176, 190, 255))
    c.poly(rotated(45, 45, [(-34, -14), (-26, -14), (-26, 14), (-34, 14)], dx, dy), (150, 156, 170, 255))
    tip = rotated(45, 45, [(0, 38 if blink else -38)], dx, dy)[0]
    c.disc(tip[0], tip[1], 2, (255, 60, 60, 255) if blink else (60, 255, 60, 255))
    return c


def crow(dx, dy, k, colour=(30, 30, 36, 255)):
    c = Canvas(40, 30)
    flap = math.sin(k / 11.0 * 2 * math.pi) * 10
    c.poly(rotated(20, 15, [(-8, -3), (10, -2), (14, 0), (10, 2), (-8, 3)], dx, dy), colour)
    c.poly(rotated(20, 15, [(0, 0), (-4, -12 + flap * 0.3), (4, -14 + flap)], dx, dy), colour)
    c.poly(rotated(20, 15, [(0, 0), (-4, 12 - flap * 0.3), (4, 14 - flap)], dx, dy), colour)
    return c


def dragon(dx, dy, k):
    c = Canvas(80, 64)
    body, wing = (150, 40, 40, 255), (190, 80, 50, 255)
    flap = 10 if k == 1 else -6
    c.poly(rotated(40, 32, [(-30, -4), (18, -6), (30, 0), (18, 6), (-30, 4)], dx, dy), body)
    c.poly(rotated(40, 32, [(-4, 0), (-14, -24 - flap), (8, -20 - flap)], dx, dy), wing)
    c.poly(rotated(40, 32, [(-4, 0), (-14, 24 + flap), (8, 20 + flap)], dx, dy), wing)
    head = rotated(40, 32, [(30, 0)], dx, dy)[0]
    c.disc(head[0], head[1], 5, (120, 30, 30, 255))
    return c


def ellipse(w, h, colour):
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            if ((x - w / 2 + 0.5) / (w / 2)) ** 2 + ((y - h / 2 + 0.5) / (h / 2)) ** 2 <= 1:
                c.put(x, y, colour)
    return c


def board():
    c = Canvas(160, 120)
    c.rect(74, 70, 86, 120, (90, 70, 50, 255))
    c.rect(6, 6, 154, 76, (60, 40, 30, 255))
    c.rect(12, 12, 148, 70, (250, 200, 60, 255))
    c.text('EVENT', 80, 41, 3, (200, 40, 40), shadow=(120, 90, 20))
    return c


def battleship():
    c = Canvas(240, 160)
    c.poly([(10, 100), (230, 90), (200, 140), (40, 146)], (90, 100, 118, 255))
    c.poly([(10, 100), (230, 90), (226, 98), (16, 108)], (150, 160, 176, 255))
    c.rect(80, 60, 160, 96, (120, 130, 146, 255))
    c.rect(104, 30, 126, 62, (100, 110, 126, 255))
    c.rect(160, 72, 214, 78, (60, 64, 72, 255))
    c.disc(100, 78, 5, (250, 236, 160, 255))
    c.disc(130, 78, 5, (250, 236, 160, 255))
    return c


def icon(kind):
    c = Canvas(100, 100)
    if kind == 'gift':
        c.rect(18, 40, 82, 90, (200, 40, 40, 255))
        c.rect(12, 28, 88, 44, (230, 60, 60, 255))
        c.rect(45, 28, 55, 90, (250, 210, 70, 255))
        c.disc(40, 22, 9, (250, 210, 70, 255))
        c.disc(60, 22, 9, (250, 210, 70, 255))
    elif kind == 'card':
        c.rect(10, 24, 90, 78, (60, 120, 200, 255))
        c.rect(10, 34, 90, 44, (30, 40, 60, 255))
        c.text('30', 68, 62, 2, (255, 255, 255))
    else:  # the daily welfare: a calendar
        c.rect(14, 18, 86, 86, (240, 240, 240, 255))
        c.rect(14, 18, 86, 34, (200, 60, 60, 255))
        c.text('1', 50, 60, 4, (60, 60, 60), shadow=(200, 200, 200))
    return c


def board_light():
    c = Canvas(150, 70)
    for x in range(0, 150, 2):
        c.rect(x, 0, x + 1, 70, (255, 255, 220, 40 + (x % 30) * 3))
    return c


def board_armature():
    return {"armature": 1, "armatures": [{
        "name": "guanggaopai", "fps": 24,
        "bones": [{"name": "light", "displays": [{"image": "guanggaopai_light.png", "size": [150, 70]}],
                   "position": [0, 12]}],
        "movements": [{"name": "Animation1", "duration": 48, "loop": True, "tracks": {"light": [
            {"frame": 0, "opacity": 0}, {"frame": 24, "opacity": 200}, {"frame": 48, "opacity": 0}]}}]}]}


def sheet(res, name, images, aliases):
    """Packs the images; `aliases` maps more frame names onto them."""
    atlas, frames = pack(images)
    for alias, source in aliases.items():
        frames[alias] = frames[source]
    write(os.path.join(res, 'people', name + '.png'), atlas.png())
    write(os.path.join(res, name + '.plist'),
          json.dumps({"texture": "people/%s.png" % name, "frames": frames}, indent=1, sort_keys=True) + '\n')


def walker_sheet(res, name, prefix, coat, legs=(60, 50, 60)):
    images, aliases = {}, {}
    for d, word in enumerate(ORDER):
        for f in range(7):
            frame = '%s%d%02d.png' % (prefix, d, f)
            if f < 4:
                images[frame] = person(word, f, coat, legs=legs)
            else:
                aliases[frame] = '%s%d%02d.png' % (prefix, d, f - 4)
    sheet(res, name, images, aliases)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--res', default=os.path.join(HERE, '..', '..', 'res'))
    res = os.path.abspath(ap.parse_args().res)

    walker_sheet(res, 'citywoman', 'woman1', (200, 70, 120))
    walker_sheet(res, 'cityman', 'man2', (60, 100, 170))
    walker_sheet(res, 'prisoner_green', 'prisoner2', (90, 150, 80), legs=(70, 110, 60))
    walker_sheet(res, 'prisoner_yellow', 'prisoner1', (210, 180, 60), legs=(170, 140, 40))

    # The car sets: 1 Down-left, 2 Left, 3 Up, 4 Down, 5 Up-left; the still
    # frames count 1 Down, 2 Down-left, 3 Left, 4 Up-left, 5 Up.
    images, aliases = {}, {}
    for n, word in ((1, 'Zuoxia'), (2, 'Zuo'), (3, 'Shang'), (4, 'Xia'), (5, 'Zuoshang')):
        for f in range(28):
            frame = 'car%d%03d.png' % (n, f)
            if f < 4:
                images[frame] = tank_body(word, f)
            else:
                aliases[frame] = 'car%d%03d.png' % (n, f % 4)
    for n, word in enumerate(ORDER, 1):
        images['car1%d.png' % n] = tank_turret(word)
        aliases['car2%d.png' % n] = 'car1%d.png' % n
    sheet(res, 'car', images, aliases)

    # What the city loads for its figures before making them.
    images = {'transparent.png': Canvas(2, 2)}
    up_left, down_left = HEADINGS['Zuoshang'], HEADINGS['Zuoxia']
    for k in (1, 2):
        images['helicopterNE%d.png' % k] = plane(*up_left, blink=(k == 2))
        images['helicopterSW%d.png' % k] = plane(*down_left, blink=(k == 2))
        images['DragonSN_%d.png' % k] = dragon(*up_left, k)
        images['DragonDW_%d.png' % k] = dragon(*down_left, k)
    for k in range(11):
        images['crowSN_%02d.png' % k] = crow(*up_left, k)
        images['crowSW_%02d.png' % k] = crow(*down_left, k)
        images['crowShadow_%02d.png' % k] = crow(*down_left, k, colour=(0, 0, 0, 70))
    sheet(res, 'city_people', images, {})

    write(os.path.join(res, 'shadow.png'), ellipse(48, 18, (0, 0, 0, 90)).png())

    # The signboards.
    for name, picture in (('img_city_activity.png', board()), ('icon_battleship.png', battleship()),
                          ('icon_online_gift.png', icon('gift')), ('icon_month_card.png', icon('card')),
                          ('icon_daily_welfare.png', icon('welfare')), ('guanggaopai_light.png', board_light())):
        write(os.path.join(res, name), picture.png())
    write(os.path.join(res, 'armature', 'guanggaopai.json'), json.dumps(board_armature(), indent=1) + '\n')


if __name__ == '__main__':
    main()
