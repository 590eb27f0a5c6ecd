#include "app/models/shop/RechargeMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<RechargeMgr> registration{"RechargeMgr"};
}  // namespace

}  // namespace varo
