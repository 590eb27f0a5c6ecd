/*
 * Loads the task, quest, achievement and medal tables into one index on first use and answers
 * lookups from it. Most lookups fetch a row by id through rowOf, which logs a miss, then pass it
 * to textOf, goalOf or prizeOf, which accept a null row; a bad id therefore ends as an absent
 * result. The index does not change once built, so the pointers and references into it stay valid
 * until the program exits.
 */
#include "app/config/ltable/TaskLT.h"

#include "app/config/GeneralLogic.h"
#include "app/constant/objectCate.h"
#include "app/util/functionCommon/Format.h"
#include "platform/core/Log.h"

namespace varo::TaskLT {
namespace {

using RowMap = std::unordered_map<int64_t, config::Row>;

// The daily, alliance and online quests share one map, and refresh is keyed by task category, not
// by the number in the table.
struct Index {
    RowMap tasks, quests, refresh, solo, challenge, achievements, activeness;
    ltable::Key2Map<config::Row> medals;
    std::vector<config::Row> taskIndex, battleTaskIndex;  // by position
};

// Collects rows from position 1 upwards and stops at the first number missing. Positions 1, 2 and
// 4 give two rows; since three were read, the gap after position 2 is logged and row 4 is left
// out.
std::vector<config::Row> byPosition(const char* table) {
    std::vector<config::Row> out;
    RowMap rows = ltable::rowsBy(config::loadTable(table), "Index");
    for (int64_t i = 1; rows.count(i); ++i) out.push_back(rows.at(i));
    if (out.size() != rows.size())
        plat::logErrorf("{}: the recommendation order has a gap after position {}", table, out.size());
    return out;
}

Index build() {
    Index i;
    i.tasks = ltable::rowsBy(config::loadTable("L_Task"), "TaskID");
    // The order of the tables matters when an id occurs in more than one: the later table's row
    // replaces the earlier one.
    for (const char* table : {"L_DailyQuest", "L_AllianceQuest", "L_OnlineQuest"})
        for (auto& [id, row] : ltable::rowsBy(config::loadTable(table), "Index")) i.quests.insert_or_assign(id, row);
    for (const config::Row& row : config::loadTable("L_QuestRefresh").rows()) {
        // An absent or non-whole Index compares unequal to both 0 and 1, so it takes the last
        // branch and is logged.
        auto kind = ltable::wholeCell(row, "Index");
        int64_t category = 0;
        if (kind == 0)
            category = objectCateID::DAILY_TASK;
        else if (kind == 1)
            category = objectCateID::ALLIANCE_TASK;
        else
            plat::logInfo("任务刷新表 数据出错，请检查～");
        i.refresh.insert_or_assign(category, row);
    }
    i.taskIndex = byPosition("L_TaskIndex");
    i.battleTaskIndex = byPosition("L_BattleTaskIndex");
    i.solo = ltable::rowsBy(config::loadTable("L_SoloEvent"), "TaskID");
    i.challenge = ltable::rowsBy(config::loadTable("L_ChallengeTask"), "TaskID");
    i.achievements = ltable::rowsBy(config::loadTable("L_Achievement"), "AchievementID");
    i.medals = ltable::rowsBy(config::loadTable("L_AchievementMedal"), "AchievementMedalID", "Lv");
    i.activeness = ltable::rowsBy(config::loadTable("L_AllianceActivenessTask"), "TaskID");
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

// The message is chosen at run time, hence fmt::runtime. It may hold at most one placeholder,
// because the id is the single argument and a second one would make the formatting throw.
const config::Row* rowOf(const RowMap& rows, int64_t id, const char* missing = "任务ID不存在taskID={}") {
    auto it = rows.find(id);
    if (it != rows.end()) return &it->second;
    plat::logInfo(fmt::format(fmt::runtime(missing), id));
    return nullptr;
}

std::optional<std::string> textOf(const config::Row* row, const char* column) {
    return row ? row->text(column) : std::nullopt;
}

// A missing row and a missing text both give nothing, unlike prizeOf. With dump set, the text is
// also written to the debug log before it is returned in pieces.
std::optional<Goal> goalOf(const config::Row* row, const char* column, bool dump) {
    auto text = textOf(row, column);
    if (!text) return std::nullopt;
    Goal goal = GeneralLogic::Split(*text, "=");
    if (dump) plat::logDebug("GetTaskTarget " + *text);
    return goal;
}

// Keeps two cases apart: nothing for an unknown id, an empty map for a row that exists but has no
// prize text.
std::optional<PrizeMap> prizeOf(const config::Row* row, const char* column) {
    auto text = textOf(row, column);
    if (!text) return row ? std::optional<PrizeMap>(PrizeMap{}) : std::nullopt;
    return ArrToMap(*text);
}

}  // namespace

PrizeMap ArrToMap(std::string_view prize) {
    PrizeMap out;
    if (prize.empty()) return out;
    for (const std::string& piece : GeneralLogic::Split(prize, ",")) {
        std::vector<std::string> fields = GeneralLogic::Split(piece, "=");
        // The amount is the third field and the second is not read. "342=0=10,342=0=5,7=1" gives
        // {"342": 5}: the repeat overwrites the 10, and the last piece is too short.
        if (fields.size() < 3) continue;
        if (auto amount = functionCommon::toNumber(fields[2])) out[fields[0]] = *amount;
    }
    return out;
}

std::optional<int64_t> GetTaskType(int64_t id) {
    const config::Row* row = rowOf(index().tasks, id);
    return row ? ltable::wholeCell(*row, "Type") : std::nullopt;
}
std::optional<PrizeMap> GetTaskReward(int64_t id) { return prizeOf(rowOf(index().tasks, id), "Prize"); }
std::optional<Goal> GetTaskTarget(int64_t id) { return goalOf(rowOf(index().tasks, id), "Target", true); }

std::optional<int64_t> GetAllianceActivenessType(int64_t id) {
    const config::Row* row = rowOf(index().activeness, id);
    return row ? ltable::wholeCell(*row, "Type") : std::nullopt;
}
// Hands out the reward as the text of the cell, whereas GetTaskReward parses its text into a map.
std::optional<std::string> GetAllianceActivenessReward(int64_t id) {
    return textOf(rowOf(index().activeness, id), "Reward");
}
std::optional<double> GetAllianceActivenessMaxCount(int64_t id) {
    const config::Row* row = rowOf(index().activeness, id);
    return row ? ltable::numberCell(*row, "MaxCount") : std::nullopt;
}
std::optional<std::string> GetAllianceActivenessReachedCond(int64_t id) {
    return textOf(rowOf(index().activeness, id), "ReachedCond");
}

std::optional<int64_t> GetAchievementType(int64_t id) {
    const config::Row* row = rowOf(index().achievements, id);
    return row ? ltable::wholeCell(*row, "AchievementType") : std::nullopt;
}
std::optional<int64_t> GetAchievementLV(int64_t id) {
    const config::Row* row = rowOf(index().achievements, id);
    return row ? ltable::wholeCell(*row, "Lv") : std::nullopt;
}
const plat::Record* GetAchievementUnlockCond(int64_t id) {
    const config::Row* row = rowOf(index().achievements, id);
    return row ? row->cell("UnlockCond") : nullptr;
}
std::optional<Goal> GetAchievementReachedCond(int64_t id) {
    return goalOf(rowOf(index().achievements, id), "ReachedCond", false);
}
std::optional<PrizeMap> GetAchievementReward(int64_t id) { return prizeOf(rowOf(index().achievements, id), "Reward"); }

// The key is the medal and level together, so a known medal with an unknown level is a miss too,
// although the log names just the medal.
const plat::Record* GetAchievementMedalAddProperty(int64_t medalID, int64_t lv) {
    auto it = index().medals.find({medalID, lv});
    if (it == index().medals.end()) {
        plat::logInfof("任务ID不存在MedalID={}", medalID);
        return nullptr;
    }
    return it->second.cell("AddProperty");
}

std::vector<std::pair<int64_t, double>> GetAchievementMedalProperties(int64_t medalID, int64_t lv) {
    std::vector<std::pair<int64_t, double>> out;
    const plat::Record* pairs = GetAchievementMedalAddProperty(medalID, lv);
    if (!pairs || !pairs->is_array()) return out;
    // Both halves must be numbers; otherwise the pair is dropped and the walk goes on.
    auto take = [&](const plat::Record& id, const plat::Record& value) {
        if (id.is_number() && value.is_number()) out.emplace_back(id.get<int64_t>(), value.get<double>());
    };
    // Both layouts go through the same loop: [[101, 5], [102, 8]] and [101, 5, 102, 8] each give
    // (101, 5) and (102, 8). The layout is decided entry by entry.
    for (size_t i = 0; i < pairs->size(); ++i) {
        const auto& entry = (*pairs)[i];
        if (entry.is_array() && entry.size() >= 2) {
            // A nested pair carries its own value, so the index moves by one.
            take(entry[0], entry[1]);
        } else if (i + 1 < pairs->size()) {
            take(entry, (*pairs)[i + 1]);
            // Steps over the value just used, which would otherwise be read as the next id. A last
            // entry without a partner fails the bounds check above and adds nothing.
            ++i;
        }
    }
    return out;
}

std::optional<double> GetQuestNeedTime(int64_t id) {
    const config::Row* row = rowOf(index().quests, id);
    return row ? ltable::numberCell(*row, "NeedTime") : std::nullopt;
}
std::optional<AmountMap> GetQuestReward(int64_t id) {
    const config::Row* row = rowOf(index().quests, id);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Result"));
}

// Expects the objectCateID category that build stored, not the 0 or 1 written in the table.
std::optional<AmountMap> GetRefreshCond(int64_t category) {
    const config::Row* row = rowOf(index().refresh, category, "任务种类{}不存在刷新条件");
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Cond"));
}

std::optional<double> GetSoloEventReward(int64_t id) {
    auto prize = prizeOf(rowOf(index().solo, id), "Prize");
    if (!prize) return std::nullopt;
    // Prize keys are texts, so the numeric id is converted before the search. Other rewards in the
    // prize are ignored, and a prize without this one gives nothing, just like an unknown task.
    auto it = prize->find(std::to_string(objectCateID::ACTIVATION));
    if (it == prize->end()) return std::nullopt;
    return it->second;
}

const config::Row* GetTaskIndexByTaskID(int64_t taskID) {
    // A scan in position order, so a task listed at positions 2 and 5 gives the row at 2. Rows
    // without a whole TaskID cannot match.
    for (const config::Row& row : index().taskIndex)
        if (ltable::wholeCell(row, "TaskID") == taskID) return &row;
    return nullptr;
}

const std::vector<config::Row>& TaskIndex() { return index().taskIndex; }
const std::vector<config::Row>& BattleTaskIndex() { return index().battleTaskIndex; }

std::optional<Goal> GetLimitChallengedTaskTarget(int64_t id) {
    return goalOf(rowOf(index().challenge, id, "限时挑战任务ID不存在taskID={}"), "Target", true);
}

}  // namespace varo::TaskLT
