/*
 * Reads the object ids out of config table rows and decides whether something defines them.
 * referencesIn passes each cell to idsOfCell, which parses text or steps through a list in the
 * form that table and column call for. Numbers below kFirstObjectId are dropped only at the end,
 * so the inner readers may hand on kinds and small amounts. IdCatalogue is filled once, in its
 * constructor, and then only queried. Both sides use isReferenceKey: a key column listed there is
 * checked as a reference and isn't taken as the table's own key.
 */
#include "app/config/tables2/IdReferences.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "TreePaths.h"

namespace tables2 {
namespace {

// How a column writes its ids.
enum class Form {
    Pairs,       // id, amount, id, amount ...
    Triplets,    // id, count, rate ...
    Ids,         // a list of ids, or one id
    OddOfPairs,  // colour, id, colour, id ... (the forged pieces of a recipe)
};

// Column names are matched with their case: "Reward" is read as pairs but "reward" as triplets.
// The views point at string literals, so they stay valid for the life of the static map. A column
// missing here yields no ids from its lists and numbers.
const std::map<std::string_view, Form>& columnForms() {
    static const std::map<std::string_view, Form> forms = [] {
        std::map<std::string_view, Form> out;
        for (const char* c : {"Cond",
                              "CureCond",
                              "RecruitCond",
                              "ResearchCond",
                              "ResetCond",
                              "RepairCond",
                              "Unlockcond",
                              "UnlockCond",
                              "UpCond",
                              "SellResult",
                              "BuildCond",
                              "UpgradeReward",
                              "NormalCond",
                              "MiddleCond",
                              "NormalDonateConsume",
                              "MiddleDonateConsume",
                              "SuperDonateConsume",
                              "NormalReward",
                              "MiddleReward",
                              "SuperReward",
                              "Reward",
                              "SweepCond",
                              "EnterCond",
                              "cost",
                              "cond",
                              "ProductReward",
                              "DailyWelfare",
                              "NormalBuffCond",
                              "SuperBuffCond",
                              "ChapterStar",
                              "LimitObject",
                              "oldCond",
                              "Result",
                              "RToAmount",
                              "Prize"})
            out[c] = Form::Pairs;
        for (const char* c : {"Troop", "TroopList", "NPCTroop", "npcTroops", "npcTroopList", "AtkTroops", "DefTroops",
                              "Award", "BaseReward", "CrossReward", "ExReward", "firstResult", "reward"})
            out[c] = Form::Triplets;
        for (const char* c : {"NormalBuff", "SuperBuff", "BuffItemID", "BuffItem", "SkillIDList", "EquipID", "BoxID",
                              "Green", "Blue", "Purple", "Orange", "Red"})
            out[c] = Form::Ids;
        // The id is the second of each pair here: [210, 1000000, 211, 1010000] gives 1000000 and
        // 1010000.
        out["MergeResult"] = Form::OddOfPairs;
        return out;
    }();
    return forms;
}

// Tables whose key column names ids that other tables define.
const std::set<std::pair<std::string_view, std::string_view>>& referenceKeys() {
    // Listing a table here has two effects: its key is checked like any other reference, and it no
    // longer makes an id count as known. If L_ObjectNotForSale were missing, an id that only it
    // names would vouch for itself.
    static const std::set<std::pair<std::string_view, std::string_view>> keys{
        {"L_ObjectNotForSale", "ObjID"},
        {"L_UnlockTechID", "ObjID"},
        {"L_SpeedUpBattleQueue", "itemID"},
        {"L_TroopType", "ID"},
        {"L_Voucher", "VoucherID"},
        {"L_ReplaceCond", "Index"},
        {"L_HeroProperty", "Index"},
        {"L_TitanReform", "TitanID"},
        {"L_BatteryProperty", "BatteryID"},
        {"L_TroopIntensive", "TroopID"},
        {"L_TitanTechCard_LevelProperty", "CardID"},
        {"L_MergeEquip", "Index"},
        {"L_MergeGem", "Index"},
        {"L_AllianceTechnologyAddBuff", "TechnologyID"},
        {"L_AllianceTechnologyDonate", "Index"},
        {"L_FortressShopLimit", "ShopID"},
        {"L_CrossReward", "ChapterID"},
        {"buildingdata/L_BuildModel", "BuildID"},
    };
    return keys;
}

// The 2 in the prefix matters: it takes in L_Build20000 but leaves out L_BuildList and
// L_BuildModel, which have other row forms.
bool isBuildingLevelTable(std::string_view table) { return table.rfind("buildingdata/L_Build2", 0) == 0; }

bool isReferenceKey(std::string_view table, std::string_view column) {
    if (isBuildingLevelTable(table) && column == "BuildID") return true;
    return referenceKeys().count({table, column}) > 0;
}

// The shop row form and a few item tables write Result and Reward as
// triplets; elsewhere they are pairs.
bool writesTriplets(std::string_view table, const Json& rows) {
    // The form decides which numbers are ids. Read as pairs, [100001, 1, 1, 100002, 1, 1] would
    // give positions 0, 2 and 4 and miss 100002.
    static const std::set<std::string_view> tripletTables{"L_Object", "L_OperateEvent", "L_PrivateObject", "L_Monster",
                                                          "L_ResourceGather"};
    if (tripletTables.count(table)) return true;
    // A shop table is known by its first row alone, so ShopState has to be present there.
    return rows.is_array() && !rows.empty() && rows[0].is_object() && rows[0].contains("ShopState");
}

std::optional<Form> formOf(std::string_view table, std::string_view column, const Json& rows) {
    // The exceptions per table come before the general map, which would otherwise win with the
    // wrong stride. The key check is first because names such as "Index" or "BuildID" aren't in
    // the map at all.
    if (isReferenceKey(table, column)) return Form::Ids;
    // The map has NPCTroop as triplets. With that stride, two troops written as pairs would give
    // the first id and then the second one's count.
    if (table == "L_Subcamp" && column == "NPCTroop") return Form::Pairs;  // troop and count
    if (table == "L_Roulette" && column == "BaseReward") return Form::Pairs;
    // Level tables list bare troop ids: [80000, 80001] must give both, where triplets would give
    // only the first.
    if (isBuildingLevelTable(table) && column == "TroopList") return Form::Ids;
    if ((column == "Result" || column == "Reward") && writesTriplets(table, rows)) return Form::Triplets;
    auto it = columnForms().find(column);
    if (it == columnForms().end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> wholeOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // 18 digits always fit in an int64_t, so the sum below can't overflow. Longer text is refused
    // rather than cut.
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        // Signs, decimal points and inner spaces make the whole text no number, so a date or a
        // rate never yields part of an id.
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The result has at least one piece, even for empty text, and idsOfText relies on that when it
// calls front(). The pieces are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(text.substr(from));
    return out;
}

// A goal "kind=arg1=arg2=count" names ids in its two arguments; a prize
// "id=0=amount,..." in the first number of each entry.
void idsOfText(std::string_view column, std::string_view text, std::vector<int64_t>& out) {
    if (column == "Target" || column == "ReachedCond") {
        auto parts = split(text, '=');
        // "11=21000=1=30000" gives 21000 and 1. The 1 is dropped later for being below
        // kFirstObjectId, and the count 30000 isn't read, as it could pass for an id.
        for (size_t k = 1; k < parts.size() && k <= 2; ++k)
            if (auto v = wholeOf(parts[k])) out.push_back(*v);
        return;
    }
    if (column == "Prize" || column == "Reward") {
        for (std::string_view entry : split(text, ','))
            if (auto v = wholeOf(split(entry, '=').front())) out.push_back(*v);
    }
}

void idsOfList(Form form, const Json& list, std::vector<int64_t>& out) {
    // The first element decides for the whole list. Each inner list starts its own stride, so
    // [[357, 60000, 1], [100001, 1, 0.2]] gives 357 and 100001.
    if (!list.empty() && list[0].is_array()) {  // a list of lists
        for (const Json& inner : list) idsOfList(form, inner, out);
        return;
    }
    size_t first = form == Form::OddOfPairs ? 1 : 0;
    size_t stride = form == Form::Ids ? 1 : form == Form::Triplets ? 3 : 2;
    for (size_t k = first; k < list.size(); k += stride)
        if (list[k].is_number_integer()) out.push_back(list[k].get<int64_t>());
}

std::vector<int64_t> idsOfCell(std::string_view table, std::string_view column, const Json& cell, const Json& rows) {
    std::vector<int64_t> out;
    // Text is read by column name alone and skips formOf, so a text "Reward" is parsed as a prize
    // even where a list in that column would be triplets.
    if (cell.is_string()) {
        idsOfText(column, cell.get_ref<const std::string&>(), out);
        return out;
    }
    auto form = formOf(table, column, rows);
    // A column without a known form is passed over silently, so a new column that holds ids goes
    // unchecked until it is added to the forms.
    if (!form) return out;
    if (cell.is_array())
        idsOfList(*form, cell, out);
    else if (*form == Form::Ids && cell.is_number_integer())
        out.push_back(cell.get<int64_t>());
    return out;
}

// The columns whose values define ids, per defining table.
const std::map<std::string, std::vector<std::string>>& definingColumns() {
    // A table may define ids in several columns, such as the grades of L_ReplaceMaterial. These
    // ids are stored per table, so whyDangling can ask for the very table that owns a category.
    static const std::map<std::string, std::vector<std::string>> columns{
        {"L_Object", {"Index"}},
        {"L_BuffObject", {"ObjID"}},
        {"L_Troops", {"TroopsID"}},
        {"L_Technology", {"Index"}},
        {"L_HeroStarData", {"HeroID"}},
        {"L_HeroSkill", {"Index"}},
        {"L_SkillData", {"ID"}},
        {"L_Titan", {"TitanID"}},
        {"L_TitanTechCard_Property", {"CardID"}},
        {"L_EquipmentInfo", {"EquipmentID"}},
        {"L_GemInfo", {"GemID"}},
        {"L_ReplaceMaterial", {"White", "Green", "Blue", "Purple", "Orange", "Red"}},
        {"buildingdata/L_BuildList", {"BuildID"}},
        {"L_Monster", {"BlockID"}},
        {"L_ThroneNpc", {"ID"}},
        {"L_ResourceGather", {"BlockID"}},
        {"L_Throne", {"BlockID"}},
        {"L_Subcamp", {"BlockID"}},
        {"L_Task", {"TaskID"}},
        {"L_DailyQuest", {"Index"}},
        {"L_AllianceQuest", {"Index"}},
        {"L_AllianceActivenessTask", {"TaskID"}},
        {"L_OnlineQuest", {"Index"}},
        {"L_ZoneChapter", {"ZoneID", "ChapterID"}},
    };
    return columns;
}

}  // namespace

// An id needs a row in just one of its category's tables. Their order is also the order in the
// message of whyDangling. A category not listed gives an empty list, which whyDangling takes as
// "the range is enough". The reference returned is to static data and stays valid.
const std::vector<std::string>& definingTables(const std::string& category) {
    static const std::map<std::string, std::vector<std::string>> tables = [] {
        const std::vector<std::string> items{"L_Object", "L_BuffObject"};
        std::map<std::string, std::vector<std::string>> out{
            {"ITEM", items},
            {"PRIVATE_ITEM", items},
            {"SEEP_UP_ITEM", items},
            {"EXPEDITION_ITEM", items},
            {"ARMY_PIECES", items},
            {"RED_PACK_COUPON", {"L_Object"}},
            {"BUFF_ITEM", {"L_BuffObject"}},
            {"ARMY", {"L_Troops"}},
            {"TRAP_ARMY", {"L_Troops"}},
            {"HERO", {"L_HeroStarData"}},
            {"HERO_TECH", {"L_HeroSkill", "L_SkillData"}},
            {"TAITAN", {"L_Titan"}},
            {"SCIENCE_CARD", {"L_TitanTechCard_Property"}},
            {"EQUIPMENT", {"L_EquipmentInfo"}},
            {"GEM", {"L_GemInfo"}},
            {"MATERIAL", {"L_ReplaceMaterial"}},
            {"BUILDING", {"buildingdata/L_BuildList", kBuildingLevelTables}},
            {"MONSTER_BLOCK", {"L_Monster", "L_ThroneNpc"}},
            {"RESOURCE_BLOCK", {"L_ResourceGather"}},
            {"NPC_CITY", {"L_Throne", "L_Subcamp"}},
            {"EMPIRE_TASK", {"L_Task"}},
            {"DAILY_TASK", {"L_DailyQuest"}},
            {"ALLIANCE_TASK", {"L_AllianceQuest", "L_AllianceActivenessTask"}},
            {"ONLINE_TASK", {"L_OnlineQuest"}},
        };
        for (const char* tech : {"ARMY_TECH", "FORTIFICATION_TECH", "ECONOMY_TECH", "MILITARY_TECH", "MANAGER_TECH"})
            out[tech] = {"L_Technology"};
        // The names are built by adding the suffix, so "FOOD" becomes "FOOD_PACKAGE".
        for (const char* pack :
             {"FOOD", "WOOD", "STONE", "ORE", "SLIVER", "GOLD", "ANOTHER", "ALLIANCE_GIFT", "CASINO_TOKEN"})
            out[std::string(pack) + "_PACKAGE"] = items;
        return out;
    }();
    static const std::vector<std::string> none;
    auto it = tables.find(category);
    return it == tables.end() ? none : it->second;
}

std::vector<Reference> referencesIn(const std::string& table, const Json& rows) {
    std::vector<Reference> out;
    // Tables that are one object, such as itemID, hold no rows and give no references.
    if (!rows.is_array()) return out;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_object()) continue;
        // The row number counts from 1 and includes rows that were skipped, so it matches the
        // position in the file. An id named twice in a row is reported twice.
        for (const auto& [column, cell] : rows[r].items())
            for (int64_t id : idsOfCell(table, column, cell, rows))
                if (id >= kFirstObjectId) out.push_back({table, r + 1, column, id});
    }
    return out;
}

TableSet shippedTables() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(VARO_SOURCE_DIR) / "res" / "config";
    std::vector<std::string> names;
    for (const char* folder : {"", "buildingdata"}) {
        // The iterator doesn't descend, so only the config folder itself and buildingdata are
        // read.
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string name = entry.path().stem().string();
            // Tables of the subfolder keep it in their name, as in "buildingdata/L_BuildList". The
            // prefix test for level tables and the lists above depend on that form.
            names.push_back(*folder ? std::string(folder) + "/" + name : name);
        }
    }
    // Directory order is unspecified. Sorting makes the tables load in the same order on each
    // machine.
    std::sort(names.begin(), names.end());
    TableSet out;
    for (const std::string& name : names) out.emplace(name, tableFile(name));
    return out;
}

IdCatalogue::IdCatalogue(const TableSet& tables) {
    // Without itemID there are no ranges, and whyDangling then judges each id by the known keys
    // alone. An entry that lacks BEGINID or ENDID makes at() throw.
    auto itemId = tables.find("itemID");
    if (itemId != tables.end() && itemId->second.is_object())
        for (const auto& [category, list] : itemId->second.items())
            for (const Json& r : list)
                ranges_.push_back({r.at("BEGINID").get<int64_t>(), r.at("ENDID").get<int64_t>(), category});
    for (const auto& [table, columns] : definingColumns()) {
        auto it = tables.find(table);
        if (it == tables.end()) continue;
        for (const Json& row : it->second)
            for (const std::string& column : columns)
                if (row.contains(column) && row[column].is_number_integer())
                    defined_[table].insert(row[column].get<int64_t>());
    }
    for (const auto& [table, rows] : tables) {
        // The level tables are pooled under one name, since each building has its own file. Thus a
        // BUILDING id resolves through its level rows even if L_BuildList has no row for it.
        if (isBuildingLevelTable(table))
            for (const Json& row : rows)
                if (row.contains("BuildID")) defined_[kBuildingLevelTables].insert(row["BuildID"].get<int64_t>());
        if (!rows.is_array() || rows.empty() || !rows[0].is_object() || rows[0].empty()) continue;
        // The key column is taken to be the first one in the first row, in the order in which the
        // JSON type iterates.
        const std::string key = rows[0].begin().key();
        if (isReferenceKey(table, key)) continue;
        for (const Json& row : rows)
            if (row.contains(key) && row[key].is_number_integer()) keys_.insert(row[key].get<int64_t>());
    }
    // Adds the ids that the first-column pass leaves out, such as those in a table's second
    // defining column.
    for (const auto& [table, ids] : defined_) keys_.insert(ids.begin(), ids.end());
}

std::optional<std::string> IdCatalogue::categoryOf(int64_t id) const {
    // Both ends belong to the range: with 100000 to 109999, the id 109999 is still inside. If
    // ranges overlap, the one read first wins.
    for (const Range& r : ranges_)
        if (r.first <= id && id <= r.last) return r.category;
    return std::nullopt;
}

const std::set<int64_t>& IdCatalogue::definedBy(const std::string& table) const {
    static const std::set<int64_t> none;
    auto it = defined_.find(table);
    return it == defined_.end() ? none : it->second;
}

std::optional<std::string> IdCatalogue::whyDangling(int64_t id) const {
    auto category = categoryOf(id);
    if (!category) {
        // The known keys count only for ids outside the ranges. An id inside a range must have a
        // row in a table of its category, and the same number as a key elsewhere doesn't excuse
        // it.
        if (keys_.count(id)) return std::nullopt;
        return std::string("in no id range and no table's key");
    }
    const auto& tables = definingTables(*category);
    // A category without defining tables resolves by range alone, as 30001 does in a CITY range
    // from 30000 to 30099.
    if (tables.empty()) return std::nullopt;
    for (const std::string& table : tables)
        if (definedBy(table).count(id)) return std::nullopt;
    std::string why = *category + " without a row in";
    for (const std::string& table : tables) why += " " + table;
    return why;
}

}  // namespace tables2
