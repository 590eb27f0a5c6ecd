/*
 * Shows two tabs over a menu of ranking kinds and opens the chosen ranking in a list screen. A tab
 * click runs `tabBarCallBack`, which stores the tab and refills the menu; a menu tap runs
 * `openEntry`, which looks the entry up on the current tab and pushes the list screen. That screen
 * is made once and held in `detail_`, so it outlives its time on the navigation stack and must be
 * let go in `onCleanup`.
 */
#include "app/views/rank/RankController.h"

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/I18n.h"
#include "app/views/rank/RankRules.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<RankController> RankController::create() { return plat::makeNode<RankController>(); }

void RankController::translateWidget() { setTitle(i18nText("rank_title")); }

void RankController::init() {
    setName("RankController");
    setContentSize(plat::Director::shared().getWinSize());
    baseType_ = WholeDefine::RankingListType::RL_PowerRank_PID;
    // Paired with the `unloadSheet` in `onCleanup`.
    rank::loadSheet();
    translateWidget();
    const plat::Size screen = getContentSize();
    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - kTopHeight);
    tabBar_ = bar.get();
    addChild(bar, 2);
    // The menu takes the height left below the top strip and the tab bar.
    const float barBottom = screen.height - kTopHeight - bar->getContentSize().height;
    MenuScrollParam param;
    param.viewRect = plat::Rect(0, 0, 640, barBottom);
    auto menu = MenuScrollView::create(param);
    menu_ = menu.get();
    addChild(menu, 1);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("rank_title_person");
    titles.title[1] = i18nText("rank_title_alliance");
    titles.listener = plat::weakly(
        this, [](RankController& self, plat::ui::Widget& button) { self.tabBarCallBack(button.getTag()); });
    tabBar_->setTitle(titles);
    // The click comes last in the setup: it selects the person tab through the listener set just
    // above, and `fillMenu` then needs `menu_` to exist.
    tabBar_->clickLeftBtn();
    // The alliance card opened from an alliance row shows whether the
    // player has applied there.
    mgr<AllianceBaseMgr>().ReqPlayerApplyList();
}

void RankController::tabBarCallBack(int tab) {
    // Other tags leave the tab and the menu as they are.
    if (tab != 1 && tab != 2) return;
    personTab_ = tab == 1;
    baseType_ =
        personTab_ ? WholeDefine::RankingListType::RL_PowerRank_PID : WholeDefine::RankingListType::RL_PowerRank;
    fillMenu();
}

void RankController::fillMenu() {
    std::vector<MenuRecord> records;
    size_t index = 0;
    for (const auto& entry : rank::menuEntries(personTab_)) {
        MenuRecord record;
        record.title = i18nText(entry.title);
        record.icon = entry.icon;
        // The callback keeps the entry's position, not the entry itself; `openEntry` reads the
        // entries again for the tab shown at that time.
        record.callback = plat::weakly(this, [index](RankController& self, const std::any&) { self.openEntry(index); });
        records.push_back(std::move(record));
        ++index;
    }
    menu_->setItemList(std::move(records), true);
}

void RankController::openEntry(size_t index) {
    const auto entries = rank::menuEntries(personTab_);
    // The two tabs need not have equally many entries, so the index is checked against the current
    // one.
    if (index >= entries.size()) return;
    RankDetailLayer::Param param;
    param.rType = entries[index].rankingType;
    param.title = i18nText(entries[index].title);
    auto detail = getRankDetailLayer(param);
    if (auto stack = gNavigationController()) stack->pushViewController(detail);
}

std::shared_ptr<RankDetailLayer> RankController::getRankDetailLayer(const RankDetailLayer::Param& param) {
    // The first call builds the screen, whose `init` asks for the list. Later calls go through
    // `initData`, which takes over the type and title only, listens again and sends a new request.
    if (!detail_)
        detail_ = RankDetailLayer::create(param);
    else
        detail_->initData(param);
    return detail_;
}

void RankController::onCleanup() {
    // The list screen is only there if an entry was opened. Its retained nodes are released while
    // it is still alive, before the pointer is dropped.
    if (detail_) {
        detail_->releaseRetainNodes();
        detail_.reset();
    }
    rank::unloadSheet();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){"RankController", ScreenKind::Screen,
                                                        [](const plat::Record&) { return RankController::create(); }};
}  // namespace

}  // namespace varo
