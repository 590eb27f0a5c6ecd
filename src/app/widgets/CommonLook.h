#pragma once
// Looks that many screens share, defined once: file-local copies of them
// clash where CI merges source files into one translation unit. White is
// plat::colors::White.
#include <string_view>

#include "app/constant/macros.h"
#include "platform/engine/Color.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace plat::ui {
class LoadingBar;
class Slider;
}  // namespace plat::ui

namespace varo::look {
inline constexpr plat::Color kGold{255, 216, 0};
inline constexpr plat::Color kPaleGold{255, 214, 102};
// The confirm button's art, enabled and greyed.
inline constexpr const char* kConfirmNormal = "button_confirm_normal_1.png";
inline constexpr const char* kConfirmDisabled = "button_confirm_disabled_1.png";
// The height of a full screen's title bar.
inline constexpr float kTitleBarHeight = 105;

// A price or a count beyond what the player has shows in the game's red,
// outlined in black two points wide: the button it stands on is greyed then,
// and red on that grey (or on a title bar's brass, or a row's slate) reads
// at under 2:1; a one-point outline is a hairline the eye reads past. One
// within reach is white, without the outline.
inline constexpr int kShortfallOutline = 2;
inline void showShortfall(plat::ui::Text& text, bool beyond) {
    text.setTextColor(beyond ? macros::COLOR_RED : plat::colors::White);
    text.enableOutline(plat::colors::Black, beyond ? kShortfallOutline : 0);
}

// The go button's picture ("button_go_normal_1.png", "btn_to.png": a name
// with the word "go" or "to") is a double chevron drawn pointing right, the
// way on where a line reads from the left. The Arabic version reads from
// the right, so its buttons draw that picture turned over (UIButton does).
// An arrow's name says the way it points; the screens that show one turn it
// themselves.
bool pointsTheWayOn(std::string_view picture);
// Whether a button draws the picture turned over in the language of the
// moment.
bool turnedForReading(std::string_view picture);
// The rotation of a right-pointing arrow that shows the way a row leads on:
// a half turn in the Arabic version, none elsewhere.
float arrowTurnForReading();
// Where page `page` (from 1) of `count` stands in a strip of page dots `gap`
// apart, from the strip's middle. The first stands at the left in every
// language, as the pages it counts do: a page view runs left to right in the
// Arabic version too, and dots turned over would move against the swipe.
float pageDotOffset(int page, int count, float gap);
// A text colour the game gives for the old light grounds (a dark red, a
// teal), made light enough to read at 3:1 on the lightest slate a row or
// panel shows (#505a68): blended towards white, its hue kept. A colour
// that reads already comes back as it is.
plat::Color onSlate(plat::Color colour);
// A bar fills from the end a line starts from: the right in the Arabic
// version.
void fillInReadingDirection(plat::ui::LoadingBar& bar);
// Whether bars and sliders grow from the right: in the Arabic version.
bool growsFromRight();
// A slider grows from the same end: its ball starts there and its percent
// counts from there (the platform's slider, and the tree's own that take its
// directions).
template <class AnySlider>
void fillInReadingDirection(AnySlider& slider) {
    slider.setDirection(growsFromRight() ? plat::ui::Slider::Direction::Right : plat::ui::Slider::Direction::Left);
}
}  // namespace varo::look
