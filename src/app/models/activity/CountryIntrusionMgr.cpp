#include "app/models/activity/CountryIntrusionMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<CountryIntrusionMgr> registration{"CountryIntrusionMgr"};
}  // namespace

}  // namespace varo
