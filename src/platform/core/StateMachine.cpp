#include "platform/core/StateMachine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace plat {

StateMachine::StateMachine(std::string name) : name_(std::move(name)) {}

void StateMachine::setup(std::vector<EventDef> events) { events_ = std::move(events); }

void StateMachine::onEnter(const std::string& state, Action action) { enter_[state] = std::move(action); }

void StateMachine::onChangeState(ChangeAction action) { change_ = std::move(action); }

void StateMachine::onEvent(const std::string& event, Action action) { eventActions_[event] = std::move(action); }

bool StateMachine::accepts(const EventDef& def, const std::string& state) {
    return def.from.empty() || std::find(def.from.begin(), def.from.end(), "*") != def.from.end() ||
           std::find(def.from.begin(), def.from.end(), state) != def.from.end();
}

const StateMachine::EventDef* StateMachine::findEvent(const std::string& name) const {
    for (auto& e : events_)
        if (e.name == name && accepts(e, current_)) return &e;
    return nullptr;
}

bool StateMachine::hasEvent(const std::string& name) const {
    return std::any_of(events_.begin(), events_.end(), [&](const EventDef& e) { return e.name == name; });
}

void StateMachine::start(const std::string& startEvent) {
    if (!hasEvent(startEvent)) events_.push_back({startEvent, {"none"}, "idle"});
    doEvent(startEvent);
}

bool StateMachine::canDoEvent(const std::string& event) const { return findEvent(event) != nullptr; }

bool StateMachine::doEvent(const std::string& event) { return doEvent(event, Record()); }

bool StateMachine::doEvent(const std::string& event, const Record& args) {
    const EventDef* def = findEvent(event);
    if (!def) {
        logErrorf("{}: event \"{}\" is not allowed in state \"{}\"", name_, event, current_);
        return false;
    }
    // Copy what we need: an action may fire further events.
    const std::string to = def->to;
    const std::string from = current_;
    if (to != from) {
        current_ = to;
        if (auto it = enter_.find(to); it != enter_.end() && it->second) {
            Action a = it->second;
            a(args);
        }
        if (change_) {
            ChangeAction c = change_;
            c(event, from, to);
        }
    }
    if (auto it = eventActions_.find(event); it != eventActions_.end() && it->second) {
        Action a = it->second;
        a(args);
    }
    return true;
}

}  // namespace plat
