"""The campaign zones: twelve story chapters of sixteen zones, then the
explore chapters."""
from tablewriter import row

FIRST_ZONE, FIRST_CHAPTER = 300000, 310000
STORY_CHAPTERS, ZONES_PER_CHAPTER = 12, 16
# (troop type, count) per zone; every troop at level 1.
ZONE_TROOPS = [
    [(80000, 6)], [(80000, 20)], [(80000, 43)],
    [(80000, 39), (80001, 39)], [(80000, 63), (80001, 63)], [(80000, 94), (80001, 94)],
    [(80000, 87), (80001, 87), (80002, 30)],
]
# food, wood, stone, ore, silver of the first zone; each grows by 150 a zone.
FIRST_REWARD = [(357, 600), (358, 500), (359, 500), (360, 400), (341, 400)]
TIER_BASES = [80000, 81000, 82000, 83000]
# Explore chapters: (chapter, building and level that open it, plays per zone).
EXPLORE_CHAPTERS = [(319000, (20000, 10), 3), (319001, (20009, 15), 3), (319002, (20000, 20), 2)]
ZONES_PER_EXPLORE = 5
FIRST_EXPLORE_ZONE = 301000


def resource_drops(z):
    return [n for good, amount in FIRST_REWARD for n in (good, amount + 150 * z, 1)]


def army_of(z):
    """The enemy of zone z (counted over the whole story): a tier by chapter
    band, more types and troops zone by zone."""
    if z < len(ZONE_TROOPS):
        return ZONE_TROOPS[z]
    chapter = z // ZONES_PER_CHAPTER
    tier = min(3, chapter // 3)
    total = 204 + 60 * (z - 6) + 2 * (z - 6) ** 2
    types = 3 if z % ZONES_PER_CHAPTER < 8 else 4 if z % ZONES_PER_CHAPTER < 14 else 6
    return [(TIER_BASES[tier] + k, total // types) for k in range(types)]


def troop_level_of(z):
    return 1 if z < len(ZONE_TROOPS) else 1 + (z // ZONES_PER_CHAPTER) % 3


def item_drops(z):
    """Every fourth zone drops troop pieces of the chapter's tier, every eighth
    a hero piece."""
    import items
    drops = []
    tier = min(3, (z // ZONES_PER_CHAPTER) // 3)
    if z % 4 == 3:
        drops += [items.piece_of(TIER_BASES[tier] + (z // 4) % 6), 1, 0.2]
    if z % 8 == 7:
        drops += [58000 + (z // 8) % 8, 1, 0.1]
    return drops


def zone_row(zone, chapter, unlock, z, troop_level, vitality, explore_plays=None):
    army = army_of(z)
    rewards = [resource_drops(z)]
    if z >= len(ZONE_TROOPS) and item_drops(z):
        rewards.append(item_drops(z))
    return row(ZoneID=zone, ChapterID=chapter, UnlockCond=unlock,
               EnterCond=[346, vitality], SweepCond=[346, vitality],
               TroopList=[n for troop, count in army for n in (troop, troop_level, count)],
               BaseReward=rewards, Vitality=16, Type=0, exploreNum=explore_plays, ExpRatio=0.1)


def story_zones():
    rows = []
    for z in range(STORY_CHAPTERS * ZONES_PER_CHAPTER):
        chapter_no, k = divmod(z, ZONES_PER_CHAPTER)
        zone = FIRST_ZONE + z
        if z == 0:
            unlock = None
        elif k == 0:
            unlock = [1, FIRST_CHAPTER + chapter_no - 1]    # the chapter before must be passed
        else:
            unlock = [1, zone - 1]
        rows.append(zone_row(zone, FIRST_CHAPTER + chapter_no, unlock, z, troop_level_of(z),
                             2 + chapter_no // 4))
    return rows


def explore_zones():
    rows = []
    for e, (chapter, opened_by, plays) in enumerate(EXPLORE_CHAPTERS):
        for k in range(ZONES_PER_EXPLORE):
            z = 60 + 40 * e + 8 * k       # as strong as a story zone of the same band
            rows.append(zone_row(FIRST_EXPLORE_ZONE + 100 * e + k, chapter, list(opened_by), z,
                                 troop_level_of(z), 5, plays))
    return rows


def zone_chapter():
    return story_zones() + explore_zones()


TABLES = {"L_ZoneChapter": zone_chapter}
