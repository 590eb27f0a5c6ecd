"""The research tree: every technology of the five research pages by level."""
from tablewriter import frac, row

FOOD, WOOD, ORE, STONE, SILVER = 357, 358, 360, 359, 341
INSTITUTE = 20009

# The research pages in display order: (category, technology ids).
PAGES = [
    (2607, list(range(51000, 51010))),
    (2608, [52000, 52001, 52004, 52002, 52005, 52003, 52006, 52007, 52008]),
    (2606, [50000, 50001, 50002, 50003, 50004, 50008, 50006, 50007, 50011, 50013, 50012, 50017,
            50015, 50016, 50020, 50024, 50022, 50023]),
    (2624, list(range(50027, 50037))),
    (2625, list(range(52009, 52018))),
]
# Technologies that unlock something rather than add a percentage.
UNLOCK_TECHS = [50005, 50006, 50007, 50008, 50010, 50014, 50015, 50016, 50017, 50018, 50019,
                51001, 51002, 51004, 51005, 51006, 51007, 51008, 51009, 50022, 50023, 50024, 50036]
# Army technologies that no page lists (tasks and the unlock list name them)
# stand after the army page's last one.
HIDDEN_ARMY_TECHS = [50005, 50009, 50010, 50014, 50018, 50019, 50021, 50025, 50026]

# The given technology's costs (food, wood, ore, stone, silver) and times by level.
GIVEN_COSTS = [
    (3223, 3112, 2978, 2821, 13515), (9542, 9712, 9635, 9230, 39622),
    (14227, 14521, 14110, 13727, 85132), (36587, 35579, 34356, 33567, 212541),
    (77954, 78325, 77563, 76152, 492480), (122865, 121151, 124561, 111854, 810567),
    (187623, 183255, 186552, 178331, 1125751), (273600, 275421, 263589, 251669, 1641600),
]
GIVEN_TIMES = [120, 1800, 8640, 25920, 51840, 86400, 129600, 172800]
# Levels 9 and 10 continue the given progression.
COSTS = GIVEN_COSTS + [(398000, 391500, 385200, 379900, 2388000), (575000, 566300, 558400, 549100, 3450000)]
TIMES = GIVEN_TIMES + [216000, 259200]
TOP_LEVEL = 10
UNLOCK_TOP_LEVEL = 3

# The bonus of each percentage technology and its gain per level.
BONUSES = {
    50000: (401, 0.005), 50001: (401, 0.01), 50002: (402, 0.01), 50003: (403, 0.01),
    50004: (404, 0.01), 50011: (406, 0.01), 50013: (407, 0.01), 50012: (408, 0.01),
    50020: (410, 0.01), 50009: (420, 0.02), 50021: (411, 0.01), 50025: (432, 0.01),
    50026: (421, 0.01),
    51000: (411, 0.01), 51003: (413, 0.01),
    52000: (417, 0.02), 52001: (419, 0.02), 52004: (416, 0.02), 52002: (418, 0.02),
    52005: (425, 0.02), 52003: (422, 0.02), 52006: (415, 0.01), 52007: (424, 0.01),
    52008: (420, 0.02),
    50027: (451, 0.01), 50028: (452, 0.01), 50029: (463, 0.01), 50030: (426, 0.01),
    50031: (438, 0.01), 50032: (437, 0.01), 50033: (431, 0.01), 50034: (458, 0.01),
    50035: (465, 0.01),
    52009: (415, 0.01), 52010: (424, 0.01), 52011: (437, 0.01), 52012: (438, 0.01),
    52013: (423, 0.02), 52014: (464, 0.02), 52015: (462, 0.01), 52016: (427, 0.01),
    52017: (421, 0.01),
}


def category_of(tech):
    if tech < 50027:
        return 2606
    if tech < 51000:
        return 2624
    if tech < 52000:
        return 2607
    return 2608 if tech <= 52008 else 2625


def cost_factor(position):
    """Later technologies of a page cost more: 1 for the first, +10 % each."""
    return 1 + 0.1 * position


def nudge(amount, tech, k):
    """A designer-like spread of a few per cent between the five goods."""
    return int(round(amount * (1 + 0.01 * ((tech * 7 + k * 3) % 7 - 3))))


def level_row(tech, level, position):
    top = UNLOCK_TOP_LEVEL if tech in UNLOCK_TECHS else TOP_LEVEL
    assert level <= top
    if tech == 50001 and level <= len(GIVEN_COSTS):
        costs, seconds = GIVEN_COSTS[level - 1], GIVEN_TIMES[level - 1]
    else:
        f = 1 if tech == 50001 else cost_factor(position)
        costs = [nudge(c * f, tech, k) for k, c in enumerate(COSTS[level - 1])]
        seconds = int(TIMES[level - 1] * f)
    goods = [FOOD, WOOD, ORE, STONE, SILVER]
    result = None
    if tech in BONUSES:
        prop, step = BONUSES[tech]
        result = [prop, frac(step * level)]
    return row(Index=tech, Lv=level, Unlockcond=[tech, level - 1],
               ResearchCond=[n for g, c in zip(goods, costs) for n in (g, c)],
               ResearchTime=seconds, Result=result, InstantCraft=[0, 0], Cate=category_of(tech))


def locked_row(tech, prerequisite):
    return row(Index=tech, Lv=0, Unlockcond=prerequisite,
               ResearchCond=[FOOD, 0, WOOD, 0, ORE, 0, STONE, 0, SILVER, 0], ResearchTime=0,
               InstantCraft=[0, 0], Cate=category_of(tech))


def prerequisite(page_ids, position):
    """The technology before on the page at level 1, and an institute level
    that rises along the page; the first of a page needs the institute only."""
    institute = [INSTITUTE, min(25, 1 + 2 * position)]
    if position == 0:
        return institute
    return [page_ids[position - 1], 1] + institute


def technology_rows(tech, page_ids, position, given_prerequisite=None):
    top = UNLOCK_TOP_LEVEL if tech in UNLOCK_TECHS else TOP_LEVEL
    rows = [locked_row(tech, given_prerequisite or prerequisite(page_ids, position))]
    rows += [level_row(tech, level, position) for level in range(1, top + 1)]
    return rows


def technology():
    army = PAGES[2][1] + HIDDEN_ARMY_TECHS
    # The given technology first: its locked entry names the one before it alone.
    rows = technology_rows(50001, army, 1, given_prerequisite=[50000, 1])
    for category, ids in PAGES:
        page = army if category == 2606 else ids
        rows += [r for p, t in enumerate(page) if t != 50001 for r in technology_rows(t, page, p)]
    return rows


def technology_ids():
    return sorted({r["Index"] for r in technology()})


TABLES = {"L_Technology": technology}
