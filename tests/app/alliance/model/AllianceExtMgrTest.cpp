// The extension manager over a real connection to the test server, on the
// manual clock: gift countdowns and their re-request, message boards merged,
// sorted and thinned, posts, the shop's event order, resource aid answers,
// declared battles, welfare, science donations and their cool-down, and the
// rally slot price.
#include "platform/core/Record.h"

#include "app/ModuleMgr.h"
#include "app/alliance/model/AllianceFixture.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/queue/QueueRequests.h"

namespace alliance {
namespace {

using plat::Record;
using varo::AllianceExtMgr;
namespace gc = varo::globalcmd;

// Both the pushed board pages and the decoded post requests use this payload type.
constexpr const char* kBoard = "tutorial.AllianceMessageBoardPB";

class AllianceExtMgrTest : public AllianceFixture {
protected:
    AllianceExtMgr& ext() { return mgr<AllianceExtMgr>(); }
    // Counts gift list requests from the start of the connection, so the tests compare it with an
    // earlier count and not with a fixed number.
    size_t giftRequests() const {
        return receivedFor(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_ALLIANCE_GIFT_DATA).size();
    }
    // Returns the ids of alliance 71's posts in the order the manager holds them, which is what
    // the front and back checks rely on. The cast is there because ext() is not const while this
    // helper is.
    std::vector<int64_t> boardIDs() const {
        std::vector<int64_t> ids;
        for (const auto& m : const_cast<AllianceExtMgrTest*>(this)->ext().AllianceMessageList(71))
            ids.push_back(m.messageID);
        return ids;
    }
};

// Follows two gifts from one list: the first has a running timer, the second arrives expired and
// has none. The expired one must not cause a new request, while a gift that runs out during play
// must cause exactly one.
TEST_F(AllianceExtMgrTest, AnExpiredGiftIsNotAskedForAgainALiveOneIsWhenItEnds) {
    play();
    joinDemoAlliance();
    ext().ReqAllianceGiftList();
    ASSERT_TRUE(stepUntil([&] { return ext().GetAllianceGiftList().size() == 2; }));
    const auto& gifts = ext().GetAllianceGiftList();
    EXPECT_TRUE(gifts[0].Timer && gifts[0].Timer->isRunning());
    EXPECT_FALSE(gifts[1].Timer) << "expired on arrival";
    EXPECT_EQ(mgr<varo::AllianceBaseMgr>().cachedAlliance(71)->row.giftlevel, 3);
    // The baseline is taken after the first list has arrived, so the requests already sent while
    // joining and loading do not disturb the later comparisons.
    const size_t asked = giftRequests();
    clock.advance(5);
    // That no request was sent can only be judged once the replies under way have been handled.
    ASSERT_TRUE(settle());
    EXPECT_EQ(giftRequests(), asked);
    EXPECT_LE(ext().GetAllianceGiftList()[0].timeInfo->remaining, 3596);

    // A gift of three seconds asks for the list once it has run out.
    push(message("CMD_ALLIANCE_MEMBER_MODULE", "STC_ALLIANCE_GIFT_DATA_BACK", "tutorial.AllianceGiftListPB",
                 {{"lv", 3}, {"giftList", {{{"index", 5}, {"timeInfo", {{"timeID", 9905}, {"remaining", 3}}}}}}}));
    // The pushed list replaces the held one whole. The size dropping from 2 to 1 shows that the
    // push was handled, so the clock moves only after the three second gift has been stored.
    ASSERT_TRUE(stepUntil([&] { return ext().GetAllianceGiftList().size() == 1; }));
    // Two of the three seconds pass, so the count must still be the old one. The next two bring
    // the total to four, past the end of the gift, and one more request follows.
    clock.advance(2);
    EXPECT_EQ(giftRequests(), asked);
    clock.advance(2);
    ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_ALLIANCE_GIFT_DATA, asked + 1));
}

// Loads the board in two pages of ten and five posts, ids 115 down to 101, then checks positions,
// neighbours, a repeated post and deletions on the merged list.
TEST_F(AllianceExtMgrTest, BoardPagesMergeNewestFirstAndDeletionsRenumber) {
    play();
    joinDemoAlliance();
    listen<AllianceExtMgr::MessageBoardRefresh>(ext());
    ext().LoadAllianceMessageBoard(0);
    ASSERT_TRUE(stepUntil([&] { return boardIDs().size() == 10; }));
    ext().LoadAllianceMessageBoard(10);
    ASSERT_TRUE(stepUntil([&] { return boardIDs().size() == 15; }));
    EXPECT_EQ(boardIDs().front(), 115);
    EXPECT_EQ(boardIDs().back(), 101);
    // Positions count from 1 at the newest post: 115 is at 1, so 101 is at 115 - 101 + 1 = 15.
    EXPECT_EQ(ext().getIndexByMID(71, 101), 15);
    // The previous post is the newer one and the next post the older one. Both ends of the board
    // answer null, so a caller has to check before using the result.
    EXPECT_EQ(ext().getPreMsg(71, 115), nullptr);
    EXPECT_EQ(ext().getNextMsg(71, 101), nullptr);
    EXPECT_EQ(ext().getNextMsg(71, 110)->messageID, 109);

    // A page of known posts only takes their new ages.
    push(message(
        "CMD_ALLIANCE_MODULE", "STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK", kBoard,
        {{"allianceID", 71}, {"messageList", {{{"messageID", 103}, {"interval", 9999}, {"content", "edited"}}}}}));
    // Waits on the age because the number of posts stays at 15 when a known post comes again. The
    // pushed text "edited" must not replace the stored one, and the post keeps position 13.
    ASSERT_TRUE(stepUntil([&] { return ext().getMsgByMID(71, 103)->interval == 9999; }));
    EXPECT_EQ(ext().getMsgByMID(71, 103)->content, "Fortress coins buy elite troops in the Fortress Shop.");
    EXPECT_EQ(ext().getIndexByMID(71, 103), 13);

    ext().DelAllianceMessage(110);
    ASSERT_TRUE(stepUntil([&] { return boardIDs().size() == 14; }));
    // With 110 gone, the older posts move up by one: 109 goes from 7 to 6, and 101 from 15 to 14.
    EXPECT_EQ(ext().getIndexByMID(71, 109), 6);
    EXPECT_EQ(ext().getMsgByIndex(71, 14)->messageID, 101);
    // Earlier pages and the first deletion may already have been announced, so the next check
    // counts from here.
    const size_t refreshes = heardOf(AllianceExtMgr::MessageBoardRefresh::name);
    ext().DelAllianceMessage(4242);  // not held: still announced
    // The list cannot show that this answer arrived, since no post leaves it. The refresh event is
    // the only sign to wait for.
    ASSERT_TRUE(stepUntil([&] { return heardOf(AllianceExtMgr::MessageBoardRefresh::name) == refreshes + 1; }));
    EXPECT_EQ(boardIDs().size(), 14u);
    // Posts are kept by alliance, and one without posts gives an empty list.
    EXPECT_TRUE(ext().AllianceMessageList(72).empty());
}

// Sends an empty post, which ends in a tip and no success event, then a real one, which raises the
// event once.
TEST_F(AllianceExtMgrTest, APostCountsOnlyWhenTheServerTookIt) {
    play();
    joinDemoAlliance();
    listen<AllianceExtMgr::LeaveMessageBoardSuccess>(ext());
    ext().LeaveAllianceMessage("");
    // Nothing is expected to be announced, so there is no event to wait for. Settling lets the
    // answer come in before the zero is checked.
    ASSERT_TRUE(settle());
    EXPECT_EQ(heardOf(AllianceExtMgr::LeaveMessageBoardSuccess::name), 0u);
    EXPECT_EQ(lastTip(), "tip_errdefine_2710");
    ext().LeaveAllianceMessage("Rally at dawn");
    ASSERT_TRUE(stepUntil([&] { return heardOf(AllianceExtMgr::LeaveMessageBoardSuccess::name) == 1; }));
    // Takes the newest request, so the check holds whether or not the empty post also reached the
    // server.
    auto posted = requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_LEAVE_A_ALLIANCE_MESSAGE, kBoard).back();
    EXPECT_EQ(posted["content"], "Rally at dawn");
    EXPECT_EQ(posted["allianceID"], 71);
}

// Runs three shop actions and compares the events of each, with their order and shop ids. A plain
// count of names would not show the order, so the test keeps its own list.
TEST_F(AllianceExtMgrTest, ShopAnswersAnnounceMarksThenStock) {
    play();
    joinDemoAlliance();
    std::vector<std::pair<std::string, int64_t>> events;
    subs.add(ext().addModuleEventListener(
        [&](const AllianceExtMgr::ShopChanged& e) { events.emplace_back(e.type, e.managerID); }));
    using varo::objectCateID::ALLIANCE_FUND_SHOP_ITME;
    using varo::objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM;
    // The steps share one manager and run in this order. The checks after the loop depend on the
    // mark and the purchase having both been made.
    struct Step {
        std::function<void()> ask;
        std::vector<std::pair<std::string, int64_t>> heard;
    } steps[] = {
        {[&] { ext().RequestAllianceShop(); },
         {{"CHANGE", ALLIANCE_FUND_SHOP_ITME}, {"CHANGE", ALLIANCE_LOYALTY_SHOP_ITEM}}},
        {[&] { ext().MarkFeavesShopItem(124002); },
         {{"REFRESHLIST", ALLIANCE_FUND_SHOP_ITME}, {"CHANGE", ALLIANCE_LOYALTY_SHOP_ITEM}}},
        {[&] { ext().GetAllianceShopItem(121005, 1); }, {{"CHANGE", ALLIANCE_LOYALTY_SHOP_ITEM}}},
    };
    for (const auto& s : steps) {
        events.clear();
        s.ask();
        // Waiting for the count alone would stop at the last expected event. The settling after it
        // gives a surplus event time to arrive, so that the comparison fails on it.
        ASSERT_TRUE(stepUntil([&] { return events.size() == s.heard.size(); }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(events, s.heard);
    }
    // The purchase left the marks of the mark answer.
    EXPECT_TRUE(varo::AllianceExtLogic::CheckShopItemIsMark(124002));
    // This item was not marked during the test, so the mark on 124002 belongs to that item alone.
    EXPECT_FALSE(varo::AllianceExtLogic::CheckShopItemIsMark(124000));
    EXPECT_EQ(varo::AllianceExtLogic::GetShopItemCount(121005), 4);
    // An unknown item gives no value at all, which a caller can tell apart from a count of zero.
    EXPECT_EQ(varo::AllianceExtLogic::GetShopItemCount(7999), std::nullopt);
}

// Asks for the aid list twice and gets an error both times. The event must come and the list be
// empty in both rounds, but only the second error shows a tip.
TEST_F(AllianceExtMgrTest, AFailedAidListStillAnnouncesAnEmptyList) {
    // The first list fails quietly (91011), the second with a code of its own.
    auto failing = [](int64_t err, int64_t round) {
        // The rule applies only while the state holds 71 + round, and then moves the state on by
        // one. Round 0 answers at 71 and sets 72, round 1 answers at 72 and sets 73, so each error
        // is sent once and in order.
        Record r = ruleFor("CMD_ALLIANCE_MODULE", "CTS_GET_RESOURCEHELP_LIST", nullptr,
                           message("CMD_ALLIANCE_MODULE", "STC_GET_RESOURCEHELP_LIST_BACK",
                                   "tutorial.ResourceHelpListPB", {{"err", err}}),
                           {{"state.allianceAid", 71 + round}});
        r["set"] = {{"allianceAid", 72 + round}};
        return r;
    };
    // The chain relies on play() starting the state at 71 by default. With another start value the
    // first rule would not match.
    play({failing(91011, 0), failing(2706, 1)});
    struct Case {
        bool tip;
    } cases[] = {{false}, {true}};
    listen<AllianceExtMgr::AllianceResNeedReceive>(ext());
    size_t round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(round);
        // Tips pile up over the test, so they are cleared for each round to be judged alone.
        tips.tips.clear();
        ext().AllianceResList();
        // Raised before the wait because heard events are never cleared here: the first round
        // waits for a total of 1, the second for 2.
        ++round;
        ASSERT_TRUE(stepUntil([&] { return heardOf(AllianceExtMgr::AllianceResNeedReceive::name) == round; }));
        EXPECT_TRUE(ext().resList().empty());
        EXPECT_EQ(!tips.tips.empty(), c.tip);
    }
}

// Checks that the remaining times of aid requests are worked out from the clock when they are
// asked for.
TEST_F(AllianceExtMgrTest, TheAidListCountsDownFromItsArrival) {
    play();
    ext().AllianceResList();
    ASSERT_TRUE(stepUntil([&] { return ext().resList().size() == 2; }));
    // Time moves on but no frame runs, so a value lowered frame by frame would not have changed.
    // The expected 3570 and 1770 are 3600 and 1800 less these 30 seconds.
    clock.passWithoutFrames(30);
    EXPECT_EQ(ext().getHelpResEndTimeByPlayerID(5009), 3570);
    EXPECT_EQ(ext().getRequestResHelpRemainSeconds(), 1770);
    // A player without a row in the list gets 0, the same as one whose time is up.
    EXPECT_EQ(ext().getHelpResEndTimeByPlayerID(4444), 0);
}

// Loads the declared battles and checks the troop sums, the arrival flags, the change events and
// the countdown.
TEST_F(AllianceExtMgrTest, DeclaredBattlesCountDownAndSumTheirTroops) {
    play();
    joinDemoAlliance();
    std::vector<int64_t> changed;
    // Added before the request, because the changes are announced as the answer is handled and
    // would otherwise be missed.
    subs.add(varo::mgr<varo::AllianceExtMgr>().addEventListener(
        [&](const AllianceExtMgr::DeclareDataChange& e) { changed.push_back(e.declareID); }));
    listen<AllianceExtMgr::DeclareDataBack>(ext());
    const size_t backs = 0;
    ext().AllianceDeclareBattleData();
    ASSERT_TRUE(stepUntil([&] { return heardOf(AllianceExtMgr::DeclareDataBack::name) > backs; }));
    // Lets any further change events arrive, so that the exact list of three ids below also rules
    // out a fourth.
    ASSERT_TRUE(settle());
    // Stops the test on a wrong size, since the lines below index up to the third row.
    ASSERT_EQ(ext().declareList().size(), 3u);
    const auto& rally = ext().declareList()[0];
    EXPECT_FALSE(rally.inBattle);
    // The sum is 4500. It includes troops still marching, as the second army of this rally has not
    // arrived.
    EXPECT_EQ(rally.curTroopCount, 1200 + 800 + 2500) << "arrived or on the way";
    EXPECT_TRUE(rally.armyList[0].arrive);
    EXPECT_FALSE(rally.armyList[1].arrive);
    EXPECT_TRUE(ext().declareList()[2].inBattle) << "set off before the data came";
    EXPECT_EQ(changed, (std::vector<int64_t>{9501, 9502, 9503})) << "one change per own rally";
    EXPECT_EQ(varo::AllianceExtLogic::GetLegionWarByDeclareID(9601), nullptr) << "rallies against are not searched";
    // Copied as a number, because the remaining time behind the reference goes down as the clock
    // runs.
    const int64_t before = rally.timeInfo->remaining;
    clock.advance(3);
    // Three seconds pass but a drop of two is enough, which leaves a second for the rounding of
    // ticks.
    EXPECT_LE(ext().declareList()[0].timeInfo->remaining, before - 2);
}

// Follows the state of the full box through its three values: 2 before data has come, 0 when it
// can be claimed, 1 once it has been claimed.
TEST_F(AllianceExtMgrTest, WelfareAndTheFullBox) {
    play();
    joinDemoAlliance();
    EXPECT_EQ(ext().getAllianceFullReaward(), 2) << "before any data";
    ext().GetAlliancePay();
    // The member count serves as the sign that the welfare data has been stored, so the getters
    // below read the answer and not their starting values.
    ASSERT_TRUE(stepUntil([&] { return ext().GetmenberCount() == 50; }));
    EXPECT_EQ(ext().getLoginRewadList().size(), 3u);
    EXPECT_EQ(ext().getAlliancePayPoint(), 320);
    EXPECT_EQ(ext().getAllianceFullReaward(), 0) << "every kind complete, the box unclaimed";
    // A box claim taken: claimed.
    ext().GetAlliancePayReward(1, varo::WholeDefine::alliancePayType::payFullReward_type);
    ASSERT_TRUE(stepUntil([&] { return ext().getAllianceFullReaward() == 1; }));
}

// Loads the science list, pushes two donation answers for the same technology and then clears the
// cool-down.
TEST_F(AllianceExtMgrTest, DonationsReplayOntoTheScienceListAndTheCoolDownRuns) {
    play();
    joinDemoAlliance();
    ext().getAllianceScienceList();
    ASSERT_TRUE(stepUntil([&] { return ext().getAllianceTechList().size() == 12; }));
    EXPECT_EQ(ext().getAllianceTechTimer(), 600);
    EXPECT_EQ(ext().getTurretMaxLv(), 1);
    EXPECT_EQ(ext().getChamberMaxLv(), 2);
    // The two answers bring technology 1 first to level 2 with 350, then to level 3 with 420.
    // Their order matters, because the last one has to win in the science list.
    for (int64_t exp : {350, 420})
        push(message(
            "CMD_ALLIANCE_MODULE", "STC_ALLIANCE_TECHNOLOGY_DONATE_BACK", "tutorial.AllianceTechnologyPB",
            {{"technologyID", 1}, {"lv", exp == 420 ? 3 : 2}, {"curExp", exp}, {"timeInfo", {{"curLeftTime", 900}}}}));
    // The donation list gains one entry per answer, even for the same technology, so a size of 2
    // means both were handled.
    ASSERT_TRUE(stepUntil([&] { return ext().getAllianceTechDonateList().size() == 2; }));
    EXPECT_EQ(ext().getAllianceTechList()[0].curExp, 420);
    EXPECT_EQ(ext().getAllianceTechList()[0].lv, 3);
    clock.advance(10);
    // The answers set the timer to 900, replacing the 600 of the list. Ten seconds later it should
    // be about 890, and 891 leaves one second of slack.
    EXPECT_LE(ext().getAllianceTechTimer(), 891);
    ext().getAllianceDonateCoolTime();
    // The timer still had some 890 seconds to run and the clock is not advanced here, so the zero
    // comes from the answer to this request.
    ASSERT_TRUE(stepUntil([&] { return ext().getAllianceTechTimer() == 0; }));
}

// Covers both directions of help: asking for it through QueueRequests and giving it to others from
// the list that the manager has stored.
TEST_F(AllianceExtMgrTest, HelpAsksThroughTheQueueSeamAndHelpsWithTheStoredList) {
    play();
    joinDemoAlliance();
    ext().GetAllianceHelpList();
    ext().GetAllianceRequestHelpList();
    // Both lists must be in before the test goes on: accepting sends the stored help list, and the
    // next push is checked against the stored row 7301.
    ASSERT_TRUE(
        stepUntil([&] { return ext().AllianceHelpList().size() == 3 && ext().TimeInfoInRequestHelpList(7301); }));
    // An own-request list without 7301 keeps it: rows are only added.
    push(message("CMD_ALLIANCE_MODULE", "STC_ALLIANCE_REQUEST_HELP_LIST_BACK", "tutorial.AllianceHelpListPB",
                 {{"helpList", {{{"playerID", kSelf}, {"timeID", 7302}, {"type", 3}}}}}));
    ASSERT_TRUE(stepUntil([&] { return ext().TimeInfoInRequestHelpList(7302); }));
    EXPECT_TRUE(ext().TimeInfoInRequestHelpList(7301));

    // Called on QueueRequests and not on the manager. The request that arrives must still carry
    // the timer id 8500 and the own player id.
    varo::QueueRequests::GetAllianceRequestHelp(8500, 1);
    ext().AcceptAllAllianceHelp();
    ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_ACCEPT_HELP, 1));
    ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_REQUEST_HELP, 1));
    auto asked =
        requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_REQUEST_HELP, "tutorial.AllianceRequestHelpPB")[0];
    EXPECT_EQ(asked["timeID"], 8500);
    EXPECT_EQ(asked["playerID"], kSelf);
    ASSERT_EQ(feedback.toasts.size(), 1u);
    EXPECT_EQ(feedback.toasts[0].kind, varo::PopInfoKind::AllianceHelp);
    auto helped =
        requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_ACCEPT_HELP, "tutorial.AllianceHelpListPB")[0];
    // The request carries all three stored rows. Accepting before the list had loaded would leave
    // nothing to send.
    EXPECT_EQ(helped["helpList"].size(), 3u);
}

// The price is 5 to the power of (slot - 5): slot 5 costs 1 item, slot 6 costs 5, and slot 8 costs
// 5 x 5 x 5 = 125.
TEST(AllianceExtLogic, ARallySlotCostsFiveTimesTheOneBefore) {
    struct Case {
        int64_t open, items;
    } cases[] = {{5, 1}, {6, 5}, {7, 25}, {8, 125}};
    for (const auto& c : cases) EXPECT_EQ(varo::AllianceExtLogic::GetOpenHelpSlotItemCount(c.open), c.items) << c.open;
}

}  // namespace
}  // namespace alliance
