#include "app/models/city/CityMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<CityMgr> registration{"CityMgr"};
}  // namespace

}  // namespace varo
