/*
 * Shows the investment plan: a header that leads to a recharge or buys the plan, above one claim
 * row per city level. The controller copies the plan from ShopMgr, derives the rows from it, and
 * leaves captions and enabled states to the shared helpers investmentHeader and investmentRowLook.
 * Cells are built once, and a CityGrowPlanRefresh event updates them in place by level. A purchase
 * or claim sets a waiting flag that keeps its button off through redraws, until
 * CityGrowPlanAnswered clears the flags of the header and the cells.
 */
#include "app/views/recharge/InvestmentPlanController.h"

#include <cmath>
#include <tuple>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

// The load in init and the unload in onCleanup share this one name, so they stay paired.
constexpr const char* kPlanArt = "rechargetp";
constexpr float kHeaderWidth = 620, kHeaderHeight = 300;
constexpr plat::Color kRed{255, 60, 60};

plat::TextHAlignment textAlign() {
    return functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
}

// The label must already be in the store under this name, so the building step has to run before
// texts are set.
void setPlanText(const WidgetStore& w, const char* name, const std::string& text) {
    w.require<plat::Label>(name).setString(text);
}

// Comes without a caption; the owner's initWidgetData sets it together with the enabled state.
UIPushButton::Ptr planButton(const char* name) {
    auto button = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                      "#button_confirm_disabled_1.png", std::string());
    button->setName(name);
    button->setButtonSize(170, 64);
    button->setTitleFontSize(24);
    return button;
}

std::string planAmountText(double amount) { return functionCommon::convertkDecimalStyle(amount); }

}  // namespace

// ---- InvestmentPlanCell ----

std::shared_ptr<InvestmentPlanCell> InvestmentPlanCell::create(const recharge::InvestmentRow& row, bool isBuy) {
    return plat::makeNode<InvestmentPlanCell>(row, isBuy);
}

// The order matters: build fills the widget store, initData sets the row, and initWidgetData then
// reads both along with isBuy_.
void InvestmentPlanCell::init(const recharge::InvestmentRow& row, bool isBuy) {
    isBuy_ = isBuy;
    build();
    initData(row);
    initWidgetData();
}

void InvestmentPlanCell::build() {
    setName("InvestmentPlanCell");
    setContentSize({kWidth, kHeight});
    auto item = WindowParts::stretched("#common_bk_2.png", {kWidth - 10, kHeight - 8});
    item->setName("panel_item");
    item->setPosition(kWidth / 2, kHeight / 2);
    addChild(item, 0);
    auto icon = plat::ui::ImageView::create("icon_price.png");
    icon->setName("img_icon");
    const bool arab = functionCommon::isArabLanguageVersion();
    icon->setContentSize({90, 90});
    icon->setPosition(arab ? kWidth - 70 : 70, kHeight / 2);
    addChild(icon, 1);
    widgets_.put("img_icon", *icon);
    // Both labels start empty and are filled by initWidgetData. They are 240 wide and placed by
    // their centre, so 130 + 120 puts the left edge at 130, clear of the icon, which spans 25 to
    // 115.
    for (auto [name, y, size, color] : {std::tuple{"lab_diamond_num", 75.f, 28.f, look::kGold},
                                        std::tuple{"lab_limit", 38.f, 22.f, plat::colors::White}}) {
        auto label = WindowParts::label("", size, color, textAlign(), {240, 0});
        label->setName(name);
        label->setPosition(arab ? kWidth - 130 - 120 : 130 + 120, y);
        addChild(label, 2);
        widgets_.put(name, *label);
    }
    auto button = planButton("btn_recharge");
    button->setPosition(arab ? 110 : kWidth - 110, kHeight / 2);
    // A drag that starts on the button still scrolls the list.
    button->setSwallowTouches(false);
    button->onButtonClicked(
        plat::weakly(this, [](InvestmentPlanCell& self, ButtonEvent&) { self.btnRechargeCallBack(); }));
    addChild(button, 3);
    widgets_.put("btn_recharge", *button);
}

void InvestmentPlanCell::initData(const recharge::InvestmentRow& row) {
    // Once claimed, a row stays claimed: an answer listing fewer levels does
    // not take the claim back.
    const bool claimed = row_.claimed && row_.cityLv == row.cityLv;
    // The old claim was read before this overwrite and is put back after it. If level 10 was
    // claimed and the new row for level 10 says it is not, the row stays claimed; a row of another
    // level takes its own value.
    row_ = row;
    row_.claimed = row_.claimed || claimed;
}

UIButton* InvestmentPlanCell::button() const { return widgets_.get<UIButton>("btn_recharge"); }

void InvestmentPlanCell::initWidgetData() {
    // Kept in a member so that the tap handler tests the same level the button was drawn with. A
    // castle upgrade reaches the row at its next redraw.
    castleLv_ = mgr<CityMgr>().GetCastleLevel();
    // A price ID with no icon in the table falls back to the picture the row was built with.
    widgets_.require<plat::ui::ImageView>("img_icon")
        .loadTexture(DescriptionLT::GetIcon(row_.priceID).value_or("icon_price.png"));
    setPlanText(widgets_, "lab_diamond_num", i18nText("Investment_num", {{"num", planAmountText(row_.reward)}}));
    const auto look = recharge::investmentRowLook(row_, isBuy_, castleLv_);
    if (auto* level = widgets_.get<plat::Label>("lab_limit")) {
        level->setString(i18nText("Investment_lv", {{"lv", row_.cityLv}}));
        level->setTextColor(look.redLevel ? kRed : plat::colors::White);
    }
    if (auto* b = button()) {
        b->setButtonLabelString(i18nText(look.caption));
        // The waiting flag overrides the look, so a refresh that arrives while a claim is out does
        // not turn the button on again.
        b->setButtonEnabled(look.enabled && !waiting_);
    }
}

void InvestmentPlanCell::btnRechargeCallBack() {
    // A castle level equal to the row's is enough: for a row of level 10, castle level 9 stops
    // here and 10 goes on.
    if (waiting_ || castleLv_ < row_.cityLv) return;
    // Held until the plan's answer, so a double tap claims once.
    waiting_ = true;
    if (auto* b = button()) b->setButtonEnabled(false);
    mgr<ShopMgr>().ClaimCityGrowPlan(row_.id, row_.cityLv);
}

// The controller calls this on each of its cells when an answer comes, not just on the one that
// asked. The redraw uses the row as it stands; new row data comes through initData.
void InvestmentPlanCell::answered() {
    waiting_ = false;
    initWidgetData();
}

// ---- InvestmentPlanController ----

std::shared_ptr<InvestmentPlanController> InvestmentPlanController::create() {
    return plat::makeNode<InvestmentPlanController>();
}

// The art is loaded before the widgets are made, and the plan is read before the texts and cells
// that show it. The header and the list must both exist before initWidgetData and initWidgetCell
// fill them.
void InvestmentPlanController::init() {
    setName("InvestmentPlanController");
    mgr<ResLoadMgr>().loadUITexturePacker(kPlanArt);
    setTitle(i18nText("Investment_Plan"));
    own(mgr<ShopMgr>().addEventListener<ShopMgr::CityGrowPlanRefresh>([this] { upInitData(); }));
    // Only releases the holds and redraws from the data already here. The plan itself is read
    // again by the refresh listener above.
    own(mgr<ShopMgr>().addModuleEventListener<ShopMgr::CityGrowPlanAnswered>([this] {
        waiting_ = false;
        initWidgetData();
        for (auto* cell : cells_) cell->answered();
    }));
    initData();
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    buildHeader();
    // The list takes the height left by the title bar and the header, less the 5 kept free at the
    // bottom.
    const float listHeight = win.height - look::kTitleBarHeight - kHeaderHeight - 5;
    auto list = plat::ui::ListView::create({win.width, listHeight});
    list->setName("list_plan");
    list->setPosition(0, 5);
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);
    initWidgetData();
    initWidgetCell();
}

void InvestmentPlanController::initData() {
    // When the manager has no plan, a default one stands in, so the header and the rows can be
    // worked out without a check for null.
    plan_ = mgr<ShopMgr>().GetCityGrowPlanList().value_or(ShopCmd::CityGrowPlan{});
    rows_ = recharge::investmentRows(plan_);
}

void InvestmentPlanController::buildHeader() {
    const plat::Size win = plat::Director::shared().getWinSize();
    auto header = plat::Node::create();
    header->setName("Investment_plan");
    header->setContentSize({kHeaderWidth, kHeaderHeight});
    // Anchored at the middle of its top edge, so the position set next is where the header meets
    // the title bar. The children are placed from its bottom left corner.
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(win.width / 2, win.height - look::kTitleBarHeight);
    addChild(header, 2);
    // The backgrounds are pictures only: they take no touches.
    auto panel = WindowParts::stretched("#common_bk_2.png", {kHeaderWidth, kHeaderHeight - 6});
    panel->setName("panel_1");
    panel->setTouchEnabled(false);
    panel->setPosition(kHeaderWidth / 2, kHeaderHeight / 2);
    header->addChild(panel, 0);
    auto purchase = WindowParts::stretched("#btm_frame.png", {kHeaderWidth - 30, 96});
    purchase->setName("panel_purchase_bg");
    purchase->setTouchEnabled(false);
    purchase->setPosition(kHeaderWidth / 2, 60);
    header->addChild(purchase, 1);

    auto caption = factory::newLabel("", 30, look::kGold);
    caption->setName("lab_investment_plan");
    caption->setPosition(kHeaderWidth / 2, kHeaderHeight - 30);
    header->addChild(caption, 2);
    widgets_.put("lab_investment_plan", *caption);

    // The offer box starts 60 below the header's top, under the caption. Its centre is at 300 - 60
    // - 55 = 185, so it spans 130 to 240 and stays above the purchase panel, which spans 12 to
    // 108.
    const plat::Size offerSize{kHeaderWidth - 30, 110};
    auto offerBack = WindowParts::stretched("#btm_frame.png", offerSize);
    offerBack->setName("img_cumulative");
    offerBack->setPosition(kHeaderWidth / 2, kHeaderHeight - 60 - offerSize.height / 2);
    header->addChild(offerBack, 1);
    auto offer = WindowParts::label("", 22, plat::colors::White, textAlign(), {offerSize.width - 10, offerSize.height},
                                    std::string(), plat::TextVAlignment::Center);
    offer->setName("lab_cumulative");
    offer->setPosition(offerBack->getPositionX(), offerBack->getPositionY());
    header->addChild(offer, 2);
    widgets_.put("lab_cumulative", *offer);

    const bool arab = functionCommon::isArabLanguageVersion();
    // At 360 wide and centred on 200, the text spans 20 to 380, clear of the button, which spans
    // 425 to 595. The Arabic layout swaps the two sides.
    auto total = WindowParts::label("", 22, plat::colors::White, textAlign(), {360, 0});
    total->setName("lab_number");
    total->setPosition(arab ? kHeaderWidth - 200 : 200, 80);
    header->addChild(total, 2);
    widgets_.put("lab_number", *total);
    auto rate = WindowParts::label("", 24, look::kGold, textAlign(), {360, 0});
    rate->setName("fnt_return");
    rate->setPosition(arab ? kHeaderWidth - 200 : 200, 40);
    header->addChild(rate, 2);
    widgets_.put("fnt_return", *rate);

    auto button = planButton("btn_recharge");
    button->setPosition(arab ? 110 : kHeaderWidth - 110, 60);
    button->onButtonClicked(
        plat::weakly(this, [](InvestmentPlanController& self, ButtonEvent&) { self.btnRechargeCallBack(); }));
    header->addChild(button, 3);
    widgets_.put("btn_recharge", *button);
}

UIButton* InvestmentPlanController::button() const { return widgets_.get<UIButton>("btn_recharge"); }

void InvestmentPlanController::initWidgetData() {
    // The price and the return come from the plan just read, so initData must have run. Both go
    // into the offer text as well as into the helper that picks the caption, the rate and the
    // enabled state.
    const double price = InvestmentCondNum();
    const double back = GetReturnNumber();
    const auto header = recharge::investmentHeader(plan_.needCount, plan_.rechargeCount, plan_.isBuy, price, back);
    setPlanText(widgets_, "lab_investment_plan", i18nText("Investment_Plan"));
    setPlanText(widgets_, "lab_cumulative",
                i18nText("Investment_message", {{"number", planAmountText(double(plan_.needCount))},
                                                {"num", planAmountText(price)},
                                                {"price", planAmountText(back)}}));
    setPlanText(widgets_, "lab_number",
                i18nText("Investment_number", {{"number", planAmountText(double(plan_.rechargeCount))}}));
    // Without a plan there is no price, so no rate to show.
    if (auto* rate = widgets_.get<plat::Label>("fnt_return")) {
        rate->setVisible(header.returnRate.has_value());
        // The rate is shown as the nearest whole number, with halves going away from zero: 149.5
        // reads as 150.
        rate->setString(header.returnRate ? i18nText("Investment_return", {{"number", std::round(*header.returnRate)}})
                                          : "");
    }
    if (auto* b = button()) {
        b->setButtonEnabled(true);
        b->setButtonLabelString(i18nText(header.caption));
        // As in the cells, a purchase still waiting for its answer keeps the button off whatever
        // the plan allows.
        b->setButtonEnabled(header.enabled && !waiting_);
    }
}

// Adds to list_ and cells_ without emptying them, so it runs once, from init. cells_ holds plain
// pointers to cells the list keeps alive.
void InvestmentPlanController::initWidgetCell() {
    auto strip = plat::ui::Layout::create();
    strip->setContentSize({InvestmentPlanCell::kWidth, 5});
    list_->pushBackCustomItem(strip);
    for (const auto& row : rows_) {
        auto cell = InvestmentPlanCell::create(row, plan_.isBuy);
        cells_.push_back(cell.get());
        list_->pushBackCustomItem(cell);
    }
    list_->doLayout();
}

void InvestmentPlanController::btnRechargeCallBack() {
    if (waiting_) return;
    // Worked out again at the tap from the same inputs as the drawn header, so the action fits the
    // caption the player sees without being stored.
    const auto header = recharge::investmentHeader(plan_.needCount, plan_.rechargeCount, plan_.isBuy,
                                                   InvestmentCondNum(), GetReturnNumber());
    switch (header.action) {
        case recharge::InvestmentHeader::Action::Recharge:
            playerscreens::openRecharge();
            return;
        case recharge::InvestmentHeader::Action::Buy:
            // The check shows the recharge tip itself when the diamonds fall short.
            if (!functionCommon::checkDiamondIsEnough(InvestmentCondNum())) return;
            // Held until the answer: the plan is bought once.
            waiting_ = true;
            if (auto* b = button()) b->setButtonEnabled(false);
            mgr<ShopMgr>().BuyCityGrowPlan(plan_.growID);
            return;
        case recharge::InvestmentHeader::Action::None:
            return;
    }
}

void InvestmentPlanController::upInitData() {
    initData();
    initWidgetData();
    // The rows built at the opening stay; each takes its level's new state.
    for (auto* cell : cells_) {
        for (const auto& row : rows_) {
            // Matched by level and not by position, so a changed order does no harm. A cell whose
            // level is gone from the new rows keeps its old state, and a level that was not there
            // at the opening gets no cell.
            if (row.cityLv != cell->row().cityLv) continue;
            // The bought flag and the row are both set before the redraw, because the row's look
            // depends on the two together.
            cell->setIsBuy(plan_.isBuy);
            cell->initData(row);
            cell->initWidgetData();
            break;
        }
    }
}

// Gives back the art loaded in init, then lets the base class do its own cleanup.
void InvestmentPlanController::onCleanup() {
    mgr<ResLoadMgr>().unloadUITexturePacker(kPlanArt);
    SimpleControllerBase::onCleanup();
}

namespace {
// Registers the screen under this name; the record handed over on opening is not read.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "InvestmentPlanController", ScreenKind::Screen,
    [](const plat::Record&) { return InvestmentPlanController::create(); }, ScreenOptions().delay(3)};
}  // namespace

}  // namespace varo
