/*
 * Registers TimeQueueMgr under its name during static initialisation, before any lookup.
 */
#include "app/models/general/TimeQueueMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<TimeQueueMgr> registration{"TimeQueueMgr"};
}  // namespace

}  // namespace varo
