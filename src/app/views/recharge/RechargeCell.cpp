/*
 * Shows one timed pack as a panel that follows the live state of the recharge manager. The path
 * runs from rowOf, which picks the pack, through create and init, which set up art, layout and
 * callbacks, to fill, which writes the pack into the widgets. After that two things drive it: a
 * one-second tick for the time left and the manager's purchase event, both ending in
 * refreshBuyButton. A panel without a row stays usable only for closing, and the closed_ flag
 * makes buy and a second close do nothing. The static objects at the end offer the panel and
 * register it as a screen.
 */
#include "app/views/recharge/RechargeCell.h"

#include <fmt/format.h>
#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/models/gViewEvent.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/recharge/FirstPayLayer.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr const char* kArt = "rechargetp";

// Whole amounts lose their decimals and others keep them: 5.0 gives "5", 2.5 gives "2.5". The
// value must fit an int64_t, since the cast is undefined outside that range.
std::string cellAmountText(double value) {
    const auto whole = static_cast<int64_t>(value);
    return double(whole) == value ? std::to_string(whole) : fmt::format("{}", value);
}

}  // namespace

// A missing id reads as 0 and selects the featured pack. The lookup result of any other id is
// passed on as it is, with no fallback to the featured pack; fill copes with a null row.
RechargeMgr::RowPtr RechargeCell::rowOf(const plat::Record& args) {
    auto& recharge = mgr<RechargeMgr>();
    const int64_t id = plat::field<int64_t>(args, "id", 0);
    return id ? recharge.GetRechargeInfo(id) : recharge.getActiveTopRechargeData();
}

std::shared_ptr<RechargeCell> RechargeCell::create(RechargeMgr::RowPtr row) {
    return plat::makeNode<RechargeCell>(std::move(row));
}

void RechargeCell::init(RechargeMgr::RowPtr row) {
    row_ = std::move(row);
    setName("RechargeCell");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The panel swallows every touch beneath it; a tap beside it closes it.
    setTouchEnabled(true);
    setSwallowTouches(true);
    addClickEventListener(plat::weakly(this, [](RechargeCell& self, plat::ui::Widget&) { self.close(); }));
    // The flag is kept, not worked out again later, because the featured pack may be another one
    // by the time the panel goes. onCleanup must unload exactly when this line loaded.
    ownArt_ = !row_ || row_ == mgr<RechargeMgr>().getActiveTopRechargeData();
    if (ownArt_) mgr<ResLoadMgr>().loadUITexturePacker(kArt);
    own(gViewEvent().addBackEventView(this, plat::weakly(this, &RechargeCell::close)));
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        auto panel = loaded->root;
        const auto size = panel->getContentSize();
        // The position is the panel's lower left corner, so the scaled size is what gets centred.
        // A panel 800 high in a window 800 high is drawn 640 high at y 80; at a height of 960 it
        // keeps its size and sits at 80 - 50 = 30.
        const float scale = win.height < 960 ? 0.8f : 1.0f;
        panel->setScale(scale);
        panel->setPosition((win.width - size.width * scale) / 2,
                           (win.height - size.height * scale) / 2 - (win.height == 960 ? 50 : 0));
        addChild(panel);
    }
    widgets_.require<UIButton>("btn_close").onButtonClicked(plat::weakly(this, [](RechargeCell& self, ButtonEvent&) {
        self.close();
    }));
    widgets_.require<UIButton>("btn_buy").onButtonClicked(
        plat::weakly(this, [](RechargeCell& self, ButtonEvent&) { self.buy(); }));
    // This lambda holds a bare this, unlike the weak callbacks above, so the subscription must not
    // outlive the panel; that is why it is handed to own.
    own(mgr<RechargeMgr>().addModuleEventListener(
        [this](const RechargeMgr::PurchaseStateChanged&) { refreshBuyButton(); }));
    // Clears the layout's own text so it is not seen before the first tick writes a real time.
    setText(widgets_, "lab_time", "");
    fill();
}

// Meant to run once, from init: each call would add another reward list to the scroll area and
// start the timer again. Without a row it returns before the timer starts, so tick never runs for
// an empty panel.
void RechargeCell::fill() {
    if (!row_) {
        plat::logWarn("RechargeCell: no timed pack to offer");
        setShown(widgets_, "panel_buy", false);
        setShown(widgets_, "panel_time", false);
        return;
    }
    setText(widgets_, "lab_Price", std::to_string(row_->toAmount));
    setText(widgets_, "lab_Pecent", cellAmountText(row_->scales) + "%");
    setShown(widgets_, "lab_thePrice", false);
    setShown(widgets_, "img_drect", false);
    setText(widgets_, "lab_newPrice", row_->priceStr);
    if (auto* area = widgets_.get("panel_scroll")) {
        auto list = plat::ui::ListView::create(area->getContentSize());
        list->setName("list_rewards");
        for (const auto& item : row_->other)
            list->pushBackCustomItem(RechargeCellCenterLayer::create({item.key, cellAmountText(item.value)}));
        area->addChild(list);
    }
    // A pack without time info, or with event id 0, keeps both the title and the picture of the
    // layout. An event that merely lacks a name still gets its own picture below.
    if (row_->timeInfo && row_->timeInfo->activityID != 0) {
        // An event the description tables do not name keeps the art's title.
        const std::string name = DescriptionLT::GetName(row_->timeInfo->activityID);
        if (name != "unKnown") {
            setText(widgets_, "lab_title", name);
        } else {
            plat::logInfof("RechargeCell: purchase event {} has no name", row_->timeInfo->activityID);
        }
        widgets_.require<plat::ui::ImageView>("img_recharge_type")
            .loadTexture(RechargeMgr::getRechargeImageByActivityID(row_->timeInfo->activityID).title);
    }
    // Only a pack that is not fixed counts down; for a fixed one timer_ stays empty, and
    // cancelling it in onCleanup is all that ever touches it.
    if (!row_->fixed) {
        setShown(widgets_, "panel_time", true);
        timer_ = schedule([this](double) { tick(); }, 1.0);
    } else {
        setShown(widgets_, "panel_time", false);
    }
    refreshBuyButton();
}

void RechargeCell::tick() {
    // The purchase event's time, as the main screen's offer button shows it.
    const int64_t left = mgr<RechargeMgr>().GetActivityTime();
    if (left > 0) {
        setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(double(left)));
        return;
    }
    // At 0 or less the countdown ends for good, as nothing in the panel starts it again. The
    // button is refreshed here because running out of time raises no purchase event of its own in
    // this class.
    timer_.cancel();
    setShown(widgets_, "panel_time", false);
    refreshBuyButton();
}

void RechargeCell::refreshBuyButton() {
    auto* buyButton = widgets_.get<UIButton>("btn_buy");
    if (!buyButton || !row_) return;
    const auto& recharge = mgr<RechargeMgr>();
    // Both conditions must hold: no purchase is out, and the manager gives no reason against this
    // pack.
    buyButton->setButtonEnabled(!recharge.purchaseOut() && !recharge.whyNotBuyable(*row_));
}

void RechargeCell::buy() {
    // A tap that arrives after the panel has closed must not start a purchase.
    if (!row_ || closed_) return;
    // The voucher choice first when a usable voucher is held.
    recharge::buyFromScreen(row_);
    refreshBuyButton();
}

void RechargeCell::close() {
    if (closed_) return;
    // Set before the removal, so a close that comes in while the node is being taken out returns
    // at once. No member is used after removeFromParent, which may drop the last reference held by
    // the parent.
    closed_ = true;
    removeFromParent();
    // The secretary's prompts may pop up again (the offer button held them).
    bottomBarFeeds().setTodoTipTag(true);
}

void RechargeCell::onCleanup() {
    timer_.cancel();
    if (ownArt_) mgr<ResLoadMgr>().unloadUITexturePacker(kArt);
    plat::ui::Layout::onCleanup();
}

namespace {
// The recharge module's opener offers the panel while timed packs are listed.
const bool VARO_UNIQUE_NAME(offers) = [] {
    generalUtil::setTopRechargeOffers([] {
        std::vector<plat::Record> ids;
        for (const auto& row : mgr<RechargeMgr>().getTopRechargeData()) ids.push_back({{"id", row->id}});
        return ids;
    });
    return true;
}();

// args: {id} of a listed pack; none: the featured timed pack (the demo's
// 123001 once the start-of-play list is in).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RechargeCell", ScreenKind::Window,
    [](const plat::Record& args) { return RechargeCell::create(RechargeCell::rowOf(args)); },
    ScreenOptions().demo("{}").z(99).delay(3)};
}  // namespace

}  // namespace varo
