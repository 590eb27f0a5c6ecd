/*
 * Keeps the scene tree sorted by z order and arrival, and passes life-cycle steps, transforms,
 * opacity and drawing down through it. Parents own their children through shared pointers, while
 * parent_ is a plain back pointer, cleared on detach and in the destructor. Actions and timers are
 * registered with the shared ActionManager and scheduler under the node's pointer, so entering,
 * leaving, cleanup and destruction must each be passed on to both. World transforms and displayed
 * colours are worked out afresh from the ancestors on request.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/Action.h"
#include "platform/engine/ActionManager.h"

namespace plat {

namespace {
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
bool drawsBefore(const Node::Ptr& a, int z, uint64_t arrival) {
    return a->getLocalZOrder() < z || (a->getLocalZOrder() == z && a->getOrderOfArrival() < arrival);
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere outlives this node, so its back pointer must not dangle.
    for (auto& c : children_) c->parent_ = nullptr;
    ActionManager::shared().removeAllActionsFromTarget(this);
    sharedScheduler().unscheduleAllFor(this);
}

// --- tree ---

void Node::addChild(const Ptr& child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(const Ptr& child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::addChild(const Ptr& child, int z, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, z);
}

void Node::addChild(const Ptr& child, int z) {
    if (!child || child.get() == this) return;
    // Detaching without cleanup lets a node change parents with its actions, timers and owned
    // subscriptions intact. It must come before the insertion, since a node has a single parent_.
    if (child->parent_) child->removeFromParent(false);
    insertChild(child, z);
    child->parent_ = this;
    // Under a parent off stage nothing enters yet; the parent's own enterTree reaches the child
    // later.
    if (running_) child->enterTree();
}

void Node::insertChild(const Ptr& child, int z) {
    child->localZ_ = z;
    child->arrival_ = nextArrival();
    // The binary search relies on children_ being sorted at all times. The new arrival number is
    // the highest so far, so the child lands after its equals: z 0 put among z values -1, 0, 0, 5
    // goes to index 3.
    auto at = std::partition_point(children_.begin(), children_.end(),
                                   [&](const Ptr& c) { return drawsBefore(c, z, child->arrival_); });
    children_.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZ_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const Ptr& c) { return c.get() == this; });
    // This copy keeps the node alive between the erase and the insertion. Setting even the same z
    // gives a new arrival, which moves the node in front of its equals without any exit or enter.
    Ptr self = *it;
    siblings.erase(it);
    parent_->insertChild(self, z);
}

void Node::detachChild(size_t index, bool cleanup) {
    Ptr child = children_[index];  // keeps it alive through its exit
    if (running_) child->exitTree();
    if (cleanup) child->cleanupTree();
    // The exit and cleanup hooks may have changed children_, so the index can be stale and the
    // child is looked up again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return detachChild(i, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node::Ptr Node::childPtr(const Node* child) const {
    for (auto& c : children_)
        if (c.get() == child) return c;
    return nullptr;
}

bool Node::enumerate(const std::function<bool(Node&)>& visitFn) {
    if (!visitFn(*this)) return false;
    // The copy keeps the children alive and the loop valid when the callback adds or removes
    // nodes; a child removed meanwhile is still visited.
    auto kids = children_;
    for (auto& c : kids)
        if (!c->enumerate(visitFn)) return false;
    return true;
}

Node* Node::findDescendantByName(const std::string& name) {
    Node* found = nullptr;
    enumerate([&](Node& n) {
        if (n.name_ != name) return true;
        found = &n;
        return false;
    });
    return found;
}

Node* Node::findDescendantByTag(int tag) {
    Node* found = nullptr;
    enumerate([&](Node& n) {
        if (n.tag_ != tag) return true;
        found = &n;
        return false;
    });
    return found;
}

// --- look ---

bool Node::isEffectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    float o = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if one above it does.
    // Rounding comes once, at the end: 128 under a cascading parent of 128 gives 64.25, shown as
    // 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255.0f;
    return static_cast<uint8_t>(std::lround(o));
}

Color Node::getDisplayedColor() const {
    float r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0f;
        g = g * p->color_.g / 255.0f;
        b = b * p->color_.b / 255.0f;
    }
    return {uint8_t(std::lround(r)), uint8_t(std::lround(g)), uint8_t(std::lround(b))};
}

// --- transforms ---

AffineTransform Node::nodeToParentTransform() const {
    // Rotation counts clockwise, the matrix counter-clockwise, hence the minus sign: at 90 degrees
    // the point (1, 0) goes to (0, -1).
    const float rad = -rotation_ * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = position_;
    // Moving the position by the scaled anchor cancels the anchor offset below, so an unrotated
    // node has its lower-left corner at position_. Rotation still turns about the anchor.
    if (ignoreAnchor_) pos = pos + Vec2(ap.x * scaleX_, ap.y * scaleY_);
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // The anchor lands on the position.
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    // For size 100 by 50, anchor (0.5, 0.5), scale 2, no rotation and position (300, 200), tx is
    // 300 - 2 * 50 = 200 and ty is 200 - 2 * 25 = 150.
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const { return nodeToParentTransform().applyToRect({0, 0, size_.width, size_.height}); }

Rect Node::getCascadeBoundingBox() const {
    Rect box = nodeToWorldTransform().applyToRect({0, 0, size_.width, size_.height});
    for (auto& c : children_)
        if (c->visible_) box = box.unionWith(c->getCascadeBoundingBox());
    return box;
}

// --- life cycle ---

namespace {
// Out of line: most nodes have no listener, and their life-cycle steps stay
// a test of one pointer.
[[gnu::noinline]] void dispatchNodeEvent(ListenerList<Node::NodeEventHandler>& listeners, NodeEvent e) {
    listeners.dispatch([e](ListenerList<Node::NodeEventHandler>::Entry& entry) {
        entry.fn(e);
        return true;
    });
}
}  // namespace

void Node::emit(NodeEvent e) {
    if (nodeEventListeners_) [[unlikely]]
        dispatchNodeEvent(*nodeEventListeners_, e);
}

Subscription Node::addNodeEventListener(NodeEventHandler h) {
    if (!nodeEventListeners_) nodeEventListeners_ = std::make_unique<ListenerList<NodeEventHandler>>();
    return nodeEventListeners_->add(++nodeEventHandleIndex_, std::move(h));
}

void Node::enterTree() {
    // Set before the hooks, so that a child added in onEnter enters at once through addChild.
    running_ = true;
    resumeActionsAndTimers();
    onEnter();
    emit(NodeEvent::Enter);
    auto kids = children_;
    // A hook may have removed a kid or already brought it on stage; the two tests skip both cases,
    // so no kid enters twice. The transition-finish step waits until the whole subtree has
    // entered.
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->enterTree();
    onEnterTransitionFinish();
    emit(NodeEvent::EnterTransitionFinish);
}

void Node::exitTree() {
    // Off the stage no view holds it: its own pause takes over.
    if (held_) holdOwn(false);
    boxOut_ = false;
    onExitTransitionStart();
    emit(NodeEvent::ExitTransitionStart);
    pauseActionsAndTimers();
    // Cleared before onExit, so a child added from there on does not enter a tree that is leaving.
    running_ = false;
    onExit();
    emit(NodeEvent::Exit);
    auto kids = children_;
    for (auto& c : kids)
        if (c->running_) c->exitTree();
}

void Node::cleanupTree() {
    stopAllActions();
    unscheduleAll();
    onCleanup();
    emit(NodeEvent::Cleanup);
    // Cleared only after the Cleanup event, or listeners whose subscriptions the node owns would
    // never hear it.
    owned_.clear();
    auto kids = children_;
    for (auto& c : kids) c->cleanupTree();
}

// --- draw order ---

void Node::visit(NodeVisitor& v) const {
    // Lets a visit start in the middle of the tree with the transform and opacity the node would
    // get from its parent.
    AffineTransform parentToWorld = parent_ ? parent_->nodeToWorldTransform() : AffineTransform::identity();
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->getDisplayedOpacity();
    visit(v, parentToWorld, parentOpacity);
}

void Node::visit(NodeVisitor& v, const AffineTransform& parentToWorld, uint8_t parentOpacity) const {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    if (const Rect* box = visitBox()) {
        const bool out = v.outOfView(toWorld.applyToRect(*box));
        // Holding changes only when the box crosses the edge of the view, and only for visitors
        // that ask for it; another visitor skips the subtree but leaves its animations alone.
        if (out != boxOut_ && v.holdsOutOfView()) holdOutOfView(out);
        if (out) return;
    }
    // Whole-number division drops the fraction: 200 under a passed 127 gives 99, where
    // getDisplayedOpacity rounds to 100.
    const uint8_t shown = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    const uint8_t passed = cascadeOpacity_ ? shown : 255;
    const Rect* clip = clipRect();
    if (clip) v.pushClip(toWorld.applyToRect(*clip));
    size_t i = 0;
    // Sorting puts the negative z values first, so one index serves both loops, with the node
    // drawn between them.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(v, toWorld, passed);
    draw(v, toWorld, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(v, toWorld, passed);
    if (clip) v.popClip();
}

void Node::holdOwn(bool held) const {
    held_ = held;
    ActionManager::shared().holdTarget(this, held);
    sharedScheduler().holdUpdatesFor(this, held);
}

void Node::holdOutOfView(bool held) const {
    boxOut_ = held;
    std::vector<const Node*> todo{this};
    while (!todo.empty()) {
        const Node* n = todo.back();
        todo.pop_back();
        // Let go, inner boxes are checked afresh at their next visit.
        if (n != this && !held) n->boxOut_ = false;
        // Inner nodes may already be held by a box of their own, so only a real change is passed
        // on.
        if (n->held_ != held) n->holdOwn(held);
        for (const auto& c : n->children_) todo.push_back(c.get());
    }
}

void Node::draw(NodeVisitor& v, const AffineTransform& toWorld, uint8_t opacity) const {
    v.drawNode(*this, toWorld, opacity);
}

// --- touch ---

bool Node::hitTest(Vec2 world) const {
    if (hitCascade_) return getCascadeBoundingBox().containsPoint(world);
    // Scaled to nothing (a bubble shrunk away), a node covers no point: the
    // way back from the screen would take every point to its origin.
    const AffineTransform toWorld = nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    Vec2 p = convertToNodeSpace(world);
    return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

bool Node::onTouch(const Touch& t, TouchPhase phase) { return touchHandler_ ? touchHandler_(t, phase) : false; }

// --- actions and timers ---

Action* Node::runAction(const std::shared_ptr<Action>& action) {
    if (!action) return nullptr;
    // An action started off stage is added paused; enterTree resumes it.
    ActionManager::shared().addAction(action, this, !running_);
    return action.get();
}

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* a) { ActionManager::shared().removeAction(a); }
void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return ActionManager::shared().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return ActionManager::shared().numberOfRunningActionsInTarget(this); }

void Node::pauseActionsAndTimers() {
    ActionManager::shared().pauseTarget(this);
    sharedScheduler().pauseAllFor(this);
}

void Node::resumeActionsAndTimers() {
    ActionManager::shared().resumeTarget(this);
    sharedScheduler().resumeAllFor(this);
}

namespace {
// The node outlives the call: its timers end with it, and one may remove it.
template <class Fn>
auto holdingNode(Node* node, Fn fn) {
    return [node, fn = std::move(fn)](auto... args) {
        // The lock is taken per call. A shared pointer kept in the timer would keep the node alive
        // as long as the timer; the plain pointer suffices between calls because the destructor
        // unschedules the node's timers.
        const Node::Ptr hold = node->weak_from_this().lock();  // none for a node no shared_ptr holds
        fn(args...);
    };
}
}  // namespace

Subscription Node::bindTimer(Subscription s) {
    // Registered off stage: waits, paused, for the node to enter.
    if (!running_) sharedScheduler().pauseAllFor(this);
    // The timer was registered while the argument was evaluated, so the pause above covers it too.
    return s;
}

Subscription Node::scheduleUpdate(Scheduler::UpdateFn fn, int priority) {
    return bindTimer(sharedScheduler().scheduleUpdate(holdingNode(this, std::move(fn)), priority, this));
}

Subscription Node::schedule(Scheduler::UpdateFn fn, double interval) {
    return bindTimer(sharedScheduler().schedule(holdingNode(this, std::move(fn)), interval, this));
}

Subscription Node::scheduleOnce(std::function<void()> fn, double delay) {
    return bindTimer(sharedScheduler().performWithDelay(holdingNode(this, std::move(fn)), delay, this));
}

void Node::unscheduleAll() { sharedScheduler().unscheduleAllFor(this); }

}  // namespace plat
