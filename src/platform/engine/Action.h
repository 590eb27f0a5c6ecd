/*
 * Sets out the life of an action: startWithTarget takes the node, step advances it until isDone,
 * and stop lets go of the node. FiniteTimeAction turns elapsed time into a progress and leaves its
 * meaning to update, which the interval, instant and composite types override. Running state lives
 * in the action itself, so one object serves one node at a time; use clone for another. A clone
 * takes over the settings but no progress, target or tag.
 */
#pragma once
// Actions: changes of a node over time, stepped once per frame by the
// action manager. Interval actions map a progress t in [0, 1] onto their
// target; composites (sequence, spawn, repeat) drive their parts by time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace plat {

class Node;
using ActionPtr = std::shared_ptr<class Action>;

class Action {
public:
    virtual ~Action() = default;
    virtual void startWithTarget(Node* target);
    // An override that still needs the node must use it before calling this. originalTarget_ stays
    // as it was.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy (used by Repeat and to reuse an action).
    virtual ActionPtr clone() const = 0;
    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    // Not carried over by clone: a copy has the tag -1 until it is set again.
    void setTag(int tag) { tag_ = tag; }

protected:
    // A raw pointer, which does not keep the node alive: the action has to be stopped before its
    // node is destroyed.
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = -1;
};

// An action with a duration. Instants are intervals of duration 0.
class FiniteTimeAction : public Action {
public:
    // A negative duration counts as 0, so the action ends in its first step.
    explicit FiniteTimeAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
    double getDuration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    // Progress t in [0, 1]; called with 1 exactly once at the end.
    virtual void update(double t) = 0;
    // May exceed the duration, as the last step adds its whole dt; RepeatForever takes the start
    // of its next round from the excess.
    double getElapsed() const { return elapsed_; }

protected:
    double duration_;
    double elapsed_ = 0;
    bool started_ = false;
    // Once set, step does nothing until startWithTarget clears it.
    bool finished_ = false;
};
using FinitePtr = std::shared_ptr<FiniteTimeAction>;

// --- intervals ---
class MoveTo : public FiniteTimeAction {
public:
    MoveTo(double d, Vec2 to) : FiniteTimeAction(d), to_(to) {}
    static FinitePtr create(double d, Vec2 to) { return std::make_shared<MoveTo>(d, to); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

protected:
    Vec2 from_, to_;
};

// Moves by an offset from wherever the node is at the start. Repeated three times with an offset
// of 10 in x, it ends 30 further on.
class MoveBy : public FiniteTimeAction {
public:
    MoveBy(double d, Vec2 delta) : FiniteTimeAction(d), delta_(delta) {}
    static FinitePtr create(double d, Vec2 delta) { return std::make_shared<MoveBy>(d, delta); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, delta_); }

private:
    Vec2 from_, delta_;
};

// Scales each axis to a given value; the create with a single factor uses it for both.
class ScaleTo : public FiniteTimeAction {
public:
    ScaleTo(double d, float sx, float sy) : FiniteTimeAction(d), toX_(sx), toY_(sy) {}
    static FinitePtr create(double d, float s) { return std::make_shared<ScaleTo>(d, s, s); }
    static FinitePtr create(double d, float sx, float sy) { return std::make_shared<ScaleTo>(d, sx, sy); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, toX_, toY_); }

protected:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Multiplies the scale found at the start, so repeats compound: a factor of 2 run three times
// gives 8 times the size.
class ScaleBy : public FiniteTimeAction {
public:
    ScaleBy(double d, float sx, float sy) : FiniteTimeAction(d), byX_(sx), byY_(sy) {}
    static FinitePtr create(double d, float s) { return std::make_shared<ScaleBy>(d, s, s); }
    static FinitePtr create(double d, float sx, float sy) { return std::make_shared<ScaleBy>(d, sx, sy); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, byX_, byY_); }

private:
    float fromX_ = 1, fromY_ = 1, byX_, byY_;
};

// Turns to an angle by at most half a turn. Going from 0 to 360 does not move the node; full spins
// need RotateBy.
class RotateTo : public FiniteTimeAction {
public:
    RotateTo(double d, float degrees) : FiniteTimeAction(d), to_(degrees) {}
    static FinitePtr create(double d, float degrees) { return std::make_shared<RotateTo>(d, degrees); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

private:
    float from_ = 0, to_, delta_ = 0;
};

// Keeps the sign and any whole turns: 720 goes round twice.
class RotateBy : public FiniteTimeAction {
public:
    RotateBy(double d, float degrees) : FiniteTimeAction(d), by_(degrees) {}
    static FinitePtr create(double d, float degrees) { return std::make_shared<RotateBy>(d, degrees); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, by_); }

private:
    float from_ = 0, by_;
};

// Fades from the opacity found at the start, not from a fixed one; the 255 in from_ is only a
// placeholder until then.
class FadeTo : public FiniteTimeAction {
public:
    FadeTo(double d, uint8_t to) : FiniteTimeAction(d), to_(to) {}
    static FinitePtr create(double d, uint8_t to) { return std::make_shared<FadeTo>(d, to); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

private:
    uint8_t from_ = 255, to_;
};

// Tints the node to a colour (its alpha left alone).
class TintTo : public FiniteTimeAction {
public:
    TintTo(double d, Color to) : FiniteTimeAction(d), to_(to) {}
    static FinitePtr create(double d, Color to) { return std::make_shared<TintTo>(d, to); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

private:
    Color from_, to_;
};

// Only a maker of FadeTo actions. A node already at 255 shows no change, so its opacity has to be
// lowered first for the fade to be seen.
struct FadeIn {
    static FinitePtr create(double d) { return FadeTo::create(d, 255); }
};
struct FadeOut {
    static FinitePtr create(double d) { return FadeTo::create(d, 0); }
};

// Leaves the node alone; its duration is what counts, as it holds back the parts after it in a
// sequence.
class DelayTime : public FiniteTimeAction {
public:
    explicit DelayTime(double d) : FiniteTimeAction(d) {}
    static FinitePtr create(double d) { return std::make_shared<DelayTime>(d); }
    void update(double) override {}
    ActionPtr clone() const override { return create(duration_); }
};

// --- instants ---
class CallFunc : public FiniteTimeAction {
public:
    explicit CallFunc(std::function<void()> fn) : FiniteTimeAction(0), fn_(std::move(fn)) {}
    static FinitePtr create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        // Cleared at each start, so that a repeat calls the function once per round.
        called_ = false;
    }
    void update(double t) override;
    // Copies the function with its captures, so pointers captured in it lead both actions to the
    // same objects.
    ActionPtr clone() const override { return create(fn_); }

private:
    std::function<void()> fn_;
    bool called_ = false;
};

// Acts only at progress 1, and does nothing if the action has been stopped by then.
class RemoveSelf : public FiniteTimeAction {
public:
    RemoveSelf() : FiniteTimeAction(0) {}
    static FinitePtr create() { return std::make_shared<RemoveSelf>(); }
    void update(double t) override;
    ActionPtr clone() const override { return create(); }
};

class SetVisible : public FiniteTimeAction {
public:
    explicit SetVisible(bool v) : FiniteTimeAction(0), visible_(v) {}
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<SetVisible>(visible_); }

private:
    bool visible_;
};
// Like Hide below, only a maker: the action itself is a SetVisible.
struct Show {
    static FinitePtr create() { return std::make_shared<SetVisible>(true); }
};
struct Hide {
    static FinitePtr create() { return std::make_shared<SetVisible>(false); }
};

// --- composites ---
class Sequence : public FiniteTimeAction {
public:
    explicit Sequence(std::vector<FinitePtr> parts);
    static FinitePtr create(std::vector<FinitePtr> parts) { return std::make_shared<Sequence>(std::move(parts)); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override;

private:
    std::vector<FinitePtr> parts_;
    // Index of the part being run; equals the number of parts once they have all finished.
    size_t current_ = 0;
    // Seconds from the start of the sequence to the start of the current part, the sum of the
    // durations before it.
    double partStart_ = 0;
    // False between parts: the next one is started by update when its turn comes.
    bool currentStarted_ = false;
};

// Runs its parts side by side and lasts as long as the longest: parts of 1 s and 2 s make 2 s.
class Spawn : public FiniteTimeAction {
public:
    explicit Spawn(std::vector<FinitePtr> parts);
    static FinitePtr create(std::vector<FinitePtr> parts) { return std::make_shared<Spawn>(std::move(parts)); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override;

private:
    std::vector<FinitePtr> parts_;
    // One flag per part, in the order of parts_, sized and cleared at each start.
    std::vector<bool> partDone_;
};

// Runs one inner action several times by restarting the same object. The inner action must not be
// null, as the constructor reads its duration. With 0 times it has no duration and never starts
// the inner action.
class Repeat : public FiniteTimeAction {
public:
    Repeat(FinitePtr inner, unsigned times);
    static FinitePtr create(FinitePtr inner, unsigned times) {
        return std::make_shared<Repeat>(std::move(inner), times);
    }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override {
        return create(std::static_pointer_cast<FiniteTimeAction>(inner_->clone()), times_);
    }

private:
    FinitePtr inner_;
    unsigned times_;
    // Rounds finished, from 0 to times_; the inner action is running only while this is below
    // times_.
    unsigned done_ = 0;
};

// Restarts its body until it is stopped from outside. It has no duration and is not a
// FiniteTimeAction, so the types keep it out of sequences and spawns, which could not tell when it
// ends.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FinitePtr inner) : inner_(std::move(inner)) {}
    static ActionPtr create(FinitePtr inner) { return std::make_shared<RepeatForever>(std::move(inner)); }
    void startWithTarget(Node* t) override;
    void step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    ActionPtr clone() const override { return create(std::static_pointer_cast<FiniteTimeAction>(inner_->clone())); }

private:
    FinitePtr inner_;
};

// Sprite-frame animation: frame names (of loaded sprite sheets) shown in
// turn, `delayPerUnit` each, `loops` times over; at the end the sprite keeps
// the last frame, or gets its original one back when asked.
struct Animation {
    std::vector<std::string> frames;
    double delayPerUnit = 0.1;
    bool restoreOriginalFrame = false;
    unsigned loops = 1;
    // Five frames of 0.1 s shown twice take 1 s; without frames the duration is 0.
    double duration() const { return delayPerUnit * double(frames.size()) * double(loops); }
};

// Shows frames only on a Sprite; on another kind of node, time passes and nothing changes.
class Animate : public FiniteTimeAction {
public:
    explicit Animate(Animation animation);
    static FinitePtr create(Animation animation) { return std::make_shared<Animate>(std::move(animation)); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override { return create(animation_); }
    // Position in the frame list whatever the loop; -1 until the first frame has been set.
    int currentFrameIndex() const { return shown_; }

private:
    Animation animation_;
    int shown_ = -1;
    // Name of the frame the sprite had at the start; when it is empty, nothing is put back.
    std::string original_;
};

}  // namespace plat
