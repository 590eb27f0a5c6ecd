/*
 * Computes what one piece of equipment gives and turns actions on it into EquipCardCmd requests.
 * The request methods are const: the piece changes when its owner writes new data into it, not
 * when a request is sent.
 */
#include "app/models/equipment/EquipCardItem.h"

#include "app/command/equipment/EquipCardCmd.h"
#include "app/config/ltable/EquipGemLT.h"

namespace varo {

EquipCardItem::EquipCardItem(const ObjectIdPair& id) : ObjectID_(id.ObjectID), PrivateID_(id.PrivateID) {
    EquipCardCmd::registerallpbfiles();
}

// Gem values are added onto the kind's own. A kind with {1: 10} and a gem with {1: 5, 2: 3} give
// {1: 15, 2: 3}. A kind or gem missing from the tables adds nothing.
std::map<int64_t, double> EquipCardItem::GetProperty() const {
    std::map<int64_t, double> out = EquipGemLT::GetEquipProperty(ObjectID_).value_or(std::map<int64_t, double>{});
    for (const auto& [socket, gem] : slot_) {
        if (gem <= 0) continue;
        if (auto props = EquipGemLT::GetGemProperty(gem))
            for (const auto& [key, value] : *props) out[key] += value;
    }
    return out;
}

bool EquipCardItem::isNotAttachGem() const {
    for (const auto& [socket, gem] : slot_)
        if (gem > 0) return false;
    return true;
}

void EquipCardItem::WearEquip(const ObjectIdPair& heroid, int64_t slotIndex) const {
    EquipCardCmd::sendReqEquipCard(heroid, id(), slotIndex);
}

void EquipCardItem::UnloadEquip(const ObjectIdPair& heroid, int64_t slotIndex) const {
    EquipCardCmd::sendReqDownEquipCard(heroid, id(), slotIndex);
}

void EquipCardItem::InlayGem(const ObjectIdPair& gemid, int64_t slotIndex) const {
    EquipCardCmd::sendReqEquipCard(id(), gemid, slotIndex);
}

// The gem goes out by its object id with instance 0, whatever instance the caller passed. The shop
// id is sent only with a purchase.
void EquipCardItem::UnloadGem(const ObjectIdPair& gemid, int64_t slotIndex, int64_t unloadType, bool isBuy,
                              std::optional<int64_t> shopID) const {
    EquipCardCmd::sendReqDownEquipCard(id(), {gemid.ObjectID, 0}, slotIndex,
                                       EquipCardCmd::GemDown{unloadType, isBuy, isBuy ? shopID : std::nullopt});
}

void EquipCardItem::DisintegrateEquip() const { EquipCardCmd::sendBreakEquip(id()); }

}  // namespace varo
