#pragma once
// The alliance's shop, help, gift, message and battle lists. At start of
// play only the manager and its server-switch reset exist.
#include <cstdint>
#include <set>
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"

#include "app/Manager.h"

namespace varo {

class AllianceExtMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit AllianceExtMgr(const plat::Record& properties)
        : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {}

    // The seconds left of the science donation cool-down: 0 until the
    // science list starts one (not kept yet).
    int64_t getAllianceTechTimer() const { return 0; }
    // Whether help was asked already for the queue of the timer id.
    bool TimeInfoInRequestHelpList(int64_t timeID) const { return requestHelp_.count(timeID) != 0; }
    void SetRequestHelpList(std::set<int64_t> timeIDs) { requestHelp_ = std::move(timeIDs); }
    void clearData() override { requestHelp_.clear(); }

private:
    std::set<int64_t> requestHelp_;  // timer ids
};

}  // namespace varo
