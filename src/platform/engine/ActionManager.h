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
    void update(double dt);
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
    };
    using ElementMap = std::unordered_map<const Node*, Element>;
    void stepElement(Element& e, double dt);
    void sweepOne(const Node* target);
    // Drops the element's removed entries, and the element once it has none;
    // returns the iterator after it.
    ElementMap::iterator compact(ElementMap::iterator it);

    ElementMap elements_;
    std::map<uint64_t, const Node*> order_;
    uint64_t nextSeq_ = 0;
    bool updating_ = false;
};

}  // namespace plat
