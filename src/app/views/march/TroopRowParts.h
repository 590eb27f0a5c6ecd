#pragma once
// What the troop rows of the march, bunker and army screens share: the
// troop's picture and the level label beside its name.
#include <cstdint>
#include <string>

#include "platform/engine/Label.h"

namespace plat::ui {
class Text;
}

namespace varo::troopRow {

inline constexpr float kLevelGap = 10;

// The troop's picture (its own name when the descriptions give none).
std::string iconOf(int64_t troopID);
// The level ("troopLevel", 1 when the troop model gives none) at the name's
// font size and colour, `kLevelGap` after the end of the name (before its
// start, right-aligned, in the Arabic version), in the name's parent.
plat::Label::Ptr addLevelLabel(plat::ui::Text& name, int64_t troopID, float fontSize);

}  // namespace varo::troopRow
