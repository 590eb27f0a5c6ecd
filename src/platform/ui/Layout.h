#pragma once
// The panel: a container widget with an optional solid background colour or
// background image, and optional clipping of its children to its box.
#include "platform/engine/Sprite.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class Layout : public Widget {
public:
    using Ptr = std::shared_ptr<Layout>;
    static Ptr create() { return std::make_shared<Layout>(); }
    Layout();
    std::string typeName() const override { return "Layout"; }

    void setBackGroundColor(Color c, uint8_t opacity = 255);
    bool hasBackGroundColor() const { return hasColor_; }
    Color getBackGroundColor() const { return bgColor_; }
    uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
    void removeBackGroundColor() { hasColor_ = false; }
    void setBackGroundImage(const std::string& image, bool scale9 = false);
    const std::string& getBackGroundImage() const { return bgImage_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    const Rect* clipRect() const override;
    // The background colour as a fill, tinted by the panel's colour.
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;

protected:
    void onSizeChanged() override;

private:
    bool hasColor_ = false;
    Color bgColor_;
    uint8_t bgOpacity_ = 255;
    std::string bgImage_;
    Sprite::Ptr bgSprite_;
    bool clipping_ = false;
    mutable Rect clip_;
};

}  // namespace plat::ui
