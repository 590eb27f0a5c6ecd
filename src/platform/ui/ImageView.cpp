/*
 * Shows one picture as a child sprite, plain or nine-slice, and rebuilds it when the image or that
 * choice changes.
 */
#include "platform/ui/ImageView.h"

namespace plat::ui {

ImageView::Ptr ImageView::create(const std::string& image) {
    auto v = std::make_shared<ImageView>();
    if (!image.empty()) v->loadTexture(image);
    return v;
}

void ImageView::loadTexture(const std::string& image) {
    image_ = image;
    rebuild();
}

void ImageView::setContentSize(Size s) {
    // Keeps the adaptSize in rebuild from undoing a size given by the caller.
    ignoreContentAdaptWithSize(false);
    Widget::setContentSize(s);
}

void ImageView::setScale9Enabled(bool on) {
    if (scale9_ == on) return;
    scale9_ = on;
    rebuild();
}

void ImageView::setCapInsets(CapInsets insets) {
    // Stored even without a nine-slice sprite, since rebuild passes them to the next one.
    insets_ = insets;
    if (auto s9 = std::dynamic_pointer_cast<Scale9Sprite>(sprite_)) s9->setCapInsets(insets);
}

void ImageView::rebuild() {
    removePart(sprite_);
    sprite_ = nullptr;
    if (!image_.empty()) {
        sprite_ = scale9_ ? Scale9Sprite::create(image_, insets_) : Sprite::create(image_);
        addPart(sprite_, -1);
    }
    // Runs for an empty image too, since the old sprite is gone by then.
    adaptSize();
}

void ImageView::onSizeChanged() {
    if (sprite_) placeOwnImage(*sprite_);
}

}  // namespace plat::ui
