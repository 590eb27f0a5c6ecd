#pragma once
// The march skin screen's rules that need no widgets: paging with wrap,
// the choice from the pop-up, the page dots' places, the buttons for a
// skin's status and the shop offers of each skin.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varo::appearancerules {

// Indexes count from 1.
int nextIndex(int index, int count);
int previousIndex(int index, int count);
// Nothing for the index shown; above the count is the first, 0 or below the
// last.
std::optional<int> chosenIndex(int current, int chosen, int count);
// The centre of dot `i` in the 440-point row, the first at the left.
float dotX(int i, int count);

struct ButtonLook {
    bool shown = false;
    bool enabled = true;
    std::string key;
};
struct Buttons {
    ButtonLook unlock, use, activation;
    float useX = 160;
};
Buttons buttonsFor(int64_t status, bool free);

// The skin's name; the description tables name the skins' activation items
// only, so a skin without a row of its own is named by its place (logged
// once per skin).
std::string appearanceName(int64_t appearanceID);

// The shop offers that activate the skin; none for the free ones.
std::vector<int64_t> shopIDs(int64_t appearanceID);

}  // namespace varo::appearancerules
