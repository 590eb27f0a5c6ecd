#pragma once
// The healing rules over the troop model: which army troops are wounded or
// being healed, what a chosen healing costs in resources, time and gold, and
// how many units of each kind the stock can heal. Nothing here changes the
// model or sends anything. With no current city the hospital capacity is 0.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/troops/TroopData.h"

namespace varo::HospitalLogic {

using AmountMap = std::map<int64_t, double>;

struct HospitalEntry {
    int64_t ObjectID = 0;
    int64_t injured = 0;  // wounded, waiting
    int64_t curing = 0;   // in a healing queue
    bool operator==(const HospitalEntry&) const = default;
};
struct HospitalInfo {
    std::vector<HospitalEntry> entries;  // by troop id, ascending
    double MarchSize = 0;                // the city's hospital capacity
    int64_t InjuredCount = 0;
    int64_t CureCount = 0;
};
// The army kinds with wounded or healing units, among `troopids` unless it
// is absent or `flag` is set.
HospitalInfo GetHospitalInfo(const std::optional<std::vector<int64_t>>& troopids = std::nullopt, bool flag = false);

struct CureInfo {
    AmountMap ResourceCond;                    // resource -> amount needed
    double RecruitTime = 0;                    // seconds, after the speed bonus
    AmountMap InstantCraft;                    // GOLD (342): the gold price of that time
    double ReplaceGold = 0;                    // gold standing in for the missing resources
    double speedBonus = 0;                     // pass back as addition
    std::map<int64_t, double> troopAdditions;  // pass back: each kind's cost reduction
};
// The healing of (troop id, units) entries, in order.
CureInfo GetTroopCureInfo(const TroopAmounts& list, std::optional<double> addition = std::nullopt,
                          std::map<int64_t, double> troopAdditions = {});

// The units of `troopid` the stock can heal after what `reserved` already
// sets aside, at most its wounded count; adds their cost to `reserved`.
int64_t GetCanCureMaxSize(AmountMap& reserved, int64_t troopid);
// The smallest first element of the pairs; 0 for none.
double GetArrayMinValue(const std::map<int64_t, std::pair<double, double>>& arr);

}  // namespace varo::HospitalLogic
