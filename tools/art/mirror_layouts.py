"""Writes the right-to-left ("_AR") variant of layouts whose Arabic version
is the left-to-right one mirrored: every node's x is taken from its parent's
right edge, its anchor mirrored, and left- and right-aligned texts swapped."""
import json
import os
import re

LAYOUTS = ["ren_wu_huadong_1.json", "ren_wu_huadong_2.json", "wall_achievement_cell.json", "wall_medal_cell.json",
           "tui_jian_ren_wu.json", "loadingbar_speedup_cancel.json", "loadingbar_res_collect.json",
           "loadingbar_time_queue.json", "zhu_chen_huadong.json"]
SWAP = {"left": "right", "right": "left"}
# An arrow caption points the other way once its row reads from the right.
ARROWS = {"<": ">", ">": "<"}


def whole(n):
    return int(n) if float(n).is_integer() else n


def mirror(node, parent_width):
    width = node.get("size", [0, 0])[0]
    default = 0 if node["type"] in ("Layout", "Panel", "Node") else 0.5
    ax, ay = node.get("anchor", [default, default])
    x, y = node.get("position", [0, 0])
    if node["type"] in ("Text", "Label"):
        # A text grows from its anchor: from the right edge now.
        node["position"] = [parent_width - x, y]
        node["anchor"] = [1 - ax, ay]
    else:
        # A box keeps its anchor (code places panels by it) and moves to the
        # mirrored place.
        left = parent_width - (x - ax * width + width)
        node["position"] = [whole(left + ax * width), y]
    if node.get("hAlign") in SWAP:
        node["hAlign"] = SWAP[node["hAlign"]]
    elif node["type"] in ("Text", "Label") and node.get("areaSize") and "hAlign" not in node:
        # A wrapped text's lines start at its right edge too.
        node["hAlign"] = "right"
    if node.get("title") in ARROWS:
        node["title"] = ARROWS[node["title"]]
    for child in node.get("children", []):
        mirror(child, width)


def pairs(match):
    return "[" + ", ".join(g for g in match.groups() if g is not None) + "]"


def write_mirrored(out, name, compact=False):
    """Writes the "_AR" variant of the layout `name` beside it; compact puts
    number pairs on one line, as the hand-written layouts have them."""
    layout = out.read_layout(name)
    root = layout["root"]
    for child in root.get("children", []):
        mirror(child, root["size"][0])
    stem, ext = os.path.splitext(name)
    text = json.dumps(layout, ensure_ascii=False, indent=1)
    if compact:
        text = re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)(?:,\s*(-?[\d.]+),\s*(-?[\d.]+))?\s*\]", pairs, text)
    out.write(os.path.join("layout", stem + "_AR" + ext), text + "\n")


def write_all(out):
    for name in LAYOUTS:
        write_mirrored(out, name, compact=True)
