/*
 * Turns the orders given to a figure into events for its view. An order enters the state machine
 * with its point packed into a record, and the handlers set up here unpack it and dispatch the
 * typed event. When the view is done, actionFinish() calls back whoever gave the order.
 */
#include "app/kit/people/PeopleBase.h"

#include "platform/core/Event.h"
#include "platform/core/Record.h"

namespace varo {

PeopleBase::PeopleBase(const plat::Record& properties) : plat::Model(properties) {
    if (properties.is_object() && properties.contains("position")) position_ = pointOf(properties["position"]);
    setUp();
}

PeopleBase::PeopleBase(PeoplePoint start) : position_(start) { setUp(); }

void PeopleBase::setUp() {
    // Every order is accepted in every state.
    fsm_.setup({{"work", {}, "working"}, {"walk", {}, "walking"}, {"operate", {}, "operating"}});
    // The handlers capture this object, so it must stay at its address while the state machine can
    // call them.
    fsm_.onChangeState([this](const std::string&, const std::string& from, const std::string& to) {
        dispatchEvent(ChangeStateEvent{from, to});
    });
    fsm_.onEvent("work", [this](const plat::Record& args) { dispatchEvent(WorkEvent{pointOf(args)}); });
    fsm_.onEvent("walk", [this](const plat::Record& args) { dispatchEvent(WalkEvent{pointOf(args)}); });
    fsm_.onEvent("operate", [this](const plat::Record&) { dispatchEvent(OperateEvent{}); });
}

void PeopleBase::work(PeoplePoint pos) { fsm_.doEvent("work", recordOf(pos)); }
// The order leaves position_ as it is; after construction only setNewPos() changes it.
void PeopleBase::walk(PeoplePoint pos) { fsm_.doEvent("walk", recordOf(pos)); }
void PeopleBase::operate() { fsm_.doEvent("operate"); }

void PeopleBase::actionFinish() {
    // Without a callback the finished step passes silently.
    if (callback_) callback_();
}

PeoplePoint PeopleBase::pointOf(const plat::Record& pos) {
    PeoplePoint p;
    if (!pos.is_object()) return p;
    // A field that is missing or not a number keeps its default: {x: 3, y: "a"} gives (3, 0)
    // without a turn.
    if (pos.contains("x") && pos["x"].is_number()) p.x = pos["x"].get<float>();
    if (pos.contains("y") && pos["y"].is_number()) p.y = pos["y"].get<float>();
    if (pos.contains("rotation") && pos["rotation"].is_number()) p.rotation = pos["rotation"].get<float>();
    return p;
}

plat::Record PeopleBase::recordOf(const PeoplePoint& pos) {
    plat::Record r{{"x", pos.x}, {"y", pos.y}};
    // Left out when unset, so pointOf() restores "no turn" and not a turn of 0 degrees.
    if (pos.rotation) r["rotation"] = *pos.rotation;
    return r;
}

}  // namespace varo
