#include "app/config/ltable/WorldMapLT.h"

#include <set>
#include <utility>

#include "app/constant/objectCate.h"
#include "platform/core/Log.h"

namespace varo::WorldMapLT {
namespace {

constexpr int64_t kMonsterWithoutRewards = 30510;

struct Index {
    RowMap gather, monsters, sites, fortress, donate, turrets;
    std::set<std::pair<int64_t, int64_t>> protectedPositions;
};

Index build() {
    Index i;
    i.gather = ltable::rowsBy(config::loadTable("L_ResourceGather"), "BlockID");
    i.monsters = ltable::rowsBy(config::loadTable("L_Monster"), "BlockID");
    i.sites = ltable::rowsBy(config::loadTable("L_FortressInWorldMap"), "id");
    i.fortress = ltable::rowsBy(config::loadTable("L_FortressBaseConfig"), "FotressLv");
    i.donate = ltable::rowsBy(config::loadTable("L_FortressDonate"), "FortressLv");
    i.turrets = ltable::rowsBy(config::loadTable("L_TurretBaseConfig"), "turretLv");
    for (const config::Row& row : config::loadTable("L_ProtectBlock").rows()) {
        std::vector<int64_t> pos = row.integers("Pos");
        if (pos.size() >= 2) i.protectedPositions.insert({pos[0], pos[1]});
    }
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

const config::Row* find(const RowMap& rows, int64_t key) {
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
}

std::string blockMissing(int64_t id) { return fmt::format("地块blocakid={}不存在!", id); }
std::string fortressMissing(int64_t lv) { return fmt::format("要塞FotressLv={}不存在!", lv); }
std::string donateMissing(int64_t lv) { return fmt::format("要塞升级FortressLv={}不存在!", lv); }

// A row getter whose miss has no number to stand in: logged every time.
const config::Row* rowOrLog(const RowMap& rows, int64_t key, const std::string& missing) {
    const config::Row* row = find(rows, key);
    if (!row) plat::logInfo(missing);
    return row;
}

// A number getter with a stand-in value: the miss is logged once.
double numberOr(const RowMap& rows, int64_t key, const char* column, double standIn, const std::string& missing) {
    const config::Row* row = find(rows, key);
    if (!row) {
        ltable::logMissOnce(missing);
        return standIn;
    }
    return ltable::numberCell(*row, column).value_or(standIn);
}

std::optional<double> optionalNumber(const RowMap& rows, int64_t key, const char* column, const std::string& missing) {
    const config::Row* row = rowOrLog(rows, key, missing);
    return row ? ltable::numberCell(*row, column) : std::nullopt;
}

const plat::Record* cellOf(const RowMap& rows, int64_t key, const char* column, const std::string& missing) {
    const config::Row* row = rowOrLog(rows, key, missing);
    return row ? row->cell(column) : nullptr;
}

std::optional<double> turretPrice(int64_t level, int64_t goods) {
    const config::Row* row = find(index().turrets, level);
    if (!row) {
        ltable::logMissOnce(fmt::format("WorldMapLT: no turret level {}; its price stands at 1", level));
        return 1.0;
    }
    return ltable::amountOf(*row, "cost", goods);
}

}  // namespace

int64_t GetLV(int64_t blockID) {
    const config::Row* row = find(index().gather, blockID);
    if (!row) {
        ltable::logMissOnce(blockMissing(blockID));
        return 1;
    }
    return ltable::wholeCell(*row, "Lv").value_or(1);
}

std::optional<double> GetBaseGatherSpeed(int64_t id) {
    return optionalNumber(index().gather, id, "BaseGatherSpeed", blockMissing(id));
}

std::optional<AmountMap> GetTotalResource(int64_t id) {
    const config::Row* row = rowOrLog(index().gather, id, blockMissing(id));
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "TotalResource"));
}

std::optional<std::vector<GeneralLogic::KeyValueRate>> GetReward(int64_t id) {
    const config::Row* row = rowOrLog(index().gather, id, blockMissing(id));
    if (!row || !row->has("Reward")) return std::nullopt;
    return GeneralLogic::ResultToMap(*row->cell("Reward"));
}

std::optional<double> Getcount(int64_t id) { return optionalNumber(index().gather, id, "count", blockMissing(id)); }

std::optional<int64_t> GetMLV(int64_t id) {
    const config::Row* row = rowOrLog(index().monsters, id, blockMissing(id));
    return row ? ltable::wholeCell(*row, "Lv") : std::nullopt;
}

std::optional<std::vector<GeneralLogic::KeyNumRate>> GetRewardData(int64_t id) {
    const config::Row* row = rowOrLog(index().monsters, id, blockMissing(id));
    if (!row) return std::nullopt;
    return GeneralLogic::Monster(ltable::cellOrNull(*row, "Reward"));
}

std::optional<double> GetMCount(int64_t id) { return optionalNumber(index().monsters, id, "count", blockMissing(id)); }

std::vector<int64_t> GetDropMonsterId(int64_t itemID) {
    std::vector<int64_t> out;
    for (const auto& [block, row] : index().monsters) {
        if (block == kMonsterWithoutRewards) continue;
        for (const auto& reward : GeneralLogic::Monster(ltable::cellOrNull(row, "Reward")))
            if (reward.key == itemID) out.push_back(block);
    }
    return out;
}

bool isPosCanBuild(int64_t x, int64_t y) { return index().protectedPositions.count({x, y}) == 0; }

const RowMap& GetFortressWorldMap() { return index().sites; }

const config::Row* GetFortressIDWorldMap(int64_t id) {
    return rowOrLog(index().sites, id, fmt::format("要塞FotressID={}不存在!", id));
}

const RowMap& GetFortress() { return index().fortress; }

int64_t GetFortressLV(int64_t lv) {
    return static_cast<int64_t>(numberOr(index().fortress, lv, "FotressLv", 1, fortressMissing(lv)));
}

int64_t GetFortressMaxLV(int64_t lv) {
    const config::Row* row = find(index().fortress, lv);
    if (!row) {
        ltable::logMissOnce(fortressMissing(lv));
        return 1;
    }
    int64_t top = ltable::wholeCell(*row, "FotressLv").value_or(1);
    for (int64_t k = 1; k <= static_cast<int64_t>(index().fortress.size()); ++k)
        if (const config::Row* r = find(index().fortress, k))
            top = std::max(top, ltable::wholeCell(*r, "FotressLv").value_or(0));
    return top;
}

double GetFortressNeedExp(int64_t lv) { return numberOr(index().fortress, lv, "NeedExp", 1, fortressMissing(lv)); }
double GetFortressMaxHelpCount(int64_t lv) {
    return numberOr(index().fortress, lv, "MaxHelpCount", 1, fortressMissing(lv));
}
double GetFortressCountLimit(int64_t lv) {
    return numberOr(index().fortress, lv, "FortressCountLimit", 1, fortressMissing(lv));
}
double GetFortressBuyCountLimit(int64_t lv) {
    return numberOr(index().fortress, lv, "BuyCountLimit", 0, fortressMissing(lv));
}
double GetFortressBatteryCountLimit(int64_t lv) {
    return numberOr(index().fortress, lv, "BatteryCountLimit", 1, fortressMissing(lv));
}
double GetFortressTurretLimit(int64_t lv) {
    return numberOr(index().fortress, lv, "TurretLvLimit", 1, fortressMissing(lv));
}
const plat::Record* GetFortressDailyWelfare(int64_t lv) {
    return cellOf(index().fortress, lv, "DailyWelfare", fortressMissing(lv));
}
const plat::Record* GetFortressUnitYield(int64_t lv) {
    return cellOf(index().fortress, lv, "UnitYield", fortressMissing(lv));
}

const RowMap& GetFortressDonate() { return index().donate; }

std::optional<int64_t> GetFortressDonateLv(int64_t lv) {
    const config::Row* row = rowOrLog(index().donate, lv, donateMissing(lv));
    return row ? ltable::wholeCell(*row, "FortressLv") : std::nullopt;
}
const plat::Record* GetFortressNormalCond(int64_t lv) {
    return cellOf(index().donate, lv, "NormalCond", donateMissing(lv));
}
const plat::Record* GetFortressNormalReward(int64_t lv) {
    return cellOf(index().donate, lv, "NormalReward", donateMissing(lv));
}
const plat::Record* GetFortressMiddleCond(int64_t lv) {
    return cellOf(index().donate, lv, "MiddleCond", donateMissing(lv));
}
const plat::Record* GetFortressMiddleReward(int64_t lv) {
    return cellOf(index().donate, lv, "MiddleReward", donateMissing(lv));
}

double GetTurretTroop(int64_t lv) {
    const config::Row* row = find(index().turrets, lv);
    if (!row) {
        ltable::logMissOnce(fmt::format("GetTurretTroop={}不存在!", lv));
        return 1;
    }
    double total = 0;
    for (const auto& t : GeneralLogic::ResultToMap(ltable::cellOrNull(*row, "npcTroopList")))
        total += t.rate.value_or(0);
    return total;
}

double GetTurretLifetime(int64_t lv) {
    return numberOr(index().turrets, lv, "lifetime", 1, fmt::format("GetTurretLifetime={}不存在!", lv));
}
double GetTurretAttackTime(int64_t lv) {
    return numberOr(index().turrets, lv, "attackTime", 1, fmt::format("GetTurretAttackTime={}不存在!", lv));
}
double GetTurretRange(int64_t lv) {
    return numberOr(index().turrets, lv, "range", 1, fmt::format("GetTurretRange={}不存在!", lv));
}

std::optional<double> GetTurretCost(int64_t lv) { return turretPrice(lv, objectCateID::ALLIANCE_FUND); }
std::optional<double> GetTurretGoldCost(int64_t lv) { return turretPrice(lv, objectCateID::GOLD); }

int64_t GetTurretMaxLV() { return static_cast<int64_t>(index().turrets.size()); }
const RowMap& GetTurret() { return index().turrets; }

}  // namespace varo::WorldMapLT
