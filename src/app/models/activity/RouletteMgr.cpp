#include "app/models/activity/RouletteMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<RouletteMgr> registration{"RouletteMgr"};
}  // namespace

}  // namespace varo
