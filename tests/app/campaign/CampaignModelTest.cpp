// The campaign model against the shipped tables: seeding, each campaign
// data message merged into it with its events, the star and claim rules,
// the display orders, the replies' tips and the requests sent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/campaign/CampaignFixture.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Sound.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/support/HandedReplies.h"

namespace {

using namespace campaigntest;
using plat::Record;
using varo::mgr;
using varo::PVEMgr;
namespace gc = varo::globalcmd;
// A refusal whose text the shipped tables hold.
constexpr int kRefused = varo::ErrDefine::Err_OVER_BUY_COUNT;

// Keeps the order of the list, so comparing the result checks the display order as well as the
// members.
std::vector<int64_t> idsOf(const std::vector<const varo::ChapterItem*>& list) {
    std::vector<int64_t> out;
    for (const auto* c : list) out.push_back(c->chapterID_);
    return out;
}

using CampaignModel = CampaignFixture;

// No message is sent here: what is read comes from the tables alone, with the zones closed and no
// reward claimed.
TEST_F(CampaignModel, SeedsEveryChapterAndZoneClosedFromTheTables) {
    auto& pve = mgr<PVEMgr>();
    EXPECT_EQ(pve.getChapterList().size(), 12u);
    EXPECT_EQ(idsOf(pve.getExploreList()), (std::vector<int64_t>{319000, 319001, 319002}));
    const auto* first = pve.getChapterInfoByChapterID(310000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getZoneList().size(), 16u);
    // The total is what can be won, not what has been: 16 zones at 3 stars each make 48 while all
    // of them are closed.
    EXPECT_EQ(first->getTotalStar(), 48);
    EXPECT_EQ(first->getUnlockCount(), 0);
    for (const auto* z : first->getZoneList()) {
        EXPECT_FALSE(z->isOpen());
        EXPECT_EQ(z->chapterID_, 310000);
    }
    ASSERT_EQ(pve.getRewardByID(310000).size(), 3u);
    for (const auto& r : pve.getRewardByID(310000)) EXPECT_FALSE(r.isClaim);
    EXPECT_EQ(pve.getStarNumByChapterId(310000), 0);
}

// The unlock events come from comparing the message with the state before it, while the other
// three follow each of the two messages, changed or not.
TEST_F(CampaignModel, AMessageMergesAndDispatchesItsEventsInOrder) {
    // Zones 300000 and 300001 arrive won and 300002 open, which the open and passed checks below
    // tell apart.
    zoneData(
        {{"vitality", 30}, {"money", 50}, {"timeInfo", {{"remaining", 300}}}, {"chapterList", {firstChapter(2, 3)}}});
    auto& pve = mgr<PVEMgr>();
    EXPECT_EQ(pve.vitality(), 30);
    EXPECT_EQ(pve.getMoney(), 50);
    // Against the seeded defaults the open chapter is new and its won zones crossed.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"event_unlock_new_zone_pve", "event_unlock_new_chapter_pve", "event_initnotice",
                                        "event_pve_get_reward_success", "event_pve_refresh_count"}));
    EXPECT_TRUE(pve.isOpen(300002));
    EXPECT_TRUE(pve.isZonePassed(310000, 300001));
    EXPECT_FALSE(pve.isZonePassed(310000, 300002));
    EXPECT_EQ(pve.getChapterInfoByChapterID(310000)->getTotalStar(), 48);  // the unreported zones count too

    // The same chapter again differs in nothing from the merged state, so both unlock events stay
    // away.
    heard.clear();
    zoneData({{"chapterList", {firstChapter(2, 3)}}});  // nothing changed
    EXPECT_EQ(heard, (std::vector<std::string>{"event_initnotice", "event_pve_get_reward_success",
                                               "event_pve_refresh_count"}));
}

// The first message is the baseline and goes out before the listener is added, so its own unlocks
// are not caught.
TEST_F(CampaignModel, AZonePassedTellsTheZonesOpenedInTheSameMessage) {
    zoneData({{"chapterList", {firstChapter(2, 3)}}});
    std::optional<varo::PVEMgr::UnlockNewZonePve::Info> info;
    auto s = varo::mgr<varo::PVEMgr>().addEventListener<varo::PVEMgr::UnlockNewZonePve>(
        [&](const varo::PVEMgr::UnlockNewZonePve& e) { info = e.info; });
    // Between the two messages 300002 turns from open to won and 300003 from closed to open: the
    // first becomes crossID, the second the one entry of zoneIDs.
    zoneData({{"chapterList", {firstChapter(3, 2)}}});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->crossID, 300002);
    EXPECT_EQ(info->zoneIDs, (std::vector<int64_t>{300003}));

    // Zones that open with none passed tell nothing.
    info.reset();
    // Starts from the zones of the last message, so no zone changes to won and 300004 is the
    // single difference. An opening without a pass leaves `info` empty.
    Record zones = firstChapter(3, 2)["zoneList"];
    zones.push_back(zone(300004, true));
    zoneData({{"chapterList", {chapter(310000, true, false, zones)}}});
    EXPECT_FALSE(info);
}

// A won zone with 0 stars is stored with 3, so the chapter holds 3 + 2 = 5. A reported 2 is kept
// as it is.
TEST_F(CampaignModel, AWinReportedWithNoStarsCountsThree) {
    zoneData(
        {{"chapterList", {chapter(310000, true, false, {zone(300000, true, true, 0), zone(300001, true, true, 2)})}}});
    auto& pve = mgr<PVEMgr>();
    EXPECT_EQ(pve.getChapterInfoByChapterID(310000)->zone(300000)->starNum_, 3);
    EXPECT_EQ(pve.getStarNumByChapterId(310000), 5);
}

// Later means later in the message, not the higher id: 310001 is listed first and 310000 second,
// so the single event names 310000.
TEST_F(CampaignModel, TwoChaptersOpeningTellTheLaterOnce) {
    std::vector<int64_t> opened;
    auto s = varo::mgr<varo::PVEMgr>().addEventListener<varo::PVEMgr::UnlockNewChapterPve>(
        [&](const varo::PVEMgr::UnlockNewChapterPve& e) { opened.push_back(e.ChapterID); });
    zoneData({{"chapterList", {chapter(310001, true, false), chapter(310000, true, false)}}});
    EXPECT_EQ(opened, (std::vector<int64_t>{310000}));
}

// Entry i of `states` stands for chapter 310000 + i. Chapters past the end of the list are not
// reported and stay closed as seeded.
struct OrderCase {
    const char* name;
    std::vector<std::pair<bool, bool>> states;  // (open, cleared) of 310000, 310001, ...
    std::vector<int64_t> shown;
};

class ChapterOrder : public CampaignFixture, public ::testing::WithParamInterface<OrderCase> {};

// With 310000 cleared and 310001 open, the open one leads, 310002 follows as the first closed, and
// 310000 comes last; 310003 and beyond are not shown. With nothing reported, 310000 is itself the
// first closed chapter and stands alone.
TEST_P(ChapterOrder, OpenNotClearedThenTheFirstClosedThenCleared) {
    Record list = Record::array();
    for (size_t i = 0; i < GetParam().states.size(); ++i)
        list.push_back(chapter(310000 + int64_t(i), GetParam().states[i].first, GetParam().states[i].second));
    zoneData({{"chapterList", list}});
    EXPECT_EQ(idsOf(mgr<PVEMgr>().getShowChapterList()), GetParam().shown);
}

// Twelve is the number of seeded chapters, so no closed one is left to show between the open and
// the cleared.
std::vector<std::pair<bool, bool>> allCleared() { return std::vector<std::pair<bool, bool>>(12, {true, true}); }

// The last argument turns each case's name into the test's name; such names must be unique within
// the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterOrder,
    ::testing::Values(
        OrderCase{"NoneOpen", {}, {310000}},
        OrderCase{"FirstClearedSecondOpen", {{true, true}, {true, false}}, {310001, 310002, 310000}},
        OrderCase{"TwoCleared", {{true, true}, {true, true}, {true, false}}, {310002, 310003, 310000, 310001}},
        OrderCase{"AllCleared",
                  allCleared(),
                  {310000, 310001, 310002, 310003, 310004, 310005, 310006, 310007, 310008, 310009, 310010, 310011}}),
    [](const auto& info) { return std::string(info.param.name); });

// Explore chapters travel in their own `exploreList` and are looked up with their own getter,
// apart from the campaign chapters.
TEST_F(CampaignModel, ExploreChaptersInTheOrderOfTheirBuildingLevel) {
    // 319000 needs level 10, 319001 level 15, 319002 level 20.
    EXPECT_EQ(idsOf(mgr<PVEMgr>().getShowExploreList()), (std::vector<int64_t>{319000, 319001, 319002}));
    // Besides being opened, the chapter gets the fights left of its zone from remainNum.
    zoneData(
        {{"exploreList", {chapter(319002, true, false, {{{"zoneID", 301200}, {"open", true}, {"remainNum", 4}}})}}});
    const auto* explore = mgr<PVEMgr>().getExploreInfoByChapterID(319002);
    ASSERT_NE(explore, nullptr);
    EXPECT_TRUE(explore->open_);
    EXPECT_EQ(explore->zone(301200)->remainNum_, 4);
}

// Two kinds of nothing are kept apart: 0 for a known chapter whose zones are all closed, and no
// value for a chapter the tables lack.
TEST_F(CampaignModel, TheZoneToPointAt) {
    auto& pve = mgr<PVEMgr>();
    EXPECT_EQ(pve.getHighestZoneID(310000), 0);  // all closed
    EXPECT_EQ(pve.getHighestZoneID(310099), std::nullopt);
    // 300000 to 300002 are won and 300003 is open, so the answer is the zone to play and not the
    // last one won.
    zoneData({{"chapterList", {firstChapter(3, 3)}}});
    EXPECT_EQ(pve.getHighestZoneID(310000), 300003);  // the open one not won
    zoneData({{"chapterList", {firstChapter(16, 3)}}});
    EXPECT_EQ(pve.getHighestZoneID(310000), 300015);  // all won: the highest
}

// The stars a case holds are `passed` times `stars`, the sums noted beside the values below.
struct StarClaimCase {
    int passed;
    int64_t stars;
    std::vector<bool> claimable;  // at 16, 32, 48
};

class StarClaims : public CampaignFixture, public ::testing::WithParamInterface<StarClaimCase> {};

// Each threshold is judged by itself and reaching it exactly is enough: 8 zones at 2 stars make 16
// and free the first reward, while 15 at 2 make 30 and still miss the 32.
TEST_P(StarClaims, AThresholdIsClaimableOnceReached) {
    Record ch = firstChapter(GetParam().passed, GetParam().stars);
    zoneData({{"chapterList", {ch}}});
    auto& pve = mgr<PVEMgr>();
    std::vector<bool> got;
    for (const auto& r : pve.getRewardByID(310000)) got.push_back(pve.canClaimStarReward(310000, r));
    EXPECT_EQ(got, GetParam().claimable);
}

// The sums sit on both sides of a threshold, 15 and 16, then 30 and 32, so a comparison off by one
// would fail a case.
INSTANTIATE_TEST_SUITE_P(Thresholds, StarClaims,
                         ::testing::Values(StarClaimCase{5, 3, {false, false, false}},  // 15
                                           StarClaimCase{8, 2, {true, false, false}},   // 16
                                           StarClaimCase{15, 2, {true, false, false}},  // 30
                                           StarClaimCase{16, 2, {true, true, false}},   // 32
                                           StarClaimCase{16, 3, {true, true, true}}));  // 48

// Walks one claim through request, reply and data message. The reply leaves isClaim alone; the
// flag changes when a data message lists the reward in crossRewardList.
TEST_F(CampaignModel, AClaimedRewardComesWithTheMessageNotTheReply) {
    Record ch = firstChapter(16, 3);
    zoneData({{"chapterList", {ch}}});
    auto& pve = mgr<PVEMgr>();
    pve.ReqReward(310000, 32);
    // Starts at 0 because sentBody leaves it untouched when there is not exactly one request,
    // which then shows as a wrong action.
    int action = 0;
    Record body = sentBody("tutorial.CrossReward", &action);
    EXPECT_EQ(action, gc::CTS_CLAIM_CHAPTER_REWARD_NEW);
    EXPECT_EQ(body["chapterID"], 310000);
    EXPECT_EQ(body["starNum"], 32);
    reply(gc::STC_CLAIM_CHAPTER_REWARD_NEW_BACK, "tutorial.CrossReward", {{"chapterID", 310000}, {"starNum", 32}});
    EXPECT_FALSE(pve.getRewardByID(310000)[1].isClaim);
    // The chapter is sent again in full with the claim added. Reward 1 is the one at 32 stars, so
    // reward 0, at 16, must stay unclaimed.
    ch["crossRewardList"] = {{{"chapterID", 310000}, {"starNum", 32}, {"isClaim", true}}};
    zoneData({{"chapterList", {ch}}});
    EXPECT_FALSE(pve.getRewardByID(310000)[0].isClaim);
    EXPECT_TRUE(pve.getRewardByID(310000)[1].isClaim);
    EXPECT_FALSE(pve.canClaimStarReward(310000, pve.getRewardByID(310000)[1]));
}

// The guide starts when five things hold together: the first chapter, its 48 stars, no refusal,
// the guide not finished and no other one running. The first case meets them all and each later
// case breaks one.
TEST_F(CampaignModel, OnlyTheFirstChaptersFullClaimStartsTheSoldierGuide) {
    namespace G = varo::WholeDefine::guideID;
    auto& guide = mgr<varo::GuideMgr>();
    struct Case {
        const char* what;
        int64_t chapter;
        int64_t stars;
        int err;
        bool guideDone;         // the server lists the soldier guide as finished
        int64_t running;        // a guide already running, or 0
        int64_t expectRunning;  // the guide running after the reply
    };
    const Case cases[] = {
        {"the first chapter's 48 stars", 310000, 48, 0, false, 0, G::op_soldierLevelUp},
        {"another chapter", 310001, 48, 0, false, 0, 0},
        {"the first chapter's 32 stars", 310000, 32, 0, false, 0, 0},
        {"a refused claim", 310000, 48, kRefused, false, 0, 0},
        {"the guide already finished", 310000, 48, 0, true, 0, 0},
        {"another guide running", 310000, 48, 0, false, G::op_Mail, G::op_Mail},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since all of them run in one test.
        SCOPED_TRACE(c.what);
        // Sent anew for each case, so a guide finished in one does not count as finished in the
        // next.
        plat::Record list = plat::Record::array({plat::Record{{"step", G::op_soldierLevelUp}, {"state", c.guideDone}}});
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_GUILD, gc::STC_GUILD_UPDATE_STEP_BACK, "tutorial.StepStatePB",
                                        {{"stepstate", list}}));
        // Set before the reply, because the reply is where a guide already running blocks the new
        // one.
        guide.setCurGuideID(c.running);
        // Tips pile up over the cases, so the check below compares with the count before this
        // reply.
        const size_t tipsBefore = tips.tips.size();
        plat::Record body{{"chapterID", c.chapter}, {"starNum", c.stars}};
        // A claim that went through carries no err field at all; zero in the table means it is
        // left out.
        if (c.err) body["err"] = c.err;
        reply(gc::STC_CLAIM_CHAPTER_REWARD_NEW_BACK, "tutorial.CrossReward", body);
        EXPECT_EQ(guide.curGuideID(), c.expectRunning);
        // A started guide is on its first step, not merely named.
        if (c.expectRunning == G::op_soldierLevelUp) {
            EXPECT_EQ(guide.getCurStep(), 1);
        }
        EXPECT_EQ(tips.tips.size(), tipsBefore + (c.err ? 1u : 0u));
        // Ends whatever guide this case left running before the next case sets its own.
        guide.ExitGuide();
    }
}

// Index 1 covers chapters 310000 and 310001 together: one of them at 48 stars is not enough, both
// are.
TEST_F(CampaignModel, FullStarClaimsNeedEveryNamedChapterAndStayUntilReplaced) {
    auto& pve = mgr<PVEMgr>();
    // Asking for an index no message has named gives an unclaimed entry, not a failure.
    EXPECT_FALSE(pve.isChapterFullStarRewardClaim(1).isClaim);
    Record second = firstChapter(16, 3);
    second["chapterID"] = 310001;
    // Shifting by 16 turns 300000 to 300015 into 300016 to 300031, the second chapter's zones.
    // Without it they would be left out, as zones belonging to another chapter are.
    for (auto& z : second["zoneList"]) z["zoneID"] = z["zoneID"].get<int64_t>() + 16;
    zoneData({{"chapterList", {firstChapter(16, 3)}}});
    EXPECT_FALSE(pve.canClaimFullStarReward(1));  // 310001 still has none
    zoneData({{"chapterList", {firstChapter(16, 3), second}}});
    EXPECT_TRUE(pve.canClaimFullStarReward(1));
    EXPECT_FALSE(pve.canClaimFullStarReward(2));
    // In this list zoneID holds the reward's index, not a zone. The stars are still there, so the
    // claim alone makes it unclaimable.
    zoneData({{"fullStarRewardList", {{{"zoneID", 1}, {"isClaim", true}}}}});
    EXPECT_FALSE(pve.canClaimFullStarReward(1));
    zoneData({{"chapterList", {firstChapter(16, 3)}}});  // names no index: the claim stays
    EXPECT_TRUE(pve.isChapterFullStarRewardClaim(1).isClaim);
    EXPECT_EQ(pve.getChapterFullStarReward().size(), 1u);
}

// Covers an unknown chapter, an unknown zone, an unknown explore chapter and a zone that exists
// but is listed under the wrong chapter. They are skipped while the good zone in the same message
// is still merged.
TEST_F(CampaignModel, IdsTheTablesLackAreLeftOut) {
    zoneData({{"chapterList",
               {chapter(310050, true, false),
                chapter(310000, true, false, {zone(300000, true), zone(399999, true), zone(300016, true)})}},
              {"exploreList", {chapter(319900, true, false)}}});
    auto& pve = mgr<PVEMgr>();
    EXPECT_EQ(pve.getChapterInfoByChapterID(310050), nullptr);
    EXPECT_EQ(pve.getExploreInfoByChapterID(319900), nullptr);
    EXPECT_EQ(pve.getChapterList().size(), 12u);
    const auto* first = pve.getChapterInfoByChapterID(310000);
    EXPECT_EQ(first->zone(399999), nullptr);
    EXPECT_EQ(first->zone(300016), nullptr);  // a zone of the next chapter
    // Of the three zones sent as open, 300000 is the one that counts.
    EXPECT_EQ(first->getUnlockCount(), 1);
    // The misplaced zone is not handed to its real chapter either: it stays closed there.
    EXPECT_FALSE(pve.getChapterInfoByChapterID(310001)->zone(300016)->isOpen());
}

// After clearing, a message naming one chapter brings back all twelve. The 3 stars come from its
// one won zone, so nothing of the earlier 2 × 3 = 6 survives.
TEST_F(CampaignModel, ClearingForgetsTheChaptersAndTheNextMessageSeedsAgain) {
    zoneData({{"money", 50},
              {"chapterList", {firstChapter(2, 3)}},
              {"fullStarRewardList", {{{"zoneID", 2}, {"isClaim", true}}}}});
    auto& pve = mgr<PVEMgr>();
    pve.clearData();
    EXPECT_EQ(pve.getMoney(), 0);
    EXPECT_TRUE(pve.getChapterList().empty());
    EXPECT_TRUE(pve.getChapterFullStarReward().empty());
    zoneData({{"chapterList", {firstChapter(1, 3)}}});
    EXPECT_EQ(pve.getChapterList().size(), 12u);
    EXPECT_EQ(pve.getStarNumByChapterId(310000), 3);
}

// The chapters are filled on first read: a clearing before any read leaves
// what a clearing after one does.
TEST_F(CampaignModel, AClearingBeforeAnyReadKeepsTheStarRewardsButNoChapters) {
    // A manager made here, not the registered one, so that nothing has read its chapters before
    // the clearing.
    PVEMgr fresh(Record{});
    fresh.clearData();
    EXPECT_TRUE(fresh.getChapterList().empty());
    EXPECT_TRUE(fresh.getExploreList().empty());
    EXPECT_EQ(fresh.getChapterInfoByChapterID(310000), nullptr);
    EXPECT_EQ(fresh.getRewardByID(310000).size(), 3u);
}

// The countdown of 2 seconds runs out within the 3 advanced and starts again with the full
// interval, about 1 second of which is then used. The bound of 3 leaves room for how the frames
// fall.
TEST_F(CampaignModel, TheVitalityCountdownRestartsWithTheRegenerationInterval) {
    zoneData({{"timeInfo", {{"remaining", 2}}}});
    const auto* timer = mgr<PVEMgr>().timeItem();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isRunning());
    kit.advance(3);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_GT(timer->remaining(), varo::WholeDefine::PVE_vitality_REMAIN - 3);
}

// `send` is a plain function pointer, so the lambdas below can't capture. An empty object as
// `body` checks the action alone.
struct RequestCase {
    const char* name;
    void (*send)();
    int action;
    const char* type;
    Record body;  // the fields to find; null: no message at all
};

class CampaignRequests : public CampaignFixture, public ::testing::WithParamInterface<RequestCase> {};

// Only the fields a case names are compared; others in the message pass unnoticed. The star count
// at the end shows that sending alone wins nothing locally.
TEST_P(CampaignRequests, SendOneMessageAndChangeNothing) {
    GetParam().send();
    if (GetParam().body.is_null()) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    int action = 0;
    Record body = sentBody(GetParam().type, &action);
    EXPECT_EQ(action, GetParam().action);
    for (const auto& [k, v] : GetParam().body.items()) EXPECT_EQ(body[k], v) << k;
    // The battle also carries nested ids and fields left unset. Reading them with a default treats
    // an absent field and a zero or false one alike.
    if (GetParam().action == gc::CTS_REQUEST_ZONE_BATTLE) {
        EXPECT_EQ(body["heroID"].value("ObjectID", 0), 10001);
        EXPECT_EQ(body["heroID"].value("PrivateID", 0), 7);
        EXPECT_EQ(body.value("titanID", Record::object()).value("ObjectID", 0), 0);  // none chosen
        EXPECT_FALSE(body.value("isSweep", false));
    }
    EXPECT_EQ(mgr<PVEMgr>().getStarNumByChapterId(310000), 0);
}

// The case without an index goes straight to the command, where a missing index sends nothing; the
// others go through the manager or a zone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignRequests,
    ::testing::Values(
        RequestCase{"Data", [] { mgr<PVEMgr>().ReqPVEData(); }, gc::CTS_REQUEST_ZONEDATA, "", Record::object()},
        RequestCase{"BuyVitality", [] { mgr<PVEMgr>().ReqBuyvitality(); }, gc::CTS_BUY_VITALITY, "", Record::object()},
        RequestCase{"FullStar",
                    [] { mgr<PVEMgr>().ReqChapterTabReward(3); },
                    gc::CTS_CLAIM_FULLSTAR_REWARD,
                    "tutorial.SpecialReward",
                    {{"zoneID", 3}}},
        RequestCase{"FullStarWithoutIndex", [] { varo::PVECmd::SendGetChapterTabReward(std::nullopt); }, 0, "",
                    nullptr},
        RequestCase{
            "ZoneBattle",
            [] {
                // The zone is still closed here, as no data message has come, and the request goes
                // out all the same. The pair 10001 and 7 arrives as the hero's ObjectID and
                // PrivateID.
                mgr<PVEMgr>().getChapterInfoByChapterID(310000)->zone(300002)->fight(false, {10001, 7}, {{80000, 50}},
                                                                                     std::nullopt);
            },
            gc::CTS_REQUEST_ZONE_BATTLE,
            "tutorial.ArmyPB",
            {{"chapterID", 310000}, {"zoneID", 300002}, {"cate", 10}, {"troop", {{{"key", 80000}, {"value", 50}}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An accepted battle sets the zone being fought; a refused one for 300003 leaves it at 300002 and
// shows a tip.
TEST_F(CampaignModel, RepliesShowTheirRefusalsAndKeepTheState) {
    auto& pve = mgr<PVEMgr>();
    reply(gc::STC_REQUEST_ZONE_BATTLE_BACK, "tutorial.ArmyPB", {{"zoneID", 300002}});
    EXPECT_EQ(pve.battleZoneID(), 300002);
    EXPECT_TRUE(tips.tips.empty());
    reply(gc::STC_REQUEST_ZONE_BATTLE_BACK, "tutorial.ArmyPB", {{"err", kRefused}, {"zoneID", 300003}});
    EXPECT_EQ(pve.battleZoneID(), 300002);
    // This reply has no err field: its `value` is the result code, where 0 means bought and plays
    // the sound without a tip.
    reply(gc::STC_BUY_VITALITY_BACK, "tutorial.SingleDataPB", {{"value", 0}});
    // The whole list is compared, so the battle replies before it must have played no sound.
    EXPECT_EQ(feedback.sounds, (std::vector<std::string>{std::string(varo::WholeDefine::Sound::EQUIP_GEMS)}));
    reply(gc::STC_BUY_VITALITY_BACK, "tutorial.SingleDataPB", {{"value", kRefused}});
    reply(gc::STC_CLAIM_FULLSTAR_REWARD_BACK, "tutorial.SpecialReward", {{"err", kRefused}});
    // One tip for each refusal: the battle, the vitality and the full star reward.
    EXPECT_EQ(tips.tips.size(), 3u);
}

}  // namespace
