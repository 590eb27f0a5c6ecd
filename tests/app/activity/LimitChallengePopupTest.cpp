// The limit challenge's pop-up over the demo account: its three states as
// the server's data gives them, the task view and its way back, the order
// of the tasks, and the to-do prompts held back only while it is open.
#include "app/activity/EventsFixture.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/I18n.h"
#include "app/views/activity/LimitedChallengeLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/ListView.h"

namespace events {
namespace {

using namespace varo;
using limitchallenge::State;

// A separate base so that the kit exists before the fixture's members and is still there when they
// are destroyed.
struct WithKit {
    plat::testkit::ScreenKit kit;
};

class LimitChallengePopupTest : public WithKit, public EventsFixture {
public:
    void SetUp() override {
        EventsFixture::SetUp();
        play();
    }
    // The challenge as the server sends it: not started, running or done.
    struct Task {
        // done and need become the count in a row's name, such as (2/5). A status of 1 marks the
        // task as done.
        int64_t id, status, done, need;
    };
    // The demo's three tasks, one done.
    static std::vector<Task> threeTasks() { return {{4502, 0, 0, 10}, {4500, 1, 3, 3}, {4501, 0, 2, 5}}; }
    // Pushes one state of the challenge from the server side and returns once the listener has
    // heard it. Call SetUpListener() first: without it heard never moves and the wait fails.
    void challenge(bool running, bool finished, int64_t interval = 7200,
                   const std::vector<Task>& tasks = threeTasks()) {
        plat::Record time = {{"remaining", running ? 5400 : 0}, {"interval", interval}};
        // Only a running challenge has a window. It lasts the default interval of 7200 seconds,
        // 23:29:58 to 01:29:58, and 5400 seconds remaining puts the present at 23:59:58.
        if (running) {
            time["beginTime"] = "2026-12-31 23:29:58";
            time["endTime"] = "2027-01-01 01:29:58";
        }
        auto task = [](int64_t id, int64_t status, int64_t done, int64_t need) {
            return plat::Record{
                {"TaskID", id},
                {"status", status},
                {"targetGroup", plat::Record::array({plat::Record{
                                    {"targetClass", 11}, {"targetNum", need}, {"targetFinishNum", done}}})}};
        };
        plat::Record list = plat::Record::array();
        for (const Task& t : tasks) list.push_back(task(t.id, t.status, t.done, t.need));
        // Taken before the push, so the wait below ends on this push's event and not on an earlier
        // one.
        const int64_t before = heard;
        push({{"cmd", "CMD_GAME_TASK"},
              {"action", "STC_REQUEST_LIMIT_CHALLENGE_BACK"},
              {"pbtype", "tutorial.LimitChallengePB"},
              {"record",
               {{"err", 0},
                {"id", 4500},
                {"isFinish", finished},
                {"reward", plat::Record::array({plat::Record{{"key", 342}, {"value", 50}}})},
                {"taskList", list},
                {"timeInfo", time}}}});
        ASSERT_TRUE(stepUntil([&] { return heard > before; }));
    }
    // Not called by SetUp(): each test that uses challenge() calls it first.
    void SetUpListener() {
        subs += mgr<TaskMgr>().addEventListener<TaskMgr::LimitChallengeStartBack>([this] { ++heard; });
    }
    // The caller shares ownership of the layer, so it can still be asked about its state and
    // parent after it has left the scene.
    std::shared_ptr<LimitedChallengeLayer> open() {
        auto layer = LimitedChallengeLayer::create();
        kit.show(layer);
        return layer;
    }
    plat::Node* named(plat::Node* in, const std::string& name) { return findIn(in, name); }
    int64_t heard = 0;
};

TEST(LimitChallengeRules, StatesAndTaskOrder) {
    EXPECT_EQ(limitchallenge::stateOf(false, false), State::NotStarted);
    EXPECT_EQ(limitchallenge::stateOf(false, true), State::Running);
    // Finished wins over running, so the second flag makes no difference once the first is set.
    EXPECT_EQ(limitchallenge::stateOf(true, true), State::Finished);
    EXPECT_EQ(limitchallenge::stateOf(true, false), State::Finished);
    auto task = [](int64_t id, int64_t status) {
        TaskCmd::GameTask t;
        t.TaskID = id;
        t.status = status;
        return t;
    };
    std::vector<TaskCmd::GameTask> tasks = {task(4502, 0), task(4500, 1), task(4501, 0), task(4499, 1)};
    std::vector<int64_t> order;
    for (const auto& t : limitchallenge::sortedTasks(tasks)) order.push_back(t.TaskID);
    // Open tasks come first and done ones after, each part by id. That is why 4499, the lowest id,
    // stands third: it is done.
    EXPECT_EQ(order, (std::vector<int64_t>{4501, 4502, 4499, 4500}));
    EXPECT_EQ(limitchallenge::doneCount(tasks), 2u);
    EXPECT_EQ(limitchallenge::doneCount({task(1, 2), task(2, 3)}), 0u);  // only status 1 counts
}

TEST_F(LimitChallengePopupTest, EachStateShowsItsViewButtonAndTimeLine) {
    SetUpListener();
    struct Case {
        const char* what;
        bool running, finished;
        State state;
        const char* button;
        bool tasks, timeShown;
    } cases[] = {
        {"not started", false, false, State::NotStarted, "challenge_start", false, true},
        {"running", true, false, State::Running, "activity_state_active", true, true},
        {"finished", false, true, State::Finished, "get_reward", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is pushed before the pop-up opens, so each row tests what the layer builds
        // from the model, not how it changes while shown.
        challenge(c.running, c.finished);
        auto layer = open();
        EXPECT_EQ(layer->state(), c.state);
        EXPECT_EQ(layer->taskViewShown(), c.tasks);
        auto* start = dynamic_cast<UIPushButton*>(named(layer.get(), "btn_start"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->getButtonLabel()->getString(), i18nText(c.button));
        // A running challenge leaves the main button nothing to do, so it only names the state; in
        // the other two it starts the challenge or collects the reward.
        EXPECT_EQ(start->isButtonEnabled(), c.state != State::Running);
        EXPECT_EQ(named(layer.get(), "lab_time")->isVisible(), c.timeShown);
        // Hidden even when tasks show, because a running challenge opens on them and there is no
        // reward view to return to.
        EXPECT_FALSE(named(layer.get(), "btn_back")->isVisible());
        EXPECT_FALSE(mgr<ToDoMgr>().tipTag);
        layer->close();
        EXPECT_TRUE(mgr<ToDoMgr>().tipTag);
    }
}

TEST_F(LimitChallengePopupTest, ARefreshOfARunningChallengeKeepsItsRowsAndTheirScroll) {
    SetUpListener();
    challenge(true, false);
    auto layer = open();
    auto* list = dynamic_cast<plat::ui::ListView*>(named(layer.get(), "panel_task"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 4u);  // the heading and three tasks: 4501, 4502, then 4500 done
    // The row nodes are kept by address, so the checks after the refresh can tell a row that was
    // moved from one built again.
    plat::Node* row4501 = list->getItem(1);
    plat::Node* row4502 = list->getItem(2);
    plat::Node* row4500 = list->getItem(3);
    // Moved 40 from where the list opened, so a reset of the scroll would show as a different
    // position.
    const plat::Vec2 scrolled{0, list->getInnerContainerPosition().y - 40};
    list->getInnerContainer().setPosition(scrolled);

    // 4501 is done now and 4502 has moved on.
    challenge(true, false, 7200, {{4502, 0, 4, 10}, {4500, 1, 3, 3}, {4501, 1, 5, 5}});
    ASSERT_EQ(named(layer.get(), "panel_task"), list) << "the same list, not a new one";
    ASSERT_EQ(list->getItems().size(), 4u);
    // With 4501 done, 4502 is the only open task and leads; the done rows follow by id, 4500 then
    // 4501. The same nodes have changed places.
    EXPECT_EQ(list->getItem(1), row4502);
    EXPECT_EQ(list->getItem(2), row4500);
    EXPECT_EQ(list->getItem(3), row4501);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, scrolled.y) << "no jump to the top";
    auto text = [](plat::Node* in, const char* name) {
        auto* l = dynamic_cast<plat::Label*>(in->getChildByName(name));
        // A missing label gives a text that matches no expectation, so the check fails with a
        // readable message instead of a crash.
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(text(list->getItem(0), "lab_task_num"), i18nText("hadFinish_task_num", {{"value", "2/3"}}));
    // The count stands apart from the name, which may end in a level.
    EXPECT_EQ(text(row4501, "lab_task_name"), DescriptionLT::GetName(4501) + " (5/5)");
    EXPECT_EQ(text(row4502, "lab_task_name"), DescriptionLT::GetName(4502) + " (4/10)");
    // The kept row has changed its marks too: the done picture is in and the arrow is gone, while
    // the open row still has its arrow.
    EXPECT_NE(row4501->getChildByName("img_done"), nullptr);
    EXPECT_EQ(row4501->getChildByName("img_arrow"), nullptr);
    EXPECT_NE(row4502->getChildByName("img_arrow"), nullptr);
    layer->close();
}

TEST_F(LimitChallengePopupTest, TheTextOpensTheTasksWithAWayBackBeforeTheStart) {
    SetUpListener();
    challenge(false, false);
    auto layer = open();
    // A challenge not yet started opens on the rewards, so this view is a detour and needs the
    // back button.
    layer->showTasksFromText();
    EXPECT_TRUE(layer->taskViewShown());
    EXPECT_TRUE(named(layer.get(), "btn_back")->isVisible());
    EXPECT_TRUE(named(layer.get(), "lab_time")->isVisible());  // the challenge's length still shows
    // Of the three default tasks only 4500 has status 1, hence 1/3.
    EXPECT_EQ(kit.text("lab_task_num"), i18nText("hadFinish_task_num", {{"value", "1/3"}}));
    layer->backToRewards();
    EXPECT_FALSE(layer->taskViewShown());
    // The main button starts the challenge; the server's answer changes the state.
    layer->mainButton();
    // The layer stays open here, so the new state has to reach it through the server's answer.
    ASSERT_TRUE(stepUntil([&] { return layer->state() == State::Running; }));
    EXPECT_TRUE(layer->taskViewShown());
}

TEST_F(LimitChallengePopupTest, EveryWayOfClosingGivesThePromptsBack) {
    SetUpListener();
    challenge(true, false);
    struct Case {
        const char* what;
        std::function<void(LimitChallengePopupTest&, LimitedChallengeLayer&)> closeIt;
    } cases[] = {
        {"its close button", [](LimitChallengePopupTest&, LimitedChallengeLayer& l) { l.close(); }},
        {"taken off the scene", [](LimitChallengePopupTest&, LimitedChallengeLayer& l) { l.removeFromParent(); }},
        // The challenge is gone: the model's "close".
        {"the challenge ends",
         [](LimitChallengePopupTest& t, LimitedChallengeLayer&) { t.challenge(false, false, 0); }},
    };
    // Each row opens a new pop-up on the challenge pushed above. The row that ends the challenge
    // has to come last, as the others need it running.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto layer = open();
        EXPECT_FALSE(mgr<ToDoMgr>().tipTag);
        // In the last row nothing touches the layer directly. An interval of 0 is what tells a
        // challenge that is gone from one not started, which has the same two flags but an
        // interval of 7200.
        c.closeIt(*this, *layer);
        EXPECT_EQ(layer->getParent(), nullptr);
        EXPECT_TRUE(mgr<ToDoMgr>().tipTag);
    }
}

}  // namespace
}  // namespace events
