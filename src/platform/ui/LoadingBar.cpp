#include "platform/ui/LoadingBar.h"

#include <algorithm>

namespace plat::ui {

LoadingBar::Ptr LoadingBar::create(const std::string& image, float percent) {
    auto b = std::make_shared<LoadingBar>();
    if (!image.empty()) b->loadTexture(image);
    b->setPercent(percent);
    return b;
}

void LoadingBar::loadTexture(const std::string& image) {
    image_ = image;
    if (sprite_) removeChild(sprite_.get());
    sprite_ = Sprite::create(image);
    addChild(sprite_, -1);
    adaptSize();
}

void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

Rect LoadingBar::shownRect() const {
    const Size s = getContentSize();
    const float w = s.width * percent_ / 100.0f;
    return direction_ == Direction::Left ? Rect(0, 0, w, s.height) : Rect(s.width - w, 0, w, s.height);
}

void LoadingBar::onSizeChanged() {
    if (sprite_) sprite_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace plat::ui
