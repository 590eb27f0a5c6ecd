#include "app/views/worldmap/position/WorldHeaderLayer.h"

#include "app/ModuleMgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/ccs.h"
#include "app/util/I18n.h"
#include "app/views/MainLayer.h"
#include "app/views/worldmap/position/WorldPositionLayer.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<WorldHeaderLayer> WorldHeaderLayer::create() {
    std::shared_ptr<WorldHeaderLayer> header(new WorldHeaderLayer());
    header->init();
    return header;
}

void WorldHeaderLayer::init() {
    setName(kName);
    auto loaded = ccs::loadLayer(kLayout);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    background_ = plat::ui::find<plat::Node>(*loaded->root, "img_bk");
    if (auto* armyButton = plat::ui::find<UIButton>(*loaded->root, "btn_army"))
        functionCommon::registerButtonEvent(armyButton,
                                            plat::weakly(this, [](WorldHeaderLayer& self, UIButton&) { self.army(); }));
    addButton(0, "btn_home", "#icon_back_home.png", "lab_back_city", &WorldHeaderLayer::goHome);
    addButton(1, "btn_search", "#icon_search.png", "btn_title_search", &WorldHeaderLayer::search);
    addButton(2, "btn_collect", "#icon_collect.png", "str_collect", &WorldHeaderLayer::collect);
    addButton(3, "btn_full_view", "#icon_full_view.png", "str_full_window", &WorldHeaderLayer::fullView);
}

// Buttons stand left to right, side by side from the header's left edge,
// their icon on the left and the caption beside it.
void WorldHeaderLayer::addButton(int index, const char* name, const char* icon, const char* key,
                                 void (WorldHeaderLayer::*fn)()) {
    auto button = UIPushButton::create(kButtonImage);
    button->setName(name);
    button->setContentSize({kButtonWidth, kButtonHeight});
    const float y = getContentSize().height - kButtonHeight / 2 - 4;
    button->setPosition(kButtonWidth * (index + 0.5f) + 6 * index + 12, y);
    functionCommon::registerButtonEvent(
        button.get(), plat::weakly(this, [fn](WorldHeaderLayer& self, UIButton&) { (self.*fn)(); }));
    auto picture = plat::Sprite::create(icon, {36, 36});
    picture->setPosition(28, kButtonHeight / 2);
    button->addChild(picture, 1);
    auto caption = plat::ui::Text::create(i18nText(key), "Arial-BoldMT", kFontSize);
    caption->setName("lab_title");
    caption->setTextColor({255, 255, 255, 255});
    caption->setPosition((kButtonWidth + 48) / 2, kButtonHeight / 2);
    button->addChild(caption, 1);
    addChild(button, 2);
}

void WorldHeaderLayer::goHome() {
    const auto home = WorldPositionLayer::jumpHome();
    if (auto* main = gMainLayer(); main && home) main->setPosLabel(home->x, home->y);
}

void WorldHeaderLayer::search() { ScreenRegistry::global().open("GotoPositionLayer"); }

void WorldHeaderLayer::collect() { ScreenRegistry::global().open("CreepsAndResFindLayer"); }

void WorldHeaderLayer::army() { ScreenRegistry::global().open("ArmyListController"); }

void WorldHeaderLayer::fullView() {
    if (viewType_ == kWorldViewFull) {
        checkWorldHide();
        return;
    }
    if (background_) background_->setVisible(false);
    if (auto* main = gMainLayer()) main->hideToolbar();
    viewType_ = kWorldViewFull;
}

void WorldHeaderLayer::checkWorldHide() {
    if (viewType_ != kWorldViewFull) return;
    if (background_) background_->setVisible(true);
    if (auto* main = gMainLayer()) main->showToolbar();
    viewType_ = kWorldViewShowToolbar;
}

namespace {
const ScreenRegistration registration{WorldHeaderLayer::kName, ScreenKind::Window,
                                      [](const plat::Record&) {
                                          auto header = WorldHeaderLayer::create();
                                          const plat::Size win = plat::Director::shared().getWinSize();
                                          header->setPosition(0, win.height - header->getContentSize().height);
                                          return header;
                                      },
                                      ScreenOptions().z(1)};
}  // namespace

}  // namespace varo
