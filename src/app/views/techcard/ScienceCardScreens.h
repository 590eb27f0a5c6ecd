#pragma once
// What the tech-card screens share: the tip window, the confirm window
// whose confirm button sends, a title strip, the bar of the one action and
// the notice of an empty card list.
#include <functional>
#include <string>

#include "platform/engine/Geometry.h"

namespace plat {
class Label;
class Node;
}  // namespace plat
namespace plat::ui {
class Button;
}

namespace varo {
class BottomButtonOne;
}

namespace varo::sciencecardscreens {

// The tip window with the text of `titleKey` over `text`.
void tip(const std::string& titleKey, const std::string& text);
// A confirm window ("tip_default_title" over the text of `textKey`) whose
// confirm button calls `send`; cancel sends nothing.
void confirmThenSend(const std::string& textKey, std::function<void()> send);
// A strip with the text of `textKey` across the parent at height y.
void strip(plat::Node& parent, const std::string& textKey, float y);
// Shrinks a button's title from its size until it fits the button, as the
// tab bars do.
void fitTitle(plat::ui::Button* button);
// The one-button bar ("bottom_bar", z 3) titled with the text of `titleKey`
// fitted to the button, whose tap calls `tap`; the screen places it.
BottomButtonOne* addActionBar(plat::Node& screen, const std::string& titleKey, std::function<void()> tap);
// The centred notice that there is no card ("lab_no_card", z 4) at `at`.
plat::Label* addNoCardNotice(plat::Node& screen, plat::Vec2 at);

}  // namespace varo::sciencecardscreens
