#include "app/models/activity/NewhandActMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<NewhandActMgr> registration{"NewhandActMgr"};
}  // namespace

}  // namespace varo
