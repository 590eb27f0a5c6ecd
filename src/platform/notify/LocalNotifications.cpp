/*
 * Passes callers the installed service, or a recording one built on first use. The choice is made
 * at each service() call, so a reference taken earlier still names the former service.
 */
#include "platform/notify/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace plat::notify {

namespace {
NotificationService* gService = nullptr;
}  // namespace

void RecordingNotifications::addPush(int64_t seconds, const std::string& text, const std::string& key,
                                     int64_t playerID) {
    plat::logInfof("notify: in {} s for player {}, key {}: {}", seconds, playerID, key, text);
    if (pending_.size() >= kPendingKept) {
        if (!std::exchange(capLogged_, true))
            plat::logInfof("notify: {} notifications pending; the oldest goes for each new one", kPendingKept);
        // Removing before adding keeps the list at its bound: 256 pending become 255, then 256
        // again.
        pending_.erase(pending_.begin());
    }
    pending_.push_back({seconds, text, key, playerID});
}

void RecordingNotifications::removePush(const std::string& word, int64_t playerID) {
    plat::logInfof("notify: every notification of {} {} removed", word, playerID);
    // Counts calls, not notifications: a call that matches nothing still adds one. The word is
    // only logged; the player alone decides what goes.
    ++removals_;
    std::erase_if(pending_, [&](const LocalNotification& n) { return n.playerID == playerID; });
}

void setService(NotificationService* service) { gService = service; }

NotificationService& service() { return gService ? *gService : desktopService(); }

RecordingNotifications& desktopService() {
    static RecordingNotifications stand_in;
    return stand_in;
}

}  // namespace plat::notify
