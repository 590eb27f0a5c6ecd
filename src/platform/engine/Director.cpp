/*
 * Owns the running scene and the one waiting to replace it, and does the frame's work from a
 * single scheduler callback. A scene change asked for in mid-frame waits in next_ until the
 * following mainLoop, so a scene is not torn down under its own callbacks. The resolution part
 * derives scale, design size and viewport together from the frame size, the requested design size
 * and the policy. Keys go through the running scene in reverse draw order.
 */
#include "platform/engine/Director.h"

#include <algorithm>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/FileUtils.h"

namespace plat {

namespace {
// The director's frame work runs before every other per-frame update.
constexpr int kDirectorPriority = -1000;

// Collects in draw order: children with negative z, the node itself, then the rest. The first loop
// stops at the first child with z 0 or more, so it relies on the children being sorted by z.
void collectKeyNodes(const Node::Ptr& n, std::vector<Node::Ptr>& out) {
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectKeyNodes(kids[i], out);
    if (n->hasKeypadHandler()) out.push_back(n);
    for (; i < kids.size(); ++i) collectKeyNodes(kids[i], out);
}
}  // namespace

Scene::Ptr Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() {
    setContentSize(Director::shared().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

Director& Director::shared() {
    static Director director;
    return director;
}

Director::Director() {
    // Made first so that they outlive the director's scene at exit.
    ActionManager::shared();
    FrameLoop::shared();
    registerFrameWork();
}

void Director::registerFrameWork() {
    // A second registration would run mainLoop twice a frame.
    if (frameHandle_.active()) return;
    frameHandle_ = sharedScheduler().scheduleUpdate([this](double dt) { mainLoop(dt); }, kDirectorPriority, this);
}

void Director::runWithScene(const Scene::Ptr& scene) {
    // The two entry points hand over to each other on opposite tests of running_, so the calls
    // cannot go round in circles.
    if (running_) return replaceScene(scene);
    running_ = scene;
    if (running_) running_->enterTree();
}

void Director::replaceScene(const Scene::Ptr& scene) {
    if (!running_) return runWithScene(scene);
    // Asking again for the scene already waiting must not clean it up. A null scene withdraws the
    // waiting one.
    if (next_ == scene) return;
    // A scene superseded before it was shown is never entered; it is
    // cleaned up now, so that its timers, actions and listeners go with it.
    if (Scene::Ptr superseded = std::exchange(next_, scene); superseded && superseded != running_)
        superseded->cleanupTree();
}

void Director::applyPendingScene() {
    if (!next_) return;
    // Both pointers are moved before any scene callback runs. next_ is then empty, so a
    // replaceScene made while the new scene enters is kept for the next frame.
    Scene::Ptr old = std::move(running_);
    running_ = std::move(next_);
    // Touches begun in the old scene are dropped before it leaves.
    touches_.reset();
    if (old) {
        old->exitTree();
        old->cleanupTree();
    }
    running_->enterTree();
}

void Director::endScene() {
    Scene::Ptr old = std::move(running_);
    next_.reset();
    touches_.reset();
    if (old) {
        if (old->isRunning()) old->exitTree();
        old->cleanupTree();
    }
}

void Director::mainLoop(double dt) {
    ++frames_;
    FileUtils::shared().nextFrame();
    // The change comes before the actions, so the leaving scene is cleaned up before this frame's
    // step.
    applyPendingScene();
    ActionManager::shared().update(dt);
}

void Director::visitScene(NodeVisitor& visitor) const {
    if (running_) running_->visit(visitor, AffineTransform::identity(), 255);
}

// --- resolution ---

void Director::setFrameSize(Size frame) {
    // Works from the requested size, not design_, which a fixed-width or fixed-height policy may
    // have altered for the previous frame size.
    frame_ = frame;
    setDesignResolutionSize(designRequested_.width, designRequested_.height, policy_);
}

// For a 640x960 design in a 1280x2400 frame the raw scales are 2 and 2.5. ShowAll takes 2 and
// centres a 1280x1920 viewport at y 240. NoBorder takes 2.5, and its 1600 wide viewport starts at
// x -160, outside the frame. FixedWidth takes 2 and raises the design height to 1200, which fills
// the frame.
void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designRequested_ = Size(width, height);
    design_ = designRequested_;
    policy_ = policy;
    // Keeps the previous scales and viewport, since a zero size would divide by zero.
    if (width <= 0 || height <= 0 || frame_.empty()) return;
    scaleX_ = frame_.width / width;
    scaleY_ = frame_.height / height;
    switch (policy) {
        case ResolutionPolicy::ExactFit:
            break;
        case ResolutionPolicy::NoBorder:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_;
            design_.width = frame_.width / scaleX_;
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY_ = scaleX_;
            design_.height = frame_.height / scaleY_;
            break;
    }
    const float vw = design_.width * scaleX_, vh = design_.height * scaleY_;
    viewport_ = Rect((frame_.width - vw) / 2, (frame_.height - vh) / 2, vw, vh);
    if (running_) running_->setContentSize(design_);
}

Size Director::getVisibleSize() const {
    // Under NoBorder part of the design lies outside the frame. In the 1280x2400 example 512x960
    // of it shows, starting at x 64.
    if (policy_ == ResolutionPolicy::NoBorder) return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    return design_;
}

Vec2 Director::getVisibleOrigin() const {
    if (policy_ != ResolutionPolicy::NoBorder) return {0, 0};
    Size v = getVisibleSize();
    return {(design_.width - v.width) / 2, (design_.height - v.height) / 2};
}

Vec2 Director::frameToDesign(Vec2 p) const {
    // Undoes the viewport offset, then the scale. Points in the borders of ShowAll fall outside
    // the design area.
    return {(p.x - viewport_.origin.x) / scaleX_, (p.y - viewport_.origin.y) / scaleY_};
}

// --- keys and application ---

bool Director::dispatchKey(int code, bool pressed) {
    if (!running_) return false;
    // The list holds shared pointers, so a handler may remove nodes while it is walked; those that
    // have left the stage are skipped by the isRunning test.
    std::vector<Node::Ptr> nodes;
    collectKeyNodes(running_, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((*it)->isRunning() && (*it)->onKey(code, pressed)) return true;
    return false;
}

void Director::applicationDidEnterBackground() { events_.dispatchEvent(AppEnterBackground{}); }
void Director::applicationWillEnterForeground() { events_.dispatchEvent(AppEnterForeground{}); }

void Director::reset() {
    endScene();
    ActionManager::shared().removeAllActions();
    events_.removeAllEventListeners();
    // Set directly, as setFrameSize would first recompute with the old request and policy.
    frame_ = Size(kDesignWidth, kDesignHeight);
    setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::FixedWidth);
    frames_ = 0;
    // The old handle has to go first, because registerFrameWork does nothing while it is active.
    frameHandle_.cancel();
    registerFrameWork();
}

}  // namespace plat
