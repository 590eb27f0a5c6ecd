#pragma once
// The city's turrets. For now it holds their repair queues (type 22): the
// turret building and its kind (`cate`, batteryType); the turret records
// come with the defence model.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class BuildingBattryMgr : public Manager, public WithModuleEvent, public QueueHolder {
public:
    explicit BuildingBattryMgr(const plat::Record& properties)
        : Manager(properties),
          WithModuleEvent(this),
          QueueHolder({&repairs_}, {.offersRemoval = false, .endsOnZero = false}) {}

    TimeQueueBook& repairQueues() { return repairs_; }

    void clearData() override { repairs_.clear(); }
    void Refresh() override {
        clearData();
        removeAllModuleEventListeners();
    }

private:
    TimeQueueBook repairs_;
};

}  // namespace varo
