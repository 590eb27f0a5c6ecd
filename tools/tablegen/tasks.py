"""Task, quest, achievement, challenge and event task tables."""
from fractions import Fraction as F

from buildings import LEVELS
from cells import real, flat

# The empire task line: castle levels 2 to 17. Each reward gives four items
# and gold.
TASK_PRIZE_ITEMS = [90001, 92000, 91000, 93000]


def prize(items, count, gold):
    return ",".join("%d=0=%d" % (item, count) for item in items) + ",342=0=%d" % gold


def castle_tasks():
    """Castle levels 2 to 35 (the first sixteen are the designers')."""
    out = []
    for i in range(34):
        if i < 16:
            count = 1 + (i * 11) // 15              # one to twelve of each item
            gold = 10 + (i * 25) // 15              # 10 to 35 gold
        else:
            count, gold = 12 + (i - 15), 35 + 5 * (i - 15)
        out.append((0, "3=0=20000=%d" % (i + 2), prize(TASK_PRIZE_ITEMS, count, gold)))
    return out


# Construction chains: each building to a ladder of levels (up to its top).
CHAIN_BUILDINGS = [20001, 20002, 20017, 20018, 20008, 20007, 20009, 20006, 20004, 20012, 20015, 20014, 20005,
                   20010, 21000, 21001, 21002, 21003, 21007]
CHAIN_LEVELS = [1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 21, 25, 30]
# The small resource packs of food, wood, stone and ore (10 000 each).
PACKS = [90000, 91000, 92000, 93000]


def construction_tasks():
    out = []
    for building in CHAIN_BUILDINGS:
        top = LEVELS[building]
        for lv in (lv for lv in CHAIN_LEVELS if lv <= top):
            out.append((0, "3=0=%d=%d" % (building, lv), prize(PACKS, 1 + lv // 5, 5 + lv)))
    return out


# Research chains on the three research screens: combat (ARMY_TECH),
# fortification and economy, at levels every science of the group reaches
# (3; the economy sciences reach 10): combat and fortification first, the
# economy to level 5, the third combat level, then economy levels 6 to 9.
COMBAT_TECHS = [t for t in range(50000, 50025) if t not in (50009, 50021)]
FORTIFICATION_TECHS = list(range(51000, 51010))
ECONOMY_TECHS = list(range(52000, 52009))
RESEARCH_PRIZE = [46002, 90000, 92000]


def research_tasks():
    steps = [(t, lv) for t in COMBAT_TECHS for lv in (1, 2)]
    steps += [(t, lv) for t in FORTIFICATION_TECHS for lv in (1, 2, 3)]
    steps += [(t, lv) for t in ECONOMY_TECHS for lv in range(1, 6)]
    steps += [(t, 3) for t in COMBAT_TECHS]
    steps += [(t, lv) for t in ECONOMY_TECHS for lv in range(6, 10)]
    return [(1, "3=2=%d=%d" % (t, lv), prize(RESEARCH_PRIZE, 1 + lv // 3, 5 * lv)) for t, lv in steps]


# Fight tasks: training per troop, traps, monsters on the map, campaign zones.
TRAIN_TROOPS = ([80000 + j for j in range(6)] + [81000 + j for j in range(6)] + [82000 + j for j in range(10)]
                + [83000 + j for j in range(12)])
TRAIN_COUNTS = [100, 500, 1000, 5000, 10000]
TRAPS = [86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501]
TRAP_COUNTS = [100, 500, 2000]
MONSTER_LEVELS = range(1, 13)
MONSTER_COUNTS = [1, 5, 10]
CAMPAIGN_ZONES = list(range(300000, 300048))
FIGHT_PRIZE = [46002, 45000, 42003]


def fight_tasks():
    out = []
    for troop in TRAIN_TROOPS:
        for n, count in enumerate(TRAIN_COUNTS):
            out.append((3, "8=1=%d=%d" % (troop, count), prize([46002], 1 + n, 10 + 10 * n)))
    for trap in TRAPS:
        for n, count in enumerate(TRAP_COUNTS):
            out.append((3, "9=1=%d=%d" % (trap, count), prize([46002], 1 + n, 10 + 10 * n)))
    for lv in MONSTER_LEVELS:
        for count in MONSTER_COUNTS:
            out.append((3, "2=105=%d=%d" % (lv, count), prize(FIGHT_PRIZE[:1 + lv // 4], count, 5 * lv)))
    for n, zone in enumerate(CAMPAIGN_ZONES):
        out.append((3, "30=0=%d=1" % zone, prize([46002], 1 + n // 10, 10 + n)))
    return out


# Gathering on the world map: each resource to an amount ladder.
GATHER_KINDS = [357, 358, 359, 360, 341]
GATHER_AMOUNTS = [5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000]


def collection_tasks():
    return [(2, "5=%d=0=%d" % (kind, amount), prize([46002], 1 + n // 3, 10 + 5 * n))
            for kind in GATHER_KINDS for n, amount in enumerate(GATHER_AMOUNTS)]


# The first steps of a new player, recommended before everything else.
FIRST_STEPS = [
    (0, "3=0=21000=1"), (0, "3=0=20002=1"), (3, "8=1=80000=10"), (2, "5=357=0=1000"), (3, "2=105=1=1"),
    (0, "3=0=21001=1"), (0, "3=0=20009=1"), (1, "3=2=52000=1"), (3, "30=0=300000=1"), (0, "3=0=20008=1"),
]

# First task id of each block of the task line.
BLOCKS = [(60000, castle_tasks), (60034, construction_tasks), (60296, research_tasks), (60476, fight_tasks),
          (60754, collection_tasks)]
FIRST_STEP_ID = 61011


def chain_key(task_id, target):
    """Tasks of one chain share the goal but its count or level; the
    campaign zones form one chain, and so do the first steps."""
    if task_id >= FIRST_STEP_ID:
        return "first steps"
    if target.startswith("30="):
        return "campaign"
    return target.rsplit("=", 1)[0]


def task_line():
    """(task id, type, goal, prize) in id order."""
    line = []
    for first, block in BLOCKS:
        line += [(first + i, kind, target, reward) for i, (kind, target, reward) in enumerate(block())]
    line += [(FIRST_STEP_ID + i, kind, target, prize([46002, 90000], 1, 10))
             for i, (kind, target) in enumerate(FIRST_STEPS)]
    return line


def empire_tasks():
    rows = []
    last_of_chain = {}
    for task_id, kind, target, reward in task_line():
        key = chain_key(task_id, target)
        rows.append({"TaskID": task_id, "Type": kind, "PTID": last_of_chain.get(key, 0), "Target": target,
                     "Prize": reward})
        last_of_chain[key] = task_id
    return rows


# Where the jump of a task leads: training and trap tasks open the building
# that trains the troop, construction tasks the building below the target
# level (or an empty plot), research tasks the institute's research screen of
# the science's group; tasks on the map (gathering, monsters, zones) name no
# building.
TECH_SCREENS = [(COMBAT_TECHS, 1), (FORTIFICATION_TECHS, 2), (ECONOMY_TECHS, 3)]
TRAINING_BUILDING = {0: 20002, 1: 20002, 2: 20017, 3: 20017, 4: 20018, 5: 20018}
SPECIAL_TRAINING = {82006: 20002, 82009: 20002, 83008: 20002, 83009: 20002, 82007: 20017, 83006: 20017,
                    83010: 20017, 82008: 20018, 83007: 20018, 83011: 20018}


def jump_of(target):
    kind, first, second, count = (int(x) for x in target.split("="))
    if kind == 8:
        return SPECIAL_TRAINING.get(second, TRAINING_BUILDING.get(second % 10)), TOP_LEVEL, None
    if kind == 9:
        return 20001, TOP_LEVEL, None
    if kind == 3 and first == 0:
        return second, count, None
    if kind == 3 and first == 2:
        screen = next(s for techs, s in TECH_SCREENS if second in techs)
        return 20009, TOP_LEVEL, screen
    return 0, 0, None


TOP_LEVEL = 30
# The designers' rows name these tasks (row 12 also its building, level and
# research screen); the rest of the first 29 rows are the new player's first
# steps and the early construction of the city.
GIVEN_INDEX = {1: 61011, 2: 60312, 3: 60291, 4: 60145, 5: 61013, 12: 60441}


def task_index():
    line = {task_id: target for task_id, _, target, _ in task_line()}
    named = list(GIVEN_INDEX.values())
    early = [t for t in range(FIRST_STEP_ID, FIRST_STEP_ID + len(FIRST_STEPS)) if t not in named]
    early += [t for t in (60034, 60048, 60062, 60076, 60104, 60160, 60188, 60216, 60230, 60244, 60258,
                          60001, 60002, 60003, 60004, 60005, 60006, 60007) if t not in named]
    order = {}
    for index in range(1, 30):
        order[index] = GIVEN_INDEX[index] if index in GIVEN_INDEX else early.pop(0)
    # Every other task of the line follows, in id order, so that each has a
    # jump (training tasks must have one).
    listed = set(order.values())
    for task_id in sorted(line):
        if task_id not in listed:
            order[len(order) + 1] = task_id
    rows = []
    for index, task_id in order.items():
        building, level, screen = jump_of(line[task_id])
        if index == 12:
            building, level, screen = 20009, 30, 3
        rows.append({"Index": index, "TaskID": task_id, "BuildID": building, "Lv": level, "techType": screen})
    return rows


def battle_task_index():
    """67 fight tasks from 60476 to 60753 in steps of about four; 60507 and
    60512 stand twice (once more among the late tasks)."""
    ids = [60476 + round(i * (60753 - 60476) / 64) for i in range(65)]
    for must in (60507, 60512):
        if must not in ids:
            ids[min(range(len(ids)), key=lambda i: abs(ids[i] - must))] = must
    ids = sorted(set(ids))
    ids += [60507, 60512]
    return [{"Index": i + 1, "TaskID": t, "BuildID": "icon_attack", "Lv": 21} for i, t in enumerate(ids)]


RESOURCE_KINDS = [341, 357, 358, 359, 360]


def daily_quests():
    rows = []
    for i in range(11):
        amount = 500 + 25 * i
        rows.append({"Index": 65000 + i, "NeedTime": 175 + i,
                     "Result": [350, 900] + flat((r, amount) for r in RESOURCE_KINDS)})
    for i, kind in enumerate(RESOURCE_KINDS):
        rows.append({"Index": 65011 + i, "NeedTime": 180, "Result": [kind, 1200]})
    # From 65016 on: an item with hero experience and silver, richer with each
    # colour band of the daily task ids (blue, purple, orange, red).
    index = 65016
    for first, last, need, exp, silver, items in DAILY_BANDS:
        for n in range(last - first + 1):
            item, count = items[n % len(items)]
            rows.append({"Index": index, "NeedTime": need + n % 5, "Result": [350, exp, 341, silver, item, count]})
            index += 1
    return rows


DAILY_BANDS = [
    # first id, last id, quest time (plus 0 to 4 s), hero experience, silver, items
    (65016, 65029, 181, 1200, 1500, [(46002, 1), (96000, 1), (96001, 1), (97008, 1), (46001, 2), (90100, 1),
                                     (91100, 1)]),
    (65030, 65039, 600, 1800, 2500, [(46003, 1), (96500, 1), (96501, 1), (97009, 1), (92100, 1)]),
    (65040, 65049, 1800, 3000, 4000, [(46200, 1), (97011, 1), (97000, 1), (46003, 3), (93100, 1)]),
    (65050, 65054, 3600, 5000, 6000, [(46400, 1), (97001, 1), (98001, 1), (97007, 1), (96500, 2)]),
]


ALLIANCE_BANDS = [
    # first id, rows, hero experience, loyalty and fund, quest time, item quest time, first item
    (67000, 11, 900, 500, 180, None, None),
    (67500, 17, 1600, 2000, 600, 800, 55000),
    (68000, 17, 3000, 7500, 1800, 2000, 55500),
    (68500, 17, 5000, 25000, 3600, 4000, 56000),
]


def alliance_quests():
    rows = []
    for band, (first, count, exp, points, time, item_time, first_item) in enumerate(ALLIANCE_BANDS):
        for i in range(count):
            if i < 11:
                kind = RESOURCE_KINDS[i % 5]
                amount = (1000 + 250 * (i // 5)) * (band + 1)
                result = [350, exp, 362, points, 364, points, kind, amount]
                need = time
            else:
                result = [350, exp, 362, points, 364, points, first_item + (i - 11), 1]
                need = item_time
            rows.append({"Index": first + i, "NeedTime": need, "Result": result})
    return rows


ONLINE_ITEMS = [(90004, 1), (92001, 1), (46000, 3), (91001, 1), (93001, 1), (46001, 2)]


def online_quests():
    return [{"Index": 69000 + i, "NeedTime": 300 + 30 * i, "Result": list(ONLINE_ITEMS[i % len(ONLINE_ITEMS)])}
            for i in range(76)]


BUILDING_STEPS = [(21000, 1), (21001, 5), (21002, 8), (21003, 12), (20006, 16), (21000, 20), (21001, 23),
                  (21002, 25), (21003, 28), (20006, 30)]

# The achievements after the first: type, goal of each level (ten levels),
# gold per level, medal unlocked from level 3 (or none), and whether the
# server counts the goal up (1) or reads a state (0). Types 159, 160 and 164
# count each level afresh; the wall adds the lower levels' targets.
ACHIEVEMENTS = [
    (151, ["5=0=0=%d" % n for n in (300000, 1000000, 3000000, 10000000, 30000000, 60000000, 100000000,
                                    200000000, 500000000, 1000000000)], 30, 951, 1),
    (152, ["9=0=0=%d" % n for n in (100, 500, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000)], 20, 952, 1),
    (153, ["8=0=0=%d" % n for n in (100, 1000, 5000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000)],
     20, 953, 1),
    (154, ["0=0=0=%d" % n for n in (10, 50, 100, 300, 600, 1000, 2000, 3000, 5000, 10000)], 20, 954, 1),
    (155, ["6=0=0=%d" % n for n in (50000, 200000, 1000000, 5000000, 10000000, 30000000, 60000000, 100000000,
                                    200000000, 500000000)], 20, 955, 1),
    (156, ["7=0=0=%d" % n for n in (100, 1000, 5000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000)],
     20, 956, 1),
    (157, ["10=0=0=%d" % n for n in (100, 1000, 5000, 20000, 50000, 100000, 300000, 500000, 1000000, 3000000)],
     20, 957, 1),
    (158, ["3=0=20000=%d" % lv for lv in (5, 8, 11, 14, 17, 20, 23, 26, 30, 35)], 30, None, 0),
    (159, ["1=342=0=%d" % n for n in (100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000)], 10, None, 1),
    (160, ["2=104=0=%d" % n for n in (10, 50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000)], 10, None, 1),
    (161, ["3=0=20009=%d" % lv for lv in (3, 6, 9, 12, 15, 18, 21, 24, 27, 30)], 20, None, 0),
    (162, ["11=20002=%d=3" % lv for lv in (1, 5, 8, 12, 16, 20, 23, 25, 28, 30)], 20, None, 0),
    (163, ["11=21000=%d=5" % lv for lv in (1, 5, 8, 12, 16, 20, 23, 25, 28, 30)], 20, None, 0),
    (164, ["2=101=0=%d" % n for n in (1, 5, 10, 20, 50, 100, 200, 300, 500, 1000)], 10, None, 1),
    (165, ["2=102=0=%d" % n for n in (1, 5, 10, 20, 50, 100, 200, 300, 500, 1000)], 10, None, 1),
]


def achievement_row(aid, kind, lv, goal, gold, medal, counted):
    return {"AchievementID": aid, "Type": 4, "AchievementType": kind, "Lv": lv,
            "UnlockCond": 1 if lv == 1 else aid - 1, "ReachedCond": goal, "Reward": "342=0=%d" % (gold * lv),
            "UnlockMedal": [medal, lv - 2] if medal and lv >= 3 else None, "IsNeedAdd": counted}


def achievements():
    rows = []
    for lv, (building, level) in enumerate(BUILDING_STEPS, start=1):
        rows.append(achievement_row(66099 + lv, 150, lv, "11=%d=%d=3" % (building, level), 10, 950, 0))
    aid = 66110
    for kind, goals, gold, medal, counted in ACHIEVEMENTS:
        for lv, goal in enumerate(goals, start=1):
            rows.append(achievement_row(aid, kind, lv, goal, gold, medal, counted))
            aid += 1
    return rows


MEDAL_FRACTIONS = ["0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.1", "0.13", "0.15"]


# Medals and the bonus each adds: food production, gathering, trap building,
# training speed, troop attack, march speed, health and defence.
MEDALS = [(950, 417), (951, 422), (952, 412), (953, 401), (954, 432), (955, 421), (956, 410), (957, 411)]


def medals():
    rows = []
    for medal, prop in MEDALS:
        for lv in range(1, 11):
            rows.append({"AchievementMedalID": medal, "Lv": lv, "AddProperty": [prop, real(F(MEDAL_FRACTIONS[lv - 1]))]})
    return rows


def challenge_goals():
    goals = {4500: "11=21000=1=3"}
    for i, b in enumerate([20002, 20017, 20018]):
        goals[4501 + i] = "11=%d=1=2" % b
    for i, (t, n) in enumerate([(80000, 100), (80003, 25), (80005, 5)]):
        goals[4504 + i] = "8=1=%d=%d" % (t, n)
    for i, b in enumerate([21001, 21002, 21003, 20006]):
        goals[4507 + i] = "11=%d=3=3" % b
    for i, r in enumerate([357, 358, 359, 360, 341]):
        goals[4511 + i] = "5=%d=0=3000" % r
        goals[4529 + i] = "6=%d=0=10000" % r
    for i, tech in enumerate([52000, 52001, 52004, 52002, 52003]):
        goals[4516 + i] = "3=2=%d=2" % tech
    for i in range(3):
        goals[4521 + i] = "2=105=%d=1" % (i + 1)
    for i, tech in enumerate([51000, 51001, 51002]):
        goals[4524 + i] = "4=2=%d=1" % tech
    goals[4527] = "9=1=86000=60"
    goals[4528] = "9=1=86001=60"
    for task, tech in zip([4534, 4535, 4538, 4539, 4540, 4541], [50005, 50008, 50006, 50009, 50007, 50010]):
        goals[task] = "4=2=%d=1" % tech
    goals[4536] = "8=1=81001=1000"
    goals[4537] = "8=1=81000=1000"
    for i, (t, n) in enumerate([(81003, 250), (81002, 250), (81005, 50), (81004, 50), (80000, 50)]):
        goals[4542 + i] = "8=1=%d=%d" % (t, n)
    goals[4547] = "11=20000=3=1"  # the castle at level 3
    goals[4548] = "11=21000=3=3"
    goals[4549] = "30=0=300031=1"
    goals[4550] = "30=0=300047=1"
    return [{"TaskID": t, "Target": goals[t], "Prize": "500=0=0"} for t in sorted(goals)]


SOLO = [(4001, "0=0=0=1", 2), (4002, "1=342=0=1", 10), (4003, "2=101=0=1", 300), (4004, "2=102=0=1", 100),
        (4006, "2=104=0=1", 20), (4007, "5=341=0=1000", 10), (4008, "5=357=0=1000", 10),
        (4009, "5=358=0=1000", 10), (4010, "5=359=0=1000", 10), (4011, "5=360=0=1000", 10),
        (4012, "6=341=0=1000", 20), (4013, "6=357=0=1000", 20), (4014, "6=358=0=1000", 20),
        (4015, "6=359=0=1000", 20), (4016, "6=360=0=1000", 20), (4017, "7=0=210=1", 1), (4018, "7=0=211=1", 5),
        (4019, "7=0=212=1", 10), (4020, "7=0=213=1", 20), (4021, "8=0=210=1", 1), (4022, "8=0=211=1", 5),
        (4023, "8=0=212=1", 10), (4024, "8=0=213=1", 20), (4025, "9=0=210=1", 1), (4026, "9=0=211=1", 5),
        (4027, "9=0=212=1", 10), (4028, "9=0=213=1", 20), (4029, "10=0=0=1", 2)]

ACTIVENESS = {64000: ("14=0=0=1", 30, 1), 64001: ("15=0=0=1", 20, 1), 64002: ("2=105=0=1", 2, 5),
              64003: ("7=0=0=30", 10, 1), 64004: ("2=104=0=1", 4, 5), 64005: ("5=357=0=25000", 15, 1),
              64006: ("5=358=0=25000", 15, 1), 64007: ("5=359=0=25000", 15, 1), 64008: ("5=360=0=25000", 15, 1),
              64009: ("5=341=0=25000", 15, 1), 64010: ("8=2=270=100", 1, 5), 64011: ("8=2=271=100", 2, 5),
              64012: ("8=2=272=100", 3, 5), 64013: ("44=1=2604=1", 20, 2), 64014: ("44=1=2605=1", 1, 10),
              64015: ("46=0=0=1", 2, 5), 64016: ("40=0=0=5000", 30, 1), 64017: ("41=0=0=20000", 30, 1),
              64018: ("42=0=0=1", 1, 20), 64019: ("43=0=0=1", 1, 20)}
ACTIVENESS_ORDER = list(range(64000, 64013)) + [64016, 64017, 64018, 64014, 64013, 64015, 64019]


# Kinds of newcomer event (the numbers of WholeDefine.NewPlayerAct).
EVENT_CITY, EVENT_LOGIN, EVENT_MONEY, EVENT_POW, EVENT_ZONE = 1, 2, 3, 4, 5

# The stages after the castle-level ones: kind, goal values, and the reward
# of each stage as (gold, [(item, count), ...]); quality rises through
# normal, high and super over each kind's stages.
NEWCOMER_KINDS = [
    (EVENT_LOGIN, list(range(1, 16)), lambda n: (100 + 50 * n, [(46002, 1 + n // 3), (90001, 1), (92000, 1)])),
    (EVENT_POW, [5000, 10000, 20000, 40000, 70000, 100000, 150000, 200000, 300000, 500000],
     lambda n: (200 + 100 * n, [(46003, 1 + n // 2), (96000, 1)])),
    (EVENT_MONEY, [100, 300, 600, 1000, 2000, 3000, 5000, 10000],
     lambda n: (300 + 200 * n, [(46200, 1 + n // 2), (97008, 1 + n // 3)])),
    (EVENT_ZONE, [300004, 300009, 300014, 300019, 300024, 300029, 300034, 300039, 300044, 300047],
     lambda n: (150 + 100 * n, [(46002, 2 + n), (91000, 1)])),
]


def quality(n, stages):
    return 1 + (3 * n) // stages


def castle_stage_quality(level):
    """Every third castle stage is high, the last one super."""
    return 3 if level == 15 else 2 if level % 3 == 0 else 1


def newcomer_stages():
    rows = [{"ID": 6000 + i, "Type": EVENT_CITY, "Stage": [i + 1, i + 1], "Value": i + 1, "BuffID": 20,
             "Reward": [342, 500, 90001, 1, 92000, 1], "quality": castle_stage_quality(i + 1)} for i in range(15)]
    for kind, values, reward in NEWCOMER_KINDS:
        for n, value in enumerate(values):
            gold, items = reward(n)
            rows.append({"ID": 6000 + len(rows), "Type": kind, "Stage": [n + 1, n + 1], "Value": value,
                         "BuffID": 20, "Reward": [342, gold] + flat(items), "quality": quality(n, len(values))})
    return rows


def tables():
    return {
        "L_Task": empire_tasks(),
        "L_TaskIndex": task_index(),
        "L_BattleTaskIndex": battle_task_index(),
        "L_DailyQuest": daily_quests(),
        "L_AllianceQuest": alliance_quests(),
        "L_OnlineQuest": online_quests(),
        "L_QuestRefresh": [{"Index": 0, "Cond": [102001, 1], "NeedTime": 21600, "BaseCount": 5},
                           {"Index": 1, "Cond": [102002, 1], "NeedTime": 21600, "BaseCount": 6}],
        "L_Achievement": achievements(),
        "L_AchievementMedal": medals(),
        "L_ChallengeTask": challenge_goals(),
        "L_SoloEvent": [{"TaskID": t, "Target": g, "Prize": "500=0=%d" % p} for t, g, p in SOLO],
        "L_AllianceActivenessTask": [
            {"TaskID": t, "Type": 600, "UnlockCond": None, "ReachedCond": ACTIVENESS[t][0],
             "Reward": "372=0=%d" % ACTIVENESS[t][1], "MaxCount": ACTIVENESS[t][2]} for t in ACTIVENESS_ORDER],
        "L_NewEvent": newcomer_stages(),
    }
