#pragma once
// An all-of latch: each trigger runs its action once every event name it
// waits for has been notified, on the last one to arrive (whose name the
// action gets), and not again until refreshEventsTrigger().
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varo {

class CMPEventsTrigger {
public:
    static constexpr const char* kName = "app.component.CMPEventsTrigger";
    struct Trigger {
        std::vector<std::string> events;
        std::function<void(std::string_view name)> action;
    };

    explicit CMPEventsTrigger(const void* owner = nullptr) {}

    void setupEventsTrigger(std::vector<Trigger> triggers);
    void refreshEventsTrigger();
    void notifyEvent(std::string_view name);

private:
    struct Armed {
        std::function<void(std::string_view name)> action;
        std::map<std::string, bool, std::less<>> notified;
    };
    std::vector<Armed> events_;
};

}  // namespace varo
