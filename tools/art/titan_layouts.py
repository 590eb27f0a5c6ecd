"""Writes the layouts of the titan screens (the page view, the reform,
repair and skill panels and their windows) and of the cabinet (its post
cell, hero strip, hero card, confirm window and tech-card slot), their
mirrored "_AR" variants (not of the page view, which the titan screens read
in every language), and the placeholder armatures of the titans by kind
("<kind>_animation", movement "Animation2"), one per kind of the titan table."""
from layoutkit import YELLOW, bar, button, image, layout, node, text
from mirror_layouts import write_mirrored

GREEN = [80, 220, 90, 255]
CONFIRM = "#button_confirm_normal_1.png"
WINDOW = "#frame_window_bg.png"


def small(b):
    # The reform titles run long in Arabic and Russian.
    b["titleFontSize"] = 17
    return b


def both(out, name, root):
    out.layout(name, root)
    write_mirrored(out, name)


def titan_layouts(out):
    # The page view above the panels: 615 high from 240 up to the title bar.
    out.layout("titan_view.csb", layout("titan_view", size=(640, 615), children=[
        layout("panel_hero", (0, 0), (640, 615), children=[
            layout("page_titan", (0, 0), (640, 615)),
        ]),
        layout("panel_equip_left", (10, 150), (100, 330), children=[
            image("img_equip_%d" % (row + 1), (50, 280 - row * 115), "#img_equip_bg.png", (90, 90), touchEnabled=True)
            for row in range(3)]),
        layout("panel_equip_right", (530, 150), (100, 330), children=[
            image("img_equip_%d" % (row + 4), (50, 280 - row * 115), "#img_equip_bg.png", (90, 90), touchEnabled=True)
            for row in range(3)]),
        image("img_name_bg", (320, 580), "#sp9_num_bg.png", (360, 44), scale9=True),
        text("lab_name", (300, 580), 26, anchor=(1, 0.5), colour=YELLOW),
        text("lab_lv", (320, 580), 24, anchor=(0, 0.5)),
        button("btn_titan_info", (560, 580), (50, 50), "#btn_info.png"),
        layout("panel_exp_bar", (170, 25), (300, 30)),
        button("btn_exp_add", (500, 40), (44, 44), "#button_plus_gth.png"),
    ]))
    rows = []
    for i in range(6):
        # From 212 down: the sixth row stays clear of the reform buttons' tops.
        y = 212 - i * 27
        rows += [text("lab_pro_%d" % (i + 1), (40, y), 20, anchor=(0, 0.5)),
                 text("lab_value_%d" % (i + 1), (330, y), 20, anchor=(1, 0.5)),
                 image("img_drect_%d" % (i + 1), (370, y), "#icon_drect.png", (24, 18)),
                 text("lab_next_value_%d" % (i + 1), (410, y), 20, anchor=(0, 0.5), colour=GREEN)]
    both(out, "titan_reform.csb", layout("titan_reform", size=(640, 240), touchEnabled=True, children=[
        image("img_frame", (320, 120), "#btm_frame.png", (640, 240), scale9=True)] + rows + [
        layout("panel_pieces", (10, 10), (280, 50), children=[
            image("img_pieces", (25, 25), "#icon_unknown.png", (44, 44)),
            # The name's plate leaves room beside the text: a closing "I" at
            # the plate's very edge reads as a cut letter in Arabic.
            image("img_name", (123, 25), "#sp9_num_bg.png", (146, 30), scale9=True),
            text("lab_pieces_name", (123, 25), 18),
            text("lab_pieces_count", (242, 25), 20),
        ]),
        small(button("btn_reform", (372, 35), (170, 54), CONFIRM)),
        small(button("btn_reform_info", (550, 35), (176, 54), "#button_m_normal_1.png")),
    ]))
    both(out, "tai_tan_reform_detail_window.json", layout("tai_tan_reform_detail_window", size=(600, 720), children=[
        image("img_bg", (300, 360), WINDOW, (600, 720), scale9=True, touchEnabled=True),
        text("lab_title", (300, 690), 28, colour=YELLOW),
        button("btn_close", (565, 690), (50, 50), "#btn_close.png"),
        layout("panel_stars", (20, 590), (560, 60)),
        layout("panel_design_layer", (40, 500), (520, 80), children=[
            image("img_design_icon", (40, 40), "#icon_unknown.png", (70, 70)),
            text("lab_taitan_design", (90, 60), 22, anchor=(0, 0.5)),
            bar("bar_design", (300, 25), (400, 22)),
            text("lab_design_num", (300, 25), 18),
        ]),
        layout("panel_table", (20, 110), (560, 380)),
        button("btn_reform", (170, 55), (200, 62), CONFIRM),
        button("btn_obtain", (430, 55), (200, 62), "#button_m_normal_1.png"),
    ]))
    both(out, "titan_repair.csb", layout("titan_repair", size=(640, 240), touchEnabled=True, children=[
        image("img_frame", (320, 120), "#btm_frame.png", (640, 240), scale9=True),
        text("lab_life_title", (40, 205), 22, anchor=(0, 0.5)),
        bar("bar_life", (380, 205), (360, 24)),
        text("lab_titan_life", (380, 205), 18),
        image("img_silver", (55, 150), "#30300.png", (40, 40)),
        text("lab_repair_cost", (90, 150), 22, anchor=(0, 0.5)),
        image("img_time", (55, 100), "#icon_time.png", (36, 36)),
        text("lab_repair_time", (90, 100), 22, anchor=(0, 0.5)),
        button("btn_repair", (490, 110), (200, 62), CONFIRM),
        layout("panel_bar", (20, 10), (600, 60)),
    ]))
    both(out, "titan_skill.csb", layout("titan_skill", size=(640, 240), touchEnabled=True, children=[
        image("img_frame", (320, 120), "#btm_frame.png", (640, 240), scale9=True),
        image("img_skill", (90, 140), "#icon_unknown.png", (100, 100)),
        text("lab_skill_name", (170, 190), 24, anchor=(0, 0.5), colour=YELLOW, areaSize=[240, 0]),
        text("lab_skill_lv", (170, 150), 22, anchor=(0, 0.5)),
        text("lab_skill_point", (170, 110), 22, anchor=(0, 0.5)),
        image("img_silver", (185, 65), "#30300.png", (36, 36)),
        text("lab_skill_cost", (210, 65), 22, anchor=(0, 0.5)),
        button("btn_upgrade", (510, 165), (180, 60), CONFIRM),
        button("btn_skill_info", (510, 80), (180, 60), "#button_m_normal_1.png"),
    ]))
    both(out, "tai_tan_skill_upgrade_window.json", layout("tai_tan_skill_upgrade_window", size=(580, 560), children=[
        image("img_bg", (290, 280), WINDOW, (580, 560), scale9=True, touchEnabled=True),
        text("lab_title", (290, 530), 28, colour=YELLOW),
        button("btn_close", (545, 530), (50, 50), "#btn_close.png"),
        image("img_skil_icon", (90, 430), "#icon_unknown.png", (100, 100)),
        text("lab_skill_name", (160, 465), 24, anchor=(0, 0.5), colour=YELLOW),
        text("lab_level", (160, 425), 22, anchor=(0, 0.5)),
        text("lab_des", (160, 385), 20, anchor=(0, 1), areaSize=[390, 0]),
        text("lab_cur_buff", (50, 290), 22, anchor=(0, 0.5)),
        text("label_skill_str", (50, 240), 22, anchor=(0, 0.5), colour=YELLOW),
        text("lab_next_buff", (50, 200), 22, anchor=(0, 0.5), colour=GREEN),
        image("img_res", (65, 140), "#30300.png", (36, 36)),
        text("lab_res_num", (95, 140), 22, anchor=(0, 0.5)),
        text("lab_skill_point", (300, 140), 22, anchor=(0, 0.5)),
        button("btn_ugrade", (290, 60), (220, 62), CONFIRM),
    ]))


def cabinet_layouts(out):
    stars = [image("img_star1_%d" % (i + 1), (40 + i * 24, 14), "#icon_star.png", (22, 22)) for i in range(5)]
    both(out, "cabinet_cell.csb", layout("cabinet_cell", size=(200, 250), children=[
        image("img_bg1", (100, 125), "#frame_bk_1.png", (190, 240), scale9=True, touchEnabled=True),
        image("img_select1", (100, 125), "#tab_res_selected.png", (196, 246), scale9=True, visible=False),
        text("lab_name1", (100, 225), 20, colour=YELLOW),
        image("img_add", (100, 135), "#button_plus_gth.png", (60, 60), visible=False),
        image("img_lock1", (100, 135), "#img_lock.png", (44, 50)),
        layout("panel_icon1", (35, 65), (130, 140), visible=False, children=[
            image("img_icon1", (65, 80), "#avatar_10000.png", (100, 100)),
            text("lab_lv1", (65, 20), 18),
        ] + stars),
        text("lab_add_pro1", (100, 30), 18),
        image("img_close1", (175, 225), "#btn_close.png", (36, 36), touchEnabled=True),
    ]))
    both(out, "cabinet_bottom.csb", layout("cabinet_bottom", size=(640, 200), touchEnabled=True, children=[
        image("img_bg", (320, 100), "#btm_frame.png", (640, 200), scale9=True),
        layout("panel_list", (10, 10), (620, 180)),
    ]))
    both(out, "cabinet_hero_cell1.csb", layout("cabinet_hero_cell1", size=(130, 175), children=[
        image("img_select_light", (65, 100), "#tab_res_selected.png", (124, 124), scale9=True, visible=False),
        image("img_icon_bg_1", (65, 100), "#img_army_frame.png", (112, 112), touchEnabled=True),
        image("img_hero_icon", (65, 100), "#avatar_10000.png", (100, 100)),
        image("img_lock", (65, 100), "#img_lock.png", (36, 40), visible=False),
        image("img_state", (105, 140), "#icon_cabinet_appointment.png", (34, 34), visible=False),
        layout("panel_1", (0, 0), (130, 40), children=[
            text("lab_position", (65, 25), 16),
        ]),
        layout("panel_star", (5, 40), (120, 20), children=[
            image("img_star_%d" % (i + 1), (12 + i * 24, 10), "#icon_star.png", (20, 20)) for i in range(5)]),
    ]))
    both(out, "cabinet_window.csb", layout("cabinet_window", size=(580, 520), children=[
        image("img_bg", (290, 260), WINDOW, (580, 520), scale9=True, touchEnabled=True),
        text("lab_title", (290, 490), 28, colour=YELLOW),
        button("btn_close", (545, 490), (50, 50), "#btn_close.png"),
        text("lab_title_1", (290, 440), 22, colour=YELLOW),
        text("lab_content", (40, 420), 20, anchor=(0, 1), areaSize=[500, 0]),
        text("lab_title_2", (290, 290), 22, colour=YELLOW),
        image("Image_3_0", (60, 200), "#icon_drect.png", (24, 18)),
        text("lab_property1", (90, 245), 22, anchor=(0, 0.5)),
        text("lab_property2", (90, 200), 22, anchor=(0, 0.5)),
        button("btn_sure", (170, 60), (200, 62), CONFIRM),
        text("lab_sure", (170, 60), 22),
        button("btn_not", (410, 60), (200, 62), "#button_cancel_normal_1.png"),
        text("lab_not", (410, 60), 22),
    ]))
    both(out, "taitan_science_cell.csb", layout("taitan_science_cell", size=(200, 300), children=[
        image("img_unlock_bg", (100, 150), "#icon_sci_card_0.png", (180, 253)),
        image("img_bg", (100, 150), "#icon_sci_card_1.png", (180, 253), visible=False),
        image("img_icon", (100, 170), "#icon_unknown.png", (180, 180), touchEnabled=True),
        image("img_plus", (100, 150), "#button_plus_gth.png", (70, 70), touchEnabled=True),
        image("img_icon_index", (30, 255), "#icon_sci_type_affairs.png", (40, 40)),
        text("lab_title", (100, 258), 18, colour=YELLOW),
        text("lab_content", (100, 50), 18),
        layout("panel_skills", (20, 70), (160, 40), children=[
            node("ImageView", "img_skill_%d" % (k + 1), (25 + k * 55, 20), (40, 40), [0.5, 0.5],
                 [image("img_skill_%d_%d" % (k + 1, k + 1), (20, 20), "#icon_unknown.png", (30, 30))],
                 image="#icon_skill_bg.png", visible=False)
            for k in range(3)]),
        text("lab_quality", (10, 15), 16, anchor=(0, 0.5), areaSize=[180, 0]),
    ]))


def armature(kind):
    name = "%d_animation" % kind
    doc = {"armature": 1, "armatures": [{
        "name": name, "fps": 24,
        "bones": [{"name": "body", "displays": [{"image": "#%d_figure.png" % kind, "size": [420, 520]}]}],
        # Animation1 stands still (every shipped armature has one); the page
        # view plays the idle sway, Animation2.
        "movements": [{"name": "Animation1", "duration": 1, "loop": True, "tracks": {}},
                      {"name": "Animation2", "duration": 36, "loop": True, "tracks": {"body": [
                          {"frame": 0, "position": [0, 0]}, {"frame": 18, "position": [0, 8]},
                          {"frame": 36, "position": [0, 0]}]}}],
    }]}
    return doc


def titan_armatures(out):
    for kind in sorted({row["TitanID"] for row in out.table("L_Titan")}):
        out.armature(armature(kind))


def write_all(out):
    titan_layouts(out)
    cabinet_layouts(out)
    titan_armatures(out)
