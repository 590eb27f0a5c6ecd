/*
 * Keeps the picture in a canvas whose rows run from the top, and after each clear or draw copies
 * it, rows reversed, into the texture that the child sprite shows. The drawing goes through one
 * rasterizer slot for the whole program, looked up at each draw, so one installed later also
 * serves existing render textures. Drawing adds to the canvas; clear is what wipes it.
 */
#include "platform/engine/RenderTexture.h"

#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace plat {

namespace {
std::shared_ptr<NodeRasterizer>& installed() {
    static std::shared_ptr<NodeRasterizer> r;
    return r;
}

NodeRasterizer* rasterizerOrLog() {
    NodeRasterizer* r = installed().get();
    // The flag lasts for the run, so drawing again without a rasterizer logs nothing more.
    static bool told = false;
    if (!r && !told) {
        told = true;
        logError("RenderTexture: no renderer draws into textures in this program; render textures stay clear");
    }
    return r;
}
}  // namespace

void setNodeRasterizer(std::shared_ptr<NodeRasterizer> rasterizer) { installed() = std::move(rasterizer); }
NodeRasterizer* nodeRasterizer() { return installed().get(); }

RenderTexture::Ptr RenderTexture::create(int width, int height) {
    static uint64_t counter = 0;
    auto rt = std::make_shared<RenderTexture>();
    rt->canvas_ = Image(width, height);
    rt->texture_ = std::make_shared<Texture>();
    // The counter keeps keys distinct; the sprite takes this key as its image name.
    rt->texture_->key = "<render texture " + std::to_string(++counter) + ">";
    rt->texture_->size = Size(float(rt->canvas_.width), float(rt->canvas_.height));
    rt->setContentSize(rt->texture_->size);
    rt->setAnchorPoint({0.5f, 0.5f});
    rt->publish();
    rt->sprite_ = Sprite::create();
    rt->sprite_->setTexture(rt->texture_);
    rt->sprite_->setFlippedY(true);
    rt->sprite_->setPosition(rt->texture_->size.width / 2, rt->texture_->size.height / 2);
    rt->addChild(rt->sprite_);
    return rt;
}

void RenderTexture::publish() {
    // A new image replaces the old one, so a holder of the earlier pixels keeps that picture
    // unchanged.
    auto flipped = std::make_shared<Image>(canvas_);
    flipped->flipRows();
    texture_->pixels = std::move(flipped);
}

void RenderTexture::clear(Color color) {
    canvas_.fill(color);
    publish();
}

void RenderTexture::drawNode(const Node& node) {
    if (NodeRasterizer* r = rasterizerOrLog()) r->rasterize(node, AffineTransform::identity(), canvas_);
    publish();
}

void RenderTexture::drawScene() {
    if (const Scene* scene = Director::shared().getRunningScene())
        if (NodeRasterizer* r = rasterizerOrLog()) r->rasterize(*scene, AffineTransform::identity(), canvas_);
    publish();
}

}  // namespace plat
