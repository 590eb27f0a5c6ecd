#include "app/models/activity/RouletteMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/command/activity/ActivityCmd.h"
#include "platform/core/Record.h"

namespace varo {

RouletteMgr::RouletteMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    ActivityCmd::registerallpbfiles();
}

namespace {
const ManagerRegistration<RouletteMgr> VARO_UNIQUE_NAME(registration){"RouletteMgr"};
}  // namespace

}  // namespace varo
