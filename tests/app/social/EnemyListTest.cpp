// The enemy list over a real connection to the test server: the rows of
// the server's list, removals answered in the order they went out, a
// removal the server refuses keeping its row and the list asked for again,
// and the go button by the enemy city's kingdom.
#include "app/constant/globalcmd.h"
#include "app/models/player/EnemyRemovals.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/social/SocialFixture.h"
#include "app/views/player/enemy/EnemyListContoller.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/testkit/ScreenKit.h"

namespace social {
namespace {

using plat::Record;
using varo::EnemyListContoller;
using varo::EnemyRemovals;
namespace gc = varo::globalcmd;

TEST(EnemyRemovals, AnswersSettleTheRemovalsInTheOrderTheyWentOut) {
    EnemyRemovals out;
    EXPECT_EQ(out.answered(0), std::nullopt);
    out.sent(5002);
    out.sent(5003);
    EXPECT_TRUE(out.isOut(5003));
    auto first = out.answered(24);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->playerID, 5002);
    EXPECT_FALSE(first->removed);
    auto second = out.answered(0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->playerID, 5003);
    EXPECT_TRUE(second->removed);
    EXPECT_TRUE(out.empty());
}

// The kit comes first, so the connection's fixture runs on its scene.
struct WithScreens {
    plat::testkit::ScreenKit kit;
};

class EnemyListTest : public WithScreens, public SocialFixture {
protected:
    void openWithEnemies(Record refusedFor) {
        const char* pb = "tutorial.PersonListPB";
        play({{{"cmd", "CMD_GAME_INIT"},
               {"action", "CTS_GET_ENEMYLIST"},
               {"send", {message("CMD_GAME_INIT", "STC_GET_ENEMYLIST_BACK", pb, {{"playerListID", {5002, 5003}}})}}},
              {{"cmd", "CMD_GAME_INIT"},
               {"action", "CTS_DEL_ENEMY"},
               {"request", {{"pbtype", pb}}},
               {"when", {{"record.playerListID.0", refusedFor}}},
               {"send", {message("CMD_GAME_INIT", "STC_DEL_ENEMY_BACK", pb, {{"err", 24}})}}}});
        screen = kit.show(EnemyListContoller::create());
        ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 2; }));
    }
    std::vector<int64_t> shown() const {
        std::vector<int64_t> ids;
        for (auto* row : screen->rows()) ids.push_back(row->playerID());
        return ids;
    }
    std::shared_ptr<EnemyListContoller> screen;
};

TEST_F(EnemyListTest, ARefusedRemovalKeepsItsRowAndTheListIsAskedAgain) {
    openWithEnemies(5002);
    EXPECT_EQ(shown(), (std::vector<int64_t>{5002, 5003}));
    // Both removals go out before either answer: the refusal of the first
    // must not take the second's row, nor the second's success the first's.
    screen->rows()[0]->remove();
    screen->rows()[1]->remove();
    ASSERT_TRUE(waitForRequests(gc::CMD_GAME_INIT, gc::CTS_GET_ENEMYLIST, 2));
    ASSERT_TRUE(handleRepliesSoFar());
    // The server's list comes again (it still holds both); the refused row
    // is an ordinary row once more.
    EXPECT_EQ(receivedFor(gc::CMD_GAME_INIT, gc::CTS_DEL_ENEMY).size(), 2u);
    EXPECT_EQ(shown(), (std::vector<int64_t>{5002, 5003}));
    EXPECT_FALSE(screen->rows()[0]->isRmove());
    EXPECT_TRUE(screen->rows()[0]->deleteButton()->isButtonEnabled());
}

TEST_F(EnemyListTest, AnAcceptedRemovalTakesItsRowOnly) {
    openWithEnemies(1);  // no removal is refused
    screen->rows()[1]->remove();
    ASSERT_TRUE(stepUntil([&] { return shown().size() == 1; }));
    EXPECT_EQ(shown(), (std::vector<int64_t>{5002}));
    EXPECT_EQ(receivedFor(gc::CMD_GAME_INIT, gc::CTS_GET_ENEMYLIST).size(), 1u);
}

TEST_F(EnemyListTest, TheGoButtonNeedsACityInTheCurrentKingdom) {
    openWithEnemies(1);
    mgr<varo::PlayerMgr>().SetKingdom(2);
    // Brannoc's and Isolde's records and cities arrive on request.
    auto& others = mgr<varo::OtherMgr>();
    others.reqPlayerByID(5002);
    others.reqPlayerByID(5003);
    ASSERT_TRUE(stepUntil([&] { return others.getCityPoint(5002) && others.getCityPoint(5003); }));
    kit.advance(0.2);
    for (auto* row : screen->rows()) {
        row->refresh();
        const auto city = others.getCityPoint(row->playerID());
        const bool reachable = city->point.kingdom == 2 && city->point.x >= 0 && city->point.y >= 0;
        EXPECT_EQ(row->goButton()->isButtonEnabled(), reachable) << row->playerID();
    }
    mgr<varo::PlayerMgr>().SetIntrusionKingdom(9);
    for (auto* row : screen->rows()) {
        row->refresh();
        EXPECT_FALSE(row->goButton()->isButtonEnabled());
    }
}

// An enemy whose city the cache holds (the map's cities come without their
// players) is still named: the row asks for the player's record.
TEST_F(EnemyListTest, AnEnemyWhoseCityIsKnownAloneIsNamed) {
    const char* pb = "tutorial.PersonListPB";
    play({{{"cmd", "CMD_GAME_INIT"},
           {"action", "CTS_GET_ENEMYLIST"},
           {"send", {message("CMD_GAME_INIT", "STC_GET_ENEMYLIST_BACK", pb, {{"playerListID", {5003}}})}}}});
    auto& others = mgr<varo::OtherMgr>();
    push(message("CMD_NOTITY_MODULE", "STC_NOTITY_CITYDATA", "tutorial.NotityCityListPB",
                 {{"listData",
                   {{{"playerID", 5003},
                     {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                     {"cityName", "Isolde's Hold"},
                     {"point", {{"kingdom", 2}, {"x", 96}, {"y", 105}}}}}}}));
    ASSERT_TRUE(stepUntil([&] { return others.GetCityData(5003, {30001, 1}) != nullptr; }));
    ASSERT_EQ(others.GetPlayerDataNotRequest(5003), nullptr);
    screen = kit.show(EnemyListContoller::create());
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 1; }));
    const auto name = [&] {
        return static_cast<plat::Label*>(screen->rows()[0]->getChildByName("lab_name"))->getString();
    };
    ASSERT_TRUE(stepUntil([&] {
        kit.advance(0.1);
        return !name().empty();
    }));
    EXPECT_EQ(name(), "Isolde");
}

}  // namespace
}  // namespace social
