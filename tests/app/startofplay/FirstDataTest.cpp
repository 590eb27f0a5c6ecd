// The six managers that the first-data tracker waits for: each reports
// `event_initnotice` once its first data is in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/net/CommandMessage.h"

namespace startofplay {
namespace {

using plat::Record;
using varo::mgr;
using namespace varo::globalcmd;

// One case of the parameterized test. `name` serves both as the test's suffix and as the key under
// which notices are counted, so it must be exactly the name the manager reports.
struct FirstData {
    const char* name;
    // Sends the manager's first request; it runs after the connection is up.
    std::function<void()> request;
    std::function<void()> checkStored;  // what the demo reply left in the manager
};

// GoogleTest finds this through the type's namespace, so it must stay beside FirstData. Failures
// then show the manager's name instead of a dump of bytes.
void PrintTo(const FirstData& d, std::ostream* os) { *os << d.name; }

class FirstDataTest : public StartOfPlayFixture, public ::testing::WithParamInterface<FirstData> {};

TEST_P(FirstDataTest, ReportsOnceItsReplyIsStored) {
    connectTo(demoScenario());
    const FirstData& d = GetParam();
    d.request();
    // Nothing has been stepped since the request, so a notice here would have come from the
    // request itself and not from a reply.
    EXPECT_EQ(noticesOf(d.name), 0u) << "no notice before the reply";
    // Stepping ends as soon as the notice is counted and checkStored() runs with no further step,
    // so the data must be in the manager by the time it reports.
    ASSERT_TRUE(stepUntil([&] { return noticesOf(d.name) == 1; }));
    d.checkStored();
}

// The lambdas look up their manager when they are called, not when the suite is registered, so
// each one gets the manager of the running test. The last argument names the tests, and GoogleTest
// allows only letters, digits and underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(
    SixManagers, FirstDataTest,
    ::testing::Values(FirstData{"BuffMgr", [] { mgr<varo::BuffMgr>().ReqBuffList(); },
                                [] {
                                    auto& buffs = mgr<varo::BuffMgr>().bufflist();
                                    // A failed ASSERT leaves only this lambda, which is enough to
                                    // keep at(9001) from throwing on an empty map.
                                    ASSERT_EQ(buffs.size(), 1u);
                                    EXPECT_EQ(buffs.at(9001).remaining(), 7200);
                                }},
                      FirstData{"TaskMgr", [] { mgr<varo::TaskMgr>().InitTask(); },
                                [] {
                                    auto& tasks = mgr<varo::TaskMgr>();
                                    // The list is a pointer and may be null, so this check has to
                                    // come before the size is read through it.
                                    ASSERT_NE(tasks.GetTaskList(varo::objectCateID::DAILY_TASK), nullptr);
                                    EXPECT_EQ(tasks.GetTaskList(varo::objectCateID::DAILY_TASK)->TaskList.size(), 2u);
                                    // The achievement is not an empire task.
                                    ASSERT_NE(tasks.GetTaskList(varo::objectCateID::EMPIRE_TASK), nullptr);
                                    EXPECT_EQ(tasks.GetTaskList(varo::objectCateID::EMPIRE_TASK)->TaskList.size(), 1u);
                                }},
                      FirstData{"ArmyMgr", [] { mgr<varo::ArmyMgr>().ReqArmyList(); },
                                [] {
                                    auto& armies = mgr<varo::ArmyMgr>().GetArmyList();
                                    // The size is settled first, since at(1) would throw if no
                                    // army were stored.
                                    ASSERT_EQ(armies.size(), 1u);
                                    EXPECT_EQ(armies.at(1).heroID.ObjectID, 10001);
                                }},
                      FirstData{"WorldMapMgr", [] { mgr<varo::WorldMapMgr>().Init(); },
                                [] {
                                    auto& map = mgr<varo::WorldMapMgr>();
                                    EXPECT_EQ(map.blockCount(), 2u);
                                    EXPECT_EQ(map.GetPlayerPointList().size(), 1u);
                                }},
                      FirstData{"GuideMgr", [] { mgr<varo::GuideMgr>().RequestGuideData(); },
                                [] { EXPECT_EQ(mgr<varo::GuideMgr>().steps().size(), 2u); }},
                      FirstData{"PVEMgr", [] { mgr<varo::PVEMgr>().ReqPVEData(); },
                                [] {
                                    auto& pve = mgr<varo::PVEMgr>();
                                    EXPECT_EQ(pve.vitality(), 30);
                                    // Every chapter of the tables, the one reported open.
                                    EXPECT_EQ(pve.chapters().size(), 12u);
                                    EXPECT_TRUE(pve.getChapterInfoByChapterID(310000)->open_);
                                }}),
    [](const ::testing::TestParamInfo<FirstData>& info) { return std::string(info.param.name); });

using StartOfPlayManagersTest = StartOfPlayFixture;

TEST_F(StartOfPlayManagersTest, TaskMgrAsksForTheFourListsThenMedalsThenTheChallenge) {
    connectTo(demoScenario());
    mgr<varo::TaskMgr>().InitTask();
    // Blocks until the server has all six requests, so the comparison below does not see half a
    // sequence.
    ASSERT_TRUE(server->waitForReceived(6, std::chrono::milliseconds(5000)));
    // (cmd, action, category asked for; 0 when the request names none)
    std::vector<std::tuple<int, int, int64_t>> got;
    for (auto& c : server->received()) {
        plat::CommandMessage message;
        message.setBody(c.body);
        Record body;
        // Only quest requests are decoded. For the others the body stays empty and the category
        // falls back to 0, which is what the expected rows for the task commands hold.
        if (c.cmd == CMD_QUEST_MODULE) varo::CmdPB::decode("tutorial.QuestCatePB", message.ReadBinary(), body);
        got.emplace_back(c.cmd, c.action, plat::field<int64_t>(body, "cate", 0));
    }
    using namespace varo::objectCateID;
    // The four lists are the plain task list and the three quest categories: daily, alliance and
    // online.
    const std::vector<std::tuple<int, int, int64_t>> expected = {{CMD_GAME_TASK, CTS_TASK_GET_TASK_LIST, 0},
                                                                 {CMD_QUEST_MODULE, CTS_GET_QUESTLIST, DAILY_TASK},
                                                                 {CMD_QUEST_MODULE, CTS_GET_QUESTLIST, ALLIANCE_TASK},
                                                                 {CMD_QUEST_MODULE, CTS_GET_QUESTLIST, ONLINE_TASK},
                                                                 {CMD_GAME_TASK, CTS_REQUEST_ACHIEVEMENT_MEDAL_LIST, 0},
                                                                 {CMD_GAME_TASK, CTS_REQUEST_LIMIT_CHALLENGE, 0}};
    // Compares content, order and number at once, so a swapped pair fails as well as a missing
    // request.
    EXPECT_EQ(got, expected);
}

TEST_F(StartOfPlayManagersTest, TaskMgrWaitsForAllFourCategories) {
    // The online list goes unanswered.
    Record online = {{"cmd", "CMD_QUEST_MODULE"},
                     {"action", "CTS_GET_QUESTLIST"},
                     {"request", {{"pbtype", "tutorial.QuestCatePB"}}},
                     {"when", {{"record.cate", varo::objectCateID::ONLINE_TASK}}},
                     {"send", Record::array()}};
    // The rule matches quest requests for the online category alone and sends nothing. Tried
    // first, it keeps the demo rule from answering, while the other categories still get their
    // demo replies.
    connectTo(withFirstRule(demoScenario(), online));
    mgr<varo::TaskMgr>().InitTask();
    // The challenge request is the last one InitTask() sends, so its arrival means that the list
    // requests are out too. After the replies are handled, only the online list is outstanding and
    // no notice may have been counted.
    ASSERT_TRUE(stepUntil([&] { return receivedFor(CMD_GAME_TASK, CTS_REQUEST_LIMIT_CHALLENGE).size() == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(noticesOf("TaskMgr"), 0u);

    // The reply names no quests, only the category and err 0. That is enough for the category to
    // count as answered, and the notice follows.
    push({{"cmd", "CMD_QUEST_MODULE"},
          {"action", "STC_GET_QUESTLIST_BACK"},
          {"pbtype", "tutorial.QuestCatePB"},
          {"record", {{"err", 0}, {"cate", varo::objectCateID::ONLINE_TASK}}}});
    ASSERT_TRUE(stepUntil([&] { return noticesOf("TaskMgr") == 1; }));
}

TEST_F(StartOfPlayManagersTest, WorldMapReportsOnlyAfterBothRepliesAndOncePerReset) {
    // With this rule gone the server does not answer the request for points, so the test decides
    // when that reply comes by pushing it.
    connectTo(withoutRules(demoScenario(), "CMD_WORLD_MAP_MODULE", "CTS_REQUEST_PLAYER_POINT"));
    auto& map = mgr<varo::WorldMapMgr>();
    // Builds a reply with `count` points: 2 gives (10, 20) and (11, 20). Each push in a row uses a
    // different count, so the waits can tell from the list's size which reply has been handled.
    auto pointsReply = [](int count) {
        Record points = Record::array();
        for (int i = 0; i < count; ++i) points.push_back({{"kingdom", 1}, {"x", 10 + i}, {"y", 20}});
        return Record{{"cmd", "CMD_WORLD_MAP_MODULE"},
                      {"action", "STC_REQUEST_PLAYER_POINT_BACK"},
                      {"pbtype", "tutorial.PlayerPointPB"},
                      {"record", {{"pointList", points}}}};
    };

    map.Init();
    // Two blocks show that the map reply has been handled, so the missing notice is not just a
    // matter of time.
    ASSERT_TRUE(stepUntil([&] { return map.blockCount() == 2; }));
    EXPECT_EQ(noticesOf("WorldMapMgr"), 0u) << "the map reply alone is not enough";
    EXPECT_EQ(receivedFor(CMD_WORLD_MAP_MODULE, CTS_ALLIANCE_REQUEST_FORTRESS_DATA).size(), 1u)
        << "a new manager's first request asks for the fortresses";

    push(pointsReply(1));
    ASSERT_TRUE(stepUntil([&] { return map.GetPlayerPointList().size() == 1; }));
    // Read as soon as the point is stored, with no further step, so the notice must come with the
    // reply that completes the pair.
    EXPECT_EQ(noticesOf("WorldMapMgr"), 1u);

    // Later replies of the same kinds do not report again.
    map.ReqMapData({});
    push(pointsReply(2));
    ASSERT_TRUE(stepUntil([&] { return map.GetPlayerPointList().size() == 2; }));
    // Lets the answer to the repeated map request come in as well; a second notice could otherwise
    // turn up only after the count below.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(noticesOf("WorldMapMgr"), 1u);

    // A reset re-arms the notice and asks for the alliance's fortresses.
    map.clearData();
    EXPECT_EQ(map.blockCount(), 0u);
    EXPECT_TRUE(map.GetPlayerPointList().empty());
    map.Init();
    // The reset emptied the point list and the server still does not answer for it, so the points
    // have to be pushed again.
    push(pointsReply(1));
    // Notices are counted over the whole test and clearData() does not set them back, so the
    // second report makes 2.
    ASSERT_TRUE(stepUntil([&] { return noticesOf("WorldMapMgr") == 2; }));
    // One request from the first Init and one from clearData() make 2; a third would mean that the
    // Init after the reset had asked again.
    EXPECT_EQ(receivedFor(CMD_WORLD_MAP_MODULE, CTS_ALLIANCE_REQUEST_FORTRESS_DATA).size(), 2u)
        << "once more for the reset, not again for its Init";
}

TEST_F(StartOfPlayManagersTest, ServerSwitchResetDropsTheArmies) {
    connectTo(demoScenario());
    auto& armies = mgr<varo::ArmyMgr>();
    armies.ReqArmyList();
    // An army must be there first, or the empty list below would prove nothing.
    ASSERT_TRUE(stepUntil([&] { return armies.GetArmyList().size() == 1; }));
    armies.clearData();
    // Checked without stepping: clearData() drops the armies at once and waits for no reply.
    EXPECT_TRUE(armies.GetArmyList().empty());
}

}  // namespace
}  // namespace startofplay
