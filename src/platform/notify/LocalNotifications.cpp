#include "platform/notify/LocalNotifications.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace plat::notify {

namespace {
NotificationService* gService = nullptr;
}  // namespace

void RecordingNotifications::addPush(int64_t seconds, const std::string& text, const std::string& key,
                                     int64_t playerID) {
    plat::logInfof("notify: in {} s for player {}, key {}: {}", seconds, playerID, key, text);
    pending_.push_back({seconds, text, key, playerID});
}

void RecordingNotifications::removePush(const std::string& word, int64_t playerID) {
    plat::logInfof("notify: every notification of {} {} removed", word, playerID);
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
