#include "app/models/chests/ChestsMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ChestsMgr> registration{"ChestsMgr"};
}  // namespace

}  // namespace varo
