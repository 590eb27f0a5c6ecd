#pragma once
// The local notifications of the player: the whole schedule built in one go
// from the current state (queue completions, daily and call-back reminders,
// the end of the peace shield, prisoners, hour reminders) when the game
// leaves the front, and removed again when it comes back.
#include <cstdint>
#include <string>
#include <vector>

namespace varo {

// One notification: seconds from now, its text and its key.
struct PushEntry {
    int64_t remaining = 0;
    std::string pushDesc;
    std::string key;
    bool needPush = true;  // false: not scheduled (a demolition)
    bool operator==(const PushEntry&) const = default;
};

namespace PushLogic {

// With the player's notification switch on, schedules each entry in order,
// skipping those that need none; the text is the player's name, a comma and
// the entry's text.
void addPush(const std::vector<PushEntry>& entries);
// Removes every notification of the player, whatever the switch.
void removePush();

// The entries of the schedule, in collection order, at local time `now`
// (epoch seconds).
std::vector<PushEntry> collect(int64_t now);

// The time rules, at local time `now`: seconds until the next 10:00:00,
// until 10:00:00 of the calendar day `days` after today, the one-day
// reminder, and whether the hour reminder of `hours` falls in the quiet
// hours.
int64_t untilNextTen(int64_t now);
int64_t untilTenInDays(int64_t now, int64_t days);
int64_t oneDayReminder(int64_t now);
bool inQuietHours(int64_t now, int64_t hours);

}  // namespace PushLogic

namespace QueueLogic {

// Replaces the schedule with one built now; does nothing (an earlier
// schedule stays) while no current city is known.
void setPushData();
void removePushData();

}  // namespace QueueLogic

}  // namespace varo
