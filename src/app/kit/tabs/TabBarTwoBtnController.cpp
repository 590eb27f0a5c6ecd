/*
 * Shows two content layers under a two-tab bar and makes each from its tab's factory when first
 * needed. Creation stores the parameters and runs the preCallback; loadView then adds the bar,
 * writes the height left into both tabs' parameters and clicks the starting tab. That click
 * returns through the bar's common listener to tabBtnClick and showTab, the path a tap takes too.
 * The bar and the layers are owned as children, and the members only point at them.
 */
#include "app/kit/tabs/TabBarTwoBtnController.h"

#include <algorithm>

#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/tables/TableForm.h"
#include "app/util/I18n.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Label.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {

namespace {
constexpr const char* kForgeSheet = "forgeview.plist";
constexpr const char* kForgeTexture = "forgeview.pvr.ccz";
}  // namespace

// The forge's sheet comes with the smithy's art; without it the layers draw
// their stand-ins.
void TabBarTwoBtnController::loadForgeSheet() {
    if (plat::FileUtils::shared().isFileExist(kForgeSheet))
        plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kForgeSheet, kForgeTexture);
}

void TabBarTwoBtnController::unloadForgeSheet() {
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kForgeSheet);
}

std::shared_ptr<TabBarTwoBtnController> TabBarTwoBtnController::create(TabBarTwoBtnParam param) {
    std::shared_ptr<TabBarTwoBtnController> screen = plat::makeNode<TabBarTwoBtnController>(std::move(param));
    screen->loadView();
    return screen;
}

void TabBarTwoBtnController::init(TabBarTwoBtnParam param) {
    param_ = std::move(param);
    setName("TabBarTwoBtnController");
    setTitle(param_.title);
    setContentSize(plat::Director::shared().getWinSize());
    loadForgeSheet();
    if (param_.preCallback) {
        auto pre = param_.preCallback;
        pre();
    }
}

void TabBarTwoBtnController::loadView() {
    // A second call stops here; it would otherwise add another bar and click the starting tab
    // again.
    if (bar_) return;
    const plat::Size screen = getContentSize();
    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - kTopHeight);
    bar_ = bar.get();
    addChild(bar);
    TabBarBase::Titles titles;
    titles.title[0] = param_.tabData[0].title;
    titles.title[1] = param_.tabData[1].title;
    titles.listener =
        plat::weakly(this, [](TabBarTwoBtnController& self, plat::ui::Widget& button) { self.tabBtnClick(button); });
    bar_->setTitle(titles);
    // A screen 1136 high with a bar of 60 leaves 1136 - 105 - 60 = 971. This has to be known
    // before the click below, because that click already makes a layer from the parameters.
    remainHeight_ = screen.height - kTopHeight - bar_->getContentSize().height;
    for (auto& tab : param_.tabData) {
        // The key below needs an object, so parameters of another kind, null for one, are replaced
        // by an empty object.
        if (!tab.param.is_object()) tab.param = plat::Record::object();
        tab.param["remainHeight"] = remainHeight_;
    }
    // The listener must be set by now, or the click would show no layer. An index other than 1 or
    // 2 is refused by the bar, and then neither layer is made.
    bar_->clickBtnByIndex(param_.tabIndex.value_or(1));
}

void TabBarTwoBtnController::tabBtnClick(plat::ui::Widget& button) {
    const int tag = button.getTag();
    if (tag == 1 || tag == 2) showTab(size_t(tag - 1));
}

void TabBarTwoBtnController::showTab(size_t index) {
    auto& layer = layers_[index];
    if (layer) {
        layer->setVisible(true);
    } else if (const auto& make = param_.tabData[index].make) {
        // A factory that returns nothing leaves the slot empty, so the next choice of this tab
        // asks it again. The other layer is hidden in either case.
        if (auto made = make(param_.tabData[index].param)) {
            layer = made.get();
            addChild(made, kLayerZ);
        }
    }
    if (auto* other = layers_[1 - index]) other->setVisible(false);
}

void TabBarTwoBtnController::onCleanup() {
    SimpleControllerBase::onCleanup();
    if (param_.cleanCallback) {
        // Moved out and emptied before the call, so a repeated cleanup does not run it a second
        // time.
        auto clean = std::move(param_.cleanCallback);
        param_.cleanCallback = {};
        clean();
    }
}

}  // namespace varo
