// The lucky-draw turntable: its plan (the turn's steps, the price of n
// draws, the marked prize, the double-reward line); the manager over the
// demo account (a field a reply lacks keeps its value, an empty prize
// result keeps the last one, a refused reply is announced and changes
// nothing, the refresh countdown asks for the data when it ends, records
// reversed); the screen's redraw of changed cells only; and the journey:
// the events list's turntable row, ten draws, the result window, the
// records, and back to the list.
#include <gtest/gtest.h>

#include "app/config/ltable/DescriptionLT.h"

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/lottery/ActivityCircelRouletteController.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/views/lottery/LotteryRules.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"

namespace {

using plat::Record;
using varo::TurnTableMgr;
namespace gc = varo::globalcmd;
namespace lottery = varo::lottery;
using testutil::firstOf;

TEST(TurntablePlan, StepsPricesTheMarkedPrizeAndTheDoubleLine) {
    struct Steps {
        int64_t now, target, m, steps;
    } steps[] = {{3, 7, 10, 26}, {3, 7, 20, 36}, {3, 3, 15, 20}, {3, 3, 20, 30}, {1, 10, 12, 21}};
    for (const auto& s : steps)
        EXPECT_EQ(lottery::turntableSteps(s.now, s.target, s.m), s.steps) << s.now << ">" << s.target;

    // 5 coins at 1 a draw: one draw by coins, ten by 10 x 30 diamonds.
    struct Price {
        int64_t draws, coins, oneCoin, oneGold;
        bool byCoins;
        int64_t price;
    } prices[] = {{1, 5, 1, 30, true, 1},
                  {10, 5, 1, 30, false, 300},
                  {10, 10, 1, 30, true, 10},
                  // A draw worth 3 coins is checked against 3, not 1: 2 coins do not pay it.
                  {1, 2, 3, 30, false, 30},
                  {1, 3, 3, 30, true, 3}};
    for (const auto& p : prices) {
        const auto got = lottery::turntablePrice(p.draws, p.coins, p.oneCoin, p.oneGold);
        EXPECT_EQ(got.coins, p.byCoins) << p.draws << " draws, " << p.coins << " coins";
        EXPECT_EQ(got.price, p.price);
    }
    struct Marked {
        int64_t prizes, times, marked;
    } marks[] = {{10, 20, 10}, {10, 13, 7}, {10, 25, 5}, {1, 10, 1}, {1, 11, 0}};
    for (const auto& m : marks) EXPECT_EQ(lottery::turntableMarkedPrize(m.prizes, m.times), m.marked);
    struct Line {
        int64_t count;
        std::string key;
        int64_t left;
    } lines[] = {{9, "turntable_time_double", 0},
                 {10, "times_of_double_rewards", 9},
                 {0, "times_of_double_rewards", 9},
                 {7, "times_of_double_rewards", 2}};
    for (const auto& l : lines) {
        const auto got = lottery::turntableDoubleLine(l.count);
        EXPECT_EQ(got.key, l.key) << l.count;
        if (l.key != "turntable_time_double") {
            EXPECT_EQ(got.count, l.left);
        }
    }
}

TEST(TurntablePlan, ARecordPageTakesLinesUntilTheyPassTheListsHeight) {
    const std::vector<float> heights = {40, 40, 40, 40, 40, 40, 40};
    struct Page {
        size_t from;
        float listHeight;
        size_t end;
    } pages[] = {
        {0, 100, 3},  // 40 + 40 + 40 passes 100: the third line is the page's last
        {0, 80, 3},   // 80 is not more than 80: one line more
        {3, 100, 6},  // the next page from where the first ended
        {6, 100, 7},  // the last page holds what is left
        {7, 100, 7},  // nothing waits
        {0, 1000, 7},
    };
    for (const auto& p : pages)
        EXPECT_EQ(lottery::recordPageEnd(heights, p.from, p.listHeight), p.end) << p.from << " in " << p.listHeight;
}

class TurntableScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
    }
    void TearDown() override {
        kit.scene().removeAllChildren();
        varo::CircelRouletteController::isCircleRuning = false;
    }
    TurnTableMgr& turntable() { return varo::mgr<TurnTableMgr>(); }
    size_t dataAsked() const { return receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_REQUEST_LUCKY_DRAW).size(); }
};

TEST_F(TurntableScreens, TheManagerKeepsWhatARepliesLacksAndAnnouncesARefusal) {
    turntable().ReqTurntableList();
    ASSERT_TRUE(stepUntil([&] { return turntable().getTableRemainTime() > 0; }));
    EXPECT_EQ(turntable().getTurnTableRewardList().size(), 10u);
    EXPECT_EQ(turntable().getRefreshTime(), 3600);
    EXPECT_TRUE(turntable().gives(42004));
    turntable().takeReply(
        TurnTableMgr::Answer::Draw,
        {{"err", 0}, {"prizeResult", Record::array({{{"id", 2}, {"result", {{"key", 1}, {"value", 1}}}}})}});
    turntable().takeReply(TurnTableMgr::Answer::Draw, {{"err", 0}, {"count", 12}, {"prizeResult", Record::array()}});
    ASSERT_EQ(turntable().getTableResult().size(), 1u) << "an empty result keeps the last";
    EXPECT_EQ(turntable().getTableResult()[0].id, 2);
    EXPECT_EQ(turntable().getTurnTableData().OneCostGold, 30) << "a field the reply lacks keeps its value";
    EXPECT_EQ(turntable().getTurnTableData().count, 12);

    std::vector<int64_t> refused;
    int changed = 0;
    auto a = turntable().addEventListener([&](const TurnTableMgr::TurnTableRefused& e) { refused.push_back(e.err); });
    auto b = turntable().addEventListener([&](const TurnTableMgr::TurnTableChanged&) { ++changed; });
    turntable().takeReply(TurnTableMgr::Answer::Draw, {{"err", 1701}, {"count", 99}});
    EXPECT_EQ(refused, std::vector<int64_t>{1701});
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(turntable().getTurnTableData().count, 12);

    // A refresh countdown of 30 s asks for the data once when it ends; an
    // answer that restarts it asks for nothing (the records' request behind
    // them is the marker: the server reads the requests in order).
    const size_t before = dataAsked();
    turntable().takeReply(TurnTableMgr::Answer::Data, {{"err", 0}, {"refreshTime", 30}});
    turntable().takeReply(TurnTableMgr::Answer::Data, {{"err", 0}, {"refreshTime", 30}});
    turntable().takeReply(TurnTableMgr::Answer::Data, {{"err", 0}, {"refreshTime", 0}});
    EXPECT_EQ(turntable().getRefreshTime(), 30) << "0 leaves the countdown running";
    const size_t records = receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_LUCKY_DRAW_RECORD).size();
    turntable().ReqGetRecordList();
    ASSERT_TRUE(waitForRequests(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_LUCKY_DRAW_RECORD, records + 1));
    EXPECT_EQ(dataAsked(), before) << "a restarted countdown asks nothing";
    const size_t asked = dataAsked();
    kit.advance(31);
    EXPECT_TRUE(waitForRequests(gc::CMD_ROULETTE_MODULE, gc::CTS_REQUEST_LUCKY_DRAW, asked + 1));

    // Records A, B, C come back C, B, A.
    auto rec = [](int64_t id) { return Record{{"playerID", id}, {"drawType", 1}}; };
    turntable().getRecordListRsp({{"err", 0},
                                  {"record", Record::array({rec(1), rec(2), rec(3)})},
                                  {"recordAll", Record::array({rec(4), rec(5)})}});
    ASSERT_TRUE(turntable().getRewardListPersonal());
    EXPECT_EQ(turntable().getRewardListPersonal()->front().playerID, 3);
    EXPECT_EQ(turntable().getRewardListAllPlayer()->front().playerID, 5);
}

TEST_F(TurntableScreens, ARefreshRedrawsOnlyTheChangedCellsAndARefusedDrawGivesTheButtonsBack) {
    turntable().ReqTurntableList();
    ASSERT_TRUE(stepUntil([&] { return turntable().getTableRemainTime() > 0; }));
    auto screen = testutil::openAsTheStackDoes(kit, varo::ActivityCircelRouletteController::create());
    EXPECT_EQ(screen->redrawnCells(), 10u);
    ASSERT_TRUE(screen->canTouch());
    screen->tapRefresh();
    ASSERT_TRUE(stepUntil([&] { return screen->redrawnCells() == 2; })) << "cells 2 and 9";
    screen->tapDraw(1);
    EXPECT_FALSE(screen->canTouch());
    EXPECT_TRUE(varo::CircelRouletteController::isCircleRuning);
    turntable().takeReply(TurnTableMgr::Answer::Draw, {{"err", 1701}});
    EXPECT_TRUE(screen->canTouch());
    EXPECT_FALSE(varo::CircelRouletteController::isCircleRuning);
}

// A record's line says how many draws won the prizes before it lists them,
// not "*2. x10" after them.
TEST_F(TurntableScreens, ARecordsLineNamesItsDrawsBeforeItsPrizes) {
    TurnTableMgr::DrawRecord record;
    record.playerID = 987654;  // nobody the caches know: the id stands for the name
    record.drawType = 10;
    record.result = {{42004, 1}, {42004, 2}};
    const std::string prize = varo::DescriptionLT::GetName(42004);
    EXPECT_EQ(varo::ActivityCircleRouletteRecord::lineOf(1, record),
              "\u3010"
              "1\u3011"
              "987654, draw \u00d710: " +
                  prize + "*1," + prize + "*2.");
}

TEST_F(TurntableScreens, TheRecordsComeAPageAtATimeAndTheBottomsBounceAddsTheNext) {
    auto window = kit.show(varo::ActivityCircleRouletteRecord::create());
    auto rec = [](int64_t id) {
        return Record{{"playerID", id}, {"drawType", 1}, {"result", Record::array({{{"key", 42004}, {"value", 1}}})}};
    };
    // The demo's own two records first, so that its reply comes in before ours.
    ASSERT_TRUE(stepUntil([&] { return window->lines().size() == 2; }));
    Record forty = Record::array();
    for (int64_t i = 1; i <= 40; ++i) forty.push_back(rec(i));
    turntable().getRecordListRsp({{"err", 0}, {"record", forty}, {"recordAll", Record::array()}});
    auto* list = dynamic_cast<plat::ui::ListView*>(testutil::namedIn(window.get(), "list_records"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(window->lines().size(), 40u);
    const size_t firstPage = list->getItems().size();
    ASSERT_GT(firstPage, 1u);
    ASSERT_LT(firstPage, 40u) << "the lines wait that the first page does not hold";
    float filled = 0;
    for (const auto& item : list->getItems()) filled += item->getContentSize().height;
    EXPECT_GT(filled, list->getContentSize().height);

    // Pulled up past its bottom end, the list springs back and takes a page more.
    const plat::Vec2 middle = list->convertToWorldSpace({list->getContentSize().width / 2, 40});
    auto& d = plat::Director::shared();
    d.touchBegan(0, middle);
    plat::Vec2 at = middle;
    for (int i = 0; i < 40; ++i) {
        at = at + plat::Vec2{0, 30};
        d.touchMoved(0, at);
        kit.stepFrames(1);
    }
    d.touchMoved(0, at);
    d.touchEnded(0, at);
    kit.advance(1);
    const size_t secondPage = list->getItems().size();
    EXPECT_GT(secondPage, firstPage);
    // The new page's first line stands at the top of the view.
    auto* first = list->getItems()[firstPage].get();
    const float top = list->getInnerContainerPosition().y + first->getPositionY() + first->getContentSize().height;
    EXPECT_NEAR(top, list->getContentSize().height, 1.0) << "the new page brought into view";
}

class TurntableJourney : public testutil::MainSceneJourney {};

TEST_F(TurntableJourney, TenDrawsTurnToTheFirstPrizeAndShowTheResultThenTheRecords) {
    lottery::setDrawSource([](int64_t low, int64_t) { return low; });
    varo::Feedback::setHost(&varo::screenFeedbackHost());
    enterMainScene();
    closeTips();
    ASSERT_TRUE(settleUntil([] { return varo::mgr<TurnTableMgr>().getTableRemainTime() > 0; }))
        << "the main scene's first requests bring the turntable";
    tapNode(widgetIn("ActivitySetButton", "actionButton")());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ActivitySetController"; }));
    ASSERT_TRUE(settleUntil([&] { return widgetIn("LuckyLotterySetCell", "btn_to")() != nullptr; }))
        << "the events list's turntable row";
    // The row lies below the screen's end: the player drags it into view.
    tapNode(dragIntoView(widgetIn("LuckyLotterySetCell", "btn_to")));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ActivityCircelRouletteController"; }));
    auto* turntable = top<varo::ActivityCircelRouletteController>();
    EXPECT_EQ(turntable->widgets().get<plat::Label>("lab_double_reward_info")->getString(),
              varo::i18nText("turntable_time_double"))
        << "nine draws made";
    tapNode(turntable->widgets().get("btn_lottery_ten"));
    EXPECT_TRUE(varo::Feedback::isCircleRouletteRunning());
    ASSERT_TRUE(settleUntil([&] { return turntable->turning(); }));
    EXPECT_EQ(turntable->lastSteps(), 27) << "from cell 1 to 4";
    auto* scene = plat::Director::shared().getRunningScene();
    ASSERT_TRUE(settleUntil([&] { return firstOf<varo::ActivityCircleRouletteRewardLayer>(scene) != nullptr; }, 10));
    EXPECT_EQ(turntable->nowIndex(), 4);
    EXPECT_FALSE(varo::Feedback::isCircleRouletteRunning());
    auto* result = firstOf<varo::ActivityCircleRouletteRewardLayer>(scene);
    EXPECT_EQ(result->marked(), 1) << "ten prizes up to draw 19: the first is draw 10";
    tapNode(result->widgets().get("btn_close"));
    ASSERT_TRUE(settleUntil([&] { return firstOf<varo::ActivityCircleRouletteRewardLayer>(scene) == nullptr; }));

    tapNode(turntable->widgets().get("btn_record"));
    ASSERT_TRUE(settleUntil([&] {
        auto* records = firstOf<varo::ActivityCircleRouletteRecord>(scene);
        return records && records->lines().size() == 2;
    }));
    auto* records = firstOf<varo::ActivityCircleRouletteRecord>(scene);
    EXPECT_NE(records->lines().front().find("\u30101\u3011"), std::string::npos);
    tapNode(records->widgets().get("btn_close"));
    ASSERT_TRUE(settleUntil([&] { return firstOf<varo::ActivityCircleRouletteRecord>(scene) == nullptr; }));
    back();
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ActivitySetController"; }));
    back();
    EXPECT_EQ(topScreen(), "");
    varo::Feedback::setHost(nullptr);
    lottery::setDrawSource({});
}

}  // namespace
