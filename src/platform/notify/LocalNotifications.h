#pragma once
// The device's local notifications: shown by the system after a number of
// seconds while the game is not in front. The phone builds install the
// native service; the desktop has none, so its stand-in keeps what is
// pending and logs every call.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::notify {

struct LocalNotification {
    int64_t seconds = 0;  // from the moment it was scheduled
    std::string text;
    std::string key;
    int64_t playerID = 0;
    bool operator==(const LocalNotification&) const = default;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Schedules one notification that shows `text` after `seconds`.
    virtual void addPush(int64_t seconds, const std::string& text, const std::string& key, int64_t playerID) = 0;
    // Removes every notification scheduled for the player; `word` names
    // the player field of the native service ("playerName").
    virtual void removePush(const std::string& word, int64_t playerID) = 0;
};

// The desktop stand-in: the pending notifications in the order they were
// scheduled, each call logged. Nothing shows them on the desktop, so those
// of a player who never comes back are never removed: past kPendingKept (many
// times a whole schedule) the oldest goes, with one log line the first time.
class RecordingNotifications : public NotificationService {
public:
    static constexpr size_t kPendingKept = 256;

    void addPush(int64_t seconds, const std::string& text, const std::string& key, int64_t playerID) override;
    void removePush(const std::string& word, int64_t playerID) override;

    const std::vector<LocalNotification>& pending() const { return pending_; }
    int removals() const { return removals_; }

private:
    std::vector<LocalNotification> pending_;
    int removals_ = 0;
    bool capLogged_ = false;
};

// The installed service (not owned); null goes back to the stand-in.
void setService(NotificationService* service);
NotificationService& service();
// The stand-in the program runs with while no native service is installed.
RecordingNotifications& desktopService();

}  // namespace plat::notify
