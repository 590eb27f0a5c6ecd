#!/usr/bin/env python3
"""Checks of the objects' generator: pictures a player must tell apart
differ, the sheets hold what the loader needs, the writer keeps off the
source tree's names and rewrites nothing that did not change."""
import io
import itertools
import math
import json
import os
import re
import shutil
import sys
import tempfile
import unittest

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, HERE)
import catalogue  # noqa: E402
import digitfont  # noqa: E402
import effects  # noqa: E402
import battle  # noqa: E402
import objart  # noqa: E402
import owned  # noqa: E402
import people  # noqa: E402
import world  # noqa: E402
import alike  # noqa: E402
import materials  # noqa: E402
import glyphs as G  # noqa: E402
from glyphs import png_of  # noqa: E402

# The tables as the build lays them out (the object texts are made there):
# the build folder's res/config, else the sources' for a run by hand.
CONFIG = os.environ.get("VARO_CONFIG_DIR") or os.path.join(ROOT, "res", "config")
_TABLES = None


def tables():
    global _TABLES
    if _TABLES is None:
        _TABLES = catalogue.Tables(CONFIG)
    return _TABLES


def picture(objs, name):
    o = objs[name]
    return png_of(objart.render(o.recipe, o.size))


class TellApart(unittest.TestCase):
    # Pairs of objects a player must tell apart, by what sets them apart.
    PAIRS = [
        ("food and wood", 357, 358), ("stone and ore", 359, 360), ("silver and gold", 341, 342),
        ("speed-ups of two lengths", 46000, 46001), ("a build and a march speed-up", 46000, 47400),
        ("troop tiers", 80000, 81000), ("infantry and vehicles", 80000, 80002),
        ("vehicles and ranged", 80002, 80004), ("two troops of one arm and tier", 80000, 80001),
        ("an elite troop and a plain one", 89000, 81000), ("trap tiers", 86000, 86500),
        ("equipment qualities", 1000000, 1010000), ("a weapon and a helmet", 1000000, 1100000),
        ("armour and boots", 1200000, 1300000), ("two weapons of one quality", 1000000, 1000003),
        ("a ring and an amulet", 1400000, 1400001), ("gem sorts", 75000, 75001),
        ("gem sorts a wheel of hues apart", 75000, 75012), ("gem levels of one colour", 75000, 75100),
        ("gem colours", 75000, 75500), ("materials a wheel of hues apart", 70000, 70012),
        ("material colours", 70000, 70500), ("chest qualities", 138011, 138012), ("chest grades", 138011, 138021),
        ("card types", 140000, 140100), ("card qualities", 140000, 141000), ("heroes of two classes", 10000, 10003),
        ("two heroes of one class", 10000, 10001), ("hero skills", 53000, 53001), ("pack sizes", 90000, 90100),
        ("packs of two resources", 90000, 91000), ("a troop and its piece", 80000, 55000),
        ("talents", 59100, 59101), ("titles", 900, 909), ("VIP points and a voucher", 100000, 100006),
        ("flags a wheel of hues apart", 1000, 1012), ("badges of one sign", 2000, 2009),
        ("a troop's tier and its piece's tier", 55000, 55500), ("zones of two chapters", 300000, 300016),
    ]

    def test_pairs_differ(self):
        objs = catalogue.catalogue(tables())
        for what, a, b in self.PAIRS:
            with self.subTest(what):
                na, nb = "%d.png" % a, "%d.png" % b
                self.assertIn(na, objs)
                self.assertIn(nb, objs)
                self.assertNotEqual(picture(objs, na), picture(objs, nb))

    def test_what_each_card_research_talent_and_post_raises_tells_it_apart(self):
        # Drawn without the marks that number the objects of one recipe, two
        # pictures of these kinds are one only where the two raise one thing
        # (two talents of one effect); a kind of one shape told apart by a
        # corner's hue alone fails here. The teleports differ by where they
        # send the base.
        objs = catalogue.catalogue(tables())
        kinds = {"card", "tech", "talent", "science", "cabinet", "skill"}
        chosen = {n: o.recipe for n, o in objs.items() if o.recipe.kind in kinds and re.fullmatch(r"\d+\.png", n)}
        chosen.update({"%d.png" % i: catalogue.classify(i, tables()) for i in (102003, 102004, 102042)})
        self.assertGreater(len(chosen), 200)
        raises = getattr(tables(), "raises", {})
        by_picture = {}
        for n, r in sorted(chosen.items()):
            i = int(n[:-4])
            # what it raises: its effects by its table, else its name's
            meaning = (r.kind, r.quality, raises.get(i) or tables().english.get(i))
            by_picture.setdefault(png_of(objart.render(r._replace(variant=0), 32)), set()).add(meaning)
        shared = [told for told in by_picture.values() if len(told) > 1]
        self.assertEqual(shared, [], "objects raising different things look alike")
        self.assertEqual(catalogue.classify(140105, tables()).args[1:], ("construction", "speed"),
                         "a card raises the effect of its level table")
        self.assertEqual(catalogue.classify(321000, tables()).args, ("resources", "yield"),
                         "a post raising every resource's production")
        # an officer's and a titan's skill: what its level table raises, on
        # the skill's frame (they were one book a post, the tree's boxes alike)
        for i, args in ((53003, ("hero", "wood", "yield")), (53004, ("hero", "stone", "yield")),
                        (53026, ("hero", "infantry", "attack")), (54001, ("titan", "infantry", "hp"))):
            with self.subTest(skill=i):
                self.assertEqual(catalogue.classify(i, tables())[:2], ("skill", "boost"))
                self.assertEqual(catalogue.classify(i, tables()).args, args)

    def test_cards_researches_talents_and_posts_raising_one_thing_differ_by_their_kind_at_16_px(self):
        # A tech card and a technology, a legion research or a cabinet post
        # raising one effect looked alike at a list's smallest (45 of 251):
        # each kind's own mark (the card's brass edge, the technology's steel
        # cog, the legion's flag, the post's seat) reads there.
        objs = objart.objects_for(tables(), {})
        count, total, found = alike.measure(objs, 24, families=alike.MORE_FAMILIES)
        self.assertGreater(total, 200)
        self.assertEqual(found, {}, "%d of %d alike" % (count, total))
        # the pairs that were alike, each of one kind and another
        pairs = [(141100, 52000), (143100, 59006), (59008, 321002), (143202, 321009), (50027, 50029)]
        self.assert_apart_small_pairs(objs, pairs)

    def assert_apart_small_pairs(self, objs, pairs):
        for a, b in pairs:
            with self.subTest(pair=(a, b)):
                ra, rb = objs["%d.png" % a].recipe, objs["%d.png" % b].recipe
                apart = max(abs(x - y) for x, y in zip(alike.blocks(alike.small(ra)), alike.blocks(alike.small(rb))))
                self.assertGreaterEqual(apart, 24, "%d and %d look alike at 16 px" % (a, b))

    def test_the_events_list_s_icons_differ_by_what_each_event_is_about(self):
        # The contests, the recharge, the invasions and the plan stand side by
        # side in one list: each its own glyph, not numbered medallions alone.
        glyphs = {i: catalogue.classify(i, tables()).glyph for i in (*range(150, 160), 212)}
        self.assertEqual(len(set(glyphs.values())), len(glyphs), glyphs)
        self.assertEqual(catalogue.classify(500, tables()).glyph, "medallion", "a name of no known word")

    def test_a_pack_shows_what_it_draws_wherever_its_id_lies(self):
        # The get-more shops' dearer chests lie among the crates' ids; the
        # cheaper material chests among the gems'.
        for gems in (96000, 96500, 97000, 97500, 97501):
            self.assertEqual(catalogue.classify(gems, tables()).args[0], "gem", gems)
        for materials in (96001, 96501, 97001, 97502, 97503):
            self.assertEqual(catalogue.classify(materials, tables()).args[0], "material", materials)
        self.assertEqual(catalogue.classify(97007, tables()).args[0], "hourglass", "a speed-up pack")
        # a chest of gems or materials in the colour its name says, not white
        for chest, quality in ((96000, 0), (96501, 1), (97000, 2), (97001, 2), (97501, 3), (97503, 3), (97500, 4)):
            self.assertEqual(catalogue.classify(chest, tables()).quality, quality, chest)
        drawn = {what: png_of(objart.render(catalogue.classify(i, tables()), 64))
                 for what, i in (("gems", 96000), ("materials", 96001), ("speed-ups", 97007))}
        self.assertEqual(len(set(drawn.values())), 3, "each pack's picture its own")

    def test_objects_named_by_words_are_drawn_and_differ(self):
        pairs = [("food and wood", "icon_res_food.png", "icon_res_wood.png"),
                 ("the storehouse's first two", "icon_res_1.png", "icon_res_2.png"),
                 ("a chest and its quality's ground", "icon_box_blue.png", "icon_box_blue_bg.png"),
                 ("chest qualities", "icon_box_green.png", "icon_box_purple.png"),
                 ("the empty card slot and a card", "icon_sci_card_0.png", "icon_sci_card_1.png"),
                 ("titan skills", "icon_sci_skill_1.png", "icon_sci_skill_2.png"),
                 ("the gem tools", "icon_gem_view.png", "icon_gem_combination.png"),
                 ("equipment marks", "icon_equip_view.png", "icon_equiped.png")]
        for what, a, b in pairs:
            with self.subTest(what):
                drawn = []
                for name in (a, b):
                    found = catalogue.by_pattern(name, tables())
                    self.assertIsNotNone(found, name)
                    drawn.append(png_of(objart.render(found[0], found[1])))
                self.assertNotEqual(drawn[0], drawn[1])
        self.assertEqual(catalogue.by_pattern("icon_res_ore.png", tables())[0],
                         catalogue.classify(360, tables())._replace(kind="resourcebar"),
                         "the ore field's icon is ore's, plateless as the bar shows it")

    def test_no_two_objects_of_a_kind_share_a_picture(self):
        def own(name):
            m = re.fullmatch(r"(\d+)\.png", name)
            return (tables().borrowed_icon(int(m.group(1))) or name) if m else name

        # Tasks share one picture per type and quality (their texts tell them
        # apart); every other kind gets one picture per object.
        objs = catalogue.catalogue(tables())
        by_picture = {}
        for name in sorted(objs):
            r = objs[name].recipe
            by_picture.setdefault((r.kind, picture(objs, name)), []).append(name)
        for (kind, _), names in by_picture.items():
            if kind in catalogue.SHARED_BY_TYPE:
                told = {(objs[n].recipe.args, objs[n].recipe.quality) for n in names}
                self.assertEqual(len(told), 1, "tasks %s of other types or qualities look alike" % names[:4])
            else:
                # one object may have two names (a title's icon and its post
                # mark; a shop's good and the item it sells)
                ids = {(re.search(r"\d+", own(n)) or re.match(".*", n)).group(0) for n in names}
                self.assertEqual(len(ids), 1, "%s: %s share a picture" % (kind, names))

    def test_every_object_of_the_id_ranges_is_drawn_and_buildings_are_left(self):
        objs = catalogue.catalogue(tables())
        for i in (80000, 89405, 86000, 24000, 10007, 75000, 77020, 140000, 143207, 138104, 1400000, 321011, 59807):
            self.assertIn("%d.png" % i, objs)
        self.assertNotIn("20000.png", objs, "buildings are the city's pictures")
        self.assertNotIn("30300.png", objs, "map blocks are the world's pictures")
        self.assertNotIn("59010.png", objs, "the legion technology the turret is: the world's turret, no flag")


class WhatEachIs(unittest.TestCase):
    """The objects a player could not tell apart: each shows what it is."""

    def recipe(self, i):
        return catalogue.classify(i, tables())

    def test_people_have_faces_of_their_own(self):
        faces = [objart.render(catalogue.portrait(n), 92) for n in range(10000, 10019)]
        self.assertEqual(len({png_of(f) for f in faces}), 19, "every player avatar its own face")
        traits = [tuple(sorted(G.face_traits(n).items())) for n in range(10000, 10019)]
        self.assertEqual(len(set(traits)), 19)
        for a, b in zip(traits, traits[1:]):  # neighbours differ in more than one trait
            self.assertGreater(sum(x != y for x, y in zip(a, b)), 1)
        self.assertEqual(catalogue.portrait(catalogue.SYSTEM_AVATAR).glyph, "horn", "the chat's system lines: no person")
        officer = self.recipe(10003)
        self.assertEqual((officer.glyph, officer.args[1]), ("face", 10003))
        # an officer's shard shows that officer's face
        shard = self.recipe(58003)
        self.assertEqual((shard.glyph, shard.args), ("shard", (10003,)))
        self.assertNotEqual(png_of(objart.render(shard, 90)), png_of(objart.render(self.recipe(58004), 90)))

    def test_blueprints_speed_ups_chests_and_packs_read_from_what_they_are(self):
        cases = [
            (55000, ("blueprint", ("infantry", 1, 1, False, False))),
            (56503, ("blueprint", ("vehicle", 4, 2, False, False))),
            (57101, ("blueprint", ("trap", 2, 2, False, False))),
            (57505, ("blueprint", ("ranged", 1, 2, True, False))),
            (55006, ("blueprint", ("troop", 1, 1, False, True))),
            (46005, ("hourglass", ("all", 15))), (47001, ("hourglass", ("all", 10080))),
            (47600, ("hourglass", ("march", 50))),
            (90000, ("sack", ("food",))), (93000, ("sack", ("crystal",))), (97008, ("sack", ("officer",))),
            (96000, ("chest", ("gem", False))), (96501, ("chest", ("material", False))),
            (102011, ("tongs", ())), (102020, ("key", ("rally",))), (102016, ("stamp", ("ingot",))),
            (102100, ("wrench", ())), (104100, ("core", ())), (102001, ("refresh", ("scroll",))),
        ]
        for i, (glyph, args) in cases:
            with self.subTest(i):
                r = self.recipe(i)
                self.assertEqual((r.glyph, r.args), (glyph, args), tables().english.get(i))
        # a chest's last digit is its quality: green 1 .. orange 4
        self.assertEqual([self.recipe(i).quality for i in (138011, 138012, 138013, 138014)], [1, 2, 3, 4])
        self.assertLess(self.recipe(46000).quality, self.recipe(47001).quality, "a longer speed-up, a higher quality")

    def test_each_material_is_drawn_as_the_kind_its_name_says_and_the_kinds_differ_small(self):
        ids = [i for i in tables().english if isinstance(i, int) and 70000 <= i < 73000]
        self.assertGreater(len(ids), 100)
        unknown = [tables().english[i] for i in ids if self.recipe(i).args[1] is None]
        self.assertEqual(unknown, [], "materials drawn by no kind of their own")
        # the kinds of one quality side by side in the forge's list, at its smallest
        shrunk = {}
        for i in ids:
            r = self.recipe(i)
            if r.quality == 2:
                shrunk[r.args[1]] = alike.blocks(alike.small(r))
        self.assertEqual(len(shrunk), len(materials.KINDS))
        self.assert_apart_small(shrunk)

    def test_a_blueprint_s_mark_and_a_speed_up_s_length_read_at_16_px(self):
        # side by side in the bag: the four marks of one arm and tier, and
        # the speed-ups of one queue from 1m to 7d
        for ids in ((56500, 56501, 56512, 56513),
                    (46000, 46001, 46005, 46002, 46200, 46003, 46400, 46401, 46402, 46403, 47000, 47001)):
            self.assert_apart_small({i: alike.blocks(alike.small(self.recipe(i))) for i in ids})

    def test_a_currency_s_medallion_an_effect_s_ticket_and_a_shield_s_length_read_at_16_px(self):
        # side by side in a shop's prices and in the effects of one quality:
        # each by what it is (power, an officer's level and state, chips, a
        # titan's level, a legion's activity; a sale after a defeat, a
        # memorial, a supply; a weakening, a plain effect, a VIP's)
        objs = catalogue.catalogue(tables())
        for ids in ((345, 351, 352, 366, 368, 372, 376, 365),
                    (450, 455, 459, 461, 467, 468, 469, 471)):
            self.assert_apart_small({i: alike.blocks(alike.small(objs["%d.png" % i].recipe)) for i in ids})
        # the peace shields of 8h, 1d, 3d and a 7d protection by their length
        # alone, without the marks that number them
        self.assert_apart_small({i: alike.blocks(alike.small(objs["%d.png" % i].recipe._replace(variant=0)))
                                 for i in (42000, 42001, 42002, 42044)})

    def test_each_protection_shows_what_it_does_and_its_boosts_their_length(self):
        objs = catalogue.catalogue(tables())
        # the peace shield, the area shield, the newcomer's protection, the
        # base's dress, the throne's effect and the release, side by side
        # among the effects: apart by what each draws, without the marks
        effects_ = {i: catalogue.classify(i, tables()) for i in (455, 460, 470, 471, 472, 480)}
        self.assertEqual({i: r.args[0] for i, r in effects_.items()},
                         {455: "peace", 460: "area", 470: "newcomer", 471: "dress", 472: "throne", 480: "release"})
        self.assert_apart_small({i: alike.blocks(alike.small(r._replace(variant=0))) for i, r in effects_.items()})
        # a release of a day beside a peace shield of a day, and the base's
        # dress: each its effect's picture over its length
        for i, what, minutes in ((42001, "peace", 1440), (42016, "release", 1440), (42018, "dress", 10080)):
            with self.subTest(i):
                self.assertEqual((objs["%d.png" % i].recipe.glyph, objs["%d.png" % i].recipe.args),
                                 ("protect", (what, minutes)))
        self.assert_apart_small({i: alike.blocks(alike.small(objs["%d.png" % i].recipe._replace(variant=0)))
                                 for i in (42001, 42016)})
        # the shop's peace shield of 8h is the item it sells
        self.assertEqual(objs["121008.png"].recipe, objs["42000.png"].recipe)

    def test_the_objects_that_looked_alike_at_16_px_differ(self):
        # every officer's shard, each by his face on his coat's colour, and
        # the pairs that were alike: VIP points, level and an amount of them;
        # stone and its packs; loyalty and the resource help; the fortress's
        # coins and the blue box; packs and boots or amulets; a gem chest and
        # the grey box, its bundle; officer experience and the blue box;
        # the gem extractors and the sets; the permits
        named = ("item_icon.png", "icon_res_help.png", "icon_box_blue_bg.png", "icon_box_gray_bg.png")
        objs = objart.objects_for(tables(), {n: ({"frame"}, 0) for n in named})
        groups = [
            ["%d.png" % i for i in range(58000, 58013)] + ["121016.png", "102016.png", "item_icon.png"],
            ["355.png", "356.png", "100000.png"], ["359.png", "92000.png", "92003.png"],
            ["362.png", "icon_res_help.png"], ["375.png", "icon_box_blue_bg.png", "97009.png"],
            ["91001.png", "1310001.png"], ["93000.png", "94000.png", "1420001.png"],
            ["96000.png", "97011.png", "icon_box_gray_bg.png"], ["102011.png", "353000.png"],
            ["102016.png", "102017.png", "102018.png", "102019.png"],
        ]
        for names in groups:
            with self.subTest(names[0]):
                self.assert_apart_small({n: alike.blocks(alike.small(objs[n].recipe)) for n in names})

    def test_a_campaign_zone_shows_the_host_fought_there_and_its_neighbours_differ(self):
        # Every zone was one blue mountain with a flag, told from the next by
        # a corner's hue alone: each shows its troops' arms (the strongest in
        # front), their tier and level, and its host's strength in its chapter.
        t = tables()
        table = [  # zone, the arms it fields (strongest last), tier, level
            (300000, ("infantry",), 0, 1), (300006, ("infantry", "infantry", "vehicle"), 0, 1),
            (300014, ("infantry",) * 2 + ("vehicle",) * 2 + ("ranged",) * 2, 0, 1),
            (300016, ("infantry", "infantry", "vehicle"), 0, 2), (300048, ("infantry", "infantry", "vehicle"), 1, 1),
            (300191, ("infantry",) * 2 + ("vehicle",) * 2 + ("ranged",) * 2, 3, 3),
            (301000, ("infantry", "infantry", "vehicle", "vehicle"), 1, 1),
        ]
        for zone, arms, tier, level in table:
            with self.subTest(zone):
                r = catalogue.classify(zone, t)
                self.assertEqual((r.kind, r.glyph, r.args[:3]), ("zone", "host", (arms, tier, level)))
        # The zones of a chapter, unmarked, each a picture of its own: the
        # neighbours fielding the same troops differ by the host's strength.
        chapters = {}
        for zone, chapter in t.zone_chapter.items():
            chapters.setdefault(chapter, []).append(zone)
        for chapter, zones in sorted(chapters.items()):
            with self.subTest(chapter=chapter):
                pictures = {png_of(objart.render(catalogue.classify(z, t), catalogue.ICON)) for z in zones}
                self.assertEqual(len(pictures), len(zones))

    def assert_apart_small(self, shrunk):
        """No two of the pictures' blocks at 16 px are within the measure's threshold."""
        for a, b in itertools.combinations(sorted(shrunk), 2):
            apart = max(abs(x - y) for x, y in zip(shrunk[a], shrunk[b]))
            self.assertGreaterEqual(apart, 24, "%s and %s look alike at 16 px" % (a, b))

    def test_a_shop_s_good_shows_the_item_it_sells(self):
        objs = catalogue.catalogue(tables())
        self.assertEqual(tables().borrowed_icon(121005), "42003.png")
        self.assertEqual(objs["121005.png"].recipe, objs["42003.png"].recipe)
        self.assertIsNone(tables().borrowed_icon(42003))

    def test_the_resource_bar_s_five_differ_at_the_bar_s_size(self):
        objs = catalogue.marks(tables())
        names = sorted(catalogue.RESOURCE_BAR)
        for word in ("food", "wood", "stone", "ore", "silver"):  # the bar's layout shows these
            recipe, _ = catalogue.by_pattern("icon_res_%s.png" % word, tables())
            self.assertEqual(recipe.kind, "resourcebar")
        self.assertTrue(all(owned.WORLD_FRAMES.fullmatch(n) for n in names), "left to this generator")
        shrunk = {n: alike.small(objs[n].recipe, catalogue.BAR_SIDE) for n in names}
        for a in names:
            for b in names:
                if a < b:
                    d = sum(abs(x - y) for x, y in zip(shrunk[a], shrunk[b])) / len(shrunk[a])
                    self.assertGreater(d, 6, "%s and %s look alike at 16 px" % (a, b))

    def test_the_header_s_gold_and_the_game_s_own_portrait_are_drawn_here(self):
        objs = catalogue.marks(tables())
        gold, hostess = objs["icon_diamond.png"], objs["icon_limit_beauty.png"]
        # the header's gold is the gold's glyph at the header's 40 px, plateless as on the bar
        self.assertEqual((gold.recipe.kind, gold.recipe.glyph, gold.size), ("resourcebar", "ingot", 40))
        self.assertEqual(gold.recipe.glyph, catalogue.classify(catalogue.GOLD, tables()).glyph)
        # the game's own portrait is a person, and no player's face
        self.assertEqual((hostess.recipe.kind, hostess.recipe.glyph, hostess.size), ("avatar", "hostess", 92))
        faces = {png_of(objart.render(catalogue.portrait(n), 92)) for n in range(10000, 10019)}
        self.assertNotIn(picture(objs, "icon_limit_beauty.png"), faces)
        for name in ("icon_diamond.png", "icon_limit_beauty.png"):
            self.assertTrue(owned.WORLD_FRAMES.fullmatch(name), "left to this generator")

    def test_the_measure_counts_look_alikes_once_per_picture(self):
        same = catalogue.Recipe("speedup", "hourglass", 0, ("all", 1), 0)
        objs = {"a.png": catalogue.Obj("a.png", "item", 90, same),
                "b.png": catalogue.Obj("b.png", "item", 90, same._replace(variant=1)),
                "c.png": catalogue.Obj("c.png", "item", 90, catalogue.Recipe("equip0", "equip", 4, (0, 0), 0)),
                "d.png": catalogue.Obj("d.png", "item", 90, catalogue.Recipe("hero", "face", 0, (0, 10000), 0))}
        count, total, found = alike.measure(objs, 1000)
        self.assertEqual((count, total), (3, 3), "everything alike at a huge threshold; the officer not measured")
        count, total, found = alike.measure(objs, 0.01)
        self.assertEqual(count, 0)


class Sheets(unittest.TestCase):
    def test_packing_keeps_frames_apart_and_inside(self):
        cases = [
            ("one", [("a", 90, 90)]),
            ("many of one size", [("i%d" % k, 90, 90) for k in range(300)]),
            ("mixed sizes", [("f%d" % k, 128, 128) for k in range(15)] + [("b%d" % k, 96, 96) for k in range(45)]
             + [("s%d" % k, 90, 90) for k in range(100)]),
        ]
        for what, sizes in cases:
            with self.subTest(what):
                width, height, place = objart.pack(sizes)
                rects = [(place[n][0], place[n][1], w, h) for n, w, h in sizes]
                for x, y, w, h in rects:
                    self.assertTrue(0 <= x and x + w <= width and 0 <= y and y + h <= height, (x, y, w, h))
                for i, a in enumerate(rects):
                    for b in rects[i + 1:]:
                        apart = (a[0] + a[2] + objart.PAD <= b[0] or b[0] + b[2] + objart.PAD <= a[0]
                                 or a[1] + a[3] + objart.PAD <= b[1] or b[1] + b[3] + objart.PAD <= a[1])
                        self.assertTrue(apart, "%s and %s touch" % (a, b))

    def test_a_sheet_too_big_for_the_texture_limit_is_refused(self):
        def one(k):  # each its own picture: a sheet packs a picture once
            s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 200, 200)
            s.get_data()[k * 4 + 3] = 255
            s.mark_dirty()
            return png_of(s)
        with self.assertRaisesRegex(objart.Refused, "sheet big"):
            objart.sheet_files("big", [("p%d.png" % k, one(k)) for k in range(200)])

    def test_frames_cut_the_very_pictures_from_the_texture(self):
        objs = catalogue.catalogue(tables())
        names = ["357.png", "80000.png", "1000.png"]
        files = objart.sheet_files("t", [(n, picture(objs, n)) for n in names])
        plist = json.loads(files["t.plist"])
        self.assertEqual(plist["texture"], "t.pvr.ccz", "the loader asks for the texture by this name")
        texture = cairo.ImageSurface.create_from_png(io.BytesIO(files["t.pvr.ccz"]))
        for n in names:
            x, y, w, h = plist["frames"][n]
            cut = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
            cr = cairo.Context(cut)
            cr.set_source_surface(texture, -x, -y)
            cr.paint()
            self.assertEqual(png_of(cut), picture(objs, n), n)


def fixture_config(folder):
    """The tables the generator reads, with a handful of rows."""
    rows = {
        "L_Description": [{"Index": i, "Icon": i, "Name": ""} for i in (357, 80000, 80001, 1000000, 60000, 140000)],
        "L_Description_EN": [{"Index": 357, "Name": "Food"}],
        "L_TroopType": [{"ID": 80000, "Type": 270}, {"ID": 80001, "Type": 270}],
        "L_HeroProperty": [], "L_TitanTechCard_Property": [], "L_HeroSkill": [],
        "L_Task": [{"TaskID": 60000, "Type": 1}], "L_ThroneWarTitle": [{"TitleID": 900, "Level": 1}],
        "L_Object": [], "L_TitanTechCard_LevelProperty": [{"CardID": 140000, "CardLv": 1, "Benefits": [402, 0.01]}],
        "L_Technology": [], "L_SkillData": [], "L_Cabinet": [], "L_TitanSkill": [], "L_ZoneChapter": [],
        "buildingdata/L_BuildModel": [{"BuildID": 20000, "Lv": 1, "ModelID": "20000_4"},
                                      {"BuildID": 30000, "Lv": 1, "ModelID": "30000_1"}],
        "L_ResourceGather": [{"BlockID": 30300, "Lv": 1, "TotalResource": [341, 50000]}],
        "L_Monster": [{"BlockID": 30500, "Lv": 1}],
    }
    os.makedirs(os.path.join(folder, "buildingdata"))
    for name, data in rows.items():
        with open(os.path.join(folder, name + ".json"), "w") as f:
            json.dump(data, f)


class Writer(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.config = os.path.join(self.dir, "config")
        fixture_config(self.config)
        self.src = os.path.join(self.dir, "src_res")
        os.makedirs(os.path.join(self.src, "ui"))
        with open(os.path.join(self.src, "ui", "80001.png"), "wb") as f:
            f.write(b"shipped")
        os.makedirs(os.path.join(self.src, "battle"))
        with open(os.path.join(self.src, "battle", "80000.png"), "wb") as f:
            f.write(b"a battle sheet's texture")
        self.out = os.path.join(self.dir, "out")
        self.manifest = os.path.join(self.dir, "art", "objart.manifest")
        self.names = os.path.join(self.dir, "names.tsv")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_with(self, lines=None, **kw):
        argv = ["--config", self.config, "--src-res", self.src, "--out", self.out, "--manifest", self.manifest,
                "--jobs", "1"]
        if lines is not None:
            with open(self.names, "w") as f:
                f.write("# name\tkind\tways\tsize\tsites\n" + "".join(line + "\n" for line in lines))
            argv += ["--names", self.names]
        return objart.main(argv)

    def frames(self, sheet):
        path = os.path.join(self.out, sheet + ".plist")
        if not os.path.exists(path):
            return {}
        with open(path) as f:
            return json.load(f)["frames"]

    def test_the_list_says_which_are_files_and_their_size(self):
        self.assertEqual(self.run_with([
            "80000.png\tobject\tfile,frame\t120x120\ta.cpp:1",
            "357.png\tobject\tframe\t\ta.cpp:2",
            "80000_hd.png\tobject\tfile\t\ta.cpp:3",
            "icon_bag.png\tinterface\tfile\t\ta.cpp:4",
            "80001.png\tobject\tfile,frame\t\ta.cpp:5",
        ]), 0)
        with open(os.path.join(self.out, "80000.png"), "rb") as f:
            big = cairo.ImageSurface.create_from_png(f)
        self.assertEqual((big.get_width(), big.get_height()), (120, 120))
        self.assertEqual(self.frames("arms")["80000.png"][2:], [120, 120])
        self.assertIn("357.png", self.frames("item"))
        self.assertFalse(os.path.exists(os.path.join(self.out, "357.png")), "asked for as a frame only")
        self.assertTrue(os.path.exists(os.path.join(self.out, "80000_hd.png")), "the big picture of an id")
        self.assertFalse(os.path.exists(os.path.join(self.out, "icon_bag.png")), "the interface is not ours")
        self.assertFalse(os.path.exists(os.path.join(self.out, "80001.png")), "the source tree ships it")
        self.assertTrue(os.path.exists(os.path.join(self.out, "80000.png")),
                        "a file of that name in a folder off the search path does not stand for it")
        self.assertIn("80001.png", self.frames("arms"), "a shipped file's name is free as a frame")
        self.assertIn("60000.png", self.frames("arms1"), "the quest screens ask for tasks as frames")
        self.assertFalse(os.path.exists(os.path.join(self.out, "60000.png")), "not asked for as a file")

    def test_a_tech_card_s_file_is_drawn_at_its_card_s_window_and_its_frame_at_a_cell(self):
        # The card shows its picture at 300 x 300: drawn smaller, it was
        # scaled up and blurred.
        self.assertEqual(self.run_with(["140000.png\tobject\tfile,frame\t\ta.cpp:1"]), 0)
        with open(os.path.join(self.out, "140000.png"), "rb") as f:
            card = cairo.ImageSurface.create_from_png(f)
        self.assertEqual((card.get_width(), card.get_height()), (300, 300))
        self.assertEqual(self.frames("scienceCard")["140000.png"][2:], [catalogue.ICON, catalogue.ICON])

    def test_without_a_list_every_object_is_a_frame_and_a_file(self):
        self.assertEqual(self.run_with(), 0)
        self.assertIn("1000000.png", self.frames("equipment1"))
        self.assertTrue(os.path.exists(os.path.join(self.out, "1000000.png")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "bing80000.png")), "a troop's figure, a file only")
        self.assertNotIn("bing80000.png", self.frames("arms"))

    def test_a_second_run_writes_nothing_and_stale_files_go(self):
        self.assertEqual(self.run_with(["80000.png\tobject\tfile\t\t"]), 0)
        stamp = os.stat(os.path.join(self.out, "arms.plist")).st_mtime_ns
        self.assertEqual(self.run_with(["80000.png\tobject\tfile\t\t"]), 0)
        self.assertEqual(os.stat(os.path.join(self.out, "arms.plist")).st_mtime_ns, stamp)
        self.assertEqual(self.run_with(["80000.png\tobject\tframe\t\t"]), 0)
        self.assertFalse(os.path.exists(os.path.join(self.out, "80000.png")), "no longer asked for as a file")
        self.assertIn("80000.png", self.frames("arms"))

    def test_a_file_given_up_to_the_interface_art_is_not_removed_as_stale(self):
        # Written here once, then the interface art's: a tree built before
        # the hand-over keeps the interface art's file.
        self.assertEqual(self.run_with(["80000.png\tobject\tfile\t\t"]), 0)
        with open(os.path.join(os.path.dirname(self.manifest), "uiart.files"), "w") as f:
            f.write("80000.png\n")
        self.assertEqual(self.run_with(["80000.png\tobject\tframe\t\t"]), 0)
        self.assertTrue(os.path.exists(os.path.join(self.out, "80000.png")))

    def test_refusals(self):
        with open(os.path.join(self.src, "item.plist"), "w") as f:
            f.write("{}")
        self.assertEqual(self.run_with([]), 1, "a sheet of ours shipped by the sources")
        os.remove(os.path.join(self.src, "item.plist"))
        os.makedirs(self.out)
        os.symlink(os.path.join(self.src, "ui", "80001.png"), os.path.join(self.out, "arms.plist"))
        self.assertEqual(self.run_with([]), 1, "writing through a link into the sources")
        with open(os.path.join(self.src, "ui", "80001.png"), "rb") as f:
            self.assertEqual(f.read(), b"shipped")
        with open(self.names, "w") as f:
            f.write("80000.png\tobject\n")
        with self.assertRaisesRegex(objart.Refused, r"names.tsv:1: .* 2 cells"):
            objart.read_names(self.names)


class Effects(unittest.TestCase):
    def test_every_armature_image_ships_or_is_drawn_at_its_size(self):
        shipped = objart.shipped_names(os.path.join(ROOT, "res"))
        drawn, frames = effects.files(shipped)
        frames = dict(frames)
        for name, w, h in effects.armature_images():
            with self.subTest(name):
                if name in shipped:
                    continue
                if name.startswith("#" + owned.CLOUD_FRAMES):
                    self.assertNotIn(name[1:], frames, "the clouds' own sheet holds them")
                    continue
                # a "#name" display asks for a frame of a loaded sheet, the rest for files
                data = frames.get(name[1:]) if name.startswith("#") else drawn.get(name)
                self.assertIsNotNone(data)
                s = cairo.ImageSurface.create_from_png(io.BytesIO(data))
                self.assertEqual((s.get_width(), s.get_height()), (w, h))

    def test_the_map_armatures_loop_their_first_movement(self):
        for name in ("xingyushengdian", "mianzhan", "Baohuzhao"):
            with self.subTest(name):
                with open(os.path.join(effects.ARMATURES, name + ".json")) as f:
                    data = json.load(f)
                arm = {a["name"]: a for a in data["armatures"]}[name]
                first = arm["movements"][0]
                self.assertEqual((first["name"], first["loop"]), ("Animation1", True))

    def test_a_glint_along_a_bar_fades_inside_it_and_a_tall_one_crosses_its_button(self):
        def alphas(name, w, h):
            s = effects.picture(name, w, h)
            data, stride = bytes(s.get_data()), s.get_stride()
            return [[data[y * stride + 4 * x + 3] for x in range(w)] for y in range(h)]

        # The title bar's glint (48 x 24, centred on a 20-point trim): its top
        # and bottom rows, which lie past the trim, stay clear.
        bar = alphas("FxUIxijie_glint.png", 48, 24)
        for y in (0, 1, 2, 3, 20, 21, 22, 23):
            self.assertEqual(max(bar[y]), 0, f"row {y} of the bar's glint")
        self.assertGreater(bar[12][24], 100, "the sheen is seen in its middle")
        # A button's glint is the slanted band from edge to edge.
        tall = alphas("DiKuai_glint.png", 40, 80)
        self.assertGreater(max(tall[0]), 100)
        self.assertGreater(max(tall[79]), 100)

    def test_the_rays_ring_what_they_stand_behind_and_leave_it_in_view(self):
        # the chest ready to open: 170-point rays over a 110 x 90 chest in
        # their middle, at the cell's scale of 1.3
        s = effects.picture("Baoxiang_rays.png", 170, 170)
        data, stride = bytes(s.get_data()), s.get_stride()

        def alpha(x, y):
            return data[y * stride + 4 * x + 3]
        chest = [alpha(x, y) for y in range(85 - 34, 85 + 35) for x in range(85 - 42, 85 + 43)
                 if (x - 85) ** 2 + (y - 85) ** 2 <= 44 ** 2]
        self.assertEqual(max(chest), 0, "the chest's middle stays clear")
        ring = [alpha(85 + round(r * math.cos(a)), 85 + round(r * math.sin(a)))
                for r in range(56, 80) for a in (k * 2 * math.pi / 12 for k in range(12))]
        self.assertGreater(max(ring), 60, "the rays shine about it")
        # and nowhere brighter than rays with no clear middle, over the texts
        # of a window's reward they shine across
        plain = cairo.ImageSurface(cairo.FORMAT_ARGB32, 170, 170)
        cr = cairo.Context(plain)
        cr.scale(170, 170)
        G.rays(cr, effects.WARM, 12)
        plain.flush()
        bare, bare_stride = bytes(plain.get_data()), plain.get_stride()
        self.assertTrue(all(alpha(x, y) <= bare[y * bare_stride + 4 * x + 3] + 2
                            for y in range(170) for x in range(170)))

    def test_looks_follow_the_words_of_the_name(self):
        for name, word in [("DiKuai_glint.png", "glint"), ("10003_figure.png", "figure"),
                           ("bangzhuanniutexiao_frame.png", "frame"), ("Baohuzhao_shield.png", "shield"),
                           ("img_top_bulb.png", "bulb"), ("something_new.png", "glow")]:
            with self.subTest(name):
                self.assertEqual(effects.look_of(name)[0], word)


class World(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheets = world.sheets(CONFIG)
        cls.by_name = {n: (sheet, w, h, d) for sheet, entries in cls.sheets.items() for n, w, h, d in entries}

    def png(self, name):
        _, w, h, draw = self.by_name[name]
        return png_of(world.render(w, h, draw))

    def test_every_model_has_a_picture_at_its_layout_size_and_the_types_differ(self):
        with open(os.path.join(CONFIG, "buildingdata", "L_BuildModel.json")) as f:
            models = {r["ModelID"]: r["BuildID"] for r in json.load(f)}
        seen = {}
        for model, build_id in sorted(models.items()):
            with self.subTest(model):
                sheet, w, h, _ = self.by_name[model + ".png"]
                self.assertEqual((w, h), world.model_size(build_id))
                self.assertEqual(sheet, "citymap9" if build_id == 30000 else "build",
                                 "the map's castles are in the sheet the map loads too")
                picture = self.png(model + ".png")
                self.assertNotIn(picture, seen, "%s looks like %s" % (model, seen.get(picture)))
                seen[picture] = model

    def test_the_campaign_s_chapters_are_scenes_at_their_cell_s_size(self):
        # Drawn as a square item and blown up to the 600 x 170 slot, a
        # chapter was a few coarse blocks.
        names = ["%d.png" % i for i in (310000, 310001, 310002)]
        for name in names:
            with self.subTest(name):
                sheet, w, h, _ = self.by_name[name]
                self.assertEqual((w, h), (600, 170))
        self.assertEqual(len({self.png(n) for n in names}), len(names), "each chapter its own scene")
        self.assertNotIn("310000.png", catalogue.catalogue(tables()))

    def test_the_world_guide_s_pages_are_scenes_at_the_size_the_guide_shows(self):
        # Drawn by the interface art from the words of their names they were
        # small medallions in a 400 x 160 place.
        for name in world.GUIDE_PAGES:
            with self.subTest(name):
                sheet, w, h, _ = self.by_name[name]
                self.assertEqual((sheet, w, h), ("buildings", 400, 160))
                self.assertTrue(world.OWNED.fullmatch(name), "left to this generator")
        self.assertEqual(len({self.png(n) for n in world.GUIDE_PAGES}), 4, "each page its own scene")

    def test_the_legion_s_turret_is_pictured_as_a_turret(self):
        # The legion technology that stands for the turret shows the turret
        # (the battery's model) wherever its icon shows, not a research flag.
        sheet, w, h, _ = self.by_name["59010.png"]
        self.assertEqual(sheet, "buildings")
        self.assertEqual(self.png("59010.png"), self.png("20020.png"))

    def test_objects_a_player_must_tell_apart_differ(self):
        pairs = [("resource field levels", "30300.png", "30301.png"), ("food and wood fields", "30306.png", "30312.png"),
                 ("two monsters", "30500.png", "30501.png"), ("invasion waves", "30600.png", "30601.png"),
                 ("a farm and a logging field", "21000.png", "21001.png"), ("turrets I and II", "20020.png", "20021.png"),
                 ("throne barracks", "30151.png", "30152.png"), ("what two fields produce",
                                                                 "icon_produce21000.png", "icon_produce21001.png"),
                 ("a monster's two looks", "30514_1_01.png", "30514_2_01.png"),
                 ("a monster's steps", "30900_1_01.png", "30900_1_02.png")]
        for what, a, b in pairs:
            with self.subTest(what):
                self.assertNotEqual(self.png(a), self.png(b))

    def test_vehicles_turn_and_their_frames_move(self):
        for sheet, pattern, first, count in [("appearance_tank", "Appearance_tank_0%d.png", 1, 5),
                                             ("appearance_plane", "Appearance_plane_0%d.png", 1, 5),
                                             ("appearance_helicopter", "Appearance_helicopter_0%d.png", 1, 5),
                                             ("appearance_helicopter", "helicopter_0%d.png", 1, 3),
                                             ("planeFire", "plane_fire_%04d.png", 0, 8),
                                             ("build", "building_%05d.png", 0, 8)]:
            with self.subTest(pattern):
                names = [pattern % k for k in range(first, first + count)]
                for n in names:
                    self.assertEqual(self.by_name[n][0], sheet)
                self.assertEqual(len({self.png(n) for n in names}), count, "every heading or step its own")

    def test_the_interface_generator_leaves_the_world_frames(self):
        import uiart
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False) as f:
            f.write("plane_fire_0001.png\tinterface\tframe\t\ta.cpp:1\n"
                    "helicopter_02.png\tinterface\tframe,file\t\ta.cpp:2\n"
                    "icon_idle.png\tinterface\tframe\t\ta.cpp:3\n"
                    "icon_hitmonster.png\tinterface\tframe,file\t\ta.cpp:4\n")
        try:
            self.assertEqual([n for n, _, _ in uiart.read_names(f.name)], ["icon_idle.png"])
        finally:
            os.remove(f.name)
        owned = [n for n in self.by_name if world.OWNED.fullmatch(n)]
        self.assertGreater(len(owned), 30)

    def test_a_run_writes_the_world_sheets_and_the_files_the_list_asks(self):
        folder = tempfile.mkdtemp()
        try:
            fixture_config(os.path.join(folder, "config"))
            os.makedirs(os.path.join(folder, "src"))
            with open(os.path.join(folder, "names.tsv"), "w") as f:
                f.write("30300.png\tobject\tfile\t\ta.json:1\n20000.png\tobject\tframe,file\t\ta.json:2\n")
            out = os.path.join(folder, "out")
            self.assertEqual(objart.main(["--config", os.path.join(folder, "config"), "--src-res",
                                          os.path.join(folder, "src"), "--out", out, "--jobs", "1",
                                          "--names", os.path.join(folder, "names.tsv")]), 0)
            for sheet in world.SHEETS:
                with open(os.path.join(out, sheet + ".plist")) as f:
                    self.assertEqual(json.load(f)["texture"], sheet + ".pvr.ccz")
            with open(os.path.join(out, "build.plist")) as f:
                self.assertIn("20000_4.png", json.load(f)["frames"])
            with open(os.path.join(out, "buildings.plist")) as f:
                self.assertIn("20000.png", json.load(f)["frames"])
            self.assertTrue(os.path.exists(os.path.join(out, "30300.png")), "asked for as a file")
            self.assertTrue(os.path.exists(os.path.join(out, "20000.png")))
            self.assertFalse(os.path.exists(os.path.join(out, "30000_1.png")), "a frame only")
        finally:
            shutil.rmtree(folder)

    def test_the_armature_monsters_loop_on_their_own_body_frame(self):
        for path, data in world.files().items():
            with self.subTest(path):
                doc = json.loads(data)
                arm = doc["armatures"][0]
                self.assertEqual(path, "armature/%s.json" % arm["name"], "the map asks for the id's file")
                first = arm["movements"][0]
                self.assertEqual((first["name"], first["loop"]), ("Animation1", True))
                image = arm["bones"][0]["displays"][0]["image"]
                if arm["name"] == "login_animation":
                    # The login screen's backdrop: a file the interface art ships.
                    self.assertFalse(image.startswith("#"))
                    self.assertTrue(os.path.exists(os.path.join(ROOT, "build", "res", image)) or
                                    not os.path.isdir(os.path.join(ROOT, "build", "res")), image)
                    continue
                self.assertEqual(self.by_name[image.lstrip("#")][0], "new_monster", "a frame the map loads")

    def test_the_tilesets_are_drawn_at_the_sizes_the_terrain_names(self):
        with open(os.path.join(ROOT, "res", "map", "map.300.json")) as f:
            terrain = json.load(f)
        drawn = {path: (w, h) for path, w, h, _ in world.terrain_files()}
        for ts in terrain["tilesets"]:
            with self.subTest(ts["name"]):
                self.assertEqual(drawn["map/" + ts["image"]], (ts["imagewidth"], ts["imageheight"]))
        self.assertEqual(drawn["map/wall.png"], (900, 600), "the border's block over a 900 x 450 cell")

    def test_one_picture_under_two_names_takes_one_place(self):
        one = png_of(world.render(40, 40, world.plane_fire(0)))
        two = png_of(world.render(40, 40, world.plane_fire(3)))
        files = objart.sheet_files("t", [("a.png", one), ("b.png", two), ("c.png", one)])
        frames = json.loads(files["t.plist"])["frames"]
        self.assertEqual(frames["a.png"], frames["c.png"])
        self.assertNotEqual(frames["a.png"], frames["b.png"])


class Sprites(unittest.TestCase):
    """The city's people, the buildings' loops and the battle's sheets."""

    @classmethod
    def setUpClass(cls):
        cls.sheets = dict(people.sheets(CONFIG, every=True))
        cls.sheets.update(battle.sheets(CONFIG))
        cls.by_name = {n: (sheet, w, h, d) for sheet, entries in cls.sheets.items() for n, w, h, d in entries}
        cls.pngs = {}

    def png(self, name):
        if name not in self.pngs:
            _, w, h, draw = self.by_name[name]
            self.pngs[name] = png_of(world.render(w, h, draw))
        return self.pngs[name]

    # The frame lists the client plays: (sheet, pattern, first, count), as
    # the city's kinds, the car, the flyers and the battle's models ask.
    PLAYED = [("citywoman", "woman1%d%02d.png", 5, 0, 7), ("cityman", "man2%d%02d.png", 5, 0, 7),
              ("prisoner_green", "prisoner2%d%02d.png", 5, 0, 7), ("prisoner_yellow", "prisoner1%d%02d.png", 5, 0, 7),
              ("recorder", "man3W1%d%02d.png", 5, 0, 7), ("recorder", "man3R1%d%02d.png", 5, 0, 9),
              ("miner", "miner3%d%02d.png", (1, 6), 0, 7), ("miner", "miner2%d%02d.png", (1, 5), 0, 7),
              ("miner", "miner1%d%02d.png", (1, 6), 0, 3),
              ("helicopter", "helicopter%d0%02d.png", (1, 6), 0, 4),
              ("appearance_titan", "Appearance_titan_%d%03d.png", 5, 0, 8),
              ("car", "car%d%03d.png", (1, 6), 0, 28)]
    SINGLE = [("recorder", "man3O%d.png", 0, 9), ("miner", "mineraction%02d.png", 0, 7),
              ("city_people", "crowSN_%02d.png", 0, 11), ("city_people", "crowSW_%02d.png", 0, 11),
              ("city_people", "crowShadow_%02d.png", 0, 11), ("city_people", "DragonSN_%d.png", 1, 2),
              ("city_people", "DragonDW_%d.png", 1, 2), ("city_people", "helicopterNE%d.png", 1, 2),
              ("city_people", "helicopterSW%d.png", 1, 2), ("TankDeadEffect", "Tank_dead_%03d.png", 1, 8),
              ("dimianBaozha", "battle_boom_%02d.png", 0, battle.BOOM_FRAMES),
              ("TankBeAttackBaoDian", "battle_smoke_%02d.png", 0, battle.SMOKE_FRAMES),
              ("taitanzoulu0", "battle_dust_%02d.png", 0, battle.DUST_FRAMES),
              ("BattleLayer", "planeflame_up_%03d.png", 0, 2), ("BattleLayer", "planeflame_down_%03d.png", 0, 2)]

    def loops(self):
        """(what, sheet, [frame names in play order]) of every loop above,
        of the buildings' loops and of the battle's models."""
        for sheet, pattern, dirs, first, count in self.PLAYED:
            for d in range(*dirs) if isinstance(dirs, tuple) else range(dirs):
                yield pattern % (d, first), sheet, [pattern % (d, k) for k in range(first, first + count)]
        for sheet, pattern, first, count in self.SINGLE:
            yield pattern % first, sheet, [pattern % k for k in range(first, first + count)]
        for build_id, rows in people.ANIMATIONS.items():
            for tag, count in rows:
                yield "%d loop %d" % (build_id, tag), "%d_ani" % build_id, [
                    "%d_ani_%d_%02d.png" % (build_id, tag - 1000, k) for k in range(count)]
        shared = {m: s for s, ms in battle.SHARED.items() for m in ms}
        for side in battle.SIDES:
            for model in battle.SOLDIERS + [battle.TITAN]:
                for pose in ("move", "attack", "dead"):
                    yield "%d %s%s" % (model, pose, side), "%d%s" % (model, side), [
                        "%d_%s%s_%03d.png" % (model, pose, side, k) for k in range(4)]
            for model in battle.TANKS + battle.PLANES + battle.TRAPS:
                n = battle.FIRE.get(model, 4)
                yield "%d%s fire" % (model, side), shared.get(model, "%d%s" % (model, side)), [
                    "%d%s_fire_%03d.png" % (model, side, k) for k in range(n)]

    def test_every_frame_played_is_in_its_sheet_and_each_differs_from_the_last(self):
        for what, sheet, names in self.loops():
            with self.subTest(what):
                for n in names:
                    self.assertIn(n, self.by_name)
                    self.assertEqual(self.by_name[n][0], sheet, n)
                pictures = [self.png(n) for n in names]
                for k in range(len(pictures)):
                    self.assertTrue(pictures[k] != pictures[k - 1], "%s is the frame before it" % names[k])

    def test_units_of_each_arm_tier_model_and_side_differ(self):
        body = {m: "%d_move_up_000.png" % m for m in battle.SOLDIERS + [battle.TITAN]}
        body.update({m: "%d_up_model.png" % m for m in battle.TANKS + battle.PLANES + battle.TRAPS})
        seen = {}
        for model, name in sorted(body.items()):
            with self.subTest(model):
                picture = self.png(name)
                self.assertFalse(picture in seen, "%d looks like %s" % (model, seen.get(picture)))
                seen[picture] = model
        for what, a, b in [("the two sides", "80000_move_up_000.png", "80000_move_down_000.png"),
                           ("a tank's two sides", "80003_up_model.png", "80003_down_model.png"),
                           ("a walk and an aim", "80000_move_up_000.png", "80000_attack_up_000.png")]:
            with self.subTest(what):
                self.assertTrue(self.png(a) != self.png(b))

    def test_tiers_and_models_read_from_the_id(self):
        for model, tier in [(80000, 0), (81001, 1), (82009, 2), (83011, 3), (89000, 4), (89201, 5), (89405, 6),
                            (86000, 0), (86501, 1), (87000, 2), (87501, 3)]:
            with self.subTest(model):
                self.assertEqual(battle.tier_of(model), tier)
        self.assertEqual([battle.variant_of(m, battle.SOLDIERS) for m in (82000, 82001, 82006, 82009)], [0, 1, 2, 3])
        self.assertEqual(len(battle.GUNS), 4, "a gear for each soldier of the fullest tier")

    def test_the_sizes_are_the_ones_the_client_and_the_list_ask(self):
        sizes = {"woman1000.png": (28, 44), "car1000.png": (72, 60), "80000_move_up_000.png": (24, 36),
                 "24000_move_up_000.png": (60, 80), "80002_up_model.png": (64, 44), "271_shadow.png": (60, 24),
                 "20019_ani_2_00.png": (120, 70), "20000_ani_0_00.png": (40, 40), "Tank_dead_001.png": (80, 80)}
        for name, size in sizes.items():
            with self.subTest(name):
                self.assertEqual(self.by_name[name][1:3], size)
        listed = os.path.join(ROOT, "build", "art", "artnames.tsv")
        if not os.path.exists(listed):
            self.skipTest("no list of names: the build makes it")
        made = {n: (w, h) for n, (_, w, h, _) in self.by_name.items()}
        made.update({p: (w, h) for mod in (people, battle) for p, w, h, _ in mod.pictures()})
        with open(listed, encoding="utf-8") as f:
            for line in f:
                cells = line.rstrip("\n").split("\t")
                # The placeholder frame is invisible at any size: its 2 x 2
                # keeps a figure's sprite from taking a size before its frames.
                if len(cells) < 4 or cells[0] not in made or not cells[3] or cells[0] == "transparent.png":
                    continue
                with self.subTest(cells[0]):
                    self.assertEqual("%dx%d" % made[cells[0]], cells[3])

    def test_the_effects_play_frames_of_their_own_from_the_battle_group(self):
        group = {n for s in battle.GROUP for n, _, _, _ in self.sheets[s]}
        switching = 0
        for path, data in battle.files().items():
            if not path.endswith(".json"):
                continue
            with self.subTest(path):
                arm = json.loads(data)["armatures"][0]
                names = {m["name"] for m in arm["movements"]}
                self.assertIn("Animation1", names, "a caller without a movement plays it")
                for bone in arm["bones"]:
                    images = [d["image"] for d in bone["displays"]]
                    for image in images:
                        self.assertTrue(image.startswith("#") and image[1:] in group, image)
                    for m in arm["movements"]:
                        shown = [k["display"] for k in m["tracks"].get(bone["name"], []) if "display" in k]
                        if len(images) > 1:
                            self.assertEqual(sorted(set(shown)), list(range(len(images))), "every frame shows")
                            switching += 1
        self.assertGreaterEqual(switching, 4, "the blast, the smoke and the dust switch frames")

    def test_the_interface_generator_leaves_every_name_made_here(self):
        names = set(self.by_name) | {p for mod in (people, battle) for p, _, _, _ in mod.pictures()}
        names |= {n for n, _, _ in effects.STILLS}
        names |= {p for p, _, _, _ in world.terrain_files() if not p.startswith("map/")}
        self.assertEqual(sorted(n for n in names if not owned.WORLD_FRAMES.fullmatch(n)), [])
        self.assertTrue(owned.WORLD_FRAMES.fullmatch("icon_post_900.png"), "the titles' marks are objects")
        import uiart
        self.assertEqual(owned.CLOUD_FRAMES, uiart.CLOUD_FRAMES)

    def test_the_sheets_written_are_not_in_the_sources_and_the_waiting_ones_are(self):
        """A run writes no sheet the sources ship; a sheet still waiting for
        the list of names is the sources' until then."""
        written = set(people.sheets(CONFIG)) | set(battle.sheets(CONFIG))
        for sheet in self.sheets:
            with self.subTest(sheet):
                shipped = os.path.exists(os.path.join(ROOT, "res", sheet + ".plist"))
                self.assertEqual(shipped, sheet not in written)
                self.assertEqual(sheet in written, not people.waiting(sheet))


class Fonts(unittest.TestCase):
    def test_each_figure_font_places_its_characters_on_its_own_sheet(self):
        pictures = {p: (w, h, draw) for p, w, h, draw in objart.still_pictures()}
        fonts = dict(battle.files())
        fonts.update(digitfont.files())
        fonts = {p: d.decode() for p, d in fonts.items() if p.endswith(".fnt")}
        self.assertEqual(sorted(fonts), ["font/goldfont.fnt", "redfont.fnt"])
        for path, text in fonts.items():
            with self.subTest(path):
                fields = {}
                chars = []
                for line in text.splitlines():
                    kind, *pairs = line.split(" ")
                    cells = dict(p.split("=", 1) for p in pairs if "=" in p)
                    if kind == "char":
                        chars.append({k: int(v) for k, v in cells.items()})
                    else:
                        fields.update(cells)
                # The page is found from the .fnt's own folder.
                page = os.path.join(os.path.dirname(path), fields["file"].strip('"'))
                self.assertIn(page, pictures)
                w, h, draw = pictures[page]
                self.assertEqual((int(fields["scaleW"]), int(fields["scaleH"])), (w, h))
                self.assertEqual(int(fields["count"]), len(chars))
                self.assertTrue({str(d) for d in range(10)} <= {chr(c["id"]) for c in chars}, "every digit")
                surface = world.render(w, h, draw)
                stride, data = surface.get_stride(), bytes(surface.get_data())
                cells = set()
                for c in chars:
                    self.assertLessEqual(c["x"] + c["width"], w)
                    self.assertLessEqual(c["y"] + c["height"], h)
                    cell = b"".join(data[y * stride + 4 * c["x"]:y * stride + 4 * (c["x"] + c["width"])]
                                    for y in range(c["y"], c["y"] + c["height"]))
                    self.assertTrue(any(cell[3::4]), "%s is drawn in its cell" % chr(c["id"]))
                    cells.add(cell)
                self.assertEqual(len(cells), len(chars), "no two characters look alike")


class OneSheet(unittest.TestCase):
    def test_a_frame_two_sheets_hold_is_named(self):
        folder = tempfile.mkdtemp()
        try:
            for name, frames in [("a.plist", ["x.png", "y.png"]), ("b.plist", ["y.png"]), ("c.plist", ["z.png"]),
                                 ("notes.txt", ["x.png"])]:
                with open(os.path.join(folder, name), "w") as f:
                    json.dump({"texture": "t.png", "frames": {n: [0, 0, 1, 1] for n in frames}}, f)
            with open(os.path.join(folder, "broken.plist"), "w") as f:
                f.write("not a sheet")
            self.assertEqual(objart.frames_in_two_sheets(folder), ["y.png (a.plist, b.plist)"])
        finally:
            shutil.rmtree(folder)

    def test_no_frame_sits_in_two_sheets_of_the_build(self):
        res = os.path.dirname(CONFIG)
        if not os.path.exists(os.path.join(res, "commonTP.plist")):
            self.skipTest("no drawn build tree")
        self.assertEqual(objart.frames_in_two_sheets(res), [])

    def test_every_file_the_list_asks_of_a_name_made_here_is_written(self):
        """The interface art leaves these names, so a file of one nobody
        writes would be missing on every screen that shows it."""
        res = os.path.dirname(CONFIG)
        listed = os.path.join(os.path.dirname(res), "art", "artnames.tsv")
        if not os.path.exists(os.path.join(res, "commonTP.plist")) or not os.path.exists(listed):
            self.skipTest("no drawn build tree")
        lost = []
        with open(listed, encoding="utf-8") as f:
            for line in f:
                cells = line.rstrip("\n").split("\t")
                if len(cells) >= 3 and "file" in cells[2].split(",") and owned.WORLD_FRAMES.fullmatch(cells[0]):
                    if not os.path.exists(os.path.join(res, cells[0])):
                        lost.append(cells[0])
        self.assertEqual(lost, [])

    def test_no_file_of_the_build_has_two_writers(self):
        art = os.path.join(os.path.dirname(os.path.dirname(CONFIG)), "art")
        lists = [os.path.join(art, "uiart.files"), os.path.join(art, "objart.manifest")]
        if not all(os.path.exists(p) for p in lists):
            self.skipTest("no drawn build tree")
        written = []
        for path in lists:
            with open(path, encoding="utf-8") as f:
                written.append({line.strip() for line in f if line.strip()})
        self.assertEqual(sorted(written[0] & written[1]), [], "each file has one generator")

    def test_a_picture_the_interface_draws_is_left_to_it(self):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False) as f:
            f.write("glow_only.png\tinterface\tfile\t\tres/armature/a.json:3\n"
                    "bg_btn_talent.png\tinterface\tfile\t110x110\tres/armature/a.json:4;src/app/a.cpp:9\n"
                    "img_top_bulb.png\tinterface\tfile\t\tsrc/app/b.cpp:1\n"
                    "80000.png\tobject\tfile\t\tsrc/app/c.cpp:1\n")
        try:
            self.assertEqual(objart.interface_drawn(f.name), {"bg_btn_talent.png"})
        finally:
            os.remove(f.name)

    def test_a_run_refuses_a_frame_in_two_of_its_sheets(self):
        twice = objart.held_twice([("item", ["a.png", "b.png"]), ("arms", ["b.png"]), ("arms", ["c.png"])])
        self.assertEqual(twice, ["b.png (item, arms)"])


if __name__ == "__main__":
    unittest.main()
