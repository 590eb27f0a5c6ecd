"""The lucky roulette's wheel and the purchase packages."""
from tablewriter import row

# The chance of each of the sixteen positions, the same list in every row.
RATES = {1: 0.07, 3: 0.07, 7: 0.07, 10: 0.07, 12: 0.07, 14: 0.07, 6: 0.04}
RANKS = [0, 1, 0, 1, 1, 2, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1]


def rate_list():
    return [n for position in range(1, 17) for n in (position, RATES.get(position, 0.06))]


def quarters(*pairs):
    return [n for item, count in pairs for n in (item, count, 0.25)]


# position -> (reward, count, four extra rewards); the given positions first.
POSITIONS = {
    1: (90001, 1, quarters((90000, 1), (90000, 2), (90000, 3), (90000, 4))),
    2: (97010, 1, quarters((97010, 1), (97010, 2), (97012, 1), (97012, 2))),
    4: (102018, 3, quarters((102018, 5), (102018, 10), (102018, 15), (102018, 20))),
    6: (41004, 1, quarters((41004, 1), (41004, 2), (41004, 3), (42012, 1))),
    7: (46002, 1, quarters((46005, 1), (46200, 1), (46400, 1), (46401, 1))),
    3: (91001, 1, quarters((91000, 1), (91000, 2), (91000, 3), (91000, 4))),
    5: (97008, 1, quarters((97008, 1), (97008, 2), (97009, 1), (97009, 2))),
    8: (46200, 1, quarters((46200, 1), (46200, 2), (46400, 1), (46400, 2))),
    9: (96000, 1, quarters((96000, 1), (96000, 2), (96500, 1), (96500, 2))),
    10: (92001, 1, quarters((92000, 1), (92000, 2), (92000, 3), (92000, 4))),
    11: (96001, 1, quarters((96001, 1), (96001, 2), (96501, 1), (96501, 2))),
    12: (93001, 1, quarters((93000, 1), (93000, 2), (93000, 3), (93000, 4))),
    13: (102003, 1, quarters((102003, 1), (102003, 2), (102003, 3), (102004, 1))),
    14: (94001, 1, quarters((94000, 1), (94000, 2), (94000, 3), (94000, 4))),
    15: (45000, 1, quarters((45000, 1), (45000, 2), (42003, 1), (42003, 2))),
    16: (97012, 1, quarters((97012, 1), (97012, 2), (98000, 1), (98000, 2))),
}


def roulette():
    return [row(ID=1, Index=position, BaseReward=[item, count], ExReward=extra, Rate=rate_list(),
                Rank=RANKS[position - 1])
            for position, (item, count, extra) in POSITIONS.items()]


# (id, price tier, gold, first purchase, product id suffix)
PACKAGES = [
    (123001, 648, 24000, False, 60), (123002, 328, 9600, False, 50), (123003, 128, 3300, False, 20),
    (123004, 68, 1540, False, 10), (123005, 30, 960, False, 5), (123006, 648, 24000, True, 60),
    (123007, 6, 300, False, 1), (123008, 328, 9600, True, 50), (123009, 128, 3300, True, 20),
    (123010, 68, 1540, True, 10), (123011, 30, 960, True, 5), (123012, 6, 300, True, 1),
]


def recharge_info():
    # A first-purchase package sells its product once with twice the gold,
    # the second half as the extra.
    return [row(Id=i, Rtype=0, Scales=None, ROriginalAmount=tier, RToAmount=[342, gold * 2 if first else gold],
                ROther=None, FirstRate=1, RechargeCount=0 if first else 1, ExtraBonus=None, ExtraDays=None,
                Fixed=1, BeginTime=None, EndTime=None, ActivityID=200,
                productID=f"com.corlun.quzm.{suffix}", LimitCount=[0, 1] if first else [1, 999],
                ScalesAmount=gold if first else 0, ActivityFlag=0)
            for i, tier, gold, first, suffix in PACKAGES]


TABLES = {"L_Roulette": roulette, "L_RechargeInfo": recharge_info}
