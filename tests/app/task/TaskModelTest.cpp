// The task manager and the task rules over a real connection to the demo
// account: the quest list update and the VIP mark, the load notice, the
// empire recommendations, the wall order, the guide triggers, the limit
// challenge's changed task and reminder, the medals and the gift.
#include <algorithm>
#include <optional>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Tasks.h"
#include "app/kit/main/SideButtonFeeds.h"
#include "app/logic/TaskLogic.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/CityMessages.h"
#include "app/task/TasksFixture.h"

namespace tasks {
namespace {

using plat::Record;
using varo::TaskMgr;
namespace cate = varo::objectCateID;
namespace gc = varo::globalcmd;

// A free function, not a local reference, so the wait predicates below can call it without
// capturing anything. The manager is looked up again on each call.
TaskMgr& taskMgr() { return varo::mgr<TaskMgr>(); }

// Copies the states in the record's own order, so one comparison checks both the values and the
// sorting.
std::vector<int64_t> statesOf(const varo::TaskCateRecord& record) {
    std::vector<int64_t> states;
    for (const auto& item : record.TaskList) states.push_back(item.state_);
    return states;
}

// Like statesOf, it keeps the order of its input: the wall tests compare ids to check which task
// comes before which.
std::vector<int64_t> idsOf(const std::vector<varo::TaskCmd::GameTask>& tasks) {
    std::vector<int64_t> ids;
    for (const auto& t : tasks) ids.push_back(t.TaskID);
    return ids;
}

using TaskModel = TasksFixture;

// The wait predicate dereferences the daily record without a null check, so play() must already
// have brought a daily list. Waiting for 65103 at the front tells the pushed list, once sorted,
// from the one held before.
TEST_F(TaskModel, AListIsOrderedByStateCountedAndMarkedForVipInTheStoredItems) {
    play();
    // Quest 65100 waits, 65101 may start, 65102 runs, 65103 may be collected.
    pushAndWait(questList(cate::DAILY_TASK, {0, 1, 2, 3}, 65100),
                [] { return taskMgr().taskRecord(cate::DAILY_TASK)->TaskList.front().ObjectID_ == 65103; });
    const varo::TaskCateRecord* stored = taskMgr().taskRecord(cate::DAILY_TASK);
    // Sent as 0, 1, 2, 3 and stored as 3, 2, 0, 1: what can be collected comes first, then what
    // runs. States 0 and 1 do not outrank each other but keep the order they were sent in, which
    // is why the list of 1, 0 at the end of this test stays 1, 0.
    EXPECT_EQ(statesOf(*stored), (std::vector<int64_t>{3, 2, 0, 1}));
    EXPECT_EQ(stored->TaskList.front().ObjectID_, 65103);
    EXPECT_EQ(stored->TaskList.front().color_, varo::WholeDefine::Colors::RED);  // its id range's colour

    // The rows share one model and must run in this order: the last row expects the marks that the
    // third one left in the stored items. State 4 is the mark, and it replaces both 0 and 1.
    struct Case {
        int64_t level, activation;
        std::vector<int64_t> read;
        bool autoCompleteSent;
    } cases[] = {
        {3, 0, {3, 2, 0, 1}, false},     // no VIP: as the server said
        {3, 3600, {3, 2, 0, 1}, false},  // VIP at a level without the privilege
        {7, 3600, {3, 2, 4, 4}, true},   // the privilege: marked
        {7, 0, {3, 2, 4, 4}, false},     // VIP ended: the stored mark stays until the next list
    };
    for (const auto& c : cases) {
        setVip(c.level, c.activation);
        // VIP has to be set before this call, because reading the list is what writes the marks
        // into it.
        const varo::TaskCateRecord* read = taskMgr().GetTaskList(cate::DAILY_TASK);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(statesOf(*read), c.read) << c.level << "/" << c.activation;
        // Both counts are the same in all four rows, so turning states 0 and 1 into 4 must not
        // touch them: two unfinished and one finished, as when the list came.
        EXPECT_EQ(read->unFinishNum, 2);
        EXPECT_EQ(read->finishNum, 1);
        // Requests of earlier rows stay in the record, so each row compares the count before and
        // after its own call.
        const size_t before = receivedFor(gc::CMD_QUEST_MODULE, gc::CTS_AUTO_COMPLETE).size();
        // The last item has state 1 in the first two rows and 4 in the others. The last row still
        // expects no request, so the mark alone is not enough: VIP must be active at the moment of
        // the call.
        taskMgr().AutoFinishTask(read->TaskList.back());
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(receivedFor(gc::CMD_QUEST_MODULE, gc::CTS_AUTO_COMPLETE).size() - before,
                  c.autoCompleteSent ? 1u : 0u)
            << c.level << "/" << c.activation;
        if (c.autoCompleteSent) {
            // The server's answer is a new list; the test's own comes back,
            // read (and so marked) while VIP holds.
            pushAndWait(questList(cate::DAILY_TASK, {0, 1, 2, 3}, 65100),
                        [] { return taskMgr().taskRecord(cate::DAILY_TASK)->TaskList.front().ObjectID_ == 65103; });
            // Called for its side effect, with the result dropped. The fresh list arrives as 3, 2,
            // 0, 1 and this read turns it into 3, 2, 4, 4 while VIP is still on; without it the
            // last row would find no marks.
            taskMgr().GetTaskList(cate::DAILY_TASK);
        }
    }
    // The next list replaces the marks.
    pushAndWait(questList(cate::DAILY_TASK, {1, 0}, 65104),
                [] { return taskMgr().taskRecord(cate::DAILY_TASK)->TaskList.size() == 2; });
    // VIP is off since the last row, so this read adds no marks and shows the states exactly as
    // they were sent.
    EXPECT_EQ(statesOf(*taskMgr().GetTaskList(cate::DAILY_TASK)), (std::vector<int64_t>{1, 0}));
}

TEST_F(TaskModel, AQuestListThatDoesNotDecodeStillAnswersItsCategory) {
    // Only the daily list's reply is broken: a text where the list of quests
    // is, which does not decode as quests.
    Record scenario = startofplay::withFirstRule(startofplay::demoAccount(),
                                                 {{"cmd", "CMD_QUEST_MODULE"},
                                                  {"action", "CTS_GET_QUESTLIST"},
                                                  {"request", {{"pbtype", "tutorial.QuestCatePB"}}},
                                                  {"when", {{"record.cate", cate::DAILY_TASK}}},
                                                  {"send", Record::array({{{"cmd", "CMD_QUEST_MODULE"},
                                                                           {"action", "STC_GET_QUESTLIST_BACK"},
                                                                           {"pbtype", "tutorial.LimitTimePB"},
                                                                           {"record", {{"beginTime", "x"}}}}})}});
    // Connects to the altered scenario instead of calling play(), so that the broken rule is in
    // place before InitTask asks for the lists.
    connectTo(scenario);
    taskMgr().InitTask();
    // The load notice has to come although one category failed. If a list that does not decode
    // left its category unanswered, the notice would stay at zero and this wait would fail.
    ASSERT_TRUE(stepUntil([&] { return noticesOf("TaskMgr") == 1; }));
    EXPECT_EQ(taskMgr().taskRecord(cate::DAILY_TASK), nullptr);
    EXPECT_TRUE(log.contains("a quest list did not decode"));
    log.clear();
}

TEST_F(TaskModel, RefusedRepliesShowTheirTipsAndKeepTheList) {
    play();
    // Taken before any refusal, so each of the three replies is compared with the same original
    // size.
    const size_t daily = taskMgr().taskRecord(cate::DAILY_TASK)->TaskList.size();
    struct Case {
        const char* action;
        int64_t err;
    } cases[] = {
        {"STC_GET_DAILY_REWARD_BACK", 3514},  // a refused collection says why
        {"STC_START_DAILY_QUEST_BACK", 3514},
        {"STC_REFRESH_DAILY_QUESTLIST_BACK", 3514},
    };
    for (const auto& c : cases) {
        const size_t tipsBefore = tips.tips.size();
        // The reply names the category but carries no quests. Storing it in spite of the error
        // would replace the daily list with an empty one, which the size check after it would
        // catch.
        pushAndWait({{"cmd", "CMD_QUEST_MODULE"},
                     {"action", c.action},
                     {"pbtype", "tutorial.QuestCatePB"},
                     {"record", {{"err", c.err}, {"cate", cate::DAILY_TASK}}}},
                    [&] { return tips.tips.size() == tipsBefore + 1; });
        EXPECT_EQ(taskMgr().taskRecord(cate::DAILY_TASK)->TaskList.size(), daily) << c.action;
    }
}

TEST_F(TaskModel, RecommendationsFollowTheIndexAndReportTheReplacedTask) {
    play();
    const std::vector<int64_t> index = {60103, 60124, 60145};
    // Two lookups over the same index give different answers: this one passes over finished tasks
    // and returns the pending 60103, while the display lookup prefers the finished 60124.
    // GetRecommendTaskByIndex, checked further down, agrees with the display lookup.
    auto pending = varo::TaskLogic::GetRecommendTask(index);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->ObjectID_, 60103);
    auto shown = varo::TaskLogic::GetDisplayEmpireRecommendTask(index);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ObjectID_, 60124);
    EXPECT_EQ(shown->state_, varo::WholeDefine::EmpireTaskStates::FinishQuest);
    EXPECT_EQ(varo::TaskLogic::GetRecommendTaskByIndex(index)->ObjectID_, 60124);
    EXPECT_FALSE(log.contains("EmpireTask"));  // the first recommendation reports nothing

    // 60103 is claimed: 60145 is recommended and 60103 reported, once.
    pushAndWait(progress(Record::array({task(60103, 2)})), [] { return taskMgr().GetTaskItem(60103)->state_ == 2; });
    // Asked twice on purpose. The first call sees the recommendation move from 60103 to 60145 and
    // reports the old task; the second finds 60145 again and must add no report, so the count
    // stays at one. 60124 is still finished and is passed over both times.
    EXPECT_EQ(varo::TaskLogic::GetRecommendTask(index)->ObjectID_, 60145);
    EXPECT_EQ(varo::TaskLogic::GetRecommendTask(index)->ObjectID_, 60145);
    EXPECT_EQ(log.count("onEvent EmpireTask 60103"), 1u);
    // A pending task outside the index is never recommended.
    EXPECT_FALSE(varo::TaskLogic::GetRecommendTask({60999}));

    // A refused empire list keeps the list and the wall held.
    const size_t held = taskMgr().taskRecord(cate::EMPIRE_TASK)->TaskList.size();
    // A refusal leaves nothing in the model to wait for, so the wait is on the logged message.
    // Without it the size checks could pass before the reply had been handled at all.
    pushAndWait({{"cmd", "CMD_GAME_TASK"},
                 {"action", "STC_TASK_GET_TASK_LIST_BACK"},
                 {"pbtype", "tutorial.GroupTaskPB"},
                 {"record", {{"error", 7}}}},
                [&] { return log.contains("the empire list was refused"); });
    EXPECT_EQ(taskMgr().taskRecord(cate::EMPIRE_TASK)->TaskList.size(), held);
    EXPECT_EQ(taskMgr().GetWallAchievement().size(), 3u);
    log.clear();
}

TEST_F(TaskModel, TheWallListsAreOrderedAndTheWornMedalGivesItsBonus) {
    play();
    // The demo wall: 66101 finished, 66102 and 66192 pending.
    EXPECT_EQ(idsOf(taskMgr().GetWallAchievement()), (std::vector<int64_t>{66101, 66102, 66192}));
    // Only 66101 is finished at the start, so two finished achievements mean that the push has
    // been applied.
    pushAndWait(progress(Record::array({task(66192, 1, 4)})),
                [] { return taskMgr().GetFinishAchievement().size() == 2; });
    // Finished achievements come before pending ones: 66192 moves ahead of 66102 once it is
    // finished, but stays behind 66101.
    EXPECT_EQ(idsOf(taskMgr().GetWallAchievement()), (std::vector<int64_t>{66101, 66192, 66102}));

    std::vector<int64_t> medals;
    for (const auto& m : taskMgr().GetWallMedal()) medals.push_back(m.achievementMedalID);
    EXPECT_EQ(medals, (std::vector<int64_t>{950, 951, 952, 953}));
    // Medal 950 at level 2 is worn; what it adds is the table's.
    const auto bonus = taskMgr().GetMedalBuffList(417);
    // Asserted, not just expected, because at() on the next line throws when the key is absent.
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_GT(bonus.at(417), 0.0);
    EXPECT_TRUE(taskMgr().GetMedalBuffList(1).empty());

    // Wearing 951 unselects 950; a refused list keeps the medals held.
    std::vector<int64_t> worn;
    // Subscribed before the request goes out, so the success event cannot be missed.
    subs += varo::mgr<varo::TaskMgr>().addEventListener(
        [&](const varo::TaskMgr::AchievementMedalSuccess& e) { worn.push_back(e.MedalID); });
    taskMgr().reqAchievementMedal(951);
    ASSERT_TRUE(stepUntil([&] { return worn.size() == 1; }));
    EXPECT_EQ(worn[0], 951);
    // Checks every medal and not just 951, so it also proves that 950 lost its selection and that
    // no other medal gained one.
    for (const auto& m : taskMgr().GetWallMedal()) EXPECT_EQ(m.isSelected, m.achievementMedalID == 951);
    pushAndWait({{"cmd", "CMD_GAME_TASK"},
                 {"action", "STC_REQUEST_ACHIEVEMENT_MEDAL_LIST_BACK"},
                 {"pbtype", "tutorial.AchievementMedalListPB"},
                 {"record", {{"err", 7}}}},
                [&] { return log.contains("the medal list was refused"); });
    EXPECT_EQ(taskMgr().GetWallMedal().size(), 4u);
    log.clear();
}

TEST_F(TaskModel, AGuideStartsOnlyWhenAPendingTaskFinishesAndItsBuildingIsMissing) {
    play();
    // The log line written when this guide is asked for. Counting it tells a guide started once
    // from one started again.
    const std::string started = "guide " + std::to_string(varo::WholeDefine::guideID::op_Embassy) + " asked";
    // 60187 is pending in the demo list; the city's embassy is taken down first.
    push(testutil::buildingPush(Record::array({testutil::buildingEntry("REMOVE", 20004, 1, 1, 1016)})));
    // The removal must be applied before 60187 finishes, because the guide depends on which
    // buildings the city has at that moment.
    ASSERT_TRUE(handleRepliesSoFar());
    pushAndWait(progress(Record::array({task(60187, 1)})), [] { return taskMgr().GetTaskItem(60187)->state_ == 1; });
    // All the conditions hold here: the stored state goes from 0 to 1 and the embassy is gone. The
    // checks below each take one condition away and expect this count to stay at one.
    EXPECT_EQ(log.count(started), 1u);
    EXPECT_EQ(feedback.sounds, (std::vector<std::string>{std::string(varo::WholeDefine::Sound::TimeOver)}));
    // The same finish again starts nothing: the stored state is finished.
    pushAndWait(progress(Record::array({task(60187, 1), task(60188, 1)})),
                [] { return taskMgr().GetTaskItem(60188) != nullptr; });
    EXPECT_EQ(log.count(started), 1u);  // nor does a task that arrives finished

    // With an embassy in the city, the guide is not started.
    pushAndWait(progress(Record::array({task(60187, 0)})), [] { return taskMgr().GetTaskItem(60187)->state_ == 0; });
    push(testutil::buildingPush(Record::array({testutil::buildingEntry("ADD", 20004, 1, 1, 2101)})));
    ASSERT_TRUE(handleRepliesSoFar());
    // 60187 was put back to pending above, so this is a real change from 0 to 1 again. Only the
    // embassy keeps the guide from starting; without that reset, the stored finished state alone
    // would have stopped it.
    pushAndWait(progress(Record::array({task(60187, 1)})), [] { return taskMgr().GetTaskItem(60187)->state_ == 1; });
    EXPECT_EQ(log.count(started), 1u);
    log.clear();
}

TEST_F(TaskModel, AFinishedAchievementOpensItsPopUpOrWaitsForTheBattle) {
    play();
    // No pop-up rule has been set in this test yet, so the finished achievement opens its window
    // at once.
    pushAndWait(progress(Record::array({task(66102, 1, 4)})), [&] { return !feedback.windows.empty(); });
    EXPECT_EQ(feedback.windows[0].name, "AchievementInfoController");
    EXPECT_EQ(feedback.windows[0].args["id"], 66102);

    std::vector<int64_t> later;
    subs += varo::mgr<varo::TaskMgr>().addEventListener(
        [&](const varo::TaskMgr::AchievementBack& e) { later.push_back(e.id); });
    // From here on the pop-up is refused. The finish of 66192 must then raise AchievementBack with
    // its id, and the window count must stay at the one opened for 66102.
    TaskMgr::setAchievementPopupAllowed([] { return false; });
    pushAndWait(progress(Record::array({task(66192, 1, 4)})), [&] { return later.size() == 1; });
    EXPECT_EQ(later[0], 66192);
    EXPECT_EQ(feedback.windows.size(), 1u);
}

// Builds a challenge reply with one task per status, numbered from 4510: statuses 1, 0 give task
// 4510 with status 1 and task 4511 with status 0. The interval is fixed at 7200 seconds; a
// non-zero err makes it a refused reply that still carries data.
Record challenge(const Record& statuses, int64_t remaining, int64_t err = 0) {
    Record list = Record::array();
    int64_t id = 4510;
    for (const auto& s : statuses) list.push_back({{"TaskID", id++}, {"status", s}});
    return {{"cmd", "CMD_GAME_TASK"},
            {"action", "STC_REQUEST_LIMIT_CHALLENGE_BACK"},
            {"pbtype", "tutorial.LimitChallengePB"},
            {"record",
             {{"err", err},
              {"id", 4500},
              {"taskList", list},
              {"timeInfo",
               {{"remaining", remaining},
                {"interval", 7200},
                {"beginTime", "2027-01-01 08:00:00"},
                {"endTime", "2027-01-01 10:00:00"}}}}}};
}

TEST_F(TaskModel, TheChallengeReportsTheTaskThatChangedAndKeepsItsDataOnAnError) {
    play();
    // Holds optionals because the event also comes when no task changed, and then carries no id.
    std::vector<std::optional<int64_t>> changed;
    subs += varo::mgr<varo::TaskMgr>().addEventListener(
        [&](const varo::TaskMgr::LimitChallengeDataBack& e) { changed.push_back(e.taskID); });
    // A fresh start: the statuses are remembered from the next message.
    pushAndWait({{"cmd", "CMD_GAME_TASK"},
                 {"action", "STC_GET_CHALLENGE_REWARD_BACK"},
                 {"pbtype", "tutorial.LimitChallengePB"},
                 {"record", {{"err", 0}, {"timeInfo", {{"interval", 0}}}}}},
                [&] { return changed.size() == 1; });
    // The reply's interval of 0 is what makes the challenge count as expired.
    EXPECT_TRUE(taskMgr().isLimitTaskExpired());
    // Each row is compared with the one before it. The first has nothing to compare with and
    // reports no task; 0, 0 to 1, 0 reports 4510; 1, 0 to 1, 1 reports 4511; the same statuses
    // again report none.
    struct Case {
        Record statuses;
        std::optional<int64_t> reported;
    } cases[] = {
        {{0, 0}, std::nullopt},
        {{1, 0}, 4510},
        {{1, 1}, 4511},
        {{1, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const size_t before = changed.size();
        pushAndWait(challenge(c.statuses, 3000), [&] { return changed.size() == before + 1; });
        EXPECT_EQ(changed.back(), c.reported) << c.statuses.dump();
    }
    EXPECT_TRUE(taskMgr().isLimitTaskDataBack().isDoing);
    // Exact because the remaining time runs on the test clock, which this test does not advance.
    EXPECT_EQ(taskMgr().getLimitChallengeRemainTime(), 3000);
    // An error keeps what was held.
    const size_t tipsBefore = tips.tips.size();
    // The refused reply carries 100 seconds and open tasks, so a remaining time still at 3000
    // shows that its data was not taken over. The list size catches a list that was emptied.
    pushAndWait(challenge({0, 0}, 100, 3514), [&] { return tips.tips.size() == tipsBefore + 1; });
    EXPECT_EQ(taskMgr().getLimitChallengeRemainTime(), 3000);
    EXPECT_EQ(taskMgr().isLimitTaskDataBack().taskList.size(), 2u);
}

TEST_F(TaskModel, TheChallengeReminderComesAtItsThresholdAndNotInTheLastSeconds) {
    play();
    std::vector<int64_t> shownAt;
    TaskMgr::setChallengeReminder([&](std::string_view key) {
        EXPECT_EQ(key, "limit_challenge_time_tip");
        // Records the challenge's remaining seconds, not the clock, so the value can be compared
        // directly with firstTry.
        shownAt.push_back(taskMgr().getLimitChallengeRemainTime());
        return true;
    });
    struct Case {
        int64_t remaining;
        std::optional<int64_t> firstTry;
    } cases[] = {{1000, 604}, {300, 294}, {5, std::nullopt}, {3, std::nullopt}};
    for (const auto& c : cases) {
        // One reminder callback serves all the rows, so what the previous row recorded has to go
        // first.
        shownAt.clear();
        pushAndWait(challenge({0}, c.remaining),
                    [&] { return taskMgr().getLimitChallengeRemainTime() == c.remaining; });
        if (!c.firstTry) {
            // Runs two seconds past the end, for example 7 seconds for a remaining time of 5, so
            // the whole rest of the challenge passes without a reminder.
            clock.advance(double(c.remaining + 2));
            EXPECT_TRUE(shownAt.empty()) << c.remaining;
            continue;
        }
        // Stops five seconds short of the expected moment: 1000 - 604 - 5 advances 391 seconds and
        // leaves 609, where nothing may have been shown yet. The loop below then goes second by
        // second to find the exact value.
        clock.advance(double(c.remaining - *c.firstTry - 5));
        EXPECT_TRUE(shownAt.empty()) << c.remaining;
        while (shownAt.empty() && taskMgr().getLimitChallengeRemainTime() > 0) clock.advance(1);
        // The loop also ends when the time runs out, so a reminder that never comes fails here
        // instead of looping forever.
        ASSERT_EQ(shownAt.size(), 1u) << c.remaining;
        EXPECT_EQ(shownAt[0], *c.firstTry) << c.remaining;
    }
}

TEST_F(TaskModel, TheGiftCoolsDownFromItsReplyAndIsEndedAfterAClear) {
    play();
    taskMgr().requestIftarData();
    ASSERT_TRUE(stepUntil([] { return taskMgr().isIftarDataBack(); }));
    EXPECT_EQ(taskMgr().getIftarActivityState(), varo::WholeDefine::IftarActivityState::activity_cooldown);
    EXPECT_EQ(taskMgr().getIftarCoolDownsSeconds(), 3600);
    clock.advance(10);
    // Ten seconds on the test clock take ten off the 3600 of the reply, with no new request.
    EXPECT_EQ(taskMgr().getIftarCoolDownsSeconds(), 3590);
    taskMgr().clearData();
    EXPECT_FALSE(taskMgr().isIftarDataBack());
    // With its data cleared the gift counts as ended, although its cooldown was still running a
    // moment before.
    EXPECT_EQ(taskMgr().getIftarActivityState(), varo::WholeDefine::IftarActivityState::activity_end);
}

TEST_F(TaskModel, CollectingADailyRewardFillsTheBagAndStartingAQuestQueuesItsTimer) {
    play();
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t before = items.GetItemCount(46000, 0);
    auto* record = taskMgr().GetTaskList(cate::DAILY_TASK);
    ASSERT_NE(record, nullptr);
    // The iterator points into the model's own list. It is used at once, before the reply is
    // handled, and the list is fetched again afterwards because the reply may replace it.
    auto collect = std::find_if(record->TaskList.begin(), record->TaskList.end(),
                                [](const varo::TaskItem& t) { return t.state_ == 3; });
    ASSERT_NE(collect, record->TaskList.end());
    taskMgr().GetTaskReward(*collect);
    ASSERT_TRUE(stepUntil([&] { return items.GetItemCount(46000, 0) == before + 2; }));
    EXPECT_EQ(taskMgr().taskRecord(cate::DAILY_TASK)->TaskList.size(), 3u);

    // A copy this time, so the quest passed to StartTask stays valid whatever the reply does to
    // the stored list.
    auto startable = taskMgr().taskRecord(cate::DAILY_TASK)->TaskList;
    auto canStart =
        std::find_if(startable.begin(), startable.end(), [](const varo::TaskItem& t) { return t.state_ == 1; });
    ASSERT_NE(canStart, startable.end());
    taskMgr().StartTask(*canStart);
    // The queue is keyed by the time id that the daily record's timeInfo also holds, 7402 here, as
    // the last check confirms.
    ASSERT_TRUE(stepUntil([] { return taskMgr().questQueues().contains(7402); }));
    EXPECT_FALSE(taskMgr().questQueues().contains(7401));
    EXPECT_EQ(taskMgr().taskRecord(cate::DAILY_TASK)->timeInfo->timeID, 7402);
}

TEST_F(TaskModel, StartingTheChallengeFeedsTheSideColumnsBadge) {
    play();
    // The demo challenge runs with one of its three tasks done.
    auto running = varo::sideButtonFeeds().limitChallenge();
    EXPECT_TRUE(running.isDoing);
    EXPECT_EQ(running.taskStatuses, (std::vector<int64_t>{1, 0, 0}));
    // Its reward taken, there is none; a new start brings three open tasks.
    taskMgr().receivedLimitTaskReward();
    ASSERT_TRUE(stepUntil([] { return taskMgr().isLimitTaskExpired(); }));
    EXPECT_FALSE(varo::sideButtonFeeds().limitChallenge().isDoing);
    taskMgr().startLimitTask();
    // The start takes effect only with the server's reply, so the badge is not read before the
    // challenge has stopped being expired.
    ASSERT_TRUE(stepUntil([] { return !taskMgr().isLimitTaskExpired(); }));
    running = varo::sideButtonFeeds().limitChallenge();
    EXPECT_TRUE(running.isDoing);
    EXPECT_FALSE(running.isFinish);
    EXPECT_EQ(running.taskStatuses, (std::vector<int64_t>{0, 0, 0}));
    // The new challenge begins with its full time left.
    EXPECT_EQ(taskMgr().getLimitChallengeRemainTime(), 7200);
}

}  // namespace
}  // namespace tasks
