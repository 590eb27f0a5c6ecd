"""The shop registry and the shop tables."""
from fractions import Fraction as F

from cells import ceil_exact, triples

GOLD = 342

REGISTRY = [
    (2500, "L_Shop", 3, "general shop"),
    (2505, "L_AllianceShop", 3, "alliance shop"),
    (2501, "L_BuffObjectShop", 3, "buff shop"),
    (2502, "L_GetGoldShop", 3, "GetGold shop"),
    (2503, "L_AllianceFundShop", 3, "alliance catalogue"),
    (2504, "L_CityLvShop", 3, "castle-level gifts"),
    (2515, "L_BuildPrisonShop", 3, "prison design drawings"),
    (2516, "L_BuildBattleHallShop", 3, "battle hall design drawings"),
    (2517, "L_BuildTampleShop", 3, "temple design drawings"),
    (2519, "L_GemGetMoreShop", 3, "gem chests"),
    (2520, "L_MaterialGetMoreShop", 3, "material chests"),
    (2521, "L_HeroGetExpShop", 3, "hero experience books"),
    (2522, "L_VipGetExpShop", 3, "VIP experience items"),
    (2523, "L_VipActivityShop", 3, "VIP activation items"),
    (2524, "L_BattleSlotShop", 3, "alliance battle queue items"),
    (2550, "L_GoblinShop", 18, "goblin exchange"),
    (2554, "L_PVPLostShop", 467, "discount shop after a lost battle"),
    (2555, "L_HeroDeathShop", 468, "discount shop after a hero's death"),
    (2556, "L_TroopDeathShop", 469, "discount shop after troops starved"),
    (2552, "L_LimitShop", 7, "limit shop"),
    (2567, "L_MarchIconBuffShop", 3, "march appearances"),
    (2560, "L_HeroExchangeShop", 3, "hero exchange"),
    (2568, "L_FortressShop", 3, "alliance fortress shop"),
    (2569, "L_HeroPiecesShop", 3, "hero pieces"),
    (2570, "L_TitanGetExpShop", 3, "titan experience items"),
]


def shop_row(index, cond, result, *, limit=(2, 0), state=100, old=None, tab=0, color=None):
    row = {"Index": index, "Cond": cond, "Result": result, "LimitCount": list(limit), "ShopState": state,
           "oldCond": list(cond) if old is None else old, "first": 0, "firstResult": None, "DetailTab": tab}
    if color is not None:
        row["color"] = color
    return row


def gold_rows(first, entries, tab=0):
    """[(object, count, gold), ...] from the first Index up."""
    return [shop_row(first + i, [GOLD, gold], [obj, count, 1], tab=tab) for i, (obj, count, gold) in enumerate(entries)]


GENERAL = [(41004, 250), (42012, 1500), (44001, 4000), (97010, 150), (97012, 400), (98000, 1000),
           (97008, 400), (97009, 1500), (98001, 5000), (98002, 18000), (44000, 2000)]

# Tabs of the general shop (WholeDefine.DetailTabs).
SPECIAL, RESOURCE, SPEED_UP, WAR, TREASURE = 6, 7, 8, 9, 10

# From 120011 on: (object, gold, tab). The rows that the program names by
# Index stand where it names them: the special items from 120011, the gem
# removal tools at 120024 to 120026, the demolition item at 120033, the
# resource packs from 120034 to 120058, the intensify core at 120110 and the
# legion horn at 120111; one object per row throughout.
GENERAL_SPECIAL = [
    (102000, 600, SPECIAL), (102001, 100, SPECIAL), (102002, 100, SPECIAL), (102003, 500, WAR),
    (102004, 2000, WAR), (102005, 1000, SPECIAL), (102007, 500, SPECIAL), (102010, 1000, SPECIAL),
    (102015, 1500, SPECIAL), (102025, 300, WAR), (102026, 500, SPECIAL), (102027, 300, SPECIAL),
    (102016, 200, TREASURE), (102011, 100, TREASURE), (102012, 200, TREASURE), (102013, 500, TREASURE),
    (46000, 10, SPEED_UP), (46005, 50, SPEED_UP), (46200, 150, SPEED_UP), (46400, 400, SPEED_UP),
    (46401, 1000, SPEED_UP), (46402, 1750, SPEED_UP), (102021, 300, SPECIAL),
]
# Resource packs of 10 000, 50 000, 150 000, 500 000 and 1 000 000 (package
# bases food 90000, wood 91000, stone 92000, ore 93000, silver 94000), dearer
# for stone, ore and silver.
PACK_OFFSETS = [0, 100, 101, 200, 201]
PACK_PRICES = {90000: [100, 400, 1000, 3000, 5500], 91000: [100, 400, 1000, 3000, 5500],
               92000: [150, 600, 1500, 4500, 8000], 93000: [200, 800, 2000, 6000, 11000],
               94000: [150, 600, 1500, 4500, 8000]}
GENERAL_LATE = [
    (46403, 2500, SPEED_UP), (47000, 7000, SPEED_UP), (47001, 15000, SPEED_UP), (97007, 3000, SPEED_UP),
    (47400, 300, WAR), (47600, 1000, WAR), (42000, 500, WAR), (42001, 1000, WAR), (42002, 2500, WAR),
    (45000, 250, WAR), (45001, 400, WAR), (42003, 250, WAR), (42004, 400, WAR), (41000, 2400, WAR),
    (41001, 5000, WAR), (41003, 500, WAR), (43000, 600, WAR), (43001, 3000, WAR), (41002, 200, WAR),
    (41007, 600, WAR), (41006, 300, WAR), (42016, 500, WAR),
    (96000, 100, TREASURE), (96500, 400, TREASURE), (96001, 200, TREASURE), (96501, 800, TREASURE),
    (97000, 3000, TREASURE), (97001, 3200, TREASURE), (97011, 2500, TREASURE), (97013, 400, TREASURE),
    (97014, 1500, TREASURE), (98003, 5000, TREASURE), (98004, 18000, TREASURE), (102100, 1000, TREASURE),
    (102101, 3000, TREASURE), (99000, 100, TREASURE), (99001, 450, TREASURE), (99002, 850, TREASURE),
    (100000, 100, SPECIAL), (100001, 450, SPECIAL), (100002, 850, SPECIAL), (100003, 4000, SPECIAL),
]
GENERAL_NAMED_LAST = [(120110, 104100, 800, TREASURE), (120111, 100010, 50, SPECIAL)]


def general_shop():
    rows = gold_rows(120000, [(obj, 1, gold) for obj, gold in GENERAL], tab=SPECIAL)
    late = list(GENERAL_SPECIAL)
    for base, prices in PACK_PRICES.items():
        late += [(base + offset, gold, RESOURCE) for offset, gold in zip(PACK_OFFSETS, prices)]
    late += GENERAL_LATE
    index = 120011
    for obj, gold, tab in late:
        rows.append(shop_row(index, [GOLD, gold], [obj, 1, 1], tab=tab))
        index += 1
    assert index <= GENERAL_NAMED_LAST[0][0]
    rows += [shop_row(i, [GOLD, gold], [obj, 1, 1], tab=tab) for i, obj, gold, tab in GENERAL_NAMED_LAST]
    return rows

BUFF = [(122000, 455, 500, 42000), (122001, 455, 1000, 42001), (122002, 455, 2500, 42002),
        (122003, 451, 250, 45000), (122004, 451, 400, 45001), (122005, 452, 250, 42003),
        (122006, 452, 400, 42004), (122007, 426, 2400, 41000), (122008, 426, 5000, 41001),
        (122009, 431, 500, 41003), (122010, 431, 2000, 42005), (122011, 431, 2000, 42006),
        (122012, 431, 8000, 43004), (122013, 427, 2000, 44000), (122014, 456, 600, 43000),
        (122015, 456, 3000, 43001), (122016, 457, 200, 41002), (122017, 422, 600, 41007),
        (122019, 480, 500, 42016), (122021, 471, 5000, 42018), (122023, 466, 800, 42013),
        (122024, 426, 10000, 41005), (122025, 480, 2000, 42044)]

KR_PRICES = {122021: 2000, 122023: 200}

DRAWING_PACKS = [(1, 15), (10, 140), (50, 720), (100, 1400), (500, 7000), (1000, 14000)]


def buff_shop(korean):
    rows = []
    for index, tab, gold, item in BUFF:
        if korean and index > 122023:
            continue
        price = KR_PRICES.get(index, gold) if korean else gold
        rows.append(shop_row(index, [GOLD, price], [item, 1, 1], tab=tab))
    return rows


def get_more_shops():
    def drawings(first, item):
        return gold_rows(first, [(item, count, gold) for count, gold in DRAWING_PACKS])

    def singles(first, pairs):
        return gold_rows(first, [(obj, 1, gold) for obj, gold in pairs])

    march = [(8102, 250), (8103, 500), (8104, 2000), (8105, 500), (8106, 1000), (8107, 4000),
             (8108, 500), (8109, 1000), (8110, 4000)]
    return {
        "L_BuildPrisonShop": drawings(126500, 102018),
        "L_BuildBattleHallShop": drawings(126600, 102019),
        "L_BuildTampleShop": drawings(126700, 102017),
        "L_GemGetMoreShop": singles(126900, [(96000, 100), (96500, 400), (97000, 3000), (97500, 9600), (97501, 4000)]),
        "L_MaterialGetMoreShop": singles(127000, [(96001, 200), (96501, 800), (97001, 3200), (97502, 6400),
                                                  (97503, 4000)]),
        "L_HeroGetExpShop": singles(127100, [(97008, 400), (97009, 1500), (98001, 5000), (98002, 18000)]),
        "L_TitanGetExpShop": singles(137350, [(97013, 400), (97014, 1500), (98003, 5000), (98004, 18000)]),
        "L_VipGetExpShop": singles(127200, [(97010, 150), (97012, 400), (98000, 1000)]),
        "L_VipActivityShop": singles(127250, [(41004, 250), (42012, 1500), (44001, 4000)]),
        "L_BattleSlotShop": gold_rows(127300, [(102020, c, g) for c, g in
                                               [(1, 25), (10, 250), (50, 1250), (100, 2500), (500, 12500),
                                                (1000, 25000), (2000, 50000)]]),
        "L_MarchIconBuffShop": gold_rows(136000, [(obj, 1, gold) for obj, gold in march], tab=1),
    }


ALLIANCE_SHOP = [(121000, 7000, 42007, 0), (121001, 7000, 42008, 0), (121002, 7000, 42009, 0),
                 (121003, 7000, 42010, 0), (121004, 15000, 42011, 0), (121005, 20000, 42003, 1),
                 (121006, 15000, 41002, 1), (121007, 200000, 41000, 1), (121008, 200000, 42000, 1),
                 (121009, 5000, 102025, 1), (121010, 20000, 45000, 1)]

# The alliance-shop goods that the catalogue stocks, 121011 to 121035, in the
# catalogue's sections (treasure, hero, speed-up); members pay as many
# loyalty points as the alliance paid fund.
STOCKED = [96500, 96501,
           98002, 98001, 102015, 97009, 102000, 97008, 58005, 58000, 58001, 58002, 102100, 44000, 102026, 58003,
           58004, 58006, 58007, 97013,
           46200, 46400, 46005, 46403, 47000]

# Design pages (section 11), by the troop each unlocks: barracks troops,
# then armour, aircraft and defences; the dearer the higher the tier.
TIER_LOYALTY = [2000, 5000, 10000, 20000]


def design_pages():
    pages = []
    for ends in ((0, 1), (2, 3), (4, 5)):
        for tier, loyalty in enumerate(TIER_LOYALTY):
            pages += [(55000 + 500 * tier + j, loyalty) for j in ends]
    pages += [(57000, 3000), (57001, 3000), (57100, 8000), (57101, 8000)]
    return pages


FUND_SHOP = [(20000, 1), (15000, 1), (200000, 1), (200000, 1), (5000, 1), (20000, 1), (60000, 2), (60000, 2),
             (500000, 3), (100000, 3), (100000, 3), (37500, 3), (100000, 3), (5000, 3), (400000, 3),
             (50000, 3), (60000, 3), (50000, 3), (150000, 3), (16000, 3), (5000, 3), (42000, 3), (42000, 3),
             (42000, 3), (42000, 3), (80000, 3), (20000, 4), (50000, 4), (5000, 4), (150000, 4), (400000, 4)]

FORTRESS = [
    (1500, 300, 89000, 50, 10, 0, 1), (1500, 300, 89001, 50, 10, 0, 1), (4500, 900, 89002, 50, 10, 0, 1),
    (4500, 900, 89003, 50, 10, 0, 1), (7500, 1500, 89004, 50, 10, 0, 1), (7500, 1500, 89005, 50, 10, 0, 1),
    (2500, 500, 89200, 50, 10, 1, 4), (2500, 500, 89201, 50, 10, 1, 4), (7500, 1500, 89202, 50, 10, 1, 4),
    (7500, 1500, 89203, 50, 10, 1, 4), (10000, 2500, 89204, 50, 10, 1, 4), (10000, 2500, 89205, 50, 10, 1, 4),
    (7000, 900, 45000, 1, 1, 1, 5), (7000, 900, 42003, 1, 1, 1, 5), (35000, 9000, 41000, 1, 1, 2, 8),
    (50000, 10000, 42007, 1, 1, 2, 6), (50000, 10000, 42008, 1, 1, 2, 6), (50000, 10000, 42009, 1, 1, 2, 6),
    (50000, 10000, 42010, 1, 1, 2, 6), (50000, 10000, 42011, 1, 1, 2, 6), (1500, 300, 46005, 1, 5, 0, 1),
    (3500, 550, 46200, 1, 5, 1, 2), (35000, 9000, 46403, 1, 1, 2, 3), (15000, 5000, 47400, 1, 5, 1, 3),
    (25000, 7000, 47600, 1, 1, 2, 9), (7000, 900, 41004, 1, 1, 1, 3), (10000, 1500, 97012, 1, 5, 1, 2),
    (15000, 3500, 98000, 1, 1, 2, 7), (8000, 1200, 56000, 1, 5, 1, 10), (8000, 1200, 56003, 1, 5, 1, 10),
    (8000, 1200, 56005, 1, 5, 1, 10), (12000, 2000, 56500, 1, 5, 2, 15), (12000, 2000, 56503, 1, 5, 2, 15),
    (12000, 2000, 56505, 1, 5, 2, 15)]


def alliance_shop():
    rows = [shop_row(i, [362, pts], [obj, 1, 1], tab=tab) for i, pts, obj, tab in ALLIANCE_SHOP]
    stocked = FUND_SHOP[len(ALLIANCE_SHOP) - 5:]
    for n, (obj, (fund, tab)) in enumerate(zip(STOCKED, stocked)):
        rows.append(shop_row(121011 + n, [362, fund], [obj, 1, 1], tab=tab))
    index = 121011 + len(STOCKED)
    for n, (obj, loyalty) in enumerate(design_pages()):
        rows.append(shop_row(index + n, [362, loyalty], [obj, 1, 1], tab=11))
    return rows


def alliance_shops():
    return {
        "L_AllianceShop": alliance_shop(),
        "L_AllianceFundShop": [shop_row(124000 + i, [364, fund], [121005 + i, 1, 1], tab=tab)
                               for i, (fund, tab) in enumerate(FUND_SHOP)],
        "L_FortressShop": [shop_row(137000 + i, [362, loyal, 375, coins], [obj, count, 1], limit=(5, cap), color=color)
                           for i, (loyal, coins, obj, count, cap, color, _) in enumerate(FORTRESS)],
        "L_FortressShopLimit": [{"ShopID": 137000 + i, "FortressLvLimit": gate}
                                for i, (*_, gate) in enumerate(FORTRESS)],
    }


DISCOUNT = {
    "L_PVPLostShop": [(130000, 35, 70, 46005, 3), (130001, 65, 130, 46200, 1), (130002, 200, 400, 90101, 5),
                      (130003, 600, 1200, 90200, 3), (130004, 720, 1200, 92200, 3), (130005, 720, 1200, 91200, 3),
                      (130006, 720, 1200, 93200, 3), (130007, 600, 1200, 94200, 5), (130008, 300, 400, 42004, 1)],
    "L_HeroDeathShop": [(131000, 3000, 6000, 102015, 3), (131001, 3500, 5000, 98001, 1),
                        (131002, 1000, 2000, 44000, 1), (131003, 300, 400, 97008, 3)],
    "L_TroopDeathShop": [(132000, 250, 500, 41003, 1), (132001, 1200, 2000, 42005, 1), (132002, 300, 600, 41007, 1),
                         (132003, 200, 400, 90101, 5), (132004, 720, 1200, 90200, 3), (132005, 2400, 3300, 90201, 1)],
}

PIECE_PRICES = [(58000, 500), (58001, 500), (58002, 500), (58003, 500), (58004, 500), (58005, 1000),
                (58006, 450), (58007, 900)]
PACK_DISCOUNTS = [(1, F(1)), (10, F("0.96")), (50, F("0.93")), (100, F("0.9"))]


def hero_pieces():
    rows = []
    index = 137500
    for piece, unit in PIECE_PRICES:
        for count, discount in PACK_DISCOUNTS:
            full = unit * count
            row = shop_row(index, [GOLD, ceil_exact(discount * full)], [piece, count, 1],
                           state=100 if count == 1 else 102, old=[GOLD, full])
            row["DetailTab"] = None
            rows.append(row)
            index += 1
    return rows


GOBLIN_LATE = [(46003, 50000), (96000, 80000), (96001, 80000), (97008, 100000), (46200, 150000)]


def exchange_shops():
    goblin_prices = [(341, 20000, 46002), (357, 20000, 46002), (358, 20000, 46002), (359, 20000, 46002),
                     (360, 20000, 46002), (341, 30000, 46001), (357, 30000, 46001), (358, 30000, 46001),
                     (359, 30000, 46001), (360, 30000, 46001)]
    goblin = [shop_row(126000 + i, [res, amount], [obj, 1, 1], limit=(1, 5)) for i, (res, amount, obj) in
              enumerate(goblin_prices)]
    goblin.append(shop_row(126010, [341, 10000], [GOLD, 10, 1], limit=(1, 5)))
    # Dearer goods for each of the five goods, then a second gold exchange.
    index = 126011
    for obj, amount in GOBLIN_LATE:
        for res in (341, 357, 358, 359, 360):
            goblin.append(shop_row(index, [res, amount], [obj, 1, 1], limit=(1, 5)))
            index += 1
    goblin.append(shop_row(index, [341, 50000], [GOLD, 50, 1], limit=(1, 5)))
    limit = [shop_row(129000 + i, [100002, paid], [GOLD, gold], limit=(1, cap), color=color)
             for i, (paid, gold, cap, color) in enumerate([(1, 10, 999, 0), (3, 30, 100, 1), (5, 50, 50, 2),
                                                            (10, 100, 10, 3)])]
    out = {"L_GoblinShop": goblin, "L_LimitShop": limit}
    for name, rows in DISCOUNT.items():
        out[name] = [shop_row(i, [GOLD, gold], [obj, 1, 1], limit=(3, cap), state=102, old=[GOLD, before])
                     for i, gold, before, obj, cap in rows]
    get_gold = [(90000, 100), (92000, 101), (47000, 102), (96000, 103), (75000, 104), (75001, 105), (75002, 106),
                (75003, 100)]
    out["L_GetGoldShop"] = [shop_row(123000 + i, [GOLD, 10 + i], [obj, 1, 1], state=state, old=[GOLD, 12 + i])
                            for i, (obj, state) in enumerate(get_gold)]
    pieces = [50, 50, 50, 50, 50, 100, 50, 150]
    out["L_HeroExchangeShop"] = [shop_row(134000 + i, [58000 + i, n, 10000 + i, 0], [10000 + i, 1, 1],
                                          old=[58000 + i, n], tab=6) for i, n in enumerate(pieces)]
    out["L_HeroPiecesShop"] = hero_pieces()
    return out


CITY_GIFTS = [
    [(90002, 1), (92000, 1), (91000, 1), (93000, 1), (94002, 1), (102007, 1)],
    [(90000, 1), (92003, 1), (91003, 1), (93003, 1), (94004, 1)],
    [(46001, 6), (46002, 4), (46003, 2)],
    [(96000, 1), (90000, 2), (94004, 2)],
    [(75013, 1), (92100, 1), (91004, 1), (93003, 1)],
    [(75018, 1), (90000, 3), (94004, 3)],
    [(75019, 1), (92100, 2), (91004, 2), (93003, 2)],
    [(75011, 1), (46002, 10), (46200, 3)],
    [(75014, 1), (47400, 3), (102003, 2)],
    [(94100, 2), (93004, 2), (91004, 2), (92100, 2)],
    [(75015, 1), (90100, 1), (94100, 2)],
    [(75016, 1), (46003, 10), (46400, 3)],
    [(75017, 1), (102000, 1), (102001, 5), (102002, 5)],
    [(75012, 1), (92101, 1), (91100, 1), (93004, 2)],
    [(75010, 1), (90100, 2), (94200, 1)],
    [(75114, 1), (46200, 5), (46401, 3)],
    [(75115, 1), (41001, 3), (97007, 3)],
    [(75116, 1), (97008, 5), (42005, 1), (102012, 1)],
    [(75117, 1), (41007, 5), (102025, 3), (41001, 3)],
]
# Levels 21 to 35: one gem, then the same four buff items (two of three of
# them in twos from level 30 on, the gem in two at level 35).
LATE_GEMS = [75118, 75119, 75111, 75112, 75113, 75514, 75515, 75516, 75517, 75519, 75600, 75602, 75601, 75603, 75619]


def city_gifts():
    gifts = list(CITY_GIFTS)
    for i, gem in enumerate(LATE_GEMS):
        level = 21 + i
        n = 2 if level >= 30 else 1
        gifts.append([(gem, 2 if level == 35 else 1), (42002, 1), (45001, n), (42004, n), (43001, n)])
    return [shop_row(125001 + i, [20000, 2 + i], triples(content), limit=(0, 1), old=[GOLD, 12 + i])
            for i, content in enumerate(gifts)]


RECHARGE_LEVELS = [
    (30, [46200, 93001, 91001, 92001]),
    (78, [46200, 90003, 92002, 91002, 93002]),
    (138, [46200, 46005, 96000, 92002, 91002]),
    (338, [96500, 46200, 46002, 94002, 92002]),
    (658, [102003, 46200, (46002, 2), 47400, 93002, 92002, 91002]),
    (1306, [47600, 46400, 41000, 90001, 92000, 91000, 93000, 94002]),
    (2602, [45000, 42003, 42000, 46401, 90001, 92000, 91000, 93000, 94003]),
    (3898, [41004, 97010, 97008, 102001, 46402, 90001, 92000, 91000, 93000, 94002]),
    (5194, [47600, 97000, 96501, 102025, 41001, 102002, 90002, 92003, 91003, 93003, 94003]),
    (10378, [46403, 42001, 45001, 42004, 41001, 41002, 97000, 97001, 98000, 98002, 44001, 102004]),
]


def progress_tables():
    grow = [{"ID": 133004, "RechargeCount": 6000, "Cond": [GOLD, 5000], "CityLv": lv, "Reward": [GOLD, gold]}
            for lv, gold in [(6, 2000), (10, 3000), (13, 4000), (16, 5000), (19, 6000)]]
    recharge = []
    for lv, (exp, items) in enumerate(RECHARGE_LEVELS, start=1):
        pairs = [i if isinstance(i, tuple) else (i, 1) for i in items]
        recharge.append({"lv": lv, "exp": exp, "reward": triples(pairs)})
    return {"L_CityLvShop": city_gifts(), "L_CityGrowPlan": grow, "L_GetGoldReward": recharge}


def tables():
    out = {"L_ShopManager": [{"index": i, "csvname": name, "buffID": buff, "remark": remark}
                             for i, name, buff, remark in REGISTRY]}
    out["L_Shop"] = general_shop()
    out["L_BuffObjectShop"] = buff_shop(korean=False)
    out["L_BuffObjectShopKR"] = buff_shop(korean=True)
    out.update(get_more_shops())
    out.update(alliance_shops())
    out.update(exchange_shops())
    out.update(progress_tables())
    return out
