/*
 * Keeps the slot records in a map by tag and a second map from index to tag, so that both lookups
 * end at the same record. Pointers handed out stay good while entries are added, as std::map does
 * not move its nodes.
 */
#include "app/views/city/CitySlotTable.h"

#include "platform/core/Log.h"

namespace varo {

bool CitySlotTable::addSlot(int index, int64_t tag, plat::Node* button) {
    // Either key taken refuses the slot: the two maps must stay one to one.
    if (slots_.count(tag) || tagOfIndex_.count(index)) {
        plat::logErrorf("city: slot {} (tag {}) is in the ground layout twice; the first one stays", index, tag);
        return false;
    }
    CitySlot slot;
    slot.tag = tag;
    slot.btnK = index;
    slot.button = button;
    slots_.emplace(tag, slot);
    tagOfIndex_.emplace(index, tag);
    return true;
}

CitySlot* CitySlotTable::byTag(int64_t tag) {
    auto found = slots_.find(tag);
    return found == slots_.end() ? nullptr : &found->second;
}

CitySlot* CitySlotTable::byIndex(int index) {
    auto found = tagOfIndex_.find(index);
    return found == tagOfIndex_.end() ? nullptr : byTag(found->second);
}

CitySlot* CitySlotTable::byBuilding(ObjectIdPair id) {
    for (auto& [tag, slot] : slots_)
        if (slot.building && *slot.building == id) return &slot;
    return nullptr;
}

CitySlot* CitySlotTable::findEmpty(int maxIndex, std::optional<bool> isInside) {
    for (int index = maxIndex; index >= 1; --index) {
        CitySlot* slot = byIndex(index);
        // Numbers the layout lacks and taken slots are passed over.
        if (!slot || slot->building) continue;
        const bool inner = isInnerSlotTag(slot->tag);
        if (!isInside || *isInside == inner) return slot;
    }
    return nullptr;
}

}  // namespace varo
