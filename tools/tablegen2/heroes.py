"""Hero levels, the first hero skills and the ransom by level."""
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


def skill_rows(skill, unlock, step, top):
    rows = [row(Index=skill, Lv=0, UnlockCond=unlock, ResearchCond=[363, 0], ResearchTime=0,
                Result=[417, 0], Cate=2)]
    for level in range(1, top + 1):
        rows.append(row(Index=skill, Lv=level, UnlockCond=[skill, level - 1], ResearchCond=[363, 1],
                        ResearchTime=0, Result=[417, frac(step * level)], Cate=2))
    return rows


def hero_skill():
    return (skill_rows(53000, [351, 1], 0.01, 5) + skill_rows(53001, [351, 20, 53000, 5], 0.02, 5)
            + skill_rows(53002, [351, 40, 53001, 5], 0.0, 0))


def ransom_of(level):
    bands = [(5, 100), (12, 300), (18, 800), (25, 1500), (30, 2500), (39, 3800)]
    for top, money in bands:
        if level <= top:
            return money
    return 100 * level


def blackmail():
    return [row(HeroLv=level, Money=ransom_of(level)) for level in range(1, 71)]


TABLES = {"L_HeroExp": hero_exp, "L_HeroSkill": hero_skill, "L_Blackmail": blackmail}
