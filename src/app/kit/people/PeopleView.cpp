/*
 * Turns a figure's step events into movement and timing on screen. A walk or work event yields a
 * heading from the model's position to the event's; the body sprite is flipped to match, the
 * drawing operation for that heading is called, and a timed sequence starts on the node. The
 * sequence ends in actionFinish, which hands control back to the model. Moves run on the node
 * itself, so body and shadow travel together. The static helpers at the end fill and read the
 * shared caches behind the looping animations.
 */
#include "app/kit/people/PeopleView.h"

#include <cmath>
#include <set>

#include "platform/core/Log.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {

// Coordinates are compared exactly, with no angle tolerance: a step from (0, 0) to (1, 50) is
// nearly vertical yet gives LeftUp mirrored, while (0, 0) to (20, 0) gives Left mirrored. A larger
// y counts as up.
PeopleHeading peopleHeading(const PeoplePoint& p, const PeoplePoint& q) {
    if (q.x == p.x) return {q.y >= p.y ? PeopleDirection::Up : PeopleDirection::Down, false};
    const bool mirror = q.x > p.x;
    if (q.y == p.y) return {PeopleDirection::Left, mirror};
    return {q.y > p.y ? PeopleDirection::LeftUp : PeopleDirection::LeftDown, mirror};
}

const char* directionWord(PeopleDirection d) {
    switch (d) {
        case PeopleDirection::Down:
            return "Xia";
        case PeopleDirection::LeftDown:
            return "Zuoxia";
        case PeopleDirection::Left:
            return "Zuo";
        case PeopleDirection::LeftUp:
            return "Zuoshang";
        case PeopleDirection::Up:
            return "Shang";
    }
    // Reached only by a value outside the five enumerators; the switch has no default, so a
    // compiler can warn when a new direction is left out.
    return "Shang";
}

PeopleView::PeopleView(std::shared_ptr<PeopleBase> people) : people_(std::move(people)) {
    pos_ = people_->getPos();
    setPosition(pos_.x, pos_.y);
    peopleSpr_ = plat::Sprite::create(kTransparentFrame);
    peopleSpr_->setAnchorPoint({0.5f, 0.5f});
    addChild(peopleSpr_);
    shadow_ = plat::Sprite::create(kShadow, {60, 24});
    shadow_->setScale(0.9f);
    shadow_->setPosition(0, 25);
    addChild(shadow_);
    // The listening ends with the node's cleanup: a figure taken off the
    // city hears its model no more, and its trip stops there.
    own(people_->addEventListener([this](const PeopleBase::ChangeStateEvent& e) { onStateChange_(e); }));
    own(people_->addEventListener([this](const PeopleBase::WorkEvent& e) { onWork_(e); }));
    own(people_->addEventListener([this](const PeopleBase::WalkEvent& e) { onWalk_(e); }));
    own(people_->addEventListener<PeopleBase::OperateEvent>([this] { onOperate_(); }));
}

PeopleView::~PeopleView() = default;

// A kind that redefines none of these still travels and reports its arrival, because onWalk_ runs
// the move separately from the drawing.
void PeopleView::Walk_Left(bool) {}
void PeopleView::Walk_Up() {}
void PeopleView::Walk_Down() {}
void PeopleView::Walk_LeftUp(bool) {}
void PeopleView::Walk_LeftDown(bool) {}

void PeopleView::walkTowards(const PeopleHeading& h) {
    switch (h.direction) {
        case PeopleDirection::Down:
            Walk_Down();
            break;
        case PeopleDirection::LeftDown:
            Walk_LeftDown(h.mirror);
            break;
        case PeopleDirection::Left:
            Walk_Left(h.mirror);
            break;
        case PeopleDirection::LeftUp:
            Walk_LeftUp(h.mirror);
            break;
        case PeopleDirection::Up:
            Walk_Up();
            break;
    }
}

// The work operations take no mirror argument: the sprite's flip, set by onWork_ beforehand, is
// what turns them to the right.
void PeopleView::workTowards(const PeopleHeading& h) {
    switch (h.direction) {
        case PeopleDirection::Down:
            Work_Down();
            break;
        case PeopleDirection::LeftDown:
            Work_LeftDown();
            break;
        case PeopleDirection::Left:
            Work_Left();
            break;
        case PeopleDirection::LeftUp:
            Work_LeftUp();
            break;
        case PeopleDirection::Up:
            Work_Up();
            break;
    }
}

void PeopleView::onWalk_(const PeopleBase::WalkEvent& event) {
    peopleSpr_->stopAllActions();
    peopleSpr_->setFlippedX(false);
    // Read before setNewPos below hands the model its destination; heading and duration both need
    // the point the step starts from.
    const PeoplePoint p = people_->getPos();
    const PeoplePoint q = event.pos;
    heading_ = peopleHeading(p, q);
    peopleSpr_->setFlippedX(heading_.mirror);
    walkTowards(heading_);
    // Distance over speed keeps the pace even: at the default speed of 20, a step of 60 across and
    // 80 up covers 100 points in 5 seconds.
    const double duration = std::hypot(double(q.x - p.x), double(q.y - p.y)) / double(speed_);
    std::vector<plat::FinitePtr> steps{plat::MoveTo::create(duration, {q.x, q.y})};
    // The turn is relative and follows the arrival, so it delays actionFinish by rotate_time.
    if (q.rotation) steps.push_back(plat::RotateBy::create(rotate_time, *q.rotation));
    steps.push_back(plat::CallFunc::create([this] { actionFinish(); }));
    runAction(plat::Sequence::create(std::move(steps)));
    people_->setNewPos(q);
}

void PeopleView::onWork_(const PeopleBase::WorkEvent& event) {
    peopleSpr_->stopAllActions();
    peopleSpr_->setFlippedX(false);
    const PeoplePoint q = event.pos;
    heading_ = peopleHeading(people_->getPos(), q);
    peopleSpr_->setFlippedX(heading_.mirror);
    workTowards(heading_);
    runAction(plat::Sequence::create(
        {plat::DelayTime::create(work_time), plat::CallFunc::create([this] { actionFinish(); })}));
}

// No new heading is computed, so the sprite keeps the flip of the last walk or work step.
void PeopleView::onOperate_() {
    peopleSpr_->stopAllActions();
    Operate();
    runAction(plat::Sequence::create(
        {plat::DelayTime::create(work_time), plat::CallFunc::create([this] { actionFinish(); })}));
}

void PeopleView::actionFinish() { people_->actionFinish(); }

void PeopleView::playLoop(plat::Sprite& sprite, const std::string& name) {
    const plat::Animation* animation = plat::AnimationCache::shared().getAnimation(name);
    if (!animation) {
        static std::set<std::string> logged;
        if (logged.insert(name).second) plat::logErrorf("people: no animation \"{}\"", name);
        return;
    }
    sprite.runAction(plat::RepeatForever::create(plat::Animate::create(*animation)));
}

// The flag is set before anything is built, so a caller that gets true must build at once. If the
// probe is still not cached afterwards, the next call answers true again.
bool PeopleView::needsBuild(bool& built, const std::string& probe) {
    if (built && plat::AnimationCache::shared().getAnimation(probe)) return false;
    built = true;
    return true;
}

void PeopleView::cacheAnimation(const std::string& name, const std::string& pattern, int first, int count,
                                double delay) {
    plat::Animation animation;
    animation.frames = plat::numberedFrames(pattern, first, count);
    // Seconds per frame: with frame_delay, 1 / 8 = 0.125, eight frames last one second.
    animation.delayPerUnit = delay;
    plat::AnimationCache::shared().addAnimation(animation, name);
}

bool PeopleView::loadSheetOnce(const std::string& sheet) {
    const std::string file = sheet + ".plist";
    auto& frames = plat::SpriteFrameCache::shared();
    if (frames.isSheetLoaded(file)) return true;
    return frames.addSpriteFramesWithFile(file);
}

}  // namespace varo
