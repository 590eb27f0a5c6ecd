/*
 * Answers questions about building levels, cabinets, tech cards and locked areas from config
 * tables gathered into one constant index. The first call that reaches index() runs build(), which
 * loads the tables; later calls only look things up. Getters for a level row go through
 * GetBaseInfo, mostly by way of number() or amounts(), and the kind-restricted ones pass isKind
 * first. The one thing that can change afterwards is the callback set by setInvadingCheck, which
 * decides whether tech-card bonuses come from the cross-kingdom column.
 */
#include "app/config/ltable/BuildLT.h"

#include <algorithm>

#include "app/constant/Build_Cate.h"
#include "platform/core/Log.h"

namespace varo::BuildLT {
namespace {

// The type id is appended to give one level table per type, so id 20000 reads
// app.config.buildingdata.L_Build20000.
constexpr const char* kLevelTablePrefix = "app.config.buildingdata.L_Build";

struct TechCardLevel {
    config::Row row;
};

// Filled by build() and constant afterwards, which is why getters can hand out pointers and
// references into it.
struct Index {
    ltable::FlatIndex<config::Row> levels;          // (type, level)
    std::unordered_map<int64_t, int64_t> maxLevel;  // every indexed kind, 0 without rows
    std::vector<int64_t> buildIDs;                  // L_BuildList order
    ltable::Key2Map<config::Row> models;            // (BuildID, Lv)
    std::vector<config::Row> bunkerOptions;         // L_TroopProtectCost
    std::unordered_map<int64_t, config::Row> cabinets;
    std::unordered_map<int64_t, config::Row> slots;
    ltable::Key2Map<config::Row> techCardLevels;  // first row of a card and level
    // Searched from the front by tagList or by Index, so table order decides between two matching
    // rows.
    std::vector<config::Row> lockTags;
};

// Types a city holds that the build picker never offers, so the picker's list
// does not name them; their level tables ship and are indexed all the same.
constexpr int64_t kUnlistedTypes[] = {Build_Cate::Build_Hospital, Build_Cate::Build_Altar};

// Adds one type's rows to the map shared by all types, hence the key of type id and level. A later
// row with the same level replaces the earlier one.
void indexLevels(Index& index, ltable::Key2Map<config::Row>& levels, int64_t id) {
    std::string module = kLevelTablePrefix + std::to_string(id);
    // operator[] creates the entry at 0 before any row is read, so a type with an empty table
    // still counts as indexed. Rows with Lv 1, 2 and 5 leave 5 here; gaps do not matter.
    int64_t& top = index.maxLevel[id];
    for (const config::Row& row : config::loadTable(module).rows()) {
        auto lv = ltable::wholeCell(row, "Lv");
        if (!lv) {
            plat::logError(row.describe("Lv", "has no level; row skipped"));
            continue;
        }
        levels.insert_or_assign(ltable::Key2{id, *lv}, row);
        top = std::max(top, *lv);
    }
}

// Must not call index() or a getter that uses it: this runs while the static in index() is being
// initialised, and re-entering that is undefined behaviour.
Index build() {
    Index index;
    ltable::Key2Map<config::Row> levels;
    for (const config::Row& listed : config::loadTable("buildingdata.L_BuildList").rows()) {
        auto id = ltable::wholeCell(listed, "BuildID");
        // A list entry without a usable BuildID is dropped without a log and takes no place in the
        // menu order.
        if (!id) continue;
        index.buildIDs.push_back(*id);
        indexLevels(index, levels, *id);
    }
    // Runs after the list so that contains() can tell which of these types are indexed already.
    // They get levels here but no place in buildIDs.
    for (int64_t id : kUnlistedTypes)
        if (!index.maxLevel.contains(id)) indexLevels(index, levels, id);
    // The map is handed over only after every type has added its rows; it must not be read after
    // the move.
    index.levels = ltable::FlatIndex<config::Row>(std::move(levels));
    index.models = ltable::rowsBy(config::loadTable("buildingdata.L_BuildModel"), "BuildID", "Lv");
    index.bunkerOptions = config::loadTable("L_TroopProtectCost").rows();
    index.cabinets = ltable::rowsBy(config::loadTable("L_Cabinet"), "CabinetID");
    index.slots = ltable::rowsBy(config::loadTable("L_Cabinet_TitanTechCardSlot"), "SlotID");
    // A row missing its card or level is dropped without a log. try_emplace keeps the first row of
    // a pair, the opposite of the building levels, where the last one wins.
    for (const config::Row& row : config::loadTable("L_TitanTechCard_LevelProperty").rows()) {
        auto card = ltable::wholeCell(row, "CardID");
        auto lv = ltable::wholeCell(row, "CardLv");
        if (card && lv) index.techCardLevels.try_emplace(ltable::Key2{*card, *lv}, row);
    }
    index.lockTags = config::loadTable("L_LockTag").rows();
    return index;
}

// Built on first use and kept until the program ends; the language makes concurrent first callers
// wait for the one build.
const Index& index() {
    static const Index i = build();
    return i;
}

std::optional<double> number(int64_t id, int64_t lv, const char* column) {
    const config::Row* row = GetBaseInfo(id, lv);
    return row ? ltable::numberCell(*row, column) : std::nullopt;
}

// Gives nothing only when the level has no row. With a row there is always a map, even if the
// column is absent.
std::optional<AmountMap> amounts(int64_t id, int64_t lv, const char* column) {
    const config::Row* row = GetBaseInfo(id, lv);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, column));
}

// Guards the kind-restricted getters. The message is chosen at run time, so fmt::runtime is needed
// to get past the compile-time format check.
bool isKind(int64_t id, int64_t kind, const char* error) {
    if (id == kind) return true;
    plat::logError(fmt::format(fmt::runtime(error), id));
    return false;
}

// Format patterns for isKind: each holds one {} that receives the id asked for.
constexpr const char* kNotPrison = "建筑{}不是监狱，没有该参数字段";
constexpr const char* kNotStorehouse = "建筑{}不是仓库，没有该参数字段";
constexpr const char* kNotAltar = "建筑{}不是英雄经验祭坛，没有该参数字段";
constexpr const char* kNotMarket = "建筑{}不是集市，没有该参数字段";
constexpr const char* kNotBunker = "建筑{}不是地堡，没有该参数字段";

// The first element of a one-element list cell; 0 when the level or the
// element is absent.
double firstElement(int64_t id, int64_t lv, const char* column) {
    const config::Row* row = GetBaseInfo(id, lv);
    if (!row) return 0;
    const plat::Record* cell = row->cell(column);
    if (!cell) return 0;
    // A bare number is taken as well as a list, so 0.3 and [0.3] both give 0.3. An empty list or a
    // non-numeric first element falls through to 0.
    if (cell->is_number()) return cell->get<double>();
    if (cell->is_array() && !cell->empty() && (*cell)[0].is_number()) return (*cell)[0].get<double>();
    return 0;
}

// A static inside a function exists from its first use, so the callback can be installed even
// during the start-up of other static objects.
std::function<bool()>& invadingCheck() {
    static std::function<bool()> check;
    return check;
}

// The first half tests whether a callback is installed; calling an empty std::function would
// throw.
bool invading() { return invadingCheck() && invadingCheck()(); }

const config::Row* techCardRow(int64_t techID, int64_t lv) {
    auto it = index().techCardLevels.find({techID, lv});
    return it == index().techCardLevels.end() ? nullptr : &it->second;
}

}  // namespace

const config::Row* GetBaseInfo(int64_t ObjectID, int64_t lv) {
    const Index& i = index();
    if (const config::Row* row = i.levels.find(ObjectID, lv)) return row;
    // Only a type with no usable rows is logged. For a type with levels 1 to 30, asking for 31
    // returns nullptr quietly, so callers may probe for a next level.
    if (auto t = i.maxLevel.find(ObjectID); t == i.maxLevel.end() || t->second == 0)
        plat::logErrorf("找不到建筑{},请检查数据！", ObjectID);
    return nullptr;
}

std::optional<int64_t> GetOnlyOne(int64_t ObjectID, int64_t lv) {
    // The two battery kinds leave before the lookup, so they cause neither the debug line nor a
    // missing-building error.
    if (ObjectID == Build_Cate::Build_Battery_1 || ObjectID == Build_Cate::Build_Battery_2) return std::nullopt;
    plat::logDebug(fmt::format("BuildLT.GetOnlyOne {} {}", ObjectID, lv));
    const config::Row* row = GetBaseInfo(ObjectID, lv);
    return row ? ltable::wholeCell(*row, "OnlyOne") : std::nullopt;
}

std::optional<AmountMap> GetInstantCraft(int64_t id, int64_t lv) { return amounts(id, lv, "InstantCraft"); }
std::optional<AmountMap> GetBuildCond(int64_t id, int64_t lv) { return amounts(id, lv, "BuildCond"); }
std::optional<double> GetNeedTime(int64_t id, int64_t lv) { return number(id, lv, "NeedTime"); }
std::optional<double> GetDeconstructTime(int64_t id, int64_t lv) { return number(id, lv, "DeconstructTime"); }
std::optional<double> GetPower(int64_t id, int64_t lv) { return number(id, lv, "Power"); }
std::optional<AmountMap> GetUpgradeReward(int64_t id, int64_t lv) { return amounts(id, lv, "UpgradeReward"); }

// Unlike the getters built on amounts(), this one tells a level without the column apart by
// returning nothing instead of a map.
std::optional<AmountMap> GetBenefits(int64_t id, int64_t lv) {
    const config::Row* row = GetBaseInfo(id, lv);
    return row ? ltable::amountsIfPresent(*row, "Benefits") : std::nullopt;
}

std::optional<double> GetMarchSize(int64_t id, int64_t lv) { return number(id, lv, "MarchSize"); }
std::optional<AmountMap> GetProductReward(int64_t id, int64_t lv) { return amounts(id, lv, "ProductReward"); }
std::optional<double> GetProductTime(int64_t id, int64_t lv) { return number(id, lv, "ProductTime"); }
std::optional<double> GetCapacity(int64_t id, int64_t lv) { return number(id, lv, "Capacity"); }
std::optional<double> GetHealSize(int64_t id, int64_t lv) { return number(id, lv, "HealSize"); }

// In this group the kind is tested before the lookup, so a wrong id logs the kind error alone and
// the level is never searched.
std::optional<double> GetCapturedCount(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Prison, kNotPrison) ? number(id, lv, "CapturedCount") : std::nullopt;
}
std::optional<double> GetCapturedTime(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Prison, kNotPrison) ? number(id, lv, "CapturedTime") : std::nullopt;
}
std::optional<double> GetExecutedReduction(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Prison, kNotPrison) ? number(id, lv, "ExecutedReduction") : std::nullopt;
}
std::optional<double> GetCapturedMaxLv(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Prison, kNotPrison) ? number(id, lv, "CapturedMaxLv") : std::nullopt;
}
std::optional<AmountMap> GetExecuteBuff(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Prison, kNotPrison) ? amounts(id, lv, "ExecuteBuff") : std::nullopt;
}
std::optional<AmountMap> GetResourceAmount(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Storehouse, kNotStorehouse) ? amounts(id, lv, "ResourceAmount") : std::nullopt;
}
std::optional<double> GetInheritExp(int64_t id, int64_t lv) {
    if (!isKind(id, Build_Cate::Build_HeroExpAltar, kNotAltar)) return std::nullopt;
    // Checking the index directly avoids GetBaseInfo, which would log for a type without rows.
    if (!index().levels.find(id, lv)) return 0.0;  // no level row: 0, without a log
    return firstElement(id, lv, "InheritExp");
}
std::optional<double> GetHelpCapacity(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Market, kNotMarket) ? number(id, lv, "HelpCapacity") : std::nullopt;
}
std::optional<double> GetTax(int64_t id, int64_t lv) {
    if (!isKind(id, Build_Cate::Build_Market, kNotMarket)) return std::nullopt;
    if (!index().levels.find(id, lv)) return 0.0;
    return firstElement(id, lv, "Tax");
}
std::optional<double> GetBunkerProtectTroopCost(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Bunker, kNotBunker) ? number(id, lv, "ProtectCost") : std::nullopt;
}
// Reads the same MarchSize column as GetMarchSize, but only for the bunker.
std::optional<double> GetBunkerProtectTroopPopCount(int64_t id, int64_t lv) {
    return isKind(id, Build_Cate::Build_Bunker, kNotBunker) ? number(id, lv, "MarchSize") : std::nullopt;
}

// Types indexed only through kUnlistedTypes are not in here, though their levels and highest level
// can be queried.
const std::vector<int64_t>& GetBuildIDList() { return index().buildIDs; }

// Uses find because the index is constant; an unknown id gives 0 without a log, the same answer as
// a type without rows.
int64_t GetBuildingMaxLevel(int64_t ObjectID) {
    auto it = index().maxLevel.find(ObjectID);
    return it == index().maxLevel.end() ? 0 : it->second;
}

std::optional<std::string> GetModelID(int64_t ObjectID, int64_t lv) {
    auto it = index().models.find({ObjectID, lv});
    if (it == index().models.end()) return std::nullopt;
    return it->second.text("ModelID");
}

const std::vector<config::Row>& GetBunkerProtectTimeCofig() { return index().bunkerOptions; }

// Reports only the first decoded condition. A condition without an amount comes back with value 0,
// which differs from having no condition at all.
std::optional<CabinetUnlock> getUnlock(int64_t CabinetID) {
    auto it = index().cabinets.find(CabinetID);
    if (it == index().cabinets.end()) return std::nullopt;
    const plat::Record* cell = it->second.cell("UnlockCond");
    if (!cell) return std::nullopt;
    auto decoded = GeneralLogic::ResultToMap(*cell);
    if (decoded.empty()) return std::nullopt;
    return CabinetUnlock{decoded.front().key, decoded.front().value.value_or(0)};
}

// Returns the entry that comes first in the map's own order; use getAddBuffBenefit to ask for a
// particular property.
std::optional<GeneralLogic::KeyValue> getBenefit(int64_t CabinetID) {
    auto it = index().cabinets.find(CabinetID);
    if (it == index().cabinets.end()) return std::nullopt;
    auto benefit = ltable::amountsIfPresent(it->second, "Benefit");
    if (!benefit || benefit->empty()) return std::nullopt;
    return GeneralLogic::KeyValue{benefit->begin()->first, benefit->begin()->second};
}

// Scans the decoded list and stops at the first entry for the property, so a repeated key is not
// summed.
double getAddBuffBenefit(int64_t CabinetID, int64_t aid) {
    auto it = index().cabinets.find(CabinetID);
    if (it == index().cabinets.end()) return 0;
    for (const auto& kv : GeneralLogic::ResultToTaitan(ltable::cellOrNull(it->second, "Benefit")))
        if (kv.key == aid) return kv.value;
    return 0;
}

std::optional<int64_t> getCabinetCate(int64_t CabinetID) {
    auto it = index().cabinets.find(CabinetID);
    if (it == index().cabinets.end()) return std::nullopt;
    return ltable::wholeCell(it->second, "Cate");
}

size_t getTechSoltLenth() { return index().slots.size(); }

void setInvadingCheck(std::function<bool()> check) { invadingCheck() = std::move(check); }

// 0 stands both for an unknown slot and for a row without a usable Cate.
int64_t getTechSoltType(int64_t soltID) {
    auto it = index().slots.find(soltID);
    return it == index().slots.end() ? 0 : ltable::wholeCell(it->second, "Cate").value_or(0);
}

int64_t getTechSoltColor(int64_t soltID) {
    auto it = index().slots.find(soltID);
    return it == index().slots.end() ? 0 : ltable::wholeCell(it->second, "LimitedColor").value_or(0);
}

std::vector<GeneralLogic::KeyValue> getTechBenifit(int64_t techID, int64_t lv) {
    bool away = invading();
    const config::Row* row = techCardRow(techID, lv);
    if (!row) return {};
    // While away, a card level without its own cross-kingdom column keeps its normal bonuses
    // instead of losing them.
    const char* column = away && row->has("CrossBenefits") ? "CrossBenefits" : "Benefits";
    return GeneralLogic::ResultToTaitan(ltable::cellOrNull(*row, column));
}

// Follows the same choice of column as getTechBenifit, so the result for one card can change when
// the player crosses kingdoms.
double getTechBuffBenifit(int64_t techID, int64_t lv, int64_t aid) {
    for (const auto& kv : getTechBenifit(techID, lv))
        if (kv.key == aid) return kv.value;
    return 0;
}

// The caller passes the home bonus as value, and the result is the cross-kingdom bonus minus that.
// With 0.75 in the table and 0.5 passed in, the difference 0.25 becomes 25%.
std::optional<std::string> getTaitanCrossBenifitAdd(int64_t techID, int64_t lv, int64_t key, double value) {
    if (!invading()) return std::nullopt;
    const config::Row* row = techCardRow(techID, lv);
    if (!row) return std::nullopt;
    // Stays 0 when the key is not in the list, which yields 0% and not nothing.
    double difference = 0;
    for (const auto& kv : GeneralLogic::ResultToTaitan(ltable::cellOrNull(*row, "CrossBenefits")))
        if (kv.key == key) difference = kv.value - value;
    return ltable::numberText(difference * 100) + "%";
}

// The first row whose tagList holds the tag settles the answer, even if that row has no usable
// Index and the result is therefore nothing.
std::optional<int64_t> getUnlockTagIndex(int64_t tag) {
    for (const config::Row& row : index().lockTags) {
        std::vector<int64_t> tags = row.integers("tagList");
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return ltable::wholeCell(row, "Index");
    }
    return std::nullopt;
}

AmountMap GetUnlockTagCond(std::optional<int64_t> index_) {
    // Needed because two empty optionals compare equal: without it, an empty argument would match
    // the first row that lacks an Index.
    if (!index_) return {};
    for (const config::Row& row : index().lockTags)
        if (ltable::wholeCell(row, "Index") == index_)
            return ltable::amountsIfPresent(row, "UnlockCond").value_or(AmountMap{});
    return {};
}

}  // namespace varo::BuildLT
