// The to-do statuses: when each category counts as doable, when a change is
// told, who keeps them current (the to-do button while it stands) and the
// list screen that shows the doable ones.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/ModuleMgr.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Tasks.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/I18n.h"
#include "app/views/todo/ToDoController.h"
#include "app/views/todo/WidgetToDo.h"
#include "platform/testkit/ScreenKit.h"

namespace {

using varo::ToDoFacts;
using varo::ToDoMgr;
namespace statusCate = varo::todoCate;
namespace statusQueue = varo::WholeDefine::QueueType;

// The reset has to come before the fixture asks for a manager. As a base class this is constructed
// ahead of the fixture's members and constructor body; a call in the body would come after the
// members.
struct ToDoStatusRegistry {
    ToDoStatusRegistry() { varo::resetModuleMgrForTests(); }
};

// A test changes facts and then has the manager refresh; told collects the changes announced, in
// their order.
class ToDoStatus : public ::testing::Test, private ToDoStatusRegistry {
protected:
    ToDoStatus() {
        // Registered after the reset and before the manager is first used, so that events in the
        // tests have a bus to run on.
        varo::gModuleMgr().registerManager(
            "gViewEvent", [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
        testutil::useShippedTexts();
        // The function copies facts anew at each call, so what a test assigns later is seen at the
        // next refresh.
        todo().setFacts([this] { return facts; });
        changes = todo().addEventListener([this](const ToDoMgr::StatusChange& e) {
            told.push_back({e.todo_cate, e.status});
        });
    }
    ToDoMgr& todo() { return varo::mgr<ToDoMgr>(); }

    plat::testkit::ScreenKit kit;
    ToDoFacts facts;
    std::vector<std::pair<int64_t, bool>> told;
    // Declared after told and therefore destroyed before it, since the listener writes to told.
    plat::Subscription changes;
};

// A state of the player in which exactly the things named are so.
ToDoFacts statusFacts(const std::function<void(ToDoFacts&)>& set) {
    // Starts from the defaults: a flag that a row does not set counts as false and a number as 0,
    // which the rows for busy queues rely on.
    ToDoFacts f;
    set(f);
    return f;
}

TEST_F(ToDoStatus, EachCategoryIsDoableExactlyWhenItsRuleHolds) {
    struct Case {
        const char* what;
        int64_t category;
        ToDoFacts facts;
        bool doable;
    };
    // The order of the rows matters: cases[4] and cases[5] are used again after the loop as the
    // city of 37 buildings and the full one of 38. A row added above them shifts both.
    const Case cases[] = {
        {"an event running", statusCate::activity, statusFacts([](auto& f) { f.eventRunning = true; }), true},
        {"no event", statusCate::activity, {}, false},
        {"the login bonus open", statusCate::reward, statusFacts([](auto& f) { f.loginBonusOpen = true; }), true},
        {"a spin waiting", statusCate::lottery, statusFacts([](auto& f) { f.lotteryWaiting = true; }), true},
        {"build: idle, 37 buildings", statusCate::build, statusFacts([](auto& f) {
             // An idle queue is not enough, there must also be room: 37 buildings leave a place,
             // 38 fill the city.
             f.buildQueueIdle = true;
             f.buildings = 37;
         }),
         true},
        {"build: idle, a full city of 38", statusCate::build, statusFacts([](auto& f) {
             f.buildQueueIdle = true;
             f.buildings = 38;
         }),
         false},
        {"build: busy, an empty city", statusCate::build, {}, false},
        {"research idle", statusCate::tech, statusFacts([](auto& f) { f.researchIdle = true; }), true},
        {"training: only the airport idle", statusCate::barrack, statusFacts([](auto& f) { f.airTrainingIdle = true; }),
         true},
        {"training: every queue busy", statusCate::barrack, {}, false},
        {"traps: idle, below the wall's capacity", statusCate::defence, statusFacts([](auto& f) {
             // The comparison is strict: 99 traps of 100 leave room, 100 of 100 do not.
             f.trapQueueIdle = true;
             f.idleTraps = 99;
             f.wallCapacity = 100;
         }),
         true},
        {"traps: idle, the wall exactly full", statusCate::defence, statusFacts([](auto& f) {
             f.trapQueueIdle = true;
             f.idleTraps = 100;
             f.wallCapacity = 100;
         }),
         false},
        {"traps: the queue busy", statusCate::defence, statusFacts([](auto& f) { f.wallCapacity = 100; }), false},
        {"march: idle queue, troops and a commander", statusCate::march, statusFacts([](auto& f) {
             // All three conditions are needed; the march rows that follow leave out the
             // commander, the troops and the queue in turn.
             f.marchQueueIdle = true;
             f.idleTroops = 1;
             f.idleCommander = true;
         }),
         true},
        {"march: no idle commander", statusCate::march, statusFacts([](auto& f) {
             f.marchQueueIdle = true;
             f.idleTroops = 500;
         }),
         false},
        {"march: no idle troop", statusCate::march, statusFacts([](auto& f) {
             f.marchQueueIdle = true;
             f.idleCommander = true;
         }),
         false},
        {"march: every march out", statusCate::march, statusFacts([](auto& f) {
             f.idleTroops = 500;
             f.idleCommander = true;
         }),
         false},
        {"hospital: injured and no healing", statusCate::hospital, statusFacts([](auto& f) {
             f.cureQueueIdle = true;
             f.injuredTroops = 3;
         }),
         true},
        {"hospital: nobody injured", statusCate::hospital, statusFacts([](auto& f) { f.cureQueueIdle = true; }), false},
        {"limit challenge: offered, not started", statusCate::limitChallenge,
         statusFacts([](auto& f) { f.limitChallengeExists = true; }), true},
        {"limit challenge: under way", statusCate::limitChallenge, statusFacts([](auto& f) {
             // The challenge counts while it is offered and stops counting once it is under way.
             f.limitChallengeExists = true;
             f.limitChallengeDoing = true;
         }),
         false},
        {"limit challenge: none", statusCate::limitChallenge, {}, false},
        {"monsters: always", statusCate::eliminate, {}, true},
        {"resources: always", statusCate::exploitation, {}, true},
        {"joining an alliance has no status", statusCate::joinAlliance, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(varo::toDoDoable(c.category, c.facts), c.doable);
    }
    // The operations go by the same rules and store what they find.
    facts = cases[4].facts;
    // A refresh returns the status it finds and stores the same value. The facts then go from 37
    // to 38 buildings, so the stored true has to be overwritten with false.
    EXPECT_TRUE(todo().refreshBuildStatus());
    EXPECT_EQ(todo().getToDoStatus(statusCate::build), true);
    facts = cases[5].facts;
    EXPECT_FALSE(todo().refreshBuildStatus());
    EXPECT_EQ(todo().getToDoStatus(statusCate::build), false);
}

TEST_F(ToDoStatus, AChangeIsToldOnceWithItsCategoryAndStatus) {
    facts.researchIdle = true;
    EXPECT_TRUE(todo().refreshTechStatus());
    // The second refresh still returns true, but the stored value is already true, so nothing is
    // told.
    EXPECT_TRUE(todo().refreshTechStatus());
    EXPECT_EQ(told, (std::vector<std::pair<int64_t, bool>>{{statusCate::tech, true}})) << "told once, on the change";
    facts.researchIdle = false;
    EXPECT_FALSE(todo().refreshTechStatus());
    EXPECT_EQ(told.back(), (std::pair<int64_t, bool>{statusCate::tech, false}));
    // Nothing doable from the start: false stays false, untold.
    told.clear();
    // No hospital status has been stored yet. The absent one counts as false, so finding false is
    // no change.
    EXPECT_FALSE(todo().refreshHospitalStatus());
    EXPECT_TRUE(told.empty());
    // An absent value counts as false.
    EXPECT_FALSE(ToDoMgr::isChangeStatus(std::nullopt, false));
    EXPECT_TRUE(ToDoMgr::isChangeStatus(std::nullopt, true));
    EXPECT_TRUE(ToDoMgr::isChangeStatus(true, std::nullopt));
}

TEST_F(ToDoStatus, TheToDoButtonKeepsTheStatusesCurrentWhileItStands) {
    facts.researchIdle = true;
    // Nobody keeps them: the list leaves the stored statuses as they are.
    todo().setToDoStatus(statusCate::march, true);
    // Research is idle here, yet tech stays off the list: without the button the refresh leaves
    // the stored statuses alone, and the march set by hand is the one that is true.
    todo().refreshToDoList();
    EXPECT_EQ(todo().getCanDoList(), (std::vector<int64_t>{statusCate::march}));

    auto button = kit.show(varo::WidgetToDo::create());
    // Standing, the button's list is the live one.
    todo().refreshToDoList();
    // Now the facts decide: the march set by hand is gone, tech comes from the idle research, and
    // the last two are doable whatever the facts say.
    EXPECT_EQ(todo().getCanDoList(),
              (std::vector<int64_t>{statusCate::tech, statusCate::eliminate, statusCate::exploitation}));
    // A change of a queue refreshes its category, and only its own.
    told.clear();
    facts.researchIdle = false;
    // With no buildings, this idle queue makes build doable. The building queue's announcement
    // belongs to no category, though, so told must hold tech alone.
    facts.buildQueueIdle = true;
    varo::TimeQueueMgr::announce(varo::WholeDefine::OperateType::CHANGE, statusQueue::TechProQue);
    varo::TimeQueueMgr::announce(varo::WholeDefine::OperateType::CHANGE, statusQueue::BuildingProQue);
    EXPECT_EQ(told, (std::vector<std::pair<int64_t, bool>>{{statusCate::tech, false}}));
    // The events once a second.
    facts.eventRunning = true;
    // Slightly more than the one-second period, so the button's timer has run.
    kit.advance(1.1);
    EXPECT_EQ(todo().getToDoStatus(statusCate::activity), true);

    // Gone, it keeps nothing: the list is as stored again.
    button->removeFromParent();
    // The test holds a pointer of its own, which must go too so that the test does not keep the
    // button alive.
    button.reset();
    facts.eventRunning = false;
    todo().refreshToDoList();
    EXPECT_EQ(todo().getToDoStatus(statusCate::activity), true);
    // Longer than the timer's period: a timer still running would find the event over and turn the
    // status to false.
    kit.advance(2);
    EXPECT_EQ(todo().getToDoStatus(statusCate::activity), true) << "its timer went with it";
}

TEST_F(ToDoStatus, EachTimeQueueMovesItsOwnCategory) {
    // The three training queues share one category, so each of them moves barrack. The building,
    // march and undefined queues give nullopt, meaning there is no category to refresh.
    const std::pair<int64_t, std::optional<int64_t>> cases[] = {
        {statusQueue::TechProQue, statusCate::tech},
        {statusQueue::ArmyProQue, statusCate::barrack},
        {statusQueue::ArmoredProQue, statusCate::barrack},
        {statusQueue::AirharborProQue, statusCate::barrack},
        {statusQueue::TrapProQue, statusCate::defence},
        {statusQueue::CureProQue, statusCate::hospital},
        {statusQueue::BuildingProQue, std::nullopt},
        {statusQueue::NoDefineQue, std::nullopt},
        {statusQueue::MarchQue, std::nullopt},
    };
    for (const auto& [queue, category] : cases) {
        SCOPED_TRACE(queue);
        EXPECT_EQ(varo::WidgetToDo::categoryOfQueue(queue), category);
    }
}

// A stand-in for the screens' jumps.
class ToDoStatusJumps final : public varo::ToDoHooks {
public:
    void showPrompt(const std::string&, std::function<void()>) override {}
    void closePrompt() override {}
    // Records the category and opens nothing, so a tap can be checked without the screen it leads
    // to.
    void jumpTo(int64_t category) override { jumped.push_back(category); }
    void openGoblinShop() override {}
    void setCloseCallBack() override {}
    std::vector<int64_t> jumped;
};

TEST_F(ToDoStatus, TheListScreenShowsTheDoableOnesInPriorityOrderAndARowJumps) {
    // The button stands before the list is opened, so the list works on the live facts and not on
    // stored statuses.
    auto button = kit.show(varo::WidgetToDo::create());
    facts.loginBonusOpen = true;
    facts.cureQueueIdle = true;
    facts.injuredTroops = 4;
    auto screen = kit.show(varo::ToDoController::create());
    screen->translateWidget();
    screen->viewDidLoad();
    EXPECT_EQ(screen->title(), varo::i18nText("to_do"));
    // The first two come from the facts set above, the last two are doable at all times.
    EXPECT_EQ(screen->shown(), (std::vector<int64_t>{statusCate::reward, statusCate::hospital, statusCate::eliminate,
                                                     statusCate::exploitation}));
    // A status that changes while it is shown changes its rows.
    facts.injuredTroops = 0;
    // The refresh is all the test calls; the open screen has to follow the change it tells.
    todo().refreshHospitalStatus();
    EXPECT_EQ(screen->shown(),
              (std::vector<int64_t>{statusCate::reward, statusCate::eliminate, statusCate::exploitation}));
    ASSERT_NE(screen->menu(), nullptr);
    auto* row = varo::MenuScrollView::cellOf(screen->menu()->menuCell("todo_" + std::to_string(statusCate::reward)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title(), varo::i18nText("todo_reward_title"));
    EXPECT_EQ(row->icon(), "icon_sign.png");

    ToDoStatusJumps jumps;
    // The hooks are one pointer shared beyond this test, and jumps is a local. The former pointer
    // is put back right after the tap, so that none to jumps is left when it goes out of scope.
    varo::ToDoHooks* before = ToDoMgr::hooks();
    ToDoMgr::setHooks(&jumps);
    row->selfTapped();
    ToDoMgr::setHooks(before);
    EXPECT_EQ(jumps.jumped, (std::vector<int64_t>{statusCate::reward}));
}

}  // namespace
