// Over loopback with the demo account, on the daily task screen: collecting
// a reward fills the bag and the rows take the list the answer brings;
// starting a quest puts its timer on the main screen's queue panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/views/queue/AllTimeQueueView.h"
#include "app/views/queue/TimeLBMainWidget.h"
#include "app/views/task/DailyTaskCell.h"
#include "app/views/task/TaskListLayer.h"
#include "app/widgets/UIButton.h"

namespace tasks {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace States = WholeDefine::TaskStates;

// Drives the daily task list and the queue panel against the demo account, whose answers arrive
// over loopback some time after a tap. Each effect of an answer is therefore awaited with
// stepUntil before anything that depends on it is checked. SetUp loads the city and sets the
// player id before it requests the tasks, then waits for TaskMgr's notice so that the tests start
// from a loaded model.
class TaskLoopback : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<PlayerMgr>().SetPayerid(5001);
        auto& tasks = mgr<TaskMgr>();
        tasks.InitTask();
        ASSERT_TRUE(stepUntil([&] { return noticesOf("TaskMgr") == 1; }));
    }
    // Gives the first row in that state, or null when there is none, so callers assert on it
    // before tapping.
    static DailyTaskCell* rowIn(const TaskListLayer& layer, int64_t state) {
        for (auto* row : layer.rows())
            if (row->task().state_ == state) return row;
        return nullptr;
    }
    // Rows without time info are skipped, so the result can be shorter than the panel's row list.
    static std::vector<int64_t> panelTimers(const AllTimeQueueView& panel) {
        std::vector<int64_t> ids;
        for (const auto& row : panel.rows())
            if (row->timeInfo()) ids.push_back(row->timeInfo()->timeID);
        return ids;
    }
};

TEST_F(TaskLoopback, CollectingADailyRewardFillsTheBagAndTheRowsTakeTheNewList) {
    auto layer = kit.show(TaskListLayer::create(objectCateID::DAILY_TASK));
    ASSERT_EQ(layer->rows().size(), 4u);
    auto& items = mgr<ItemMgr>();
    // Both baselines are taken before the tap, so the checks measure the change alone: a bag
    // holding 5 of the item must reach 7, and one more request must have been received.
    const int64_t before = items.GetItemCount(46000, 0);
    const size_t asked = receivedFor(gc::CMD_QUEST_MODULE, gc::CTS_GET_DAILY_REWARD).size();
    DailyTaskCell* collect = rowIn(*layer, States::Collect);
    ASSERT_NE(collect, nullptr);
    // Copied now because the row may not outlive the list that the answer brings; the loop at the
    // end compares against this id.
    const int64_t collected = collect->task().ObjectID_;
    tapButton(collect->widgets().get<UIButton>("btn_check"));
    ASSERT_TRUE(stepUntil([&] { return items.GetItemCount(46000, 0) == before + 2; }));
    EXPECT_EQ(receivedFor(gc::CMD_QUEST_MODULE, gc::CTS_GET_DAILY_REWARD).size(), asked + 1);
    // Waited for separately, as the bag filling doesn't prove that the rows have been rebuilt; 4
    // rows become 3.
    ASSERT_TRUE(stepUntil([&] { return layer->rows().size() == 3u; }));
    for (auto* row : layer->rows()) EXPECT_NE(row->task().ObjectID_, collected);
}

TEST_F(TaskLoopback, StartingADailyQuestPutsItsTimerOnTheQueuePanel) {
    // Shown before the quest is started and kept, so the same panel has to pick up the timer
    // change by itself.
    auto panel = kit.show(AllTimeQueueView::create());
    // The demo's running quest (timer 7401) is on the panel from the start.
    ASSERT_TRUE(stepUntil([&] {
        const auto ids = panelTimers(*panel);
        return std::find(ids.begin(), ids.end(), 7401) != ids.end();
    }));
    auto layer = kit.show(TaskListLayer::create(objectCateID::DAILY_TASK));
    DailyTaskCell* startable = rowIn(*layer, States::CanStart);
    ASSERT_NE(startable, nullptr);
    tapButton(startable->widgets().get<UIButton>("btn_check"));
    ASSERT_TRUE(stepUntil([&] {
        const auto ids = panelTimers(*panel);
        return std::find(ids.begin(), ids.end(), 7402) != ids.end();
    }));
    // Read afresh after the wait: 7402 must have taken the place of 7401, not joined it.
    const auto ids = panelTimers(*panel);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 7401), 0);
    EXPECT_EQ(mgr<TaskMgr>().taskRecord(objectCateID::DAILY_TASK)->timeInfo->timeID, 7402);
}

}  // namespace
}  // namespace tasks
