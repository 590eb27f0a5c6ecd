#pragma once
// Render textures: a node tree, or the running scene, drawn once into pixels
// that a sprite then shows. The drawing itself belongs to the renderer, which
// installs a rasterizer; without one (an engine-only program) the texture
// stays clear and one log line says so.
//
// As on a GPU render target, the texture's rows run from the bottom: the
// render texture's own sprite is flipped vertically, and a sprite made from
// its texture shows the picture upside down unless it is flipped too.
#include <memory>

#include "platform/engine/Image.h"
#include "platform/engine/Sprite.h"

namespace plat {

class NodeRasterizer {
public:
    virtual ~NodeRasterizer() = default;
    // Draws `root` and its subtree over `canvas` (rows from the top), with
    // `rootToCanvas` mapping the root's parent space to canvas pixels (y up,
    // origin at the canvas's lower-left corner).
    virtual void rasterize(const Node& root, const AffineTransform& rootToCanvas, Image& canvas) = 0;
};
void setNodeRasterizer(std::shared_ptr<NodeRasterizer> rasterizer);
NodeRasterizer* nodeRasterizer();

class RenderTexture : public Node {
public:
    using Ptr = std::shared_ptr<RenderTexture>;
    // Width and height in pixels, one a design point.
    static Ptr create(int width, int height);

    void clear(Color color);
    // Draws the node and its subtree over what the texture holds, placed by
    // the node's own position, anchor, scale and rotation, as if the texture
    // were its parent.
    void drawNode(const Node& node);
    // Draws the running scene, one design point a pixel.
    void drawScene();

    const TexturePtr& getTexture() const { return texture_; }
    // The sprite that shows the texture (a child of this node, at its centre).
    Sprite& getSprite() const { return *sprite_; }
    // The picture as drawn, rows from the top.
    const Image& getCanvas() const { return canvas_; }

private:
    void publish();
    Image canvas_;
    TexturePtr texture_;
    Sprite::Ptr sprite_;
};

}  // namespace plat
