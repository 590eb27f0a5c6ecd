#pragma once
// One building of a city as the server last sent it: its block (level,
// state, slot tag), its time record, its stored output and, for the bunker,
// the protection's state. The record tells the time-queue manager when its
// queue starts, changes or ends, and keeps the queue in the city's building
// queue book while it runs (the book counts the shared record down); it
// forwards the building requests of the screens to the command module.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/city/CityCmd.h"
#include "app/models/general/TimerItem.h"

namespace varo {

class TimeQueueBook;

class BuildingItem {
public:
    // `book`: the queue book of the city's buildings (none: the queue is only
    // announced); `cityID`: the city the queues run in.
    explicit BuildingItem(ObjectIdPair id, TimeQueueBook* book = nullptr, int64_t cityID = 0);
    virtual ~BuildingItem() = default;
    BuildingItem(const BuildingItem&) = delete;
    BuildingItem& operator=(const BuildingItem&) = delete;

    int64_t ObjectID() const { return id_.ObjectID; }
    int64_t PrivateID() const { return id_.PrivateID; }
    ObjectIdPair id() const { return id_; }

    // The block as last sent; every update replaces it whole.
    CityCmd::MapBlock mapBlock_;
    // The level of the building table's OnlyOne at level 1; none for turrets.
    std::optional<int64_t> OnlyOne_;

    int64_t level() const { return mapBlock_.lv; }
    // The current time record (shared with the queue lists while it runs).
    const TimeInfo& timeInfo() const { return *timeInfo_; }
    std::shared_ptr<TimeInfo> sharedTimeInfo() const { return timeInfo_; }
    // Whether the building's queue is held and announced.
    bool busy() const { return queuedID_ > 0; }

    // A new time record: ADD when no queue ran, CHANGE while one runs,
    // REMOVE once when the running queue ends (no time left).
    void SetTimeInfo(const TimeInfo& record);
    void SetResource(CityCmd::AmountList resource) { resource_ = std::move(resource); }
    // The stored output of a resource; 0 without a resource record.
    int64_t GetResource(int64_t resourceID) const;
    bool hasResource() const { return resource_.has_value(); }
    // Stops the countdowns: the queue leaves the book unannounced, the bunker
    // countdown ends. The owner calls it before dropping the record (the
    // destructor leaves the books alone: they may be gone at the end).
    virtual void StopTimer();

    // Turret data; a plain building keeps none.
    virtual void updateCurrentHp(const CityCmd::BatteryData& data) { (void)data; }
    virtual void setBatteryRepairTimer(const TimeInfo& record) { (void)record; }

    // The bunker's protection: with a reply the protection's record, its
    // troops and (while time is left) its countdown; with nothing the troop
    // list empties.
    void startBunkerTimer(const std::optional<CityCmd::BunkerData>& reply);
    const TimeInfo& getBunkerTimerInfo() const { return *bunkerTimerInfo_; }
    // The same record, for a countdown bar that follows it.
    std::shared_ptr<TimeInfo> sharedBunkerTimerInfo() const { return bunkerTimerInfo_; }
    const CityCmd::AmountList& getBunkerTroopsData() const { return troopList_; }
    int64_t getBunkerRemainSeconds() const { return bunkerTimer_ ? bunkerTimerInfo_->remaining : 0; }
    int64_t bunkerTimeID() const { return bunkerTimeID_; }

    // Requests; the result comes back by push.
    void Create(int64_t tag, int64_t mode) const;
    void Upgrade(int64_t mode) const;
    void Demolish(int64_t mode) const;
    void SpeedUpByVip() const;

private:
    void book();

    ObjectIdPair id_;
    TimeQueueBook* book_;
    int64_t cityID_;
    std::shared_ptr<TimeInfo> timeInfo_ = std::make_shared<TimeInfo>();
    int64_t queuedID_ = 0;  // the timer id of the queue held and announced; 0: none
    std::optional<CityCmd::AmountList> resource_;

    int64_t bunkerTimeID_ = 0;
    std::shared_ptr<TimeInfo> bunkerTimerInfo_ = std::make_shared<TimeInfo>();
    CityCmd::AmountList troopList_;
    std::unique_ptr<TimerItem> bunkerTimer_;
};

// A turret type (anti-air and ground turret).
bool isTurretType(int64_t type);

}  // namespace varo
