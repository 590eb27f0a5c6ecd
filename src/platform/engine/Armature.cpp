/*
 * Builds a tree of bones from named armature data and poses it as a movement plays. The per-frame
 * update moves a playhead measured in frames, tells the listeners of the events it passes, and
 * then has each bone that has a track take the pose interpolated from its keyframes. Listeners may
 * call back into the animation, so generation_ rises on play, stop and jump, and a step that finds
 * it changed ends without writing its old state. Movements and keyframes are read in place from
 * the data that the armature keeps alive.
 */
#include "platform/engine/Armature.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace plat {

namespace {
// A tolerance in frames for the rounding that builds up in the playhead: 4.9999999 counts as frame
// 5.
constexpr double kArmatureEpsilon = 1e-6;
constexpr float kMostSpeed = 100;

// A field the keyframe leaves out keeps what the pose had, and poseAt starts from the bone's setup
// pose. A keyframe with only a rotation therefore puts the position back to setup and does not
// carry over the one of the keyframe before.
void merge(const KeyFrame& k, BonePose& p) {
    if (k.position) p.position = *k.position;
    if (k.scale) p.scale = *k.scale;
    if (k.rotation) p.rotation = *k.rotation;
    if (k.opacity) p.opacity = *k.opacity;
    if (k.display) p.display = *k.display;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The bone's pose at a frame of its track: the last keyframe at or before
// it (the first one before the track starts), tweened toward the next.
BonePose poseAt(const BoneData& bone, const std::vector<KeyFrame>& track, double frame) {
    BonePose p = bone.setup;
    // Needs a track that is not empty and rises in frame order; readMovement refuses others.
    auto next = std::upper_bound(track.begin(), track.end(), frame + kArmatureEpsilon,
                                 [](double f, const KeyFrame& k) { return f < k.frame; });
    const auto at = next == track.begin() ? track.begin() : next - 1;
    merge(*at, p);
    if (!at->tween || next == track.end() || next == track.begin()) return p;
    BonePose q = bone.setup;
    merge(*next, q);
    // Between keyframes at 0 and 10, frame 4 gives t = 0.4, so a rotation from 0 to 90 stands at
    // 36. The gap is never zero, as frames rise strictly. The display is not blended: it stays
    // that of the earlier keyframe.
    const float t = float((frame - at->frame) / double(next->frame - at->frame));
    p.position = Vec2(lerp(p.position.x, q.position.x, t), lerp(p.position.y, q.position.y, t));
    p.scale = Vec2(lerp(p.scale.x, q.scale.x, t), lerp(p.scale.y, q.scale.y, t));
    p.rotation = lerp(p.rotation, q.rotation, t);
    p.opacity = lerp(p.opacity, q.opacity, t);
    return p;
}
}  // namespace

// --- Bone ---

Bone::Bone(const BoneData& data) : data_(data) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    sprite_ = Sprite::create();
    Node::addChild(sprite_);
    applyPose(data_.setup);
}

void Bone::applyPose(const BonePose& pose) {
    setPosition(pose.position);
    setScaleX(pose.scale.x);
    setScaleY(pose.scale.y);
    setRotation(pose.rotation);
    // A tweened opacity is fractional, so it is rounded and held to 0..255 before it is narrowed
    // to a byte.
    setOpacity(uint8_t(std::clamp(std::lround(pose.opacity), 0L, 255L)));
    // The sprite is touched only when the index changes, not on each posed frame.
    if (!forced_ && pose.display != display_) {
        display_ = pose.display;
        showDisplay();
    }
}

void Bone::showDisplay() {
    if (display_ < 0 || display_ >= int(data_.displays.size())) {
        sprite_->setVisible(false);
        return;
    }
    const DisplayData& d = data_.displays[size_t(display_)];
    if (sprite_->getImageName() != d.image) sprite_->setImage(d.image, d.size);
    sprite_->setAnchorPoint(d.anchor);
    sprite_->setVisible(true);
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index >= int(data_.displays.size())) return;
    // A later call with `force` false hands the display back to the keyframes: the next pose with
    // another index replaces it.
    forced_ = force;
    display_ = std::max(-1, index);
    showDisplay();
}

bool Bone::changeDisplayWithName(const std::string& image, bool force) {
    for (size_t i = 0; i < data_.displays.size(); ++i)
        if (data_.displays[i].image == image) {
            changeDisplayWithIndex(int(i), force);
            return true;
        }
    return false;
}

void Bone::addDisplay(const DisplayData& display, int index) {
    if (index >= 0 && index < int(data_.displays.size()))
        data_.displays[size_t(index)] = display;
    else
        data_.displays.push_back(display);
    // The shown display may be the one just replaced. An appended one is not shown by itself,
    // since display_ stays as it was.
    showDisplay();
}

// --- ArmatureAnimation ---

void ArmatureAnimation::play(const std::string& name, int, int loop) {
    const ArmatureData* data = armature_.getArmatureData();
    // The empty stand-in of an armature whose file is missing plays nothing;
    // the missing file was reported once already.
    if (!data) return;
    const MovementData* m = data->movement(name);
    if (!m) {
        logErrorf("Armature: \"{}\" has no movement named \"{}\"", armature_.getArmatureName(), name);
        return;
    }
    start(*m, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    const ArmatureData* data = armature_.getArmatureData();
    if (!data || index < 0 || index >= int(data->movements.size())) {
        logErrorf("Armature: \"{}\" has no movement {}", armature_.getArmatureName(), index);
        return;
    }
    // Going by name reaches the same movement, because readArmature refuses two with one name.
    play(data->movements[size_t(index)].name, durationTo, loop);
}

void ArmatureAnimation::start(const MovementData& m, int loop) {
    movement_ = &m;
    // -1 takes the movement's own flag, 0 plays once, 1 loops.
    loop_ = loop < 0 ? m.loop : loop > 0;
    frame_ = 0;
    nextEvent_ = 0;
    paused_ = false;
    complete_ = false;
    // The start event is told by the first update and not here, so a listener set just after play
    // still hears it.
    startPending_ = true;
    ++generation_;
    pose();
}

void ArmatureAnimation::stop() {
    // The bones stay in the pose they had.
    movement_ = nullptr;
    complete_ = false;
    startPending_ = false;
    ++generation_;
}

void ArmatureAnimation::jumpTo(int frame) {
    if (!movement_) return;
    frame_ = std::clamp(frame, 0, movement_->duration);
    const auto& ev = movement_->events;
    // Events before the target frame are skipped, while one standing on it is still to be told.
    // With events at 5 and 10, a jump to 10 makes the second the next one.
    nextEvent_ =
        size_t(std::lower_bound(ev.begin(), ev.end(), frame_,
                                [](const FrameEventData& e, double f) { return e.frame < f - kArmatureEpsilon; }) -
               ev.begin());
    // Lets a movement that had finished step again from the new frame.
    complete_ = false;
    ++generation_;
    pose();
}

void ArmatureAnimation::gotoAndPlay(int frame) {
    jumpTo(frame);
    paused_ = false;
}

void ArmatureAnimation::gotoAndPause(int frame) {
    jumpTo(frame);
    paused_ = true;
}

// A scale of 0 freezes the playhead though isPlaying stays true; a negative one becomes 0, so the
// movement does not run backward.
void ArmatureAnimation::setSpeedScale(float scale) { speed_ = std::clamp(scale, 0.0f, kMostSpeed); }

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

int ArmatureAnimation::getCurrentFrameIndex() const { return int(std::floor(frame_ + kArmatureEpsilon)); }

size_t ArmatureAnimation::getMovementCount() const {
    const ArmatureData* data = armature_.getArmatureData();
    return data ? data->movements.size() : 0;
}

bool ArmatureAnimation::hasMovement(const std::string& name) const {
    const ArmatureData* data = armature_.getArmatureData();
    return data && data->movement(name);
}

void ArmatureAnimation::pose() {
    if (!movement_) return;
    for (const Bone::Ptr& bone : armature_.getBones()) {
        auto track = movement_->tracks.find(bone->getBoneName());
        // A bone without a track in this movement keeps the pose an earlier one left it in; it
        // does not go back to setup.
        if (track == movement_->tracks.end()) continue;
        bone->applyPose(poseAt(bone->getBoneData(), track->second, frame_));
    }
}

bool ArmatureAnimation::tellMovement(MovementEventType type) {
    if (!movementListener_) return true;
    const uint64_t generation = generation_;
    const bool running = armature_.isRunning();
    // Copied first, because the listener may stop or change the movement.
    const std::string id = movement_->name;
    movementListener_(armature_, type, id);
    // The step may go on only if nothing else was played, stopped or jumped to, nothing was
    // paused, and an armature that was running still is. One that was not running beforehand is
    // not judged by that.
    return generation == generation_ && !paused_ && (!running || armature_.isRunning());
}

// Tells the events from nextEvent_ up to `frame`, in order. Without a frame listener they are
// passed over silently and are not told later.
bool ArmatureAnimation::fireEventsUpTo(double frame) {
    const auto& events = movement_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame + kArmatureEpsilon) {
        // Moved on before the listener runs, so that after a pause the same event is not told
        // again.
        const FrameEventData& e = events[nextEvent_++];
        if (!frameListener_) continue;
        // The playhead stands at the event while it is told, so that a
        // pause holds the pose of that very frame.
        frame_ = e.frame;
        const uint64_t generation = generation_;
        const bool running = armature_.isRunning();
        const std::string name = e.name;
        const int origin = e.frame;
        frameListener_(armature_.getBone(e.bone), name, origin, int(std::floor(frame + kArmatureEpsilon)));
        if (generation != generation_ || (running && !armature_.isRunning())) return false;
        if (paused_) {
            pose();
            return false;
        }
    }
    return true;
}

void ArmatureAnimation::update(double dt) {
    if (!movement_ || paused_ || complete_) return;
    const ArmatureData* data = armature_.getArmatureData();
    if (!data) return;
    Node::Ptr keep = armature_.shared_from_this();  // a listener may remove it
    if (startPending_) {
        // Cleared before telling: a listener that pauses does not get the event twice, and one
        // that plays another movement has its new pending flag left alone.
        startPending_ = false;
        if (!tellMovement(MovementEventType::Start)) return;
    }
    double to = frame_ + dt * double(data->fps) * double(speed_);
    const double end = movement_->duration;
    // At 30 frames a second and speed 1, a step of 0.1 s from frame 8 of a looping 10-frame
    // movement reaches 11. Events up to 10 are told, the playhead wraps to 0, the loop event is
    // told, then events up to 1, and it rests at 1. A long step may wrap several times; a duration
    // of at least 1 makes the loop end.
    while (to >= end - kArmatureEpsilon) {
        if (!fireEventsUpTo(end)) return;
        if (!loop_) {
            frame_ = end;
            // Set before the listener is told, and nothing is written after it, so a play called
            // from the listener stands.
            complete_ = true;
            pose();
            tellMovement(MovementEventType::Complete);
            return;
        }
        to = std::max(0.0, to - end);
        frame_ = 0;
        nextEvent_ = 0;
        // Posed before the event, so that the listener finds the bones at the first frame.
        pose();
        if (!tellMovement(MovementEventType::LoopComplete)) return;
    }
    if (!fireEventsUpTo(to)) return;
    frame_ = to;
    pose();
}

// --- Armature ---

Armature::Armature() { setCascadeOpacityEnabled(true); }

Armature::Ptr Armature::create(const std::string& name) { return makeNode<Armature>(name); }

void Armature::init(const std::string& name) {
    name_ = name;
    ArmatureDataPtr data = ArmatureDataManager::shared().getArmatureData(name);
    if (!data) {
        if (!ArmatureDataManager::shared().isKnownBad(name))
            logErrorf("Armature: no armature named \"{}\" is loaded; an empty one stands in", name);
        return;
    }
    data_ = std::move(data);
    skeleton_ = Node::create();
    skeleton_->setCascadeOpacityEnabled(true);
    skeleton_->setCascadeColorEnabled(true);
    Node::addChild(skeleton_);
    for (const BoneData& b : data_->bones) {
        auto bone = std::make_shared<Bone>(b);
        // The parent is found because readArmature accepts only parents listed earlier, and bones_
        // is filled in that same order.
        Node* parent = b.parent.empty() ? skeleton_.get() : getBone(b.parent);
        parent->addChild(bone, b.z);
        bones_.push_back(bone);
    }
    fitToSetupPose();
}

// Measures the union of the visible sprites in the setup pose and takes it as the content size. It
// runs once, from init, so later poses do not change the size. With nothing visible, size and
// anchor stay as they were.
void Armature::fitToSetupPose() {
    bool any = false;
    Rect box;
    for (const Bone::Ptr& bone : bones_) {
        const Sprite& s = bone->getDisplayRenderNode();
        if (!s.isVisible() || s.getContentSize().empty()) continue;
        AffineTransform t = s.nodeToParentTransform();
        // Climbs from the bone to just below the skeleton, whose own position is what the box is
        // about to decide.
        for (const Node* n = bone.get(); n && n != skeleton_.get(); n = n->getParent())
            t = n->nodeToParentTransform().concat(t);
        const Size cs = s.getContentSize();
        const Rect r = t.applyToRect({0, 0, cs.width, cs.height});
        box = any ? box.unionWith(r) : r;
        any = true;
    }
    if (!any) return;
    // A box from (-20, -10) sized 80 by 40 puts the skeleton at (20, 10) and the anchor at (0.25,
    // 0.25).
    skeleton_->setPosition(-box.origin.x, -box.origin.y);
    setContentSize(box.size);
    // Placed by default at the bones' origin, as the editor shows it.
    if (!box.size.empty()) setAnchorPoint({-box.origin.x / box.size.width, -box.origin.y / box.size.height});
}

Bone* Armature::getBone(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const Bone::Ptr& b : bones_)
        if (b->getBoneName() == name) return b.get();
    return nullptr;
}

void Armature::onEnter() {
    // Entering the stage again must not add a second step per frame.
    if (update_.active()) return;
    update_ = scheduleUpdate([this](double dt) { animation_.update(dt); });
}

}  // namespace plat
