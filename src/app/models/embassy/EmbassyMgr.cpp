/*
 * Registers the embassy's manager under its name; its class adds no behaviour.
 */
#include "app/models/embassy/EmbassyMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<EmbassyMgr> registration{"EmbassyMgr"};
}  // namespace

}  // namespace varo
