"""Fortress levels and donations, the alliance turret and the throne war titles."""
from tablewriter import row

DONATION_RESOURCES = [357, 358, 359, 360]          # food, wood, stone, ore in turn
NORMAL_AMOUNT = [3000, 5000, 8000, 12000, 15000]    # per band of four levels
MIDDLE_GOLD = [50, 80, 100, 150, 200]
MIDDLE_REWARD = [(1000, 10), (1500, 15), (2000, 20), (3000, 30), (4000, 40)]


def normal_reward(level):
    tier = max(1, (level - 1) // 4)      # 1 up to level 8, then one more per band of four
    return [364, 100 * tier, 375, tier]


def fortress_donate():
    rows = []
    for level in range(1, 21):
        band = (level - 1) // 4
        fund, coins = MIDDLE_REWARD[band]
        rows.append(row(FortressLv=level,
                        NormalCond=[DONATION_RESOURCES[(level - 1) % 4], NORMAL_AMOUNT[band]],
                        NormalAddExp=100, MiddleCond=[342, MIDDLE_GOLD[band]], MiddleAddExp=1000,
                        NormalReward=normal_reward(level), MiddleReward=[364, fund, 375, coins]))
    return rows


FORTRESS_TOP = 20


def fortress_base_config():
    rows = []
    for level in range(1, FORTRESS_TOP + 1):
        defenders = 50000 + 25000 * (level - 1)
        rows.append(row(FotressLv=level,
                        NeedExp=0 if level == FORTRESS_TOP else 95238 * level * (level + 1) // 2,
                        MaxHelpCount=3500000 * level, FortressCountLimit=1 + (level - 1) // 8,
                        BuyCountLimit=level // 2, BatteryCountLimit=1 + (level - 1) // 5,
                        DailyWelfare=[364, 50 * level, 375, 50 * level], UnitYield=[375, 1],
                        ProtectedTime=14400 + 3600 * (level - 1), NpcRecroveyPrectent=0.25,
                        ArmyCoinTime=3600, FortressCoinTime=86400, NPCRecroveryTime=3600,
                        npcTroops=[n for t in (83000, 83003, 83005) for n in (t, 1, defenders)],
                        SphereRange=4, SuperResourceCountLimit=1,
                        TurretLvLimit=min(10, max(0, level - 2)), SuperResourceLvLimit=level))
    return rows


def turret_base_config():
    return [row(turretLv=level,
                npcTroopList=[n for t in range(6) for n in (83000 + t, 1, 100 * level)],
                lifetime=43200 + 7200 * (level - 1), attackTime=14400,
                range=2 if level <= 6 else 3, cost=[364, 100000, 342, 10000])
            for level in range(1, 11)]


def throne_war_title():
    rows = [row(TitleID=900, BuffItemID=45028, Count=1, Level=1)]
    rows += [row(TitleID=901 + k, BuffItemID=45010 + k, Count=1, Level=2) for k in range(8)]
    rows += [row(TitleID=909 + k, BuffItemID=45020 + k, Count=1, Level=3) for k in range(8)]
    return rows


def throne_war_honor():
    rows = [row(HonorID=3000 + k, BuffItem=45010 + k, Count=1) for k in range(8)]
    rows += [row(HonorID=3011 + k, BuffItem=45020 + k, Count=1) for k in range(8)]
    return rows


TABLES = {
    "L_FortressBaseConfig": fortress_base_config,
    "L_FortressDonate": fortress_donate,
    "L_TurretBaseConfig": turret_base_config,
    "L_ThroneWarTitle": throne_war_title,
    "L_ThroneWarHonor": throne_war_honor,
}
