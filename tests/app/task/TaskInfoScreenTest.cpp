// The task detail on the screen kit: every reward of the task, a finish
// button enabled only for a done task the model holds, and a finish that
// claims and closes the screen at once; the recommended row opens it.
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/task/TaskScreens.h"
#include "app/util/I18n.h"
#include "app/views/task/TaskCells.h"
#include "app/views/task/TaskInfoController.h"
#include "app/views/task/TaskViewController.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace {

using plat::Record;
using varo::TaskInfoController;
namespace gc = varo::globalcmd;
namespace EmpireStates = varo::WholeDefine::EmpireTaskStates;

// Opens the task detail, both from hand-built tasks and through the quest screen's recommended
// row, and compares it with the model and the description table. SetUp first feeds the model a
// list reply holding one pending and one done task, which the test bodies rely on. The task given
// to a screen is a snapshot with its own state, so it can disagree with the model's status, and
// the button test uses exactly that.
class TaskInfoScreen : public taskscreens::TaskScreens {
protected:
    void SetUp() override {
        // 60103 pending, 60124 done; both with five rewards in the table.
        ASSERT_TRUE(testutil::handReply(
            gc::CMD_GAME_TASK, gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
            {{"taskGroup", Record::array({{{"TaskID", 60103}, {"status", 0}}, {{"TaskID", 60124}, {"status", 1}}})}}));
    }
    // The state goes into the new TaskItem only, so a caller can pass one that differs from the
    // status SetUp gave the model.
    std::shared_ptr<TaskInfoController> openInfo(int64_t id, int64_t state) {
        return open(TaskInfoController::create(varo::TaskItem(id, 0, state)));
    }
    // Null when there is no navigation stack and also when another kind of screen is on top, so a
    // null result after a finish shows that the detail is no longer topmost.
    varo::TaskInfoController* topInfo() const {
        auto stack = varo::gNavigationController();
        return stack ? dynamic_cast<TaskInfoController*>(stack->topViewController()) : nullptr;
    }
};

TEST_F(TaskInfoScreen, TheFinishButtonNeedsADoneTaskThatTheModelHolds) {
    struct Case {
        int64_t id, state;
        bool enabled;
    };
    // Only the second row has both sides done: the snapshot says FinishQuest and the model's
    // status for 60124 is 1.
    const Case cases[] = {
        {60103, EmpireStates::PendingQuest, false},
        {60124, EmpireStates::FinishQuest, true},
        {60124, EmpireStates::PendingQuest, false},  // a snapshot taken before it was done
        {60166, EmpireStates::FinishQuest, false},   // the model holds no such task
    };
    for (const auto& c : cases) {
        auto screen = openInfo(c.id, c.state);
        ASSERT_NE(screen->finishButton(), nullptr);
        EXPECT_EQ(screen->finishButton()->isButtonEnabled(), c.enabled) << c.id << " " << c.state;
        EXPECT_EQ(screen->finishButton()->getButtonLabel()->getString(), varo::i18nText("task_finish"));
        // Each round opens a new screen, so the old one is taken down before the next case.
        screen->removeFromParent();
    }
}

TEST_F(TaskInfoScreen, ShowsTheTaskAndEveryReward) {
    auto screen = openInfo(60103, EmpireStates::PendingQuest);
    EXPECT_EQ(screen->title(), varo::i18nText("task_title"));
    EXPECT_EQ(textOf(screen->widgets(), "lab_title"), varo::DescriptionLT::GetName(60103));
    EXPECT_EQ(textOf(screen->widgets(), "lab_describe"), varo::DescriptionLT::GetDes(60103).value_or(""));
    EXPECT_EQ(textOf(screen->widgets(), "lab_reward"), varo::i18nText("task_reward"));
    // Five rewards (more than a recommended row shows), then the button.
    const auto& items = screen->list()->getItems();
    // Stops the test here on a mismatch, since back() and items[0] below need a filled list; 5
    // rewards + 1 button panel = 6.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items.back()->getName(), "panel_finish");
    EXPECT_EQ(items.back()->getContentSize().height, TaskInfoController::kButtonHeight);
    EXPECT_EQ(items[0]->getName(), "reward_342");
    auto* picture = screen->widgets().get<plat::ui::ImageView>("image_task_img");
    ASSERT_NE(picture, nullptr);
    // The picture widget must exist either way; only its visibility follows whether the table has
    // an icon for the task.
    EXPECT_EQ(picture->isVisible(), varo::DescriptionLT::GetIcon(60103).has_value());
}

TEST_F(TaskInfoScreen, TheRecommendedRowOpensItAndFinishingClaimsAndCloses) {
    enter("MainScene");
    auto stack = varo::gNavigationController();
    ASSERT_NE(stack, nullptr);
    auto tasks = varo::TaskViewController::create();
    stack->pushViewController(tasks);
    ASSERT_FALSE(tasks->recommendCells().empty());
    ASSERT_EQ(tasks->recommendCells().front()->task().ObjectID_, 60124);
    click("button_goto");
    ASSERT_NE(topInfo(), nullptr);
    EXPECT_EQ(topInfo()->task().ObjectID_, 60124);
    ASSERT_TRUE(topInfo()->finishButton()->isButtonEnabled());
    // Counted while the detail is still on the stack, so closing it alone gives depth - 1, for
    // example 3 down to 2.
    const size_t depth = varo::gNavigationController()->viewControllers().size();
    // Drops the actions recorded while the screens were opened, so the comparison below demands
    // the claim and nothing else.
    sink.actions.clear();
    click("btn_finish");
    EXPECT_EQ(sink.actions, (std::vector<int>{gc::CTS_TASK_CLAIM_PRIZE}));
    // No reply is fed between the click and this check, so the close can't depend on the server's
    // answer. The top is looked up again rather than read through an earlier pointer.
    EXPECT_EQ(topInfo(), nullptr);
    EXPECT_EQ(varo::gNavigationController()->viewControllers().size(), depth - 1);
}

}  // namespace
