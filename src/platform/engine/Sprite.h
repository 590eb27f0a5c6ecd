#pragma once
// Sprites: an image ("#name" is a sprite frame, a bare name an image file),
// the nine-slice sprite with cap insets, and the rectangle clipping node.
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/SpriteFrameCache.h"

namespace plat {

class Sprite : public Node {
public:
    using Ptr = std::shared_ptr<Sprite>;
    // `declared` is the size a missing image stands in with.
    static Ptr create(const std::string& image = {}, Size declared = {});
    Sprite();

    // Shows an image; the content size becomes its size. False when it was
    // missing (a placeholder of the declared size shows instead).
    bool setImage(const std::string& image, Size declared = {});
    // A frame by name, with or without the leading "#".
    bool setSpriteFrame(const std::string& frameName) {
        return setImage(frameName.rfind('#', 0) == 0 ? frameName : "#" + frameName);
    }
    // Shows part of a texture (a render texture's, another sprite's frame);
    // an empty rectangle takes the whole texture.
    void setTexture(const TexturePtr& texture, Rect rect = {});
    const std::string& getImageName() const { return image_; }
    // The frame's name without "#"; empty for an image file.
    std::string getSpriteFrameName() const;
    const TexturePtr& getTexture() const { return texture_; }
    const Rect& getTextureRect() const { return rect_; }
    bool isPlaceholder() const { return placeholder_; }
    Size getNaturalSize() const { return rect_.size; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;
    // Drawn in grey (the renderer's concern).
    void setGray(bool g) { gray_ = g; }
    bool isGray() const { return gray_; }
    // Added onto what lies beneath (source and destination factors one): a
    // black sprite shows nothing, a light one brightens.
    void setAdditiveBlending(bool on) { additive_ = on; }
    bool isAdditiveBlending() const { return additive_; }

protected:
    virtual void onImageChanged() { setContentSize(rect_.size); }
    Size standInSize(Size declared) const;

private:
    std::string image_;
    TexturePtr texture_;
    Rect rect_;
    bool placeholder_ = false;
    bool flipX_ = false, flipY_ = false, gray_ = false, additive_ = false;
};

struct CapInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const CapInsets&) const = default;
};

// Nine-slice sprite: the corners keep their size, edges and centre stretch to
// the preferred size (its content size).
class Scale9Sprite : public Sprite {
public:
    using Ptr = std::shared_ptr<Scale9Sprite>;
    static Ptr create(const std::string& image = {}, CapInsets insets = {}, Size preferred = {});
    void setCapInsets(CapInsets insets) { insets_ = insets; }
    CapInsets getCapInsets() const { return insets_; }
    void setPreferredSize(Size s) {
        preferred_ = s;
        setContentSize(s);
    }
    Size getPreferredSize() const { return getContentSize(); }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;

protected:
    void onImageChanged() override { setContentSize(preferred_.empty() ? getNaturalSize() : preferred_); }

private:
    CapInsets insets_;
    Size preferred_;
};

// Clips its subtree (drawing and touches) to one rectangle of its own space.
class ClippingRectangleNode : public Node {
public:
    using Ptr = std::shared_ptr<ClippingRectangleNode>;
    static Ptr create(Rect region) {
        auto n = std::make_shared<ClippingRectangleNode>();
        n->setClippingRegion(region);
        return n;
    }
    void setClippingRegion(Rect r) { region_ = r; }
    Rect getClippingRegion() const { return region_; }
    void setClippingEnabled(bool on) { enabled_ = on; }
    bool isClippingEnabled() const { return enabled_; }
    const Rect* clipRect() const override { return enabled_ ? &region_ : nullptr; }

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace plat
