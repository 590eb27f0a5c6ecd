/*
 * Checks the window that shows where a marching hero is: its picture, place, time bar, troop count
 * and recall button. A march entry's category and remaining time decide the look, and the look
 * decides how a recall goes: at once, through an item, or not at all. Tests that need the army
 * push it to ArmyMgr first, then open the window from an entry or from a record. Recalls go out
 * through ArmyMgr, which holds the army as recalled until an answer arrives, and its events free
 * the button or close the window.
 */
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/gViewEvent.h"
#include "app/support/ReadingMirror.h"
#include "app/views/march/HeroLocationWindow.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace bq = varo::WholeDefine::BattleQueue_Cate;
namespace hl = varo::herolocation;

constexpr int64_t kHero = 10000;
// The pushed army, the march entries, the record and the recall answers all carry this id; it is
// what ties a window to its army.
constexpr int64_t kArmy = 71;

// Builds a march of the hero's army with the given category and time. Its 120 people match the 100
// living and 20 wounded that armyOfTheHero pushes, so both sources give the same count.
varo::MarchEntry entry(int64_t cate, int64_t remaining, int64_t interval) {
    varo::MarchEntry m;
    m.queueID = 8000 + cate;
    m.cate = cate;
    m.armyInfo.armyID = kArmy;
    m.target = {2, 104, 98};
    // A march with no time left gets timer id 0, and one with time left an id of its own category.
    m.timeInfo->timeID = remaining > 0 ? 6000 + cate : 0;
    m.timeInfo->remaining = remaining;
    m.timeInfo->interval = interval;
    m.peopleCount = 120;
    return m;
}

class HeroLocationTest : public HeroScreensFixture {
protected:
    // The army the hero leads: 100 living and 20 wounded of one kind.
    void armyOfTheHero() {
        mgr<varo::ArmyMgr>();  // made before its push arrives
        // One troop group in the shape the push needs: a state with its own list of troop kinds
        // and counts. The same kind appears under both states, so the living and the wounded stay
        // separate groups.
        auto group = [](int64_t state, int64_t count) {
            plat::Record list = plat::Record::array();
            list.push_back({{"troopID", 80000}, {"count", count}});
            return plat::Record{{"state", state}, {"troopData", list}};
        };
        plat::Record groups = plat::Record::array();
        groups.push_back(group(1, 100));
        groups.push_back(group(2, 20));
        pushAndWait(
            {{"cmd", "CMD_ARMY_MODULE"},
             {"action", "STC_ADD_ARMY"},
             {"pbtype", "tutorial.ArmyInfoPB"},
             {"record",
              {{"armyID", kArmy}, {"heroID", {{"ObjectID", kHero}, {"PrivateID", 1}}}, {"troopData", groups}}}});
        // Fatal assertions work only in functions that return void, which is why this helper
        // returns nothing.
        ASSERT_NE(mgr<varo::ArmyMgr>().GetArmyData(kArmy), nullptr);
    }
    std::shared_ptr<varo::HeroLocationWindow> show(const varo::MarchEntry& m) {
        return kit.show(varo::HeroLocationWindow::create(m, {kHero, 1}, "Falcon"));
    }
    // Pushes the answer to a recall as the server would, so a test can choose its outcome: a
    // nonzero err is a refusal.
    void answerRecall(int64_t err) {
        pushAndWait({{"cmd", "CMD_ARMY_MODULE"},
                     {"action", "STC_BACK_BATTLEQUEUE_BACK"},
                     {"pbtype", "tutorial.BackCityArmyPB"},
                     {"record", {{"err", err}, {"armyID", kArmy}}}});
    }
};

// Category alone does not settle the look: a fortress march with 10 seconds left is still under
// way and leads to the march, while with 0 left it stands there and leads to the tile. Both can be
// recalled at once. A PVE march gets empty texts and neither a place to go nor a recall.
TEST_F(HeroLocationTest, EachCategoryHasItsIconGoToAndRecall) {
    struct Case {
        int64_t cate;
        int64_t remaining;
        const char* icon;
        const char* pos;
        hl::GoTo goTo;
        hl::Recall recall;
    } cases[] = {
        {bq::BattleQueue_Battle, 10, "icon_march.png", "march_goal", hl::GoTo::March, hl::Recall::WithItem},
        {bq::BattleQueue_Help, 10, "icon_march.png", "march_goal", hl::GoTo::March, hl::Recall::WithItem},
        {bq::BattleQueue_BackCity, 10, "icon_back.png", "march_goal", hl::GoTo::March, hl::Recall::Disabled},
        {bq::BattleQueue_GatherResource, 10, "30100.png", "bestationed_place_str", hl::GoTo::Tile, hl::Recall::AtOnce},
        {bq::BattleQueue_BeStationed, 0, "30100.png", "bestationed_place_str", hl::GoTo::Tile, hl::Recall::AtOnce},
        {bq::BattleQueue_FortressStationed, 10, "fortress.png", "march_goal", hl::GoTo::March, hl::Recall::AtOnce},
        {bq::BattleQueue_FortressStationed, 0, "fortress.png", "bestationed_place_str", hl::GoTo::Tile,
         hl::Recall::AtOnce},
        {bq::BattleQueue_PVE, 10, "", "", hl::GoTo::None, hl::Recall::None},
    };
    for (const auto& c : cases) {
        // Names the category in a failure's message, as the checks below are the same for each
        // row.
        SCOPED_TRACE(c.cate);
        const hl::Look look = hl::lookOf(entry(c.cate, c.remaining, 100));
        EXPECT_EQ(look.icon, c.icon);
        // The key is a C string, so its characters are compared, not its address.
        EXPECT_STREQ(look.posKey, c.pos);
        EXPECT_EQ(look.goTo, c.goTo);
        EXPECT_EQ(look.recall, c.recall);
    }
    EXPECT_EQ(hl::resourceIcon(varo::objectCateID::FOOD), "30306.png");
    // An id of 1 gets 30100.png, the same picture the gathering and stationed rows above expect.
    EXPECT_EQ(hl::resourceIcon(1), "30100.png");
}

TEST_F(HeroLocationTest, TheTimeBarShowsThePartDoneAndTheTableBothCounts) {
    armyOfTheHero();
    auto window = show(entry(bq::BattleQueue_Battle, 150, 600));
    ASSERT_NE(window->bar(), nullptr);
    // The bar shows the time passed, not the time left: (600 - 150) / 600 is 75 percent, while its
    // label counts the remaining 150 seconds as 00:02:30.
    EXPECT_DOUBLE_EQ(window->bar()->percent(), 75);
    EXPECT_EQ(window->bar()->label()->getString(), "Time left: 00:02:30");
    EXPECT_EQ(window->widgets().get<plat::ui::Text>("lab_soldier")->getString(), "Troops: 120");
    EXPECT_NE(kit.find("army_table"), nullptr);
    // Without time left no bar row.
    auto still = show(entry(bq::BattleQueue_BeStationed, 0, 0));
    EXPECT_EQ(still->bar(), nullptr);
}

// The window reads from the right in Arabic: the march's picture at the
// right, its place and troops from it leftwards, the time bar filled from
// the right (and a gathering's bar too).
TEST_F(HeroLocationTest, TheWindowReadsFromTheRightInArabic) {
    armyOfTheHero();
    // Both marches have 150 seconds left, because a window without time left has no bar and
    // location_bar could not be compared.
    for (int64_t cate : {bq::BattleQueue_Battle, bq::BattleQueue_GatherResource}) {
        SCOPED_TRACE(cate);
        testutil::expectTurnedOverInArabic([&] { return show(entry(cate, 150, 600)); },
                                           {"img_icon", "lab_position", "lab_soldier", "location_bar"});
    }
}

// Opened from a record of an army the map does not show yet, the window
// counts the army's troops as the map would: 100 sound and 20 wounded.
TEST_F(HeroLocationTest, ARecordOfAnArmyOffTheMapCountsItsTroopsFromTheArmyList) {
    armyOfTheHero();
    // The record carries no troop count, so the 120 expected below has to come from the army
    // pushed above. Without that push there would be nothing to add up.
    auto window = varo::ScreenRegistry::global().make(
        VARO_SCREEN("HeroLocationWindow"),
        {{"armyID", kArmy}, {"cate", bq::BattleQueue_Battle}, {"heroID", {{"ObjectID", kHero}, {"PrivateID", 1}}}});
    ASSERT_NE(window, nullptr);
    kit.show(window);
    auto* soldiers = kit.find("lab_soldier");
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(static_cast<plat::ui::Text*>(soldiers)->getString(), "Troops: 120");
}

TEST_F(HeroLocationTest, AReturningMarchCannotBeRecalled) {
    // No army is pushed here: the category alone disables the button, even with 20 of 30 seconds
    // still to go.
    auto window = show(entry(bq::BattleQueue_BackCity, 20, 30));
    EXPECT_FALSE(window->widgets().get<varo::UIPushButton>("btn_back")->isButtonEnabled());
}

TEST_F(HeroLocationTest, AStationedRecallGoesAtOnceAndHoldsTheButtonTillTheAnswer) {
    armyOfTheHero();
    auto window = show(entry(bq::BattleQueue_BeStationed, 0, 0));
    auto* back = window->widgets().get<varo::UIPushButton>("btn_back");
    window->recall();
    EXPECT_FALSE(back->isButtonEnabled());
    // A second press while the first recall is out; the count of one request below shows that it
    // sends nothing.
    window->recall();
    // Waits on ArmyMgr's own record of the recall, not on a fixed time, so the checks that follow
    // run after the answer.
    ASSERT_TRUE(stepUntil([&] { return !mgr<varo::ArmyMgr>().recallOut(kArmy); })) << "the server answers";
    EXPECT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE).size(), 1u) << "one recall per answer";
    EXPECT_TRUE(back->isButtonEnabled()) << "the answer frees the button";
    // A refusal pushed later frees it as well, and is heard once. The map
    // update after the answered recall closed the first window: the player
    // opens the hero's location again.
    window = show(entry(bq::BattleQueue_BeStationed, 0, 0));
    back = window->widgets().get<varo::UIPushButton>("btn_back");
    // The first recall has been answered, so the army can be recalled again and the button is held
    // anew.
    window->recall();
    EXPECT_FALSE(back->isButtonEnabled());
    answerRecall(1);
    EXPECT_TRUE(back->isButtonEnabled()) << "a refusal frees the button";
}

TEST_F(HeroLocationTest, AnAttackRecallWithoutThePortalOpensTheItemAndSendsNothing) {
    armyOfTheHero();
    auto window = show(entry(bq::BattleQueue_Battle, 150, 600));
    // An attack's recall needs an item, so the press opens the item window and leaves the request
    // unsent.
    window->recall();
    EXPECT_NE(kit.find("PropWindow"), nullptr);
    EXPECT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE).empty());
}

TEST_F(HeroLocationTest, TheWindowClosesOnceTheHeroIsNoLongerMarching) {
    armyOfTheHero();
    setHero(kHero, 1, varo::StateDefine::HeroState::InMarch);
    auto window = show(entry(bq::BattleQueue_Battle, 150, 600));
    // The state changes before the refresh is sent, so the hero is already Idle when the window
    // hears of it. The window must be closed as soon as the event has been dispatched, with no
    // frame stepped in between.
    setHero(kHero, 1, varo::StateDefine::HeroState::Idle);
    varo::mgr<varo::ArmyMgr>().dispatchEvent(varo::ArmyMgr::ArmyDataRefresh{});
    EXPECT_TRUE(window->isClosed());
}

}  // namespace
