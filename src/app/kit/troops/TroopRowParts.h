#pragma once
// What the troop rows of the march, bunker and army screens share: the
// troop's picture and the level label beside its name, and the buttons and
// tips of the troop choice layout.
#include <cstdint>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Label.h"

namespace plat::ui {
class Layout;
class Slider;
class Text;
}  // namespace plat::ui

namespace varo::troopRow {

inline constexpr float kLevelGap = 10;

// Makes `row` a list row of the layout file: named, its widgets in
// `widgets`, its size the layout's, touches passed on to the list beneath.
// False (and an empty row) when the file cannot be read.
bool loadRow(plat::ui::Layout& row, const char* name, const char* layout, WidgetStore& widgets);

// A slider whose art did not load still shows its track and a ball of a
// finger's size, so it can be seen and used.
void showSliderStandIns(plat::ui::Slider& slider);
// Shortens the slider from its right end where its ball, at the end, would
// lie on `next` (the count box after it): `gap` stays between them.
void keepSliderBallBefore(plat::ui::Slider& slider, const plat::Node& next, float gap);

// The troop's picture (its own name when the descriptions give none).
std::string iconOf(int64_t troopID);
// The level ("troopLevel", 1 when the troop model gives none) at the name's
// font size and colour, `kLevelGap` after the end of the name, in the
// name's parent. In the Arabic version it stands before the name: where the
// name starts (the name moving after it) when the name is kept to the left.
// With `bound` (in the parent's space) a name and level that would pass it
// shrink together to end there: their right end for a name kept to the
// left, their left end for one kept to the right (a mirrored row).
plat::Label::Ptr addLevelLabel(plat::ui::Text& name, int64_t troopID, float fontSize,
                               std::optional<float> bound = std::nullopt);

// The totals row of a troop choice ("lab_pop", "img_population",
// "lab_troop_count", "lab_troop_limit_count") laid out one after the other,
// `gap` apart (right to left in the Arabic version, where "count/limit"
// still reads left to right).
void placeCounts(const WidgetStore& widgets, float gap);

// The troop choice layout's buttons and tips as every screen that sends
// troops from it sets them up: the send button ("btn_march", titled
// `sendTitle`) and the fill button ("btn_all_queue"), both off until troops
// are chosen (the screen binds their actions), the barrack shortcut, the
// help button hidden, and the two "nothing to send" tips wrapped to
// `tipWidth`, centred.
inline constexpr float kTipWidth = 500;
void setUpChoiceButtons(const WidgetStore& widgets, const std::string& sendTitle);
void setUpEmptyTips(const WidgetStore& widgets);

}  // namespace varo::troopRow
