/*
 * Keeps the player's equipment instances in a two-level map, filled and emptied by store entries.
 * takeStoreEntry sends update pushes to UpdateData and other sources to AddData.
 */
#include "app/models/equipcard/EquipCardMgr.h"

#include "app/ModuleCatalogue.h"
#include "platform/core/Log.h"

namespace varo {

// A positive count adds the instance or overwrites the one held; zero or less removes it.
void EquipCardMgr::AddData(const itemcentercmd::StoreEntry& entry) {
    const ObjectIdPair& id = entry.objectid;
    if (entry.Count > 0) {
        equiplist_[id.ObjectID][id.PrivateID] = {id, entry.equipData.lv, entry.equipData.gemSlot};
        return;
    }
    auto kind = equiplist_.find(id.ObjectID);
    if (kind == equiplist_.end() || kind->second.erase(id.PrivateID) == 0) {
        plat::logErrorf("EquipCardMgr: equipment {}_{} to remove is not held", id.ObjectID, id.PrivateID);
        return;
    }
    // Kinds without instances are dropped, so equiplist() shows no empty kinds.
    if (kind->second.empty()) equiplist_.erase(kind);
}

void EquipCardMgr::UpdateData(const itemcentercmd::StoreEntry& entry) {
    const ObjectIdPair& id = entry.objectid;
    auto kind = equiplist_.find(id.ObjectID);
    if (kind == equiplist_.end() || !kind->second.count(id.PrivateID)) {
        plat::logErrorf("EquipCardMgr: equipment {}_{} to update is not held", id.ObjectID, id.PrivateID);
        return;
    }
    kind->second[id.PrivateID] = {id, entry.equipData.lv, entry.equipData.gemSlot};
    // Fired after the new values are stored, so listeners read the changed piece.
    dispatchObjectIDEvent(EquipmentChanged{id});
}

namespace {
const ManagerRegistration<EquipCardMgr> registration{"EquipCardMgr"};
}  // namespace

}  // namespace varo
