#include "app/models/hero/HeroMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<HeroMgr> registration{"HeroMgr"};
}  // namespace

}  // namespace varo
