/*
 * Builds the grow-up plan screen from the plans ShopMgr holds, one row per plan. A row copies its
 * plan once and takes its text, caption and button state from that copy, so it changes only by
 * being replaced. A tap sends a purchase or a claim to ShopMgr and leaves the row as it is. The
 * GrowUpPlanRefresh event then makes refreshItemData drop the rows and build new ones, and init
 * makes the first such call itself once the list exists.
 */
#include "app/views/recharge/GrowUpPlanController.h"

#include <algorithm>
#include <set>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Shops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr float kButtonX = 527, kButtonY = 46;

// An empty list counts as 0, so a plan without a condition shows price 0 and one without a result
// shows reward 0. Entries after the first are not read.
int64_t firstValue(const std::vector<GeneralLogic::KeyValue>& list) {
    return list.empty() ? 0 : static_cast<int64_t>(list.front().value);
}
}  // namespace

// ---- GrowUpPlanItem ----

std::shared_ptr<GrowUpPlanItem> GrowUpPlanItem::create(const ShopCmd::GrowPlan& plan) {
    return plat::makeNode<GrowUpPlanItem>(plan);
}

void GrowUpPlanItem::init(const ShopCmd::GrowPlan& plan) {
    plan_ = plan;
    initData();
}

// The description is made before the background because its height sets the row's height. button_
// is stored before the switch on the status, since the state setters work on it.
void GrowUpPlanItem::initData() {
    setName("GrowUpPlanItem");
    price_ = firstValue(plan_.cond);
    reward_ = firstValue(plan_.result);
    const float width = plat::Director::shared().getWinSize().width;
    const bool arab = functionCommon::isArabLanguageVersion();
    // The total is the day's reward times the length in days: a reward of 50 over 30 days reads as
    // 1500.
    auto text = WindowParts::label(
        i18nText("grow_up_plan_item_desc", {{"price", price_}, {"reward", reward_}, {"total", reward_ * plan_.type}}),
        23, plat::colors::White, arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {320, 0});
    text->setName("lab_desc");
    // Long translations make the row taller: text 90 high keeps the minimum of 140, text 120 high
    // gives 158.
    const float height = std::max(140.f, text->getContentSize().height + 38);
    setContentSize({width, height});
    auto bg = WindowParts::stretched("#cell_l_bk_2.png", {635, height - 5}, {310, 70, 1, 1});
    bg->setPosition(width / 2, height / 2);
    addChild(bg, 0);
    // The label is 320 wide and placed by its centre, so 30 + 160 puts its left edge 30 from the
    // row's edge. The Arabic layout mirrors this from the right.
    text->setPosition(arab ? width - 30 - 160 : 30 + 160, height / 2);
    addChild(text, 1);
    auto button = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                      "#button_confirm_disabled_1.png", std::string());
    button->setName("btn_plan");
    button->setButtonSize(170, 64);
    button->setTitleFontSize(24);
    button->setPosition(arab ? width - kButtonX : kButtonX, kButtonY);
    button->onButtonClicked([this](ButtonEvent&) { butCallBack(); });
    button_ = button.get();
    addChild(button, 2);
    switch (plan_.status) {
        case WholeDefine::growup_plan::STATUS_NOT_BUY:
            setNotBuyState();
            break;
        case WholeDefine::growup_plan::STATUS_GET_REWARD:
            setRewardReadyState();
            break;
        case WholeDefine::growup_plan::STATUS_DONE_REWARD:
            setHadReceiveRewardState();
            break;
        default:
            break;  // a status of its own: the button as made, doing nothing
    }
}

// The caption is a single space because the icon and the price are added as children in its place.
// No days label stands over the button in this state, so the button moves up from its low position
// to the middle of the row.
void GrowUpPlanItem::setNotBuyState() {
    button_->setButtonLabelString(" ");
    auto icon = plat::ui::ImageView::create("#icon_price.png");
    icon->setName("img_price");
    icon->setContentSize({100, 100});
    icon->setScale(0.3f);
    // The 85 taken off is half the button's width of 170, which turns an offset from the left edge
    // into one from the centre: 107 becomes 22, and the price's 49 becomes -36.
    icon->setPosition(107 - 85, 0);
    button_->addChild(icon, 3);
    auto price = factory::newLabel(std::to_string(price_), 24, plat::colors::White);
    price->setName("lab_price");
    price->setPosition(49 - 85, 0);
    button_->addChild(price, 3);
    button_->setPosition(button_->getPositionX(), getContentSize().height / 2);
}

void GrowUpPlanItem::setRewardReadyState() {
    button_->setButtonLabelString(i18nText("get"));
    addTipOfRemainDays();
}

void GrowUpPlanItem::setHadReceiveRewardState() {
    button_->setButtonLabelString(i18nText("bonus_have_got_reward"));
    button_->setButtonEnabled(false);
    addTipOfRemainDays();
}

// Must run once the button has its size and position, as both are used to place the label.
void GrowUpPlanItem::addTipOfRemainDays() {
    auto days = factory::newLabel(i18nText("grow_up_plan_remain_day", {{"day", plan_.num}}), 22, plat::colors::White);
    days->setName("lab_remain_days");
    const float labelWidth = days->getContentSize().width;
    const float buttonWidth = button_->getButtonSize().width;
    float x = button_->getPositionX();
    // Over the button when narrower; else flush with its outer edge.
    if (labelWidth >= buttonWidth) {
        // With the button at 527 and 170 wide, a label of 200 gets x = 527 + 85 - 100 = 512, so
        // both end at 612. In Arabic the left edges meet instead.
        const bool arab = functionCommon::isArabLanguageVersion();
        x = arab ? x - buttonWidth / 2 + labelWidth / 2 : x + buttonWidth / 2 - labelWidth / 2;
    }
    // The button is 64 high, so 50 above its centre puts the label's centre 18 above its top edge.
    days->setPosition(x, button_->getPositionY() + 50);
    addChild(days, 2);
}

void GrowUpPlanItem::butCallBack() {
    auto& shops = mgr<ShopMgr>();
    switch (plan_.status) {
        case WholeDefine::growup_plan::STATUS_NOT_BUY: {
            // A balance equal to the price passes: at a price of 500, 499 opens the tip and 500
            // sends the purchase. No request goes out on the tip's path.
            if (mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD) < price_) {
                SimpleTipWindow::Param p;
                p.title = i18nText("tip_default_title");
                p.content = i18nText("tip_errdefine_101");
                p.btnTitle = i18nText("tip_error_recharge_title");
                p.callback = [] { playerscreens::openRecharge(); };
                functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), 99);
                return;
            }
            shops.BuyGrowUpPlan(plan_.shopID);
            return;
        }
        case WholeDefine::growup_plan::STATUS_GET_REWARD:
            shops.GetGrowUpPlanReward(plan_.shopID);
            return;
        default:
            return;
    }
}

// ---- GrowUpPlanController ----

std::shared_ptr<GrowUpPlanController> GrowUpPlanController::create() { return plat::makeNode<GrowUpPlanController>(); }

void GrowUpPlanController::init() {
    setName("GrowUpPlanController");
    setTitle(i18nText("growup_plan"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float bannerHeight = 250;
    // The banner starts 5 below the title bar. Its frame is 5 taller and starts right at the bar,
    // so both end on the same bottom line.
    const float bannerTop = win.height - look::kTitleBarHeight - 5;
    auto banner = WindowParts::stretched("bg_roulette_top.png", {win.width - 10, bannerHeight});
    banner->setName("img_banner");
    banner->setPosition(win.width / 2, bannerTop - bannerHeight / 2);
    addChild(banner, 1);
    auto frame = WindowParts::stretched("bg_roulette_top_out.png", {win.width, bannerHeight + 5});
    frame->setName("img_banner_frame");
    frame->setPosition(win.width / 2, win.height - look::kTitleBarHeight - (bannerHeight + 5) / 2);
    addChild(frame, 2);
    auto beauty = plat::ui::ImageView::create("icon_beauty.png");
    beauty->setName("img_beauty");
    beauty->setContentSize({200, 280});
    beauty->setScale(0.8f);
    beauty->setAnchorPoint({0.5f, 0});
    beauty->setPosition(133, bannerTop - bannerHeight + 8);
    addChild(beauty, 3);
    const bool arab = functionCommon::isArabLanguageVersion();
    auto desc = WindowParts::label(i18nText("grow_up_plan_desc"), functionCommon::isRussiaLanguageVersion() ? 20 : 24,
                                   plat::colors::White, arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left,
                                   {360, 0});
    desc->setName("lab_plan_desc");
    // Centre of the space to the right of x = 228, which leaves the left side to the picture: a
    // window 640 wide gives 228 + 206 = 434.
    const float descX = 228 + (win.width - 228) / 2;
    const float descY = bannerTop - bannerHeight / 2;
    auto descBack = WindowParts::stretched("#btm_frame.png", {390, desc->getContentSize().height + 34});
    descBack->setPosition(descX, descY);
    addChild(descBack, 3);
    desc->setPosition(descX, descY);
    addChild(desc, 4);

    auto list = plat::ui::ListView::create({win.width, win.height - bannerHeight - look::kTitleBarHeight - 43});
    list->setName("list_plans");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);
    // Subscribed after list_ is set, because the handler uses it without a check. The direct call
    // that follows fills the list from what the manager already holds.
    own(mgr<ShopMgr>().addEventListener<ShopMgr::GrowUpPlanRefresh>([this] { refreshItemData(); }));
    refreshItemData();
}

void GrowUpPlanController::refreshItemData() {
    // items_ holds plain pointers to rows kept alive by the list, so both are emptied together. A
    // pointer taken from items() must not be kept past a refresh.
    list_->removeAllItems();
    items_.clear();
    titles_ = 0;
    auto strip = plat::ui::Layout::create();
    strip->setContentSize({640, 1});
    list_->pushBackCustomItem(strip);
    std::set<int64_t> lengths;
    for (const auto& plan : mgr<ShopMgr>().getGrowUpData().data.growPlanList) {
        // A title goes in where a length is first met, so the grouping rests on the order of the
        // plans. Lengths 7, 7, 30 give two titles; 7, 30, 7 also give two, and the last plan then
        // stands under the title for 30.
        if (lengths.insert(plan.type).second) {
            auto title = titlestrips::newCreateTitle(i18nText("grow_up_plan_type_title", {{"day", plan.type}}), true);
            // Without a strip the title is left out and not counted, while its plans are still
            // listed.
            if (title.strip) {
                title.strip->setName("title_days_" + std::to_string(plan.type));
                list_->pushBackCustomItem(title.strip);
                ++titles_;
            }
        }
        auto item = GrowUpPlanItem::create(plan);
        items_.push_back(item.get());
        list_->pushBackCustomItem(item);
    }
    list_->doLayout();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "GrowUpPlanController", ScreenKind::Screen, [](const plat::Record&) { return GrowUpPlanController::create(); },
    ScreenOptions().delay(3)};
}  // namespace

}  // namespace varo
