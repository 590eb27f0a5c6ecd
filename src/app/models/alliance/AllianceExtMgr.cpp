#include "app/models/alliance/AllianceExtMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<AllianceExtMgr> registration{"AllianceExtMgr"};
}  // namespace

}  // namespace varo
