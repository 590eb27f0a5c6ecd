/*
 * Turns a finger's begin, move, end and cancel events into onTouch calls on scene nodes. A begin
 * walks the visible tree, tries the candidates from the last drawn to the first and stores those
 * that claim it in touches_ under the finger's id. Later events look that entry up and share one
 * delivery routine, which updates the touch, lets an ancestor take over a move and then calls the
 * claimers. Claimers are weak pointers locked at each event, so a node destroyed in between drops
 * out. A touch nobody claimed has no entry, and its later events do nothing.
 */
#include "platform/engine/TouchDispatcher.h"

#include <algorithm>

namespace plat {

namespace {
// Appends in draw order: children below zero, the node, then the other children. The first loop
// stops at the first child not below zero, so it relies on children sorted by z-order: -1, 0, 2
// gives -1, the node, 0, 2. A hidden node leaves out its whole subtree.
void collectTouchable(const Node::Ptr& n, std::vector<Node::Ptr>& out) {
    if (!n->isVisible()) return;
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectTouchable(kids[i], out);
    if (n->isTouchEnabled()) out.push_back(n);
    for (; i < kids.size(); ++i) collectTouchable(kids[i], out);
}

// The capture handlers of one event: each node's handler is asked once, and
// its answer serves every node beneath it that the event reaches.
class CaptureRound {
public:
    CaptureRound(const Touch& t, TouchPhase phase) : touch_(t), phase_(phase) {}

    // The ancestors of `n`, from the root down to its parent, are all asked
    // (even after one keeps the event); false when one keeps it.
    bool letsThrough(const Node& n) { return downTo(n.getParent()); }

private:
    bool downTo(Node* p) {
        if (!p) return true;
        const bool above = downTo(p->getParent());
        // ask() stands left of && so that it runs even when a node above has already kept the
        // event.
        return ask(*p) && above;
    }
    bool ask(Node& p) {
        if (!p.hasCaptureHandler()) return true;
        for (const auto& [node, answer] : answers_)
            if (node == &p) return answer;
        const bool answer = p.captureTouch(touch_, phase_);
        answers_.emplace_back(&p, answer);
        return answer;
    }

    const Touch& touch_;
    TouchPhase phase_;
    std::vector<std::pair<const Node*, bool>> answers_;
};

bool isInside(const Node* n, const Node* ancestor) {
    for (; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}
}  // namespace

bool touchReaches(const Node& node, Vec2 world) {
    if (!node.isEffectivelyVisible()) return false;
    // Each clip rectangle is in its ancestor's own space, so it is brought to world space before
    // the test.
    for (const Node* p = node.getParent(); p; p = p->getParent())
        if (const Rect* clip = p->clipRect())
            if (!p->nodeToWorldTransform().applyToRect(*clip).containsPoint(world)) return false;
    return node.hitTest(world);
}

bool TouchDispatcher::holdsAnyTouch(const Node* n) const {
    for (auto& [id, state] : touches_)
        for (auto& c : state.claimers)
            if (c.node.lock().get() == n) return true;
    return false;
}

TouchDispatcher::ObserverId TouchDispatcher::observeBegan(BeganObserver observer) {
    // Ids start at 1, so 0 matches no observer and is harmless to pass to removeObserver().
    if (!observer) return 0;
    observers_.emplace_back(++lastObserver_, std::move(observer));
    return lastObserver_;
}

void TouchDispatcher::removeObserver(ObserverId id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void TouchDispatcher::began(Node* root, int id, Vec2 point) {
    // An id that is still held begins anew: its old claimers get Cancelled first, so none is left
    // waiting for an end.
    if (touches_.count(id)) cancelled(id, point);
    if (!root) return;
    Node::Ptr rootPtr = root->weak_from_this().lock();
    if (!rootPtr) return;
    TouchState state;
    state.touch = Touch{id, point, point, point};
    if (!observers_.empty()) {
        // The loop runs over a copy because an observer may change the list. The look into the
        // live list skips one that an earlier observer has just removed.
        const auto observers = observers_;
        for (const auto& [oid, observer] : observers)
            if (std::any_of(observers_.begin(), observers_.end(),
                            [oid = oid](const auto& o) { return o.first == oid; }))
                observer(state.touch);
    }
    std::vector<Node::Ptr> candidates;
    collectTouchable(rootPtr, candidates);
    CaptureRound capture(state.touch, TouchPhase::Began);
    // The candidates are strong pointers, so a handler that alters the tree cannot destroy one
    // during the loop. It can stop or disable one, which is why the state is tested again here.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        Node& n = **it;
        if (!n.isRunning() || !n.isTouchEnabled() || !touchReaches(n, point)) continue;
        if (!n.isMultiTouchEnabled() && holdsAnyTouch(&n)) continue;
        if (!capture.letsThrough(n)) continue;
        if (!n.onTouch(state.touch, TouchPhase::Began)) continue;
        state.claimers.push_back({*it});
        if (n.isSwallowTouches()) break;
    }
    if (!state.claimers.empty()) touches_[id] = std::move(state);
}

void TouchDispatcher::offerTakeover(TouchState& state) {
    Node::Ptr taker;
    for (auto& c : state.claimers) {
        Node::Ptr n = c.node.lock();
        if (!n || !n->isRunning()) continue;
        for (Node* p = n->getParent(); p && !taker; p = p->getParent())
            if (p->isTouchEnabled() && p->isRunning() && p->takesOverTouch(state.touch))
                taker = p->weak_from_this().lock();
        if (taker) break;
    }
    if (!taker) return;
    // Set before the taker answers its Began, so the ancestors are not asked again even if it
    // declines.
    state.takenOver = true;
    // The claimers inside the taker let go; those elsewhere keep the touch.
    std::vector<Node::Ptr> released;
    bool takerHolds = false;
    std::erase_if(state.claimers, [&](const Claimer& c) {
        Node::Ptr n = c.node.lock();
        if (n == taker) takerHolds = true;
        if (!n || n == taker || !isInside(n.get(), taker.get())) return false;
        released.push_back(n);
        return true;
    });
    // Cancelled goes out after the erase is complete, so no handler runs while the claimers are
    // being rearranged.
    for (auto& n : released)
        if (n->isRunning()) n->onTouch(state.touch, TouchPhase::Cancelled);
    // A taker that had claimed the touch itself has had its Began and gets the move like any other
    // claimer.
    if (takerHolds || !taker->isRunning()) return;
    Touch start = state.touch;
    start.location = start.previous = start.start;
    if (taker->onTouch(start, TouchPhase::Began)) state.claimers.push_back({taker, true});
}

void TouchDispatcher::deliver(int id, Vec2 point, TouchPhase phase) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    TouchState& state = found->second;
    state.touch.previous = state.touch.location;
    state.touch.location = point;
    if (phase == TouchPhase::Moved && !state.takenOver) offerTakeover(state);
    const Touch t = state.touch;
    // Handlers may begin or cancel touches, so the loop uses copies. The copy also keeps
    // joinedNow, which the next line clears for later moves. After the erase below, state and
    // found must not be used.
    auto claimers = state.claimers;
    for (auto& c : state.claimers) c.joinedNow = false;
    if (phase != TouchPhase::Moved) touches_.erase(found);
    CaptureRound capture(t, phase);
    for (auto& c : claimers) {
        Node::Ptr n = c.node.lock();
        if (!n || !n->isRunning()) continue;
        const bool pass = capture.letsThrough(*n);
        // A capture handler can hold back a move, but Ended and Cancelled reach the claimer
        // whatever the answer, so that it can finish.
        if (phase == TouchPhase::Moved && !pass) continue;
        // With a start at (10,10) and a takeover at (10,40), the taker has had Began at (10,10)
        // and now gets a move from (10,10) to (10,40), with no distance lost.
        if (c.joinedNow) {
            Touch fromStart = t;
            fromStart.previous = t.start;
            n->onTouch(fromStart, phase);
        } else {
            n->onTouch(t, phase);
        }
    }
}

void TouchDispatcher::moved(int id, Vec2 point) { deliver(id, point, TouchPhase::Moved); }
void TouchDispatcher::ended(int id, Vec2 point) { deliver(id, point, TouchPhase::Ended); }
void TouchDispatcher::cancelled(int id, Vec2 point) { deliver(id, point, TouchPhase::Cancelled); }

std::vector<Node*> TouchDispatcher::claimersOf(int id) const {
    std::vector<Node*> out;
    auto found = touches_.find(id);
    if (found == touches_.end()) return out;
    for (auto& c : found->second.claimers)
        if (auto n = c.node.lock()) out.push_back(n.get());
    return out;
}

}  // namespace plat
