// The local-notification schedule: its time rules at chosen local times
// (the next 10:00, the call-back days, the one-day rule, the quiet hours of
// the hour reminders), and the whole schedule handed to the desktop service
// from the demo player's state on the manual clock: queue completions,
// demolitions left out, the shield and prisoner margins, the keys, the order,
// the switch that removes only, and no current city changing nothing.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/whole/Player.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/PushLogic.h"
#include "app/queue/QueueFixture.h"
#include "platform/core/Log.h"
#include "platform/notify/LocalNotifications.h"

namespace {

using plat::notify::LocalNotification;
using varo::mgr;
namespace PL = varo::PushLogic;
constexpr int64_t kHour = 3600;

// Epoch seconds of a local time on 1 February 2027 (days later with `day`).
int64_t localAt(int hour, int minute, int second = 0, int day = 1) {
    std::tm tm{};
    tm.tm_year = 2027 - 1900;
    tm.tm_mon = 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

TEST(PushTimeRules, TheDailyTheCallBackAndTheOneDayReminders) {
    struct Case {
        int hour, minute, second;
        int64_t nextTen, threeDays, oneDay;
    } cases[] = {
        {12, 0, 0, 22 * kHour, 70 * kHour, 24 * kHour},
        // 24 hours ahead is late at night: 08:00 of the day after.
        {23, 0, 0, 11 * kHour, 59 * kHour, 33 * kHour},
        // 24 hours ahead is early morning: 08:00 of that day.
        {3, 0, 0, 7 * kHour, 79 * kHour, 29 * kHour},
        {10, 0, 0, 24 * kHour, 72 * kHour, 24 * kHour},
        {9, 59, 59, 1, 72 * kHour + 1, 24 * kHour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        const int64_t now = localAt(c.hour, c.minute, c.second);
        EXPECT_EQ(PL::untilNextTen(now), c.nextTen);
        EXPECT_EQ(PL::untilTenInDays(now, 3), c.threeDays);
        EXPECT_EQ(PL::oneDayReminder(now), c.oneDay);
    }
}

TEST(PushTimeRules, HourRemindersAreDroppedInTheQuietHours) {
    struct Case {
        int hour, minute;
        int64_t hours;
        bool quiet;
    } cases[] = {
        {21, 30, 1, true},    // 22
        {21, 30, 6, true},    // 27: 3 in the morning
        {21, 30, 12, false},  // 33: 9 in the morning
        {20, 59, 1, false},   // 21: only the hour counts
        {16, 0, 6, true},     // 22
        {12, 0, 12, true},    // 24
        {8, 0, 12, false},    // 20
    };
    for (const auto& c : cases)
        EXPECT_EQ(PL::inQuietHours(localAt(c.hour, c.minute), c.hours), c.quiet)
            << c.hour << ":" << c.minute << " +" << c.hours;
}

// The desktop stand-in shows nothing, so a player who never comes back keeps
// his notifications pending: a flood keeps the latest, with one log line.
TEST(DesktopNotifications, AFloodKeepsTheLatestUpToTheCap) {
    plat::LogCapture log;
    plat::notify::RecordingNotifications service;
    const size_t kept = plat::notify::RecordingNotifications::kPendingKept;
    for (size_t n = 0; n < 4 * kept; ++n)
        service.addPush(int64_t(n), "text", "key" + std::to_string(n), int64_t(n % 3));
    ASSERT_EQ(service.pending().size(), kept);
    EXPECT_EQ(service.pending().front().key, "key" + std::to_string(3 * kept));
    EXPECT_EQ(service.pending().back().key, "key" + std::to_string(4 * kept - 1));
    EXPECT_EQ(log.count("notifications pending; the oldest goes"), 1u);
    service.removePush("playerName", 1);
    EXPECT_LT(service.pending().size(), kept);
    for (const auto& n : service.pending()) EXPECT_NE(n.playerID, 1);
}

class NotificationTest : public queues::QueueFixture {
protected:
    NotificationTest() {
        plat::notify::setService(&service);
        connectTo(queues::demoAccount());
        auto& player = mgr<varo::PlayerMgr>();
        player.SetPayerid(5001);
        player.PlayerProperty();
        player.GetPsuhData();
        EXPECT_TRUE(stepUntil([&] { return player.GetPushState(varo::WholeDefine::PushType::PushBuildFinish); }));
        EXPECT_TRUE(stepUntil([&] { return player.GetName() == "Aurelia"; }));
        // Move the wall clock to 21:30 local time.
        clock.passWithoutFrames(static_cast<double>(localAt(21, 30) - varo::TimerItem::deviceSecond()));
    }
    ~NotificationTest() override { plat::notify::setService(nullptr); }

    // Sends a buff list with the peace shield's time left.
    void shieldFor(int64_t remaining) {
        push({{"cmd", "CMD_BUFF_MODULE"},
              {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
              {"pbtype", "tutorial.BuffPropertyListPB"},
              {"record",
               {{"buffList",
                 {{{"timeInfo", {{"timeID", 9002}, {"remaining", remaining}}},
                   {"addProperty", {{{"addPropertyID", varo::PropertyAdditionID::WarFreeBuff}, {"value", 1}}}}}}}}}});
        ASSERT_TRUE(stepUntil([&] { return mgr<varo::BuffMgr>().GetBuff(varo::PropertyAdditionID::WarFreeBuff); }));
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& n : service.pending()) out.push_back(n.key);
        return out;
    }

    plat::notify::RecordingNotifications service;
};

TEST_F(NotificationTest, TheScheduleHoldsEveryReminderInOrderOfTime) {
    enterCity();
    auto& buildings = mgr<varo::CityMgr>().buildingQueues();
    auto castle = entry(1, 1, 600);
    castle.object = {varo::Build_Cate::Build_Castle, 1};
    buildings.put(castle);
    buildings.put(entry(2, 1, 7200));
    auto demolition = entry(3, 1, 60);
    demolition.demolishing = true;
    buildings.put(demolition);
    shieldFor(5000);
    varo::CityItem city = *mgr<varo::CityMgr>().GetCurrentCityItem();
    varo::PrisonData prison;
    prison.prisoners = {{12, 345, 900, 200}, {1, 2, 0, 4000}};
    city.setPrisonData(prison);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);

    varo::QueueLogic::setPushData();
    // At 21:30 the 1- and 6-hour reminders fall in the quiet hours.
    EXPECT_EQ(keys(), (std::vector<std::string>{"building", "killPersioner12_345", "Warfree", "releasePersioner1_2",
                                                "building", "12hours", "daily", "1day", "3day", "5day", "7day"}));
    const auto& first = service.pending().front();
    EXPECT_EQ(first.seconds, 600);
    EXPECT_EQ(first.text, "Aurelia," + varo::DescriptionLT::GetName(varo::Build_Cate::Build_Castle) + " is complete");
    EXPECT_EQ(first.key, "building");
    EXPECT_EQ(first.playerID, 5001);
    EXPECT_EQ(service.pending()[2].seconds, 5000 - 1800);
    EXPECT_EQ(service.pending()[3].seconds, 4000 - 300);
    EXPECT_EQ(service.pending()[5].seconds, 12 * kHour);
    // The next 10:00 is 12 h 30 min away.
    EXPECT_EQ(service.pending()[6].seconds, 12 * kHour + 30 * 60);
    EXPECT_EQ(service.removals(), 1);
}

TEST_F(NotificationTest, AShieldWithinHalfAnHourGivesNoReminder) {
    enterCity();
    shieldFor(1800);
    varo::QueueLogic::setPushData();
    for (const auto& key : keys()) EXPECT_NE(key, "Warfree");
}

TEST_F(NotificationTest, WithTheSwitchOffTheOldScheduleIsRemovedAndNothingNewComes) {
    enterCity();
    varo::QueueLogic::setPushData();
    ASSERT_FALSE(service.pending().empty());
    mgr<varo::PlayerMgr>().SetPsuhData(varo::WholeDefine::PushType::PushBuildFinish, false);
    ASSERT_TRUE(
        stepUntil([&] { return !mgr<varo::PlayerMgr>().GetPushState(varo::WholeDefine::PushType::PushBuildFinish); }));
    varo::QueueLogic::setPushData();
    EXPECT_TRUE(service.pending().empty());
    EXPECT_EQ(service.removals(), 2);
}

TEST_F(NotificationTest, WithoutCurrentCityAnEarlierScheduleStays) {
    enterCity();
    varo::QueueLogic::setPushData();
    const auto before = service.pending();
    mgr<varo::CityMgr>().clearData();
    varo::QueueLogic::setPushData();
    EXPECT_EQ(service.pending(), before);
    EXPECT_EQ(service.removals(), 1);
    // Coming back to the front removes it whatever the state.
    varo::QueueLogic::removePushData();
    EXPECT_TRUE(service.pending().empty());
}

TEST_F(NotificationTest, TheChestsRemindOfTheFreeChestAndOfTheFirstActiveDroppedChest) {
    enterCity();
    auto& chests = mgr<varo::ChestsMgr>();
    varo::ChestsCmd::ChestData data;
    data.freeCountDown = 1500;
    // Not active, open already, later, sooner.
    data.DropChestList = {{138011, 100, false, true, 0},
                          {138012, 0, true, true, 0},
                          {138013, 2400, true, true, 0},
                          {138014, 1800, true, true, 0}};
    chests.ReqChestsDataRsp(data);
    varo::QueueLogic::setPushData();
    std::map<std::string, LocalNotification> byKey;
    for (const auto& n : service.pending()) byKey.emplace(n.key, n);
    ASSERT_TRUE(byKey.count("FreeChestsTimer"));
    EXPECT_EQ(byKey["FreeChestsTimer"].seconds, 1500);
    EXPECT_EQ(byKey["FreeChestsTimer"].text, "Aurelia,Chest Timer");
    ASSERT_TRUE(byKey.count("DropChestsTimer"));
    EXPECT_EQ(byKey["DropChestsTimer"].seconds, 1800);

    // No chest timer running: no chest reminder.
    data.freeCountDown = 0;
    data.DropChestList = {{138011, 0, true, true, 0}, {138012, 60, false, true, 0}};
    chests.ReqChestsDataRsp(data);
    varo::QueueLogic::setPushData();
    for (const auto& key : keys()) {
        EXPECT_NE(key, "FreeChestsTimer");
        EXPECT_NE(key, "DropChestsTimer");
    }
}

}  // namespace
