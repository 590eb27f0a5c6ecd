#!/usr/bin/python3
"""Draws every interface picture of the list of names into the build's res/.

    uiart.py --names build/art/artnames.tsv --src SOURCE_TREE --out build/res [--stamp FILE]

A picture's kind (panel, button, bar, digit...) is read from the words of its
name (KIND_WORDS), its size from the list's size column or the kind's
default. Frames go into the five sheets the login screen loads for the whole
run, a name asked as a file becomes a file at the top of the output, and a
sheet a screen loads by name gets an empty but valid frame list (a frame in
two sheets would vanish for every screen when one of them is unloaded).
A name the source tree's res/ already ships is never drawn; writing over
one fails. Files are rewritten only when their bytes change. docs/art.md
describes the look.
"""
import argparse
import hashlib
import io
import json
import math
import multiprocessing
import os
import random
import re
import sys
import zlib

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import look  # noqa: E402

from owned import WORLD_FRAMES  # noqa: E402  the world's sheets draw these
import glyphs  # noqa: E402  the objects' glyphs, for the events' banners
import shapes  # noqa: E402

# The sheets the login screen loads for the whole run: every interface frame
# is in exactly one of them.
SHEETS = ["commonTP", "newCommonTp", "CommonPerfect", "newCommonPerfect", "fortressTP"]
SHEET_WIDTH = 1024
# Frames asked before the five sheets are loaded sit in the sheet of the
# scene that asks them.
EARLY_FRAMES = {"beijing.png": "NewAnimation0"}
# Sheets a screen loads (and unloads) by name while it is open.
SCREEN_SHEETS = [
    "loginTP", "NewAnimation0", "recharge", "heroview", "dailyEffect", "mail", "mailTP", "warReport", "loading",
    "lottery", "taitanTP", "rank", "minimapTP", "limitchallenge", "medal", "slotMachineTp", "activityTP",
    "troopIntensive", "ArmyProductTP", "monthCardTP", "chatviewTP", "vipBuffTP", "research", "taitanCardTP",
    "forgeview", "techTP", "ranktp", "armytp",
]

# Sheets the texture groups load (and the cloud transition by name), each
# over the texture it is loaded with. A frame goes into one of them when
# every place that asks for it is in the sheet's feature (its code folders,
# or layouts only they load): those screens open only in the main scene,
# after the groups are in. Every other frame stays in SHEETS, which the login
# and update scenes need before any group loads; a sheet without a feature
# of its own is a valid empty list over its texture.
GROUP_SHEETS = {
    "throne": ["src/app/views/throne"],
    "treasureboxTP": ["src/app/views/chests"],
    "pveTP": ["src/app/views/campaign"],
    "commonUpdate": [],
    "scale9Sprite": [],
}
# The cloud transition loads its sheet each time it shows, so its clouds are
# there whichever groups are loaded: the frames of its armature.
CLOUD_SHEET, CLOUD_FRAMES = "Cloud_Guochang0", "Cloud_Guochang_"
# The list keeps this many places a name is asked; a name with as many may be
# asked elsewhere too.
LISTED_SITES = 5

# Pictures the main scene shows at their natural size, drawn whether or not
# a list names them: the bottom bar, the side columns and the header's
# frames; and the update scene's background.
OWN_NAMES = [
    ("icon_bottom_btn1.png", "file", "80x76"), ("icon_pve_1.png", "file", "48x48"),
    ("icon_bag1.png", "file", "48x48"), ("icon_alliance1.png", "file", "48x48"),
    ("icon_mail1.png", "file", "48x48"), ("icon_box_btn1.png", "file", "48x48"),
    ("icon_home_bg.png", "file", "124x124"), ("icon_world_1.png", "file", "96x96"),
    ("icon_back_city_1.png", "file", "96x96"), ("icon_do_building.png", "file", "64x64"),
    ("icon_todo_academy.png", "file,frame", "64x64"), ("icon_march.png", "file", "64x64"),
    ("img_bottom_light.png", "file", "10x10"), ("icon_chat_kingdom.png", "file", "30x30"),
    ("icon_chat_alliance.png", "file", "30x30"), ("total_activity_btn.png", "file", "100x100"),
    ("icon_help_blue_btn.png", "file", "96x96"), ("icon_alliance_activity.png", "file", "100x100"),
    ("icon_hero_talent.png", "file", "96x96"), ("bg_btn_hero_talent.png", "file", "96x96"),
    ("btn_hero_talent.png", "file", "80x80"), ("icon_alliance_help.png", "file", "96x96"),
    ("icon_invite_code.png", "file", "96x96"),
    ("icon_recharge_emblem.png", "file", "100x100"), ("btnList_bk.png", "file,frame", "80x80"),
    ("btn_mini_map.png", "file", "56x56"), ("icon_todo_btn.png", "file", "64x64"),
    ("icon_alliance_discuss.png", "file", "64x64"), ("icon_sign.png", "file", "64x64"),
    ("head_frame.png", "file", "104x104"), ("power_bg.png", "file", "200x40"),
    ("btn_recharge.png", "file", "60x44"), ("btn_vip.png", "file", "96x56"),
    ("icon_todo_expedition.png", "file", "80x80"), ("beijing.png", "frame", "640x960"),
    # The mini map lays its markers out over a picture of this size (a size
    # the code gives through a constant, which the list cannot read).
    ("bg_mini_map.png", "file", "1024x1024"), ("bg_mini_fog.png", "file", "1024x512"),
    # The king's top notice is the size of its picture, and its text box is
    # 452 by 80: at a panel's default size the text ran off the screen's edge.
    ("icon_top_pop_bg1.png", "file,frame", "640x110"),
    # Its legion markers too: the legend lays its text 44 points from a
    # marker's centre, which a 64-point emblem ran under.
    ("icon_legin_leader.png", "frame", "40x40"), ("icon_legin_member.png", "frame", "40x40"),
    # The own player page's bottom bar, the strip its four buttons stand on
    # across the design's width.
    ("hero_view_bottom_btn.png", "frame,file", "640x120"),
    # The queue panel's hide and show tab, scaled to two rows' height beside
    # them, and the chat column's square expand button (60 points).
    ("button_hide.png", "frame", "40x80"), ("button_show.png", "frame", "40x80"),
    ("icon_chat_btn_expand.png", "frame", "60x60"), ("icon_chat_btn_hide.png", "frame", "60x60"),
    # The mail report's locks, alone on an empty army cell of 300 by 235: at
    # a mark's size they were a speck in it.
    ("img_blue_lock.png", "frame", "64x64"), ("img_yellow_lock.png", "frame", "64x64"),
]

# Insets the code gives a stretched picture (left, top, right, bottom): the
# picture must be larger than its corners; with an inset thinner than its rim
# (the tip window's dialog keeps a 1-point right and bottom edge) it is drawn
# at the size the list gives it, so that the stretched rim stays thin.
INSETS = {
    "btm_frame.png": (35, 30, 30, 10),
    "bg_time_queue.png": (3, 3, 4, 4),
    "dialog_bk.png": (50, 176, 1, 1),
}

# A name's words decide its kind: the first row with a word of the name wins.
KIND_WORDS = [
    ("plug", {"plug", "connector", "joint"}),
    ("reddot", {"reddot", "redpoint", "hongdian", "dot", "point"}),
    ("digit", {"num", "number", "digit", "shuzi"}),
    ("check", {"check", "gou", "tick", "duigou", "checked"}),
    ("cross", {"close", "cross", "guanbi", "cha"}),
    ("arrow", {"arrow", "jiantou", "next", "prev", "back", "disclosure"}),
    ("plus", {"plus", "add", "jia"}),
    ("minus", {"minus", "sub", "jian"}),
    ("lock", {"lock", "suo", "locked"}),
    ("star", {"star", "xing"}),
    ("badge", {"badge", "count", "tag", "flag", "corner", "jiaobiao"}),
    ("tab", {"tab", "page", "yeqian"}),
    ("bar", {"progress", "bar", "loading", "loadingbar", "jindu", "jindutiao", "exp", "hp"}),
    ("button", {"btn", "button", "anniu", "an"}),
    ("frame", {"frame", "kuang", "border", "quality", "pinzhi"}),
    ("title", {"title", "biaoti", "head", "header", "trim"}),
    ("separator", {"line", "split", "separator", "fengexian", "xian", "divider"}),
    ("slot", {"slot", "grid", "gezi", "socket", "hole"}),
    ("cell", {"cell", "item", "row", "list", "tiao"}),
    ("glow", {"light", "glow", "shine", "guang", "highlight", "select", "selected"}),
    ("emblem", {"icon", "logo", "emblem", "tubiao"}),
    ("panel", {"bg", "bk", "back", "di", "panel", "window", "board", "ban", "kuangti", "mask", "base",
                "beijing"}),
]

# Button words for a button that takes the player elsewhere and bears a mark
# of going instead of a title.
GO_WORDS = {"go", "to"}

# The mark a button or a tab bears instead of a title, by the words of its
# name: the first row with a word of the name wins. A button of none is a
# plain frame its screen must title (the list --plain-frames writes).
BUTTON_MARKS = [
    ("cross", {"close", "guanbi", "cross", "cha"}),
    # The steppers beside a count and the buttons that add more of a thing.
    ("plus", {"add", "plus", "jia"}),
    ("minus", {"minus", "sub", "jian", "reduce"}),
    # The title bar's way back and way home to the city.
    ("return", {"return"}),
    ("home", {"home"}),
    # A go button has no title: a double chevron says that it leads on.
    ("go", GO_WORDS),
    # The small buttons beside what they act on, by their job.
    ("pencil", {"rename", "edit"}),
    ("portrait", {"image", "avatar", "portrait"}),
    ("info", {"info"}),
    # "node": the round help and information button of the title strips.
    ("question", {"help", "node"}),
    ("play", {"play"}),
    ("eye", {"show", "expand"}),
    ("eye_shut", {"hide"}),
    ("bolt", {"skill"}),
    ("star", {"talent"}),
]


def button_mark(name):
    """The mark of BUTTON_MARKS a button's name asks for, or None. A button's
    backing ("bg_btn_hero_talent") bears none: its icon is laid on it."""
    ws = set(words(name))
    if ws & BACKGROUND_WORDS:
        return None
    return next((mark for mark, keys in BUTTON_MARKS if ws & keys), None)


def plain_frames(traits_list):
    """[(name, kind)] of the buttons and tabs drawn with no mark, by name."""
    return sorted((t["name"], t["kind"]) for t in traits_list
                  if t["kind"] in ("button", "tab") and not button_mark(t["name"]))


# The marks a button's name may give as its kind ("btn_close", "btn_add",
# "btn_minus_normal"): drawn as a button bearing the mark, since the screens
# show them as buttons, where a bare mark floated on the window.
BUTTON_MARK_KINDS = {"cross", "plus", "minus"}
BUTTON_WORDS = {"btn", "button", "anniu"}
# Marks drawn in the colour their name says ("img_blue_lock", the mail
# report's own side; "img_yellow_lock", the enemy's), light enough to read on
# the dark panels.
MARK_COLOURS = {"blue": look.QUALITY[2], "yellow": (0.92, 0.74, 0.22), "green": look.QUALITY[1],
                "red": look.QUALITY[5], "gold": look.TRIM}

MARKS = {"reddot", "digit", "check", "cross", "arrow", "plus", "minus", "lock", "star", "badge"}

# Kinds a layout stretches: drawn small with corners in the outer thirds.
STRETCHED = {"panel", "cell", "title", "bar", "separator", "slot", "tab", "frame", "band", "nameplate"}

DEFAULT_SIZE = {
    "reddot": (24, 24), "digit": (20, 28), "check": (32, 32), "cross": (40, 40), "arrow": (36, 36),
    "plus": (32, 32), "minus": (32, 32), "lock": (32, 32), "star": (32, 32), "badge": (40, 28),
    "tab": (120, 48), "bar": (48, 16), "button": (120, 52), "frame": (48, 48), "title": (48, 36),
    "separator": (48, 4), "slot": (48, 48), "cell": (48, 48), "glow": (48, 48), "sweep": (36, 24), "knob": (36, 36), "ray": (64, 64), "banner": (576, 344), "offer": (596, 364), "minimap": (1024, 1024), "minifog": (1024, 512), "trim": (640, 8), "emblem": (64, 64),
    "panel": (48, 48), "cloud": (440, 1136), "plug": (12, 24), "band": (48, 24), "headband": (468, 40), "switch": (168, 56), "logo": (420, 200), "backdrop": (640, 960),
    "selection": (132, 132), "equipslot": (100, 100), "promo": (596, 364), "sciencecard": (360, 505),
    "language": (150, 110), "spinner": (48, 48), "trail": (210, 176), "mount": (620, 190), "nameplate": (48, 34),
}
# The largest picture drawn: the design screen (a screen's whole background);
# the clouds cover the tallest screen the layouts allow for.
MAX_SIDE = (640, 960)
MAX_CLOUD = (640, 1136)

STATE_WORDS = {
    "normal": {"normal", "nor", "n", "up"},
    "pressed": {"pressed", "press", "down", "p", "click", "clicked", "touch"},
    "selected": {"selected", "select", "sel", "s", "on", "choose", "light", "hl", "highlight"},
    "disabled": {"disabled", "disable", "gray", "grey", "hui", "dis", "unable", "off", "d"},
}
COLOUR_WORDS = {
    "green": {"green", "lv", "lvse", "ok", "confirm"},
    "blue": {"blue", "lan", "lanse"},
    "red": {"red", "hong", "hongse", "cancel", "delete"},
    "yellow": {"yellow", "huang", "huangse", "orange", "cheng"},
    "gold": {"gold", "golden", "jin", "vip", "recharge", "pay"},
}
# The lowest quality's frames are named grey ("frame_gray_2", as the code
# names them by quality).
QUALITY_WORDS = [{"white", "bai", "gray", "grey", "hui"}, {"green", "lv"}, {"blue", "lan"}, {"purple", "zi"},
                 {"orange", "cheng"}, {"red", "hong"}]
DIRECTION_WORDS = {"left": {"left", "zuo", "prev", "back"}, "right": {"right", "you", "next"},
                   "up": {"up", "shang"}, "down": {"down", "xia"}}


class NamesError(Exception):
    pass


def words(name):
    """The lower-case words of a picture's name: split at '_', '-', '.',
    camel case and digit runs; the digits are words too."""
    stem = os.path.basename(name)
    stem = re.sub(r"\.(png|jpg|jpeg)$", "", stem, flags=re.I)
    stem = re.sub(r"_AR$", "", stem)
    out = []
    for part in re.split(r"[_\-. ]+", stem):
        for w in re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+", part):
            out.append(w.lower())
    return out


def mirror_base(name):
    """The name an "_AR" name turns over, or None."""
    m = re.match(r"^(.*)_AR(\.[A-Za-z]+)$", name)
    return m.group(1) + m.group(2) if m else None


# The main scene's side columns and its home button's back: round buttons
# whatever their words say.
SIDE_BUTTONS = {"total_activity_btn.png", "icon_help_blue_btn.png", "btn_hero_talent.png", "btn_mini_map.png",
                "icon_box_btn1.png", "icon_todo_btn.png", "icon_home_bg.png"}


# Names whose words say another thing than what the screens show: the mail
# report's army panels (a stretched background under the army's figures), the
# server choice's backgrounds ("select" is the screen, not a state).
NAMED_KINDS = {
    "img_mail_self.png": "panel", "img_mail_enemy.png": "panel",
    "select_server_bg.png": "panel", "select_server_bg1.png": "panel", "select_server_bg2.png": "panel",
    "select_server_bg3.png": "panel",
    # The monthly VIP strip's current level: a well its cyan figure stands in
    # (an emblem's white mark lay under the figure).
    "img_mvip.png": "slot",
    # A speech bubble its words are written in (the goblin's, the newcomer
    # event's): a face's light centre lay under them.
    "img_duihuakuang.png": "panel",
    # The own player page's bottom bar (OWN_NAMES), not a button.
    "hero_view_bottom_btn.png": "panel",
    # The fortress pop-up's intervene button, the more-help grid's block
    # list and the turret list's count of builds: their icons (NAMED_MARKS),
    # not a separator or a list's cell.
    "icon_mini_line.png": "emblem", "icon_block_list.png": "emblem", "icon_bulid_list.png": "emblem",
    # The VIP page's free building speed-up: the row's icon, not a button.
    "icon_build_btn_one.png": "emblem",
    # The legion shop list's items row: its icon, not a list's cell.
    "icon_product_list.png": "emblem",
    # The sliders' thumbs (the layouts give them the slider's own size: a
    # frame that wide lay over the minus button) and a slider's filled part.
    "slider_ball.png": "knob", "slider_button_new_1.png": "knob",
    "slider_line_new_1.png": "bar",
    # The event banners' pager edges, one brass strip a side, and the slot
    # machine's and the roulette records' divider.
    "img_ad_up.png": "trim", "img_ad_down.png": "trim", "img_ad_left.png": "trim", "img_ad_right.png": "trim",
    "icon_div.png": "separator",
    # The city's sun rays: each particle a soft streak along its way down.
    "sun_ray.png": "ray",
    # The level tables' shaded row, stretched to the row under its texts
    # (and the ways-to-obtain list's grey row), and their sub-title and head
    # band, shown at its own size with the head texts on it: medallions
    # there lay over the texts.
    "btm_bottom.png": "band",
    "dialog_bj_new_1.png": "headband",
    # A fight's health bar, one point wide, stretched along the unit.
    "battle_hpbar.png": "bar",
    # The settings' headings: a band the heading's text stands on, shown at
    # its own size (a cell's default square lay under the text as an empty
    # frame).
    "icon_setting_row.png": "headband",
    # The settings' on-off switch: a track stretched to 200 x 56 that marks
    # the state its knob leaves uncovered, and the knob.
    "slider_setting_bg.png": "switch",
    "slider_setting_ball.png": "knob",
    # The game's logo on the login and start screens (one for each played
    # language, the same crest: nothing drawn is text), in the layouts'
    # 420 x 200 slot.
    "logo.png": "logo", "logo_EN.png": "logo", "logo_AR.png": "logo", "logo_RU.png": "logo",
    # The loading screen's whole background ("loading" names the screen, not
    # a bar: drawn as one, a bar's round ends made it a grey ellipse).
    "loading_bg.jpg": "backdrop",
    # The world mini map: the kingdom as a diamond on its picture, and the
    # tint of its resource zones over it.
    "bg_mini_map.png": "minimap", "bg_mini_fog.png": "minifog",
    # The hero talent button's backing: a well the button stands in,
    # not a button of its own.
    "bg_btn_hero_talent.png": "slot",
    # The mark laid over the chosen cell of the equipment and gem grids, the
    # roulette's prize and the avatar choice: a brass ring around the cell
    # (drawn as a piece of equipment, it hid the chosen piece under a sword).
    "equip_selected_bk.png": "selection",
    # The tech card's mark of a card in use, around the whole card, and the
    # ring around its chosen benefit (a glow over the card washed it out).
    "icon_card_select.png": "selection", "icon_sci_skill_select.png": "selection",
    # The mark of a piece a hero wears, in the corner of its cell (a sword
    # there said nothing of a helmet).
    "icon_equiped.png": "check",
    # The arrow from a figure now to the next one in the upgrade tables
    # (turned over in Arabic by the code), not a ring.
    "icon_drect.png": "arrow",
    # The newcomer event's pages and the packs' pages: a scene of what the
    # page is about under its title, countdown and speech bubble.
    "icon_purchase_bg_1.png": "promo", "icon_purchase_bg_2.png": "promo", "icon_purchase_bg_3.png": "promo",
    "icon_purchase_bg_4.png": "promo",
    # The upgrade screens' and the shop's dividers across the page ("tab" is
    # the page's, not the picture's kind: drawn as a tab, a 4-point-high box
    # lay across the page).
    "div_line_tab.png": "separator",
    # The signs laid on other pictures (the count badge, the talk button)
    # and in an empty card slot: a bare plus, not a button of their own.
    "button_plus_gth.png": "plus", "button_plus_normal_1.png": "plus",
    # The spinners the code turns while a picture or a voice loads (the
    # avatar's, the waiting view's, the chat's); "down" and "loading" are
    # what they wait for, not a pressed state or a bar.
    "downLoad.png": "spinner", "indicator.png": "spinner", "icon_chat_loading.png": "spinner",
    # The campaign's mark from one zone to the next: a trail of steps with a
    # head at the next zone, laid along the step by the code's turn (a small
    # chevron there read as a stray mark).
    "img_chapter_arrow.png": "trail",
    # The campaign chapter cell's board: a frame open in the middle, where
    # the chapter's picture lies, and a closed chapter's grey copy behind
    # the board shows through (a whole board hid it: the cell was empty).
    "pve_chapter_bg.png": "mount",
    # The forge and combine lists' name plate (and the queue's and the gem
    # slots' backing): a dark face in a thin rim, since a name in its
    # quality's colour fills it nearly from edge to edge and the game's red
    # and blue read under 3:1 on a panel's lighter frame.
    "number_bk_4.png": "nameplate",
}
# The settings' four language choices: each a plate with a sample of its own
# script, the one place a picture holds letters, since a player who switched
# by mistake must find his own language whatever the texts around it say.
# The sample in the order it is drawn left to right (the Arabic in its joined
# presentation forms: the letters alef, beh, jeem of "abjad"), and the Debian
# font that holds the script.
LANGUAGE_PLATES = {
    "icon_language_ar.png": ("\ufe9e\ufe91\ufe83", "Noto Sans Arabic"),
    "icon_language_en.png": ("Abc", "DejaVu Sans"),
    "icon_language_ru.png": ("\u0410\u0431\u0432", "DejaVu Sans"),
    "icon_language_zh.png": ("\u6c49\u5b57", "Noto Sans CJK SC"),
}
NAMED_KINDS.update({name: "language" for name in LANGUAGE_PLATES})
# The rings drawn at the size the code shows them (the card's whole body).
SELECTION_SIZES = {"icon_card_select.png": (360, 505), "icon_sci_skill_select.png": (84, 84)}
# A hero's empty equipment slots, each a well with the outline of the piece
# it takes (EQUIP_SLOTS: the piece's kind in the objects' equipment glyph).
EQUIP_SLOTS = {"img_Helmet_1.png": 1, "img_clothing_1.png": 2, "img_shoes_1.png": 3, "img_arms_1.png": 0,
               "img_command_1.png": 4}
for _name in EQUIP_SLOTS:
    NAMED_KINDS[_name] = "equipslot"
# The building choice's wheel shows each building on an emblem of its own
# ("circle_<building>.png"): what the building is for, drawn by the objects'
# glyphs or this generator's marks (a numbered family's fallback marks said
# nothing of the building).
BUILDING_EMBLEM = re.compile(r"^circle_(\d+)\.png$")
_G = glyphs


def _unit(fn):
    """A glyph drawn in the unit square, as a mark in a square of side s at
    (x, y)."""
    def mark(cr, x, y, s):
        cr.save()
        cr.translate(x, y)
        cr.scale(s, s)
        fn(cr)
        cr.restore()
    return mark


BUILDING_GLYPHS = {
    20000: lambda cr, x, y, s: draw_keep(cr, x, y, s),  # castle
    20001: _unit(lambda cr: _G.g_shield(cr, _G.STEEL)),  # wall
    20002: _unit(lambda cr: _G.g_sword(cr)),  # barracks
    20003: _unit(lambda cr: _G.g_heart(cr)),  # hospital
    20004: _unit(lambda cr: _G.g_flag(cr, _G.BLUE)),  # embassy
    20005: lambda cr, x, y, s: shapes.lock(cr, x, y, s, look.INK),  # prison
    20006: lambda cr, x, y, s: shapes.house(cr, x, y, s, look.INK),  # villa
    20007: _unit(lambda cr: _G.g_cog(cr, _G.STEEL)),  # smithy
    20008: _unit(lambda cr: _G.g_crate(cr)),  # storehouse
    20009: _unit(lambda cr: _G.g_book(cr, look.QUALITY[2], _G.g_arrow)),  # research institute
    20010: lambda cr, x, y, s: shapes.eye(cr, x, y, s, look.INK),  # watchtower
    20011: lambda cr, x, y, s: shapes.skull(cr, x, y, s, look.INK, back=look.PANEL),  # officer cemetery
    20012: _unit(lambda cr: _G.g_medal(cr, _G.GOLD)),  # officer experience altar
    20013: _unit(lambda cr: _G.g_medallion(cr, look.QUALITY[3], 6)),  # altar
    20014: _unit(lambda cr: _G.g_horn(cr)),  # war halls
    20015: _unit(lambda cr: _G.g_coins(cr, _G.GOLD)),  # market
    20017: _unit(lambda cr: _G.g_troop(cr, "vehicle", _G.STEEL)),  # armoured base
    20018: lambda cr, x, y, s: shapes.plane(cr, x, y, s, look.INK),  # airport
    20019: lambda cr, x, y, s: shapes.bolt(cr, x, y, s, look.INK),  # titan hangar
    20020: _unit(lambda cr: draw_turret(cr, 1)),  # turret I
    20021: _unit(lambda cr: draw_turret(cr, 2)),  # turret II
    21000: _unit(lambda cr: _G.g_food(cr)),  # farm
    21001: _unit(lambda cr: _G.g_wood(cr)),  # logging field
    21002: _unit(lambda cr: _G.g_stone(cr)),  # quarry
    21003: _unit(lambda cr: _G.g_crystal(cr)),  # ore mine
    21004: _unit(lambda cr: _G.g_ingot(cr)),  # gold mine
    21005: _unit(lambda cr: _G.g_chest(cr)),  # goblin shop
    21007: _unit(lambda cr: _G.g_portal(cr, _G.STEEL)),  # bunker
    59010: _unit(lambda cr: draw_turret(cr, 1, flag=True)),  # legion turret
}
# The resources' large pictures the screens name apart from the objects'
# (the castle's food row, the tech card draw's gold and silver prices): the
# resource's own glyph, so that gold and silver, side by side, differ.
RESOURCE_GLYPHS = {
    "food_hd.png": _unit(lambda cr: _G.g_food(cr)),
    "gold_small_hd.png": _unit(lambda cr: _G.g_coins(cr, _G.GOLD)),
    "silver_hd.png": _unit(lambda cr: _G.g_coins(cr)),
}
# The tech card's body in its quality (the number of its name: white, green,
# blue, purple, orange, red), laid over the card's own picture: opaque but
# for the window the picture shows through (SCIENCE_CARD_WINDOW, the card's
# 266-point picture whose centre stands 298 points over its foot), under a
# band that holds the name on two lines.
SCIENCE_CARD = re.compile(r"^icon_sci_card_([1-6])\.png$")
SCIENCE_CARD_SIZE = DEFAULT_SIZE["sciencecard"]
SCIENCE_CARD_WINDOW = (47, 74, 266, 266)
# What the newcomer event's and the packs' pages show, by the number of their
# picture: the recharge pack's gold, the castle's level, the power reached,
# the login days; and the side their speech bubble leaves free (the bubble
# stands on the right of the pictures 1 and 4).
PROMO_PAGES = {1: ("gold", "left"), 2: ("castle", "right"), 3: ("power", "right"), 4: ("days", "left")}
# Emblems whose words name something else than what their place shows: the
# mark each bears. The legion activity bar's and the campaign's reward boxes
# are "icon_info.png" (the information buttons have "btn_info.png"); the
# events button opens the events; the hero talent button shows the talents.
NAMED_MARKS = {"icon_info.png": "gift", "total_activity_btn.png": "calendar", "btn_hero_talent.png": "star",
               # The game names the legion help's picture "icon_invite_code"
               # (the hub's help row, the side help button, a build's help
               # notice): members helping one another, as the legion help's
               # own "icon_alliance_help" is, and the bubble over a building
               # whose work the legion may help with.
               "icon_invite_code.png": "helpers", "icon_alliance_help.png": "helpers",
               "icon_pop_alliance_help.png": "helpers",
               # The tech cards' three categories ("sci" would make all three
               # cogs): military, defence, and the city's affairs (its
               # production).
               "icon_sci_type_millity.png": "sword", "icon_sci_type_defend.png": "shield",
               "icon_sci_type_affairs.png": "coins",
               # The main scene's secretary button opens the secretary, the
               # game's adviser and her topics: her figure with a clipboard
               # (a question mark read as a missing picture).
               "icon_help_blue_btn.png": "secretary",
               # A holder's intervene on a fortress sends his troops there.
               "icon_mini_line.png": "chevrons",
               # The players a player blocks: crossed out; the turret
               # builds' count, a list of lines.
               "icon_block_list.png": "cross", "icon_bulid_list.png": "lines",
               # The gold-worded emblems share the gold's face: each bears
               # what it stands for. A price in gold is the gold's bar, the
               # recharge button gold bought, the legion's gold its fund, its
               # "pay" the welfare its members earn, the loading bar's "gold
               # bullet" the runner its trail follows.
               "icon_gold.png": "ingot", "icon_recharge_emblem.png": "topup", "icon_alliance_gold.png": "fund",
               "icon_alliance_pay.png": "welfare", "icon_gold_bullet.png": "bullet"}
# An emblem whose slot is this many times as long as it is high (or high as
# long) is a band across the slot, not a round face in its middle: a name
# with no word of its kind in a row's shape (`btm_bottom`, 600 x 54).
BAND_ASPECT = 3
# The events' banners: drawn at the size their pagers show them (a 64-px
# emblem was scaled nine times over), a panel in the event's colour under its
# emblem.
EVENT_BANNER = re.compile(r"^icon_activity_display_\d+\.png$")
# What each banner's event is about (the banner is named after the event's
# title id, 150 to 159): the glyph its row's icon shows too, so that no two
# banners share a picture.
BANNER_GLYPHS = {
    150: lambda cr: glyphs.g_food(cr),  # gathering
    151: lambda cr: glyphs.g_sword(cr),  # training
    152: lambda cr: glyphs.g_stone(cr),  # building
    153: lambda cr: glyphs.g_book(cr, look.QUALITY[2], glyphs.g_arrow),  # research
    154: lambda cr: glyphs.g_horn(cr),  # monster hunt
    155: lambda cr: glyphs.g_medal(cr, glyphs.GOLD),  # power
    156: lambda cr: glyphs.g_flag(cr, glyphs.BLUE),  # legion contest
    157: lambda cr: glyphs.g_ingot(cr),  # total recharge
    158: lambda cr: glyphs.g_shield(cr),  # legion invasion
    159: lambda cr: glyphs.g_arrow(cr),  # grow plan
}
# The recharge screen's timed packs' pages (one background an art style):
# a panel of the style's colour with a chest of gold where the style leaves
# the page free of its texts, given as the chest's centre in fractions of
# the page from its top left: the lower left for styles 1 and 4, the right
# between the countdown and the limit line for 2, 3 and 5, the upper left
# for 6.
OFFER_PAGE = re.compile(r"^icon_purchase_bg_(\d+)\.png$")
OFFER_HOARD_AT = {1: (0.22, 0.6), 2: (0.8, 0.48), 3: (0.8, 0.48), 4: (0.22, 0.6), 5: (0.8, 0.48), 6: (0.24, 0.3)}
OFFER_COLOURS = {1: (0.55, 0.32, 0.62), 2: (0.22, 0.45, 0.70), 3: (0.20, 0.55, 0.45), 4: (0.70, 0.30, 0.28),
                 5: (0.62, 0.48, 0.20), 6: (0.35, 0.35, 0.65)}
# The mini map's kingdom: a diamond 1024 wide and 512 high centred on its
# 1024-square picture, the map's 351 tiles a side; its four resource zones
# are rings 43 tiles wide from the edge inwards (the last holds the rest),
# the throne a small diamond in the middle. Colours from the outer zone in.
MINIMAP_TILES, MINIMAP_ZONE = 351, 43
MINIMAP_GROUND = [(0.40, 0.58, 0.30), (0.46, 0.54, 0.28), (0.52, 0.48, 0.28), (0.50, 0.40, 0.30)]
MINIMAP_FOG = [(0.45, 0.85, 0.45), (0.95, 0.85, 0.30), (0.95, 0.55, 0.25), (0.90, 0.30, 0.25)]


def minimap_diamond(cr, cx, cy, half_w, half_h):
    cr.move_to(cx - half_w, cy)
    cr.line_to(cx, cy - half_h)
    cr.line_to(cx + half_w, cy)
    cr.line_to(cx, cy + half_h)
    cr.close_path()


def draw_minimap(cr, w, h, fog):
    """The kingdom's diamond (or, for the fog, its zones' tints) centred on
    a picture w wide: 1024 x 1024 for the map, 1024 x 512 for the fog."""
    cx, cy, half_w, half_h = w / 2, h / 2, 512, 256
    for zone in range(4):
        f = (MINIMAP_TILES - 2 * MINIMAP_ZONE * zone) / MINIMAP_TILES
        minimap_diamond(cr, cx, cy, half_w * f, half_h * f)
        if fog:
            cr.set_source_rgba(*MINIMAP_FOG[zone], 0.35)
        else:
            cr.set_source_rgb(*MINIMAP_GROUND[zone])
        cr.fill_preserve()
        cr.set_source_rgba(1, 1, 1, 0.5 if fog else 0.25)
        cr.set_line_width(2)
        cr.stroke()
    if not fog:
        # Woods, lakes and hills scattered over the ground, the same each run.
        rnd = random.Random(351)
        cr.save()
        minimap_diamond(cr, cx, cy, half_w, half_h)
        cr.clip()
        for _ in range(260):
            u, v = rnd.random(), rnd.random()
            x = cx + half_w * (v - u)
            y = cy - half_h + 2 * half_h * (u + v) / 2
            r = rnd.uniform(4, 11)
            kind = rnd.random()
            colour = (0.22, 0.40, 0.20) if kind < 0.6 else (0.30, 0.50, 0.70) if kind < 0.8 else (0.55, 0.50, 0.42)
            cr.arc(x, y, r, 0, 2 * math.pi)
            cr.set_source_rgba(*colour, 0.7)
            cr.fill()
        cr.restore()
        # The throne in the middle, and the kingdom's brass rim.
        minimap_diamond(cr, cx, cy, 47, 29)
        cr.set_source_rgb(*look.TRIM)
        cr.fill_preserve()
        cr.set_source_rgb(*shapes.darker(look.TRIM, 0.5))
        cr.set_line_width(3)
        cr.stroke()
        minimap_diamond(cr, cx, cy, half_w - 2, half_h - 1)
        cr.set_source_rgb(*look.TRIM)
        cr.set_line_width(4)
        cr.stroke()


# The recharge rows' tier icons ("icon_jibie1" to "icon_jibie5"): a heap of
# gold ingots that grows with the tier, not its number.
TIER_HOARD = re.compile(r"^icon_jibie(\d+)\.png$")
TIER_FACE = (0.20, 0.36, 0.55)
# The pager edges' strips, at the longest side a pager gives them.
TRIM_SIZES = {"up": (640, 8), "down": (640, 8), "left": (8, 400), "right": (8, 400)}
# Marked buttons the layouts stretch to boxes of different shapes (the hero
# page's 80 x 56, the locked hero's 70 x 70): drawn small at a shape between,
# so that their mark, in the centre the engine stretches, is about as far
# from its shape in either.
MARKED_STRETCHED_SIZES = {"btn_skill.png": (48, 40), "btn_talent.png": (48, 40)}
# Marked buttons only the code shows, each time in a square box of 40 to 56
# points (the help buttons of the legion shop, the VIP screen, the tech
# cards, the month card, the titan cabinet): drawn square, so that scaled
# into those boxes their mark keeps its shape (at the buttons' 120 x 52 the
# question mark was squeezed to a sliver).
MARKED_CODE_SIZES = {"btn_node.png": (56, 56)}
# The VIP level figures: every level shares one shape, whatever slot a
# layout gives one of them. The screens show them in slots of about two to
# one (the chat line's 36 x 18, the chat strip's 60 x 40) or at their own
# size; two figure cells fit the levels from 10.
VIP_FIGURE = re.compile(r"^vip_num\d+\.png$")
VIP_FIGURE_SIZE = (56, 28)
# The light that runs along a filling bar's end (seven frames looped, anchored
# at their right on the fill's end): a soft streak of a bar's height that the
# countdown written on the bar still reads through.
BAR_SWEEP = re.compile(r"^heroexpeffectlight(\d+)\.png$")
BAR_SWEEP_FRAMES = 7
# Words that make a frame or an emblem the background texts are laid on.
BACKGROUND_WORDS = {"bg", "bk", "background"}


def kind_of(name, size=None):
    """A name's kind: what the screens show in its place (NAMED_KINDS, the
    slot's shape from `size`, the largest the list gives), else what its
    words say."""
    kind = kind_by_words(name)
    base = mirror_base(name) or name
    if kind == "emblem" and base not in SIDE_BUTTONS and size and emblem_mark(name) is None:
        w, h = size
        if min(w, h) > 0 and max(w, h) >= BAND_ASPECT * min(w, h):
            return "band"
    return kind


def kind_by_words(name):
    base = mirror_base(name) or name
    if base in SIDE_BUTTONS:
        return "emblem"
    if base in NAMED_KINDS:
        return NAMED_KINDS[base]
    if BAR_SWEEP.match(base):
        return "sweep"
    if EVENT_BANNER.match(base):
        return "banner"
    if OFFER_PAGE.match(base):
        return "offer"
    if SCIENCE_CARD.match(base):
        return "sciencecard"
    if name.startswith(CLOUD_FRAMES):
        return "cloud"
    ws = set(words(name))
    joined = "".join(words(name))
    if "red" in ws and ({"dot", "point"} & ws):
        return "reddot"
    # The red circle a count stands in.
    if "red" in ws and "circle" in ws:
        return "badge"
    # A stretched sprite ("spr9_gray", "sp9_...") is a surface, whatever follows.
    if re.search(r"(^|_)spr?9(_|$)", os.path.splitext(os.path.basename(base))[0]):
        return "panel"
    if "vip" in ws and any(w.isdigit() for w in ws):
        return "digit"
    for kind, keys in KIND_WORDS:
        # Long words also count inside a run of words ("loadingbar").
        if ws & keys or any(len(k) > 5 and k in joined for k in keys):
            break
    else:
        return "emblem"
    # A window's or a pop-up's frame, and an icon's backing, are the surface
    # its texts stand on: drawn hollow or as a round face, they left the texts
    # on whatever lay under them.
    if kind == "frame" and ws & (BACKGROUND_WORDS | {"window", "pop"}):
        return "panel"
    # A frame named a title is the bar a window's title stands on.
    if kind == "frame" and "title" in ws:
        return "title"
    if kind == "emblem" and ws & BACKGROUND_WORDS:
        return "panel"
    # A mark's backing ("num_bg", "check_box_bg") is a panel under the mark.
    if kind in MARKS and ws & {"bg", "bk", "box"}:
        return "slot" if "box" in ws else "panel"
    if kind in BUTTON_MARK_KINDS and ws & BUTTON_WORDS:
        return "button"
    return kind


def layouts_of(src):
    """Every layout of the tree that reads as JSON, parsed."""
    for root, _dirs, names in os.walk(os.path.join(src, "res", "layout")):
        for n in names:
            try:
                with open(os.path.join(root, n), encoding="utf-8") as f:
                    yield json.load(f)
            except (ValueError, OSError, UnicodeDecodeError):
                continue


def dict_nodes(node):
    """Every object of a parsed layout, at any depth."""
    if isinstance(node, dict):
        yield node
        for value in node.values():
            yield from dict_nodes(value)
    elif isinstance(node, list):
        for value in node:
            yield from dict_nodes(value)


def layout_stretches(src):
    """The picture names every layout that shows them stretches (a widget
    with "scale9"); a name any layout shows plainly is left out, since a
    plain picture is shown at its own size and must be drawn at it."""
    stretched, plain = set(), set()
    for doc in layouts_of(src):
        for node in dict_nodes(doc):
            target = stretched if node.get("scale9") is True else plain
            for value in node.values():
                if isinstance(value, str) and re.search(r"\.(png|jpg)$", value, re.I):
                    target.add(value.lstrip("#"))
    return stretched - plain


def plain_button_pictures(src):
    """The plain buttons' pictures the client draws by their thirds in every
    box (the table in src/app/widgets/PlainButtons.h), whatever a layout says."""
    try:
        with open(os.path.join(src, "src", "app", "widgets", "PlainButtons.h"), encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return set()
    table = re.search(r"plain-button-pictures: begin(.*?)plain-button-pictures: end", text, re.S)
    return set(re.findall(r'"([\w.-]+\.png)"', table.group(1))) if table else set()


def stretch_boxes(src):
    """{name: (w, h)}: the smallest box any layout stretches a picture into by
    its thirds (a widget with "scale9" and no insets of its own; any box for
    a plain button's picture, which every button draws by its thirds). Any
    other name the code shows is left out: a button the code makes with no
    size takes its picture's, which must stay."""
    boxes = {}
    plain = plain_button_pictures(src)
    for doc in layouts_of(src):
        for node in dict_nodes(doc):
            size = node.get("size")
            if not node.get("capInsets") and isinstance(size, list) and len(size) == 2:
                for key in ("normal", "pressed", "disabled", "image", "texture"):
                    value = node.get(key)
                    if isinstance(value, str) and value.endswith(".png") and all(
                            isinstance(v, (int, float)) and v > 0 for v in size):
                        name = value.lstrip("#")
                        if node.get("scale9") is not True and name not in plain:
                            continue
                        bw, bh = boxes.get(name, size)
                        boxes[name] = (min(bw, size[0]), min(bh, size[1]))
    coded = set()
    for root, _dirs, names in os.walk(os.path.join(src, "src")):
        for n in names:
            try:
                with open(os.path.join(root, n), encoding="utf-8", errors="replace") as f:
                    coded.update(re.findall(r"[\w.-]+\.png", f.read()))
            except OSError:
                continue
    return {n: box for n, box in boxes.items() if n not in coded or n in plain}


def colour_word(name):
    """The colour a name's words say ("btn_green", "icon_vip"), or None."""
    wset = set(words(name))
    return next((c for c, keys in COLOUR_WORDS.items() if wset & keys), None)


def traits_of(name, size=None, stretched=None, boxes=None):
    """What to draw for a name: its kind, size and the details its words say."""
    ws = words(name)
    wset = set(ws)
    kind = kind_of(name, size)
    state = "normal"
    for st in ("disabled", "pressed", "selected"):
        if wset & STATE_WORDS[st]:
            state = st
            break
    # A surface is never switched off: "gray" in a panel's name ("spr9_gray")
    # is its colour, and the look's slate serves, so its texts read as on any
    # panel.
    if kind == "panel" and state == "disabled":
        state = "normal"
    # Numbered states: ..._1 normal, ..._2 pressed, the usual two-picture pair.
    colour = colour_word(name)
    quality = next((q for q, keys in enumerate(QUALITY_WORDS) if wset & keys), None)
    if quality is None and kind == "frame":
        nums = [int(w) for w in ws if w.isdigit()]
        if nums:
            quality = min(nums[-1], len(look.QUALITY)) - 1 if nums[-1] > 0 else 0
    direction = next((d for d, keys in DIRECTION_WORDS.items() if wset & keys), "right")
    digit = None
    if kind == "digit" or "vip" in wset:
        nums = [w for w in ws if w.isdigit()]
        if nums:
            digit = nums[-1]
            kind = "digit"
    w, h = DEFAULT_SIZE[kind]
    if size:
        sw, sh = size
        # A stretched kind is drawn small only where every layout stretches
        # it (or, without that knowledge, always).
        if kind in STRETCHED and (stretched is None or name in stretched or (mirror_base(name) or "") in stretched):
            # Drawn at the default unless the list gives a smaller box.
            w, h = min(w, max(sw, 4)), min(h, max(sh, 4))
        else:
            w, h = sw, sh
    if kind == "digit" and digit and len(digit) > 1:
        w = max(w, DEFAULT_SIZE["digit"][0] * len(digit) // 1)
    if VIP_FIGURE.match(mirror_base(name) or name):
        w, h = VIP_FIGURE_SIZE
    # The head band is as wide as the tables' 428-point content with the row
    # bands' overhang (468) and holds a line of 24-point head text.
    if kind in ("sweep", "knob", "banner", "offer", "minimap", "minifog", "ray", "headband", "switch", "logo",
                "backdrop", "promo", "sciencecard", "language"):
        w, h = DEFAULT_SIZE[kind]
    if kind == "trim":
        w, h = next(size for side, size in TRIM_SIZES.items() if side in wset)
    if kind == "selection":
        w, h = SELECTION_SIZES.get(mirror_base(name) or name, (w, h))
    ins = INSETS.get(name)
    if ins:
        # An inset thinner than the rim and shadow leaves them in the part
        # the engine stretches: drawn at the listed size, they stay thin.
        listed = size if size and min(ins) < look.STROKE + look.SHADOW_OFFSET else (0, 0)
        w = max(w, ins[0] + ins[2] + 4, listed[0])
        h = max(h, ins[1] + ins[3] + 4, listed[1])
    # A mark on a button every layout stretches stays in the picture's
    # centre third, which alone the engine stretches both ways.
    # A cross, a plus and a minus keep their shape stretched by thirds (the
    # cross already lies in the centre third, the others are upright bars),
    # so they are drawn at the button's size.
    centred = (kind in ("button", "tab") and button_mark(name) not in (None, "cross", "plus", "minus")
               and stretched is not None and (name in stretched or (mirror_base(name) or "") in stretched))
    if centred and name in MARKED_STRETCHED_SIZES:
        w, h = MARKED_STRETCHED_SIZES[name]
    if not size and name in MARKED_CODE_SIZES:
        w, h = MARKED_CODE_SIZES[name]
    # A plain button stretched by its thirds into a box narrower or lower
    # than two of them has its corners shrunk, and its rim with them: it is
    # drawn small enough for its corners to fit its smallest box, and grows
    # without loss where a box is larger.
    if kind == "button" and button_mark(name) is None and not ins and name in (boxes or {}):
        bw, bh = boxes[name]
        w, h = min(w, max(int(bw * 3 // 2), 4)), min(h, max(int(bh * 3 // 2), 4))
    most = MAX_CLOUD if kind == "cloud" else DEFAULT_SIZE[kind] if kind in ("minimap", "minifog") else MAX_SIDE
    w, h = max(2, min(int(w), most[0])), max(2, min(int(h), most[1]))
    return {"name": name, "kind": kind, "state": state, "colour": colour, "quality": quality,
            "direction": direction, "digit": digit, "size": (w, h), "centred": centred}


def button_colour(traits):
    base = look.BUTTON.get(traits["colour"] or "blue")
    return look.state_shift(base, traits["state"])


def plain(drawing):
    """A kind's drawing that needs only the picture's size."""
    return lambda cr, w, h, traits: drawing(cr, w, h)


def draw_named_mark(cr, traits, w, h, bw, bh):
    """The white mark of a button's job, if its name gives one, on its body
    of bw x bh."""
    mark = button_mark(traits["name"])
    if mark:
        draw_button_mark(cr, mark, bw, bh, min(w, h), traits["state"], traits.get("centred", False))


def paint_panel(cr, w, h, traits):
    state = traits["state"]
    draw_panel(cr, w, h, look.state_shift(look.PANEL, state) if state != "normal" else look.PANEL)


def paint_cell(cr, w, h, traits):
    state = traits["state"]
    draw_cell(cr, w, h, look.state_shift(look.CELL, state) if state != "normal" else look.CELL)


# The name plate's face, dark enough for the client's red (255, 0, 0) at 3:1
# from its lighter top to its foot.
NAMEPLATE_FACE = (0.07, 0.085, 0.11)


def paint_nameplate(cr, w, h, traits):
    shapes.box(cr, w, h, NAMEPLATE_FACE, look.RIM, stroke=1.5, gloss=False)


def paint_mount(cr, w, h, traits):
    """A board's frame around an open middle: the panel with its face cut
    away a picture's inset inside its rim."""
    draw_panel(cr, w, h, look.PANEL)
    border = max(look.STROKE + 4, round(min(w, h) * 0.053))
    cr.save()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    shapes.rounded(cr, border, border, w - 2 * border, h - 2 * border, 2)
    cr.fill()
    cr.restore()


def paint_band(cr, w, h, traits):
    # A row's shading: a flat strip a little lighter than the panel,
    # with no rim or mark, so the row's texts read on it as on the panel.
    r = min(h / 4, shapes.radius_for(w, h))
    shapes.rounded(cr, 0, 0, w, h, r)
    cr.set_source_rgb(*look.PANEL_LIGHT)
    cr.fill()


def paint_switch(cr, w, h, traits):
    # An on-off track: a green bar at its left end and a hollow ring at
    # its right, each in its outer third (drawn 168 wide so that a mark
    # under a 56-point knob's centre fits in it), which the engine keeps
    # as it stretches the track to 200. The knob stands on the right end when the
    # switch is on, so the bar shows; on the left when off, so the ring.
    shapes.box(cr, w, h, look.BAR_BACK, look.RIM, r=h / 2, stroke=1, shadow=False, gloss=False)
    end = h / 2
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(max(2.0, h * 0.1))
    cr.move_to(end, h * 0.3)
    cr.line_to(end, h * 0.7)
    cr.set_source_rgb(*shapes.lighter(look.BAR_FILL["green"], 0.4))
    cr.stroke()
    cr.arc(w - end, h / 2, h * 0.18, 0, 2 * math.pi)
    cr.set_source_rgb(*look.RIM)
    cr.stroke()


def paint_headband(cr, w, h, traits):
    # The sub-title and head band: a darker strip between two brass
    # lines that fade out at its ends.
    cr.rectangle(0, 2, w, h - 4)
    fade = cairo.LinearGradient(0, 0, w, 0)
    for at, alpha in ((0, 0), (0.12, 1), (0.88, 1), (1, 0)):
        fade.add_color_stop_rgba(at, *look.TAB, alpha)
    cr.set_source(fade)
    cr.fill()
    for y in (1, h - 2):
        line = cairo.LinearGradient(0, 0, w, 0)
        for at, alpha in ((0, 0), (0.2, 1), (0.8, 1), (1, 0)):
            line.add_color_stop_rgba(at, *look.TRIM, alpha)
        cr.rectangle(0, y - 1, w, 2)
        cr.set_source(line)
        cr.fill()


def paint_tab(cr, w, h, traits):
    bw, bh = draw_tab(cr, w, h, traits["state"])
    draw_named_mark(cr, traits, w, h, bw, bh)


def paint_button(cr, w, h, traits):
    state = traits["state"]
    fill = button_colour(traits)
    rim = shapes.lighter(fill, 0.35) if state != "disabled" else look.DISABLED
    gilded = traits["colour"] == "gold" and state != "disabled"
    if gilded:
        rim = shapes.lighter(look.TRIM, 0.3)
    if state == "selected":
        rim = look.TRIM
    bw, bh = shapes.box(cr, w, h, fill, rim, shadow=state != "pressed")
    if gilded and min(bw, bh) > 16:
        # Gilded: a dark groove inside its bright rim sets the gold button
        # apart from the yellow one and from the bronze title bar.
        inset = look.STROKE + 1.5
        shapes.rounded(cr, inset, inset, bw - 2 * inset, bh - 2 * inset,
                       max(0.0, shapes.radius_for(w, h) - inset))
        cr.set_source_rgba(*shapes.darker(fill, 0.6), 0.9)
        cr.set_line_width(1)
        cr.stroke()
    if state == "pressed":
        # Pressed: pushed in, a shadow along the top edge instead of under it.
        shapes.rounded(cr, 2, 2, bw - 4, max(2.0, bh * 0.18), shapes.radius_for(w, h) / 2)
        cr.set_source_rgba(0, 0, 0, 0.25)
        cr.fill()
    draw_named_mark(cr, traits, w, h, bw, bh)


def paint_bar(cr, w, h, traits):
    ws = set(words(traits["name"]))
    if ws & {"bg", "bk", "back", "di", "kuang", "frame"}:
        shapes.box(cr, w, h, look.BAR_BACK, look.RIM, r=h / 2, stroke=1, shadow=False, gloss=False)
    elif ws & {"light", "glow", "guang", "head", "tail"}:
        grad = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, max(w, h) / 2)
        grad.add_color_stop_rgba(0, 1, 1, 0.9, 0.9)
        grad.add_color_stop_rgba(1, 1, 1, 0.9, 0)
        cr.set_source(grad)
        cr.paint()
    else:
        fill = look.BAR_FILL.get(traits["colour"] or "green", look.BAR_FILL["green"])
        shapes.box(cr, w, h, fill, shapes.lighter(fill, 0.3), r=h / 2, stroke=1, shadow=False)


def paint_frame(cr, w, h, traits):
    side = min(w, h)
    q = traits["quality"] if traits["quality"] is not None else 0
    rgb = look.QUALITY[max(0, min(q, len(look.QUALITY) - 1))]
    r = shapes.radius_for(w, h)
    shapes.rounded(cr, 2, 2, w - 4, h - 4, r)
    cr.set_source_rgb(*rgb)
    cr.set_line_width(max(3.0, side * 0.07))
    cr.stroke()


def paint_reddot(cr, w, h, traits):
    # A grey dot ("icon_dot_gray") is a page strip's other pages, apart
    # from the red one of the page shown.
    draw_bead(cr, w, h, look.DISABLED if traits["state"] == "disabled" else look.BADGE_RED)


def paint_digit(cr, w, h, traits):
    if VIP_FIGURE.match(mirror_base(traits["name"]) or traits["name"]):
        draw_vip_figure(cr, w, h, traits["digit"] or "0")
        return
    ch = traits["digit"] or "0"
    n = len(ch)
    # Each figure keeps a digit cell's shape, centred: a box of another
    # shape (a layout's wide slot) would stretch it past reading.
    dw, dh = DEFAULT_SIZE["digit"]
    ch_h = min(h, w / n * dh / dw)
    cw = ch_h * dw / dh
    x0, y0 = (w - cw * n) / 2, (h - ch_h) / 2
    for i, c in enumerate(ch):
        pad = max(1.0, cw * 0.12)
        shapes.digit(cr, c, x0 + i * cw + pad, y0 + pad, cw - 2 * pad, ch_h - 2 * pad, look.TRIM,
                     rim=shapes.darker(look.TRIM))


def paint_mark(cr, w, h, traits):
    side = min(w, h)
    kind = traits["kind"]
    rgb = {"check": look.BAR_FILL["green"], "cross": look.BAR_FILL["red"]}.get(kind, look.INK)
    getattr(shapes, kind)(cr, (w - side) / 2, (h - side) / 2, side, MARK_COLOURS.get(traits["colour"], rgb))


def paint_arrow(cr, w, h, traits):
    state = traits["state"]
    rgb = MARK_COLOURS.get(traits["colour"], look.TRIM)
    shapes.arrow(cr, 0, 0, w, h, traits["direction"], rgb if state != "disabled" else look.DISABLED)


# The way a trail points in its picture, in degrees counter-clockwise from
# the right: the code turns it by this less the step's own way. Its reach
# back from the middle and on to its head, as parts of the picture's
# diagonal: the steps lie between the zones' pictures, clear of the next
# zone's name below its picture.
TRAIL_ANGLE = 40
TRAIL_BACK, TRAIL_ON = 0.95, 0.36
TRAIL_RIM = (0.08, 0.09, 0.11)


def draw_trail(cr, w, h):
    """Steps from the last zone on to the next: brass dashes, each in a dark
    rim, and an open head at the far end."""
    a = math.radians(TRAIL_ANGLE)
    dx, dy = math.cos(a), -math.sin(a)
    reach = min(w / 2 / dx, h / 2 / -dy)
    cx, cy = w / 2, h / 2
    width = max(3.0, reach * 0.09)
    dash, gap = width * 1.8, width * 1.2
    start, end = -reach * TRAIL_BACK, reach * TRAIL_ON - width * 2.4
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    for colour, grow in ((TRAIL_RIM, 3.0), (look.TRIM, 0)):
        cr.set_source_rgb(*colour)
        cr.set_line_width(width + grow)
        t = start
        while t + dash <= end:
            cr.move_to(cx + dx * t, cy + dy * t)
            cr.line_to(cx + dx * (t + dash), cy + dy * (t + dash))
            cr.stroke()
            t += dash + gap
        tip = reach * TRAIL_ON
        side = width * 2.6
        for turn in (1, -1):
            ex, ey = -dx * side - turn * dy * side, -dy * side + turn * dx * side
            cr.move_to(cx + dx * tip + ex, cy + dy * tip + ey)
            cr.line_to(cx + dx * tip, cy + dy * tip)
        cr.stroke()


def paint_star(cr, w, h, traits):
    side = min(w, h)
    state = traits["state"]
    rgb = MARK_COLOURS.get(traits["colour"], look.TRIM) if state != "disabled" else look.DISABLED
    shapes.star(cr, w / 2, h / 2, side / 2 - 1, rgb)


def paint_separator(cr, w, h, traits):
    grad = cairo.LinearGradient(0, 0, w, 0)
    grad.add_color_stop_rgba(0, *look.RIM, 0)
    grad.add_color_stop_rgba(0.5, *look.RIM, 1)
    grad.add_color_stop_rgba(1, *look.RIM, 0)
    cr.rectangle(0, max(0, h / 2 - 1), w, min(2, h))
    cr.set_source(grad)
    cr.fill()


def paint_glow(cr, w, h, traits):
    side = min(w, h)
    grad = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, side / 2)
    grad.add_color_stop_rgba(0, *look.TRIM, 0.85)
    grad.add_color_stop_rgba(1, *look.TRIM, 0)
    cr.set_source(grad)
    cr.paint()


def paint_banner(cr, w, h, traits):
    _, rgb = emblem_look(traits["name"])
    shapes.box(cr, w, h, shapes.darker(rgb, 0.45), look.TRIM, gloss=False)
    side = h * 0.6
    title = int(re.findall(r"\d+", traits["name"])[-1])
    glyph = BANNER_GLYPHS.get(title)
    cr.save()
    cr.translate((w - side) / 2, (h - side) / 2)
    if glyph:
        # The event's glyph on a round face of the banner's colour.
        shapes.circle(cr, side / 2, side / 2, side / 2 - 1, shapes.darker(rgb, 0.2), look.TRIM, stroke=3)
        cr.translate(side * 0.1, side * 0.1)
        cr.scale(side * 0.8, side * 0.8)
        glyph(cr)
    else:
        draw_emblem(cr, traits, side, side)
    cr.restore()


def paint_minimap(cr, w, h, traits):
    draw_minimap(cr, w, h, traits["kind"] == "minifog")


def paint_offer(cr, w, h, traits):
    style = int(OFFER_PAGE.match(mirror_base(traits["name"]) or traits["name"]).group(1))
    rgb = OFFER_COLOURS.get(style, OFFER_COLOURS[1])
    shapes.box(cr, w, h, shapes.darker(rgb, 0.5), look.TRIM, gloss=False)
    fx, fy = OFFER_HOARD_AT.get(style, OFFER_HOARD_AT[1])
    side = h * 0.42
    cx, cy = w * fx, h * fy
    # A soft light behind the chest, then the chest with gold heaped
    # before it.
    glow = cairo.RadialGradient(cx, cy, 0, cx, cy, side * 0.8)
    glow.add_color_stop_rgba(0, *look.TRIM, 0.55)
    glow.add_color_stop_rgba(1, *look.TRIM, 0)
    cr.set_source(glow)
    cr.paint()
    cr.save()
    cr.translate(cx - side / 2, cy - side / 2)
    cr.scale(side, side)
    glyphs.g_chest(cr, star=True)
    cr.restore()
    ingot = side * 0.45
    for dx, dy in ((-0.42, 0.34), (0.42, 0.34), (0, 0.36), (-0.21, 0.44), (0.21, 0.44)):
        cr.save()
        cr.translate(cx + dx * side - ingot / 2, cy + dy * side - ingot / 2)
        cr.scale(ingot, ingot)
        glyphs.g_ingot(cr)
        cr.restore()


def paint_trim(cr, w, h, traits):
    # A brass strip with a darker line along its length.
    cr.rectangle(0, 0, w, h)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()
    if w >= h:
        cr.rectangle(0, h * 0.4, w, max(1.0, h * 0.2))
    else:
        cr.rectangle(w * 0.4, 0, max(1.0, w * 0.2), h)
    cr.set_source_rgb(*shapes.darker(look.TRIM, 0.4))
    cr.fill()


def paint_ray(cr, w, h, traits):
    # A thin light down the middle, fading to nothing at its sides and
    # ends, so that rays starting together do not add up to a blob.
    across = cairo.LinearGradient(w * 0.4, 0, w * 0.6, 0)
    across.add_color_stop_rgba(0, 1, 0.98, 0.85, 0)
    across.add_color_stop_rgba(0.5, 1, 0.98, 0.85, 1)
    across.add_color_stop_rgba(1, 1, 0.98, 0.85, 0)
    along = cairo.LinearGradient(0, 0, 0, h)
    along.add_color_stop_rgba(0, 0, 0, 0, 0)
    along.add_color_stop_rgba(0.3, 0, 0, 0, 1)
    along.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.rectangle(w * 0.4, 0, w * 0.2, h)
    cr.set_source(across)
    cr.mask(along)


def paint_knob(cr, w, h, traits):
    side = min(w, h)
    # A slider's thumb: a round brass knob with a light top.
    shapes.circle(cr, w / 2, h / 2, side / 2 - 1, shapes.darker(look.TRIM, 0.5))
    shapes.circle(cr, w / 2, h / 2, side / 2 - 3, look.TRIM, shapes.lighter(look.TRIM, 0.4), stroke=2)
    shapes.circle(cr, w / 2, h / 2 - side * 0.12, side * 0.18, shapes.lighter(look.TRIM, 0.5))


def paint_sweep(cr, w, h, traits):
    # Brightest just behind the fill's end, pulsing over the loop.
    m = BAR_SWEEP.match(mirror_base(traits["name"]) or traits["name"])
    frame = int(m.group(1)) if m else 1
    peak = 0.2 + 0.25 * math.sin(math.pi * (frame - 1) / (BAR_SWEEP_FRAMES - 1))
    grad = cairo.LinearGradient(0, 0, w, 0)
    grad.add_color_stop_rgba(0, 1, 1, 0.9, 0)
    grad.add_color_stop_rgba(0.8, 1, 1, 0.9, peak)
    grad.add_color_stop_rgba(1, 1, 1, 0.9, 0)
    cr.rectangle(0, h * 0.15, w, h * 0.7)
    cr.set_source(grad)
    cr.fill()


def paint_plug(cr, w, h, traits):
    # A connector between a piece and its slots: a short brass rod with
    # a darker core, standing upright.
    shapes.rounded(cr, 1, 0, w - 2, h, (w - 2) / 2)
    cr.set_source_rgb(*look.TRIM)
    cr.fill()
    cr.rectangle(w / 2 - max(1.0, w * 0.12), 2, 2 * max(1.0, w * 0.12), h - 4)
    cr.set_source_rgb(*shapes.darker(look.TRIM, 0.45))
    cr.fill()


def paint_cloud(cr, w, h, traits):
    if traits["direction"] == "right":
        # The right half meets the left one with its left edge.
        cr.translate(w, 0)
        cr.scale(-1, 1)
    draw_cloud(cr, w, h)


def paint_selection(cr, w, h, traits):
    side = min(w, h)
    # A brass ring just inside the cell's edge, with a soft light on
    # either side of it; the cell's piece shows through the middle.
    r = shapes.radius_for(w, h)
    line = max(3.0, min(6.0, side * 0.045))
    for width, alpha in ((line * 3.2, 0.25), (line * 2, 0.45)):
        shapes.rounded(cr, line * 1.6, line * 1.6, w - line * 3.2, h - line * 3.2, r)
        cr.set_source_rgba(*shapes.lighter(look.TRIM, 0.4), alpha)
        cr.set_line_width(width)
        cr.stroke()
    shapes.rounded(cr, line * 1.6, line * 1.6, w - line * 3.2, h - line * 3.2, r)
    cr.set_source_rgb(*shapes.lighter(look.TRIM, 0.25))
    cr.set_line_width(line)
    cr.stroke()


def paint_equipslot(cr, w, h, traits):
    draw_equip_slot(cr, w, h, EQUIP_SLOTS[mirror_base(traits["name"]) or traits["name"]])


def paint_promo(cr, w, h, traits):
    number = int(re.findall(r"\d+", traits["name"])[-1])
    draw_promo(cr, w, h, *PROMO_PAGES[number])


def paint_sciencecard(cr, w, h, traits):
    quality = int(SCIENCE_CARD.match(mirror_base(traits["name"]) or traits["name"]).group(1)) - 1
    draw_science_card(cr, w, h, look.QUALITY[quality])


def paint_language(cr, w, h, traits):
    draw_language_plate(cr, w, h, *LANGUAGE_PLATES[mirror_base(traits["name"]) or traits["name"]])


def draw_panel(cr, w, h, fill):
    """A window's board: a slate face set in a lighter frame, a dark line
    where the frame meets the face."""
    bw, bh = shapes.box(cr, w, h, shapes.mix(look.PANEL_LIGHT, look.RIM, 0.25), look.RIM, gloss=False)
    inset = look.STROKE + 2
    if min(bw, bh) <= 4 * inset:
        return
    r = max(1.0, shapes.radius_for(w, h) - inset / 2)
    shapes.rounded(cr, inset, inset, bw - 2 * inset, bh - 2 * inset, r)
    face = cairo.LinearGradient(0, inset, 0, bh - inset)
    face.add_color_stop_rgb(0, *shapes.lighter(fill, 0.08))
    face.add_color_stop_rgb(1, *shapes.darker(fill, 0.12))
    cr.set_source(face)
    cr.fill_preserve()
    cr.set_source_rgb(*shapes.darker(fill, 0.5))
    cr.set_line_width(1)
    cr.stroke()


def bevel(cr, x, y, w, h, r, top, foot, width):
    """The rim of a rounded box shading from `top` along its upper edge to
    `foot` along its lower: a raised or a sunken edge."""
    shapes.rounded(cr, x, y, w, h, r)
    grad = cairo.LinearGradient(0, y, 0, y + h)
    grad.add_color_stop_rgb(0, *top)
    grad.add_color_stop_rgb(0.3, *shapes.mix(top, foot, 0.35))
    grad.add_color_stop_rgb(0.7, *shapes.mix(top, foot, 0.65))
    grad.add_color_stop_rgb(1, *foot)
    cr.set_source(grad)
    cr.set_line_width(width)
    cr.stroke()


def draw_cell(cr, w, h, fill):
    """A list's cell: a lighter tile raised off the panel, lit along its top
    edge and shaded along its foot, with no frame."""
    off = look.SHADOW_OFFSET if min(w, h) > 12 else 0
    bw, bh = w - off, h - off
    r = shapes.radius_for(w, h)
    if off:
        shapes.rounded(cr, off, off, bw, bh, r)
        cr.set_source_rgba(*look.SHADOW, look.SHADOW_ALPHA)
        cr.fill()
    shapes.rounded(cr, 0, 0, bw, bh, r)
    grad = cairo.LinearGradient(0, 0, 0, bh)
    grad.add_color_stop_rgb(0, *shapes.lighter(fill, 0.12))
    grad.add_color_stop_rgb(1, *shapes.darker(fill, 0.10))
    cr.set_source(grad)
    cr.fill()
    half = look.STROKE / 2
    bevel(cr, half, half, bw - 2 * half, bh - 2 * half, max(0.0, r - half), shapes.lighter(fill, 0.4),
          shapes.darker(fill, 0.45), look.STROKE)


def draw_slot(cr, w, h):
    """A well a piece stands in: the darkest fill sunk into the panel, a
    shadow along its top inside and its light edge at its foot."""
    r = shapes.radius_for(w, h)
    shapes.rounded(cr, 0, 0, w, h, r)
    cr.set_source_rgb(*look.BAR_BACK)
    cr.fill_preserve()
    cr.save()
    cr.clip()
    inner = cairo.LinearGradient(0, 0, 0, max(4.0, min(h * 0.25, 12.0)))
    inner.add_color_stop_rgba(0, 0, 0, 0, 0.55)
    inner.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.set_source(inner)
    cr.paint()
    cr.restore()
    half = look.STROKE / 2
    bevel(cr, half, half, w - 2 * half, h - 2 * half, max(0.0, r - half), shapes.darker(look.PANEL, 0.5),
          look.RIM, look.STROKE)


def draw_title(cr, w, h):
    """A title bar: a flat bronze band with its corners cut straight (a
    button's are round), a brass rim and a brass line inside it."""
    off = look.SHADOW_OFFSET if min(w, h) > 12 else 0
    bw, bh = w - off, h - off
    c = min(look.RADIUS, min(w, h) / 4)
    if off:
        shapes.chamfered(cr, off, off, bw, bh, c)
        cr.set_source_rgba(*look.SHADOW, look.SHADOW_ALPHA)
        cr.fill()
    shapes.chamfered(cr, 1, 1, bw - 2, bh - 2, c)
    band = cairo.LinearGradient(0, 0, 0, bh)
    band.add_color_stop_rgb(0, *shapes.darker(look.TRIM, 0.6))
    band.add_color_stop_rgb(0.5, *shapes.darker(look.TRIM, 0.68))
    band.add_color_stop_rgb(1, *shapes.darker(look.TRIM, 0.6))
    cr.set_source(band)
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(look.STROKE)
    cr.stroke()
    inset = look.STROKE + 2.5
    if min(bw, bh) > 4 * inset:
        shapes.chamfered(cr, inset, inset, bw - 2 * inset, bh - 2 * inset, max(1.0, c - inset / 2))
        cr.set_source_rgba(*look.TRIM, 0.55)
        cr.set_line_width(1)
        cr.stroke()


def draw_tab(cr, w, h, state):
    """A tab: rounded at the top and open at its foot, where it meets the
    tab bar; unselected dark and flat (the light on the upper half would take
    its khaki title under 3:1), selected blue with a brass rim and a brass
    bar under it. Returns the body's size."""
    fill = look.TAB if state == "normal" else look.state_shift(look.BUTTON["blue"], state)
    rim = look.TRIM if state == "selected" else look.DISABLED if state == "disabled" else shapes.lighter(fill, 0.35)
    r = shapes.radius_for(w, h)
    off = look.SHADOW_OFFSET if state != "pressed" and min(w, h) > 12 else 0
    bw, bh = w - off, h
    if off:
        shapes.tab_outline(cr, off, off, bw, bh - off, r)
        cr.set_source_rgba(*look.SHADOW, look.SHADOW_ALPHA)
        cr.fill()
    shapes.tab_outline(cr, 1, 1, bw - 2, bh - 1, r)
    grad = cairo.LinearGradient(0, 0, 0, bh)
    grad.add_color_stop_rgb(0, *shapes.lighter(fill, 0.10))
    grad.add_color_stop_rgb(1, *shapes.darker(fill, 0.12))
    cr.set_source(grad)
    cr.fill()
    # The rim along its top and sides, none along the open foot.
    cr.move_to(1, bh)
    cr.arc(1 + r, 1 + r, r, math.pi, 3 * math.pi / 2)
    cr.arc(bw - 1 - r, 1 + r, r, -math.pi / 2, 0)
    cr.line_to(bw - 1, bh)
    cr.set_source_rgb(*rim)
    cr.set_line_width(look.STROKE)
    cr.stroke()
    if state == "selected":
        shapes.rounded(cr, 2, 2, bw - 4, max(2.0, bh * 0.4), max(0.0, r - 2))
        cr.set_source_rgba(1, 1, 1, 0.08)
        cr.fill()
        cr.rectangle(w * 0.15, h - 4, w * 0.7, 3)
        cr.set_source_rgb(*look.TRIM)
        cr.fill()
    elif state == "pressed":
        cr.rectangle(2, 2, bw - 4, max(2.0, bh * 0.18))
        cr.set_source_rgba(0, 0, 0, 0.25)
        cr.fill()
    return bw, bh


def draw_bead(cr, w, h, fill):
    """A red dot: a round glossy bead with a light spot at its upper left and
    a thin dark edge, no ring (the count badge has the white ring)."""
    side = min(w, h)
    cx, cy, r = w / 2, h / 2, side / 2 - 0.5
    body = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r)
    body.add_color_stop_rgb(0, *shapes.lighter(fill, 0.25))
    body.add_color_stop_rgb(0.6, *fill)
    body.add_color_stop_rgb(1, *shapes.darker(fill, 0.35))
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source(body)
    cr.fill_preserve()
    cr.set_source_rgb(*shapes.darker(fill, 0.55))
    cr.set_line_width(max(1.0, side * 0.06))
    cr.stroke()
    cr.arc(cx - r * 0.35, cy - r * 0.38, r * 0.24, 0, 2 * math.pi)
    cr.set_source_rgba(1, 1, 1, 0.75)
    cr.fill()


def draw_count_badge(cr, w, h):
    """The count's badge: a flat red disc (its white figure is laid on it)
    in a thick white ring with a dark edge outside, a sticker beside the red
    dot's small glossy bead."""
    side = min(w, h)
    cx, cy = w / 2, h / 2
    ring = max(2.0, side * 0.1)
    cr.arc(cx, cy, side / 2 - 0.5, 0, 2 * math.pi)
    cr.set_source_rgba(0, 0, 0, 0.55)
    cr.fill()
    shapes.circle(cr, cx, cy, side / 2 - 1.5, look.INK)
    shapes.circle(cr, cx, cy, side / 2 - 1.5 - ring, look.BADGE_RED)


def draw_spinner(cr, w, h):
    """A waiting spinner, turned by the code while a picture or a voice
    loads: a ring of eight dots, one bright and the others fading behind it
    as it turns clockwise, so that its turning shows. Each dot has a dark
    rim: white alone was lost on the light face of the avatar it turns over."""
    side = min(w, h)
    cx, cy = w / 2, h / 2
    orbit = side * 0.36
    rim = max(1.0, side * 0.035)
    for k in range(8):
        a = -math.pi / 2 - k * math.pi / 4
        r = side * (0.11 - 0.006 * k)
        alpha = 1.0 - k * 0.11
        cr.arc(cx + orbit * math.cos(a), cy + orbit * math.sin(a), r, 0, 2 * math.pi)
        cr.set_source_rgba(*look.INK, alpha)
        cr.fill_preserve()
        cr.set_source_rgba(*look.TAB, alpha * 0.85)
        cr.set_line_width(rim)
        cr.stroke()


def building_glyph(name):
    """The glyph of a building's emblem (BUILDING_GLYPHS) or of a resource's
    (RESOURCE_GLYPHS), or None."""
    base = mirror_base(name) or name
    m = BUILDING_EMBLEM.match(base)
    return BUILDING_GLYPHS.get(int(m.group(1))) if m else RESOURCE_GLYPHS.get(base)


def draw_building_emblem(cr, traits, w, h, glyph):
    """A building's emblem: the round face in its colour with the building's
    glyph on it."""
    _, rgb = emblem_look(traits["name"])
    side = min(w, h)
    shapes.circle(cr, w / 2, h / 2, side / 2 - 1, shapes.darker(rgb, 0.5))
    shapes.circle(cr, w / 2, h / 2, side / 2 - max(2.0, side * 0.06), shapes.darker(rgb, 0.15), look.TRIM,
                  stroke=max(1.0, side * 0.04))
    inner = side * 0.66
    glyph(cr, (w - inner) / 2, (h - inner) / 2, inner)


def draw_turret(cr, barrels, flag=False):
    """A gun turret in the unit square: a round steel base under a dome and
    one or two barrels pointing up and right; the legion's flies a flag."""
    steel = glyphs.STEEL
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in range(barrels):
        # Side by side, across the barrels' direction.
        off = (k - (barrels - 1) / 2) * 0.12
        cr.move_to(0.5 + off, 0.5 + off)
        cr.line_to(0.84 + off, 0.18 + off)
        cr.set_source_rgb(*shapes.darker(steel, 0.3))
        cr.set_line_width(0.09)
        cr.stroke()
    cr.arc(0.5, 0.55, 0.2, math.pi, 2 * math.pi)
    cr.close_path()
    cr.set_source_rgb(*steel)
    cr.fill()
    shapes.rounded(cr, 0.18, 0.55, 0.64, 0.22, 0.05)
    cr.set_source_rgb(*shapes.darker(steel, 0.2))
    cr.fill()
    if flag:
        cr.move_to(0.26, 0.55)
        cr.line_to(0.26, 0.14)
        cr.set_source_rgb(*look.INK)
        cr.set_line_width(0.03)
        cr.stroke()
        shapes.polygon(cr, [(0.26, 0.14), (0.44, 0.2), (0.26, 0.27)], look.BUTTON["blue"])


def draw_language_plate(cr, w, h, sample, family):
    """A brass-rimmed slate plate with the sample in white, as large as fits
    a little above its middle: the chosen language's check mark sits on the
    plate's lower right corner."""
    shapes.box(cr, w, h, look.PANEL_LIGHT, look.TRIM, stroke=3)
    cr.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(100)
    x_bearing, y_bearing, tw, th, _dx, _dy = cr.text_extents(sample)
    scale = min(w * 0.62 / tw, h * 0.5 / th)
    cr.set_font_size(100 * scale)
    x_bearing, y_bearing, tw, th, _dx, _dy = cr.text_extents(sample)
    off = look.SHADOW_OFFSET
    cr.move_to((w - off - tw) / 2 - x_bearing, (h - off) * 0.45 - th / 2 - y_bearing)
    cr.set_source_rgb(*look.INK)
    cr.show_text(sample)


def draw_vip_figure(cr, w, h, figure):
    """A VIP level: a dark plate with a gold rim, a crown at its head and the
    level in round strokes (a seven-segment 3 at the chat's 18 points read as
    a turned-over E); it reads on the chat's light bubbles and on the dark
    strips alike."""
    r = h / 2
    shapes.rounded(cr, 0.5, 0.5, w - 1, h - 1, r)
    cr.set_source_rgb(*shapes.darker(look.BUTTON["red"], 0.35))
    cr.fill_preserve()
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(max(1.0, h * 0.07))
    cr.stroke()
    crown = h * 0.72
    shapes.crown(cr, h * 0.28, (h - crown) / 2, crown, shapes.lighter(look.TRIM, 0.3))
    left = h * 0.28 + crown
    room = w - left - h * 0.3
    fh = h * 0.66
    fw = min(fh * 0.62, room / len(figure))
    x0 = left + (room - fw * len(figure)) / 2
    for i, ch in enumerate(figure):
        shapes.figure(cr, ch, x0 + i * fw + fw * 0.12, (h - fh) / 2, fw * 0.76, fh, look.INK)


def draw_equip_slot(cr, w, h, piece):
    """An empty equipment slot: a round dark well with the outline of the
    piece it takes, dim, so that a worn piece's own picture stands apart."""
    side = min(w, h)
    shapes.circle(cr, w / 2, h / 2, side / 2 - 1, shapes.darker(look.TRIM, 0.45))
    shapes.circle(cr, w / 2, h / 2, side / 2 - max(2.0, side * 0.05), look.BAR_BACK, look.RIM,
                  stroke=max(1.0, side * 0.03))
    inner = side * 0.72
    cr.save()
    cr.translate((w - inner) / 2, (h - inner) / 2)
    cr.scale(inner, inner)
    cr.push_group()
    glyphs.g_equip(cr, piece, look.RIM, 0)
    cr.pop_group_to_source()
    cr.paint_with_alpha(0.55)
    cr.restore()


def draw_promo(cr, w, h, subject, side):
    """A page of the newcomer event or of the packs: a dusk sky over hills,
    dark at the top where the page's title stands and at the foot where its
    countdown and price stand, and the page's subject on a brass-rimmed face
    on the side its speech bubble leaves free."""
    shapes.rounded(cr, 0, 0, w, h, shapes.radius_for(w, h))
    cr.save()
    cr.clip()
    sky = cairo.LinearGradient(0, 0, 0, h)
    sky.add_color_stop_rgb(0, *shapes.darker(look.PANEL, 0.2))
    sky.add_color_stop_rgb(0.45, *shapes.mix(look.PANEL, look.BUTTON["blue"], 0.45))
    sky.add_color_stop_rgb(0.7, *shapes.mix(look.PANEL, look.TRIM, 0.25))
    sky.add_color_stop_rgb(1, *shapes.darker(look.PANEL, 0.25))
    cr.set_source(sky)
    cr.paint()
    for k, (base, rgb) in enumerate(((0.66, shapes.darker(look.PANEL_LIGHT, 0.05)),
                                     (0.76, shapes.darker(look.PANEL, 0.25)))):
        cr.move_to(0, h)
        steps = 7
        for i in range(steps + 1):
            peak = math.sin(i * 1.9 + k * 2.3) * 0.5 + 0.5
            cr.line_to(w * i / steps, h * (base - 0.08 * peak))
        cr.line_to(w, h)
        cr.close_path()
        cr.set_source_rgb(*rgb)
        cr.fill()
    cr.restore()
    shapes.rounded(cr, 1, 1, w - 2, h - 2, shapes.radius_for(w, h))
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(look.STROKE)
    cr.stroke()
    # The subject: a face in the middle of the outer third on its free side,
    # which the engine keeps as it stretches the page to its pager (so the
    # face stays round) and the speech bubble leaves clear; between the title
    # above it and the countdown below.
    r = min(w * 0.14, h * 0.27)
    cx = w / 6 if side == "left" else w * 5 / 6
    cy = h * 0.5
    colour = {"gold": look.BUTTON["gold"], "castle": look.BUTTON["blue"], "power": look.BUTTON["red"],
              "days": look.BUTTON["green"]}[subject]
    cr.arc(cx, cy, r * 1.15, 0, 2 * math.pi)
    glow = cairo.RadialGradient(cx, cy, r * 0.9, cx, cy, r * 1.15)
    glow.add_color_stop_rgba(0, *look.TRIM, 0.45)
    glow.add_color_stop_rgba(1, *look.TRIM, 0)
    cr.set_source(glow)
    cr.fill()
    shapes.circle(cr, cx, cy, r, shapes.darker(colour, 0.2), look.TRIM, stroke=max(3.0, r * 0.06))
    m = r * 1.3
    x, y = cx - m / 2, cy - m / 2
    if subject == "days":
        shapes.calendar(cr, x, y, m, look.INK, back=shapes.darker(colour, 0.2))
    elif subject == "castle":
        draw_keep(cr, x, y, m)
    else:
        cr.save()
        cr.translate(x, y)
        cr.scale(m, m)
        if subject == "gold":
            glyphs.g_ingot(cr)
        else:
            glyphs.g_medal(cr, glyphs.GOLD)
        cr.restore()


def draw_keep(cr, x, y, s):
    """A castle's keep in stone: a tower with battlements between two lower
    walls, a gate cut out and a flag on top (the castle's level)."""
    stone = (0.72, 0.72, 0.70)
    dark = shapes.darker(stone, 0.45)
    for bx, bw, top in ((0.1, 0.24, 0.5), (0.66, 0.24, 0.5), (0.3, 0.4, 0.3)):
        cr.rectangle(x + s * bx, y + s * top, s * bw, s * (0.92 - top))
        for k in range(3):
            cr.rectangle(x + s * (bx + k * bw / 2.5), y + s * (top - 0.07), s * bw / 5, s * 0.08)
    cr.set_source_rgb(*stone)
    cr.fill_preserve()
    cr.set_source_rgb(*dark)
    cr.set_line_width(s * 0.02)
    cr.stroke()
    cr.move_to(x + s * 0.42, y + s * 0.92)
    cr.line_to(x + s * 0.42, y + s * 0.72)
    cr.arc(x + s * 0.5, y + s * 0.72, s * 0.08, math.pi, 2 * math.pi)
    cr.line_to(x + s * 0.58, y + s * 0.92)
    cr.close_path()
    cr.set_source_rgb(*dark)
    cr.fill()
    cr.move_to(x + s * 0.5, y + s * 0.23)
    cr.line_to(x + s * 0.5, y + s * 0.04)
    cr.set_line_width(s * 0.025)
    cr.stroke()
    shapes.polygon(cr, [(x + s * 0.5, y + s * 0.04), (x + s * 0.68, y + s * 0.09), (x + s * 0.5, y + s * 0.14)],
                   look.BUTTON["red"])


def draw_science_card(cr, w, h, rgb):
    """A tech card's body: a rounded card in its quality's colour with a
    darker face, opaque around the window its own picture shows through,
    a band across its top for its name and one at its foot for its level
    and what it gives."""
    r = shapes.radius_for(w, h) * 2
    shapes.rounded(cr, 0, 0, w, h, r)
    body = cairo.LinearGradient(0, 0, 0, h)
    body.add_color_stop_rgb(0, *shapes.darker(rgb, 0.25))
    body.add_color_stop_rgb(1, *shapes.darker(rgb, 0.55))
    cr.set_source(body)
    cr.fill()
    # The face under the texts: the panel's slate, so white texts read.
    wx, wy, ww, wh = SCIENCE_CARD_WINDOW
    edge = w * 0.045
    shapes.rounded(cr, edge, edge, w - 2 * edge, h - 2 * edge, r * 0.6)
    cr.set_source_rgb(*shapes.darker(look.PANEL, 0.1))
    cr.fill()
    # The name band across the top, in the quality's colour, dark enough for
    # the white name.
    shapes.rounded(cr, edge, edge, w - 2 * edge, wy - edge - 2, r * 0.6)
    cr.set_source_rgb(*shapes.darker(rgb, 0.5))
    cr.fill()
    # The window: cut out, with a brass rim around it.
    shapes.rounded(cr, wx, wy, ww, wh, r * 0.4)
    cr.save()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    cr.fill()
    cr.restore()
    shapes.rounded(cr, wx - 1.5, wy - 1.5, ww + 3, wh + 3, r * 0.4)
    cr.set_source_rgb(*look.TRIM)
    cr.set_line_width(3)
    cr.stroke()
    # The card's rim in its quality's colour.
    shapes.rounded(cr, 2, 2, w - 4, h - 4, r)
    cr.set_source_rgb(*rgb)
    cr.set_line_width(4)
    cr.stroke()


def draw_backdrop(cr, w, h):
    """A whole screen behind the loading texts: a dusk sky over two ranges of
    hills, darkest at the bottom where the bar and the tips stand."""
    sky = cairo.LinearGradient(0, 0, 0, h)
    sky.add_color_stop_rgb(0, *shapes.darker(look.BUTTON["blue"], 0.55))
    sky.add_color_stop_rgb(0.55, *shapes.mix(look.PANEL, look.TRIM, 0.18))
    sky.add_color_stop_rgb(1, *look.PANEL)
    cr.set_source(sky)
    cr.paint()
    for k, (base, rgb) in enumerate(((0.58, shapes.darker(look.PANEL_LIGHT, 0.1)), (0.66, shapes.darker(look.PANEL, 0.3)))):
        cr.move_to(0, h)
        steps = 8
        for i in range(steps + 1):
            x = w * i / steps
            peak = math.sin(i * 1.7 + k * 2.1) * 0.5 + 0.5
            cr.line_to(x, h * (base - 0.06 * peak))
        cr.line_to(w, h)
        cr.close_path()
        cr.set_source_rgb(*rgb)
        cr.fill()
    # The ground under the texts, one flat dark slate.
    cr.rectangle(0, h * 0.7, w, h * 0.3)
    cr.set_source_rgb(*shapes.darker(look.PANEL, 0.35))
    cr.fill()


def draw_logo(cr, w, h):
    """The game's crest: a brass-rimmed shield with two crossed swords and a
    star over it, on a dark plaque whose wings fan out to either side."""
    cx, cy = w / 2, h / 2
    # The wings: three brass chevrons a side, growing toward the middle.
    for side in (-1, 1):
        for k in range(3):
            x0 = cx + side * (w * 0.14 + k * w * 0.09)
            span = h * (0.5 - k * 0.11)
            shapes.polygon(cr, [(x0, cy - span / 2), (x0 + side * w * 0.07, cy), (x0, cy + span / 2),
                                (x0 + side * w * 0.03, cy)], shapes.darker(look.TRIM, 0.1 + 0.15 * k))
    side = h * 0.86
    x, y = cx - side / 2, cy - side / 2 + h * 0.04
    cr.save()
    cr.translate(x, y)
    cr.scale(side, side)
    # The shield: brass rim, slate face, a blue field.
    shapes.shield(cr, 0, 0, 1, look.TRIM, back=look.TRIM)
    shapes.shield(cr, 0.08, 0.08, 0.84, look.PANEL, back=look.PANEL)
    shapes.shield(cr, 0.14, 0.14, 0.72, look.BUTTON["blue"], back=look.BUTTON["blue"])
    cr.restore()
    # Two swords crossed over the shield, and the star above them.
    for angle in (-0.5, 0.5):
        cr.save()
        cr.translate(cx, cy + h * 0.06)
        cr.rotate(angle)
        shapes.sword(cr, -side * 0.3, -side * 0.32, side * 0.6, look.INK)
        cr.restore()
    shapes.star(cr, cx, y + side * 0.04, side * 0.1, shapes.lighter(look.TRIM, 0.3))


def draw_button_mark(cr, mark, bw, bh, side, state, centred=False):
    """A button's mark, centred on its body (bw by bh, the shadow aside;
    `side` the picture's shorter side), greyed on a disabled button; within
    the centre third when `centred`."""
    ink = look.INK if state != "disabled" else shapes.lighter(look.DISABLED, 0.5)
    if centred:
        # Drawn as on a body of half its size, a mark (about 0.6 of the body)
        # keeps within the middle third.
        cr.translate(bw / 4, bh / 4)
        bw, bh = bw / 2, bh / 2
        side = min(bw, bh)
    if mark == "cross":
        shapes.cross(cr, (bw - side * 0.7) / 2, (bh - side * 0.7) / 2, side * 0.7)
    elif mark == "return":
        m = min(bw, bh) * 0.55
        shapes.arrow(cr, (bw - m) / 2, (bh - m) / 2, m, m, "left", ink)
    elif mark == "home":
        shapes.house(cr, (bw - side * 0.55) / 2, (bh - side * 0.55) / 2, side * 0.55, ink)
    elif mark == "go":
        m = min(bw, bh) * 0.6
        for k in (-0.22, 0.18):
            shapes.arrow(cr, (bw - m) / 2 + k * m, (bh - m) / 2, m, m, "right", ink)
    elif mark == "star":
        shapes.star(cr, bw / 2, bh / 2, min(bw, bh) * 0.32, ink)
    else:
        m = min(bw, bh) * 0.62
        x, y = (bw - m) / 2, (bh - m) / 2
        if mark == "eye_shut":
            shapes.eye(cr, x, y, m, ink, shut=True)
        else:
            # The other marks are drawn by the shape of their name.
            getattr(shapes, mark)(cr, x, y, m, ink)


def draw_cloud(cr, w, h):
    """A bank of cloud that covers its picture, its puffs along the right
    edge, where the two halves meet."""
    body = (0.86, 0.89, 0.93)
    cr.rectangle(0, 0, w * 0.7, h)
    cr.set_source_rgb(*body)
    cr.fill()
    puffs = max(3, int(h / (w * 0.3)))
    step = h / puffs
    for i in range(puffs + 1):
        cy = i * step
        r = step * (0.62 if i % 2 else 0.75)
        cx = w * 0.7 - r * 0.3 + (w * 0.05 if i % 2 else 0)
        grad = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r)
        grad.add_color_stop_rgb(0, *shapes.lighter(body, 0.6))
        grad.add_color_stop_rgb(1, *body)
        cr.arc(cx, cy, min(r, w * 0.3), 0, 2 * math.pi)
        cr.set_source(grad)
        cr.fill()


EMBLEM_COLOURS = [look.BUTTON["blue"], look.BUTTON["green"], look.BUTTON["red"], look.BUTTON["gold"],
                  look.QUALITY[3], (0.20, 0.50, 0.52), (0.62, 0.36, 0.12), (0.34, 0.36, 0.60)]

# The mark an emblem bears by the words of its name: what the thing is, so
# that different things look different. The first row with a word of the name
# wins: the words of a thing come before those of the screen it is on
# ("alliance", "rank", last), so a screen's icons differ among themselves.
EMBLEM_MARKS = [
    ("check", {"yes", "chk"}),
    ("cross", {"no", "cancel", "trash", "lost", "lose", "defeat"}),
    ("burst", {"destroy", "boom", "bomb"}),
    # A ranking's categories stand in one list: a win, a rate and a kill
    # apart from an attack.
    ("chart", {"winrate", "ratio", "rate", "statistics"}),
    ("star", {"win", "wins", "victory"}),
    ("skull", {"kill", "killed", "dead", "death"}),
    ("chevrons", {"march", "marching", "expedition"}),
    ("clock", {"time", "timer", "clock", "queue", "countdown", "speedup", "hourglass"}),
    ("sword", {"attack", "battle", "war", "fight", "hit", "hitmonster", "hitplayer", "enemy", "zerg",
               "army", "troop", "troops", "soldier", "solider", "arms", "military", "vs", "invade", "monster",
               "train"}),
    ("shield", {"defend", "defense", "defence", "protect", "guard", "wall", "bunker", "fortress", "fort",
                "shield", "armor", "safe"}),
    ("plus", {"heal", "treat", "cure", "medicine", "hospital", "blood", "life", "hp", "repair"}),
    ("coins", {"gold", "gem", "pay", "recharge", "price", "money", "silver", "cost", "coin", "coins",
               "economy", "economics", "tax", "fund", "buy", "shop", "purchase", "diamond", "glod"}),
    ("gift", {"gift", "reward", "box", "chest", "free", "bonus", "redpack", "envelopes", "luck", "lucky",
              "lottery", "prize", "jiangli", "bet"}),
    ("crown", {"king", "vip", "mvip", "throne", "hrone", "leader", "privilege", "royal", "title"}),
    ("scroll", {"mail", "task", "quest", "daily", "notice", "book", "letter", "message", "report", "news",
                "declare", "discuss"}),
    ("gear", {"setting", "settings", "gear", "forge", "blacksmith", "academy", "tech", "science", "scientific", "research",
              "study", "sci", "combine", "combination", "intensive"}),
    ("house", {"home", "city", "build", "bulid", "building", "castle", "base"}),
    ("portrait", {"member", "player", "friend", "person", "civilian", "population", "crowd", "hero", "role",
                  "commander", "people", "captive"}),
    ("globe", {"world", "map", "translate", "language", "kingdom", "server"}),
    ("eye", {"view", "look", "search", "scout", "investigate"}),
    ("question", {"help", "question", "hint", "unknown"}),
    ("info", {"info", "detail"}),
    ("lines", {"list", "menu"}),
    ("microphone", {"voice", "record"}),
    ("up_arrow", {"upgrade", "levelup", "reform"}),
    ("pencil", {"sign", "name"}),
    ("bolt", {"skill", "speed", "power", "buff", "boost"}),
    ("star", {"medal", "honor", "honour", "achievement", "talent"}),
    ("chart", {"rank", "ranking", "data"}),
    ("flag", {"legion", "legin", "alliance", "allianc", "union", "flag", "camp", "campsite", "occupy"}),
]
# A ranking's places, a level's figures, the legion posts' numerals: the
# emblem shows its number.
FIGURE_WORDS = {"rank", "jibie", "roma"}
# Words of a piece of a larger picture (a border's corners and sides).
PIECE_WORDS = {"left", "right", "top", "bottom", "center", "centre", "middle", "up", "down"}
# Marks of an emblem no word places: with the face's colours, 64 looks.
FALLBACK_MARKS = ["star", "diamond", "ring", "card", "triangle", "hexagon", "crescent", "square"]


def emblem_mark(name):
    """The mark of EMBLEM_MARKS an emblem's name asks for, "figure" for a
    numbered place or level (FIGURE_WORDS), or None. A backing ("icon_home_bg",
    under the to-do button's icon) and a piece of a larger picture
    ("icon_box_left_top", a border's corner) bear none."""
    base = mirror_base(name) or name
    if base in NAMED_MARKS:
        return NAMED_MARKS[base]
    ws = set(words(base))
    if ws & (BACKGROUND_WORDS | PIECE_WORDS):
        return None
    if TIER_HOARD.match(base):
        return "hoard"
    if ws & FIGURE_WORDS and figure_of(name):
        return "figure"
    return next((mark for mark, keys in EMBLEM_MARKS if ws & keys), None)


def figure_of(name):
    """The number a place's or a level's emblem shows ("icon_rank_3": "3"), or
    None past two figures."""
    numbers = re.findall(r"\d+", os.path.splitext(os.path.basename(mirror_base(name) or name))[0])
    figure = numbers[-1].lstrip("0") or "0" if numbers else None
    return figure if figure and len(figure) <= 2 else None


def name_hash(text):
    """A hash of a name whose low bits differ between near names (a CRC's
    low bits repeat for names a letter apart: "icon_hot", "icon_idle")."""
    return int.from_bytes(hashlib.blake2s(text.encode(), digest_size=4).digest(), "little")


def emblem_look(name):
    """(mark, colour) of an emblem: the mark its words give, or a fallback,
    and the face's colour, chosen from the name so a name always draws the
    same. Numbered names of one family ("icon_gif1" .. "icon_gif48") step
    through the looks by their number, so neighbours never look alike."""
    base = mirror_base(name) or name
    stem = os.path.splitext(os.path.basename(base))[0]
    numbers = re.findall(r"\d+", stem)
    if numbers:
        pick = name_hash(re.sub(r"\d+", "#", base)) + int(numbers[-1])
    else:
        pick = name_hash(base)
    count = len(EMBLEM_COLOURS)
    # A colour its name says is the face's, as on a button.
    named = colour_word(base)
    colour = look.BUTTON[named] if named else EMBLEM_COLOURS[pick % count]
    if TIER_HOARD.match(base):
        # The tiers differ by their heaps, on one face.
        colour = TIER_FACE
    mark = emblem_mark(name)
    if mark is None and not (set(words(base)) & (BACKGROUND_WORDS | PIECE_WORDS)):
        mark = FALLBACK_MARKS[(pick // count + pick) % len(FALLBACK_MARKS)]
    return mark, colour


def draw_emblem(cr, traits, w, h):
    mark, rgb = emblem_look(traits["name"])
    if mark == "secretary":
        rgb = look.BUTTON["blue"]
    side = min(w, h)
    shapes.circle(cr, w / 2, h / 2, side / 2 - 1, shapes.darker(rgb, 0.5))
    shapes.circle(cr, w / 2, h / 2, side / 2 - max(2.0, side * 0.06), rgb, look.TRIM, stroke=max(1.0, side * 0.04))
    if mark is None:
        return
    inner = side * 0.5
    x, y = (w - inner) / 2, (h - inner) / 2
    cx, cy, r = w / 2, h / 2, inner / 2
    if mark == "star":
        shapes.star(cr, cx, cy, r, look.INK)
    elif mark == "diamond":
        shapes.polygon(cr, [(cx, y), (x + inner, cy), (cx, y + inner), (x, cy)], look.INK)
    elif mark == "ring":
        shapes.circle(cr, cx, cy, r, look.INK)
        shapes.circle(cr, cx, cy, r / 2, rgb)
    elif mark == "card":
        shapes.rounded(cr, x, y + inner * 0.15, inner, inner * 0.7, inner * 0.12)
        cr.set_source_rgb(*look.INK)
        cr.fill()
    elif mark == "triangle":
        shapes.polygon(cr, [(cx, y), (x + inner, y + inner * 0.9), (x, y + inner * 0.9)], look.INK)
    elif mark == "hexagon":
        shapes.polygon(cr, [(cx + r * math.cos(a * math.pi / 3), cy + r * math.sin(a * math.pi / 3))
                            for a in range(6)], look.INK)
    elif mark == "crescent":
        shapes.circle(cr, cx, cy, r, look.INK)
        shapes.circle(cr, cx + r * 0.45, cy - r * 0.2, r * 0.8, rgb)
    elif mark == "figure":
        # The place's or the level's number in round strokes: segments
        # shrunk with the emblem read as letters (a 3 as a turned-over E).
        text = figure_of(traits["name"])
        dh = inner
        dw = dh * 0.62
        x0 = cx - dw * len(text) / 2
        for i, ch in enumerate(text):
            pad = dw * 0.12
            shapes.figure(cr, ch, x0 + i * dw + pad, cy - dh / 2, dw - 2 * pad, dh, look.INK, width=max(1.5, dh * 0.13))
    elif mark == "hoard":
        # One ingot for the first tier, up to five heaped in rows for the
        # fifth, from the bottom row up.
        tier = max(1, min(5, int(TIER_HOARD.match(mirror_base(traits["name"]) or traits["name"]).group(1))))
        rows = {1: [1], 2: [2], 3: [2, 1], 4: [3, 1], 5: [3, 2]}[tier]
        cell = side * 0.62 / 3 * 1.4
        unit = cell / 0.56
        bottom = cy + side * 0.16
        for level, count in enumerate(rows):
            for i in range(count):
                x0 = cx + (i - (count - 1) / 2) * cell - unit / 2
                y0 = bottom - level * cell * 0.62 - unit * 0.72
                cr.save()
                cr.translate(x0, y0)
                cr.scale(unit, unit)
                glyphs.g_ingot(cr)
                cr.restore()
    elif mark == "secretary":
        draw_secretary(cr, w, h, side, rgb)
    elif mark == "square":
        cr.rectangle(x + inner * 0.1, y + inner * 0.1, inner * 0.8, inner * 0.8)
        cr.rectangle(x + inner * 0.65, y + inner * 0.35, -inner * 0.3, inner * 0.3)
        cr.set_source_rgb(*look.INK)
        cr.fill()
    else:
        # A word's mark, drawn a little larger than the fallbacks.
        m = side * 0.6
        fn = getattr(shapes, mark)
        args = (cr, (w - m) / 2, (h - m) / 2, m, look.INK)
        if mark in EMBLEM_CUT_MARKS:
            fn(*args, back=rgb)
        else:
            fn(*args)


def draw_secretary(cr, w, h, side, rgb):
    """The secretary on her button's face: the adviser's bust (the objects'
    portrait of her) inside its brass ring, and the clipboard of her topics
    held up at its lower right."""
    cx, cy = w / 2, h / 2
    cr.save()
    cr.arc(cx, cy, side / 2 - max(2.0, side * 0.06) - max(1.0, side * 0.04), 0, 2 * math.pi)
    cr.clip()
    m = side * 0.92
    cr.translate(cx - m * 0.58, cy - m * 0.44)
    cr.scale(m, m)
    glyphs.g_hostess(cr)
    cr.restore()
    s = side * 0.42
    shapes.clipboard(cr, cx + side * 0.44 - s, cy + side * 0.44 - s, s, back=shapes.darker(rgb, 0.3))


# Word marks whose details are cut out in the face's colour.
EMBLEM_CUT_MARKS = {"clock", "sword", "shield", "coins", "gift", "flag", "crown", "scroll", "chart", "skull",
                    "calendar", "ingot", "topup", "fund", "welfare", "bullet"}


# Each kind's drawing, called as drawing(cr, w, h, traits) on a clear
# surface of the traits' size. A kind with no row is an emblem (a building's
# where its name gives one).
KIND_DRAWINGS = {
    "panel": paint_panel,
    "cell": paint_cell,
    "slot": plain(draw_slot),
    "band": paint_band,
    "switch": paint_switch,
    "logo": plain(draw_logo),
    "backdrop": plain(draw_backdrop),
    "headband": paint_headband,
    "title": plain(draw_title),
    "tab": paint_tab,
    "button": paint_button,
    "bar": paint_bar,
    "frame": paint_frame,
    "reddot": paint_reddot,
    "badge": plain(draw_count_badge),
    "digit": paint_digit,
    "check": paint_mark,
    "cross": paint_mark,
    "plus": paint_mark,
    "minus": paint_mark,
    "lock": paint_mark,
    "arrow": paint_arrow,
    "star": paint_star,
    "spinner": plain(draw_spinner),
    "trail": plain(draw_trail),
    "mount": paint_mount,
    "nameplate": paint_nameplate,
    "separator": paint_separator,
    "glow": paint_glow,
    "banner": paint_banner,
    "minimap": paint_minimap,
    "minifog": paint_minimap,
    "offer": paint_offer,
    "trim": paint_trim,
    "ray": paint_ray,
    "knob": paint_knob,
    "sweep": paint_sweep,
    "plug": paint_plug,
    "cloud": paint_cloud,
    "selection": paint_selection,
    "equipslot": paint_equipslot,
    "promo": paint_promo,
    "sciencecard": paint_sciencecard,
    "language": paint_language,
}


def draw(traits):
    """The picture a name's traits describe, as a Cairo surface."""
    w, h = traits["size"]
    s = shapes.surface(w, h)
    cr = cairo.Context(s)
    drawing = KIND_DRAWINGS.get(traits["kind"])
    if drawing:
        drawing(cr, w, h, traits)
    elif building_glyph(traits["name"]):
        draw_building_emblem(cr, traits, w, h, building_glyph(traits["name"]))
    else:  # emblem: a round face with a mark of its own, chosen from the name
        draw_emblem(cr, traits, w, h)
    s.flush()
    return s


def picture(traits):
    """The drawn picture of a name's traits, mirrored when its name is an "_AR" form."""
    base = mirror_base(traits["name"])
    if base:
        return shapes.mirrored(draw(dict(traits, name=base)))
    return draw(traits)


def png_bytes(surface):
    buf = io.BytesIO()
    surface.write_to_png(buf)
    return buf.getvalue()


def render(traits):
    """Worker: (name, width, height, ARGB pixels)."""
    s = picture(traits)
    return traits["name"], s.get_width(), s.get_height(), bytes(s.get_data())


def read_names(path, sites_of=None):
    """The list's interface names: [(name, ways, size)], and into `sites_of`
    (when given) each name's places. A malformed line fails naming its
    number."""
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) < 4 or not cells[0]:
                raise NamesError(f"{path}:{number}: expected name, kind, ways, size, sites")
            name, kind, ways, size = cells[:4]
            if kind != "interface":
                continue
            sites = [x for x in (cells[4] if len(cells) > 4 else "").split(";") if x]
            # An armature's pictures are the effects generator's, but for
            # the clouds', which their own sheet holds.
            if sites and all(x.startswith("res/armature/") for x in sites) and not name.startswith(CLOUD_FRAMES):
                continue
            if WORLD_FRAMES.fullmatch(name):
                continue
            if sites_of is not None:
                sites_of[name] = [x.rsplit(":", 1)[0] for x in sites]
            if size and not re.fullmatch(r"\d+x\d+", size):
                raise NamesError(f"{path}:{number}: size \"{size}\" is not WxH")
            out.append((name, ways, size))
    return out


def parse_size(text):
    if not text:
        return None
    w, h = text.split("x")
    return int(w), int(h)


def shipped_names(src):
    """Every file under the source tree's res/ (relative names) and every
    frame of its shipped sheets."""
    res = os.path.join(src, "res")
    files, frames = set(), set()
    for root, _dirs, names in os.walk(res):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), res)
            files.add(rel)
            if n.endswith(".plist"):
                try:
                    with open(os.path.join(root, n), encoding="utf-8") as f:
                        doc = json.load(f)
                    if isinstance(doc, dict) and isinstance(doc.get("frames"), dict):
                        frames.update(doc["frames"])
                except (ValueError, OSError, UnicodeDecodeError):
                    pass
    return files, frames


def own_sheets():
    """The sheets this generator writes with frames of their own."""
    return list(GROUP_SHEETS) + [CLOUD_SHEET]


def shipped_textures(src, files):
    """{"X.png": its bytes} for each sheet X.plist the sources ship over a
    texture elsewhere (battle/X.png): the code loads such a sheet with the
    texture "X.pvr.ccz", which the engine reads as X.png, so that name must be
    the sheet's own texture, never a drawn picture."""
    out = {}
    res = os.path.join(src, "res")
    for rel in files:
        if not rel.endswith(".plist") or os.path.dirname(rel):
            continue
        name = rel[:-len(".plist")] + ".png"
        try:
            with open(os.path.join(res, rel), encoding="utf-8") as f:
                texture = json.load(f).get("texture")
        except (ValueError, OSError, UnicodeDecodeError, AttributeError):
            continue
        if isinstance(texture, str) and texture != name and texture in files and name not in files:
            with open(os.path.join(res, texture), "rb") as f:
                out[name] = f.read()
    return out


def plan(entries, files, frames):
    """Which names to draw as frames, as files, and which sheets to list."""
    want_frames, want_files = {}, {}
    want_sheets = {s + ".plist" for s in SCREEN_SHEETS} - files
    # A sheet's texture is written with the sheet, by this generator or by
    # the one that writes the sheet (the objects' sheets), never drawn here.
    textures = {n[:-len(".plist")] + ".png" for n, ways, _size in entries if "sheet" in ways.split(",")}
    textures -= {s + ".png" for s in SCREEN_SHEETS if s not in EARLY_FRAMES.values()}
    for name, ways, size in entries:
        ws = set(ways.split(","))
        if not re.fullmatch(r"[A-Za-z0-9_\-/]*[A-Za-z0-9_\-]\.(png|jpg)", name, re.I) or name.startswith("/"):
            continue
        if name in textures:
            continue
        if "frame" in ws and name not in frames:
            want_frames[name] = size
        if "file" in ws and name not in files:
            want_files[name] = size
    return want_frames, want_files, sorted(want_sheets)


def sheet_of(name):
    return SHEETS[zlib.crc32(name.encode()) % len(SHEETS)]


def layout_users(src):
    """{layout file: the code folders that name it}."""
    users = {}
    app = os.path.join(src, "src", "app")
    for root, _dirs, names in os.walk(app):
        for n in names:
            if not n.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(root, n), encoding="utf-8", errors="replace") as f:
                text = f.read()
            folder = os.path.relpath(root, src)
            for m in re.finditer(r'"([A-Za-z0-9_/]+\.json)"', text):
                users.setdefault(m.group(1), set()).add(folder)
    return users


def group_sheet_of(name, sites, users):
    """The group sheet a frame belongs in (GROUP_SHEETS, CLOUD_SHEET), or None."""
    if name.startswith(CLOUD_FRAMES):
        return CLOUD_SHEET
    if not sites or len(sites) >= LISTED_SITES:
        return None
    folders = set()
    for path in sites:
        if path.startswith("res/layout/"):
            found = users.get(path[len("res/layout/"):])
            if not found:
                return None
            folders |= found
        elif path.startswith("src/"):
            folders.add(os.path.dirname(path))
        else:
            return None
    for sheet, feature in GROUP_SHEETS.items():
        if feature and all(any(f == x or f.startswith(x + "/") for x in feature) for f in folders):
            return sheet
    return None


def pack(sizes, width=SHEET_WIDTH, pad=2):
    """Shelf packing: {name: (w, h)} -> ({name: (x, y, w, h)}, (W, H)). Tallest first."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    x = y = shelf = 0
    rects = {}
    for n in order:
        w, h = sizes[n]
        if x + w + pad > width:
            x, y, shelf = 0, y + shelf + pad, 0
        rects[n] = (x + pad, y + pad, w, h)
        x += w + pad
        shelf = max(shelf, h)
    height = y + shelf + 2 * pad
    return rects, (width, max(height, 4))


class Writer:
    """Writes under the output only when bytes change, never over a name the
    source tree ships and never through a link into it."""

    def __init__(self, out, shipped_files):
        self.out = out
        self.shipped = shipped_files
        self.written = 0
        self.names = []

    def write(self, rel, data):
        if rel in self.shipped:
            raise SystemExit(f"uiart: refusing to write \"{rel}\": the source tree's res/ ships it")
        path = os.path.join(self.out, rel)
        parent = os.path.dirname(path)
        if os.path.islink(parent) or any(os.path.islink(p) for p in _parents(self.out, parent)):
            raise SystemExit(f"uiart: refusing to write \"{rel}\": its folder links into the source tree")
        os.makedirs(parent, exist_ok=True)
        self.names.append(rel)
        if os.path.islink(path):
            os.unlink(path)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    return
        except OSError:
            pass
        with open(path, "wb") as f:
            f.write(data)
        self.written += 1


def _parents(root, folder):
    root = os.path.abspath(root)
    folder = os.path.abspath(folder)
    while folder.startswith(root) and folder != root:
        yield folder
        folder = os.path.dirname(folder)


def compose(rects, size, pictures):
    w, h = size
    s = shapes.surface(w, h)
    cr = cairo.Context(s)
    for name, (x, y, _w, _h) in rects.items():
        cr.set_source_surface(pictures[name], x, y)
        cr.paint()
    s.flush()
    return s


def sheet_doc(rects, texture):
    return json.dumps({"frames": {n: list(r) for n, r in sorted(rects.items())}, "texture": texture},
                      indent=1, sort_keys=True).encode() + b"\n"


def build(entries, src, out, jobs=None, sites_of=None):
    files, frames = shipped_names(src)
    want_frames, want_files, want_sheets = plan(entries, files, frames)
    asked_files = {n for n, ways, _size in entries if "file" in ways.split(",")}
    copies = {n: data for n, data in shipped_textures(src, files).items() if n in asked_files}
    names = sorted(set(want_frames) | set(want_files))
    stretched = layout_stretches(src)
    boxes = stretch_boxes(src)
    traits_list = [traits_of(n, parse_size(want_frames.get(n) or want_files.get(n)), stretched, boxes)
                   for n in names]
    with multiprocessing.Pool(jobs) as pool:
        rendered = pool.map(render, traits_list, chunksize=16)
    pictures = {}
    for name, w, h, data in rendered:
        stride = cairo.ImageSurface.format_stride_for_width(cairo.FORMAT_ARGB32, w)
        pictures[name] = cairo.ImageSurface.create_for_data(bytearray(data), cairo.FORMAT_ARGB32, w, h, stride)
    writer = Writer(out, files)
    for name in sorted(want_files):
        writer.write(name, png_bytes(pictures[name]))
    for name, data in sorted(copies.items()):
        writer.write(name, data)
    early = {n: s for n, s in EARLY_FRAMES.items() if n in want_frames and s + ".plist" in want_sheets}
    users = layout_users(src)
    own = [s for s in own_sheets() if s + ".plist" not in files]
    by_sheet = {s: {} for s in SHEETS + sorted(set(early.values())) + own}
    for name in want_frames:
        p = pictures[name]
        group = group_sheet_of(name, (sites_of or {}).get(name), users)
        sheet = early.get(name) or (group if group in own else None) or sheet_of(name)
        by_sheet[sheet][name] = (p.get_width(), p.get_height())
    want_sheets = [s for s in want_sheets if s[:-len(".plist")] not in by_sheet]
    layout = {}
    for sheet in by_sheet:
        rects, size = pack(by_sheet[sheet]) if by_sheet[sheet] else ({}, (1, 1))
        layout[sheet] = rects
        writer.write(sheet + ".png", png_bytes(compose(rects, size, pictures)))
        writer.write(sheet + ".plist", sheet_doc(rects, sheet + ".png"))
    # A screen's own sheet: a valid, empty frame list over a one-pixel texture.
    if want_sheets:
        writer.write("uiart_empty.png", png_bytes(shapes.surface(1, 1)))
    for name in want_sheets:
        writer.write(name, sheet_doc({}, "uiart_empty.png"))
    return {"pictures": len(names), "frames": len(want_frames), "files": len(want_files),
            "sheets": want_sheets, "layout": layout, "written": writer.written, "names": writer.names,
            "plain": plain_frames(traits_list)}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--names", help="the list of names (TSV); without it only the main scene's own names")
    parser.add_argument("--src", required=True, help="the source tree (its res/ is never written)")
    parser.add_argument("--out", required=True, help="the build's res/")
    parser.add_argument("--stamp", help="a file touched once everything is written")
    parser.add_argument("--manifest", help="a file listing every name written, one a line (for the install)")
    parser.add_argument("--plain-frames", help="a file listing the buttons and tabs drawn with no mark, a name and "
                        "its kind a line (the screen checks ask their screens to title them)")
    parser.add_argument("--jobs", type=int, default=None)
    args = parser.parse_args(argv)
    try:
        sites_of = {}
        entries = read_names(args.names, sites_of) if args.names else []
    except (NamesError, OSError) as e:
        raise SystemExit(f"uiart: {e}")
    own = {n: (ways, size) for n, ways, size in OWN_NAMES}
    known = {e[0] for e in entries}
    # The main scene shows its own pictures at their natural size: its size
    # wins over the largest the list gives.
    entries = [(n, ",".join(sorted(set(w.split(",")) | set(own[n][0].split(",")))) if n in own else w,
                own[n][1] if n in own else s) for n, w, s in entries]
    entries += [e for e in OWN_NAMES if e[0] not in known]
    out = os.path.abspath(args.out)
    if os.path.realpath(out).startswith(os.path.realpath(os.path.join(args.src, "res"))):
        raise SystemExit("uiart: --out lies in the source tree's res/")
    result = build(entries, os.path.abspath(args.src), out, args.jobs, sites_of)
    print(f"uiart: {result['pictures']} pictures ({result['frames']} frames, {result['files']} files), "
          f"{len(result['sheets'])} screen sheets, {result['written']} files rewritten")
    if args.manifest:
        data = "".join(n + "\n" for n in sorted(result["names"]))
        if not os.path.exists(args.manifest) or open(args.manifest).read() != data:
            with open(args.manifest, "w") as f:
                f.write(data)
    if args.plain_frames:
        with open(args.plain_frames, "w") as f:
            f.write("".join(f"{name}\t{kind}\n" for name, kind in result["plain"]))
    if args.stamp:
        os.makedirs(os.path.dirname(os.path.abspath(args.stamp)), exist_ok=True)
        with open(args.stamp, "w") as f:
            f.write("uiart\n")


if __name__ == "__main__":
    main()
