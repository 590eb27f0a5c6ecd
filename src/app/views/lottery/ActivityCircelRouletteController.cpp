/*
 * Runs the lucky-draw wheel and its two popups as views on the data of TurnTableMgr. A tap checks
 * the price, locks the buttons and sends a request; the manager's change event then reaches fill,
 * which redraws the changed prizes and, for a draw's answer, starts the spin. A timer as long as
 * the rotation ends the turn, opens the prize window and unlocks the buttons. Leaving the screen
 * in mid-turn opens that window from onCleanup instead. The record window turns the manager's
 * lists into rows and adds them page by page.
 */
#include "app/views/lottery/ActivityCircelRouletteController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/views/lottery/LotteryRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr const char* kTurntableSheet = "slotmachine";
constexpr float kTurntableRadius = 200;
constexpr int64_t kTurntableRanking = WholeDefine::RankingListType::RL_LuckyDraw_Count;
}  // namespace

std::shared_ptr<ActivityCircelRouletteController> ActivityCircelRouletteController::create() {
    return plat::makeNode<ActivityCircelRouletteController>();
}

void ActivityCircelRouletteController::init() {
    setName("ActivityCircelRouletteController");
    setTitle(i18nText("lucky_circle_roulette"));
    mgr<ResLoadMgr>().loadUITexturePacker(kTurntableSheet);
    // Remembers the load, so that onCleanup unloads the sheet once.
    sheet_ = true;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    lottery::putLabel(*this, &widgets_, "lab_bonus", i18nText("cur_pool_money"), 22, look::kGold,
                      {win.width / 4, top - 30});
    lottery::putLabel(*this, &widgets_, "lab_bonus_num", "", 22, look::kGold, {win.width / 4, top - 60});
    lottery::putLabel(*this, &widgets_, "lab_happy_coin_num", "", 22, plat::colors::White,
                      {win.width * 3 / 4, top - 30});
    lottery::putLabel(*this, &widgets_, "lab_double_reward_info", "", 20, plat::colors::White,
                      {win.width * 3 / 4, top - 60}, 280);
    lottery::putLabel(*this, &widgets_, "lab_top_ten", "", 20, plat::colors::White, {win.width / 2, top - 95});
    // Stays hidden until a ranking answer gives the player a rank above 0.
    widgets_.require("lab_top_ten").setVisible(false);
    const plat::Vec2 centre{win.width / 2, top - 130 - kTurntableRadius};
    auto wheel = plat::Node::create();
    wheel->setName("panel_circle");
    wheel->setPosition(centre);
    wheel_ = wheel.get();
    addChild(wheel, 1);
    // One slot more than there are places: slot 0 stays null, so that a place number from 1 is the
    // index itself.
    cells_.assign(size_t(lottery::kCirclePlaces) + 1, nullptr);
    for (int64_t i = 1; i <= lottery::kCirclePlaces; ++i) {
        auto cell = plat::Node::create();
        cell->setName("panel_reward_" + std::to_string(i));
        // Place 1 has angle 0 and sits at the top, at (0, 200) from the wheel's centre. With sine
        // for x and cosine for y the places run clockwise from there, one kCirclePlaceDegrees
        // apart.
        const double angle = double(i - 1) * lottery::kCirclePlaceDegrees * M_PI / 180;
        cell->setPosition(float(kTurntableRadius * std::sin(angle)), float(kTurntableRadius * std::cos(angle)));
        cells_[size_t(i)] = cell.get();
        wheel->addChild(cell);
    }
    auto lamp = plat::ui::ImageView::create("img_top_bulb.png");
    lamp->setName("img_top_blub");
    lamp->setContentSize({60, 60});
    lamp->setPosition(centre);
    lamp->setOpacity(0);
    addChild(lamp, 2);
    widgets_.put("img_top_blub", *lamp);
    struct Button {
        const char* name;
        std::string title;
        plat::Vec2 at;
    };
    const float row1 = 190, row2 = 70;
    for (const Button& b : {Button{"btn_start", i18nText("lottery_one_time"), {win.width / 4, row1}},
                            Button{"btn_lottery_ten", i18nText("lottery_ten_times"), {win.width * 3 / 4, row1}},
                            Button{"btn_refresh", i18nText("task_refresh"), {win.width / 4, row2}},
                            Button{"btn_record", i18nText("personal_lottery_record"), {win.width * 3 / 4, row2}}}) {
        auto button = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, b.title);
        button->setName(b.name);
        button->setButtonSize(240, 64);
        button->setPosition(b.at);
        // The callback keeps its own copy of the name, since b refers to an element of a list that
        // is gone after the loop.
        const std::string name = b.name;
        button->onButtonClicked(plat::weakly(this, [name](ActivityCircelRouletteController& self, ButtonEvent&) {
            if (name == "btn_start") self.tapDraw(1);
            if (name == "btn_lottery_ten") self.tapDraw(10);
            if (name == "btn_refresh") self.tapRefresh();
            if (name == "btn_record") self.tapRecord();
        }));
        addChild(button, 3);
        widgets_.put(b.name, *button);
    }
    lottery::putLabel(*this, &widgets_, "lab_once_cost", "", 20, look::kGold, {win.width / 4, row1 - 45});
    lottery::putLabel(*this, &widgets_, "lab_lottery_ten_cost", "", 20, look::kGold, {win.width * 3 / 4, row1 - 45});
    lottery::putLabel(*this, &widgets_, "lab_refresh_cost", "", 20, look::kGold, {win.width / 4, row2 - 45});
    lottery::putLabel(*this, &widgets_, "lab_time", "", 20, plat::colors::White, {win.width * 3 / 4, row2 - 45});

    auto& turntable = mgr<TurnTableMgr>();
    // These listeners hold a bare this, which is why onCleanup has to empty listening_. Only a
    // draw's answer makes fill start the wheel.
    listening_ += turntable.addEventListener(
        [this](const TurnTableMgr::TurnTableChanged& e) { fill(e.answer == TurnTableMgr::Answer::Draw); });
    // While the wheel turns, a refusal is ignored: the running turn clears the flag and unlocks
    // the buttons when it ends.
    listening_ += turntable.addEventListener([this](const TurnTableMgr::TurnTableRefused&) {
        if (turning_) return;
        // A refused draw or refresh: the buttons act again, the wheel stands.
        CircelRouletteController::isCircleRuning = false;
        canTouch_ = true;
    });
    // Answers for other rankings arrive here too and are skipped. A missing list or a rank of 0
    // hides the label.
    listening_ += mgr<RankingMgr>().addModuleEventListener([this](const RankingMgr::RankingChanged& e) {
        if (e.rankingType != kTurntableRanking) return;
        const auto* list = mgr<RankingMgr>().GetRankList(kTurntableRanking);
        auto& top = widgets_.require<plat::Label>("lab_top_ten");
        top.setVisible(list && list->myRanking > 0);
        if (list && list->myRanking > 0) top.setString(std::to_string(list->myRanking));
    });
    // Asked only after the listener is in place, so that the answer is heard.
    mgr<RankingMgr>().ReqRankingList(kTurntableRanking);
    // Shows what the manager already holds and unlocks the buttons, as canTouch_ starts out false.
    fill(false);
}

// Brings the whole screen in line with the manager's data. It runs once from init and again on
// each change event, so every step has to bear repeating.
void ActivityCircelRouletteController::fill(bool drawReply) {
    auto& turntable = mgr<TurnTableMgr>();
    const auto& data = turntable.getTurnTableData();
    redrawn_ = 0;
    for (size_t i = 0; i < data.drawList.size() && i < size_t(lottery::kCirclePlaces); ++i) {
        const bool first = !oldRewardList_;
        // A cell is rebuilt only when its prize differs from the one shown before. If an answer
        // changes places 3 and 7 alone, two cells are rebuilt and redrawn_ ends at 2; the first
        // fill rebuilds a cell for each prize in the list.
        if (!first && i < oldRewardList_->size() && (*oldRewardList_)[i] == data.drawList[i]) continue;
        auto* cell = cells_[i + 1];
        cell->removeAllChildren();
        if (auto icon = itemicon::createItemLayer(data.drawList[i].key, data.drawList[i].value, true).layer) {
            const plat::Size size = icon->getContentSize();
            icon->setScale(0.7f);
            // Half of the 0.7 scale centres the icon on its cell: an icon 100 wide is drawn 70
            // wide and moved 35 to the left.
            icon->setPosition(-size.width * 0.35f, -size.height * 0.35f);
            cell->addChild(icon);
        }
        ++redrawn_;
    }
    // On the first fill the wheel has not turned yet, so place 1 is at the top.
    if (!oldRewardList_) nowIndex_ = 1;
    oldRewardList_ = data.drawList;
    const int64_t coins = mgr<PlayerMgr>().GetGoodsCount(objectCateID::HAPPY_COIN);
    widgets_.require<plat::Label>("lab_bonus_num").setString(std::to_string(data.totlePrize));
    widgets_.require<plat::Label>("lab_refresh_cost").setString(std::to_string(data.RefreshCoin));
    widgets_.require<plat::Label>("lab_happy_coin_num")
        .setString(DescriptionLT::GetName(objectCateID::HAPPY_COIN) + ": " + std::to_string(coins));
    // The same call with the same inputs prices the draw in tapDraw, so the labels and the charge
    // agree as long as the coins do not change in between.
    const auto one = lottery::turntablePrice(1, coins, data.OneCostCoin, data.OneCostGold);
    const auto ten = lottery::turntablePrice(10, coins, data.OneCostCoin, data.OneCostGold);
    auto priceText = [](const lottery::DrawPrice& p) {
        return (p.coins ? DescriptionLT::GetName(objectCateID::HAPPY_COIN)
                        : DescriptionLT::GetName(objectCateID::GOLD)) +
               " " + std::to_string(p.price);
    };
    widgets_.require<plat::Label>("lab_once_cost").setString(priceText(one));
    widgets_.require<plat::Label>("lab_lottery_ten_cost").setString(priceText(ten));
    const auto line = lottery::turntableDoubleLine(data.count);
    widgets_.require<plat::Label>("lab_double_reward_info").setString(i18nText(line.key, {{"count", line.count}}));
    auto countdown = [this] {
        widgets_.require<plat::Label>("lab_time")
            .setString(i18nText(
                "lottery_refresh_cool_down",
                {{"time", functionCommon::getTimeStringBySeconds(double(mgr<TurnTableMgr>().getRefreshTime()))}}));
    };
    countdown();
    // Held in tick_, so a later fill replaces the countdown instead of running a second one beside
    // it.
    tick_ = schedule([countdown](double) { countdown(); }, 1);
    // A draw's answer keeps the buttons locked until turnEnded. Any other change unlocks them,
    // except during a turn, whose lock must last until the wheel stands.
    if (drawReply) {
        spin();
    } else if (!turning_) {
        canTouch_ = true;
    }
}

// Asks for the given number of draws. The prizes come back later through the change event, and a
// refusal through the listener in init that undoes the lock.
void ActivityCircelRouletteController::tapDraw(int64_t draws) {
    if (!canTouch_) return;
    const auto& data = mgr<TurnTableMgr>().getTurnTableData();
    const int64_t coins = mgr<PlayerMgr>().GetGoodsCount(objectCateID::HAPPY_COIN);
    // The coins pay the draws' coin price, else the diamonds their diamond price.
    const auto price = lottery::turntablePrice(draws, coins, data.OneCostCoin, data.OneCostGold);
    // Too few diamonds end the tap before the flag and the lock are set, so there is nothing to
    // undo.
    if (!price.coins && !functionCommon::checkDiamondIsEnough(double(price.price))) return;
    // Both are set before the request goes out, so that either answer finds them in place and a
    // second tap sends nothing.
    CircelRouletteController::isCircleRuning = true;
    canTouch_ = false;
    mgr<TurnTableMgr>().ReqStartTurntable(draws);
}

// A refresh does not lock the buttons or set the turning flag; the new prizes arrive through fill.
void ActivityCircelRouletteController::tapRefresh() {
    if (canTouch_) mgr<TurnTableMgr>().ReqRefreshTurnTable();
}

void ActivityCircelRouletteController::tapRecord() {
    functionCommon::addWidgetToCurWindow(ActivityCircleRouletteRecord::create(), functionCommon::PopupZ::kWindow);
}

// Takes over the prizes of the answered draw and turns the wheel to the first of them. With ten
// draws the other nine have no turn of their own and appear only in the result window.
void ActivityCircelRouletteController::spin() {
    pending_ = mgr<TurnTableMgr>().getTableResult();
    // Without prizes the turn ends at once: no window opens, but the flag is cleared and the
    // buttons act again.
    if (pending_.empty()) {
        turnEnded();
        return;
    }
    target_ = pending_.front().id;
    widgets_.require("img_top_blub").setOpacity(0);
    // RotateBy adds to the wheel's present angle, so the steps are counted from nowIndex_, which
    // has to name the place where the wheel really stands.
    lastSteps_ = lottery::turntableSteps(nowIndex_, target_, lottery::draw(10, 20));
    turning_ = true;
    wheel_->runAction(plat::EaseExponentialOut(
        plat::RotateBy::create(lottery::kCircleTurnSeconds, float(lastSteps_) * lottery::kCirclePlaceDegrees)));
    // This timer, not the action, ends the turn. Both must use the same duration, or the window
    // would open before the wheel stands or well after it.
    turnEnd_ = scheduleOnce([this] { turnEnded(); }, lottery::kCircleTurnSeconds);
}

// The common end of a turn, reached from the timer or directly from spin when there are no prizes.
void ActivityCircelRouletteController::turnEnded() {
    turning_ = false;
    // target_ is 0 until the first spin with prizes, and 0 is no place on the wheel.
    if (target_ >= 1) nowIndex_ = target_;
    CircelRouletteController::isCircleRuning = false;
    openResult();
    canTouch_ = true;
    // The draws may have moved the player's rank, so it is asked for again.
    mgr<RankingMgr>().ReqRankingList(kTurntableRanking);
}

// Hands the waiting prizes to the result window. The exchange leaves pending_ empty, so the same
// prizes are never shown twice, whether the turn's end or onCleanup calls first.
void ActivityCircelRouletteController::openResult() {
    if (pending_.empty()) return;
    functionCommon::addWidgetToCurWindow(ActivityCircleRouletteRewardLayer::create(
                                             std::exchange(pending_, {}), mgr<TurnTableMgr>().getTurnTableData().count),
                                         functionCommon::PopupZ::kWindow);
}

// Ends whatever is still under way when the screen goes, in an order that lets nothing call back
// into it.
void ActivityCircelRouletteController::onCleanup() {
    // The flag is static and outlives the screen, so a screen closed in mid-turn must not leave it
    // set.
    CircelRouletteController::isCircleRuning = false;
    tick_ = {};
    // Dropped before the prizes are handed over below, so that turnEnded does not run on a screen
    // that has been cleaned up.
    turnEnd_ = {};
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kTurntableSheet);
    sheet_ = false;
    // The server has already answered this draw, so the player still gets to see the prizes
    // although the wheel never came to rest.
    if (turning_) openResult();
    listening_ = {};
    SimpleControllerBase::onCleanup();
}

// ---- ActivityCircleRouletteRewardLayer ----

std::shared_ptr<ActivityCircleRouletteRewardLayer> ActivityCircleRouletteRewardLayer::create(
    std::vector<TurnTableMgr::Prize> rewards, int64_t times) {
    return plat::makeNode<ActivityCircleRouletteRewardLayer>(std::move(rewards), times);
}

void ActivityCircleRouletteRewardLayer::init(std::vector<TurnTableMgr::Prize> rewards, int64_t times) {
    setName("ActivityCircleRouletteRewardLayer");
    initWindow();
    constexpr float kW = 560, kH = 600;
    auto& panel = makePanel("tai_tan_detail_info_window", {kW, kH}, i18nText("activity_reward_title"));
    // Counts from 1, as the comparison in the loop does; a value of 0 marks no icon.
    marked_ = lottery::turntableMarkedPrize(int64_t(rewards.size()), times);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto& r = rewards[i].result;
        auto icon = itemicon::createItemLayer(r.key, r.value, true).layer;
        // The position comes from i, so a prize without an icon leaves a gap and the others keep
        // their places.
        if (!icon) continue;
        // Three icons to a row, with whole-number division giving the row. For i = 4 that is
        // column 1 and row 1: x = 100 + 180 = 280 and y = 600 - 150 - 130 = 320.
        const float x = 100 + 180 * float(i % 3), y = kH - 150 - 130 * float(i / 3);
        const plat::Size size = icon->getContentSize();
        icon->setPosition(x - size.width / 2, y - size.height / 2);
        panel.addChild(icon, 1);
        if (int64_t(i) + 1 == marked_) {
            plat::Animation sparkle;
            sparkle.frames = plat::numberedFrames("daily_effect_%01d.png", 1, 8);
            // Eight frames of 0.125 seconds make a loop of one second.
            sparkle.delayPerUnit = 0.125;
            auto glow = plat::Sprite::create("#daily_effect_1.png");
            glow->setName("img_sparkle");
            glow->setScale(1.5f);
            // The glow is a child of the icon, so this is the icon's own centre, not a place on
            // the panel.
            glow->setPosition(size.width / 2, size.height / 2);
            glow->runAction(plat::RepeatForever::create(plat::Animate::create(std::move(sparkle))));
            icon->addChild(glow, 5);
        }
    }
}

// ---- ActivityCircleRouletteRecord ----

std::string ActivityCircleRouletteRecord::lineOf(size_t n, const TurnTableMgr::DrawRecord& record) {
    // Prizes are joined as name*amount with commas and a closing full stop, for example
    // "A*5,B*10." for two of them. A draw without prizes gives an empty text, without the full
    // stop.
    std::string prizes;
    for (size_t i = 0; i < record.result.size(); ++i) {
        if (i > 0) prizes += ",";
        const std::string name = DescriptionLT::GetName(record.result[i].key);
        prizes += (name == "unKnown" ? std::string("NULL") : name) + "*" + std::to_string(record.result[i].value);
    }
    if (!prizes.empty()) prizes += ".";
    std::string player;
    // The name is taken from the player's own data, then from what OtherMgr already holds, and
    // failing both the bare id is shown, so a line can always be written at once.
    if (record.playerID == mgr<PlayerMgr>().GetPlayerid()) {
        player = mgr<PlayerMgr>().GetName();
    } else if (auto cached = mgr<OtherMgr>().GetPlayerDataNotRequest(record.playerID)) {
        player = cached->playerName;
    } else {
        player = std::to_string(record.playerID);
    }
    // The two characters are lenticular brackets around the line number, which the caller counts
    // from 1.
    return "\u3010" + std::to_string(n) + "\u3011" +
           i18nText("lottery_reward_record", {{"playerName", player}, {"count", record.drawType}, {"reawrd", prizes}});
}

std::shared_ptr<ActivityCircleRouletteRecord> ActivityCircleRouletteRecord::create() {
    return plat::makeNode<ActivityCircleRouletteRecord>();
}

void ActivityCircleRouletteRecord::init() {
    setName("ActivityCircleRouletteRecord");
    initWindow();
    constexpr float kW = 560, kH = 640;
    auto& panel = makePanel("tai_tan_detail_info_window", {kW, kH}, i18nText("activity_reward_title"));
    auto list = plat::ui::ListView::create({kW - 40, kH - 180});
    list->setName("list_records");
    list->setPosition(20, 100);
    panel.addChild(list, 2);
    widgets_.put("list_records", *list);
    auto button = WindowParts::button("button_confirm_normal_mid_1.png", "button_confirm_normal_mid_1.png",
                                      "button_confirm_normal_mid_1.png", i18nText("world_lottery_record"));
    button->setName("btn_switch");
    button->setButtonSize(240, 64);
    button->setPosition(kW / 2, 50);
    // Hidden until the records arrive, so the player cannot switch between lists that have not
    // been loaded.
    button->setVisible(false);
    button->onButtonClicked(
        plat::weakly(this, [](ActivityCircleRouletteRecord& self, ButtonEvent&) { self.tapSwitch(); }));
    panel.addChild(button, 3);
    widgets_.put("btn_switch", *button);
    // Paging depends on this: the next page is added on the bounce at the bottom edge.
    list->setBounceEnabled(true);
    list->setEventListener(plat::weakly(
        this, [](ActivityCircleRouletteRecord& self, plat::ui::ScrollView&, const plat::ui::ScrollView::Event& e) {
            if (e.type == plat::ui::ScrollView::EventType::BouncedBottom) self.appendPage();
        }));
    // The window holds the listening: it goes with it.
    auto* raw = this;
    records_ = mgr<TurnTableMgr>().addEventListener([raw](const TurnTableMgr::RecordsBack&) {
        raw->widgets_.require("btn_switch").setVisible(true);
        // Asks for the other players' data while the personal list is still on show. The lines of
        // everyone's list are written only when the player switches to it, so names that have
        // arrived by then replace the ids.
        if (const auto& all = mgr<TurnTableMgr>().getRewardListAllPlayer())
            for (const auto& r : *all) mgr<OtherMgr>().GetPlayerData(r.playerID);
        raw->showList(false);
    });
    // Sent after the listener is set, so that the answer finds it.
    mgr<TurnTableMgr>().ReqGetRecordList();
}

// Rebuilds the window for one of the two lists: first the texts, then a row for each, then the
// first page. Rows beyond that page wait in rows_ until the player scrolls to them.
void ActivityCircleRouletteRecord::showList(bool all) {
    all_ = all;
    lines_.clear();
    const auto& records =
        all ? mgr<TurnTableMgr>().getRewardListAllPlayer() : mgr<TurnTableMgr>().getRewardListPersonal();
    // A list that has not been received is treated like an empty one.
    if (records)
        for (size_t i = 0; i < records->size(); ++i) lines_.push_back(lineOf(i + 1, (*records)[i]));
    auto& list = widgets_.require<plat::ui::ListView>("list_records");
    list.removeAllItems();
    list.jumpToTop();
    rows_.clear();
    // appendPage goes on from this count, so it has to return to 0 together with the rows.
    added_ = 0;
    const float width = list.getContentSize().width;
    // The notice for an empty list is shown as a row but is not put into lines_, so lines() stays
    // empty.
    const std::vector<std::string> shown =
        lines_.empty() ? std::vector<std::string>{i18nText("lucky_lottery_no_record")} : lines_;
    for (const auto& text : shown) {
        auto row = plat::ui::Layout::create();
        // The width is fixed and the height left at 0, so the text wraps and the label grows; the
        // row then takes its height from the label.
        auto label = WindowParts::label(text, 20, plat::colors::White, plat::TextHAlignment::Left, {width - 40, 0});
        label->setName("lab_record");
        const float h = label->getContentSize().height + 16;
        row->setContentSize({width, h});
        label->setPosition(width / 2, h / 2);
        row->addChild(label);
        auto div = WindowParts::stretched("icon_div.png", {width - 40, 4});
        div->setPosition(width / 2, 2);
        row->addChild(div);
        rows_.push_back(row);
    }
    appendPage();
    // The button names the list it leads to, not the one on show.
    widgets_.require<UIPushButton>("btn_switch")
        .setButtonLabelString(i18nText(all ? "personal_lottery_record" : "world_lottery_record"));
}

void ActivityCircleRouletteRecord::appendPage() {
    // Bounces after the last page end here, so no row is added twice.
    if (added_ >= rows_.size()) return;
    auto& list = widgets_.require<plat::ui::ListView>("list_records");
    // Row heights differ with the wrapping of the text, so a page is measured by height and not by
    // a fixed number of rows.
    std::vector<float> heights;
    heights.reserve(rows_.size());
    for (const auto& row : rows_) heights.push_back(row->getContentSize().height);
    const size_t first = added_;
    const size_t end = lottery::recordPageEnd(heights, first, list.getContentSize().height);
    float above = 0;  // the height of the lines already there
    for (size_t i = 0; i < first; ++i) above += heights[i];
    for (; added_ < end; ++added_) list.pushBackCustomItem(rows_[added_]);
    // The container's size is read below and has to include the new rows already.
    list.doLayout();
    // The first page stays at the top, where showList has put the view.
    if (first == 0) return;
    // The new page's first line at the top of the view, as far as the content reaches.
    const float y = list.getContentSize().height - list.getInnerContainerSize().height + above;
    list.setInnerContainerPosition({0, std::min(0.f, std::max(list.minContainerOffset().y, y))});
}

void ActivityCircleRouletteRecord::tapSwitch() { showList(!all_); }

namespace {
// Built during static initialisation, these objects register the screen and the record window
// under the names by which they are opened. Neither factory uses the record passed to it.
const ScreenRegistration VARO_UNIQUE_NAME(turntable){
    "ActivityCircelRouletteController", ScreenKind::Screen,
    [](const plat::Record&) { return ActivityCircelRouletteController::create(); }, ScreenOptions().delay(3)};
const ScreenRegistration VARO_UNIQUE_NAME(records){
    "ActivityCircleRouletteRecord", ScreenKind::Window,
    [](const plat::Record&) { return ActivityCircleRouletteRecord::create(); }, ScreenOptions().z(99)};
}  // namespace

}  // namespace varo
