// The recommended-task strip over a real connection to the demo account: a
// tap claims the finished task, and the push that follows the claim finishes
// 60187, which the strip then shows while the achievement pop-up opens.
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/task/TaskMgr.h"
#include "app/task/TasksFixture.h"
#include "app/views/task/EmpireRecommendTaskCell.h"

namespace tasks {
namespace {

using varo::EmpireRecommendTaskCell;
namespace gc = varo::globalcmd;

using EmpireStrip = TasksFixture;

TEST_F(EmpireStrip, AClaimThenThePushFinishing60187MoveTheStripAndOpenTheAchievement) {
    play();
    auto strip = EmpireRecommendTaskCell::create();
    ASSERT_FALSE(strip->isEntrance());
    ASSERT_TRUE(strip->displayed().has_value());
    // 60124 waits to be claimed: finished first, before the advised pending task.
    EXPECT_EQ(strip->displayed()->ObjectID_, 60124);
    ASSERT_NE(strip->badge(), nullptr);

    strip->btnTaskCallBack();
    ASSERT_TRUE(stepUntil([&] { return strip->displayed() && strip->displayed()->ObjectID_ == 60187; }));
    EXPECT_EQ(strip->displayed()->state_, varo::WholeDefine::EmpireTaskStates::FinishQuest);
    EXPECT_EQ(EmpireRecommendTaskCell::lineOf(*strip->displayed()),
              varo::DescriptionLT::GetDes(60187).value_or("") + "(2/2)");
    EXPECT_EQ(receivedFor(gc::CMD_GAME_TASK, gc::CTS_TASK_CLAIM_PRIZE).size(), 1u);
    ASSERT_TRUE(stepUntil([&] { return !feedback.windows.empty(); }));
    EXPECT_EQ(feedback.windows[0].name, "AchievementInfoController");
    EXPECT_EQ(feedback.windows[0].args["id"], 66102);
    EXPECT_FALSE(strip->isEntrance());
}

}  // namespace
}  // namespace tasks
