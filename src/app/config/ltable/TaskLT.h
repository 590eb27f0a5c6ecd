#pragma once
// The task family of tables: empire tasks, daily, alliance and online
// quests, the quest refresh rules, the two recommendation indexes, solo
// event and limited-challenge tasks, achievements with their medals and the
// alliance activeness tasks. Goals are lists of texts as written; rewards
// are keyed by the reward id's text.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::TaskLT {

using ltable::AmountMap;
using PrizeMap = std::map<std::string, double>;
using Goal = std::vector<std::string>;

// "342=0=10" -> {"342": 10}; a piece without a numeric third field adds
// nothing; a repeated id keeps its last amount.
PrizeMap ArrToMap(std::string_view prize);

std::optional<int64_t> GetTaskType(int64_t taskID);
std::optional<PrizeMap> GetTaskReward(int64_t taskID);
std::optional<Goal> GetTaskTarget(int64_t taskID);
std::optional<int64_t> GetAllianceActivenessType(int64_t taskID);
std::optional<std::string> GetAllianceActivenessReward(int64_t taskID);
std::optional<double> GetAllianceActivenessMaxCount(int64_t taskID);
std::optional<std::string> GetAllianceActivenessReachedCond(int64_t taskID);
std::optional<int64_t> GetAchievementType(int64_t id);
std::optional<int64_t> GetAchievementLV(int64_t id);
const plat::Record* GetAchievementUnlockCond(int64_t id);
std::optional<Goal> GetAchievementReachedCond(int64_t id);
std::optional<PrizeMap> GetAchievementReward(int64_t id);
const plat::Record* GetAchievementMedalAddProperty(int64_t medalID, int64_t lv);
// The medal level's (property id, value) pairs, written as one flat list or
// as pairs; entries that are not numbers are skipped.
std::vector<std::pair<int64_t, double>> GetAchievementMedalProperties(int64_t medalID, int64_t lv);
std::optional<double> GetQuestNeedTime(int64_t questID);
std::optional<AmountMap> GetQuestReward(int64_t questID);
// The refresh cost of a task category (DAILY_TASK 2611, ALLIANCE_TASK 2612).
std::optional<AmountMap> GetRefreshCond(int64_t category);
std::optional<double> GetSoloEventReward(int64_t taskID);
// The first recommendation row of the task, by position.
const config::Row* GetTaskIndexByTaskID(int64_t taskID);
// The recommendation rows by position (Index 1, 2, 3 ...).
const std::vector<config::Row>& TaskIndex();
const std::vector<config::Row>& BattleTaskIndex();
std::optional<Goal> GetLimitChallengedTaskTarget(int64_t taskID);

}  // namespace varo::TaskLT
