#pragma once
// Every question about the player's time queues, answered from the owners'
// current data on each call: uniform queue records per kind, the speed-up
// title, the free speed-up and alliance-help rules, the all-queues order.
// Nothing is kept between calls; what stays valid of a record is its shared
// time record, which the owner's countdown keeps current.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/models/queue/QueueOwner.h"
#include "platform/core/Record.h"

namespace varo {

// One queue as the screens see it.
struct QueueRecord {
    std::shared_ptr<TimeInfo> timeInfo;  // the owner's record itself
    std::optional<int64_t> ObjectID;     // buildings, turrets, research
    std::optional<int64_t> PrivateID;    // buildings, turrets
    std::vector<std::string> Desc;       // what happens, then its details
    std::string key;                     // the notification key of the kind
    std::optional<std::string> pushDesc;
    bool needPush = true;  // false for a demolition
    bool isFree = false;
    bool isHelp = false;
    int64_t count = 0;  // troop queues: the troops in it
    int64_t reelID = 0;
    std::vector<int64_t> materialList;  // each material as often as its amount
    MarchTarget target;
    ArmyData armyInfo;
    int64_t cate = 0;  // marches: the march category
    // Set by GetAllTimeQueue only.
    int64_t QueueType = 0;
    std::optional<int64_t> beginTimestamp;  // nothing: no valid begin time

    int64_t timeID() const { return timeInfo ? timeInfo->timeID : 0; }
};

using QueueRecords = std::vector<QueueRecord>;

namespace QueueLogic {

// The kind's collection (in its owner's order), or nothing for a type
// without a getter. With a timer id: that queue of the kind alone, or
// nothing.
std::optional<QueueRecords> GetTimeQueue(int64_t queueType);
std::optional<QueueRecord> GetTimeQueue(int64_t queueType, int64_t timeID);
// True when no queue of the type runs (always for a type without a getter).
bool CheckQueue(int64_t queueType);
// The main-screen list: free building queues, then queues that may ask for
// help, then the rest; each group latest start first, queues without a valid
// begin time last. The online quest timer is never listed.
QueueRecords GetAllTimeQueue();

QueueRecords GetBuildingTimeQueue();
QueueRecords GetTechnologyTimeQueue();
QueueRecords GetCreateTroopTimeQueue(int64_t queueType);
QueueRecords GetCreateTrapTroopTimeQueue();
QueueRecords GetCureTroopTimeQueue(int64_t queueType);
QueueRecords GetMergeEquipTimeQueue();
// Marches of the current city in the owner's order, category 0 left out;
// every march's record, left-out ones too, is marked with type 6.
QueueRecords GetBattleTimeQueue();
// At most one: the category's timer while time is left.
QueueRecords GetQuestQueue(int64_t questCate);
// Turret repairs, or the one of the timer id.
QueueRecords getRepairTimeQueue(int64_t queueType, std::optional<int64_t> timeID = std::nullopt);

// The time record of a building of the current city; an empty record when
// there is no current city or no such queue.
std::shared_ptr<TimeInfo> GetBuildQueueByObjectID(int64_t objectID, int64_t privateID);
// The running research's record (nothing when none) and whether it may ask
// for help now.
std::pair<std::shared_ptr<TimeInfo>, bool> checkReserachQueue();

// The free speed-up time of building queues, seconds (the VIP privilege).
int64_t freeSpeedUpSeconds();
// A building queue with at most the free speed-up time left.
bool CheckQueueIsFree(const TimeInfo& record);
// A building, research or healing queue of a player in an alliance that has
// not asked for help yet; never for a level-1 castle asked by its type.
bool CheckQueueIsHelp(const TimeInfo& record, std::optional<int64_t> buildingType = std::nullopt);
// The localised title of the type's speed-up screen.
std::string speedTitle(int64_t queueType);
// The speed-up screen's arguments for one queue: the items' category, the
// title, and the queue's type and timer id at the top of the record, by
// which the screen finds the live record. Openers add the building or army.
plat::Record speedUpArgs(int64_t queueCate, int64_t timeID, const std::string& title, int64_t cateid);
// The main-screen row's icon of the type; empty for a kind without one.
std::string rowIcon(int64_t queueType);

}  // namespace QueueLogic

}  // namespace varo
