#pragma once
// An image widget; plain or nine-slice with cap insets.
#include "platform/engine/Sprite.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class ImageView : public Widget {
public:
    using Ptr = std::shared_ptr<ImageView>;
    static Ptr create(const std::string& image = {});
    std::string typeName() const override { return "ImageView"; }
    void loadTexture(const std::string& image);
    // A size given to an image view is the slot its pictures show in: it
    // keeps that size (as a layout's `size` does) instead of its picture's.
    void setContentSize(Size s) override;
    const std::string& getImage() const { return image_; }
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(CapInsets insets);
    Sprite* imageSprite() const { return sprite_.get(); }
    bool showsMissingPicture() const override { return sprite_ && sprite_->isPlaceholder(); }

protected:
    Size naturalSize() const override { return sprite_ ? sprite_->getNaturalSize() : Size{}; }
    void onSizeChanged() override;

private:
    void rebuild();
    std::string image_;
    bool scale9_ = false;
    CapInsets insets_;
    Sprite::Ptr sprite_;
};

}  // namespace plat::ui
