// The queue hub over a real connection to the test server: a speed-up reply
// goes to the owner of the record's queue type, a cancel reply to the first
// owner that holds the timer and may remove it (never the building and
// crafting owners), the alliance-help push becomes a toast, and the
// requests carry what the callers gave.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/queue/QueueFixture.h"
#include "platform/net/CommandMessage.h"

namespace {

namespace gc = varo::globalcmd;
using plat::Record;
using queues::QueueEvent;
using varo::mgr;
using namespace varo::WholeDefine::QueueType;

// Builds one scripted exchange for the test server: a CTS_TIME_SPEED_UP request, read as
// tutorial.SpeedUpPB, is answered by a single STC_TIME_SPEED_UP_BACK carrying the given record.
// The rule names no timer, so the id, time and queue type in the answer are whatever the test puts
// into the record, and need not agree with the queue it holds.
Record speedUpReply(Record record) {
    return {{"cmd", "CMD_TIMEUPDATE_MODULE"},
            {"action", "CTS_TIME_SPEED_UP"},
            {"request", {{"pbtype", "tutorial.SpeedUpPB"}}},
            {"send",
             {{{"cmd", "CMD_TIMEUPDATE_MODULE"},
               {"action", "STC_TIME_SPEED_UP_BACK"},
               {"pbtype", "tutorial.SpeedUpPB"},
               {"record", std::move(record)}}}}};
}

class TimeQueueMgrTest : public queues::QueueFixture {
protected:
    // Runs before each test body, so the queues that a test puts into the managers are added after
    // the city has been entered.
    TimeQueueMgrTest() { enterCity(); }

    // The timers of which the bunker screen heard a cancel.
    std::vector<int64_t> bunkerRefreshes;
    // The handler writes to a member through the captured this, so its subscription is kept in
    // subs and must not outlive the test object.
    void listenToBunker() {
        subs += varo::mgr<varo::CityMgr>().addEventListener([this](const varo::CityMgr::BunkerStateRefresh& e) {
            // An id of 0 fails the test but is still recorded, so the list compared later shows
            // every refresh that came.
            EXPECT_NE(e.timeID, 0) << "a cancel names the protection it removed";
            bunkerRefreshes.push_back(e.timeID);
        });
    }
};

// The parameter is the queue type. All three kinds live in the one trainingQueues book of the
// barracks, so the type in the reply has to lead there each time.
class SpeedUpOfTraining : public TimeQueueMgrTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(SpeedUpOfTraining, UpdatesTheOwnersQueueAndAnnouncesOneChange) {
    const int64_t type = GetParam();
    auto& barracks = mgr<varo::BarracksMgr>();
    barracks.trainingQueues().put(entry(7001, type, 3000));
    // Taken before the request, so the checks below read the very object a screen would hold. If
    // the reply put a new record in its place, this one would stay at 3000.
    const auto shared = barracks.trainingQueues().find(7001)->timeInfo;
    connectTo(startofplay::withFirstRule(
        queues::demoAccount(),
        speedUpReply(
            {{"err", 0},
             {"timeInfo", {{"timeID", 7001}, {"remaining", 1200}, {"interval", 3600}, {"queueCate", type}}}})));
    listenToQueues();
    // The second argument is the ObjectID of the speed-up item, not a number of seconds; the new
    // time comes from the server's reply alone.
    mgr<varo::TimeQueueMgr>().SpeedUp(7001, 201001);
    ASSERT_TRUE(waitForStops(1));
    // The whole list is compared, so a second announcement of the same change would fail as well.
    EXPECT_EQ(events, (std::vector<QueueEvent>{{"CHANGE", type, 7001}}));
    // The record the screens hold shows the new time.
    EXPECT_EQ(shared->remaining, 1200);
    EXPECT_EQ(shared->interval, 3600);
    EXPECT_EQ(feedback.sounds, std::vector<std::string>{"equip_gems"});
}

INSTANTIATE_TEST_SUITE_P(TrainingKinds, SpeedUpOfTraining,
                         ::testing::Values(ArmyProQue, ArmoredProQue, AirharborProQue));

// One reply that must leave the queues alone, with the number of tips the player should see for
// it.
struct UnchangedCase {
    const char* what;
    Record reply;
    size_t tips;
};

class SpeedUpChangingNothing : public TimeQueueMgrTest, public ::testing::WithParamInterface<UnchangedCase> {};

// The march reply names timer 7001, which the training book does hold, but with the queue type of
// a march. The owner is chosen by that type and not by searching for the id, so the training queue
// keeps its 3000 instead of taking the 10.
TEST_P(SpeedUpChangingNothing, PlaysNothingAndStillStopsTheWaiting) {
    const auto& c = GetParam();
    mgr<varo::BarracksMgr>().trainingQueues().put(entry(7001, ArmyProQue, 3000));
    connectTo(startofplay::withFirstRule(queues::demoAccount(), speedUpReply(c.reply)));
    listenToQueues();
    mgr<varo::TimeQueueMgr>().SpeedUp(7001, 201001);
    ASSERT_TRUE(waitForStops(1));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(feedback.sounds.empty());
    EXPECT_EQ(tips.tips.size(), c.tips);
    EXPECT_EQ(mgr<varo::BarracksMgr>().trainingQueues().find(7001)->timeInfo->remaining, 3000);
}

// The field what becomes the end of the test's name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, SpeedUpChangingNothing,
    ::testing::Values(
        UnchangedCase{
            "march", {{"err", 0}, {"timeInfo", {{"timeID", 7001}, {"remaining", 10}, {"queueCate", MarchQue}}}}, 0},
        UnchangedCase{"error", {{"err", 20}}, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// A reply with 0 remaining is announced as REMOVE, not CHANGE, and the entry leaves the book. The
// countdown alone does not do this: a book keeps a queue that has run down to 0.
TEST_F(TimeQueueMgrTest, ABuildingSpedUpToNoTimeLeftIsRemoved) {
    mgr<varo::CityMgr>().buildingQueues().put(entry(8001, BuildingProQue, 100));
    connectTo(startofplay::withFirstRule(
        queues::demoAccount(),
        speedUpReply({{"err", 0}, {"timeInfo", {{"timeID", 8001}, {"remaining", 0}, {"queueCate", BuildingProQue}}}})));
    listenToQueues();
    mgr<varo::TimeQueueMgr>().SpeedUp(8001, 201001);
    ASSERT_TRUE(waitForStops(1));
    EXPECT_EQ(events, (std::vector<QueueEvent>{{"REMOVE", BuildingProQue, 8001}}));
    EXPECT_TRUE(mgr<varo::CityMgr>().buildingQueues().empty());
}

TEST_F(TimeQueueMgrTest, TheSpeedUpRequestCarriesACountOnlyWhenOneIsGiven) {
    connectTo(queues::demoAccount());
    auto& hub = mgr<varo::TimeQueueMgr>();
    hub.SpeedUp(7001, 201001);
    hub.SpeedUp(7002, 201002, 5);
    // Requests travel over a real connection, so both must have arrived before they are read by
    // index.
    ASSERT_TRUE(stepUntil([&] { return receivedFor(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_SPEED_UP).size() == 2; }));
    const auto sent = receivedFor(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_SPEED_UP);
    // Unwraps the payload from the raw message body, then decodes it by its message type. A failed
    // decode is reported with EXPECT because ASSERT cannot be used in a lambda that returns a
    // value.
    auto decoded = [](const std::string& bytes) {
        plat::CommandMessage message;
        message.setBody(bytes);
        Record body;
        EXPECT_TRUE(varo::CmdPB::decode("tutorial.SpeedUpPB", message.ReadBinary(), body));
        return body;
    };
    Record first = decoded(sent[0].body), second = decoded(sent[1].body);
    EXPECT_EQ(first["timeInfo"]["timeID"], 7001);
    EXPECT_EQ(first["speedItem"]["ObjectID"], 201001);
    // Nothing set goes on the wire; the decoder shows it as 0.
    EXPECT_EQ(first.value("count", 0), 0);
    EXPECT_EQ(second["speedItem"]["ObjectID"], 201002);
    EXPECT_EQ(second["count"], 5);
}

struct CancelCase {
    const char* what;
    int64_t type;
    bool removed;
};

class Cancel : public TimeQueueMgrTest, public ::testing::WithParamInterface<CancelCase> {
protected:
    // Returns the manager's own book, not a copy, or null for a type that has none here, such as
    // the bunker's 0. Callers must check for null.
    varo::TimeQueueBook* bookOf(int64_t type) {
        switch (type) {
            case TechProQue:
                return &mgr<varo::ResearchInstituteMgr>().researchQueues();
            case ArmyProQue:
                return &mgr<varo::BarracksMgr>().trainingQueues();
            case ArmyCureProQue:
                return &mgr<varo::BarracksMgr>().cureQueues();
            case BuildingProQue:
                return &mgr<varo::CityMgr>().buildingQueues();
            case EquipMergeProQue:
                return &mgr<varo::EquipCardMgr>().craftQueues();
            case DailyQuestProQue:
                return &mgr<varo::TaskMgr>().questQueues();
            default:
                return nullptr;
        }
    }
};

// For the bunker case 5001 is put into no book, so no queue event may follow, yet the refresh must
// still name 5001. For research the same cancel gives one REMOVE and an empty place in the book.
TEST_P(Cancel, RemovesTheQueueAtARemovingOwnerOnlyAndAlwaysTellsTheBunker) {
    const auto& c = GetParam();
    auto e = entry(5001, c.type, 600);
    e.cate = varo::objectCateID::DAILY_TASK;
    varo::TimeQueueBook* book = bookOf(c.type);
    if (book) book->put(e);
    connectTo(queues::demoAccount());
    listenToQueues();
    listenToBunker();
    mgr<varo::TimeQueueMgr>().CancelTimeQueue(5001);
    ASSERT_TRUE(waitForStops(1));
    if (c.removed)
        EXPECT_EQ(events, (std::vector<QueueEvent>{{"REMOVE", c.type, 5001}}));
    else
        EXPECT_TRUE(events.empty());
    if (book) {
        EXPECT_EQ(book->contains(5001), !c.removed);
    }
    EXPECT_EQ(bunkerRefreshes, std::vector<int64_t>{5001});
}

INSTANTIATE_TEST_SUITE_P(QueueKinds, Cancel,
                         ::testing::Values(CancelCase{"research", TechProQue, true},
                                           CancelCase{"training", ArmyProQue, true},
                                           CancelCase{"healing", ArmyCureProQue, true},
                                           // Their owners drop them when the building or crafting push comes.
                                           CancelCase{"building", BuildingProQue, false},
                                           CancelCase{"crafting", EquipMergeProQue, false},
                                           // A quest owner offers no removal.
                                           CancelCase{"dailyQuest", DailyQuestProQue, false},
                                           // The bunker's protection is no queue.
                                           CancelCase{"bunker", 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TimeQueueMgrTest, TheHelpFeedbackBecomesAToastWithTheHelpersAvatarAndName) {
    connectTo(queues::demoAccount());
    // The result is not used. The call fetches the hub before the first push, as no other line of
    // this test touches it.
    mgr<varo::TimeQueueMgr>();
    struct Case {
        // The first record leaves out the icon, which must then arrive in the toast as 0.
        Record record;
        int64_t icon;
        const char* name;
    } cases[] = {
        {{{"helperName", "Mira"}}, 0, "Mira"},
        {{{"icon", 7}, {"helperName", "Oskar"}}, 7, "Oskar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the wait below would end at once on the toast of the case before.
        feedback.toasts.clear();
        push({{"cmd", "CMD_TIMEUPDATE_MODULE"},
              {"action", "STC_ALLIANCE_HELP_FEEDBACK"},
              {"pbtype", "tutorial.AllianceHelpFeedbackPB"},
              {"record", c.record}});
        ASSERT_TRUE(stepUntil([&] { return !feedback.toasts.empty(); }));
        EXPECT_EQ(feedback.toasts[0].kind, varo::PopInfoKind::AllianceHelpBK);
        EXPECT_EQ(feedback.toasts[0].value, c.icon);
        EXPECT_EQ(feedback.toasts[0].name, c.name);
    }
}

// The main scene outlives a new game start: the queue bars keep listening.
TEST_F(TimeQueueMgrTest, RefreshKeepsTheQueueListeners) {
    // Listens once, before the refresh. Two equal events must be heard in the end: one would mean
    // that Refresh dropped the listener, three that it was added twice.
    listenToQueues();
    auto& hub = mgr<varo::TimeQueueMgr>();
    hub.dispatchQueueEvent("ADD", MarchQue, 0);
    hub.Refresh();
    hub.dispatchQueueEvent("ADD", MarchQue, 0);
    // The march list as a whole carries no timer id.
    EXPECT_EQ(events, (std::vector<QueueEvent>{{"ADD", MarchQue, 0}, {"ADD", MarchQue, 0}}));
}

}  // namespace
