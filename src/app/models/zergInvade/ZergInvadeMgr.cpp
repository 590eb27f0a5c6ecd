/*
 * Registers ZergInvadeMgr with the module catalogue during static initialisation, under its name.
 */
#include "app/models/zergInvade/ZergInvadeMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ZergInvadeMgr> registration{"ZergInvadeMgr"};
}  // namespace

}  // namespace varo
