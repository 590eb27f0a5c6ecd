// The chest manager over a real connection to the demo account's test
// server: the data reply and its countdowns (a new reply replaces them, a
// zero stops them at once), the badge count by its rules, the routing of
// each operation with its slot index, the answers' tips; and the M-VIP side:
// its getters, tiers, next level and bonus, one data request at a time
// before the first reply, and the data asked again after a bought pack.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Quality.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"

namespace {

using plat::Record;
using varo::ChestsMgr;
namespace gc = varo::globalcmd;
namespace cc = varo::ChestsCmd;
namespace kind = varo::WholeDefine::ChestsType;

class ChestsMgrTest : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    void SetUp() override { connectTo(startofplay::demoAccount()); }
    ChestsMgr& chests() { return varo::mgr<ChestsMgr>(); }
    size_t sent(int cmd, int action) const { return receivedFor(cmd, action).size(); }
    // The castle of the current city at `level`.
    static void castleAt(int64_t level) {
        varo::CityItem city(varo::ObjectIdPair{30001, 1});
        city.setBuilding(20000, 1, level);
        varo::mgr<varo::CityMgr>().SetCurrentCityItem(std::move(city));
    }
};

cc::MvipData mvipAt(int64_t lv, bool open = true) {
    cc::MvipData d;
    d.id = 9201;
    d.open = open;
    d.lv = lv;
    d.exp = 2600;
    d.timeInfo.remaining = 500;
    for (int64_t l = 1; l <= 10; ++l)
        d.mvipLevelList.push_back(
            {l, l * 1000, {{342, 100 * l}}, {{46000, l}}, {{417, 0.126}, {416, 0.02 * double(l)}}});
    d.gotLevelRewardList = {1};
    d.mvipEndedRewardList = {{1000, {{342, 5}}}, {2600, {}}, {3000, {}}};
    d.mvipRankRewardList = {{1, {{342, 100}}}, {10, {}}};
    return d;
}

TEST_F(ChestsMgrTest, BeforeTheFirstReplyEverythingIsEmptyAndEveryCountdownZero) {
    auto& c = chests();
    EXPECT_EQ(c.getFreeChestList().freeChestNum, 0);
    EXPECT_TRUE(c.getDropChestList().empty());
    EXPECT_TRUE(c.getTempChestList().empty());
    for (int64_t slot : {0, 1, 2, 7}) EXPECT_EQ(c.getDropRefreshTime(slot), 0);
    EXPECT_EQ(c.getFreeRefreshTime(), 0);
    EXPECT_EQ(c.getIntegralRefreshTime(), 0);
    EXPECT_EQ(c.getTempRefreshTime(1), 0);
}

TEST_F(ChestsMgrTest, ADataReplyReplacesTheCountdownsItStarted) {
    auto& c = chests();
    int heard = 0;
    auto sub = varo::mgr<varo::ChestsMgr>().addEventListener<varo::ChestsMgr::TreasureBoxChestsData>([&] { ++heard; });
    cc::ChestData data;
    data.freeCountDown = 100;
    data.coolingCountDown = 50;
    data.DropChestList = {{138031, 300, true, true, 0}, {138022, 0, true, true, 0}};
    data.tempChestList = {{138012, 40}};
    c.ReqChestsDataRsp(data);
    EXPECT_EQ(heard, 1);
    clock.advance(10);
    EXPECT_EQ(c.getFreeRefreshTime(), 90);
    EXPECT_EQ(c.getIntegralRefreshTime(), 40);
    EXPECT_EQ(c.getDropRefreshTime(1), 290) << "slot 1 is the first record";
    EXPECT_EQ(c.getDropRefreshTime(2), 0);
    EXPECT_EQ(c.getTempRefreshTime(1), 30);
    EXPECT_EQ(c.getTempRefreshTime(2), 0) << "no second place";

    // Zero stops a running countdown at once; a new number replaces it.
    data.freeCountDown = 0;
    data.coolingCountDown = 20;
    data.DropChestList[0].countdown = 1000;
    c.ReqChestsDataRsp(data);
    EXPECT_EQ(c.getFreeRefreshTime(), 0);
    EXPECT_EQ(c.getIntegralRefreshTime(), 20);
    clock.advance(5);
    EXPECT_EQ(c.getDropRefreshTime(1), 995);
    EXPECT_EQ(c.getFreeRefreshTime(), 0);
    // The end of a countdown changes nothing else: the record still counts
    // until the next reply says otherwise.
    clock.advance(30);
    EXPECT_EQ(c.getIntegralRefreshTime(), 0);
    EXPECT_EQ(c.getIntegralChest().coolingCountDown, 20);
    EXPECT_EQ(heard, 2);
}

TEST_F(ChestsMgrTest, TheBadgeCountsWhatWaitsByTheLastReply) {
    castleAt(6);  // goal 12
    struct Case {
        const char* what;
        cc::ChestData data;
        int64_t count;
    } cases[] = {
        {"nothing", {}, 0},
        {"two free chests", {0, 2, 0, 0, 0, {}, {}}, 2},
        {"points at the goal, cooling down or not", {0, 0, 600, 12, 0, {}, {}}, 1},
        {"points one past the goal", {0, 0, 0, 13, 0, {}, {}}, 0},
        {"a ready drop chest and one counting down", {0, 0, 0, 0, 0, {{138031, 0, true}, {138022, 5, true}}, {}}, 1},
        {"a dropped chest not activated", {0, 0, 0, 0, 0, {{138031, 0, false}}, {}}, 0},
        {"a temporary chest counting down, one without time, a place without chest",
         {0, 0, 0, 0, 0, {}, {{138012, 30}, {138013, 0}, {0, 40}}},
         1},
        {"all of them", {0, 1, 0, 12, 0, {{138031, 0, true}}, {{138012, 30}}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chests().ReqChestsDataRsp(c.data);
        EXPECT_EQ(chests().getBoxSize(), c.count);
    }
    // A drop chest that ran out on the client counts only after the next reply.
    chests().ReqChestsDataRsp({0, 0, 0, 0, 0, {{138031, 2, true}}, {}});
    clock.advance(5);
    EXPECT_EQ(chests().getDropRefreshTime(1), 0);
    EXPECT_EQ(chests().getBoxSize(), 0);
    // Outside every castle band the goal is 30.
    castleAt(40);
    chests().ReqChestsDataRsp({0, 0, 0, 30, 0, {}, {}});
    EXPECT_EQ(chests().getBoxSize(), 1);
}

TEST_F(ChestsMgrTest, EachOperationGoesWithItsIndexAndAnUnknownKindSendsNothing) {
    struct Case {
        int64_t kind, index;
        std::optional<int64_t> infoNum;  // none: the request carries no index
    } cases[] = {
        {kind::freeChestOpen, 3, std::nullopt},
        {kind::IntergralChestOpen, 2, std::nullopt},
        {kind::AcitveChest, 0, 0},
        {kind::DropChestOpen, 1, 1},
        {kind::DropChestGold, 4, 4},
        {kind::AbandomTempChest, 1, 1},
        {kind::OpenIndex5DropCell, 0, 0},
    };
    size_t expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        chests().ReqOpenChests(c.kind, c.index);
        ++expected;
        ASSERT_TRUE(stepUntil([&] { return sent(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE) == expected; }));
        const auto bodies = sentBodies(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE, "tutorial.ChestOperatePB");
        ASSERT_EQ(bodies.size(), expected);
        EXPECT_EQ(bodies.back()["type"], c.kind);
        EXPECT_EQ(bodies.back()["infoNum"], c.infoNum.value_or(0));
    }
    chests().ReqOpenChests(99, 0);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE), expected);
    EXPECT_EQ(log.count("no chest operation of kind 99"), 1u);
}

TEST_F(ChestsMgrTest, ARefusedOperationShowsItsTipAndTheDataStays) {
    cc::ChestData data;
    data.freeChestNum = 1;
    chests().ReqChestsDataRsp(data);
    std::vector<int64_t> answers;
    auto sub = chests().addEventListener([&](const ChestsMgr::ChestOperateAnswer& e) { answers.push_back(e.err); });
    chests().ReqOpenChestsRsp({1703});
    EXPECT_EQ(answers, (std::vector<int64_t>{1703}));
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(chests().getFreeChestList().freeChestNum, 1);
    chests().ReqOpenChestsRsp({0});
    EXPECT_EQ(tips.tips.size(), 1u) << "a taken operation shows nothing";
    EXPECT_EQ(answers, (std::vector<int64_t>{1703, 0})) << "every answer is announced";
}

TEST_F(ChestsMgrTest, TheMvipGettersAskOnceAtATimeUntilTheFirstReply) {
    // A server that does not answer the M-VIP data.
    server.reset();
    connectTo(startofplay::withoutRules(startofplay::demoAccount(), "CMD_MVIP_MODULE", "CTS_REQUEST_MVIP_DATA"));
    auto& c = chests();
    auto& buffs = varo::mgr<varo::BuffMgr>();
    EXPECT_FALSE(c.isMvipOpen());
    for (int i = 0; i < 50; ++i) buffs.GetAdditionPercentage(varo::PropertyAdditionID::FoodProduction);
    EXPECT_EQ(c.getMvipLV(), 0);
    EXPECT_EQ(c.getMvipActID(), 0);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA), 1u) << "one request for every bonus sum";
    // Its wait runs out: the next getter asks again, and then waits twice as long.
    clock.advance(ChestsMgr::kMvipFirstWait + 0.1);
    c.getMvipExp();
    c.getMvipExp();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA), 2u);
    clock.advance(ChestsMgr::kMvipFirstWait + 0.1);
    c.getMvipExp();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA), 2u) << "the second wait is twice the first";
    clock.advance(ChestsMgr::kMvipFirstWait);
    c.getMvipExp();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA), 3u);
    // Once data is held the getters ask nothing.
    c.ReqRequestMVipDataRsp(mvipAt(3));
    for (int i = 0; i < 5; ++i) c.isMvipOpen();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA), 3u);
}

TEST_F(ChestsMgrTest, TheMvipDataAnswersTheEventScreensAndTheBonusTotal) {
    auto& c = chests();
    int heard = 0;
    auto sub = varo::mgr<varo::ChestsMgr>().addEventListener<varo::ChestsMgr::MVipDataOpen>([&] { ++heard; });
    c.ReqRequestMVipDataRsp(mvipAt(3));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(c.getMvipLV(), 3);
    EXPECT_EQ(c.getMvipActID(), 9201);
    EXPECT_EQ(c.GetMVipLevelMax(), 10);
    // The next level, at most 10.
    struct Next {
        int64_t level, next, points;
    } nexts[] = {{0, 1, 1000}, {3, 4, 4000}, {9, 10, 10000}, {10, 10, 10000}};
    for (const auto& n : nexts) EXPECT_EQ(c.isMVipMaxLevelList(n.level), std::make_pair(n.next, n.points)) << n.level;
    EXPECT_TRUE(c.isMVipMaxLevelBuy(1));
    EXPECT_FALSE(c.isMVipMaxLevelBuy(2));
    // A tier whose points equal the player's is claimed.
    const auto tiers = c.getMVipEndedRewardList();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_TRUE(tiers[0].IsClaimed);
    EXPECT_TRUE(tiers[1].IsClaimed);
    EXPECT_FALSE(tiers[2].IsClaimed);
    EXPECT_EQ(tiers[2].PrizeID, 3000);
    EXPECT_EQ(c.getMVipRankRewardList().at(1).ranking, 10);
    EXPECT_EQ(c.GetTaskList(9201), (std::vector<int64_t>{4089}));
    EXPECT_TRUE(c.GetTaskList(9202).empty());
    // The bonus, to hundredths, only while open and above level 0.
    struct Bonus {
        const char* what;
        cc::MvipData data;
        int64_t property;
        double bonus;
    } bonuses[] = {
        {"0.126 rounds to 0.13", mvipAt(3), 417, 0.13},
        {"a property of the level", mvipAt(3), 416, 0.06},
        {"a property the level lacks", mvipAt(3), 432, 0},
        {"closed", mvipAt(3, false), 417, 0},
        {"level 0", mvipAt(0), 417, 0},
    };
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.what);
        c.ReqRequestMVipDataRsp(b.data);
        EXPECT_DOUBLE_EQ(c.GetMvipAddition(b.property), b.bonus);
    }
    // The buff total adds it.
    c.ReqRequestMVipDataRsp(mvipAt(3));
    auto& buffs = varo::mgr<varo::BuffMgr>();
    const double with = buffs.GetAdditionPercentage(417);
    c.ReqRequestMVipDataRsp(mvipAt(3, false));
    EXPECT_NEAR(with - buffs.GetAdditionPercentage(417), 0.13, 1e-9);
    // The countdown: a zero after a running one reads 0 at once.
    c.ReqRequestMVipDataRsp(mvipAt(3));
    EXPECT_EQ(c.getMVipRefreshTime(), 500);
    auto ended = mvipAt(3);
    ended.timeInfo.remaining = 0;
    c.ReqRequestMVipDataRsp(ended);
    EXPECT_EQ(c.getMVipRefreshTime(), 0);
    // A game start drops it all.
    c.Refresh();
    EXPECT_FALSE(c.getMVipDataList());
    EXPECT_EQ(c.getMVipLevelList(3), nullptr);
}

TEST_F(ChestsMgrTest, ABoughtPackAsksForTheDataAgainAndARefusedOneShowsItsTip) {
    auto& c = chests();
    c.ReqRequestMVipData();
    ASSERT_TRUE(stepUntil([&] { return c.getMVipDataList().has_value(); }));
    const size_t before = sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA);
    c.ReqMVipOpreate(0, 2);
    ASSERT_TRUE(stepUntil([&] { return sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA) == before + 1; }));
    ASSERT_TRUE(stepUntil([&] { return c.isMVipMaxLevelBuy(2); })) << "the new data names the bought pack";
    std::vector<int64_t> answers;
    auto sub = c.addEventListener([&](const ChestsMgr::MVipOperateAnswer& e) { answers.push_back(e.err); });
    c.ReqMVipOpreate(0, 9);  // refused by the demo (code 1)
    ASSERT_TRUE(stepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<int64_t>{1}));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(sent(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA), before + 1);
}

}  // namespace
