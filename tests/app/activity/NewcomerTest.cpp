// The newcomer events over a real connection to the demo account: the
// display order, the two countdowns from the server clock and the wait for
// it, the claims, and the reward screen's bar and rows.
#include "app/activity/EventsFixture.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/activity/newcomer/NewhandRules.h"

namespace events {
namespace {

using varo::NewhandActMgr;
namespace gc = varo::globalcmd;
namespace act = varo::WholeDefine::NewPlayerAct;
namespace nc = varo::newcomer;

NewhandActMgr::Goal goal(int64_t type, int64_t id, int64_t value, bool receive, int64_t stage) {
    NewhandActMgr::Goal g;
    g.type = type;
    g.id = id;
    g.value = value;
    g.receive = receive;
    g.stage = stage;
    return g;
}

std::vector<int64_t> idsOf(const std::vector<NewhandActMgr::Goal>& list) {
    std::vector<int64_t> out;
    for (const auto& g : list) out.push_back(g.id);
    return out;
}

TEST(NewcomerRules, DisplayOrder) {
    struct Case {
        const char* what;
        int64_t kind;
        std::vector<NewhandActMgr::Goal> in;
        std::vector<int64_t> order;
    } cases[] = {
        // Days 1..4 at day 3: today first, the days ahead, then the days done.
        {"login at day 3, today open",
         act::EVENT_LOGIN,
         {goal(1, 6000, 3, true, 1), goal(1, 6001, 3, true, 2), goal(1, 6002, 3, false, 3), goal(1, 6003, 3, false, 4)},
         {6002, 6003, 6000, 6001}},
        {"login at day 3, today taken",
         act::EVENT_LOGIN,
         {goal(1, 6000, 3, true, 1), goal(1, 6001, 3, true, 2), goal(1, 6002, 3, true, 3), goal(1, 6003, 3, false, 4)},
         {6003, 6000, 6001, 6002}},
        // The last record stays in the head when it is today's, taken or not.
        {"login on the last day, taken",
         act::EVENT_LOGIN,
         {goal(1, 6000, 3, true, 1), goal(1, 6001, 3, true, 2), goal(1, 6002, 3, true, 3)},
         {6002, 6000, 6001}},
        {"login past the last day",
         act::EVENT_LOGIN,
         {goal(1, 6000, 4, false, 1), goal(1, 6001, 4, true, 2)},
         {6000, 6001}},
        {"others: open first, each part by stage",
         act::EVENT_POW,
         {goal(4, 6032, 9, true, 3), goal(4, 6030, 9, false, 1), goal(4, 6031, 9, true, 2), goal(4, 6033, 9, false, 4)},
         {6030, 6033, 6031, 6032}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(NewhandActMgr::ordered(c.kind, c.in)), c.order) << c.what;
}

TEST(NewcomerRules, LoginCountdown) {
    struct Case {
        int64_t cur, last;
        bool lastTaken;
        int64_t ofDay, left;
    } cases[] = {
        {7, 15, false, 86398, 8 * 86400 + 2},  // day 7 of 15, two seconds before midnight
        {7, 15, false, 0, 9 * 86400},          // at midnight
        {15, 15, false, 43200, 43200},         // the last day, open: to its end
        {15, 15, true, 43200, -1},             // the last day taken: none
        {16, 15, false, 0, -1},                // past the last day: none
        {14, 15, true, 3600, 86400 + 82800},   // a taken last row counts only on the last day
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewhandActMgr::loginRemaining(c.cur, c.last, c.lastTaken, c.ofDay), c.left) << c.cur;
}

TEST(NewcomerRules, ProgressBar) {
    std::vector<int64_t> fifteen;
    for (int64_t d = 1; d <= 15; ++d) fifteen.push_back(d);
    struct Case {
        const char* what;
        std::vector<int64_t> goals;
        int64_t cur;
        int per;
        int segments;
        std::vector<int64_t> dividers;
        double fill;
        int64_t marker;
        bool markerDivider;
    } cases[] = {
        {"15 login goals at day 7", fifteen, 7, 5, 3, {5, 10}, 46.667, 7, true},
        {"4 zone places at the 2nd", {1, 2, 3, 4}, 2, 1, 4, {1, 2, 3}, 50, 2, true},
        {"3 login goals at day 2", {1, 2, 3}, 2, 5, 1, {}, 66.667, 2, true},
        {"7 login goals at day 6", {1, 2, 3, 4, 5, 6, 7}, 6, 5, 2, {5}, 75, 6, true},
        {"7 login goals at day 7", {1, 2, 3, 4, 5, 6, 7}, 7, 5, 2, {5}, 100, 7, false},
        {"a value of 0", {100, 300, 600}, 0, 1, 3, {100, 300}, 0, 0, false},
        {"past the last goal", {100, 300, 600}, 900, 1, 3, {100, 300}, 100, 600, false},
    };
    for (const auto& c : cases) {
        const auto bar = nc::barOf(c.goals, c.cur, c.per);
        EXPECT_EQ(bar.segments, c.segments) << c.what;
        EXPECT_EQ(bar.dividers, c.dividers) << c.what;
        EXPECT_NEAR(bar.fill, c.fill, 0.01) << c.what;
        EXPECT_EQ(bar.marker, c.marker) << c.what;
        EXPECT_EQ(bar.markerDivider, c.markerDivider) << c.what;
        EXPECT_EQ(bar.end, c.goals.back()) << c.what;
    }
    EXPECT_EQ(nc::barOf({}, 3, 5).segments, 0);
}

TEST(NewcomerRules, ClaimStates) {
    struct Case {
        int64_t kind;
        bool first, reached, taken;
        int flag;
    } cases[] = {
        {act::EVENT_LOGIN, true, true, false, nc::kClaimable}, {act::EVENT_LOGIN, false, true, false, nc::kNotYet},
        {act::EVENT_LOGIN, false, false, false, nc::kNotYet},  {act::EVENT_LOGIN, false, true, true, nc::kTaken},
        {act::EVENT_POW, false, true, false, nc::kClaimable},  {act::EVENT_POW, false, false, false, nc::kNotYet},
        {act::EVENT_ZONE, true, true, true, nc::kTaken},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nc::obtainFlag(c.kind, c.first, c.reached, c.taken), c.flag) << c.kind << c.first << c.reached;
}

class NewcomerTest : public EventsFixture {
protected:
    NewhandActMgr& newcomer() { return mgr<NewhandActMgr>(); }
    void loadList() {
        newcomer().ReuqstNewPlayerActData();
        ASSERT_TRUE(stepUntil([&] { return newcomer().isEventAct(); }));
    }
};

TEST_F(NewcomerTest, TheDemoListIsOrderedAndCountsDownFromTheServerClock) {
    play();
    int refreshed = 0;
    subs += newcomer().addEventListener<NewhandActMgr::ViewRefresh>([&] { ++refreshed; });
    mgr<varo::ActivityMgr>().RequestServerTime();
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::ActivityMgr>().isServerTimeBack(); }));
    loadList();
    EXPECT_EQ(refreshed, 1);
    const auto& login = newcomer().getNewhandEventByType(act::EVENT_LOGIN).itemList;
    ASSERT_EQ(login.size(), 15u);
    EXPECT_EQ(login.front().id, 6006);  // today's day, open
    EXPECT_EQ(login.front().locValue, 7);
    EXPECT_EQ(login.back().id, 6005);  // the days done close the list
    // The server clock reads 23:59:58: day 7 of 15 ends eight days and 2 s on.
    EXPECT_EQ(newcomer().getActRemainSeconds(act::EVENT_LOGIN), 8 * 86400 + 2);
    // The others end at 2027-01-07 23:59:59.
    EXPECT_EQ(newcomer().getActRemainSeconds(act::EVENT_ZONE), 7 * 86400 + 1);
    EXPECT_EQ(newcomer().getActRemainSeconds(act::EVENT_CITY), 7 * 86400 + 1);
    EXPECT_EQ(newcomer().getActRemainTime(), 8 * 86400 + 2);
    EXPECT_FALSE(newcomer().isEventEnd());
    EXPECT_FALSE(newcomer().isAllReceiveByType(act::EVENT_LOGIN));
    EXPECT_FALSE(newcomer().isAllReceiveByType(act::EVENT_ZONE));
    // (The server's midnight, 2 s on, asks for the list again.)
    clock.advance(1);
    EXPECT_EQ(newcomer().getActRemainSeconds(act::EVENT_LOGIN), 8 * 86400 + 2 - 1);
    EXPECT_EQ(newcomer().getNewhandTitleID(act::EVENT_ZONE), 184);
    EXPECT_TRUE(newcomer().getNewhandEventByType(99).itemList.empty());

    // An empty list after a reset: not active, no countdown, still told.
    newcomer().Refresh();
    newcomer().ReuqstNewPlayerActDataRsp({});
    EXPECT_EQ(refreshed, 2);
    EXPECT_FALSE(newcomer().isEventAct());
    EXPECT_TRUE(newcomer().isEventEnd());
}

TEST_F(NewcomerTest, WithoutTheServerClockTheTimeIsAskedAgainAfterTwoSecondsAtMostTwelveTimes) {
    connectTo(startofplay::withoutRules(startofplay::demoAccount(), "CMD_EVENT_MODULE", "CTS_REQUEST_SERVICETIME"));
    loadList();
    const auto asked = [&] { return receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_SERVICETIME).size(); };
    EXPECT_EQ(newcomer().getActRemainTime(), 0);
    EXPECT_TRUE(newcomer().isEventEnd());  // no countdown yet
    clock.advance(2);
    EXPECT_EQ(newcomer().serverTimeRequests(), 0);
    clock.advance(1);
    EXPECT_EQ(newcomer().serverTimeRequests(), 1);
    for (int i = 0; i < 20; ++i) clock.advance(1);
    EXPECT_EQ(newcomer().serverTimeRequests(), NewhandActMgr::kMaxTimeRequests);
    ASSERT_TRUE(stepUntil([&] { return asked() == size_t(NewhandActMgr::kMaxTimeRequests); }));
    // The clock arrives: the next tick starts the countdowns.
    mgr<varo::ActivityMgr>().RequestServerTimeRsp({"2026-12-31 23:59:58"});
    clock.advance(1);
    EXPECT_GT(newcomer().getActRemainSeconds(act::EVENT_LOGIN), 8 * 86400 - 5);
    EXPECT_FALSE(newcomer().isEventEnd());
}

TEST_F(NewcomerTest, ARefusedClaimShowsItsTipAndEveryAnswerIsAnnounced) {
    play();
    mgr<varo::ActivityMgr>().RequestServerTime();
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::ActivityMgr>().isServerTimeBack(); }));
    loadList();
    std::vector<int64_t> answers;
    subs += newcomer().addEventListener([&](const NewhandActMgr::ClaimAnswered& e) { answers.push_back(e.err); });
    newcomer().ReuqstNewPlayerReward(6001);
    EXPECT_TRUE(newcomer().claimOut());
    newcomer().ReuqstNewPlayerReward(6006);  // one claim at a time
    ASSERT_TRUE(stepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<int64_t>{1}));
    EXPECT_FALSE(newcomer().claimOut());
    EXPECT_EQ(receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_GET_NEWPLAYER_REWARD).size(), 1u);
    ASSERT_EQ(tips.tips.size(), 1u);  // with time left: the code's text, here none of its own
    EXPECT_EQ(tips.tips[0].content, varo::i18nText("newcomer_claim_failed"));

    // Once the ladder has no time left the tip says the event is over.
    newcomer().Refresh();
    newcomer().ReuqstNewPlayerRewardRsp({1, 6001, {}});
    ASSERT_EQ(tips.tips.size(), 2u);
    EXPECT_EQ(tips.tips[1].content, varo::i18nText("event_end_str"));

    // The claim of day 7 is taken: the push brings the new list.
    loadList();
    newcomer().ReuqstNewPlayerReward(6006);
    ASSERT_TRUE(stepUntil([&] {
        const auto& login = newcomer().getNewhandEventByType(act::EVENT_LOGIN).itemList;
        return !login.empty() && login.front().id != 6006;
    }));
    EXPECT_EQ(answers.back(), 0);
    EXPECT_EQ(newcomer().getNewhandEventByType(act::EVENT_LOGIN).itemList.front().id, 6007);
}

TEST_F(NewcomerTest, APushWithAnErrorIsIgnored) {
    play();
    loadList();
    NewhandActMgr::Record r;
    r.type = act::EVENT_POW;
    r.id = 6030;
    newcomer().SynNewPlayerEventRsp({5, 0, {r}});
    EXPECT_EQ(newcomer().getNewhandEventByType(act::EVENT_LOGIN).itemList.size(), 15u);
}

}  // namespace
}  // namespace events
