#pragma once
// The city's turrets and its locked building areas: the unlock and repair
// requests, their replies, the tag-area records, and the turrets' repair
// queues (type 22), which the turret records keep in the book here while
// they run (the turret building and its kind in `cate`, batteryType).
#include <optional>
#include <string_view>

#include "app/Manager.h"
#include "app/command/turret/BuildBartteryCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class BuildingBatteryItem;

class BuildingBattryMgr : public Manager, public WithModuleEvent, public QueueHolder {
public:
    // ---- module event (addModuleEventListener) ----
    // Every unlock answer (`err`, 0 accepted).
    struct UnlockAnswered {
        int64_t err = 0;
    };

    // ---- named events (addEventListener) ----
    // The locked slot tags came in.
    struct UnlockBuildTagRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_unlock_build_tag_refresh;
    };
    // A turret was unlocked.
    struct BatteryUnlockDataRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_battery_unlock_data;
    };
    // A turret's hit points changed.
    struct BatteryCurrentHpRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_battert_currentHp;
    };

    explicit BuildingBattryMgr(const plat::Record& properties);

    void ReqUnlockBattery(int64_t type, int64_t instance) { BuildBartteryCmd::ReqUnlockBattery(type, instance); }
    void ReqRepairBattery(int64_t type, int64_t instance, int64_t mode) {
        BuildBartteryCmd::ReqRepairBattery(type, instance, mode);
    }
    // The last unlock or repair reply; nothing before one came.
    const std::optional<BuildBartteryCmd::BatteryReply>& getReqDataRsp() const { return lastReply_; }

    // An accepted item speed-up of a repair: the turret running it takes the
    // record (which announces CHANGE, or REMOVE when it finished the repair).
    void UpdateTimeQueue(const TimeInfo& record) override;
    // A cancelled repair ends on the turret running it.
    void RemoveTimeQueue(int64_t timeID, int64_t queueType) override;

    // The current city's turret running the repair with that timer id.
    static BuildingBatteryItem* turretOfRepair(int64_t timeID);

    TimeQueueBook& repairQueues() { return repairs_; }

    // The turret records hold the repairs; they go with the city's records.
    void clearData() override {}
    // At a game start the listeners stay, as the city manager's do.
    void Refresh() override {}

private:
    void ReqDataRsp(const BuildBartteryCmd::BatteryReply& reply);
    void unlockTagRsp(const BuildBartteryCmd::SingleData& reply);
    void updateAreaTagRsp(const BuildBartteryCmd::TagAreaData& push);

    TimeQueueBook repairs_;
    std::optional<BuildBartteryCmd::BatteryReply> lastReply_;
};

}  // namespace varo
