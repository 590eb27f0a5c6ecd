/*
 * Registers the card manager under its name during static initialisation.
 */
#include "app/models/scienceCard/ScienceCardMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ScienceCardMgr> registration{"ScienceCardMgr"};
}  // namespace

}  // namespace varo
