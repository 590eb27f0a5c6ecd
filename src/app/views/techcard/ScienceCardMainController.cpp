/*
 * Runs the tech-card screen: owned cards, the book of all kinds and a draw page on three tabs,
 * with a bar of three buttons leading to other screens. Each tab change goes through tabFunction,
 * which rebuilds the records, creates the grid or draw page when first needed, and then sets what
 * is visible. The card manager's refresh event runs the same method for the current tab. Meanwhile
 * a timer fills a shared store of ready card views, which cleanup withdraws.
 */
#include "app/views/techcard/ScienceCardMainController.h"
#include "app/views/techcard/ScienceCardScreens.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/buttons/BottomButtonThree.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCardObtainLayer.h"
#include "app/views/techcard/ScienceConvertController.h"
#include "app/views/techcard/ScienceFuseController.h"
#include "app/views/techcard/ScienceIntensifyController.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"

namespace varo {

namespace {

// Does nothing when there is no navigation stack.
void push(const std::shared_ptr<UIViewController>& screen) {
    if (auto stack = gNavigationController()) stack->pushViewController(screen);
}
}  // namespace

std::shared_ptr<ScienceCardMainController> ScienceCardMainController::create(int tab) {
    std::shared_ptr<ScienceCardMainController> screen(new ScienceCardMainController());
    // Keeps the tab in range: -1 opens tab 0 and 7 opens tab 2.
    screen->firstTab_ = std::clamp(tab, 0, 2);
    screen->setName("ScienceCardMainController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    // Paired with the unload in onCleanup; loaded here so that the pictures are present before
    // loadView builds the parts.
    mgr<ResLoadMgr>().loadUITexturePacker("taitanCardtp");
    return screen;
}

// The order matters: bottom_, count_ and tabs_ must be set before switchTab, because the tab
// listener runs tabFunction, which uses the bar and the count.
void ScienceCardMainController::loadView() {
    const plat::Size win = getContentSize();
    auto bottom = BottomButtonThree::create();
    bottom->setName("bottom_bar");
    bottom->setBtnLabelString(i18nText("strength_str"), i18nText("btn_title_combine"), i18nText("btn_convert"));
    bottom->setBtnCallBack([] { push(ScienceIntensifyController::create()); },
                           [] { push(ScienceFuseController::create()); },
                           [] { push(ScienceConvertController::create()); });
    bottom->setPosition(0, 0);
    for (int i = 0; i < 3; ++i) sciencecardscreens::fitTitle(bottom->button(i));
    addChild(bottom, 3);
    bottom_ = bottom.get();
    auto count = factory::newLabel("", 24, plat::Color{255, 255, 255});
    count->setName("lab_count");
    count->setAnchorPoint({0.5f, 0});
    count->setPosition(win.width / 2, 0);
    // The count stands under the buttons: they keep the bar's upper part,
    // a little lower than the bar's other screens show them.
    constexpr float kCountRoom = 30;  // a line of the 24-point label
    for (int i = 0; i < 3; ++i)
        if (plat::ui::Button* b = bottom->button(i)) {
            const plat::Size size = b->getContentSize();
            // Leaves 30 points below for the count and 2 above. In a bar 110 high, a button of 90
            // shrinks to 78 and is centred at 30 + 39 = 69, so it spans 30 to 108.
            const float height = std::min(size.height, bottom->getContentSize().height - kCountRoom - 2);
            b->setContentSize({size.width, height});
            b->setPosition(b->getPositionX(), kCountRoom + height / 2);
        }
    // As a child of the bar, the count disappears with it on the draw tab.
    bottom->addChild(count, 2);
    count_ = count.get();

    auto tabs = TabBarThreeBtnLayer::create();
    tabs->setPosition(0, win.height - kTopHeight - kTabHeight);
    addChild(tabs, 3);
    tabs_ = tabs.get();
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("science_card_of_mine");
    titles.title[1] = i18nText("science_card_pokedex");
    titles.title[2] = i18nText("extract_science_card");
    // The listener receives only the pressed widget, so its index is found by comparing it with
    // the bar's buttons.
    titles.listener = plat::weakly(this, [](ScienceCardMainController& self, plat::ui::Widget& button) {
        for (int i = 0; i < 3; ++i)
            if (self.tabs_->tab(i) == &button) self.tabFunction(i);
    });
    tabs_->setTitle(titles);
    for (int i = 0; i < 3; ++i) sciencecardscreens::fitTitle(tabs_->tab(i));
    tabs_->switchTab(firstTab_);
    // The bar's listener has run the tab unless the bar holds no button.
    if (!grid_ && !drawTab_) tabFunction(firstTab_);

    cardCache_.clear();
    // Publishes the address of a member, so it must be withdrawn before this screen goes;
    // onCleanup does that.
    setCardCacheList(&cardCache_);
    fillCache();
    notice_ = mgr<ScienceCardMgr>().addEventListener(
        [](const ScienceCardMgr::NoticeDisplay& e) { ScienceCardObtainDisplay::display(e.cardItem); });
}

// A refresh event repeats the tab shown last, which rebuilds its records and the count.
void ScienceCardMainController::bindWidget() {
    refresh_ =
        mgr<ScienceCardMgr>().addEventListener<ScienceCardMgr::DisplayViewRefresh>([this] { tabFunction(oldTag_); });
}

void ScienceCardMainController::translateWidget() { setTitle(i18nText("titan_science_card")); }

// Adds one view per second until kCacheSize are ready, which spreads the cost of building them.
// All are made from the book's first card, since a view can be given another card later. An empty
// book leaves the store empty.
void ScienceCardMainController::fillCache() {
    cacheTimer_.cancel();
    const auto& book = mgr<ScienceCardMgr>().getSciencePokedexList();
    if (book.empty()) return;
    const ScienceCardMgr::Card model = book.front();
    cacheTimer_ = schedule(
        [this, model](double) {
            // Checked before adding, so the store never exceeds kCacheSize; the tick that finds it
            // full stops the timer.
            if (cardCache_.size() >= kCacheSize) {
                cacheTimer_.cancel();
                return;
            }
            cardCache_.push_back(ScienceCard::create(model, false));
        },
        1.0);
}

// Returns copies, so a caller has to ask again after displayCardList_ changes.
std::vector<std::any> ScienceCardMainController::rowRecords() {
    return std::vector<std::any>(displayCardList_.begin(), displayCardList_.end());
}

// May be called repeatedly for the same tab: the records are rebuilt, while the grid, draw page
// and empty notice are created once and then shown or hidden. On the draw tab the records stay as
// they were, and going back to either list rebuilds them.
void ScienceCardMainController::tabFunction(int tab) {
    oldTag_ = tab;
    const plat::Size win = getContentSize();
    if (tab == 0) {
        displayCardList_.clear();
        for (const auto& card : mgr<ScienceCardMgr>().getScienceCardDataList())
            displayCardList_.push_back({card, false});
        if (displayCardList_.empty() && !noCard_) {
            noCard_ = sciencecardscreens::addNoCardNotice(*this, {win.width / 2, win.height / 2});
        }
    } else if (tab == 1) {
        displayCardList_.clear();
        const auto& owned = mgr<ScienceCardMgr>().getScienceCardDataList();
        // Gives one record per book entry. With kinds A, B and C in the book and two cards of B
        // owned, the list is A grey, B in colour, C grey.
        for (const auto& entry : mgr<ScienceCardMgr>().getSciencePokedexList()) {
            // Takes the first owned card of the kind, so the order of the owned list decides which
            // copy is shown.
            auto best = std::find_if(owned.begin(), owned.end(),
                                     [&](const ScienceCardMgr::Card& c) { return c->ObjectID_ == entry->ObjectID_; });
            if (best != owned.end())
                displayCardList_.push_back({*best, false});
            else
                displayCardList_.push_back({entry, true});
        }
    } else if (!drawTab_) {
        // The layer is 26 points taller than the space under the tabs, and the tabs are drawn over
        // it by their higher z order.
        auto layer = ScienceCardObtainLayer::create(win.width, win.height - kTopHeight - kTabHeight + 26);
        addChild(layer, 2);
        drawTab_ = layer.get();
    }
    // Comes after the records are filled, because the grid is handed this screen and shows its
    // records.
    if (tab < 2) {
        if (!grid_) {
            const float bottomH = bottom_->getContentSize().height;
            auto grid =
                ScienceCardListViewLayer::create(this, win.width, win.height - kTopHeight - kTabHeight - bottomH);
            grid->setPosition(0, bottomH);
            addChild(grid, 1);
            grid_ = grid.get();
        } else {
            grid_->refreshListLayer();
        }
    }
    if (drawTab_) drawTab_->setVisible(tab == 2);
    if (grid_) grid_->setVisible(tab < 2);
    // Depends on the tab as well as on the list, so an empty book does not bring up the notice for
    // having no cards.
    if (noCard_) noCard_->setVisible(tab == 0 && displayCardList_.empty());
    bottom_->setVisible(tab < 2);
    count_->setString(i18nText("roulette_count", {{"count", std::to_string(mgr<ScienceCardMgr>().getCardNumber())}}) +
                      "/" + std::to_string(WholeDefine::scienceCardConfig::numLimit));
}

// Stops the timer first, so that no view is added while the screen is being taken down. The stored
// views are released before their pictures are unloaded.
void ScienceCardMainController::onCleanup() {
    cacheTimer_.cancel();
    SimpleControllerBase::onCleanup();
    refresh_.cancel();
    cardCache_.clear();
    // Withdraws the store only if it is still this screen's, so one published since by another
    // owner is left in place.
    if (getCardCacheList() == &cardCache_) setCardCacheList(nullptr);
    mgr<ResLoadMgr>().unloadUITexturePacker("taitanCardtp");
    notice_.cancel();
}

namespace {
// Makes the screen available by name; without a "tab" argument it opens on the owned cards.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ScienceCardMainController", ScreenKind::Screen,
    [](const plat::Record& args) { return ScienceCardMainController::create(plat::field<int>(args, "tab", 0)); },
    ScreenOptions().delay(1)};
}  // namespace

}  // namespace varo
