/*
 * Answers lookups on the titan tables from one index that groups rows by titan or skill id, then
 * by level or reform step. The first lookup reads all three tables; the index does not change
 * after that, so row pointers and the skill list handed out stay valid until the program exits.
 * Lookups through titanLevel and skillLevel log a miss, while those that call rowOf directly leave
 * it to their caller.
 */
#include "app/config/ltable/TaiTanLT.h"

#include "app/config/GeneralLogic.h"
#include "platform/core/Log.h"

namespace varo::TaiTanLT {
namespace {

struct Index {
    std::map<int64_t, LevelRows> titans, reforms, skills;
};

// A row without a whole number in both key columns is left out, and of two rows with the same id
// and level the later one stays.
void fill(std::map<int64_t, LevelRows>& into, const char* table, const char* key, const char* level) {
    for (const config::Row& row : config::loadTable(table).rows()) {
        auto id = ltable::wholeCell(row, key);
        auto lv = ltable::wholeCell(row, level);
        if (id && lv) into[*id].insert_or_assign(*lv, row);
    }
}

const Index& index() {
    // The static local is built once, on the first call, even when several threads arrive
    // together.
    static const Index i = [] {
        Index x;
        fill(x.titans, "L_Titan", "TitanID", "Lv");
        fill(x.reforms, "L_TitanReform", "TitanID", "Num");
        fill(x.skills, "L_TitanSkill", "Index", "Lv");
        return x;
    }();
    return i;
}

const config::Row* rowOf(const std::map<int64_t, LevelRows>& rows, int64_t id, int64_t lv) {
    auto it = rows.find(id);
    if (it == rows.end()) return nullptr;
    auto l = it->second.find(lv);
    return l == it->second.end() ? nullptr : &l->second;
}

const config::Row* titanLevel(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(index().titans, id, lv);
    if (!row) plat::logInfof("泰坦等级越界Lv={}", lv);
    return row;
}

const config::Row* skillLevel(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(index().skills, id, lv);
    if (!row) plat::logInfof("泰坦技能等级越界Lv={}", lv);
    return row;
}

// The result has one entry per requested field, in the same order, even for a null row, so callers
// can match values to fields by position.
std::vector<std::optional<double>> fieldsOf(const config::Row* row, const std::vector<std::string>& fields) {
    std::vector<std::optional<double>> out;
    for (const std::string& f : fields) out.push_back(row ? ltable::numberCell(*row, f) : std::nullopt);
    return out;
}

// Counts the distinct levels held for the id, which equals the highest level as long as they are
// numbered from 1 without a gap.
int64_t countOf(const std::map<int64_t, LevelRows>& rows, int64_t id) {
    auto it = rows.find(id);
    return it == rows.end() ? 0 : static_cast<int64_t>(it->second.size());
}

}  // namespace

std::optional<double> GetTaiTanExp(int64_t id, int64_t lv) {
    const config::Row* row = titanLevel(id, lv);
    return row ? ltable::numberCell(*row, "Exp") : std::nullopt;
}

std::optional<AmountMap> GetTaiTanReward(int64_t id, int64_t lv) {
    const config::Row* row = titanLevel(id, lv);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Reward"));
}

int64_t GetMaxLevel(int64_t id) { return countOf(index().titans, id); }

std::optional<std::vector<double>> GetCureCond(int64_t id, int64_t lv) {
    const config::Row* row = rowOf(index().titans, id, lv);
    if (!row) return std::nullopt;
    const plat::Record& cell = ltable::cellOrNull(*row, "CureCond");
    if (!cell.is_array()) return std::nullopt;
    std::vector<double> out;
    for (const plat::Record& v : cell) {
        // One entry that is not a number discards the whole list, not just that entry. An empty
        // list passes and gives an empty vector.
        if (!v.is_number()) return std::nullopt;
        out.push_back(v.get<double>());
    }
    return out;
}

std::vector<std::optional<double>> GetProperty(int64_t id, const std::vector<std::string>& fields, int64_t lv) {
    return fieldsOf(rowOf(index().titans, id, lv), fields);
}

int64_t GetMaxReformNum(int64_t id) { return countOf(index().reforms, id); }

const config::Row* GetNextLevelBuff(int64_t id, int64_t step) {
    int64_t last = GetMaxReformNum(id);
    // With 5 steps, step 7 reads row 5 and step 3 reads row 3. A titan without reforms has last =
    // 0, and rowOf then returns null.
    return rowOf(index().reforms, id, step > last ? last : step);
}

std::vector<std::optional<double>> GetBuffByReformNum(int64_t id, const std::vector<std::string>& fields,
                                                      int64_t step) {
    const config::Row* row = rowOf(index().reforms, id, step);
    if (!row) {
        plat::logInfo("没有当前改造系数的值");
        return {};
    }
    return fieldsOf(row, fields);
}

std::optional<AmountMap> GetTaiTanReformNeedDesignPage(int64_t id, int64_t step) {
    const config::Row* row = rowOf(index().reforms, id, step);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Cond"));
}

const std::map<int64_t, LevelRows>& GetAllSkillList() { return index().skills; }

std::optional<AmountMap> GetSkillUpgradRes(int64_t id, int64_t lv) {
    const config::Row* row = skillLevel(id, lv);
    if (!row) return std::nullopt;
    // Nothing means the level does not exist; an empty map means it exists but its row has no such
    // cell.
    return ltable::amountsIfPresent(*row, "ResearchCond").value_or(AmountMap{});
}

std::optional<AmountMap> GetSkillBuffBySkillID(int64_t id, int64_t lv) {
    plat::logDebug(fmt::format("取buff {} {}", id, lv));
    const config::Row* row = skillLevel(id, lv);
    if (!row) return std::nullopt;
    return ltable::amountsIfPresent(*row, "Result").value_or(AmountMap{});
}

}  // namespace varo::TaiTanLT
