/*
 * Looks up treasure chest settings, awards, drop bands and chest details in four tables that are
 * indexed by ID on first use and constant from then on. Settings go through configData, which
 * picks a row and one of its numbered Data columns. Field getters go through listField or
 * countField, which replace missing data with an empty list or 1, so callers need no null check;
 * the getters that return a row pointer do need one.
 */
#include "app/config/ltable/ChestsLT.h"

#include "app/config/ltable/ObjectKey.h"
#include "app/util/functionCommon/Format.h"
#include "platform/core/Log.h"

namespace varo::ChestsLT {
namespace {

// index() fills these by position. All four have the same type, so changing the order here without
// changing it there would still compile and mix up the tables.
struct Index {
    RowMap awards, config, dropout, info;
};

const Index& index() {
    static const Index i{ltable::rowsBy(config::loadTable("L_ChestAwardInfo"), "ID"),
                         ltable::rowsBy(config::loadTable("L_ChestConfig"), "ID"),
                         ltable::rowsBy(config::loadTable("L_ChestDropout"), "ID"),
                         ltable::rowsBy(config::loadTable("L_ChestInfo"), "ID")};
    return i;
}

// The list getters return references, so their fallback must outlive the call; this one shared
// object does.
const plat::Record& emptyList() {
    static const plat::Record empty = plat::Record::array();
    return empty;
}

std::string missing(int64_t id) { return fmt::format("宝箱ID={}不存在!", id); }

// Logs on each miss, unlike countField. A pointer it returns stays valid because the maps never
// change.
const config::Row* rowOf(const RowMap& rows, int64_t id) {
    auto it = rows.find(id);
    if (it != rows.end()) return &it->second;
    plat::logInfo(missing(id));
    return nullptr;
}

// A configuration value; 0 when the row or the cell is absent.
double configData(int64_t row, int64_t n) {
    auto it = index().config.find(row);
    // The columns run from Data1 to Data6, so n = 3 reads Data3, while 0 or 7 gives 0 without a
    // lookup or a log.
    if (it == index().config.end() || n < 1 || n > 6) return 0;
    return ltable::numberCell(it->second, "Data" + std::to_string(n)).value_or(0);
}

std::optional<int64_t> qualityOf(std::string_view text) { return ObjectKey(text).id(); }

// Hands back the cell as it is, without checking that it really holds a list.
const plat::Record& listField(const RowMap& rows, int64_t id, std::string_view field) {
    const config::Row* row = rowOf(rows, id);
    if (!row) return emptyList();
    const plat::Record* cell = row->cell(field);
    return cell ? *cell : emptyList();
}

// Falls back to 1 for a missing row and also for a row without a usable number; only the missing
// row is logged here.
double countField(const RowMap& rows, int64_t id, std::string_view field) {
    auto it = rows.find(id);
    if (it == rows.end()) {
        ltable::logMissOnce(missing(id));
        return 1;
    }
    return ltable::numberCell(it->second, field).value_or(1);
}

}  // namespace

double GetChestsFreeCoolWaitTime() { return configData(ChestsfreecoolTime, 1); }
double GetChestsWaitTime(int64_t quality) { return configData(ChestsWaitTime, quality); }
// A text that yields no id gives 0, the same as a quality outside the columns.
double GetChestsWaitTime(std::string_view quality) {
    auto q = qualityOf(quality);
    return q ? GetChestsWaitTime(*q) : 0;
}
double GetWaitConsumeGold(int64_t quality) { return configData(ChestsGold, quality); }
double GetWaitConsumeGold(std::string_view quality) {
    auto q = qualityOf(quality);
    return q ? GetWaitConsumeGold(*q) : 0;
}
// Ten grades are spread over two rows. Grade 6 reads Data6 of row 102 and grade 7 reads Data1 of
// row 103, since 7 - 6 = 1. Zero and negative grades go to the first row and give 0 by the range
// check in configData.
double GetGrade(int64_t grade) { return grade <= 6 ? configData(Chests1_6, grade) : configData(Chests7_10, grade - 6); }
// Returns nothing instead of 0 when the row or number is absent, so callers can tell a missing
// setting from a real 0.
std::optional<double> GetChestOpenGold(int64_t) {
    auto it = index().config.find(ChestsVIP);
    if (it == index().config.end()) return std::nullopt;
    return ltable::numberCell(it->second, "Data1");
}

const RowMap& GetChestAwardInfo() { return index().awards; }
const RowMap& GetChestDropout() { return index().dropout; }
const RowMap& GetChestInfo() { return index().info; }
const config::Row* GetChestAwardInfoID(int64_t id) { return rowOf(index().awards, id); }
const config::Row* GetChestDropoutID(int64_t id) { return rowOf(index().dropout, id); }
const config::Row* GetChestInfoID(int64_t id) { return rowOf(index().info, id); }

// The cast drops any fraction of the cell's number.
int64_t GetChestAwardInfoAwardType(int64_t id) {
    return static_cast<int64_t>(countField(index().awards, id, "AwardType"));
}
const plat::Record& GetChestAwardInfoAward(int64_t id) { return listField(index().awards, id, "Award"); }
const plat::Record& GetChestDropoutField(int64_t id, std::string_view f) { return listField(index().dropout, id, f); }
const plat::Record& GetChestDropoutBoxID(int64_t id) { return GetChestDropoutField(id, "BoxID"); }
const plat::Record& GetChestDropoutPVPLv(int64_t id) { return GetChestDropoutField(id, "PVPLv"); }
const plat::Record& GetChestDropoutPVPLost(int64_t id) { return GetChestDropoutField(id, "PVPLost"); }
const plat::Record& GetChestDropoutPVELv(int64_t id) { return GetChestDropoutField(id, "PVELv"); }
const plat::Record& GetChestDropoutPVELost(int64_t id) { return GetChestDropoutField(id, "PVELost"); }
const plat::Record& GetChestDropoutHeroTowerLv(int64_t id) { return GetChestDropoutField(id, "HeroTowerLv"); }
double GetChestDropoutIntegral(int64_t id) { return countField(index().dropout, id, "Integral"); }
const plat::Record& GetChestInfoList(int64_t id, std::string_view f) { return listField(index().info, id, f); }
double GetChestInfoCount(int64_t id, std::string_view f) { return countField(index().info, id, f); }
double GetChestInfoUnlockTime(int64_t id) { return GetChestInfoCount(id, "UnlockTime"); }

double GetIntegral(int64_t lv) {
    for (const auto& [id, row] : index().dropout) {
        // Both ends belong to the band: [5, 10] covers levels 5 and 10. The map has no fixed
        // order, so bands must not overlap or the row chosen is arbitrary. A row with fewer than
        // two numbers is passed over.
        std::vector<double> band = row.numbers("HeroTowerLv");
        if (band.size() >= 2 && band[0] <= lv && lv <= band[1]) return ltable::numberCell(row, "Integral").value_or(30);
    }
    return 30;
}

}  // namespace varo::ChestsLT
