"""The award groups of chest contents."""
from tablewriter import row

PIECE_GROUPS = {100: [55000, 55003, 55005], 101: [55001, 55002, 55004], 102: [55500, 55503, 55505],
                103: [55501, 55502, 55504], 104: [56000, 56003, 56005], 105: [56001, 56002, 56004],
                106: [56500, 56503, 56505]}
SPEED_UP_GROUPS = {200: [46000, 46001, 46002], 201: [46001, 46002, 46003],
                   202: [46002, 46003, 46005], 203: [46002, 46003, 46005]}
THIRDS = [0.34, 0.33, 0.33]
MATERIALS_A = [70000, 70001, 70003, 70005, 70008, 70010, 70011, 70013]
MATERIALS_B = [70008, 70010, 70011, 70013, 70014, 70015, 70016, 70020]


def one_each(ids_and_chances):
    return [n for item, chance in ids_and_chances for n in (item, 1, chance)]


def gem_run(base, chance_of):
    return [(base + k, chance_of(base + k)) for k in range(21)]


def plain_gems(gem):
    return 0.025 if gem % 100 in (18, 19) else 0.05


def green_gems(gem):
    if gem % 100 == 20:
        return 0.01
    return 0.02 if gem % 100 in (18, 19) else 0.025


def mixed_gems(gem):
    if gem % 100 in (18, 19):
        return 0.01
    if gem in (75620, 76020):
        return 0.014
    if gem == 76520:
        return 0.012
    return 0.016 if gem // 100 == 765 else 0.017


def materials(ids, shift=0):
    return one_each([(m + shift, 0.125) for m in ids])


def chest_award_info():
    rows = [row(ID=i, AwardType=1, Award=one_each(zip(items, THIRDS))) for i, items in PIECE_GROUPS.items()]
    rows += [row(ID=i, AwardType=2, Award=one_each(zip(items, THIRDS))) for i, items in SPEED_UP_GROUPS.items()]
    rows.append(row(ID=300, AwardType=3, Award=one_each(gem_run(75000, plain_gems))))
    rows.append(row(ID=301, AwardType=3, Award=one_each(gem_run(75100, plain_gems))))
    rows.append(row(ID=302, AwardType=3,
                    Award=one_each(gem_run(75500, green_gems) + gem_run(75600, green_gems))))
    rows.append(row(ID=303, AwardType=3, Award=one_each(
        gem_run(75600, mixed_gems) + gem_run(76000, mixed_gems) + gem_run(76500, mixed_gems))))
    for i, ids, shift in ((400, MATERIALS_A, 0), (401, MATERIALS_A, 0), (402, MATERIALS_B, 0),
                          (403, MATERIALS_B, 0), (404, MATERIALS_A, 500), (405, MATERIALS_A, 500),
                          (406, MATERIALS_B, 500), (407, MATERIALS_B, 500),
                          (408, MATERIALS_A, 1000), (409, MATERIALS_B, 1000)):
        rows.append(row(ID=i, AwardType=4, Award=materials(ids, shift)))
    return rows


TABLES = {"L_ChestAwardInfo": chest_award_info}
