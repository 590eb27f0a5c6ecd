#pragma once
// What the cabinet's panels decide without widgets: the posts and slots of
// a category, the bonus texts, which confirm a hero tap asks for, what a
// locked post's tip button does, and which heroes and cards a post or slot
// takes. Tests read them directly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/command/ObjectIdPair.h"

namespace varo {
class HeroItem;
}

namespace varo::cabinetrules {

// The category bar's 0 house, 1 military, 2 defense; any other is house.
std::array<int64_t, 4> postsOf(int category);
// The slot panels count 1 to 3: slots 4i-3 .. 4i, and their card category
// (1 affairs, 0 military, 2 defence).
std::array<int64_t, 4> slotsOf(int panel);
int64_t cardCategoryOf(int panel);
// The title keys of the categories, in bar order.
const std::array<const char*, 3>& categoryKeys();

// A fraction as a percent text: 0.03 -> "3%".
std::string percentText(double fraction);
// The resource and troop properties share one prefix each; any other
// property is its own name.
std::string benefitPrefix(int64_t property);
// A post's first bonus times the hero's stars (1 without a hero), after its
// prefix and a space; "" for a post without a bonus.
std::string benefitLabel(int64_t post, int64_t stars);
// A bonus line of the confirm window: the prefix, the sign, the percent.
std::string bonusLine(int64_t post, int64_t stars, char sign);

// A hero the cabinet takes: unlocked and neither captured nor dead (one on a
// march may serve).
bool usable(const HeroItem& hero);

// The confirm of a hero tap on the selected post.
enum class Appoint { AlreadyHere, Case1 = 1, Case2, Case3, Case4 };
struct AppointCase {
    Appoint what = Appoint::Case1;
    std::optional<int64_t> oldPost;       // the post the hero leaves
    std::optional<ObjectIdPair> oldHero;  // the hero the post loses
};
// `heroPost`: the post the tapped hero holds; `holder`: who holds the
// selected post.
AppointCase appointCase(int64_t selectedPost, std::optional<int64_t> heroPost, std::optional<ObjectIdPair> holder);

// What a locked post's tip button does.
enum class Unlock { Nothing, Pay, Recharge };
// Only gold conditions are paid on the client; the gold held must reach
// the row's own amount.
Unlock unlockAction(int64_t post, int64_t goldHeld);

}  // namespace varo::cabinetrules
