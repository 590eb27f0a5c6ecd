#include "app/models/activity/ActivityMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ActivityMgr> registration{"ActivityMgr"};
}  // namespace

}  // namespace varo
