/*
 * Keeps three things in step for a turret's repair: its own time record, the entry in the repair
 * book and the announcement to queue listeners. Starts, changes and ends all go through
 * setBatteryRepairTimer, which compares the new record with the id in repairQueued_. The manager
 * reaches it with records matched by timer id, while StopTimer clears the repair silently.
 */
#include "app/models/troops/BuildingBatteryItem.h"

#include "app/ModuleMgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"

namespace varo {

namespace op = WholeDefine::OperateType;
using WholeDefine::QueueType::BatteryCureQue;

BuildingBatteryItem::BuildingBatteryItem(ObjectIdPair id, TimeQueueBook* book, int64_t cityID, TimeQueueBook* repairs)
    : BuildingItem(id, book, cityID), cityID_(cityID), repairs_(repairs) {}

void BuildingBatteryItem::updateCurrentHp(const CityCmd::BatteryData& data) {
    batteryData_ = data;
    mgr<BuildingBattryMgr>().dispatchEvent(BuildingBattryMgr::BatteryCurrentHpRefresh{});
}

void BuildingBatteryItem::setBatteryRepairTimer(const TimeInfo& record) {
    const int64_t oldID = repairQueued_;
    if (record.remaining <= 0) {
        if (oldID > 0 && repairs_) repairs_->remove(oldID);
        // The ended record is kept with its id, so getTimeID still answers it while getRepairTime
        // gives 0. A second end finds repairQueued_ at 0 and announces nothing.
        repairTime_ = std::make_shared<TimeInfo>(record);
        repairQueued_ = 0;
        if (oldID > 0) TimeQueueMgr::announce(op::REMOVE, BatteryCureQue, oldID);
        return;
    }
    // If repair 7 runs and record 9 comes in, 7 leaves the book, 9 is put in and CHANGE is
    // announced for 9.
    if (oldID > 0 && oldID != record.timeID && repairs_) repairs_->remove(oldID);
    repairTime_ = std::make_shared<TimeInfo>(record);
    repairQueued_ = record.timeID;
    TimeQueueMgr::announce(oldID > 0 ? op::CHANGE : op::ADD, BatteryCureQue, record.timeID);
    if (!repairs_) return;
    QueueEntry entry;
    entry.timeInfo = repairTime_;
    entry.cityID = cityID_;
    entry.object = id();
    entry.level = level();
    entry.cate = ObjectID() == Build_Cate::Build_Battery_1 ? WholeDefine::batteryType::antiaircraf
                                                           : WholeDefine::batteryType::grenade;
    repairs_->put(std::move(entry));
    // A repair already held under the id keeps the record object the screens
    // hold.
    if (const QueueEntry* held = repairs_->find(record.timeID)) repairTime_ = held->timeInfo;
}

void BuildingBatteryItem::stopBatteryRepairTimer() {
    // No REMOVE is announced here, unlike the end of a repair.
    if (repairQueued_ > 0 && repairs_) repairs_->remove(repairQueued_);
    repairQueued_ = 0;
}

void BuildingBatteryItem::StopTimer() {
    BuildingItem::StopTimer();
    stopBatteryRepairTimer();
}

}  // namespace varo
