/*
 * Turns a visited node tree into SDL drawing: the visit calls the draw methods with a node, its
 * transform to world units and its opacity, and toScreen takes the result to target pixels.
 * Upright quads go out at once through SDL's blitters; other shapes gather in vertices_ and
 * indices_ until flush(), so code that changes the clip, a blend mode or the target flushes first.
 * Pictures come from textures_ and text lines from text_; a picture still loading is mostly left
 * for a later frame, a missing one becomes a placeholder. Clips and stencil layers nest on stacks
 * that beginFrame() empties.
 */
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Filter.h"
#include "platform/engine/FontEngine.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Utf8.h"
#include "platform/render/Placeholder.h"
#include "platform/render/Snapshot.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureBytes.h"
#include "platform/render/TextureStore.h"

namespace plat::render {

namespace {

// Thickness of a placeholder's frame and of the overlay's captions, in pixels.
constexpr float kFramePixels = 2;
// Handed to the text renderer as a pixel size, so the overlay's names stay equally large however a
// node is scaled.
constexpr int kOverlayTextPixels = 12;
// Size of the name in a placeholder, in design points.
constexpr float kCaptionSize = 14;
// Size of a bitmap-font label's text when neither its font nor its size is known.
constexpr float kFallbackTextSize = 20;
// Corners of a dot's polygon.
constexpr int kDotSegments = 24;
// How often images of textures the engine dropped are freed.
constexpr uint64_t kPruneFrames = 120;

Rect localBox(Size s) { return Rect(0, 0, s.width, s.height); }

// Mixes each channel on its own, alpha included: 200 towards 100 at t 0.25 gives 175. t has to lie
// between 0 and 1, or the result may not fit a byte.
Color lerp(Color a, Color b, float t) {
    auto f = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (float(y) - float(x)) * t)); };
    return {f(a.r, b.r), f(a.g, b.g), f(a.b, b.b), f(a.a, b.a)};
}

// Every visible node's box and name, for the debug overlay.
class BoundsCollector : public NodeVisitor {
public:
    struct Box {
        Vec2 corners[4];
        std::string name;
    };
    void drawNode(const Node& node, const AffineTransform& t, uint8_t) override {
        const Size s = node.getContentSize();
        if (s.empty()) return;
        // The four corners go round the box from the node's origin and are transformed one by one,
        // so a rotated or skewed node keeps its slanted outline.
        boxes.push_back({{t.apply({0, 0}), t.apply({s.width, 0}), t.apply({s.width, s.height}), t.apply({0, s.height})},
                         node.getName()});
    }
    std::vector<Box> boxes;
};

// The page image of a bitmap font: beside the .fnt file, or anywhere on the
// search path. Empty, and logged, when the font or its page is missing.
std::string findPageFile(const std::string& fntFile) {
    const BitmapFontConfig* cfg = BitmapFontMeasurer::shared().config(fntFile);
    const std::string path = FileUtils::shared().fullPathForFilename(fntFile);
    if (!cfg || cfg->glyphs.empty() || path.empty()) {
        logErrorf("render: bitmap font \"{}\" is missing or has no characters; its labels use the system font",
                  fntFile);
        return {};
    }
    std::string page;
    if (!cfg->page.empty()) {
        // The image next to the font wins over one of the same name on the search path:
        // fonts/a.fnt with the page a.png tries fonts/a.png first.
        const std::string beside = (std::filesystem::path(path).parent_path() / cfg->page).string();
        page = std::filesystem::is_regular_file(beside) ? beside : FileUtils::shared().fullPathForFilename(cfg->page);
    }
    if (page.empty())
        logErrorf("render: the page of bitmap font \"{}\" is missing; its labels use the system font", fntFile);
    return page;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target),
      text_(std::make_unique<TextRenderer>(target)),
      textures_(std::make_unique<TextureStore>(target)) {
    // Fills, lines and untextured triangles blend by the renderer's own mode, so this is what lets
    // their alpha show; textures carry a mode of their own.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    installSnapshots();
}

Renderer::~Renderer() {
    // The texture cache is shared and goes on without this renderer, so its recording of added
    // textures is switched off again. The SDL renderer itself belongs to the caller and must still
    // exist here, since textures of it are destroyed.
    if (loadsAhead_) TextureCache::shared().watchAdded(false);
    textureBytes::destroy(dot_);
}

void Renderer::setLoadBudget(double seconds) {
    textures_->setLoadBudget(seconds);
    // A positive budget also turns on loading ahead: the cache then records the textures added to
    // it, and drawFrame() passes them to the store. Zero or less stops the recording and drops
    // what was waiting.
    loadsAhead_ = seconds > 0;
    TextureCache::shared().watchAdded(loadsAhead_);
    if (!loadsAhead_) ahead_.clear();
}

void Renderer::setIdleFrames(uint64_t frames) { textures_->setIdleFrames(frames); }

void Renderer::setSizedToScreen(bool on) { textures_->setSizedToScreen(on); }

void Renderer::setAheadRoom(size_t bytes) { textures_->setAheadRoom(bytes); }

void Renderer::setPartsFrom(size_t bytes) { textures_->setPartsFrom(bytes); }

void Renderer::setDecodeAside(bool on) { textures_->setDecodeAside(on); }

// --- frame ---

void Renderer::drawFrame() {
    const Scene* scene = Director::shared().getRunningScene();
    textures_->beginFrame();
    text_->beginFrame();
    beginFrame();
    Director::shared().visitScene(*this);
    // Triangles of the last batch are still held back after the visit. They have to go out before
    // the overlay, which draws directly and would otherwise end up beneath them.
    flush();
    if (showBounds_ && scene) drawBoundsOverlay(*scene);
    endFrame();
    if (loadsAhead_) {
        // What is shown came first; the rest of the budget loads ahead.
        for (auto& added : TextureCache::shared().takeAdded()) ahead_.push_back(std::move(added));
        textures_->loadAhead(ahead_);
    }
}

void Renderer::drawTree(const Node& root) {
    // Takes the root's parent space as world space and clears the target first. Unlike drawFrame()
    // it starts no new frame in the texture and text stores and loads nothing ahead.
    beginFrame();
    root.visit(*this, AffineTransform::identity(), 255);
    flush();
    if (showBounds_) drawBoundsOverlay(root);
    endFrame();
}

void Renderer::drawTreeOnto(const Node& root, const AffineTransform& rootToWorld) {
    // Without the director's mapping beginFrame() uses the whole target at one pixel a unit, so
    // rootToWorld leads straight to target pixels, counted from the lower left. The target is not
    // cleared: the tree goes over what is there. Clips, stencils and statistics are reset, so this
    // must not run in the middle of this renderer's own frame.
    directorMapping_ = false;
    beginFrame(false);
    root.visit(*this, rootToWorld, 255);
    flush();
    endFrame();
    directorMapping_ = true;
}

void Renderer::beginFrame(bool clear) {
    SDL_GetRendererOutputSize(target_, &targetW_, &targetH_);
    if (directorMapping_) {
        const Director& d = Director::shared();
        viewport_ = d.getViewport();
        scaleX_ = d.getScaleX();
        scaleY_ = d.getScaleY();
        // Pictures are sized for the stronger of the two scales, so neither direction gets too few
        // pixels when the design is stretched unevenly.
        textures_->setScreenScale(std::max(scaleX_, scaleY_));
    } else {
        viewport_ = Rect(0, 0, float(targetW_), float(targetH_));
        scaleX_ = scaleY_ = 1;
    }
    stats_ = {};
    clips_.clear();
    stencils_.clear();
    // Lifts any clip a former frame left in SDL, to match the emptied clips_; otherwise the first
    // nodes would be cut by a rectangle that no stack entry explains.
    SDL_RenderSetClipRect(target_, nullptr);
    if (!clear) return;
    SDL_SetRenderDrawColor(target_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(target_);
}

// Makes the current target fully transparent, which endStencil() relies on when it reads alpha as
// coverage. The clip is lifted for the clear and then set again from clips_, so what is drawn next
// stays inside the enclosing clip.
void Renderer::clearTarget() {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_RenderClear(target_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    applyClip();
}

void Renderer::endFrame() {
    clips_.clear();
    SDL_RenderSetClipRect(target_, nullptr);
    text_->endFrame();
    // Counts calls from drawFrame(), drawTree() and drawTreeOnto() alike; the 120th, the 240th and
    // so on prune the store.
    if (++frames_ % kPruneFrames == 0) textures_->prune();
}

// World units to target pixels. World y grows upward and target y downward, hence the subtraction:
// with a target 960 high, scale 1 and no viewport offset, world y 100 lands at 860.
Vec2 Renderer::toScreen(Vec2 w) const {
    return {viewport_.origin.x + w.x * scaleX_, float(targetH_) - (viewport_.origin.y + w.y * scaleY_)};
}

float Renderer::pixelsPerUnit(const AffineTransform& t) const {
    // The lengths of the transformed unit vectors, the longer one taken, times the director's
    // horizontal scale. A node scaled 2 by 3 at scaleX_ 1.5 has 4.5 pixels a unit; rotation leaves
    // the figure alone. It is 0 for a node scaled to nothing, which callers check before dividing
    // by it.
    return scaleX_ * std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
}

// --- clipping ---

bool Renderer::outOfView(const Rect& world) const {
    // Before a first frame has set scale and size nothing counts as out of view, so a caller does
    // not hold back a node by mistake.
    if (scaleX_ <= 0 || scaleY_ <= 0 || targetW_ <= 0 || targetH_ <= 0) return false;
    // The target's corners in world units: toScreen turned around.
    const float x0 = -viewport_.origin.x / scaleX_, x1 = (float(targetW_) - viewport_.origin.x) / scaleX_;
    const float y0 = -viewport_.origin.y / scaleY_, y1 = (float(targetH_) - viewport_.origin.y) / scaleY_;
    // Strict comparisons: a box that merely touches the edge is still in view. With a target 640
    // wide, an offset of 20 and scale 2, the view runs from -10 to 310, so a box ending at -10
    // counts as seen.
    return world.maxX() < x0 || world.minX() > x1 || world.maxY() < y0 || world.minY() > y1;
}

void Renderer::pushClip(const Rect& world) {
    // SDL applies the clip in force when triangles are sent, so those gathered so far must go out
    // under the old one.
    flush();
    // The rectangle's upper edge in the world becomes the smaller y on the screen, so lo is the
    // top left corner and hi the bottom right.
    const Vec2 lo = toScreen({world.minX(), world.maxY()}), hi = toScreen({world.maxX(), world.minY()});
    ClipState c{lo.x, lo.y, hi.x, hi.y};
    if (!clips_.empty()) {
        const ClipState& p = clips_.back();
        // A nested clip can only narrow its parent: 50 to 150 inside 0 to 100 leaves 50 to 100.
        // Clips that do not meet give an empty entry, which is pushed all the same so that each
        // popClip() has its pushClip().
        c = {std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
    }
    clips_.push_back(c);
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty() || clips_.back().empty()) {
        // An empty clip draws nothing at all (see quad); SDL would read an
        // empty rectangle as "no clipping".
        SDL_RenderSetClipRect(target_, nullptr);
        return;
    }
    const ClipState& c = clips_.back();
    const int x0 = int(std::lround(c.x0)), y0 = int(std::lround(c.y0));
    // The edges are rounded and the size follows from them, so clips that share an edge meet
    // without gap or overlap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    SDL_Rect r{x0, y0, int(std::lround(c.x1)) - x0, int(std::lround(c.y1)) - y0};
    SDL_RenderSetClipRect(target_, &r);
}

// --- primitives ---

void Renderer::geometry(SDL_Texture* tex, const AffineTransform& t, const Corner* c, size_t count, const int* idx,
                        size_t indexCount) {
    if (!clips_.empty() && clips_.back().empty()) return;
    // Shapes in a row that use the same texture share one batch. Another texture sends the waiting
    // batch out first, which keeps the order of drawing; a null texture means plain colour and
    // counts as a texture of its own.
    if (tex != batchTexture_) {
        flush();
        // The tint rides on the vertices; a blit's tint must not add to it.
        if (tex) SDL_SetTextureColorMod(tex, 255, 255, 255), SDL_SetTextureAlphaMod(tex, 255);
    }
    batchTexture_ = tex;
    // Each shape's indices count from its own first corner and are moved behind the vertices
    // already waiting: with one quad in the batch, the next quad's 0 to 3 become 4 to 7.
    const int base = int(vertices_.size());
    for (size_t i = 0; i < count; ++i) {
        // Corners are stored as target pixels, so shapes of nodes with different transforms can
        // lie in the same batch.
        const Vec2 p = toScreen(t.apply(c[i].local));
        SDL_Vertex v;
        v.position = {p.x, p.y};
        v.color = {c[i].tint.r, c[i].tint.g, c[i].tint.b, c[i].tint.a};
        v.tex_coord = {c[i].u, c[i].v};
        vertices_.push_back(v);
    }
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + idx[i]);
}

void Renderer::quad(SDL_Texture* tex, const AffineTransform& t, const Corner (&c)[4]) {
    // Two triangles along the diagonal from corner 0 to corner 2; the corners therefore have to be
    // given in order round the outline.
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    geometry(tex, t, c, 4, kQuad, 6);
    ++stats_.quads;
}

void Renderer::thickLine(const AffineTransform& t, Vec2 a, Vec2 b, float width, Color tint) {
    const Vec2 d = b - a;
    const float len = std::hypot(d.x, d.y);
    // A line of no length has no direction, and the division below would be by zero.
    if (len <= 0 || width <= 0 || tint.a == 0) return;
    // The line's direction turned by a quarter and cut to half the width. From (0,0) to (10,0) at
    // width 4, d is (10,0) and n is (0,2), so the quad reaches 2 units to either side. The width
    // is in local units and grows with the node's scale.
    const Vec2 n = Vec2(-d.y, d.x) * (width / 2 / len);
    const Corner c[4] = {{a + n, 0, 0, tint}, {b + n, 0, 0, tint}, {b - n, 0, 0, tint}, {a - n, 0, 0, tint}};
    quad(nullptr, t, c);
}

void Renderer::fan(const AffineTransform& t, const std::vector<Vec2>& points, Color tint) {
    if (points.size() < 3 || tint.a == 0) return;
    std::vector<Corner> corners;
    std::vector<int> idx;
    corners.reserve(points.size());
    for (const Vec2& p : points) corners.push_back({p, 0, 0, tint});
    // Triangles that all start at point 0: five points give 0-1-2, 0-2-3 and 0-3-4. The points
    // must follow the outline, and the whole shape must be visible from point 0, as in a convex
    // polygon.
    for (int i = 1; i + 1 < int(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    geometry(nullptr, t, corners.data(), corners.size(), idx.data(), idx.size());
    ++stats_.quads;
}

void Renderer::imageQuad(SDL_Texture* tex, const AffineTransform& t, Rect r, float u0, float v0, float u1, float v1,
                         Color tint) {
    if (tint.a == 0 || r.size.empty()) return;
    // Upright quads, mirrored or not, take SDL's blitters, which are far
    // quicker than its triangle filler in the software renderer (and that
    // filler misdraws large mirrored textures).
    if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) return uprightQuad(tex, t, r, u0, v0, u1, v1, tint);
    // v0 is the upper edge of the picture while local y grows upward, so the two lower corners
    // take v1. Rotated, skewed or negatively scaled quads come this way.
    const Corner c[4] = {{{r.minX(), r.minY()}, u0, v1, tint},
                         {{r.maxX(), r.minY()}, u1, v1, tint},
                         {{r.maxX(), r.maxY()}, u1, v0, tint},
                         {{r.minX(), r.maxY()}, u0, v0, tint}};
    quad(tex, t, c);
}

void Renderer::uprightQuad(SDL_Texture* tex, const AffineTransform& t, Rect r, float u0, float v0, float u1, float v1,
                           Color tint) {
    if (!clips_.empty() && clips_.back().empty()) return;
    // The blitters draw at once; shapes gathered earlier have to go out first or they would cover
    // this quad.
    flush();
    const Vec2 lo = toScreen(t.apply({r.minX(), r.maxY()})), hi = toScreen(t.apply({r.maxX(), r.minY()}));
    // The blitters cut a rectangle's place and size to whole pixels each on
    // its own, so quads that meet at a fractional edge (a nine-slice's
    // slices) could leave a line uncovered between them. Rounding the edges
    // themselves makes neighbours share their edge pixel for pixel.
    const float left = std::round(lo.x), top = std::round(lo.y);
    const SDL_FRect dst{left, top, std::round(hi.x) - left, std::round(hi.y) - top};
    ++stats_.quads;
    ++stats_.batches;
    // A quad can vanish in the rounding: edges at 10.1 and 10.4 both become 10, and there is
    // nothing to draw. It still counts in the statistics.
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!tex) {
        SDL_SetRenderDrawColor(target_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(target_, &dst);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    // Swapped texture coordinates are how callers ask for a mirrored picture. SDL needs a source
    // rectangle of positive size, so the swap is undone here and handed on as a flag.
    const int flip = (u0 > u1 ? SDL_FLIP_HORIZONTAL : 0) | (v0 > v1 ? SDL_FLIP_VERTICAL : 0);
    if (u0 > u1) std::swap(u0, u1);
    if (v0 > v1) std::swap(v0, v1);
    // Texels at a 256th first: a frame of a part of its sheet (whose edges
    // may fall on half texels, its origin a fraction) then takes the texels
    // it takes from the whole sheet, float error aside.
    const auto texel = [](float at) { return int(std::lround(std::round(double(at) * 256) / 256)); };
    // An edge at 10.4995 snaps to 10.5 and so becomes texel 11, exactly as a true 10.5 does;
    // rounding it directly would give 10.
    const int x0 = texel(u0 * float(w)), y0 = texel(v0 * float(h));
    const SDL_Rect src{x0, y0, texel(u1 * float(w)) - x0, texel(v1 * float(h)) - y0};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    if (flip)
        SDL_RenderCopyExF(target_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(target_, tex, &src, &dst);
}

void Renderer::fill(const AffineTransform& t, Rect r, Color tint) { imageQuad(nullptr, t, r, 0, 0, 0, 0, tint); }

void Renderer::flush() {
    // Sends the waiting triangles under the clip, target and texture blend mode in force now.
    // Whoever is about to change one of those calls this first; with nothing waiting it costs
    // nothing.
    if (indices_.empty()) return;
    SDL_RenderGeometry(target_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++stats_.batches;
    vertices_.clear();
    indices_.clear();
}

// --- nodes ---

void Renderer::drawFill(const Node&, const Rect& local, Color color, const AffineTransform& t, uint8_t opacity) {
    fill(t, local, color.faded(opacity));
}

void Renderer::drawGradient(const LayerGradient& g, const AffineTransform& t, uint8_t opacity) {
    const Color dc = g.getDisplayedColor();
    const Size s = g.getContentSize();
    Corner c[4] = {
        {{0, 0}, 0, 0, {}}, {{s.width, 0}, 0, 0, {}}, {{s.width, s.height}, 0, 0, {}}, {{0, s.height}, 0, 0, {}}};
    float lo = 1e30f, hi = -1e30f, proj[4];
    for (int i = 0; i < 4; ++i) {
        // How far each corner lies along the gradient's direction. The range is then stretched to
        // 0 to 1, so the vector's length does not matter: a 100 by 100 box with (1,1) gives 0,
        // 100, 200, 100 and thus shares of 0, 0.5, 1 and 0.5. SDL blends the colours between the
        // corners.
        proj[i] = c[i].local.x * g.getVector().x + c[i].local.y * g.getVector().y;
        lo = std::min(lo, proj[i]);
        hi = std::max(hi, proj[i]);
    }
    for (int i = 0; i < 4; ++i)
        c[i].tint = lerp(g.getStartColor(), g.getEndColor(), hi > lo ? (proj[i] - lo) / (hi - lo) : 0)
                        .modulate(dc.withAlpha(opacity));
    quad(nullptr, t, c);
}

void Renderer::drawShapes(const DrawNode& d, const AffineTransform& t, uint8_t opacity) {
    const Color tint = d.getDisplayedColor().withAlpha(opacity);
    for (const DrawNode::Primitive& p : d.primitives()) {
        const Color color = p.color.modulate(tint), border = p.border.modulate(tint);
        switch (p.kind) {
            case DrawNode::Kind::Line:
                thickLine(t, p.points[0], p.points[1], p.radius, color);
                break;
            case DrawNode::Kind::SolidRect:
            case DrawNode::Kind::Rect: {
                const Vec2 a = p.points[0], b = p.points[1];
                // The two points may be any opposite corners; the rectangle is built from the
                // smaller coordinates and the distances between them.
                const Rect r(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
                if (p.kind == DrawNode::Kind::SolidRect) {
                    fill(t, r, color);
                    break;
                }
                const Vec2 k[4] = {
                    {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
                // Each side is a line centred on the edge, so half of its width lies outside the
                // rectangle.
                for (int i = 0; i < 4; ++i) thickLine(t, k[i], k[(i + 1) % 4], p.radius, color);
                break;
            }
            case DrawNode::Kind::Dot: {
                std::vector<Vec2> circle;
                for (int i = 0; i < kDotSegments; ++i) {
                    const float a = 2 * 3.14159265f * float(i) / kDotSegments;
                    circle.push_back(p.points[0] + Vec2(std::cos(a), std::sin(a)) * p.radius);
                }
                fan(t, circle, color);
                break;
            }
            case DrawNode::Kind::Polygon:
                fan(t, p.points, color);
                // The border comes after the fill and so lies over it; the modulo joins the last
                // point to the first.
                if (p.radius > 0)
                    for (size_t i = 0; i < p.points.size(); ++i)
                        thickLine(t, p.points[i], p.points[(i + 1) % p.points.size()], p.radius, border);
                break;
            case DrawNode::Kind::Outline: {
                const size_t n = p.points.size(), edges = p.closed ? n : n - 1;
                // The test for two points also guards the count: for an open outline without
                // points, n - 1 on an unsigned number would be huge. Four points give three lines
                // when open and four when closed.
                for (size_t i = 0; n >= 2 && i < edges; ++i)
                    thickLine(t, p.points[i], p.points[(i + 1) % n], p.radius, color);
                break;
            }
        }
    }
}

// Target pixels for each pixel of the picture, in the direction stretched most, which tells the
// store how large the picture is needed. A 200-pixel frame shown 100 units wide at 2 pixels a unit
// gives 1. The sprite must have a texture; callers pass 1 themselves when it has none.
float Renderer::shownScale(const Sprite& s, const AffineTransform& t) const {
    const Size size = s.getContentSize();
    const Rect r = s.getTextureRect();
    const Size pixels = r.size.empty() ? s.getTexture()->size : r.size;
    if (pixels.empty() || size.empty()) return 1;
    return pixelsPerUnit(t) * std::max(size.width / pixels.width, size.height / pixels.height);
}

const GpuImage* Renderer::spriteImage(const Sprite& s, float shown) {
    // A sprite without an image is only a holder of other nodes.
    if (s.getContentSize().empty() || s.getImageName().empty()) return nullptr;
    const TexturePtr& tex = s.getTexture();
    // Null covers several cases: no picture meant, a known placeholder, nothing to load from, or
    // an image without a texture at present. Callers ask deferred() to tell a picture still on its
    // way from a missing one.
    if (!tex || s.isPlaceholder() || tex->placeholder || (tex->path.empty() && !tex->pixels)) return nullptr;
    const Rect& rect = s.getTextureRect();
    const GpuImage& img =
        rect.size.empty() ? textures_->image(tex, s.isGray(), shown) : textures_->part(tex, rect, s.isGray(), shown);
    if (!img.texture || img.width <= 0 || img.height <= 0) return nullptr;
    return &img;
}

void Renderer::drawSprite(const Sprite& s, const AffineTransform& t, uint8_t opacity) {
    const Size size = s.getContentSize();
    if (size.empty() || s.getImageName().empty()) return;
    const Color tint = s.getDisplayedColor().withAlpha(opacity);
    const GpuImage* img = spriteImage(s, s.getTexture() ? shownScale(s, t) : 1);
    if (!img && textures_->deferred(s.getTexture(), s.isGray())) return;  // drawn from a later frame
    if (!img) return drawPlaceholder(s.getImageName(), t, size, tint, s.isGray());
    Rect r = s.getTextureRect();
    if (r.size.empty()) r = Rect(0, 0, float(img->width), float(img->height));
    // A frame drawn from a part of its sheet: the part's own coordinates.
    r.origin.x -= img->originX;
    r.origin.y -= img->originY;
    // The frame's place as a share of the image held. A frame from 64 to 96, on a part that starts
    // at 60 and spans 40, runs from 4/40 = 0.1 to 36/40 = 0.9.
    float u0 = r.minX() / img->spanWidth(), u1 = r.maxX() / img->spanWidth();
    float v0 = r.minY() / img->spanHeight(), v1 = r.maxY() / img->spanHeight();
    if (s.isFlippedX()) std::swap(u0, u1);
    if (s.isFlippedY()) std::swap(v0, v1);
    if (!s.isAdditiveBlending()) return imageQuad(img->texture, t, localBox(size), u0, v0, u1, v1, tint);
    // The blend mode is the texture's: the batch before and this quad go
    // out under their own modes.
    flush();
    SDL_SetTextureBlendMode(img->texture, SDL_BLENDMODE_ADD);
    imageQuad(img->texture, t, localBox(size), u0, v0, u1, v1, tint);
    flush();
    SDL_SetTextureBlendMode(img->texture, SDL_BLENDMODE_BLEND);
}

void Renderer::drawScale9Sprite(const Scale9Sprite& s, const AffineTransform& t, uint8_t opacity) {
    const Size size = s.getContentSize();
    if (size.empty() || s.getImageName().empty()) return;
    const Color tint = s.getDisplayedColor().withAlpha(opacity);
    // The corners keep the picture's pixels one a unit.
    const GpuImage* img = spriteImage(s, pixelsPerUnit(t));
    if (!img && textures_->deferred(s.getTexture(), s.isGray())) return;  // drawn from a later frame
    if (!img) return drawPlaceholder(s.getImageName(), t, size, tint);
    drawScale9(s, *img, t, tint);
}

void Renderer::drawScale9(const Scale9Sprite& s, const GpuImage& img, const AffineTransform& t, Color tint) {
    const Size size = s.getContentSize();
    SDL_Texture* tex = img.texture;
    const float texW = img.spanWidth(), texH = img.spanHeight();
    Rect r = s.getTextureRect();
    if (r.size.empty()) r = Rect(0, 0, float(img.width), float(img.height));
    r.origin.x -= img.originX;
    r.origin.y -= img.originY;
    // No insets at all keep the outer thirds as corners and edges, as the
    // layouts' nine-slices expect: stretching the whole picture would
    // smear its rim and corners across the box.
    CapInsets in = s.getCapInsets();
    if (in == CapInsets{}) in = {r.size.width / 3, r.size.height / 3, r.size.width / 3, r.size.height / 3};
    // Insets laid for a larger picture than the one drawn (a layout's 310
    // for a 48-pixel slate) would make one corner the whole picture and
    // leave the others none: that axis keeps its thirds instead.
    if (in.left < 0 || in.right < 0 || in.left + in.right > r.size.width) in.left = in.right = r.size.width / 3;
    if (in.top < 0 || in.bottom < 0 || in.top + in.bottom > r.size.height) in.top = in.bottom = r.size.height / 3;
    // Corners keep their size unless the box is smaller than two of them.
    const float kx = std::min(1.0f, (in.left + in.right) > 0 ? size.width / (in.left + in.right) : 1.0f);
    const float ky = std::min(1.0f, (in.top + in.bottom) > 0 ? size.height / (in.top + in.bottom) : 1.0f);
    // Flipped, each slice takes its mirror image's place and is drawn
    // turned over, as a whole sprite flips: the right inset's slice then
    // stands at the left.
    const bool fx = s.isFlippedX(), fy = s.isFlippedY();
    const float left = fx ? in.right : in.left, right = fx ? in.left : in.right;
    const float top = fy ? in.bottom : in.top, bottom = fy ? in.top : in.bottom;
    const float xs[4] = {0, left * kx, size.width - right * kx, size.width};
    const float ys[4] = {size.height, size.height - top * ky, bottom * ky, 0};  // top down
    const float us[4] = {r.minX(), r.minX() + in.left, r.maxX() - in.right, r.maxX()};
    const float vs[4] = {r.minY(), r.minY() + in.top, r.maxY() - in.bottom, r.maxY()};  // top down
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int from = fx ? 2 - col : col, fromRow = fy ? 2 - row : row;  // the slice drawn here
            // ys runs from the top down, so the cell's lower edge is the next entry. Cells without
            // width or height are left to imageQuad(), which returns on them.
            const Rect cell(xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]);
            float u0 = us[from] / texW, u1 = us[from + 1] / texW;
            float v0 = vs[fromRow] / texH, v1 = vs[fromRow + 1] / texH;
            if (fx) std::swap(u0, u1);
            if (fy) std::swap(v0, v1);
            imageQuad(tex, t, cell, u0, v0, u1, v1, tint);
        }
    }
}

void Renderer::drawPlaceholder(const std::string& name, const AffineTransform& t, Size size, Color tint, bool gray) {
    auto shade = [gray](Color c) {
        if (!gray) return c;
        const uint8_t l = grayLevel(c);
        return Color{l, l, l, c.a};
    };
    const Color fillColor = shade(placeholderColor(name)), frame = shade(placeholderFrameColor(name));
    fill(t, localBox(size), fillColor.opaque().modulate(tint));
    const float ppu = pixelsPerUnit(t);
    if (ppu <= 0) return;
    // Two pixels turned into local units, whatever the scale: at 4 pixels a unit, w is 0.5. Half
    // the shorter side is the limit, so opposite strips of a tiny box do not cross.
    const float w = std::min(kFramePixels / ppu, std::min(size.width, size.height) / 2);
    const Color ft = frame.opaque().modulate(tint);
    fill(t, Rect(0, 0, size.width, w), ft);
    fill(t, Rect(0, size.height - w, size.width, w), ft);
    // The side strips stop short of the top and bottom ones; overlapping at the corners, a
    // translucent tint would be laid on twice there.
    fill(t, Rect(0, w, w, size.height - 2 * w), ft);
    fill(t, Rect(size.width - w, w, w, size.height - 2 * w), ft);
    if (!placeholderNamesShown()) return;
    const float fontSize = std::min(kCaptionSize, size.height * 0.45f);
    if (fontSize * ppu < 6) return;  // too small to read
    // In a tall box the name keeps to the top, clear of a button's title.
    Rect box(w, w, size.width - 2 * w, size.height - 2 * w);
    if (size.height >= 3 * kCaptionSize)
        box = Rect(w, size.height - w - kCaptionSize * 1.4f, box.size.width, kCaptionSize * 1.4f);
    drawCaption(placeholderTitle(name), t, box, fontSize, ft);
}

const LineImage& Renderer::lineImage(int face, const TextLine& line, float fontSize, int outline, float ppu) {
    ++stats_.lines;
    // Text is made at the pixel size it will be shown at, not scaled afterwards: size 20 at 2
    // pixels a unit asks for 40. The outline is already in pixels.
    return text_->line(face, line, fontSize * ppu, outline);
}

void Renderer::drawLineImage(const LineImage& img, const AffineTransform& t, Vec2 pen, float ppu, Color tint) {
    if (!img.texture) return;
    // The pen stands on the baseline and the image is measured in pixels from its top, so its
    // bottom lies height minus baseline below the pen: 20 and 15 at 2 pixels a unit put it 2.5
    // units lower.
    const Rect r(pen.x - float(img.originX) / ppu, pen.y - float(img.height - img.baseline) / ppu, img.width / ppu,
                 img.height / ppu);
    imageQuad(img.texture, t, r, 0, 0, 1, 1, tint);
}

void Renderer::drawCaption(const std::string& text, const AffineTransform& t, Rect box, float fontSize, Color tint) {
    const float ppu = pixelsPerUnit(t);
    const int face = FontEngine::shared().faceOf(FontSpec{});
    const TextLine line = singleLine(text);
    const LineImage* img = &lineImage(face, line, fontSize, 0, ppu);
    if (!img->texture) return;
    // A long name shrinks to the box rather than spilling out of it.
    const float fit = (box.size.width - 2) / (img->width / ppu);
    if (fit < 1) {
        if (fontSize * fit * ppu < 5) return;
        // The line is made again at the smaller size instead of shrinking the first image. A box
        // 100 wide and a name 196 wide give a fit of 0.5, so size 14 becomes 7; below 5 pixels the
        // name is left out.
        img = &lineImage(face, line, fontSize * fit, 0, ppu);
        if (!img->texture) return;
    }
    const float w = img->width / ppu, h = img->height / ppu;
    const Vec2 corner(box.minX() + (box.size.width - w) / 2, box.minY() + (box.size.height - h) / 2);
    // Adds back the offsets that drawLineImage() subtracts, so the image itself, not its baseline,
    // ends up centred in the box.
    drawLineImage(*img, t, {corner.x + img->originX / ppu, corner.y + (img->height - img->baseline) / ppu}, ppu, tint);
}

void Renderer::drawLabel(const Label& l, const AffineTransform& t, uint8_t opacity) {
    const TextLayout& layout = l.getTextLayout();
    if (layout.lines.empty()) return;
    const Color tint = l.getTextColor().modulate(l.getDisplayedColor().withAlpha(opacity));
    if (tint.a == 0) return;
    const FontSpec* chosen = &l.getFont();  // not copied: labels draw every frame
    FontSpec systemFont;
    if (chosen->kind == FontKind::Bitmap) {
        if (drawBitmapLabel(l, t, tint)) return;
        // Without its page the text still shows, in the system font.
        systemFont.size = layout.lineHeight > 0 ? layout.lineHeight / 1.25f : kFallbackTextSize;
        systemFont.kind = FontKind::System;
        chosen = &systemFont;
    }
    const FontSpec& font = *chosen;
    const float ppu = pixelsPerUnit(t);
    if (ppu <= 0 || font.size <= 0) return;
    FontEngine& fonts = FontEngine::shared();
    const int face = fonts.faceOf(font);
    if (face < 0) return;
    const FaceMetrics fm = fonts.metrics(face);
    const Size box = l.getContentSize();
    const float pad = float(l.getOutlineSize());
    // The outline is set in design units but drawn in whole pixels; one that rounds to 0 is
    // skipped below, although the text still keeps its padding.
    const int outlinePx = int(std::lround(pad * ppu));
    const float lh = layout.lineHeight > 0 ? layout.lineHeight : font.size * 1.25f;
    const float block = lh * float(layout.lines.size());
    float top = box.height - pad;
    // A label measured as empty (its font missing) centres its text on itself.
    if (l.getVerticalAlignment() == TextVAlignment::Center || box.height <= 0) top = (box.height + block) / 2;
    if (l.getVerticalAlignment() == TextVAlignment::Bottom) top = pad + block;
    // The font's ascent and descent stand centred in each line's height.
    const float below = (lh - (fm.ascent + fm.descent) * font.size) / 2 + fm.descent * font.size;
    const Color outlineTint = l.getOutlineColor().faded(opacity);
    const Color shadowTint = l.getShadowColor().faded(opacity);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const LineImage& img = lineImage(face, line, font.size, 0, ppu);
        if (!img.texture) continue;
        // Placed by its measured width: the box was made for it.
        float x = pad;
        if (l.getHorizontalAlignment() == TextHAlignment::Center) x = (box.width - line.width) / 2;
        if (l.getHorizontalAlignment() == TextHAlignment::Right) x = box.width - pad - line.width;
        const Vec2 pen(x, top - float(i + 1) * lh + below);
        // Back to front: shadow, outline, then the text itself. img is used again after the
        // outline's line has been requested, so the text renderer has to keep earlier images valid
        // through that call.
        if (l.hasShadow()) drawLineImage(img, t, pen + l.getShadowOffset(), ppu, shadowTint);
        if (outlinePx > 0) drawLineImage(lineImage(face, line, font.size, outlinePx, ppu), t, pen, ppu, outlineTint);
        drawLineImage(img, t, pen, ppu, tint);
    }
}

const std::string& Renderer::pageFileFor(const std::string& fntFile) {
    auto it = bitmapPages_.find(fntFile);
    // An empty result is stored as well, so a font without its page is searched for and logged
    // once by this renderer, not at each drawing of its labels.
    if (it == bitmapPages_.end()) it = bitmapPages_.emplace(fntFile, findPageFile(fntFile)).first;
    return it->second;
}

bool Renderer::drawBitmapLabel(const Label& l, const AffineTransform& t, Color tint) {
    const std::string& pageFile = pageFileFor(l.getFont().name);
    // False tells drawLabel() to show the text in the system font instead. Nothing has been drawn
    // by then, so the two never mix within a label.
    if (pageFile.empty()) return false;
    const BitmapFontConfig* cfg = BitmapFontMeasurer::shared().config(l.getFont().name);
    if (!cfg) return false;
    const GpuImage& page = textures_->file(pageFile);
    if (!page.texture) return false;
    const TextLayout& layout = l.getTextLayout();
    const Size box = l.getContentSize();
    const float lh = layout.lineHeight;
    const float block = lh * float(layout.lines.size());
    float top = box.height;
    if (l.getVerticalAlignment() == TextVAlignment::Center) top = (box.height + block) / 2;
    if (l.getVerticalAlignment() == TextVAlignment::Bottom) top = block;
    const float pw = float(page.width), ph = float(page.height);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const float w = layout.lines[i].width;
        float pen = 0;
        if (l.getHorizontalAlignment() == TextHAlignment::Center) pen = (box.width - w) / 2;
        if (l.getHorizontalAlignment() == TextHAlignment::Right) pen = box.width - w;
        const float lineTop = top - float(i) * lh;
        char32_t prev = 0;
        for (char32_t cp : utf8ToCodePoints(layout.lines[i].text)) {
            if (prev) pen += cfg->kerningBetween(prev, cp);
            // Set before the glyph is looked up: a character the font lacks takes no width of its
            // own, yet it still counts as the left neighbour when the next one is kerned.
            prev = cp;
            auto g = cfg->glyphs.find(cp);
            if (g == cfg->glyphs.end()) continue;
            const BitmapGlyph& b = g->second;
            // yoffset counts down from the line's top while local y grows upward: with the top at
            // 100, an offset of 5 and a height of 20, the cell spans 75 to 95.
            const Rect cell(pen + b.xoffset, lineTop - b.yoffset - b.height, b.width, b.height);
            imageQuad(page.texture, t, cell, b.x / pw, b.y / ph, (b.x + b.width) / pw, (b.y + b.height) / ph, tint);
            pen += b.xadvance;
        }
    }
    return true;
}

void Renderer::drawBoundsOverlay(const Node& root) {
    BoundsCollector boxes;
    root.visit(boxes, AffineTransform::identity(), 255);
    // The collector takes no part in clipping, so nodes cut off by a clip get their boxes too,
    // drawn in full.
    clips_.clear();
    applyClip();
    const int face = FontEngine::shared().faceOf(FontSpec{});
    for (const auto& b : boxes.boxes) {
        SDL_FPoint pts[5];
        // The first corner is repeated as the fifth point to close the outline.
        for (int i = 0; i < 5; ++i) {
            const Vec2 p = toScreen(b.corners[i % 4]);
            pts[i] = {p.x, p.y};
        }
        SDL_SetRenderDrawColor(target_, 0, 255, 0, 200);
        SDL_RenderDrawLinesF(target_, pts, 5);
        if (b.name.empty()) continue;
        const LineImage& img = text_->line(face, singleLine(b.name), kOverlayTextPixels);
        if (!img.texture) continue;
        // The name sits inside the box's top-left corner (on screen).
        float x = pts[0].x, y = pts[0].y;
        for (const auto& p : pts) {
            x = std::min(x, p.x);
            y = std::min(y, p.y);
        }
        SDL_FRect dst{x + 1, y + 1, float(img.width), float(img.height)};
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 160);
        SDL_RenderFillRectF(target_, &dst);
        SDL_SetTextureColorMod(img.texture, 255, 255, 0);
        SDL_RenderCopyF(target_, img.texture, nullptr, &dst);
        // The image is shared with other users of the text renderer, so the yellow must not stay
        // on it.
        SDL_SetTextureColorMod(img.texture, 255, 255, 255);
    }
}

// --- filters, particles, progress timers, tile layers ---

void Renderer::drawFilteredSprite(const FilteredSprite& s, const AffineTransform& t, uint8_t opacity) {
    FilterChain chain = s.getFilters();
    if (chain.empty()) return drawSprite(s, t, opacity);
    // Filters apply in order, so the sprite's own gray comes before them. That is why the chain is
    // a copy: the sprite's list stays as it was.
    if (s.isGray()) chain.insert(chain.begin(), FilterKind::Gray);
    const Size size = s.getContentSize();
    if (size.empty() || s.getImageName().empty()) return;
    const Color tint = s.getDisplayedColor().withAlpha(opacity);
    const TexturePtr& tex = s.getTexture();
    const bool drawable = tex && !s.isPlaceholder() && !tex->placeholder && (!tex->path.empty() || tex->pixels);
    const GpuImage* img = drawable ? &textures_->filtered(tex, s.getTextureRect(), chain) : nullptr;
    if (!img || !img->texture) return drawPlaceholder(s.getImageName(), t, size, tint, s.isGray());
    // The frame's rectangle went into the filtering, so the result holds just the frame and is
    // drawn whole.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (s.isFlippedX()) std::swap(u0, u1);
    if (s.isFlippedY()) std::swap(v0, v1);
    imageQuad(img->texture, t, localBox(size), u0, v0, u1, v1, tint);
}

// A soft white disc that the particles' tints colour, made at first need and kept until the
// renderer goes. If the upload fails, dot_ stays null and the next call tries again.
SDL_Texture* Renderer::dotTexture() {
    if (dot_) return dot_;
    constexpr int kSize = 32;
    Image img(kSize, kSize, {255, 255, 255, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float r = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            const float a = std::clamp(1 - r, 0.0f, 1.0f);
            // The square root keeps the disc full for longer towards its rim: halfway out, alpha
            // is 255 * 0.707 = 180 and not 128.
            img.set(x, y, {255, 255, 255, uint8_t(std::lround(255 * std::sqrt(a)))});
        }
    dot_ = TextureStore::upload(target_, img).texture;
    return dot_;
}

void Renderer::drawParticles(const ParticleSystem& p, const AffineTransform& t, uint8_t opacity) {
    if (p.particles().empty() || opacity == 0) return;
    SDL_Texture* tex = nullptr;
    if (!p.getTexture().empty()) {
        const TexturePtr image = TextureCache::shared().addImage(p.getTexture());
        if (image && !image->placeholder) tex = textures_->image(image).texture;
        if (!tex && image && textures_->deferred(image)) return;  // drawn from a later frame, not as dots
    }
    if (!tex) tex = dotTexture();
    if (!tex) return;
    const bool additive = p.getDefinition().additive;
    if (additive) {
        // The blend mode belongs to the texture and is read when the batch goes out. This sends
        // earlier shapes under the normal mode, and the flush after the loop sends the particles
        // before that mode returns.
        flush();
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    }
    const Color node = p.getDisplayedColor();
    const Vec2 ref = p.referencePoint();
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    for (const ParticleSystem::Particle& q : p.particles()) {
        // Each particle's place is moved by how far the reference point has shifted from its
        // start: one at 5 that started at 100 is drawn at -25 once the reference point is at 130.
        const Vec2 c = q.pos + q.start - ref;
        const float h = q.size / 2;
        const Color tint = Color(uint8_t(q.color[0]), uint8_t(q.color[1]), uint8_t(q.color[2]), uint8_t(q.color[3]))
                               .modulate(node.withAlpha(opacity));
        if (h <= 0 || tint.a == 0) continue;
        const Corner k[4] = {{{c.x - h, c.y - h}, 0, 1, tint},
                             {{c.x + h, c.y - h}, 1, 1, tint},
                             {{c.x + h, c.y + h}, 1, 0, tint},
                             {{c.x - h, c.y + h}, 0, 0, tint}};
        geometry(tex, t, k, 4, kQuad, 6);
        ++stats_.quads;
    }
    if (additive) {
        flush();
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
}

void Renderer::drawProgressTimer(const ProgressTimer& p, const AffineTransform& t, uint8_t opacity) {
    const Sprite* sprite = p.getSprite();
    const Size size = p.getContentSize();
    if (!sprite || size.empty()) return;
    const std::vector<Vec2> poly = p.shownPolygon();
    if (poly.size() < 3) return;
    const Color tint = sprite->getColor().modulate(p.getDisplayedColor()).withAlpha(opacity);
    const GpuImage* img = spriteImage(*sprite, sprite->getTexture() ? shownScale(*sprite, t) : 1);
    if (!img && sprite->getTexture() && textures_->deferred(sprite->getTexture(), sprite->isGray()))
        return;  // drawn from a later frame
    if (!img) return fan(t, poly, placeholderColor(sprite->getImageName()).opaque().modulate(tint));
    Rect r = sprite->getTextureRect();
    if (r.size.empty()) r = Rect(0, 0, float(img->width), float(img->height));
    r.origin.x -= img->originX;
    r.origin.y -= img->originY;
    std::vector<Corner> corners;
    std::vector<int> idx;
    for (const Vec2& q : poly) {
        // Each point's place in the box as a share of the picture, whose y runs downward: the
        // upper left corner of the box becomes 0, 0. A flip mirrors these shares and not the
        // points, so the picture turns over while the shown part keeps its shape.
        float fx = q.x / size.width, fy = 1 - q.y / size.height;
        if (sprite->isFlippedX()) fx = 1 - fx;
        if (sprite->isFlippedY()) fy = 1 - fy;
        corners.push_back({q, (r.minX() + fx * r.size.width) / img->spanWidth(),
                           (r.minY() + fy * r.size.height) / img->spanHeight(), tint});
    }
    // As in fan(), all triangles start at point 0, so the whole polygon must be visible from its
    // first point.
    for (int i = 1; i + 1 < int(poly.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    geometry(img->texture, t, corners.data(), corners.size(), idx.data(), idx.size());
    ++stats_.quads;
}

void Renderer::drawTileLayer(const TMXLayer& l, const AffineTransform& t, uint8_t opacity) {
    const Color tint = l.getDisplayedColor().withAlpha(opacity);
    if (tint.a == 0 || l.tiles().empty()) return;
    std::vector<const GpuImage*> images;
    for (const TMXLayer::DrawnTile& tile : l.tiles()) {
        if (tile.tileset >= images.size()) images.resize(tile.tileset + 1, nullptr);
        // The store is asked once for each tileset in a call, at the scale of its first tile here.
        // kNone marks a tileset without a picture as already asked, and the pointers must stay
        // valid while further images are requested.
        if (!images[tile.tileset]) {
            const TexturePtr& tx = l.textureOf(tile.tileset);
            static const GpuImage kNone;
            const float shown =
                tile.source.size.width > 0 ? pixelsPerUnit(t) * tile.dest.size.width / tile.source.size.width : 1;
            images[tile.tileset] = tx && !tx->placeholder ? &textures_->image(tx, false, shown) : &kNone;
        }
        const GpuImage& img = *images[tile.tileset];
        if (!img.texture) {
            const TexturePtr& tx = l.textureOf(tile.tileset);
            if (tx && textures_->deferred(tx)) continue;  // drawn from a later frame
            AffineTransform at = t;
            // Moves the transform's origin to the tile's corner, because drawPlaceholder() starts
            // at 0, 0: with a scale of 2 and tx 10, a tile at x 32 starts at 74.
            at.tx = t.a * tile.dest.minX() + t.c * tile.dest.minY() + t.tx;
            at.ty = t.b * tile.dest.minX() + t.d * tile.dest.minY() + t.ty;
            drawPlaceholder(tx ? tx->key : std::string("tile"), at, tile.dest.size, tint);
            continue;
        }
        float u0 = tile.source.minX() / float(img.width), u1 = tile.source.maxX() / float(img.width);
        float v0 = tile.source.minY() / float(img.height), v1 = tile.source.maxY() / float(img.height);
        if (tile.flipX) std::swap(u0, u1);
        if (tile.flipY) std::swap(v0, v1);
        imageQuad(img.texture, t, tile.dest, u0, v0, u1, v1, tint);
    }
}

// --- stencil clipping ---

void Renderer::beginStencil(const ClippingNode&, const AffineTransform&) {
    flush();
    StencilLayer s;
    // Remembered because stencils nest: an inner one has to return to the outer one's layer, not
    // to the window.
    s.previous = SDL_GetRenderTarget(target_);
    // As large as the whole target, so toScreen() and the clips hold on the layer without change.
    s.layer = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, targetW_, targetH_);
    textureBytes::counted(s.layer);
    if (s.layer && SDL_SetRenderTarget(target_, s.layer) == 0) {
        SDL_SetTextureBlendMode(s.layer, SDL_BLENDMODE_BLEND);
        clearTarget();
    } else {
        textureBytes::destroy(s.layer);
        s.layer = nullptr;
        logErrorf("render: no layer for a stencil ({}); its children are drawn unclipped", SDL_GetError());
    }
    // Pushed even without a layer, so that endStencil() finds its own entry and not that of an
    // outer stencil.
    stencils_.push_back(s);
}

void Renderer::endStencil(const ClippingNode& node, const AffineTransform& t) {
    flush();
    if (stencils_.empty()) return;
    const StencilLayer s = stencils_.back();
    stencils_.pop_back();
    if (!s.layer) return;
    const int w = targetW_, h = targetH_;
    // The two frames of pixels are kept from one stencil to the next, not
    // allocated anew each frame; taken out while in use, as the stencil may
    // hold a stencil of its own.
    Image content = std::exchange(spareStencil_[0], Image{}), mask = std::exchange(spareStencil_[1], Image{});
    if (content.width != w || content.height != h) content = Image(w, h);
    if (mask.width != w || mask.height != h) mask = Image(w, h);
    // The children are all in the layer by now. They are read out before the same layer is cleared
    // and used again for the mask.
    SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, content.rgba.data(), w * 4);
    // The stencil, drawn into the same layer, gives the mask.
    clearTarget();
    if (const Node* stencil = node.getStencil()) stencil->visit(*this, t, 255);
    flush();
    SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, mask.rgba.data(), w * 4);
    const float threshold = node.getAlphaThreshold();
    // A threshold of 1 or more means no test beyond some alpha at all, so cut is 0. Below that it
    // is a share of 255: 0.5 gives 128, and a mask pixel covers from 129 up.
    const int cut = threshold >= 1 ? 0 : int(std::lround(std::max(0.0f, threshold) * 255));
    const uint8_t* m = mask.rgba.data();
    uint8_t* px = content.rgba.data();
    for (size_t i = 0, n = content.rgba.size(); i + 3 < n; i += 4) {
        const bool covered = m[i + 3] > cut;
        uint8_t* p = px + i;
        // Hidden when the mask covers and the node is inverted, or when neither holds. Pixels with
        // no alpha join them, which also keeps the division below from being by zero.
        if (covered == node.isInverted() || p[3] == 0) {
            p[0] = p[1] = p[2] = p[3] = 0;
            continue;
        }
        // Drawn over transparency, the layer's colours carry its alpha once.
        for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::min(255, p[c] * 255 / p[3]));
    }
    // Back to the target that was current at beginStencil(), and before the layer is destroyed;
    // the clip is then set anew for it.
    SDL_SetRenderTarget(target_, s.previous);
    textureBytes::destroy(s.layer);
    applyClip();
    GpuImage masked = TextureStore::upload(target_, content);
    spareStencil_[0] = std::move(content);
    spareStencil_[1] = std::move(mask);
    if (!masked.texture) return;
    // The masked picture is as large as the target, so it goes on pixel for pixel, with the
    // enclosing clip still in force.
    SDL_RenderCopy(target_, masked.texture, nullptr, nullptr);
    textureBytes::destroy(masked.texture);
    ++stats_.quads;
    ++stats_.batches;
}

}  // namespace plat::render
