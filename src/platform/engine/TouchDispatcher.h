#pragma once
// Touch dispatch, from the top of the draw order down. A touch-enabled node
// under the point is offered the touch (its ancestors' capture handlers may
// keep it away); a node that claims it receives the touch's later events. A
// claiming node that swallows ends the search; one that does not lets the
// nodes below be offered the touch as well. Each capture handler runs once
// per event, however many nodes under it are offered the event.
//
// A container (scroll, list or table view) can take over a touch that one of
// its descendants claimed: on each move the claimer's ancestors are asked,
// nearest first, whether they take it (Node::takesOverTouch). The first that
// does gets the touch from then on (Began at the start point, then the
// move); the claimers inside it get Cancelled. A touch is taken over once.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Node.h"

namespace plat {

class TouchDispatcher {
public:
    using BeganObserver = std::function<void(const Touch&)>;
    using ObserverId = uint64_t;

    void began(Node* root, int id, Vec2 point);
    void moved(int id, Vec2 point);
    void ended(int id, Vec2 point);
    void cancelled(int id, Vec2 point);
    // Nodes that hold the touch now (tests).
    std::vector<Node*> claimersOf(int id) const;
    size_t activeTouches() const { return touches_.size(); }
    void reset() { touches_.clear(); }

    // Told of every touch that begins, before any node is offered it (an edit
    // box ends its editing on a touch outside it). An observer may remove
    // itself while it is told.
    ObserverId observeBegan(BeganObserver observer);
    void removeObserver(ObserverId id);

private:
    struct Claimer {
        std::weak_ptr<Node> node;
        // Took the touch over at the move being delivered: that move runs
        // from the start point.
        bool joinedNow = false;
    };
    struct TouchState {
        Touch touch;
        std::vector<Claimer> claimers;
        bool takenOver = false;
    };
    void deliver(int id, Vec2 point, TouchPhase phase);
    void offerTakeover(TouchState& state);
    bool holdsAnyTouch(const Node* n) const;

    std::map<int, TouchState> touches_;
    std::vector<std::pair<ObserverId, BeganObserver>> observers_;
    ObserverId lastObserver_ = 0;
};

// Hit test for the dispatcher: visible, inside every clipping ancestor and
// inside the node's own hit area.
bool touchReaches(const Node& node, Vec2 world);

}  // namespace plat
