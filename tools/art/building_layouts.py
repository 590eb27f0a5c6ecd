"""Writes the layouts of the city's building views into res/.

One layout per model id named by the building tables
(config/buildingdata/L_BuildModel.json), res/layout/<model>.json, with the
nodes the building view looks for (the model pictures themselves, the
building site's frames, the loops' "<type>_ani" sheets and the bubbles are
drawn by the build, world.py and people.py, from the loops' table here).
Run layouts.py again after the tables name a new model id.
"""
import json


# Picture size by building type (the name plate sits on the picture's top).
def model_size(build_id):
    if build_id == 20000:
        return 300, 280
    if build_id == 30000:
        return 260, 200
    if 21000 <= build_id <= 21004:
        return 180, 150
    if build_id in (21005, 21007):
        return 160, 130
    if build_id in (20020, 20021):
        return 150, 180
    return 220, 180


# The looping animations of the building views, as the building
# animation table plays them (src/app/views/city/anim/MainAnimations.cpp):
# type -> [(placeholder tag, frame count)], frames "<type>_ani_<tag-1000>_%02d.png".
# The loops' art is drawn and the list of names (tools/artnames) spells the
# frames out by it; artnames_tool holds it to the code's table.
ANIMATIONS = {
    20000: [(1000, 8)], 20001: [(1000, 8)], 20002: [(1000, 13), (1001, 4), (1002, 17)],
    20004: [(1000, 36), (1001, 36), (1002, 36)], 20005: [(1000, 10)], 20009: [(1000, 8)],
    20010: [(1000, 8), (1001, 8), (1002, 8)], 20012: [(1000, 19)], 20014: [(1000, 13)], 20015: [(1000, 4)],
    20017: [(1000, 15), (1001, 13)], 20018: [(1000, 15), (1001, 15)],
    20019: [(1000, 35), (1001, 14), (1002, 5)], 21000: [(1000, 14)],
    21001: [(1000, 8), (1001, 8), (1002, 4)], 21002: [(1000, 22), (1001, 13)],
    21004: [(1000, 4), (1001, 4), (1002, 13)],
}
# The placeholders that show the work look (the rest show the idle look).
WORK_TAGS = {20002: {1002}, 20017: {1001}, 20018: {1001}, 20019: {1001}}


def layout(model, build_id):
    w, h = model_size(build_id)
    children = [
        {"type": "Sprite", "name": "building", "image": "#%s.png" % model, "position": [w / 2, h / 2],
         "size": [w, h]},
        {"type": "Node", "name": "jianzao", "position": [0, 0], "size": [w, h], "zOrder": 3},
        {"type": "Sprite", "name": "img_jianzao", "image": "#building_00000.png", "position": [w / 2, h / 2 - 10],
         "scale": 0.9, "visible": False, "size": [120, 120]},
        {"type": "Node", "name": "chijiu", "position": [0, 0], "size": [w, h]},
        {"type": "Node", "name": "zhuangtai", "position": [0, 0], "size": [w, h]},
    ]
    rows = ANIMATIONS.get(21000 if build_id == 21003 else build_id, [])
    idle = [tag for tag, _ in rows if tag not in WORK_TAGS.get(build_id, set())]
    work = [tag for tag, _ in rows if tag in WORK_TAGS.get(build_id, set())]
    spots = [(w / 2 + 30, h - 28), (w / 2 - 40, h / 2 + 10), (w / 2 + 48, h / 2 + 4)]
    for n, tag in enumerate(idle):
        children.append({"type": "Sprite", "name": "img_ani_%d" % n, "tag": tag, "visible": False,
                         "position": list(spots[n % 3]), "size": [40, 40], "zOrder": 4})
    for n, tag in enumerate(work):
        children.append({"type": "Sprite", "name": "img_ani_work_%d" % n, "tag": tag, "visible": False,
                         "position": [w / 2 - 10, h / 2 + 40], "size": [40, 40], "zOrder": 4})
    if build_id == 30000:
        # The castle's layouts also draw the player's city on the world map:
        # the ruins overlay and the alliance's flag and emblem.
        children += [
            {"type": "Node", "name": "cuihui", "position": [0, 0], "size": [w, h], "visible": False, "zOrder": 5},
            {"type": "Sprite", "name": "img_flag", "image": "#1000.png", "position": [w / 2 - 50, h - 30],
             "scale": 0.5, "visible": False, "size": [60, 60], "zOrder": 6},
            {"type": "Sprite", "name": "img_badge", "image": "#2000.png", "position": [w / 2 - 50, h - 30],
             "scale": 0.5, "visible": False, "size": [60, 60], "zOrder": 7},
        ]
    if build_id == 20019:
        children += [
            # The gate stands before the platform, the titan rises onto it.
            {"type": "Sprite", "name": "building_0", "image": "#%s_gate.png" % model, "position": [44, 44],
             "scale": 0.8,
             "size": [90, 70], "zOrder": 10},
            {"type": "Sprite", "name": "img_taitan", "image": "#20019_titan.png", "position": [101, 99],
             "scale": 0.8, "size": [70, 100], "zOrder": 7},
            {"type": "Sprite", "name": "img_tiebi", "image": "#%d_ani_2_00.png" % build_id,
             "position": [186, 62], "scale": 0.45, "size": [120, 70], "zOrder": 6},
        ]
    return {"layout": 1, "designSize": [w, h],
            "root": {"type": "Layout", "name": "root", "size": [w, h], "children": children}}


def write_all(out):
    # A model the tables name again for another building keeps its first.
    models = {}
    for row in out.table('buildingdata/L_BuildModel'):
        models.setdefault(str(row['ModelID']), int(row['BuildID']))
    for model, build_id in sorted(models.items()):
        out.write('layout/%s.json' % model, json.dumps(layout(model, build_id), indent=1) + '\n')
