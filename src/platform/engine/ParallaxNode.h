#pragma once
// A parallax holder: each child stands at its offset plus (ratio - 1) times
// the holder's accumulated position (its own position plus those of all its
// ancestors, scales ignored), so that a child of ratio 0.6 moves on screen
// at 0.6 of the speed of what holds the holder. Positions are brought up to
// date before each visit and on updatePositions().
#include <memory>
#include <vector>

#include "platform/engine/Node.h"

namespace plat {

class ParallaxNode : public Node {
public:
    using Ptr = std::shared_ptr<ParallaxNode>;
    static Ptr create() { return std::make_shared<ParallaxNode>(); }

    using Node::addChild;
    void addChild(const Node::Ptr& child, int localZOrder, Vec2 ratio, Vec2 offset);
    // The position the holder's children are placed from.
    Vec2 accumulatedPosition() const;
    void updatePositions() const;

    using Node::visit;
    void visit(NodeVisitor& visitor, const AffineTransform& parentToWorld, uint8_t parentOpacity) const override;

private:
    struct Placement {
        const Node* child;
        Vec2 ratio, offset;
    };
    std::vector<Placement> placements_;
};

}  // namespace plat
