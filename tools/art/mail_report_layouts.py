"""Writes the layouts of the mail's report screens (the title, text and
object rows of every report, the scout report's head, the battle report's
head with both sides, its army cell and the battle detail's row) and their
mirrored "_AR" variants."""
from layoutkit import YELLOW, image, layout, text
from mirror_layouts import write_mirrored

GREY = [190, 190, 190, 255]
TEAL = [76, 219, 207, 255]


def rows(out):
    out.layout("zen_ca_bao_gao_huadong.json", layout("zen_ca_bao_gao_huadong", size=(640, 83), children=[
        layout("panel_title", (0, 0), (640, 83), children=[
            image("img_title_bg", (320, 41), "#mail_title_bg.png", (620, 56), scale9=True),
            text("lab_left", (40, 41), 22, anchor=(0, 0.5), colour=YELLOW, hAlign="left"),
            text("lab_center", (320, 41), 24, colour=YELLOW),
            text("lab_right", (600, 41), 22, anchor=(1, 0.5), colour=YELLOW, hAlign="right"),
        ]),
    ]))
    out.layout("zen_ca_bao_gao_huadong2.json", layout("zen_ca_bao_gao_huadong2", size=(640, 50), children=[
        text("lab_left", (50, 25), 22, anchor=(0, 0.5), hAlign="left"),
        text("lab_center", (320, 25), 22),
        text("lab_right", (590, 25), 22, anchor=(1, 0.5), hAlign="right"),
    ]))
    out.layout("zen_ca_bao_gao_huadong1.json", layout("zen_ca_bao_gao_huadong1", size=(640, 90), children=[
        image("img_zhanbaoBg", (320, 45), "#mail_row_bg.png", (620, 84), scale9=True),
        image("img_frame", (80, 45), "#frame_blue_small_1.png", (76, 76)),
        image("img_item", (80, 45), "#icon_placeholder.png", (120, 120)),
        text("lab_name", (140, 45), 22, anchor=(0, 0.5), hAlign="left"),
        text("lab_count", (590, 45), 22, anchor=(1, 0.5), hAlign="right"),
    ]))
    out.layout("zen_ca_bao_gao.json", layout("zen_ca_bao_gao", size=(640, 120), children=[
        image("img_head_bg", (320, 60), "#mail_message_bg.png", (620, 110), scale9=True),
        text("lab_title", (320, 80), 22, areaSize=[545, 0]),
        text("lab_message", (320, 35), 20, colour=GREY, areaSize=[545, 0]),
    ]))


def side(suffix, x):
    return layout("panel_att" if suffix == "my" else "panel_def", (x, 0), (320, 250), children=[
        image("img_head_" + suffix, (160, 175), "#head_frame.png", (120, 120)),
        text("lab_name_" + suffix, (160, 100), 24),
        text("lab_city_name_" + suffix, (160, 70), 20, colour=GREY),
        text("lab_point_" + suffix, (160, 42), 20, colour=GREY),
        text("lab_power_" + suffix, (160, 14), 20, colour=YELLOW),
    ])


def battle(out):
    out.layout("sheng_li_shibai.json", layout("sheng_li_shibai", size=(640, 420), children=[
        image("img_result_bg", (320, 360), "#mail_result_bg.png", (620, 110), scale9=True),
        image("img_result", (320, 360), "#win_0000.png", (320, 100)),
        side("my", 0),
        side("other", 320),
        image("img_vs", (320, 175), "#img_vs.png", (80, 80)),
    ]))
    # The cell lays its lines out itself, from the ground's top inside its
    # edges (MailArmyLayer::placeLines); these places are where they start.
    out.layout("mail_army.json", layout("mail_army", size=(300, 235), children=[
        image("img_bg", (150, 117), "#img_mail_self.png", (296, 230), scale9=True),
        layout("panel_text", (0, 0), (300, 235), children=[
            text("lab_allianceName", (150, 215), 20, colour=TEAL, visible=False),
            text("lab_tittle_hero", (100, 190), 18, anchor=(0, 0.5), colour=GREY, hAlign="left"),
            text("lab_hero_name", (100, 190), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_tittle_exp", (100, 164), 18, anchor=(0, 0.5), colour=GREY, hAlign="left"),
            text("lab_exp", (100, 164), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_army", (100, 138), 18, anchor=(0, 0.5), colour=GREY, hAlign="left"),
            text("lab_army_count", (100, 138), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_injury", (100, 112), 18, anchor=(0, 0.5), colour=GREY, hAlign="left"),
            text("lab_injury_count", (100, 112), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_destroyed", (100, 86), 18, anchor=(0, 0.5), colour=GREY, hAlign="left"),
            text("lab_destroyed_count", (100, 86), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_live", (100, 60), 18, anchor=(0, 0.5), colour=GREY, hAlign="left"),
            text("lab_live_count", (100, 60), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_taitan", (100, 34), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_taitan_lv", (220, 34), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_taitan_hp", (270, 34), 18, anchor=(1, 0.5), colour=[230, 80, 80, 255], hAlign="right"),
            text("lab_battery_name_1", (100, 34), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_battery_hp_1", (220, 34), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_battery_name_2", (100, 8), 18, anchor=(0, 0.5), hAlign="left"),
            text("lab_battery_hp_2", (220, 8), 18, anchor=(0, 0.5), hAlign="left"),
        ]),
    ]))
    out.layout("battle_detail_item.json", layout("battle_detail_item", size=(640, 130), children=[
        image("img_bg", (320, 65), "#mail_row_bg.png", (625, 124), scale9=True),
        image("img_army", (80, 65), "#frame_blue_1.png", (110, 110)),
        text("lab_army_name", (160, 100), 24, anchor=(0, 0.5), hAlign="left"),
        text("lab_live", (160, 62), 20, anchor=(0, 0.5), hAlign="left"),
        text("lab_destroyed", (380, 62), 20, anchor=(0, 0.5), hAlign="left"),
        text("lab_injury_count", (160, 26), 20, anchor=(0, 0.5), hAlign="left"),
    ]))


def write_all(out):
    rows(out)
    battle(out)
    # The title row keeps its places in Arabic: its two captions change
    # labels instead.
    for name in ["zen_ca_bao_gao_huadong1.json", "zen_ca_bao_gao_huadong2.json",
                 "zen_ca_bao_gao.json", "sheng_li_shibai.json", "mail_army.json", "battle_detail_item.json"]:
        write_mirrored(out, name)
