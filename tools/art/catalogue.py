"""Which picture each object gets: its kind, quality and marks, from the tables.

An object's picture is named after the icon its description row gives
("<icon>.png"); the icon is an id whose range says its kind (the item id
ranges of itemID.json), and the kind's own table says the rest (a troop's
arm, a hero's class, a card's type, a gem's sort). `Recipe` is everything
a picture depends on, so two objects with different recipes get different
pictures, and the distinctness check can compare recipes as well as bytes.
"""
import collections
import json
import os
import re

import boosts
import materials

Recipe = collections.namedtuple("Recipe", "kind glyph quality args variant")
Obj = collections.namedtuple("Obj", "name sheet size recipe")

ICON = 90  # the item cells' side, the size most screens show an object at
# Kinds whose file the code shows larger than a cell, by the side it shows
# it at: a tech card's picture fills its card's 300 x 300 window.
FILE_SIDE = {"card": 300}

# The sheets the main texture group loads, by kind. A frame lives in one.
SHEET_OF_KIND = {
    "currency": "item", "effect": "arms", "event": "item", "buff": "item", "speedup": "item",
    "package": "item", "item": "item", "chest": "item", "cabinet": "item", "title": "item",
    "vip": "item", "flag": "arms", "badge": "arms", "resourcebar": "item",
    "material": "item2", "gem": "item2", "piece": "item2",
    "troop": "arms", "hero": "arms", "titan": "arms", "skill": "arms", "talent": "arms",
    "science": "arms", "avatar": "arms",
    "card": "scienceCard", "cardslot": "scienceCard", "tech": "scienceCard",
    "equip0": "equipment1", "equip1": "equipment1", "equip2": "equipment2", "equip3": "equipment2",
    "equip4": "equipment3", "suit": "equipment3",
    # The tasks and the campaign's zones and chapters: the quest and
    # campaign screens ask for them as frames as well as files.
    "task": "arms1", "zone": "arms1", "chapter": "arms1", "troopfigure": "arms1",
}
# Kinds whose objects a player tells apart by their texts: one picture per
# type and quality, not one per object.
SHARED_BY_TYPE = {"task"}
# Kinds whose marks their own table numbers, or whose arguments name the
# object itself (a face is its number's): a portrait asked under two names
# is one picture.
NUMBERED_BY_TABLE = {"title", "avatar", "resourcebar"}
SHEETS = sorted(s for s in set(SHEET_OF_KIND.values()) if s)

ARM = {270: "infantry", 271: "vehicle", 272: "ranged", 273: "siege", 274: "trap", 276: "titan"}

# The currencies and resources of the small ids, by the glyph a player
# knows them by; the rest of the small ids are effects or events.
CURRENCY = {
    357: ("food",), 358: ("wood",), 359: ("stone",), 360: ("crystal",), 341: ("coins", "silver"),
    342: ("ingot", "gold"), 345: ("medallion", 3, "bolt"), 346: ("arrow", "green"), 350: ("book", "blue"),
    351: ("medallion", 4, "star"), 355: ("vip",), 356: ("vip", "level"), 362: ("medallion", 9, "heart"),
    363: ("book", "yellow"),
    364: ("coins", "gold"), 365: ("sword",), 366: ("medallion", 6, "coins"), 367: ("book", "red"),
    368: ("medallion", 7, "titan"), 371: ("medal",), 372: ("medallion", 8, "flag"), 374: ("coins", "red"),
    375: ("coins", "blue", "keep"), 376: ("ticket", "red"), 348: ("quill",), 349: ("bust",), 352: ("medallion", 5, "bust"),
}
# What a ticket or a medallion among the effects is for, by the words of its
# English name: its emblem on it, so that the sales and the plain effects of
# one quality differ in the bag at its smallest.
EFFECT_EMBLEMS = [("defeat", "down"), ("memorial", "star"), ("supply", "crate"), ("weaken", "down")]

# The protections and the base's looks among the effects, each drawn as what
# it does (a shield alone read as any of them): the peace shield guards the
# base, the area shield a battle's troops, the newcomer's protection the new
# base; the release lifts a peace shield early; the base effect dresses the
# base on the map, the throne's its holder's. Newcomer's protection (470) and
# the throne's effect (472) have no text row; the code names them.
PROTECTIONS = {455: "peace", 460: "area", 470: "newcomer", 471: "dress", 472: "throne", 480: "release"}
# A boost item of one of them, by the words of its English name.
PROTECTION_WORDS = [("release protection", "release"), ("peace shield", "peace"), ("base effect", "dress"),
                    ("area shield", "area")]

# An effect's glyph by the words of its English name, first match.
EFFECT_WORDS = [
    ("shield", "shield"), ("scout", "portal"), ("insight", "portal"), ("defen", "shield"), ("attack", "sword"),
    ("hp", "heart"), ("healing", "heart"), ("hospital", "heart"), ("speed-up", "hourglass"), ("speed", "arrow"),
    ("march", "arrow"),
    ("food", "food"), ("wood", "wood"), ("stone", "stone"), ("ore", "crystal"), ("silver", "coins"),
    ("gold", "ingot"), ("cost", "coins"), ("upkeep", "coins"), ("load", "crate"), ("size", "bust"),
    ("queue", "hourglass"), ("exp", "book"), ("vip", "vip"), ("sale", "ticket"), ("protection", "shield"),
]


# An event's, a quest list's or a shop's glyph by the words of its English
# name, first match: the events list shows them side by side, so what each
# is about tells them apart (the medallion, by numbers alone, looked alike).
EVENT_WORDS = [
    ("starter", "starter"), ("gather", "food"), ("training", "sword"), ("gift", "crate"), ("building", "stone"),
    ("castle", "stone"), ("research", "book"), ("hunt", "horn"), ("campaign", "sword"), ("cross-server", "portal"),
    ("invasion", "shield"), ("legion contest", "flag"), ("recharge", "ingot"), ("purchase", "ingot"),
    ("grow", "arrow"), ("vip", "vip"), ("newcomer", "star"), ("login", "hourglass"), ("speed-up", "hourglass"),
    ("power", "medal"), ("badge", "medal"), ("quest", "scroll"), ("exchange", "ticket"), ("shop", "coins"),
]


def _words_glyph(name, default, table=None):
    low = (name or "").lower()
    for word, glyph in table or EFFECT_WORDS:
        if word in low:
            return glyph
    return default


class Tables:
    """The few columns of the tables the pictures depend on."""

    def __init__(self, config_dir):
        def load(name):
            with open(os.path.join(config_dir, name + ".json"), encoding="utf-8") as f:
                return json.load(f)

        self.descriptions = load("L_Description")
        self.english = {r["Index"]: r.get("Name") for r in load("L_Description_EN")}
        self.icon_of = {}
        for r in self.descriptions:
            icon = r.get("Icon")
            if isinstance(r.get("Index"), int) and isinstance(icon, (int, float)) and not isinstance(icon, bool) \
                    and icon > 0:
                self.icon_of[r["Index"]] = int(icon)
        self.troop_type = {r["ID"]: r["Type"] for r in load("L_TroopType")}
        self.hero_class = {r["Index"]: r["Cate"] for r in load("L_HeroProperty")}
        self.card_type = {r["CardID"]: r["Cate"] for r in load("L_TitanTechCard_Property")}
        self.skill_type = {r["Index"]: r["Cate"] for r in load("L_HeroSkill")}
        self.task_type = {r["TaskID"]: r["Type"] for r in load("L_Task")}
        self.titles = {r["TitleID"]: r["Level"] for r in load("L_ThroneWarTitle")}
        # What each campaign zone fights: its troops as (id, level, count)
        # and its chapter.
        self.zone_troops, self.zone_chapter = {}, {}
        for r in load("L_ZoneChapter"):
            row = r.get("TroopList") or []
            self.zone_troops[r["ZoneID"]] = [tuple(row[k:k + 3]) for k in range(0, len(row) - 2, 3)]
            self.zone_chapter[r["ZoneID"]] = r.get("ChapterID")
        # What each card, technology, talent and cabinet post raises: the
        # effect ids of its first level that raises anything.
        self.raises = {}
        for key, table, column, step in (("CardID", "L_TitanTechCard_LevelProperty", "Benefits", 2),
                                         ("Index", "L_Technology", "Result", 2), ("ID", "L_SkillData", "BuffList", 4),
                                         ("CabinetID", "L_Cabinet", "Benefit", 2), ("Index", "L_HeroSkill", "Result", 2),
                                         ("Index", "L_TitanSkill", "Result", 2)):
            for r in load(table):
                values = r.get(column) or []
                if r.get(key) not in self.raises and values:
                    self.raises[r[key]] = tuple(int(e) for e in values[::step])

    def borrowed_icon(self, i):
        """The picture name of the object icon id `i` stands for where `i` is
        itself an object whose description row shows another id's icon (a
        legion shop's good shows its item's), else None."""
        seen = {i}
        j = i
        while True:
            icon = self.icon_of.get(j)
            if icon is None or icon in seen:
                break
            seen.add(icon)
            j = icon
        return "%d.png" % j if j != i else None

    def icons(self):
        """Each icon name of the descriptions once, with the id it is drawn for:
        an id's own icon, or the icon it borrows (a shop row shows its item)."""
        out = {}
        for row in self.descriptions:
            icon = row.get("Icon")
            if isinstance(icon, bool) or not isinstance(icon, (int, float)) or icon <= 0:
                continue
            icon = int(icon)
            out.setdefault("%d.png" % icon, icon)
        return out


def _tier_of_troop(i):
    if 89000 <= i < 90000:
        return (i - 89000) // 200 + 1
    if 86000 <= i < 88000:
        return (i - 86000) // 500
    return (i - 80000) // 1000


# The legion technology that stands for the turret the legion builds on the
# map: its picture is the turret's, not a research flag.
TURRET = 59010


def zone_recipe(i, t):
    """A campaign zone by what is fought there: the host's troops (each model
    an arm's figure, the strongest in front), their tier and level, and how
    strong the host is among its chapter's zones (a step of their number),
    so that neighbouring zones differ by what they field."""
    troops = t.zone_troops.get(i)
    if not troops:
        # no host in the tables: a landscape in the hue of its chapter
        chapter = (i - 300000) // 16 if i < 301000 else 12 + (i - 301000) // 100
        return Recipe("zone", "landscape", 1 + (i // 1000) % 3, (chapter,), 0)
    models = sorted({tid for tid, _, _ in troops})
    lead = models[-1]
    tier = _tier_of_troop(lead)
    level = max(lv for _, lv, _ in troops)
    arms = tuple(ARM.get(t.troop_type.get(m), "infantry") for m in models)

    def strength(z):
        return sum(n for _, _, n in t.zone_troops[z])

    peers = sorted((z for z, c in t.zone_chapter.items() if c == t.zone_chapter.get(i) and t.zone_troops.get(z)),
                   key=lambda z: (strength(z), z))
    return Recipe("zone", "host", min(5, tier), (arms, tier, level, peers.index(i) + 1, len(peers)), 0)


def classify(i, t):
    """The recipe (without its variant) of the object an icon id names, or
    None for ids whose pictures another generator draws (buildings, the
    map's cities and blocks)."""
    en = t.english.get(i)
    if i in CURRENCY:
        return Recipe("currency", CURRENCY[i][0], 2, CURRENCY[i][1:], 0)
    if 270 <= i <= 276:
        return Recipe("effect", "troop", 1, (ARM.get(i, "siege"), "blue"), 0)
    if i in PROTECTIONS:
        return Recipe("effect", "protect", 1, (PROTECTIONS[i],), 0)
    if i in boosts.EFFECTS:  # an effect: what it raises, as the cards and researches raising it show
        return Recipe("effect", "boost", 1, boosts.EFFECTS[i], 0)
    if 400 <= i < 500:
        glyph = _words_glyph(en, "medallion")
        emblem = _words_glyph(en, None, EFFECT_EMBLEMS) if glyph in ("ticket", "medallion") else None
        return Recipe("effect", glyph, 1, (6, emblem) if glyph == "medallion" and emblem else
                      (None, emblem) if emblem else (), 0)
    if i in t.titles:
        return title_recipe(i, t)
    if i < 10000:
        glyph = _words_glyph(en, None, EVENT_WORDS)
        if glyph:
            return Recipe("event", glyph, 2 + (i // 1000) % 4, (), 0)
        return Recipe("event", "medallion", 2 + (i // 1000) % 4, ((i // 100) % 4 + 5,), 0)
    if 10000 <= i < 16000:
        return Recipe("hero", "face", (i - 10000) // 1000, (t.hero_class.get(i, i % 3), i), 0)
    if 20000 <= i < 24000 or 30000 <= i < 40000:
        return None
    if 24000 <= i < 25000:
        return Recipe("titan", "troop", 4, ("titan", "titan"), 0)
    if 41000 <= i < 46000:
        quality = min(5, (i - 41000) // 1000 + 1)
        effect = boosts.by_name(en, t.english)
        if effect is not None:  # a boost of an effect: what it raises
            return Recipe("buff", "boost", quality, boosts.EFFECTS[effect], 0)
        protection = _words_glyph(en, None, PROTECTION_WORDS)
        if protection:  # a protection or a base's look of a length: what it does, and its length
            return Recipe("buff", "protect", quality, (protection, _minutes(en)), 0)
        glyph = _words_glyph(en, "medallion")
        return Recipe("buff", glyph, quality, ("buff",), 0)
    if 46000 <= i < 48000:
        return speedup_recipe(i, en)
    if 50000 <= i < 53000:
        return tech_recipe(i, en, t)
    if 53000 <= i < 55000:
        # a skill: what it raises on the skill's frame, so that a tree's
        # neighbours differ; one of no known effect the book of its owner
        owner = "hero" if i < 54000 else "titan"
        quality = 3 if owner == "hero" else 4
        effect = boosts.meaning(t.raises.get(i, ()))
        if effect:
            return Recipe("skill", "boost", quality, (owner,) + effect, 0)
        return Recipe("skill", "book", quality, (owner, t.skill_type.get(i, 0) if owner == "hero" else 0), 0)
    if 55000 <= i < 59000:
        if i >= 58000:  # an officer's shard: the officer's face, cut to a shard
            return Recipe("piece", "shard", 3, (OFFICER_OF_SHARD + i,), 0)
        return blueprint_recipe(i, en)
    if i == TURRET:
        return None  # the legion's turret, a building: the world's pictures draw it
    if 59000 <= i < 59100:
        return Recipe("science", "boost", 3, legion_research(en, t), 0)
    if 59100 <= i < 60000:
        return Recipe("talent", "boost", 3 if i < 59800 else 4, boosts.meaning(t.raises.get(i, ())) or
                      ("banner", "attack"), 0)
    if 60000 <= i < 70000:
        quality = 1
        if 65000 <= i < 66000:
            quality = next(q for q, top in enumerate((65010, 65015, 65029, 65039, 65049, 65999)) if i <= top)
        elif 67000 <= i < 69000:
            quality = (i - 67000) // 500 + 1
        return Recipe("task", "clipboard", quality, (t.task_type.get(i, (i // 1000) % 4),), 0)
    if 70000 <= i < 73000:
        # its kind by its name (an ore, a wire, a chip ...), its quality by its hundreds
        return Recipe("material", "material", (i - 70000) // 500, (i % 500, materials.kind_of(en)), 0)
    if 75000 <= i < 78000:
        band = (i - 75000) // 500
        return Recipe("gem", "gem", band, (i % 100, (i % 500) // 100), 0)
    if 80000 <= i < 90000:
        arm = ARM.get(t.troop_type.get(i), "infantry")
        tier = _tier_of_troop(i)
        return Recipe("troop", "troop", min(5, tier), (arm, "elite" if i >= 89000 else ""), 0)
    if 90000 <= i < 100000:
        return package_recipe(i, en)
    if 100000 <= i < 120000:
        glyph = "vip" if i <= 100005 else "ticket" if i <= 100009 else "horn" if i == 100010 else None
        if glyph is None:
            glyph, args = _item_words(en)
            return Recipe("item", glyph, 2 if i < 102000 else 3, args, 0)
        # an amount of VIP points: their token, not the VIP mark the points
        # and the level of the currencies show
        return Recipe("item", glyph, 2 if i < 102000 else 3, ("points",) if glyph == "vip" else (), 0)
    if 138000 <= i < 139000:
        # "Grade g <colour> Chest": its last digit is the quality (1 green ..
        # 4 orange), its tens the grade
        return Recipe("chest", "chest", i % 10, ((i - 138000) // 10,), 0)
    if 140000 <= i < 144000:
        return Recipe("card", "card", (i - 140000) // 1000, (t.card_type.get(i, 0),) +
                      (boosts.meaning(t.raises.get(i, ())) or ()), 0)
    if 120000 <= i < 138000:
        return Recipe("item", "scroll", 2, (), 0)
    if 300000 <= i < 310000:
        return zone_recipe(i, t)
    if 310000 <= i < 320000:
        return None  # a chapter: a wide scene of the world's pictures, at the chapter cell's size
    if 320000 <= i < 330000:
        return Recipe("cabinet", "seat", 3, boosts.meaning(t.raises.get(i, ())) or (), 0)
    if 350000 <= i < 360000:
        return Recipe("suit", "shield", (i - 350000) // 1000, ("suit",), 0)
    if 1000000 <= i < 1500000:
        slot = (i - 1000000) // 100000
        colour = (i // 10000) % 10
        n = i % 10000
        form = n % 2 if slot == 4 else n % 3  # a ring or an amulet; three outlines of the others
        return Recipe("equip%d" % slot, "equip", colour, (slot, form), 0)
    return Recipe("item", "scroll", 0, (), 0)


# The research branches' plates: the army's red, the fortifications' blue,
# the economy's green.
BRANCH_QUALITY = {"army": 5, "fort": 2, "economy": 1}


def tech_recipe(i, en, t):
    """A technology by what it raises; one that raises nothing unlocks a
    troop or a trap: its figure with its tier and mark."""
    branch = "army" if i < 51000 else "fort" if i < 52000 else "economy"
    found = boosts.meaning(t.raises.get(i, ()))
    if found:
        return Recipe("tech", "boost", BRANCH_QUALITY[branch], (branch,) + found, 0)
    low = (en or "").lower()
    arm = next((a for w, a in ARM_WORDS if w in low and a != "troop"), "infantry")
    tier = re.search(r"\bt(\d)", low)
    mk = re.search(r"mk\.?\s*(\d)", low)
    return Recipe("tech", "unlock", BRANCH_QUALITY[branch], (branch, arm, int(tier.group(1)) if tier else 1,
                                                             int(mk.group(1)) if mk else 1, "elite" in low), 0)


# A legion research without an effect of the descriptions' own: what its
# name says it raises.
LEGION_WORDS = [("member", ("members", "capacity")), ("help", ("help", "speed")), ("chamber", ("chamber", "capacity"))]


def legion_research(en, t):
    effect = boosts.by_name(en, t.english)
    if effect is not None:
        return boosts.EFFECTS[effect]
    low = (en or "").lower()
    return next((m for w, m in LEGION_WORDS if w in low), ("legion", None))


# An officer's shard is 58000 + k, the officer 10000 + k.
OFFICER_OF_SHARD = 10000 - 58000


def _minutes(text):
    """The length a name gives ("15m", "2h", "3d"), in minutes, or 0."""
    m = re.search(r"(\d+)\s*([mhd])\b", text or "")
    return int(m.group(1)) * {"m": 1, "h": 60, "d": 1440}[m.group(2)] if m else 0


def speedup_recipe(i, en):
    """A speed-up by its queue (all queues, or the marches') and its length:
    the quality steps with the length, a clock's wedge behind it shows it."""
    low = (en or "").lower()
    if "march" in low:
        m = re.search(r"(\d+)%", low)
        return Recipe("speedup", "hourglass", 3 if m and int(m.group(1)) > 25 else 2, ("march", int(m.group(1))
                                                                                        if m else 0), 0)
    minutes = _minutes(en)
    quality = 0 if minutes < 60 else 1 if minutes < 480 else 2 if minutes < 1440 else 3 if minutes < 4320 else 4
    return Recipe("speedup", "hourglass", quality, ("all", minutes), 0)


ARM_WORDS = [("infantry", "infantry"), ("vehicle", "vehicle"), ("ranged", "ranged"), ("trap", "trap"),
             ("troop", "troop")]


def blueprint_recipe(i, en):
    """A troop's or a trap's blueprint (its shard): the arm it builds, its tier
    and mark; a box of them a crate of blueprints."""
    low = (en or "").lower()
    arm = next((a for w, a in ARM_WORDS if w in low), "infantry")
    tier = re.search(r"\bt(\d)", low)
    mk = re.search(r"mk\.?\s*(\d)", low)
    tier = int(tier.group(1)) if tier else 1
    return Recipe("piece", "blueprint", min(5, tier), (arm, tier, int(mk.group(1)) if mk else 1, "elite" in low,
                                                       "box" in low), 0)


# What a pack holds by the words of its English name, first match.
PACK_WORDS = [("gem chest", "gem"), ("material chest", "material"), ("lucky", "lucky"), ("vip", "vip"),
              ("officer exp", "officer"), ("titan exp", "titan"), ("speed-up", "hourglass"), ("food", "food"),
              ("wood", "wood"), ("stone", "stone"), ("ore", "crystal"), ("silver", "coins"), ("gold", "ingot")]


def package_recipe(i, en):
    """A pack by what it holds: a sack of a resource, a chest of gems or
    materials, a book of experience; the amount by its quality."""
    low = (en or "").lower()
    content = next((c for w, c in PACK_WORDS if w in low), "crate")
    amount = re.match(r"(\d+)", low)
    n = int(amount.group(1)) if amount else 0
    quality = 0 if n < 1000 else 1 if n < 10000 else 2 if n < 100000 else 3 if n < 500000 else 4
    if content in ("gem", "material"):
        # a chest of the colour its name says (white, green, blue, purple, orange)
        quality = next((q for word, q in BOX_QUALITY.items() if word in low), 0)
        return Recipe("package", "chest", quality, (content, "bundle" in low), 0)
    return Recipe("package", "sack", quality, (content,), 0)


# The items' own pictures by the words of their English names, first match:
# (word, glyph, arguments).
ITEM_WORDS = [
    ("gem extractor", "tongs", ()), ("refit parts", "wrench", ()), ("enhancement core", "core", ()),
    ("key", "key", ("rally",)), ("demolition", "hammer", ()), ("skill reset", "refresh", ("book",)),
    ("quest refresh", "refresh", ("scroll",)), ("revival", "heart", ("officer",)), ("roster", "clipboard", ()),
    ("gold mine permit", "stamp", ("ingot",)), ("temple permit", "stamp", ("star",)),
    ("prison permit", "stamp", ("bars",)), ("war halls permit", "stamp", ("sword",)),
    ("permit", "stamp", ("scroll",)), ("recall", "hourglass", ("recall",)),
    # a teleport by where it sends the base: a place at random, one chosen,
    # one chosen with a teleport that lasts a while
    ("random teleport", "portal", ("random",)), ("timed advanced teleport", "portal", ("chosen", "timed")),
    ("teleport", "portal", ("chosen",)),
    ("rename", "quill", ()),
]


def _item_words(en):
    low = (en or "").lower()
    for word, glyph, args in ITEM_WORDS:
        if word in low:
            return glyph, args
    return "scroll", ()


def with_variants(objs):
    """Numbers the objects that share kind, glyph, quality and arguments, in
    id order, so that each draws its own marks; a lone one gets none."""
    groups = collections.defaultdict(list)
    for name, o in objs.items():
        r = o.recipe
        if r.kind in SHARED_BY_TYPE or r.kind in NUMBERED_BY_TABLE:
            continue
        groups[(r.kind, r.glyph, r.quality, r.args)].append(name)
    out = {n: o for n, o in objs.items() if o.recipe.kind in SHARED_BY_TYPE | NUMBERED_BY_TABLE}
    for key, names in groups.items():
        names.sort(key=_name_order)
        for n, name in enumerate(names):
            o = objs[name]
            out[name] = o._replace(recipe=o.recipe._replace(variant=n + 1 if len(names) > 1 else 0))
    return out


def _name_order(name):
    m = re.match(r"(\d+)", name)
    return (0, int(m.group(1)), name) if m else (1, 0, name)


# An alliance's emblem is a flag (the field) under a badge (the sign); the
# code names them by these id ranges.
FLAGS = range(1000, 1015)
BADGES = range(2000, 2045)
BADGE_ON_FLAG = 2014
FLAG_SIDE, BADGE_SIDE = 128, 96


GOLD, GOLD_ICON, GOLD_SIDE = 342, "icon_diamond.png", 40
HOSTESS = "icon_limit_beauty.png"
RESOURCE_BAR = {"food.png": 357, "wood.png": 358, "stone.png": 359, "ore.png": 360, "silver.png": 341}
BAR_SIDE = 28


def marks(tables):
    """The alliances' flags and badges and the throne titles' marks."""
    objs = {}
    for k in FLAGS:
        n = k - FLAGS.start
        objs["%d.png" % k] = Obj("%d.png" % k, "arms", FLAG_SIDE, Recipe("flag", "field", 0, (n % 12, n // 12), 0))
    for k in BADGES:
        n = k - BADGES.start
        # A badge past the last flag-borne one is shown without a flag behind
        # it: it carries a field of its own, at a flag's size.
        alone = k > BADGE_ON_FLAG
        objs["%d.png" % k] = Obj("%d.png" % k, "arms", FLAG_SIDE if alone else BADGE_SIDE,
                                 Recipe("badge", "emblem" if alone else "sign", 0, (n % 9, n // 9), 0))
    # A troop's figure on the training and upgrade screens: "bing<troop>.png".
    for troop in sorted(tables.troop_type):
        r = classify(troop, tables)
        if r is not None and r.kind == "troop":
            name = "bing%d.png" % troop
            objs[name] = Obj(name, SHEET_OF_KIND["troopfigure"], 120, r._replace(kind="troopfigure"))
    # The resource bar's five, at the bar's side, plateless: each its own
    # shape and colour where a plate's rim would leave the glyph too small.
    for name, i in RESOURCE_BAR.items():
        objs[name] = Obj(name, SHEET_OF_KIND["resourcebar"], BAR_SIDE, classify(i, tables)._replace(kind="resourcebar"))
    # The header's gold and the prices in gold: the gold's own glyph, as on
    # the resource bar.
    objs[GOLD_ICON] = Obj(GOLD_ICON, SHEET_OF_KIND["resourcebar"], GOLD_SIDE,
                          classify(GOLD, tables)._replace(kind="resourcebar"))
    # The game's own portrait (its notices, the secretary, the challenges she
    # sets), which an avatar also shows until its own picture is there.
    objs[HOSTESS] = Obj(HOSTESS, SHEET_OF_KIND["avatar"], AVATAR_SIDE, Recipe("avatar", "hostess", 4, (), 0))
    for title in sorted(tables.titles):
        name = "icon_post_%d.png" % title
        objs[name] = Obj(name, "item", ICON, title_recipe(title, tables))
    return objs


def title_recipe(title, tables):
    """A throne title's crown in its level's quality, numbered among its
    level's titles; its description icon and its post mark are one picture."""
    level = tables.titles[title]
    peers = sorted(t for t, lv in tables.titles.items() if lv == level)
    variant = peers.index(title) + 1 if len(peers) > 1 else 0
    return Recipe("title", "crown", min(5, level + 1), (), variant)


# The players' and the officers' portraits "avatar_<n>.png" keep one side
# (the chat, the cards and the lists scale them to their frames).
AVATAR_SIDE = 92
FIXED_SIDE = re.compile(r"avatar_\d+\.png")


# The chat's system lines ("avatar_777.png"): the kingdom's herald, a horn,
# not a person.
SYSTEM_AVATAR = 777


def portrait(n):
    """A player's or an officer's portrait: a face of its own from its number
    (an officer's portrait and his icon show one face)."""
    if n == SYSTEM_AVATAR:
        return Recipe("avatar", "horn", 4, (), 0)
    return Recipe("avatar", "face", 2, (n,), 0)


# Names the code builds around an id, beside the description icons: the big
# picture "<id>_hd.png", a troop's figure "bing<id>.png" and its small one,
# the players' portraits. (pattern, recipe of the match, side when the list
# gives none)
# The resources, chests, cards, skills and tools the code names by words
# rather than by an id. (pattern, recipe of the match)
RESOURCE_WORDS = {"food": 357, "wood": 358, "stone": 359, "ore": 360, "silver": 341,
                  "1": 357, "2": 358, "3": 359, "4": 360}  # the storehouse numbers them in the same order
BOX_QUALITY = {"gray": 0, "white": 0, "green": 1, "blue": 2, "purple": 3, "orange": 4}
WORD_NAMES = [
    # the resource bar's and the resource rows' icons, beside their figures:
    # the resource's own glyph without a plate; the storehouse's numbered
    # ones sit in cells, on the plate
    (r"icon_res_(food|wood|stone|ore|silver)",
     lambda m, t: classify(RESOURCE_WORDS[m.group(1)], t)._replace(kind="resourcebar")),
    (r"icon_res_([1-4])", lambda m, t: classify(RESOURCE_WORDS[m.group(1)], t)),
    (r"icon_res_help", lambda m, t: Recipe("item", "crate", 2, ("crate",), 0)),
    (r"icon_box_(gray|green|blue|purple|orange)(_bg)?",
     lambda m, t: Recipe("chest", "chest", BOX_QUALITY[m.group(1)], (0 if m.group(2) else 1,), 0)),
    # the empty tech card slot (and a locked titan science's): a card's
    # outline with nothing in it, which a card fills once chosen
    (r"icon_sci_card_0", lambda m, t: Recipe("cardslot", "cardslot", 0, (), 0)),
    (r"icon_sci_card_(\d)", lambda m, t: Recipe("card", "card", int(m.group(1)) % 6, (int(m.group(1)) % 3,), 0)),
    (r"icon_sci_card_product", lambda m, t: Recipe("card", "card", 4, (0,), 1)),
    (r"icon_sci_skill_(\d)", lambda m, t: Recipe("skill", "book", 4, ("titan", int(m.group(1))), 0)),
    (r"icon_skill(?:_(\d))?", lambda m, t: Recipe("skill", "book", 3, ("hero", int(m.group(1) or 0)), 0)),
    (r"icon_skill_bg", lambda m, t: Recipe("skill", "book", 1, ("hero", 0), 1)),
    (r"icon_talent", lambda m, t: Recipe("talent", "star", 3, (), 0)),
    (r"icon_hero_talent_split", lambda m, t: Recipe("talent", "star", 4, (), 1)),
    (r"icon_equip_view|icon_equiped|equip_selected_bk",
     lambda m, t: Recipe("equip0", "equip", {"icon_equip_view.png": 2, "icon_equiped.png": 1}.get(m.group(0), 4),
                         (0, 0), 0)),
    # the gem screens' tools: a lens over a stone (looking at the gems), three
    # stones joining into one (combining them)
    (r"icon_gem_(combination|view)", lambda m, t: Recipe("gem", "gemtool", 3, (m.group(1),), 0)),
    (r"item_(frame|icon)", lambda m, t: Recipe("item", "scroll", 0 if m.group(1) == "frame" else 2, (), 0)),
]

PATTERNS = [(re.compile("(?:%s)\\.png" % p), f, ICON) for p, f in WORD_NAMES] + [
    (re.compile(r"(\d+)_hd\.png"), lambda m, t: classify(int(m.group(1)), t), 2 * ICON),
    (re.compile(r"bing(\d+)_small\.png"), lambda m, t: classify(int(m.group(1)), t), 48),
    (re.compile(r"player_avatar_(\d+)\.png"), lambda m, t: portrait(int(m.group(1))), 120),
    (re.compile(r"avatar_(\d+)\.png"), lambda m, t: portrait(int(m.group(1))), AVATAR_SIDE),
    (re.compile(r"(\d+)\.png"), lambda m, t: classify(int(m.group(1)), t), ICON),
]


def by_pattern(name, tables):
    """(recipe, side) of a name the code builds, or None."""
    for pattern, recipe_of, side in PATTERNS:
        m = pattern.fullmatch(name)
        if m:
            recipe = recipe_of(m, tables)
            return (recipe, side) if recipe else None
    return None


def catalogue(tables):
    """Every object picture of the tables, by name."""
    objs = marks(tables)
    borrowed = {}
    for name, i in tables.icons().items():
        r = classify(i, tables)
        if r is None:
            continue
        target = tables.borrowed_icon(i)
        if target is not None and target != name:
            borrowed[name] = (target, Obj(name, SHEET_OF_KIND[r.kind], ICON, r))
            continue
        objs[name] = Obj(name, SHEET_OF_KIND[r.kind], ICON, r)
    objs = with_variants(objs)
    # A shop's good or a bundle row whose own icon is another id's shows
    # that id's picture: one object, one picture, wherever it is sold.
    alone = {}
    for name, (target, obj) in borrowed.items():
        if target in objs:
            objs[name] = objs[target]._replace(name=name)
        else:
            alone[name] = obj
    objs.update(with_variants(alone))
    return objs
