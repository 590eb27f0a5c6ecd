"""Event tables that ship unread."""
from datetime import datetime, timedelta

from cells import triples

EVENT_LISTS = {
    1: [4002, 4025, 4007, 4008, 4009, 4010, 4011],
    2: [4007, 4008, 4009, 4010, 4011],
    3: [4025, 4026, 4027, 4028],
    4: [4001, 4021, 4022, 4023, 4024],
    5: [4006] + list(range(4012, 4021)) + [4029],
    6: 4003,
    7: list(range(4030, 4040)),
}

PERSONAL_THRESHOLDS = [(300, 800, 1500), (500, 1000, 2000), (700, 1400, 2500), (800, 1600, 3000),
                       (900, 1800, 3500), (1000, 2000, 4000), (1500, 3000, 5000)]
ALLIANCE_THRESHOLDS = [(9000, 24000, 45000), (10000, 20000, 40000), (14000, 28000, 50000), (16000, 32000, 60000),
                       (18000, 36000, 70000), (20000, 40000, 80000), (30000, 60000, 100000)]
PRIZES = [[46002, 5], [90001, 3, 92000, 3, 91000, 3],
          [90001, 5, 92000, 5, 91000, 5, 93000, 5, 94002, 5, 46003, 5]]


def schedule(first_id):
    start = datetime(2015, 2, 10)
    rows = []
    for day in range(16):
        n = day % 7 + 1
        rows.append({"activityID": first_id + n - 1,
                     "BeginTime": (start + timedelta(days=day)).strftime("%Y-%m-%d %H:%M:%S"),
                     "length": 86400, "EventList": EVENT_LISTS[n]})
    return rows


def activation(first_id, thresholds):
    rows = []
    for i, steps in enumerate(thresholds):
        for points, prize in zip(steps, PRIZES):
            rows.append({"ActivityID": first_id + i, "Activation": points, "Prize": list(prize)})
    return rows


LIMIT_CHALLENGE = [
    (6000, None, 900, 4500, [342, 300, 46002, 2, 46000, 5]),
    (6001, 6000, 1800, list(range(4501, 4507)), [342, 500, 46005, 3, 46002, 5]),
    (6002, 6001, 3600, list(range(4507, 4511)), [342, 700, 46005, 3, 46002, 5]),
    (6003, 6002, 7200, list(range(4511, 4516)), [342, 1000, 46005, 3, 46002, 5]),
    (6004, 6003, 14400, list(range(4516, 4521)), [342, 1200, 46005, 5, 46003, 5, 46002, 5]),
    (6005, 6004, 43200, list(range(4521, 4524)), [342, 1500, 46005, 3, 46002, 5]),
    (6010, 6005, 64800, 4549, [342, 1600, 46005, 4, 46002, 6]),
    (6006, 6010, 86400, list(range(4524, 4529)), [342, 1800, 46005, 8, 46003, 10, 46002, 15]),
    (6007, 6006, 86400, list(range(4529, 4534)), [342, 2000, 46005, 5, 46003, 5, 46002, 5]),
    (6011, 6007, 172800, 4550, [345, 2000, 46005, 8, 46003, 8, 46002, 8]),
    (6008, 6011, 259200, [4535, 4537], [342, 2100, 45000, 1, 41000, 1, 47400, 3]),
    (6009, 6008, 604800, [4538, 4540, 4542, 4544], [342, 2400, 46200, 1, 46005, 10, 46003, 10]),
]

MAILS = [
    "恭喜指挥官！您的基地已升至2级，城市建设步入正轨。我们为您准备了一份补给，请在附件中查收。"
    "继续发展您的基地，招募更多部队，扩大您的影响力，我们期待您在这片土地上创造属于自己的传奇。",
    "恭喜指挥官！您的基地已升至3级，城市日渐繁荣。我们为您准备了一份补给，请在附件中查收。"
    "请继续提升建筑等级、研究科技、训练部队，为即将到来的挑战做好准备，祝您在征途中所向披靡。",
    "指挥官您好！您正处于新手保护期内，其他玩家无法攻击或侦察您的城市。保护期结束前请抓紧时间"
    "发展经济、建造防御、训练部队。我们为您准备了一份补给，请在附件中查收，祝您早日成为一方霸主。",
]


# The mails after the first three: the base reaching further levels
# (trigger 22 with the level), each with a richer supply.
BASE_MAILS = [
    (4, [(46002, 5), (90100, 1), (91100, 1)],
     "恭喜指挥官！您的基地已升至4级，城墙与兵营日益坚固。我们为您送上一份资源补给，请在附件中查收。"
     "建议尽快升级农田与伐木场，保证粮食和木材充足，为扩充军队打下坚实的基础。"),
    (5, [(46003, 2), (92100, 1), (93100, 1)],
     "恭喜指挥官！您的基地已升至5级，现在可以创建或加入联盟了。我们为您准备了一份补给，请在附件中查收。"
     "与盟友并肩作战、互相帮助，能让您的城市发展得更快，也能在战争中守护彼此。"),
    (6, [(46003, 3), (96000, 1), (97008, 1)],
     "恭喜指挥官！您的基地已升至6级，英雄们期待着更多的历练。我们为您准备了一份补给，请在附件中查收。"
     "记得让英雄出征讨伐野怪、积累经验，并在研究院中研究新的科技，提升部队的战斗力。"),
    (8, [(46200, 1), (96001, 1), (97008, 2)],
     "恭喜指挥官！您的基地已升至8级，您的名字开始在王国中流传。我们为您准备了一份补给，请在附件中查收。"
     "请加固城墙、建造陷阱，提防来自四面八方的敌人，同时别忘了储备足够的资源。"),
    (10, [(46200, 2), (96500, 1), (97009, 1)],
     "恭喜指挥官！您的基地已升至10级，监狱已经可以建造。我们为您准备了一份丰厚的补给，请在附件中查收。"
     "抓获来犯的敌方英雄可以震慑对手，也能为您的城市赢得宝贵的增益，祝您战无不胜。"),
    (15, [(46400, 1), (96501, 1), (98001, 1)],
     "恭喜指挥官！您的基地已升至15级，英雄墓地已经可以建造。我们为您准备了一份丰厚的补给，请在附件中查收。"
     "阵亡的英雄可以在墓地中复活，请善待每一位追随您的英雄，带领他们走向胜利。"),
    (20, [(46401, 1), (97011, 1), (98001, 2)],
     "恭喜指挥官！您的基地已升至20级，您已是王国中举足轻重的领主。我们为您送上一份厚礼，请在附件中查收。"
     "王座之争即将来临，请与盟友一同集结力量，为夺取王座、统领王国做好万全的准备。"),
]


def operate_events():
    triggers = [[22, 2, 3, 3], [22, 3, 3, 3], [23, 0, 3, 3]]
    goods = [[(46002, 2)], [(46002, 5)], [(46001, 1)]]
    mails = list(MAILS)
    for level, supply, text in BASE_MAILS:
        triggers.append([22, level, 3, 3])
        goods.append(supply)
        mails.append(text)
    return [{"EventID": 101 + i, "TriggerCond": triggers[i], "Cond": None, "RemainTime": 0,
             "Result": triples(goods[i]), "isAutoLoad": 0, "isMail": 1, "mailContent": mails[i], "eventType": 0}
            for i in range(len(mails))]


def time_slices():
    slices = [(3, 1, "2000-10-10 00:00:00", "2020-10-20 00:00:00", "充值返利"),
              (18, 1, "2015-02-10 00:00:00", "2015-02-25 23:59:59", "地精兑换商店"),
              (19, 4, "2015-02-10 00:00:00", "2015-02-11 00:00:00", "回归奖励（一天）"),
              (20, 4, "2015-02-10 00:00:00", "2015-02-14 00:00:00", "回归奖励（三天）"),
              (21, 4, "2015-02-10 00:00:00", "2015-02-19 00:00:00", "回归奖励（五天）")]
    return [{"SliceID": s, "SliceType": t, "BeginTime": b, "EndTime": e, "Hint": h, "Reward": None,
             "ModuleIDList": None} for s, t, b, e, h in slices]


def tables():
    return {
        "L_Solo_Activity": schedule(11),
        "L_AllianceActivity": schedule(21),
        "L_ActivationReward": activation(11, PERSONAL_THRESHOLDS),
        "L_AllianceActivationReward": activation(21, ALLIANCE_THRESHOLDS),
        "L_LimitChallenge": [{"ID": sid, "Trigger": [1, 0, 0] if prev is None else [2, prev, 0], "Rate": 1,
                              "Interval": interval, "FailReset": 1, "ListID": tasks, "Reward": reward}
                             for sid, prev, interval, tasks, reward in LIMIT_CHALLENGE],
        "L_LimitDrop": [{"LimitType": 48, "SourceID": 300015, "LimitObject": [55000, 5]},
                        {"LimitType": 48, "SourceID": 300031, "LimitObject": [55001, 5]}],
        "L_OperateEvent": operate_events(),
        "L_TimeSlice": time_slices(),
        "L_OrderLevel": [{"Index": i + 1, "MinLv": 1, "MaxLv": m} for i, m in enumerate([50, 60, 80, 99])],
        "L_RedPackPrize": [{"lv": lv, "money": money, "count": 20} for lv, money in
                           zip([5, 10, 15, 20, 23, 25, 27, 30], [200, 500, 800, 1000, 1200, 1500, 1800, 2400])],
    }
