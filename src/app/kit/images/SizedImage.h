#pragma once
// An image shown at a fixed size whatever its art: a picture that does not
// ship still shows its stand-in of that size, and a later picture of
// another size takes the same box.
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

}  // namespace varo
