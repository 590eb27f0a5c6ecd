// The owners fill their queues from their own replies over a real
// connection to the test server with the demo account: the research library
// hands the institute the technology that is researching, the daily quest
// list carries the category's timer, and both show in the all-queues list;
// a technology pushed again without time ends its research.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/queue/QueueFixture.h"

namespace {

using plat::Record;
using queues::QueueEvent;
using varo::mgr;
namespace QL = varo::QueueLogic;
namespace QT = varo::WholeDefine::QueueType;
constexpr int64_t kDaily = varo::objectCateID::DAILY_TASK;

class QueueOwnersTest : public queues::QueueFixture {};

TEST_F(QueueOwnersTest, TheResearchLibraryAndTheDailyQuestListFillTheirOwnersQueues) {
    enterCity();
    connectTo(queues::demoAccount());
    listenToQueues();
    mgr<varo::ItemCenter>().ReqInitGameData();
    mgr<varo::TaskMgr>().ReqTaskList(kDaily);
    ASSERT_TRUE(stepUntil([] { return !QL::GetTechnologyTimeQueue().empty() && !QL::GetQuestQueue(kDaily).empty(); }));

    const auto research = QL::GetTechnologyTimeQueue();
    ASSERT_EQ(research.size(), 1u);  // the idle technology has no queue
    EXPECT_EQ(research[0].timeID(), 7301);
    EXPECT_EQ(research[0].ObjectID, 50001);
    EXPECT_EQ(research[0].timeInfo->queueCate, QT::TechProQue);
    EXPECT_EQ(research[0].timeInfo->remaining, 5400);
    const auto daily = QL::GetQuestQueue(kDaily);
    EXPECT_EQ(daily[0].timeID(), 7401);
    EXPECT_EQ(daily[0].timeInfo->queueCate, QT::DailyQuestProQue);
    EXPECT_NE(std::find(events.begin(), events.end(), QueueEvent{"ADD", QT::TechProQue, 7301}), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), QueueEvent{"CHANGE", QT::DailyQuestProQue, 7401}), events.end());
    // The daily timer began later, so it is listed first (the smithy's
    // upgrade began with the research: their order is open).
    const auto all = QL::GetAllTimeQueue();
    const auto at = [&](int64_t timeID) {
        return std::find_if(all.begin(), all.end(), [&](const auto& q) { return q.timeID() == timeID; });
    };
    ASSERT_NE(at(7301), all.end());
    ASSERT_NE(at(8101), all.end());
    EXPECT_EQ(all[0].timeID(), 7401);
    EXPECT_EQ(at(7301)->beginTimestamp, at(8101)->beginTimestamp);

    // The technology comes again without time: its research is over.
    events.clear();
    push({{"cmd", "CMD_STORE_HOUSE"},
          {"action", "STC_USE_UPDATE_OBJECT_BACK"},
          {"pbtype", "tutorial.StoreHouseMsg"},
          {"record",
           {{"item", Record::array({{{"objectid", {{"ObjectID", 50001}, {"PrivateID", 0}}},
                                     {"Count", 1},
                                     {"technologyData", {{"lv", 3}, {"state", 0}}}}})}}}});
    ASSERT_TRUE(stepUntil([] { return QL::GetTechnologyTimeQueue().empty(); }));
    EXPECT_EQ(events, (std::vector<QueueEvent>{{"REMOVE", QT::TechProQue, 7301}}));
}

}  // namespace
