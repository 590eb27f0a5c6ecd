#!/usr/bin/env python3
"""The committed layouts' writers (layouts.py) on small fixtures: the one
writer of a file, the mirror, the technology trees, the buildings' loops
and the map's terrain."""
import json
import os
import shutil
import tempfile
import unittest

import building_layouts
import hero_research_layouts
import layouts
import map_layouts
import mirror_layouts
from layoutkit import Out

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Scratch(unittest.TestCase):
    """A res/ of the test's own, with the tables it is given."""

    def res(self, **tables):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        for name, rows in tables.items():
            path = os.path.join(folder, "config", name.replace("__", "/") + ".json")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                json.dump(rows, f)
        return folder

    def read(self, res, name):
        with open(os.path.join(res, name), encoding="utf-8") as f:
            return json.load(f)


class OneWriterAFile(Scratch):
    def test_a_file_written_twice_in_a_run_is_refused_naming_both_writers(self):
        out = Out(self.res())
        out.writer = "first"
        out.write("layout/a.json", "{}\n")
        for writer in ("first", "second"):
            out.writer = writer
            with self.assertRaisesRegex(ValueError, "layout/a.json is written by first and again by %s" % writer):
                out.write("layout/a.json", "{}\n")

    def test_a_file_is_rewritten_only_when_its_bytes_change(self):
        res = self.res()
        Out(res).write("layout/a.json", "{}\n")
        path = os.path.join(res, "layout", "a.json")
        os.utime(path, (1000, 1000))
        Out(res).write("layout/a.json", "{}\n")
        self.assertEqual(os.stat(path).st_mtime, 1000, "an unchanged file keeps its time, so the art is not redrawn")
        Out(res).write("layout/a.json", "[]\n")
        with open(path) as f:
            self.assertEqual(f.read(), "[]\n")

    def test_no_layout_of_the_tree_has_two_siblings_of_one_name(self):
        # The code finds a widget by its name among its parent's children:
        # a second of the same name could never be found.
        res = os.path.join(self.res(), "res")
        shutil.copytree(os.path.join(TOP, "res"), res)
        written = layouts.run(res)
        self.assertGreater(len(written), 150)
        for name in sorted(n for n in written if n.startswith("layout/")):
            nodes = [self.read(res, name)["root"]]
            while nodes:
                node = nodes.pop()
                kids = node.get("children", [])
                names = [k["name"] for k in kids]
                self.assertEqual(sorted({n for n in names if names.count(n) > 1}), [], "%s: %s" % (name, node["name"]))
                nodes += kids


class Mirror(unittest.TestCase):
    # (node in a 640-wide parent, what the mirror makes of it)
    CASES = [
        ({"type": "Text", "name": "t", "position": [100, 5], "anchor": [0, 0.5]},
         {"position": [540, 5], "anchor": [1, 0.5]}),
        ({"type": "Text", "name": "t", "position": [320, 5], "hAlign": "left"},
         {"position": [320, 5], "anchor": [0.5, 0.5], "hAlign": "right"}),
        ({"type": "ImageView", "name": "i", "position": [50, 5], "size": [100, 40]}, {"position": [590, 5]}),
        ({"type": "Layout", "name": "l", "position": [0, 5], "size": [200, 40]}, {"position": [440, 5]}),
        ({"type": "Layout", "name": "l", "position": [10, 5], "size": [200, 40], "anchor": [1, 0]},
         {"position": [830, 5]}),
        ({"type": "Button", "name": "b", "position": [60, 5], "size": [60, 60], "title": "<"},
         {"position": [580, 5], "title": ">"}),
    ]

    def test_each_kind_of_node_moves_to_its_mirrored_place(self):
        for node, expected in self.CASES:
            with self.subTest(node=node):
                mirrored = json.loads(json.dumps(node))
                mirror_layouts.mirror(mirrored, 640)
                self.assertEqual({k: mirrored.get(k) for k in expected}, expected)

    def test_a_child_is_mirrored_within_its_parent_and_twice_gives_the_layout_back(self):
        panel = {"type": "Layout", "name": "p", "position": [20, 0], "size": [300, 100], "children": [
            {"type": "Text", "name": "t", "position": [30, 50], "anchor": [0, 0.5], "hAlign": "left"},
            {"type": "ImageView", "name": "i", "position": [250, 50], "size": [40, 40]},
            {"type": "Button", "name": "b", "position": [150, 50], "size": [60, 60], "title": ">"}]}
        mirrored = json.loads(json.dumps(panel))
        mirror_layouts.mirror(mirrored, 640)
        self.assertEqual(mirrored["position"], [320, 0])
        self.assertEqual([k["position"][0] for k in mirrored["children"]], [270, 50, 150])
        mirror_layouts.mirror(mirrored, 640)
        self.assertEqual(mirrored, panel)


class Recorder:
    def __init__(self):
        self.layouts = {}

    def layout(self, file, root):
        self.layouts[file] = root


class TechnologyTree(unittest.TestCase):
    def test_a_line_joins_each_technology_to_its_prerequisites_of_the_tree_under_the_slots(self):
        out = Recorder()
        # Conditions are pairs (id, level): 3's level 1 is not the technology 1,
        # and 99 is another tree's.
        hero_research_layouts.tree_layouts(out, {"t.json": [1, 2, 3]}, {2: [1, 1], 3: [2, 1, 99, 1]})
        names = [n["name"] for n in out.layouts["t.json"]["children"]]
        self.assertEqual(sorted(n for n in names if n.startswith("img_line")), ["img_line_1_2_1", "img_line_2_3_1"])
        self.assertEqual(sorted(n for n in names if n.startswith("img_point")),
                         ["img_point_1_2_1", "img_point_2_3_1"])
        slots = [i for i, n in enumerate(names) if n.startswith("panel_tech_")]
        self.assertEqual([names[i] for i in slots], ["panel_tech_1", "panel_tech_2", "panel_tech_3"])
        self.assertLess(max(i for i, n in enumerate(names) if n.startswith("img_")), min(slots),
                        "the lines are drawn under the slots")


class BuildingLoops(Scratch):
    def test_every_work_look_is_one_of_its_buildings_loops(self):
        for build_id, tags in building_layouts.WORK_TAGS.items():
            with self.subTest(build_id=build_id):
                self.assertLessEqual(tags, {tag for tag, _ in building_layouts.ANIMATIONS.get(build_id, [])})

    def test_a_buildings_layout_holds_a_placeholder_for_each_of_its_loops(self):
        # (building, the idle loops' tags, the work loops' tags)
        for build_id, idle, work in [(20002, [1000, 1001], [1002]), (21003, [1000], []), (20003, [], []),
                                     (20019, [1000, 1002], [1001])]:
            with self.subTest(build_id=build_id):
                kids = building_layouts.layout("m", build_id)["root"]["children"]
                self.assertEqual([k["tag"] for k in kids if k["name"].startswith("img_ani_") and
                                  not k["name"].startswith("img_ani_work_")], idle)
                self.assertEqual([k["tag"] for k in kids if k["name"].startswith("img_ani_work_")], work)

    def test_a_model_named_by_two_buildings_is_laid_out_for_the_first(self):
        res = self.res(buildingdata__L_BuildModel=[{"ModelID": 7, "BuildID": 30000}, {"ModelID": 7, "BuildID": 20002},
                                                   {"ModelID": 8, "BuildID": 20002}])
        written = Out(res)
        building_layouts.write_all(written)
        self.assertEqual(sorted(written.written), ["layout/7.json", "layout/8.json"])
        names = {k["name"] for k in self.read(res, "layout/7.json")["root"]["children"]}
        self.assertIn("img_flag", names, "the castle's layout, with its flag")


class MapFiles(Scratch):
    def test_every_tile_is_empty_or_one_of_its_tilesets(self):
        terrain = map_layouts.terrain()
        ranges = [range(t["firstgid"], t["firstgid"] + (t["imagewidth"] // t["tilewidth"]) ** 2)
                  for t in terrain["tilesets"]]
        ground, top = terrain["layers"]
        for layer in (ground, top):
            self.assertEqual(len(layer["data"]), map_layouts.N * map_layouts.N)
            self.assertEqual(sorted(i for i in set(layer["data"]) if i and not any(i in r for r in ranges)), [])
        self.assertNotIn(0, ground["data"], "the ground covers the whole map")
        self.assertEqual((top["data"][0], top["data"][-1]), (0, 0))
        throne = [top["data"][x * map_layouts.N + y] for x in range(170, 181) for y in range(170, 181)]
        self.assertEqual(set(throne), {0}, "nothing stands on the throne's tiles")

    def test_the_walls_run_along_the_border_only(self):
        text = map_layouts.tmx(5, 4, 300, 150, lambda x, y: x in (0, 4) or y in (0, 3))
        rows = text.split("<data encoding=\"csv\">\n")[1].split("\n  </data>")[0].split(",\n")
        self.assertEqual(rows, ["1,1,1,1,1", "1,0,0,0,1", "1,0,0,0,1", "1,1,1,1,1"])

    def test_a_block_layout_for_each_resource_and_ordinary_monster(self):
        res = self.res(L_ResourceGather=[{"BlockID": 30200}], L_Monster=[{"BlockID": 30508}, {"BlockID": 30001}])
        out = Out(res)
        map_layouts.write_all(out)
        blocks = sorted(n for n in out.written if n.startswith("layout/3") and n[7:12].isdigit())
        self.assertEqual(blocks, ["layout/30001.json", "layout/30100.json", "layout/30150.json",
                                  "layout/30154.json", "layout/30200.json"])
        names = {k["name"] for k in self.read(res, "layout/30200.json")["root"]["children"]}
        self.assertIn("zhuangtai", names, "a resource field shows its owner's status")


if __name__ == "__main__":
    unittest.main()
