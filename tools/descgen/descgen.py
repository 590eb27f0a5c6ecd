#!/usr/bin/env python3
"""Writes the object-text tables L_Description{,_EN,_AR,_RU} from the data tables.

  descgen.py [--config DIR] --out DIR   read the data tables of DIR (default:
                                        res/config) and write the object texts
                                        into the build folder's res/config (the
                                        build runs it: cmake/Descriptions.cmake)

Which object ids get a row (the ids that the data tables define):

  1. The key ids of the defining tables listed in DEFINING below (items, buff
     items, troops, research, titans, officers, skills, map blocks, cards,
     equipment, gems, suits, cabinet seats, campaign zones, throne titles,
     Legion research, VIP privileges, vouchers, chests, quests (the limit
     challenge's too), achievements,
     march appearances, what combining four items makes and every colour of
     a forging material), the building ids of buildingdata/L_BuildList, the shop
     indexes of L_ShopManager with its shop-opening keys (buffID other than 3),
     and the Index of every row of every shop table that L_ShopManager names
     (and the Korean buff shop).
  2. Every id inside an itemID range that any row of any table uses: the id
     positions of list cells (a flat list is read as id/amount pairs, or as
     id/count/rate triples when the pairs do not all start with a known id;
     a cell that fits neither form names no ids), every number of a list or
     bare cell whose column names ids (column ending in "ID", "IDList" or
     "Item"), and the first number of each piece of a reward text
     ("id=a=b,id=a=b").
  3. The named constants: the fallback 0, the badges 162 and 163 (which show
     the icons 155 and 158), the goods and values 341 to 376,
     the property ids, the Legion posts 2508 to 2512, every building type and
     the troop kinds 270 to 276 (what a troop is strong or weak against),
     the troops' special skills 3011 to 3014 (their ExProperty keys) and the
     march looks 8000 to 8004 (L_MarchIcon's id, by which the march screen
     names a look).

The event titles (EVENT_TITLES: 150 to 159, 165, the timed packs' 200 to 211 and 212) and the newcomer titles
(NEWCOMER_TITLES: 179 to 184) and the invasion's waves (ZERG_WAVE: 30600 to
30624) are named constants too.
Not named here: the other events and activities. Their ids (L_OperateEvent 101 up,
L_NewEvent and L_LimitChallenge both 6000 up, the activity ids 11 and 21)
meet the VIP privileges 100 to 104 and each other in the one id space, so one
row could not serve both.

The same run writes the level lines L_MoreInfoDesc{,_EN,_AR,_RU} and the chat
phrases multiLanguage/L_GameHelpText{,_EN,_AR,_RU} from fixedtexts.py.

Names are composed from the table data (kind, colour, level, amount, duration)
with the base names of vocab.py; no id has a hand-written row except the
constants of step 3 (the troops' special skills among them), the buildings and the items the code names directly.
Each family is named by what tells its members apart, never by its family
word and a number: equipment by the rank its wear level asks, its officer
kind (and, for accessories, ring or amulet), sets also by colour; materials
by their stuff (vocab.MATERIALS, by white id) and colour; legion and daily
quests by their quality, the reward that sets them apart and their time,
online rewards by the time online and the reward; tasks by their goal, with
their reward as description; research by its bonus (the second of a bonus
in its category the advanced one, one of another category with its
category), the research that opens a troop by that troop (vocab.UNLOCKS);
Legion sciences by their activation's bonus or what they build; titans by
power; shard boxes by the troops they draw from and the count; the
Throne's barracks and guardians by their side of the Throne; a shop row
that sells one object in a count other than one with that count. What is
given is counted once: a pack of goods given once is named alone, as its name
says its amount already ("50000 Food", not "50000 Food ×1").
Descriptions, likewise, say what tells neighbours apart: a campaign stage its
chapter and place, the army that holds it and its drops; a shard what it makes
and how many it takes; a bonus what it raises and by how much (a bonus kind
stands before the figure that the screens show after it); a forging material
its quality, how many designs ask for it and the first of them (one that none
asks for, what four of it make); a limit challenge's task what its goal asks,
where it is done and how much of it; an effect that raises nothing (a shield,
a look of the Base) what it does for its time; a discount shop and its key what
opens it; a throne title what its holder gains or loses; rebels their army; a
resource field what it holds; an officer what his tactics raise; a skill or
tactic its figure; a march look how long it shows and its bonus; a gem or
material chest the level of its gems or the colour of its materials, how many
one draw picks from and how many of the drawn one it gives.
A defined id that no rule can name gets the generic "Object n" and is listed
on stderr, so that a new family in the tables shows up at once.
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tablegen2"))

import vocab  # noqa: E402
from tablewriter import dumps_rows, write_text  # noqa: E402  (the one row-per-line form of res/config)
from vocab import LANGS, T  # noqa: E402
import fixedtexts  # noqa: E402
from items import GOLD, RED_PACK_VOUCHERS as VOUCHER_GOLD  # noqa: E402  (the ids the red-pack screen names)

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_CONFIG = os.path.join(REPO, "res", "config")
SUFFIX = {"zh": "", "en": "_EN", "ar": "_AR", "ru": "_RU"}

# (module, key column, family): the tables whose rows define objects, in the
# order in which a family is chosen for an id that several of them hold.
DEFINING = [
    ("L_BuffObject", "ObjID", "buff"),
    ("L_Troops", "TroopsID", "troop"),
    ("L_Titan", "TitanID", "titan"),
    ("L_HeroProperty", "Index", "hero"),
    ("L_HeroStarData", "HeroID", "hero"),
    ("L_HeroSkill", "Index", "hero_skill"),
    ("L_SkillData", "ID", "skill"),
    ("L_TitanSkill", "Index", "titan_skill"),
    ("L_Technology", "Index", "tech"),
    ("L_AllianceTechnology", "Index", "legion_tech"),
    ("L_Throne", "BlockID", "throne"),
    ("L_Subcamp", "BlockID", "throne_barracks"),
    ("L_ThroneNpc", "ID", "throne_guardian"),
    ("L_Monster", "BlockID", "monster"),
    ("L_ResourceGather", "BlockID", "resource_tile"),
    ("L_TitanTechCard_Property", "CardID", "card"),
    ("L_EquipmentInfo", "EquipmentID", "equipment"),
    ("L_GemInfo", "GemID", "gem"),
    ("L_EquipmentSuit", "SuitID", "suit"),
    ("L_Cabinet", "CabinetID", "cabinet"),
    ("L_ZoneChapter", "ZoneID", "zone"),
    ("L_ZoneChapter", "ChapterID", "chapter"),
    ("L_ThroneWarTitle", "TitleID", "title"),
    ("L_VIPData", "Vip_cate", "vip"),
    ("L_Voucher", "VoucherID", "item"),
    ("L_ChestInfo", "ID", "chest"),
    ("L_Task", "TaskID", "quest"),
    ("L_DailyQuest", "Index", "quest"),
    ("L_AllianceQuest", "Index", "quest"),
    ("L_OnlineQuest", "Index", "quest"),
    ("L_AllianceActivenessTask", "TaskID", "quest"),
    ("L_ChallengeTask", "TaskID", "quest"),
    ("L_Achievement", "AchievementID", "achievement"),
    ("L_MarchIcon", "Index", "march_icon"),
    # What combining four items makes, and every colour of a material: the
    # combine screen shows the next colour up by its name.
    ("L_MergeGem", "Index", "combined"),
    ("L_ReplaceMaterial", "White", "material"),
    ("L_ReplaceMaterial", "Green", "material"),
    ("L_ReplaceMaterial", "Blue", "material"),
    ("L_ReplaceMaterial", "Purple", "material"),
    ("L_ReplaceMaterial", "Orange", "material"),
    ("L_ReplaceMaterial", "Red", "material"),
    ("L_Object", "Index", "item"),
]
SHOP_REGISTRY = "L_ShopManager"
EXTRA_SHOP_TABLES = ["L_BuffObjectShopKR"]
ALWAYS_OPEN_SHOP_KEY = 3
ID_COLUMN = re.compile(r"(ID|IDList|Item)$")
PRIZE_TEXT = re.compile(r"^\d+(=-?[\d.]+)+(,\d+(=-?[\d.]+)+)*$")
NOT_ROW_TABLES = {"itemID", "L_IllegalWords", "L_AllianceBase"}
MORE_INFO = {20010, 50000}
RED_PACK_VOUCHERS = {oid for oid, _ in VOUCHER_GOLD}


# --- reading the tables --------------------------------------------------------

class Tables:
    def __init__(self, config):
        self.config = config
        self.cache = {}

    def rows(self, module):
        """The rows of a table; a table that is not there has none."""
        if module not in self.cache:
            path = os.path.join(self.config, *module.split(".")) + ".json"
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    self.cache[module] = json.load(f)
            else:
                print("descgen: %s is missing; it defines nothing" % path, file=sys.stderr)
                self.cache[module] = []
        return self.cache[module]

    def modules(self):
        found = []
        for folder, _, files in os.walk(self.config):
            rel = os.path.relpath(folder, self.config)
            for name in files:
                if not name.endswith(".json") or name.startswith(("L_Description", "L_MoreInfoDesc")):
                    continue
                if rel.startswith("multiLanguage"):
                    continue
                parts = [] if rel == "." else rel.split(os.sep)
                found.append(".".join(parts + [name[:-5]]))
        return sorted(found)


class Ranges:
    """The itemID ranges: category name, first and last id, colour."""

    def __init__(self, record):
        self.items = []
        for cate, ranges in record.items():
            for r in ranges:
                self.items.append((r["BEGINID"], r["ENDID"], cate, r.get("COLOR")))
        self.items.sort()

    def find(self, oid):
        for begin, end, cate, colour in self.items:
            if begin <= oid <= end:
                return begin, cate, colour
        return None


def is_whole(x):
    return isinstance(x, (int, float)) and not isinstance(x, bool) and float(x).is_integer()


# --- which ids are defined -----------------------------------------------------

class Defined:
    def __init__(self, tables):
        self.tables = tables
        self.ranges = Ranges(tables.rows("itemID"))
        self.rows = {}        # id -> list of (module, row), key rows only
        self.family = {}      # id -> family of the first defining table
        self.shop_rows = {}   # shop row id -> row
        self.used = set()
        self._collect_keys()
        self._collect_used()

    def _add_key(self, oid, module, row, family):
        self.rows.setdefault(oid, []).append((module, row))
        self.family.setdefault(oid, family)

    def _collect_keys(self):
        for module, column, family in DEFINING:
            for row in self.tables.rows(module):
                if is_whole(row.get(column)):
                    self._add_key(int(row[column]), module, row, family)
        for row in self.tables.rows("buildingdata.L_BuildList"):
            if is_whole(row.get("BuildID")):
                self._add_key(int(row["BuildID"]), "buildingdata.L_BuildList", row, "building")
        self.shops = [s for s in self.tables.rows(SHOP_REGISTRY) if is_whole(s.get("index"))]
        shop_tables = [s["csvname"] for s in self.shops if isinstance(s.get("csvname"), str)] + EXTRA_SHOP_TABLES
        for module in shop_tables:
            for row in self.tables.rows(module):
                if is_whole(row.get("Index")):
                    self.shop_rows.setdefault(int(row["Index"]), row)
        self.known = set(self.rows) | set(self.shop_rows) | set(vocab.GOODS) | set(vocab.PROPERTIES)

    def is_known(self, x):
        return is_whole(x) and x > 0 and (int(x) in self.known or self.ranges.find(int(x)) is not None)

    def _ids_of_list(self, cell):
        if any(isinstance(x, list) for x in cell):
            return [i for x in cell if isinstance(x, list) for i in self._ids_of_list(x)]
        for stride in (2, 3):
            heads = cell[::stride]
            if heads and all(self.is_known(x) for x in heads):
                return [int(x) for x in heads]
        return []

    def _ids_of_cell(self, column, cell):
        if isinstance(cell, list):
            if ID_COLUMN.search(column):
                return [int(x) for x in cell if is_whole(x)]
            return self._ids_of_list(cell)
        if is_whole(cell) and ID_COLUMN.search(column):
            return [int(cell)]
        if isinstance(cell, str) and PRIZE_TEXT.match(cell):
            return [int(piece.split("=")[0]) for piece in cell.split(",")]
        return []

    def _collect_used(self):
        for module in self.tables.modules():
            if module in NOT_ROW_TABLES:
                continue
            rows = self.tables.rows(module)
            if not isinstance(rows, list):
                continue
            for row in rows:
                if not isinstance(row, dict):
                    continue
                for column, cell in row.items():
                    for oid in self._ids_of_cell(column, cell):
                        if self.ranges.find(oid):
                            self.used.add(oid)

    def all_ids(self):
        ids = {0}
        ids |= set(self.rows) | set(self.shop_rows) | self.used
        ids |= set(vocab.GOODS) | set(vocab.PROPERTIES) | set(vocab.ALLIANCE_POSTS) | set(vocab.BUILDINGS)
        ids |= set(vocab.TROOP_KINDS) | set(vocab.TROOP_SKILLS) | set(vocab.MARCH_LOOKS)
        ids |= set(vocab.SHARED_ICON_OBJECTS) | set(vocab.EVENT_TITLES) | set(vocab.NEWCOMER_TITLES)
        ids |= set(range(vocab.ZERG_WAVE_FIRST, vocab.ZERG_WAVE_FIRST + vocab.ZERG_WAVES))
        ids |= {int(s["index"]) for s in self.shops}
        ids |= {int(s["buffID"]) for s in self.shops if is_whole(s.get("buffID")) and s["buffID"] != ALWAYS_OPEN_SHOP_KEY}
        return sorted(ids)

    def key_row(self, oid, module):
        for m, row in self.rows.get(oid, []):
            if m == module:
                return row
        return None

    def key_rows(self, oid, module):
        return [row for m, row in self.rows.get(oid, []) if m == module]


# --- composing texts -----------------------------------------------------------

def number_text(x):
    if is_whole(x):
        return str(int(x))
    return ("%.14g" % x)


def pct_text(fraction):
    """A fraction as a signed percentage: 0.05 -> "+5", -0.1 -> "-10"."""
    value = round(fraction * 100, 10)
    return ("+" if value >= 0 else "") + number_text(value)


def duration(seconds):
    """A duration in its largest whole unit ("8h", "15m")."""
    seconds = int(seconds)
    unit, n = "s", seconds
    for u, size in (("d", 86400), ("h", 3600), ("m", 60)):
        if seconds >= size and seconds % size == 0:
            unit, n = u, seconds // size
            break
    singular, plural = vocab.ARABIC_TIME_WORDS[unit]
    word = plural if 3 <= n <= 10 else singular
    return {lang: vocab.TIME_UNITS[unit][lang].format(n=n, w=word) for lang in LANGS}


def clock(seconds):
    """A quest's time as the timer shows it: "3:05", "1:00:00"."""
    seconds = int(seconds)
    h, m, s = seconds // 3600, seconds // 60 % 60, seconds % 60
    return "%d:%02d:%02d" % (h, m, s) if h else "%d:%02d" % (m, s)


def fill(pattern, **parts):
    """One text per language; a part is a per-language dict or a plain value."""
    out = {}
    for lang in LANGS:
        values = {k: (v[lang] if isinstance(v, dict) else v) for k, v in parts.items()}
        out[lang] = pattern[lang].format(**values)
    return out


def listed(texts):
    """Texts (one per language each) joined as a list in each language."""
    return joined(texts, vocab.LIST_SEPARATOR)


def joined(texts, separator):
    """Texts (one per language each) joined by a separator of each language."""
    return {lang: separator[lang].join(t[lang] for t in texts) for lang in LANGS}


def pack_use(goods_id, amount):
    """What using a pack of goods does: adds stock to the Base, VIP points,
    an Officer's or the Titan's EXP; other goods, what it gives."""
    goods = vocab.GOODS[goods_id]
    if goods_id in vocab.PACK_USES:
        return fill(vocab.PACK_USES[goods_id], amount=amount)
    if goods_id in vocab.STOCK_GOODS:
        return fill(vocab.PACK_STOCK, goods=goods, amount=amount)
    return fill(vocab.DESC["pack"], goods=goods, amount=amount)


def coloured(noun, colour, k=None):
    """A noun with its colour, agreeing in gender where the language needs it."""
    w = vocab.COLOUR_WORDS[colour or "WHITE"]
    tail = "" if k is None else " %d" % k
    return {
        "en": "%s %s%s" % (w["en"], noun["en"], tail),
        "zh": "%s%s%s" % (w["zh"], noun["zh"], "" if k is None else str(k)),
        "ar": "%s %s%s" % (noun["ar"], w["ar_" + noun["ar_g"]], tail),
        "ru": "%s %s%s" % (w["ru_" + noun["ru_g"]], noun["ru"], tail),
    }


class Composer:
    def __init__(self, defined):
        self.d = defined
        self.unnamed = []
        self.more_info = {}   # id: a more-info text composed with its name
        self.naming = set()   # shop rows being named (a row may give another row)
        self.packs = set()    # ids named by the goods and amount they give ("50000 Food")
        # Shards belong to the officer or troop whose promotion asks for them.
        # The steps they pay for: (star or level reached, shards), in order.
        self.owner_of_shard = {}
        self.shard_steps = {}
        for module, key, column, step in (("L_HeroStarData", "HeroID", "UpCond", "Star"),
                                          ("L_Troops", "TroopsID", "Cond", "level")):
            for row in defined.tables.rows(module):
                cond = row.get(column) or []
                if cond and is_whole(cond[0]) and (defined.ranges.find(int(cond[0])) or (0, ""))[1] == "ARMY_PIECES":
                    shard = int(cond[0])
                    if self.owner_of_shard.setdefault(shard, int(row[key])) != int(row[key]):
                        continue
                    if len(cond) > 1 and is_whole(cond[1]) and is_whole(row.get(step)):
                        self.shard_steps.setdefault(shard, []).append((int(row[step]), int(cond[1])))
        for steps in self.shard_steps.values():
            steps.sort()
        # An item that a building's construction asks for is that building's
        # permit: named after it, not by its place among the items.
        self.permit_of_item = {}
        for row in defined.tables.rows("buildingdata.L_BuildList"):
            if not is_whole(row.get("BuildID")):
                continue
            building = int(row["BuildID"])
            for level in self.building_rows(building):
                cond = level.get("BuildCond") or []
                for i in range(0, len(cond) - 1, 2):
                    if is_whole(cond[i]) and (defined.ranges.find(int(cond[i])) or (0, ""))[1] == "ITEM":
                        self.permit_of_item.setdefault(int(cond[i]), building)
        # Forging materials: each colour's white id, and the equipment slots
        # whose recipes ask for the material.
        self.material_white = {}
        # Each colour's quality and the colour that four of it combine into.
        self.material_quality = {}
        self.material_next = {}
        for row in defined.tables.rows("L_ReplaceMaterial"):
            below = None
            for column in vocab.COLOURS:
                cell = row.get(column.capitalize())
                if is_whole(cell) and is_whole(row.get("White")):
                    self.material_white[int(cell)] = int(row["White"])
                    self.material_quality[int(cell)] = column
                    if below is not None:
                        self.material_next[below] = int(cell)
                    below = int(cell)
        # The designs (L_MergeEquip rows, in order) that ask for a material.
        self.material_designs = {}
        self.material_slots = {}
        for row in defined.tables.rows("L_MergeEquip"):
            cond = row.get("Cond") or []
            if not is_whole(row.get("Index")):
                continue
            for x in cond[0::2]:
                if is_whole(x) and int(x) in self.material_white:
                    designs = self.material_designs.setdefault(self.material_white[int(x)], [])
                    if int(row["Index"]) not in designs:
                        designs.append(int(row["Index"]))
                    slot = (int(row["Index"]) - 1000000) // 100000
                    if slot in vocab.SLOT_PLURALS:
                        self.material_slots.setdefault(self.material_white[int(x)], set()).add(slot)
        # Research by the bonus it raises: the first of a bonus is named by
        # it alone, a later one of its category is the advanced one, one of
        # another category says its category.
        self.techs_of = {}
        for row in defined.tables.rows("L_Technology"):
            result = row.get("Result")
            if isinstance(result, list) and result and is_whole(result[0]):
                same = self.techs_of.setdefault(result[0], [])
                if row.get("Index") not in same:
                    same.append(row.get("Index"))
        for same in self.techs_of.values():
            same.sort()
        # Campaign zones are numbered by chapter and by place in the chapter.
        self.zone_place = {}
        chapters = {}
        for row in defined.tables.rows("L_ZoneChapter"):
            chapter = chapters.setdefault(row.get("ChapterID"), [])
            if row["ZoneID"] not in chapter:
                chapter.append(row["ZoneID"])
        for c, chapter in enumerate(sorted(chapters, key=lambda x: (x is None, x)), 1):
            for place, zone in enumerate(chapters[chapter], 1):
                self.zone_place.setdefault(zone, (c, place))

    # Name and description of an id; icon base (number or word).
    def compose(self, oid):
        for rule in (self.constant, self.by_table, self.by_range):
            made = rule(oid)
            if made:
                return made
        self.unnamed.append(oid)
        return fill(vocab.FAMILY["object"], k=oid), None, oid

    def constant(self, oid):
        d = self.d
        if oid == 0:
            return vocab.FALLBACK, vocab.DESC["fallback"], "na"
        if oid in vocab.SHARED_ICON_OBJECTS:
            name, icon = vocab.SHARED_ICON_OBJECTS[oid]
            return name, vocab.DESC["badge"], icon
        if oid in vocab.SPECIAL_ITEMS:
            name = vocab.SPECIAL_ITEMS[oid]
            voucher = d.key_row(oid, "L_Voucher") or {}
            if oid in vocab.SPECIAL_DESCS:
                return name, vocab.SPECIAL_DESCS[oid], oid
            if isinstance(voucher.get("Ratio"), (int, float)):
                return name, fill(vocab.VOUCHER_DESC, pct=number_text(round(voucher["Ratio"] * 100, 10))), oid
            return name, fill(vocab.DESC["special"], name=name), oid
        if oid in vocab.BUILDINGS:
            levels = [r.get("Lv", 0) for r in self.building_rows(oid)]
            name = vocab.BUILDINGS[oid]
            return name, fill(vocab.BUILDING_DESCS.get(oid, vocab.DESC["building"]), lv=max(levels) if levels else 1), oid
        for s in d.shops:
            if s["index"] == oid:
                name = vocab.SHOPS.get(oid) or fill(vocab.FAMILY["object"], k=oid)
                opened = vocab.SHOP_OPEN_DESCS.get(s.get("buffID"))
                return name, opened or fill(vocab.DESC["shop"], name=name), oid
        if oid in vocab.SHOP_OPEN_KEYS:
            name = vocab.SHOP_OPEN_KEYS[oid]
            return name, vocab.SHOP_OPEN_DESCS.get(oid) or fill(vocab.DESC["shop_open"], name=name), oid
        if oid in vocab.GOODS:
            name = vocab.GOODS[oid]
            return name, (fill(vocab.DESC["goods"], name=name) if oid in vocab.STOCK_GOODS else None), oid
        if oid in vocab.PROPERTIES:
            name = vocab.PROPERTIES[oid]
            if oid in vocab.FLAG_DESCS:
                return name, vocab.FLAG_DESCS[oid], oid
            kind = "flag" if oid in vocab.FLAG_PROPERTIES else "property"
            return name, fill(vocab.DESC[kind], name=name), oid
        if oid in vocab.ALLIANCE_POSTS:
            return vocab.ALLIANCE_POSTS[oid], vocab.DESC["post"], oid
        if oid in vocab.EVENT_TITLES:
            return vocab.EVENT_TITLES[oid], None, oid
        if vocab.ZERG_WAVE_FIRST <= oid < vocab.ZERG_WAVE_FIRST + vocab.ZERG_WAVES:
            n = oid - vocab.ZERG_WAVE_FIRST + 1
            name, desc = vocab.ZERG_WAVE
            return fill(name, n=n), fill(desc, n=n), oid
        if oid in vocab.MARCH_LOOKS:
            # The march screen names a look by its id; it shows its first row's picture.
            rows = [r for r in d.tables.rows("L_MarchIcon") if r.get("id") == oid]
            first = min(rows, key=lambda r: r["Index"]) if rows else {}
            return (vocab.MARCH_LOOKS[oid], self.march_look_desc(oid, first.get("buffList")),
                    first.get("Index", oid))
        if oid in vocab.NEWCOMER_TITLES:
            name, desc = vocab.NEWCOMER_TITLES[oid]
            return name, desc, oid
        if oid in vocab.TROOP_KINDS:
            name = vocab.TROOP_KINDS[oid]
            return name, fill(vocab.DESC["troop_kind"], name=name), oid
        if oid in vocab.TROOP_SKILLS:
            name, kind = vocab.TROOP_SKILLS[oid]
            return name, fill(vocab.DESC["troop_skill"], kind=vocab.TROOP_KINDS[kind]), oid
        if oid in vocab.VIP_RIGHTS and d.key_row(oid, "L_VIPData"):
            name = vocab.VIP_RIGHTS[oid]
            return name, fill(vocab.DESC["vip"], name=name), oid
        return None

    def building_rows(self, oid):
        path = os.path.join(self.d.tables.config, "buildingdata", "L_Build%d.json" % oid)
        return self.d.tables.rows("buildingdata.L_Build%d" % oid) if os.path.exists(path) else []

    def by_table(self, oid):
        family = self.d.family.get(oid)
        if family is None:
            if oid in self.d.shop_rows:
                return self.shop_row(oid)
            return None
        method = getattr(self, "f_" + family, None)
        return method(oid) if method else None

    def by_range(self, oid):
        found = self.d.ranges.find(oid)
        if not found:
            return None
        begin, cate, colour = found
        k = oid - begin + 1
        if cate == "EQUIPMENT":
            return self.f_equipment(oid)
        if cate == "MATERIAL":
            return self.material(oid, colour, k)
        if cate == "GEM":
            return fill(vocab.FAMILY["gem_any"], k=k), vocab.DESC["item"], oid
        if cate == "SCIENCE_CARD":
            return coloured(vocab.CARD_NOUN, colour, k), vocab.DESC["card"], oid
        if cate == "HERO":
            return self.f_hero(oid)
        if cate == "ARMY_PIECES":
            return self.shard(oid, k)
        if cate in ("ITEM", "PRIVATE_ITEM", "RED_PACK_COUPON") or cate.endswith("_PACKAGE"):
            return self.f_item(oid)
        if cate == "SEEP_UP_ITEM":
            return fill(vocab.FAMILY["speedup_any"], k=k), vocab.DESC["item"], oid
        if cate == "EXPEDITION_ITEM":
            return fill(vocab.FAMILY["march_speedup"], k=k), vocab.DESC["item"], oid
        if cate == "BUFF_ITEM":
            return fill(vocab.FAMILY["buff_any"], k=k), vocab.DESC["item"], oid
        if cate.endswith("_TASK"):
            return self.f_quest(oid)
        if cate.endswith("_TECH"):
            return self.f_tech(oid)
        if cate in ("ARMY", "TRAP_ARMY"):
            return self.f_troop(oid)
        if cate == "TAITAN":
            return self.f_titan(oid)
        if cate == "CITY":
            name = vocab.FAMILY["city"] if k == 1 else fill(vocab.FAMILY["city_site"], k=k)
            return name, vocab.DESC["city"], oid
        if cate in ("NPC_CITY", "RESOURCE_BLOCK", "MONSTER_BLOCK"):
            return fill(vocab.FAMILY["world_object"], k=k), vocab.DESC["monster"], oid
        return None

    # --- families by defining table ---

    def first_result(self, row, column="Result"):
        cell = row.get(column) or []
        if isinstance(cell, list) and len(cell) >= 2 and is_whole(cell[0]):
            return int(cell[0]), cell[1]
        return None

    def f_item(self, oid):
        """Items are named after what using one gives; the others by kind."""
        row = self.d.key_row(oid, "L_Object") or {}
        found = self.d.ranges.find(oid)
        result = self.first_result(row)
        if oid in RED_PACK_VOUCHERS and result and result[0] == GOLD:
            amount = number_text(result[1])
            return (fill(vocab.FAMILY["red_pack_voucher"], amount=amount),
                    fill(vocab.DESC["red_pack_voucher"], amount=amount), oid)
        if not found:
            return self.simple(oid, "item", oid % 1000 + 1, "item")
        begin, cate, _ = found
        k = oid - begin + 1
        if cate == "SEEP_UP_ITEM" and result and result[0] == 459:
            time = duration(result[1])
            return fill(vocab.FAMILY["speedup"], time=time), fill(vocab.DESC["speedup"], time=time), oid
        if result and result[0] in vocab.GOODS and is_whole(result[1]):
            goods = vocab.GOODS[result[0]]
            amount = number_text(result[1])
            return self.pack_named(oid, goods, amount), pack_use(result[0], amount), oid
        if cate == "ALLIANCE_GIFT_PACKAGE":
            return self.simple(oid, "legion_gift", k, "item")
        if cate.endswith("_PACKAGE"):
            return self.pack_by_content(row) or self.simple(oid, "pack_any", k, "item")
        if cate == "PRIVATE_ITEM":
            return self.simple(oid, "private_item", k, "item")
        if oid in self.permit_of_item:
            building = self.object_name(self.permit_of_item[oid])
            return fill(vocab.FAMILY["permit"], building=building), fill(vocab.DESC["permit"], building=building), oid
        if cate == "ITEM":
            return self.simple(oid, "item", k, "item")
        return self.by_range(oid)

    def pack_named(self, oid, goods, amount):
        self.packs.add(oid)
        return fill(vocab.FAMILY["pack"], goods=goods, amount=amount)

    def counted(self, oid, n):
        """An object given n times ("Silver ×500"); a pack given once by its
        own name, which says its amount already ("50000 Food", not
        "50000 Food ×1")."""
        name = self.object_name(oid)
        if oid in self.packs and n == 1:
            return name
        return fill(vocab.FAMILY["counted"], goods=name, amount=number_text(n))

    def is_pack(self, oid):
        found = self.d.ranges.find(oid)
        return bool(found) and found[1].endswith("_PACKAGE")

    def pack_by_content(self, row):
        """A pack named by what it gives: Titan EXP, one thing at random of
        one kind and colour, or a sure set of things."""
        oid = row.get("Index")
        cell = row.get("Result") or []
        if len(cell) < 3 or len(cell) % 3 or not all(is_whole(x) for x in cell[0::3]):
            return None
        contents = [(int(cell[i]), cell[i + 1], cell[i + 2]) for i in range(0, len(cell), 3)]
        if contents[0][0] == vocab.TITAN_KIND and len(contents) == 1 and is_whole(contents[0][1]):
            goods, amount = vocab.GOODS[vocab.TITAN_EXP], number_text(contents[0][1])
            return self.pack_named(oid, goods, amount), pack_use(vocab.TITAN_EXP, amount), oid
        kinds = {(self.d.ranges.find(i) or (0, None, None))[1:] for i, _, _ in contents}
        first = self.object_name(contents[0][0])
        if all(rate < 1 for _, _, rate in contents):
            if len(kinds) != 1:
                return None
            cate, colour = next(iter(kinds))
            noun = vocab.RANDOM_PACK_NOUNS.get(cate)
            if not noun:
                return None
            counts = {n for _, n, _ in contents}
            many = len(counts) == 1 and is_whole(next(iter(counts))) and next(iter(counts)) > 1
            k = number_text(next(iter(counts))) if many else None
            desc = self.random_pack_desc(cate, colour, [i for i, _, _ in contents], k)
            if many:
                # Several at once: the pack says how many, beside its one-draw kin.
                return fill(vocab.FAMILY["random_pack_many"], goods=coloured(noun, colour), k=k), desc, oid
            return coloured(noun, colour), desc, oid
        given = [self.counted(i, n) for i, n, _ in contents]
        desc = fill(vocab.DESC["shop_row"], goods=listed(given))
        if kinds == {("SEEP_UP_ITEM", None)}:
            return vocab.FAMILY["speedup_pack"], desc, oid
        return fill(vocab.FAMILY["bundle"], goods=first), desc, oid

    def random_pack_desc(self, cate, colour, drawn, k):
        """What one draw of a gem or material chest gives: the level of its
        gems or the quality of its materials, out of how many, and how many
        of the drawn one (k, when more than one)."""
        n = len(drawn)
        if cate == "GEM":
            levels = sorted({int((self.d.key_row(i, "L_GemInfo") or {}).get("Lv") or 0) for i in drawn})
            if levels and levels[0] > 0:
                lv = str(levels[0]) if len(levels) == 1 else "%d\u2013%d" % (levels[0], levels[-1])
                return fill(vocab.DESC["random_gems_many" if k else "random_gems"], lv=lv, n=n, k=k)
        elif cate == "MATERIAL":
            w = vocab.COLOUR_WORDS[colour or "WHITE"]
            # Arabic "مادة" is feminine; Russian "из 20 ... материалов" takes
            # the genitive plural: белые -> белых, синие -> синих.
            ru = re.sub("е$", "х", w["ru_p"].lower())
            words = {"en": w["en"], "zh": w["zh"], "ar": w["ar_f"], "ru": ru}
            return fill(vocab.DESC["random_materials_many" if k else "random_materials"], colour=words, n=n, k=k)
        if k:
            return fill(vocab.DESC["random_pack_many"], k=k, n=n)
        return fill(vocab.DESC["random_pack"], n=n)

    def shard(self, oid, k):
        owner = self.owner_of_shard.get(oid)
        if owner is not None:
            name = self.object_name(owner)
            return fill(vocab.FAMILY["shard"], owner=name), self.shard_desc(oid, owner, name), oid
        result = (self.d.key_row(oid, "L_Object") or {}).get("Result")
        if result:
            return self.shard_box(oid, result)
        return fill(vocab.FAMILY["shard_any"], k=oid - 55000 + 1), vocab.DESC["shard"], oid

    def shard_desc(self, oid, owner, name):
        """What a shard makes and how many it takes: an officer's shards
        recruit him (the first star) and raise his stars, a troop's raise its
        level."""
        steps = self.shard_steps.get(oid) or []
        if not steps:
            return vocab.DESC["shard"]
        first_step, first = steps[0]
        last_step = steps[-1][0]
        rest = number_text(sum(n for _, n in steps[1:]))
        if self.d.family.get(owner) == "hero":
            if first_step == 1 and len(steps) > 1:
                return fill(vocab.DESC["officer_shard"], officer=name, n=number_text(first), more=rest, star=last_step)
            return fill(vocab.DESC["officer_shard_stars"], officer=name, n=number_text(sum(n for _, n in steps)),
                        star=last_step)
        paid = [(lv, n) for lv, n in steps if n > 0]
        if not paid:
            return vocab.DESC["shard"]
        return fill(vocab.DESC["troop_shard"], troop=name, n=number_text(paid[0][1]), lv=paid[0][0],
                    total=number_text(sum(n for _, n in paid)), top=last_step)

    def shard_box(self, oid, result):
        """A shard box is named by the troops whose shards it draws from:
        their kind and tier, and how many shards one draw gives."""
        drawn = [int(x) for x in result[0::3] if is_whole(x)]
        troops = [self.owner_of_shard.get(i) for i in drawn]
        counts = {result[i + 1] for i in range(0, len(result) - 2, 3)}
        if not troops or None in troops or len(counts) != 1:
            return fill(vocab.FAMILY["shard_box"], k=oid - 55000 + 1), vocab.DESC["shard"], oid
        tiers = {self.troop_tier(t)[0] for t in troops}
        kinds = {self.troop_cate(t) for t in troops}
        kind = vocab.TROOP_KINDS.get(next(iter(kinds)), vocab.UNITS) if len(kinds) == 1 else vocab.UNITS
        tier, n = next(iter(tiers)), number_text(next(iter(counts)))
        family = "shard_box" if n == "1" else "shard_box_more"
        return (fill(vocab.NAMED[family], kind=kind, tier=tier, n=n),
                fill(vocab.NAMED_DESC[family], kind=kind, tier=tier, n=n), oid)

    def f_buff(self, oid):
        row = self.d.key_row(oid, "L_BuffObject")
        result = self.first_result(row)
        if not result or result[0] not in vocab.PROPERTIES:
            found = self.d.ranges.find(oid)
            k = oid - (found[0] if found else oid) + 1
            return fill(vocab.FAMILY["buff_any"], k=k), vocab.DESC["item"], oid
        prop = vocab.PROPERTIES[result[0]]
        need = row.get("NeedTime") or 0
        time = duration(need) if need else None
        value = result[1] if isinstance(result[1], (int, float)) else 0
        # A fraction is a percentage; a whole 1 switches the property on.
        family = ("buff" if abs(value) < 1 else "buff_on") + ("" if time else "_always")
        name = fill(vocab.FAMILY[family], prop=prop, pct=pct_text(value), time=time or "")
        unsigned = number_text(abs(round(value * 100, 10)))
        if time and abs(value) < 1:
            desc = fill(vocab.DESC["buff" if value >= 0 else "buff_less"], prop=prop, pct=unsigned, time=time)
        elif time:
            # An effect that raises nothing says what it does for its time.
            timed = vocab.FLAG_TIMED.get(result[0])
            desc = fill(timed, time=time) if timed else fill(vocab.DESC["buff_on"], prop=prop, time=time)
        elif abs(value) < 1:
            desc = fill(vocab.DESC["buff_up" if value >= 0 else "buff_down"], prop=prop, pct=unsigned)
        else:
            desc = vocab.FLAG_DESCS.get(result[0]) or fill(vocab.DESC["buff_switch"], prop=prop)
        return name, desc, oid

    @staticmethod
    def troop_tier(oid):
        """Troop ids count their tier in blocks: 80000 to 83999 one thousand
        per tier, the elite troops 89000 on 200 per tier, the traps 86000 on
        500 per tier."""
        if 86000 <= oid < 88000:
            return (oid - 86000) // 500 + 1, 86000 + (oid - 86000) // 500 * 500
        if oid >= 88000:
            return (oid % 1000) // 200 + 1, oid - oid % 200
        return oid // 1000 - 79, oid - oid % 1000

    def troop_variant(self, oid, cate):
        """1 for the first troop of its tier and kind, 2 for the next, ..."""
        tier, block = self.troop_tier(oid)
        same = sorted(i for i, fam in self.d.family.items()
                      if fam == "troop" and self.troop_tier(i) == (tier, block) and self.troop_cate(i) == cate)
        return same.index(oid) + 1 if oid in same else 1

    def troop_cate(self, oid):
        row = self.d.key_row(oid, "L_Troops")
        return row.get("Cate") if row else None

    def f_troop(self, oid):
        row = self.d.key_row(oid, "L_Troops")
        if not row:
            return None
        cate = row.get("Cate")
        kind = vocab.TROOP_KINDS.get(cate, vocab.TROOP_KINDS[270])
        tier, _ = self.troop_tier(oid)
        if cate == 274:
            name = fill(vocab.FAMILY["trap"], tier=tier)
        elif oid >= 88000:
            name = fill(vocab.FAMILY["elite_troop"], kind=kind, tier=tier)
        else:
            name = fill(vocab.FAMILY["troop"], kind=kind, tier=tier)
        variant = self.troop_variant(oid, cate)
        if variant > 1:
            name = fill(vocab.FAMILY["variant"], name=name, v=variant)
        desc = fill(vocab.DESC["troop"], kind=kind, atk=number_text(row.get("Attack", 0)),
                    hp=number_text(row.get("HP", 0)), load=number_text(row.get("Load", 0)))
        return name, desc, oid

    def f_titan(self, oid):
        row = self.d.key_row(oid, "L_Titan") or {}
        begin = self.d.ranges.find(oid)[0] if self.d.ranges.find(oid) else oid
        ranked = sorted({r["TitanID"] for r in self.d.tables.rows("L_Titan") if r.get("Lv") == 1},
                        key=lambda t: ((self.d.key_row(t, "L_Titan") or {}).get("Power", 0), t))
        place = ranked.index(oid) if oid in ranked else -1
        name = vocab.TITANS[place] if 0 <= place < len(vocab.TITANS) else fill(vocab.FAMILY["titan"], k=oid - begin + 1)
        desc = fill(vocab.DESC["titan"], hp=number_text(row.get("HP", 0)), load=number_text(row.get("Load", 0)))
        return name, desc, oid

    def f_hero(self, oid):
        found = self.d.ranges.find(oid)
        begin, _, colour = found if found else (oid, "HERO", "WHITE")
        # Each colour band starts further along the call signs, so that the
        # first officers of two bands do not share a name.
        band = vocab.COLOURS.index(colour) if colour in vocab.COLOURS else 0
        k = oid - begin + band * vocab.OFFICERS_PER_BAND
        sign = vocab.OFFICER_CALLSIGNS[k % len(vocab.OFFICER_CALLSIGNS)]
        round_ = k // len(vocab.OFFICER_CALLSIGNS)
        extra = "" if round_ == 0 else " %d" % (round_ + 1)
        w = vocab.COLOUR_WORDS[colour or "WHITE"]
        name = {
            "en": "%s %s%s" % (vocab.OFFICER_NOUN["en"], sign["en"], extra),
            "zh": "%s·%s%s" % (vocab.OFFICER_NOUN["zh"], sign["zh"], extra.strip()),
            "ar": "%s %s%s" % (vocab.OFFICER_NOUN["ar"], sign["ar"], extra),
            "ru": "%s %s%s" % (vocab.OFFICER_NOUN["ru"].capitalize(), sign["ru"], extra),
        }
        colour_word = {"en": w["en"], "zh": w["zh"], "ar": w["ar_m"], "ru": w["ru_m"].lower()}
        # What his tactics raise, once each, in the order his stars bring them.
        raised = []
        for row in sorted(self.d.key_rows(oid, "L_HeroStarData"), key=lambda r: r.get("Star") or 0):
            skill = row.get("SkillIDList")
            for x in skill if isinstance(skill, list) else [skill]:
                tactic = self.d.key_row(int(x), "L_SkillData") if is_whole(x) else None
                found = self.prop_of(tactic.get("BuffList")) if tactic else None
                if found and found[0] not in raised:
                    raised.append(found[0])
        if raised:
            return name, fill(vocab.DESC["hero_tactics"], colour=colour_word, skills=listed(raised)), oid
        return name, fill(vocab.DESC["hero"], colour=colour_word), oid

    def prop_of(self, cell):
        if isinstance(cell, list) and cell and is_whole(cell[0]) and int(cell[0]) in vocab.PROPERTIES:
            return vocab.PROPERTIES[int(cell[0])], (cell[1] if len(cell) > 1 else 0)
        return None

    def skill_like(self, oid, module, column, family):
        rows = self.d.key_rows(oid, module)
        found = self.prop_of(rows[0].get(column)) if rows else None
        if not found:
            begin = self.d.ranges.find(oid)[0] if self.d.ranges.find(oid) else oid
            return fill(vocab.FAMILY["skill_any"], k=oid - begin + 1), vocab.DESC["quest"], oid
        prop, _ = found
        return fill(vocab.FAMILY[family], prop=prop), self.skill_desc(rows, column, prop), oid

    def skill_desc(self, rows, column, prop):
        """A skill's bonus at its top level, or a tactic's figure (the used
        ones, ids 59800 on, with their time and recharge)."""
        top = max(rows, key=lambda r: r.get("Lv") or 0)
        found = self.prop_of(top.get(column))
        value = found[1] if found else 0
        if not isinstance(value, (int, float)) or value <= 0:
            return fill(vocab.DESC["skill"], prop=prop)
        pct = number_text(round(value * 100, 10))
        if "Lv" in top:
            return fill(vocab.DESC["skill_top"], prop=prop, pct=pct, lv=top["Lv"])
        use, cd = top.get("UseTime"), top.get("CDTime")
        if is_whole(use) and use > 0 and is_whole(cd) and cd > 0:
            return fill(vocab.DESC["skill_active"], prop=prop, pct=pct, time=duration(use), cd=duration(cd))
        return fill(vocab.DESC["skill_passive"], prop=prop, pct=pct)

    ROMAN = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X")
    # Arabic counts a rank in words (a Latin "I" at a name's end stands at
    # its left and reads as a cut alef), agreeing with the feminine "skill".
    AR_RANKS = ("الأولى", "الثانية", "الثالثة", "الرابعة", "الخامسة", "السادسة", "السابعة", "الثامنة", "التاسعة",
                "العاشرة")

    OFFICER_LEVEL = 351  # a skill's level-0 row opens it from this officer level

    def f_hero_skill(self, oid):
        """A hero skill by what it raises; skills that raise one thing (three
        of food production) are told apart by their rank, in the order a
        player meets them: by the officer level that opens them, then by id."""
        named = self.skill_like(oid, "L_HeroSkill", "Result", "hero_skill")
        rows = self.d.key_rows(oid, "L_HeroSkill")
        found = self.prop_of(rows[0].get("Result")) if rows else None
        if not found:
            return named
        table = [r for r in self.d.tables.rows("L_HeroSkill") or [] if isinstance(r, dict) and is_whole(r.get("Index"))]
        opens = {}
        for r in table:
            cond = r.get("UnlockCond")
            if r.get("Lv") == 0 and isinstance(cond, list) and len(cond) >= 2 and cond[0] == self.OFFICER_LEVEL:
                opens[int(r["Index"])] = cond[1]
        alike = sorted({int(r["Index"]) for r in table
                        if self.prop_of(r.get("Result")) and self.prop_of(r.get("Result"))[0] == found[0]},
                       key=lambda i: (opens.get(i, 0), i))
        if len(alike) < 2 or oid not in alike or alike.index(oid) >= len(self.ROMAN):
            return named
        at = alike.index(oid)
        name, desc, icon = named
        return {lang: f"{text} {self.AR_RANKS[at] if lang == 'ar' else self.ROMAN[at]}"
                for lang, text in name.items()}, desc, icon

    def f_skill(self, oid):
        return self.skill_like(oid, "L_SkillData", "BuffList", "skill")

    def f_titan_skill(self, oid):
        return self.skill_like(oid, "L_TitanSkill", "Result", "titan_skill")

    def f_tech(self, oid):
        rows = self.d.key_rows(oid, "L_Technology")
        cate = rows[0].get("Cate") if rows else None
        cate_name = vocab.TECH_CATES.get(cate)
        found = self.d.ranges.find(oid)
        begin = found[0] if found else oid
        if cate_name is None:
            cate_name = vocab.TECH_CATES[2609 if found and found[1] == "HERO_TECH" else 2606]
        top = max([r.get("Lv", 0) for r in rows] or [1])
        last = [r for r in rows if r.get("Lv") == top]
        if oid in vocab.UNLOCKS and self.d.key_row(vocab.UNLOCKS[oid], "L_Troops"):
            troop = vocab.UNLOCKS[oid]
            kind = "trap" if self.troop_cate(troop) == 274 else "troop"
            name = self.object_name(troop)
            return (fill(vocab.UNLOCK_NAMES[kind], troop=name),
                    fill(vocab.UNLOCK_DESCS[kind], cate=cate_name, troop=name), oid)
        bonus = self.prop_of(last[0].get("Result")) if last else None
        if not bonus:
            name = fill(vocab.FAMILY["tech"], cate=cate_name, k=oid - begin + 1)
            return name, fill(vocab.DESC["tech"], cate=cate_name, lv=top), oid
        prop, value = bonus
        same = self.techs_of.get(last[0]["Result"][0], [oid])
        place = same.index(oid) if oid in same else 0
        if place == 0:
            name = fill(vocab.NAMED["tech"], prop=prop)
        elif place == 1 and same[0] // 1000 == oid // 1000:
            name = fill(vocab.NAMED["tech_more"], prop=prop)
        else:
            name = fill(vocab.NAMED["tech_of"], cate=cate_name, prop=prop)
        return name, fill(vocab.NAMED_DESC["tech"], cate=cate_name, prop=prop, pct=pct_text(value), lv=top), oid

    def f_legion_tech(self, oid):
        """A Legion science is named by the bonus its activation gives, or by
        what it raises or builds."""
        top = max([r.get("Lv", 0) for r in self.d.key_rows(oid, "L_AllianceTechnology")] or [1])
        plain = fill(vocab.DESC["tech"], cate=vocab.LEGION_RESEARCH, lv=top)
        if oid in vocab.LEGION_SCIENCES:
            own = vocab.LEGION_SCIENCE_DESCS.get(oid)
            return vocab.LEGION_SCIENCES[oid], fill(own, lv=top) if own else plain, oid
        row = next((r for r in self.d.tables.rows("L_AllianceTechnologyAddBuff") if r.get("TechnologyID") == oid), {})
        bonus = self.first_result(self.d.key_row(row.get("NormalBuff"), "L_BuffObject") or {})
        if not bonus or bonus[0] not in vocab.PROPERTIES:
            return fill(vocab.FAMILY["legion_tech"], k=oid % 1000 + 1), plain, oid
        prop = vocab.PROPERTIES[bonus[0]]
        buff = self.object_name(row["NormalBuff"])
        return fill(vocab.NAMED["legion_tech"], prop=prop), fill(vocab.NAMED_DESC["legion_tech"], lv=top, buff=buff), oid

    def f_throne(self, oid):
        return vocab.FAMILY["throne"], vocab.DESC["throne"], oid

    def throne_side(self, oid, module, column):
        """The side of the Throne a post stands on, from the two positions."""
        throne = next((r.get("Pos") for r in self.d.tables.rows("L_Throne") if r.get("Pos")), None)
        pos = (self.d.key_row(oid, module) or {}).get(column)
        if not (isinstance(throne, list) and isinstance(pos, list) and len(pos) == 2 and len(throne) == 2):
            return None
        sign = lambda x: (x > 0) - (x < 0)
        return vocab.SIDES.get((sign(pos[0] - throne[0]), sign(pos[1] - throne[1])))

    def f_throne_barracks(self, oid):
        side = self.throne_side(oid, "L_Subcamp", "Pos")
        if not side:
            k = sorted(i for i, f in self.d.family.items() if f == "throne_barracks").index(oid) + 1
            return fill(vocab.FAMILY["throne_barracks"], k=k), vocab.DESC["throne"], oid
        return fill(vocab.NAMED["throne_barracks"], side=side), fill(vocab.NAMED_DESC["throne_barracks"], side=side), oid

    def f_throne_guardian(self, oid):
        side = self.throne_side(oid, "L_ThroneNpc", "Position")
        if not side:
            k = sorted(i for i, f in self.d.family.items() if f == "throne_guardian").index(oid) + 1
            return fill(vocab.FAMILY["throne_guardian"], k=k), vocab.DESC["guardian"], oid
        return fill(vocab.NAMED["throne_guardian"], side=side), fill(vocab.NAMED_DESC["throne_guardian"], side=side), oid

    def f_monster(self, oid):
        row = self.d.key_row(oid, "L_Monster")
        desc = self.monster_desc(row)
        if oid % 100 >= 90 or oid >= 30900:
            return vocab.FAMILY["monster_boss"], desc, oid
        return fill(vocab.FAMILY["monster"], lv=row.get("Lv", 1)), desc, oid

    def monster_desc(self, row):
        """Rebels by the size of their army (troop, level, count triplets)."""
        troops = row.get("Troop") or []
        n = sum(troops[i + 2] for i in range(0, len(troops) - 2, 3) if is_whole(troops[i + 2]))
        return fill(vocab.DESC["monster_army"], n=number_text(n)) if n else vocab.DESC["monster"]

    def f_resource_tile(self, oid):
        row = self.d.key_row(oid, "L_ResourceGather")
        total = self.first_result(row, "TotalResource")
        goods = vocab.GOODS.get(total[0] if total else 357, vocab.GOODS[357])
        name = fill(vocab.FAMILY["resource_tile"], goods=goods, lv=row.get("Lv", 1))
        if total and is_whole(total[1]):
            return name, fill(vocab.DESC["resource_tile_total"], goods=goods, total=number_text(total[1])), oid
        return name, fill(vocab.DESC["resource_tile"], goods=goods), oid

    def f_card(self, oid):
        """A tech card is named by its colour and the bonus it gives."""
        found = self.d.ranges.find(oid)
        begin, _, colour = found if found else (oid, None, "WHITE")
        first = self.first_level_benefit(oid)
        if not first:
            return coloured(vocab.CARD_NOUN, colour, oid - begin + 1), vocab.DESC["card"], oid
        prop, value = vocab.PROPERTIES[first[0]], first[1]
        # Short enough for the card rows: the colour and the bonus, the noun
        # only where the colour word needs one to agree with; in Russian the
        # bonus first, so that a name cut to its cell keeps it.
        w = vocab.COLOUR_WORDS[colour or "WHITE"]
        colour_word = {"en": w["en"], "zh": w["zh"], "ar": w["ar_f"], "ru": w["ru_f"].lower()}
        return (fill(vocab.FAMILY["card_bonus"], colour=colour_word, prop=prop),
                fill(vocab.DESC["card_bonus"], prop=prop, pct=pct_text(value)), oid)

    def first_level_benefit(self, oid):
        """The first bonus of a card at level 1, if it names a property."""
        for row in self.d.tables.rows("L_TitanTechCard_LevelProperty"):
            if row.get("CardID") == oid and row.get("CardLv") == 1:
                found = self.first_result(row, "Benefits")
                return found if found and found[0] in vocab.PROPERTIES else None
        return None

    def f_equipment(self, oid):
        found = self.d.ranges.find(oid)
        begin, _, colour = found if found else (oid, None, "WHITE")
        slot = vocab.EQUIPMENT_SLOTS.get((oid - 1000000) // 100000, vocab.EQUIPMENT_SLOTS[0])
        row = self.d.key_row(oid, "L_EquipmentInfo") or {}
        bonuses = self.bonuses(row.get("Property"))
        if not bonuses:
            return coloured(slot, colour, oid - begin + 1), fill(vocab.DESC["equipment"], lv=row.get("Lv", 1)), oid
        # A piece is told from the others of its slot and colour (its frame
        # shows the colour) by the rank
        # its wear level asks, the kind of officer it serves and, for the
        # accessories, which of the two it is.
        lv = row.get("Lv", 1)
        if slot is vocab.EQUIPMENT_SLOTS[4]:
            slot = vocab.ACCESSORIES[oid % 2]
        name = self.ranked(slot, colour, lv, row.get("HeroCate"), piece=True) or \
            fill(vocab.NAMED["equipment"], item=coloured(slot, colour), prop=bonuses[0][0], lv=lv)
        props = listed([fill(vocab.FAMILY["buff_always"], prop=p, pct=pct_text(v)) for p, v in bonuses])
        return name, fill(vocab.NAMED_DESC["equipment"], lv=lv, props=props), oid

    def ranked(self, noun, colour, lv, kind, piece=False):
        """"Captain's Guard Helmet": a piece or a set by its rank and officer
        kind, and its colour unless its frame shows it."""
        levels = sorted({r.get("Lv") for r in self.d.tables.rows("L_EquipmentInfo") if is_whole(r.get("Lv"))})
        if lv not in levels or levels.index(lv) >= len(vocab.EQUIPMENT_RANKS) or kind not in vocab.EQUIPMENT_KINDS:
            return None
        rank, kind = vocab.EQUIPMENT_RANKS[levels.index(lv)], vocab.EQUIPMENT_KINDS[kind]
        w = vocab.COLOUR_WORDS[colour or "WHITE"]
        colour_word = {"en": w["en"], "zh": w["zh"], "ar": "", "ru": ""}
        if piece:
            slot = {"en": noun["en"], "zh": noun["zh"], "ar": noun["ar"], "ru": noun["ru"][:1].upper() + noun["ru"][1:]}
            return fill(vocab.RANKED_PIECE, rank=rank, kind=kind, slot=slot)
        return fill(vocab.RANKED, rank=rank, kind=kind, colour=colour_word, slot=noun, item=coloured(noun, colour))

    def bonuses(self, cell):
        """The (property name, fraction) pairs of a flat property list."""
        cell = cell if isinstance(cell, list) else []
        return [(vocab.PROPERTIES[int(cell[i])], cell[i + 1]) for i in range(0, len(cell) - 1, 2)
                if is_whole(cell[i]) and int(cell[i]) in vocab.PROPERTIES and isinstance(cell[i + 1], (int, float))]

    def material(self, oid, colour, k):
        """A forging material is named by its stuff (the white id of its
        colour row) and described by the slots whose recipes ask for it."""
        white = self.material_white.get(oid)
        stuff = vocab.MATERIALS.get(white)
        if not stuff:
            return coloured(vocab.MATERIAL_NOUN, colour, k), vocab.DESC["material"], oid
        slots = sorted(self.material_slots.get(white, ()))
        name = coloured(stuff, colour)
        quality = self.quality_words(self.material_quality.get(oid, colour))
        if not slots:
            # No design asks for it: what four of it combine into tells it apart.
            upper = self.material_next.get(oid)
            if upper is None:
                return name, fill(vocab.NAMED_DESC["material_unused_top"], quality=quality, stuff=stuff), oid
            return name, fill(vocab.NAMED_DESC["material_unused"], quality=quality,
                              upper=self.object_name(upper)), oid
        designs = sorted(self.material_designs.get(white, ()))
        desc = fill(vocab.NAMED_DESC["material"], quality=quality, n=len(designs),
                    slots=listed([vocab.SLOT_PLURALS[s] for s in slots]), first=self.object_name(designs[0]))
        return name, desc, oid

    @staticmethod
    def quality_words(colour):
        """A quality as a predicate: Arabic feminine (الجودة), Russian neuter
        (качество) in lower case."""
        w = vocab.COLOUR_WORDS[colour or "WHITE"]
        return {"en": w["en"], "zh": w["zh"], "ar": w["ar_f"], "ru": w["ru_n"].lower()}

    def f_gem(self, oid):
        row = self.d.key_row(oid, "L_GemInfo")
        found = self.prop_of(row.get("Property"))
        if not found:
            return fill(vocab.FAMILY["gem_any"], k=oid % 1000 + 1), vocab.DESC["item"], oid
        prop, value = found
        return (fill(vocab.FAMILY["gem"], prop=prop, lv=row.get("Lv", 1)),
                fill(vocab.DESC["gem"], prop=prop, pct=pct_text(value)), oid)

    def f_suit(self, oid):
        row = self.d.key_row(oid, "L_EquipmentSuit") or {}
        pieces = [x for x in row.get("EquipID") or [] if is_whole(x)]
        found = self.d.ranges.find(int(pieces[0])) if pieces else None
        colour = found[2] if found else "WHITE"
        # Property: pieces worn, property, fraction; in steps of three.
        cell = [x for x in row.get("Property") or []]
        steps = [(int(cell[i]), vocab.PROPERTIES[int(cell[i + 1])], cell[i + 2]) for i in range(0, len(cell) - 2, 3)
                 if is_whole(cell[i + 1]) and int(cell[i + 1]) in vocab.PROPERTIES]
        if not steps:
            return coloured(vocab.SUIT_NOUN, colour, oid % 1000 + 1), fill(vocab.DESC["equipment"], lv=row.get("Lv", 1)), oid
        # Like its pieces, a set leaves its colour to its frame and its rows.
        name = self.ranked(vocab.SUIT_NOUN, colour, row.get("Lv", 1), row.get("Type"), piece=True) or \
            fill(vocab.NAMED["suit"], item=coloured(vocab.SUIT_NOUN, colour), prop=steps[0][1], lv=row.get("Lv", 1))
        # The first step only: the set rows have two lines for it, and the
        # set screen lists every step.
        n, prop, value = steps[0]
        return name, fill(vocab.NAMED_DESC["suit"], n=n, prop=prop, pct=pct_text(value)), oid

    def simple(self, oid, family, k, desc="quest"):
        return fill(vocab.FAMILY[family], k=k), vocab.DESC[desc], oid

    def f_cabinet(self, oid):
        """A cabinet post is named by its first bonus; its description gives
        every bonus it grants for each star of its Officer."""
        row = self.d.key_row(oid, "L_Cabinet") or {}
        benefit = row.get("Benefit") or []
        props = [int(x) for x in benefit[0::2] if is_whole(x) and int(x) in vocab.PROPERTIES]
        name = vocab.CABINET_POSTS.get(props[0]) if props else None
        if not name:
            return self.simple(oid, "cabinet", oid % 1000 + 1, "post")
        joined = listed([vocab.PROPERTIES[p] for p in props])
        return name, fill(vocab.DESC["cabinet"], props=joined, pct=pct_text(benefit[1])), oid

    def f_zone(self, oid):
        chapter, place = self.zone_place.get(oid, (0, oid - 300000 + 1))
        return fill(vocab.FAMILY["zone"], c=chapter, s=place), self.zone_desc(oid, place), oid

    def zone_desc(self, oid, place):
        """A stage by its chapter and place, the army that holds it (troop,
        level, count triplets) and its drops (id, count, chance triplets)."""
        row = self.d.key_row(oid, "L_ZoneChapter") or {}
        if not is_whole(row.get("ChapterID")):
            return vocab.DESC["zone"]
        troops = [x for x in row.get("TroopList") or []]
        enemy = []
        for i in range(0, len(troops) - 2, 3):
            troop, lv, n = troops[i:i + 3]
            if not (is_whole(troop) and is_whole(n)):
                continue
            name = self.object_name(int(troop))
            if is_whole(lv) and lv > 1:
                name = fill(vocab.DESC["zone_troop_lv"], troop=name, lv=int(lv))
            enemy.append(fill(vocab.FAMILY["counted"], goods=name, amount=number_text(n)))
        drops = []
        for inner in row.get("BaseReward") or []:
            cell = inner if isinstance(inner, list) else []
            for i in range(0, len(cell) - 2, 3):
                item, n, rate = cell[i:i + 3]
                if not is_whole(item) or not isinstance(rate, (int, float)) or rate <= 0:
                    continue
                counted = self.counted(int(item), n)
                drops.append(counted if rate >= 1 else
                             fill(vocab.DESC["zone_chance"], drop=counted, pct=number_text(round(rate * 100, 10))))
        head = fill(vocab.DESC["zone_head"], chapter=self.object_name(int(row["ChapterID"])), s=place)
        parts = [head]
        if enemy:
            parts.append(fill(vocab.DESC["zone_enemy"], enemy=listed(enemy)))
        if drops:
            parts.append(fill(vocab.DESC["zone_drops"], drops=listed(drops)))
        return joined(parts, vocab.SENTENCE_SEPARATOR)

    def f_chapter(self, oid):
        # Normal chapters count from 310000, explore chapters from 319000.
        if oid >= 319000:
            k = oid - 319000 + 1
            return fill(vocab.NAMED["explore_chapter"], k=k), fill(vocab.DESC["explore_chapter"], k=k), oid
        k = oid - 310000 + 1
        return fill(vocab.FAMILY["chapter"], k=k), fill(vocab.DESC["chapter"], k=k), oid

    def f_title(self, oid):
        """A throne title is named by its level and its buff's bonus."""
        row = self.d.key_row(oid, "L_ThroneWarTitle") or {}
        buff = self.d.key_row(row.get("BuffItemID"), "L_BuffObject") or {}
        props = self.bonuses(buff.get("Result"))
        desc = fill(vocab.DESC["title_bonus"],
                    props=listed([fill(vocab.FAMILY["buff_always"], prop=p, pct=pct_text(v)) for p, v in props])) \
            if props else vocab.DESC["title"]
        if row.get("Level") == 1:
            return vocab.KING_TITLE, desc, oid
        bonus = self.first_result(buff)
        name = vocab.THRONE_TITLES.get((bonus[0], bonus[1] > 0)) if bonus else None
        if name:
            return name, desc, oid
        return self.simple(oid, "title", oid % 100 + 1, "title")

    def f_march_icon(self, oid):
        """A march look's rows are named by the look they sell."""
        row = self.d.key_row(oid, "L_MarchIcon") or {}
        name = vocab.MARCH_LOOKS.get(row.get("id"))
        if name:
            return name, self.march_look_desc(row["id"], row.get("buffList"), row.get("liveTime")), oid
        return self.simple(oid, "march_icon", oid % 100 + 1, "march_icon")

    def march_look_desc(self, look, bonus, lasts=None):
        """A look by its name, how long a row of it lasts (for good when no
        time) and the bonus it gives while it shows."""
        name = vocab.MARCH_LOOKS[look]
        if is_whole(lasts) and lasts > 0:
            desc = fill(vocab.DESC["march_look_for"], look=name, time=duration(lasts))
        else:
            desc = fill(vocab.DESC["march_look"], look=name)
        props = self.bonuses(bonus)
        if props:
            desc = fill(vocab.DESC["march_look_bonus"], look=desc,
                        props=listed([fill(vocab.FAMILY["buff_always"], prop=p, pct=pct_text(v)) for p, v in props]))
        return desc

    def f_chest(self, oid):
        """A chest is named by its quality (the id's last digit) and its grade
        (the tens). Its description is what it always holds (its Gold and
        its regular draws), its more-info what it may hold besides (each
        random draw with its chance): the two texts of the drop window."""
        quality = vocab.CHEST_QUALITIES.get(oid % 10)
        if not quality:
            return self.simple(oid, "chest", oid % 1000, "item")
        row = self.d.key_row(oid, "L_ChestInfo") or {}
        name = fill(vocab.FAMILY["graded_chest"], chest=quality, g=oid // 10 % 100)
        gold = [x for x in row.get("gold") or [] if is_whole(x)]
        if len(gold) != 2 or not is_whole(row.get("UnlockTime")):
            return name, vocab.DESC["item"], oid
        sure = [fill(vocab.DESC["chest_gold"], lo=number_text(gold[0]), hi=number_text(gold[1]))]
        regular = row.get("RegularDrop") or []
        for group, count in zip(regular[0::2], regular[1::2]):
            kind = self.chest_award_kind(group)
            if kind and is_whole(count) and count > 0:
                sure.append(fill(vocab.DESC["chest_sure"], kind=kind, n=number_text(count)))
        chance = []
        for times, draws in (("HRandomTimes", "HeroRandom"), ("MRandomTimes", "MateriaRandom"),
                             ("GRandomTimes", "GemRandom")):
            n, cell = row.get(times), row.get(draws) or []
            if not is_whole(n) or n <= 0:
                continue
            for group, rate in zip(cell[0::2], cell[1::2]):
                kind = self.chest_award_kind(group)
                if kind and isinstance(rate, (int, float)) and 0 < rate:
                    chance.append(fill(vocab.DESC["chest_chance"], kind=kind, n=number_text(n),
                                       pct=number_text(round(rate * 100, 10))))
        if chance:
            self.more_info[oid] = joined(chance, vocab.DROP_SEPARATOR)
        return name, joined(sure, vocab.DROP_SEPARATOR), oid

    def chest_award_kind(self, group):
        """The kind of what an award group of the chests gives; group 0 is
        nothing."""
        if not is_whole(group) or group == 0:
            return None
        for award in self.d.tables.rows("L_ChestAwardInfo"):
            if award.get("ID") == group:
                return vocab.CHEST_AWARD_KINDS.get(award.get("AwardType"))
        return None

    # The achievement kinds whose wall progress runs over all levels: the
    # goals of the lower levels add to the level's own.
    CUMULATIVE_ACHIEVEMENTS = (159, 160, 164)

    def f_achievement(self, oid):
        return self.goal_named(oid, "L_Achievement", "ReachedCond", self.achievement_goal_before(oid)) or \
            self.simple(oid, "achievement", oid % 1000 + 1)

    def achievement_goal_before(self, oid):
        """What the lower levels of a cumulative achievement ask, which its
        name counts as the wall's bar does ("Collect 1600 Gold" over 1020/1600)."""
        row = self.d.key_row(oid, "L_Achievement") or {}
        if row.get("AchievementType") not in self.CUMULATIVE_ACHIEVEMENTS or not is_whole(row.get("Lv")):
            return 0
        before = 0
        for i in range(1, int(row["Lv"])):
            cond = (self.d.key_row(oid - i, "L_Achievement") or {}).get("ReachedCond")
            parts = cond.split("=") if isinstance(cond, str) else []
            if len(parts) == 4 and parts[3].isdigit():
                before += int(parts[3])
        return before

    def f_quest(self, oid):
        for module, column in (("L_Task", "Target"), ("L_AllianceActivenessTask", "ReachedCond"),
                               ("L_ChallengeTask", "Target")):
            named = self.goal_named(oid, module, column)
            if named and module == "L_Task":
                # An empire quest's description is its goal, which the main
                # screen's quest strip shows; its name is a short title over it.
                goal, _, icon = named
                return self.quest_title(oid) or goal, goal, icon
            if named and module == "L_ChallengeTask":
                goal, desc, icon = named
                return goal, self.challenge_desc(oid) or desc, icon
            if named:
                return named
        found = self.d.ranges.find(oid)
        cate = found[1] if found else "EMPIRE_TASK"
        k = oid - (found[0] if found else oid) + 1
        family = {"EMPIRE_TASK": "base_quest", "ALLIANCE_TASK": "legion_quest",
                  "DAILY_TASK": "daily_quest", "ONLINE_TASK": "online_quest"}.get(cate, "base_quest")
        return self.timed_quest(oid, family, found[2] if found else None) or self.simple(oid, family, k)

    TIMED_QUESTS = {"legion_quest": "L_AllianceQuest", "daily_quest": "L_DailyQuest", "online_quest": "L_OnlineQuest"}

    def timed_quest(self, oid, family, colour):
        """A timed quest is named by its quality and the reward that sets it
        apart (the last of its list: the first ones are the experience and
        contribution every quest gives), with its time; an online reward by
        the time online it waits for and what it gives."""
        row = self.d.key_row(oid, self.TIMED_QUESTS.get(family, "")) or {}
        cell = row.get("Result") or []
        pairs = [(int(cell[i]), cell[i + 1]) for i in range(0, len(cell) - 1, 2) if is_whole(cell[i])]
        if not pairs or not is_whole(row.get("NeedTime")):
            return None
        given = [self.counted(i, n) for i, n in pairs]
        main = given[-1]
        time = clock(row["NeedTime"])
        if family == "online_quest":
            return (fill(vocab.NAMED[family], time=time, goods=main),
                    fill(vocab.NAMED_DESC["online_quest"], time=time, goods=listed(given)), oid)
        w = vocab.COLOUR_WORDS[colour or "WHITE"]
        colour_word = {"en": w["en"], "zh": w["zh"], "ar": w["ar_f"], "ru": w["ru_n"]}
        name = fill(vocab.NAMED["timed"], name=fill(vocab.NAMED[family], colour=colour_word, goods=main), time=time)
        return name, fill(vocab.NAMED_DESC["timed_quest"], time=time, goods=listed(given)), oid

    def goal_named(self, oid, module, column, count_before=0):
        """A task named after its goal ("kind=first=second=count"), its count
        raised by what comes before it."""
        row = self.d.key_row(oid, module)
        text = row.get(column) if row else None
        parts = text.split("=") if isinstance(text, str) else []
        if len(parts) != 4 or not all(p.lstrip("-").isdigit() for p in parts):
            return None
        kind, first, second, count = [int(p) for p in parts]
        goal = self.goal(kind, first, second, count + count_before)
        return (goal, self.prize_text(row) or vocab.DESC["quest"], oid) if goal else None

    def challenge_desc(self, oid):
        """A limit challenge's task by what it asks, where and how much: its
        name says the goal alone."""
        parts = [int(p) for p in self.d.key_row(oid, "L_ChallengeTask")["Target"].split("=")]
        kind, first, second, count = parts
        c, n = vocab.CHALLENGE_DESCS, number_text(count)
        if kind == 11:
            return fill(c["own_buildings"], obj=self.object_name(first), lv=second, n=n)
        if kind in (8, 9) and first == 1:
            cate = (self.d.key_row(second, "L_Troops") or {}).get("Cate")
            building = vocab.TRAINED_AT.get(cate)
            if kind == 9:
                return fill(c["build_trap"], obj=self.object_name(second), n=n)
            if building is not None:
                return fill(c["train"], obj=self.object_name(second), building=self.object_name(building), n=n)
            return None
        if kind in (5, 6) and first in vocab.GOODS:
            return fill(c["gather" if kind == 5 else "plunder"], obj=vocab.GOODS[first], n=n)
        if kind == 3 and first == 2:
            return fill(c["research"], obj=self.object_name(second), n=n)
        if kind == 4:
            return fill(c["unlock"], obj=self.object_name(second))
        if kind == 2 and first == vocab.REBEL_GOAL and second > 0:
            return fill(c["rebels"], lv=second, n=n)
        if kind == 30:
            return fill(c["clear_zone"], obj=self.object_name(second))
        return None

    def prize_text(self, row):
        """What a task gives, from its reward text ("id=0=amount,..."), when
        every piece names a known object."""
        text = row.get("Reward")
        if not (isinstance(text, str) and PRIZE_TEXT.match(text)):
            return None
        pieces = [p.split("=") for p in text.split(",")]
        if not all(len(p) == 3 and self.d.is_known(int(p[0])) for p in pieces):
            return None
        given = [self.counted(int(p[0]), float(p[2])) for p in pieces]
        return fill(vocab.DESC["shop_row"], goods=listed(given))

    def quest_title(self, oid):
        """An empire quest's short title: what its goal is about."""
        parts = [int(p) for p in self.d.key_row(oid, "L_Task")["Target"].split("=")]
        kind, first, second, count = parts
        t = vocab.QUEST_TITLES
        if kind == 3 and first in (0, 2):
            return fill(t["level"], obj=self.object_name(second), n=count)
        if kind == 8 and first == 1:
            return fill(t["train"], obj=self.object_name(second))
        if kind == 9 and first == 1:
            return fill(t["build_trap"], obj=self.object_name(second))
        if kind == 5 and first in vocab.GOODS:
            return fill(t["gather"], obj=vocab.GOODS[first])
        if kind == 30:
            return self.object_name(second)
        if kind == 2 and first == vocab.REBEL_GOAL and second > 0:
            return fill(vocab.FAMILY["monster"], lv=second)
        return None

    def object_name(self, oid):
        name, _, _ = self.compose(oid)
        return name

    def goal(self, kind, first, second, count):
        g = vocab.GOALS
        if kind == 3 and first == 0:
            return fill(g["upgrade"], obj=self.object_name(second), n=count)
        if kind == 3 and first == 2:
            return fill(g["research"], obj=self.object_name(second), n=count)
        if kind == 4:
            return fill(g["unlock"], obj=self.object_name(second))
        if kind == 1 and first in vocab.GOODS:
            return fill(g["collect"], obj=vocab.GOODS[first], n=count)
        if kind in (5, 6):
            verb = "gather" if kind == 5 else "plunder"
            if first in vocab.GOODS:
                return fill(g[verb], obj=vocab.GOODS[first], n=count)
            return fill(g[verb + "_any"], n=count)
        if kind == 7:
            return fill(g["heal"], n=count)
        if kind == 8 and first == 1:
            return fill(g["train"], obj=self.object_name(second), n=count)
        if kind == 8 and first == 2 and second in vocab.TROOP_KINDS:
            return fill(g["train"], obj=vocab.TROOP_KINDS[second], n=count)
        if kind == 8:
            return fill(g["train_any"], n=count)
        if kind == 9 and first == 1:
            return fill(g["build_trap"], obj=self.object_name(second), n=count)
        if kind == 9:
            return fill(g["build_trap_any"], n=count)
        if kind == 10:
            return fill(g["kill_army"], n=count)
        if kind == 0:
            return fill(g["kill_monster"], n=count)
        if kind == 2 and first == vocab.REBEL_GOAL and second > 0:
            return fill(g["kill_rebels_lv"], lv=second, n=count)
        # Rebels of level 0: any rebels.
        if kind == 2 and first == vocab.REBEL_GOAL:
            return fill(vocab.MORE_GOALS["any_rebels"], n=count)
        for key in ((kind, first), (kind, second), kind):
            if key in vocab.MORE_GOALS:
                return fill(vocab.MORE_GOALS[key], n=count)
        if kind == 11:
            return fill(g["own_buildings"], obj=self.object_name(first), lv=second, n=count)
        if kind == 30:
            return fill(g["clear_zone"], obj=self.object_name(second))
        return None

    def shop_row(self, oid):
        """A shop row is named after what it gives: the one object, or the
        first of several as a bundle; its icon is that object's."""
        row = self.d.shop_rows[oid]
        cell = [x for x in row.get("Result") or [] if isinstance(x, (int, float))]
        goods = [int(x) for x in cell[::3] if is_whole(x) and int(x) != oid]
        if not goods or oid in self.naming:
            return fill(vocab.FAMILY["shop_row_any"], k=oid % 1000 + 1), vocab.DESC["item"], oid
        self.naming.add(oid)
        first, own, _ = self.compose(goods[0])
        self.naming.discard(oid)
        one = len(cell) < 2 or cell[1] == 1
        if len(goods) == 1 and goods[0] in vocab.GOODS and len(cell) > 1 and is_whole(cell[1]):
            amount = number_text(cell[1])
            return self.pack_named(oid, first, amount), pack_use(goods[0], amount), goods[0]
        elif len(goods) == 1 and own and (one or goods[0] in vocab.SPECIAL_DESCS or self.is_pack(goods[0])):
            # One object sold (or a pack, or an item the code names): what it
            # does says more than its name again.
            return first, own, goods[0]
        elif len(goods) == 1 and len(cell) > 1 and is_whole(cell[1]) and cell[1] != 1:
            # The same object sold in several counts: each row says its count.
            first = fill(vocab.FAMILY["counted"], goods=first, amount=number_text(cell[1]))
        if len(goods) == 1:
            return first, fill(vocab.DESC["shop_row"], goods=first), goods[0]
        return fill(vocab.FAMILY["bundle"], goods=first), fill(vocab.DESC["shop_row"], goods=first), goods[0]


# --- writing -------------------------------------------------------------------

def more_info(composer, oid, lang):
    """The more-info text of an object: a level page's head, or what the
    composer made with its name (a chest's chance drops)."""
    if oid in MORE_INFO:
        return fixedtexts.MORE_INFO_HEAD[oid][lang]
    made = composer.more_info.get(oid)
    return made[lang] if made else None


def description_rows(config):
    """The rows of the four object-text tables, by language, in id order."""
    defined = Defined(Tables(config))
    composer = Composer(defined)
    tables = {lang: [] for lang in LANGS}
    for oid in defined.all_ids():
        name, desc, icon = composer.compose(oid)
        for lang in LANGS:
            # Every column in every row; null where an object has none.
            row = {"Index": oid, "Name": name[lang], "Des": desc[lang] if desc else None, "Tip": None,
                   "MoreInfo": more_info(composer, oid, lang)}
            row["Icon"] = icon
            row["Hint"] = 0
            tables[lang].append(row)
    for oid in sorted(set(composer.unnamed)):
        print("descgen: no rule names object %d; it got the generic name" % oid, file=sys.stderr)
    return tables


def write_all(config, out):
    written = []
    for lang, rows in description_rows(config).items():
        written.append(write(out, "L_Description" + SUFFIX[lang], dumps_rows(rows)))
    for lang in LANGS:
        written.append(write(out, "L_MoreInfoDesc" + SUFFIX[lang], dumps_rows(fixedtexts.more_info_rows(lang))))
        written.append(write(out, os.path.join("multiLanguage", "L_GameHelpText" + SUFFIX[lang]),
                             json.dumps(fixedtexts.help_sections(lang), ensure_ascii=False, indent=1) + "\n"))
    return written


def write(out, name, text):
    write_text(out, name, text)
    return name


def main(argv):
    args = {"--config": DEFAULT_CONFIG, "--out": None}
    i = 0
    while i < len(argv):
        if argv[i] in args and i + 1 < len(argv):
            args[argv[i]] = argv[i + 1]
            i += 2
        else:
            print(__doc__)
            return 2
    # The tables are made, never kept beside the designers' own.
    if not args["--out"] or os.path.realpath(args["--out"]) == os.path.realpath(args["--config"]):
        print(__doc__)
        return 2
    write_all(args["--config"], args["--out"])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
