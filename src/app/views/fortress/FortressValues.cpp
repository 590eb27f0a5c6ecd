/*
 * Turns table cells and fortress records into the numbers that the windows and the shop draw. Each
 * function works from its arguments and the tables alone and keeps no state, so the order of calls
 * does not matter. Cells are read through at and whole, which give 0 for what is missing, and the
 * defaults of the result types stand in where a whole cell is absent.
 */
#include "app/views/fortress/FortressValues.h"

#include <algorithm>
#include <cmath>

#include "app/config/ltable/ShopLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/util/I18n.h"

namespace varo::fortressvalues {

namespace {

// A member of a list cell of the tables, 0 when the cell is shorter.
double at(const plat::Record* cell, size_t i) {
    // A missing cell, a cell that is no list, a short list and a member that is no number all give
    // 0, so callers can pass a table answer on unchecked.
    if (!cell || !cell->is_array() || i >= cell->size()) return 0;
    return plat::numberAs<double>((*cell)[i]).value_or(0);
}
int64_t whole(const plat::Record* cell, size_t i) { return static_cast<int64_t>(at(cell, i)); }

}  // namespace

Experience experience(int64_t lv, int64_t curExp) {
    Experience e;
    const double need = WorldMapLT::GetFortressNeedExp(lv);
    // The top level is tested first, so it shows a full bar whatever experience the table names
    // for it.
    if (lv == WorldMapLT::GetFortressMaxLV(lv)) {
        e.text = i18nText("hero_lv_max");
        e.percent = 100;
    } else if (need != 0) {
        e.text = std::to_string(curExp) + "/" + std::to_string(static_cast<int64_t>(need));
        // 2500 of 10000 gives 25. The division is reached only with a need other than 0.
        e.percent = 100.0 * static_cast<double>(curExp) / need;
    } else {
        e.text = std::to_string(curExp);
        e.light = false;
    }
    return e;
}

double armyPopulation(const ThroneArmyRow& army) {
    double sum = 0;
    // Each entry at its own level; an entry that names none at the troop's
    // default level.
    for (const TroopEntry& t : army.troopDataList)
        sum += (t.lv > 0 ? TroopLT::GetPopulation(t.troopID, t.lv) : TroopLT::GetPopulation(t.troopID)) *
               static_cast<double>(t.count);
    return sum;
}

double stationedPopulation(const std::vector<ThroneArmyRow>& armies) {
    double sum = 0;
    for (const auto& army : armies) sum += armyPopulation(army);
    return sum;
}

int64_t soldiers(const ThroneArmyRow& army) {
    int64_t sum = 0;
    for (const TroopEntry& t : army.troopDataList) sum += t.count;
    return sum;
}

double armyYield(double population, double unitAmount) {
    // Only full shares count: 120000 holds two shares of 50000, so a unit amount of 10 yields 20.
    // The early return also keeps a negative population from giving a negative yield.
    if (population < kYieldShare) return 0;
    return unitAmount * std::floor(population / kYieldShare);
}

Donation donation(int64_t lv, DonateType type) {
    const bool gold = type == DonateType::Gold;
    const plat::Record* cond = gold ? WorldMapLT::GetFortressMiddleCond(lv) : WorldMapLT::GetFortressNormalCond(lv);
    const plat::Record* reward =
        gold ? WorldMapLT::GetFortressMiddleReward(lv) : WorldMapLT::GetFortressNormalReward(lv);
    Donation d;
    d.costID = whole(cond, 0);
    d.cost = at(cond, 1);
    // Without a reward cell the default goods ids of Donation stay, so the fund and the coin keep
    // their icons with an amount of 0. Reading through whole would set the ids to 0.
    if (reward) {
        d.fundID = whole(reward, 0);
        d.fund = at(reward, 1);
        d.coinID = whole(reward, 2);
        d.coin = at(reward, 3);
    }
    return d;
}

Daily daily(int64_t lv) {
    const plat::Record* cell = WorldMapLT::GetFortressDailyWelfare(lv);
    Daily d;
    // As with a donation, a level without a cell keeps the default goods and shows amounts of 0.
    if (!cell) return d;
    d.yieldID = whole(cell, 0);
    d.yield = at(cell, 1);
    d.welfareID = whole(cell, 2);
    d.welfare = at(cell, 3);
    return d;
}

std::vector<Bonus> bonusRows(int64_t lv) {
    using Read = double (*)(int64_t);
    struct Source {
        const char* key;
        Read read;
    };
    // The order here is the order of the rows in the window. The keys are literals, so a Bonus may
    // keep the bare pointer.
    static const Source sources[] = {
        {"fortress_lab_1", &WorldMapLT::GetFortressMaxHelpCount},
        {"fortress_lab_2", &WorldMapLT::GetFortressBuyCountLimit},
        {"fortress_lab_3", &WorldMapLT::GetFortressCountLimit},
        {"fortress_lab_4", [](int64_t l) { return daily(l).yield; }},
        {"fortress_lab_5", [](int64_t l) { return daily(l).welfare; }},
    };
    // The next level is read only if there is one. A value of 3 now and 5 at the next level gives
    // a rise of 2.
    const bool hasNext = lv + 1 <= WorldMapLT::GetFortressMaxLV(lv);
    std::vector<Bonus> rows;
    for (const Source& s : sources) {
        const double now = s.read(lv);
        rows.push_back({s.key, now, hasNext ? s.read(lv + 1) - now : 0});
    }
    return rows;
}

ShopItem shopItem(int64_t shopID, const std::vector<int64_t>& levels, int64_t bought) {
    ShopItem item;
    item.shopID = shopID;
    const plat::Record* result = ShopLT::GetFortressShopResult(shopID);
    item.goodsID = whole(result, 0);
    // A result that names no count means one piece, where whole alone would give 0.
    item.goodsCount = result && result->size() > 1 ? whole(result, 1) : 1;
    const plat::Record* cond = ShopLT::GetFortressShopCond(shopID);
    item.loyaltyID = whole(cond, 0);
    item.loyaltyPrice = at(cond, 1);
    item.coinID = whole(cond, 2);
    item.coinPrice = at(cond, 3);
    // An item without a gate row is closed to everybody rather than open to
    // an alliance without fortresses.
    item.gate = ShopLT::GetFortressLvLimit(shopID).value_or(WorldMapLT::GetFortressMaxLV(1) + 1);
    // The base limit grows with each held fortress: a base of 5 and two fortresses worth 1 and 2
    // make 8. With 6 bought 2 remain; with 9 bought the remainder is 0 and not -1.
    item.limit = whole(ShopLT::GetFortressShopLimitCount(shopID), 1);
    for (int64_t lv : levels) {
        item.limit += static_cast<int64_t>(WorldMapLT::GetFortressBuyCountLimit(lv));
        item.topLevel = std::max(item.topLevel, lv);
    }
    item.remaining = std::max<int64_t>(0, item.limit - bought);
    return item;
}

// Having exactly the price is enough. The gate and the remaining count are not looked at here, so
// canBuy has to be asked separately.
Purchase purchase(const ShopItem& item, double loyalty, double coin) {
    if (loyalty < item.loyaltyPrice) return Purchase::NoLoyalty;
    if (coin < item.coinPrice) return Purchase::NoCoin;
    return Purchase::Buy;
}

// Equal levels are kept and not merged, since shopItem adds a share for each fortress.
std::vector<int64_t> heldLevels(const std::map<int64_t, FortressRecord>& list) {
    std::vector<int64_t> levels;
    for (const auto& entry : list) levels.push_back(entry.second.lv);
    return levels;
}

}  // namespace varo::fortressvalues
