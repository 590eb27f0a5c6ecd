#pragma once
// What the skill tree screen and its study pop-up decide, apart from the
// widgets: the tree of a post, the study buttons, the red condition line,
// the bonuses of a level and the unlock lines. Tests read them directly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varo {
class HeroItem;
}

namespace varo::heroskill {

struct Tree {
    const char* title;  // tab title key
    const char* tip;    // explanatory text key
    const char* layout;
    std::vector<int64_t> skills;  // slot k holds skills[k - 1]
};
// Commander, aediles and vindicator, in tab order.
const std::array<Tree, 3>& trees();

// The tab a tree opens on for the hero's post minus one: 1 the second, 2
// the third, anything else (a civilian's -1 too) the first.
int tabOf(int64_t pos);

// The study buttons are live only while the rule passes and points remain.
bool studyEnabled(const HeroItem& hero, int64_t skillID);
// The red line under a failed rule, each unmet condition replacing the one
// before: hero level, then the prerequisite skill, then the points.
std::optional<std::string> conditionLine(const HeroItem& hero, int64_t skillID);

// Bonus of a level in percent (the second value of its result; 0 without).
double bonusPercent(int64_t skillID, int64_t level);

struct UnlockLine {
    std::string text;
    bool met = true;
};
// The skill's learning conditions, one line each.
std::vector<UnlockLine> unlockLines(const HeroItem& hero, int64_t skillID);

}  // namespace varo::heroskill
