#include "app/models/activity/TurnTableMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/command/activity/ActivityCmd.h"
#include "platform/core/Record.h"

namespace varo {

TurnTableMgr::TurnTableMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    ActivityCmd::registerallpbfiles();
}

namespace {
const ManagerRegistration<TurnTableMgr> VARO_UNIQUE_NAME(registration){"TurnTableMgr"};
}  // namespace

}  // namespace varo
