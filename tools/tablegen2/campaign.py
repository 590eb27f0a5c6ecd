"""The first zones of the campaign."""
from tablewriter import row

FIRST_ZONE, FIRST_CHAPTER = 300000, 310000
# (troop type, count) per zone; every troop at level 1.
ZONE_TROOPS = [
    [(80000, 6)], [(80000, 20)], [(80000, 43)],
    [(80000, 39), (80001, 39)], [(80000, 63), (80001, 63)], [(80000, 94), (80001, 94)],
    [(80000, 87), (80001, 87), (80002, 30)],
]
# food, wood, stone, ore, silver of the first zone; each grows by 150 a zone.
FIRST_REWARD = [(357, 600), (358, 500), (359, 500), (360, 400), (341, 400)]


def zone_chapter():
    rows = []
    for k, troops in enumerate(ZONE_TROOPS):
        zone = FIRST_ZONE + k
        drops = [n for good, amount in FIRST_REWARD for n in (good, amount + 150 * k, 1)]
        rows.append(row(ZoneID=zone, ChapterID=FIRST_CHAPTER,
                        UnlockCond=None if k == 0 else [1, zone - 1],
                        EnterCond=[346, 2], SweepCond=[346, 2],
                        TroopList=[n for troop, count in troops for n in (troop, 1, count)],
                        BaseReward=[drops], Vitality=16, Type=0, ExpRatio=0.1))
    return rows


TABLES = {"L_ZoneChapter": zone_chapter}
