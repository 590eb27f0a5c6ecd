#pragma once
// The city's turrets and its locked building areas. Until its feature is
// built only the manager, registered under its name, its reset and the
// turrets' repair queues (type 22: the turret building and its kind in
// `cate`, batteryType) exist.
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
