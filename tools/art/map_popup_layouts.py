"""Writes the placeholder layouts of the world map's tile pop-ups into
res/layout: a framed panel in the middle of the 640 x 960 design with the
widget names the pop-ups bind."""
from mirror_layouts import write_mirrored

GOLD = [255, 205, 2, 255]
BTN = "#button_confirm_normal_1.png"


def wrapped(node, width):
    node["areaSize"] = [width, 0]
    return node


def text(name, x, y, size=20, anchor=(0, 0.5), color=None, text=""):
    n = {"type": "Text", "name": name, "text": text, "fontSize": size, "position": [x, y], "anchor": list(anchor)}
    if color:
        n["textColor"] = color
    return n


def image(name, x, y, w, h, img):
    return {"type": "ImageView", "name": name, "image": img, "position": [x, y], "size": [w, h]}


def button(name, x, y, label=None, w=150, h=56, icon=None):
    b = {"type": "Button", "name": name, "normal": BTN, "size": [w, h], "title": "", "titleFontSize": 20,
         "position": [x, y], "scale9": True}
    kids = []
    if icon:
        kids.append(image(icon[0], 22 - w / 2, 0, 32, 32, icon[1]))
    if label:
        # A button's children stand from its centre.
        kids.append(text(label, 10 if icon else 0, 0, 20, (0.5, 0.5)))
    if kids:
        b["children"] = kids
    return b


def close_button(x, y):
    return {"type": "Button", "name": "btn_close", "normal": "#btn_close.png", "size": [56, 56], "title": "",
            "titleFontSize": 22, "position": [x, y], "scale9": True}


def frame(height, children, top=None):
    """A 560 wide frame centred on the design, title and close button at its top."""
    top = top if top is not None else 480 + height / 2
    bg = {"type": "ImageView", "name": "img_bg", "image": "#frame_window_bg.png", "position": [320, 480],
          "size": [560, height], "scale9": True, "touchEnabled": True}
    return [bg, text("lab_title", 320, top - 30, 26, (0.5, 0.5), GOLD), close_button(575, top - 25)] + children


def write(out, name, children):
    out.layout(name, {"type": "Layout", "name": "panel_window", "size": [640, 960], "position": [0, 0],
                      "children": children})


def info_lines(x, top):
    names = ["lab_owner", "lab_power", "lab_record", "lab_alliance", "lab_kingdom", "lab_position"]
    return [text(n, x, top - 32 * i, 19) for i, n in enumerate(names)]


def city(out, name, buttons):
    # Frame 560 x 460 from y 250 to 710.
    kids = [image("img_icon", 140, 570, 140, 120, "#city_icon.png")] + info_lines(235, 640) + buttons
    write(out, name, frame(500, kids))


def write_all(out):
    city(out, "world_my_city.json", [button("btn_enter", 320, 320, "lab_enter_city", 200)])
    shared = [button("btn_data", 140, 390, None, 110), button("btn_collect", 260, 390, None, 110),
              button("btn_appoint", 380, 390, None, 110)]
    city(out, "world_friend_city.json",
         shared + [button("btn_help", 200, 310, "lab_help", 200), button("btn_save", 440, 310, "lab_save", 200)])
    city(out, "world_enemy_city.json",
         shared + [button("btn_tax", 500, 390, None, 110), button("btn_detect", 140, 330, None, 110),
                   button("btn_assembly", 260, 330, None, 110), button("btn_attack", 380, 330, None, 110),
                   button("btn_invite", 320, 270, None, 240)])
    # The camp: the six lines and four buttons.
    write(out, "yin_di_jie_mian.json",
          frame(420, info_lines(100, 620) + [button("btn_data", 125, 330, None, 120),
                                             button("btn_detect", 255, 330, None, 120),
                                             button("btn_attack", 385, 330, None, 120),
                                             button("btn_collect", 515, 330, None, 120)]))
    idle = [text("lab_kingdom", 100, 590, 20), text("lab_position", 100, 550, 20),
            button("btn_occupied", 140, 420, None, 140), button("btn_deliver", 320, 420, None, 140),
            button("btn_collect", 500, 420, None, 140)]
    write(out, "sjdt_tan_chu_kuang.json", frame(340, idle))
    write(out, "sjdt_tan_chu_kuang_turret.json", frame(420, idle + [button("btn_build", 320, 340, None, 200)]))
    # The monster: icon, description, the reward strip of four icons, three buttons.
    strip = {"type": "Layout", "name": "panel_reward", "size": [480, 110], "position": [80, 390]}
    write(out, "monster_info.json",
          frame(520, [image("img_icon", 140, 620, 120, 120, "#monster_icon.png"),
                      text("lab_pos", 220, 640, 18, (0, 1)),
                      text("lab_obtain", 90, 520, 20, (0, 0.5), GOLD), strip,
                      button("btn_declare", 180, 320, "lab_declare", 160),
                      button("btn_attack", 380, 320, "lab_attack", 160),
                      button("btn_collect", 520, 320, None, 90)]))
    # The timed monster's content, put at the bottom of a medium window.
    bar = {"type": "LoadingBar", "name": "loadingbar", "image": "#loadingbar_fill.png", "size": [300, 24],
           "position": [350, 290], "percent": 0}
    out.layout("sjdt_tan_chu_kuang2.json",
          {"type": "Layout", "name": "panel_content", "size": [540, 420], "position": [0, 0],
            "children": [image("img_icon", 90, 340, 120, 120, "#monster_icon.png"),
                         text("lab_pos", 170, 390, 18, (0, 1)),
                         text("lab_blood", 200, 320, 18, (0.5, 0.5)), bar,
                         text("lab_time_left", 170, 250, 18), text("lab_disappear_time", 330, 250, 18),
                         text("lab_reward_tip", 30, 200, 18),
                         image("img_reward_1", 200, 150, 90, 90, "#item_icon.png"),
                         image("img_reward_2", 320, 150, 90, 90, "#item_icon.png"),
                         button("btn_declare", 100, 45, None, 150), button("btn_attack", 270, 45, None, 150),
                         button("btn_more_info", 440, 45, None, 150)]})
    out.layout("guai_wu_xin_xi.json",
               {"type": "Layout", "name": "panel_content", "size": [460, 300], "position": [0, 0],
                "children": [image("img_monster", 70, 220, 110, 110, "#monster_icon.png"),
                             wrapped(text("lab_desc", 140, 270, 18, (0, 1)), 300),
                             wrapped(text("lab_tip", 20, 90, 18, (0, 1)), 420)]})
    # The resource tile.
    write(out, "world_collect_res.json",
          frame(560, [text("lab_desc_up", 80, 680, 18, (0, 1)), text("lab_desc_down", 80, 600, 18, (0, 1)),
                      {"type": "Layout", "name": "panel_bar", "size": [400, 36], "position": [120, 560]},
                      text("lab_remain_title", 120, 540, 18),
                      text("lab_res_name", 80, 500, 20), image("img_res", 300, 500, 36, 36, "#icon_food.png"),
                      text("lab_res_num", 330, 500, 20),
                      text("lab_owner", 80, 460, 20), text("lab_owner_name", 230, 460, 20, (0, 0.5), [255, 120, 120, 255]),
                      button("btn_attack", 120, 300, "lab_attack", 150, icon=("img_attack", "#icon_mini_attack.png")),
                      button("btn_scout", 280, 300, "lab_scout", 150),
                      button("btn_player_info", 440, 300, "lab_enemy_info", 150),
                      dict(button("btn_res_info", 520, 460, None, 60), title="i"), button("btn_collect", 500, 400, None, 140)]))
    # The go-to window: two boxes on transparent holders, OK and cancel.
    write(out, "sjdt_tan_chu_kuang1.json",
          frame(320, [text("lab_tip", 320, 540, 20, (0.5, 0.5)),
                      text("lab_x", 150, 470, 22, (0.5, 0.5), text="X"),
                      image("img_x", 230, 470, 110, 44, "transparent.png"),
                      text("lab_y", 350, 470, 22, (0.5, 0.5), text="Y"),
                      image("img_y", 430, 470, 110, 44, "transparent.png"),
                      button("btn_sure", 220, 380, None, 160), button("btn_cancel", 420, 380, None, 160)]))
    # The bookmark window: the position, the remark row and "collect".
    write(out, "world_position_record.json",
          frame(300, [text("lab_pos", 320, 540, 22, (0.5, 0.5)), text("lab_remark", 70, 480, 20),
                      {"type": "Layout", "name": "panel_remark", "size": [360, 40], "position": [170, 460]},
                      button("btn_collect", 320, 380, None, 180)]))
    # The coordinate bar of the world view: the bar itself.
    out.layout("zhu_chen_jie_mian_zuo_biao.json",
               {"type": "Layout", "name": "panel_pos", "size": [640, 44], "position": [0, 0],
                "children": [image("img_bar", 320, 22, 400, 40, "#bg_position_bar.png"),
                             text("lab_pos", 280, 22, 22, (0.5, 0.5), [255, 255, 255, 255])]})
    # The world map's header: its background, four buttons of 147 x 65 with
    # an icon and a white bold caption, and the army button.
    head = []
    for i, (name, icon) in enumerate([("btn_home", "#icon_back_home.png"), ("btn_search", "#icon_search.png"),
                                      ("btn_collect", "#icon_collect.png"),
                                      ("btn_full_view", "#icon_full_view.png")]):
        b = button(name, 86 + 156 * i, 82, "lab_title", 147, 65, ("img_icon", icon))
        b["normal"] = "#icon_head_btn.png"
        b["children"][1].update({"fontSize": 22, "fontName": "Arial-BoldMT", "textColor": [255, 255, 255, 255]})
        head.append(b)
    out.layout("shi_jie_di_tu_tou_bu.json",
               {"type": "Layout", "name": "panel_header", "size": [640, 120], "position": [0, 0],
                "children": [dict(image("img_bk", 320, 82, 640, 76, "#bg_world_head.png"), scale9=True)] + head + [
                             {"type": "Button", "name": "btn_army", "normal": "#icon_todo_expedition.png",
                              "size": [70, 70], "title": "", "titleFontSize": 20, "position": [590, 10],
                              "scale9": True}]})
    # The scouting window's content, at the bottom of a medium window.
    out.layout("zhen_cha.json",
               {"type": "Layout", "name": "panel_content", "size": [540, 400], "position": [0, 0],
                "children": [image("img_icon", 90, 300, 110, 110, "#icon_home.png"),
                             text("lab_point_info", 170, 350, 20),
                             wrapped(text("lab_desc", 170, 320, 18, (0, 1)), 322),
                             text("lab_cost_title", 170, 200, 20), image("img_cost", 300, 200, 36, 36, "#icon_silver.png"),
                             text("lab_cost", 330, 200, 20), text("lab_tips", 270, 150, 18, (0.5, 0.5)),
                             button("btn_cancel", 150, 60, None, 180), button("btn_ok", 390, 60, None, 180)]})
    # The move-city window's content.
    out.layout("chuan_song.json",
               {"type": "Layout", "name": "panel_content", "size": [540, 400], "position": [0, 0],
                "children": [text("lab_tip", 270, 360, 20, (0.5, 0.5)), text("lab_position", 270, 320, 20, (0.5, 0.5)),
                             wrapped(text("lab_desc", 40, 290, 18, (0, 1)), 460),
                             text("lab_own", 40, 180, 20), text("lab_num", 200, 180, 20),
                             text("lab_time", 270, 140, 18, (0.5, 0.5)),
                             {"type": "Button", "name": "btn_chuansong", "normal": BTN, "size": [220, 60], "title": "",
                              "titleFontSize": 22, "position": [270, 60], "scale9": True,
                              "children": [image("img_gold", -40, 0, 32, 32, "#icon_gold.png"),
                                           text("lab_gold", -15, 0, 22)]}]})
    # The finder's bottom bar and its row.
    out.layout("creepsAndRes_find.json",
               {"type": "Layout", "name": "panel_bar", "size": [640, 90], "position": [0, 0],
                "children": [text("lab_title", 30, 45, 20), text("lab_time", 200, 45, 20),
                             button("btn_find", 520, 45, None, 180)]})
    # The drops take the row's foot, under the description and the attack
    # button: four framed items of 96 points (0.8 of their 120).
    out.layout("creeps_find_cell.json",
               {"type": "Layout", "name": "panel_cell", "size": [640, 220], "position": [0, 0],
                "children": [image("img_icon", 70, 110, 100, 100, "#monster_icon.png"),
                             text("lab_name", 140, 195, 20, (0, 0.5), GOLD), text("lab_time", 140, 167, 18),
                             wrapped(text("lab_desc", 140, 147, 16, (0, 1)), 300), text("lab_drop", 140, 30, 18),
                             {"type": "Layout", "name": "panel_drop", "size": [400, 100], "position": [130, 4]},
                             button("btn_attack", 545, 160, None, 150), button("btn_scout", 545, 90, None, 150)]})
    write_mirrored(out, "creeps_find_cell.json")
