"""Writes the layouts of the hero and research screens and the placeholder
armatures of the hero figures and the research animations.

The tree layouts place one slot per technology of a category and draw a
segment between each technology and its prerequisite of the same category,
from the level-0 rows of config/L_Technology.json."""
import os

from layoutkit import YELLOW, bar, button, image, layout, node, pulse, text


# ---- heroes ----

def hero_layouts(out):
    out.layout("hero_view_controller.csb", layout("hero_view_controller", children=[
        layout("panel_bottom", (0, 0), (640, 160), children=[
            image("img_strip_bg", (320, 80), "#btm_frame.png", (640, 160), scale9=True),
            node("ListView", "listview_hero", (0, 5), (640, 150), [0, 0], None, direction="horizontal",
                 gravity="center"),
        ]),
    ]))
    out.layout("hero_head_cell.csb", layout("hero_head_cell", size=(140, 150), touchEnabled=True, children=[
        image("img_bg", (70, 75), "#img_army_bg.png", (120, 120)),
        image("img_lock", (110, 115), "#img_lock.png", (36, 40)),
    ]))
    out.layout("hero_lock.csb", layout("hero_lock", size=(640, 699), touchEnabled=True, children=[
        text("lab_name", (320, 670), 28, colour=YELLOW),
        text("lab_des", (320, 625), 20, areaSize=[600, 0], hAlign="center"),
        layout("panel_hero", (0, 200), (640, 380)),
        layout("panel_skill", (0, 120), (640, 80)),
        image("img_pieces_bg", (370, 70), "#sp9_num_bg.png", (300, 30), scale9=True),
        bar("bar_pieces", (370, 70), (290, 20)),
        text("lab_pieces_count", (370, 70), 20),
        image("img_head", (80, 60), "#img_army_bg.png", (90, 90)),
        text("lab_pieces", (370, 30), 20, areaSize=[420, 0], hAlign="center"),
        button("btn_add", (560, 70), (56, 56), "#button_plus_gth.png"),
        button("btn_upgrade", (370, 30), (220, 56), title="unlock"),
    ]))
    out.layout("hero_talent_cell.csb", layout("hero_talent_cell", size=(120, 120), touchEnabled=True, children=[
        image("img_talent", (60, 60), "#img_talent_bg.png", (110, 110)),
    ]))
    # The columns of slots stand at both sides from 40 px up; the figure,
    # the level, the buttons and the pieces between them, so that the lower
    # screens' moves (columns to y 40, the skill and talent buttons to
    # x 220 and 420, 30 px lower) keep everything apart.
    def column(first):
        return [image("img_equip_%d" % (first + row), (50, 440 - row * 170), "#img_equip_bg.png", (100, 100),
                      tag=first + row) for row in range(3)]
    out.layout("hero_unlock.csb", layout("hero_unlock", size=(640, 699), touchEnabled=True, children=[
        layout("panel_top", (0, 599), (640, 100), children=[
            image("img_name", (320, 70), "#sp9_num_bg.png", (300, 40), scale9=True, touchEnabled=True),
            text("lab_name", (320, 70), 24, anchor=(1, 0.5), colour=YELLOW),
            text("lab_state", (320, 70), 22, anchor=(0, 0.5)),
            button("btn_change_name", (560, 70), (44, 44), "#img_change_name_1.png"),
            layout("panel_star", (170, 12), (300, 36)),
        ]),
        layout("panel_hero", (120, 240), (400, 350)),
        layout("panel_equip_left", (10, 40), (100, 499), children=column(1)),
        layout("panel_equip_right", (530, 40), (100, 499), children=column(4)),
        text("lab_lv", (150, 210), 22),
        layout("panel_exp_bar", (175, 195), (300, 30)),
        button("btn_exp_add", (495, 210), (40, 40), "#button_plus_gth.png"),
        button("btn_position", (320, 110), (70, 70), "#icon_civilian.png"),
        button("btn_skill", (220, 140), (70, 70), "#btn_skill.png"),
        button("btn_pro", (420, 140), (70, 70), "#btn_talent.png"),
        layout("panel_pieces", (130, 5), (380, 60), children=[
            image("img_head", (30, 30), "#img_army_bg.png", (50, 50)),
            text("lab_pieces_count", (110, 30), 20),
            button("btn_upgrade", (270, 30), (190, 50), title="star"),
        ]),
    ]))
    slots = [("img_head", 1), ("img_cloth", 2), ("img_trousers", 3), ("img_weapon", 4), ("img_necklace_1", 5),
             ("img_necklace_2", 6)]
    up = [image(name, (60 if n <= 3 else 580, 400 - ((n - 1) % 3) * 150), "#img_equip_bg.png", (100, 100), tag=n)
          for name, n in slots]
    out.layout("yingxiong.json", layout("yingxiong", size=(640, 960), children=[
        layout("panel_top", (0, 755), (640, 100), children=[
            button("btn_lab", (320, 70), (300, 40), "#sp9_num_bg.png"),
            text("lab_name", (300, 70), 26, anchor=(1, 0.5), colour=YELLOW),
            text("lab_state", (315, 70), 22, anchor=(0, 0.5), touchEnabled=True),
            text("lab_level", (60, 20), 22),
            # The post's name starts right of its button, so the button never covers it.
            text("lab_pos", (275, 20), 22, anchor=(0, 0.5)),
            button("btn_pos", (250, 20), (40, 40), "#icon_civilian.png"),
            text("lab_pos_des", (320, -15), 18, anchor=(0.5, 1)),
        ]),
        layout("panel_up", (0, 255), (640, 500), children=up),
        layout("panel_hero", (120, 300), (400, 420)),
        button("btn_pre", (150, 520), (60, 60), "#button_confirm_normal_1.png", title="<"),
        button("btn_nex", (490, 520), (60, 60), "#button_confirm_normal_1.png", title=">"),
        layout("panel_loadingbar", (120, 265), (400, 30)),
        layout("panel_role_bottom", (0, 0), (640, 255), children=[
            button("btn_boost", (65, 205), (80, 56), "#btn_bg.png"),
            text("lab_property", (65, 165), 18),
            button("btn_skillpoint", (193, 205), (80, 56), "#btn_skill.png"),
            text("lab_skillpoint", (193, 165), 18),
            # The counts stand on their buttons' upper right corner, inside it.
            layout("panel_red_icon", (214, 216), (16, 16), bgColor=[255, 0, 0]),
            text("lab_skill_num", (222, 224), 14),
            button("btn_more", (321, 205), (80, 56), "#btn_talent.png"),
            button("btn_list", (449, 205), (80, 56), "#btn_bg.png"),
            text("lab_list", (449, 165), 18),
            button("btn_medal", (577, 205), (80, 56), "#btn_bg.png"),
            text("lab_medal", (577, 165), 18),
            layout("panel_medal_icon", (598, 216), (16, 16), bgColor=[255, 0, 0]),
            text("lab_medal_num", (606, 224), 14),
            layout("panel_fragment_lock", (120, 20), (400, 110), children=[
                image("img_fragment_up", (40, 55), "#img_army_bg.png", (70, 70)),
                text("lab_fragment_num", (150, 55), 20),
                button("btn_upgrade", (300, 55), (180, 56), title="unlock"),
            ]),
            layout("panel_fragment_level", (120, 20), (400, 110), children=[
                image("img_level_%d" % i, (130 + i * 30, 95), "#star_large.png", (26, 26)) for i in range(1, 6)
            ] + [
                image("img_fragment", (40, 45), "#img_army_bg.png", (70, 70)),
                image("img_num_bg", (150, 45), "#sp9_num_bg.png", (120, 45), scale9=True),
                text("lab_num", (150, 45), 20),
                button("btn_up_level", (300, 45), (180, 56), title="star"),
                layout("panel_img", (230, 20), (140, 50)),
            ]),
            button("btn_fragment", (580, 75), (70, 70), "#button_plus_gth.png"),
        ]),
        layout("panel_state", (170, 640), (300, 100), visible=False, children=[
            image("img_bg_arrest", (150, 50), "#btm_frame.png", (250, 100), scale9=True),
            text("lab_captured", (150, 70), 22, areaSize=[250, 0], touchEnabled=True),
            text("lab_coordinate", (150, 30), 20, areaSize=[250, 0], touchEnabled=True),
        ]),
    ]))
    out.layout("xin_zeng.json", layout("xin_zeng", size=(640, 170), children=[
        image("img_Bg", (320, 85), "#cell_l_bk_3.png", (620, 160), scale9=True),
        text("lab_title", (320, 145), 24, colour=YELLOW),
        image("img_line", (320, 122), "#img_line.png", (560, 4)),
        image("img_box_0", (160, 62), "#img_army_bg.png", (90, 90)),
        image("img_icon", (160, 62), "#img_army_bg.png", (80, 80)),
        text("lab_name", (220, 78), 24, anchor=(0, 0.5), colour=YELLOW),
        text("lab_lv", (220, 42), 20, anchor=(0, 0.5)),
        button("btn_left", (590, 62), (60, 60), "#button_confirm_normal_1.png", title=">"),
        button("btn_right", (50, 62), (60, 60), "#button_confirm_normal_1.png", title="<"),
    ]))
    out.layout("pos_select_window.json", layout("pos_select_window", size=(520, 420), children=
        [c for p in range(4) for c in (
            button("btn_pos_%d" % p, (70, 340 - p * 90), (80, 80), "#" + ["icon_civilian.png", "icon_commander.png",
                                                                          "icon_aediles.png", "icon_vindicator.png"][p],
                   tag=p),
            button("btn_lab_%d" % p, (300, 340 - p * 90), (255, 45), "#sp9_num_bg.png", tag=p),
            text("lab_pos_%d" % p, (300, 340 - p * 90), 24, tag=p),
        )] + [
            button("btn_help", (480, 30), (50, 50), "#btn_bg.png"),
            image("img_help", (480, 30), "#icon_help.png", (30, 30)),
        ]))


# ---- research ----

def research_layouts(out):
    out.layout("tech_controller.csb", layout("tech_controller", children=[
        layout("panel_bottom", (0, 0), (640, 150), visible=False, children=[
            image("img_bar_bg", (320, 75), "#btm_frame.png", (640, 150), scale9=True),
            text("lab_des", (20, 115), 22, anchor=(0, 0.5), colour=YELLOW),
            bar("loading_time", (220, 65), (400, 26)),
            text("lab_time", (220, 65), 20),
            button("btn_accelerate", (530, 100), (170, 56)),
            button("btn_research_cancel", (530, 35), (170, 56)),
        ]),
    ]))
    slots = [(160, 560), (480, 560), (320, 350), (160, 140), (480, 140)]
    out.layout("tech_view.csb", layout("tech_view", size=(640, 700), children=[
        layout("panel_tech_%d" % (i + 1), (x - 130, y - 95), (260, 190)) for i, (x, y) in enumerate(slots)
    ]))
    out.layout("tech_type_cell.csb", layout("tech_type_cell", size=(260, 190), touchEnabled=True, children=[
        image("img_type", (130, 105), "#img_tech_defense.png", (220, 150)),
        image("img_gear", (40, 150), "#img_gear.png", (60, 60)),
        text("lab_name", (130, 18), 22, colour=YELLOW),
    ]))
    out.layout("keji_top.json", layout("keji_top", size=(640, 70), children=[
        image("img_top_bg", (320, 35), "#btm_frame.png", (640, 70), scale9=True),
        text("lab_tip", (20, 35), 18, anchor=(0, 0.5), areaSize=[520, 0]),
        button("btn_moreinfo", (590, 35), (80, 50), title="i"),
    ]))
    out.layout("keji_cell.json", layout("keji_cell", size=(150, 150), children=[
        image("img_bg", (75, 95), "#tech_cell_bg.png", (110, 110), touchEnabled=True),
        image("img_tech_lock", (120, 130), "#img_lock.png", (30, 34)),
        image("img_des_bg", (75, 22), "#sp9_num_bg.png", (150, 44), anchor=(0.5, 1), scale9=True),
        # The name wraps within its plate, 5 points inside either end.
        text("lab_describe", (75, 24), 16, areaSize=[140, 0], hAlign="center"),
        text("lab_lv", (75, 4), 16, colour=YELLOW),
    ]))
    out.layout("layer_tech_pop.json", layout("layer_tech_pop", size=(560, 380), children=[
        image("img_icon", (90, 290), "#tech_cell_bg.png", (110, 110)),
        text("lab_desc", (170, 290), 20, anchor=(0, 0.5), areaSize=[360, 0]),
        bar("pro_lv", (280, 190), (460, 24)),
        text("lab_level", (280, 190), 18),
        text("lab_max_level", (280, 150), 20, colour=YELLOW),
        button("btn_more", (280, 60), (200, 60)),
    ]))
    rows = out.table("L_Technology")
    unlock = {r["Index"]: r["Unlockcond"] or [] for r in rows if r["Lv"] == 0}
    trees = {
        "cheng_fang_ke_ji.json": [51000 + i for i in range(10)],
        "jin_ji_ke_ji.json": [52000, 52001, 52004, 52002, 52005, 52003, 52006, 52007, 52008],
        "bing_zhong_ke_ji.json": [50000, 50001, 50002, 50003, 50004, 50008, 50006, 50007, 50011, 50013, 50012, 50017,
                                  50015, 50016, 50020, 50024, 50022, 50023],
        "gaoji_junshi.csb": [50027 + i for i in range(10)],
        "gaoji_jinji.csb": [52009 + i for i in range(9)],
    }
    tree_layouts(out, trees, unlock)


def skill_layouts(out):
    out.layout("layer_hero_tech_pop.json", layout("layer_hero_tech_pop", size=(560, 460), children=[
        image("img_icon", (90, 395), "#tech_cell_bg.png", (100, 100)),
        text("lab_desc", (170, 395), 20, anchor=(0, 0.5), areaSize=[360, 0]),
        bar("pro_lv", (280, 320), (460, 24)),
        text("lab_level", (280, 320), 18),
        text("lab_max_level", (280, 290), 20, colour=YELLOW),
        text("lab_curr", (150, 260), 20),
        image("img_next_bg", (410, 260), "#sp9_num_bg.png", (220, 34), scale9=True),
        text("lab_next", (410, 260), 20, colour=YELLOW),
        text("lab_cond", (280, 228), 20, colour=[255, 120, 120, 255]),
        layout("panel_unlock", (20, 80), (520, 130), children=[
            text("lab_unlock_cond", (10, 115), 22, anchor=(0, 0.5)),
            text("lab_cond_title", (260, 115), 22, colour=YELLOW),
        ]),
        button("btn_study", (150, 40), (220, 60)),
        button("btn_study_full", (410, 40), (220, 60)),
    ]))
    out.layout("hero_level_up.json", layout("hero_level_up", size=(480, 200), children=[
        image("img_avatar", (80, 110), "#avatar_1.png", (120, 120)),
        text("lab_name", (300, 160), 26, colour=YELLOW),
        text("lab_text", (312, 90), 22, areaSize=[290, 0]),
    ]))
    out.layout("guide_dialogue.json", layout("guide_dialogue", size=(640, 300), children=[
        layout("panel_figure", (90, 40), (160, 220)),
        image("img_hero", (110, 130), "#player_avatar_10000.png", (150, 150)),
        image("img_dialog", (400, 130), "#sp9_num_bg.png", (440, 200), scale9=True, touchEnabled=True),
        layout("panel_text", (190, 40), (420, 180), children=[
            text("lab_text", (210, 110), 24, areaSize=[400, 0]),
            text("lab_continue", (360, 20), 20, colour=YELLOW),
        ]),
    ]))
    rows = out.table("L_HeroSkill")
    unlock = {r["Index"]: r["UnlockCond"] or [] for r in rows if r["Lv"] == 0}
    trees = {
        "tech_jiang_jun.json": [53023, 53017, 53019, 53018, 53026, 53024, 53020, 53022, 53021, 53027, 53025],
        "tech_cheng_xiang.json": [53000 + i for i in range(17)],
        "tech_shou_wei.json": [53028, 53034, 53033, 53036, 53029, 53038, 53030, 53032, 53035, 53039, 53037, 53031],
    }
    tree_layouts(out, trees, unlock)


def tree_layouts(out, trees, unlock):
    for file, ids in trees.items():
        # Two columns, zig-zag from the top: a prerequisite and the one it
        # opens stand on neighbouring rows.
        rows_n = len(ids)
        height = rows_n * 120 + 60
        centres = {}
        children = []
        for k, tid in enumerate(ids):
            x = 190 if k % 2 == 0 else 430
            y = height - 90 - k * 120
            centres[k + 1] = (x, y)
            children.append(layout("panel_tech_%d" % (k + 1), (x - 75, y - 75), (150, 150)))
        for k, tid in enumerate(ids):
            cond = unlock.get(tid, [])
            for c in cond[0::2]:
                if c in ids:
                    a = ids.index(c) + 1
                    b = k + 1
                    (x1, y1), (x2, y2) = centres[a], centres[b]
                    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
                    # Across the gap between the two columns only: at the
                    # rows' middle height a longer line ran through the
                    # one slot's name and the other's picture.
                    children.insert(0, image("img_line_%d_%d_1" % (a, b), (mx, my), "#tech_line_1.png",
                                             (max(abs(x2 - x1) - 150, 8), 8)))
                    children.insert(0, image("img_point_%d_%d_1" % (a, b), (mx, my), "#tech_point_1.png", (16, 16)))
        name = os.path.splitext(file)[0]
        out.layout(file, layout(name, size=(620, height), children=children))


def armatures(out):
    for hero in range(10000, 10008):
        out.armature(pulse("%d_animation" % hero, "#%d_figure.png" % hero, (260, 360), 1.03))
    out.armature(pulse("yanjiuyuan", "#yanjiuyuan_glow.png", (240, 170), 1.08))
    out.armature(pulse("yanjiu", "#yanjiu_glow.png", (100, 100), 1.1))


def write_all(out):
    hero_layouts(out)
    research_layouts(out)
    skill_layouts(out)
    armatures(out)
