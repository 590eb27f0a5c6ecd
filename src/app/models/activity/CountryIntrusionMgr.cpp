#include "app/models/activity/CountryIntrusionMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<CountryIntrusionMgr> VARO_UNIQUE_NAME(registration){"CountryIntrusionMgr"};
}  // namespace

}  // namespace varo
