#include "app/models/battle/RoundMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<RoundMgr> registration{"RoundMgr"};
}  // namespace

}  // namespace varo
