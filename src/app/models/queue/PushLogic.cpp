/*
 * Builds the player's notification schedule as plain entries and hands it to the notification
 * service. setPushData drives it: it removes the old schedule, lets collect gather entries from
 * the queue getters and the managers, sorts them by time and passes them to addPush. Nothing is
 * kept here between calls, so a run depends only on the state of that moment.
 */
#include "app/models/queue/PushLogic.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "app/Mgr.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Queues.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/util/I18n.h"
#include "platform/notify/LocalNotifications.h"

namespace varo {

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

std::tm localTime(int64_t epoch) {
    const std::time_t t = static_cast<std::time_t>(epoch);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

void appendQueues(std::vector<PushEntry>& out, const QueueRecords& records) {
    // A queue without a push text still gets an entry, with an empty text; needPush is only
    // carried along here and judged in addPush.
    for (const auto& r : records) out.push_back({r.timeInfo->remaining, r.pushDesc.value_or(""), r.key, r.needPush});
}

}  // namespace

namespace PushLogic {

int64_t untilNextTen(int64_t now) {
    const std::tm tm = localTime(now);
    const int64_t hour = tm.tm_hour, minute = tm.tm_min, second = tm.tm_sec;
    // Whole hours left after the current one; the rest of this hour is added below. 09:59:59 gives
    // 0 + 0 + 1 = 1 second, while exactly 10:00:00 gives 23 h + 59 min + 60 s, a full day and not
    // 0.
    const int64_t hours = hour >= 10 ? 33 - hour : 9 - hour;
    return hours * kHour + (59 - minute) * 60 + (60 - second);
}

int64_t untilTenInDays(int64_t now, int64_t days) {
    const bool afterTen = localTime(now).tm_hour >= 10;
    // After ten the next 10:00 is already tomorrow's, so one day less is added: for 3 days, 15:00
    // gives 19 h + 2 days and 08:00 gives 2 h + 3 days.
    return untilNextTen(now) + (afterTen ? days - 1 : days) * kDay;
}

int64_t oneDayReminder(int64_t now) {
    std::tm then = localTime(now + kDay);
    if (then.tm_hour >= 8 && then.tm_hour < 22) return kDay;
    // Not in the night: 08:00 of that day, or of the next one late at night.
    if (then.tm_hour >= 22) then.tm_mday += 1;
    // Called at 23:30, this ends at 08:00 two days on, 32.5 hours away. mktime carries a day past
    // the month's end into the next month, and tm_isdst -1 makes it work out daylight saving
    // itself.
    then.tm_hour = 8;
    then.tm_min = 0;
    then.tm_sec = 0;
    then.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&then)) - now;
}

bool inQuietHours(int64_t now, int64_t hours) {
    // Minutes are ignored. From 20:15, 1 hour gives 21, allowed; 6 give 26, so 2 at night, quiet;
    // 12 give 32, so 8, allowed.
    const int64_t at = localTime(now).tm_hour + hours;
    return at == 22 || at == 23 || at == 24 || at % 24 < 8;
}

std::vector<PushEntry> collect(int64_t now) {
    using namespace WholeDefine::QueueType;
    std::vector<PushEntry> out;
    appendQueues(out, QueueLogic::GetBuildingTimeQueue());
    appendQueues(out, QueueLogic::GetTechnologyTimeQueue());
    for (int64_t cate : {objectCateID::DAILY_TASK, objectCateID::ALLIANCE_TASK, objectCateID::ONLINE_TASK})
        appendQueues(out, QueueLogic::GetQuestQueue(cate));
    for (int64_t type : {ArmyProQue, ArmoredProQue, AirharborProQue})
        appendQueues(out, QueueLogic::GetCreateTroopTimeQueue(type));
    appendQueues(out, QueueLogic::GetCreateTrapTroopTimeQueue());
    appendQueues(out, QueueLogic::GetMergeEquipTimeQueue());

    out.push_back({untilNextTen(now), i18nText("push_daily"), "daily"});
    out.push_back({oneDayReminder(now), i18nText("pushCallBackAfterTwentyFour"), "1day"});
    for (int64_t days : {3, 5, 7})
        out.push_back({untilTenInDays(now, days), i18nText("push_streeday"), std::to_string(days) + "day"});

    if (const HeldBuff* shield = mgr<BuffMgr>().GetBuff(PropertyAdditionID::WarFreeBuff)) {
        // Half an hour before the shield ends; with that or less left there is no entry.
        const int64_t seconds = shield->remaining() - 1800;
        if (seconds > 0) out.push_back({seconds, i18nText("war_free_will_come"), "Warfree"});
    }

    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem()) {
        for (const auto& p : city->GetPrisonData().prisoners) {
            // The separator keeps captor 12 with hero 345 apart from captor 123 with hero 45.
            const std::string who = std::to_string(p.captorID) + "_" + std::to_string(p.heroObjectID);
            if (p.executeRemaining > 0)
                out.push_back({p.executeRemaining, i18nText("gomove_persioner"), "killPersioner" + who});
            if (p.releaseRemaining - 300 > 0)
                out.push_back({p.releaseRemaining - 300, i18nText("persioner_will_release"), "releasePersioner" + who});
        }
    }

    for (int64_t hours : {1, 6, 12}) {
        if (inQuietHours(now, hours)) continue;
        out.push_back({hours * kHour, i18nText("unline_push_after_hour_" + std::to_string(hours)),
                       std::to_string(hours) + "hours"});
    }

    const auto& chests = mgr<ChestsMgr>();
    if (const int64_t free = chests.getFreeRefreshTime(); free > 0)
        out.push_back({free, i18nText("Chests_Timer"), "FreeChestsTimer"});
    // The dropped chest that can be opened first.
    std::optional<int64_t> soonest;
    const auto& dropped = chests.getDropChestList();
    for (size_t i = 0; i < dropped.size(); ++i) {
        if (!dropped[i].isActivate) continue;
        const int64_t seconds = chests.getDropRefreshTime(int64_t(i) + 1);  // slots count from 1
        // All activated chests together give one entry, at the smallest time above 0.
        if (seconds > 0 && (!soonest || seconds < *soonest)) soonest = seconds;
    }
    if (soonest) out.push_back({*soonest, i18nText("Chests_Timer"), "DropChestsTimer"});
    return out;
}

void addPush(const std::vector<PushEntry>& entries) {
    auto& player = mgr<PlayerMgr>();
    // This one switch holds back the whole schedule, not only the building entries.
    if (!player.GetPushState(WholeDefine::PushType::PushBuildFinish)) return;
    auto& service = plat::notify::service();
    for (const auto& e : entries) {
        if (!e.needPush) continue;
        service.addPush(e.remaining, player.GetName() + "," + e.pushDesc, e.key, player.GetPlayerid());
    }
}

void removePush() { plat::notify::service().removePush("playerName", mgr<PlayerMgr>().GetPlayerid()); }

}  // namespace PushLogic

namespace QueueLogic {

void setPushData() {
    if (!mgr<CityMgr>().GetCurrentCityItem()) return;
    // Runs whatever the switch says, so with the switch off the player is left without a schedule.
    removePushData();
    auto entries = PushLogic::collect(TimerItem::deviceSecond());
    // Stable, so entries due at the same second keep the order collect gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PushEntry& a, const PushEntry& b) { return a.remaining < b.remaining; });
    PushLogic::addPush(entries);
}

void removePushData() { PushLogic::removePush(); }

}  // namespace QueueLogic

}  // namespace varo
