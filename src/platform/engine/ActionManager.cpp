/*
 * Groups actions by target node and steps them on update, walking order_, a map from a rising
 * sequence number to target, so the stepping order does not depend on the hash map that holds the
 * elements. While updating_ is set, removals only mark entries and additions are flagged fresh;
 * the last pass of update drops the marked ones and clears the flags. Outside an update, a removal
 * sweeps its target at once. A held target leaves order_ but stays in elements_, and clock_
 * measures the time it has to catch up on when it is let go.
 */
#include "platform/engine/ActionManager.h"

#include <algorithm>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

namespace plat {

ActionManager& ActionManager::shared() {
    static ActionManager manager;
    return manager;
}

// `paused` counts only when this call creates the target's element; a target that already has one
// keeps its own state. letGo is told not to sweep here, because a sweep could erase the element
// that the next lines still use.
void ActionManager::addAction(const std::shared_ptr<Action>& action, Node* target, bool paused) {
    auto [it, inserted] = elements_.try_emplace(target);
    Element& e = it->second;
    if (inserted) {
        e.target = target;
        e.paused = paused;
        e.seq = ++nextSeq_;
        order_[e.seq] = target;
    }
    // A new action may end: a held target runs again.
    if (e.held) letGo(e, false);
    // An action added in the middle of an update is fresh, so the running pass skips it even when
    // its target comes later in order_.
    e.actions.push_back({action, updating_, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    auto it = elements_.find(target);
    if (it == elements_.end()) return;
    for (auto& entry : it->second.actions)
        if (entry.action.get() == action && !entry.removed) {
            // Marked and not erased, since stepElement may be walking this very vector.
            entry.removed = true;
            entry.action->stop();
        }
    if (!updating_) sweepOne(target);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end()) return;
    for (auto& entry : it->second.actions)
        if (!entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    if (!updating_) sweepOne(target);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end()) return;
    for (auto& entry : it->second.actions)
        if (!entry.removed && entry.action->getTag() == tag) {
            entry.removed = true;
            entry.action->stop();
            // Only the earliest added match goes; others with the same tag stay.
            break;
        }
    if (!updating_) sweepOne(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = elements_.find(target);
    if (it == elements_.end()) return nullptr;
    for (auto& entry : it->second.actions)
        if (!entry.removed && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = elements_.find(target);
    if (it == elements_.end()) return 0;
    return std::count_if(it->second.actions.begin(), it->second.actions.end(),
                         [](const Entry& e) { return !e.removed; });
}

size_t ActionManager::totalRunningActions() const {
    size_t n = 0;
    for (auto& [target, e] : elements_)
        for (auto& entry : e.actions) n += entry.removed ? 0 : 1;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end()) return;
    Element& e = it->second;
    // Time paused while held is not owed.
    if (e.held && !e.paused) e.owed += clock_ - e.heldAt;
    e.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end()) return;
    Element& e = it->second;
    // Held time counts afresh from here. Held at clock 10, paused at 12, resumed at 15 and let go
    // at 18, a target is owed 2 + 3 = 5 seconds.
    if (e.held && e.paused) e.heldAt = clock_;
    e.paused = false;
}

void ActionManager::holdTarget(const Node* target, bool held) {
    auto it = elements_.find(target);
    if (it == elements_.end() || it->second.held == held) return;
    Element& e = it->second;
    if (!held) return letGo(e, true);
    const bool endless = std::all_of(e.actions.begin(), e.actions.end(), [](const Entry& a) {
        return a.removed || dynamic_cast<const RepeatForever*>(a.action.get()) != nullptr;
    });
    if (!endless) return;
    e.held = true;
    e.heldAt = clock_;
    e.owed = 0;
    // Once out of order_ the target is not visited by update. Its seq is kept, so letGo puts it
    // back in its old place.
    order_.erase(e.seq);
}

void ActionManager::letGo(Element& e, bool sweep) {
    e.held = false;
    order_[e.seq] = e.target;
    const double owed = e.owed + (e.paused ? 0 : clock_ - e.heldAt);
    e.owed = 0;
    if (!(owed > 0) || e.paused) return;
    // As within an update: what the step removes is swept after it.
    const bool outer = !updating_;
    updating_ = true;
    const Node* target = e.target;
    stepElement(e, owed);
    if (!outer) return;
    updating_ = false;
    if (sweep) sweepOne(target);
}

void ActionManager::stepElement(Element& e, double dt) {
    // Keeps the target alive while its actions run, so that an action that
    // removes its own node finishes safely.
    std::shared_ptr<Node> keep = e.target->weak_from_this().lock();
    // Indexed, with the size read anew each turn, because a step may add actions to this vector.
    for (size_t i = 0; i < e.actions.size(); ++i) {
        if (e.paused) return;
        Entry& entry = e.actions[i];
        if (entry.removed || entry.fresh) continue;
        // This copy keeps the action alive through step and stop, whatever happens to its entry.
        std::shared_ptr<Action> action = entry.action;
        ++stepped_;
        action->step(dt);
        Entry& after = e.actions[i];  // the vector may have grown
        // An action removed during its own step was already stopped by that removal, so it is not
        // stopped twice.
        if (!after.removed && action->isDone()) {
            after.removed = true;
            action->stop();
        }
    }
}

void ActionManager::update(double dt) {
    updating_ = true;
    clock_ += dt;
    stepped_ = 0;
    for (auto it = order_.begin(); it != order_.end(); ++it) {
        auto found = elements_.find(it->second);
        // The seq must match too: the same pointer may by now key a newer element, which has its
        // own place in order_.
        if (found == elements_.end() || found->second.seq != it->first) continue;
        Element& e = found->second;
        // A target destroyed earlier in this frame left only removed entries;
        // its pointer must not be touched.
        const bool live = std::any_of(e.actions.begin(), e.actions.end(), [](const Entry& a) { return !a.removed; });
        if (live && !e.paused) stepElement(e, dt);
    }
    updating_ = false;
    // One pass: this frame's additions become steppable, removed ones go.
    for (auto it = elements_.begin(); it != elements_.end();) {
        for (auto& entry : it->second.actions) entry.fresh = false;
        it = compact(it);
    }
}

void ActionManager::sweepOne(const Node* target) {
    auto it = elements_.find(target);
    if (it != elements_.end()) compact(it);
}

ActionManager::ElementMap::iterator ActionManager::compact(ElementMap::iterator it) {
    auto& list = it->second.actions;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }), list.end());
    if (!list.empty()) return std::next(it);
    // The seq is read before the element that holds it is erased.
    order_.erase(it->second.seq);
    return elements_.erase(it);
}

// Clears at once instead of marking, so it belongs outside update, whose loop holds an iterator
// into order_.
void ActionManager::removeAllActions() {
    for (auto& [target, e] : elements_)
        for (auto& entry : e.actions)
            if (!entry.removed) entry.action->stop();
    elements_.clear();
    order_.clear();
}

}  // namespace plat
