/*
 * Answers lookups on the equipment, gem and suit tables from one in-memory index. The first lookup
 * builds it from the config tables; after that it is only read. Most getters fetch a row by id
 * through a small helper that logs a miss, then convert one column, so an empty result can mean a
 * missing row or a missing value. Reverse lookups, from a result or member back to its recipe or
 * suit, scan rows instead. Suit bonuses are worked out from the number of pieces worn, and the
 * list of top suits per type is cached separately.
 */
#include "app/config/ltable/EquipGemLT.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace varo::EquipGemLT {
namespace {

using RowMap = std::unordered_map<int64_t, config::Row>;

// The maps serve lookups by id. mergeGemRows and suitRows repeat two of the tables as plain lists
// because a hash map loses table order, and the scans that take the first or the last matching row
// depend on that order.
struct Index {
    RowMap mergeEquip, mergeGem, gems, equipment, gemSlots, equipSlots, gemDown, materials, suits;
    std::vector<config::Row> mergeGemRows, suitRows;  // table order
    std::unordered_map<int64_t, std::vector<int64_t>> equipSlotTypes;
};

Index build() {
    Index i;
    i.mergeEquip = ltable::rowsBy(config::loadTable("L_MergeEquip"), "Index");
    i.mergeGem = ltable::rowsBy(config::loadTable("L_MergeGem"), "Index");
    i.mergeGemRows = config::loadTable("L_MergeGem").rows();
    i.gems = ltable::rowsBy(config::loadTable("L_GemInfo"), "GemID");
    i.equipment = ltable::rowsBy(config::loadTable("L_EquipmentInfo"), "EquipmentID");
    i.gemSlots = ltable::rowsBy(config::loadTable("L_GemSlot"), "Index");
    i.equipSlots = ltable::rowsBy(config::loadTable("L_EquipSlot"), "Index");
    for (const auto& [slot, row] : i.equipSlots) {
        // TypeList may hold a single number or a list. Both are stored as a list, so a cell of 3
        // becomes {3} and readers need only one form.
        const plat::Record* cell = row.cell("TypeList");
        std::vector<int64_t> types;
        if (auto one = ltable::wholeOf(cell))
            types.push_back(*one);
        else
            types = row.integers("TypeList");
        i.equipSlotTypes[slot] = types;
    }
    i.gemDown = ltable::rowsBy(config::loadTable("L_GemDownCate"), "cate");
    i.materials = ltable::rowsBy(config::loadTable("L_ReplaceMaterial"), "White");
    i.suits = ltable::rowsBy(config::loadTable("L_EquipmentSuit"), "SuitID");
    i.suitRows = config::loadTable("L_EquipmentSuit").rows();
    return i;
}

const Index& index() {
    // Built on the first call and const from then on, so the row and cell pointers handed out by
    // the getters stay valid until the process shuts down.
    static const Index i = build();
    return i;
}

// `missing` is the log pattern, with one {} for the id. Since it goes through fmt::runtime it is
// not checked while compiling; a malformed pattern throws at the first miss. `error` only picks
// the log level, and the caller gets nullptr either way.
const config::Row* rowOf(const RowMap& rows, int64_t id, bool error, const char* missing) {
    auto it = rows.find(id);
    if (it != rows.end()) return &it->second;
    std::string line = fmt::format(fmt::runtime(missing), id);
    if (error)
        plat::logError(line);
    else
        plat::logInfo(line);
    return nullptr;
}

// Misses on the two merge tables are logged as information, while misses on gems, equipment and
// suits are logged as errors.
const config::Row* recipe(int64_t id) { return rowOf(index().mergeEquip, id, false, "装备ID不存在equipID={}"); }
const config::Row* mergedGem(int64_t id) { return rowOf(index().mergeGem, id, false, "宝石gemid={}不存在!"); }
const config::Row* gem(int64_t id) { return rowOf(index().gems, id, true, "宝石gemid={}不存在!"); }
const config::Row* equip(int64_t id) { return rowOf(index().equipment, id, true, "装备equipid={}不存在!"); }
const config::Row* suit(int64_t id) { return rowOf(index().suits, id, true, "suitID={}不存在!"); }

// nullopt here stands for a missing row only. When the row exists, whatever the column holds goes
// to ArrToMap, unlike the getters built on amountsIfPresent.
std::optional<AmountMap> amounts(const config::Row* row, const char* column) {
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, column));
}

// Rounds a piece count down to a bonus tier: 5 gives 4, 1 gives 0 (no bonus), and anything above 6
// stays at 6.
int64_t tierOf(int64_t pieces) {
    if (pieces >= 6) return 6;
    if (pieces >= 4) return 4;
    if (pieces >= 2) return 2;
    return 0;
}

}  // namespace

std::optional<AmountMap> GetMergeEquipCond(int64_t id) { return amounts(recipe(id), "Cond"); }
std::optional<AmountMap> GetMergeResult(int64_t id) { return amounts(recipe(id), "MergeResult"); }
std::optional<double> GetNeedTime(int64_t id) {
    const config::Row* row = recipe(id);
    return row ? ltable::numberCell(*row, "NeedTime") : std::nullopt;
}
// Hands out the raw cell inside the index instead of a converted copy, so the caller must not free
// it.
const plat::Record* GetMergeEquipReward(int64_t id) {
    const config::Row* row = recipe(id);
    return row ? row->cell("Reward") : nullptr;
}
std::optional<AmountMap> GetMergeInstantCraft(int64_t id) { return amounts(recipe(id), "InstantCraft"); }

std::optional<int64_t> GetMerialList(int64_t equipID) {
    for (const auto& [id, row] : index().mergeEquip) {
        std::vector<double> results = row.numbers("MergeResult");
        // MergeResult is a flat list of colour and equipment pairs, so the equipment sits at the
        // odd positions. In {1, 501, 2, 502} the loop checks 501 and 502 and never mistakes a
        // colour for an id.
        for (size_t k = 1; k < results.size(); k += 2)
            if (results[k] == static_cast<double>(equipID)) return id;
    }
    return std::nullopt;
}

std::optional<AmountMap> GetMergeGemCond(int64_t id) { return amounts(mergedGem(id), "Cond"); }
std::optional<double> GetMergeGemRate(int64_t id) {
    const config::Row* row = mergedGem(id);
    return row ? ltable::numberCell(*row, "Rate") : std::nullopt;
}

std::optional<int64_t> GetGemMergeID(int64_t gemID) {
    // Only the first number of Cond is compared. A row with Index 102 and Cond {101, 3} therefore
    // answers 102 for gem 101. The first such row in table order decides, even if its Index cell
    // yields nothing.
    for (const config::Row& row : index().mergeGemRows) {
        std::vector<int64_t> cond = row.integers("Cond");
        if (!cond.empty() && cond.front() == gemID) return ltable::wholeCell(row, "Index");
    }
    return std::nullopt;
}

std::optional<int64_t> GetGemLV(int64_t id) {
    const config::Row* row = gem(id);
    return row ? ltable::wholeCell(*row, "Lv") : std::nullopt;
}
std::optional<AmountMap> GetGemProperty(int64_t id) {
    const config::Row* row = gem(id);
    return row ? ltable::amountsIfPresent(*row, "Property") : std::nullopt;
}
std::optional<int64_t> GetGemType(int64_t id) {
    const config::Row* row = gem(id);
    return row ? ltable::wholeCell(*row, "Type") : std::nullopt;
}
std::optional<int64_t> GetEquipLV(int64_t id) {
    const config::Row* row = equip(id);
    return row ? ltable::wholeCell(*row, "Lv") : std::nullopt;
}
std::optional<int64_t> GetHeroCate(int64_t id) {
    const config::Row* row = equip(id);
    return row ? ltable::wholeCell(*row, "HeroCate") : std::nullopt;
}
std::optional<AmountMap> GetEquipLimit(int64_t id) {
    const config::Row* row = equip(id);
    return row ? ltable::amountsIfPresent(*row, "Limit") : std::nullopt;
}
std::optional<AmountMap> GetEquipProperty(int64_t id) {
    const config::Row* row = equip(id);
    return row ? ltable::amountsIfPresent(*row, "Property") : std::nullopt;
}

const plat::Record* GetGemTypeList(int64_t slot) {
    const config::Row* row = rowOf(index().gemSlots, slot, true, "宝石槽index={}不存在!");
    return row ? row->cell("TypeList") : nullptr;
}

// Reads the lists prepared by build() rather than the raw cell. An unknown slot is logged and
// gives nullopt, which differs from a known slot whose list is empty.
std::optional<std::vector<int64_t>> GetEquipTypeList(int64_t slot) {
    auto it = index().equipSlotTypes.find(slot);
    if (it != index().equipSlotTypes.end()) return it->second;
    plat::logErrorf("装备槽index={}不存在!", slot);
    return std::nullopt;
}

std::optional<AmountMap> GetGemDownCond(int64_t cate) {
    const config::Row* row = rowOf(index().gemDown, cate, true, "卸下类型cate={}不存在!");
    return row ? ltable::amountsIfPresent(*row, "cond") : std::nullopt;
}
std::optional<int64_t> GetGemDownLV(int64_t cate) {
    const config::Row* row = rowOf(index().gemDown, cate, true, "卸下类型cate={}不存在!");
    return row ? ltable::wholeCell(*row, "lv") : std::nullopt;
}

// Goes to the map directly instead of through rowOf, so a material without a row is an ordinary
// answer and leaves no log line.
const config::Row* GetReplaceMaterial(int64_t white) {
    auto it = index().materials.find(white);
    return it == index().materials.end() ? nullptr : &it->second;
}
const std::unordered_map<int64_t, config::Row>& ReplaceMaterial() { return index().materials; }
const std::unordered_map<int64_t, config::Row>& MergeEquip() { return index().mergeEquip; }

std::optional<int64_t> GetEquipmentSuitType(int64_t id) {
    const config::Row* row = suit(id);
    return row ? ltable::wholeCell(*row, "Type") : std::nullopt;
}
std::optional<std::vector<int64_t>> GetEquipmentSuitEquipID(int64_t id) {
    const config::Row* row = suit(id);
    if (!row) return std::nullopt;
    return row->integers("EquipID");
}
std::optional<std::vector<GeneralLogic::KeyNumRate>> GetEquipmentSuitProperty(int64_t id) {
    const config::Row* row = suit(id);
    if (!row) return std::nullopt;
    return GeneralLogic::Monster(ltable::cellOrNull(*row, "Property"));
}
std::optional<int64_t> GetEquipmentSuitLV(int64_t id) {
    const config::Row* row = suit(id);
    return row ? ltable::wholeCell(*row, "Lv") : std::nullopt;
}

std::optional<int64_t> GetSuitAddProperty(int64_t equipID) {
    for (const config::Row& row : index().suitRows) {
        std::vector<int64_t> ids = row.integers("EquipID");
        if (std::find(ids.begin(), ids.end(), equipID) != ids.end()) return ltable::wholeCell(row, "SuitID");
    }
    return std::nullopt;
}

std::vector<int64_t> GetTheSameTypeAndLevelOfSuit(int64_t type, int64_t level) {
    std::vector<int64_t> out;
    for (const config::Row& row : index().suitRows)
        if (ltable::wholeCell(row, "Type") == type && ltable::wholeCell(row, "Lv") == level)
            if (auto id = ltable::wholeCell(row, "SuitID")) out.push_back(*id);
    return out;
}

// Takes the property list as an argument, so it works without the tables. Example: 5 pieces reach
// tier 4. With entries {4, 7, 25} and {2, 7, 10}, tier 4 first sets property 7 to 25, then tier 2
// overwrites it with 10. Values are replaced, not added up, so the order of the tiers decides the
// result.
AmountMap suitBonus(int64_t pieces, const std::vector<GeneralLogic::KeyNumRate>& property) {
    AmountMap out;
    int64_t reached = tierOf(pieces);
    if (reached == 0) return out;
    // The reached tier first, then the lower tiers from the higher down.
    for (int64_t tier : {int64_t{6}, int64_t{4}, int64_t{2}}) {
        if (tier > reached) continue;
        for (const auto& entry : property)
            if (static_cast<int64_t>(entry.key) == tier) out[static_cast<int64_t>(entry.num)] = entry.rate;
    }
    return out;
}

// Searches the map itself rather than calling suit(), so an unknown suit gives an empty bonus
// without an error in the log.
AmountMap GetSuitAddPropertyBy(int64_t pieces, int64_t suitID) {
    auto it = index().suits.find(suitID);
    if (it == index().suits.end()) return {};
    return suitBonus(pieces, GeneralLogic::Monster(ltable::cellOrNull(it->second, "Property")));
}

const std::vector<config::Row>& GetEquipmentMaxQualitySuitList(int64_t type) {
    static std::unordered_map<int64_t, std::vector<config::Row>> cache;
    // try_emplace does both the lookup and the reservation: only a new type goes on to fill its
    // list. A type without suits keeps its empty list and is not scanned again. References to
    // elements of an unordered_map survive rehashing, so lists returned earlier remain valid when
    // other types are added.
    auto [it, added] = cache.try_emplace(type);
    if (!added) return it->second;
    // Each later row of a level replaces the earlier one, so the table must list the best suit of
    // a level last. Rows without a level are gathered under level 0.
    std::map<int64_t, config::Row> lastOfLevel;  // ascending level
    for (const config::Row& row : index().suitRows)
        if (ltable::wholeCell(row, "Type") == type)
            lastOfLevel.insert_or_assign(ltable::wholeCell(row, "Lv").value_or(0), row);
    for (const auto& [lv, row] : lastOfLevel) it->second.push_back(row);
    return it->second;
}

std::optional<int64_t> GetEquipmentSuitTypeByEquipID(int64_t recipeID) {
    auto results = GetMergeResult(recipeID);
    if (!results || results->empty()) return std::nullopt;
    // Follows the recipe's last result, the one with the highest colour key, to the first suit
    // listing it and then to that suit's type. The emptiness check above is needed because
    // rbegin() of an empty map must not be dereferenced.
    auto top = static_cast<int64_t>(results->rbegin()->second);
    auto suitID = GetSuitAddProperty(top);
    if (!suitID) return std::nullopt;
    return GetEquipmentSuitType(*suitID);
}

// One match among the recipe's results is enough, whatever its colour. An unknown recipe belongs
// to no suit.
bool isBelongSuit(int64_t recipeID, const std::vector<int64_t>& equipIDs) {
    auto results = GetMergeResult(recipeID);
    if (!results) return false;
    for (const auto& [color, equipment] : *results)
        if (std::find(equipIDs.begin(), equipIDs.end(), static_cast<int64_t>(equipment)) != equipIDs.end()) return true;
    return false;
}

}  // namespace varo::EquipGemLT
