#include "app/views/main/bottom/MiniMapBtn.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/views/MainLayer.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Sprite.h"

namespace varo {

std::shared_ptr<MiniMapBtn> MiniMapBtn::create() {
    std::shared_ptr<MiniMapBtn> button(new MiniMapBtn());
    button->build();
    return button;
}

void MiniMapBtn::build() {
    setName("MiniMapBtn");
    auto button = UIPushButton::create(kBacking);
    // The button's own node has no size: its image, centred on it, has.
    const plat::Size size = button->getButtonSize();
    setContentSize(size);
    button->setPosition(size.width / 2, size.height / 2);
    button->setName("btn_mini_map");
    functionCommon::registerButtonEvent(button.get(), [this](UIButton&) { tap(); });
    addChild(button, 0);
    auto sprite = plat::Sprite::create(kSprite);
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite, 1);
}

// The world map's position record and the fortress list come with the map
// itself; until then the mini map opens on its own centre.
void MiniMapBtn::tap() { ScreenRegistry::global().open("WorldMiniMapController"); }

namespace {
// Where the world view puts it on the main screen, not at the corner under
// the world button.
const ScreenRegistration registration{"MiniMapBtn", ScreenKind::Window,
                                      [](const plat::Record&) {
                                          auto button = MiniMapBtn::create();
                                          button->setAnchorPoint({0, 0});
                                          button->setPosition(0, MainLayer::kTaskStripY);
                                          return button;
                                      },
                                      ScreenOptions().z(1)};
}  // namespace

}  // namespace varo
