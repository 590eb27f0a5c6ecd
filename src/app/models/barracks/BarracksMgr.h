#pragma once
// The troops by kind and state. It exists from the start of play so that
// its reply handlers are registered before the first data arrives.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/barracks/TroopIntensify.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class BarracksMgr : public Item, public WithModuleEvent, public WithIDEvent, public QueueHolder {
public:
    explicit BarracksMgr(const plat::Record& properties)
        : Item(properties),
          WithModuleEvent(this),
          WithIDEvent(this),
          QueueHolder({&training_, &traps_, &cure_}, {.offersRemoval = true, .endsOnZero = false}) {
        publishTroopIntensify(&intensify_);
    }
    ~BarracksMgr() override {
        if (liveTroopIntensify() == &intensify_) publishTroopIntensify(nullptr);
    }

    // The live intensify bonus of a troop kind for a buff key (345: power).
    double getIntensiveBuffAddValue(int64_t troopID, int64_t key) const { return intensify_.bonus(troopID, key); }
    TroopIntensifyBook& intensify() { return intensify_; }

    // The running training (types 2, 11, 12), trap (4) and healing or titan
    // repair (13, 14, 15, 17) queues, each with its city and its units.
    TimeQueueBook& trainingQueues() { return training_; }
    TimeQueueBook& trapQueues() { return traps_; }
    TimeQueueBook& cureQueues() { return cure_; }

    void Refresh() override {
        intensify_.clear();
        training_.clear();
        traps_.clear();
        cure_.clear();
    }

private:
    TroopIntensifyBook intensify_;
    TimeQueueBook training_;
    TimeQueueBook traps_;
    TimeQueueBook cure_;
};

}  // namespace varo
