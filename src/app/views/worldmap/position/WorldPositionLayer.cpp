/*
 * Builds the coordinate bar from its layout, then lays a touch area and a home button over it in
 * code. Taps lead either to the go-to screen or to goHome, which moves the map through jumpHome
 * and writes the answered tile into the label. The spinner is separate from that: a named child
 * that is added and removed on demand.
 */
#include "app/views/worldmap/position/WorldPositionLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/main/MapJumps.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr const char* kIndicatorName = "img_drawing";
}  // namespace

std::shared_ptr<WorldPositionLayer> WorldPositionLayer::create() { return plat::makeNode<WorldPositionLayer>(); }

void WorldPositionLayer::init() {
    setName(kName);
    auto loaded = factory::loadLayer(kLayout);
    // Without the layout there is no label, touch area or home button; label_ stays null, which
    // setPos allows for.
    if (!loaded) return;
    const plat::Size size = loaded->root->getContentSize();
    setContentSize(size);
    addChild(loaded->root);
    label_ = plat::ui::find<plat::ui::Text>(*loaded->root, "lab_pos");
    // A touch area over the label that opens the go-to window.
    auto area = plat::ui::Layout::create();
    area->setName("panel_touch");
    area->setContentSize({kTouchWidth, size.height + 10});
    area->setAnchorPoint({0.5f, 0.5f});
    // With a bar 400 wide the centre is 200 - 40 = 160, so the area covers 0 to 320. The home
    // button's centre, at 300, falls inside it, hence the button's higher z order.
    area->setPosition(size.width / 2 - kTouchLeftShift, size.height / 2);
    area->setTouchEnabled(true);
    area->setSwallowTouches(true);
    functionCommon::registerWidgetTouchEventListener(
        area.get(), plat::weakly(this, [](WorldPositionLayer& self, plat::ui::Widget&) { self.openGoTo(); }));
    addChild(area, 1);
    auto home = UIPushButton::create("#btn_arrow_home.png");
    home->setName("btn_home");
    home->setPosition(size.width * 3 / 4, size.height / 2);
    functionCommon::bindButton(home.get(), this, &WorldPositionLayer::goHome);
    addChild(home, 2);
}

void WorldPositionLayer::setPos(int64_t k, int64_t x, int64_t y) {
    if (label_) label_->setString("K:" + std::to_string(k) + " X:" + std::to_string(x) + " Y:" + std::to_string(y));
}

void WorldPositionLayer::openGoTo() { ScreenRegistry::global().open(VARO_SCREEN("GotoPositionLayer")); }

// The city's tile is answered even when no world map is shown; only the move is skipped then.
std::optional<MapPoint> WorldPositionLayer::jumpHome() {
    auto* main = mainScreen();
    if (auto* map = main ? main->shownWorldMap() : nullptr) {
        map->jumpToHome();
        map->buttonDirectSet();
    }
    return mgr<CityMgr>().GetCurrentCityPos();
}

void WorldPositionLayer::goHome() {
    if (const auto home = jumpHome()) setPos(mgr<PlayerMgr>().GetKingdom(), home->x, home->y);
}

void WorldPositionLayer::startIndicator() {
    // A repeated start replaces the spinner, so at most one child bears the name that
    // stopIndicator and indicatorShown look up.
    stopIndicator();
    auto spinner = plat::Sprite::create("#indicator.png", {48, 48});
    spinner->setName(kIndicatorName);
    spinner->setScale(0.5f);
    const float width = plat::Director::shared().getWinSize().width;
    // The position is local to the layer, so the layer's own x is taken off: in a window 960 wide
    // with the layer at 300, 620 here lands at 920, 40 short of the right edge.
    spinner->setPosition(width - 40 - getPositionX(), 30);
    spinner->runAction(plat::RepeatForever::create(plat::RotateBy::create(1, kSpinDegreesPerSecond)));
    addChild(spinner, 3);
}

void WorldPositionLayer::stopIndicator() {
    if (auto* spinner = getChildByName(kIndicatorName)) spinner->removeFromParent();
}

bool WorldPositionLayer::indicatorShown() const { return getChildByName(kIndicatorName) != nullptr; }

}  // namespace varo
