"""Writes the layouts of the hero talent screen, its talent rows and bonus
rows, the talent pop-up and the talent bar's button."""
from layoutkit import WHITE, YELLOW, button, image, layout, pulse, text

GREEN = [120, 220, 120, 255]
RED = [230, 90, 80, 255]


def stars(y, x0, gap, size=28):
    return [image("img_star_%d" % k, (x0 + (k - 1) * gap, y), "#icon_star.png", (size, size)) for k in range(1, 6)]


def talent_layouts(out):
    out.layout("hero_talent_base_info.csb", layout("hero_talent_base_info", size=(640, 230), children=[
        image("img_bg", (320, 115), "#alliance_pay_bk.png", (630, 220), scale9=True),
        image("img_portrait", (90, 130), "#avatar_10000.png", (130, 130)),
        text("lab_name", (180, 185), 30, anchor=(0, 0.5), colour=YELLOW),
        text("lab_star_title", (180, 140), 22, anchor=(0, 0.5)),
    ] + stars(102, 196, 34) + [
        image("img_piece", (204, 50), "#avatar_10000.png", (92, 92), scale=0.5),
        text("lab_pieces", (236, 50), 22, anchor=(0, 0.5)),
        button("btn_star", (520, 130), (200, 62)),
        button("btn_get", (520, 55), (200, 56), title=""),
    ]))
    out.layout("heroTalent.csb", layout("heroTalent", size=(640, 40), children=[
        text("lab_col_talent", (20, 20), 22, anchor=(0, 0.5), colour=YELLOW),
        text("lab_col_effect", (320, 20), 22, colour=YELLOW),
        text("lab_col_state", (540, 20), 22, colour=YELLOW),
    ]))
    out.layout("heroTalentCell.csb", layout("heroTalentCell", size=(640, 110), children=[
        image("img_icon", (60, 55), "#icon_talent.png", (80, 80)),
        text("lab_name", (110, 85), 22, anchor=(0, 0.5), colour=YELLOW),
        text("lab_des", (110, 45), 18, anchor=(0, 0.5), areaSize=[280, 0]),
        text("lab_learned", (540, 55), 22, colour=GREEN),
        layout("panel_lock", (460, 15), (180, 80), children=[
            text("lab_lock", (90, 60), 20, colour=RED),
        ] + stars(22, 26, 32, 24)),
    ]))
    out.layout("heroPropertyCell.csb", layout("heroPropertyCell", size=(640, 50), children=[
        text("lab_property", (20, 25), 22, anchor=(0, 0.5)),
        text("lab_value", (560, 25), 22, colour=GREEN),
        image("img_line", (320, 0), "#alliance_pay_line.png", (620, 1), scale9=True),
    ]))
    out.layout("talent_use_view_1.csb", layout("talent_use_view_1", size=(560, 300), touchEnabled=True, children=[
        image("img_bg", (280, 150), "#frame_pop.png", (560, 300), scale9=True),
        text("lab_title", (280, 270), 26, colour=YELLOW),
        button("btn_close", (530, 270), (50, 50), picture="#btn_close.png"),
        image("img_icon", (70, 170), "#icon_talent.png", (90, 90)),
        text("lab_des", (135, 200), 20, anchor=(0, 1), areaSize=[400, 0]),
        text("lab_time", (280, 90), 20, colour=WHITE),
        button("btn_use", (280, 40), (200, 56)),
    ]))
    out.layout("btnTalent.csb", layout("btnTalent", size=(100, 110), touchEnabled=True, children=[
        image("img_icon", (50, 60), "#icon_talent.png", (84, 84)),
        image("img_select", (50, 60), "#img_select.png", (96, 96)),
    ]))


def altar_layouts(out):
    # Three blocks: a title, the value and the explanation; the Arabic form
    # puts the texts at the right.
    for file, arabic in (("yin_xiong_ji_tan.json", False), ("yin_xiong_ji_tan_AR.json", True)):
        blocks = []
        for i, part in enumerate(("add", "obj", "get")):
            y = 390 - i * 140
            x, anchor = (600, (1, 0.5)) if arabic else (40, (0, 0.5))
            vx = 40 if arabic else 600
            blocks += [
                image("img_block_%s" % part, (320, y - 40), "#alliance_pay_bk.png", (600, 130), scale9=True),
                text("lab_title_%s" % part, (x, y), 24, anchor=anchor, colour=YELLOW),
                text("lab_value_%s" % part, (vx, y), 26, anchor=(0 if arabic else 1, 0.5), colour=GREEN),
                text("lab_tips_%s" % part, (x, y - 30), 18, anchor=(anchor[0], 1), areaSize=[420, 0],
                     hAlign="right" if arabic else "left"),
            ]
        out.layout(file, layout("yin_xiong_ji_tan", size=(640, 440), children=blocks))


def write_all(out):
    altar_layouts(out)
    talent_layouts(out)
    # The talent button's glow while a talent's effect runs.
    out.armature(pulse("Jineng_BUTTON", "bg_btn_hero_talent.png", (110, 110), 1.12))
