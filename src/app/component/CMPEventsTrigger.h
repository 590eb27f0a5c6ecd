#pragma once
// An all-of latch: each trigger runs its action once every event name it
// waits for has been notified, on the last one to arrive, and not again
// until refreshEventsTrigger().
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace varo {

class CMPEventsTrigger {
public:
    static constexpr const char* kName = "app.component.CMPEventsTrigger";
    struct Trigger {
        std::vector<std::string> events;
        std::function<void(plat::Event&)> action;
    };

    explicit CMPEventsTrigger(const void* owner = nullptr) {}

    void setupEventsTrigger(std::vector<Trigger> triggers);
    void refreshEventsTrigger();
    void notifyEvent(plat::Event& event);
    void notifyEvent(plat::Event&& event) { notifyEvent(event); }

private:
    struct Armed {
        std::function<void(plat::Event&)> action;
        std::map<std::string, bool> notified;
    };
    std::vector<Armed> events_;
};

}  // namespace varo
