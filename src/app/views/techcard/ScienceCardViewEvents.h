#pragma once
// The view events the tech-card screens send one another on gViewEvent
// (the picker's confirm is the kit's, for the cabinet hears it too).
#include <cstdint>
#include <string_view>

#include "app/command/ObjectIdPair.h"
#include "app/constant/ViewEventEnum.h"
#include "app/kit/screen/ScienceCardSelectEvent.h"

namespace varo::ViewEvents {

// The draw result display presented a batch: its first card, once as the
// result of a fuse and once of a conversion (`type`).
struct ScienceCardOperatorResult {
    static constexpr std::string_view name = ViewEventEnum::event_science_card_operator_result;
    int64_t type = 0;
    ObjectIdPair targetCardID;
};

}  // namespace varo::ViewEvents
