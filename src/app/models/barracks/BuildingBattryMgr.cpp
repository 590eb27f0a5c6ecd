#include "app/models/barracks/BuildingBattryMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<BuildingBattryMgr> registration{"BuildingBattryMgr"};
}  // namespace

}  // namespace varo
