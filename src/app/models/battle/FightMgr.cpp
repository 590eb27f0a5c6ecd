#include "app/models/battle/FightMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<FightMgr> registration{"FightMgr"};
}  // namespace

}  // namespace varo
