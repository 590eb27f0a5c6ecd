#pragma once
// What the hero altar's unlocked page and the hero detail pager do alike:
// their tips, the ransom offer with its rules, the jump to a captor's city,
// and the drawing of one equipment slot.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"

namespace plat::ui {
class ImageView;
}

namespace varo {
class HeroItem;
class WidgetStore;
}  // namespace varo

namespace varo::heropage {

// The hero of page `current` (counted from 1), or the empty id.
ObjectIdPair heroOnPage(const std::vector<ObjectIdPair>& heroes, size_t current);
// The captions of the hero detail layout's panels, which both hero pagers
// (the own and a stranger's) set alike.
void translateDetailTexts(const WidgetStore& widgets);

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
