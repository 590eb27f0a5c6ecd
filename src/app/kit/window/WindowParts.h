#pragma once
// The parts the message windows build in code: push buttons of three images
// and a title, wrapped labels and stretched images.
#include <optional>
#include <string>

#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"

namespace plat::ui {
class ImageView;
}

namespace varo::WindowParts {

UIPushButton::Ptr button(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         const std::optional<std::string>& title = std::nullopt);
// Two buttons side by side stand kPairOffset either side of the middle of
// what holds them. The confirm picture's own 280 points would lay one over
// the other there, so each is kPairButtonWidth by kPairButtonHeight and its
// titles shrink to fit it.
inline constexpr float kPairOffset = 120;
inline constexpr float kPairButtonWidth = 200, kPairButtonHeight = 70;
void sizeForPair(UIPushButton& button);
// A confirm-style button drawn at `size`, its titles shrunk to fit inside
// the picture's rounded ends; called again after a title changes.
void sizeButton(UIPushButton& button, plat::Size size);
// Anchored at its centre; a width in `area` wraps the text.
plat::Label::Ptr label(const std::string& text, float size, plat::Color color, plat::TextHAlignment align,
                       plat::Size area, const std::string& font = {},
                       plat::TextVAlignment valign = plat::TextVAlignment::Top);
// A nine-slice image of the size, anchored at its centre.
std::shared_ptr<plat::ui::ImageView> stretched(const std::string& image, plat::Size size, plat::CapInsets insets = {});

}  // namespace varo::WindowParts
