#pragma once
// An image shown at a fixed size whatever its art: a picture that does not
// ship still shows its stand-in of that size, and a later picture of
// another size takes the same box. An icon shown within a size keeps its
// shape.
#include <algorithm>
#include <string>

#include "platform/ui/ImageView.h"

namespace varo {

inline void showSizedImage(plat::ui::ImageView& view, const std::string& image, plat::Size size) {
    view.loadTexture(image);
    view.ignoreContentAdaptWithSize(false);
    view.setScale9Enabled(true);
    view.setContentSize(size);
    view.setVisible(true);
}

// An icon drawn whole within a square of `side`, keeping its shape: stretched
// by its edges (above), a card with its drawing inside shows its rim alone.
// A picture that does not ship stands in at the square's size.
inline void showIconWithin(plat::ui::ImageView& view, const std::string& image, float side) {
    view.setScale9Enabled(false);
    view.ignoreContentAdaptWithSize(true);
    view.loadTexture(image);
    const plat::Size own = view.getContentSize();
    if (own.width > 0 && own.height > 0) {
        const float k = side / std::max(own.width, own.height);
        view.setContentSize({own.width * k, own.height * k});
    } else {
        view.setContentSize({side, side});
    }
    view.setVisible(true);
}

}  // namespace varo
