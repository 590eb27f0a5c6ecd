"""The rewards of the two daily login series."""
from tablewriter import row

VIP_SERIES, BONUS_SERIES = 100, 101
# gold, chip coins, item of each day of the daily bonus
BONUS_DAYS = [(50, 100, 90001), (80, 100, 97000), (100, 100, 97502), (120, 200, 41004),
              (150, 200, 42000), (180, 200, 102004), (200, 300, 97520)]


def vip_experience_of(day):
    return 80 if day == 1 else 120 + 10 * (day - 2)


def daily_login_reward():
    rows = [row(ID=VIP_SERIES, Day=day, Reward=[355, vip_experience_of(day)]) for day in range(1, 16)]
    rows += [row(ID=BONUS_SERIES, Day=day, Reward=[342, gold, 366, chips, item, 1])
             for day, (gold, chips, item) in enumerate(BONUS_DAYS, start=1)]
    return rows


TABLES = {"L_DailyLoginReward": daily_login_reward}
