// The roulette manager over a real connection to the demo account's test
// server: the roulette list and a spin as the demo answers them, a refused
// spin that keeps the record and is still announced; when the roulette has
// something for the player; the wheel list's sticky error, its selection
// and the refused wheel replies that are announced; the red packs' replies:
// a grab without the own share, the two refusals that open the empty-pack
// window, refused records that keep the old ones, and the reset.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"

namespace {

using plat::Record;
using varo::RouletteMgr;
namespace gc = varo::globalcmd;

// The first `won` rewards carry a true `rewardFlag` and the rest a false one, so `wheelOf(2, 10,
// 10)` is a wheel with nothing left to win and `wheelOf(1, 10)` one with all ten still open. The
// prize and the cost are the same for every wheel; tests tell wheels apart by index and by the
// number of rewards.
Record wheelOf(int64_t index, size_t rewards, size_t won = 0) {
    Record list = Record::array();
    for (size_t i = 0; i < rewards; ++i)
        list.push_back({{"reward", {{"key", 20000}, {"value", 1}}}, {"rewardFlag", i < won}});
    return {{"index", index}, {"cost", {{"key", 342}, {"value", 20}}}, {"wheelRewardList", list}};
}

// Tests reach the manager in two ways: a request method followed by `stepUntil`, which takes the
// reply over the connection, or a reply handler called directly with a hand-made record, which
// takes effect before the next line. The second way needs no waiting.
class RouletteMgrTest : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    void SetUp() override { connectTo(startofplay::demoAccount()); }
    RouletteMgr& roulette() { return varo::mgr<RouletteMgr>(); }
    // Sets the holding to exactly `count` by adding the difference to what the player has now,
    // which may be negative: with 10 held and 9 wanted it adds -1. That makes the result
    // independent of what the account or an earlier case left behind.
    static void hold(int64_t goods, int64_t count) {
        auto& items = varo::mgr<varo::ItemMgr>();
        const int64_t held = varo::mgr<varo::PlayerMgr>().GetGoodsCount(goods);
        items.AddItem({goods, 0}, count - held, varo::ItemMgr::IfMissing::Create);
    }
};

TEST_F(RouletteMgrTest, ASpinLandsWhereTheServerSaysAndARefusalKeepsTheRecord) {
    // Collects the `err` of each announcement, so its size also serves as the count of replies
    // that the waits below look for.
    std::vector<int64_t> heard;
    auto sub = roulette().addEventListener([&](const RouletteMgr::RouletteData& e) { heard.push_back(e.err); });
    roulette().RequestRouletteList();
    ASSERT_TRUE(stepUntil([&] { return heard.size() == 1; }));
    // This refers to the manager's own record, not a copy: the checks after the spin and after the
    // refusal read the new state through the same name.
    const auto& data = roulette().getRouletteData();
    ASSERT_EQ(data.rouletteList.size(), 16u);
    EXPECT_EQ(roulette().getNeedResource(RouletteMgr::RouletteBase), (RouletteMgr::Pair{366, 10}));
    EXPECT_EQ(roulette().getNeedResource(RouletteMgr::RouletteEx), (RouletteMgr::Pair{342, 50}));
    EXPECT_TRUE(roulette().rouletteGives(42004));
    EXPECT_FALSE(roulette().rouletteGives(55006));

    roulette().RequestStartRoulette(RouletteMgr::RouletteEx);
    ASSERT_TRUE(stepUntil([&] { return heard.size() == 2; }));
    // Reads back what went out to the server, to show that one spin request was sent and that it
    // carried the kind of spin asked for.
    const auto sent = sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_BEGIN_RAND_ROULETTE, "tutorial.RoulettePB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["rewardType"], RouletteMgr::RouletteEx);
    EXPECT_EQ(data.index, 5);
    EXPECT_TRUE(data.rewardFlag);
    EXPECT_EQ(data.rewardType, RouletteMgr::RouletteEx);
    EXPECT_EQ(data.exRewardList.size(), 3u);

    // Refused: the cells, the index and the prices stay; only err changes.
    roulette().RouletteListBack({{"err", 1701}, {"index", 9}});
    EXPECT_EQ(heard.back(), 1701);
    EXPECT_EQ(data.err, 1701);
    // The refusal carried index 9, so a 5 here shows that its fields were not taken over.
    EXPECT_EQ(data.index, 5);
    EXPECT_EQ(data.rouletteList.size(), 16u);
    EXPECT_TRUE(data.baseCost.has_value());
    EXPECT_FALSE(tips.tips.empty());
}

// The sign rests on three things in these cases: a waiting result, enough chips for the price in
// the record, or 200 diamonds. The diamond limit is not the record's diamond price, which is 500
// here: 200 held are enough for the sign.
TEST_F(RouletteMgrTest, TheGoblinSignAsksTheWaitingResultTheChipsAndThen200Diamonds) {
    struct Case {
        const char* what;
        bool record;
        bool rewardFlag;
        int64_t chips, diamonds;
        bool sign;
    } cases[] = {
        {"a result waits, nothing held", true, true, 0, 0, true},
        {"chips for a spin", true, false, 10, 0, true},
        {"199 diamonds, too few chips", true, false, 9, 199, false},
        {"200 diamonds", true, false, 0, 200, true},
        {"no record, 200 diamonds", false, false, 50, 200, true},
        {"no record, 199 diamonds and chips", false, false, 50, 199, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the record of the case before. Without this the last two cases, which give no
        // record, would still see the chip price of 10 and their 50 chips would count.
        roulette().Refresh();
        if (c.record)
            roulette().RouletteListBack({{"err", 0},
                                         {"rewardFlag", c.rewardFlag},
                                         {"baseCost", {{"key", 366}, {"value", 10}}},
                                         {"exCost", {{"key", 342}, {"value", 500}}}});
        hold(varo::objectCateID::CHIP_COIN, c.chips);
        hold(varo::objectCateID::GOLD, c.diamonds);
        // Third case: 9 chips are below the price of 10 and 199 diamonds below 200, so no sign.
        // Last case: 50 chips would pay for five spins, but with no record there is no price to
        // compare them with.
        EXPECT_EQ(roulette().checkGoblinSign(), c.sign);
    }
}

TEST_F(RouletteMgrTest, TheWheelListKeepsItsErrorUntilRefreshAndFollowsItsSelection) {
    int lists = 0;
    auto sub = roulette().addEventListener([&](const RouletteMgr::WheelListChanged&) { ++lists; });
    EXPECT_EQ(roulette().getSelectWheelData(), nullptr) << "before any list";
    // The second wheel has nine rewards where the first has ten. The list is still counted as
    // arrived and announced, but the error is raised.
    roulette().SlotMachineDataBack({{"err", 0}, {"wheelList", Record::array({wheelOf(1, 10), wheelOf(2, 9)})}});
    EXPECT_TRUE(roulette().isWheelDataError());
    EXPECT_TRUE(roulette().isWheelDataBack());
    EXPECT_EQ(roulette().getSelectWheelData(), nullptr) << "no ID: no wheel selected";
    // With no wheel selected the answer is 1, which is not a count of the rewards in the list.
    EXPECT_EQ(roulette().getCircleRouletteRemainRewards(), 1);
    roulette().SlotMachineDataBack(
        {{"err", 0}, {"ID", 2}, {"wheelList", Record::array({wheelOf(1, 10), wheelOf(2, 10, 10)})}});
    EXPECT_TRUE(roulette().isWheelDataError()) << "a well-formed list leaves it set";
    EXPECT_EQ(lists, 2);
    // This has to come before the count below: once the count finds every reward won, the
    // selection is gone.
    ASSERT_NE(roulette().getSelectWheelData(), nullptr);
    EXPECT_EQ(roulette().getCircleRouletteRemainRewards(), 0) << "every reward won";
    EXPECT_EQ(roulette().getWheelID(), 0) << "and the selection is cleared";

    // A circle draw with no wheel selected changes nothing and sends nothing.
    int draws = 0;
    auto drawn = roulette().addEventListener([&](const RouletteMgr::CircleRouletteBack&) { ++draws; });
    // The empty reward list in this reply would show if it were stored: the second wheel must
    // still have its ten rewards afterwards.
    roulette().StartLottoBack({{"err", 0}, {"rewardIndex", 3}, {"wheelRewardList", Record::array()}});
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(roulette().getWheelData().wheelList[1].wheelRewardList.size(), 10u);

    roulette().Refresh();
    EXPECT_FALSE(roulette().isWheelDataError());
    EXPECT_FALSE(roulette().isWheelDataBack());
}

TEST_F(RouletteMgrTest, RefusedWheelRepliesAreAnnouncedAndChangeNothing) {
    roulette().SlotMachineData();
    // A real list is loaded first, so that there are three wheels to lose; the refusal below
    // brings an empty list and the ID 3 against the 0 held.
    ASSERT_TRUE(stepUntil([&] { return roulette().isWheelDataBack(); }));
    ASSERT_EQ(roulette().getWheelData().wheelList.size(), 3u);
    std::vector<int64_t> refused;
    auto sub = roulette().addEventListener([&](const RouletteMgr::WheelRefused& e) { refused.push_back(e.err); });
    const Record refusal = {{"err", 1701}, {"index", 3}, {"ID", 3}, {"wheelList", Record::array()}};
    roulette().SlotMachineDataBack(refusal);
    roulette().StartSlotMachineBack(refusal);
    roulette().StartLottoBack(refusal);
    roulette().ReachAllRewardBack(refusal);
    roulette().ResetLottoBack(refusal);
    // Round brackets are needed here: they make five copies of 1701, one per handler, while braces
    // would make a list of the two numbers 5 and 1701.
    EXPECT_EQ(refused, (std::vector<int64_t>(5, 1701)));
    EXPECT_EQ(roulette().getWheelID(), 0);
    EXPECT_EQ(roulette().getWheelData().wheelList.size(), 3u);
    EXPECT_EQ(tips.tips.size(), 5u);
}

TEST_F(RouletteMgrTest, AGrabShowsTheOwnShareOrTheEmptyPackWindow) {
    // The own share is the one whose player matches this id, so it must be set before the grab is
    // answered.
    varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
    std::vector<varo::ChatMgr::RobRedPackDataRefresh> robbed;
    auto sub = varo::mgr<varo::ChatMgr>().addEventListener(
        [&](const varo::ChatMgr::RobRedPackDataRefresh& e) { robbed.push_back(e); });
    roulette().getRobRedBack(88);
    ASSERT_TRUE(stepUntil([&] { return robbed.size() == 1; }));
    EXPECT_EQ(robbed[0].redPackID, 88);
    EXPECT_EQ(robbed[0].money, 120);
    EXPECT_TRUE(robbed[0].isLuck);
    EXPECT_EQ(robbed[0].nameStr, "Brannoc");
    EXPECT_EQ(roulette().GetRobRedDataList().data.size(), 5u);

    // Not among the shares: still announced, with nothing got.
    roulette().reqRobRedBack(
        {{"err", 0}, {"data", {{"id", 7}, {"data", Record::array({{{"playerID", 9}, {"money", 5}}})}}}});
    ASSERT_EQ(robbed.size(), 2u);
    // The one share of 5 belongs to player 9, not 5001, so it must not appear as the player's own.
    EXPECT_EQ(robbed[1].money, 0);
    EXPECT_FALSE(robbed[1].isLuck);

    struct Case {
        int64_t err;
        const char* reason;
    } cases[] = {{varo::ErrDefine::Err_Red_Pack_Had_None, "tip_errdefine_1726"},
                 {varo::ErrDefine::Err_Red_Pack_Can_Not_Rob, "tip_errdefine_1732"}};
    for (const auto& c : cases) {
        // Windows pile up across the cases; clearing them lets the check for exactly one window
        // speak for this case alone.
        feedback.windows.clear();
        roulette().reqRobRedBack({{"err", c.err}, {"data", {{"id", 91}, {"nameStr", "Isolde"}, {"playerID", 5003}}}});
        ASSERT_EQ(feedback.windows.size(), 1u);
        EXPECT_EQ(feedback.windows[0].name, "RedPackReceiveWindow");
        EXPECT_EQ(feedback.windows[0].args["content"], varo::i18nText(c.reason));
        EXPECT_EQ(feedback.windows[0].args["redPackID"], 91);
        EXPECT_EQ(roulette().GetRobRedDataList().id, 91) << "its records button lists that pack";
    }
    // Another refusal: its tip, the kept pack stays.
    const size_t shown = tips.tips.size();
    roulette().reqRobRedBack({{"err", 1701}, {"data", {{"id", 5}}}});
    EXPECT_EQ(tips.tips.size(), shown + 1);
    // The refusal named pack 5, but the pack kept from the last case is still 91.
    EXPECT_EQ(roulette().GetRobRedDataList().id, 91);
    // Still the two grabs from above: none of the three refusals was announced as a grab.
    EXPECT_EQ(robbed.size(), 2u);
}

TEST_F(RouletteMgrTest, RefusedRecordsKeepTheOldOnesAndRefreshEmptiesThem) {
    std::vector<int64_t> grabs, grants;
    auto a = roulette().addEventListener([&](const RouletteMgr::AllRedPackData& e) { grabs.push_back(e.err); });
    auto b = roulette().addEventListener([&](const RouletteMgr::GrantRedPackData& e) { grants.push_back(e.err); });
    roulette().getRedPackRecord();
    roulette().getRedPackData();
    // Waits for both replies together, so the test does not depend on which arrives first.
    ASSERT_TRUE(stepUntil([&] { return grabs.size() == 1 && grants.size() == 1; }));
    EXPECT_EQ(roulette().getTotleMoney(), 220);
    EXPECT_EQ(roulette().getLuckyCount(), 1);
    ASSERT_EQ(roulette().getAllRedPackData().size(), 2u);
    ASSERT_EQ(roulette().GetRedPackDataList().list.size(), 1u);
    EXPECT_EQ(roulette().GetRedPackDataList().totleMoney, 300);

    // The refusals come after real records on purpose: only then can the checks tell kept values
    // from empty ones.
    roulette().reqGetRedPackRecord({{"err", 1701}});
    roulette().reqRedPackData({{"err", 1701}});
    EXPECT_EQ(grabs.back(), 1701) << "announced, so that the button comes back";
    EXPECT_EQ(grants.back(), 1701);
    EXPECT_EQ(roulette().getTotleMoney(), 220);
    EXPECT_EQ(roulette().GetRedPackDataList().list.size(), 1u);
    EXPECT_EQ(tips.tips.size(), 2u);

    roulette().Refresh();
    EXPECT_EQ(roulette().getTotleMoney(), 0);
    EXPECT_EQ(roulette().getLuckyCount(), 0);
    EXPECT_TRUE(roulette().getAllRedPackData().empty());
    EXPECT_FALSE(roulette().GetRedPackDataList().held);
}

TEST_F(RouletteMgrTest, ASentPackIsAnnouncedWithTheRepliesMessageAndARefusalToo) {
    std::vector<RouletteMgr::RedPackSent> sent;
    std::vector<int64_t> refused;
    auto a = roulette().addEventListener([&](const RouletteMgr::RedPackSent& e) { sent.push_back(e); });
    auto b = roulette().addEventListener([&](const RouletteMgr::RedPackSendRefused& e) { refused.push_back(e.err); });
    // The numbers all differ, so a value that lands in the wrong field shows in the sent body: the
    // 5 must come out as `totleCount` and the 1 as `type`.
    roulette().getRedPack({0, 100, 5, 2, 1, "hi"});
    ASSERT_TRUE(stepUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent[0].redPackID, 123);
    EXPECT_EQ(sent[0].content, "hi");
    const auto bodies = sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_SEND_RED_PACK, "tutorial.RedPackSendPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["data"]["type"], 1) << "the channel goes into type";
    EXPECT_EQ(bodies[0]["data"]["content"], "hi");
    EXPECT_EQ(bodies[0]["data"]["totleCount"], 5);
    roulette().reqSendRedPack({{"err", 1703}});
    EXPECT_EQ(refused, std::vector<int64_t>{1703});
    // The refusal goes out as its own event and does not count as a sent pack.
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
