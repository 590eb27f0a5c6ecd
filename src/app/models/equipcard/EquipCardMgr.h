#pragma once
// Hero equipment and gems. Created with the first-data tracker; reports
// with `event_initnotice` under its own name once its data arrives. It holds
// the player's equipment instances as the store house hands them over.
#include <cstdint>
#include <map>
#include <vector>

#include "app/command/itemcentercmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class EquipCardMgr : public Item,
                     public WithModuleEvent,
                     public WithIDEvent,
                     public StoreHouseOwner,
                     public QueueHolder {
public:
    // ---- object event (addObjectIDEventListener / addCateIDEventListener) ----
    // A held piece of equipment changed (its level or gems).
    struct EquipmentChanged {
        ObjectIdPair id;
    };

    // One piece of equipment the player holds.
    struct EquipInstance {
        ObjectIdPair id;
        int64_t lv = 0;
        std::vector<itemcentercmd::GemSlot> gemSlot;
    };
    using EquipList = std::map<int64_t, std::map<int64_t, EquipInstance>>;  // ObjectID -> PrivateID

    explicit EquipCardMgr(const plat::Record& properties)
        : Item(properties),
          WithModuleEvent(this),
          WithIDEvent(this),
          QueueHolder({&crafting_}, {.offersRemoval = true, .endsOnZero = false}) {}

    // Count 1 adds the instance, -1 removes it.
    void AddData(const itemcentercmd::StoreEntry& entry);
    // Updates an instance already held and fires its object event.
    void UpdateData(const itemcentercmd::StoreEntry& entry);
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override {
        if (source == Source::UpdatePush)
            UpdateData(entry);
        else
            AddData(entry);
    }

    const EquipList& equiplist() const { return equiplist_; }
    // The running crafting queues (type 5), each with its city, recipe and
    // materials.
    TimeQueueBook& craftQueues() { return crafting_; }
    void Refresh() override {
        equiplist_.clear();
        crafting_.clear();
    }

private:
    EquipList equiplist_;
    TimeQueueBook crafting_;
};

}  // namespace varo
