#pragma once
// One piece of equipment: its kind and instance, its level, the heroes
// wearing it and the gems in its sockets. The record builds the requests
// about itself; the manager decides whether it may send them.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"

namespace varo {

class EquipCardItem {
public:
    // Sockets a piece may hold gems in.
    static constexpr int64_t kFirstSocket = 1;
    static constexpr int64_t kLastSocket = 3;

    explicit EquipCardItem(const ObjectIdPair& id);

    ObjectIdPair id() const { return {ObjectID_, PrivateID_}; }
    // The kind's own properties plus those of every gem held, per property.
    std::map<int64_t, double> GetProperty() const;
    bool isNotAttachGem() const;
    bool isNotWearOnHero() const { return belongList_.empty(); }

    void WearEquip(const ObjectIdPair& heroid, int64_t slotIndex) const;
    void UnloadEquip(const ObjectIdPair& heroid, int64_t slotIndex) const;
    void InlayGem(const ObjectIdPair& gemid, int64_t slotIndex) const;
    void UnloadGem(const ObjectIdPair& gemid, int64_t slotIndex, int64_t unloadType, bool isBuy,
                   std::optional<int64_t> shopID) const;
    void DisintegrateEquip() const;

    int64_t ObjectID_ = 0;
    int64_t PrivateID_ = 0;
    int64_t lv_ = 0;
    std::vector<ObjectIdPair> belongList_;  // non-empty: a hero wears it
    std::map<int64_t, int64_t> slot_;       // socket -> gem object id, 0 empty
};

}  // namespace varo
