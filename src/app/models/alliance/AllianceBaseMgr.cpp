#include "app/models/alliance/AllianceBaseMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<AllianceBaseMgr> registration{"AllianceBaseMgr"};
}  // namespace

}  // namespace varo
