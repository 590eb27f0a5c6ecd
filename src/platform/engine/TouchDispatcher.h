#pragma once
// Touch dispatch, from the top of the draw order down. A touch-enabled node
// under the point is offered the touch (its ancestors' capture handlers may
// keep it away); a node that claims it receives the touch's later events. A
// claiming node that swallows ends the search; one that does not lets the
// nodes below be offered the touch as well.
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Node.h"

namespace plat {

class TouchDispatcher {
public:
    void began(Node* root, int id, Vec2 point);
    void moved(int id, Vec2 point);
    void ended(int id, Vec2 point);
    void cancelled(int id, Vec2 point);
    // Nodes that hold the touch now (tests).
    std::vector<Node*> claimersOf(int id) const;
    size_t activeTouches() const { return touches_.size(); }
    void reset() { touches_.clear(); }

private:
    struct TouchState {
        Touch touch;
        std::vector<std::weak_ptr<Node>> claimers;
    };
    void deliver(int id, Vec2 point, TouchPhase phase);
    bool holdsAnyTouch(const Node* n) const;

    std::map<int, TouchState> touches_;
};

// Hit test for the dispatcher: visible, inside every clipping ancestor and
// inside the node's own hit area.
bool touchReaches(const Node& node, Vec2 world);

}  // namespace plat
