#pragma once
// Steps every running action once per frame, target by target in the order
// the targets first got an action. Actions added during a frame start on the
// next one, so a chained action counts its time from the frame that started it.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plat {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& shared();

    void addAction(const std::shared_ptr<Action>& action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    size_t totalRunningActions() const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // Holds a target's actions while it is out of a drawing view, when all
    // of them loop forever (a finite one's end may matter off the screen):
    // a held target costs no update any work. Let go, each of its actions
    // is stepped once by the time it was held (and not paused), so that it
    // goes on where it would have been.
    void holdTarget(const Node* target, bool held);
    void update(double dt);
    // The actions the last update stepped.
    size_t steppedLastUpdate() const { return stepped_; }
    // Forgets every action (tests).
    void removeAllActions();

private:
    struct Entry {
        std::shared_ptr<Action> action;
        bool fresh = false;
        bool removed = false;
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Entry> actions;
        bool paused = false;
        uint64_t seq = 0;
        bool held = false;
        double heldAt = 0, owed = 0;  // on the manager's clock
    };
    using ElementMap = std::unordered_map<const Node*, Element>;
    void stepElement(Element& e, double dt);
    // `sweep`: drops what the catch-up step removed (the element may go).
    void letGo(Element& e, bool sweep);
    void sweepOne(const Node* target);
    // Drops the element's removed entries, and the element once it has none;
    // returns the iterator after it.
    ElementMap::iterator compact(ElementMap::iterator it);

    ElementMap elements_;
    std::map<uint64_t, const Node*> order_;
    uint64_t nextSeq_ = 0;
    bool updating_ = false;
    double clock_ = 0;  // the sum of the updates' dt
    size_t stepped_ = 0;
};

}  // namespace plat
