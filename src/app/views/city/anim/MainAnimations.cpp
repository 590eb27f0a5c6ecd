/*
 * Plays looping sprite-frame animations on the city ground and inside building views, driven by
 * two tables filled in the constructor. beginLoadAnimations starts a repeating timer on the
 * parent, and each tick turns one ground row into a sprite until the rows run out or the parent is
 * gone. addBuildingAnimationSprite has no timer: it looks up a row by building type and
 * placeholder tag and puts one sprite into the placeholder at once. Both ways build their loop
 * with pass(). The timer's callback holds a plain this, so the destructor stops the timer through
 * onCleanup.
 */
#include "app/views/city/anim/MainAnimations.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace {

using Row = MainAnimations::BuildingRow;

// Takes only the values that differ in most table lines; scale and isReturn keep their defaults
// unless the caller sets them on the returned row.
Row row(std::string pattern, int frames, double frameTime, double delay0 = 0, double delay = 0) {
    Row r;
    r.pattern = std::move(pattern);
    r.frames = frames;
    r.frameTime = frameTime;
    r.delay0 = delay0;
    r.delay = delay;
    return r;
}

// Row "man10" with i = 3 gives "man1003.png": the 10 belongs to the name, the last two digits are
// the frame.
std::string groundFrame(const MainAnimations::GroundRow& r, int i) { return fmt::format("{}{:02d}.png", r.name, i); }

// Builds one round of a loop, leaving out a wait of zero. Tag 1002 of building 20002 waits 0.8 s,
// shows 17 frames of 0.1 s (1.7 s) and waits 0.5 s, so it repeats every 3 s.
plat::FinitePtr pass(const std::vector<std::string>& frames, double frameTime, double before, double after) {
    plat::Animation animation;
    animation.frames = frames;
    animation.delayPerUnit = frameTime;
    std::vector<plat::FinitePtr> parts;
    if (before > 0) parts.push_back(plat::DelayTime::create(before));
    parts.push_back(plat::Animate::create(std::move(animation)));
    if (after > 0) parts.push_back(plat::DelayTime::create(after));
    return plat::Sequence::create(std::move(parts));
}

}  // namespace

MainAnimations::MainAnimations() {
    aniConfig_.push_back({"man10", 11, {340, 1670}, 0.1, 1.5});

    auto add = [this](int64_t type, int tag, Row r) { building_[{type, tag}] = std::move(r); };
    add(20000, 1000, row("20000_ani_0_%02d.png", 8, 0.15));
    add(20001, 1000, row("20001_ani_0_%02d.png", 8, 0.15));
    add(20002, 1000, row("20002_ani_0_%02d.png", 13, 0.1));
    add(20002, 1001, row("20002_ani_1_%02d.png", 4, 0.2, 0, 2.2));
    add(20002, 1002, row("20002_ani_2_%02d.png", 17, 0.1, 0.8, 0.5));
    for (int i = 0; i < 3; ++i) add(20004, 1000 + i, row("20004_ani_" + std::to_string(i) + "_%02d.png", 36, 0.15));
    add(20005, 1000, row("20005_ani_0_%02d.png", 10, 0.15));
    add(20009, 1000, row("20009_ani_0_%02d.png", 8, 0.3));
    for (int i = 0; i < 3; ++i) add(20010, 1000 + i, row("20010_ani_" + std::to_string(i) + "_%02d.png", 8, 0.3));
    add(20012, 1000, row("20012_ani_0_%02d.png", 19, 0.15));
    add(20014, 1000, row("20014_ani_0_%02d.png", 13, 0.15));
    add(20015, 1000, row("20015_ani_0_%02d.png", 4, 0.1));
    add(20017, 1000, row("20017_ani_0_%02d.png", 15, 0.15));
    add(20017, 1001, row("20017_ani_1_%02d.png", 13, 0.15));
    for (int i = 0; i < 2; ++i) add(20018, 1000 + i, row("20018_ani_" + std::to_string(i) + "_%02d.png", 15, 0.15));
    add(20019, 1000, row("20019_ani_0_%02d.png", 35, 0.1));
    add(20019, 1001, row("20019_ani_1_%02d.png", 14, 7.0 / 30.0));
    // Five frames forward and five back at 0.3 s make 3 s of movement, followed by 10 s of rest.
    Row titan = row("20019_ani_2_%02d.png", 5, 0.3, 0, 10);
    titan.isReturn = true;
    add(20019, 1002, titan);
    Row farm = row("21000_ani_0_%02d.png", 14, 0.15);
    farm.scale = 0.7f;
    add(21000, 1000, farm);
    for (int i = 0; i < 2; ++i) add(21001, 1000 + i, row("21001_ani_" + std::to_string(i) + "_%02d.png", 8, 0.15));
    add(21001, 1002, row("21001_ani_2_%02d.png", 4, 0.15));
    add(21002, 1000, row("21002_ani_0_%02d.png", 22, 0.15));
    add(21002, 1001, row("21002_ani_1_%02d.png", 13, 0.15));
    add(21003, 1000, farm);  // the ore mine plays the farm's frames
    for (int i = 0; i < 2; ++i) add(21004, 1000 + i, row("21004_ani_" + std::to_string(i) + "_%02d.png", 4, 0.15));
    add(21004, 1002, row("21004_ani_2_%02d.png", 13, 0.15));
}

MainAnimations::~MainAnimations() { onCleanup(); }

void MainAnimations::beginLoadAnimations(plat::Node& parent) {
    // A timer from an earlier call must go first, or two timers would advance the same index_.
    onCleanup();
    auto& frames = plat::SpriteFrameCache::shared();
    if (!frames.isSheetLoaded(kGroundSheet)) frames.addSpriteFramesWithFile(kGroundSheet);
    parent_ = parent.weak_from_this();
    index_ = 0;
    auto tick = plat::CallFunc::create([this] { this->tick(); });
    // The delay stands before the tick, so the first sprite appears 0.1 s after the start and not
    // within this call.
    timer_ = plat::RepeatForever::create(plat::Sequence::create({plat::DelayTime::create(kGroundTick), tick}));
    parent.runAction(timer_);
}

void MainAnimations::tick() {
    auto parent = parent_.lock();
    // The timer ends one tick after the last row: with a single row, the first tick makes the
    // sprite and the second finds index_ at 1 and cleans up.
    if (!parent || index_ >= aniConfig_.size()) {
        onCleanup();
        return;
    }
    const GroundRow& r = aniConfig_[index_++];
    std::vector<std::string> frames;
    for (int i = 0; i < r.frames; ++i) frames.push_back(groundFrame(r, i));
    auto sprite = plat::Sprite::create("#" + frames.front());
    sprite->setPosition(r.position);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setRotation(0);
    parent->addChild(sprite, kGroundZ, kGroundTag);
    sprite->runAction(plat::RepeatForever::create(pass(frames, r.frameTime, r.pause, 0)));
}

void MainAnimations::onCleanup() {
    if (!timer_) return;
    // The local pointer keeps the action alive during its removal, since tick calls this from
    // inside that very action. With timer_ already empty, loading() is false and a second call
    // returns at once.
    plat::ActionPtr timer = std::move(timer_);
    timer_.reset();
    if (parent_.lock()) plat::ActionManager::shared().removeAction(timer.get());
}

const MainAnimations::BuildingRow* MainAnimations::buildingRow(int64_t buildingType, int tag) const {
    auto it = building_.find({buildingType, tag});
    return it == building_.end() ? nullptr : &it->second;
}

std::vector<std::string> MainAnimations::passFrames(const BuildingRow& r) {
    std::vector<std::string> frames = plat::numberedFrames(r.pattern, 0, r.frames);
    if (r.isReturn) {
        // The reversed names are copied out first, because inserting a vector's own range into
        // itself is not allowed. Frames 0 to 4 become 0 1 2 3 4 4 3 2 1 0, so both end frames show
        // for twice the time when there is no wait between passes.
        const std::vector<std::string> back(frames.rbegin(), frames.rend());
        frames.insert(frames.end(), back.begin(), back.end());
    }
    return frames;
}

bool MainAnimations::addBuildingAnimationSprite(int64_t buildingType, plat::Node& placeholder) const {
    // Hidden before the lookup, so that a type and tag without a row leave the placeholder hidden.
    placeholder.setVisible(false);
    const BuildingRow* r = buildingRow(buildingType, placeholder.getTag());
    if (!r) return false;
    // Filling the same placeholder again replaces its sprite instead of stacking a second one over
    // it.
    placeholder.removeChildByTag(kSpriteTag);
    placeholder.setVisible(true);
    placeholder.setOpacity(0);
    placeholder.setCascadeOpacityEnabled(false);  // the animation itself is drawn
    const std::vector<std::string> frames = passFrames(*r);
    // The result is still true here: the row exists, but the placeholder stays without a sprite.
    // The check also keeps front() from being called on an empty list.
    if (frames.empty()) {
        plat::logWarnf("MainAnimations: the frame pattern {} of building {} names no frame", r->pattern, buildingType);
        return true;
    }
    auto sprite = plat::Sprite::create("#" + frames.front());
    const plat::Size size = placeholder.getContentSize();
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setScale(r->scale);
    placeholder.addChild(sprite, 0, kSpriteTag);
    sprite->runAction(plat::RepeatForever::create(pass(frames, r->frameTime, r->delay0, r->delay)));
    return true;
}

}  // namespace varo
