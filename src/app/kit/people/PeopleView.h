#pragma once
// The view of one figure: a node with a body sprite and a shadow that hears
// its model, draws the step in one of five directions (the right-hand ones
// mirrored), runs the move or the timed work as engine actions and tells
// the model when the step is done. Kinds redefine the drawing operations;
// a drawing operation called directly (a march appearance) only starts the
// looping animation, moving and reporting nothing.
#include <memory>
#include <string>

#include "app/kit/people/PeopleBase.h"
#include "platform/core/Event.h"
#include "platform/engine/Action.h"
#include "platform/engine/Sprite.h"

namespace varo {

enum class PeopleDirection { Down, LeftDown, Left, LeftUp, Up };

struct PeopleHeading {
    PeopleDirection direction = PeopleDirection::Up;
    bool mirror = false;
};

// The drawn direction of a step from P to Q: straight up or down only for a
// vertical step (Q = P counts as up), left only for a horizontal one, any
// other step on a diagonal; mirrored when Q lies to the right.
PeopleHeading peopleHeading(const PeoplePoint& from, const PeoplePoint& to);

// "Xia", "Zuoxia", "Zuo", "Zuoshang", "Shang": the words of animation names.
const char* directionWord(PeopleDirection direction);

class PeopleView : public plat::Node {
public:
    using Ptr = std::shared_ptr<PeopleView>;
    static constexpr double action_time = 1;
    static constexpr double frame_delay = action_time / 8;
    static constexpr double work_time = 4;
    static constexpr double rotate_time = 0.2;
    static constexpr float default_speed = 20;
    static constexpr const char* kTransparent = "transparent.png";
    static constexpr const char* kTransparentFrame = "#transparent.png";
    static constexpr const char* kShadow = "shadow.png";

    explicit PeopleView(std::shared_ptr<PeopleBase> people);
    ~PeopleView() override;

    // ---- drawing, empty here; `mirror` is true when drawn facing right ----
    virtual void Walk_Left(bool mirror = false);
    virtual void Walk_Up();
    virtual void Walk_Down();
    virtual void Walk_LeftUp(bool mirror = false);
    virtual void Walk_LeftDown(bool mirror = false);
    virtual void Work_Left() {}
    virtual void Work_Up() {}
    virtual void Work_Down() {}
    virtual void Work_LeftUp() {}
    virtual void Work_LeftDown() {}
    virtual void Operate() {}

    // ---- the step handlers ----
    virtual void onStateChange_(const PeopleBase::ChangeStateEvent&) {}
    void onWork_(const PeopleBase::WorkEvent& event);
    void onWalk_(const PeopleBase::WalkEvent& event);
    void onOperate_();
    void actionFinish();

    PeopleBase& people() const { return *people_; }
    const std::shared_ptr<PeopleBase>& peoplePtr() const { return people_; }
    plat::Sprite& peopleSpr() const { return *peopleSpr_; }
    plat::Sprite& shadow() const { return *shadow_; }
    float speed() const { return speed_; }
    const PeoplePoint& startPos() const { return pos_; }
    // The heading of the last walk or work step.
    const PeopleHeading& heading() const { return heading_; }

    // Loads a sheet (N.plist) unless it is loaded; false when it is missing.
    static bool loadSheetOnce(const std::string& sheet);

protected:
    // Plays a cached animation in an endless loop on a sprite; a name the
    // cache does not hold leaves the sprite as it is (and is logged once).
    static void playLoop(plat::Sprite& sprite, const std::string& animation);
    // The once-per-process rule of a kind's animations: true (and the flag
    // set) when they are to be built: the first time, or again when the
    // animation cache has been emptied since (the probe is one of them).
    static bool needsBuild(bool& built, const std::string& probe);
    // Builds a numbered animation into the cache.
    static void cacheAnimation(const std::string& name, const std::string& pattern, int first, int count, double delay);
    void walkTowards(const PeopleHeading& h);
    void workTowards(const PeopleHeading& h);

    float speed_ = default_speed;
    std::shared_ptr<PeopleBase> people_;
    PeoplePoint pos_;
    plat::Sprite::Ptr peopleSpr_;
    plat::Sprite::Ptr shadow_;
    PeopleHeading heading_;
};

}  // namespace varo
