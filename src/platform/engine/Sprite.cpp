#include "platform/engine/Sprite.h"

#include "platform/core/Log.h"
#include "platform/engine/MissingPictures.h"

namespace plat {

Sprite::Ptr Sprite::create(const std::string& image, Size declared) {
    auto s = std::make_shared<Sprite>();
    if (!image.empty()) s->setImage(image, declared);
    return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

// The size a missing picture stands in with: the one asked with, else the
// sprite's own (a sprite whose picture changes to a missing one keeps its
// place).
Size Sprite::standInSize(Size declared) const { return declared.empty() ? getContentSize() : declared; }

bool Sprite::setImage(const std::string& image, Size declared) {
    image_ = image;
    if (image.rfind('#', 0) == 0) {
        const std::string frameName = image.substr(1);
        if (auto frame = SpriteFrameCache::shared().getSpriteFrameByName(frameName)) {
            texture_ = frame->texture;
            rect_ = frame->rect;
            placeholder_ = frame->placeholder;
        } else {
            const Size size = standInSize(declared);
            if (firstTimeMissing(PictureWay::Frame, frameName))
                logErrorf("Sprite: sprite frame \"{}\" is missing; a placeholder of {}x{} stands in", frameName,
                          size.width, size.height);
            texture_ = std::make_shared<Texture>(Texture{image, {}, size, true, nullptr});
            rect_ = Rect(0, 0, size.width, size.height);
            placeholder_ = true;
        }
    } else {
        texture_ = TextureCache::shared().addImage(image, declared);
        // A missing file's stand-in texture is shared by every sprite that
        // asks for it; each stands in with the size it asked with.
        const Size size = texture_->placeholder ? standInSize(declared) : texture_->size;
        rect_ = Rect(0, 0, size.width, size.height);
        placeholder_ = texture_->placeholder;
    }
    onImageChanged();
    return !placeholder_;
}

void Sprite::setTexture(const TexturePtr& texture, Rect rect) {
    if (!texture) return;
    texture_ = texture;
    image_ = texture->key;
    rect_ = rect.size.empty() ? Rect(0, 0, texture->size.width, texture->size.height) : rect;
    placeholder_ = texture->placeholder;
    onImageChanged();
}

std::string Sprite::getSpriteFrameName() const { return image_.rfind('#', 0) == 0 ? image_.substr(1) : std::string{}; }

Scale9Sprite::Ptr Scale9Sprite::create(const std::string& image, CapInsets insets, Size preferred) {
    auto s = std::make_shared<Scale9Sprite>();
    s->insets_ = insets;
    s->preferred_ = preferred;
    if (!image.empty()) s->setImage(image, preferred);
    return s;
}

}  // namespace plat
