#!/usr/bin/python3
"""The interface generator's rules, on small lists of names of their own."""
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unicodedata
import unittest

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import look  # noqa: E402
import shapes  # noqa: E402
import uiart  # noqa: E402


def luminance(rgb):
    def lin(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def pixels(surface):
    """[(r, g, b, a)] in 0..255, unpremultiplied."""
    data = bytes(surface.get_data())
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    out = []
    for y in range(h):
        for x in range(w):
            b, g, r, a = data[y * stride + 4 * x:y * stride + 4 * x + 4]
            if a:
                r, g, b = (min(255, c * 255 // a) for c in (r, g, b))
            out.append((r, g, b, a))
    return out


def drawn(name, size=None):
    return uiart.picture(uiart.traits_of(name, size))


def png_bytes_of(surface):
    return uiart.png_bytes(surface)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


class KindsByWords(unittest.TestCase):
    def test_a_name_s_words_decide_its_kind(self):
        table = [
            ("common_bk_1.png", "panel"),
            ("img_close.png", "cross"),
            # A button named by its mark is a button bearing it; a sign laid
            # on other pictures stays the bare mark.
            ("btn_close.png", "button"),
            ("btn_gold_close1.png", "button"),
            ("btn_add.png", "button"),
            ("btn_minus_normal.png", "button"),
            ("button_plus_gth.png", "plus"),
            ("button_confirm_normal_1.png", "button"),
            ("tab_btn_3_normal.png", "tab"),
            ("progress_bar_bg.png", "bar"),
            ("loadingbar_green.png", "bar"),
            ("frame_purple.png", "frame"),
            ("icon_red_dot.png", "reddot"),
            ("redPoint.png", "reddot"),
            ("vip_7.png", "digit"),
            ("num_3.png", "digit"),
            ("arrow_left.png", "arrow"),
            ("img_check.png", "check"),
            ("title_bg.png", "title"),
            ("split_line.png", "separator"),
            ("equip_slot.png", "slot"),
            ("mail_cell_bg.png", "cell"),
            ("icon_lock.png", "lock"),
            ("img_star_1.png", "star"),
            ("icon_pve_1.png", "emblem"),
            ("common_bk_1_AR.png", "panel"),
            ("sp9_num_bg.png", "panel"),
            ("check_box_bg.png", "slot"),
            ("icon_accountBinding.png", "emblem"),
            ("loadingbar_tip.png", "bar"),
            ("img_plug.png", "plug"),
            ("Cloud_Guochang_left.png", "cloud"),
            # Backgrounds whose other words name another kind: texts stand
            # on them, so they are filled surfaces.
            ("frame_window_bg.png", "panel"),
            ("frame_common_bk.png", "panel"),
            ("frame_pop.png", "panel"),
            ("frame_loadingbar_bk.png", "bar"),
            ("spr9_gray_1.png", "panel"),
            ("spr9_gray_2_AR.png", "panel"),
            ("icon_box_spr9.png", "panel"),
            # The newcomer event's and the packs' pages 1 to 4: a scene of
            # their subject; the timed packs' further styles a panel with
            # its own chest of gold.
            ("icon_purchase_bg_1.png", "promo"),
            ("icon_purchase_bg_5.png", "offer"),
            ("icon_build_tip_background.png", "panel"),
            ("select_server_bg1.png", "panel"),
            ("img_mail_enemy.png", "panel"),
            ("img_mail_self_AR.png", "panel"),
            ("img_mvip.png", "slot"),
            ("img_duihuakuang.png", "panel"),
            ("icon_build_btn_one.png", "emblem"),
            ("icon_product_list.png", "emblem"),
            ("slider_button_new_1.png", "knob"),
            ("slider_line_new_1.png", "bar"),
            # ... and names that only look like them.
            ("icon_pop_cancel.png", "emblem"),
            ("icon_home_bg.png", "emblem"),
            ("icon_titan_circle_skill.png", "emblem"),
            ("icon_red_circle.png", "badge"),
            ("frame_common_title.png", "title"),
            ("frame_title_1.png", "title"),
            ("head_frame.png", "frame"),
            # Names whose words say nothing of what their place shows.
            ("btm_bottom.png", "band"),
            ("dialog_bj_new_1.png", "headband"),
            ("icon_setting_row.png", "headband"),
            ("slider_setting_bg.png", "switch"),
            ("slider_setting_ball.png", "knob"),
            ("bg_btn_hero_talent.png", "slot"),
            ("equip_selected_bk.png", "selection"),
            ("icon_equiped.png", "check"),
            ("icon_drect.png", "arrow"),
            ("icon_purchase_bg_1.png", "promo"),
            ("icon_purchase_bg_4.png", "promo"),
            ("img_Helmet_1.png", "equipslot"),
            ("img_arms_1.png", "equipslot"),
            ("icon_sci_card_2.png", "sciencecard"),
            ("icon_sci_card_0.png", "emblem"),
            # The information buttons' own picture, apart from the boxes'.
            ("btn_info.png", "button"),
            ("div_line_tab.png", "separator"),
            ("downLoad.png", "spinner"),
            ("indicator.png", "spinner"),
        ]
        for name, kind in table:
            with self.subTest(name=name):
                self.assertEqual(uiart.kind_of(name), kind)

    def test_every_kind_but_the_emblem_has_a_drawing_of_its_own(self):
        # A kind left out of the table would be drawn as an emblem, silently;
        # a row for a kind no name can take is dead code.
        self.assertEqual(set(uiart.DEFAULT_SIZE) - set(uiart.KIND_DRAWINGS), {"emblem"})
        self.assertEqual(set(uiart.KIND_DRAWINGS) - set(uiart.DEFAULT_SIZE), set())

    def test_an_emblem_in_a_slot_of_a_row_s_shape_is_a_band_across_it(self):
        # The kind follows the slot: a face squeezed into the middle of a
        # 600 x 54 row lay over the row's texts.
        table = [
            ("img_stripe_shade.png", (600, 54), "band"),
            ("img_stripe_shade.png", (20, 90), "band"),
            ("img_stripe_shade.png", (60, 54), "emblem"),
            ("img_stripe_shade.png", None, "emblem"),
            # A word that names a thing keeps its face, and so do the main
            # scene's side buttons.
            ("img_battle_shade.png", (600, 54), "emblem"),
            ("icon_todo_btn.png", (300, 60), "emblem"),
        ]
        for name, size, kind in table:
            with self.subTest(name=name, size=size):
                self.assertEqual(uiart.kind_of(name, size), kind)

    def test_a_row_band_and_the_head_band_are_strips_with_no_mark(self):
        for name, size in (("btm_bottom.png", (600, 54)), ("dialog_bj_new_1.png", None)):
            with self.subTest(name=name):
                traits = uiart.traits_of(name, size, stretched={"btm_bottom.png"})
                w, h = traits["size"]
                self.assertGreaterEqual(w, 2 * h, "a strip, longer than high")
                px = pixels(drawn(name, size))
                middle = [px[y * w + x] for y in range(h // 3, 2 * h // 3) for x in range(w // 3, 2 * w // 3)]
                # One flat colour across the middle, where texts stand: no
                # white mark, no face.
                self.assertEqual(len({p[:3] for p in middle}), 1)
                self.assertLess(max(middle[0][:3]), 120)
        self.assertEqual(uiart.traits_of("dialog_bj_new_1.png", (100, 20))["size"], (468, 40))

    def test_the_settings_switch_marks_on_and_off_where_its_knob_leaves_them(self):
        # The code stretches the track to 200 x 56 and stands a 56-point knob
        # 28 points from the end that is not its state's: each end's mark
        # lies whole in the outer third the engine keeps, and the two differ.
        traits = uiart.traits_of("slider_setting_bg.png", (200, 56), stretched=set())
        w, h = traits["size"]
        self.assertEqual(h, 56)
        px = pixels(drawn("slider_setting_bg.png", (200, 56)))

        def marked(x0, x1):
            # Inside the rim: the track's edge runs the whole length.
            return {(x, y) for y in range(8, h - 8) for x in range(x0, x1) if max(px[y * w + x][:3]) > 140}

        left, middle, right = marked(10, w // 3), marked(w // 3, w - w // 3), marked(w - w // 3, w - 10)
        self.assertTrue(left and right, "a mark at each end")
        self.assertFalse(middle, "nothing in the stretched middle")
        self.assertNotEqual({(x, y) for x, y in left}, {(w - 1 - x, y) for x, y in right}, "on and off differ")
        self.assertTrue(all(abs(x - 28) <= 14 for x, _ in left) and all(abs(x - (w - 28)) <= 14 for x, _ in right),
                        "each under the knob's centre at its end")

    def test_the_loading_screen_s_background_fills_the_screen_and_the_logo_its_slot(self):
        # "loading" named a bar: its round ends at 640 x 960 were an ellipse
        # over the black.
        self.assertEqual(uiart.kind_of("loading_bg.jpg", (640, 960)), "backdrop")
        s = drawn("loading_bg.jpg", (640, 960))
        self.assertEqual((s.get_width(), s.get_height()), (640, 960))
        px = pixels(s)
        for x, y in ((0, 0), (639, 0), (0, 959), (639, 959), (320, 480)):
            self.assertEqual(px[y * 640 + x][3], 255, (x, y))
        # The logo: one crest in every language's name (the Arabic one turned
        # over, as every "_AR" picture), at the layouts' 420 x 200.
        logos = [bytes(drawn(n).get_data()) for n in ("logo.png", "logo_EN.png", "logo_RU.png")]
        self.assertEqual(len(set(logos)), 1)
        self.assertEqual(uiart.kind_of("logo_AR.png"), "logo")
        self.assertEqual(uiart.traits_of("logo_EN.png")["size"], (420, 200))

    def test_words_split_at_underscores_camel_case_and_digits(self):
        self.assertEqual(uiart.words("tabBtn3_Normal_AR.png"), ["tab", "btn", "3", "normal"])
        self.assertEqual(uiart.words("ui/VIPLevel10.png"), ["vip", "level", "10"])

    def test_colour_state_and_quality_come_from_the_words(self):
        table = [
            ("btn_green_normal.png", "green", "normal", None),
            ("btn_red_pressed.png", "red", "pressed", None),
            ("btn_yellow_disabled.png", "yellow", "disabled", None),
            ("button_gold_select.png", "gold", "selected", None),
            ("frame_blue.png", "blue", "normal", 2),
            ("frame_common_3.png", None, "normal", 2),
            # A grey panel is the panel, not a switched-off one; a grey cell
            # of a list (a server that cannot be chosen) is.
            ("spr9_gray_1.png", None, "normal", None),
            ("select_server_item_disabled.png", None, "disabled", None),
        ]
        for name, colour, state, quality in table:
            with self.subTest(name=name):
                traits = uiart.traits_of(name)
                self.assertEqual((traits["colour"], traits["state"]), (colour, state))
                if quality is not None:
                    self.assertEqual(traits["quality"], quality)


class States(unittest.TestCase):
    def test_each_state_of_a_button_and_a_tab_looks_different(self):
        for stem in ("btn_blue", "btn_green", "btn_red", "btn_yellow", "btn_gold", "tab"):
            faces = {st: pixels(drawn(f"{stem}_{st}.png")) for st in ("normal", "pressed", "selected", "disabled")}
            for a in faces:
                for b in faces:
                    if a < b:
                        with self.subTest(stem=stem, states=(a, b)):
                            self.assertNotEqual(faces[a], faces[b])

    def test_a_disabled_button_is_grey(self):
        for colour in ("blue", "green", "red", "yellow", "gold"):
            with self.subTest(colour=colour):
                px = pixels(drawn(f"btn_{colour}_disabled.png", (60, 40)))
                r, g, b, _a = px[20 * 60 + 30]  # the middle
                self.assertLess(max(r, g, b) - min(r, g, b), 16)

    def test_a_white_title_keeps_3_to_1_on_every_button_and_panel_colour(self):
        white = (1.0, 1.0, 1.0)
        for colour, rgb in look.BUTTON.items():
            for state in ("normal", "pressed", "selected", "disabled"):
                with self.subTest(colour=colour, state=state):
                    self.assertGreaterEqual(contrast(white, look.state_shift(rgb, state)), 3.0)
        for name in ("PANEL", "PANEL_LIGHT", "CELL", "BAR_BACK", "BADGE_RED"):
            with self.subTest(surface=name):
                self.assertGreaterEqual(contrast(white, getattr(look, name)), 3.0)
        # ... and on the pixels drawn, where the fill shades from top to bottom.
        for colour in look.BUTTON:
            px = pixels(drawn(f"btn_{colour}_selected.png", (80, 40)))
            for y in (12, 20, 28):
                r, g, b, _a = px[y * 80 + 40]
                with self.subTest(colour=colour, row=y):
                    self.assertGreaterEqual(contrast(white, (r / 255, g / 255, b / 255)), 3.0)


    def test_a_light_figure_keeps_3_to_1_on_every_bar_fill_and_a_gold_button(self):
        # Countdowns and figures lie on bars in white or the layouts' yellow;
        # the VIP button's figure is a light gold.
        yellow, light_gold = (1.0, 1.0, 0xd8 / 255), (1.0, 0xd6 / 255, 0x5a / 255)
        cases = [(f"bar_fill_{c}.png", (80, 20), (1.0, 1.0, 1.0)) for c in look.BAR_FILL]
        cases += [(f"bar_fill_{c}.png", (80, 20), yellow) for c in look.BAR_FILL]
        cases += [(f"btn_gold_{s}.png", (80, 40), light_gold) for s in ("normal", "pressed")]
        # An unselected tab's title is the game's darkest khaki.
        cases += [("tab_btn_3_normal.png", (120, 48), (164 / 255, 121 / 255, 41 / 255))]
        for name, size, text in cases:
            s = drawn(name, size)
            w, h = s.get_width(), s.get_height()
            px = pixels(s)
            for y in range(3, h - 3):
                r, g, b, _a = px[y * w + w // 2]
                with self.subTest(name=name, text=text, row=y):
                    self.assertGreaterEqual(contrast(text, (r / 255, g / 255, b / 255)), 3.0)

    def test_a_name_in_its_quality_s_colour_reads_on_the_forge_list_s_name_plate(self):
        # The forge and combine lists' cells name their object in its
        # quality's text colour (the client's quality table: white, green,
        # blue, purple, orange, red) on a 34-point plate; a 24-point name
        # fills it nearly from edge to edge, its descenders down to the rim
        # (on a panel's lighter frame there the blue read at 2.9, the red at
        # 2.0).
        qualities = {"white": (255, 255, 255), "green": (90, 255, 0), "blue": (0, 162, 237),
                     "purple": (200, 150, 255), "orange": (237, 151, 36), "red": (255, 0, 0)}
        s = drawn("number_bk_4.png", (150, 34))
        w, h = s.get_width(), s.get_height()
        px = pixels(s)
        for quality, text in qualities.items():
            for y in range(2, h - 4):
                r, g, b, _a = px[y * w + w // 2]
                with self.subTest(quality=quality, row=y):
                    self.assertGreaterEqual(contrast([c / 255 for c in text], (r / 255, g / 255, b / 255)), 3.0)

class Shapes(unittest.TestCase):
    def test_an_ar_name_is_its_base_turned_over(self):
        for name, size in (("arrow_right.png", (36, 30)), ("icon_pve_1.png", (48, 48)), ("btn_blue_normal.png", None)):
            with self.subTest(name=name):
                base = pixels(drawn(name, size))
                ar = pixels(drawn(name.replace(".png", "_AR.png"), size))
                w = drawn(name, size).get_width()
                turned = [row[::-1] for row in (base[i:i + w] for i in range(0, len(base), w))]
                self.assertEqual([p for row in turned for p in row], ar)
                self.assertNotEqual(base, ar)

    def test_digits_differ_and_each_is_drawn(self):
        faces = {}
        for d in "0123456789":
            px = pixels(drawn(f"vip_{d}.png"))
            self.assertTrue(any(p[3] for p in px), d)
            faces[d] = px
        self.assertEqual(len({tuple(v) for v in faces.values()}), 10)
        self.assertNotEqual(pixels(drawn("vip_1.png")), pixels(drawn("vip_11.png")))

    def test_a_page_strip_s_grey_dots_are_apart_from_its_red_one(self):
        # The strip marks the page shown with the red dot over grey ones.
        centre = lambda name: pixels(drawn(name))[12 * 24 + 12]
        red, grey = centre("icon_dot_red.png"), centre("icon_dot_gray.png")
        self.assertGreater(red[0], red[1] + 80)
        self.assertLess(abs(grey[0] - grey[2]), 30, grey)

    def test_every_vip_level_figure_shares_one_shape_whatever_slot_a_layout_gives(self):
        # The chat line's layout gives level 1 a 36 x 18 slot: drawn at it,
        # level 1 stood apart from the other levels wherever they show.
        for name, size in (("vip_num0.png", None), ("vip_num1.png", (36, 18)), ("vip_num12.png", None),
                           ("vip_num15.png", (96, 40))):
            with self.subTest(name=name):
                s = drawn(name, size)
                self.assertEqual((s.get_width(), s.get_height()), uiart.VIP_FIGURE_SIZE)
                px = pixels(s)
                w = s.get_width()
                ys = [i // w for i, p in enumerate(px) if p[3]]
                # The figures fill the height, apart from their margin.
                self.assertGreaterEqual(max(ys) - min(ys) + 1, s.get_height() - 6)

    def test_a_vip_level_is_a_plate_its_light_figure_reads_on_and_no_two_levels_alike(self):
        # The chat's light bubbles showed a bare brass seven-segment 3 that
        # read as a turned-over E: the plate carries the figure anywhere.
        faces = {}
        for level in range(0, 16):
            s = drawn(f"vip_num{level}.png")
            px = pixels(s)
            w, h = s.get_width(), s.get_height()
            faces[level] = tuple(px)
            with self.subTest(level=level):
                # Opaque across its middle row, but for the rounded ends.
                row = px[(h // 2) * w + 3:(h // 2) * w + w - 3]
                self.assertTrue(all(p[3] == 255 for p in row))
                # The figures' half: light strokes over the dark plate.
                half = [px[y * w + x] for y in range(4, h - 4) for x in range(w // 2, w - 6)]
                light = max(half, key=lambda p: sum(p[:3]))
                dark = min(half, key=lambda p: sum(p[:3]))
                self.assertGreaterEqual(contrast([c / 255 for c in light[:3]], [c / 255 for c in dark[:3]]), 3)
        self.assertEqual(len(set(faces.values())), 16)
        # A figure's strokes are not the segments' (3 is no mirror of E's
        # shape): the 3 and the 8 differ in its left half, where 8 closes.
        three, eight = pixels(drawn("vip_num3.png")), pixels(drawn("vip_num8.png"))
        self.assertNotEqual(three, eight)

    def test_a_screens_background_has_no_band_where_its_light_ends(self):
        # The boxes' light on their upper half ended in a hard edge, which on
        # the 640 x 960 background stood as a band across every screen.
        s = uiart.picture(uiart.traits_of("common_bk.jpg", (640, 960), stretched=set()))
        self.assertEqual(s.get_height(), 960)
        px = pixels(s)
        w = s.get_width()
        column = [sum(px[y * w + w // 2][:3]) for y in range(8, s.get_height() - 8)]
        self.assertLessEqual(max(abs(a - b) for a, b in zip(column, column[1:])), 6)

    def test_event_banners_and_their_pager_edges_are_drawn_at_the_size_they_show(self):
        # A 64-px emblem stretched to a 576 x 344 page, and edges of 64 px
        # squeezed to 8 points, were smears.
        a, b = drawn("icon_activity_display_150.png"), drawn("icon_activity_display_151.png")
        self.assertEqual((a.get_width(), a.get_height()), (576, 344))
        self.assertNotEqual(bytes(a.get_data()), bytes(b.get_data()), "each event its own banner")
        # Each event's glyph in the banner's middle, where the fallback shapes
        # repeated every eight (150 and 158 were one hexagon).
        middles = set()
        for n in range(150, 160):
            px = pixels(drawn("icon_activity_display_%d.png" % n))
            middles.add(tuple(px[y * 576 + x][:3] for y in range(120, 224, 4) for x in range(236, 340, 4)))
        self.assertEqual(len(middles), 10)
        for name, size in (("img_ad_up.png", (640, 8)), ("img_ad_left.png", (8, 400))):
            with self.subTest(name=name):
                s = drawn(name, (64, 64))
                self.assertEqual((s.get_width(), s.get_height()), size)

    def test_a_sun_ray_is_a_thin_streak_clear_at_its_sides(self):
        # Without a picture the rays were round dots of up to 240 points that
        # added up to a white blob over the castle.
        s = drawn("sun_ray.png", (240, 240))
        w, h = s.get_width(), s.get_height()
        self.assertEqual((w, h), uiart.DEFAULT_SIZE["ray"])
        px = pixels(s)
        lit = [x for x in range(w) if px[(h // 2) * w + x][3] > 0]
        self.assertTrue(lit and max(lit) - min(lit) < w // 4, "a thin streak down the middle")
        self.assertGreater(px[(h // 2) * w + w // 2][3], 128)

    def test_a_sliders_thumb_is_a_knob_of_its_own_size_whatever_the_layout_gives(self):
        # The layouts give the thumb the slider's 380 x 30: drawn at it, the
        # thumb covered the slider and its minus button.
        for name in ("slider_ball.png", "slider_button_new_1.png"):
            with self.subTest(name=name):
                s = drawn(name, (380, 30))
                self.assertEqual((s.get_width(), s.get_height()), uiart.DEFAULT_SIZE["knob"])
                px = pixels(s)
                self.assertEqual(px[0][3], 0, "round: its corner is clear")
                self.assertEqual(px[len(px) // 2 + s.get_width() // 2][3], 255)

    def test_the_bar_end_light_is_a_see_through_streak_of_a_bars_height_that_pulses(self):
        # Drawn as round emblems (their names have no word breaks), the
        # seven frames hid the countdown written on every timed bar.
        peaks = []
        for n in range(1, uiart.BAR_SWEEP_FRAMES + 1):
            name = "heroexpeffectlight%02d.png" % n
            with self.subTest(name=name):
                self.assertEqual(uiart.kind_of(name), "sweep")
                s = drawn(name, (64, 64))
                self.assertEqual((s.get_width(), s.get_height()), uiart.DEFAULT_SIZE["sweep"])
                peaks.append(max(p[3] for p in pixels(s)))
        self.assertLess(max(peaks), 128, "text on the bar reads through it")
        self.assertGreater(max(peaks) - min(peaks), 40, "the loop pulses")

    def test_a_digit_in_a_box_of_another_shape_keeps_its_shape_centred(self):
        # A layout's wide slot (the chat line's 36 x 18) or a tall one must not
        # stretch the figure: its ink keeps a digit cell's proportion.
        for size in (None, (36, 18), (96, 40), (20, 60)):
            with self.subTest(size=size):
                s = drawn("num_8.png", size)
                w, h = s.get_width(), s.get_height()
                px = pixels(s)
                xs = [i % w for i, p in enumerate(px) if p[3]]
                ys = [i // w for i, p in enumerate(px) if p[3]]
                ink_w, ink_h = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
                self.assertAlmostEqual(ink_w / ink_h, 20 / 28, delta=0.12)
                self.assertLessEqual(abs(min(xs) - (w - 1 - max(xs))), 1)
                self.assertLessEqual(abs(min(ys) - (h - 1 - max(ys))), 1)

    def test_stretched_pictures_are_bigger_than_their_insets_and_keep_corners_in_their_thirds(self):
        for name, (left, top, right, bottom) in uiart.INSETS.items():
            with self.subTest(name=name):
                w, h = uiart.traits_of(name)["size"]
                self.assertGreater(w, left + right)
                self.assertGreater(h, top + bottom)
        # The tip window's dialog is stretched with a 1-point right and bottom
        # inset, so its rim lies in the stretched part: drawn at its listed
        # size it is not smeared over the window, and not lost, as a 48-point
        # picture inside 176-point insets was.
        self.assertEqual(uiart.traits_of("dialog_bk.png", (606, 730), stretched={"dialog_bk.png"})["size"],
                         (606, 730))
        # With insets wider than the rim a picture stays small: the list's
        # 640 x 240 bottom frame is also shrunk into 50-point rows, where a
        # large picture's thirds would fill the row with its rim.
        self.assertEqual(uiart.traits_of("btm_frame.png", (640, 240), stretched={"btm_frame.png"})["size"], (69, 48))
        # Without insets the engine keeps the outer thirds: the rounded
        # corners and the rim must fit there.
        for name in ("common_bk_1.png", "mail_cell_bg.png", "title_bg.png", "tab_normal.png", "equip_slot.png"):
            with self.subTest(name=name):
                w, h = uiart.traits_of(name)["size"]
                r = shapes.radius_for(w, h)
                self.assertLessEqual(r + look.STROKE + look.SHADOW_OFFSET, min(w, h) / 3)

    def test_a_go_button_bears_a_mark_where_a_plain_one_is_bare(self):
        # The light marks in the middle third: the go button's chevrons
        # show there; a plain button of the same colour and size has none.
        def light_in_the_middle(name):
            s = drawn(name, (100, 56))
            w, h = s.get_width(), s.get_height()
            px = pixels(s)
            return sum(1 for y in range(h // 3, 2 * h // 3) for x in range(w // 3, 2 * w // 3)
                       if min(px[y * w + x][:3]) > 200)
        self.assertGreater(light_in_the_middle("button_go_normal_1.png"), 40)
        self.assertEqual(light_in_the_middle("button_blue_normal_1.png"), 0)
        self.assertEqual(uiart.kind_of("btn_arrow_go.png"), "arrow", "an arrow that says go stays an arrow")

    def test_a_button_s_job_in_its_name_gives_its_mark_and_only_plain_frames_are_listed(self):
        # Each mark draws light in the middle of the button, and each its own
        # shape; the list of plain frames holds the markless button and tab
        # alone, and a button's backing bears no mark for the icon laid on it.
        table = [
            ("btn_rename.png", "pencil"), ("btn_edit.png", "pencil"), ("btn_change_image.png", "portrait"),
            ("btn_info_normal.png", "info"), ("btn_help.png", "question"), ("btn_node.png", "question"),
            ("btn_chat_play.png", "play"), ("button_show.png", "eye"), ("icon_chat_btn_expand.png", "eye"),
            ("button_hide.png", "eye_shut"), ("btn_skill.png", "bolt"), ("btn_talent.png", "star"),
            ("btn_to.png", "go"), ("button_go_normal_1.png", "go"), ("btn_close_2.png", "cross"),
            ("btn_green.png", None), ("btn_total.png", None),
        ]
        middles = {}
        for name, mark in table:
            with self.subTest(name=name):
                self.assertEqual(uiart.button_mark(name), mark)
                s = drawn(name, (64, 64))
                px = pixels(s)
                middle = tuple(min(px[y * 64 + x][:3]) > 200 for y in range(16, 48) for x in range(16, 48))
                if mark and name != "btn_close_2.png":
                    self.assertGreater(sum(middle), 20)
                    middles.setdefault(mark, middle)
                    self.assertEqual(middles[mark], middle, "one mark, one shape")
                elif not mark:
                    self.assertEqual(sum(middle), 0)
        self.assertEqual(len(set(middles.values())), len(middles), "each mark its own shape")
        traits = [uiart.traits_of(n) for n, _mark in table]
        # The talent button's backing is the well it stands in, no button.
        self.assertEqual(uiart.plain_frames(traits), [("btn_green.png", "button"), ("btn_total.png", "button")])
        self.assertEqual(uiart.plain_frames([uiart.traits_of("tab_res_normal.png")]), [("tab_res_normal.png", "tab")])

    def test_an_emblem_s_words_give_the_mark_of_what_it_is_each_mark_its_own_shape(self):
        def apart(a, b):
            """The share of the two masks' light that only one of them has."""
            return sum(x != y for x, y in zip(a, b)) / max(1, sum(x or y for x, y in zip(a, b)))

        # The thing's words win over the screen's ("alliance", "rank"); a
        # backing, under an icon of its own, bears no mark.
        table = [
            ("icon_time.png", "clock"), ("icon_building_queue.png", "clock"), ("icon_attack_buff.png", "sword"),
            ("rank_attack.png", "sword"), ("rank_kill_army.png", "skull"), ("rank_destroy_city.png", "burst"),
            ("rank_war_win.png", "star"), ("rank_war_winrate.png", "chart"), ("icon_pop_alliance_war.png", "sword"), ("icon_defense_buff.png", "shield"),
            ("price_coin.png", "coins"), ("recharge.png", "coins"),
            # One face, gold's, for the gold-worded: what each stands for.
            ("icon_gold.png", "ingot"), ("icon_recharge_emblem.png", "topup"), ("icon_alliance_gold.png", "fund"),
            ("icon_alliance_pay.png", "welfare"), ("icon_gold_bullet.png", "bullet"),
            ("icon_gift_box.png", "gift"), ("icon_mini_gift.png", "gift"), ("icon_alliance.png", "flag"),
            ("icon_legin_leader.png", "crown"), ("icon_chat_king.png", "crown"), ("icon_mail.png", "scroll"),
            ("icon_alliance_quest.png", "scroll"), ("icon_rank_1.png", "figure"), ("icon_statistics.png", "chart"),
            ("icon_alliance_settings.png", "gear"), ("icon_treat.png", "plus"), ("icon_alliance_help.png", "helpers"),
            ("icon_march.png", "chevrons"), ("icon_todo_expedition.png", "chevrons"), ("yes.png", "check"), ("icon_trash.png", "cross"), ("icon_chat_voice.png", "microphone"),
            ("icon_world_1.png", "globe"), ("icon_member.png", "portrait"), ("icon_medal_iron.png", "star"),
            ("icon_rank_2.png", "figure"), ("icon_rank_10.png", "figure"),
            ("lost_0001.png", "cross"), ("icon_home_bg.png", None), ("icon_box_left_top.png", None),
            ("ball.png", None),
            # Where the words name another thing than the place shows: the
            # activity bar's reward boxes, the events button, the talents.
            ("icon_info.png", "gift"), ("total_activity_btn.png", "calendar"), ("btn_hero_talent.png", "star"),
            ("icon_invite_code.png", "helpers"),
            # The secretary button opens the adviser, not a help page.
            ("icon_help_blue_btn.png", "secretary"),
        ]
        shapes_of = {}
        for name, mark in table:
            with self.subTest(name=name):
                self.assertEqual(uiart.kind_of(name), "emblem")
                self.assertEqual(uiart.emblem_mark(name), mark)
                px = pixels(drawn(name, (64, 64)))
                light = tuple(min(px[y * 64 + x][:3]) > 200 for y in range(12, 52) for x in range(12, 52))
                if name in ("icon_home_bg.png", "icon_box_left_top.png"):
                    self.assertEqual(sum(light), 0, "a backing's and a piece's face is plain")
                if mark == "figure":
                    # Each place its own number.
                    shapes_of[name] = light
                elif mark:
                    self.assertGreater(sum(light), 40)
                    shapes_of.setdefault(mark, light)
                    # The face's colour shifts only the mark's soft edge.
                    self.assertLess(apart(shapes_of[mark], light), 0.1, "one mark, one shape, whatever the colour")
        for a in shapes_of:
            for b in shapes_of:
                if a < b:
                    self.assertGreater(apart(shapes_of[a], shapes_of[b]), 0.2, f"{a} and {b} look alike")

    def test_the_recharge_tiers_are_heaps_of_gold_that_grow_not_numbers(self):
        def gold(name):
            px = pixels(drawn(name, (64, 64)))
            # Yellow: red and green well above blue.
            return sum(1 for p in px if p[0] > 150 and p[1] > 110 and p[2] < p[1] - 60)
        heaps = []
        for tier in range(1, 6):
            name = f"icon_jibie{tier}.png"
            with self.subTest(name=name):
                self.assertEqual(uiart.emblem_mark(name), "hoard")
                heaps.append(gold(name))
        self.assertGreater(heaps[0], 40, "the first tier shows its ingot")
        self.assertEqual(heaps, sorted(heaps), "each tier at least as much gold as the one before")
        self.assertGreater(heaps[4], heaps[0], "the fifth more than the first")

    def test_a_timed_pack_s_page_holds_a_chest_of_gold_where_its_style_leaves_room(self):
        # The first four pages are the newcomer event's scenes too (promo).
        offers = {s: at for s, at in uiart.OFFER_HOARD_AT.items() if uiart.kind_of(f"icon_purchase_bg_{s}.png") != "promo"}
        self.assertEqual(sorted(offers), [5, 6])
        for style, (fx, fy) in offers.items():
            name = f"icon_purchase_bg_{style}.png"
            with self.subTest(name=name):
                self.assertEqual(uiart.kind_of(name), "offer")
                surface = drawn(name, (596, 364))
                self.assertEqual((surface.get_width(), surface.get_height()), (596, 364))
                px = pixels(surface)
                w = surface.get_width()
                def gold_near(x, y):
                    return sum(1 for dy in range(-30, 31, 3) for dx in range(-30, 31, 3)
                               if (lambda p: p[0] > 150 and p[1] > 110 and p[2] < p[1] - 60)(
                                   px[(y + dy) * w + x + dx]))
                self.assertGreater(gold_near(int(596 * fx), int(364 * fy)), 5, "the chest at its place")
                self.assertEqual(gold_near(int(596 * (1 - fx)), int(364 * fy)), 0, "the other side is free")

    def test_the_mini_map_is_the_kingdom_s_diamond_and_its_fog_tints_the_zones(self):
        surface = drawn("bg_mini_map.png", (1024, 1024))
        self.assertEqual((surface.get_width(), surface.get_height()), (1024, 1024))
        px = pixels(surface)
        at = lambda x, y: px[y * 1024 + x]
        for x, y in ((512, 512), (512, 270), (20, 512), (1004, 512), (512, 754), (300, 512)):
            self.assertEqual(at(x, y)[3], 255, f"the ground at {x}, {y}")
        for x, y in ((10, 10), (512, 240), (512, 790), (200, 300), (900, 800)):
            self.assertEqual(at(x, y)[3], 0, f"nothing outside the diamond at {x}, {y}")
        fog = drawn("bg_mini_fog.png", (1024, 512))
        self.assertEqual((fog.get_width(), fog.get_height()), (1024, 512))
        tints = pixels(fog)
        self.assertTrue(0 < tints[256 * 1024 + 512][3] < 255, "see-through over the map")
        self.assertEqual(tints[5 * 1024 + 5][3], 0)

    def test_two_unmarked_emblems_of_a_screen_rarely_draw_the_same_picture(self):
        def alike(names):
            seen, pairs = {}, []
            for n in names:
                data = png_bytes_of(drawn(n, (64, 64)))
                if data in seen:
                    pairs.append((seen[data], n))
                seen.setdefault(data, n)
            return pairs

        # A family numbered in a row (the chat's 48 expressions, the events'
        # banners) never repeats a picture; unrelated names seldom do.
        self.assertEqual(alike([f"icon_gif{i}.png" for i in range(1, 49)]), [])
        self.assertEqual(alike([f"icon_activity_display_{i}.png" for i in range(150, 160)]), [])
        loose = ["NPC.png", "UI_hand.png", "ball.png", "indicator.png", "spinner.png", "load.png", "icon_hot.png",
                 "icon_idle.png", "icon_pieces.png", "icon_capacity.png", "icon_collect.png", "icon_drect.png"]
        self.assertTrue(all(uiart.emblem_mark(n) is None for n in loose))
        self.assertLessEqual(len(alike(loose)), 1)

    def test_a_mark_on_a_button_every_layout_stretches_stays_in_the_centre_third(self):
        # The engine stretches a picture with no insets by its thirds: a mark
        # reaching into the edges would be torn when the box's shape differs.
        for name, size in (("btn_skill.png", (70, 70)), ("btn_info.png", (44, 44)), ("btn_rename.png", (60, 60))):
            with self.subTest(name=name):
                t = uiart.traits_of(name, size, stretched={"btn_skill.png", "btn_info.png"})
                s = uiart.picture(t)
                w, h = s.get_width(), s.get_height()
                px = pixels(s)
                light = [(x, y) for y in range(h) for x in range(w) if min(px[y * w + x][:3]) > 200]
                self.assertTrue(light)
                inside = all(w / 3 <= x < 2 * w / 3 and h / 3 <= y < 2 * h / 3 for x, y in light)
                self.assertEqual(inside, name != "btn_rename.png", "only a stretched button's mark is kept small")
        self.assertEqual(uiart.traits_of("btn_skill.png", (70, 70), stretched={"btn_skill.png"})["size"], (48, 40))

    def test_the_player_page_s_bottom_strip_is_a_bar_as_wide_as_the_design(self):
        self.assertEqual(uiart.kind_of("hero_view_bottom_btn.png"), "panel")
        own = {n: size for n, _ways, size in uiart.OWN_NAMES}
        self.assertEqual(uiart.traits_of("hero_view_bottom_btn.png", uiart.parse_size(own["hero_view_bottom_btn.png"]),
                                         stretched=set())["size"], (640, 120))

    def test_the_mail_report_s_locks_are_drawn_large_for_the_empty_cell_they_stand_alone_on(self):
        own = {n: size for n, _ways, size in uiart.OWN_NAMES}
        for name in ("img_blue_lock.png", "img_yellow_lock.png"):
            with self.subTest(name=name):
                traits = uiart.traits_of(name, uiart.parse_size(own[name]))
                self.assertEqual((traits["kind"], traits["size"]), ("lock", (64, 64)))

    def test_a_marked_button_the_code_shows_only_in_squares_is_drawn_square(self):
        # Scaled whole into its 40- to 56-point squares, a wider picture
        # squeezed its question mark.
        w, h = uiart.traits_of("btn_node.png", None, set())["size"]
        self.assertEqual(w, h)
        self.assertGreaterEqual(w, 56)

    def test_a_listed_size_is_kept_and_a_stretched_one_is_drawn_small(self):
        self.assertEqual(uiart.traits_of("icon_pve_1.png", (70, 50))["size"], (70, 50))
        self.assertEqual(uiart.traits_of("common_bk_1.png", (640, 960))["size"], uiart.DEFAULT_SIZE["panel"])
        self.assertEqual(uiart.traits_of("icon_huge.png", (2000, 1200))["size"], uiart.MAX_SIDE)
        # Where layouts show a stretched kind plainly, it is drawn at its size.
        self.assertEqual(uiart.traits_of("common_bk_1.png", (640, 960), stretched=set())["size"], (640, 960))
        self.assertEqual(uiart.traits_of("common_bk_1.png", (640, 960), stretched={"common_bk_1.png"})["size"],
                         uiart.DEFAULT_SIZE["panel"])


class TheTreesLayouts(unittest.TestCase):
    """The source tree's layouts against the pictures drawn for them."""

    ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

    def listed_sizes(self):
        """{name: (w, h)} of the list of names the tree gives."""
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "artnames.tsv")
            tool = os.path.join(self.ROOT, "tools", "artnames", "artnames.py")
            subprocess.run([sys.executable, tool, "--src", self.ROOT, "--out", out], check=True,
                           stdout=subprocess.DEVNULL)
            sizes = {}
            with open(out, encoding="utf-8") as f:
                for line in f:
                    fields = line.rstrip("\n").split("\t")
                    if not line.startswith("#") and len(fields) > 3:
                        sizes[fields[0]] = uiart.parse_size(fields[3])
            return sizes

    def test_a_stretched_picture_keeps_its_mark_and_its_corners_whole(self):
        # The engine keeps a picture's outer thirds and shrinks its middle to
        # fit a smaller box: a cross, a plus, a letter or an emblem's face,
        # which stand in that middle, are squeezed (to a sliver where the box
        # is near two thirds of the picture). Scaled whole they keep shape.
        sizes = self.listed_sizes()
        stretched = uiart.layout_stretches(self.ROOT)
        boxes = uiart.stretch_boxes(self.ROOT)
        plain = uiart.plain_button_pictures(self.ROOT)
        squeezed, thinned = [], []

        def marked(traits):
            kind = traits["kind"]
            return kind in uiart.MARKS or kind == "emblem" or (
                kind in ("button", "tab") and uiart.button_mark(traits["name"]) is not None)

        def walk(node, where):
            if isinstance(node, dict):
                size = node.get("size")
                if isinstance(size, list) and not node.get("capInsets"):
                    for key in ("normal", "pressed", "disabled", "image", "texture"):
                        value = node.get(key)
                        if not isinstance(value, str) or not value.endswith(".png"):
                            continue
                        name = value.lstrip("#")
                        # A plain button's picture is drawn by its thirds in
                        # every box, "scale9" or not.
                        if node.get("scale9") is not True and name not in plain:
                            continue
                        traits = uiart.traits_of(name, sizes.get(name), stretched, boxes)
                        w, h = traits["size"]
                        if marked(traits) and (size[0] < w or size[1] < h):
                            squeezed.append(f"{where} {node.get('name')}: {name} {w}x{h} in {size[0]}x{size[1]}")
                            break
                        # A plain button's corners, a third of it each way,
                        # are shrunk with its rim where two exceed the box.
                        if traits["kind"] == "button" and not marked(traits) and name in boxes and (
                                3 * size[0] < 2 * w or 3 * size[1] < 2 * h):
                            thinned.append(f"{where} {node.get('name')}: {name} {w}x{h} in {size[0]}x{size[1]}")
                            break
                for value in node.values():
                    walk(value, where)
            elif isinstance(node, list):
                for value in node:
                    walk(value, where)

        folder = os.path.join(self.ROOT, "res", "layout")
        for root, _dirs, names in sorted(os.walk(folder)):
            for n in sorted(names):
                try:
                    with open(os.path.join(root, n), encoding="utf-8") as f:
                        doc = json.load(f)
                except (ValueError, OSError, UnicodeDecodeError):
                    continue
                walk(doc, os.path.relpath(os.path.join(root, n), folder))
        self.assertEqual(squeezed, [], "\n".join(squeezed))
        self.assertEqual(thinned, [], "\n".join(thinned))


    def test_the_plain_buttons_the_client_draws_by_thirds_fit_every_box_the_code_shows_them_in_too(self):
        # The code shows these pictures too, in boxes no layout names (a
        # button sized by its row): drawn small, they keep their corners and
        # rim in any box of the layouts' and grow by their thirds in larger
        # ones, so none keeps the large size a button with no size once took.
        plain = uiart.plain_button_pictures(self.ROOT)
        self.assertIn("button_confirm_normal_1.png", plain)
        sizes = self.listed_sizes()
        boxes = uiart.stretch_boxes(self.ROOT)
        for name in sorted(plain):
            with self.subTest(name=name):
                self.assertIn(name, boxes)
                w, h = uiart.traits_of(name, sizes.get(name), uiart.layout_stretches(self.ROOT), boxes)["size"]
                bw, bh = boxes[name]
                # Its two corners, a third of it each way, fit the box.
                self.assertLessEqual(2 * w, 3 * bw)
                self.assertLessEqual(2 * h, 3 * bh)


class PicturesOfTheirPlace(unittest.TestCase):
    """Pictures drawn for what their place shows, whatever their words say."""

    def test_a_colour_word_shows_in_the_picture_and_a_named_button_has_a_body(self):
        def opaque(name, size):
            s = drawn(name, size)
            return s.get_width(), s.get_height(), [p for p in pixels(s) if p[3] == 255]

        def mean(px):
            return tuple(sum(p[i] for p in px) / len(px) for i in range(3))

        # The quality frames by the colour the code names them with: the
        # lowest is "gray" (its "_2" drawn green took the number for it).
        for name, ok in (("frame_gray_2.png", lambda r, g, b: max(r, g, b) - min(r, g, b) < 24),
                         ("frame_green_2.png", lambda r, g, b: g > r + 40 and g > b + 40),
                         ("frame_blue_1.png", lambda r, g, b: b > r + 60),
                         ("img_blue_lock.png", lambda r, g, b: b > r + 60 and b > g + 30),
                         ("img_yellow_lock.png", lambda r, g, b: r > b + 100 and g > b + 80),
                         ("icon_arrow_green.png", lambda r, g, b: g > r + 40 and g > b + 40)):
            with self.subTest(name=name):
                _w, _h, px = opaque(name, (110, 110) if name.startswith("frame") else None)
                self.assertTrue(px)
                self.assertTrue(ok(*mean(px)), mean(px))
        # Buttons named by their mark are a button's body bearing it, in the
        # colour the name says (blue when it says none).
        for name, size, colour in (("btn_close.png", (56, 56), "blue"), ("btn_gold_close1.png", (64, 64), "gold"),
                                   ("btn_add.png", (56, 56), "blue"), ("btn_minus_normal.png", (60, 60), "blue")):
            with self.subTest(name=name):
                s = drawn(name, size)
                w, h = s.get_width(), s.get_height()
                px = pixels(s)
                body = px[(h // 2) * w + 6]
                self.assertEqual(body[3], 255, "a body under the mark")
                want = [round(c * 255) for c in look.BUTTON[colour]]
                self.assertLess(max(abs(a - b) for a, b in zip(body[:3], want)), 40, (body, want))
                light = sum(1 for y in range(h // 3, 2 * h // 3) for x in range(w // 3, 2 * w // 3)
                            if min(px[y * w + x][:3]) > 200)
                self.assertGreater(light, 20, "its mark")
        # An emblem's face is the colour its name says, as a button's body,
        # where a name with none takes a colour of its own.
        for name, colour in (("quest_icon_green.png", "green"), ("redEnvelopes.png", "red"),
                             ("icon_pop_cancel.png", "red"), ("icon_gold.png", "gold"),
                             ("icon_alliance_pay.png", "gold"), ("icon_blue_shield.png", "blue"),
                             ("icon_yellow_shield.png", "yellow")):
            with self.subTest(name=name):
                self.assertEqual(uiart.kind_of(name), "emblem")
                # The face between the mark and the brass ring.
                face = pixels(drawn(name, (64, 64)))[9 * 64 + 32]
                want = [round(c * 255) for c in look.BUTTON[colour]]
                self.assertLess(max(abs(a - b) for a, b in zip(face[:3], want)), 8, (face, want))

    def test_a_loading_spinner_is_drawn_and_its_turning_shows(self):
        s = drawn("downLoad.png")
        w, h = s.get_width(), s.get_height()
        px = pixels(s)
        alphas = [p[3] for p in px]
        self.assertGreater(sum(1 for a in alphas if a > 200), 20)
        # It turns over the avatar it waits for, which shows through its middle.
        self.assertEqual(px[(h // 2) * w + w // 2][3], 0)
        # Its bright dot has a dark rim, so it reads on a light face too.
        column = [px[y * w + w // 2] for y in range(h // 2)]
        self.assertTrue(any(p[3] > 150 and max(p[:3]) < 80 for p in column))
        # A quarter turn gives another picture: the code turns it by quarters.
        grid = [px[i:i + w] for i in range(0, len(px), w)]
        turned = [[grid[w - 1 - x][y] for x in range(w)] for y in range(h)]
        self.assertNotEqual([p for row in turned for p in row], px)

    def test_the_campaign_s_mark_between_zones_is_a_trail_along_the_way_the_code_turns_it_by(self):
        # A small chevron there read as a stray mark: the mark is a row of
        # steps along the picture's diagonal at the trail's angle, which the
        # code turns onto the step from one zone to the next.
        s = drawn("img_chapter_arrow.png")
        w, h = s.get_width(), s.get_height()
        self.assertEqual((w, h), uiart.DEFAULT_SIZE["trail"])
        px = pixels(s)
        seen = [(x - w / 2, h / 2 - y) for y in range(h) for x in range(w) if px[y * w + x][3] > 128]
        a = math.radians(uiart.TRAIL_ANGLE)
        along = [x * math.cos(a) + y * math.sin(a) for x, y in seen]
        across = [abs(-x * math.sin(a) + y * math.cos(a)) for x, y in seen]
        # long along its way, narrow across it, and reaching further back
        # to the last zone than on to its head
        self.assertGreater(max(along) - min(along), 0.6 * math.hypot(w, h) / 2)
        self.assertLess(max(across), 0.25 * (max(along) - min(along)))
        self.assertGreater(-min(along), max(along))
        # a trail of steps: gaps along its middle line
        line = [px[int(h / 2 - t * math.sin(a)) * w + int(w / 2 + t * math.cos(a))][3] for t in range(-60, 30)]
        self.assertIn(0, line)
        self.assertGreater(sum(1 for v in line if v > 200), 30)

    def test_the_chapter_cell_s_board_is_open_where_its_picture_or_a_closed_chapter_s_grey_copy_lies(self):
        # The closed chapter's grey copy lies behind the board: a whole board
        # hid it and the cell stood empty.
        s = drawn("pve_chapter_bg.png", (620, 190))
        w, h = s.get_width(), s.get_height()
        px = pixels(s)
        for x, y in ((w // 2, h // 2), (30, 30), (w - 30, h - 30)):
            self.assertEqual(px[y * w + x][3], 0, (x, y))
        for x, y in ((w // 2, 3), (3, h // 2), (w - 4, h // 2)):
            self.assertGreater(px[y * w + x][3], 200, (x, y))

    def test_a_tech_card_body_is_opaque_around_the_window_its_picture_shows_through(self):
        # Drawn as a hollow rim, the card let the screen through behind its
        # name and figures; stretched from a small picture, it blurred.
        for n in range(1, 7):
            s = drawn(f"icon_sci_card_{n}.png", (180, 253))
            self.assertEqual((s.get_width(), s.get_height()), uiart.SCIENCE_CARD_SIZE)
            px = pixels(s)
            w = s.get_width()
            wx, wy, ww, wh = uiart.SCIENCE_CARD_WINDOW
            with self.subTest(card=n):
                # The name band, the foot under the figures and the sides.
                for x, y in ((w // 2, 30), (w // 2, 420), (w // 2, 480), (15, 250), (w - 15, 250)):
                    self.assertEqual(px[y * w + x][3], 255, (x, y))
                self.assertEqual(px[(wy + wh // 2) * w + wx + ww // 2][3], 0)
        self.assertNotEqual(pixels(drawn("icon_sci_card_2.png")), pixels(drawn("icon_sci_card_4.png")))

    def test_a_page_of_the_newcomer_event_and_the_packs_shows_its_subject_where_the_bubble_leaves_room(self):
        pages = {n: drawn(f"icon_purchase_bg_{n}.png") for n in range(1, 5)}
        for n, s in pages.items():
            self.assertEqual((s.get_width(), s.get_height()), (596, 364))
            px = pixels(s)
            w, h = s.get_width(), s.get_height()
            # Opaque inside its rounded corners.
            self.assertTrue(all(px[y * w + x][3] == 255 for y in range(12, h - 12, 20) for x in range(12, w - 12, 20)))

            def busy(x0, x1):
                # How much a half differs along its middle row: the subject's
                # face and its mark, or the plain sky.
                row = [px[(h // 2) * w + x] for x in range(x0, x1)]
                return len({p[:3] for p in row})
            side = uiart.PROMO_PAGES[n][1]
            left, right = busy(0, w // 2), busy(w // 2, w)
            with self.subTest(page=n):
                self.assertGreater(left if side == "left" else right, 2 * (right if side == "left" else left))
                # The title's band at the top stays dark for its white text.
                top = [px[20 * w + x] for x in range(40, w - 40, 10)]
                self.assertTrue(all(contrast([1, 1, 1], [c / 255 for c in p[:3]]) >= 4.5 for p in top))
        self.assertEqual(len({tuple(pixels(s)) for s in pages.values()}), 4)

    def test_each_empty_equipment_slot_shows_the_piece_it_takes(self):
        # Their names' words made a crescent, a square, a sword and two
        # hexagons of the six slots.
        faces = {name: tuple(pixels(drawn(name))) for name in uiart.EQUIP_SLOTS}
        self.assertEqual(len(set(faces.values())), len(uiart.EQUIP_SLOTS))
        for name in uiart.EQUIP_SLOTS:
            self.assertEqual(uiart.traits_of(name)["size"], (100, 100))

    def test_each_building_s_and_resource_s_emblem_bears_its_own_glyph(self):
        # A numbered family's fallback marks gave the wheel's buildings stars,
        # squares and houses that said nothing of them.
        faces = {}
        for building in uiart.BUILDING_GLYPHS:
            name = f"circle_{building}.png"
            self.assertIsNotNone(uiart.building_glyph(name))
            faces[building] = pixels(drawn(name, (120, 120)))
        # The middle, where the glyph stands, differs between any two.
        middles = {b: tuple(p[:3] for i, p in enumerate(px) if 40 <= i % 120 < 80 and 40 <= i // 120 < 80)
                   for b, px in faces.items()}
        self.assertEqual(len(set(middles.values())), len(uiart.BUILDING_GLYPHS))
        self.assertIsNone(uiart.building_glyph("circle_bg_small.png"))
        # The draw's gold and silver prices stand side by side.
        self.assertNotEqual(pixels(drawn("gold_small_hd.png")), pixels(drawn("silver_hd.png")))
        self.assertIsNotNone(uiart.building_glyph("food_hd.png"))

    def test_each_language_plate_shows_its_own_script_in_a_font_that_holds_it(self):
        # The settings' four choices showed a gear, a star, a sword and
        # chevrons: a player who switched by mistake could not find his own.
        scripts = {"ar": "ARABIC", "en": "LATIN", "ru": "CYRILLIC", "zh": "CJK"}
        faces = {}
        for name, (sample, family) in uiart.LANGUAGE_PLATES.items():
            script = scripts[re.match(r"icon_language_(\w+)\.png$", name).group(1)]
            s = drawn(name, (105, 77))
            w, h = s.get_width(), s.get_height()
            with self.subTest(name=name):
                self.assertEqual(uiart.traits_of(name)["kind"], "language")
                self.assertEqual((w, h), (150, 110))
                self.assertTrue(all(unicodedata.name(c).startswith(script) for c in sample), sample)
                # Every letter is a glyph of the font, none the missing-glyph box.
                cr = cairo.Context(shapes.surface(4, 4))
                cr.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
                glyphs, _clusters, _flags = cr.get_scaled_font().text_to_glyphs(0, 0, sample, True)
                self.assertEqual(len(glyphs), len(sample))
                self.assertNotIn(0, [g[0] for g in glyphs])
                # The letters stand white in the plate's middle.
                px = pixels(s)
                ink = sum(1 for y in range(h // 4, 3 * h // 4) for x in range(w // 5, 4 * w // 5)
                          if min(px[y * w + x][:3]) > 220)
                self.assertGreater(ink, w * h // 40)
            faces[name] = tuple(px)
        self.assertEqual(len(set(faces.values())), 4)

    def test_the_chosen_cell_s_ring_leaves_the_cell_s_piece_in_view(self):
        # The grids' mark was a sword over the chosen helmet; the tech card's
        # mark of a card in use a glow that washed the card out.
        for name, size in (("equip_selected_bk.png", (132, 132)), ("icon_card_select.png", (360, 505)),
                           ("icon_sci_skill_select.png", (84, 84))):
            s = drawn(name)
            px = pixels(s)
            w, h = s.get_width(), s.get_height()
            with self.subTest(name=name):
                self.assertEqual((w, h), size)
                self.assertEqual(px[(h // 2) * w + w // 2][3], 0)
                self.assertGreater(px[(h // 2) * w + 6][3], 128)


class Build(unittest.TestCase):
    """The whole run on a source tree of a few files."""

    NAMES = [
        ("# name", "kind", "ways", "size", "sites"),
        ("btn_blue_normal.png", "interface", "frame", "120x50", "x.cpp:1"),
        ("btn_blue_pressed.png", "interface", "frame,file", "120x50", "x.cpp:2"),
        ("common_bk_1.png", "interface", "frame", "640x960", "a.json:3"),
        ("vip_3.png", "interface", "frame", "", "b.cpp:4"),
        ("logo/gear_1.png", "interface", "file", "", "c.cpp:5"),
        ("shipped.png", "interface", "frame,file", "", "d.cpp:6"),
        ("in_a_sheet.png", "interface", "frame", "", "e.cpp:7"),
        ("item_100.png", "object", "frame", "", "f.cpp:8"),
        ("recharge.plist", "interface", "sheet", "", "g.cpp:9"),
        ("icon_bottom_btn1.png", "interface", "file", "180x60", "h.cpp:10"),
        ("cloud_left.png", "interface", "frame", "40x40", "res/armature/cloud.json:3"),
        ("beijing.png", "interface", "frame", "64x96", "i.cpp:11"),
    ]

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "build", "res")
        os.makedirs(os.path.join(self.src, "res"))
        os.makedirs(self.out)
        with open(os.path.join(self.src, "res", "shipped.png"), "wb") as f:
            f.write(uiart.png_bytes(shapes.surface(4, 4)))
        with open(os.path.join(self.src, "res", "old.plist"), "w") as f:
            json.dump({"frames": {"in_a_sheet.png": [0, 0, 4, 4]}, "texture": "shipped.png"}, f)
        self.names = os.path.join(self.tmp.name, "names.tsv")
        with open(self.names, "w") as f:
            f.write("".join("\t".join(row) + "\n" for row in self.NAMES))

    def tearDown(self):
        self.tmp.cleanup()

    def run_uiart(self, *extra):
        uiart.main(["--names", self.names, "--src", self.src, "--out", self.out, "--jobs", "2", *extra])

    def sheets(self):
        out = {}
        for s in uiart.SHEETS + sorted(set(uiart.EARLY_FRAMES.values())):
            with open(os.path.join(self.out, s + ".plist")) as f:
                out[s] = json.load(f)
        return out

    def test_each_frame_is_in_one_sheet_inside_its_texture_and_apart_from_the_others(self):
        self.run_uiart()
        seen = {}
        for sheet, doc in self.sheets().items():
            tw, th = png_size(os.path.join(self.out, doc["texture"]))
            boxes = []
            for name, (x, y, w, h) in doc["frames"].items():
                self.assertNotIn(name, seen, f"{name} in {sheet} and {seen.get(name)}")
                seen[name] = sheet
                self.assertTrue(0 <= x and 0 <= y and x + w <= tw and y + h <= th, (sheet, name))
                for (bx, by, bw, bh) in boxes:
                    self.assertFalse(x < bx + bw and bx < x + w and y < by + bh and by < y + h, (sheet, name))
                boxes.append((x, y, w, h))
        # Interface names asked as frames, but none a shipped sheet holds.
        self.assertLessEqual({"btn_blue_normal.png", "btn_blue_pressed.png", "common_bk_1.png", "vip_3.png",
                              "shipped.png"}, set(seen))
        self.assertFalse({"in_a_sheet.png", "item_100.png", "logo/gear_1.png", "cloud_left.png"} & set(seen))
        # The update scene's background is in the update scene's own sheet.
        self.assertEqual(seen["beijing.png"], uiart.EARLY_FRAMES["beijing.png"])

    def test_files_screen_sheets_and_what_the_sources_ship(self):
        self.run_uiart()
        self.assertTrue(os.path.isfile(os.path.join(self.out, "btn_blue_pressed.png")))
        self.assertEqual(png_size(os.path.join(self.out, "btn_blue_pressed.png")), (120, 50))
        self.assertTrue(os.path.isfile(os.path.join(self.out, "logo", "gear_1.png")))
        # The main scene's own pictures keep the size it shows them at.
        self.assertEqual(png_size(os.path.join(self.out, "icon_bottom_btn1.png")), (80, 76))
        self.assertFalse(os.path.exists(os.path.join(self.out, "shipped.png")))
        self.assertFalse(os.path.exists(os.path.join(self.out, "item_100.png")))
        for sheet in set(uiart.SCREEN_SHEETS) - set(uiart.EARLY_FRAMES.values()):
            with open(os.path.join(self.out, sheet + ".plist")) as f:
                doc = json.load(f)
            self.assertEqual(doc["frames"], {})
            self.assertTrue(os.path.isfile(os.path.join(self.out, doc["texture"])))

    def test_a_second_run_with_nothing_changed_writes_nothing(self):
        self.run_uiart()
        stamp = {n: os.stat(os.path.join(self.out, n)).st_mtime_ns for n in os.listdir(self.out)
                 if os.path.isfile(os.path.join(self.out, n))}
        self.run_uiart()
        for n, t in stamp.items():
            self.assertEqual(os.stat(os.path.join(self.out, n)).st_mtime_ns, t, n)

    def test_writing_a_name_the_sources_ship_or_through_a_link_fails_naming_it(self):
        writer = uiart.Writer(self.out, {"shipped.png"})
        with self.assertRaisesRegex(SystemExit, "shipped.png"):
            writer.write("shipped.png", b"x")
        os.symlink(os.path.join(self.src, "res"), os.path.join(self.out, "linked"))
        with self.assertRaisesRegex(SystemExit, "linked/a.png"):
            writer.write("linked/a.png", b"x")
        self.assertFalse(os.path.exists(os.path.join(self.src, "res", "a.png")))

    def test_a_malformed_line_is_named_by_its_number(self):
        for line in ("no_tabs.png\n", "a.png\tinterface\tframe\t12 by 4\tx:1\n"):
            with self.subTest(line=line):
                with open(self.names, "w") as f:
                    f.write("# header\nok.png\tinterface\tframe\t\tx:1\n" + line)
                with self.assertRaisesRegex(SystemExit, r"names.tsv:3"):
                    self.run_uiart()


class SheetsTheScreensLoad(unittest.TestCase):
    def test_every_sheet_of_an_interface_set_and_a_texture_group_is_one_this_generator_writes(self):
        # A set names its sheets by file ("slotmachine" loads
        # "slotMachineTp.plist"), so a name kept here must be the file's.
        path = os.path.join(HERE, "..", "..", "src", "app", "resmgr", "ResLoadMgr.cpp")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        sets = text[text.index("atlasSets()"):]
        files = set(re.findall(r'"([A-Za-z0-9_]+)\.plist"', sets[:sets.index("return table;")]))
        general = text[text.index('t["general"]'):text.index('t["login"]')]
        groups = set(re.findall(r'sheet\("([A-Za-z0-9_]+)"', general)) | {"pveTP"}
        written = set(uiart.SHEETS) | set(uiart.SCREEN_SHEETS) | set(uiart.own_sheets())
        self.assertTrue(files)
        self.assertEqual(files - written, set())
        self.assertEqual(groups - written, set())


class GroupSheets(unittest.TestCase):
    """The sheets the texture groups and the cloud transition load by name."""

    NAMES = [
        ("throne_seat.png", "interface", "frame", "", "src/app/views/throne/Seat.cpp:3"),
        ("throne_row.png", "interface", "frame", "", "res/layout/throne_row.json:4"),
        ("shared_mark.png", "interface", "frame", "", "src/app/views/throne/Seat.cpp:5;src/app/views/mail/M.cpp:2"),
        ("loose_row.png", "interface", "frame", "", "res/layout/nobody_names.json:4"),
        ("often.png", "interface", "frame", "",
         ";".join(f"src/app/views/chests/C{i}.cpp:1" for i in range(uiart.LISTED_SITES))),
        ("Cloud_Guochang_left.png", "interface", "frame", "440x1136", "res/armature/Cloud_Guochang.json:12"),
        ("Cloud_Guochang_right.png", "interface", "frame", "440x1136", "res/armature/Cloud_Guochang.json:29"),
        ("Cloud_Guochang0.plist", "interface", "sheet", "", "src/app/kit/Cloud.h:36"),
        ("Cloud_Guochang0.png", "interface", "file", "", "src/app/kit/Cloud.h:37"),
        ("effects.plist", "interface", "sheet", "", "src/app/resmgr/R.cpp:36"),
        ("effects.png", "interface", "file", "", "src/app/resmgr/R.cpp:36"),
        ("boom.png", "interface", "file", "", "src/app/views/campaign/P.cpp:60"),
    ]

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "build", "res")
        os.makedirs(os.path.join(self.src, "res", "battle"))
        os.makedirs(os.path.join(self.src, "src", "app", "views", "throne"))
        os.makedirs(self.out)
        with open(os.path.join(self.src, "src", "app", "views", "throne", "Seat.cpp"), "w") as f:
            f.write('auto row = load("throne_row.json");\n')
        # A shipped sheet over a texture in a folder, which the code loads
        # with the texture of its stem.
        self.boom = uiart.png_bytes(shapes.surface(6, 2))
        with open(os.path.join(self.src, "res", "battle", "boom.png"), "wb") as f:
            f.write(self.boom)
        with open(os.path.join(self.src, "res", "boom.plist"), "w") as f:
            json.dump({"frames": {"boom_1.png": [0, 0, 3, 2]}, "texture": "battle/boom.png"}, f)
        names = os.path.join(self.tmp.name, "names.tsv")
        with open(names, "w") as f:
            f.write("".join("\t".join(row) + "\n" for row in self.NAMES))
        uiart.main(["--names", names, "--src", self.src, "--out", self.out, "--jobs", "2"])

    def tearDown(self):
        self.tmp.cleanup()

    def sheet(self, name):
        with open(os.path.join(self.out, name + ".plist")) as f:
            doc = json.load(f)
        self.assertTrue(os.path.isfile(os.path.join(self.out, doc["texture"])), name)
        return doc

    def test_a_frame_asked_only_by_a_feature_is_in_its_group_s_sheet(self):
        where = {}
        for sheet in uiart.SHEETS + uiart.own_sheets():
            for frame in self.sheet(sheet)["frames"]:
                self.assertNotIn(frame, where, f"{frame} in {sheet} and {where.get(frame)}")
                where[frame] = sheet
        cases = [
            ("throne_seat.png", "throne"),
            ("throne_row.png", "throne"),  # a layout only the throne's code loads
            ("Cloud_Guochang_left.png", uiart.CLOUD_SHEET),
            ("Cloud_Guochang_right.png", uiart.CLOUD_SHEET),
        ]
        for frame, sheet in cases:
            self.assertEqual(where.get(frame), sheet, frame)
        # Asked elsewhere too, by a layout no code names, or at as many
        # places as the list keeps: the login's sheets, loaded first.
        for frame in ("shared_mark.png", "loose_row.png", "often.png"):
            self.assertIn(where.get(frame), uiart.SHEETS, frame)
        for sheet in ("commonUpdate", "scale9Sprite", "treasureboxTP", "pveTP"):
            self.assertEqual(self.sheet(sheet)["texture"], sheet + ".png")

    def test_the_clouds_cover_the_tall_screen_and_their_texture_is_the_sheet_s(self):
        doc = self.sheet(uiart.CLOUD_SHEET)
        self.assertEqual(doc["texture"], "Cloud_Guochang0.png")
        self.assertEqual(doc["frames"]["Cloud_Guochang_left.png"][2:], [440, 1136])
        tw, th = png_size(os.path.join(self.out, "Cloud_Guochang0.png"))
        self.assertGreaterEqual(th, 1136)
        left = drawn("Cloud_Guochang_left.png", (440, 1136))
        right = drawn("Cloud_Guochang_right.png", (440, 1136))
        # The halves meet in the middle: each is open on its outer side.
        self.assertGreater(pixels(left)[220 * 440 + 5][3], 200)
        self.assertEqual(pixels(left)[220 * 440 + 435][3], 0)
        self.assertEqual(pixels(right)[220 * 440 + 4][3], 0)
        self.assertGreater(pixels(right)[220 * 440 + 434][3], 200)

    def test_a_texture_of_a_named_sheet_is_never_a_drawn_picture(self):
        # Another generator's sheet: its texture is that generator's.
        self.assertFalse(os.path.exists(os.path.join(self.out, "effects.png")))
        # A shipped sheet's texture, under the name the code loads it by.
        with open(os.path.join(self.out, "boom.png"), "rb") as f:
            self.assertEqual(f.read(), self.boom)


if __name__ == "__main__":
    unittest.main()
