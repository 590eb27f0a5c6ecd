// Reinforcements and the embassy over loopback with the demo account
// (player 5001 of alliance 71; its embassy of level 1 holds 5002's arrived
// troops and 5005's on the way; the members' cities are the president's,
// with room in its embassy, and 5006's, whose embassy is full).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/BattleLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/alliance/EmbassyScreens.h"
#include "app/views/alliance/SupportScreens.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/store/Settings.h"

namespace allianceaidtest {
namespace {

using namespace varo;
namespace gc = globalcmd;

// These IDs must match the demo account: the rows, the tip key and the city lookups below are all
// built from them.
constexpr int64_t kSelf = 5001, kPresident = 5002, kFull = 5006;
const ObjectIdPair kPresidentCity{30001, 1}, kFullCity{30001, 2};
// The key ends in the own player's ID, so it has to change together with kSelf.
const std::string kTipKey = "support_tip_5001";

// Each test starts on the demo city as player 5001 in kingdom 2, with no steps or opened screens
// left from before. The tests can therefore compare the navigator's steps with exact lists instead
// of counting from a base.
class AllianceAidScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<PlayerMgr>().SetPayerid(kSelf);
        mgr<PlayerMgr>().SetKingdom(2);
        // The setting outlives a screen, so a flag left by an earlier test would make the first
        // press skip the tip. It is removed here as well as in TearDown, in case a run ended
        // before its own cleanup.
        plat::Settings::shared().remove(kTipKey);
        ScreenRegistry::global().clearOpened();
        navigator().clearSteps();
    }
    void TearDown() override { plat::Settings::shared().remove(kTipKey); }
    // The member cities and their records, as the reinforcement list asks.
    void memberCities() {
        auto& base = mgr<AllianceBaseMgr>();
        // The alliance must be known before the support list is asked for, hence the two waits in
        // this order. The second wait ends once the full city's record is cached; without the
        // records the cells would offer no button.
        base.Init();
        ASSERT_TRUE(stepUntil([&] { return base.GetAllianceID() == 71; }));
        mgr<AllianceExtMgr>().AllianceSupportList();
        ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetCityData(kFull, kFullCity) != nullptr; }));
    }
    // Opens the reinforcement screen for an alliance rally that has the given room left. The room
    // is counted in population, not in units: 250 holds 25 units that take 10 each.
    std::shared_ptr<SupportController> joinRally(int64_t room) {
        SupportController::Param p;
        p.mType = WholeDefine::BattleQueue_Cate::BattleQueue_AllianceHelp;
        p.point = MapPoint{2, 101, 99};
        p.maxCount = room;
        p.declareID = 9501;
        return testutil::openAsTheStackDoes(kit, SupportController::create(p));
    }
};

TEST_F(AllianceAidScreens, TheLimitIsTheSmallerOfTheMarchLimitAndTheRoomLeft) {
    const double marchLimit = BattleLogic::GetCurCityBattlePeopleLimit();
    // Makes sure that 250 is really the smaller number; with a lower march limit the next check
    // would test the wrong side.
    ASSERT_GT(marchLimit, 250);
    EXPECT_DOUBLE_EQ(joinRally(250)->limit(), 250);
    // Here the room exceeds the march limit by 1000, so the march limit has to win.
    EXPECT_DOUBLE_EQ(joinRally(int64_t(marchLimit) + 1000)->limit(), marchLimit);
}

TEST_F(AllianceAidScreens, TheFillTakesWholeKindsWhileTheyFitThenWhatStillFits) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, int64_t>> idle;
        int64_t room;
        // An empty map means that the exact choice depends on the order of the rows. Such a case
        // checks only the room and the rows' counts.
        std::map<int64_t, int64_t> taken;
    };
    // Infantry T1 takes 10 a unit, Infantry T2 12.
    const Case cases[] = {
        {"everything fits", {{80000, 5}, {81000, 5}}, 1000, {{80000, 5}, {81000, 5}}},
        {"a kind that reaches the room exactly is taken whole", {{80000, 25}}, 250, {{80000, 25}}},
        {"the room ends inside a kind; later kinds get nothing", {{80000, 20}, {81000, 30}}, 250, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The troops are set before the screen opens, so each case builds its rows from its own
        // barracks.
        setIdleTroops(c.idle);
        auto screen = joinRally(c.room);
        screen->btnAllQueue();
        EXPECT_LE(screen->chosen(), double(c.room));
        if (!c.taken.empty()) {
            EXPECT_EQ(screen->selection(), c.taken);
        }
        // What is chosen is what the rows show.
        for (const auto& row : screen->troopRows()) {
            auto it = screen->selection().find(row->troopID());
            // A kind missing from the selection must show 0 in its row, so a count left standing
            // without a choice behind it fails.
            EXPECT_EQ(row->count(), it == screen->selection().end() ? 0 : it->second) << row->troopID();
        }
    }
    // The order decides which kind fills first: the one listed first takes
    // what it can, the next only the room left after it.
    auto screen = joinRally(250);
    // The barracks still hold the last case's troops, 20 of 80000 and 30 of 81000. The expected
    // counts are worked out from whichever row comes first, so the test does not fix the order
    // itself.
    screen->btnAllQueue();
    const auto& rows = screen->troopRows();
    ASSERT_EQ(rows.size(), 2u);
    const int64_t first = rows[0]->troopID(), second = rows[1]->troopID();
    const double firstPop = TroopLT::GetPopulation(first), secondPop = TroopLT::GetPopulation(second);
    const int64_t firstIdle = rows[0]->totalCount();
    // With 80000 first, min(20, 250 / 10) = 20 units use 200, and the 50 left hold 50 / 12 = 4 of
    // 81000. With 81000 first, 250 / 12 gives 20 units using 240, and the 10 left hold one of
    // 80000. Units are whole, so both divisions round down.
    const int64_t firstTaken = std::min<int64_t>(firstIdle, int64_t(250 / firstPop));
    EXPECT_EQ(rows[0]->count(), firstTaken);
    EXPECT_EQ(rows[1]->count(), int64_t((250 - firstTaken * firstPop) / secondPop));
}

TEST_F(AllianceAidScreens, ABarracksChangeClearsTheChoiceWithTheRows) {
    setIdleTroops({{80000, 20}});
    auto screen = joinRally(1000);
    screen->btnAllQueue();
    ASSERT_FALSE(screen->selection().empty());
    EXPECT_TRUE(screen->widgets().get<UIPushButton>("btn_march")->isButtonEnabled());
    // The barracks change while the screen is open and holds a choice of 20. The choice must go
    // with the old rows, since it could otherwise be sent though the new row shows 0.
    setIdleTroops({{80000, 30}});
    EXPECT_TRUE(screen->selection().empty()) << "nothing is sent that no row shows";
    ASSERT_EQ(screen->troopRows().size(), 1u);
    EXPECT_EQ(screen->troopRows()[0]->count(), 0);
    EXPECT_FALSE(screen->widgets().get<UIPushButton>("btn_march")->isButtonEnabled());
}

TEST_F(AllianceAidScreens, TheFirstReinforceOfADeviceShowsWhatItEarnsThenTheScreenOpens) {
    memberCities();
    auto cell = kit.show(AllianceSupportCell::create({kPresident, kPresidentCity, 2512}));
    ASSERT_TRUE(cell->button()->isVisible());
    // The first press only shows the tip and stores the flag. The second press, further down,
    // finds the flag and goes straight to the screen without the tip's own button being used.
    cell->btnReinforce();
    EXPECT_EQ(plat::Settings::shared().getString(kTipKey, "no"), "yes");
    EXPECT_NE(kit.find("SimpleTipWindow"), nullptr);
    EXPECT_TRUE(navigator().steps().empty()) << "no screen until the tip's button";
    cell->btnReinforce();
    EXPECT_EQ(navigator().steps(), std::vector<std::string>{"push SupportController"});
    ASSERT_FALSE(ScreenRegistry::global().opened().empty());
    const auto& args = ScreenRegistry::global().opened().back().args;
    EXPECT_EQ(args.value("playerID", 0), kPresident);
    // Reads the parameters back from the recorded arguments, so the check covers what the opened
    // screen would receive, not just what the cell held.
    const auto param = SupportController::paramOf(args);
    ASSERT_TRUE(param.maxCount);
    EXPECT_EQ(*param.maxCount, 180000) << "the room left in the president's embassy";
}

TEST_F(AllianceAidScreens, AFullEmbassyTheOwnRowAndAnotherKingdomOfferNoReinforcement) {
    memberCities();
    auto full = kit.show(AllianceSupportCell::create({kFull, kFullCity, 2510}));
    EXPECT_TRUE(full->button()->isVisible());
    // A full embassy keeps its button, and pressing it explains the refusal instead of opening a
    // screen. The flag must stay unset, so that the first press that can succeed still shows what
    // reinforcing earns.
    full->btnReinforce();
    EXPECT_TRUE(navigator().steps().empty());
    EXPECT_NE(kit.find("SimpleTipWindow"), nullptr);
    EXPECT_EQ(plat::Settings::shared().getString(kTipKey, "no"), "no") << "the once-a-device tip is not spent";
    auto own = kit.show(AllianceSupportCell::create({kSelf, ObjectIdPair{30001, 1}, 2511}));
    EXPECT_FALSE(own->button()->isVisible());
    auto unknown = kit.show(AllianceSupportCell::create({7777, ObjectIdPair{30001, 77}, 2509}));
    EXPECT_FALSE(unknown->button()->isVisible()) << "a city the cache does not know";
}

// Needs no fixture, because entriesOf works on the rows alone, without managers or a server.
TEST(AllianceSupportEntries, RanksComePresidentFirstAndOnlyWithMembers) {
    using Row = AllianceSupportCell::Row;
    // The ranks are 2509, 2512, none, 2509 and 2510 for players 1 to 5. Rank 2511 has no member
    // and so gets no title; players 1 and 4 share a rank and keep their given order under one
    // title.
    const std::vector<Row> rows = {{1, {}, 2509}, {2, {}, 2512}, {3, {}, 0}, {4, {}, 2509}, {5, {}, 2510}};
    const auto entries = AllianceSupportController::entriesOf(rows);
    std::vector<std::pair<int, int64_t>> shape;
    // Flattens each entry to a pair: a title (cell type 1) gives its rank, a member gives the
    // player ID.
    for (const auto& e : entries) shape.emplace_back(e.cellType, e.cellType == 1 ? e.post : e.row.playerID);
    EXPECT_EQ(shape,
              (std::vector<std::pair<int, int64_t>>{{1, 2512}, {2, 2}, {1, 2510}, {2, 5}, {1, 2509}, {2, 1}, {2, 4}}))
        << "no vice-president title, the member without a rank left out";
}

TEST_F(AllianceAidScreens, TheListWaitsForTheCitiesThenListsTheMembersByRank) {
    auto& base = mgr<AllianceBaseMgr>();
    base.Init();
    ASSERT_TRUE(stepUntil([&] { return base.GetAllianceID() == 71; }));
    auto list = kit.show(AllianceSupportController::create());
    EXPECT_TRUE(list->entries().empty());
    // Four entries are two titles with one member under each, which is why the members stand at
    // places 1 and 3.
    ASSERT_TRUE(stepUntil([&] { return list->built() && list->entries().size() == 4; }));
    EXPECT_EQ(list->entries()[0].post, 2512);
    EXPECT_EQ(list->entries()[1].row.playerID, kPresident);
    EXPECT_EQ(list->entries()[3].row.playerID, kFull);
}

TEST_F(AllianceAidScreens, TheEmbassyCountsEveryEntryAndLeavesARowToTheNextList) {
    auto embassy = testutil::openAsTheStackDoes(kit, EmbassyController::create(), 20004, 1);
    // Both rows come with the server's answer, so nothing about them can be checked before this
    // wait.
    ASSERT_TRUE(stepUntil([&] { return embassy->rows().size() == 2; }));
    const int64_t arrived =
        2000 * int64_t(TroopLT::GetPopulation(80003)) + 300 * int64_t(TroopLT::GetPopulation(81000));
    const int64_t marching = 500 * int64_t(TroopLT::GetPopulation(80001));
    // Troops on the way already take up room. If they were left out, the space shown as free could
    // be promised twice.
    EXPECT_EQ(embassy->spaceUsed(), arrived + marching) << "arrived or on the way";
    ASSERT_TRUE(embassy->capacity());
    EXPECT_EQ(*embassy->capacity(), 100000) << "level 1";
    EXPECT_EQ(embassy->capacityLabel()->getString(),
              i18nText("embassy_capacity", {{"count", std::to_string(arrived + marching)}, {"maxCount", "100000"}}));
    const auto& first = embassy->rows()[0]->widgets();
    const auto& second = embassy->rows()[1]->widgets();
    EXPECT_TRUE(first.require("btn_dismiss").isVisible());
    EXPECT_FALSE(first.require("lab_not_arrived").isVisible());
    // Troops that have not arrived cannot be sent away, so their row shows the note in place of
    // the button.
    EXPECT_FALSE(second.require("btn_dismiss").isVisible());
    EXPECT_TRUE(second.require("lab_not_arrived").isVisible());
    EXPECT_EQ(first.require<plat::Label>("lab_armyCount").getString(),
              i18nText("embassy_armycount", {{"count", std::to_string(arrived)}}));
    // The upkeep counts the arrived troops only.
    EXPECT_DOUBLE_EQ(mgr<EmbassyMgr>().GetReinforceTroopUpKeep(),
                     2000 * TroopLT::GetUpKeep(80003, 3) + 300 * TroopLT::GetUpKeep(81000, 1));
    // Sending 5002's troops away: after the confirmation the request goes,
    // and the row stays until the next list.
    embassy->rows()[0]->disBandArmy();
    // disBandArmy only opens the confirmation; the request goes out from its left button.
    auto* confirm = dynamic_cast<SimpleWindow*>(kit.find("SimpleWindow"));
    ASSERT_NE(confirm, nullptr);
    confirm->leftBtnCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_DISBAND_EMBASSY_ARMY_LIST, 1));
    EXPECT_EQ(embassy->rows().size(), 2u);
}

}  // namespace
}  // namespace allianceaidtest
