/*
 * Answers the game's alliance lookups from an index that is built once, on the first call that
 * needs it. The build step walks the alliance tables and files their rows by id, by threshold or
 * by castle level; after that the index is constant, so the public functions can return pointers
 * and references into it. Member caps are the exception: they are read from their table's raw
 * record on each call. A lookup that finds nothing returns an empty optional, a null pointer or a
 * fixed fallback number, and only some of them log the miss.
 */
#include "app/config/ltable/AllianceLT.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace varo::AllianceLT {
namespace {

// Both members are filled from the same rows. A value that occurs on two rows stands twice in the
// list but has a single map entry holding both rows.
struct Thresholds {
    std::vector<int64_t> list;                         // table order
    std::map<int64_t, std::vector<config::Row>> rows;  // threshold -> its rows
};

struct Index {
    std::unordered_map<int64_t, config::Row> gifts;
    int64_t maxGift = 0;
    std::unordered_map<int64_t, config::Row> shop, fund;
    std::unordered_map<int64_t, std::vector<int64_t>> shopTabs, fundTabs;
    Thresholds login, activity, loyal, box;
    std::vector<config::Row> technology;  // table order
    std::unordered_map<int64_t, config::Row> donate, buffs;
    std::map<int64_t, bool> canCreate;  // castle level
};

// Groups a table's rows by the whole number in the given column. A row without such a number is
// skipped and so appears in neither member.
Thresholds thresholds(const char* table, const char* column) {
    Thresholds t;
    for (const config::Row& row : config::loadTable(table).rows()) {
        auto key = ltable::wholeCell(row, column);
        if (!key) continue;
        t.list.push_back(*key);
        t.rows[*key].push_back(row);
    }
    return t;
}

// Fills one shop's item map and its group lists in a single pass. If an id occurs twice, the later
// row replaces the earlier one in the map, while the group lists receive the id once per row.
void shopOf(const char* table, std::unordered_map<int64_t, config::Row>& items,
            std::unordered_map<int64_t, std::vector<int64_t>>& tabs) {
    for (const config::Row& row : config::loadTable(table).rows()) {
        auto id = ltable::wholeCell(row, "Index");
        if (!id) continue;
        items.insert_or_assign(*id, row);
        // An item without a whole DetailTab goes into group 0, so it can still be listed.
        tabs[ltable::wholeCell(row, "DetailTab").value_or(0)].push_back(*id);
    }
}

Index build() {
    Index i;
    for (const config::Row& row : config::loadTable("L_AllianceGiftData").rows()) {
        auto lv = ltable::wholeCell(row, "lv");
        if (!lv) continue;
        i.gifts.insert_or_assign(*lv, row);
        // The maximum starts at 0, so an empty gift table gives 0 as the highest level.
        i.maxGift = std::max(i.maxGift, *lv);
    }
    shopOf("L_AllianceShop", i.shop, i.shopTabs);
    shopOf("L_AllianceFundShop", i.fund, i.fundTabs);
    i.login = thresholds("L_AllianceLoginReward", "LoginMemberCount");
    i.activity = thresholds("L_AllianceActivenessReward", "Point");
    i.loyal = thresholds("L_AllianceLoyalReward", "Point");
    i.box = thresholds("L_AllianceWelfareBoxReward", "Index");
    i.technology = config::loadTable("L_AllianceTechnology").rows();
    i.donate = ltable::rowsBy(config::loadTable("L_AllianceTechnologyDonate"), "Index");
    i.buffs = ltable::rowsBy(config::loadTable("L_AllianceTechnologyAddBuff"), "TechnologyID");
    // An absent CanCreate cell compares unequal to 1 and therefore counts as false. If a castle
    // level is repeated, its last row decides.
    for (const config::Row& row : config::loadTable("L_CreateAllianceCond").rows())
        if (auto lv = ltable::wholeCell(row, "CityLv")) i.canCreate[*lv] = ltable::wholeCell(row, "CanCreate") == 1;
    return i;
}

// The function-local static is initialised exactly once, even when several threads make the first
// call. It is never changed afterwards, which keeps row pointers taken from it valid.
const Index& index() {
    static const Index i = build();
    return i;
}

// Matches the threshold exactly and does not fall back to a lower one: with rows for 10 and 20, a
// key of 15 logs the given message and returns nothing.
std::optional<Pairs> rewards(const Thresholds& t, int64_t key, const std::string& missing) {
    auto it = t.rows.find(key);
    if (it == t.rows.end()) {
        plat::logInfo(missing);
        return std::nullopt;
    }
    plat::Record cells = plat::Record::array();
    // One cell is added per row of the threshold, so rewards spread over several rows are
    // converted together in table order.
    for (const config::Row& row : it->second) cells.push_back(ltable::cellOrNull(row, "Reward"));
    return GeneralLogic::ResultToMapForTwo(cells);
}

// Scans the technology rows from the top and returns the first that matches both numbers. A row
// lacking either cell can't match, because an empty optional never equals a number.
const config::Row* techRow(int64_t id, int64_t lv) {
    for (const config::Row& row : index().technology)
        if (ltable::wholeCell(row, "Index") == id && ltable::wholeCell(row, "Lv") == lv) return &row;
    return nullptr;
}

const config::Row* find(const std::unordered_map<int64_t, config::Row>& rows, int64_t id) {
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

// An empty result means either that the level has no row, which is logged, or that its row has no
// usable exp cell, which is not.
std::optional<double> GetEXP(int64_t lv) {
    const config::Row* row = find(index().gifts, lv);
    if (!row) {
        plat::logInfof("联盟礼包等级lv={}不存在!", lv);
        return std::nullopt;
    }
    return ltable::numberCell(*row, "exp");
}

double GetGiftCount(int64_t lv) {
    const config::Row* row = find(index().gifts, lv);
    if (!row) {
        plat::logInfof("联盟礼包等级lv={}不存在!", lv);
        return 0;
    }
    return ltable::numberCell(*row, "giftCount").value_or(0);
}

int64_t GetMaxGiftLevel() { return index().maxGift; }

// The loyalty shop is searched first, so an id present in both catalogues resolves to its loyalty
// shop row. The miss is logged only after both searches fail.
const config::Row* GetShopItem(int64_t shopID) {
    if (const config::Row* row = find(index().shop, shopID)) return row;
    if (const config::Row* row = find(index().fund, shopID)) return row;
    plat::logInfof("没有改购买项shopID={}", shopID);
    return nullptr;
}

// An unknown item is already logged by GetShopItem. An item without a Cond cell gives nothing as
// well, but without that log.
std::optional<AmountMap> GetShopCond(int64_t shopID) {
    const config::Row* row = GetShopItem(shopID);
    return row ? ltable::amountsIfPresent(*row, "Cond") : std::nullopt;
}

std::optional<std::vector<GeneralLogic::KeyValueRate>> GetShopResult(int64_t shopID) {
    const config::Row* row = GetShopItem(shopID);
    if (!row) return std::nullopt;
    return GeneralLogic::ResultToMap(ltable::cellOrNull(*row, "Result"));
}

// Null means that no item was filed under the group; a list that exists holds at least one id.
const std::vector<int64_t>* AllianceShopIDList(int64_t tab) {
    auto it = index().shopTabs.find(tab);
    return it == index().shopTabs.end() ? nullptr : &it->second;
}

const std::vector<int64_t>* AllianceFundShopIDList(int64_t tab) {
    auto it = index().fundTabs.find(tab);
    return it == index().fundTabs.end() ? nullptr : &it->second;
}

std::optional<Pairs> GetLoginRewad(int64_t n) {
    return rewards(index().login, n, fmt::format("没有对应的奖励loginCount={}", n));
}
std::optional<Pairs> GetActivityRewardList(int64_t p) {
    return rewards(index().activity, p, fmt::format("没有对应的奖励loginCount={}", p));
}
std::optional<Pairs> GetAllianceLoyalRewardList(int64_t p) {
    return rewards(index().loyal, p, fmt::format("没有对应的奖励loginCount={}", p));
}
std::optional<Pairs> GetFullRewardList(int64_t i) {
    return rewards(index().box, i, fmt::format("没有对应的奖励loginCount={}", i));
}
const std::vector<int64_t>& GetLoginMemberList() { return index().login.list; }
const std::vector<int64_t>& GetActivityPointList() { return index().activity.list; }
const std::vector<int64_t>& GetAllianceLoyalPointList() { return index().loyal.list; }

// The unlock condition is taken from the technology's level 0 row, and only the first number of
// the cell is returned.
std::optional<double> getNormalTechList(int64_t id) {
    const config::Row* row = techRow(id, 0);
    if (!row) return std::nullopt;
    std::vector<double> cond = row->numbers("Unlockcond");
    if (cond.empty()) return std::nullopt;
    return cond.front();
}

const plat::Record* getTechResult(int64_t id, int64_t lv) {
    // A shared empty list lets callers tell a row without a Result cell (an empty list) from a
    // missing row (null). It is static because its address is returned.
    static const plat::Record empty = plat::Record::array();
    const config::Row* row = techRow(id, lv);
    if (!row) return nullptr;
    const plat::Record* cell = row->cell("Result");
    return cell ? cell : &empty;
}

std::optional<double> getTechUpgradeCond(int64_t id, int64_t lv) {
    const config::Row* row = techRow(id, lv);
    return row ? ltable::numberCell(*row, "UpgradeCond") : std::nullopt;
}

std::optional<std::pair<int64_t, int64_t>> getBuffObjID(int64_t id) {
    const config::Row* row = find(index().buffs, id);
    if (!row) return std::nullopt;
    // A missing buff cell becomes 0, so an empty optional here always means that the technology
    // has no buff row.
    return std::make_pair(ltable::wholeCell(*row, "NormalBuff").value_or(0),
                          ltable::wholeCell(*row, "SuperBuff").value_or(0));
}

std::optional<AmountMap> getNormalBuffCond(int64_t id) {
    const config::Row* row = find(index().buffs, id);
    return row ? ltable::amountsIfPresent(*row, "NormalBuffCond") : std::nullopt;
}

std::optional<AmountMap> getSuperBuffCond(int64_t id) {
    const config::Row* row = find(index().buffs, id);
    return row ? ltable::amountsIfPresent(*row, "SuperBuffCond") : std::nullopt;
}

const config::Row* GetActivityList(int64_t id) { return find(index().buffs, id); }
const config::Row* GetDonateList(int64_t id) { return find(index().donate, id); }

std::optional<std::vector<GeneralLogic::KeyNumRate>> GetMiddleDonateList(int64_t id) {
    const config::Row* row = find(index().donate, id);
    if (!row) return std::nullopt;
    return GeneralLogic::Monster(ltable::cellOrNull(*row, "MiddleDonateConsume"));
}

std::optional<std::vector<GeneralLogic::KeyNumRate>> GetSuperDonateList(int64_t id) {
    const config::Row* row = find(index().donate, id);
    if (!row) return std::nullopt;
    return GeneralLogic::Monster(ltable::cellOrNull(*row, "SuperDonateConsume"));
}

double GetAllianceMembeCount(std::optional<int64_t> scienceLv, const std::string& pos) {
    const plat::Record& base = config::loadTable("L_AllianceBase").data();
    const plat::Record* entry = nullptr;
    if (scienceLv && base.is_object()) {
        // The record is keyed by the level as text, so level 3 is looked up as "3". An entry that
        // is not an object is treated like a missing one.
        auto it = base.find(std::to_string(*scienceLv));
        if (it != base.end() && it->is_object()) entry = &*it;
    }
    if (!entry) {
        ltable::logMissOnce(fmt::format("AllianceLT: no member caps for alliance technology level {}; 80 stands in",
                                        scienceLv ? std::to_string(*scienceLv) : std::string("nil")));
        return 80;
    }
    // The cap must be a whole number; an absent key and a value of another kind both lead to the
    // fallback of 10.
    auto value = ltable::wholeOf(entry->contains(pos) ? &entry->at(pos) : nullptr);
    if (!value) {
        ltable::logMissOnce(fmt::format("AllianceLT: level {} has no cap {}; 10 stands in", *scienceLv, pos));
        return 10;
    }
    return static_cast<double>(*value);
}

// Counts up from castle level 1 and stops at the first level that has no row. With levels 1 to 4
// false and 5 true it returns 5. Because the loop condition checks for the key, the at() call
// can't throw.
int64_t getAllianceCreateLevel() {
    const auto& levels = index().canCreate;
    for (int64_t lv = 1; levels.count(lv); ++lv)
        if (levels.at(lv)) return lv;
    return 1;
}

}  // namespace varo::AllianceLT
