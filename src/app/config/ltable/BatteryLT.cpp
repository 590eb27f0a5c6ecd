/*
 * Serves turret values from an index keyed by turret id and level, built on first use and constant
 * from then on. Rows of ids that isBattery rejects are left out while the index is built, so the
 * getters need no id check of their own. They all fetch their row through one lookup and read a
 * single cell from it.
 */
#include "app/config/ltable/BatteryLT.h"

#include "app/constant/Build_Cate.h"

namespace varo::BatteryLT {
namespace {

const ltable::Key2Map<config::Row>& levels() {
    static const ltable::Key2Map<config::Row> index = [] {
        ltable::Key2Map<config::Row> out;
        for (const auto& [key, row] : ltable::rowsBy(config::loadTable("L_BatteryProperty"), "BatteryID", "BatteryLv"))
            if (isBattery(key.a)) out.emplace(key, row);
        return out;
    }();
    return index;
}

const config::Row* rowOf(int64_t id, int64_t lv) {
    auto it = levels().find({id, lv});
    return it == levels().end() ? nullptr : &it->second;
}

// The result is empty both for a missing row and for a cell without a number; callers can't tell
// the two apart.
std::optional<double> number(int64_t id, int64_t lv, const char* column) {
    const config::Row* row = rowOf(id, lv);
    return row ? ltable::numberCell(*row, column) : std::nullopt;
}

}  // namespace

std::optional<int64_t> getBatteryType(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(id, lv);
    return row ? ltable::wholeCell(*row, "BatteryType") : std::nullopt;
}
std::optional<double> getHp(int64_t id, int64_t lv) { return number(id, lv, "Hp"); }
std::optional<double> getAttack(int64_t id, int64_t lv) { return number(id, lv, "Attack"); }
std::optional<double> getRangAttack(int64_t id, int64_t lv) { return number(id, lv, "RangAttack"); }
std::optional<double> getRange(int64_t id, int64_t lv) { return number(id, lv, "Range"); }
std::optional<double> getPower(int64_t id, int64_t lv) { return number(id, lv, "Power"); }
std::optional<double> getTimeVal(int64_t id, int64_t lv) { return number(id, lv, "TimeVal"); }

const plat::Record* getRepairCond(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(id, lv);
    return row ? row->cell("RepairCond") : nullptr;
}

const plat::Record* getInhibit(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(id, lv);
    return row ? row->cell("Inhibit") : nullptr;
}

std::optional<double> getAutoRepair(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(id, lv);
    if (!row) return std::nullopt;
    std::vector<double> pair = row->numbers("AutoRepair");
    // The size check protects the access to the second element; a shorter cell counts as having no
    // value.
    if (pair.size() < 2) return std::nullopt;
    return pair[1];
}

std::vector<int64_t> GetInhibitInfo(int64_t id, int64_t lv) {
    std::vector<int64_t> out;
    const config::Row* row = rowOf(id, lv);
    if (!row) return out;
    std::vector<double> factors = row->numbers("Inhibit");
    // The cell is a flat list of troop type and factor pairs, so the loop visits the odd positions
    // and takes the type from the position before. For example, 1, 1.5, 2, 0.8, 3, 1.2 gives types
    // 1 and 3. A factor of exactly 1 is left out, and a trailing type without a factor is ignored.
    for (size_t i = 1; i < factors.size(); i += 2)
        if (factors[i] > 1) out.push_back(static_cast<int64_t>(factors[i - 1]));
    return out;
}

// Also decides which rows enter the index, so a further turret kind has to be accepted here before
// any getter can find it.
bool isBattery(int64_t id) { return id == Build_Cate::Build_Battery_1 || id == Build_Cate::Build_Battery_2; }

}  // namespace varo::BatteryLT
