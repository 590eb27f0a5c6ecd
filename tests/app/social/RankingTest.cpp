// The rankings: the request and its answer over a real connection, where
// each answer is stored (plain lists by type, event lists by event id, the
// cross-server M-VIP list by type) and the key it is announced with; and
// the ranking screens' rules per tab and per list.
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Rankings.h"
#include "app/models/player/RankingMgr.h"
#include "app/social/SocialFixture.h"
#include "app/views/rank/RankRules.h"

namespace social {
namespace {

using plat::Record;
using varo::RankingMgr;
namespace gc = varo::globalcmd;
namespace rl = varo::WholeDefine::RankingListType;
namespace rank = varo::rank;

class RankingTest : public SocialFixture {
protected:
    RankingMgr& ranking() { return mgr<RankingMgr>(); }
    // Collects the announced keys in order of arrival. For an event list the event's rankingType
    // field holds the event id, not the type, so keys can mix both kinds of number. The
    // subscription is kept in subs.
    void hear() {
        subs += ranking().addModuleEventListener(
            [this](const RankingMgr::RankingChanged& e) { keys.push_back(e.rankingType); });
    }
    // Builds an answer with a single row. The row's id serves as a mark: reading it back tells
    // which of several answers is held under a key.
    static RankingMgr::RankingList list(int64_t type, int64_t extraID, int64_t firstID) {
        RankingMgr::RankingList l;
        l.rankingType = type;
        l.extraID = extraID;
        l.rankingList.push_back({});
        l.rankingList.back().id = firstID;
        return l;
    }
    std::vector<int64_t> keys;
};

TEST_F(RankingTest, ARequestGoesOutWithItsRangeAndItsAnswerIsHeld) {
    play();
    hear();
    ranking().ReqRankingList(rl::RL_PowerRank_PID);
    ASSERT_TRUE(stepUntil([&] { return !keys.empty(); }));
    const auto asked = requestsFor(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST, "tutorial.RankingListPB");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["rankingType"], rl::RL_PowerRank_PID);
    // The range counts from 0 and includes its end, so 0 to 99 asks for a hundred rows.
    EXPECT_EQ(asked[0]["start"], 0);
    EXPECT_EQ(asked[0]["stop"], 99);
    EXPECT_EQ(keys, (std::vector<int64_t>{rl::RL_PowerRank_PID}));
    const auto* held = ranking().GetRankList(rl::RL_PowerRank_PID);
    ASSERT_NE(held, nullptr);
    // These values come from the demo account's list, so a change to that data has to be matched
    // here.
    EXPECT_EQ(held->myRanking, 2);
    ASSERT_EQ(held->rankingList.size(), 8u);
    EXPECT_EQ(held->rankingList[0].name, "Brannoc");
    EXPECT_EQ(held->rankingList[0].allianceTag, "IW");
    EXPECT_EQ(held->rankingList[0].score, 48200);  // his power on his card too

    // An activity ranking sends the event id as extraID and asks for a shorter range, with stop at
    // 9 instead of 99.
    ranking().ReqActivityRankingList(rl::RL_SOLO_EVENT, 77);
    ASSERT_TRUE(stepUntil([&] { return keys.size() == 2; }));
    // Index 1 is the second ranking request of the test, as the power ranking's request is still
    // recorded before it.
    const auto event = requestsFor(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST, "tutorial.RankingListPB")[1];
    EXPECT_EQ(event["extraID"], 77);
    EXPECT_EQ(event["stop"], 9);
    // The announcement uses the event id 77, while reading the list back takes both the event id
    // and the type.
    EXPECT_EQ(keys[1], 77);
    EXPECT_NE(ranking().GetRankList(77, rl::RL_SOLO_EVENT), nullptr);
}

TEST_F(RankingTest, EachAnswerIsHeldUnderItsKeyAndReplacesTheFormerOne) {
    play();
    hear();
    // The answers are all stored before anything is read, so the cases can disturb one another.
    // Two share the type RL_PowerRank and two share the extraID 500, which shows what replaces
    // what and what stays apart.
    struct Case {
        const char* what;
        int64_t type, extraID, firstID;
        int64_t key;
    } cases[] = {
        {"a plain list under its type", rl::RL_PowerRank, 0, 1, rl::RL_PowerRank},
        {"a later answer of the same type replaces it", rl::RL_PowerRank, 0, 2, rl::RL_PowerRank},
        {"an event list under its event id", rl::RL_SOLO_EVENT, 500, 3, 500},
        {"the M-VIP list under its type whatever its event", rl::RL_MvipExpRank_PID_Cross, 500, 4,
         rl::RL_MvipExpRank_PID_Cross},
        {"an event list without a type: the answer itself under the id", 0, 600, 5, 600},
    };
    // Hands the answers straight to the reply handler, so storing and announcing are tested
    // without the server's part.
    for (const auto& c : cases) ranking().ReqRankListRsp(list(c.type, c.extraID, c.firstID));
    std::vector<int64_t> expectedKeys;
    for (const auto& c : cases) expectedKeys.push_back(c.key);
    EXPECT_EQ(keys, expectedKeys);

    // Row id 2 marks the later of the two power rankings; the list with row 1 is gone.
    EXPECT_EQ(ranking().GetRankList(rl::RL_PowerRank)->rankingList[0].id, 2);
    EXPECT_EQ(ranking().GetRankList(500), nullptr);  // an event's holder holds no list of its own
    ASSERT_NE(ranking().GetRankSlot(500), nullptr);
    // One entry although two answers came with extraID 500: the M-VIP list went under its own type
    // and must not appear in the event's holder.
    EXPECT_EQ(ranking().GetRankSlot(500)->byType.size(), 1u);
    EXPECT_EQ(ranking().GetRankList(500, rl::RL_SOLO_EVENT)->rankingList[0].id, 3);
    EXPECT_EQ(ranking().GetRankList(rl::RL_MvipExpRank_PID_Cross)->rankingList[0].id, 4);
    // With type 0 there is nothing to file the list under inside the event, so it is read with the
    // event id alone.
    EXPECT_EQ(ranking().GetRankList(600)->rankingList[0].id, 5);
    // A lookup gives null both for an event that was never stored and for a known event without
    // that type, so callers have to check the result.
    EXPECT_EQ(ranking().GetRankList(700, rl::RL_SOLO_EVENT), nullptr);
    EXPECT_EQ(ranking().GetRankList(500, rl::RL_ALLIANCE_EVENT), nullptr);

    // Refresh drops plain lists and event holders alike.
    ranking().Refresh();
    EXPECT_EQ(ranking().GetRankList(rl::RL_PowerRank), nullptr);
    EXPECT_EQ(ranking().GetRankSlot(500), nullptr);
}

TEST(RankRules, TheMenuPerTab) {
    const auto person = rank::menuEntries(true);
    const auto alliance = rank::menuEntries(false);
    ASSERT_EQ(person.size(), 8u);
    ASSERT_EQ(alliance.size(), 7u);  // no castle-level entry
    // The plain numbers pin the menu order and the values of the types together. The checks
    // further down tie some of them to their constants, for instance 10 to RL_PowerRank_PID and 15
    // to RL_RatioRank_PID, so renumbering a constant makes the test fail even if the menu still
    // uses it.
    const std::vector<int64_t> personTypes = {10, 11, 12, 13, 14, 15, rank::kStarFieldPerson, rl::RL_CITY_LEVEL};
    const std::vector<int64_t> allianceTypes = {1, 2, 3, 4, 5, 6, rank::kStarFieldAlliance};
    for (size_t i = 0; i < person.size(); ++i) EXPECT_EQ(person[i].rankingType, personTypes[i]) << i;
    for (size_t i = 0; i < alliance.size(); ++i) EXPECT_EQ(alliance[i].rankingType, allianceTypes[i]) << i;
    EXPECT_EQ(person[0].rankingType, rl::RL_PowerRank_PID);
    EXPECT_EQ(person[5].rankingType, rl::RL_RatioRank_PID);
    EXPECT_EQ(alliance[0].rankingType, rl::RL_PowerRank);
    EXPECT_EQ(alliance[5].rankingType, rl::RL_RatioRank);
    EXPECT_EQ(std::string(person[7].title), "rank_base_level");
    EXPECT_EQ(std::string(alliance[6].title), "starfield_rank");
}

TEST(RankRules, RowsOfEachList) {
    // Alliance and person lists are told apart by type alone. The throne-war types are listed
    // because they lie outside the plain power and ratio rankings.
    struct Case {
        int64_t type;
        bool alliance;
    } lists[] = {{rl::RL_PowerRank, true},        {rl::RL_RatioRank, true},       {rl::RL_THRONE_WAR_WIN_AID, true},
                 {rl::PL_THRONE_WAR_HONOR, true}, {rl::RL_PowerRank_PID, false},  {rl::RL_CITY_LEVEL, false},
                 {rl::RL_LuckyDraw_Count, false}, {rank::kStarFieldPerson, false}};
    for (const auto& c : lists) EXPECT_EQ(rank::isAllianceList(c.type), c.alliance) << c.type;

    // Ratio scores are fractions shown as whole percents, rounded with the half going up: 0.666 is
    // 66.6 and shows 67%, 0.005 is 0.5 and shows 1%. Other types show the number itself, with no
    // grouping of digits and with its fraction kept, as in 12.5.
    struct Score {
        int64_t type;
        double score;
        const char* shown;
    } scores[] = {{rl::RL_RatioRank_PID, 0.5, "50%"},       {rl::RL_RatioRank_PID, 0.666, "67%"},
                  {rl::RL_RatioRank, 0.005, "1%"},          {rl::RL_RatioRank, 0, "0%"},
                  {rl::RL_PowerRank_PID, 123456, "123456"}, {rl::RL_CITY_LEVEL, 12.5, "12.5"}};
    for (const auto& s : scores) EXPECT_EQ(rank::scoreText(s.type, s.score), s.shown) << s.score;

    // Ranks 1 and 3 are the ends of the range with a medal. Rank 0 and rank 4, just outside it,
    // give no icon name at all.
    EXPECT_EQ(rank::medalOf(1), "icon_rank_1.png");
    EXPECT_EQ(rank::medalOf(3), "icon_rank_3.png");
    EXPECT_EQ(rank::medalOf(4), std::nullopt);
    EXPECT_EQ(rank::medalOf(0), std::nullopt);
}

TEST(RankRules, PositionArrowAndNameTapByKingdom) {
    // The viewer's kingdom is 2 throughout, passed as the fixed argument below. The position needs
    // the same kingdom, and the lucky draw hides position and arrow even there. In throne-war
    // kills the arrow goes to a king, even one of another kingdom, and not to other players of the
    // own kingdom. The name tap looks at the kingdoms alone, which is why showsArrow is the one
    // that takes the king flag.
    struct Case {
        const char* what;
        int64_t type, rowKingdom;
        bool king;
        bool position, arrow, tap;
    } cases[] = {
        {"own kingdom", rl::RL_PowerRank_PID, 2, false, true, true, true},
        {"another kingdom", rl::RL_PowerRank_PID, 1, false, false, false, false},
        {"lucky draw in the own kingdom", rl::RL_LuckyDraw_Count, 2, false, false, false, true},
        {"throne-war kills, a king, another kingdom", rl::RL_THRONE_WAR_KILLS_PID, 1, true, false, true, false},
        {"throne-war kills, not a king", rl::RL_THRONE_WAR_KILLS_PID, 2, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rank::showsPosition(c.type, c.rowKingdom, 2), c.position);
        EXPECT_EQ(rank::showsArrow(c.type, c.rowKingdom, 2, c.king), c.arrow);
        EXPECT_EQ(rank::nameTapOpens(c.rowKingdom, 2), c.tap);
    }
    // Zero is a valid coordinate, so the origin can be visited; a negative one means there is no
    // place to go to.
    EXPECT_TRUE(rank::canGoTo(0, 0));
    EXPECT_FALSE(rank::canGoTo(-1, 5));
}

TEST(RankRules, HeraldryStaysInItsRanges) {
    // The cases walk along the edges of the ranges. Badge 2014 is still drawn on its flag and 2015
    // is the first without one. Badge 2045 falls back to 2000, and since the fallback is an
    // ordinary badge the flag is shown again. Values below the ranges, 999 and 1999, become the
    // first ones, 1000 and 2000.
    struct Case {
        int64_t flag, badge;
        int64_t shownFlag, shownBadge;
        bool alone;
    } cases[] = {
        {1003, 2005, 1003, 2005, false}, {1003, 2014, 1003, 2014, false},  // the internal id still has its flag
        {1003, 2015, 1003, 2015, true},                                    // above it: the badge alone
        {1003, 2045, 1003, 2000, false},  // past the range: the first badge, with its flag
        {999, 1999, 1000, 2000, false},
    };
    for (const auto& c : cases) {
        const auto h = rank::heraldryOf(c.flag, c.badge);
        EXPECT_EQ(h.flag, c.shownFlag);
        EXPECT_EQ(h.badge, c.shownBadge);
        EXPECT_EQ(h.badgeAlone, c.alone);
        // The scale follows the kind of drawing: 0.6 for a badge alone and 0.8 for a badge on its
        // flag.
        EXPECT_FLOAT_EQ(h.scale, c.alone ? 0.6f : 0.8f);
    }
}

TEST(RankRules, RowParametersFromAListRow) {
    // Only some fields are set, so the test also covers what the conversion makes of a row's
    // defaults.
    varo::RankCmd::Row row;
    row.id = 701;
    row.ranking = 4;
    row.score = 91000;
    row.name = "Iron Wolves";
    // The row holds heraldry ids as text. "1003" becomes the number 1003, while "bad" is no number
    // and gives 0 instead of failing.
    row.allHeraldryBottom = "1003";
    row.allHeraldryTop = "bad";
    row.kingdom = 2;
    // The kingdom's name is handed in by the caller, as the row itself carries only the number.
    const auto p = rank::rowParamOf(row, rl::RL_PowerRank, "Kingdom 2");
    EXPECT_EQ(p.id, 701);
    EXPECT_EQ(p.rank, 4);
    EXPECT_EQ(p.allHeraldryBottom, 1003);
    EXPECT_EQ(p.allHeraldryTop, 0);
    EXPECT_EQ(p.allianceTag, "");
    EXPECT_FALSE(p.isAutoJoin);
    EXPECT_EQ(p.kingdomName, "Kingdom 2");
}

}  // namespace
}  // namespace social
