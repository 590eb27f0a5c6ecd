#pragma once
// The city's building rules that the client checks before it asks the
// server: whether a building may be built, upgraded or demolished and what
// stands in the way, how long the work takes after the bonuses and what
// finishing it at once costs, which types an empty slot may take, and what
// the city produces and stores. The server stays the judge; these answers
// drive the buttons, prices and texts of the building screens.
//
// Nothing is kept between calls: every answer is read afresh from the
// current city, the bag, the buffs and the data. Without a current city
// every rule gives its neutral answer (nothing may start, nothing is
// produced, nothing is listed).
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/models/general/GeneralLogicRules.h"

namespace varo {
class CityItem;
}

namespace varo::BuildingLogic {

// The city as these rules read it: its buildings with level, block state
// and running work, and the heroes of its posts.
namespace city {
struct Building {
    int64_t type = 0;
    int64_t instance = 0;
    int64_t level = 0;
    int64_t blockState = 0;
    int64_t remaining = 0;  // seconds left of its build, upgrade or demolition
    std::string endTime;
    int64_t timeID = 0;
    int64_t repairTimeID = 0;  // a turret's repair queue; 0 when none
    bool busy() const { return remaining > 0; }
};
// The current city; nullptr before the city data is in.
const CityItem* current();
std::vector<Building> buildings(const CityItem& city);
std::optional<Building> building(const CityItem& city, int64_t type, int64_t instance);
// The heroes of the posts, joined in the posts' order.
std::vector<ObjectIdPair> heroes(const CityItem& city, std::initializer_list<int64_t> posts);
}  // namespace city

using AmountMap = GeneralLogic::AmountMap;
// {id: {held, needed}}, one entry per condition, met or not.
using CheckPairs = std::map<int64_t, GeneralLogic::StockLine>;

// Verdicts of the upgrade check beyond those of StateDefine::OperateState
// (NotCond, PrepositionLack, QueueFull, ResourceLack). They come first:
// there is nothing to read at the top level, and a building that is busy or
// locked may not start another work whatever its costs.
namespace Verdict {
inline constexpr int64_t MaxLevel = 4;    // no data row above the current level
inline constexpr int64_t Busy = 5;        // being built, upgraded or demolished
inline constexpr int64_t Locked = 6;      // its block is locked
inline constexpr int64_t NoBuilding = 7;  // no current city, or no such building in it
}  // namespace Verdict

// The id ranges that make a condition a prerequisite rather than a cost,
// both ends included.
struct SpecialIDs {
    GeneralLogic::IdRange PropsID{100000, 109999};     // an item held in the bag, not consumed
    GeneralLogic::IdRange BuildingID{20000, 21999};    // a building type whose level must be reached
    GeneralLogic::IdRange TechnologyID{50000, 52999};  // a technology: not checked here
};
inline const SpecialIDs specialID{};

// Only-one classes of a type (the OnlyOne column of its level-1 row).
namespace OnlyOne {
inline constexpr int64_t InnerCityOne = 0;
inline constexpr int64_t InnerCityMore = 1;
inline constexpr int64_t ExterCityOne = 2;
inline constexpr int64_t ExterCityMore = 3;
}  // namespace OnlyOne

// Every resource store holds this much beyond its producing buildings.
inline constexpr double kBaseCapacity = 200000;

struct UpgradeRecord {
    AmountMap InstantCraft;            // {342: gold to finish at once, time and missing goods}
    CheckPairs ResourceCond;           // consumed conditions (resources and other goods)
    double OriginalTime = 0;           // the level's build time before bonuses, seconds
    int64_t RealTime = 0;              // after the construction bonus, whole seconds rounded up
    CheckPairs Preposition;            // building levels and held items
    std::vector<std::string> EndTime;  // end times of every running build of the city
    AmountMap Reward;                  // power (345) and the level's upgrade reward
};
struct UpgradeCheck {
    int64_t state = 0;  // OperateState or Verdict
    UpgradeRecord record;
};

struct CondVerdict {
    int64_t state = 0;
    CheckPairs pairs;
};
struct QueueVerdict {
    int64_t state = 0;
    std::vector<std::string> EndTime;
};

struct ResourceInfo {
    double TotalCapacity = kBaseCapacity;
    double TotalOutPut = 0;  // per hour, whole
    double TotalOwn = 0;
};
struct FarmInfo {
    double Capacity = 0;
    double OutPut = 0;       // this building, per hour
    double TotalOutPut = 0;  // every building of the type, per hour
    double UpKeep = 0;       // food the troops eat per hour
};
struct GoldOreData {
    double curGold = 0;
    double goldhour = 0;
    double limit = 0;
};
struct CreateEntry {
    int64_t BuildID = 0;
    bool isCanCreate = false;
    bool operator==(const CreateEntry&) const = default;
};
struct UnlockCheck {
    int64_t state = 0;
    CheckPairs ResourceCond;
    CheckPairs Preposition;
};

// The check of the next level of a building (with its instance) or of a new
// building of the type (without one; the target is level 1). The verdict
// is the first that holds of MaxLevel, NoBuilding, Locked, Busy,
// PrepositionLack, ResourceLack, QueueFull, NotCond; the record is filled
// whenever there is a next level, whatever the verdict.
UpgradeCheck IsCanUpgradeBuilding(int64_t type, std::optional<int64_t> instance = std::nullopt);
// One more building of the type may be placed now.
bool IsCanCreateBuilding(int64_t type);
GeneralLogic::CondCheck IsCanRepairBuilding(const AmountMap& cond);
// True while the building stands idle (block state Normal_State).
bool IsCanDemolishBuilding(int64_t type, int64_t instance);
// Seconds after the construction bonus of the Vindicator heroes only (the
// demolish time).
int64_t GetRealTime(double seconds);
bool checkOnlyOne(int64_t type);
CondVerdict checkBuildingCond(const AmountMap& cond);
// QueueFull while two or more builds (demolitions included) run.
QueueVerdict checkQueue();
// Power gained (345) and the upgrade reward of level + 1.
AmountMap GetBuildingUpgradeReward(int64_t type, int64_t level);
// Types that may take an empty inner or outer slot, those that may be
// built now first, each group in the build list's order.
std::vector<CreateEntry> GetCreateBuildingList(bool isInner);
FarmInfo GetFarmInfo(int64_t type, int64_t instance);
ResourceInfo GetResourceInfo(int64_t resource);
// True when the store of a produced resource (food, wood, stone, ore,
// silver) is full: then the tip "tip_error_capacity_isfull" is shown. Gold
// and any other id: false.
bool CheckResourceCapacity(int64_t objectId);
GoldOreData GetGoldOreData(int64_t instance);
// The instance of the highest-level building of the type above level 0.
std::optional<int64_t> GetBuildingPrivateID(int64_t type);
bool isBuildId(int64_t id);
UnlockCheck isCanUnlockTagByIndex(std::optional<int64_t> index);
// False only while a prerequisite of the slot's locked area is missing.
bool isReachUnlockTagConditionByBlockTag(int64_t tag);

}  // namespace varo::BuildingLogic
