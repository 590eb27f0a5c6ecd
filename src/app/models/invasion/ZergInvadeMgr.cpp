#include "app/models/invasion/ZergInvadeMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ZergInvadeMgr> VARO_UNIQUE_NAME(registration){"ZergInvadeMgr"};
}  // namespace

}  // namespace varo
