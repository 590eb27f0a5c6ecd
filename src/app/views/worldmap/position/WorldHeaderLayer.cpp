/*
 * Builds the world view's header from its layout and connects its buttons. Most of them open
 * another screen through the registry; home moves the map and updates the position label. The full
 * view button works as a switch: viewType_ records whether the background and the main screen's
 * toolbar are hidden, and checkWorldHide() is the one way back.
 */
#include "app/views/worldmap/position/WorldHeaderLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/main/MainScreen.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/worldmap/position/WorldPositionLayer.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<WorldHeaderLayer> WorldHeaderLayer::create() { return plat::makeNode<WorldHeaderLayer>(); }

void WorldHeaderLayer::init() {
    setName(kName);
    auto loaded = factory::loadLayer(kLayout);
    // Without the layout the header stays an empty node with no buttons, and background_ is not
    // looked up.
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    background_ = plat::ui::find<plat::Node>(*loaded->root, "img_bk");
    // Bound directly and not through addButton(), so its icon and caption, if it has any, are left
    // as the layout has them.
    functionCommon::bindButton(plat::ui::find<UIButton>(*loaded->root, "btn_army"), this, &WorldHeaderLayer::army);
    addButton(*loaded->root, "btn_home", "lab_back_city", &WorldHeaderLayer::goHome);
    addButton(*loaded->root, "btn_search", "btn_title_search", &WorldHeaderLayer::search);
    addButton(*loaded->root, "btn_collect", "str_collect", &WorldHeaderLayer::collect);
    addButton(*loaded->root, "btn_full_view", "str_full_window", &WorldHeaderLayer::fullView);
}

// The layout stands the buttons left to right with their icon and caption;
// a caption wider than the room beside the icon is scaled down to it. In
// Arabic each button reads from the right: its icon right of its caption,
// the home arrow pointing back that way.
void WorldHeaderLayer::addButton(plat::Node& root, const char* name, const char* key, void (WorldHeaderLayer::*fn)()) {
    auto* button = plat::ui::find<UIButton>(root, name);
    if (!button) return;
    functionCommon::registerButtonEvent(button,
                                        plat::weakly(this, [fn](WorldHeaderLayer& self, UIButton&) { (self.*fn)(); }));
    if (auto* icon = plat::ui::find<plat::ui::ImageView>(*button, "img_icon")) {
        functionCommon::mirrorAcrossMiddleForArabic(*icon);
        if (auto* arrow = icon->imageSprite(); arrow && button->getName() == "btn_home")
            arrow->setFlippedX(functionCommon::isArabLanguageVersion());
    }
    auto* caption = plat::ui::find<plat::ui::Text>(*button, "lab_title");
    // A button without a caption still works, as its handler is registered above.
    if (!caption) return;
    functionCommon::mirrorAcrossMiddleForArabic(*caption);
    caption->setString(i18nText(key));
    constexpr float kRoom = kButtonWidth - 54;
    // Measured after the text is set, since the width depends on the translation. A caption twice
    // as wide as the room gets scale 0.5; a narrower one keeps 1 and is never enlarged.
    const float wide = caption->getContentSize().width;
    caption->setScale(wide > kRoom ? kRoom / wide : 1);
}

void WorldHeaderLayer::goHome() {
    const auto home = WorldPositionLayer::jumpHome();
    // The label changes only when jumpHome() returned a position.
    if (auto* main = mainScreen(); main && home) main->setPosLabel(home->x, home->y);
}

void WorldHeaderLayer::search() { ScreenRegistry::global().open(VARO_SCREEN("GotoPositionLayer")); }

void WorldHeaderLayer::collect() { ScreenRegistry::global().open(VARO_SCREEN("CreepsAndResFindLayer")); }

void WorldHeaderLayer::army() { ScreenRegistry::global().open(VARO_SCREEN("ArmyListController")); }

// The first tap hides the background and the toolbar, the next one brings them back. The state is
// recorded even when there is no background or main screen.
void WorldHeaderLayer::fullView() {
    if (viewType_ == kWorldViewFull) {
        checkWorldHide();
        return;
    }
    if (background_) background_->setVisible(false);
    if (auto* main = mainScreen()) main->hideToolbar();
    viewType_ = kWorldViewFull;
}

// Does nothing outside the full view, so it can be called without checking the state first.
void WorldHeaderLayer::checkWorldHide() {
    if (viewType_ != kWorldViewFull) return;
    if (background_) background_->setVisible(true);
    if (auto* main = mainScreen()) main->showToolbar();
    viewType_ = kWorldViewShowToolbar;
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    WorldHeaderLayer::kName, ScreenKind::Window,
    [](const plat::Record&) {
        auto header = WorldHeaderLayer::create();
        const plat::Size win = plat::Director::shared().getWinSize();
        // Puts the header against the top edge: in a window 960 high, a header 150 high gets y
        // 810. Its height comes from the layout, so it must be created first.
        header->setPosition(0, win.height - header->getContentSize().height);
        return header;
    },
    ScreenOptions().z(1)};
}  // namespace

}  // namespace varo
