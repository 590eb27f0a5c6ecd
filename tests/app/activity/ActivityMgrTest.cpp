// The event manager over a real connection to the demo account: the list
// replies, the notices and their pop-up key across runs, the marquee and
// chat lines, and the server clock with its midnight timer.
#include <cstdlib>
#include <ctime>
#include <functional>

#include "app/ModuleMgr.h"
#include "app/activity/EventsFixture.h"
#include "app/command/CmdPB.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Shops.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/activity/ServerClock.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/general/TimerItem.h"
#include "app/models/shop/ShopMgr.h"
#include "platform/store/Settings.h"

namespace events {
namespace {

using plat::Record;
using varo::ActivityMgr;
using varo::ServerClock;
namespace gc = varo::globalcmd;
namespace solo = varo::WholeDefine::soloType;
namespace ac = varo::ActivityCmd;

// Drives the event manager in two ways. Some cases send real requests and run the connection with
// stepUntil until the reply's effect shows; others hand a reply struct straight to its Rsp
// handler, which gives exact lists, result codes and clock texts. The cases on this fixture log in
// first, through play() or loadLists(), and time-based results are reached by moving the manual
// clock, so countdowns and the midnight timer run without real waiting.
class ActivityMgrTest : public EventsFixture {
protected:
    ActivityMgr& events() { return mgr<ActivityMgr>(); }

    // Logs in and fetches both event lists from the demo server. It returns when both list events
    // have been heard, so the records are already stored when a case reads them. It returns void
    // because the ASSERT macros leave a function without a value.
    void loadLists() {
        play();
        // Subscribed before the requests go out, so neither reply's event can be missed.
        subs += varo::mgr<varo::ActivityMgr>().addEventListener(
            [this](const varo::ActivityMgr::SoloEventData& e) { heard.push_back(e.soloType); });
        events().RequestData(solo::Solo_Player);
        events().RequestData(solo::Solo_Alliance);
        ASSERT_TRUE(stepUntil([&] { return heard.size() == 2; }));
        // The replies must be handled in the order of the requests, the player's list first.
        EXPECT_EQ(heard, (std::vector<int64_t>{solo::Solo_Player, solo::Solo_Alliance}));
    }

    // The soloType of each list event since loadLists() subscribed, in order of arrival.
    std::vector<int64_t> heard;

    // Wraps the list in a reply with result code 0, which the manager takes as success;
    // ThePopUpKeyAcrossRuns passes 5 for a failed one.
    static ac::GameNoticeList notices(std::vector<ac::GameNotice> list) { return {0, std::move(list)}; }
    // A leading 0 makes a pop-up notice, whose title goes into the pop-up key. A leading 1, as in
    // marquee() below, makes a scrolling line, which adds nothing to the key.
    static ac::GameNotice popup(const char* title) { return {0, title, std::string(title) + " text", 0, 1}; }
    static ac::GameNotice marquee(const char* content) { return {1, "m", content, 0, 1}; }
};

TEST_F(ActivityMgrTest, ListRepliesSortTheTiersMarkTheTotalRechargeAndLeaveEndedEventsOut) {
    loadLists();
    // The requests carry no body.
    for (auto [cmd, action] : {std::pair{gc::CMD_GAME_TASK, gc::CTS_TASK_GET_SOLO_LIST},
                               std::pair{gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_EVENT_LIST}}) {
        // Reads what the server side received, so this proves the bytes sent and not only the call
        // made.
        auto got = receivedFor(cmd, action);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].body.empty()) << action;
    }

    std::vector<int64_t> tiers;
    // The tiers must come back in ascending order of activation, whatever order the reply had.
    for (const auto& t : events().GetRewardList(9001)) tiers.push_back(t.activation);
    EXPECT_EQ(tiers, (std::vector<int64_t>{100, 300, 500}));
    // Guards against a sort that moves the activation values but leaves the other fields of the
    // tier behind.
    EXPECT_TRUE(events().GetRewardList(9001)[0].IsClaimed);  // the tier of 100 travels with its own flag

    struct Case {
        int64_t actID;
        bool listed, recharge;
        int64_t actType;
    } cases[] = {
        {9001, true, false, solo::Solo_Player},
        {9002, true, true, solo::Solo_Player},     // task 4089: the total recharge
        {9003, false, false, solo::Solo_Player},   // ended: kept, not listed
        {9101, true, false, solo::Solo_Alliance},  // after the player's events
    };
    const auto list = events().getActivityList();
    std::vector<int64_t> listed;
    for (const auto& e : list) listed.push_back(e->actID);
    EXPECT_EQ(listed, (std::vector<int64_t>{9001, 9002, 9101}));
    for (const auto& c : cases) {
        auto e = events().getActivityDataByID(c.actID);
        // The lookup by ID also finds 9003, which the list leaves out: ending an event hides it
        // without deleting its record.
        ASSERT_NE(e, nullptr) << c.actID;
        EXPECT_EQ(e->isRechargeAct, c.recharge) << c.actID;
        EXPECT_EQ(e->actType, c.actType) << c.actID;
    }
    EXPECT_EQ(events().getRechargeAct()->actID, 9002);
    // Item 342 counts because the recharge event offers it. The search covers that one event and
    // not every stored reward.
    EXPECT_TRUE(events().isContainItem(342));
    EXPECT_FALSE(events().isContainItem(41004));  // only in a contest that is not the total recharge
    EXPECT_EQ(events().GetTaskList(9001), (std::vector<int64_t>{60000, 60001, 60002}));
    EXPECT_EQ(events().GetActivation(9001), 200);
    // An unknown event ID gives 0 and must not create or dereference a record.
    EXPECT_EQ(events().GetActivation(1), 0);
    // 259200 seconds are three days and 3600 one hour, so the expected remaining time is 262800
    // seconds.
    EXPECT_EQ(events().GetRemainTime(), 259200 + 3600);

    // The same task in an alliance list marks nothing.
    ac::EventRecord withTask;
    // Handed straight to the alliance handler, with the very task ID that marks 9002 in the
    // player's list. The mark must depend on the list as well as the task, or getRechargeAct()
    // could switch to an alliance event.
    withTask.actID = 9102;
    withTask.remainingTime = 10;
    withTask.taskGroup = {ActivityMgr::kTotalRechargeTask};
    events().RequestAllianceSoloEventRsp({std::vector<ac::EventRecord>{withTask}});
    EXPECT_FALSE(events().getActivityDataByID(9102)->isRechargeAct);
    EXPECT_EQ(events().getRechargeAct()->actID, 9002);
}

TEST_F(ActivityMgrTest, CountdownsRunOutAndAReplyWithoutAListChangesNothing) {
    play();
    ac::EventRecord shortOne;
    shortOne.actID = 1;
    shortOne.remainingTime = 2;
    events().RequestSoloEventRsp({std::vector<ac::EventRecord>{shortOne}});
    // Keeps the first record alive after the manager has replaced it, which lets the end of this
    // test look at the old countdown.
    auto held = events().getActivityDataByID(1);
    // Just past the two seconds, so the last tick has surely run. The count must stop at 0 and not
    // go negative.
    clock.advance(2.1);
    EXPECT_EQ(held->remaining, 0);
    EXPECT_TRUE(events().getActivityList().empty());
    EXPECT_EQ(events().getRemainTimeByID(1), 0);
    EXPECT_NE(events().getActivityDataByID(1), nullptr);

    int heard = 0;
    subs += varo::mgr<varo::ActivityMgr>().addEventListener<varo::ActivityMgr::SoloEventData>([&] { ++heard; });
    // A reply with no list at all differs from one with an empty list: it must neither raise an
    // event nor drop the stored records.
    events().RequestSoloEventRsp({});
    EXPECT_EQ(heard, 0);
    EXPECT_NE(events().getActivityDataByID(1), nullptr);

    // A new list replaces the records: the old record's countdown stops.
    shortOne.remainingTime = 100;
    events().RequestSoloEventRsp({std::vector<ac::EventRecord>{shortOne}});
    auto fresh = events().getActivityDataByID(1);
    clock.advance(5);
    // 100 less 5 seconds is 95. A lower number would mean that a second countdown was also working
    // on the record.
    EXPECT_EQ(fresh->remaining, 95);
    EXPECT_EQ(held->remaining, 0);
}

// The key joins the pop-up titles in order, each after a colon, and the manager asks for the
// pop-up when the new key differs from the stored one. The rows build on each other: only the
// third stores a key, ":A:B", and every later row is compared with it. Reordering gives ":B:A",
// which differs and so asks again.
TEST_F(ActivityMgrTest, ThePopUpKeyAcrossRuns) {
    play();
    struct Case {
        const char* what;
        std::vector<ac::GameNotice> list;
        bool pops;
        bool shown;  // the pop-up is then shown and the key stored
    } cases[] = {
        {"marquee lines only while the key is unset: the empty key", {marquee("a")}, true, false},
        {"an empty list never asks", {}, false, false},
        {"new titles ask", {popup("A"), popup("B")}, true, true},
        {"the same titles in the same order do not", {popup("A"), marquee("x"), popup("B")}, false, false},
        {"a reordered sequence asks", {popup("B"), popup("A")}, true, false},
        {"a removed title asks", {popup("A")}, true, false},
        {"a new title asks", {popup("A"), popup("B"), popup("C")}, true, false},
        {"marquee lines only, once a key is stored: the empty key", {marquee("b")}, true, false},
    };
    for (const auto& c : cases) {
        events().RequestGameNoticeRsp(notices(c.list));
        EXPECT_EQ(events().isNeedPopNotice(), c.pops) << c.what;
        // Storing the key comes after the check, since it is this call that makes the same titles
        // count as seen.
        if (c.shown) events().setPopNoticeSwitchOff();
    }
    EXPECT_EQ(plat::Settings::shared().getString(ActivityMgr::kNoticeKey), ":A:B");

    // A later run reads the stored key from disk.
    plat::Settings::shared().load(plat::Settings::shared().path());
    // A second manager built from an empty record plays the part of the next run: it can know the
    // old titles only through the settings just loaded.
    ActivityMgr later{plat::Record::object()};
    later.RequestGameNoticeRsp(notices({popup("A"), popup("B")}));
    EXPECT_FALSE(later.isNeedPopNotice());
    // The key would now be ":A:D", so one changed title is enough to ask.
    later.RequestGameNoticeRsp(notices({popup("A"), popup("D")}));
    EXPECT_TRUE(later.isNeedPopNotice());

    // A failed reply clears the wish and keeps the notices.
    events().RequestGameNoticeRsp(notices({popup("Z")}));
    // The first field is the result code. A code other than 0 must not be read as an empty list,
    // which would wipe the notice "Z".
    events().RequestGameNoticeRsp({5, {}});
    EXPECT_FALSE(events().isNeedPopNotice());
    ASSERT_EQ(events().getGameNotice().size(), 1u);
    EXPECT_EQ(events().getGameNotice()[0].title, "Z");
}

// Replies and pushes carry the same kind of line but follow different rules: a reply is dropped
// when its text equals the last one handed on, a push never is. The rows share one queue. After
// the third row "two" runs while "one" still waits; each push then adds a waiting "two", which
// takes the count from 1 to 3.
TEST_F(ActivityMgrTest, MarqueeRequestsAndTheirDeDuplication) {
    play();
    namespace mq = varo::MarqueeQueue;
    auto& status = varo::global().gameStatus;
    struct Case {
        const char* what;
        bool home, push;
        const char* content;
        size_t running, waiting;
    } cases[] = {
        {"away from the main screen a line waits", false, false, "one", 0, 1},
        {"the same text is not handed again", true, false, "one", 0, 1},
        {"a new text on the main screen runs", true, false, "two", 1, 1},
        {"the push is handed every time: it waits behind the running line", true, true, "two", 1, 2},
        {"and again", true, true, "two", 1, 3},
        {"after the push a reply of that text is a repeat", true, false, "two", 1, 3},
    };
    for (const auto& c : cases) {
        // The main screen decides whether a line may start at once, so the status has to be set
        // before the reply is handled.
        status = c.home ? varo::Global::gameStatusEnum::Home : varo::Global::gameStatusEnum::EnterLogin;
        if (c.push)
            events().MarqueeRsp(notices({marquee(c.content)}));
        else
            events().RequestGameNoticeRsp(notices({marquee(c.content)}));
        EXPECT_EQ(mq::running().size(), c.running) << c.what;
        EXPECT_EQ(mq::waiting().size(), c.waiting) << c.what;
    }
    // A line from a reply waits 3 and is not marked as a repeat, whereas the pushed line below has
    // no delay and is marked. Both are forced and run three times.
    const auto& fromReply = mq::running()[0];
    EXPECT_EQ(fromReply.contentStr, "two");
    EXPECT_EQ(fromReply.delayTime, 3);
    EXPECT_EQ(fromReply.times, 3);
    EXPECT_TRUE(fromReply.isForceRun);
    EXPECT_FALSE(fromReply.isRepeat);
    // Index 0 is still "one" from the first row; the first pushed line stands behind it.
    const auto& fromPush = mq::waiting()[1];
    EXPECT_EQ(fromPush.delayTime, 0);
    EXPECT_EQ(fromPush.times, 3);
    EXPECT_TRUE(fromPush.isForceRun);
    EXPECT_TRUE(fromPush.isRepeat);
    // The marquee lines are pages of the pop-up too.
    EXPECT_EQ(events().getGameNotice().size(), 1u);

    // A reset forgets the last line and empties the queue.
    events().clearData();
    EXPECT_TRUE(mq::running().empty());
    events().RequestGameNoticeRsp(notices({marquee("two")}));
    EXPECT_EQ(mq::running().size(), 1u);
}

TEST_F(ActivityMgrTest, TheDemoNoticesMakeAChatLineAndTheirPages) {
    play();
    events().RequestGameNotice();
    // The server time is answered after the notices, so once it is back the notices have been
    // handled too.
    ASSERT_TRUE(stepUntil([&] { return events().isServerTimeBack(); }));
    ASSERT_EQ(events().getGameNotice().size(), 3u);  // two notices and the marquee line
    EXPECT_EQ(events().getGameNotice()[0].tag, 5);
    EXPECT_EQ(events().getGameNotice()[1].tag, 23);
    EXPECT_TRUE(events().isNeedPopNotice());
    // Of the three notices just one becomes a chat line; the pop-up pages and the chat lines are
    // separate lists.
    ASSERT_EQ(events().getChatNotice().size(), 1u);
    const auto& line = events().getChatNotice()[0];
    EXPECT_EQ(line.iconID, 777);
    EXPECT_EQ(line.chatType, varo::WholeDefine::ChatType::SYSTEM_MESSAGE_CHAT);
    EXPECT_EQ(line.messageId, varo::WholeDefine::ChatCate::Chat_Notice);
    EXPECT_EQ(line.content, "Welcome to Kingdom 2! Be kind in the kingdom chat.");
    EXPECT_EQ(line.original, line.content);
    EXPECT_TRUE(line.isSys);
    EXPECT_FALSE(line.isTranslate);
    // A system line has no player behind it, hence the ID 0 and the empty send time, yet it must
    // still have a name to show.
    EXPECT_EQ(line.playerID, 0);
    EXPECT_EQ(line.sendTime, "");
    EXPECT_FALSE(line.name.empty());
    // The notices come before the server time.
    EXPECT_EQ(receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_GMNOTICEDATA).size(), 1u);
    EXPECT_EQ(receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_SERVICETIME).size(), 1u);
}

// Each server time reply sets a timer for the seconds left until the server's midnight, with a
// floor of 3. At 23:59:58 two seconds are left and become 3, at 23:59:57 it is 3 without the
// floor, at 12:30:00 it is 11.5 hours or 41400 seconds, and at midnight itself a full day.
TEST_F(ActivityMgrTest, TheMidnightTimer) {
    play();
    int monthCards = 0, newcomers = 0;
    // The hooks take the place of the two requests the timer makes, so the test can count them
    // without the server.
    varo::functionCommon::setFirstRequestHook("RechargeMgr:ReqMonthCardData", [&] { ++monthCards; });
    varo::functionCommon::setFirstRequestHook("NewhandActMgr:ReuqstNewPlayerActData", [&] { ++newcomers; });
    struct Case {
        const char* text;
        int64_t seconds;
    } cases[] = {
        {"2026-12-31 23:59:58", 3},  // raised to at least 3
        {"2027-01-01 00:00:00", 86400},
        {"2027/01/01 12:30:00", 41400},
        {"2026-12-31 23:59:57", 3},
    };
    for (const auto& c : cases) {
        events().RequestServerTimeRsp({c.text});
        EXPECT_EQ(events().midnightTimerSeconds(), c.seconds) << c.text;
    }
    // Only the last timer fires: each reply replaced the one before.
    clock.advance(2.5);
    EXPECT_EQ(monthCards, 0);
    clock.advance(1);
    EXPECT_EQ(monthCards, 1);
    EXPECT_EQ(newcomers, 1);
    // A whole day more would also set off any surviving timer of 41400 or 86400 seconds.
    clock.advance(86400 * 1.0);
    EXPECT_EQ(monthCards, 1) << "it runs once";
    // The hooks outlive the test and hold references to its local counters, so they must be taken
    // out before it returns.
    varo::functionCommon::setFirstRequestHook("RechargeMgr:ReqMonthCardData", {});
    varo::NewhandActMgr::setRequestHook();  // the real request again
}

// The same midnight path as above, but with the time coming from the demo server and the order of
// the two requests checked: month cards first, then newcomer events.
TEST_F(ActivityMgrTest, MidnightOnTheManualClockAsksForMonthCardsAndNewcomerEvents) {
    play();
    std::vector<std::string> asked;
    varo::functionCommon::setFirstRequestHook("RechargeMgr:ReqMonthCardData", [&] { asked.push_back("month"); });
    varo::functionCommon::setFirstRequestHook("NewhandActMgr:ReuqstNewPlayerActData",
                                              [&] { asked.push_back("newcomer"); });
    events().RequestServerTime();
    ASSERT_TRUE(stepUntil([&] { return events().isServerTimeBack(); }));
    EXPECT_EQ(events().getServerTimeStr(), "2026-12-31 23:59:58");
    EXPECT_EQ(events().midnightTimerSeconds(), 3);
    // Just past the 3 second timer. The server clock then stands about a second after midnight,
    // which is why only the date is compared.
    clock.advance(3.1);
    EXPECT_EQ(asked, (std::vector<std::string>{"month", "newcomer"}));
    EXPECT_EQ(events().getServerTimeStr().substr(0, 10), "2027-01-01");
    varo::functionCommon::setFirstRequestHook("RechargeMgr:ReqMonthCardData", {});
    varo::NewhandActMgr::setRequestHook();  // the real request again
}

// A device zone with daylight saving: the server's text is read and shown
// back by the same rule, never an hour off; the device's own time before
// any reply and after a reset.
TEST_F(ActivityMgrTest, TheServerClockInAZoneWithDaylightSaving) {
    // The text is copied at once because setenv may invalidate the pointer from getenv. Afterwards
    // the pointer serves only to tell whether TZ was set at all.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library read the changed TZ; localtime_r is not required to do so by itself.
    tzset();
    play();
    // Ten seconds on must be ten seconds later in the server's own text. On 2026-03-29 Berlin goes
    // from 02:00 straight to 03:00, so a conversion by the device zone would show 03:00:05 where
    // 02:00:05 is right.
    struct Case {
        const char* text;
        const char* after10s;
    } cases[] = {
        {"2026-07-01 12:00:00", "2026-07-01 12:00:10"},  // summer time in the device zone
        {"2026-01-15 08:30:00", "2026-01-15 08:30:10"},
        {"2026-03-29 01:59:55", "2026-03-29 02:00:05"},  // the hour the zone skips
        {"2026-12-31 23:59:58", "2027-01-01 00:00:08"},
    };
    for (const auto& c : cases) {
        events().RequestServerTimeRsp({c.text});
        EXPECT_EQ(events().getServerTimeStr(), c.text);
        clock.advance(10);
        EXPECT_EQ(events().getServerTimeStr(), c.after10s) << c.text;
    }
    const int64_t before = events().getServerTimeSeconds();
    // The "T" between date and time and the word "tomorrow" are both refused with a log line. The
    // clock keeps running from the last good reply.
    events().RequestServerTimeRsp({"2026-12-31T23:59:58"});
    events().RequestServerTimeRsp({"tomorrow"});
    EXPECT_EQ(events().getServerTimeSeconds(), before) << "a text of another form keeps the clock";
    EXPECT_TRUE(log.contains("is not a date and time"));

    events().clearData();
    EXPECT_FALSE(events().isServerTimeBack());
    // With no reply to go by, the manager falls back to the device clock, and the text is then
    // formed by the device zone, as the strftime below does.
    EXPECT_EQ(events().getServerTimeSeconds(), varo::TimerItem::deviceSecond());
    const std::time_t now = varo::TimerItem::deviceSecond();
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    EXPECT_EQ(events().getServerTimeStr(), buf);
    // A variable that was unset is unset again, not set to an empty text, because the two can
    // select different zones for later tests.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Device zones east and west of Greenwich: a reply that says the device's
// own wall time leaves the seconds where the device clock had them, and one
// an hour ahead moves them by that hour only; the text is the server's.
TEST_F(ActivityMgrTest, TheServerClockRunsOnWithoutAJumpByTheDeviceZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    play();
    // In this notation the sign counts westward: "JST-9" is nine hours ahead of Greenwich and
    // "EST5" five hours behind.
    for (const char* zone : {"JST-9", "EST5"}) {
        setenv("TZ", zone, 1);
        tzset();
        // Drops the offset learned in the zone before, so that this round starts from the device
        // clock.
        events().clearData();
        const int64_t before = events().getServerTimeSeconds();
        ASSERT_EQ(before, varo::TimerItem::deviceSecond()) << zone;
        const std::time_t now = before;
        std::tm local{};
        localtime_r(&now, &local);
        char wall[32];
        std::strftime(wall, sizeof wall, "%Y-%m-%d %H:%M:%S", &local);
        // The server says exactly what the device's wall clock shows, so the offset is zero. A
        // reading as Greenwich time would move the seconds by nine or five hours.
        events().RequestServerTimeRsp({wall});
        EXPECT_EQ(events().getServerTimeSeconds(), before) << zone << ": no jump when the reply arrives";
        EXPECT_EQ(events().getServerTimeStr(), wall) << zone;
        clock.advance(5);
        EXPECT_EQ(events().getServerTimeSeconds(), before + 5) << zone;

        // Only the hour is changed, not the date. At 23 the result is 0 on the same date, which
        // would be 23 hours back and not one ahead.
        local.tm_hour = (local.tm_hour + 1) % 24;
        std::strftime(wall, sizeof wall, "%Y-%m-%d %H:%M:%S", &local);
        if (local.tm_hour == 0) continue;  // the hour ahead is on the next day: the text above does not say it
        events().RequestServerTimeRsp({wall});
        // The clock has not moved since before + 5, yet the expected value is before + 3600: the
        // text was made from the earlier second, and the reply sets the time anew.
        EXPECT_EQ(events().getServerTimeSeconds(), before + 3600) << zone;
        EXPECT_EQ(events().getServerTimeStr(), wall) << zone;
    }
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Needs no login, as the conversions are static. They treat the text as plain calendar time
// without a zone: 2000-03-01 is day 11017, times 86400 plus one second gives 951868801. Dots are
// accepted in the date, but the time needs its colons, and a missing time or a month 13 gives no
// value.
TEST(ServerClockRule, TextsAndSeconds) {
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"2000-03-01 00:00:01", 951868801},
        {"2026-12-31 23:59:58", 1798761598},
        {"2026.12.31 23:59:58", 1798761598},
        {"2026-12-31", std::nullopt},
        {"2026-12-31 23-59-58", std::nullopt},
        {"2026-13-01 00:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServerClock::wallSecondsOf(c.text), c.seconds) << c.text;
        // Asks whether there is a value, not whether it is nonzero, so the first row with its 0
        // seconds is converted back too.
        if (c.seconds) {
            // The text is always written with dashes, so the separators at positions 4 and 7 are
            // replaced before comparing; this matters for the row with dots.
            EXPECT_EQ(ServerClock::wallText(*c.seconds), std::string(c.text).replace(4, 1, "-").replace(7, 1, "-"));
        }
    }
    EXPECT_EQ(ServerClock::wallSecondsOfDate("2027-01-30 00:00:00"), ServerClock::wallSecondsOf("2027-01-30 00:00:00"));
    // The date form is more lenient: an hour alone counts as the full hour, where the strict form
    // wants minutes and seconds.
    EXPECT_EQ(ServerClock::wallSecondsOfDate("2027-01-30 12"), ServerClock::wallSecondsOf("2027-01-30 12:00:00"));
}

TEST_F(ActivityMgrTest, TheCommentStarReplyAndTheRequestsOfEachKind) {
    play();
    int alliance = 0;
    // Counts alliance events only, since the comment star reply announces itself under that type
    // and not under its own.
    subs += varo::mgr<varo::ActivityMgr>().addEventListener([&](const varo::ActivityMgr::SoloEventData& e) {
        if (e.soloType == solo::Solo_Alliance) ++alliance;
    });
    events().RequestData(solo::Comment_Star);
    ASSERT_TRUE(stepUntil([&] { return events().GetCommentStarStatus(); }));
    EXPECT_EQ(alliance, 1);
    const auto body = sentBodies(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_COMMENT_STAR_DATA, "tutorial.EventExistPB");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0]["opID"], 30);
    // A result code other than 0 clears the status and raises no event, so the count stays at 1.
    events().RequestCommentStarActivityDataRsP({3, {}});
    EXPECT_FALSE(events().GetCommentStarStatus());
    EXPECT_EQ(alliance, 1);

    events().RequestData(solo::Mvip);  // asks nothing
    events().RequestCommentStarReward();
    events().RequestFaceBookReawrd();
    events().RequestVKontakteReward();
    // Waiting for the last request sent is enough, since the earlier ones arrive before it on the
    // same connection.
    ASSERT_TRUE(
        stepUntil([&] { return !receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_VKONTAKTE_REWARD).empty(); }));
    struct Op {
        int action;
        int64_t op;
    } ops[] = {{gc::CTS_REQUEST_COMMENT_STAR_REWARD, 30},
               {gc::CTS_REQUEST_FACEBOOK_SKIP_REWARD, 47},
               {gc::CTS_REQUEST_VKONTAKTE_REWARD, 49}};
    for (const auto& o : ops) {
        const auto sent = sentBodies(gc::CMD_EVENT_MODULE, o.action, "tutorial.EventExistPB");
        ASSERT_EQ(sent.size(), 1u) << o.action;
        EXPECT_EQ(sent[0]["opID"], o.op);
    }
}

}  // namespace
}  // namespace events

namespace events {
namespace {

// The grow-up offer's end is the server's wall time: it passes on the
// server clock, not on the device's.
TEST_F(ActivityMgrTest, TheGrowUpOfferEndsOnTheServerClock) {
    play();
    auto& shops = mgr<varo::ShopMgr>();
    shops.GetGrowUpPlanContent();
    // The end time arrives in the same reply as the plan list, so it can be read only after the
    // list is filled.
    ASSERT_TRUE(stepUntil([&] { return !shops.getGrowUpData().data.growPlanList.empty(); }));
    ASSERT_EQ(shops.getGrowUpData().data.endTime, "2027-01-30 00:00:00");
    events().RequestServerTimeRsp({"2027-01-29 23:59:50"});
    EXPECT_FALSE(shops.checkIsPassed());
    clock.advance(11);
    EXPECT_TRUE(shops.checkIsPassed());
}

}  // namespace
}  // namespace events

namespace events {
namespace {

TEST_F(ActivityMgrTest, TheLotteryAndRedPackRequestsCarryTheirFieldsOrNoBody) {
    play();
    ac::sendStartRoulette(0);
    ac::sendStartRoulette(1);
    ac::sendStartTurntable(10);
    // The first field is the coupon item. With 0 the pack is paid from the amount in the second
    // field, here 500; the next pack names coupon 41004 and leaves the amount at 0.
    ac::sendRedPack({0, 500, 10, varo::WholeDefine::red_pack::pay, 1, "Happy new year"});
    ac::sendRedPack({41004, 0, 5, varo::WholeDefine::red_pack::gold, 2, "From the Legion"});
    ac::sendRobRedBack(77);
    ac::sendGetRedPackRecord();
    ac::sendRedPackData();
    ac::sendGetRecordList();
    ac::Newhand::sendRequestAllianceSoleEvent();
    // The newcomer request above goes out last, so its arrival means the others are in as well.
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_GET_NEWPLAYER_DATA).empty(); }));

    const auto draws = sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_BEGIN_RAND_ROULETTE, "tutorial.RoulettePB");
    ASSERT_EQ(draws.size(), 2u);
    // A number of 0 may be left out of the encoded message, so a missing field and a 0 both count
    // as the base draw. The coupon check below allows for the same.
    EXPECT_FALSE(draws[0].contains("rewardType") && draws[0]["rewardType"] != 0) << "the base draw";
    EXPECT_EQ(draws[1]["rewardType"], 1);
    const auto turns = sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_LUCKY_DRAW, "tutorial.LuckyDrawPB");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0]["drawType"], 10);
    const auto packs = sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_SEND_RED_PACK, "tutorial.RedPackSendPB");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].value("coupon", 0), 0) << "paid with diamonds";
    EXPECT_EQ(packs[0]["data"]["totleMoney"], 500);
    EXPECT_EQ(packs[0]["data"]["content"], "Happy new year");
    EXPECT_EQ(packs[1]["coupon"], 41004);
    EXPECT_EQ(packs[1]["data"]["way"], varo::WholeDefine::red_pack::gold);
    EXPECT_EQ(sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_ROB_RED_PACK, "tutorial.RedPackRobPB")[0]["id"], 77);
    for (auto [cmd, action] : {std::pair{gc::CMD_ROULETTE_MODULE, gc::CTS_GET_RED_PACK_RECORD},
                               std::pair{gc::CMD_BLESSING_GIFTS_MODULE, gc::CTS_GET_RED_PACK_DATA},
                               std::pair{gc::CMD_ROULETTE_MODULE, gc::CTS_GET_LUCKY_DRAW_RECORD},
                               std::pair{gc::CMD_EVENT_MODULE, gc::CTS_GET_NEWPLAYER_DATA}}) {
        const auto got = receivedFor(cmd, action);
        ASSERT_EQ(got.size(), 1u) << action;
        EXPECT_TRUE(got[0].body.empty()) << action;
    }
    // The turntable's replies come on the rank group.
    EXPECT_EQ(ac::LuckyDrawRecordBack.cmd, gc::CMD_RANK_MODULE);
    EXPECT_EQ(ac::LuckyDrawRecordBack.action, gc::STC_REQUEST_LUCKY_DRAW_RECORD_BACK);
}

}  // namespace
}  // namespace events

namespace events {
namespace {

// Constructing a manager registers the descriptor files it needs, and the managers share some of
// them. Whichever comes first, every file must end up registered, with its log line written once
// and not once per manager.
TEST_F(ActivityMgrTest, TheThreeManagersRegisterTheSixDescriptorFilesOnceInAnyOrder) {
    play();
    const char* files[] = {"GameTask.pb",       "RoulettePB.pb", "SingleDataPB.pb",
                           "MiracleEventPB.pb", "GMNoticePB.pb", "TimeInfoPB.pb"};
    using Make = std::function<void()>;
    const Make event = [] { ActivityMgr m{plat::Record::object()}; };
    const Make roulette = [] { varo::RouletteMgr m{plat::Record::object()}; };
    const Make turntable = [] { varo::TurnTableMgr m{plat::Record::object()}; };
    // Each manager goes first in one of the three orders, so none can rely on another having done
    // the registering.
    const std::vector<std::vector<Make>> orders = {
        {event, roulette, turntable}, {turntable, roulette, event}, {roulette, turntable, event}};
    for (size_t o = 0; o < orders.size(); ++o) {
        // Empties the register left by play() and the order before; the log is cleared with it, or
        // the counts would add up across rounds.
        varo::CmdPB::reset();
        log.clear();
        for (const auto& make : orders[o]) make();
        for (const char* f : files) {
            EXPECT_TRUE(varo::CmdPB::registeredfiles().contains(f)) << f << " order " << o;
            EXPECT_EQ(log.count(std::string("registered ") + f), 1u) << f << " order " << o;
        }
    }
}

}  // namespace
}  // namespace events
