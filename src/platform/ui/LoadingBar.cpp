/*
 * Shows the percent by changing a clip region, not by resizing the image. The sprite sits inside
 * the clip node, and changes of percent, direction or size end in updateClip(), which takes the
 * region from shownRect().
 */
#include "platform/ui/LoadingBar.h"

#include <algorithm>

namespace plat::ui {

LoadingBar::Ptr LoadingBar::create(const std::string& image, float percent) {
    auto b = std::make_shared<LoadingBar>();
    if (!image.empty()) b->loadTexture(image);
    b->setPercent(percent);
    return b;
}

LoadingBar::LoadingBar() : clip_(ClippingRectangleNode::create(Rect())) {
    // The clip passes the bar's tint and opacity on to the image as if it
    // were not there.
    clip_->setCascadeColorEnabled(true);
    clip_->setCascadeOpacityEnabled(true);
    addPart(clip_, -1);
    updateClip();
}

void LoadingBar::loadTexture(const std::string& image) {
    image_ = image;
    // The former image leaves the clip node first, or it would stay there beside the new one.
    if (sprite_) clip_->removeChild(sprite_.get());
    sprite_ = Sprite::create(image);
    clip_->addChild(sprite_);
    adaptSize();
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
    updateClip();
}

void LoadingBar::setDirection(Direction d) {
    direction_ = d;
    updateClip();
}

Rect LoadingBar::shownRect() const {
    const Size s = getContentSize();
    const float w = s.width * percent_ / 100.0f;
    // A bar 200 wide at 25 percent shows 50: from 0 to 50 for Left, from 150 to 200 for Right.
    return direction_ == Direction::Left ? Rect(0, 0, w, s.height) : Rect(s.width - w, 0, w, s.height);
}

void LoadingBar::updateClip() { clip_->setClippingRegion(shownRect()); }

void LoadingBar::onSizeChanged() {
    clip_->setContentSize(getContentSize());
    if (sprite_) fitImageToBox(*sprite_, getContentSize());
    updateClip();
}

}  // namespace plat::ui
