#pragma once
// Stencil clipping: the node's children are drawn only where its stencil (a
// node of its own, drawn with the clipping node's transform but not shown)
// covers, or, inverted, only where it does not. With an alpha threshold
// below 1 only stencil pixels more opaque than it count; at 1 every pixel
// the stencil draws counts.
#include <memory>

#include "platform/engine/Node.h"

namespace plat {

class ClippingNode : public Node {
public:
    using Ptr = std::shared_ptr<ClippingNode>;
    static Ptr create(Node::Ptr stencil = nullptr);

    void setStencil(Node::Ptr stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool on) { inverted_ = on; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float t) { alphaThreshold_ = t; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    using Node::visit;
    void visit(NodeVisitor& visitor, const AffineTransform& parentToWorld, uint8_t parentOpacity) const override;

protected:
    // The stencil's actions run while the clipping node is on stage.
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    Node::Ptr stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace plat
