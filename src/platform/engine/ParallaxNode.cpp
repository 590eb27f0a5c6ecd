/*
 * Places children from a table of ratios and offsets, worked out anew before each visit, so a
 * position set on such a child by hand does not last.
 */
#include "platform/engine/ParallaxNode.h"

#include <algorithm>

namespace plat {

void ParallaxNode::addChild(const Node::Ptr& child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    // Adding a child again replaces its placement instead of leaving two.
    std::erase_if(placements_, [&](const Placement& p) { return p.child == child.get(); });
    placements_.push_back({child.get(), ratio, offset});
    Node::addChild(child, z);
    updatePositions();
}

Vec2 ParallaxNode::accumulatedPosition() const {
    Vec2 sum;
    for (const Node* n = this; n; n = n->getParent()) sum = sum + n->getPosition();
    return sum;
}

void ParallaxNode::updatePositions() const {
    const Vec2 at = accumulatedPosition();
    for (const Node::Ptr& c : getChildren()) {
        auto p = std::find_if(placements_.begin(), placements_.end(),
                              [&](const Placement& pl) { return pl.child == c.get(); });
        // Children added without a ratio keep their own position.
        if (p == placements_.end()) continue;
        // With offset 20, ratio 0.6 and the holder at 100, x is 20 - 40 = -20, which shows at 80.
        c->setPosition(p->offset.x + (p->ratio.x - 1) * at.x, p->offset.y + (p->ratio.y - 1) * at.y);
    }
}

void ParallaxNode::visit(NodeVisitor& v, const AffineTransform& parentToWorld, uint8_t parentOpacity) const {
    updatePositions();
    Node::visit(v, parentToWorld, parentOpacity);
}

}  // namespace plat
