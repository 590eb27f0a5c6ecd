#pragma once
// A turret of the city: a building record that also keeps the turret's last
// data (hit points) and its repair queue, held in the turret manager's
// repair book while it runs (the book counts the record down).
#include "app/models/city/BuildingItem.h"

namespace varo {

class BuildingBatteryItem : public BuildingItem {
public:
    // `repairs`: the turret manager's repair book (none: the repair is only
    // announced).
    BuildingBatteryItem(ObjectIdPair id, TimeQueueBook* book = nullptr, int64_t cityID = 0,
                        TimeQueueBook* repairs = nullptr);

    // Keeps the data and tells the turret screens.
    void updateCurrentHp(const CityCmd::BatteryData& data) override;
    // A new repair record: ADD when no repair ran, CHANGE while one runs,
    // REMOVE once when the running repair ends.
    void setBatteryRepairTimer(const TimeInfo& record) override;
    void stopBatteryRepairTimer();
    void StopTimer() override;

    const CityCmd::BatteryData& batteryData() const { return batteryData_; }
    // Seconds left on the repair; 0 when none runs.
    int64_t getRepairTime() const { return repairQueued_ > 0 ? repairTime_->remaining : 0; }
    int64_t getTimeID() const { return repairTime_->timeID; }
    const TimeInfo& repairTime() const { return *repairTime_; }

private:
    CityCmd::BatteryData batteryData_;
    std::shared_ptr<TimeInfo> repairTime_ = std::make_shared<TimeInfo>();
    int64_t repairQueued_ = 0;  // the timer id held in the repair book; 0: none
    int64_t cityID_;
    TimeQueueBook* repairs_;
};

}  // namespace varo
