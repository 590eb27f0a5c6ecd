#pragma once
// The chests and the month VIP. Until its feature is built only the
// manager, registered under its name, its reset and the chest timers that
// the reminders read exist: the free chest's and those of the dropped
// chests, which the chest feature hands in as its replies arrive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Manager.h"
#include "app/command/TimeInfo.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class ChestsMgr : public Manager, public WithModuleEvent {
public:
    struct DropChest {
        bool isActivate = false;
        std::shared_ptr<TimeInfo> timeInfo;  // its refresh timer, when it has one
    };

    explicit ChestsMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}

    // The free chest's refresh timer: remaining seconds, 0 without one.
    int64_t getFreeRefreshTime() const { return freeChest_ ? freeChest_->remaining : 0; }
    const std::vector<DropChest>& getDropChestList() const { return dropChests_; }
    // The remaining seconds of the dropped chest at that position; 0 when
    // there is none or it has no timer.
    int64_t getDropRefreshTime(size_t position) const {
        if (position >= dropChests_.size() || !dropChests_[position].timeInfo) return 0;
        return dropChests_[position].timeInfo->remaining;
    }
    void setFreeChestTimer(std::shared_ptr<TimeInfo> record) { freeChest_ = std::move(record); }
    void setDropChests(std::vector<DropChest> chests) { dropChests_ = std::move(chests); }

    void clearData() override {
        freeChest_.reset();
        dropChests_.clear();
    }
    void Refresh() override { clearData(); }

private:
    std::shared_ptr<TimeInfo> freeChest_;
    std::vector<DropChest> dropChests_;
};

}  // namespace varo
