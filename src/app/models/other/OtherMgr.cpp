/*
 * Registers the manager under the name "OtherMgr" during static initialization.
 */
#include "app/models/other/OtherMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<OtherMgr> registration{"OtherMgr"};
}  // namespace

}  // namespace varo
