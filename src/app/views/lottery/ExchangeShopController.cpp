/*
 * Lists a shop's exchanges and sends the player's choice on. The controller copies the shop's rows
 * from ShopMgr, and its tick turns them into cells one at a time. Shop events renew the counts and
 * bag events recheck what the player can pay, both ending in each cell's refreshCurrency, which
 * settles the price colours and the button. A tap goes to exchangeObject, which buys at once or
 * opens the detail window, depending on how many cost items the row has.
 */
#include "app/views/lottery/ExchangeShopController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr plat::Color kExchangeShort{255, 130, 130};
constexpr float kExchangeHeader = 371;
constexpr int64_t kExchangeBuyShop = objectCateID::GOBLIN_SHOP_ITEM;
constexpr int64_t kStarMoonShop = objectCateID::LIMIT_SHOP_ITEM;

// Any colour of 1 or less takes the plain skin, 2 the gold one and anything higher the last.
const char* exchangeSkin(int64_t color) {
    if (color <= 1) return "button_confirm_normal_mid_1.png";
    if (color == 2) return "button_shop_gold_free_1.png";
    return "button_confirm_free_normal_mid_1.png";
}
}  // namespace

namespace exchange {

// The medal is matched by its own id first, then equipment by category, since neither count is
// read from the bag.
int64_t ownedCount(int64_t goodsID) {
    if (goodsID == objectCateID::MEDAL_OF_HONOR) return AllianceExtLogic::GetAllianceLoyalty().loyalty;
    if (ItemLibClassify::GetCateIDOID(goodsID) == objectCateID::EQUIPMENT)
        return mgr<EquipCardMgr>().getCanRechargeEquipCount(goodsID);
    return int64_t(mgr<BagMgr>().GetCountByOID(goodsID));
}

// The division rounds down, so a part payment buys nothing: with 5 left, 70 owned and a rate of 20
// the result is min(5, 3) = 3. The test on left comes first, so a used-up row gives 0 even when
// its rate is 0.
int64_t maxExchanges(int64_t left, int64_t owned, int64_t rate) {
    if (left <= 0) return 0;
    if (rate <= 0) return left;
    return std::min(left, owned / rate);
}

}  // namespace exchange

// ---- ExchangeShopCellView ----

std::shared_ptr<ExchangeShopCellView> ExchangeShopCellView::create(const ShopItem::Goods& row, bool discount) {
    // The row and the discount flag are set before init runs, because init takes no arguments and
    // builds the whole cell from them.
    return plat::makeNode<ExchangeShopCellView>(plat::beforeInit([&](ExchangeShopCellView& n) {
        n.row_ = row;
        n.discount_ = discount;
    }));
}

void ExchangeShopCellView::init() {
    setName("ExchangeShopCellView_" + std::to_string(row_.shopID));
    const float width = plat::Director::shared().getWinSize().width;
    setContentSize({width, kHeight});
    auto bg = WindowParts::stretched("cell_l_bk_3.png", {width - 10, kHeight - 6});
    bg->setPosition(width / 2, kHeight / 2);
    addChild(bg, 0);
    // What the Arabic layout mirrors across the cell.
    std::vector<functionCommon::MirrorEntry> mirrored;
    // An item without a layer is left out, and the labels beside it are still placed.
    auto icon = [&](int64_t key, float x) {
        if (auto item = itemicon::createItemLayer(key, 1, true).layer) {
            item->setScale(0.85f);
            item->setPosition(x, 57);
            addChild(item, 1);
            mirrored.push_back({item.get()});
        }
    };
    // Each cost takes 125 points of width: the first stands at 38, the second at 163, and with two
    // costs the arrow comes at 288.
    for (size_t i = 0; i < row_.cond.size(); ++i) {
        const float x = 38 + 125 * float(i);
        icon(row_.cond[i].key, x);
        // Stays 0 when no old price has the same key, which the test below takes as no discount.
        int64_t old = 0;
        for (const auto& o : row_.oldCond)
            if (o.key == row_.cond[i].key) old = int64_t(o.value);
        std::string text = "x" + functionCommon::convertkDecimalStyle(double(row_.cond[i].value));
        // An old price no higher than the price is no discount: the row
        // shows its price alone rather than "20000 > 20000".
        if (discount_ && old > int64_t(row_.cond[i].value))
            text = std::to_string(old) + " > " + std::to_string(int64_t(row_.cond[i].value));
        auto* label =
            lottery::putLabel(*this, nullptr, "lab_cost_" + std::to_string(i + 1), text, 18, look::kGold, {x + 60, 36});
        // refreshCurrency walks this list to compare and recolour, so it must be complete before
        // the refreshView call that ends init.
        prices_.push_back({row_.cond[i].key, int64_t(row_.cond[i].value), label});
        mirrored.push_back({label});
    }
    const float arrowX = 38 + 125 * float(row_.cond.size());
    auto arrow = plat::ui::ImageView::create("disclosure_indicator_1.png");
    arrow->setName("img_arrow");
    arrow->setContentSize({30, 40});
    arrow->setPosition(arrowX, 99);
    addChild(arrow, 1);
    // Shows the first result alone, whatever the length of the list.
    for (size_t i = 0; i < row_.result.size() && i < 1; ++i) {
        const float x = arrowX + 30 + 164 * float(i);
        icon(row_.result[i].key, x);
        mirrored.push_back({lottery::putLabel(*this, nullptr, "lab_result_" + std::to_string(i + 1),
                                              "x" + functionCommon::convertkDecimalStyle(double(row_.result[i].value)),
                                              20, look::kGold, {x + 42, 36})});
    }
    leftLabel_ = lottery::putLabel(*this, nullptr, "lab_count", "", 20, plat::colors::White, {530, 33}, 200);
    auto button = WindowParts::button(exchangeSkin(row_.color), exchangeSkin(row_.color),
                                      "button_confirm_normal_disable_mid_1.png", i18nText("exchange"));
    button->setName("btn_exchange");
    button->setButtonSize(170, 60);
    button->setPosition(530, 93);
    button->onButtonClicked(
        plat::weakly(this, [](ExchangeShopCellView& self, ButtonEvent&) { self.exchangeObject(); }));
    button_ = button.get();
    addChild(button, 2);
    mirrored.push_back({leftLabel_});
    mirrored.push_back({button_});
    mirrored.push_back({arrow.get()});
    // Runs after every part has been placed, since it works on where the parts stand.
    functionCommon::setAraVersionbPosition(mirrored);
    if (functionCommon::isArabLanguageVersion()) {
        // The arrow points the reading way.
        arrow->setScaleX(-1);
        // The shift is half the arrow's 30 points of width, and it has to follow the mirroring,
        // which sets the position it starts from.
        arrow->setPosition(arrow->getPositionX() + 15, arrow->getPositionY());
    }
    // Needs the label, the button and the prices made above; it fills in the count and sets the
    // button's first state.
    refreshView(row_);
}

void ExchangeShopCellView::refreshView(const ShopItem::Goods& row) {
    row_ = row;
    leftLabel_->setString(i18nText("exchange_count", {{"count", left()}}));
    // The button depends on the exchanges left as well as on the goods owned, so a new row needs
    // this check too.
    refreshCurrency();
}

// Works the flags out afresh for all prices. One price that can't be met is enough to disable the
// button: owning 50 of 30 and 10 of 20 turns the second label red and sets short_.
void ExchangeShopCellView::refreshCurrency() {
    short_ = false;
    wornTip_ = false;
    for (auto& p : prices_) {
        const int64_t owned = exchange::ownedCount(p.key);
        const bool lacking = owned < p.value;
        short_ = short_ || lacking;
        // Set when the equipment count covers the price but the second count, from
        // getCanRechargeEquipRealityCount, gives none. exchangeObject then shows a tip instead of
        // buying.
        if (!lacking && ItemLibClassify::GetCateIDOID(p.key) == objectCateID::EQUIPMENT &&
            mgr<EquipCardMgr>().getCanRechargeEquipRealityCount(p.key) <= 0)
            wornTip_ = true;
        // Ends as the count for the last price. That is enough because exchangeObject uses it just
        // for rows with a single cost.
        lastOwned_ = owned;
        p.label->setTextColor(lacking ? kExchangeShort : look::kGold);
    }
    button_->setButtonEnabled(left() > 0 && !short_);
}

void ExchangeShopCellView::exchangeObject() {
    // The method is public and can be called without a tap, so it checks the button's state
    // itself. The empty test guards the back() call further down.
    if (!button_->isButtonEnabled() || row_.cond.empty()) return;
    // Several costs have no single rate for a slider to work with, so such a row buys one exchange
    // directly.
    if (row_.cond.size() > 1) {
        if (wornTip_) {
            functionCommon::popTipWindow({i18nText("tip_default_title"),
                                          i18nText("recharge_equip_tip"),
                                          {},
                                          {},
                                          false,
                                          false,
                                          "recharge_equip_tip"});
            return;
        }
        WaitingView::startWaiting(button_);
        mgr<ShopMgr>().BuyInShop(kExchangeBuyShop, row_.shopID, 1);
        return;
    }
    const auto& cost = row_.cond.back();
    // A row without results passes 0 as the goal.
    const int64_t goal = row_.result.empty() ? 0 : row_.result.back().key;
    ScreenRegistry::global().open(VARO_SCREEN("ExchangeDetailWindow"),
                                  {{"maxCount", exchange::maxExchanges(left(), lastOwned_, int64_t(cost.value))},
                                   {"exchageRate", int64_t(cost.value)},
                                   {"shopID", row_.shopID},
                                   {"origialKey", cost.key},
                                   {"goalKey", goal}});
}

// ---- ExchangeShopController ----

std::shared_ptr<ExchangeShopController> ExchangeShopController::create(int64_t managerID) {
    return plat::makeNode<ExchangeShopController>(managerID);
}

// Gives null for a row whose cell tick has not built yet, so callers must test the result.
ExchangeShopCellView* ExchangeShopController::cell(int64_t shopID) const {
    auto it = cells_.find(shopID);
    return it == cells_.end() ? nullptr : it->second;
}

void ExchangeShopController::init(int64_t managerID) {
    setName("ExchangeShopController");
    managerID_ = managerID;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    std::string title, describe;
    if (managerID == kStarMoonShop) {
        title = DescriptionLT::GetName(WholeDefine::designDrawingID::starMoonBox);
        describe = i18nText("exchange_star_moon_box");
    } else if (managerID == objectCateID::GOBLIN_SHOP_ITEM) {
        title = i18nText("obj_exchange_obj");
        describe = DescriptionLT::GetDes(managerID).value_or("");
    } else {
        title = DescriptionLT::GetName(managerID);
        describe = DescriptionLT::GetDes(managerID).value_or("");
    }
    setTitle(title);
    auto* des = lottery::putLabel(*this, &widgets_, "lab_desc", describe, 22, plat::colors::White,
                                  {win.width / 2 + 100, top - 40}, 350);
    des->setAnchorPoint({0.5f, 1});
    lottery::putLabel(*this, &widgets_, "lab_time", "", 22, look::kGold, {win.width / 2 + 100, top - 170});
    auto* currency =
        lottery::putLabel(*this, &widgets_, "lab_currency", "", 22, look::kGold, {win.width / 2 + 100, top - 210});
    // The label is made for all shops because refreshCurrency looks it up each time; just the
    // star-moon shop shows it.
    currency->setVisible(managerID == kStarMoonShop);
    // The list lies under the header's 371 points, 10 above the bottom.
    auto list = plat::ui::ListView::create({win.width, std::max(0.f, win.height - kExchangeHeader - 26)});
    list->setName("list_exchange");
    list->setPosition(0, 10);
    list_ = list.get();
    addChild(list, 1);
    // Reads the data and builds no cells; tick does that, so the refreshCurrency call after it
    // finds none and sets the label alone.
    readRows();
    refreshCurrency();
    shops_ = mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::ShopChanged& e) {
        // Tested before the shop's id is compared, so an event from any shop closes this screen
        // once its own time is out.
        if (mgr<ShopMgr>().GetShopOpenLastTime(managerID_) <= 0) {
            if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
            return;
        }
        if (e.managerID != managerID_) return;
        readRows();
        if (e.op == WholeDefine::OperateType::CHANGE) {
            for (const auto& row : rows_)
                if (auto* c = cell(row.shopID); c && row.shopID == e.shopID) c->refreshView(row);
            refreshCurrency();
        }
    });
    bag_ = mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { refreshCurrency(); });
    // Thirty ticks a second with one cell each: a shop of 15 rows fills in about half a second.
    timer_ = schedule([this](double dt) { tick(dt); }, 1.0 / 30);
}

// Takes the rows stored under key 0. When the shop or that key is missing, the list is left empty.
void ExchangeShopController::readRows() {
    rows_.clear();
    if (const auto* goods = mgr<ShopMgr>().GetShopInfo(managerID_))
        if (auto it = goods->find(0); it != goods->end()) rows_ = it->second;
}

void ExchangeShopController::tick(double dt) {
    seconds_ += dt;
    if (seconds_ >= 1) {
        // At zero or below the label keeps its last text; closing the screen is left to the shop
        // listener.
        if (const int64_t left = mgr<ShopMgr>().GetShopOpenLastTime(managerID_); left > 0)
            widgets_.require<plat::Label>("lab_time")
                .setString(
                    i18nText("remaining_time", {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
        // Takes off one second rather than resetting, so the remainder counts on: 1.02 becomes
        // 0.02 and the countdown does not drift.
        seconds_ -= 1;
    }
    if (built_ < rows_.size()) {
        const auto& row = rows_[built_++];
        auto c = ExchangeShopCellView::create(row, managerID_ != kStarMoonShop);
        // The list owns the cell and this map just points to it.
        cells_[row.shopID] = c.get();
        list_->pushBackCustomItem(c);
        // The list is laid out once, after the last cell, and not for each one.
        if (built_ == rows_.size()) list_->doLayout();
    }
}

void ExchangeShopController::refreshCurrency() {
    widgets_.require<plat::Label>("lab_currency")
        .setString(std::to_string(int64_t(mgr<BagMgr>().GetCountByOID(WholeDefine::designDrawingID::starMoonBox))));
    for (auto& [id, c] : cells_) c->refreshCurrency();
}

void ExchangeShopController::onCleanup() {
    // These are bare pointers to nodes the list owns, so they go first; a refreshCurrency call
    // during the cleanup then has no cells to touch.
    cells_.clear();
    SimpleControllerBase::onCleanup();
    shops_ = {};
    bag_ = {};
    timer_ = {};
    // The titan screens, one of which opens this shop, redraw.
    mgr<TaiTanMgr>().dispatchEvent(TaiTanMgr::TitanViewRefresh{});
}

namespace {
// args: {managerID}, the shop's type.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ExchangeShopController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // Opened without a managerID, the screen shows the goblin shop.
        return ExchangeShopController::create(plat::field<int64_t>(args, "managerID", objectCateID::GOBLIN_SHOP_ITEM));
    },
    ScreenOptions().demo(R"({"managerID": 2550})").delay(3)};
}  // namespace

}  // namespace varo
