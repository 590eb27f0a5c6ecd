"""Task, quest, achievement, challenge and event task tables."""
from fractions import Fraction as F

from cells import real, flat

# The empire task line: castle levels 2 to 17. Each reward gives four items
# and gold.
TASK_PRIZE_ITEMS = [90001, 92000, 91000, 93000]


def empire_tasks():
    rows = []
    for i in range(16):
        task_id = 60000 + i
        count = 1 + (i * 11) // 15              # one to twelve of each item
        gold = 10 + (i * 25) // 15              # 10 to 35 gold
        prize = ",".join("%d=0=%d" % (item, count) for item in TASK_PRIZE_ITEMS) + ",342=0=%d" % gold
        rows.append({"TaskID": task_id, "Type": 0, "PTID": 0 if i == 0 else task_id - 1,
                     "Target": "3=0=20000=%d" % (i + 2), "Prize": prize})
    return rows


def task_index():
    # The rows whose content is set; the others come with the rest of the
    # empire task line.
    given = {1: 61011, 2: 60312, 3: 60291, 4: 60145, 5: 61013}
    rows = [{"Index": i, "TaskID": t, "BuildID": 0, "Lv": 0, "techType": None} for i, t in given.items()]
    rows.append({"Index": 12, "TaskID": 60441, "BuildID": 20009, "Lv": 30, "techType": 3})
    return rows


RESOURCE_KINDS = [341, 357, 358, 359, 360]


def daily_quests():
    rows = []
    for i in range(11):
        amount = 500 + 25 * i
        rows.append({"Index": 65000 + i, "NeedTime": 175 + i,
                     "Result": [350, 900] + flat((r, amount) for r in RESOURCE_KINDS)})
    for i, kind in enumerate(RESOURCE_KINDS):
        rows.append({"Index": 65011 + i, "NeedTime": 180, "Result": [kind, 1200]})
    return rows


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


def achievements():
    kinds = [21000, 21001, 21002, 21003, 20006]
    levels = [1, 5, 8, 12, 16, 20, 23, 25, 28, 30]
    rows = []
    for lv in range(1, 11):
        aid = 66099 + lv
        rows.append({"AchievementID": aid, "Type": 4, "AchievementType": 150, "Lv": lv,
                     "UnlockCond": 1 if lv == 1 else aid - 1,
                     "ReachedCond": "11=%d=%d=3" % (kinds[(lv - 1) % 5], levels[lv - 1]),
                     "Reward": "342=0=%d" % (10 * lv),
                     "UnlockMedal": [950, lv - 2] if lv >= 3 else None, "IsNeedAdd": 0})
    rows.append({"AchievementID": 66110, "Type": 4, "AchievementType": 151, "Lv": 1, "UnlockCond": 1,
                 "ReachedCond": "5=0=0=300000", "Reward": "342=0=30", "UnlockMedal": None, "IsNeedAdd": 1})
    return rows


MEDAL_FRACTIONS = ["0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.1", "0.13", "0.15"]


def medals():
    rows = []
    for medal, prop, levels in [(950, 417, 10), (951, 422, 10), (952, 412, 7)]:
        for lv in range(1, levels + 1):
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
    goals[4547] = "3=0=20000=3"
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


def newcomer_stages():
    return [{"ID": 6000 + i, "Type": 1, "Stage": [i + 1, i + 1], "Value": i + 1, "BuffID": 20,
             "Reward": [342, 500, 90001, 1, 92000, 1], "quality": 1} for i in range(15)]


def tables():
    return {
        "L_Task": empire_tasks(),
        "L_TaskIndex": task_index(),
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
