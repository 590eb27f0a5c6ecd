"""Gems, gem and material combining, material colours, the first suits,
equipment pieces and forging recipes."""
from tablewriter import row

# (property, gem kind) by the last two digits of a gem id
GEM_KINDS = [(402, 2), (403, 2), (404, 2), (432, 2), (414, 2),
             (406, 3), (407, 3), (408, 3), (410, 3), (411, 3), (413, 3),
             (421, 4), (401, 4), (424, 4),
             (417, 1), (419, 1), (416, 1), (418, 1),
             (420, 5), (422, 5), (427, 5)]


def gem_info():
    rows = []
    for k, (prop, kind) in enumerate(GEM_KINDS):
        rows.append(row(GemID=75000 + k, Lv=1, Property=[prop, 0.006 if k == 10 else 0.005], Type=kind))
    for k, (prop, kind) in enumerate(GEM_KINDS[:7]):
        rows.append(row(GemID=75100 + k, Lv=2, Property=[prop, 0.01], Type=kind))
    return rows


def merge_gem():
    rows = [row(Index=75100 + k, Cond=[75000 + k, 4], Rate=1.0) for k in range(20)]
    rows += [row(Index=75500 + k, Cond=[75100 + k, 4], Rate=1.0) for k in range(16)]
    return rows


def replace_material():
    return [row(White=w, Green=w + 500, Blue=w + 1000, Purple=w + 1500) for w in range(70000, 70028)]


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
SUIT_RECIPES = [(0, 0, 1), (1, 1, 1), (2, 2, 1), (3, 0, 5)]   # recipe number, kind, level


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
    for n, kind, level in SUIT_RECIPES:
        for colour, (first, others) in enumerate(SUIT_AMOUNTS[(kind, level)], start=1):
            rows.append(row(SuitID=350000 + 1000 * colour + n, Type=kind,
                            EquipID=suit_pieces(colour, n),
                            Property=suit_property(kind, first, others), Lv=level))
    return rows


# The white weapons: three per level, for hero kinds 0, 1 and 2 in turn.
WEAPON_LEVELS = [(1, 0.0025), (5, 0.005), (10, 0.015), (15, 0.025), (20, 0.035), (25, 0.045)]
WEAPON_BONUSES = {
    1000000: [402, 403, 404], 1000001: [416, 417, 425], 1000002: [406, 407, 408],
    1000003: [410, 404], 1000004: [419, 418], 1000005: [413, 414],
    1000006: [402, 403, 404], 1000007: [416, 417, 425], 1000008: [406, 407, 408],
    1000009: [410, 404], 1000010: [419, 418], 1000011: [413, 414],
    1000012: [402, 403, 404], 1000013: [416, 417, 425], 1000014: [406, 407, 408],
    1000015: [410, 408, 402],
}


def equipment_info():
    rows = []
    for piece, props in WEAPON_BONUSES.items():
        k = piece - 1000000
        level, amount = WEAPON_LEVELS[k // 3]
        rows.append(row(EquipmentID=piece, Lv=level, Limit=[351, level],
                        Property=[n for p in props for n in (p, amount)], HeroCate=k % 3))
    return rows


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


def merge_equip():
    rows = []
    for recipe, (silver, mats, seconds, gold) in RECIPES.items():
        results = [n for colour in range(4) for n in (210 + colour, recipe + 10000 * colour)]
        rows.append(row(Index=recipe, Cond=[341, silver] + [n for m in mats for n in m],
                        NeedTime=seconds, MergeResult=results, InstantCraft=[342, gold]))
    return rows


TABLES = {
    "L_GemInfo": gem_info,
    "L_MergeGem": merge_gem,
    "L_ReplaceMaterial": replace_material,
    "L_EquipmentSuit": equipment_suit,
    "L_EquipmentInfo": equipment_info,
    "L_MergeEquip": merge_equip,
}
