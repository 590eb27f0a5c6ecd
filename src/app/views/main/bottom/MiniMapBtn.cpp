#include "app/views/main/bottom/MiniMapBtn.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Sprite.h"

namespace varo {

std::shared_ptr<MiniMapBtn> MiniMapBtn::create() { return plat::makeNode<MiniMapBtn>(); }

void MiniMapBtn::init() {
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

// The fortress positions are asked first, so the mini map draws them when
// they come; it opens on the tile the world view last looked at.
void MiniMapBtn::tap() {
    auto& map = mgr<WorldMapMgr>();
    map.getFortressAllPointData();
    plat::Record args = plat::Record::object();
    if (const auto& at = map.getCurPositionRecord()) args = {{"x", at->x}, {"y", at->y}};
    ScreenRegistry::global().open(VARO_SCREEN("WorldMiniMapController"), args);
}

namespace {
// Where the world view puts it on the main screen, not at the corner under
// the world button.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"MiniMapBtn", ScreenKind::Window,
                                                        [](const plat::Record&) {
                                                            auto button = MiniMapBtn::create();
                                                            button->setAnchorPoint({0, 0});
                                                            button->setPosition(0, mainscreen::kTaskStripY);
                                                            return button;
                                                        },
                                                        ScreenOptions().z(1)};
}  // namespace

}  // namespace varo
