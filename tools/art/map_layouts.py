"""Writes the placeholder terrain of the world map into res/.

- res/map/map.300.json: the kingdom's terrain as the map editor exports it
  (351 x 351 isometric tiles of 300 x 150, five tilesets, two layers). The
  ground layer "1" begins with the ids 1, 2, 3, 4, 5 repeated and takes
  patches of the other ground kinds; layer "2" is empty but for scattered
  trees and rocks (26-50) and a few large hills (51-53), and begins and
  ends empty.
- the tilesets it names (map1.png and WJ.png, 5 x 5 tiles of 300 x 300;
  D-1.png, D-2.png, D-3.png, one tile of 600 x 600) and the border's
  wall.png are drawn by the build (tools/art/world.py), at the places
  given here: a tile's diamond stands at the bottom of its cell, a quarter
  of the cell's height above its bottom edge.
- res/layout/30150.json, 30154.json, Guardian.json, fortress.csb, fort.csb:
  the throne's, the barracks', the guardian's, the fortress' and the
  turret's layouts.
- res/layout/30100.json: the camp's layout; res/layout/<block id>.json for
  every resource kind and ordinary monster of the tables.
- res/particle/: the invader mark's, the owner status' and the burning
  city's effects.
- res/map/MapWall.tmx (the kingdom's border) and CityWall.tmx (the wall
  around the throne's nine tiles), over the build's wall.png.
"""
import json
import random

N = 351
TW, TH = 300, 150


def terrain():
    rnd = random.Random(2027)
    ground, top = [], []
    for x in range(N):
        for y in range(N):
            region = ((x // 24) * 31 + (y // 24) * 17) % 9
            kind = 0 if x < 24 and y < 24 else (0, 0, 1, 1, 2, 3, 0, 4, 1)[region]
            ground.append(kind * 5 + (x * N + y) % 5 + 1)
            edge = x in (0, N - 1) and y in (0, N - 1)
            r = rnd.random()
            if edge or 170 <= x <= 180 and 170 <= y <= 180:
                top.append(0)
            elif r < 0.003 and 2 <= x < N - 2 and 2 <= y < N - 2:
                top.append(51 + rnd.randint(0, 2))
            elif r < 0.05:
                top.append(26 + rnd.randint(0, 24))
            else:
                top.append(0)
    top[0] = top[-1] = 0

    def tileset(name, firstgid, size, image, image_size):
        return {"name": name, "firstgid": firstgid, "tilewidth": size, "tileheight": size, "spacing": 0,
                "margin": 0, "image": image, "imagewidth": image_size, "imageheight": image_size,
                "properties": {}, "tiles": {}}

    def layer(name, data):
        return {"type": "tilelayer", "name": name, "x": 0, "y": 0, "width": N, "height": N, "visible": True,
                "opacity": 1, "properties": {}, "encoding": "array", "data": data}

    return {"version": "1.1", "luaversion": "5.1", "orientation": "isometric", "width": N, "height": N,
            "tilewidth": TW, "tileheight": TH, "properties": {},
            "tilesets": [tileset("map1", 1, 300, "map1.png", 1500), tileset("WJ", 26, 300, "WJ.png", 1500),
                         tileset("D-2", 51, 600, "D-2.png", 600), tileset("D-1", 52, 600, "D-1.png", 600),
                         tileset("D-3", 53, 600, "D-3.png", 600)],
            "layers": [layer("1", ground), layer("2", top)]}


def tmx(width, height, cell_w, cell_h, border):
    rows = []
    for y in range(height):
        rows.append(",".join("1" if border(x, y) else "0" for x in range(width)))
    data = ",\n".join(rows)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.0" orientation="isometric" width="%d" height="%d" tilewidth="%d" tileheight="%d">\n'
            ' <tileset firstgid="1" name="wall" tilewidth="900" tileheight="600" spacing="0" margin="0">\n'
            '  <image source="wall.png" width="900" height="600"/>\n'
            ' </tileset>\n'
            ' <layer name="wall" width="%d" height="%d">\n'
            '  <data encoding="csv">\n%s\n  </data>\n'
            ' </layer>\n'
            '</map>\n') % (width, height, cell_w, cell_h, width, height, data)


def camp_layout():
    """The camp's layout: the tents and the owner status panel."""
    w, h = 300, 300
    return {"layout": 1, "designSize": [w, h],
            "root": {"type": "Layout", "name": "root", "size": [w, h], "children": [
                {"type": "Sprite", "name": "building", "image": "#30100.png", "position": [150, 150],
                 "size": [200, 150]},
                {"type": "Node", "name": "zhuangtai", "position": [0, 0], "size": [w, h], "visible": False},
                {"type": "Sprite", "name": "img_zhuangtai_back", "image": "#status_enemy_back.png",
                 "position": [150, 60], "size": [120, 30]},
                {"type": "Sprite", "name": "img_zhuangtai", "image": "#status_enemy.png", "position": [150, 60],
                 "size": [110, 24]}]}}


def status_widgets(w, h):
    return [{"type": "Node", "name": "zhuangtai", "position": [0, 0], "size": [w, h], "visible": False},
            {"type": "Sprite", "name": "img_zhuangtai_back", "image": "#status_enemy_back.png",
             "position": [w / 2, 60], "size": [120, 30]},
            {"type": "Sprite", "name": "img_zhuangtai", "image": "#status_enemy.png", "position": [w / 2, 60],
             "size": [110, 24]}]


def block_layout(block_id, extra):
    w, h = 300, 300
    return {"layout": 1, "designSize": [w, h],
            "root": {"type": "Layout", "name": "root", "size": [w, h], "children": [
                {"type": "Sprite", "name": "building", "image": "#%d.png" % block_id, "position": [150, 150],
                 "size": [200, 150]}] + extra}}


def throne_layouts():
    """The throne's, a barracks', the guardian's, the fortress' and the
    turret's layouts, by file name."""
    w, h = 300, 300

    def flag(y):
        return [{"type": "Sprite", "name": "img_down", "image": "#1000.png", "position": [150, y], "size": [60, 60],
                 "visible": False},
                {"type": "Sprite", "name": "img_up", "image": "#2000.png", "position": [150, y], "size": [50, 50],
                 "visible": False}]

    def root(children):
        return {"layout": 1, "designSize": [w, h],
                "root": {"type": "Layout", "name": "root", "size": [w, h], "children": children}}

    def panel(name, children):
        return {"type": "Node", "name": name, "position": [0, 0], "size": [w, h], "children": children}

    return {
        "30150.json": root([panel("Panel_1", [{"type": "Sprite", "name": "building", "image": "#30150.png",
                                               "position": [150, 150], "size": [260, 200]}] + flag(250))]),
        "30154.json": root([panel("Panel_1", [{"type": "Sprite", "name": "building", "image": "#30154.png",
                                               "position": [150, 150], "size": [200, 150]}] + flag(240))]),
        "Guardian.json": root([panel("Panel_12", [
            {"type": "Sprite", "name": "img_guardian", "image": "#NPC.png", "position": [150, 130],
             "size": [160, 160]},
            {"type": "Text", "name": "lab_time", "text": "", "fontSize": 26, "position": [150, 260]}])]),
        "fortress.csb": root([
            panel("panel_fortress", [{"type": "Sprite", "name": "building", "image": "#fortress.png",
                                      "position": [150, 150], "size": [280, 200]}]),
            {"type": "Node", "name": "panel_flag", "position": [120, 200], "size": [60, 60]},
            {"type": "Node", "name": "panel_donghui", "position": [100, 120], "size": [100, 60]}]),
        "fort.csb": root([panel("panel_fortress", [
            {"type": "Sprite", "name": "building", "image": "#fort.png", "position": [150, 130], "size": [160, 160]},
            {"type": "Node", "name": "img_drect", "position": [150, 210], "size": [10, 10]}])]),
    }


def monster_layout(block_id, planes):
    w, h = 300, 300
    panel = [{"type": "Sprite", "name": "building", "image": "#%d.png" % block_id, "position": [150, 150],
              "size": [200, 150]}]
    for n in range(planes):
        panel.append({"type": "Sprite", "name": "img_plane_animation_%d" % (n + 1), "image": "#plane_fire_0000.png",
                      "position": [110 + 80 * n, 200], "size": [60, 60]})
    return {"layout": 1, "designSize": [w, h],
            "root": {"type": "Layout", "name": "root", "size": [w, h], "children": [
                {"type": "Node", "name": "panel_building", "position": [0, 0], "size": [w, h],
                 "children": panel}]}}


def particle(colour, rate, life, size, gravity):
    return {"particle": 1, "duration": -1, "texture": "", "maxParticles": int(rate * life) + 4,
            "emissionRate": rate, "life": life, "lifeVariance": life / 4, "speed": 40, "speedVariance": 15,
            "angle": 90, "angleVariance": 30, "gravity": gravity, "positionVariance": [40, 10],
            "startSize": size, "startSizeVariance": size / 3, "endSize": 2, "endSizeVariance": 0,
            "startColor": list(colour) + [230], "startColorVariance": [0, 0, 0, 0],
            "endColor": list(colour) + [0], "endColorVariance": [0, 0, 0, 0], "additive": True,
            "positionType": "relative"}


PARTICLES = {
    "lizi_fireball_ruqinzhe.plist": ((255, 120, 40), 20, 0.6, 12, [0, 20]),
    "beijing_tiao_green.plist": ((60, 230, 90), 12, 0.8, 10, [0, 10]),
    "beijing_tiao_blue.plist": ((70, 150, 255), 12, 0.8, 10, [0, 10]),
    "beijing_tiao_red.plist": ((240, 60, 50), 12, 0.8, 10, [0, 10]),
    "fire_cuihui.plist": ((255, 140, 30), 40, 0.7, 16, [0, 40]),
    "lizi_cuihui.plist": ((255, 210, 90), 20, 0.5, 6, [0, 60]),
    "smoke_cuihui.plist": ((90, 90, 90), 15, 1.6, 28, [0, 25]),
}


# The monsters of the table whose blocks are drawn by layouts of their own.
DRAWN_OTHERWISE = {30508, 30509, 30511, 30512, 30513, 30514, 30900}


def dump(doc):
    return json.dumps(doc, indent=1) + "\n"


def write_all(out):
    out.write('map/map.300.json', json.dumps(terrain(), separators=(',', ':')))
    out.write('layout/30100.json', dump(camp_layout()))
    for name, layout in throne_layouts().items():
        out.write('layout/' + name, dump(layout))
    # A layout per resource kind and per ordinary monster of the tables.
    for row in out.table('L_ResourceGather'):
        out.write('layout/%d.json' % row['BlockID'], dump(block_layout(row['BlockID'], status_widgets(300, 300))))
    for n, row in enumerate(out.table('L_Monster')):
        if row['BlockID'] not in DRAWN_OTHERWISE:
            out.write('layout/%d.json' % row['BlockID'], dump(monster_layout(row['BlockID'], n % 3)))
    for name, params in PARTICLES.items():
        out.write('particle/' + name, dump(particle(*params)))
    # The kingdom's border: 117 x 117 cells of three by three tiles.
    out.write('map/MapWall.tmx', tmx(117, 117, 900, 450, lambda x, y: x in (0, 116) or y in (0, 116)))
    # Around the throne's nine tiles: 11 x 11 cells of one tile.
    out.write('map/CityWall.tmx', tmx(11, 11, TW, TH, lambda x, y: x in (0, 10) or y in (0, 10)))
