#include "app/models/player/SharedMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<SharedMgr> registration{"SharedMgr"};
}  // namespace

}  // namespace varo
