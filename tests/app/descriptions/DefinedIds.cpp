/*
 * Builds a map from object id to the table column that first supplied it, in two passes over one
 * shared map. The first pass takes ids from key columns, shop tables and troop skill lists without
 * checking them. The second takes ids out of list cells and reward texts and keeps those inside an
 * item id range. Entries go in with emplace, so an earlier source keeps its label when a later one
 * names the same id.
 */
#include "DefinedIds.h"

#include <sstream>
#include <utility>
#include <vector>

#include "app/config/TableLoader.h"

namespace varo::testing {
namespace {

using config::loadTable;
using config::Row;

struct KeyColumn {
    const char* module;
    const char* column;
};

// Tables whose every row is (a level of) an object with a name of its own.
const KeyColumn kObjectTables[] = {
    {"L_Object", "Index"},
    {"L_BuffObject", "ObjID"},
    {"L_Troops", "TroopsID"},
    {"L_Technology", "Index"},
    {"L_Titan", "TitanID"},
    {"L_HeroStarData", "HeroID"},
    {"L_HeroProperty", "Index"},
    {"L_HeroSkill", "Index"},
    {"L_SkillData", "ID"},
    {"L_TitanSkill", "Index"},
    {"L_AllianceTechnology", "Index"},
    {"L_Monster", "BlockID"},
    {"L_ResourceGather", "BlockID"},
    {"L_Throne", "BlockID"},
    {"L_Subcamp", "BlockID"},
    {"L_ThroneNpc", "ID"},
    {"L_TitanTechCard_Property", "CardID"},
    {"L_EquipmentInfo", "EquipmentID"},
    {"L_GemInfo", "GemID"},
    {"L_EquipmentSuit", "SuitID"},
    {"L_Cabinet", "CabinetID"},
    {"L_ZoneChapter", "ZoneID"},
    {"L_ThroneWarTitle", "TitleID"},
    {"L_VIPData", "Vip_cate"},
    {"L_Voucher", "VoucherID"},
    {"L_ChestInfo", "ID"},
    {"L_Task", "TaskID"},
    {"L_DailyQuest", "Index"},
    {"L_AllianceQuest", "Index"},
    {"L_OnlineQuest", "Index"},
    {"L_AllianceActivenessTask", "TaskID"},
    {"L_Achievement", "AchievementID"},
    {"L_MarchIcon", "Index"},
    {"buildingdata.L_BuildList", "BuildID"},
};

// List cells that hand out objects, with the distance between two ids.
struct HandOut {
    const char* module;
    const char* column;
    // Has to be above zero, because the scan adds it to its position until it passes the end of
    // the cell.
    size_t stride;
};
const HandOut kHandOuts[] = {
    {"L_Monster", "Reward", 3},       {"L_PrivateObject", "Result", 3},  {"L_MergeEquip", "Cond", 2},
    {"L_ChestAwardInfo", "Award", 3}, {"L_ZoneChapter", "TroopList", 3},
};
// Reward texts "id=a=b,id=a=b".
const KeyColumn kPrizeTexts[] = {
    {"L_Task", "Prize"},
    {"L_ChallengeTask", "Prize"},
    {"L_SoloEvent", "Prize"},
    {"L_Achievement", "Reward"},
};

// Flattens the id ranges of every category in the itemID table into one list; which category a
// range came from is dropped.
class Ranges {
public:
    Ranges() {
        for (auto& [cate, list] : loadTable("itemID").data().items()) {
            // Both ends are inclusive. An entry with neither field becomes 0 to -1, which contains
            // no id.
            for (auto& r : list) ranges_.emplace_back(r.value("BEGINID", int64_t{0}), r.value("ENDID", int64_t{-1}));
        }
    }
    bool contains(int64_t id) const {
        for (auto& [b, e] : ranges_)
            if (b <= id && id <= e) return true;
        return false;
    }

private:
    std::vector<std::pair<int64_t, int64_t>> ranges_;
};

// Rows without an integer in the column are skipped, and the level rows of one object collapse
// into a single entry. The label's "module.column" form matters to callers: the troop tier test
// selects its ids by the prefix "L_Troops.".
void addKeys(std::map<int64_t, std::string>& out, const std::string& module, const char* column) {
    for (const Row& row : loadTable(module).rows()) {
        if (auto id = row.integer(column)) out.emplace(*id, module + "." + column);
    }
}

}  // namespace

std::map<int64_t, std::string> definedObjectIds() {
    std::map<int64_t, std::string> out;
    for (const auto& t : kObjectTables) addKeys(out, t.module, t.column);

    for (const Row& shop : loadTable("L_ShopManager").rows()) {
        if (auto index = shop.integer("index")) out.emplace(*index, "L_ShopManager.index");
        // The cell holds the name of another table, whose rows are then read by their own Index
        // column.
        if (auto table = shop.text("csvname")) addKeys(out, *table, "Index");
    }
    addKeys(out, "L_BuffObjectShopKR", "Index");
    // The troops' special skills: the keys of their (key, value, rate) lists,
    // named on every troop screen.
    for (const Row& row : loadTable("L_Troops").rows()) {
        std::vector<double> skills = row.numbers("ExProperty");
        // A list of six numbers holds two skills, with their keys at positions 0 and 3.
        for (size_t i = 0; i < skills.size(); i += 3)
            out.emplace(static_cast<int64_t>(skills[i]), "L_Troops.ExProperty");
    }

    Ranges ranges;
    auto addUsed = [&](int64_t id, const std::string& where) {
        if (ranges.contains(id)) out.emplace(id, where);
    };
    for (const auto& h : kHandOuts) {
        for (const Row& row : loadTable(h.module).rows()) {
            std::vector<double> cell = row.numbers(h.column);
            // With six numbers in the cell, a stride of 3 reads positions 0 and 3, a stride of 2
            // reads 0, 2 and 4.
            for (size_t i = 0; i < cell.size(); i += h.stride)
                addUsed(static_cast<int64_t>(cell[i]), std::string(h.module) + "." + h.column);
        }
    }
    for (const auto& p : kPrizeTexts) {
        for (const Row& row : loadTable(p.module).rows()) {
            std::istringstream pieces(row.text(p.column).value_or(""));
            std::string piece;
            while (std::getline(pieces, piece, ',')) {
                try {
                    // From "342=5=1" this takes "342"; a piece without "=" is parsed whole. stoll
                    // throws on text that doesn't start with a number and on overflow, and the
                    // catch inside the loop lets the remaining pieces still be read.
                    addUsed(std::stoll(piece.substr(0, piece.find('='))), std::string(p.module) + "." + p.column);
                } catch (const std::exception&) {
                    // Not a reward piece (an empty cell); nothing to name.
                }
            }
        }
    }
    return out;
}

}  // namespace varo::testing
