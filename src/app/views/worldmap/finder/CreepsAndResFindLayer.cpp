/*
 * Holds one page at a time under a three-button tab bar. The bar's listener turns the pressed
 * button into its index, and tabBarCallBack drops the old page and makes the new one. As pages are
 * not kept, the two isReqCommand flags live here to tell a page's first opening from a later one.
 */
#include "app/views/worldmap/finder/CreepsAndResFindLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/finder/CoordianteLayer.h"
#include "app/views/worldmap/finder/CreepsFindLayer.h"
#include "app/views/worldmap/finder/FinderRules.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<CreepsAndResFindLayer> CreepsAndResFindLayer::create() {
    return plat::makeNode<CreepsAndResFindLayer>();
}

void CreepsAndResFindLayer::init() {
    setName(kName);
    setTitle(i18nText("creepsAndRes_title"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto bar = TabBarThreeBtnLayer::create();
    // The bar sits on the page area's top edge: in a window 1136 high both the bar's y and the
    // page's height are 1136 - 105 - 70 = 961.
    bar->setPosition(0, win.height - kTopHeight - kTabHeight);
    bar_ = bar.get();
    addChild(bar, 3);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("creepsAndRes_monster");
    titles.title[1] = i18nText("items_type_resource");
    titles.title[2] = i18nText("CollectCoordinateWindow_1");
    titles.listener = plat::weakly(this, [](CreepsAndResFindLayer& self, plat::ui::Widget& button) {
        for (int i = 0; i < 3; ++i)
            if (self.bar_->tab(i) == &button) self.tabBarCallBack(i);
    });
    bar_->setTitle(titles);
    bar_->switchTab(0);
    // Builds the first page when switchTab has not already done so through the listener.
    if (!oldLayer_) tabBarCallBack(0);
}

void CreepsAndResFindLayer::tabBarCallBack(int tag) {
    if (oldLayer_) {
        oldLayer_->removeFromParent();
        oldLayer_.reset();
    }
    const plat::Size win = getContentSize();
    const plat::Size area{win.width, win.height - kTopHeight - kTabHeight};
    if (tag == 0) {
        // The flag is true for the first page of this kind and false after, so coming back to the
        // tab starts from the manager's kept list when it has rows.
        oldLayer_ = CreepsFindLayer::create(finder::kMonsterType, isReqCommandMonster_, area);
        isReqCommandMonster_ = false;
    } else if (tag == 1) {
        oldLayer_ = CreepsFindLayer::create(finder::kResourceType, isReqCommandRes_, area);
        isReqCommandRes_ = false;
    } else {
        oldLayer_ = CoordianteLayer::create(area);
    }
    addChild(oldLayer_, 1);
}

void CreepsAndResFindLayer::openTab(int tab, int kind) {
    // Tab 0 needs nothing, as init has already built it; other values out of range are ignored
    // too.
    if (tab <= 0 || tab > 2) return;
    bar_->switchTab(tab);
    tabBarCallBack(tab);
    // The bookmarks page fails the cast, so a kind given with tab 2 has no effect. Kinds count
    // from 0, and 0 is already the page's choice: kind 2 selects the third button.
    if (auto* search = dynamic_cast<CreepsFindLayer*>(oldLayer_.get()); search && kind > 0)
        search->selectKind(size_t(kind));
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    CreepsAndResFindLayer::kName, ScreenKind::Screen, [](const plat::Record& args) {
        auto finder = CreepsAndResFindLayer::create();
        // args {tab, kind}: the tutorial opens it on a tab (and a resource kind).
        finder->openTab(plat::field<int>(args, "tab", 0), plat::field<int>(args, "kind", 0));
        return finder;
    }};
}  // namespace

}  // namespace varo
