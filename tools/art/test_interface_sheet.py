#!/usr/bin/python3
"""The interface contact sheet, on a small list of names and a source tree of its own."""
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import interface_sheet as sheet  # noqa: E402
import uiart  # noqa: E402

NAMES = [
    ("btn_blue_normal.png", "300x80"), ("btn_blue_pressed.png", "300x80"), ("btn_blue_disabled.png", "300x80"),
    ("btn_blue_normal_AR.png", "300x80"),
    ("frame_quality_1.png", ""), ("frame_quality_2.png", ""), ("frame_quality_3.png", ""),
    ("frame_quality_4.png", ""), ("frame_quality_5.png", ""), ("frame_quality_6.png", ""),
    ("icon_mail.png", "64x64"), ("icon_mail_letter.png", "64x64"),
    ("bg_panel.png", "300x200"),
]


class Fixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = self.tmp.name
        layouts = os.path.join(self.src, "res", "layout")
        os.makedirs(layouts)
        # Every layout that shows the panel stretches it.
        with open(os.path.join(layouts, "window.json"), "w") as f:
            json.dump({"children": [{"scale9": True, "image": "bg_panel.png"}]}, f)
        self.names = os.path.join(self.src, "artnames.tsv")
        with open(self.names, "w") as f:
            f.write("# name\tkind\tways\tsize\tsites\n")
            for name, size in NAMES:
                f.write(f"{name}\tinterface\tframe\t{size}\tres/layout/window.json:1\n")

    def tearDown(self):
        self.tmp.cleanup()

    def bands(self):
        drawn = sheet.drawn_traits(uiart.read_names(self.names), self.src)
        # The main scene's own names are drawn with the list's, as the build draws them.
        self.assertIn("icon_bottom_btn1.png", [t["name"] for t, _s in drawn])
        fixture = {n for n, _s in NAMES}
        ordered = sheet.bands([e for e in drawn if e[0]["name"] in fixture], per_kind=40)
        return {b[0]: b for b in ordered}, ordered


class Bands(Fixture):
    def test_one_band_a_kind_one_picture_a_look(self):
        by_kind, ordered = self.bands()
        kinds = [b[0] for b in ordered]
        self.assertLess(kinds.index("panel"), kinds.index("button"))
        self.assertLess(kinds.index("button"), kinds.index("frame"))
        self.assertLess(kinds.index("frame"), kinds.index("emblem"))
        # (kind, the fixture's names of it, mirrored, looks)
        for kind, names, mirrored, looks in [("button", 4, 1, 3), ("frame", 6, 0, 6)]:
            _k, count, mirrors, found, picks = by_kind[kind]
            self.assertEqual((count, mirrors, found), (names, mirrored, looks), kind)
            self.assertFalse([t["name"] for t, _s in picks if uiart.mirror_base(t["name"])], kind)
        # Two mail emblems bear one mark, at one size: one picture.
        self.assertEqual(by_kind["emblem"][1:4], (2, 0, 1))
        self.assertEqual(len(by_kind["emblem"][4]), 1)

    def test_a_stretched_picture_shows_at_its_listed_size_with_its_corners_kept(self):
        by_kind, _ = self.bands()
        (traits, shown), = [e for e in by_kind["panel"][4] if e[0]["name"] == "bg_panel.png"]
        drawn = uiart.picture(traits)
        pic, scale, words = sheet.tile(traits, shown)
        self.assertEqual((pic.get_width(), pic.get_height(), scale), (300, 200, 1.0))
        self.assertIn("from %dx%d" % traits["size"], words)
        w, h = traits["size"]
        third = (w // 3, h // 3)

        def corner(surface, x, y):
            stride = surface.get_stride()
            data = bytes(surface.get_data())
            return [data[(y + j) * stride + 4 * x:(y + j) * stride + 4 * (x + third[0])] for j in range(third[1])]

        self.assertEqual(corner(pic, 0, 0), corner(drawn, 0, 0))
        self.assertEqual(corner(pic, 300 - third[0], 200 - third[1]), corner(drawn, w - third[0], h - third[1]))


class Command(Fixture):
    def test_the_sheet_is_written_and_an_empty_choice_is_refused(self):
        out = os.path.join(self.src, "art", "interface-sheet.png")
        self.assertEqual(sheet.main(["--names", self.names, "--src", self.src, "--out", out]), 0)
        with open(out, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
        with self.assertRaises(SystemExit) as caught:
            sheet.main(["--names", self.names, "--src", self.src, "--out", out, "--kinds", "nothing"])
        self.assertIn("nothing", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
