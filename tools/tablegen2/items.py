"""Id ranges of the object categories, the items, the buff items and the
random draws of gems and materials."""
from tablewriter import frac, row

COLORS = ["WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED"]


def coloured(begin, width):
    return [{"BEGINID": begin + width * c, "ENDID": begin + width * c + width - 1, "COLOR": color}
            for c, color in enumerate(COLORS)]


def equipment_ranges():
    # Colour by colour, the five slot bands within each colour.
    ranges = []
    for c, color in enumerate(COLORS):
        for slot in range(5):
            begin = 1000000 + 100000 * slot + 10000 * c
            ranges.append({"BEGINID": begin, "ENDID": begin + 9999, "COLOR": color})
    return ranges


def plain(*bounds):
    """Uncoloured ranges from (first, last) pairs."""
    return [{"BEGINID": b, "ENDID": e} for b, e in bounds]


def named_colours(*bands):
    """Coloured ranges from (first, last, colour) triplets."""
    return [{"BEGINID": b, "ENDID": e, "COLOR": c} for b, e, c in bands]


# The categories after the equipment: each holds the ids that the tables give
# its members, with room to grow, and no two ranges meet.
FURTHER_RANGES = {
    "BUILDING": plain((20000, 21999)),
    "TAITAN": plain((24000, 24999)),
    "CITY": plain((30000, 30149)),      # the players' cities on the world map
    "NPC_CITY": plain((30150, 30154)),
    "RESOURCE_BLOCK": plain((30300, 30399)),
    "MONSTER_BLOCK": plain((30500, 30999)),
    "BUFF_ITEM": plain((41000, 45999)),
    "SEEP_UP_ITEM": plain((46000, 47399)),
    "EXPEDITION_ITEM": plain((47400, 47999)),
    "ARMY_TECH": plain((50000, 50026)),
    "MILITARY_TECH": plain((50027, 50999)),
    "FORTIFICATION_TECH": plain((51000, 51999)),
    "ECONOMY_TECH": plain((52000, 52008)),
    "MANAGER_TECH": plain((52009, 52999)),
    # Hero skills, then the talents (the alliance sciences sit between them).
    "HERO_TECH": plain((53000, 53999), (59100, 59999)),
    "ARMY_PIECES": plain((55000, 58999)),
    "EMPIRE_TASK": plain((60000, 63999)),
    "ALLIANCE_TASK": plain((64000, 64999)) + named_colours(
        (67000, 67499, "GREEN"), (67500, 67999, "BLUE"),
        (68000, 68499, "PURPLE"), (68500, 68999, "ORANGE")),
    "DAILY_TASK": named_colours(
        (65000, 65010, "WHITE"), (65011, 65015, "GREEN"), (65016, 65029, "BLUE"),
        (65030, 65039, "PURPLE"), (65040, 65049, "ORANGE"), (65050, 65999, "RED")),
    "ONLINE_TASK": plain((69000, 69999)),
    "MATERIAL": coloured(70000, 500),
    # A troop's colour is its tier (one band of a thousand ids per tier; the
    # elite troops 89000 up start at the second tier, 200 ids a tier).
    "ARMY": coloured(80000, 1000) + plain((88000, 88999)) + named_colours(
        (89000, 89199, "GREEN"), (89200, 89399, "BLUE"), (89400, 89599, "PURPLE"),
        (89600, 89799, "ORANGE"), (89800, 89999, "RED")),
    "TRAP_ARMY": named_colours(
        (86000, 86499, "WHITE"), (86500, 86999, "GREEN"), (87000, 87499, "BLUE"), (87500, 87999, "PURPLE")),
    "FOOD_PACKAGE": plain((90000, 90999)),
    "WOOD_PACKAGE": plain((91000, 91999)),
    "STONE_PACKAGE": plain((92000, 92999)),
    "ORE_PACKAGE": plain((93000, 93999)),
    "SLIVER_PACKAGE": plain((94000, 94999)),
    "GOLD_PACKAGE": plain((95000, 95999)),
    # Gem and material packs, then the experience items of the get-exp shops.
    # (97500 to 97503 are the dearer gem and material chests of the two
    # get-more shops.)
    "ANOTHER_PACKAGE": plain((96000, 97503), (98000, 98999)),
    "ALLIANCE_GIFT_PACKAGE": plain((97504, 97999)),
    "CASINO_TOKEN_PACKAGE": plain((99000, 99999)),
    # The red packs' vouchers, below the heroes: kept in the bag's library.
    "RED_PACK_COUPON": plain((9000, 9999)),
    "SCIENCE_CARD": named_colours(
        (140000, 140999, "WHITE"), (141000, 141999, "GREEN"),
        (142000, 142999, "BLUE"), (143000, 143999, "PURPLE")),
}


def item_id():
    ranges = {
        "HERO": coloured(10000, 1000),
        "ITEM": [{"BEGINID": 100000, "ENDID": 109999}],
        "PRIVATE_ITEM": [{"BEGINID": 110000, "ENDID": 119999}],
        "GEM": coloured(75000, 500),
        "EQUIPMENT": equipment_ranges(),
    }
    ranges.update(FURTHER_RANGES)
    return ranges




# ---- items

SELL = [341, 1]
ANY = [351, 0]       # a use condition that is always met: the item has a use button

# Speed-ups: (id, seconds). The first nine are the shop's; the other three are
# gifts that are not for sale.
SPEED_UPS = [(46000, 60), (46005, 900), (46200, 3600), (46400, 10800), (46401, 28800),
             (46402, 54000), (46403, 86400), (47000, 259200), (47001, 604800)]
GIFT_SPEED_UPS = [(46001, 300), (46002, 1800), (46003, 7200)]

SILVER, GOLD, FOOD, WOOD, STONE, ORE = 341, 342, 357, 358, 359, 360
HERO_EXP, VIP_EXP, HAPPY_COIN, GEM_CATE, TITAN_CATE = 350, 355, 374, 1003, 1006
PACK_BASES = [(90000, FOOD), (91000, WOOD), (92000, STONE), (93000, ORE), (94000, SILVER)]
# offset in the pack block -> amount; +0 and +100.. are sold, +1..+4 are gifts
PACK_AMOUNTS = [(0, 10000), (1, 1000), (2, 5000), (3, 50000), (4, 100000),
                (100, 50000), (101, 150000), (200, 500000), (201, 1000000)]
GOLD_PACKS = [(95000 + k, n) for k, n in enumerate([10, 50, 100, 500, 1000])]

TIER_BASES = [80000, 81000, 82000, 83000]
PIECE_BASES = [55000, 55500, 56000, 56500]


def one(item, count):
    return [item, count, 1]


def draw_one_of(ids, count=1):
    """Equal chances that add up to 1 exactly (the first ids take the rest)."""
    share = round(1.0 / len(ids), 2)
    rest = round(1.0 - share * len(ids), 2)
    out = []
    for k, item in enumerate(ids):
        chance = share
        if rest > 0 and k < round(rest / 0.01):
            chance = frac(share + 0.01)
        elif rest < 0 and k < round(-rest / 0.01):
            chance = frac(share - 0.01)
        out += [item, count, chance]
    return out


def item(index, result=None, cond=None):
    return row(Index=index, Cond=cond, Result=result, SellResult=SELL, Interval=0)


def given_items():
    rows = [item(1000000 + k) for k in range(8)]
    rows += [item(102011 + k, [GEM_CATE, top, 1]) for k, top in enumerate((2, 4, 7))]
    rows += [item(i, [459, seconds, 1]) for i, seconds in SPEED_UPS]
    return rows


def resource_packs():
    rows = []
    for base, goods in PACK_BASES:
        rows += [item(base + k, one(goods, n), ANY) for k, n in PACK_AMOUNTS]
    rows += [item(i, one(GOLD, n), ANY) for i, n in GOLD_PACKS]
    return rows


def gem_ids(level, kinds=21):
    from equipment import gem_id
    return [gem_id(level, k) for k in range(kinds)]


def bundles():
    rows = [
        item(96000, draw_one_of(gem_ids(1, 20)), ANY),
        item(96001, draw_one_of(list(range(70000, 70020))), ANY),
        item(96500, draw_one_of(gem_ids(3, 20)), ANY),
        item(96501, draw_one_of(list(range(70500, 70520))), ANY),
        # The gem shop's dearer chests: Lv.5, Lv.7 and Lv.9 gems; the
        # material shop's: blue and purple materials, three purple at once.
        item(97000, draw_one_of(gem_ids(5, 20)), ANY),
        item(97001, draw_one_of(list(range(71000, 71020))), ANY),
        item(97007, one(46000, 10) + one(46005, 5) + one(46200, 2), ANY),
        item(97008, one(HERO_EXP, 5000), ANY),
        item(97009, one(HERO_EXP, 20000), ANY),
        item(97010, one(VIP_EXP, 100), ANY),
        item(97011, one(96000, 3) + one(96500, 1), ANY),
        item(97012, one(VIP_EXP, 300), ANY),
        item(97013, one(TITAN_CATE, 1000), ANY),
        item(97014, one(TITAN_CATE, 5000), ANY),
    ]
    rows += [item(97500, draw_one_of(gem_ids(9, 20)), ANY),
             item(97501, draw_one_of(gem_ids(7, 20)), ANY),
             item(97502, draw_one_of(list(range(71500, 71520)), 3), ANY),
             item(97503, draw_one_of(list(range(71500, 71520))), ANY)]
    # the throne and activeness boxes
    rows.append(item(97510, one(SILVER, 200000) + one(46200, 5) + one(97503, 1), ANY))
    rows.append(item(97520, one(SILVER, 50000) + one(46005, 5) + one(96000, 1), ANY))
    rows += [item(98000, one(VIP_EXP, 1000), ANY),
             item(98001, one(HERO_EXP, 100000), ANY),
             item(98002, one(HERO_EXP, 500000), ANY),
             item(98003, one(TITAN_CATE, 20000), ANY),
             item(98004, one(TITAN_CATE, 100000), ANY)]
    rows += [item(99000 + k, one(HAPPY_COIN, n), ANY) for k, n in enumerate((10, 50, 100, 500, 1000))]
    return rows


# Items used from their own windows (rename, teleport, refresh, keys and
# tokens): no use button in the bag.
SPECIAL_ITEMS = [100006, 100007, 100008, 100009, 100010,
                 102000, 102001, 102002, 102003, 102004, 102005, 102007, 102010,
                 102015, 102016, 102017, 102018, 102019, 102020, 102021, 102025, 102026, 102027,
                 102042, 102100, 102101, 104100]


def special_items():
    rows = [item(100000 + k, one(VIP_EXP, n), ANY) for k, n in enumerate((10, 50, 100, 500, 1000, 5000))]
    rows += [item(i) for i in SPECIAL_ITEMS]
    return rows


# The red packs' vouchers (id, Gold a pack sent with one holds), at the ids
# the red-pack screen names them by; a voucher is spent by sending its pack,
# never used from the bag.
RED_PACK_VOUCHERS = [(9000, 60), (9001, 300), (9002, 1500), (9003, 3000)]


def red_pack_vouchers():
    return [item(i, one(GOLD, gold)) for i, gold in RED_PACK_VOUCHERS]


# ---- troop, trap and hero pieces

SPECIAL_TROOPS = {82006: 56010, 82007: 56011, 82008: 56012, 82009: 56013,
                  83006: 56510, 83007: 56511, 83008: 56512, 83009: 56513, 83010: 56514, 83011: 56515}
TRAP_PIECES = {86000: 57000, 86001: 57001, 86500: 57100, 86501: 57101,
               87000: 57200, 87001: 57201, 87500: 57300, 87501: 57301}


def piece_of(troop):
    """The piece item that raises a troop's level."""
    if troop in SPECIAL_TROOPS:
        return SPECIAL_TROOPS[troop]
    if troop in TRAP_PIECES:
        return TRAP_PIECES[troop]
    if troop >= 89000:
        return 57500 + (troop - 89000)
    tier, kind = divmod(troop - 80000, 1000)
    return PIECE_BASES[tier] + kind


def piece_items(troops):
    rows = []
    for base, troop in zip(PIECE_BASES, TIER_BASES):
        pieces = [piece_of(troop + k) for k in range(6)]
        rows.append(item(base + 6, draw_one_of(pieces), ANY))      # a box of one random piece
        rows.append(item(base + 7, draw_one_of(pieces, 3), ANY))   # a box of three
    rows += [item(piece_of(t)) for t in troops]
    rows += [item(58000 + k) for k in range(13)]                   # hero pieces
    return rows


# Items whose use opens a page of the game instead (a page jump to a module
# id): the officer roster opens the officers' pages (module 3).
PAGE_JUMP = 5000
PAGE_ITEMS = [(100011, 3)]


def page_items():
    return [item(i, cond=[PAGE_JUMP, page]) for i, page in PAGE_ITEMS]


def l_object():
    import troops as troop_tables
    import equipment as equipment_tables
    rows = given_items() + [item(i, [459, s, 1]) for i, s in GIFT_SPEED_UPS]
    rows += resource_packs() + bundles() + special_items() + page_items() + red_pack_vouchers()
    rows += piece_items(troop_tables.TROOP_IDS)
    given = {r["Index"] for r in rows}
    rows += [item(e) for e in equipment_tables.equipment_ids() if e not in given]
    return rows


# ---- buff items: (id, seconds, bonuses); the use condition is always met
# unless the id is in NO_COND, and the ratio is 0 unless given.

DAY, HOUR = 86400, 3600
NO_COND = {47400, 47600}
GIVEN_BUFFS = [(44001, 30 * DAY, [450, 1]), (44000, DAY, [427, 0.25]),
               (42000, 8 * HOUR, [455, 1, 456, 1]), (47400, 0, [421, 0.25])]
AUTHORED_BUFFS = [
    (41000, 2 * HOUR, [426, 0.1]), (41001, 2 * HOUR, [426, 0.2]), (41005, 2 * HOUR, [426, 0.3]),
    (41002, DAY, [457, 1]),
    (41003, DAY, [431, 0.1]), (42005, DAY, [431, 0.2]), (42006, 7 * DAY, [431, 0.1]),
    (43004, 7 * DAY, [431, 0.2]),
    (41004, DAY, [450, 1]), (42012, 7 * DAY, [450, 1]),
    (41006, 8 * HOUR, [422, 0.25]), (41007, DAY, [422, 0.5]),
    (42001, DAY, [455, 1, 456, 1]), (42002, 3 * DAY, [455, 1, 456, 1]),
    (42003, DAY, [452, 0.1]), (42004, DAY, [452, 0.2]),
    (45000, DAY, [451, 0.1]), (45001, DAY, [451, 0.2]),
    (42007, DAY, [451, 0.05]), (42008, DAY, [452, 0.05]), (42009, DAY, [410, 0.05]),
    (42010, DAY, [420, 0.1]), (42011, DAY, [421, 0.1]),
    (42013, 2 * DAY, [466, 1]),
    (42016, DAY, [480, 1]), (42044, 7 * DAY, [480, 1]),
    (42018, 7 * DAY, [471, 1]),
    (43000, 8 * HOUR, [456, 1]), (43001, DAY, [456, 1]),
    (47600, 0, [421, 0.5]),
]
# The alliance science activities: normal and super buff of each science,
# by the bonus the science raises; the ratio adds per science level.
SCIENCE_BUFFS = [(42060, 419), (42062, 416), (42064, 418), (42066, 422), (42068, 417),
                 (42070, 415), (42072, 424)]
# The throne titles: the winner, eight honours and eight penalties.
WINNER_TITLE = (45028, [451, 0.2, 452, 0.2, 421, 0.2, 417, 0.5])
HONOUR_TITLES = [[451, 0.1], [452, 0.1], [417, 0.2], [415, 0.1], [424, 0.1], [421, 0.1],
                 [437, 0.2], [422, 0.2]]
PENALTY_TITLES = [[451, -0.1], [452, -0.1], [417, -0.2], [415, -0.1], [424, -0.1], [421, -0.1],
                  [437, -0.2], [422, -0.2]]


def buff(obj, seconds, result, ratio=0.0):
    return row(ObjID=obj, Cond=None if obj in NO_COND else ANY, NeedTime=seconds, Result=result,
               SellResult=SELL, Type=0, Ratio=ratio)


def l_buff_object():
    rows = [buff(*b) for b in GIVEN_BUFFS + AUTHORED_BUFFS]
    for normal, prop in SCIENCE_BUFFS:
        rows.append(buff(normal, DAY, [prop, 0.05], 0.01))
        rows.append(buff(normal + 1, DAY, [prop, 0.1], 0.02))
    rows += [buff(45010 + k, 0, bonus) for k, bonus in enumerate(HONOUR_TITLES)]
    rows += [buff(45020 + k, 0, bonus) for k, bonus in enumerate(PENALTY_TITLES)]
    rows.append(buff(WINNER_TITLE[0], 0, WINNER_TITLE[1]))
    return rows


# ---- random draws of one gem or one forging material of a colour

def spread(ids, low, high, high_count):
    return [n for k, i in enumerate(ids) for n in (i, 1, high if k < high_count else low)]


def l_private_object():
    gems = [
        spread(gem_ids(1) + gem_ids(2, 5), 0.0384, 0.0385, 16),   # 26 white
        spread(gem_ids(3), 0.0476, 0.0477, 4),                                      # 21 green
        spread(gem_ids(5, 16), 0.0625, 0.0625, 0),               # 16 blue
        spread(gem_ids(7, 13), 0.076, 0.077, 12),                # 13 purple
    ]
    rows = [row(Index=200000 + c, Result=r) for c, r in enumerate(gems)]
    for c, base in enumerate((70000, 70500, 71000, 71500)):
        rows.append(row(Index=200100 + c, Result=spread(list(range(base, base + 12)), 0.083, 0.084, 4)))
    return rows


TABLES = {"itemID": item_id, "L_Object": l_object, "L_BuffObject": l_buff_object,
          "L_PrivateObject": l_private_object}
