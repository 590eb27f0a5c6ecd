#include "app/models/equipcard/EquipCardMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<EquipCardMgr> registration{"EquipCardMgr"};
}  // namespace

}  // namespace varo
