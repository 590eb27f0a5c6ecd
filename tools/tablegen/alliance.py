"""Alliance tables."""
from cells import flat

UPGRADE_EXP = [50000, 80000, 120000, 160000, 200000, 250000, 300000, 370000, 430000, 500000]

DONATE_RESOURCE = {59000: 357, 59001: 341, 59002: 358, 59003: 359, 59004: 360, 59005: 358, 59006: 357,
                   59007: 359, 59008: 360, 59010: 341, 59011: 357}

BUFF_COSTS = {59002: (42060, 358, 60000), 59003: (42062, 359, 60000), 59004: (42064, 360, 60000),
              59005: (42066, 358, 60000), 59006: (42068, 357, 80000), 59007: (42070, 359, 60000),
              59008: (42072, 360, 60000)}


def alliance_base():
    return {str(lv): {"HeadCount": str(80 + 2 * lv), "ViceCount": "5", "EliteCount": str(79 + 2 * lv),
                      "MemberCount": str(79 + 2 * lv)} for lv in range(1, 11)}


def technology():
    """Ten levels of every science that takes donations, on the one
    experience ladder of the given sciences."""
    rows = []
    for science in sorted(DONATE_RESOURCE):
        for lv in range(1, 11):
            rows.append({"Index": science, "Lv": lv, "Unlockcond": [1000, 1] if lv == 1 else [science, lv - 1],
                         "UpgradeCond": UPGRADE_EXP[lv - 1]})
    return rows


def technology_buffs():
    rows = []
    for science in sorted(DONATE_RESOURCE):
        if science in BUFF_COSTS:
            item, resource, amount = BUFF_COSTS[science]
            rows.append({"TechnologyID": science, "NormalBuff": item, "NormalBuffCond": [resource, amount, 362, 5000],
                         "SuperBuff": item + 1, "SuperBuffCond": [342, 500, 362, 15000]})
        else:
            rows.append({"TechnologyID": science, "NormalBuff": 0, "NormalBuffCond": None, "SuperBuff": 0,
                         "SuperBuffCond": None})
    return rows


def donations():
    return [{"Index": s, "NormalDonateConsume": [r, 3000, 1], "MiddleDonateConsume": [r, 10000, 0.5, 342, 50, 0.5],
             "SuperDonateConsume": [r, 20000, 0.5, 342, 100, 0.5], "NormalReward": [362, 500],
             "MiddleReward": [362, 1000], "SuperReward": [362, 2000], "NormalAcquireExp": 10,
             "MiddleAcquireExp": 40, "SuperAcquireExp": 100} for s, r in sorted(DONATE_RESOURCE.items())]


def ladder(column, steps):
    return [{column: threshold, "Reward": reward} for threshold, reward in steps]


def tables():
    return {
        "L_AllianceBase": alliance_base(),
        "L_CreateAllianceCond": [{"CityLv": lv, "CanCreate": 0 if lv < 5 else 1, "Cond": [342, 0]}
                                 for lv in range(1, 36)],
        "L_AllianceGiftData": [{"lv": lv, "exp": exp, "giftCount": count, "reward": None} for lv, exp, count in
                               [(1, 1500, 1), (2, 5000, 2), (3, 10000, 3), (4, 17500, 4), (5, 30000, 5),
                                (6, 50000, 6), (7, 75000, 7), (8, 100000, 8), (9, 150000, 10)]],
        "L_AllianceLoginReward": ladder("LoginMemberCount", [
            (1, [342, 10]), (30, [342, 10, 46002, 5]), (50, [342, 20, 46200, 1])]),
        "L_AllianceActivenessReward": ladder("Point", [
            (50, flat((r, 30000) for r in (357, 358, 359, 360))), (100, [97008, 1]), (160, [362, 10000, 364, 10000]),
            (230, [46002, 5, 46003, 5, 46005, 3, 46200, 1]), (300, [342, 500, 97520, 1])]),
        "L_AllianceLoyalReward": ladder("Point", [
            (3000, [41000, 1, 46002, 3, 90000, 1, 93000, 1]), (10000, [97520, 1, 46003, 3, 90000, 3, 91000, 3]),
            (50000, [97520, 3, 46005, 5, 90000, 5, 92000, 5, 91000, 5])]),
        "L_AllianceWelfareBoxReward": ladder("Index", [(1, [342, 200, 97501, 1, 97520, 1])]),
        "L_AllianceTechnology": technology(),
        "L_AllianceTechnologyAddBuff": technology_buffs(),
        "L_AllianceTechnologyDonate": donations(),
        "L_RedPackData": [{"Limit": 10000, "MinCount": 3, "MaxCount": 50, "VipLimit": 5, "Mult": 2, "Time": 86400}],
    }
