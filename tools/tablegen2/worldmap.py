"""Resource tiles, monsters and the protected tiles around the throne."""
from tablewriter import row

SILVER, FOOD, WOOD, STONE, ORE, GOLD = 341, 357, 358, 359, 360, 342
RESOURCES = [SILVER, FOOD, WOOD, STONE, ORE]

TILE_AMOUNT = [50000, 100000, 200000, 300000, 400000, 500000]
TILE_LV_RATE = [[1, 1], [1, 0.34, 2, 0.66], [1, 0.15, 2, 0.28, 3, 0.57],
                [2, 0.5, 3, 0.5], [3, 0.1, 4, 0.9], [4, 1]]
TILE_COUNT_SILVER = [176, 148, 60, 32, 18, 4]
TILE_COUNT_OTHER = [354, 298, 121, 65, 37, 10]
FIELD_MATERIALS = [70003, 70005, 70008, 70010, 70011, 70013, 70014]   # food and wood
MINE_MATERIALS = [70000, 70001, 70015, 70016, 70020]                  # stone and ore


def material_drops(materials, level, low_chance, high_chance):
    if level <= 4:
        return [n for m in materials for n in (m, 1, low_chance)]
    greens = [m + 500 for m in materials]
    return [n for m in materials + greens for n in (m, 1, high_chance)]


def tile_reward(resource, level):
    if resource == SILVER:
        return None
    if resource in (FOOD, WOOD):
        return material_drops(FIELD_MATERIALS, level, 0.028, 0.014)
    return material_drops(MINE_MATERIALS, level, 0.04, 0.02)


def resource_gather():
    rows = []
    block = 30300
    for resource in RESOURCES:
        for level in range(1, 7):
            counts = TILE_COUNT_SILVER if resource == SILVER else TILE_COUNT_OTHER
            rows.append(row(BlockID=block, Lv=level, BaseGatherSpeed=50000 + 10000 * (level - 1),
                            TotalResource=[resource, TILE_AMOUNT[level - 1]],
                            Reward=tile_reward(resource, level), count=counts[level - 1],
                            lvRate=TILE_LV_RATE[level - 1]))
            block += 1
    rows.append(row(BlockID=30330, Lv=1, BaseGatherSpeed=50000, TotalResource=[FOOD, 500], count=0))
    rows.append(row(BlockID=30331, Lv=1, BaseGatherSpeed=60, TotalResource=[GOLD, 500], count=50,
                    lvRate=[1, 0.25, 2, 0.25, 3, 0.25, 4, 0.25]))
    return rows


MONSTER_TROOP_COUNT = [50, 150, 300, 600, 1000, 2000, 4000, 7000, 10000, 13000,
                       20000, 25000, 33000, 50000]
MONSTER_COUNT = [940, 846, 752, 658, 564, 470, 376, 282, 90, 45, 30, 20, 10, 8]
MONSTER_EXP_RATIO = [1.0, 0.9, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.15, 0.13, 0.1, 0.1, 0.1, 0.2]
MONSTER_RESOURCE = [3000, 6000, 12000, 20000, 30000, 45000, 65000, 90000, 120000, 160000,
                    210000, 270000, 350000, 450000]


def monster_lv_rate(level):
    table = {1: [1, 1], 2: [1, 1], 3: [1, 1], 4: [1, 0.27, 2, 0.73], 5: [2, 1],
             6: [2, 0.65, 3, 0.35], 7: [3, 1], 8: [3, 0.49, 4, 0.51]}
    return table.get(level, [4, 1])


def troop_band(level):
    if level <= 4:
        return 80000
    if level <= 6:
        return 81000
    if level <= 8:
        return 82000
    return 83000


def monster_troop(level):
    base, count = troop_band(level), MONSTER_TROOP_COUNT[level - 1]
    troop = []
    for t in range(6):
        troop += [base + t, 1, 100 if (level == 2 and t == 5) else count]
    return troop


def piece_items(level):
    if level <= 3:
        return [55006, 55007]
    if level <= 6:
        return [55506, 55507]
    if level <= 9:
        return [56006, 56007]
    return [56506, 56507]


def monster_gems(level):
    base = 75000 if level <= 4 else 75100 if level <= 8 else 75500
    return [base + (3 * (level - 1) + k) % 20 for k in range(3)]


def monster_reward(level):
    reward = []
    for item in piece_items(level):
        reward += [item, 1, 0.1]
    for gem in monster_gems(level):
        reward += [gem, 1, 0.05]
    share = 0.13 if level < 5 else 0.12
    for resource in RESOURCES:
        reward += [resource, MONSTER_RESOURCE[level - 1], share]
    if level >= 5:
        reward += [100004, min(5, level - 4), 0.05]
    return reward


def monster_row(block, level):
    return row(BlockID=block, Lv=level, Troop=monster_troop(level), Reward=monster_reward(level),
               count=MONSTER_COUNT[level - 1], RefreshTime=10,
               ExpRatio=MONSTER_EXP_RATIO[level - 1], lvRate=monster_lv_rate(level))


def monster():
    rows = [monster_row(30500 + level - 1, level) for level in range(1, 11)]
    rows.append(row(BlockID=30510, Lv=1, Troop=[80000, 1, 10], count=0, RefreshTime=10,
                    ExpRatio=1.0, lvRate=[1, 0.25, 2, 0.25, 3, 0.25, 4, 0.25]))
    rows += [monster_row(30500 + level, level) for level in range(11, 15)]
    timed_reward = [97510, 3, 0.1, 97520, 3, 0.1, 76000, 1, 0.05, 76001, 1, 0.05, 76002, 1, 0.05]
    for resource in RESOURCES:
        timed_reward += [resource, 500000, 0.13]
    rows.append(row(BlockID=30900, Lv=20,
                    Troop=[n for t in range(6) for n in (83000 + t, 3, 200000)],
                    Reward=timed_reward, count=8, Time=14400,
                    BeginTime="2016-11-28 00:00:00", EndTime="2016-12-03 00:00:00",
                    RefreshTime=10, EndRefreshTime="2016-12-03 00:00:00",
                    ExpRatio=0.1, lvRate=[4, 1]))
    return rows


THRONE = (175, 175)


def protect_block():
    # The 11 by 11 square around the throne without its own tile, by x then y;
    # each x column owns a block of 16 row numbers from 50.
    rows = []
    for x in range(170, 181):
        for y in range(170, 181):
            if (x, y) == THRONE:
                continue
            index = 50 + 16 * (x - 170) + (y - 170) - (1 if (x, y) > THRONE else 0)
            rows.append(row(Index=index, Pos=[x, y]))
    return rows


TABLES = {"L_ResourceGather": resource_gather, "L_Monster": monster, "L_ProtectBlock": protect_block}
