#include "platform/engine/TouchDispatcher.h"

#include <algorithm>

namespace plat {

namespace {
void collectTouchable(const Node::Ptr& n, std::vector<Node::Ptr>& out) {
    if (!n->isVisible()) return;
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectTouchable(kids[i], out);
    if (n->isTouchEnabled()) out.push_back(n);
    for (; i < kids.size(); ++i) collectTouchable(kids[i], out);
}

// Offers the event to `p` and its ancestors, from the root down, every one
// of them even after one keeps it; false when one keeps it. Recursing up the
// chain gives the root-first order without gathering the chain first.
bool captureDownTo(Node* p, const Touch& t, TouchPhase phase) {
    if (!p) return true;
    bool pass = captureDownTo(p->getParent(), t, phase);
    if (p->hasCaptureHandler() && !p->captureTouch(t, phase)) pass = false;
    return pass;
}

// Ancestors from the root down to the parent; false when one keeps the event.
bool ancestorsLetThrough(const Node& n, const Touch& t, TouchPhase phase) {
    return captureDownTo(n.getParent(), t, phase);
}
}  // namespace

bool touchReaches(const Node& node, Vec2 world) {
    if (!node.isEffectivelyVisible()) return false;
    for (const Node* p = node.getParent(); p; p = p->getParent())
        if (const Rect* clip = p->clipRect())
            if (!p->nodeToWorldTransform().applyToRect(*clip).containsPoint(world)) return false;
    return node.hitTest(world);
}

bool TouchDispatcher::holdsAnyTouch(const Node* n) const {
    for (auto& [id, state] : touches_)
        for (auto& w : state.claimers)
            if (w.lock().get() == n) return true;
    return false;
}

void TouchDispatcher::began(Node* root, int id, Vec2 point) {
    if (touches_.count(id)) cancelled(id, point);
    if (!root) return;
    Node::Ptr rootPtr = root->weak_from_this().lock();
    if (!rootPtr) return;
    std::vector<Node::Ptr> candidates;
    collectTouchable(rootPtr, candidates);
    TouchState state;
    state.touch = Touch{id, point, point, point};
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        Node& n = **it;
        if (!n.isRunning() || !n.isTouchEnabled() || !touchReaches(n, point)) continue;
        if (!n.isMultiTouchEnabled() && holdsAnyTouch(&n)) continue;
        if (!ancestorsLetThrough(n, state.touch, TouchPhase::Began)) continue;
        if (!n.onTouch(state.touch, TouchPhase::Began)) continue;
        state.claimers.push_back(*it);
        if (n.isSwallowTouches()) break;
    }
    if (!state.claimers.empty()) touches_[id] = std::move(state);
}

void TouchDispatcher::deliver(int id, Vec2 point, TouchPhase phase) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Touch t = found->second.touch;
    t.previous = t.location;
    t.location = point;
    found->second.touch = t;
    auto claimers = found->second.claimers;
    if (phase != TouchPhase::Moved) touches_.erase(found);
    for (auto& w : claimers) {
        Node::Ptr n = w.lock();
        if (!n || !n->isRunning()) continue;
        const bool pass = ancestorsLetThrough(*n, t, phase);
        if (phase == TouchPhase::Moved && !pass) continue;
        n->onTouch(t, phase);
    }
}

void TouchDispatcher::moved(int id, Vec2 point) { deliver(id, point, TouchPhase::Moved); }
void TouchDispatcher::ended(int id, Vec2 point) { deliver(id, point, TouchPhase::Ended); }
void TouchDispatcher::cancelled(int id, Vec2 point) { deliver(id, point, TouchPhase::Cancelled); }

std::vector<Node*> TouchDispatcher::claimersOf(int id) const {
    std::vector<Node*> out;
    auto found = touches_.find(id);
    if (found == touches_.end()) return out;
    for (auto& w : found->second.claimers)
        if (auto n = w.lock()) out.push_back(n.get());
    return out;
}

}  // namespace plat
