"""Writes the layouts of the hero location window, the cemetery's rows and
the revival screen."""
from layoutkit import YELLOW, button, image, layout, node, text


def location_layouts(out):
    out.layout("hero_location_view.csb", layout("hero_location_view", size=(580, 640), touchEnabled=True, children=[
        image("img_bg", (290, 320), "#frame_pop.png", (580, 640), scale9=True),
        text("lab_title", (290, 605), 28, colour=YELLOW),
        button("btn_close", (550, 605), (50, 50), picture="#btn_close.png"),
        image("img_icon", (70, 525), "#icon_march.png", (70, 70)),
        text("lab_position", (125, 545), 22, anchor=(0, 0.5), areaSize=[430, 0]),
        text("lab_soldier", (125, 505), 22, anchor=(0, 0.5)),
        layout("panel_list", (40, 110), (500, 360), children=[
            node("ListView", "listview", (0, 0), (500, 360), [0, 0], None, direction="vertical"),
        ]),
        button("btn_ahead", (160, 55), (200, 62)),
        button("btn_back", (420, 55), (200, 62)),
    ]))


def cemetery_layouts(out):
    out.layout("ying_xiong_mu_di.json", layout("ying_xiong_mu_di", size=(640, 150), children=[
        image("img_bg", (320, 75), "#alliance_pay_bk.png", (630, 140), scale9=True),
        image("img_head", (80, 75), "#avatar_10000.png", (110, 110)),
        text("lab_name", (150, 115), 26, anchor=(0, 0.5), colour=YELLOW),
        text("lab_level", (150, 80), 22, anchor=(0, 0.5)),
        text("lab_position", (150, 48), 22, anchor=(0, 0.5)),
        text("lab_time", (150, 18), 20, anchor=(0, 0.5)),
        button("btn_check", (540, 75), (150, 60), title=""),
    ]))
    out.layout("fu_huo.json", layout("fu_huo", size=(640, 960), children=[
        layout("panel_top", (0, 700), (640, 150), children=[
            text("lab_name", (320, 110), 28, colour=YELLOW),
            image("img_position", (320, 60), "#icon_civilian.png", (80, 80)),
            text("lab_position", (320, 20), 22),
        ]),
        layout("panel_hero", (120, 300), (400, 400)),
        layout("panel_bottom", (0, 20), (640, 280), children=[
            text("lab_keep_exp", (320, 240), 24),
            text("lab_relive_lv", (320, 200), 24),
            layout("panel_clock", (196, 110), (247, 66)),
            button("btn_relive", (320, 50), (220, 66)),
        ]),
    ]))


def write_all(out):
    location_layouts(out)
    cemetery_layouts(out)
