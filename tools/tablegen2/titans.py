"""The first titan skill levels, the tech card list, the first card levels and
the cabinet card slots."""
from tablewriter import frac, row


def titan_skill():
    rows = []
    for level in range(1, 12):
        rows.append(row(Index=54000, Lv=level,
                        UnlockCond=[24000, 1] if level == 1 else [54000, level - 1],
                        ResearchCond=None if level == 1 else [368, 1, 341, 10000 * (level - 1)],
                        ResearchTime=0, Result=[433, frac(0.01 * level)], Cate=0))
    return rows


def tech_card_property():
    rows = []
    for block in (140000, 141000, 142000, 143000):
        for cate in range(3):
            rows += [row(CardID=block + 100 * cate + k, Cate=cate) for k in range(8)]
    return rows


CARD_BENEFITS = [0.015, 0.018, 0.021, 0.024, 0.03, 0.036, 0.042, 0.048, 0.054, 0.06]


def tech_card_level_property():
    rows = []
    for card, prop, top in ((140000, 402, 10), (140001, 404, 10), (140002, 403, 2)):
        rows += [row(CardID=card, CardLv=level, Benefits=[prop, CARD_BENEFITS[level - 1]])
                 for level in range(1, top + 1)]
    return rows


def cabinet_card_slot():
    rows = []
    for group, cate in enumerate((1, 0, 2)):
        rows += [row(SlotID=4 * group + k + 1, Cate=cate, LimitedColor=210 + k) for k in range(4)]
    return rows


TABLES = {
    "L_TitanSkill": titan_skill,
    "L_TitanTechCard_Property": tech_card_property,
    "L_TitanTechCard_LevelProperty": tech_card_level_property,
    "L_Cabinet_TitanTechCardSlot": cabinet_card_slot,
}
