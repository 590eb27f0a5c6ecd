/*
 * Builds the recharge screen: a pager of special packs on top and a scrolling list of fixed packs
 * and activity rows below. The pager's pages and the list's pack rows both buy through
 * recharge::buyFromScreen. The layer makes an empty holder for each special pack at once and fills
 * the holders one by one on a short timer, while a second timer moves the countdowns. When
 * RechargeMgr reports a refresh, rows, pages and dots are brought up to date in that order.
 * holders_, panels_ and pagePacks_ run in parallel by index, and a null panel means a page that is
 * not built yet.
 */
#include "app/views/recharge/FirstPayLayer.h"

#include <algorithm>

#include <fmt/format.h>
#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Shops.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/shop/VoucherChoice.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/recharge/RechargeRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"

namespace varo {

namespace {

// Loaded in FirstPayLayer::init and unloaded in its onCleanup; both must name the same sheet.
constexpr const char* kFirstPayArt = "rechargetp";
// The room of a row's lines between the tier's icon and the button.
constexpr float kLimitX = 270, kLimitWidth = 290;
// Where a page's panels hold their content: the centre's x of each
// panel's text or button, the point the Arabic page mirrors.
constexpr float kPercentX = 60, kDiamondsX = 110, kTimeX = 100, kBuyX = 150;

template <class T = plat::Node>
T* named(const WidgetStore& w, const char* name) {
    return w.get<T>(name);
}
void setFirstPayText(const WidgetStore& w, const char* name, const std::string& text) {
    w.require<plat::Label>(name).setString(text);
}
void setFirstPayShown(const WidgetStore& w, const char* name, bool shown) { w.require(name).setVisible(shown); }

// A whole value loses its decimals and any other keeps them: 50.0 gives "50", 12.5 gives "12.5".
std::string amountText(double value) {
    const auto whole = static_cast<int64_t>(value);
    return double(whole) == value ? std::to_string(whole) : fmt::format("{}", value);
}

// An event the description tables do not name shows no title.
std::string eventName(int64_t eventID) {
    const std::string name = DescriptionLT::GetName(eventID);
    return name == "unKnown" ? std::string() : name;
}

// A pack without limit data is never bought up; with it, the pack closes as soon as the count
// reaches the maximum, so 3 of 3 is closed.
bool boughtUp(const RechargeCmd::RechargeRow& row) {
    return row.limitData && row.limitData->count >= row.limitData->maxCount;
}

// A price that is a plain number is grouped by thousands.
std::string priceCaption(const std::string& price) {
    // Each character must be a digit before std::stoll may run: it throws on text without a number
    // and stops at a decimal point, so "4.99" would turn into 4.
    if (price.empty() || !std::all_of(price.begin(), price.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return price;
    return functionCommon::convertkDecimalStyle(double(std::stoll(price)));
}

// The label goes into the node tree for drawing and into the store under its name, which is how
// the refresh code finds it again. It starts empty and gets its text there.
plat::Label::Ptr addLabel(plat::Node& parent, WidgetStore& w, const char* name, float size, plat::Color color,
                          plat::Vec2 at) {
    auto label = factory::newLabel("", size, color);
    label->setName(name);
    label->setPosition(at.x, at.y);
    parent.addChild(label, 2);
    w.put(name, *label);
    return label;
}

// The price or "Go" on its button, drawn over the button's art as its title.
void addCaption(UIPushButton& button, WidgetStore& w, float size) {
    auto label = factory::newLabel("", size, plat::colors::White);
    label->setName("lab_price");
    button.addChild(label, 4);
    w.put("lab_price", *label);
}

// One image serves all three button states. The size set here is the list row's; FirstPay makes
// its own button lower afterwards.
UIPushButton::Ptr addButton(plat::Node& parent, WidgetStore& w, const char* name, const std::string& image,
                            plat::Vec2 at) {
    auto button = WindowParts::button(image, image, image, std::string());
    button->setName(name);
    button->setButtonSize(170, 70);
    button->setPosition(at.x, at.y);
    parent.addChild(button, 3);
    w.put(name, *button);
    return button;
}

}  // namespace

// The common way to a purchase for pages and rows. A null or bought-up row is dropped first, so
// neither the voucher window nor a purchase starts for it. With a usable voucher only the row's id
// is handed over and Buy is not called here, or the purchase would start twice.
void recharge::buyFromScreen(const RechargeMgr::RowPtr& row) {
    if (!row || boughtUp(*row)) return;
    if (holdsUsableVoucher()) {
        // That window sends the voucher choice and starts the purchase.
        ScreenRegistry::global().open(VARO_SCREEN("RechargeVoucherLayer"), {{"id", row->id}});
        return;
    }
    mgr<RechargeMgr>().Buy(row);
}

// ---- FirstPay ----

std::shared_ptr<FirstPay> FirstPay::create(RechargeMgr::RowPtr row) {
    auto page = plat::makeNode<FirstPay>();
    // Comes after makeNode because refreshView writes into widgets that init has registered.
    page->refreshView(std::move(row));
    return page;
}

// Makes the widgets once, without pack data. The four panels get no place here, since their places
// depend on the pack's art, which refreshView looks up; their children keep fixed offsets inside
// them.
void FirstPay::init() {
    setName("FirstPay");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("icon_purchase_bg_1.png", {kWidth, kHeight});
    bg->setName("img_DownBg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, 0);
    widgets_.put("img_DownBg", *bg);
    // The details area: a tap (not a drag, which turns the page) opens the
    // gift-pack panel of this pack.
    auto more = plat::ui::Layout::create();
    more->setName("btn_more");
    more->setContentSize({kWidth, kHeight});
    more->setTouchEnabled(true);
    // Lets the touch through to the pager as well; a swallowed touch would keep a drag from
    // turning the page, as this layout covers all of it.
    more->setSwallowTouches(false);
    // The handler reads row_ at the moment of the tap, so after a refresh it opens the pack now
    // shown, and without a pack it does nothing.
    more->addClickEventListener(plat::weakly(this, [](FirstPay& self, plat::ui::Widget&) {
        if (self.row_) ScreenRegistry::global().open(VARO_SCREEN("RechargeCell"), {{"id", self.row_->id}});
    }));
    addChild(more, 1);
    widgets_.put("btn_more", *more);
    for (const char* panel : {"panel_percent", "panel_diamond", "panel_time", "panel_buy"}) {
        auto node = plat::Node::create();
        node->setName(panel);
        addChild(node, 2);
        widgets_.put(panel, *node);
    }
    addLabel(*named(widgets_, "panel_percent"), widgets_, "lab_pecent", 40, look::kGold, {kPercentX, 30});
    addLabel(*named(widgets_, "panel_diamond"), widgets_, "lab_bigPrice", 36, plat::colors::White, {kDiamondsX, 30});
    auto icon = plat::ui::ImageView::create("#icon_price.png");
    icon->setName("img_diamond");
    icon->setContentSize({36, 36});
    named(widgets_, "panel_diamond")->addChild(icon, 2);
    widgets_.put("img_diamond", *icon);
    // At its panel's height, below the pager's title (which stands over the
    // page's top), and within the page in every style.
    addLabel(*named(widgets_, "panel_time"), widgets_, "lab_timeData", 24, plat::colors::White, {kTimeX, 0});
    auto buy = addButton(*named(widgets_, "panel_buy"), widgets_, "btn_recharge", "#btn_pay2.png", {kBuyX, 40});
    buy->setButtonSize(170, 44);
    buy->onButtonClicked(plat::weakly(this, [](FirstPay& self, ButtonEvent&) { recharge::buyFromScreen(self.row_); }));
    addCaption(*buy, widgets_, 26);
    // The limit stands above the button: its lower left corner at the place,
    // wrapped within the page (in Arabic its lower right corner at the
    // mirrored place, read from the right).
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The box is kWidth - 306 wide and starts at 296, so it ends 10 before the page's right edge.
    // In Arabic its right end is at kWidth - 296, which puts its left end at 10.
    auto limit =
        WindowParts::label("", 20, plat::colors::White,
                           arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {kWidth - 306, 0});
    limit->setName("lab_getNum");
    limit->setAnchorPoint({arabic ? 1.f : 0.f, 0});
    limit->setPosition(arabic ? kWidth - 296 : 296, 46);
    addChild(limit, 2);
    widgets_.put("lab_getNum", *limit);
    // Stands until the layer's one-second timer first calls refershTime.
    setFirstPayText(widgets_, "lab_timeData", "00:00:00");
}

// Gives 0 for a page without a pack or a pack without time data; the title and the art are then
// looked up with that 0.
int64_t FirstPay::getActivityID() const { return row_ && row_->timeInfo ? row_->timeInfo->activityID : 0; }

// Can be called again on a page already on screen, so it sets the texts, places and art anew each
// time. A null row is kept, which stops the countdown and makes taps do nothing, but the widgets
// stay as they were.
void FirstPay::refreshView(RechargeMgr::RowPtr row) {
    row_ = std::move(row);
    if (!row_) return;
    const int64_t count = row_->limitData ? row_->limitData->count : 0;
    const int64_t maxCount = row_->limitData ? row_->limitData->maxCount : 0;
    setFirstPayShown(widgets_, "lab_getNum", maxCount != 999);
    // Shows what is left, not what is used: 3 bought out of 5 gives "2/5".
    setFirstPayText(widgets_, "lab_getNum",
                    i18nText("first_pay_xiangou", {{"num", fmt::format("{}/{}", maxCount - count, maxCount)}}));
    if (auto* buy = named<UIButton>(widgets_, "btn_recharge")) buy->setButtonEnabled(count < maxCount);
    setFirstPayText(widgets_, "lab_price", row_->priceStr);
    setFirstPayText(widgets_, "lab_pecent", amountText(row_->scales) + "%");
    setFirstPayText(widgets_, "lab_bigPrice", std::to_string(row_->toAmount));
    // The page reads from the right in Arabic: each panel's content stands
    // at the mirror image of its place, the gold icon on the amount's right,
    // the background turned over with them.
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Must follow the new amount text, because the icon's place comes from the label's width. With
    // a label 100 wide centred at 110, the icon's centre is at 110 - 72 = 38, or at 182 in Arabic.
    if (auto* diamonds = named<plat::Label>(widgets_, "lab_bigPrice"))
        if (auto* icon = named(widgets_, "img_diamond"))
            icon->setPosition(
                diamonds->getPositionX() + (arabic ? 1 : -1) * (diamonds->getContentSize().width / 2 + 22),
                diamonds->getPositionY());
    const auto art = RechargeMgr::getRechargeImageByActivityID(getActivityID());
    if (auto* bg = named<plat::ui::ImageView>(widgets_, "img_DownBg")) {
        bg->loadTexture(art.background);
        bg->setScaleX(arabic ? -1.f : 1.f);
    }
    const auto at = recharge::pageLayout(art.style);
    // Mirrors the content's centre, not the panel's origin. On a page 600 wide, a panel at 20 with
    // its content at 150 has that content centred at 170; the mirror image is 430, so the panel
    // goes to 600 - 20 - 300 = 280.
    auto place = [&](const char* name, plat::Vec2 p, float contentX) {
        if (auto* node = named(widgets_, name)) node->setPosition(arabic ? kWidth - p.x - 2 * contentX : p.x, p.y);
    };
    place("panel_percent", at.percent, kPercentX);
    place("panel_diamond", at.diamonds, kDiamondsX);
    place("panel_time", at.countdown, kTimeX);
    place("panel_buy", at.buy, kBuyX);
}

// Asks the manager for the time left by the pack's id on each call, so nothing is counted down
// here and a late tick does no harm. A negative rest shows as zero.
void FirstPay::refershTime() {
    if (!row_) return;
    const int64_t left = mgr<RechargeMgr>().getTopRechargeRemainByID(row_->id);
    setFirstPayText(widgets_, "lab_timeData",
                    functionCommon::getTimeStringBySeconds(double(std::max<int64_t>(left, 0))));
}

// ---- FirstPayCell ----

std::shared_ptr<FirstPayCell> FirstPayCell::create(const Row& row) {
    auto cell = plat::makeNode<FirstPayCell>();
    cell->refreshView(row);
    return cell;
}

// Makes the widgets of both looks, the pack row and the activity row with its lab_info text;
// refreshView chooses which of them show. The mirroring for Arabic stands at the end, when the
// children have their left-to-right places.
void FirstPayCell::init() {
    setName("FirstPayCell");
    setContentSize({kWidth, kHeight});
    auto item = WindowParts::stretched("#common_bk_2.png", {kWidth - 10, kHeight - 8});
    item->setName("panel_item");
    item->setPosition(kWidth / 2, kHeight / 2);
    addChild(item, 0);
    widgets_.put("panel_item", *item);
    auto icon = plat::ui::ImageView::create("icon_jibie3.png");
    icon->setName("img_icon");
    icon->setContentSize({90, 90});
    icon->setPosition(70, kHeight / 2);
    addChild(icon, 1);
    widgets_.put("img_icon", *icon);
    auto hot = plat::ui::ImageView::create("#icon_hot.png");
    hot->setName("img_hot");
    hot->setContentSize({50, 50});
    hot->setPosition(30, kHeight - 25);
    addChild(hot, 2);
    widgets_.put("img_hot", *hot);
    addLabel(*this, widgets_, "lab_diamond_num", 30, look::kGold, {220, 75});
    auto gem = plat::ui::ImageView::create("#icon_price.png");
    gem->setName("Image_16");
    gem->setContentSize({32, 32});
    // Added without a place: it stands beside the amount, whose width is known only once
    // refreshView has set the text.
    addChild(gem, 2);
    widgets_.put("Image_16", *gem);
    addLabel(*this, widgets_, "lab_limit", 20, plat::colors::White, {220, 35});
    auto bonus = plat::Node::create();
    bonus->setName("panel_first_recharge");
    bonus->setPosition(330, 75);
    addChild(bonus, 2);
    widgets_.put("panel_first_recharge", *bonus);
    addLabel(*bonus, widgets_, "lab_extra", 24, plat::Color{120, 230, 90}, {30, 0});
    const auto align =
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto info =
        WindowParts::label("", 24, plat::colors::White, align, {kLimitWidth, 100}, {}, plat::TextVAlignment::Center);
    info->setName("lab_info");
    // Centred at 270 and 290 wide, the text runs from 125 to 415, clear of the icon, which is 90
    // wide around 70 and ends at 115.
    info->setPosition(kLimitX, kHeight / 2);
    addChild(info, 2);
    widgets_.put("lab_info", *info);
    auto button = addButton(*this, widgets_, "btn_recharge", "#btn_pay1.png", {kWidth - 110, kHeight / 2});
    // A drag that starts on the button still scrolls the list.
    button->setSwallowTouches(false);
    button->onButtonClicked(plat::weakly(this, [](FirstPayCell& self, ButtonEvent&) { self.tapButton(); }));
    addCaption(*button, widgets_, 26);
    // The row reads from the right in Arabic: the tier's icon at the right,
    // the button at the left. What a refresh places follows the same side.
    functionCommon::mirrorRowForArabic(*bonus);
    functionCommon::mirrorRowForArabic(*this);
}

// A cell belongs to a position in the list, not to a pack: when an activity row appears or goes,
// the cells after it get other rows. So both sets of widgets are switched on every call, and a
// cell may change its kind.
void FirstPayCell::refreshView(const Row& row) {
    row_ = row;
    if (auto* icon = named<plat::ui::ImageView>(widgets_, "img_icon")) icon->loadTexture(recharge::tierIcon(row_.tier));
    const bool normal = row_.kind == WholeDefine::rechargeType::normal;
    for (const char* name : {"img_hot", "lab_diamond_num", "lab_limit", "panel_first_recharge", "Image_16"})
        setFirstPayShown(widgets_, name, normal);
    setFirstPayShown(widgets_, "lab_info", !normal);
    if (!normal) {
        setFirstPayText(widgets_, "lab_price", i18nText("btn_title_goto"));
        std::string info;
        if (row_.kind == WholeDefine::rechargeType::growPlan) {
            const auto& end = mgr<ShopMgr>().getGrowUpData().data.endTime;
            info = i18nText("growup_plan") + "\n" +
                   i18nText("dead_line_date",
                            {{"date", end.empty() ? std::string(" ") : functionCommon::keptLeftToRight(end)}});
        } else if (row_.totalRecharge) {
            // Compares the activity's reward list with the amount already reached. If no tier is
            // left, the text says that all rewards are taken.
            auto& activity = mgr<ActivityMgr>();
            const auto next = recharge::nextRechargeTier(activity.GetRewardList(row_.totalRecharge->actID),
                                                         activity.GetActivation(row_.totalRecharge->actID));
            info = next ? i18nText("total_recharge_desc", {{"num", *next}}) : i18nText("total_recharge_get_all_reward");
        }
        setFirstPayText(widgets_, "lab_info", info);
        return;
    }
    const auto& pack = row_.pack;
    // A positive extra amount alone decides the look: the hot mark, the extra panel, the second
    // button art and the plus sign of the amount.
    const bool bonus = pack && pack->scalesAmount > 0;
    setFirstPayShown(widgets_, "img_hot", bonus);
    setFirstPayShown(widgets_, "panel_first_recharge", bonus);
    if (auto* button = named<UIButton>(widgets_, "btn_recharge")) {
        const std::string image = bonus ? "#btn_pay2.png" : "#btn_pay1.png";
        // All three states change together, or a press would bring back the art of the row shown
        // before.
        for (const char* state : {"normal", "pressed", "disabled"}) button->setButtonImage(state, {image});
    }
    // The state of a cell just made by refreshBottomRecharge, which creates it without a pack and
    // refreshes it right after. The texts are emptied so that nothing of an earlier pack stays.
    if (!pack) {
        for (const char* name : {"lab_diamond_num", "lab_limit", "lab_price", "lab_extra"})
            setFirstPayText(widgets_, name, "");
        return;
    }
    setFirstPayText(widgets_, "lab_price", priceCaption(pack->priceStr));
    const std::string amount = std::to_string(pack->toAmount);
    // With an extra amount, the plus sign is on the side where the extra stands: 500 shows as
    // "500+", in Arabic as "+500".
    setFirstPayText(widgets_, "lab_diamond_num",
                    !bonus                                    ? amount
                    : functionCommon::isArabLanguageVersion() ? "+" + amount
                                                              : amount + "+");
    setFirstPayText(widgets_, "lab_extra", std::to_string(pack->scalesAmount));
    // After the amount in the reading direction (before it, to its left, in
    // Arabic).
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The sign of the reading direction; it multiplies each distance from the amount, so one
    // formula serves both directions.
    const float after = arabic ? -1 : 1;
    // The distance runs from the amount's centre: half its width plus 22. An amount 80 wide at 220
    // ends at 260 and puts the gem's centre at 282; the gem is 32 wide, which leaves a gap of 6.
    if (auto* diamonds = named<plat::Label>(widgets_, "lab_diamond_num"))
        if (auto* gem = named(widgets_, "Image_16"))
            gem->setPosition(diamonds->getPositionX() + after * (diamonds->getContentSize().width / 2 + 22),
                             diamonds->getPositionY());
    auto* limit = named<plat::Label>(widgets_, "lab_limit");
    if (!limit) return;
    if (RechargeMgr::isWebRecharge(pack->id)) {
        // Beside the amount, naming the kind of web payment.
        limit->setString(
            i18nText(RechargeMgr::getBottomRechargeSort(pack->id) == 1 ? "unline_recharge" : "large_recharge_str"));
        // The limit's near edge lies 60 past the amount's edge. The gem takes 6 to 38 of that
        // room, so 22 stay free. The limit's own half width enters the sum, so its text has to be
        // set first.
        if (auto* diamonds = named<plat::Label>(widgets_, "lab_diamond_num"))
            limit->setPosition(diamonds->getPositionX() + after * (diamonds->getContentSize().width / 2 + 60 +
                                                                   limit->getContentSize().width / 2),
                               diamonds->getPositionY());
    } else {
        // Between the tier's icon and the button, as the description line
        // stands ("Лимит первой покупки" ran onto the icon).
        limit->setString(i18nText("first_xiangou"));
        // Set each time, because the same cell may have shown a web payment before, with this
        // label moved up beside the amount.
        limit->setPosition(arabic ? kWidth - kLimitX : kLimitX, 35);
        shrinkToWidth(*limit, kLimitWidth);
    }
}

// The kind set by the last refreshView decides where the tap leads. A total-recharge row without
// its activity does nothing, and the default case may pass a null pack, which buyFromScreen
// ignores.
void FirstPayCell::tapButton() {
    switch (row_.kind) {
        case WholeDefine::rechargeType::growPlan:
            ScreenRegistry::global().open(VARO_SCREEN("GrowUpPlanController"));
            return;
        case WholeDefine::rechargeType::totalRecharge:
            if (row_.totalRecharge)
                ScreenRegistry::global().open(VARO_SCREEN("RechargeActController"),
                                              {{"actID", row_.totalRecharge->actID}});
            return;
        default:
            // A bought-up row stays tappable and does nothing.
            recharge::buyFromScreen(row_.pack);
    }
}

// ---- FirstPayLayer ----

std::shared_ptr<FirstPayLayer> FirstPayLayer::create() { return plat::makeNode<FirstPayLayer>(); }

// Gives the rows in display order. The fixed packs come sorted, and tiers is read with the same
// index, so iconTiers must return an entry for each of them.
std::vector<FirstPayCell::Row> FirstPayLayer::listRows(const std::vector<RechargeMgr::RowPtr>& fixedRows) {
    std::vector<FirstPayCell::Row> rows;
    const auto sorted = recharge::sortedFixedRows(fixedRows);
    const auto tiers = recharge::iconTiers(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        rows.push_back({WholeDefine::rechargeType::normal, tiers[i], sorted[i], nullptr});
    // Both activity rows are inserted at the very front, the grow plan last. It therefore stands
    // first, the total recharge second and the packs follow; swapping the two steps would swap the
    // rows.
    if (auto act = mgr<ActivityMgr>().getRechargeAct())
        rows.insert(rows.begin(), {WholeDefine::rechargeType::totalRecharge, 6, nullptr, act});
    if (mgr<ShopMgr>().isGrowUpDataActive())
        rows.insert(rows.begin(), {WholeDefine::rechargeType::growPlan, 6, nullptr, nullptr});
    return rows;
}

// The order matters in two places: the art is loaded before the widgets that draw it, and the list
// and its timer are set up before the return for an empty pager, so that the fixed packs show even
// without special ones.
void FirstPayLayer::init() {
    setName("FirstPayLayer");
    setTitle(i18nText("recharge_title"));
    mgr<ResLoadMgr>().loadUITexturePacker(kFirstPayArt);
    // The callback holds a bare this, so the subscription is kept in credit_ and cancelled in
    // onCleanup.
    credit_ = mgr<RechargeMgr>().addEventListener<RechargeMgr::RefreshRechargePerson>([this] { successCallback(); });
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);

    plat::ui::PageView::Params params;
    const float pagerBottom = win.height - 459;
    params.viewRect = plat::Rect((win.width - FirstPay::kWidth) / 2, pagerBottom, FirstPay::kWidth, FirstPay::kHeight);
    params.bCirc = true;
    auto pager = plat::ui::PageView::create(params);
    pager->setName("pageview");
    pager_ = pager.get();
    addChild(pager, 1);

    auto border = plat::Node::create();
    border->setName("img_ad_border");
    border->setVisible(false);
    const plat::Vec2 mid{win.width / 2, pagerBottom + FirstPay::kHeight / 2};
    struct Edge {
        const char* image;
        plat::Vec2 at;
        plat::Size size;
    } edges[] = {{"img_ad_up.png", {mid.x, mid.y + 397.f / 2}, {640, 8}},
                 {"img_ad_down.png", {mid.x, mid.y - 397.f / 2}, {640, 8}},
                 {"img_ad_left.png", {mid.x - 320, mid.y}, {8, 397}},
                 {"img_ad_right.png", {mid.x + 320, mid.y}, {8, 397}}};
    for (const auto& e : edges) {
        auto image = plat::ui::ImageView::create(e.image);
        image->setContentSize(e.size);
        image->setPosition(e.at.x, e.at.y);
        border->addChild(image);
    }
    border_ = border.get();
    addChild(border, 2);

    auto list = plat::ui::ListView::create({win.width, win.height - 457});
    list->setName("list_recharge");
    list->setPosition(0, 0);
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);

    border_->setVisible(true);
    refreshBottomRecharge(mgr<RechargeMgr>().getBottomRechargeData());
    timer_ = schedule([this](double) { update(); }, 1.0);
    pagePacks_ = mgr<RechargeMgr>().getTopRechargeData();
    // Without special packs there is no title, holder or dot strip. refreshTopRecharge adds no
    // holders either, so packs that arrive later show when the screen is made again.
    if (pagePacks_.empty()) return;
    const auto& first = pagePacks_.front();
    auto title = factory::newLabel(eventName(first->timeInfo ? first->timeInfo->activityID : 0), 28, look::kGold);
    title->setName("lab_pager_title");
    title->setPosition(win.width / 2, win.height - 133);
    pagerTitle_ = title.get();
    addChild(title, 3);
    for (size_t i = 0; i < pagePacks_.size(); ++i) {
        auto holder = plat::ui::Layout::create();
        holder->setName("page_" + std::to_string(i + 1));
        holder->setContentSize({FirstPay::kWidth, FirstPay::kHeight});
        holders_.push_back(holder.get());
        pager->addItem(holder);
    }
    // Sized before the first fill, since asynAddSpecialItem writes by index and onTouchPage reads
    // null as not built.
    panels_.assign(pagePacks_.size(), nullptr);
    pager->reload(1);
    pager->onTouch(plat::weakly(
        this, [](FirstPayLayer& s, plat::ui::PageView&, const plat::ui::PageView::Event&) { s.onTouchPage(); }));
    // Called directly once so that the first page is there at once; the rest follow one per 0.1
    // seconds. With 5 packs, four ticks build the other pages and the fifth ends the timer.
    asynAddSpecialItem();
    // The chain runs on the border, so it ends with the screen.
    fill_ = border_->schedule([this](double) { asynAddSpecialItem(); }, 0.1);
    addDotLayer();
}

// Builds one page per call, which spreads the cost over several frames. The pack is read from
// pagePacks_ only now, so a refresh that came before this page was built is already in it.
void FirstPayLayer::asynAddSpecialItem() {
    if (nextPage_ >= holders_.size() || nextPage_ >= pagePacks_.size()) {
        fill_.cancel();
        return;
    }
    const size_t i = nextPage_++;
    auto page = FirstPay::create(pagePacks_[i]);
    page->setContentSize({FirstPay::kWidth, FirstPay::kHeight});
    panels_[i] = page.get();
    holders_[i]->addChild(page);
}

// Replaces the whole strip, as the number of pages may have changed. dots_ and marker_ point to
// children of the old strip, so they are reset along with it.
void FirstPayLayer::addDotLayer() {
    if (dotStrip_) dotStrip_->removeFromParent();
    dots_.clear();
    marker_ = nullptr;
    const plat::Size win = plat::Director::shared().getWinSize();
    // Each dot has 30 units: 4 pages give a strip 120 wide, placed at 260 in a window 640 wide.
    const float width = 30.f * float(holders_.size());
    auto strip = plat::Node::create();
    strip->setName("dot_strip");
    strip->setContentSize({width, 30});
    strip->setPosition((win.width - width) / 2, win.height - 458);
    dotStrip_ = strip.get();
    addChild(strip, 100);
    for (size_t i = 0; i < holders_.size(); ++i) {
        auto dot = plat::ui::ImageView::create("#icon_dot_gray1.png");
        dot->setName("img_dot_" + std::to_string(i + 1));
        dot->setScale(0.7f);
        dot->setPosition(width / 2 + look::pageDotOffset(int(i + 1), int(holders_.size()), 30), 15);
        strip->addChild(dot);
        dots_.push_back(dot.get());
    }
    // With no pages the strip stays empty and without a marker. Leaving here also keeps the clamp
    // below valid, as its upper bound would otherwise be 0, under its lower bound of 1.
    if (dots_.empty()) {
        marked_ = 0;
        return;
    }
    auto red = plat::ui::ImageView::create("#icon_dot_red1.png");
    red->setName("img_dot_red");
    red->setScale(0.7f);
    marker_ = red.get();
    strip->addChild(red, 1);
    markPage(std::clamp(pager_ ? pager_->getCurPageIdx() : 1, 1, int(dots_.size())));
}

// Pages count from 1 and dots_ from 0. A page out of range, or a strip without a marker, leaves
// everything as it is.
void FirstPayLayer::markPage(int page) {
    if (!marker_ || page < 1 || page > int(dots_.size())) return;
    marked_ = page;
    marker_->setPosition(dots_[size_t(page - 1)]->getPosition());
}

void FirstPayLayer::onTouchPage() {
    if (!pager_) return;
    const int page = pager_->getCurPageIdx();
    if (page < 1 || page > int(panels_.size())) return;
    auto* panel = panels_[size_t(page - 1)];
    if (!panel) return;  // not built yet: the title and the marker stay
    // The title is taken from the built panel's activity, so it names the pack that the page
    // really shows.
    if (pagerTitle_) pagerTitle_->setString(eventName(panel->getActivityID()));
    markPage(page);
}

// Keeps the existing cells and refreshes them by position, adding or removing only at the end, so
// the list is not rebuilt on each refresh. The gap strip is added only while there are no cells;
// clearing the list first keeps it from appearing twice.
void FirstPayLayer::refreshBottomRecharge(const std::vector<RechargeMgr::RowPtr>& fixedRows) {
    if (cells_.empty()) {
        list_->removeAllItems();
        auto strip = plat::ui::Layout::create();
        strip->setName("list_top_gap");
        strip->setContentSize({FirstPayCell::kWidth, 5});
        list_->pushBackCustomItem(strip);
    }
    const auto rows = listRows(fixedRows);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= cells_.size()) {
            // Only the tier matters for a new cell; the refreshView call below gives it the real
            // row.
            auto cell = FirstPayCell::create({WholeDefine::rechargeType::normal, rows[i].tier, nullptr, nullptr});
            cells_.push_back(cell.get());
            list_->pushBackCustomItem(cell);
        }
        cells_[i]->refreshView(rows[i]);
    }
    while (cells_.size() > rows.size()) {
        // The index is asked from the list because the gap strip comes first there, which puts a
        // cell's place one after its index in cells_. The cell leaves the list before its pointer
        // is dropped.
        list_->removeItem(list_->getIndex(cells_.back()));
        cells_.pop_back();
    }
    list_->doLayout();
}

// Refreshes the pages that still have a pack and drops those at the end that have none; it does
// not add pages. With 4 holders and 3 packs, keep ends at 3, the fourth holder goes and all three
// vectors shrink to 3.
void FirstPayLayer::refreshTopRecharge() {
    const auto packs = mgr<RechargeMgr>().getTopRechargeData();
    size_t keep = 0;
    while (keep < holders_.size() && keep < packs.size()) {
        if (panels_[keep]) panels_[keep]->refreshView(packs[keep]);
        // Updated for pages not built yet too, so that the fill timer makes them from the new
        // pack.
        pagePacks_[keep] = packs[keep];
        ++keep;
    }
    if (keep == holders_.size()) return;
    for (size_t i = keep; i < holders_.size(); ++i) pager_->removeItem(holders_[i]);
    holders_.resize(keep);
    panels_.resize(keep);
    pagePacks_.resize(keep);
    // Keeps the fill position within the shortened vectors.
    nextPage_ = std::min(nextPage_, keep);
    // If the page on show was dropped, the last remaining one takes its place, such as 3 instead
    // of 4. With no pages left the bound stays at 1, since std::clamp needs its upper bound not to
    // be below the lower.
    pager_->reload(std::clamp(pager_->getCurPageIdx(), 1, std::max<int>(1, int(keep))));
}

// The dots come last because their number follows holders_, which refreshTopRecharge may have
// shortened. An existing strip is rebuilt even with no holders left, which clears its old dots.
void FirstPayLayer::successCallback() {
    refreshBottomRecharge(mgr<RechargeMgr>().getBottomRechargeData());
    refreshTopRecharge();
    if (!holders_.empty() || dotStrip_) addDotLayer();
}

// Runs once a second from timer_ and skips pages not built yet.
void FirstPayLayer::update() {
    for (auto* panel : panels_)
        if (panel) panel->refershTime();
}

// Both timers and the subscription call back into this object, so they are cancelled before the
// base class cleans up. The art loaded in init is given back here.
void FirstPayLayer::onCleanup() {
    timer_.cancel();
    fill_.cancel();
    credit_.cancel();
    mgr<ResLoadMgr>().unloadUITexturePacker(kFirstPayArt);
    SimpleControllerBase::onCleanup();
}

namespace {
// A constant at namespace scope, so the screen is registered during static initialisation and can
// be opened by its name. The record passed on opening is not used.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"FirstPayLayer", ScreenKind::Screen,
                                                        [](const plat::Record&) { return FirstPayLayer::create(); },
                                                        ScreenOptions().delay(3)};
}  // namespace

}  // namespace varo
