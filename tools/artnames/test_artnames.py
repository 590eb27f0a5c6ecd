#!/usr/bin/env python3
"""The name list on a small tree made for each test: each way a name is
asked for, the holes spelt out, and the failures that name what is wrong."""

import contextlib
import io
import json
import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import artnames  # noqa: E402
import cxxnames  # noqa: E402
import patterns  # noqa: E402
from patterns import Rule, column, numbers, words  # noqa: E402

LAYOUT = {
    "layout": 1,
    "designSize": [640, 960],
    "textures": ["screen_sheet.plist"],
    "root": {
        "type": "Layout", "name": "root", "size": [640, 960], "bgImage": "bg_window.png",
        "children": [
            {"type": "ImageView", "name": "a", "image": "#panel.png", "size": [300, 200]},
            {"type": "ImageView", "name": "b", "image": "#panel.png", "size": [100, 400]},
            {"type": "Button", "name": "c", "normal": "#btn_n.png", "pressed": "#btn_p.png",
             "disabled": "btn_d.png", "size": [120, 50]},
            {"type": "CustomParticleWidget", "name": "d", "customProperty": {"PlistFile": "sparks.plist"}},
            {"type": "Text", "name": "e", "text": "not_a_picture.png"},
        ],
    },
}

CODE = r'''
#include "views/Thing.png.h"
// Sprite::create("commented_out.png");
/* Sprite::create("#block_comment.png"); */
void show(int level, bool win, const std::string& word) {
    auto a = plat::Sprite::create("#plain_frame.png", {40, 40});
    auto b = plat::Sprite::create("plain_file.png");
    auto c = plat::Sprite::create("vip_num" + std::to_string(level) + ".png");
    auto d = plat::Sprite::create("#" + std::string(win ? "won" : "lost") + "_mark.png");
    char name[32];
    std::snprintf(name, sizeof name, "star_%d.png", level);
    auto frames = plat::numberedFrames("glow_%02d.png", 1, 3);
    logo->loadTexture(functionCommon::getImageByLanguage("logo.png"));
    loadSheetOnce("walkers");
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile("fx.plist", "fx.pvr.ccz");
    auto e = plat::Sprite::create("run_" + word + ".png");
    auto f = R"(raw_literal.png)";
}
std::string pickFrame() { return "shipped_a.png"; }
std::string pickFile() { return "unshipped_pick.png"; }
auto rain = plat::ParticleSystem::create("rain.plist");
auto mark = plat::Sprite::create(std::string(big ? "big" : "") + ".png");
std::string small(int id) { return frameOf(id, "_small.png"); }
constexpr const char* kCloudSheet = "clouds0.plist";
constexpr const char* kCloudTexture = "clouds0.png";
constexpr const char* kLonePicture = "lone0.png";
auto queue = functionCommon::createScale9Image("queue_back.png", 40, 20, {3, 3, 4, 4});
'''


def write(root, rel, content):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content if isinstance(content, str) else json.dumps(content, indent=1))


def fixture(root, code=CODE):
    write(root, "res/layout/screen.json", LAYOUT)
    write(root, "res/screen_sheet.plist", {"frames": {"shipped_a.png": [0, 0, 10, 12]}, "texture": "screen_sheet.png"})
    write(root, "res/run.plist", {"frames": {"run_left.png": [0, 0, 8, 8], "run_right.png": [8, 0, 8, 8]},
                                  "texture": "run.png"})
    write(root, "res/particle/sparks.plist", {"particle": 1, "texture": "spark.png"})
    write(root, "res/armature/hero.json", {"armature": 1, "armatures": [
        {"name": "hero", "bones": [{"name": "b", "displays": [{"image": "#hero_body.png", "size": [60, 90]}]}]}]})
    write(root, "res/config/L_VIPLevel.json", [{"Lv": 0}, {"Lv": 1}, {"Lv": 2}])
    write(root, "res/config/L_Description.json", [{"Index": 1, "Icon": 30001}, {"Index": 2, "Icon": "na"},
                                                         {"Index": 357, "Icon": 357}])
    write(root, "src/app/views/Thing.cpp", code)


FIXTURE_RULES = [
    Rule("vip_num{}.png", column("L_VIPLevel.json", "Lv")),
    Rule("star_{}.png", numbers(1, 2)),
]


@contextlib.contextmanager
def rules(rs):
    saved = patterns.RULES
    patterns.RULES = rs
    try:
        yield
    finally:
        patterns.RULES = saved


def run(root, rs=None):
    """The list's rows by name, or the failure's text."""
    out = os.path.join(root, "build", "art", "artnames.tsv")
    err = io.StringIO()
    fresh = [Rule(r.pattern, *r.holes, kind=r.kind, why=r.why, among=r.among, way=r.way)
             for r in (rs if rs is not None else FIXTURE_RULES)]
    with rules(fresh), contextlib.redirect_stderr(err):
        code = artnames.main(["--src", root, "--out", out])
    if code != 0:
        return None, err.getvalue()
    with open(out, encoding="utf-8") as f:
        text = f.read()
    rows = {}
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        name, kind, ways, size, sites = line.split("\t")
        rows[name] = {"kind": kind, "ways": ways, "size": size, "sites": sites.split(";") if sites else []}
    return rows, text


class WaysAskedTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        fixture(cls.tmp.name)
        cls.rows, cls.text = run(cls.tmp.name)
        assert cls.rows is not None, cls.text

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_each_way_a_name_is_asked_for(self):
        cases = [
            # name, ways, where it comes from
            ("panel.png", "frame", "res/layout/screen.json"),
            ("btn_n.png", "frame", "res/layout/screen.json"),
            ("btn_d.png", "file", "res/layout/screen.json"),
            ("bg_window.png", "file", "res/layout/screen.json"),
            ("screen_sheet.plist", "sheet", "res/layout/screen.json"),
            ("spark.png", "file", "res/particle/sparks.plist"),
            ("shipped_a.png", "frame", "res/screen_sheet.plist"),
            ("screen_sheet.png", "file", "res/screen_sheet.plist"),
            ("hero_body.png", "frame", "res/armature/hero.json"),
            ("30001.png", "frame,file", "res/config/L_Description.json"),
            # A good whose cells show its icon's big form.
            ("357_hd.png", "frame,file", "res/config/L_Description.json"),
            ("queue_back.png", "file", "src/app/views/Thing.cpp"),
            ("plain_frame.png", "frame", "src/app/views/Thing.cpp"),
            ("plain_file.png", "file", "src/app/views/Thing.cpp"),
            ("won_mark.png", "frame", "src/app/views/Thing.cpp"),
            ("lost_mark.png", "frame", "src/app/views/Thing.cpp"),
            ("glow_01.png", "frame", "src/app/views/Thing.cpp"),
            ("glow_03.png", "frame", "src/app/views/Thing.cpp"),
            ("logo_AR.png", "file", "src/app/views/Thing.cpp"),
            ("logo.png", "file", "src/app/views/Thing.cpp"),
            ("walkers.plist", "sheet", "src/app/views/Thing.cpp"),
            ("fx.plist", "sheet", "src/app/views/Thing.cpp"),
            ("fx.png", "file", "src/app/views/Thing.cpp"),
            ("raw_literal.png", "frame,file", "src/app/views/Thing.cpp"),  # nothing says which
            ("big.png", "file", "src/app/views/Thing.cpp"),
            # Where the code does not say how (a returned name), a shipped
            # frame is a frame, and a name that does not ship may be either.
            ("shipped_a.png", "frame", "src/app/views/Thing.cpp"),
            ("unshipped_pick.png", "frame,file", "src/app/views/Thing.cpp"),
            # Beside the sheet of its stem, a name handed on is that sheet's
            # texture; without one it may still be either.
            ("clouds0.png", "file", "src/app/views/Thing.cpp"),
            ("clouds0.plist", "sheet", "src/app/views/Thing.cpp"),
            ("lone0.png", "frame,file", "src/app/views/Thing.cpp"),
            # A frame of its sheet, and a file to Sprite::create of the joined bare name.
            ("run_left.png", "frame,file", "src/app/views/Thing.cpp"),
        ]
        for name, ways, source in cases:
            with self.subTest(name=name):
                self.assertIn(name, self.rows)
                self.assertEqual(self.rows[name]["ways"], ways)
                self.assertTrue(any(s.startswith(source + ":") for s in self.rows[name]["sites"]),
                                self.rows[name]["sites"])

    def test_names_that_are_not_asked_for_are_left_out(self):
        for name in ("commented_out.png", "block_comment.png", "not_a_picture.png", "Thing.png.h",
                     "na.png", "30001_hd.png", "glow_04.png", "glow_00.png", "fx.pvr.ccz", "2.png",
                     # particle systems' definitions: their textures are the pictures
                     "sparks.plist", "rain.plist",
                     ".png",  # an empty value joined to the extension
                     "_small.png"):  # a suffix the code joins to a stem elsewhere
            with self.subTest(name=name):
                self.assertNotIn(name, self.rows)

    def test_a_name_made_from_a_table_value_is_listed_once_per_value(self):
        self.assertEqual(sorted(n for n in self.rows if n.startswith("vip_num")),
                         ["vip_num0.png", "vip_num1.png", "vip_num2.png"])
        self.assertEqual(sorted(n for n in self.rows if n.startswith("star_")), ["star_1.png", "star_2.png"])
        # A hole with no rule takes the shipped frames it fits.
        self.assertEqual(sorted(n for n in self.rows if n.startswith("run_")), ["run_left.png", "run_right.png"])

    def test_the_largest_size_given_wins_and_a_line_holds_each_column(self):
        self.assertEqual(self.rows["panel.png"]["size"], "300x200")  # by area
        self.assertEqual(self.rows["plain_frame.png"]["size"], "")  # the code's own size is not read
        self.assertEqual(self.rows["shipped_a.png"]["size"], "10x12")
        self.assertEqual(self.rows["btn_n.png"]["size"], "120x50")
        self.assertEqual(self.rows["30001.png"]["kind"], "object")
        # The big icon is drawn at the size its cells show it, as an object.
        self.assertEqual((self.rows["357_hd.png"]["size"], self.rows["357_hd.png"]["kind"]), ("90x90", "object"))
        self.assertEqual(self.rows["panel.png"]["kind"], "interface")
        body = [line for line in self.text.splitlines() if not line.startswith("#")]
        self.assertEqual(body, sorted(body))
        self.assertTrue(all(line.count("\t") == 4 for line in body))


class FailuresTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_hole_no_rule_spells_out_fails_naming_it_and_its_site(self):
        fixture(self.root, CODE + 'auto g = plat::Sprite::create("medal_" + std::to_string(rank) + ".png");\n')
        rows, err = run(self.root)
        self.assertIsNone(rows)
        self.assertIn("medal_{}.png", err)
        self.assertIn(f"src/app/views/Thing.cpp:{CODE.count(chr(10)) + 1}", err)

    def test_a_rule_whose_table_gives_nothing_fails_naming_table_and_column(self):
        fixture(self.root)
        rows, err = run(self.root, [Rule("vip_num{}.png", column("L_VIPLevel.json", "Level")),
                                    Rule("star_{}.png", numbers(1, 2))])
        self.assertIsNone(rows)
        self.assertIn("Level", err)
        self.assertIn("L_VIPLevel.json", err)

    def test_a_rule_nothing_uses_fails(self):
        fixture(self.root)
        rows, err = run(self.root, FIXTURE_RULES + [Rule("gone_{}.png", words("a"))])
        self.assertIsNone(rows)
        self.assertIn("gone_{}.png", err)

    def test_an_unchanged_list_is_not_written_again(self):
        fixture(self.root)
        out = os.path.join(self.root, "build", "art", "artnames.tsv")
        run(self.root)
        os.utime(out, (1, 1))
        run(self.root)
        self.assertEqual(os.stat(out).st_mtime, 1)


# A building's loops as the city's table asks them: one loop by its number,
# two by a loop over the number; and a squad that plays a loop of its own.
LOOPS_CODE = r'''
void table() {
    add(7, 1000, row("7_ani_0_%02d.png", 3, 0.1));
    for (int i = 0; i < 2; ++i) add(8, 1000 + i, row("8_ani_" + std::to_string(i) + "_%02d.png", 2, 0.1));
    add(8, 1002, row("8_ani_2_%02d.png", 1, 0.1));
}
const Squad squad{"7_ani_0_%02d.png", 3};
'''
LOOPS = ["7_ani_0_00.png", "7_ani_0_01.png", "7_ani_0_02.png", "8_ani_0_00.png", "8_ani_0_01.png",
         "8_ani_1_00.png", "8_ani_1_01.png", "8_ani_2_00.png"]


class WholeNamesTest(unittest.TestCase):
    """A rule that spells a name out from whole names: the loop numbers and
    frame counts go together only as the table pairs them."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        fixture(self.tmp.name, CODE + LOOPS_CODE)

    def tearDown(self):
        self.tmp.cleanup()

    def loops_rule(self, names):
        return Rule(r"^\d+_ani_(\d+|\{\})_\{\}\.png", among=lambda: names, way="frame")

    def test_each_name_takes_the_whole_names_it_fits_as_frames(self):
        rows, err = run(self.tmp.name, FIXTURE_RULES + [self.loops_rule(LOOPS + ["9_ani_0_00.png"])])
        self.assertIsNotNone(rows, err)
        self.assertEqual(sorted(n for n in rows if "_ani_" in n), LOOPS, "no type the code does not ask")
        for name in LOOPS:
            with self.subTest(name):
                self.assertEqual(rows[name]["ways"], "frame", "a rule's way where the code does not say")
        self.assertEqual(len(rows["7_ani_0_00.png"]["sites"]), 2, "the table and the squad")

    def test_a_name_no_whole_name_fits_fails_naming_it(self):
        rows, err = run(self.tmp.name, FIXTURE_RULES + [self.loops_rule([n for n in LOOPS if n[0] != "8"])])
        self.assertIsNone(rows)
        self.assertIn("8_ani_{}_{}.png", err)

    def test_whole_names_and_value_lists_do_not_mix(self):
        with self.assertRaises(patterns.PatternError):
            Rule("a_{}.png", numbers(1, 2), among=lambda: ["a_1.png"])


ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


class LoopsTableTest(unittest.TestCase):
    """The buildings' loops the list spells out (and the art draws) are the
    ones the code plays, with the code's frame counts."""

    ONE = re.compile(r'"(\d+)_ani_(\d+)_%02d\.png",\s*(\d+)')
    EACH = re.compile(r'for \(int i = 0; i < (\d+); \+\+i\)\s*add\((\d+), 1000 \+ i,\s*'
                      r'row\("(\d+)_ani_" \+ std::to_string\(i\) \+ "_%02d\.png",\s*(\d+)')

    def asked(self):
        """{(type, loop): frames} of every loop pattern under src/app."""
        out = {}
        for folder, _, files in os.walk(os.path.join(ROOT, "src", "app")):
            for f in files:
                if not f.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(folder, f), encoding="utf-8") as fh:
                    text = fh.read()
                for m in self.ONE.finditer(text):
                    out.setdefault((int(m.group(1)), int(m.group(2))), set()).add(int(m.group(3)))
                for m in self.EACH.finditer(text):
                    self.assertEqual(m.group(2), m.group(3), m.group(0))
                    for k in range(int(m.group(1))):
                        out.setdefault((int(m.group(2)), k), set()).add(int(m.group(4)))
        return out

    def test_the_table_is_the_codes(self):
        if not os.path.exists(os.path.join(ROOT, "src", "app", "views", "city", "anim", "MainAnimations.cpp")):
            self.skipTest("no city animation table in this tree")
        table = {(t, tag - 1000): count for t, rows in patterns._building_layouts().ANIMATIONS.items()
                 for tag, count in rows}
        asked = self.asked()
        self.assertGreater(len(asked), 20, "the patterns still read the code")
        for loop, counts in sorted(asked.items()):
            with self.subTest(loop=loop):
                self.assertEqual(counts, {table.get(loop)})
        self.assertEqual(sorted(set(table) - set(asked)), [], "loops drawn that nothing plays")


class CxxNamesTest(unittest.TestCase):
    def test_joins_holes_and_branches(self):
        cases = [
            ('f("a.png");', ["a.png"]),
            ('f("#" + x + ".png");', ["#{}.png"]),
            ('f("pre_" + a + "_" + b + ".png");', ["pre_{}_{}.png"]),
            ('f("x_%03d.png", n);', ["x_{}.png"]),
            ('fmt::format("y_{}.png", n);', ["y_{}.png"]),
            ('f((on ? "on" : "off") + std::string(".png"));', ["on.png", "off.png"]),
            ('f(std::string("s_") + (big ? "l" : "m") + ".png");', ["s_l.png", "s_m.png"]),
            ('f("a" "b.png");', ["ab.png"]),
            ('f(v[i] + ".jpg");', ["{}.jpg"]),
            ('f("q\\".png");', ['q".png']),
            ("char c = '\"'; f(\"after_char.png\");", ["after_char.png"]),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual([a.name for a in cxxnames.names_in(code)], expected)

    def test_lines_are_counted_across_comments_and_raw_strings(self):
        code = '/* one\ntwo */\nauto r = R"(x\ny)";\n// "no.png"\nf("yes.png");\n'
        self.assertEqual([(a.name, a.line) for a in cxxnames.names_in(code)], [("yes.png", 6)])


if __name__ == "__main__":
    unittest.main()
