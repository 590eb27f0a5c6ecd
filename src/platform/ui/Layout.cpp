/*
 * Keeps an optional background sprite as a part of the panel, fitted to the box on each size
 * change, and draws the optional solid fill itself; without a fill, drawing is left to Widget.
 */
#include "platform/ui/Layout.h"

namespace plat::ui {

Layout::Layout() {
    setAnchorPoint({0, 0});
    setTouchEnabled(false);
}

void Layout::setBackGroundColor(Color c, uint8_t opacity) {
    hasColor_ = true;
    // Stored opaque, as the strength lives in bgOpacity_ and draw() puts it back as the alpha.
    bgColor_ = c.opaque();
    bgOpacity_ = opacity;
}

void Layout::setBackGroundImage(const std::string& image, bool scale9) {
    bgImage_ = image;
    removePart(bgSprite_);
    bgSprite_ = nullptr;
    if (image.empty()) return;
    bgSprite_ = scale9 ? Scale9Sprite::create(image, {}, getContentSize()) : Sprite::create(image, getContentSize());
    addPart(bgSprite_, -100);
    onSizeChanged();
}

void Layout::onSizeChanged() {
    if (bgSprite_) fitImageToBox(*bgSprite_, getContentSize());
}

void Layout::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const {
    if (!hasColor_) return Widget::draw(v, t, o);
    const Size s = getContentSize();
    v.drawFill(*this, Rect(0, 0, s.width, s.height), bgColor_.modulate(getDisplayedColor()).withAlpha(bgOpacity_), t,
               o);
}

const Rect* Layout::clipRect() const {
    if (!clipping_) return nullptr;
    // Worked out from the current size on each call; the pointer returned refers to this member.
    clip_ = Rect(0, 0, getContentSize().width, getContentSize().height);
    return &clip_;
}

}  // namespace plat::ui
