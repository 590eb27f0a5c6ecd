#pragma once
// The troops by kind and state. It exists from the start of play so that
// its reply handlers are registered before the first data arrives.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/barracks/TroopIntensify.h"

namespace varo {

class BarracksMgr : public Item, public WithModuleEvent, public WithIDEvent {
public:
    explicit BarracksMgr(const plat::Record& properties) : Item(properties), WithModuleEvent(this), WithIDEvent(this) {
        publishTroopIntensify(&intensify_);
    }
    ~BarracksMgr() override {
        if (liveTroopIntensify() == &intensify_) publishTroopIntensify(nullptr);
    }

    // The live intensify bonus of a troop kind for a buff key (345: power).
    double getIntensiveBuffAddValue(int64_t troopID, int64_t key) const { return intensify_.bonus(troopID, key); }
    TroopIntensifyBook& intensify() { return intensify_; }

    void Refresh() override { intensify_.clear(); }

private:
    TroopIntensifyBook intensify_;
};

}  // namespace varo
