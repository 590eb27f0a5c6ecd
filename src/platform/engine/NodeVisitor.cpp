// The visitor's members for each node kind, and each kind's draw: a kind
// hands itself to its member, which falls back to drawNode unless the
// visitor draws that kind.
#include "platform/engine/DrawNode.h"
#include "platform/engine/Filter.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TMXTiledMap.h"

namespace plat {

// Last step of the sprite chain. A sprite reaches drawNode with its transform and opacity
// unchanged.
void NodeVisitor::drawSprite(const Sprite& s, const AffineTransform& t, uint8_t o) { drawNode(s, t, o); }
// Goes to drawSprite and not straight to drawNode, so a visitor that draws plain sprites gets
// these too, unless it draws this kind itself.
void NodeVisitor::drawScale9Sprite(const Scale9Sprite& s, const AffineTransform& t, uint8_t o) { drawSprite(s, t, o); }
void NodeVisitor::drawLabel(const Label& l, const AffineTransform& t, uint8_t o) { drawNode(l, t, o); }
// The rectangle and colour stop here: drawNode has no parameters for them, so a visitor that wants
// them has to draw fills itself.
void NodeVisitor::drawFill(const Node& n, const Rect&, Color, const AffineTransform& t, uint8_t o) {
    drawNode(n, t, o);
}
void NodeVisitor::drawGradient(const LayerGradient& g, const AffineTransform& t, uint8_t o) { drawNode(g, t, o); }
void NodeVisitor::drawShapes(const DrawNode& d, const AffineTransform& t, uint8_t o) { drawNode(d, t, o); }
// Falls back through drawSprite, so a visitor that draws sprites but not filters still receives
// the image as a sprite.
void NodeVisitor::drawFilteredSprite(const FilteredSprite& s, const AffineTransform& t, uint8_t o) {
    drawSprite(s, t, o);
}
void NodeVisitor::drawParticles(const ParticleSystem& p, const AffineTransform& t, uint8_t o) { drawNode(p, t, o); }
void NodeVisitor::drawProgressTimer(const ProgressTimer& p, const AffineTransform& t, uint8_t o) { drawNode(p, t, o); }
void NodeVisitor::drawTileLayer(const TMXLayer& l, const AffineTransform& t, uint8_t o) { drawNode(l, t, o); }

// A class that lacks its own draw inherits its base's and reaches the visitor as that kind, so a
// new kind needs both an override here and a visitor member.
void Sprite::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawSprite(*this, t, o); }
void Scale9Sprite::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawScale9Sprite(*this, t, o); }
void Label::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawLabel(*this, t, o); }
void DrawNode::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawShapes(*this, t, o); }
void LayerGradient::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawGradient(*this, t, o); }
void FilteredSprite::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const {
    v.drawFilteredSprite(*this, t, o);
}
void ParticleSystem::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawParticles(*this, t, o); }
void ProgressTimer::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const {
    v.drawProgressTimer(*this, t, o);
}
void TMXLayer::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const { v.drawTileLayer(*this, t, o); }

void LayerColor::draw(NodeVisitor& v, const AffineTransform& t, uint8_t o) const {
    // The rectangle is in the node's own space with its corner at the origin, and t carries it to
    // the world. A content size of 200 by 50 gives Rect(0, 0, 200, 50).
    const Size s = getContentSize();
    v.drawFill(*this, Rect(0, 0, s.width, s.height), getDisplayedColor(), t, o);
}

}  // namespace plat
