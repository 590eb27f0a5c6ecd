/*
 * Gathers the shops, their goods and several related tables into one index and answers shop
 * lookups from it. The index is built on the first lookup and dropped by reload(), after which the
 * next lookup builds it afresh. Pointers and references into the index, such as rows, item lists
 * and the fortress maps, therefore end with a reload and should not be kept across one. Most goods
 * lookups go through GetShopRow, which logs what is missing and returns null. Two of the growth
 * plan lookups read the config table directly and so follow its row order instead of the sorted
 * copy.
 */
#include "app/config/ltable/ShopLT.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/constant/objectCate.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"

namespace varo::ShopLT {
namespace {

constexpr int64_t kBuffShop = objectCateID::BUFF_SHOP_ITEM;
constexpr int64_t kHeroExchangeShop = objectCateID::SHOP_HEROEXCHANGE;

// items gives a row by goods id and ids keeps the order for display. Both are filled in the same
// step, so each id in ids has a row in items.
struct Shop {
    config::Row registry;
    std::unordered_map<int64_t, config::Row> items;
    std::vector<int64_t> ids;  // table order
};

struct Index {
    std::map<int64_t, Shop> shops;  // by shop index, ascending
    std::unordered_map<int64_t, config::Row> goldReward;
    int64_t lastGoldLevel = 0;
    std::map<int64_t, std::map<double, config::Row>> replace;  // goods -> unit size -> row
    std::vector<config::Row> buffShopRows;                     // the channel's buff shop, table order
    std::unordered_map<int64_t, std::vector<config::Row>> buffShopByTab;
    std::unordered_map<int64_t, config::Row> fortressShop, fortressLimit;
    int64_t fortressMin = 137000, fortressMax = 137000;
    std::vector<config::Row> growPlan;
};

Index build() {
    Index index;
    // The language version is asked once per build, so a change of it shows in the buff shop only
    // after reload().
    const std::string buffShopTable = config::buffObjectShopPath(functionCommon::isKoreanLanguageVersion());
    for (const config::Row& row : config::loadTable("L_ShopManager").rows()) {
        auto id = ltable::wholeCell(row, "index");
        auto csv = row.text("csvname");
        // A shop without an index or a table name is logged and left out, and the others still
        // load.
        if (!id || !csv) {
            plat::logError(row.describe("index", "a shop needs an index and a table; skipped"));
            continue;
        }
        // The buff shop's goods and prices are the channel's, for the list and the price check alike.
        std::string table = *id == kBuffShop ? buffShopTable : *csv;
        Shop shop{row, {}, {}};
        for (const config::Row& item : config::loadTable(table).rows()) {
            auto good = ltable::wholeCell(item, "Index");
            if (!good) continue;
            // When an Index appears twice, the later row replaces the earlier one in items, while
            // ids lists the id at both places.
            shop.items.insert_or_assign(*good, item);
            shop.ids.push_back(*good);
        }
        index.shops.insert_or_assign(*id, std::move(shop));
    }
    for (const config::Row& row : config::loadTable("L_GetGoldReward").rows()) {
        auto lv = ltable::wholeCell(row, "lv");
        if (!lv) continue;
        index.goldReward.insert_or_assign(*lv, row);
        // This is the level of the last row in table order, not the highest one, so the table has
        // to be sorted by lv for GetGoeGoldMaxLv to give the top.
        index.lastGoldLevel = *lv;
    }
    for (const config::Row& row : config::loadTable("L_ReplaceCond").rows()) {
        auto good = ltable::wholeCell(row, "Index");
        auto count = ltable::numberCell(row, "Count");
        // Keyed first by goods and then by the unit size, so one item can have a separate rate for
        // each amount.
        if (good && count) index.replace[*good].insert_or_assign(*count, row);
    }
    index.buffShopRows = config::loadTable(buffShopTable).rows();
    // Rows without a DetailTab land under tab 0. The rows are copied, so the tab lists and
    // buffShopRows do not depend on each other.
    for (const config::Row& row : index.buffShopRows)
        index.buffShopByTab[ltable::wholeCell(row, "DetailTab").value_or(0)].push_back(row);
    index.fortressShop = ltable::rowsBy(config::loadTable("L_FortressShop"), "Index");
    // Both bounds start at 137000 and only move outwards. Ids 137005 to 137020 give 137000 and
    // 137020, and an empty table gives 137000 for both.
    for (const auto& [id, row] : index.fortressShop) {
        index.fortressMin = std::min(index.fortressMin, id);
        index.fortressMax = std::max(index.fortressMax, id);
    }
    index.fortressLimit = ltable::rowsBy(config::loadTable("L_FortressShopLimit"), "ShopID");
    index.growPlan = config::loadTable("L_CityGrowPlan").rows();
    // Stable, so plans for the same city level stay in table order; a row without a CityLv sorts
    // as 0.
    std::stable_sort(index.growPlan.begin(), index.growPlan.end(), [](const config::Row& a, const config::Row& b) {
        return ltable::numberCell(a, "CityLv").value_or(0) < ltable::numberCell(b, "CityLv").value_or(0);
    });
    return index;
}

// A function-local static, so that index() and reload() share one pointer whatever the order of
// static initialisation between source files.
std::unique_ptr<Index>& built() {
    static std::unique_ptr<Index> i;
    return i;
}

const Index& index() {
    if (!built()) built() = std::make_unique<Index>(build());
    return *built();
}

// The pointer leads into the index and holds until the next reload().
const Shop* shopOf(int64_t managerid) {
    auto it = index().shops.find(managerid);
    if (it != index().shops.end()) return &it->second;
    plat::logInfof("商店managerid={}不存在!", managerid);
    return nullptr;
}

const config::Row* fortressRow(int64_t id, const char* missing) {
    auto it = index().fortressShop.find(id);
    if (it != index().fortressShop.end()) return &it->second;
    // The message is chosen at run time, so fmt cannot check it while compiling and fmt::runtime
    // is required. It may use one placeholder, for the id; a second one would throw.
    plat::logInfo(fmt::format(fmt::runtime(missing), id));
    return nullptr;
}

const plat::Record* fortressCell(int64_t id, const char* column) {
    const config::Row* row = fortressRow(id, "商店购买项id={}不存在!");
    return row ? row->cell(column) : nullptr;
}

// Looks at the first reward alone, so goods that sell several things are found by their first one.
std::optional<int64_t> firstResultKey(const config::Row& row) {
    auto result = GeneralLogic::ResultToMap(ltable::cellOrNull(row, "Result"));
    if (result.empty()) return std::nullopt;
    return result.front().key;
}

}  // namespace

// Only drops the index. Nothing is read here; the cost of the new build falls on the next lookup.
void reload() { built().reset(); }

// Writes one log line on failure, either for the shop or for the item, so the log tells which of
// the two ids was unknown.
const config::Row* GetShopRow(int64_t managerid, int64_t goodid) {
    const Shop* shop = shopOf(managerid);
    if (!shop) return nullptr;
    auto it = shop->items.find(goodid);
    if (it != shop->items.end()) return &it->second;
    plat::logInfof("商店购买项goodid={}不存在!", goodid);
    return nullptr;
}

// Nothing means that the shop or the item is unknown. For a known item the cell is converted even
// if it is missing, with a null record in its place.
std::optional<AmountMap> GetCond(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Cond"));
}

std::optional<AmountMap> GetOldCond(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "oldCond"));
}

std::optional<Triplets> GetResult(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    if (!row) return std::nullopt;
    return GeneralLogic::ResultToMap(ltable::cellOrNull(*row, "Result"));
}

std::optional<GeneralLogic::KeyValue> GetLimitCount(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    if (!row) return std::nullopt;
    // The list needs a key and a count. Shorter lists give nothing, further numbers are ignored,
    // and the key loses any fraction in the cast.
    std::vector<double> limit = row->numbers("LimitCount");
    if (limit.size() < 2) return std::nullopt;
    return GeneralLogic::KeyValue{static_cast<int64_t>(limit[0]), limit[1]};
}

std::optional<int64_t> GetShopState(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    return row ? ltable::wholeCell(*row, "ShopState") : std::nullopt;
}

std::optional<int64_t> GetFirst(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    return row ? ltable::wholeCell(*row, "first") : std::nullopt;
}

std::optional<Triplets> GetFirstResult(int64_t m, int64_t g) {
    const config::Row* row = GetShopRow(m, g);
    if (!row) return std::nullopt;
    return GeneralLogic::ResultToMap(ltable::cellOrNull(*row, "firstResult"));
}

// Returns the name written in the registry. For the buff shop this can differ from the table its
// goods were loaded from, which depends on the channel.
std::optional<std::string> GetCsvName(int64_t m) {
    const Shop* shop = shopOf(m);
    return shop ? shop->registry.text("csvname") : std::nullopt;
}

std::optional<int64_t> GetBuffID(int64_t m) {
    const Shop* shop = shopOf(m);
    return shop ? ltable::wholeCell(shop->registry, "buffID") : std::nullopt;
}

std::optional<std::string> GetRemark(int64_t m) {
    const Shop* shop = shopOf(m);
    return shop ? shop->registry.text("remark") : std::nullopt;
}

// An unknown shop and a shop without goods both give an empty list, but the unknown one also
// leaves a log line.
std::vector<int64_t> GetShopIDList(int64_t m) {
    const Shop* shop = shopOf(m);
    return shop ? shop->ids : std::vector<int64_t>{};
}

std::optional<int64_t> GetManagerID(int64_t buffID) {
    for (const auto& [id, shop] : index().shops)  // ascending: the lowest index wins
        if (ltable::wholeCell(shop.registry, "buffID") == buffID) return id;
    plat::logInfof("商店buffID={}不存在!", buffID);
    return std::nullopt;
}

std::vector<int64_t> GetShopIndexes() {
    std::vector<int64_t> out;
    for (const auto& [id, shop] : index().shops) out.push_back(id);
    return out;
}

// 0 stands for an unknown level and for a row without exp; the log line is written for the unknown
// level alone.
double GetEXP(int64_t lv) {
    auto it = index().goldReward.find(lv);
    if (it == index().goldReward.end()) {
        plat::logInfof("等级lv={}不对!", lv);
        return 0;
    }
    return ltable::numberCell(it->second, "exp").value_or(0);
}

std::optional<Triplets> GetGoldReward(int64_t lv) {
    auto it = index().goldReward.find(lv);
    if (it == index().goldReward.end()) {
        plat::logInfof("等级lv={}不对!", lv);
        return std::nullopt;
    }
    return GeneralLogic::ResultToMap(ltable::cellOrNull(it->second, "reward"));
}

// One above the last level of the table: if its last row is level 49, the answer is 50.
int64_t GetGoeGoldMaxLv() { return index().lastGoldLevel + 1; }

std::optional<double> GetGoldCount(int64_t goodid, double num) {
    auto goods = index().replace.find(goodid);
    if (goods == index().replace.end()) {
        plat::logInfof("兑换物品goodid={}不存在!", goodid);
        return std::nullopt;
    }
    // The amount must equal a Count of the table exactly. With rows for 10 and 100, asking for 50
    // logs and gives nothing; there is no rounding or splitting.
    auto unit = goods->second.find(num);
    if (unit == goods->second.end()) {
        plat::logInfof("兑换物品数量num={}不对!", ltable::numberText(num));
        return std::nullopt;
    }
    return ltable::numberCell(unit->second, "Replace");
}

const std::vector<config::Row>* GetBuffShopItemList(int64_t detailTab) {
    auto it = index().buffShopByTab.find(detailTab);
    return it == index().buffShopByTab.end() ? nullptr : &it->second;
}

// Searches the channel's buff shop in table order and takes the first row whose first reward is
// the object. The price is the gold part of Cond, or 0 if the row asks for no gold.
std::optional<BuffShopItem> GetBuffShopIDByGoodID(int64_t objectID) {
    for (const config::Row& row : index().buffShopRows) {
        if (firstResultKey(row) != objectID) continue;
        double gold = ltable::amountOf(row, "Cond", objectCateID::GOLD).value_or(0);
        return BuffShopItem{ltable::wholeCell(row, "Index").value_or(0), gold};
    }
    plat::logInfof("buff商店不存在该东西objectID={}不存在!", objectID);
    return std::nullopt;
}

std::optional<int64_t> GetShopIDByHeroID(int64_t heroid) {
    auto shop = index().shops.find(kHeroExchangeShop);
    if (shop == index().shops.end()) return std::nullopt;
    // at() cannot fail here, because build() adds an id to the list together with its row.
    for (int64_t id : shop->second.ids)  // table order: the first row selling the hero
        if (firstResultKey(shop->second.items.at(id)) == heroid) return id;
    return std::nullopt;
}

const std::unordered_map<int64_t, config::Row>& GetFortressShop() { return index().fortressShop; }

int64_t GetFortressShopMinID() {
    plat::logInfof("获取军团要塞商店表最小ID={}", index().fortressMin);
    return index().fortressMin;
}

int64_t GetFortressShopMaxID() {
    plat::logInfof("--获取军团要塞商店表最大IDid={}", index().fortressMax);
    return index().fortressMax;
}

const config::Row* GetFortressShopID(int64_t id) { return fortressRow(id, "军团要塞商店表id={}不存在!"); }
const plat::Record* GetFortressShopCond(int64_t id) { return fortressCell(id, "Cond"); }
const plat::Record* GetFortressShopResult(int64_t id) { return fortressCell(id, "Result"); }
const plat::Record* GetFortressShopLimitCount(int64_t id) { return fortressCell(id, "LimitCount"); }
// An unknown id hands wholeOf a null pointer after the log line from fortressRow.
std::optional<int64_t> GetFortressShopShopState(int64_t id) { return ltable::wholeOf(fortressCell(id, "ShopState")); }
const plat::Record* GetFortressShopOldCond(int64_t id) { return fortressCell(id, "oldCond"); }

const std::unordered_map<int64_t, config::Row>& GetFortressShopLimit() { return index().fortressLimit; }

const config::Row* GetFortressShopIDLimit(int64_t id) {
    auto it = index().fortressLimit.find(id);
    if (it != index().fortressLimit.end()) return &it->second;
    plat::logInfof("军团要塞商店购买条件表id={}不存在!", id);
    return nullptr;
}

// Does its own lookup rather than calling GetFortressShopIDLimit, so a miss is logged with a
// different text. The id is a ShopID of the limit table, not a row number.
std::optional<int64_t> GetFortressLvLimit(int64_t id) {
    auto it = index().fortressLimit.find(id);
    if (it == index().fortressLimit.end()) {
        plat::logInfof("商店购买项id={}不存在!", id);
        return std::nullopt;
    }
    return ltable::wholeCell(it->second, "FortressLvLimit");
}

const std::vector<config::Row>& GetCityGrowPlanShop() { return index().growPlan; }

// Several rows may share an ID; they come back by ascending city level, as copies that outlive a
// reload of the index.
std::vector<config::Row> GetCityGrowPlanShopID(int64_t ShopID) {
    std::vector<config::Row> out;
    for (const config::Row& row : index().growPlan)
        if (ltable::wholeCell(row, "ID") == ShopID) out.push_back(row);
    return out;
}

// Takes the first row in table order, which need not be the one with the lowest city level that
// GetCityGrowPlanShopID puts first.
double GetPlanRechargeCount(int64_t ShopID) {
    for (const config::Row& row : config::loadTable("L_CityGrowPlan").rows())
        if (ltable::wholeCell(row, "ID") == ShopID) return ltable::numberCell(row, "RechargeCount").value_or(0);
    return 0;
}

const plat::Record& GetPlanCond(int64_t ShopID) {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const plat::Record empty = plat::Record::array();
    for (const config::Row& row : config::loadTable("L_CityGrowPlan").rows())
        if (ltable::wholeCell(row, "ID") == ShopID) {
            const plat::Record* cond = row.cell("Cond");
            // The first row with this ID ends the search even if it has no Cond; later rows with
            // the same ID are not tried.
            return cond ? *cond : empty;
        }
    return empty;
}

}  // namespace varo::ShopLT
