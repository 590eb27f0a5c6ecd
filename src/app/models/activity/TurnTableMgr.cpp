#include "app/models/activity/TurnTableMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<TurnTableMgr> registration{"TurnTableMgr"};
}  // namespace

}  // namespace varo
