"""Hero levels, the hero skill tree, the talents and the ransom by level."""
from tablewriter import frac, row


def hero_exp_of(level):
    if level <= 9:
        return 10000 * level
    if level <= 19:
        return 200000 + 20000 * (level - 10)
    if level <= 22:
        return 500000 + 30000 * (level - 20)
    if level <= 29:
        return 690000 + 30000 * (level - 23)
    fixed = {30: 1200000, 31: 1500000, 39: 5000000, 40: 5000000, 41: 7500000, 42: 7500000,
             43: 10000000, 44: 15000000, 45: 20000000, 46: 50000000, 47: 50000000,
             48: 100000000, 49: 200000000, 68: 2000000000, 69: 2000000000}
    if level in fixed:
        return fixed[level]
    if level <= 38:
        return 2500000
    return 300000000 + 100000000 * (level - 50)


def hero_exp():
    return [row(HeroLv=level, Exp=hero_exp_of(level), Reward=[363, 2 if level in (49, 69) else 1])
            for level in range(1, 70)]


def skill_rows(skill, unlock, prop, step, top, post):
    rows = [row(Index=skill, Lv=0, UnlockCond=unlock, ResearchCond=[363, 0], ResearchTime=0,
                Result=[prop, 0], InstantCraft=None, Cate=post)]
    for level in range(1, top + 1):
        rows.append(row(Index=skill, Lv=level, UnlockCond=[skill, level - 1], ResearchCond=[363, 1],
                        ResearchTime=0, Result=[prop, frac(step * level)], InstantCraft=None, Cate=post))
    return rows


SKILL_TOP = 5
# The aedile's tree, 53000 up in slot order: chains of skills raising what
# the aedile's post counts (output, speeds and costs at home); within a
# chain a skill opens at a higher hero level once the one before is at its
# top. Every skill of a tree serves the tree's post, or a hero would learn
# a skill that his post never counts.
# (post, first hero level, properties of the chain's skills)
SKILL_CHAINS = [(2, 1, [417, 417, 417]), (2, 5, [419, 416, 418]), (2, 1, [401, 437, 438]),
                (2, 5, [431, 449, 427]), (2, 1, [424, 415, 462]), (2, 1, [425, 422])]
CHAIN_UNLOCK_LEVELS = {1: [1, 20, 40], 5: [5, 25, 45]}
CHAIN_STEPS = [0.01, 0.02, 0.03]


# The commander's tree raises the troops' attack, marches and load, the
# vindicator's their defence and hit points and the traps'; each only what
# its post counts. Their ids stand in the trees' slot order, which
# zig-zags, so each chain runs down neighbouring slots and a skill's
# prerequisite is the one in the slot above it. A property comes back only
# at another place in its chain, so each skill's top bonus reads apart.
# (post, first hero level, [(skill, property), ...])
TREE_CHAINS = [
    (1, 1, [(53023, 432), (53017, 420)]),
    (1, 1, [(53019, 404), (53018, 403), (53026, 402)]),
    (1, 5, [(53024, 421), (53020, 426), (53022, 432)]),
    (1, 5, [(53021, 403), (53027, 402), (53025, 404)]),
    (3, 1, [(53028, 408), (53034, 407), (53033, 406)]),
    (3, 5, [(53036, 434), (53029, 436), (53038, 435)]),
    (3, 1, [(53030, 413), (53032, 445), (53035, 411)]),
    (3, 5, [(53039, 407), (53037, 435), (53031, 410)]),
]


def chain_rows(post, first, chain):
    rows = []
    for k, ((skill, prop), hero_level) in enumerate(zip(chain, CHAIN_UNLOCK_LEVELS[first])):
        unlock = [351, hero_level] if k == 0 else [351, hero_level, chain[k - 1][0], SKILL_TOP]
        rows += skill_rows(skill, unlock, prop, CHAIN_STEPS[k], SKILL_TOP, post)
    return rows


def hero_skill():
    rows = []
    skill = 53000
    for post, first, props in SKILL_CHAINS:
        rows += chain_rows(post, first, [(skill + k, prop) for k, prop in enumerate(props)])
        skill += len(props)
    for post, first, chain in TREE_CHAINS:
        rows += chain_rows(post, first, chain)
    return sorted(rows, key=lambda r: (r["Index"], r["Lv"]))


# ---- talents: four passive ones and one active one per hero

HERO_POSTS = {10000: [1, 3], 10001: 0, 10002: 0, 10003: 3, 10004: 2, 10005: 3, 10006: 2,
              10007: [0, 1, 2, 3], 10008: 1, 10009: 1, 10010: 1, 10011: 1,
              10012: 1}
GIVEN_TALENT_POSTS = {59103: [0, 1, 2, 3]}
# talent id -> (hero, property)
PASSIVE_TALENTS = {
    59100: (10000, 402), 59101: (10000, 406), 59102: (10000, 434), 59103: (10000, 441),
    59104: (10004, 417), 59105: (10004, 419), 59106: (10004, 416), 59107: (10004, 418),
    59108: (10003, 414), 59109: (10003, 413), 59110: (10003, 412), 59111: (10003, 411),
    59112: (10002, 415), 59113: (10002, 424), 59114: (10002, 422), 59115: (10002, 420),
    59116: (10001, 425), 59117: (10001, 423), 59118: (10001, 426), 59119: (10001, 437),
    59120: (10005, 410), 59121: (10005, 413), 59122: (10005, 414), 59123: (10005, 465),
    59124: (10006, 422), 59125: (10006, 425), 59126: (10006, 419), 59127: (10006, 418),
    59128: (10007, 421), 59129: (10007, 420), 59130: (10007, 427), 59131: (10007, 464),
    # The field commanders: one troop kind (or the titans) each.
    59132: (10008, 404), 59133: (10008, 408), 59134: (10008, 436), 59135: (10008, 443),
    59136: (10009, 403), 59137: (10009, 407), 59138: (10009, 435), 59139: (10009, 442),
    59140: (10010, 428), 59141: (10010, 429), 59142: (10010, 473), 59143: (10010, 430),
    59144: (10011, 432), 59145: (10011, 411), 59146: (10011, 410), 59147: (10011, 420),
    59148: (10012, 402), 59149: (10012, 404), 59150: (10012, 403), 59151: (10012, 421),
}
# active talents: (hero, property, amount, seconds in use, cool-down)
ACTIVE_TALENTS = {
    59800: (10000, 451, 0.2, 3600, 86400), 59801: (10004, 417, 0.5, 7200, 86400),
    59802: (10003, 452, 0.2, 3600, 86400), 59803: (10002, 415, 0.3, 7200, 86400),
    59804: (10001, 425, 0.5, 7200, 86400), 59805: (10005, 410, 0.2, 3600, 172800),
    59806: (10006, 422, 0.5, 7200, 43200), 59807: (10007, 421, 0.3, 3600, 43200),
    59808: (10008, 452, 0.2, 3600, 86400), 59809: (10009, 451, 0.15, 3600, 86400),
    59810: (10010, 421, 0.3, 3600, 86400), 59811: (10011, 452, 0.15, 3600, 86400),
    59812: (10012, 451, 0.1, 3600, 86400),
}


def talent(talent_id, hero, prop, amount, skill_type, use_time, cool_down):
    return row(ID=talent_id, Type=0, TargetType=0,
               CityPosition=GIVEN_TALENT_POSTS.get(talent_id, HERO_POSTS[hero]), WhenTheTrigger=0,
               Trigger=None, Finish=None, BuffList=[prop, amount, amount, 0], SkillType=skill_type, UseTime=use_time,
               CDTime=cool_down)


def skill_data():
    rows = [talent(t, hero, prop, 0.1, 0, 0, 0) for t, (hero, prop) in PASSIVE_TALENTS.items()]
    rows += [talent(t, hero, prop, amount, 1, use, cool)
             for t, (hero, prop, amount, use, cool) in ACTIVE_TALENTS.items()]
    return rows


def ransom_of(level):
    bands = [(5, 100), (12, 300), (18, 800), (25, 1500), (30, 2500), (39, 3800)]
    for top, money in bands:
        if level <= top:
            return money
    return 100 * level


def blackmail():
    return [row(HeroLv=level, Money=ransom_of(level)) for level in range(1, 71)]


TABLES = {"L_HeroExp": hero_exp, "L_HeroSkill": hero_skill, "L_SkillData": skill_data,
          "L_Blackmail": blackmail}
