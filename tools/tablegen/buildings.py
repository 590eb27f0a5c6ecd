"""Building level tables, the build list and the city layout tables."""
from fractions import Fraction as F

from cells import half_up, ceil_exact, real, flat

RESOURCES = [357, 358, 359, 360]

# Cost factors of a level against the level-1 cost. Levels 1 to 10 are the
# designers'; 11 to 21 carry the growth on; from 22 up to the castle's 35
# each level costs 1.15 times the level before.
FACTORS = [F(1), F(9, 2), F(12), F(25), F(45), F(147, 2), F(140), F(459, 2), F(345), F(979, 2),
           F(660), F(870), F(1120), F(1420), F(1780), F(2200), F(2700), F(3280), F(3950), F(4720), F(5600)]
while len(FACTORS) < 35:
    FACTORS.append(F(half_up(FACTORS[-1] * F(115, 100))))

# Item counts of the item prerequisites (prison, altar, war halls), by level.
ITEM_COUNTS = [1, 2, 5, 12, 25, 50, 65, 80, 100, 120, 150, 180, 220, 260, 300, 350, 400, 450, 500, 600, 700,
               800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600]

BUNKER_COSTS = [(875, 1400, 1400, 525), (980, 980, 980, 368), (2757, 4410, 4410, 1654),
                (7350, 11760, 11760, 4410), (15313, 24500, 24500, 9188), (27563, 44100, 44100, 16538),
                (45019, 72030, 72030, 27012)]

HOSPITAL_ALTAR_POWER = [10, 20, 30, 50, 80, 120, 180, 270, 410, 620, 930, 1400, 2100, 3150, 4730, 7100,
                        10650, 15980, 23970, 35960, 53940]

BARRACKS_TROOPS = [80000, 80001, 81000, 81001, 82000, 82001, 82006, 82009, 83000, 83001, 83008, 83009]
ARMOURED_TROOPS = [80002, 80003, 81002, 81003, 82002, 82003, 82007, 83002, 83003, 83006, 83010]
AIRPORT_TROOPS = [80004, 80005, 81004, 81005, 82004, 82005, 82008, 83004, 83005, 83007, 83011]

BUILD_LIST = [20000, 20001, 20002, 20017, 20018, 20008, 20007, 20009, 20006, 20004, 20012, 20015, 20014,
              20019, 20005, 20010, 20011, 21000, 21001, 21002, 21003, 21004, 21005, 21007, 20020, 20021]


def resource_costs(base, level):
    return flat((r, half_up(F(b) * FACTORS[level - 1])) for r, b in zip(RESOURCES, base))


def carried(given, lv, step):
    """The given value of a level, or, past the given levels, the last value
    carried on level by level by step(previous value, level)."""
    if lv <= len(given):
        return given[lv - 1]
    value = given[-1]
    for level in range(len(given) + 1, lv + 1):
        value = step(value, level)
    return value


def plus(amount):
    return lambda value, lv: value + amount


def times(factor, unit=1):
    """factor times the level before, rounded half up to a multiple of unit."""
    return lambda value, lv: half_up(F(value) * F(factor) / unit) * unit


def doubling_times(first, levels, second=None):
    """Doubles up to level 10 (from level 2 when the first level differs),
    then 1.3 times the level before, rounded up, twice level 20 at 21, and
    1.1 times the level before, rounded up, from 22 on."""
    out = [first]
    for lv in range(2, levels + 1):
        if lv == 2 and second is not None:
            out.append(second)
        elif lv <= 10:
            out.append(out[-1] * 2)
        elif lv <= 20:
            out.append(ceil_exact(F(out[-1]) * F(13, 10)))
        elif lv == 21:
            out.append(out[-1] * 2)
        else:
            out.append(ceil_exact(F(out[-1]) * F(11, 10)))
    return out


def deconstruct_times(need):
    out = []
    for lv, t in enumerate(need, start=1):
        out.append(ceil_exact(F(t, 2)) if lv <= 10 else need[lv - 2])
    return out


class BuildingKind:
    def __init__(self, bid, only_one, levels, *, base=None, first_time=None, second_time=None,
                 power_step=None, exp=None, castle_from=None, item=None, other=None,
                 benefit=None, own=None, zero_deconstruct=False):
        self.__dict__.update(locals())
        del self.__dict__["self"]


def power_of(kind, lv):
    if kind.bid in (20003, 20013):
        return HOSPITAL_ALTAR_POWER[lv - 1]
    if kind.bid in (20020, 20021):
        return 2000 if lv == 1 else 5000 * (lv - 1)
    if kind.bid in (20011, 20019):
        return 4
    if kind.bid == 21005:
        return 0
    return kind.power_step * lv


def bunker_costs(lv):
    """From level 3 on the bunker pays 0.7 times the common factor of the
    level below; its given rows carry the designers' own rounding."""
    if lv <= len(BUNKER_COSTS):
        return flat(zip(RESOURCES, BUNKER_COSTS[lv - 1]))
    return flat((r, half_up(F(b) * F(7, 10) * FACTORS[lv - 2])) for r, b in zip(RESOURCES, BUNKER_COSTS[0]))


def build_cond(kind, lv):
    if kind.bid == 21005:
        return [0, 0]
    if kind.bid == 21004:
        return [102016, [1, 5, 20, 40, 60][lv - 1]]
    if kind.bid in (20020, 20021) and lv == 1:
        return [342, 1000]
    cond = []
    if kind.item:
        cond += [kind.item, ITEM_COUNTS[lv - 1]]
    if kind.other:
        building, level = kind.other
        cond += [building, lv if level == "target" else level]
    if kind.castle_from is not None and lv >= kind.castle_from:
        cond += [20000, lv]
    if kind.bid == 21007:
        cond += bunker_costs(lv)
    elif kind.base:
        cond += resource_costs(kind.base, lv)
    return cond


# The hospital's hero experience by level; the levels past the given ones of
# the other tables follow it up to level 21 (never less than their last given
# amount), then 2000 more a level.
HOSPITAL_EXP = [10, 25, 50, 200, 400, 500, 500, 500, 500, 500, 500, 500, 500, 1000, 2000, 2500, 2500, 5000, 5000,
            10000, 10000]


def hero_exp(given, lv):
    if lv <= len(given):
        return given[lv - 1]
    last = given[-1]
    if lv <= len(HOSPITAL_EXP):
        return max(last, HOSPITAL_EXP[lv - 1])
    return max(last, HOSPITAL_EXP[-1]) + 2000 * (lv - len(HOSPITAL_EXP))


def upgrade_reward(kind, lv):
    if kind.bid == 21005:
        return [0, 0]
    reward = []
    exp = hero_exp(kind.exp, lv)
    if exp is not None:
        reward += [350, exp]
    if kind.bid == 20000:
        reward += {1: [10000, 1, 10004, 1, 10003, 1], 3: [24000, 1], 7: [10001, 1]}.get(lv, [])
    return reward


def level_rows(kind):
    if kind.bid == 21004:
        need = [80, 21600, 86400, 259200, 604800]
    else:
        need = doubling_times(kind.first_time, kind.levels, kind.second_time)
    if kind.zero_deconstruct:
        decon = [0] * kind.levels
    else:
        decon = deconstruct_times(need)
        if kind.bid in (20007, 20009):
            decon[0] = need[0]
    rows = []
    for lv in range(1, kind.levels + 1):
        row = {
            "BuildID": kind.bid, "OnlyOne": kind.only_one, "Lv": lv,
            "InstantCraft": [0, 0] if kind.bid == 21005 else None,
            "BuildCond": build_cond(kind, lv), "NeedTime": need[lv - 1],
            "DeconstructTime": decon[lv - 1], "Power": power_of(kind, lv),
            "UpgradeReward": upgrade_reward(kind, lv),
        }
        if kind.bid != 20019:
            row["Benefits"] = kind.benefit(lv) if kind.benefit else None
        if kind.own:
            row.update(kind.own(lv))
        rows.append(row)
    return rows


def from_level(fraction, prop, start):
    return lambda lv: [prop, real(F(fraction))] if lv >= start else None


def steps(fraction_first, fraction_step, prop):
    return lambda lv: [prop, real(F(fraction_first) + F(fraction_step) * (lv - 1))]


def listed(column, values, step):
    return lambda lv: {column: carried(values, lv, step)}


# Outputs grow by a tenth a level past the given ones (to a multiple of 5),
# capacities by 15 % (to a multiple of 1000).
OUTPUT_STEP = times("1.1", 5)
CAPACITY_STEP = times("1.15", 1000)


def production(output_id, outputs, time, capacities):
    def columns(lv):
        capacity = capacities if isinstance(capacities, int) else carried(capacities, lv, CAPACITY_STEP)
        return {"ProductReward": [output_id, carried(outputs, lv, OUTPUT_STEP)], "ProductTime": time,
                "Capacity": capacity}
    return columns


BARRACKS_MARCH = [80, 200, 400, 600, 800, 1200]
BARRACKS_HEAL = [500, 1000, 1500, 2000, 2500, 3000]


def barracks_size(lv):
    return carried(BARRACKS_MARCH, lv, plus(400)), carried(BARRACKS_HEAL, lv, plus(500))


def barracks_columns(troops, share):
    """The armoured base trains a third and the airport a fifth of the
    barracks' units (rounded half up) and heals as many (rounded up to ten)."""
    def columns(lv):
        march, heal = barracks_size(lv)
        if share == 1:
            return {"MarchSize": march, "TroopList": troops, "HealSize": heal}
        return {"MarchSize": half_up(F(march, share)), "TroopList": troops,
                "HealSize": ceil_exact(F(heal, share * 10)) * 10}
    return columns


PRISON_BUFFS = [
    [432, F(1, 100), 421, F(1, 100)],
    [432, F(1, 100), 411, F(1, 100), 421, F(2, 100)],
    [432, F(1, 100), 411, F(1, 100), 410, F(1, 100), 421, F(3, 100)],
    [432, F(3, 100), 411, F(1, 100), 410, F(1, 100), 421, F(4, 100)],
    [432, F(3, 100), 411, F(3, 100), 410, F(1, 100), 421, F(5, 100)],
]


def buff_cell(values):
    return [v if i % 2 == 0 else real(v) for i, v in enumerate(values)]


def execute_buff(lv):
    """The prison's and the altar's execution bonus: the given five levels,
    then in equal steps to the altar's level-21 figures."""
    if lv <= 5:
        return buff_cell(PRISON_BUFFS[lv - 1])
    start = {432: F(3, 100), 411: F(3, 100), 410: F(1, 100), 421: F(5, 100)}
    end = {432: F(38, 100), 411: F(38, 100), 410: F(38, 100), 421: F(21, 100)}
    out = []
    for prop in (432, 411, 410, 421):
        value = start[prop] + (end[prop] - start[prop]) * (lv - 5) / 16
        out += [prop, real(F(half_up(value * 100), 100))]
    return out


def prison_columns(lv):
    # One more captive every five levels.
    return {"CapturedCount": 1 + lv // 5, "CapturedTime": 90000,
            "ExecutedReduction": 86400 - 3600 * (lv - 1), "CapturedMaxLv": 70,
            "ExecuteBuff": execute_buff(lv), "BuffTime": 86400}


FIELD_CAPACITY = [4000, 12000, 24000, 40000, 60000, 84000, 140000]
FIELD_OUTPUT = [320, 825, 1450, 2145, 2900, 3695, 5645]
COMMON_EXP = [10, 25, 50, 200, 400, 500, 500, 500]

# Top levels: the castle reaches 35 (the model table and the locked area's
# castle 33 need it); the buildings that follow the castle level reach 30,
# the level the achievements ask of the resource fields and the villa and
# below which the task jumps look for a barracks, wall or institute; the
# prison and the hero experience altar stop at 21 with the altar 20013 (the
# kept share of a dead hero's experience would pass 1 beyond it).
TOP = 30
TOP_CASTLE = 35
TOP_SHORT = 21

SPECS = [
    BuildingKind(20000, 0, TOP_CASTLE, base=(875, 1400, 1400, 525), first_time=300, power_step=50,
         exp=[None] + [10000] * 6, zero_deconstruct=True,
         own=lambda lv: {"MarchSize": carried([20000, 50000, 100000, 150000, 200000, 250000, 300000], lv,
                                              plus(50000)),
                         "AllianceHelpMax": lv}),
    BuildingKind(20001, 0, TOP, base=(625, 1000, 1000, 375), first_time=0, second_time=120, power_step=40,
         exp=[0] + [5000] * 7, castle_from=2, zero_deconstruct=True,
         own=listed("MarchSize", [4000, 10000, 20000, 30000, 40000, 50000, 60000, 70000], plus(10000))),
    BuildingKind(20002, 1, TOP, base=(125, 200, 100, 150), first_time=90, power_step=20, exp=COMMON_EXP[:6], castle_from=2,
         benefit=from_level("0.01", 402, start=5), own=barracks_columns(BARRACKS_TROOPS, 1)),
    BuildingKind(20003, 1, 21, base=(250, 200, 100, 75), first_time=90, other=(20002, "target"), exp=HOSPITAL_EXP,
         benefit=lambda lv: [410, 0.05] if lv == 21 else None,
         own=lambda lv: {"MarchSize": [200, 500, 1000, 1500, 2500, 4000, 5000, 6000, 7000, 8500, 10000, 12000,
                                       14000, 16000, 18000, 20000, 22500, 25000, 27500, 30000, 40000][lv - 1]}),
    BuildingKind(20004, 0, TOP, base=(500, 400, 200, 150), first_time=75, power_step=10, exp=COMMON_EXP, castle_from=1,
         own=listed("MarchSize", [100000, 250000, 500000, 750000, 1000000, 1250000, 1500000, 1750000],
                    plus(250000))),
    BuildingKind(20005, 0, TOP_SHORT, base=(375, 600, 600, 225), first_time=150, power_step=20, exp=[10, 10, 10, 200, 200],
         item=102018, other=(20000, 10), own=prison_columns),
    BuildingKind(20006, 1, TOP, base=(25, 80, 80, 45), first_time=50, power_step=10, exp=[10, 25, 75, 250, 400, 500, 500],
         castle_from=1, benefit=steps("0.01", "0.01", 401),
         own=production(341, [40, 125, 255, 430, 645, 915, 1540], 3600, FIELD_CAPACITY)),
    BuildingKind(20007, 0, TOP, base=(250, 200, 400, 300), first_time=6, second_time=120, power_step=10,
         exp=[10, 25, 45, 65, 95, 140, 210, 315], castle_from=1, benefit=steps("0.01", "0.02", 462)),
    BuildingKind(20008, 0, TOP, base=(375, 600, 600, 225), first_time=60, power_step=10, exp=COMMON_EXP[:7],
         castle_from=2, zero_deconstruct=True,
         own=lambda lv: {"ResourceAmount": flat(
             (r, carried([70000, 78000, 90000, 106000, 126000, 150000, 206000], lv, CAPACITY_STEP))
             for r in RESOURCES)}),
    BuildingKind(20009, 0, TOP, base=(375, 400, 400, 75), first_time=6, second_time=120, power_step=30,
         exp=[10, 25, 50, 200, 250, 300, 350, 500], castle_from=1, benefit=steps("0.01", "0.01", 424)),
    BuildingKind(20010, 0, TOP, base=(125, 200, 200, 75), first_time=0, second_time=120, power_step=10,
         exp=[0, 100, 150, 200, 400, 450, 500, 500], castle_from=2),
    BuildingKind(20011, 0, 1, first_time=4, exp=[0], other=(20000, 15), zero_deconstruct=True),
    BuildingKind(20012, 0, TOP_SHORT, base=(250, 400, 400, 150), first_time=100, power_step=10,
         exp=[50, 100, 150, 200, 400, 450], castle_from=1, benefit=steps("0.05", "0.05", 427),
         own=lambda lv: {"ProductReward": [350, 270 * lv], "ProductTime": 600, "Capacity": 999999999,
                         "InheritExp": [real(F("0.52") + F("0.02") * (lv - 1))]}),
    BuildingKind(20013, 0, 21, base=(250, 400, 400, 150), first_time=120, item=102017, other=(20005, 15),
         exp=[10, 25, 50, 100, 150, 200, 350, 500, 500, 500, 500, 500, 1500, 2000, 2500, 2500, 2500, 5000, 5000,
              10000, 10000],
         own=lambda lv: {"ExecuteBuff": execute_buff(lv), "BuffTime": 86400}),
    BuildingKind(20014, 0, TOP, base=(F("312.5"), 500, 500, F("187.5")), first_time=115, power_step=30,
         exp=[10, 30, 50, 200, 400, 500, 500], item=102019, castle_from=1,
         own=listed("Capacity", [100000, 250000, 500000, 750000, 1000000, 1250000, 1500000], plus(250000))),
    BuildingKind(20015, 0, TOP, base=(200, 320, 320, 120), first_time=70, power_step=10,
         exp=[10, 30, 50, 200, 400, 500, 500], castle_from=1,
         own=lambda lv: {"HelpCapacity": carried([5000, 15000, 30000, 50000, 80000, 120000, 160000], lv,
                                                 plus(40000)),
                         "Tax": [real(F("0.3") - F("0.01") * (lv - 1))]}),
    BuildingKind(20017, 1, TOP, base=(125, 200, 100, 150), first_time=90, power_step=20, exp=COMMON_EXP[:6], castle_from=2,
         benefit=from_level("0.01", 404, start=5), own=barracks_columns(ARMOURED_TROOPS, 3)),
    BuildingKind(20018, 1, TOP, base=(125, 200, 100, 150), first_time=90, power_step=20, exp=COMMON_EXP[:6], castle_from=2,
         benefit=from_level("0.01", 403, start=5), own=barracks_columns(AIRPORT_TROOPS, 5)),
    BuildingKind(20019, 0, 1, first_time=4, exp=[0], other=(20000, 3), zero_deconstruct=True),
    BuildingKind(20020, 0, TOP, base=(125, 200, 100, 150), first_time=90, exp=COMMON_EXP, castle_from=2),
    BuildingKind(20021, 0, TOP, base=(125, 200, 100, 150), first_time=90, exp=COMMON_EXP, castle_from=2),
    BuildingKind(21000, 3, TOP, base=(25, 100, 80, 30), first_time=50, power_step=5, exp=COMMON_EXP[:7], castle_from=1,
         own=production(357, [400, 1030, 1810, 2680, 3625, 4620, 7060], 3600,
                        [5000, 15000, 30000, 50000, 75000, 105000, 175000])),
    BuildingKind(21001, 3, TOP, base=(50, 60, 80, 45), first_time=70, power_step=5, exp=COMMON_EXP[:7], castle_from=1,
         own=production(358, FIELD_OUTPUT, 3600, FIELD_CAPACITY)),
    BuildingKind(21002, 3, TOP, base=(75, 80, 60, 30), first_time=80, power_step=5, exp=COMMON_EXP[:7], castle_from=1,
         own=production(359, FIELD_OUTPUT, 3600, FIELD_CAPACITY)),
    BuildingKind(21003, 3, TOP, base=(50, 80, 100, 15), first_time=80, power_step=5, exp=COMMON_EXP[:7], castle_from=1,
         own=production(360, FIELD_OUTPUT, 3600, FIELD_CAPACITY)),
    BuildingKind(21004, 2, 5, power_step=5, exp=[10, 20, 30, 40, 50],
         own=production(342, [10, 15, 20, 28, 40], 3600, 500)),
    BuildingKind(21005, 2, 1, first_time=0, exp=[None], zero_deconstruct=True,
         own=lambda lv: {"ProductReward": [0, 0], "ProductTime": 0, "Capacity": 0}),
    BuildingKind(21007, 2, TOP, first_time=210, power_step=30, exp=COMMON_EXP[:7], castle_from=2, zero_deconstruct=True,
         own=lambda lv: {"MarchSize": carried([20000, 49000, 96000, 141000, 184000, 225000, 255000], lv, plus(30000)),
                         "ProtectCost": 5000 + 7777 * (lv - 1)}),
]
LEVELS = {kind.bid: kind.levels for kind in SPECS}


def city_simulations():
    def row(object_id, private_id, lv, state, cate, tag):
        return {
            "mapBlock": {"blockState": state, "blockCate": cate, "maxLv": 1 if object_id == 20011 else 21,
                         "lv": lv, "posInfo": {"kingdom": 100, "x": tag, "y": 0}},
            "buildingID": {"ObjectID": object_id, "PrivateID": private_id},
            "timeInfo": {"err": 0, "timeID": 0, "beginTime": "1900-10-10 00:00:00",
                         "endTime": "1900-10-10 00:00:00", "remaining": 0, "interval": 0, "queueCate": 0},
        }
    given = [row(20000, 20, 21, 0, 1, 1001), row(20001, 27, 21, 0, 1, 1027), row(20011, 28, 1, 7, 2, 2001),
             row(20010, 29, 21, 0, 1, 1018), row(20008, 68, 21, 0, 1, 1017), row(20009, 90, 21, 0, 1, 1016)]
    return given + [row(*r) for r in CANNED_CITY]


# The rest of the canned intro city: a grown level-21 city with its inner
# buildings and a ring of resource fields outside, none on the locked area's
# slots (2015 to 2019) and no turrets (their rows would need turret records).
CANNED_CITY = [
    # object, instance, level, block state, slot category, slot tag
    (20002, 91, 21, 0, 1, 1002), (20002, 92, 20, 0, 1, 1003), (20017, 93, 21, 0, 1, 1004),
    (20018, 94, 21, 0, 1, 1005), (20006, 95, 20, 0, 1, 1006), (20006, 96, 19, 0, 1, 1007),
    (20004, 97, 21, 0, 1, 1008), (20007, 98, 20, 0, 1, 1009), (20012, 99, 18, 0, 1, 1010),
    (20015, 100, 19, 0, 1, 1011), (20014, 101, 21, 0, 1, 1012), (20005, 102, 15, 0, 1, 1013),
    (20019, 103, 1, 0, 1, 1014), (21000, 104, 21, 0, 2, 2002), (21000, 105, 20, 0, 2, 2003),
    (21001, 106, 21, 0, 2, 2004), (21001, 107, 20, 0, 2, 2005), (21002, 108, 21, 0, 2, 2006),
    (21002, 109, 19, 0, 2, 2007), (21003, 110, 21, 0, 2, 2008), (21003, 111, 18, 0, 2, 2009),
    (21004, 112, 5, 0, 2, 2010), (21005, 113, 1, 0, 2, 2011), (21007, 114, 17, 0, 2, 2012),
]


def model_rows():
    """Every level of every building table, one art variant per building,
    and the city on the world map by castle level, one variant per five
    levels."""
    rows = [{"BuildID": 20000, "Lv": lv, "ModelID": "20000_4"} for lv in range(1, 36)]
    rows += [{"BuildID": 20001, "Lv": lv, "ModelID": "20001_4"} for lv in range(1, LEVELS[20001] + 1)]
    for kind in SPECS:
        if kind.bid not in (20000, 20001):
            rows += [{"BuildID": kind.bid, "Lv": lv, "ModelID": "%d_4" % kind.bid} for lv in range(1, kind.levels + 1)]
    rows += [{"BuildID": 30000, "Lv": lv, "ModelID": "30000_%d" % ((lv - 1) // 5 + 1)}
             for lv in range(1, LEVELS[20000] + 1)]
    return rows


def tables():
    out = {}
    for kind in SPECS:
        out["buildingdata.L_Build%d" % kind.bid] = level_rows(kind)
    out["buildingdata.L_BuildList"] = [{"BuildID": b} for b in BUILD_LIST]
    out["buildingdata.L_BuildModel"] = model_rows()
    out["L_LockTag"] = [{"Index": 1, "tagList": [2015, 2016, 2017, 2018, 2019],
                         "UnlockCond": [20000, 33, 357, 500000, 358, 500000, 359, 500000, 360, 500000]}]
    out["L_CityPositionCount"] = [{"Position": p, "MaxCount": c} for p, c in ((1, 3), (2, 1), (3, 1), (0, 99999))]
    out["L_CitySimulations"] = city_simulations()
    return out
