#pragma once
// What the tech-card screens share: the tip window, the confirm window
// whose confirm button sends, and a title strip.
#include <functional>
#include <string>

namespace plat {
class Node;
}
namespace plat::ui {
class Button;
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

}  // namespace varo::sciencecardscreens
