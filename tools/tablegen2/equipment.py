"""Gems, gem and material combining, material colours, the first suits,
equipment pieces and forging recipes."""
from tablewriter import frac, row

# (property, gem kind) by the last two digits of a gem id
GEM_KINDS = [(402, 2), (403, 2), (404, 2), (432, 2), (414, 2),
             (406, 3), (407, 3), (408, 3), (410, 3), (411, 3), (413, 3),
             (421, 4), (401, 4), (424, 4),
             (417, 1), (419, 1), (416, 1), (418, 1),
             (420, 5), (422, 5), (427, 5)]


TOP_GEM_LEVEL = 10
# The fraction of a gem of each level; gem kind 10 is a fifth stronger.
GEM_AMOUNTS = [0.005, 0.01, 0.02, 0.03, 0.045, 0.06, 0.08, 0.1, 0.125, 0.15]


def gem_id(level, kind):
    """Two gem levels per colour band of 500: 750kk, 751kk, 755kk, 756kk, ..."""
    return 75000 + 500 * ((level - 1) // 2) + 100 * ((level - 1) % 2) + kind


def gem_amount(level, kind):
    if level == 1:
        return 0.006 if kind == 10 else 0.005
    if level == 2 and kind < 7:
        return 0.01
    return frac(GEM_AMOUNTS[level - 1] * (1.2 if kind == 10 else 1))


def gem_info():
    given = [(1, k) for k in range(len(GEM_KINDS))] + [(2, k) for k in range(7)]
    authored = [(2, k) for k in range(7, len(GEM_KINDS))]
    authored += [(level, k) for level in range(3, TOP_GEM_LEVEL + 1) for k in range(len(GEM_KINDS))]
    rows = []
    for level, k in given + authored:
        prop, kind = GEM_KINDS[k]
        rows.append(row(GemID=gem_id(level, k), Lv=level, Property=[prop, gem_amount(level, k)], Type=kind))
    return rows


def merge_gem():
    rows = [row(Index=75100 + k, Cond=[75000 + k, 4], Rate=1.0) for k in range(20)]
    rows += [row(Index=75500 + k, Cond=[75100 + k, 4], Rate=1.0) for k in range(16)]
    # the rest of each level, then the levels above, then the materials
    rows.append(row(Index=gem_id(2, 20), Cond=[gem_id(1, 20), 4], Rate=1.0))
    rows += [row(Index=gem_id(3, k), Cond=[gem_id(2, k), 4], Rate=1.0) for k in range(16, len(GEM_KINDS))]
    for level in range(4, TOP_GEM_LEVEL + 1):
        rows += [row(Index=gem_id(level, k), Cond=[gem_id(level - 1, k), 4], Rate=1.0)
                 for k in range(len(GEM_KINDS))]
    for shift in (500, 1000, 1500):      # white to green, green to blue, blue to purple
        rows += [row(Index=w + shift, Cond=[w + shift - 500, 4], Rate=1.0) for w in range(70000, 70028)]
    return rows


def replace_material():
    return [row(White=w, Green=w + 500, Blue=w + 1000, Purple=w + 1500, Orange=None, Red=None)
            for w in range(70000, 70028)]


# Suit bonuses of one hero kind: (pieces, property) in order, then the amounts
# of the 2-piece bonus and of the others per colour.
# Recipe numbers 0 to 35 run through twelve wear levels, three hero kinds
# (attack, production, defence) per level.
LEVELS = [1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55]
RECIPE_COUNT = 3 * len(LEVELS)
FORGED_COLOURS = 4      # white to purple
SLOT_BASES = [1000000, 1100000, 1200000, 1300000, 1400000]   # weapon, helmet, armour, foot, accessory


def level_of(n):
    return LEVELS[n // 3]


def kind_of(n):
    return n % 3


# Suit bonuses of one hero kind: (pieces, property) in order, then the amounts
# of the 2-piece bonus and of the others per colour.
SUIT_BONUSES = {0: [(2, 421), (4, 402), (6, 404), (6, 403)],
                1: [(2, 417), (4, 419), (6, 416), (6, 418)],
                2: [(2, 414), (4, 413), (6, 410)]}
SUIT_AMOUNTS = {  # (kind, level) -> green, blue, purple as (2-piece, others)
    (0, 1): [(0.01, 0.05), (0.02, 0.07), (0.03, 0.1)],
    (1, 1): [(0.05, 0.05), (0.07, 0.07), (0.1, 0.1)],
    (2, 1): [(0.05, 0.05), (0.07, 0.07), (0.1, 0.1)],
    (0, 5): [(0.03, 0.1), (0.04, 0.12), (0.05, 0.15)],
}
GIVEN_SUIT_RECIPES = 4
COLOUR_GROWTH = [1.0, 1.4, 2.0]     # green, blue, purple


def suit_amounts(kind, n):
    if (kind, level_of(n)) in SUIT_AMOUNTS:
        return SUIT_AMOUNTS[(kind, level_of(n))]
    band = n // 3
    return [(frac(round((0.01 + 0.01 * band) * g, 3)), frac(round((0.05 + 0.025 * band) * g, 3)))
            for g in COLOUR_GROWTH]


def suit_pieces(colour, n):
    weapon = 1000000 + 10000 * colour + n
    accessory = 1400000 + 10000 * colour + 2 * n
    return [weapon, weapon + 100000, weapon + 200000, weapon + 300000, accessory, accessory + 1]


def suit_property(kind, first, others):
    out = []
    for k, (pieces, prop) in enumerate(SUIT_BONUSES[kind]):
        out += [pieces, prop, first if k == 0 else others]
    return out


def equipment_suit():
    rows = []
    for n in range(RECIPE_COUNT):
        kind = kind_of(n)
        for colour, (first, others) in enumerate(suit_amounts(kind, n), start=1):
            rows.append(row(SuitID=350000 + 1000 * colour + n, Type=kind,
                            EquipID=suit_pieces(colour, n),
                            Property=suit_property(kind, first, others), Lv=level_of(n)))
    return rows


# The white weapons: three per level, for hero kinds 0, 1 and 2 in turn.
WEAPON_LEVELS = [(1, 0.0025), (5, 0.005), (10, 0.015), (15, 0.025), (20, 0.035), (25, 0.045),
                 (30, 0.055), (35, 0.065), (40, 0.075), (45, 0.085), (50, 0.1), (55, 0.12)]
WEAPON_BONUSES = {
    1000000: [402, 403, 404], 1000001: [416, 417, 425], 1000002: [406, 407, 408],
    1000003: [410, 404], 1000004: [419, 418], 1000005: [413, 414],
    1000006: [402, 403, 404], 1000007: [416, 417, 425], 1000008: [406, 407, 408],
    1000009: [410, 404], 1000010: [419, 418], 1000011: [413, 414],
    1000012: [402, 403, 404], 1000013: [416, 417, 425], 1000014: [406, 407, 408],
    1000015: [410, 408, 402],
}
# Bonuses of the other slots per hero kind; the two accessories of a recipe
# differ.
SLOT_BONUSES = {
    1: {0: [410, 402], 1: [417, 419], 2: [406, 411]},
    2: {0: [406, 407, 408], 1: [416, 418, 425], 2: [410, 411, 413]},
    3: {0: [421, 404], 1: [422, 415], 2: [408, 414]},
    4: {0: [432, 403], 1: [424, 423], 2: [413, 412]},
    5: {0: [402, 421], 1: [425, 427], 2: [414, 407]},
}
COLOUR_FACTOR = [1.0, 1.5, 2.0, 3.0]


def piece_bonuses(slot, n, second_accessory=False):
    if slot == 0:
        return WEAPON_BONUSES.get(1000000 + n, WEAPON_BONUSES[1000000 + n % 6])
    return SLOT_BONUSES[5 if second_accessory else slot][kind_of(n)]


def piece(piece_id, n, props, colour):
    level, amount = WEAPON_LEVELS[n // 3]
    value = amount if colour == 0 else frac(round(amount * COLOUR_FACTOR[colour], 5))
    return row(EquipmentID=piece_id, Lv=level, Limit=[351, level],
               Property=[x for p in props for x in (p, value)], HeroCate=kind_of(n))


def pieces_of(slot, colour):
    """(id, recipe number, bonuses) of every piece of one slot and colour."""
    base = SLOT_BASES[slot] + 10000 * colour
    if slot < 4:
        return [(base + n, n, piece_bonuses(slot, n)) for n in range(RECIPE_COUNT)]
    return [(base + 2 * n + k, n, piece_bonuses(slot, n, k == 1))
            for n in range(RECIPE_COUNT) for k in (0, 1)]


def equipment_info():
    rows = [piece(i, n, props, 0) for i, n, props in pieces_of(0, 0)]
    for colour in range(FORGED_COLOURS):
        for slot in range(5):
            if (slot, colour) != (0, 0):
                rows += [piece(i, n, props, colour) for i, n, props in pieces_of(slot, colour)]
    return rows


def equipment_ids():
    return [r["EquipmentID"] for r in equipment_info()]


# recipe -> (silver, materials with counts, seconds, gold price at once)
RECIPES = {
    1000000: (15600, [(70000, 1), (70014, 1), (70008, 1)], 180, 250),
    1000001: (15600, [(70003, 1), (70010, 1), (70011, 1)], 180, 250),
    1000002: (15600, [(70013, 1), (70015, 1), (70016, 1)], 180, 250),
    1000003: (18700, [(70001, 1), (70005, 1), (70008, 1)], 3600, 300),
    1000004: (18700, [(70011, 1), (70013, 1), (70014, 1)], 3600, 300),
    1000005: (18700, [(70001, 2), (70008, 1), (70010, 1)], 3600, 300),
    1000006: (32750, [(70015, 1), (70001, 1)], 12600, 500),
    1000007: (32750, [(70016, 1), (70003, 1)], 12600, 500),
    1000008: (32750, [(70020, 1), (70005, 1)], 12600, 500),
    1000009: (46800, [(70000, 1), (70001, 1)], 18000, 750),
}
# per wear level: silver, seconds, gold price at once
RECIPE_COSTS = [(15600, 180, 250), (18700, 3600, 300), (32750, 12600, 500), (46800, 18000, 750),
                (65000, 25200, 1000), (90000, 36000, 1300), (120000, 50400, 1700),
                (160000, 64800, 2200), (210000, 86400, 2800), (270000, 108000, 3500),
                (340000, 129600, 4300), (420000, 172800, 5200)]
MATERIAL_KINDS = 28


def recipe_cost(recipe, slot, n):
    if recipe in RECIPES:
        return RECIPES[recipe]
    silver, seconds, gold = RECIPE_COSTS[n // 3]
    count = 1 + n // 9
    start = (7 * n + 3 * slot + recipe % 2) % MATERIAL_KINDS
    mats = [(70000 + (start + step) % MATERIAL_KINDS, count) for step in (0, 11, 19)]
    return silver, mats, seconds, gold


def recipe_row(recipe, slot, n):
    silver, mats, seconds, gold = recipe_cost(recipe, slot, n)
    cond = [341, silver] + [x for m in mats for x in m]
    if recipe not in RECIPES and level_of(n) >= 10:
        cond += [351, level_of(n)]
    results = [x for colour in range(FORGED_COLOURS) for x in (210 + colour, recipe + 10000 * colour)]
    return row(Index=recipe, Cond=cond, NeedTime=seconds, Reward=None, MergeResult=results, InstantCraft=[342, gold])


def merge_equip():
    given = [(1000000 + n, 0, n) for n in range(10)]
    rest = [(i, slot, n) for slot in range(5) for i, n, _ in pieces_of(slot, 0) if i not in RECIPES]
    return [recipe_row(*r) for r in given + rest]


TABLES = {
    "L_GemInfo": gem_info,
    "L_MergeGem": merge_gem,
    "L_ReplaceMaterial": replace_material,
    "L_EquipmentSuit": equipment_suit,
    "L_EquipmentInfo": equipment_info,
    "L_MergeEquip": merge_equip,
}
