#include "app/models/activity/NewhandActMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<NewhandActMgr> VARO_UNIQUE_NAME(registration){"NewhandActMgr"};
}  // namespace

}  // namespace varo
