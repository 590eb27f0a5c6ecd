#pragma once
// A picture of the map that a drawing frame visits only while its own
// rectangle is in view: the map keeps ground tiles and march arrows laid
// out around the screen, ready for a pan, most of them out of sight.
#include <memory>
#include <string>

#include "platform/engine/Sprite.h"

namespace varo {

class MapSprite final : public plat::Sprite {
public:
    static std::shared_ptr<MapSprite> create(const std::string& image = {}, plat::Size declared = {}) {
        auto sprite = std::make_shared<MapSprite>();
        if (!image.empty()) sprite->setImage(image, declared);
        return sprite;
    }
    const plat::Rect* visitBox() const override {
        box_ = plat::Rect(0, 0, getContentSize().width, getContentSize().height);
        return &box_;
    }

private:
    mutable plat::Rect box_;
};

}  // namespace varo
