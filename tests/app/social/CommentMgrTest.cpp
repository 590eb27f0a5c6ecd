// The comment walls and the black list over a real connection to the test
// server: walls loaded whole page by page (no comment, exactly one page, and
// a wall of 45), a load that a newer one replaces, the new-comment count,
// posting and deleting, and the black list with its failures.
#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/models/player/CommentMgr.h"
#include "app/social/SocialFixture.h"

namespace social {
namespace {

using plat::Record;
using varo::CommentMgr;
namespace gc = varo::globalcmd;
namespace ve = varo::ViewEventEnum;

// The same type name goes into the scripted replies and into the filters that pick requests out of
// the traffic, so both sides must keep using this constant.
constexpr const char* kBoard = "tutorial.AllianceMessageBoardPB";

// A comment's id is 100 plus its offset in the wall, so ids show both position and order: from =
// 40 and count = 5 gives 140 to 144. A count of 0 gives an empty array, which stands for an empty
// page.
Record entries(int64_t from, int64_t count) {
    Record list = Record::array();
    for (int64_t i = from; i < from + count; ++i)
        list.push_back({{"messageID", 100 + i},
                        {"playerID", 5002},
                        {"playerName", "Brannoc"},
                        {"content", "comment " + std::to_string(i)}});
    return list;
}

// The pages of a wall of `total` comments of the player, 20 a page.
std::vector<Record> wallRules(int64_t owner, int64_t total) {
    std::vector<Record> rules;
    // The bound is inclusive so that a wall filling its last page still has an answer for the
    // request after it. A total of 20 gives begins 0 and 20, the second with min(20, 0) = 0
    // entries; 45 gives 0, 20 and 40, the last with 5; 0 gives a single empty page. As begin never
    // passes total, the entry count cannot go negative.
    for (int64_t begin = 0; begin <= total; begin += 20)
        rules.push_back({{"cmd", "CMD_COMMENTS_MODULE"},
                         {"action", "CTS_REQUEST_OTHER_COMMENTS"},
                         {"request", {{"pbtype", kBoard}}},
                         {"when", {{"record.playerID", owner}, {"record.begin", begin}}},
                         {"send",
                          {message("CMD_COMMENTS_MODULE", "STC_REQUEST_OTHER_COMMENTS_BACK", kBoard,
                                   {{"err", 0},
                                    {"playerID", owner},
                                    {"messageList", entries(begin, std::min<int64_t>(20, total - begin))}})}}});
    return rules;
}

// Builds a rule that answers one request action with one scripted reply. There is no "when" part,
// so the rule does not depend on which player or comment the request names.
Record answer(const char* request, const char* reply, Record record) {
    return {{"cmd", "CMD_COMMENTS_MODULE"},
            {"action", request},
            {"request", {{"pbtype", kBoard}}},
            {"send", {message("CMD_COMMENTS_MODULE", reply, kBoard, std::move(record))}}};
}

class CommentMgrTest : public SocialFixture {
protected:
    CommentMgr& comments() { return mgr<CommentMgr>(); }
    // Returns the begin values of the page requests for other players' walls. The list covers the
    // whole test so far, so a test with several loads has to skip the part it has already checked.
    std::vector<int64_t> offsetsAsked() const {
        std::vector<int64_t> out;
        for (auto& body : requestsFor(gc::CMD_COMMENTS_MODULE, gc::CTS_REQUEST_OTHER_COMMENTS, kBoard))
            out.push_back(body["begin"].get<int64_t>());
        return out;
    }
    // Counts by event name because a test may listen to several event types at once, and all of
    // them land in the same heard list.
    size_t heardOf(const std::string& name) const {
        size_t n = 0;
        for (auto& [event, fields] : heard) n += event == name;
        return n;
    }
};

TEST_F(CommentMgrTest, AWallIsLoadedWholePageByPageAndAnnouncedOnce) {
    // The totals sit on the edges of the paging rule: a page with fewer than 20 entries ends the
    // load, a full one calls for another. That is why 20 comments need a second request at offset
    // 20, while 45 end with the short page at offset 40.
    struct Case {
        int64_t total;
        std::vector<int64_t> offsets;
    } cases[] = {{0, {0}}, {20, {0, 20}}, {45, {0, 20, 40}}};
    std::vector<Record> rules;
    // Owners 6000, 6020 and 6045 keep the walls apart, so the rules of all three cases can be
    // served side by side in one session.
    for (const auto& c : cases)
        for (auto& r : wallRules(6000 + c.total, c.total)) rules.push_back(r);
    play(rules);
    listen<CommentMgr::CommentListRefresh>(comments());
    // The recorded requests add up over the cases: the first leaves 1 and the second 3, so the
    // third compares from index 3 on.
    size_t askedBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const int64_t owner = 6000 + c.total;
        // Without this, the wait for one refresh would already be met by the event of the previous
        // case.
        heard.clear();
        comments().RequestOtherComments(owner);
        ASSERT_TRUE(stepUntil([&] { return heardOf(ve::event_refresh_comment_list) == 1; }));
        // The counts below are taken after the replies so far are handled, so that a surplus
        // announcement or page request has a chance to show.
        ASSERT_TRUE(handleRepliesSoFar());
        const auto asked = offsetsAsked();
        EXPECT_EQ(std::vector<int64_t>(asked.begin() + long(askedBefore), asked.end()), c.offsets);
        askedBefore = asked.size();
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].second, owner);
        const auto* wall = comments().GetComments(owner);
        ASSERT_NE(wall, nullptr);
        ASSERT_EQ(wall->messageList.size(), size_t(c.total));
        // Checking every id in order catches a page that is missing, doubled or appended out of
        // turn, which the size alone could miss.
        for (int64_t i = 0; i < c.total; ++i) EXPECT_EQ(wall->messageList[size_t(i)].messageID, 100 + i);
    }
}

TEST_F(CommentMgrTest, APageOfAReplacedLoadIsDroppedAndTheNewLoadStandsAlone) {
    play(wallRules(5002, 45));
    listen<CommentMgr::CommentListRefresh>(comments());
    // The second load starts before the first page of the first is back:
    // that page must not be taken as the second load's first page, nor may
    // the first load go on to ask for its next page.
    comments().RequestOtherComments(5002);
    comments().RequestOtherComments(5002);
    ASSERT_TRUE(stepUntil([&] { return heardOf(ve::event_refresh_comment_list) == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
    // Both loads ask for offset 0, but 20 and 40 appear once, because the dropped page does not
    // lead to a further request.
    EXPECT_EQ(offsetsAsked(), (std::vector<int64_t>{0, 0, 20, 40}));
    EXPECT_EQ(heardOf(ve::event_refresh_comment_list), 1u);
    const auto* wall = comments().GetComments(5002);
    ASSERT_NE(wall, nullptr);
    // Had the stale first page been added as well, the wall would hold 20 + 45 = 65 entries.
    EXPECT_EQ(wall->messageList.size(), 45u);
    EXPECT_EQ(wall->messageList.back().messageID, 144);
}

TEST_F(CommentMgrTest, NewCommentPushesAreCountedUntilTheOwnWallIsRead) {
    play();
    EXPECT_EQ(comments().getNewComment(), 0);  // the manager hears the pushes from now on
    // Both event types go into heard, so the checks below tell them apart by name.
    listen<CommentMgr::NewComment, CommentMgr::CommentListRefresh>(comments());
    const Record push = {{"cmd", "CMD_COMMENTS_MODULE"}, {"action", "STC_NOTIFY_NEW_COMMENT"}};
    server->pushToAll(push);
    server->pushToAll(push);
    // Waits for the count and for a refresh together, since the pushes and the reloads they cause
    // are separate messages and may be handled in different steps.
    ASSERT_TRUE(
        stepUntil([&] { return heardOf(ve::event_refresh_comment_list) >= 1 && comments().getNewComment() == 2; }));
    EXPECT_EQ(heardOf(ve::event_new_comment), 2u);
    // Each push reloads the own wall.
    ASSERT_TRUE(waitForRequests(gc::CMD_COMMENTS_MODULE, gc::CTS_LOAD_COMMENTS, 2));
    ASSERT_TRUE(handleRepliesSoFar());
    // Without an argument this reads the own wall, and the read itself sets the count back to 0
    // and announces the change. That makes the third new-comment event checked below, after the
    // two from the pushes.
    const auto* wall = comments().GetComments();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->messageList.size(), 3u);  // the demo account's own wall
    EXPECT_EQ(comments().getNewComment(), 0);
    EXPECT_EQ(heardOf(ve::event_new_comment), 3u);
    // Another player's wall leaves the count alone.
    server->pushToAll(push);
    // The count starts again from 0 after the reading, so one more push gives 1 and not 3.
    ASSERT_TRUE(stepUntil([&] { return comments().getNewComment() == 1; }));
    comments().GetComments(5002);
    EXPECT_EQ(comments().getNewComment(), 1);
}

TEST_F(CommentMgrTest, APostReloadsThatWallAndADeleteTheOwnOne) {
    play();
    listen<CommentMgr::CommentListRefresh>(comments());
    comments().Comment(5002, "Well met");
    // The refresh comes from the reload after the accepted post, so waiting for it covers the
    // whole chain from post to reply to loaded wall.
    ASSERT_TRUE(stepUntil([&] { return heardOf(ve::event_refresh_comment_list) == 1; }));
    auto posts = requestsFor(gc::CMD_COMMENTS_MODULE, gc::CTS_COMMENT, kBoard);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["playerID"], 5002);
    EXPECT_EQ(posts[0]["content"], "Well met");
    // The event carries the owner of the reloaded wall, here the player who was written to and not
    // the writer.
    EXPECT_EQ(heard[0].second, 5002);
    EXPECT_EQ(comments().GetComments(5002)->messageList.size(), 25u);  // the demo wall of Brannoc

    // A delete names just the comment, not a wall. The id travels inside a messageList entry, and
    // the wall reloaded afterwards is the player's own.
    comments().DelComment(9001);
    ASSERT_TRUE(stepUntil([&] { return heardOf(ve::event_refresh_comment_list) == 2; }));
    auto deletes = requestsFor(gc::CMD_COMMENTS_MODULE, gc::CTS_DEL_COMMENT, kBoard);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0]["messageList"][0]["messageID"], 9001);
    EXPECT_EQ(heard[1].second, kSelf);
}

TEST_F(CommentMgrTest, AFailedPostShowsItsTipAndLoadsNothing) {
    // The reply still names the wall's owner, so the error code is what has to stop the reload.
    play({answer("CTS_COMMENT", "STC_COMMENT_BACK", {{"err", 101}, {"playerID", 5002}})});
    comments().Comment(5002, "x");
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_COMMENTS_MODULE, gc::CTS_REQUEST_OTHER_COMMENTS).empty());
    // Null means that no wall is held for this player, which differs from a loaded wall without
    // comments.
    EXPECT_EQ(comments().GetComments(5002), nullptr);
}

TEST_F(CommentMgrTest, TheBlackListFollowsEveryGoodAnswer) {
    play();
    EXPECT_FALSE(comments().CheckInBlackList(5003));
    comments().ReqBlackList();
    ASSERT_TRUE(stepUntil([&] { return comments().CheckInBlackList(5003); }));
    comments().AddBlackList(5002);
    ASSERT_TRUE(stepUntil([&] { return comments().CheckInBlackList(5002); }));
    EXPECT_EQ(comments().getBlackList(), (std::vector<int64_t>{5002, 5003}));
    EXPECT_EQ(requestsFor(gc::CMD_COMMENTS_MODULE, gc::CTS_ADD_COMMENTS_BLACKLIST, kBoard)[0]["playerID"], 5002);

    // Listening starts after the add, so the first event heard can be taken as the removal's.
    listen<CommentMgr::BlacklistRemove>(comments());
    comments().RemoveBlockList(5003);
    ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].second, 5003);
    // A removal sends its ids as an array under "Blacklist", whereas the add above sends a single
    // playerID.
    EXPECT_EQ(requestsFor(gc::CMD_COMMENTS_MODULE, gc::CTS_REMOVE_COMMENTS_BLACKLIST, kBoard)[0]["Blacklist"],
              Record::array({5003}));
    // The held list is replaced by the one in the answer. Erasing 5003 locally would have left
    // 5002 behind.
    EXPECT_TRUE(comments().getBlackList().empty());  // the demo answer: nobody left
    // One stop in total: the removal ends the waiting display, while the earlier request and the
    // add did not touch it.
    EXPECT_EQ(feedback.waitingStopped, 1);

    comments().Refresh();
    // The list is filled again first, because the last check of Refresh would prove nothing on a
    // list that is already empty.
    comments().ReqBlackList();
    ASSERT_TRUE(stepUntil([&] { return comments().CheckInBlackList(5003); }));
    comments().Refresh();
    EXPECT_TRUE(comments().getBlackList().empty());
}

TEST_F(CommentMgrTest, AnAnswerWithAnErrorKeepsTheBlackList) {
    // Both failures carry an empty list on purpose. A manager that took the list before looking at
    // the error would lose 5003, which the check at the end would show.
    play({answer("CTS_ADD_COMMENTS_BLACKLIST", "STC_ADD_COMMENTS_BLACKLIST_BACK",
                 {{"err", 101}, {"Blacklist", Record::array()}}),
          answer("CTS_REMOVE_COMMENTS_BLACKLIST", "STC_REMOVE_COMMENTS_BLACKLIST_BACK",
                 {{"err", 101}, {"Blacklist", Record::array()}})});
    listen<CommentMgr::BlacklistRemove>(comments());
    comments().ReqBlackList();
    ASSERT_TRUE(stepUntil([&] { return comments().CheckInBlackList(5003); }));
    comments().AddBlackList(5002);
    // Waiting for one tip before sending the removal ties each failure to its own tip.
    ASSERT_TRUE(stepUntil([&] { return tips.tips.size() == 1; }));
    comments().RemoveBlockList(5003);
    ASSERT_TRUE(stepUntil([&] { return tips.tips.size() == 2; }));
    EXPECT_EQ(comments().getBlackList(), (std::vector<int64_t>{5003}));
    EXPECT_TRUE(heard.empty());
    // A refused removal still ends the waiting display, or the player would be left waiting; the
    // refused add adds no stop of its own.
    EXPECT_EQ(feedback.waitingStopped, 1);
}

}  // namespace
}  // namespace social
