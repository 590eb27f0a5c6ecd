"""Troop intensify levels and the troop type list."""
from tablewriter import row

ADD_RESULT = [3001, 0, 3, 3003, 0, 1, 3004, 0, 1, 3010, 1, 0.01, 3010, 0, 0.01, 3000, 0, 1]
MAX_BUFF_MAP = [3001, 0, 60, 3003, 0, 10, 3004, 0, 20, 3010, 1, 0.2, 3010, 0, 0.2, 3000, 0, 10]


def without_amounts(triplets):
    return [0 if k % 3 == 2 else n for k, n in enumerate(triplets)]


def troop_intensive():
    rows = []
    for level in range(0, 8):
        rows.append(row(TroopID=80000, Lv=level, NeedExp=0 if level == 0 else 100,
                        AddResult=ADD_RESULT,
                        MaxBuffMap=without_amounts(MAX_BUFF_MAP) if level == 0 else MAX_BUFF_MAP,
                        Power=level, ResetCond=[342, 500 + 50 * max(0, level - 1)]))
    return rows


BLOCK_TYPES = [270, 270, 271, 271, 272, 272]
TRAPS = [86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501]
LATER_TYPES = [(24000, 276), (83006, 271), (20020, 277), (20021, 277), (83007, 272),
               (82006, 270), (83008, 270), (83009, 270), (82007, 271), (82008, 272),
               (83010, 271), (82009, 270), (83011, 272)]


def troop_type():
    pairs = [(base + k, t) for base in (80000, 81000, 82000, 83000) for k, t in enumerate(BLOCK_TYPES)]
    pairs += [(trap, 274) for trap in TRAPS]
    pairs += [(base + k, t) for base in (89000, 89200, 89400) for k, t in enumerate(BLOCK_TYPES)]
    pairs += LATER_TYPES
    return [row(ID=i, Type=t, Race=0) for i, t in pairs]


TABLES = {"L_TroopIntensive": troop_intensive, "L_TroopType": troop_type}
