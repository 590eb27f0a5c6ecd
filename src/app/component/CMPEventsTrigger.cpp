/*
 * Holds a map of name flags for each trigger and tests the whole map only when a notification
 * raises a new flag, so a repeated name cannot run an action twice.
 */
#include "app/component/CMPEventsTrigger.h"

#include <algorithm>

namespace varo {

void CMPEventsTrigger::setupEventsTrigger(std::vector<Trigger> triggers) {
    events_.clear();
    for (auto& t : triggers) {
        Armed a;
        a.action = std::move(t.action);
        for (auto& name : t.events) a.notified[name] = false;
        events_.push_back(std::move(a));
    }
}

void CMPEventsTrigger::refreshEventsTrigger() {
    for (auto& a : events_)
        for (auto& [name, flag] : a.notified) flag = false;
}

void CMPEventsTrigger::notifyEvent(std::string_view name) {
    for (size_t i = 0; i < events_.size(); ++i) {
        auto it = events_[i].notified.find(name);
        if (it == events_[i].notified.end() || it->second) continue;
        it->second = true;
        const auto& flags = events_[i].notified;
        if (std::all_of(flags.begin(), flags.end(), [](auto& kv) { return kv.second; })) {
            // The copy stays callable if the action itself replaces events_ through
            // setupEventsTrigger, and the index loop checks the size again afterwards.
            auto action = events_[i].action;
            if (action) action(name);
        }
    }
}

}  // namespace varo
