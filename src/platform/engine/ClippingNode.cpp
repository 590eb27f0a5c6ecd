/*
 * Brackets the normal drawing of a node with stencil begin and end calls, and passes stage entry,
 * exit and cleanup on to the stencil, which is held apart from the children.
 */
#include "platform/engine/ClippingNode.h"

namespace plat {

ClippingNode::Ptr ClippingNode::create(Node::Ptr stencil) {
    auto c = std::make_shared<ClippingNode>();
    c->setStencil(std::move(stencil));
    return c;
}

void ClippingNode::setStencil(Node::Ptr stencil) {
    // The old stencil leaves the stage before the pointer changes, and the new one enters only if
    // this node is already running; otherwise onEnter brings it in.
    if (stencil_ && stencil_->isRunning()) stencil_->exitTree();
    stencil_ = std::move(stencil);
    if (stencil_ && isRunning()) stencil_->enterTree();
}

void ClippingNode::onEnter() {
    if (stencil_ && !stencil_->isRunning()) stencil_->enterTree();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->exitTree();
}

void ClippingNode::onCleanup() {
    if (stencil_) stencil_->cleanupTree();
}

void ClippingNode::visit(NodeVisitor& v, const AffineTransform& parentToWorld, uint8_t parentOpacity) const {
    // Without a stencil the children are drawn unclipped.
    if (!stencil_ || !isVisible()) return Node::visit(v, parentToWorld, parentOpacity);
    const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    v.beginStencil(*this, toWorld);
    Node::visit(v, parentToWorld, parentOpacity);
    v.endStencil(*this, toWorld);
}

}  // namespace plat
