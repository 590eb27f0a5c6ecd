"""How the names the code builds from a value are spelt out, and which
pictures are the tables' objects.

Each rule maps a name with holes ("{}", one per value the code puts in) to
its values: a range, a list, a column of a table in res/config, or a mix.
A rule whose values come out empty fails the run (a renamed table or
column), as does a rule no name uses any more. A name whose hole no rule
and no shipped frame spells out fails too (artnames.py names it).
"""

import functools
import importlib.machinery
import json
import os
import re
import types

HOLE = "{}"
LANGUAGE_SUFFIXES = ("", "_EN", "_AR", "_RU")
# The goods whose cells show the big form of their icon ("<icon>_hd.png",
# shown at half its size or less): silver, food, wood, stone, ore and the
# chip coin (ObjectIconView::usesLargeIcon and the resource rows).
LARGE_ICON_GOODS = (341, 357, 358, 359, 360, 366)
LARGE_ICON_SIZE = (90, 90)
QUALITY_COLOURS = ("gray", "green", "blue", "purple", "orange", "red", "gold")


class PatternError(Exception):
    pass


_tables = {}
_config = None


def load_tables(config):
    global _config
    _config = config
    _tables.clear()


def column(table, field, where=None, pick=None):
    """The distinct values of a table's column, as text, in the table's order;
    with `pick`, the first group of that expression in each value that has it."""

    def values():
        path = os.path.join(_config or "", table)
        if table not in _tables:
            if not os.path.exists(path):
                raise PatternError(f"artnames: table {table} is missing from res/config")
            with open(path, encoding="utf-8") as f:
                _tables[table] = json.load(f)
        out = []
        for row in _tables[table]:
            if not isinstance(row, dict) or (where and not where(row)):
                continue
            v = row.get(field)
            if v is None or v == "":
                continue
            v = str(int(v)) if isinstance(v, float) and v.is_integer() else str(v)
            if pick:
                m = re.fullmatch(pick, v)
                if not m:
                    continue
                v = m.group(1)
            if v not in out:
                out.append(v)
        if not out:
            raise PatternError(f"artnames: column {field} of {table} gives no values")
        return out

    return values


def files(folder, pick):
    """The first group of `pick` in each file name of a res/config folder."""

    def values():
        path = os.path.join(_config or "", folder)
        out = sorted(m.group(1) for m in (re.fullmatch(pick, f) for f in (os.listdir(path) if os.path.isdir(path)
                                                                            else [])) if m)
        if not out:
            raise PatternError(f"artnames: no file of res/config/{folder} is named like {pick}")
        return out

    return values


def numbers(first, last, width=0):
    return lambda: [str(i).zfill(width) for i in range(first, last + 1)]


def words(*ws):
    return lambda: list(ws)


def either(*lists):
    """The values of several lists, one after another."""
    return lambda: [v for values in lists for v in values()]


@functools.lru_cache(maxsize=None)
def _building_layouts():
    """tools/art's building layouts, for their loops' table, loaded from
    their file (the two tools run apart, neither on the other's path)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art", "building_layouts.py")
    loader = importlib.machinery.SourceFileLoader("building_layouts", path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    loader.exec_module(module)
    return module


def loop_frames():
    """Every frame of the buildings' loops, "<type>_ani_<tag - 1000>_<nn>.png",
    by the frame counts of the city's animation table as
    tools/art/building_layouts.py keeps it (the loops' art is drawn from the
    same table)."""
    animations = _building_layouts().ANIMATIONS
    return lambda: ["%d_ani_%d_%02d.png" % (build_id, tag - 1000, k) for build_id, rows in sorted(animations.items())
                    for tag, count in rows for k in range(count)]


class Rule:
    """`among`, instead of a list per hole, gives whole names: a name asked
    with holes is spelt out as those of them it fits (a loop index and a
    frame number that only go together as the table pairs them)."""

    def __init__(self, pattern, *holes, kind=None, why=None, among=None, way=None):
        self.pattern, self.holes, self.kind, self.why, self.used = pattern, holes, kind, why, False
        # `way`: how the names are asked where the code around them does not
        # say (a table's pattern handed to the player of its frames).
        self.among, self.way = among, way
        if among and holes:
            raise PatternError(f"artnames: the pattern {pattern} has both whole names and value lists")
        if not why and not among and not pattern.startswith("^") and pattern.count(HOLE) != len(holes):
            raise PatternError(f"artnames: the pattern {pattern} has {pattern.count(HOLE)} holes, "
                               f"its rule {len(holes)} value lists")

    def fits(self, name):
        if self.pattern.startswith("^"):
            return re.fullmatch(self.pattern[1:], name) is not None
        return self.pattern == name

    def spell(self, name):
        self.used = True
        if self.why:
            return []
        if self.among:
            out = [n for n in self.among() if matches(name, n)]
            if not out:
                raise PatternError(f"artnames: no name of the list of {self.pattern} fits {name}")
            return out
        out = [name]
        for hole in self.holes:
            values = hole()
            if not values:
                raise PatternError(f"artnames: the pattern {self.pattern} has no values")
            out = [n.replace(HOLE, v, 1) for n in out for v in values]
        return out


# The names the code builds, spelt out. `why` marks a pattern that names no
# picture to draw: its values are already listed another way, or are not
# pictures of ours.
RULES = [
    # Interface.
    Rule("vip_num{}.png", column("L_VIPLevel.json", "Lv")),
    Rule("roma_{}.png", numbers(1, 5)),
    Rule("icon_rank_{}.png", numbers(1, 10)),
    Rule("status_{}.png", words("own", "ally", "enemy")),
    Rule("status_{}_back.png", words("own", "ally", "enemy")),
    Rule("win_{}.png", numbers(0, 6, 4)),
    Rule("lost_{}.png", numbers(0, 6, 4)),
    Rule("icon_jibie{}.png", numbers(1, 5)),
    Rule("icon_activity_display_{}.png", numbers(150, 159)),
    Rule("icon_purchase_bg_{}.png", numbers(1, 6)),
    Rule("icon_purchase_title_{}.png", numbers(1, 6)),
    Rule("icon_split_choice_{}.png", numbers(1, 4)),
    Rule("icon_gif{}.png", numbers(1, 48)),
    Rule("icon_post_{}.png", column("L_ThroneWarTitle.json", "TitleID")),
    # A building's round picture in the build lists, by building id; the map
    # list's one kind is the alliance's turret.
    Rule("circle_{}.png", either(files("buildingdata", r"L_Build(\d+)\.json"), words("59010"))),
    # The rankings' menu: a row's icon by its ranking kind.
    Rule("icon_{}.png", words("rank_power", "rank_kill", "rank_attack", "rank_destroy", "rank_win", "rank_winrate",
                              "rank_base_level")),
    Rule("heroexpeffectlight{}.png", numbers(1, 7, 2)),
    Rule("icon_sci_skill_{}.png", numbers(1, 3)),
    # The buildings' loops and the squads that play a building's loop.
    Rule(r"^\d+_ani_(\d+|\{\})_\{\}\.png", among=loop_frames(), way="frame"),
    # A building view loads its type's loops sheet, which every type has.
    Rule("{}_ani.plist", column("buildingdata/L_BuildModel.json", "BuildID")),
    # The city's walkers and vehicles: five directions, frames from 0 (a
    # pattern starting with "^" is an expression over the joined name). A
    # walk is seven frames (walkSet's count), the car's 28, a crow's wing
    # beat 11 and the plane's and the dragon's two, from 1 (flyerSet).
    Rule(r"^(man3W1[0-4]|miner[23][1-5]|woman1[0-4]|man2[0-4]|prisoner[12][0-4])\{\}\.png", numbers(0, 6, 2)),
    Rule(r"^car[1-5]\{\}\.png", numbers(0, 27, 3), way="frame"),
    Rule(r"^crowS[NW]_\{\}\.png", numbers(0, 10, 2)),
    Rule(r"^(helicopter(NE|SW)|Dragon(SN|DW)_)\{\}\.png", numbers(1, 2)),
    Rule(r"^man3R1[0-4]\{\}\.png", numbers(0, 8, 2)),
    Rule(r"^miner1[1-5]\{\}\.png", numbers(0, 2, 2)),
    Rule(r"^helicopter[1-5]0\{\}\.png", numbers(0, 3, 2)),
    Rule(r"^Appearance_titan_[0-4]\{\}\.png", numbers(0, 7, 3)),
    Rule(r"^Appearance_plane_[1-5]\{\}\.png", numbers(1, 2, 3)),
    Rule("man3O{}.png", numbers(0, 8)),
    Rule("Appearance_plane_0{}.png", numbers(1, 5)),
    Rule("Appearance_helicopter_0{}.png", numbers(1, 5)),
    Rule("helicopter_0{}.png", numbers(1, 3)),
    # Objects.
    Rule("icon_produce{}.png", files("buildingdata", r"L_Build(\d+)\.json"), kind="object"),
    Rule("bing{}.png", column("L_Troops.json", "TroopsID"), kind="object"),
    Rule("bing{}_small.png", column("L_Troops.json", "TroopsID"), kind="object"),
    Rule("icon_box_{}.png", words(*QUALITY_COLOURS[1:5]), kind="object"),
    Rule("icon_box_{}_bg.png", words(*QUALITY_COLOURS[:5]), kind="object"),
    Rule("avatar_{}.png", column("L_Avatar.json", "avararID", pick=r"avatar_(\d+)\.png"), kind="object"),
    Rule("player_avatar_{}.png", column("L_Avatar.json", "avararID", pick=r"avatar_(\d+)\.png"), kind="object"),
    # The tech cards' bodies by quality: interface (_INTERFACE).
    Rule("icon_sci_card_{}.png", numbers(1, 6)),
    # Not ours to draw, or listed another way.
    Rule("custom_{}.png", why="a player's own avatar, downloaded at run time"),
    Rule("{}.png", why="an object's icon from a table: the description tables' icons are listed"),
    Rule("{}.plist", why="a sheet by stem: every shipped sheet is listed"),
    Rule("{}_4.png", why="a building's picture by id: the buildings' art lists its own"),
    Rule("{}_{}.png", why="a composite frame name: the shipped frames are listed"),
    Rule("{}0{}.png", why="an animation frame by id: the shipped frames are listed"),
    Rule("{}_shadow.png", why="a troop's shadow frame by id: the shipped frames are listed"),
    Rule("{}_model.png", why="a troop's model frame by id: the shipped frames are listed"),
    Rule("{}01.png", why="the first frame of an animation by id: the shipped frames are listed"),
]


def rule_for(name):
    for r in RULES:
        if r.fits(name):
            return r
    return None


def check_used():
    unused = [r.pattern for r in RULES if not r.used]
    if unused:
        raise PatternError("artnames: no name of the code uses these patterns any more; remove them from "
                           "tools/artnames/patterns.py: " + ", ".join(unused))


def matches(pattern, name):
    parts = [re.escape(p) for p in pattern.split(HOLE)]
    return re.fullmatch(r"[A-Za-z0-9]+".join(parts), name) is not None


def extra_names():
    """Names the code joins from a suffix kept apart from its stem, which the
    reader cannot follow: (name, ways, site)."""
    out = []
    # The alliances' flags and badges, frames by id in their ranges
    # (AllianceLogic's kFlagBegin..kFlagEnd and kBadgeBegin..kBadgeEnd).
    for first, last in ((1000, 1014), (2000, 2044)):
        for n in range(first, last + 1):
            out.append((f"{n}.png", ("frame", "file"), "src/app/models/alliance/AllianceLogic.cpp:158"))
    # The quality frames: "frame_" + the quality's colour word + a suffix.
    for colour in QUALITY_COLOURS[:6]:
        for suffix in ("_small.png", "_1.png", ".png", "_2.png"):
            out.append((f"frame_{colour}{suffix}", ("frame", "file"), "src/app/config/ltable/Quality.cpp:74"))
    # The vehicles' still frames: a kind's prefix and the heading's number,
    # 1 to 5 (CarBase::showStill).
    for prefix, line in (("car1", 56), ("car2", 62), ("Appearance_tank_0", 68)):
        for n in range(1, 6):
            out.append((f"{prefix}{n}.png", ("frame",), f"src/app/kit/people/CarBase.h:{line}"))
    # The buildings' models: frames of the city's sheet, and files where the
    # upgrade screen and the build list load them into an image view
    # (BuildLT::GetModelID + ".png"); the resource buildings' list pictures.
    models = "buildingdata/L_BuildModel.json"
    for model in column(models, "ModelID")() if os.path.exists(os.path.join(_config or "", models)) else []:
        out.append((f"{model}.png", ("frame", "file"), "src/app/kit/building/BuildingUpgradeBaseController.cpp:176"))
    # The medals: one the description tables give no icon shows a picture
    # named after its id (the medal wall, the player card).
    medals = "L_AchievementMedal.json"
    for medal in column(medals, "AchievementMedalID")() if os.path.exists(os.path.join(_config or "", medals)) else []:
        out.append((f"{medal}.png", ("file",), "src/app/views/task/WallCells.cpp:181"))
    for building in range(21000, 21005):
        out.append((f"{building}_4.png", ("frame", "file"),
                    "src/app/views/building/build/BuildingListViewController.cpp:161"))
    return out


# The words that make a picture one of the tables' objects.
_OBJECT = re.compile(
    r"^(\d+(_\w+)?\.(png|jpg)$"
    r"|(player_)?avatar_|bing\d|icon_item|item_|icon_hero|hero_\d|equip_|icon_equip|gem_|icon_gem"
    r"|icon_skill|skill_\d|talent_|icon_talent|titan_\d|icon_titan_\d|icon_sci_card|icon_sci_skill_\d"
    r"|icon_box_(gray|green|blue|purple|orange)|chest_|pack_|badge_\d|flag_\d|icon_flag|icon_res_"
    r"|troop_\d|icon_troop_\d)")


# Names with an object's words that the screens show as interface: the ring
# over a grid's chosen cell, a worn piece's mark and the tech cards' bodies,
# which are laid over the cell's or the card's own picture.
_INTERFACE = re.compile(r"^(equip_selected_bk|icon_equiped|icon_sci_card_[1-6])\.png$")


def kind_of(name):
    base = os.path.basename(name)
    return "object" if _OBJECT.search(base) and not _INTERFACE.match(base) else "interface"
