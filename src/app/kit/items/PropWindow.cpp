/*
 * Shows a prop's name, text, icon, owned count and price, and turns one tap into a buy, a use or a
 * call of the caller's function. init fills the parts that stay fixed and reads the shop offer
 * once, then show draws the button that fits the owned count. Both buttons lead to act, which
 * reads the count afresh and picks the action from that, not from the look on screen. acted_ lets
 * one action through per window. The window then closes, except when a held prop's use condition
 * is not met.
 */
#include "app/kit/items/PropWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/logic/ShopLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/BagMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The key under which a shop row's price map holds its gold amount.
constexpr int64_t kPropGold = 342;

}  // namespace

// Neither function is filled in here, so a window opened from a record buys through the shop or
// uses the held prop directly. A record without objID gives 0.
PropWindow::Param PropWindow::paramOf(const plat::Record& args) {
    Param p;
    p.title = screenArg(args, "title");
    p.objID = plat::field<int64_t>(args, "objID", 0);
    p.managerID = plat::field<int64_t>(args, "managerID", objectCateID::SHOP_ITEM);
    return p;
}

// A shopID of 0 means that no shop row was found. The gold stays 0 when the row has no price or
// its price has no gold entry.
PropWindow::Offer PropWindow::offerOf(int64_t objID, int64_t managerID) {
    // The extra build queue is looked up in the buff shop, so managerID plays no part in its
    // offer.
    if (objID == SpecialItem::extraBuildQueue) {
        auto sold = ShopLT::GetBuffShopIDByGoodID(objID);
        return sold ? Offer{sold->shopID, sold->gold} : Offer{};
    }
    Offer offer{ShopLogic::GetShopIDByGoodID(objID), 0};
    if (offer.shopID == 0) return offer;
    if (auto price = ShopLT::GetCond(managerID, offer.shopID)) {
        auto gold = price->find(kPropGold);
        if (gold != price->end()) offer.gold = gold->second;
    }
    return offer;
}

// Absent and empty conditions both pass without a check; CheckUseCond decides only when there is
// something to test.
bool PropWindow::mayUse(const std::optional<ltable::AmountMap>& cond) {
    return !cond || cond->empty() || ShopLogic::CheckUseCond(cond).usable;
}

// The owned count is tested first, so funUse matters only when none is held: 3 owned with funUse
// gives Use, 0 with it BuyAndUse, 0 without it Buy.
PropWindow::Look PropWindow::lookOf(double owned, bool hasFunUse) {
    if (owned > 0) return Look::Use;
    return hasFunUse ? Look::BuyAndUse : Look::Buy;
}

std::shared_ptr<PropWindow> PropWindow::create(const Param& param) { return plat::makeNode<PropWindow>(param); }

double PropWindow::owned() const { return mgr<BagMgr>().GetCountByOID(param_.objID); }

void PropWindow::init(Param param) {
    param_ = std::move(param);
    initWindow(
        {param_.title.value_or(i18nText("bottom_pop_info_use_prop")), std::string("Medium"), std::nullopt, false});
    setName("PropWindow");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        // The layout only shows; its buttons take the taps.
        loaded->root->setTouchEnabled(false);
        addToWindowCenter(loaded->root);
    }
    // Must come before show, which prints the gold; act later buys from the same shopID.
    offer_ = offerOf(param_.objID, param_.managerID);
    setText(widgets_, "lab_name", DescriptionLT::GetName(param_.objID));
    setText(widgets_, "lab_desc", DescriptionLT::GetDes(param_.objID).value_or(""));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        icon->loadTexture(DescriptionLT::GetIcon(param_.objID).value_or(""));
        if (auto* picture = widgets_.get("img_picture")) {
            const float width = icon->getContentSize().width;
            // One factor for both axes fits the icon to the picture's width: a 120 wide icon in a
            // 90 wide picture is scaled to 0.75. A width of 0 is skipped because it would divide
            // by zero.
            if (width > 0) icon->setScale(picture->getContentSize().width / width);
        }
    }
    setShown(widgets_, "img_kk", false);
    for (const char* name : {"btn_use", "btn_buy_new"})
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [](PropWindow& self, ButtonEvent& e) { self.act(e.target); }));
    show();
}

// Runs at opening and again after a refused use, so every case sets both buttons and leaves
// nothing of an earlier look on them.
void PropWindow::show() {
    const double held = owned();
    look_ = lookOf(held, static_cast<bool>(param_.funUse));
    setText(widgets_, "lab_own", i18nText("items_lab_own", {{"num", held}}));
    // The fraction is cut off, not rounded: 99.9 shows as 99.
    const std::string gold = std::to_string(static_cast<int64_t>(offer_.gold));
    auto* use = widgets_.get<UIButton>("btn_use");
    switch (look_) {
        case Look::BuyAndUse:
            setShown(widgets_, "btn_use", true);
            setShown(widgets_, "btn_buy_new", false);
            setText(widgets_, "lab_use", i18nText("items_lab_buy_and_use"));
            setText(widgets_, "lab_gold", gold);
            for (const char* name : {"lab_use", "lab_gold", "img_price"}) setShown(widgets_, name, true);
            // The text comes from lab_use beside the price here, so the button's own title is
            // emptied.
            if (use) use->setButtonLabelString("");
            break;
        case Look::Buy:
            setShown(widgets_, "btn_use", false);
            setShown(widgets_, "btn_buy_new", true);
            setText(widgets_, "lab_gold_new", gold);
            break;
        case Look::Use:
            setShown(widgets_, "btn_use", true);
            for (const char* name : {"img_price", "lab_use", "lab_gold", "img_gold", "btn_buy_new"})
                setShown(widgets_, name, false);
            if (use) {
                use->setButtonLabelString(i18nText("items_lab_use"));
                use->setTitleFontSize(kUseTitleSize);
            }
            break;
    }
}

void PropWindow::setButtonsEnabled(bool on) {
    for (const char* name : {"btn_use", "btn_buy_new"}) widgets_.require<UIButton>(name).setButtonEnabled(on);
}

// Each branch sets acted_ before it calls out, so a second tap during that call returns at the
// first line.
void PropWindow::act(UIButton* tapped) {
    if (acted_ || isClosed()) return;
    // Read again because the count can change while the window is open: if it opened with none and
    // a piece has arrived since, the tap uses that piece.
    const double held = owned();
    if (held <= 0 && param_.funUse) {
        acted_ = true;
        // The caller's function takes over the whole purchase; no waiting indicator is started
        // here.
        param_.funUse();
    } else if (held <= 0) {
        acted_ = true;
        setButtonsEnabled(false);
        WaitingView::startWaiting(tapped);
        BagItemWindow::Action buy;
        buy.kind = BagItemWindow::Action::Kind::BuyInShop;
        buy.managerID = param_.managerID;
        buy.shopID = offer_.shopID;
        buy.count = 1;
        BagItemWindow::perform(buy);
    } else if (param_.useCallback) {
        acted_ = true;
        // The callback replaces the normal use, including its condition check, and gets the tapped
        // button.
        param_.useCallback(tapped);
    } else {
        // A prop without a use condition may always be used; one whose
        // condition fails says why and leaves the window open.
        if (param_.managerID != objectCateID::BUFF_SHOP_ITEM && !mayUse(ObjectLT::GetCond(param_.objID))) {
            // acted_ is still false on this path, so the player can tap again once the condition
            // is met.
            ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_item_cond_not_met"));
            show();
            return;
        }
        acted_ = true;
        setButtonsEnabled(false);
        WaitingView::startWaiting(tapped);
        BagItemWindow::Action use;
        use.kind = BagItemWindow::Action::Kind::UseGood;
        use.good = {param_.objID, BagItemWindow::heldInstanceOf(param_.objID)};
        use.count = 1;
        BagItemWindow::perform(use);
    }
    closeWindow();
}

namespace {
// args: {title, objID, managerID}; the demo offers a hero rename card.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "PropWindow", ScreenKind::Window,
    [](const plat::Record& args) { return PropWindow::create(PropWindow::paramOf(args)); },
    ScreenOptions().demo(R"({"objID": 102026})").z(99)};
}  // namespace

}  // namespace varo
