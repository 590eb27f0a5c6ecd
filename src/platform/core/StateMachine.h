#pragma once
// The state-machine component: a table of events (name, source states or
// any, target), entry actions per state, an optional state-change action and
// event actions.
//  - start() fires "start" from "none" to "idle" (unless the table names its
//    own start event);
//  - an event not allowed in the current state is logged and changes nothing;
//  - an event that leads to the current state runs only its own action;
//  - on a transition: state changes, then the entry action of the new state,
//    then the state-change action, then the event's own action;
//  - an event fired inside an action runs to its end at once (no queue).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/RecordFwd.h"

namespace plat {

class StateMachine {
public:
    struct EventDef {
        std::string name;
        std::vector<std::string> from;  // empty: any state
        std::string to;
    };
    using Action = std::function<void(const Record& args)>;
    using ChangeAction = std::function<void(const std::string& event, const std::string& from, const std::string& to)>;

    explicit StateMachine(std::string name = "fsm");

    void setup(std::vector<EventDef> events);
    void onEnter(const std::string& state, Action action);
    void onChangeState(ChangeAction action);
    void onEvent(const std::string& event, Action action);

    // Fires the start event: "start" from "none" to "idle", or the named one.
    void start(const std::string& startEvent = "start");
    // False when the event is unknown or not allowed in the current state.
    bool doEvent(const std::string& event);
    bool doEvent(const std::string& event, const Record& args);
    bool canDoEvent(const std::string& event) const;

    const std::string& current() const { return current_; }
    bool isState(const std::string& state) const { return current_ == state; }

private:
    // The row of that event that accepts the current state; an event may
    // lead to different states from different states.
    const EventDef* findEvent(const std::string& name) const;
    static bool accepts(const EventDef& def, const std::string& state);
    bool hasEvent(const std::string& name) const;

    std::string name_;
    std::string current_ = "none";
    std::vector<EventDef> events_;
    std::map<std::string, Action> enter_;
    std::map<std::string, Action> eventActions_;
    ChangeAction change_;
};

}  // namespace plat
