#pragma once
// The card picker's confirm on gViewEvent, heard by the screen that opened
// it by name (the tech-card screens, the cabinet's slots): the first ticked
// card ({0, 0} for none) and the slot it was opened for (0 for none).
#include <cstdint>
#include <string_view>

#include "app/command/ObjectIdPair.h"
#include "app/constant/ViewEventEnum.h"

namespace varo::ViewEvents {

struct ScienceCardSelect {
    static constexpr std::string_view name = ViewEventEnum::event_science_card_select_refesh;
    int64_t slotID = 0;
    ObjectIdPair cardID;
};

}  // namespace varo::ViewEvents
