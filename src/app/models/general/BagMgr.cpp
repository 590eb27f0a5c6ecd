#include "app/models/general/BagMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<BagMgr> registration{"BagMgr"};
}  // namespace

}  // namespace varo
