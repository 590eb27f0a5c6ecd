"""Troops by level, their intensify levels, the troop type list and the two
turrets by building level."""
import math

from tablewriter import frac, row

ADD_RESULT = [3001, 0, 3, 3003, 0, 1, 3004, 0, 1, 3010, 1, 0.01, 3010, 0, 0.01, 3000, 0, 1]
MAX_BUFF_MAP = [3001, 0, 60, 3003, 0, 10, 3004, 0, 20, 3010, 1, 0.2, 3010, 0, 0.2, 3000, 0, 10]


def without_amounts(triplets):
    return [0 if k % 3 == 2 else n for k, n in enumerate(triplets)]


BLOCK_TYPES = [270, 270, 271, 271, 272, 272]
TRAPS = [86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501]
LATER_TYPES = [(24000, 276), (83006, 271), (20020, 277), (20021, 277), (83007, 272),
               (82006, 270), (83008, 270), (83009, 270), (82007, 271), (82008, 272),
               (83010, 271), (82009, 270), (83011, 272)]


def troop_type():
    pairs = [(base + k, t) for base in (80000, 81000, 82000, 83000) for k, t in enumerate(BLOCK_TYPES)]
    pairs += [(trap, 274) for trap in TRAPS]
    pairs += [(base + k, t) for base in (89000, 89200, 89400) for k, t in enumerate(BLOCK_TYPES)]
    pairs += LATER_TYPES
    return [row(ID=i, Type=t, Race=0) for i, t in pairs]




def troop_type_pairs():
    return [(r["ID"], r["Type"]) for r in troop_type()]


# Every troop and trap of the type list (the titan and the turrets have their
# own tables), in the list's order.
TROOP_IDS = [i for i, t in troop_type_pairs() if t in (270, 271, 272, 274)]
TOP_LEVEL = 10
TOP_INTENSIFY = 10
INFANTRY, CAVALRY, RANGED, TRAP = 270, 271, 272, 274


def tier_of(troop):
    """1 to 4: the strength band of a troop (the later blocks share the bands)."""
    if 86000 <= troop < 88000:
        return 1 + (troop - 86000) // 500
    if troop >= 89000:
        return 2 + (troop - 89000) // 200
    return 1 + (troop - 80000) // 1000


# Per category at tier 1: HP, ground attack, sky attack, battle speed, range,
# speed rank, the resources of training, the skill and the factors against
# each category.
CATEGORY = {
    INFANTRY: dict(hp=10, attack=2, sky=8, speed=35, range=1, speed_rank=2,
                   goods=[357, 358, 360], skill=3011,
                   inhibit=[270, 1, 271, 0.9, 272, 1.2, 274, 1, 276, 1, 277, 1]),
    CAVALRY: dict(hp=9, attack=3, sky=6, speed=50, range=1, speed_rank=3,
                  goods=[357, 358, 359], skill=3012,
                  inhibit=[270, 1.2, 271, 1, 272, 0.9, 274, 1, 276, 1, 277, 1]),
    RANGED: dict(hp=7, attack=3, sky=10, speed=30, range=3, speed_rank=1,
                 goods=[357, 359, 360], skill=3013,
                 inhibit=[270, 0.9, 271, 1.2, 272, 1, 274, 1, 276, 1, 277, 1]),
    TRAP: dict(hp=12, attack=4, sky=4, speed=0, range=2, speed_rank=0,
               goods=[358, 359, 360], skill=3014,
               inhibit=[270, 1.1, 271, 1.1, 272, 1.1, 274, 1, 276, 1, 277, 1]),
}
RESISTANCE = [270, 0, 271, 0, 272, 0, 274, 0, 276, 0, 277, 0]
TIER_FACTOR = [1, 2, 4, 8]
TIER_LOAD = [3, 5, 8, 12]
TIER_COST = [150, 300, 600, 1200]
TIER_TIME = [1, 2, 4, 8]
TIER_POPUL = [10, 12, 15, 20]
PIECES_TO_REACH = {2: 10, 3: 20, 4: 40, 5: 60, 6: 80, 7: 120, 8: 160, 9: 220, 10: 300}


def up(value):
    """Whole number at or above a derived figure, without binary noise."""
    return int(math.ceil(round(value, 6)))


def level_factor(level):
    # Level 1 is the base; levels 2 and 3 stand 10 % above it, then 10 % more a level.
    return 1.0 if level == 1 else 1.0 + 0.1 * max(1, level - 2)


def troop_row(troop, cate, level):
    import items
    c, tier = CATEGORY[cate], tier_of(troop)
    strength = TIER_FACTOR[tier - 1] * level_factor(level)
    cost = TIER_COST[tier - 1] * (1 + 0.15 * max(0, level - 3))
    recruit = [n for g in c["goods"] for n in (g, up(cost))]
    cure = [n for g in c["goods"] for n in (g, up(cost * 0.4))] + [341, up(cost * 0.4)]
    skill = None
    if level >= 2:
        skill = [c["skill"], frac(0.1 + 0.05 * (level - 2)), frac(0.2 + 0.02 * (level - 2))]
    return row(TroopsID=troop,
               Cond=[351, 0] if level == 1 else [items.piece_of(troop), PIECES_TO_REACH[level]],
               Cate=cate, RecruitCond=recruit, CureCond=cure,
               RecruitTime=up(TIER_TIME[tier - 1] * (1 + 0.25 * max(0, level - 3))),
               AtkRank=tier, DefRank=tier, HPRank=tier, SpeedRank=c["speed_rank"], Upkeep=tier,
               Power=up(10 * strength), Load=TIER_LOAD[tier - 1], HP=up(c["hp"] * strength),
               Attack=up(c["attack"] * strength), RangeAttack=up(c["sky"] * strength),
               SiegeAttack=0, Defence=0, AttackInterval=3, Inhibit=c["inhibit"], InstantCraft=None,
               Resistance=RESISTANCE, BattleSpeed=c["speed"], Range=c["range"], level=level,
               ExProperty=skill, PriorityTargetTroopTrpe=1, PriorityTarget=None, Popul=TIER_POPUL[tier - 1])


def troops():
    pairs = dict(troop_type_pairs())
    return [troop_row(t, pairs[t], level) for t in TROOP_IDS for level in range(1, TOP_LEVEL + 1)]


# Intensify: per bonus (id, kind, gain per step, most) at tier 1; the stat
# gains grow with the tier, the skill's stay fractions.
GIVEN_SKILL = 3010     # the given troop's intensify skill


def intensify_bonuses(troop, cate):
    tier = TIER_FACTOR[tier_of(troop) - 1]
    skill = GIVEN_SKILL if troop == 80000 else CATEGORY[cate]["skill"]
    return [(3001, 0, 3 * tier, 60 * tier), (3003, 0, tier, 10 * tier), (3004, 0, tier, 20 * tier),
            (skill, 1, 0.01, 0.2), (skill, 0, 0.01, 0.2), (3000, 0, tier, 10 * tier)]


def need_exp(level):
    if level == 0:
        return 0
    return 100 if level <= 7 else 100 + 50 * (level - 7)


def troop_intensive():
    pairs = dict(troop_type_pairs())
    rows = []
    for troop in TROOP_IDS:
        bonuses = intensify_bonuses(troop, pairs[troop])
        add = [n for b, kind, step, most in bonuses for n in (b, kind, step)]
        most = [n for b, kind, step, top in bonuses for n in (b, kind, top)]
        tier = tier_of(troop)
        for level in range(0, TOP_INTENSIFY + 1):
            rows.append(row(TroopID=troop, Lv=level, NeedExp=need_exp(level), AddResult=add,
                            MaxBuffMap=without_amounts(most) if level == 0 else most,
                            Power=level * tier, ResetCond=[342, 500 + 50 * max(0, level - 1)]))
    return rows


# ---- turrets: building 20020 shoots the sky, 20021 the ground

BATTERY_TOP = 35
BATTERY_INHIBIT = {20020: [270, 1, 271, 1, 272, 1.1, 274, 1, 276, 1.1],
                   20021: [270, 1.1, 271, 1, 272, 1, 274, 1, 276, 1.1]}
BATTERY_RESISTANCE = [270, 0, 271, 0, 272, 0, 274, 0, 276, 0]


def battery_row(building, level):
    hp = 2000 if level == 1 else 5000 * (level - 1)
    shot = 635 * level * (level + 1) // 2
    sky = building == 20020
    return row(BatteryID=building, BatteryLv=level, BatteryType=277,
               AutoRepair=[60, 6 + (level - 1) // 2], RepairCond=[357, 5, 358, 5, 359, 5, 360, 5],
               TimeVal=max(1, 5 - (level - 1) // 2), Power=hp, Load=0, Hp=hp,
               Attack=0 if sky else shot, RangAttack=shot if sky else 0, SiegeAttack=0,
               TitanAttack=shot, Defence=0, AttackInterval=3, BattleSpeed=0, Range=120,
               Inhibit=BATTERY_INHIBIT[building], Resistance=BATTERY_RESISTANCE, ExPropertyList=None, Popul=0)


def battery_property():
    return [battery_row(b, level) for b in (20020, 20021) for level in range(1, BATTERY_TOP + 1)]


TABLES = {"L_Troops": troops, "L_TroopIntensive": troop_intensive, "L_TroopType": troop_type,
          "L_BatteryProperty": battery_property}
