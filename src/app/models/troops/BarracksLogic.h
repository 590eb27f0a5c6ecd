#pragma once
// The training rules over the troop model: what a training costs, how long
// it takes and what finishing it at once costs; how many troops one batch
// may hold; the barracks' bonuses; a troop's counters and the upkeep per
// troop kind; and which building trains a troop kind. Nothing here changes
// the model or sends anything. With no current city the city's part of an
// answer is empty: no heroes, no capacity, no bonuses.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/constant/Build_Cate.h"
#include "app/models/general/GeneralLogicRules.h"

namespace varo::BarracksLogic {

using AmountMap = std::map<int64_t, double>;

// The heroes posted in the current city at the posts, in the order of the
// posts.
std::vector<ObjectIdPair> CityHeroesAt(std::initializer_list<int64_t> posts);
// The summed capacity (MarchSize) of the current city's buildings of the
// type with a level above 0.
double CityMarchSize(int64_t buildType);

// The training check of `count` units.
struct TrainCheck {
    int64_t state = 0;                                        // OperateState: NotCond, or ResourceLack
    AmountMap InstantCraft;                                   // GOLD (342): the gold to finish at once
    std::map<int64_t, GeneralLogic::StockLine> ResourceCond;  // resource -> {in stock, needed}
    double RecruitTime = 0;                                   // seconds, after the speed bonus
    bool allPriced = true;                                    // false when gold cannot stand in for a shortfall
    double speedBonus = 0;                                    // pass back as trainPercentage
    double reduction = 0;                                     // pass back as addition
};
// Nothing (logged) for an id that is no troop of the model.
std::optional<TrainCheck> IsCanProductTroop(int64_t ObjectID, double count,
                                            std::optional<double> trainPercentage = std::nullopt,
                                            std::optional<double> addition = std::nullopt);
// The troops one batch may hold: the capacity of the city's buildings of
// the type; for the wall the traps that still fit. Never below 0.
int64_t GetCanProductMaxSize(int64_t troopid, int64_t buildType = Build_Cate::Build_Barrack);
// Per property, the benefits of every barracks of the current city summed.
AmountMap GetBarrackPercentageList();

struct InhibitInfo {
    std::vector<int64_t> Advantaged;     // troop types with a factor above 1, ascending
    std::vector<int64_t> Disadvantaged;  // below 1
    double UpKeep = 0;
    std::optional<int64_t> Cate;  // the troop's own type; none without a row
};
InhibitInfo GetTroopInhibitInfo(int64_t troopid, std::optional<int64_t> level = std::nullopt);

struct TroopUpkeep {
    int64_t ObjectID = 0;
    int64_t count = 0;   // idle
    int64_t upkeep = 0;  // food per hour, rounded up
    bool operator==(const TroopUpkeep&) const = default;
};
// One row per army troop kind, in id order.
std::vector<TroopUpkeep> GetTroopTotalCountAndUpkeep();

// "Barrack", "Armor" or "Plane" for the troops those buildings train;
// "Defense" for any other id.
std::string GetTrapTroopList(int64_t troopID);

}  // namespace varo::BarracksLogic
