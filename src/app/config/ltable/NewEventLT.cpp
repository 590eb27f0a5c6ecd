/*
 * Answers questions about event goals from one index that groups the L_NewEvent rows by Type on
 * first use. Most getters go through goal, which finds a row by type and ID, and then read one
 * cell of it. The index does not change once built, so row pointers stay valid for the run.
 * Decoded rewards are kept in a second cache.
 */
#include "app/config/ltable/NewEventLT.h"

#include <map>

#include "app/config/GeneralLogic.h"
#include "app/constant/whole/Tasks.h"

namespace varo::NewEventLT {
namespace {

const std::unordered_map<int64_t, std::vector<config::Row>>& byType() {
    static const auto index = [] {
        std::unordered_map<int64_t, std::vector<config::Row>> out;
        // A row without a readable Type is left out silently; the others keep table order, which
        // getZonePassIndex and getLastCellDataByType rely on.
        for (const config::Row& row : config::loadTable("L_NewEvent").rows())
            if (auto type = ltable::wholeCell(row, "Type")) out[*type].push_back(row);
        return out;
    }();
    return index;
}

// IDs are searched within one type, and the first match wins. A row without a readable ID equals
// no id.
const config::Row* goal(int64_t mType, int64_t id) {
    const auto* rows = getDataByType(mType);
    if (!rows) return nullptr;
    for (const config::Row& row : *rows)
        if (ltable::wholeCell(row, "ID") == id) return &row;
    return nullptr;
}

}  // namespace

const std::vector<config::Row>* getDataByType(int64_t mType) {
    auto it = byType().find(mType);
    return it == byType().end() ? nullptr : &it->second;
}

const AmountMap& getReward(int64_t mType, int64_t id) {
    static const AmountMap empty;
    static std::map<std::pair<int64_t, int64_t>, AmountMap> decoded;
    const config::Row* row = goal(mType, id);
    if (!row) return empty;
    // Unknown goals have returned by now, so they add nothing to the cache. Map nodes do not move,
    // which keeps references handed out earlier valid.
    auto [it, added] = decoded.try_emplace({mType, id});
    if (added) it->second = GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Reward"));
    return it->second;
}

bool isCanReachGoal(int64_t mType, double curValue, int64_t id) {
    const config::Row* row = goal(mType, id);
    if (!row) return false;
    auto target = ltable::numberCell(*row, "Value");
    if (!target) return false;
    // With a target of 3, a login value of 4 does not reach the goal; for another type it would.
    if (mType == WholeDefine::NewPlayerAct::EVENT_LOGIN) return curValue == *target;
    return curValue >= *target;
}

// Walks the table itself, as the type is not known yet. A row found without a Type gives 0, not
// the login type.
int64_t getTypeById(int64_t id) {
    for (const config::Row& row : config::loadTable("L_NewEvent").rows())
        if (ltable::wholeCell(row, "ID") == id) return ltable::wholeCell(row, "Type").value_or(0);
    return WholeDefine::NewPlayerAct::EVENT_LOGIN;
}

int64_t getZonePassIndex(int64_t mType, double value) {
    const auto* rows = getDataByType(mType);
    if (!rows) return 0;
    // The position counts rows of this type only: targets 10, 20, 30 and a value of 20 give 2.
    for (size_t i = 0; i < rows->size(); ++i)
        if (ltable::numberCell((*rows)[i], "Value") == value) return static_cast<int64_t>(i + 1);
    return 0;
}

int64_t getRewardQualityById(int64_t mType, int64_t id) {
    const config::Row* row = goal(mType, id);
    return row ? ltable::wholeCell(*row, "quality").value_or(1) : 1;
}

const config::Row* getLastCellDataByType(int64_t mType) {
    const auto* rows = getDataByType(mType);
    return rows && !rows->empty() ? &rows->back() : nullptr;
}

// 0 also stands for a missing target, so the result alone does not show whether the goal exists.
double getLocValue(int64_t mType, int64_t id) {
    const config::Row* row = goal(mType, id);
    return row ? ltable::numberCell(*row, "Value").value_or(0) : 0;
}

}  // namespace varo::NewEventLT
