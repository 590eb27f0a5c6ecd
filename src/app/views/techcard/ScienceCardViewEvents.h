#pragma once
// The view events the tech-card screens send one another on gViewEvent.
#include <cstdint>
#include <string_view>

#include "app/command/ObjectIdPair.h"
#include "app/constant/ViewEventEnum.h"

namespace varo::ViewEvents {

// The card picker's confirm: the first ticked card ({0, 0} for none) and the
// slot it was opened for (0 for none).
struct ScienceCardSelect {
    static constexpr std::string_view name = ViewEventEnum::event_science_card_select_refesh;
    int64_t slotID = 0;
    ObjectIdPair cardID;
};
// The draw result display presented a batch: its first card, once as the
// result of a fuse and once of a conversion (`type`).
struct ScienceCardOperatorResult {
    static constexpr std::string_view name = ViewEventEnum::event_science_card_operator_result;
    int64_t type = 0;
    ObjectIdPair targetCardID;
};

}  // namespace varo::ViewEvents
