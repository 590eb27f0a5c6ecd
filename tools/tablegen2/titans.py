"""Titans by level, titan skills, the tech card list, the card levels and the
cabinet card slots."""
from tablewriter import frac, row


TITANS = [24000, 24001]
TITAN_TOP = 30
TITAN_STRENGTH = {24000: 1.0, 24001: 1.25}


def titan_exp(level):
    if level <= 10:
        return 10000 * level
    return int(round(100000 * 1.15 ** (level - 10), -3))


def titan_power(level):
    if level == 1:
        return 300
    return 692 + 406 * (level - 2) + 20 * max(0, level - 4) ** 2


def titan_row(titan, level):
    strength = TITAN_STRENGTH[titan]
    hp = int(round((5000 + 1000 * (level - 1) * (level + 2) // 2) * strength))
    return row(TitanID=titan, Lv=level, Exp=titan_exp(level), Reward=[368, 1], Cate=276,
               CureCond=[341, 12], CureTime=0.06, GroundAtkRank=0, SkyAtkRank=0, DefRank=0,
               HPRank=0, SpeedRank=0, Upkeep=0, Power=int(round(titan_power(level) * strength)),
               Load=hp // 10, HP=hp, GroundAttack=hp // 20, SkyAttack=hp // 20, SiegeAttack=0,
               GroundAttackBuff=1.0, SkyAttackBuff=1.0, HPBuff=1.0, Defence=0, AttackInterval=1,
               Inhibit=[270, 1, 271, 1, 272, 1, 274, 1, 276, 1, 277, 1],
               Resistance=[270, 0, 271, 0, 272, 0, 274, 0, 276, 0, 277, 0], BattleSpeed=35, Range=1)


def titan():
    return [titan_row(t, level) for t in TITANS for level in range(1, TITAN_TOP + 1)]


# Titan skills: (skill, titan level that opens it, bonus, gain per level, top level).
TITAN_SKILLS = [(54000, 1, 433, 0.01, 20), (54001, 5, 434, 0.01, 20), (54002, 10, 435, 0.01, 20),
                (54003, 15, 436, 0.01, 20), (54004, 20, 446, 0.02, 10), (54005, 25, 421, 0.01, 10)]


def titan_skill():
    rows = []
    for skill, opens_at, prop, step, top in TITAN_SKILLS:
        for level in range(1, top + 1):
            rows.append(row(Index=skill, Lv=level,
                            UnlockCond=[24000, opens_at] if level == 1 else [skill, level - 1],
                            ResearchCond=None if level == 1 else [368, 1, 341, 10000 * (level - 1)],
                            ResearchTime=0, Result=[prop, frac(step * level)], InstantCraft=None, Cate=0,
                            TroopList=None))
    return rows


def tech_card_property():
    rows = []
    for block in (140000, 141000, 142000, 143000):
        for cate in range(3):
            rows += [row(CardID=block + 100 * cate + k, Cate=cate) for k in range(8)]
    return rows


CARD_BENEFITS = [0.015, 0.018, 0.021, 0.024, 0.03, 0.036, 0.042, 0.048, 0.054, 0.06]
CARD_TOP = 10
# The bonus of the k-th card of each category (military, affairs, defence).
CARD_PROPERTIES = [[402, 404, 403, 432, 406, 408, 407, 421],
                   [417, 419, 416, 418, 425, 415, 424, 422],
                   [410, 411, 413, 414, 412, 465, 437, 438]]
COLOUR_FACTOR = [1.0, 1.5, 2.0, 3.0]     # white to purple


def card_rows(card, cate, k, colour, levels):
    prop = CARD_PROPERTIES[cate][k]
    return [row(CardID=card, CardLv=level,
                Benefits=[prop, frac(round(CARD_BENEFITS[level - 1] * COLOUR_FACTOR[colour], 4))],
                CrossBenefits=None)
            for level in levels]


def tech_card_level_property():
    rows = []
    for card, top in ((140000, 10), (140001, 10), (140002, 2)):
        rows += card_rows(card, 0, card - 140000, 0, range(1, top + 1))
    rows += card_rows(140002, 0, 2, 0, range(3, CARD_TOP + 1))
    for colour, block in enumerate((140000, 141000, 142000, 143000)):
        for cate in range(3):
            for k in range(8):
                card = block + 100 * cate + k
                if card not in (140000, 140001, 140002):
                    rows += card_rows(card, cate, k, colour, range(1, CARD_TOP + 1))
    return rows


def cabinet_card_slot():
    rows = []
    for group, cate in enumerate((1, 0, 2)):
        rows += [row(SlotID=4 * group + k + 1, Cate=cate, LimitedColor=210 + k) for k in range(4)]
    return rows


TABLES = {
    "L_Titan": titan,
    "L_TitanSkill": titan_skill,
    "L_TitanTechCard_Property": tech_card_property,
    "L_TitanTechCard_LevelProperty": tech_card_level_property,
    "L_Cabinet_TitanTechCardSlot": cabinet_card_slot,
}
