#include "app/models/barracks/BarracksMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<BarracksMgr> registration{"BarracksMgr"};
}  // namespace

}  // namespace varo
