#pragma once
// A progress bar: the bar image shown from one end up to the percent. The
// image sits in a clipping child whose region is the shown part, so any
// renderer that honours clip rectangles draws the bar right; a missing image
// of unknown size stands in at the bar's size.
#include "platform/engine/Sprite.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class LoadingBar : public Widget {
public:
    using Ptr = std::shared_ptr<LoadingBar>;
    enum class Direction { Left, Right };  // the end the bar grows from
    static Ptr create(const std::string& image = {}, float percent = 0);
    LoadingBar();
    std::string typeName() const override { return "LoadingBar"; }
    void loadTexture(const std::string& image);
    const std::string& getImage() const { return image_; }
    // Clamped to [0, 100].
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    // The part of the bar shown, in the bar's own space.
    Rect shownRect() const;
    // The bar image (null before one is loaded) and the node clipping it.
    Sprite* image() const { return sprite_.get(); }
    const ClippingRectangleNode& imageClip() const { return *clip_; }

protected:
    Size naturalSize() const override { return sprite_ ? sprite_->getNaturalSize() : Size{}; }
    void onSizeChanged() override;

private:
    void updateClip();

    std::string image_;
    ClippingRectangleNode::Ptr clip_;
    Sprite::Ptr sprite_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace plat::ui
