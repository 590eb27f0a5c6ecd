// The march set-up over the demo city: the troop rows' clamps against the
// march tally, the number field, the opening choices and tips, the march
// sent over loopback, and the rows rebuilt when the troop model changes;
// then the army list's rows per kind and the marching-army pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/WorldMap.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/logic/BattleLogic.h"
#include "app/march/MarchFixture.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ArtNames.h"
#include "app/support/CityMessages.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/march/ArmyListCell.h"
#include "app/views/march/ArmyListController.h"
#include "app/views/march/DispatchLayer.h"
#include "app/views/march/MarchController.h"
#include "app/views/march/MarchHeroListView.h"
#include "app/views/march/MarchTroopListView.h"
#include "app/views/marchskin/MarchAppearanceController.h"
#include "app/views/marchskin/MarchInfoLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
namespace bq = varo::WholeDefine::BattleQueue_Cate;
namespace gc = varo::globalcmd;
namespace pos = varo::WholeDefine::City_Position;

// Common ground for the set-up, army list and pop-up tests. A set-up test normally fixes the
// commanders and idle troops first and then opens the screen, since what is there at opening
// decides whether a tip, the commander list or the troop list comes up. The troop rows arrive over
// several frames, so fillRows has to run before row counts are read.
class MarchScreensTest : public marchtest::MarchFixture {
protected:
    void SetUp() override { loadDemoCity(); }

    // Exactly `count` of the player's heroes hold the commander post, idle.
    void commanders(size_t count) {
        // Raw pointers gathered first, so that the two passes below work on one fixed order of
        // heroes; the manager goes on owning them.
        std::vector<varo::HeroItem*> all;
        for (const auto& [id, hero] : mgr<varo::HeroMgr>().getAllHeroDataList()) all.push_back(hero.get());
        // Every commander is put back to civilian first; otherwise those the demo account already
        // has would add to the count asked for.
        for (auto* hero : all)
            if (hero->GetPosition() == pos::Commander) hero->SetPosition(pos::Civilian);
        // A hero counts as an idle commander by state and post together, so both are set. Asking
        // for more heroes than the account has stops at the last one, and the check below uses the
        // same minimum.
        for (size_t i = 0; i < count && i < all.size(); ++i) {
            all[i]->state_ = varo::StateDefine::HeroState::Idle;
            all[i]->SetPosition(pos::Commander);
        }
        // A fatal check in a helper leaves the helper and not the test that called it; the test
        // still runs on, marked as failed.
        ASSERT_EQ(varo::BattleLogic::GetCurCityIdleHeroList().size(), std::min(count, all.size()));
    }
    // An enemy target at (103, 97) without a cap of its own. A test that needs a cap, a
    // declaration or another place fills in its own Param.
    std::shared_ptr<varo::MarchController> openMarch(int64_t mType = bq::BattleQueue_Battle) {
        varo::MarchController::Param p;
        p.mType = mType;
        p.point = varo::MapPoint{1, 103, 97};
        p.isEnenmy = true;
        return open(varo::MarchController::create(p));
    }
    // Until every troop row is made.
    void fillRows(varo::MarchController& screen) {
        // The rows are built as the clock moves. 200 steps of 0.03 are at most 6 seconds of the
        // manual clock, so a list that never finishes fails the check after the loop instead of
        // hanging the test.
        ASSERT_NE(screen.troopListView(), nullptr);
        for (int i = 0; i < 200 && screen.troopListView()->filling(); ++i) kit.advance(0.03);
        ASSERT_FALSE(screen.troopListView()->filling());
    }
    // Rows standing at 0 are left out, which gives the same shape as selectedTroopList() and lets
    // the two maps be compared directly.
    std::map<int64_t, int64_t> rowCounts(varo::MarchController& screen) {
        std::map<int64_t, int64_t> counts;
        for (const auto& [id, row] : screen.troopListView()->rows())
            if (row->count() > 0) counts[id] = row->count();
        return counts;
    }
};

// The two rows here know nothing of each other; the tally in the barracks manager is what joins
// them. 50 units at 12 take 600 of the limit, so 1000 leaves 400, room for 40 units at 10. For the
// maximum button 610 leaves exactly one unit's space and changes nothing, while 625 leaves 25 and
// adds 2.
TEST_F(MarchScreensTest, TroopRowsClampAgainstTheTallyAndTheMaximumNeedsMoreThanAUnit) {
    setIdleTroops({{80000, 500}, {81000, 500}});
    auto& barracks = mgr<varo::BarracksMgr>();
    struct Case {
        const char* what;
        // Total troop space of the march, shared by both rows.
        double limit;
        int64_t other;  // units of the kind of 12 taken first
        std::function<void(varo::MarchTroopCell&)> act;
        int64_t count;
    } cases[] = {
        {"0 -> 50 with 400 free gives 40", 1000, 50, [](auto& r) { r.setSliderCount(50); }, 40},
        {"0 -> 30 with 400 free gives 30", 1000, 50, [](auto& r) { r.setSliderCount(30); }, 30},
        {"the maximum with exactly one unit free does nothing", 610, 50, [](auto& r) { r.maxPressed(); }, 0},
        {"the maximum with 2.5 units free adds 2", 625, 50, [](auto& r) { r.maxPressed(); }, 2},
        {"a typed count is cut to the units at hand, then the room", 100000, 0,
         [](auto& r) { r.entryChanged("99999"); }, 500},
        {"Done on an empty field sets 0", 1000, 0,
         [](auto& r) {
             // A count above 0 comes first, so that the 0 at the end is the work of the emptied
             // field and not the row's starting value.
             r.setSliderCount(20);
             r.entryChanged("");
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        barracks.setMaxMarchPopNum(c.limit);
        // The other kind has to take its share before the tested row acts, because a row is
        // clamped against what the tally holds at that moment.
        auto other = varo::MarchTroopCell::create({81000, 500, {}});
        other->setSliderCount(c.other);
        auto row = varo::MarchTroopCell::create({80000, 500, {}});
        c.act(*row);
        // The count lives in three places, the row, the manager's tally and the number field. A
        // clamp that reached just one or two of them would show the player one army and count
        // another.
        EXPECT_EQ(row->count(), c.count);
        EXPECT_EQ(barracks.getMarchTroopNumByTroopID(80000), c.count);
        EXPECT_EQ(row->entry()->getText(), std::to_string(c.count));
        // The tally belongs to the manager and outlives the rows, so it is emptied here; otherwise
        // this case's units would eat into the next case's room.
        barracks.setMarchDataNil();
    }
}

// At the full count a troop row's slider ball stands clear of the count's
// box, with the shipped art and with the stand-ins alike.
TEST_F(MarchScreensTest, TheSlidersBallAtTheFullCountStaysOffTheCountsBox) {
    for (const bool art : {false, true}) {
        SCOPED_TRACE(art);
        if (art) {
            ASSERT_GT(artnames::loadEveryShippedSheet(), 0u);
        }
        auto row = kit.show(varo::MarchTroopCell::create({80000, 500, {}}));
        row->setSliderCount(500);
        auto* slider = dynamic_cast<plat::ui::Slider*>(row->findDescendantByName("slider_count"));
        ASSERT_TRUE(slider && slider->ball());
        // Guards the premise: if the troop limit had cut the 500, the ball would stand short of
        // the end and the comparison of the boxes would prove nothing.
        EXPECT_EQ(slider->getPercent(), 100);
        const plat::Rect ball = testutil::drawnBox(*slider->ball());
        const plat::Rect box = testutil::drawnBox(*row->entry());
        EXPECT_LE(ball.maxX(), box.minX()) << "the ball before the box";
        row->removeFromParent();
    }
}

// The clean-up is a static function that rewrites the box it is given in place, so it can be tried
// without the row's input events.
TEST_F(MarchScreensTest, TheNumberFieldKeepsDigitsOnly) {
    auto row = varo::MarchTroopCell::create({80000, 500, {}});
    row->entry()->setText("12a");
    varo::MarchTroopCell::stripNonDigits(*row->entry());
    EXPECT_EQ(row->entry()->getText(), "12");
}

// Each case is set up before the screen opens and checks what is offered at once. The flag top
// stands for everything that appears when both a commander and troops are there: the top panel,
// the All Queue button and the commander list.
TEST_F(MarchScreensTest, WithoutCommandersOrTroopsTheTipsShowAndNothingIsOffered) {
    struct Case {
        const char* what;
        size_t commanders;
        bool troops;
        bool heroTip, troopTip, top;
    } cases[] = {
        {"no commander", 0, true, true, false, false},
        {"no troops", 2, false, false, true, false},
        {"both", 2, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        commanders(c.commanders);
        if (c.troops)
            setIdleTroops({{80000, 500}});
        else
            setIdleTroops({});
        auto screen = openMarch();
        EXPECT_EQ(kit.isShown("lab_not_hero_tip"), c.heroTip);
        EXPECT_EQ(kit.isShown("panel_not_troop_tip"), c.troopTip);
        EXPECT_EQ(kit.isShown("panel_top"), c.top);
        EXPECT_EQ(screen->allQueueButton()->isButtonEnabled(), c.top);
        // March stays off even in the last case: with two commanders none is chosen yet, and so no
        // troops are either.
        EXPECT_FALSE(screen->marchButton()->isButtonEnabled());
        EXPECT_EQ(screen->heroListView() != nullptr, c.top);
        // The checks find widgets by name, so a screen left standing could answer for the next
        // case.
        screen->removeFromParent();
    }
}

// With a single commander there is nothing to ask, so the screen opens with him selected and goes
// straight to the troop rows. The 100000 units offered are meant to exceed his limit, which makes
// the limit and not the supply end the fill.
TEST_F(MarchScreensTest, OneCommanderIsChosenAtOnceAndAllQueueFillsByTroopSpace) {
    commanders(1);
    setIdleTroops({{80000, 100000}, {81000, 300}});
    auto screen = openMarch();
    ASSERT_NE(screen->selectedHero(), nullptr);
    fillRows(*screen);
    const auto counts = rowCounts(*screen);
    // What the screen would send and what its rows show have to be the same army.
    EXPECT_EQ(counts, screen->selectedTroopList());
    double taken = 0;
    for (const auto& [id, n] : counts) taken += varo::TroopLT::GetPopulation(id) * static_cast<double>(n);
    EXPECT_LE(taken, screen->limitCount());
    // 12 is the larger troop space of the two kinds. Had 12 or more been left over, another unit
    // of either kind would have fitted; with a limit of 1000, for example, the fill must come to
    // more than 988.
    EXPECT_GT(taken, screen->limitCount() - 12);
    EXPECT_TRUE(screen->marchButton()->isButtonEnabled());
}

// The late road to the same state as the test above: the screen opens with nothing, then the
// models change and their events tell it so. The choice made for a lone commander therefore cannot
// depend on opening alone.
TEST_F(MarchScreensTest, TheOneCommanderIsChosenWhenHeroesAndTroopsArriveAfterTheScreenOpened) {
    commanders(0);
    setIdleTroops({});
    auto screen = openMarch();
    EXPECT_EQ(screen->selectedHero(), nullptr);
    // The heroes and troops come in after the screen is up.
    commanders(1);
    // The model is changed first and the event sent after, since a listener reads the manager when
    // the event reaches it.
    mgr<varo::HeroMgr>().dispatchModuleEvent(varo::HeroMgr::HeroChanged{"CHANGE"});
    setIdleTroops({{80000, 500}});
    mgr<varo::BarracksMgr>().dispatchModuleEvent(varo::BarracksMgr::TroopsChanged{80000});
    ASSERT_NE(screen->selectedHero(), nullptr) << "chosen as if it had been there at once";
    ASSERT_NE(screen->troopListView(), nullptr);
    fillRows(*screen);
    EXPECT_GT(screen->limitCount(), 0);
    // A limit of 0 would mean that the chosen commander's limit had not reached the label.
    EXPECT_NE(screen->widgets().get<plat::ui::Text>("lab_troop_limit_count")->getString(), "/0");
    EXPECT_FALSE(screen->selectedTroopList().empty()) << "the largest army is filled in";
    // A player who goes back to the commanders keeps the list through later news.
    screen->troopListView()->heroRow()->tapped();
    // There is still one idle commander and there are still troops, just the state that led to the
    // automatic choice above. The player has since dropped him by hand, so the same news must not
    // choose him again.
    mgr<varo::BarracksMgr>().dispatchModuleEvent(varo::BarracksMgr::TroopsChanged{80000});
    EXPECT_EQ(screen->selectedHero(), nullptr);
    EXPECT_NE(screen->heroListView(), nullptr);
}

// One of the two lists is up at a time: tapping a commander replaces the commander list by the
// troop list, and tapping the commander's row above the troops reverses it. Dropping him also
// clears all that hung on the choice: troops, march time, load and the March button.
TEST_F(MarchScreensTest, ChoosingAndDroppingTheCommanderSwapsTheLists) {
    commanders(2);
    setIdleTroops({{80000, 40}});
    auto screen = openMarch();
    ASSERT_NE(screen->heroListView(), nullptr) << "two commanders: nothing is chosen for the player";
    EXPECT_EQ(screen->selectedHero(), nullptr);
    ASSERT_EQ(screen->heroListView()->rows().size(), 2u);
    // The tap takes away the list this row belongs to, so neither the list nor the row may be used
    // after it.
    screen->heroListView()->rows()[1]->tapped();
    ASSERT_NE(screen->troopListView(), nullptr);
    EXPECT_EQ(screen->heroListView(), nullptr);
    fillRows(*screen);
    EXPECT_TRUE(screen->marchButton()->isButtonEnabled());
    // The commander on top takes the screen back to the commanders.
    screen->troopListView()->heroRow()->tapped();
    EXPECT_NE(screen->heroListView(), nullptr);
    EXPECT_EQ(screen->selectedHero(), nullptr);
    EXPECT_TRUE(screen->selectedTroopList().empty());
    EXPECT_EQ(screen->widgets().get<plat::ui::Text>("lab_march_time")->getString(), "00:00:00");
    // Compared with the translated text for a load of 0, so that a change of wording in the string
    // table does not break the test.
    EXPECT_EQ(screen->widgets().get<plat::ui::Text>("lab_max_resource")->getString(),
              varo::i18nText("troop_lab_load", {{"value", "0"}}));
    EXPECT_FALSE(screen->marchButton()->isButtonEnabled());
}

// The target can bring a cap of its own, maxCount, next to the commander's limit. The first choice
// is made by the commander's limit and may lie over the cap, which shows as a red count with March
// off. Building the rows then cuts it down: 100 of space at 10 a unit leaves 10 units.
TEST_F(MarchScreensTest, ACapBelowTheLimitHoldsTheRowsAndMarchAtIt) {
    commanders(1);
    setIdleTroops({{80000, 1000}});  // 10 troop space a unit
    varo::MarchController::Param p;
    p.mType = bq::BattleQueue_AllianceHelp;
    p.point = varo::MapPoint{2, 104, 97};
    p.maxCount = 100;
    auto screen = open(varo::MarchController::create(p));
    // The test rests on this: with a commander's limit at or under 100 the cap would hold nothing
    // back.
    ASSERT_GT(screen->limitCount(), 100);
    EXPECT_EQ(screen->widgets().get<plat::ui::Text>("lab_troop_limit_count")->getString(), "/100");
    // The fill counts by the commander's limit; past the cap March waits.
    EXPECT_FALSE(screen->marchButton()->isButtonEnabled());
    EXPECT_EQ(screen->widgets().get<plat::ui::Text>("lab_troop_count")->getTextColor(), varo::macros::COLOR_RED);
    fillRows(*screen);
    EXPECT_EQ(screen->selectedTroopList(), (std::map<int64_t, int64_t>{{80000, 10}}));
    EXPECT_TRUE(screen->marchButton()->isButtonEnabled());
    EXPECT_EQ(screen->widgets().get<plat::ui::Text>("lab_troop_count")->getTextColor(), varo::macros::COLOR_WHITE);
}

TEST_F(MarchScreensTest, AfterATroopChangeMarchSendsOnlyWhatTheRowsShow) {
    commanders(1);
    setIdleTroops({{80000, 400}, {81000, 300}});
    auto screen = openMarch();
    fillRows(*screen);
    ASSERT_FALSE(screen->selectedTroopList().empty());
    // Fewer troops: the kept choice goes through a new tally, held at the
    // new counts.
    setIdleTroops({{80000, 7}});
    // Off while the rows are being rebuilt, because the choice made against the old counts could
    // still ask for units the player no longer has.
    EXPECT_FALSE(screen->marchButton()->isButtonEnabled());
    fillRows(*screen);
    EXPECT_EQ(screen->selectedTroopList(), rowCounts(*screen));
    // All 7 units are kept, and 81000 is gone from the map altogether rather than left in it with
    // 0.
    EXPECT_EQ(screen->selectedTroopList(), (std::map<int64_t, int64_t>{{80000, 7}}));
    EXPECT_TRUE(screen->marchButton()->isButtonEnabled());
}

TEST_F(MarchScreensTest, TheMarchGoesOutOverLoopbackAndClosesTheMapsPopUps) {
    commanders(1);
    setIdleTroops({{80000, 40}});
    // Declared before the listener's handle and so destroyed after it; the callback writes to this
    // counter by reference.
    int closed = 0;
    auto listening = varo::gViewEvent().addEventListener<varo::ViewEvents::RemoveMinMapLayer>([&] { ++closed; });
    auto screen = openMarch();
    fillRows(*screen);
    screen->btnMarchCallback();
    EXPECT_EQ(closed, 1);
    // The request crosses a real connection, so the test has to wait for the server to receive it
    // before reading the body.
    ASSERT_TRUE(waitForRequests(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION, 1));
    const auto bodies = sentBodies(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION, "tutorial.ArmyPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["cate"], bq::BattleQueue_Battle);
    EXPECT_EQ(bodies[0]["targetPos"]["x"], 103);
    EXPECT_EQ(bodies[0]["targetPos"]["y"], 97);
    // A second tap sends nothing more.
    screen->btnMarchCallback();
    EXPECT_FALSE(screen->marchButton()->isButtonEnabled());
}

// The kind of march decides which request leaves. A battle and a help for an ally share the
// expedition request, the help carrying its declareID; a rally goes out as a declaration with its
// waiting time; a campaign march sends nothing to the server from here.
TEST_F(MarchScreensTest, EachKindOfMarchSendsItsRequest) {
    struct Case {
        int64_t mType;
        int action;  // 0: nothing is sent
        const char* pbtype;
        const char* field;  // a field of the body that tells the kind
        int64_t value;
    } cases[] = {
        {bq::BattleQueue_Battle, gc::CTS_REQUEST_ARMY_EXPEDITION, "tutorial.ArmyPB", "cate", bq::BattleQueue_Battle},
        {bq::BattleQueue_AllianceHelp, gc::CTS_REQUEST_ARMY_EXPEDITION, "tutorial.ArmyPB", "declareID", 77},
        {bq::BattleQueue_AllianceBattle, gc::CTS_ALLIANCE_DECLARE_BATTLE, "tutorial.DeclareBattlePB", "time", 300},
        {bq::BattleQueue_PVE, 0, nullptr, nullptr, 0},
    };
    commanders(1);
    setIdleTroops({{80000, 40}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mType);
        // Requests of the earlier cases would otherwise be counted again, as two of the kinds use
        // the same action.
        server->clearReceived();
        int closed = 0;
        auto listening = varo::gViewEvent().addEventListener<varo::ViewEvents::RemoveMinMapLayer>([&] { ++closed; });
        varo::MarchController::Param p;
        p.mType = c.mType;
        p.point = varo::MapPoint{2, 104, 97};
        // Both values are set for every kind; each case reads back the one field that tells its
        // kind.
        p.declareID = 77;
        p.time = 300;
        auto screen = open(varo::MarchController::create(p));
        fillRows(*screen);
        screen->btnMarchCallback();
        EXPECT_EQ(closed, 1) << "the map's pop-ups close whatever was sent";
        if (c.action == 0) {
            EXPECT_FALSE(screen->marchButton()->isVisible()) << "the campaign hides March at once";
            // Silence proves something only once the traffic so far has been worked through;
            // checked earlier, a request still on its way would be missed.
            EXPECT_TRUE(handleRepliesSoFar());
            EXPECT_TRUE(receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION).empty());
        } else {
            ASSERT_TRUE(waitForRequests(gc::CMD_ARMY_MODULE, c.action, 1));
            const auto bodies = sentBodies(gc::CMD_ARMY_MODULE, c.action, c.pbtype);
            ASSERT_EQ(bodies.size(), 1u);
            EXPECT_EQ(bodies[0][c.field], c.value);
        }
        screen->removeFromParent();
    }
}

// ---- the army list and the pop-up ----

varo::MarchEntry march(int64_t cate, int64_t remaining, int64_t interval, int64_t playerID = 0) {
    // Builds a march by hand, without the server. The queue ID follows from the kind, so kind 1 is
    // queue 9001, which the tests of the pop-up rely on when they send a stop for another queue.
    varo::MarchEntry m;
    m.queueID = 9000 + cate;
    m.cate = cate;
    m.armyInfo.armyID = 1;
    m.armyInfo.playerID = playerID;
    m.out = {1, 100, 100};
    m.target = {1, 103, 97};
    // No time left means no timer at all: 120 seconds of kind 1 give timer 7001, while 0 seconds
    // give ID 0, the form a stationed army has.
    m.timeInfo->timeID = remaining > 0 ? 7000 + cate : 0;
    m.timeInfo->remaining = remaining;
    m.timeInfo->interval = interval;
    m.peopleCount = 1000;
    return m;
}

// The look comes from the kind together with its timer, here seen on the real widgets. Kind 7 is
// made without time left, as an army standing at its post, and so has neither a bar nor a
// speed-up; kind 11 has 120 seconds left and shows as a march under way.
TEST_F(MarchScreensTest, ArmyListRowsShowTheButtonsOfTheirKind) {
    struct Case {
        int64_t cate;
        bool back, army, goTo, speed;
    } cases[] = {{1, true, true, true, true},
                 {3, false, true, true, true},
                 {7, true, true, true, false},
                 {4, false, false, true, false},
                 {11, true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cate);
        auto row = varo::ArmyListCell::create({march(c.cate, c.cate == 7 ? 0 : 120, 300), {}});
        EXPECT_EQ(row->widgets().get("btn_back")->isVisible(), c.back);
        EXPECT_EQ(row->widgets().get("btn_army")->isVisible(), c.army);
        EXPECT_EQ(row->widgets().get("btn_goto")->isVisible(), c.goTo);
        EXPECT_EQ(row->widgets().get("btn_speed")->isVisible(), c.speed);
        EXPECT_EQ(row->bar() != nullptr, c.cate != 7);
    }
}

// A march's row reads from the right in Arabic: its picture at the right,
// the title and place from it leftwards, the count at the left, the recall
// button first from the right.
TEST_F(MarchScreensTest, AnArmyListRowReadsFromTheRightInArabic) {
    // The row is handed over as a function, so that the helper can have it built when it needs it.
    testutil::expectTurnedOverInArabic(
        [&] {
            return kit.show(varo::ArmyListCell::create({march(1, 120, 300), {}}));
        },
        {"img_icon", "lab_title", "lab_armycount", "lab_pos", "panl_loading", "btn_back", "btn_army", "btn_goto",
         "btn_speed"});
}

// The row does not speed anything up itself: it asks for the item screen and passes the item
// category, the queue's kind and the army to use the item on.
TEST_F(MarchScreensTest, TheSpeedUpOpensTheMarchItems) {
    auto row = varo::ArmyListCell::create({march(1, 120, 300), {}});
    row->speedUp();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].name, "UseItemsController");
    EXPECT_EQ(pushed[0].args["cateid"], varo::objectCateID::EXPEDITION_ITEM);
    EXPECT_EQ(pushed[0].args["queueCate"], varo::WholeDefine::QueueType::MarchQue);
    EXPECT_EQ(pushed[0].args["armyID"], 1);
    // From the list the item screen goes on top as an ordinary screen; the pop-up further down
    // asks for it as a root instead.
    EXPECT_FALSE(pushed[0].isRoot);
    // The row also writes the queue kind into the march's own time record, which the entry built
    // above had not set.
    EXPECT_EQ(row->data().timeInfo->queueCate, varo::WholeDefine::QueueType::MarchQue);
}

TEST_F(MarchScreensTest, ThePopUpTicksAndClosesAtZero) {
    const int64_t me = mgr<varo::PlayerMgr>().GetPlayerid();
    auto window = kit.show(varo::DispatchLayer::create(march(1, 2, 300, me)));
    EXPECT_TRUE(window->widgets().get("btn_left")->isVisible());
    EXPECT_TRUE(window->widgets().get("btn_right")->isVisible());
    window->armydata().timeInfo->remaining = 0;
    kit.advance(1.1);
    EXPECT_TRUE(window->isClosed());
}

// A march already home when its pop-up is made: the pop-up is shown and
// its first tick takes it away, rather than a closed window staying on the
// scene that neither a tap nor the back key would close.
TEST_F(MarchScreensTest, APopUpOfAMarchAlreadyHomeLeavesAtItsFirstTick) {
    auto window = varo::DispatchLayer::create(march(1, 0, 300, mgr<varo::PlayerMgr>().GetPlayerid()));
    // Making the pop-up must not close it, even with no time left; the closing is left to the tick
    // once it stands on the scene.
    EXPECT_FALSE(window->isClosed());
    kit.show(window);
    kit.advance(1.1);
    EXPECT_TRUE(window->isClosed());
    // Closed has to mean gone from the scene as well, not just flagged.
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(MarchScreensTest, ThePopUpClosesWhenItsMarchStopsOrIsRecalled) {
    const int64_t me = mgr<varo::PlayerMgr>().GetPlayerid();
    // One portal is enough, as a single case below recalls its march. Without it the recall of a
    // battle march would not be sent.
    mgr<varo::ItemMgr>().AddItem({varo::marchrules::kTownPortal, 1}, 1, varo::ItemMgr::IfMissing::Create);
    struct Case {
        const char* what;
        std::function<void(varo::DispatchLayer&)> act;
        bool closed;
    } cases[] = {
        {"another march's stop",
         [](auto&) {
             // 42 is no queue of this test; the window's own march is 9001. The window has to
             // compare the queue ID and not close on any stop it hears.
             varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::MarchStop{1, 42});
         },
         false},
        {"its own stop",
         [](auto& w) {
             varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::MarchStop{1, w.armydata().queueID});
         },
         true},
        {"a recall with the portal", [](auto& w) { w.recall(); }, true},
        {"a tick with time left", [](auto& w) { w.tick(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = kit.show(varo::DispatchLayer::create(march(1, 60, 300, me)));
        c.act(*window);
        EXPECT_EQ(window->isClosed(), c.closed);
        // Every window here is made for the same queue 9001, so one left open would react to the
        // next case's stop as well.
        if (!window->isClosed()) window->closeWindow();
    }
    // Checked after the loop: the recall is the one case that sends anything to the server, and
    // closing the window alone would not show that it did.
    ASSERT_TRUE(waitForRequests(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE, 1));
}

TEST_F(MarchScreensTest, ThePopUpOfAnotherPlayersMarchOffersNoButtons) {
    // A player ID that is not the logged-in one. Kind 3 on its way home would otherwise have a
    // speed-up to offer.
    auto window = kit.show(varo::DispatchLayer::create(march(3, 60, 300, 424242)));
    EXPECT_FALSE(window->widgets().get("btn_left")->isVisible());
    EXPECT_FALSE(window->widgets().get("btn_right")->isVisible());
    // Called directly, past the hidden button: the window closes itself first of all and the item
    // screen is asked for as a root.
    window->speedUp();
    EXPECT_TRUE(window->isClosed());
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_TRUE(pushed[0].isRoot);
}

// ---- a march to the demo monster over loopback ----

class DemoMarchTest : public MarchScreensTest {
protected:
    static constexpr int64_t kSent = 101;    // the demo's line of a battle march
    static constexpr int64_t kReturn = 102;  // its way home after a recall
    // The order matters. The player's ID and the server's clock are set before the map manager
    // asks for its data, so that the demo's marches come as this player's and count from 0.
    // Waiting for the manager's notice makes sure they have arrived before a test opens a list.
    void SetUp() override {
        MarchScreensTest::SetUp();
        // The login's player, whose marches the demo map holds.
        mgr<varo::PlayerMgr>().SetPayerid(5001);
        server->setWorldClock(0);
        mgr<varo::WorldMapMgr>().Init();
        ASSERT_TRUE(stepUntil([&] { return noticesOf("WorldMapMgr") == 1; }));
        commanders(1);
        setIdleTroops({{80000, 40}});
    }
    // Gives null when the march has no line, which the tests use as the sign that it ended. A line
    // can go whenever the list changes, so the tests look it up again after waiting instead of
    // keeping the pointer.
    static const varo::ArmyListCell* rowOf(const varo::ArmyListController& list, int64_t queueID) {
        for (const auto* row : list.rows())
            if (row->data().queueID == queueID) return row;
        return nullptr;
    }
    // A battle march to the demo monster at (102, 103).
    static varo::MarchController::Param toTheMonster() {
        // The 2 is what the screens show as K in a place, followed by X and Y.
        varo::MarchController::Param p;
        p.mType = bq::BattleQueue_Battle;
        p.point = varo::MapPoint{2, 102, 103};
        p.isEnenmy = true;
        return p;
    }
    // Sends the march from its screen to the monster at (102, 103) and waits
    // for its line in the army list.
    std::shared_ptr<varo::ArmyListController> sendToTheMonster() {
        // The list is opened before the march is sent, so the new line has to reach a list already
        // on screen.
        auto list = open(varo::ArmyListController::create());
        auto screen = open(varo::MarchController::create(toTheMonster()));
        fillRows(*screen);
        screen->btnMarchCallback();
        // Not fatal, because fatal checks need a function that returns nothing. The message, built
        // when the check fails, lists each line as queue and kind to show what came instead;
        // callers check for the line themselves.
        EXPECT_TRUE(stepUntil([&] { return rowOf(*list, kSent) != nullptr; })) << [&] {
            std::string ids = "rows: ";
            for (const auto* row : list->rows())
                ids += std::to_string(row->data().queueID) + "/" + std::to_string(row->data().cate) + " ";
            return ids;
        }();
        return list;
    }
};

TEST_F(DemoMarchTest, TheMarchShowsOnTheMapAndLeavesItOnArrival) {
    auto list = sendToTheMonster();
    const auto* row = rowOf(*list, kSent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->look().title, "btn_title_occupied");
    EXPECT_EQ(row->data().target, (varo::MapPoint{2, 102, 103}));
    // One second past the ten minutes this march takes by the server's clock.
    server->setWorldClock(601);
    EXPECT_TRUE(stepUntil([&] { return rowOf(*list, kSent) == nullptr; }));
}

TEST_F(DemoMarchTest, ARecallNeedsThePortalAndTurnsTheMarchHome) {
    auto list = sendToTheMonster();
    ASSERT_NE(rowOf(*list, kSent), nullptr);
    // Without a portal only the item window comes; nothing is sent.
    const_cast<varo::ArmyListCell*>(rowOf(*list, kSent))->recall();
    EXPECT_NE(kit.find("PropWindow"), nullptr);
    EXPECT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE).empty());
    mgr<varo::ItemMgr>().AddItem({varo::marchrules::kTownPortal, 1}, 1, varo::ItemMgr::IfMissing::Create);
    const_cast<varo::ArmyListCell*>(rowOf(*list, kSent))->recall();
    ASSERT_TRUE(waitForRequests(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE, 1));
    // Both halves are waited for together, so that a moment with both lines or with neither does
    // not end the wait early.
    ASSERT_TRUE(stepUntil([&] { return rowOf(*list, kReturn) != nullptr && rowOf(*list, kSent) == nullptr; }));
    EXPECT_EQ(rowOf(*list, kReturn)->look().title, "lab_back_city");
    // A march home has no recall, so the replaced line must not offer one.
    EXPECT_FALSE(rowOf(*list, kReturn)->widgets().get("btn_back")->isVisible());
    server->setWorldClock(700);
    EXPECT_TRUE(stepUntil([&] { return rowOf(*list, kReturn) == nullptr; }));
}

TEST_F(DemoMarchTest, TheIdleTitanMarchesWithTheArmyAndIsNoLongerFree) {
    constexpr int64_t kTitan = 24000;
    auto& titans = mgr<varo::TaiTanMgr>();
    titans.RequestAllTaiTan();
    ASSERT_TRUE(stepUntil([&] { return titans.getFreeTimeTaitan().size() == 2; }));
    // Asks the manager anew on each call, which makes it fit for a wait: a list fetched once would
    // go on showing the titan as free.
    auto freeTitan = [&](int64_t id) {
        const auto free = titans.getFreeTimeTaitan();
        return std::any_of(free.begin(), free.end(), [&](const auto& t) { return t->getTaitanID().ObjectID == id; });
    };
    auto list = open(varo::ArmyListController::create());
    auto screen = open(varo::MarchController::create(toTheMonster()));
    // The first idle titan's row, ticked to go.
    ASSERT_TRUE(screen->troopListView()->hasTitanRow());
    EXPECT_EQ(screen->troopListView()->getTaiTanID().value_or(varo::ObjectIdPair{}).ObjectID, kTitan);
    fillRows(*screen);
    // Pressed through the button here, unlike the other tests, so the button's own wiring is
    // covered too.
    tapButton(screen->marchButton());
    ASSERT_TRUE(waitForRequests(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION, 1));
    const auto bodies = sentBodies(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION, "tutorial.ArmyPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["titanID"]["ObjectID"], kTitan);
    ASSERT_TRUE(stepUntil([&] { return rowOf(*list, kSent) != nullptr; }));
    // The titan's state is waited for on its own, as the line in the army list does not prove that
    // the titan manager has heard of the march.
    ASSERT_TRUE(stepUntil([&] { return !freeTitan(kTitan); }));
    // The next march offers the other titan only.
    auto next = open(varo::MarchController::create(toTheMonster()));
    // One of the two titans is still idle, so the row must be there; only then does the comparison
    // of IDs say anything.
    ASSERT_TRUE(next->troopListView()->hasTitanRow());
    EXPECT_NE(next->troopListView()->getTaiTanID().value_or(varo::ObjectIdPair{}).ObjectID, kTitan);
}

// The screen's top reads from the right in Arabic, as its troop rows do:
// the chosen officer's picture at the right, its name, level and post from
// it leftwards and the tick at the left; the titan's tick at the right and
// its name and hit points from it.
TEST_F(DemoMarchTest, TheOfficerAndTitanRowsReadFromTheRightInArabic) {
    auto& titans = mgr<varo::TaiTanMgr>();
    titans.RequestAllTaiTan();
    // The titans have to be in before the screen is made, or it would have no titan row to
    // measure.
    ASSERT_TRUE(stepUntil([&] { return titans.getFreeTimeTaitan().size() == 2; }));
    testutil::expectTurnedOverInArabic(
        [&] {
            auto screen = open(varo::MarchController::create(toTheMonster()));
            // Not fatal, since this function has to return the screen.
            EXPECT_TRUE(screen->troopListView() && screen->troopListView()->hasTitanRow());
            return screen;
        },
        {"img_hero", "lab_hero_name", "lab_hero_level", "lab_hero_pos", "img_select", "lab_titan", "img_titan_tick"});
}

// ---- the march skins ----

// The skins' page dots stand at 220 + 40 x (i - count / 2 - 0.5) of their
// row in every language, the first at the left; the way back keeps the
// first's side in Arabic too.
TEST_F(DemoMarchTest, TheSkinDotsAndArrowsKeepTheirPlacesInArabic) {
    auto& skins = mgr<varo::MarchAppearanceMgr>();
    skins.ReqAppearanceData();
    // The number of dots comes from the skins the server lists, so the answer has to be in before
    // a screen is built.
    ASSERT_TRUE(stepUntil([&] { return noticesOf("MarchAppearanceMgr") == 1; }));
    const auto skinScreen = [&] { return open(varo::MarchAppearanceController::create()); };
    testutil::expectKeptInArabic(skinScreen, {"img_dot_1", "img_dot_2", "img_dot_4"}, "panel_dots");
    testutil::expectKeptInArabic(skinScreen, {"btn_left", "btn_right"}, "MarchInfoLayer");
    const int count = static_cast<int>(skins.getAppearanceList().size());
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = skinScreen();
        for (int i = 1; i <= count; ++i) {
            const plat::Node* dot = kit.find("img_dot_" + std::to_string(i));
            ASSERT_NE(dot, nullptr) << i;
            // With four skins the dots stand at 160, 200, 240 and 280, even about 220. The halving
            // is done in floating point, so an odd count stays centred too: five run from 140 to
            // 300.
            EXPECT_FLOAT_EQ(dot->getPositionX(), 220 + 40 * (float(i) - float(count) / 2 - 0.5f)) << i;
        }
        const auto x = [&](const char* name) { return testutil::drawnBox(*kit.find(name)).minX(); };
        EXPECT_LT(x("btn_left"), x("btn_right")) << "back on the first's side";
        // Dots and arrows are looked up by name, so the screen goes before the next language
        // builds its own.
        screen->removeFromParent();
    });
}

TEST_F(DemoMarchTest, TheSkinScreenPagesWithWrapAndHoldsUseUntilTheAnswer) {
    auto& skins = mgr<varo::MarchAppearanceMgr>();
    skins.ReqAppearanceData();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("MarchAppearanceMgr") == 1; }));
    auto screen = open(varo::MarchAppearanceController::create());
    const int count = static_cast<int>(skins.getAppearanceList().size());
    ASSERT_GE(count, 4);
    // The screen counts skins from 1, the vector of dots from 0: skin 1 is dots()[0].
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(screen->infoLayer()->dots()[0]->getImage(), "icon_dot_red.png");
    screen->previous();
    EXPECT_EQ(screen->index(), count) << "before the first comes the last";
    screen->next();
    EXPECT_EQ(screen->index(), 1) << "after the last comes the first";
    // 8001 may be put in use: the button waits for the server's list.
    screen->choose(2);
    ASSERT_EQ(screen->current()->getAppearanceID(), 8001);
    auto* use = screen->widgets().get<varo::UIPushButton>("btn_use");
    ASSERT_TRUE(use->isVisible() && use->isButtonEnabled());
    screen->use();
    EXPECT_FALSE(use->isButtonEnabled());
    // The second tap falls while the first still waits for its answer and must not send anything.
    screen->use();
    ASSERT_TRUE(waitForRequests(gc::CMD_BUFF_MODULE, gc::CTS_USE_MARCHICON, 1));
    ASSERT_TRUE(stepUntil([&] { return !screen->useHeld(); }));
    // Counted after the answer has released the button; while waiting, a doubled request might not
    // have arrived yet.
    EXPECT_EQ(receivedFor(gc::CMD_BUFF_MODULE, gc::CTS_USE_MARCHICON).size(), 1u) << "one tap, one request";
    EXPECT_EQ(screen->current()->getStatus(), varo::MarchAppearanceDefine::status::Type_Using);
}

// With VARO_SCREEN_PICTURES set (and its four language folders made), the
// march screens over the demo account in each language, to look at.
TEST_F(DemoMarchTest, PicturesOfTheMarchScreens) {
    // Leaves before anything is built, so an ordinary run spends no time on the pictures.
    if (!std::getenv("VARO_SCREEN_PICTURES")) GTEST_SKIP() << "no picture folder";
    mgr<varo::MarchAppearanceMgr>().ReqAppearanceData();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("MarchAppearanceMgr") == 1; }));
    const std::pair<const char*, int> languages[] = {{"en", int(varo::LanguageType::ENGLISH)},
                                                     {"ar", int(varo::LanguageType::ARABIC)},
                                                     {"zh", int(varo::LanguageType::CHINESE)},
                                                     {"ru", int(varo::LanguageType::RUSSIAN)}};
    for (const auto& [code, language] : languages) {
        // The language is changed while the program runs, so the tables, the language and its
        // postfix are set again in each round, before any screen is made with them.
        varo::localize::registerStringTables();
        varo::functionCommon::setGameLanguage(static_cast<int>(language));
        varo::functionCommon::setMultiLanguagePostfix();
        const std::string folder = std::string(code) + "/";
        // Thirty frames let the screen settle before it is drawn. The node is then taken off so
        // that it does not show in the next picture.
        auto take = [&](const std::string& name, const std::shared_ptr<plat::Node>& node) {
            kit.stepFrames(30);
            keepPicture(folder + name);
            node->removeFromParent();
        };
        {
            varo::MarchController::Param p;
            p.mType = bq::BattleQueue_Battle;
            p.point = varo::MapPoint{2, 102, 103};
            p.isEnenmy = true;
            auto screen = open(varo::MarchController::create(p));
            fillRows(*screen);
            take("MarchController", screen);
        }
        take("ArmyListController", open(varo::ArmyListController::create()));
        // A local copy, and the iterator below points into it, so it has to last until the pop-up
        // has been made from the entry.
        auto queued = mgr<varo::WorldMapMgr>().GetArmyList();
        auto moving = std::find_if(queued.begin(), queued.end(), [](const auto& m) { return m.queueID == 1; });
        ASSERT_NE(moving, queued.end());
        take("DispatchLayer", kit.show(varo::DispatchLayer::create(*moving)));
        auto skins = open(varo::MarchAppearanceController::create());
        take("MarchAppearanceController", skins);
    }
    // The language is held outside the test and would carry over into whatever runs next.
    varo::functionCommon::setGameLanguage(static_cast<int>(varo::LanguageType::ENGLISH));
    varo::functionCommon::setMultiLanguagePostfix();
}

// ---- the opening rules ----

plat::Record buffList(const std::vector<std::pair<int64_t, double>>& firstProperties) {
    // Makes the server's push of the player's bonuses. All the properties go into a single buff
    // with an hour left; with none given the list stays empty, which stands for a player without a
    // shield, rather than holding a buff that gives nothing.
    plat::Record props = plat::Record::array();
    for (auto [id, value] : firstProperties) props.push_back({{"addPropertyID", id}, {"value", value}});
    plat::Record list = plat::Record::array();
    if (!props.empty())
        list.push_back({{"timeInfo", {{"timeID", 4700}, {"remaining", 3600}, {"interval", 86400}}},
                        {"addProperty", props},
                        {"buffType", varo::WholeDefine::buffType::persion}});
    return {{"cmd", "CMD_BUFF_MODULE"},
            {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
            {"pbtype", "tutorial.BuffPropertyListPB"},
            {"record", {{"buffList", list}}}};
}

// Starting a march goes through rules that may refuse it, and the refusal takes one of two forms:
// a window offering to drop the new-player shield, or a tip. The window needs the war-free bonus
// and the new-player mark together; the bonus alone gives the tip, and the mark alone does not
// stand before the rally's own refusal.
TEST_F(DemoMarchTest, TheProtectionWindowComesOnlyWhenTheOwnShieldRefuses) {
    // A city without War Halls, for the rally's refusal.
    push(testutil::buildingPush(plat::Record::array({testutil::buildingEntry("REMOVE", 20014, 1, 3, 1014)})));
    ASSERT_TRUE(handleRepliesSoFar());
    constexpr int64_t kNewProtect = varo::StateDefine::ProtectState::NewProtect;
    constexpr int64_t kShield = 455;  // the war-free bonus
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, double>> buffs;
        int64_t mType;
        varo::MapPoint target;
        bool window;
        const char* tip;  // the refusal shown, or none
        bool opens;
    } cases[] = {
        {"an own new-player shield offers to drop it",
         {{kNewProtect, 1}, {kShield, 1}},
         bq::BattleQueue_Battle,
         {2, 104, 97},
         true,
         nullptr,
         false},
        {"a bought shield says so",
         {{kShield, 1}},
         bq::BattleQueue_Battle,
         {2, 104, 97},
         false,
         "tip_my_protection",
         false},
        {"a rally without War Halls says so, new-player protection or not",
         {{kNewProtect, 1}},
         bq::BattleQueue_AllianceBattle,
         {2, 104, 97},
         false,
         "tip_null_warhalls",
         false},
        {"a monster may be marched on", {}, bq::BattleQueue_Battle, {2, 102, 103}, false, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each push has to replace the bonuses of the case before: the last one sends an empty
        // list and expects the shield to be gone.
        pushAndWait(buffList(c.buffs));
        // Tips and screens asked for add up across cases, so both records start empty before the
        // march is tried.
        tips.tips.clear();
        pushed.clear();
        varo::MarchController::Param p;
        p.mType = c.mType;
        p.point = c.target;
        p.isEnenmy = true;
        // The static entry, which checks the rules first and asks for the screen by name, unlike
        // open(), which builds it outright.
        varo::MarchController::March(p);
        auto* window = kit.find("SimpleWindow");
        EXPECT_EQ(window != nullptr, c.window);
        if (window) window->removeFromParent();
        // Fatal, because the check below reads the first tip.
        ASSERT_EQ(tips.tips.size(), c.tip ? 1u : 0u);
        if (c.tip) {
            EXPECT_EQ(tips.tips[0].content, varo::i18nText(c.tip));
        }
        // Emptiness is tested first; a refused march leaves no first entry to read.
        EXPECT_EQ(!pushed.empty() && pushed[0].name == "MarchController", c.opens);
    }
}

// ---- the troop details ----

plat::Record armyPush(int64_t armyID, int64_t heroObject, const std::vector<std::pair<int64_t, int64_t>>& live,
                      const std::vector<std::pair<int64_t, int64_t>>& hurt) {
    // One group of troops by condition: state 1 for those fit, 2 for the wounded.
    auto group = [](int64_t state, const std::vector<std::pair<int64_t, int64_t>>& troops) {
        plat::Record list = plat::Record::array();
        for (auto [id, n] : troops) list.push_back({{"troopID", id}, {"count", n}});
        return plat::Record{{"state", state}, {"troopData", list}};
    };
    plat::Record groups = plat::Record::array();
    // An empty group is left out of the message altogether instead of being sent with no troops in
    // it.
    if (!live.empty()) groups.push_back(group(1, live));
    if (!hurt.empty()) groups.push_back(group(2, hurt));
    plat::Record army = {{"armyID", armyID}, {"troopData", groups}};
    // A hero of 0 leaves the field out, which is how an army without a hero reaches the client.
    if (heroObject) army["heroID"] = {{"ObjectID", heroObject}, {"PrivateID", 1}};
    army["heroLV"] = 7;
    return {
        {"cmd", "CMD_ARMY_MODULE"}, {"action", "STC_ADD_ARMY"}, {"pbtype", "tutorial.ArmyInfoPB"}, {"record", army}};
}

// The form is put together from the army the manager knows by ID, with a section for the hero if
// there is one and a section for the troops. The troops have two columns, or three when fit and
// wounded are both there. Wounded of a kind with no fit units are left out beside fit troops, yet
// make up the table when there is nothing else.
TEST_F(MarchScreensTest, TheTroopDetailsListWhatTheArmyHolds) {
    using D = varo::marchrules::Details;
    struct Case {
        const char* what;
        int64_t hero;
        std::vector<std::pair<int64_t, int64_t>> live, hurt;
        std::vector<size_t> heads;  // per section
        std::vector<size_t> rows;
    } cases[] = {
        {"a hero and live troops", 10001, {{80000, 10}, {81000, 4}}, {}, {2, 2}, {1, 2}},
        {"no hero: no hero section", 0, {{80000, 10}}, {}, {2}, {1}},
        {"live and wounded: three columns, the wounded-only kind left out",
         0,
         {{80000, 10}},
         {{80000, 5}, {81000, 7}},
         {3},
         {1}},
        {"wounded only", 0, {}, {{81000, 7}}, {2}, {1}},
    };
    int64_t armyID = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh ID for every case, 61 to 64, keeps the armies apart; the third one, 63, is
        // looked at again after the loop.
        pushAndWait(armyPush(++armyID, c.hero, c.live, c.hurt));
        varo::MarchEntry m;
        // The army ID is all the form needs from the entry; hero and troops come from the push.
        m.armyInfo.armyID = armyID;
        auto form = varo::ArmyListCell::detailsForm(m, D::Army);
        ASSERT_TRUE(form);
        // Fatal, since the loop below indexes the sections by the expected count.
        ASSERT_EQ(form->info.size(), c.heads.size());
        for (size_t i = 0; i < c.heads.size(); ++i) {
            EXPECT_EQ(form->info[i].tbHead.size(), c.heads[i]);
            EXPECT_EQ(form->info[i].tbData.size(), c.rows[i]);
        }
    }
    const auto three = *varo::ArmyListCell::detailsForm(
        [&] {
            varo::MarchEntry m;
            m.armyInfo.armyID = 63;
            return m;
        }(),
        D::Army);
    // The first row reads kind, fit, wounded: 10 fit and 5 wounded of 80000.
    EXPECT_EQ(three.info[0].tbData[0][1].plainText(), "10");
    EXPECT_EQ(three.info[0].tbData[0][2].plainText(), "5");
    varo::MarchEntry unknown;
    unknown.armyInfo.armyID = 999;
    EXPECT_FALSE(varo::ArmyListCell::detailsForm(unknown, D::Army)) << "an army not known opens nothing";
    EXPECT_FALSE(varo::ArmyListCell::detailsForm(unknown, D::None)) << "a kind without details opens nothing";
}

TEST_F(DemoMarchTest, AGatheringRowShowsTheAmountAgainstTheMost) {
    auto list = open(varo::ArmyListController::create());
    const varo::ArmyListCell* gathering = nullptr;
    for (const auto* row : list->rows())
        if (row->data().cate == bq::BattleQueue_GatherResource) gathering = row;
    ASSERT_NE(gathering, nullptr);
    ASSERT_NE(gathering->bar(), nullptr);
    // The demo's gathering: 2000 of 4000 with half the time gone.
    auto* text = dynamic_cast<plat::ui::Text*>(gathering->bar()->widget("lab_countdown"));
    ASSERT_NE(text, nullptr);
    // The start of the text is enough to tell the amount's wording from a countdown; the numbers
    // that follow depend on the time gone.
    EXPECT_EQ(text->getString().substr(0, 6), varo::i18nText("resource_carry_value").substr(0, 6));
    // 2000 of 4000 is 50, with one point either way for time that passes during the test.
    EXPECT_NEAR(gathering->bar()->percent(), 50, 1);
    EXPECT_FALSE(gathering->widgets().get("lab_armycount")->isVisible());
    EXPECT_FALSE(gathering->widgets().get("btn_speed")->isVisible());
}

}  // namespace
