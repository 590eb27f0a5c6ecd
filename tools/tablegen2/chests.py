"""The chests and the award groups of chest contents."""
from tablewriter import frac, row

PIECE_GROUPS = {100: [55000, 55003, 55005], 101: [55001, 55002, 55004], 102: [55500, 55503, 55505],
                103: [55501, 55502, 55504], 104: [56000, 56003, 56005], 105: [56001, 56002, 56004],
                106: [56500, 56503, 56505]}
SPEED_UP_GROUPS = {200: [46000, 46001, 46002], 201: [46001, 46002, 46003],
                   202: [46002, 46003, 46005], 203: [46002, 46003, 46005]}
THIRDS = [0.34, 0.33, 0.33]
MATERIALS_A = [70000, 70001, 70003, 70005, 70008, 70010, 70011, 70013]
MATERIALS_B = [70008, 70010, 70011, 70013, 70014, 70015, 70016, 70020]


def one_each(ids_and_chances):
    return [n for item, chance in ids_and_chances for n in (item, 1, chance)]


def gem_run(base, chance_of):
    return [(base + k, chance_of(base + k)) for k in range(21)]


def plain_gems(gem):
    return 0.025 if gem % 100 in (18, 19) else 0.05


def green_gems(gem):
    if gem % 100 == 20:
        return 0.01
    return 0.02 if gem % 100 in (18, 19) else 0.025


def mixed_gems(gem):
    if gem % 100 in (18, 19):
        return 0.01
    if gem in (75620, 76020):
        return 0.014
    if gem == 76520:
        return 0.012
    return 0.016 if gem // 100 == 765 else 0.017


def materials(ids, shift=0):
    return one_each([(m + shift, 0.125) for m in ids])


def chest_award_info():
    rows = [row(ID=i, AwardType=1, Award=one_each(zip(items, THIRDS))) for i, items in PIECE_GROUPS.items()]
    rows += [row(ID=i, AwardType=2, Award=one_each(zip(items, THIRDS))) for i, items in SPEED_UP_GROUPS.items()]
    rows.append(row(ID=300, AwardType=3, Award=one_each(gem_run(75000, plain_gems))))
    rows.append(row(ID=301, AwardType=3, Award=one_each(gem_run(75100, plain_gems))))
    rows.append(row(ID=302, AwardType=3,
                    Award=one_each(gem_run(75500, green_gems) + gem_run(75600, green_gems))))
    rows.append(row(ID=303, AwardType=3, Award=one_each(
        gem_run(75600, mixed_gems) + gem_run(76000, mixed_gems) + gem_run(76500, mixed_gems))))
    for i, ids, shift in ((400, MATERIALS_A, 0), (401, MATERIALS_A, 0), (402, MATERIALS_B, 0),
                          (403, MATERIALS_B, 0), (404, MATERIALS_A, 500), (405, MATERIALS_A, 500),
                          (406, MATERIALS_B, 500), (407, MATERIALS_B, 500),
                          (408, MATERIALS_A, 1000), (409, MATERIALS_B, 1000)):
        rows.append(row(ID=i, AwardType=4, Award=materials(ids, shift)))
    return rows


TABLES = {"L_ChestAwardInfo": chest_award_info}


# ---- chests: 138000 + 10 x grade + quality, grades 1 to 10, qualities 1 to 4

GRADES, QUALITIES = range(1, 11), range(1, 5)
# opponent and monster levels per grade (those of the drop table)
PVP_LEVELS = [(1, 8), (9, 11), (12, 13), (14, 16), (17, 18), (19, 21), (22, 23), (24, 25), (26, 27), (28, 35)]
PVE_LEVELS = [(1, 3), (4, 5), (6, 6), (7, 7), (8, 8), (9, 9), (10, 10), (11, 11), (12, 12), (13, 14)]
HERO_CHANCE = [0.001, 0.3, 0.4, 0.5]          # by quality
MATERIAL_CHANCE = [0.001, 0.1, 0.2, 0.4]
GEM_CHANCE = [0, 0.1, 0.2, 0.4]
HERO_DRAWS = [1, 1, 2, 3]
MATERIAL_DRAWS = {1: [2, 3, 2, 5]}            # the first grade; the others draw fewer
LATER_MATERIAL_DRAWS = [1, 2, 2, 4]
UNLOCK_FIRST_GRADE = [1800, 3600, 7200, 14400]
UNLOCK_LATER = [3600, 7200, 14400, 28800]     # grades 2 to 5; twice as long from grade 6


def chest_id(grade, quality):
    return 138000 + 10 * grade + quality


def chest_gold(grade, quality):
    if quality == 1:
        return [grade, grade + 2]
    if quality == 2:
        return [3 * grade + 3, 5 * grade + 5]
    if quality == 3:
        later = max(0, grade - 2)
        return [50 + 15 * later, 80 + 20 * later]
    return [100 + 25 * (grade - 1), 150 + 30 * (grade - 1)]


def regular_drop(grade, quality):
    pieces, mats = 100 + min(grade - 1, 6), 400 + min(grade - 1, 9)
    if quality == 1:
        return [pieces, 1, mats, 1]
    if quality == 2:
        return [pieces, 1, 200, 1, mats, 1]
    if quality == 3:
        return [pieces, 2, 201, 1, mats, 2]
    return [pieces, 3, 202, 1, mats, 4]


def gem_group(grade):
    return 300 if grade <= 3 else 301 if grade <= 6 else 302 if grade <= 8 else 303


def drawn(group, chance):
    return [group, chance, 0, frac(1 - chance)]


def chest_row(grade, quality):
    q = quality - 1
    mats = 400 + min(grade - 1, 9)
    gem_draws = 0 if (grade, quality) == (1, 1) else 1
    gems = [0, 1] if quality == 1 else drawn(gem_group(grade), GEM_CHANCE[q])
    unlock = UNLOCK_FIRST_GRADE[q] if grade == 1 else UNLOCK_LATER[q] * (2 if grade >= 6 else 1)
    return row(ID=chest_id(grade, quality), gold=chest_gold(grade, quality),
               RegularDrop=regular_drop(grade, quality), HRandomTimes=HERO_DRAWS[q],
               HeroRandom=drawn(203, HERO_CHANCE[q]),
               MRandomTimes=MATERIAL_DRAWS.get(grade, LATER_MATERIAL_DRAWS)[q],
               MateriaRandom=drawn(mats, MATERIAL_CHANCE[q]), GRandomTimes=gem_draws, GemRandom=gems,
               LvRange=list(PVP_LEVELS[grade - 1]), MLvRange=list(PVE_LEVELS[grade - 1]),
               UnlockTime=unlock)


def chest_info():
    return [chest_row(g, q) for g in GRADES for q in QUALITIES]


TABLES["L_ChestInfo"] = chest_info
