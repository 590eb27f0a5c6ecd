#include "app/models/chests/ChestsMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ChestsMgr> VARO_UNIQUE_NAME(registration){"ChestsMgr"};
}  // namespace

}  // namespace varo
