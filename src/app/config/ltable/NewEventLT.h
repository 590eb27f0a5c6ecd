#pragma once
// The goals of the newcomer events by type: logging in on a number of days,
// reaching a power, a castle level, a total recharge, passing a campaign
// zone; each with its target value, reward and quality.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::NewEventLT {

using ltable::AmountMap;

const std::vector<config::Row>* getDataByType(int64_t mType);
// The reward of a goal, decoded on the first request and kept: later calls
// give the same map. Empty for an unknown goal.
const AmountMap& getReward(int64_t mType, int64_t id);
// A login goal is reached by its exact value, every other goal by a value at
// least its target.
bool isCanReachGoal(int64_t mType, double curValue, int64_t id);
int64_t getTypeById(int64_t id);                          // EVENT_LOGIN for an unknown id
int64_t getZonePassIndex(int64_t mType, double value);    // position from 1; 0 when none
int64_t getRewardQualityById(int64_t mType, int64_t id);  // 1 when unknown
const config::Row* getLastCellDataByType(int64_t mType);
double getLocValue(int64_t mType, int64_t id);  // 0 when unknown

}  // namespace varo::NewEventLT
