#include "platform/ui/Layout.h"

namespace plat::ui {

Layout::Layout() {
    setAnchorPoint({0, 0});
    setTouchEnabled(false);
}

void Layout::setBackGroundColor(Color3B c, uint8_t opacity) {
    hasColor_ = true;
    bgColor_ = c;
    bgOpacity_ = opacity;
}

void Layout::setBackGroundImage(const std::string& image, bool scale9) {
    bgImage_ = image;
    if (bgSprite_) removeChild(bgSprite_.get());
    bgSprite_ = nullptr;
    if (image.empty()) return;
    bgSprite_ = scale9 ? Scale9Sprite::create(image, {}, getContentSize()) : Sprite::create(image, getContentSize());
    addChild(bgSprite_, -100);
    onSizeChanged();
}

void Layout::onSizeChanged() {
    if (bgSprite_) fitImageToBox(*bgSprite_, getContentSize());
}

const Rect* Layout::clipRect() const {
    if (!clipping_) return nullptr;
    clip_ = Rect(0, 0, getContentSize().width, getContentSize().height);
    return &clip_;
}

}  // namespace plat::ui
