#pragma once
// What the hero altar's unlocked page and the hero detail pagers do alike:
// their tips, the ransom offer with its rules, the jump to a captor's city,
// the drawing of one equipment slot, and the detail layout both pagers (the
// own and a stranger's) build on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"

namespace plat {
class Node;
}
namespace plat::ui {
class ImageView;
}

namespace varo {
class HeroItem;
class LoadingBarCommon;
class WidgetStore;
}  // namespace varo

namespace varo::heropage {

// The hero of page `current` (counted from 1), or the empty id.
ObjectIdPair heroOnPage(const std::vector<ObjectIdPair>& heroes, size_t current);
// The detail layout's widget of equipment slot 1 to 6.
const char* slotWidgetName(int slot);
// Loads the sheet, then the detail layout at the window's size on `screen`
// (z 1, the layout's own touches off); the sheet is the caller's to unload.
void loadDetailLayout(plat::Node& screen, WidgetStore& widgets, const char* layout, const char* sheet);
// The experience bar, centred in "panel_loadingbar" when the layout has it,
// without the moving light; `glowing` gives it the still glow of the own
// heroes' bar.
std::shared_ptr<LoadingBarCommon> addExpBar(const WidgetStore& widgets, bool glowing);
// The captions of the hero detail layout's panels, which both hero pagers
// (the own and a stranger's) set alike.
void translateDetailTexts(const WidgetStore& widgets);

// The detail layout's name plate ("btn_lab") stretched past its laid-out
// ends (`laid`, kept from the first call) to hold the name and the state
// while that shows; the plate's right end, or 0 without a plate.
float fitNamePlate(const WidgetStore& widgets, std::optional<std::pair<float, float>>& laid);

// A tip window named "hero_tip" with the two texts.
void tip(const char* titleKey, const char* textKey);
// The ransom of the hero's level band, with the rules beside the close
// button ("ransom_window"); its confirm pays.
void openRansomWindow(const HeroItem& hero);
// Asks, then moves the main screen to the world map at the point ("jump_window").
void openJumpWindow(MapPoint point);
// The slot's frame or empty picture, the worn item's cell (with its level and
// worn mark when `marks`) and the better-piece badge.
void drawEquipSlot(plat::ui::ImageView& slot, int number, const HeroItem& hero, bool marks);
// A slot with the equipment worn (its quality frame and its cell, with level
// and worn mark when `marks`) or the empty frame; false for an empty slot.
bool drawWornEquip(plat::ui::ImageView& slot, const ObjectIdPair* worn, const std::string& empty, bool marks = false);

}  // namespace varo::heropage
