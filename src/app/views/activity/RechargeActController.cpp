/*
 * Shows one recharge event in two lists under a tab bar, details and ranking. The opening builds
 * the detail rows from the tier list of that moment, and refresh() then writes the amounts, the
 * fill and the button states into those widgets, again whenever the activity manager reports a
 * change. Two timers run beside it, one adding reward icons tier by tier and one counting down.
 * The ranking is asked for at once but laid out when both its answer has come and its tab is open.
 * Widgets are kept as bare pointers, so building must come before refreshing.
 */
#include "app/views/activity/RechargeActController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/award/ObjetcItem.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/activity/ActivityLayers/ActivityRankLayer.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
namespace rl = WholeDefine::RankingListType;

constexpr float kRechargeRowWidth = 620, kRechargeBarWidth = 540;
constexpr float kRechargeIconGap = 112, kRechargeIconScale = 0.8f;
// Five icons fill a line: they start at 30, 142, 254, 366 and 478 in a row 620 wide.
constexpr size_t kRechargeIconsPerRow = 5;

bool rechargeArabic() { return functionCommon::isArabLanguageVersion(); }

std::shared_ptr<plat::ui::Layout> rechargeHolder(const std::string& name, float height) {
    auto holder = plat::ui::Layout::create();
    holder->setName(name);
    holder->setContentSize({kRechargeRowWidth, height});
    return holder;
}
}  // namespace

std::shared_ptr<RechargeActController> RechargeActController::create(const activity::Entry& entry) {
    return plat::makeNode<RechargeActController>(entry);
}

void RechargeActController::init(const activity::Entry& entry) {
    entry_ = entry;
    setName("RechargeActController");
    setTitle(i18nText("recharge_activity_str"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The handle is the screen's own: it ends with the screen.
    rankingHandle_ = mgr<RankingMgr>().addModuleEventListener(
        [this](const RankingMgr::RankingChanged& e) { onRanking(e.rankingType); });
    // The wait sign goes up before the request, and onRanking() takes it down. The listener is
    // already in place, so an early answer is not missed; tab_ is still 1 at that point, so such
    // an answer is stored without touching rank_, which does not exist yet.
    WaitingView::startWaiting();
    mgr<RankingMgr>().ReqActivityRankingList(rl::RL_SOLO_EVENT, {0, 10}, entry_.actID);

    // The bar hangs from the title bar's lower edge, the lists fill what is
    // left below it: the bar's art is taller than a tab.
    auto bar = TabBarTwoBtnLayer::create();
    // Anchored by its upper left corner, so the y below is the bar's top edge and the bar grows
    // downwards whatever its height.
    bar->setAnchorPoint({0, 1});
    bar->setPosition(0, win.height - look::kTitleBarHeight);
    bar_ = bar.get();
    addChild(bar, 3);
    const float listHeight = win.height - look::kTitleBarHeight - bar->getContentSize().height;
    // Both lists take the same place and size; selectTab() shows one and hides the other.
    for (int tab = 1; tab <= 2; ++tab) {
        auto list = plat::ui::ListView::create({win.width, listHeight});
        list->setName(tab == 1 ? "list_details" : "list_rank");
        list->setGravity(plat::ui::ListView::Gravity::Center);
        (tab == 1 ? details_ : rank_) = list.get();
        addChild(list, 1);
    }
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("details");
    titles.title[1] = i18nText("rank_event_reward");
    // One listener serves both buttons and tells them apart by address: the right one is tab 2,
    // anything else tab 1.
    titles.listener = plat::weakly(this, [](RechargeActController& self, plat::ui::Widget& button) {
        self.selectTab(&button == self.bar_->rightButton() ? 2 : 1);
    });
    bar_->setTitle(titles);
    // The order matters: refresh() writes through desc_, amount_, fill_ and countDown_, which
    // buildDetails() sets, and its tick() may cancel the countdown that buildDetails() starts.
    buildDetails();
    selectTab(1);
    refreshHandle_ = mgr<ActivityMgr>().addEventListener<ActivityMgr::TotalRechargeRefresh>([this] { refresh(); });
    refresh();
}

// Lays out the parts that stay for the screen's life. Their number follows the tier list as it is
// now; later changes reach the existing widgets through refresh() and add no rows.
void RechargeActController::buildDetails() {
    auto& events = mgr<ActivityMgr>();
    const auto tiers = events.GetRewardList(entry_.actID);
    const bool arab = rechargeArabic();
    const auto align = arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;

    // The head.
    auto head = rechargeHolder("panel_head", 130);
    auto goal = plat::ui::Layout::create();
    goal->setName("panel_goal_num");
    goal->setVisible(false);
    head->addChild(goal);
    auto countDown = factory::newLabel(
        i18nText("remaining_time", {{"time", functionCommon::getTimeStringBySeconds(0)}}), 24, macros::COLOR_GREEN);
    countDown->setName("lab_countDown");
    countDown->setPosition(kRechargeRowWidth / 2, 100);
    countDown_ = countDown.get();
    head->addChild(countDown);
    auto desc = WindowParts::label(" ", 22, plat::colors::White, align, {kRechargeRowWidth - 40, 0});
    desc->setName("lab_desc");
    desc->setPosition(kRechargeRowWidth / 2, 45);
    desc_ = desc.get();
    head->addChild(desc);
    details_->pushBackCustomItem(head);

    // The amount.
    auto amountRow = rechargeHolder("panel_amount", 50);
    auto amount = factory::newLabel("", 24, macros::COLOR_YELLOW);
    amount->setName("lab_had_recharge");
    amount->setPosition(kRechargeRowWidth / 2, 25);
    amount_ = amount.get();
    amountRow->addChild(amount);
    details_->pushBackCustomItem(amountRow);

    // The bar over the tiers.
    auto barRow = rechargeHolder("panel_bar", 110);
    const float x0 = (kRechargeRowWidth - kRechargeBarWidth) / 2, y = 55;
    // The back and the fill are stretched in nine slices: their small
    // pictures scaled whole to the bar drew their rounded ends as smears.
    auto back = WindowParts::stretched("vipexp_barbg_1.png", {kRechargeBarWidth + 8, 30});
    back->setName("img_bar_bg");
    back->setPosition(kRechargeRowWidth / 2, y);
    barRow->addChild(back, 0);
    // Starts with no width and is anchored at its left middle, so refresh() makes it grow from x0
    // by changing the width alone.
    auto fill = WindowParts::stretched("hero_exp_1.png", {0, 22});
    fill->setName("img_bar_fill");
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(x0, y);
    fill_ = fill.get();
    barRow->addChild(fill, 1);
    auto zero = factory::newLabel("$0", 18, plat::colors::White);
    zero->setName("lab_tier_0");
    zero->setPosition(x0, y - 32);
    barRow->addChild(zero, 2);
    const size_t n = tiers.size();
    for (size_t i = 0; i < n; ++i) {
        // Tiers stand at equal steps, whatever their amounts, the last one at the bar's end. With
        // three tiers and x0 = 40 they are at 220, 400 and 580. With no tiers the loop does not
        // run, so nothing is divided by zero.
        const float x = x0 + kRechargeBarWidth * float(i + 1) / float(n);
        auto label = factory::newLabel("$" + std::to_string(tiers[i].activation), 18, plat::colors::White);
        label->setName("lab_tier_" + std::to_string(i + 1));
        label->setPosition(x, y - 32);
        barRow->addChild(label, 2);
        auto gift = plat::ui::ImageView::create("icon_gift_box.png");
        gift->setName("img_gift_" + std::to_string(i + 1));
        gift->setContentSize({36, 36});
        gift->setPosition(x, y + 36);
        barRow->addChild(gift, 2);
        // The last tier is the bar's own end and needs no divider.
        if (i + 1 < n) {
            auto divider = plat::ui::ImageView::create("icon_percent_div.png");
            divider->setContentSize({4, 22});
            divider->setPosition(x, y);
            barRow->addChild(divider, 2);
        }
    }
    // The tiers follow the reading direction: $0 and the fill's start at
    // the right in Arabic, as the rows below are.
    functionCommon::mirrorRowForArabic(*barRow);
    details_->pushBackCustomItem(barRow);

    auto titleRow = rechargeHolder("panel_reward_title", 50);
    auto title = factory::newLabel(i18nText("task_reward"), 26, macros::COLOR_YELLOW);
    title->setName("lab_reward_title");
    title->setPosition(kRechargeRowWidth / 2, 25);
    titleRow->addChild(title);
    details_->pushBackCustomItem(titleRow);

    // One row a tier; its icons come 0.1 s apart, a tier at a time.
    for (size_t i = 0; i < n; ++i) {
        // Rounds up to whole lines of five and keeps at least one. Six rewards give (6 + 4) / 5 =
        // 2 lines and a height of 310; no rewards still give one line and 200.
        const size_t lines =
            std::max<size_t>(1, (tiers[i].reward.size() + kRechargeIconsPerRow - 1) / kRechargeIconsPerRow);
        const float height = 90 + float(lines) * 110;
        auto row = rechargeHolder("panel_tier_" + std::to_string(i + 1), height);
        auto bg = WindowParts::stretched("#cell_l_bk_2.png", {kRechargeRowWidth, height - 6});
        bg->setName("img_tier_bg");
        bg->setPosition(kRechargeRowWidth / 2, height / 2);
        row->addChild(bg, 0);
        auto text = WindowParts::label(i18nText("buy_diamond_reward", {{"num", tiers[i].activation}}), 24,
                                       plat::colors::White, align, {380, 0});
        text->setName("lab_tier");
        // Arabic swaps the two ends of the row: the text goes from 210 to 410 and the button from
        // 520 to 100.
        text->setPosition(arab ? kRechargeRowWidth - 210 : 210, height - 40);
        row->addChild(text, 1);
        auto button = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                          "#button_confirm_disabled_1.png", i18nText("recharge_title"));
        button->setName("btn_recharge");
        button->setButtonSize(160, 60);
        button->setTitleFontSize(functionCommon::isRussiaLanguageVersion() ? 14 : 20);
        button->setPosition(arab ? 100 : kRechargeRowWidth - 100, height - 40);
        // Every tier's button has the same handler and passes no tier number: it leads to the
        // purchase screen and claims nothing itself.
        button->onButtonClicked(
            plat::weakly(this, [](RechargeActController& self, ButtonEvent&) { self.tierButton(); }));
        buttons_.push_back(button.get());
        row->addChild(button, 2);
        // Kept in tier order, as buttons_ is, because the icon timer and refresh() match rows to
        // tiers by index alone.
        iconHolders_.push_back(row.get());
        details_->pushBackCustomItem(row);
    }
    details_->doLayout();
    iconTimer_ = schedule([this](double) { addIconsOfNextTier(); }, 0.1);
    countdown_ = schedule([this](double) { tick(); }, 1.0);
}

// Fills one row a call. The tier list is read afresh each time and may have become shorter than
// the rows, so both lengths are checked before indexing. The timer ends on the call after the last
// row: with three tiers, on the fourth.
void RechargeActController::addIconsOfNextTier() {
    const auto tiers = mgr<ActivityMgr>().GetRewardList(entry_.actID);
    if (iconsAdded_ >= iconHolders_.size() || iconsAdded_ >= tiers.size()) {
        iconTimer_.cancel();
        return;
    }
    const size_t t = iconsAdded_++;
    auto* row = iconHolders_[t];
    const bool arab = rechargeArabic();
    const float height = row->getContentSize().height;
    for (size_t i = 0; i < tiers[t].reward.size(); ++i) {
        ObjetcItemParam p;
        p.itemKey = tiers[t].reward[i].key;
        p.itemCount = tiers[t].reward[i].value;
        p.isClickPopDetail = true;
        p.isSetLableCount = true;
        auto icon = ObjetcItem::create(p);
        icon->setName("item_reward_" + std::to_string(i + 1));
        icon->setScale(kRechargeIconScale);
        // The position needs the width as drawn, after scaling; in Arabic it is taken off as well,
        // since the icon is placed by its left edge.
        const float w = icon->getContentSize().width * kRechargeIconScale;
        const float x = 30 + float(i % kRechargeIconsPerRow) * kRechargeIconGap;
        // Lines fill from the top, and the last one always ends up at 30. In a row of two lines,
        // 310 high, the first is at 310 - 90 - 110 + 30 = 140 and the second at 30.
        const float y = height - 90 - float(i / kRechargeIconsPerRow + 1) * 110 + 30;
        // Icons stand on their lower left corner; Arabic mirrors their order.
        icon->setPosition(arab ? kRechargeRowWidth - x - w : x, y);
        row->addChild(icon, 1);
    }
}

// Called by the one-second timer and by refresh(). The text is written before the timer is
// cancelled, so the final value stays on the screen.
void RechargeActController::tick() {
    const int64_t left = mgr<ActivityMgr>().getRemainTimeByID(entry_.actID);
    countDown_->setString(i18nText("remaining_time", {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
    if (left <= 0) countdown_.cancel();
}

void RechargeActController::refresh() {
    auto& events = mgr<ActivityMgr>();
    const auto tiers = events.GetRewardList(entry_.actID);
    const int64_t a = events.GetActivation(entry_.actID);
    // Without tiers there is neither a next goal nor a finished ladder, so the text is left as it
    // was.
    if (!tiers.empty()) {
        std::optional<int64_t> next;
        // Takes the first tier above the amount, which is the nearest one as long as the tiers
        // rise. With tiers of 10, 50 and 100 and an amount of 30, the next is 50 and 20 are
        // needed. An amount of exactly 50 counts as reached, and 100 is next.
        for (const auto& t : tiers)
            if (t.activation > a) {
                next = t.activation;
                break;
            }
        desc_->setString(next ? i18nText("total_recharge_desc", {{"num", *next - a}})
                              : i18nText("total_recharge_get_all_reward"));
    }
    amount_->setString(i18nText("had_recharge_str", {{"num", a}}));
    std::vector<int64_t> thresholds;
    for (const auto& t : tiers) thresholds.push_back(t.activation);
    percent_ = activity::progressPercent(thresholds, a);
    // The percentage is applied to the full width: 50 gives 270 of 540 points. The height repeats
    // the 22 the fill was built with.
    fill_->setContentSize({float(kRechargeBarWidth * percent_ / 100), 22});
    // Tiers beyond the rows built at opening get none.
    for (size_t i = 0; i < buttons_.size() && i < tiers.size(); ++i) {
        // Text and enabled state are both set on every pass, so a button follows the current list
        // in either direction.
        const bool claimed = tiers[i].IsClaimed;
        buttons_[i]->setButtonLabelString(i18nText(claimed ? "bonus_have_got_reward" : "recharge_title"));
        buttons_[i]->setButtonEnabled(!claimed);
    }
    tick();
}

// Avoids stacking a second purchase screen: when none is open one is pushed, otherwise this screen
// steps back.
void RechargeActController::tierButton() {
    if (!functionCommon::getLayerIsOpend(kPurchaseKey)) {
        navigator().pushViewController(VARO_SCREEN("FirstPayLayer"), {{"keys", kPurchaseKey}}, false);
        return;
    }
    // Opened from the purchase screen: back to it.
    if (auto* stack = navigationController()) stack->popViewControllerAnimated(false);
}

// Any number other than 2 means tab 1. Opening tab 2 tries to build the ranking each time, which
// does nothing until the answer is there.
void RechargeActController::selectTab(int tab) {
    tab_ = tab == 2 ? 2 : 1;
    details_->setVisible(tab_ == 1);
    rank_->setVisible(tab_ == 2);
    if (tab_ == 2) buildRank();
}

void RechargeActController::onRanking(int64_t key) {
    if (key != entry_.actID) return;  // another event's ranking
    const auto& ranking = mgr<RankingMgr>();
    // Looked up by the event alone first, then together with the ranking type. If neither finds a
    // record, an empty list is stored, so that ranking_ has a value and the tab can still be
    // built.
    const auto* record = ranking.GetRankList(entry_.actID);
    if (!record) record = ranking.GetRankList(entry_.actID, rl::RL_SOLO_EVENT);
    ranking_ = record ? *record : RankCmd::RankingList{};
    Feedback::stopWaiting();
    if (tab_ == 2) buildRank();
}

void RechargeActController::buildRank() {
    // Runs from both selectTab() and onRanking(), whichever comes second doing the work. The flag
    // keeps the layer from being added twice; a ranking that comes later replaces ranking_ but not
    // the layer already shown.
    if (rankBuilt_ || !ranking_) return;
    rankBuilt_ = true;
    rank_->pushBackCustomItem(ActivityRankLayer::create(rl::RL_SOLO_EVENT, *ranking_));
    rank_->doLayout();
}

void RechargeActController::onCleanup() {
    // The timers and listeners hold a bare this, unlike the button callbacks made with weakly, so
    // they are ended before the base class cleans up.
    iconTimer_.cancel();
    countdown_.cancel();
    refreshHandle_.cancel();
    rankingHandle_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {actID, titleID, actType, isRechargeAct}; the demo shows the demo
// account's total recharge 9002.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RechargeActController", ScreenKind::Screen,
    [](const plat::Record& args) { return RechargeActController::create(activity::entryOfArgs(args)); },
    ScreenOptions().demo(R"({"actID": 9002, "titleID": 157, "actType": 10, "isRechargeAct": true})").delay(3)};
}  // namespace

}  // namespace varo
