#pragma once
// The model of one figure of the city: where it is heading, what it was
// last told to do (walk to a point, work facing a point, operate in place)
// and whom to tell when its view has finished the step. Each order changes
// the state when it differs and then raises exactly one view event.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Model.h"
#include "platform/core/Record.h"
#include "platform/core/StateMachine.h"

namespace varo {

// A point of the city ground (content coordinates, before zoom); a walk
// target may carry a turn in degrees to make on arrival.
struct PeoplePoint {
    PeoplePoint(float px = 0, float py = 0, std::optional<float> turn = std::nullopt) : x(px), y(py), rotation(turn) {}
    float x, y;
    std::optional<float> rotation;
};

class PeopleBase : public plat::Model {
public:
    // ---- named events (addEventListener), one per order ----
    // Work facing `pos`.
    struct WorkEvent {
        static constexpr std::string_view name = "WORK_EVENT";
        PeoplePoint pos;
    };
    // Walk to `pos`.
    struct WalkEvent {
        static constexpr std::string_view name = "WALK_EVENT";
        PeoplePoint pos;
    };
    // Operate in place.
    struct OperateEvent {
        static constexpr std::string_view name = "OPERATE_EVENT";
    };
    // The state changed (before the order's own event).
    struct ChangeStateEvent {
        static constexpr std::string_view name = "CHANGE_STATE_EVENT";
        std::string from, to;
    };

    // `properties.position` {x, y} is the start point.
    explicit PeopleBase(const plat::Record& properties = plat::Record::object());
    explicit PeopleBase(PeoplePoint start);

    void work(PeoplePoint pos);
    void walk(PeoplePoint pos);
    void operate();

    // The target of the last walk (not where the view is drawn now).
    const PeoplePoint& getPos() const { return position_; }
    void setNewPos(PeoplePoint pos) { position_ = pos; }

    void setCallBack(std::function<void()> callback) { callback_ = std::move(callback); }
    // The view has finished the step.
    void actionFinish();

    // "none", "working", "walking" or "operating".
    const std::string& state() const { return fsm_.current(); }

    // The point of an event's `pos` field.
    static PeoplePoint pointOf(const plat::Record& pos);
    static plat::Record recordOf(const PeoplePoint& pos);

private:
    void setUp();

    PeoplePoint position_;
    plat::StateMachine fsm_{"people"};
    std::function<void()> callback_;
};

}  // namespace varo
