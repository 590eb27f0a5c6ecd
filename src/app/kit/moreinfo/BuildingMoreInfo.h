#pragma once
// The level table of a building type in the level-table window, titled with
// the type's name: what a building screen's information button opens.
#include <cstdint>
#include <memory>

#include "app/kit/window/InfoSection.h"
#include "app/logic/MoreInfoLogic.h"

namespace varo {

class NewStyleForm;

namespace BuildingMoreInfo {

// The window's sections of a more-information page.
InfoSections sectionsOf(const MoreInfoPage& page);
// Adds the window of the building (its level marked when the current city
// has it) to the running scene; returns it.
std::shared_ptr<NewStyleForm> open(int64_t type, int64_t instance);

}  // namespace BuildingMoreInfo

}  // namespace varo
