#pragma once
// Draws the engine's node tree into an SDL renderer each frame, in draw
// order. Each node kind hands itself to its member of the visitor: sprites
// as textured quads with the node's full transform (SDL_RenderGeometry),
// nine-slice sprites, fills (colour layers, panel backgrounds), gradients,
// draw nodes' shapes, labels with system, TTF and bitmap fonts (drawn as
// they were measured), placeholders for missing art, filtered sprites
// (filters computed on the CPU), particles, progress timers, tile layers,
// rectangle clipping and stencil clipping (the children drawn into a layer
// of their own, masked on the CPU by the stencil, then laid over the frame).
// Optionally an overlay of every node's bounds and name. It also draws
// render textures: a renderer on the texture's own pixels.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/TextMeasurer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace plat {
struct Texture;
}  // namespace plat

namespace plat::render {

class TextRenderer;
struct LineImage;
struct GpuImage;
class TextureStore;

struct FrameStats {
    size_t quads = 0;    // textured and plain quads
    size_t lines = 0;    // text lines drawn
    size_t batches = 0;  // geometry calls
};

class Renderer : public NodeVisitor {
public:
    // The target stays the caller's.
    explicit Renderer(SDL_Renderer* target);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setShowBounds(bool on) { showBounds_ = on; }
    bool showsBounds() const { return showBounds_; }
    void setClearColor(Color c) { clear_ = c; }
    // For a renderer that draws every frame: each frame decodes and hands the
    // driver pictures for at most `seconds` (a picture past it is drawn from
    // a later frame on), and spends what is left on the pictures the texture
    // cache has made since, ahead of their first drawing. 0: no bound, as
    // for a single picture.
    void setLoadBudget(double seconds);
    // For a renderer that draws every frame: pictures no frame has drawn for
    // `frames` frames are handed back to the driver (0, the default: kept
    // while the engine keeps their textures), and pictures are uploaded at
    // the size they are drawn rather than their own when that is smaller.
    void setIdleFrames(uint64_t frames);
    void setSizedToScreen(bool on);
    // The most bytes of pictures loaded ahead and not drawn yet (0: no bound).
    void setAheadRoom(size_t bytes);
    // Sheets larger than `bytes` go to the driver as the frames drawn of
    // them while those are few (TextureStore::setPartsFrom; 0: whole).
    void setPartsFrom(size_t bytes);
    // For a renderer that draws every frame: files are decoded on a worker
    // thread, a frame only hands the driver what is decoded; a picture not
    // decoded yet is drawn from a later frame on (off: decoded in the frame
    // that draws it first, as a single picture needs).
    void setDecodeAside(bool on);
    TextureStore& textures() { return *textures_; }
    TextRenderer& texts() { return *text_; }
    // For a renderer that draws every frame: the animations of boxed
    // subtrees out of its view are held until they are back in it.
    void setHoldsOutOfView(bool on) { holdsOutOfView_ = on; }

    // Clears the target and draws the director's running scene, mapped to
    // the target through the director's viewport and scale.
    void drawFrame();
    // The same for any tree (its root at the world origin).
    void drawTree(const Node& root);
    // Draws a tree over what the target holds, one world unit a pixel,
    // `rootToWorld` placing the root's parent space (render textures).
    void drawTreeOnto(const Node& root, const AffineTransform& rootToWorld);
    const FrameStats& lastFrame() const { return stats_; }

    // NodeVisitor
    void drawSprite(const Sprite& s, const AffineTransform& t, uint8_t opacity) override;
    void drawScale9Sprite(const Scale9Sprite& s, const AffineTransform& t, uint8_t opacity) override;
    void drawLabel(const Label& l, const AffineTransform& t, uint8_t opacity) override;
    void drawFill(const Node& n, const Rect& local, Color color, const AffineTransform& t, uint8_t opacity) override;
    void drawGradient(const LayerGradient& g, const AffineTransform& t, uint8_t opacity) override;
    void drawShapes(const DrawNode& d, const AffineTransform& t, uint8_t opacity) override;
    void drawFilteredSprite(const FilteredSprite& s, const AffineTransform& t, uint8_t opacity) override;
    void drawParticles(const ParticleSystem& p, const AffineTransform& t, uint8_t opacity) override;
    void drawProgressTimer(const ProgressTimer& p, const AffineTransform& t, uint8_t opacity) override;
    void drawTileLayer(const TMXLayer& l, const AffineTransform& t, uint8_t opacity) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    // Outside the target (world units, this frame's mapping).
    bool outOfView(const Rect& world) const override;
    // Only the director's frames: a render texture's view is its own.
    bool holdsOutOfView() const override { return holdsOutOfView_ && directorMapping_; }
    void beginStencil(const ClippingNode& node, const AffineTransform& t) override;
    void endStencil(const ClippingNode& node, const AffineTransform& t) override;

private:
    struct Corner {
        Vec2 local;
        float u = 0, v = 0;
        Color tint;
    };

    void beginFrame(bool clear = true);
    void endFrame();
    Vec2 toScreen(Vec2 world) const;
    float pixelsPerUnit(const AffineTransform& toWorld) const;

    // --- primitives (batched) ---
    void geometry(SDL_Texture* tex, const AffineTransform& t, const Corner* corners, size_t count, const int* indices,
                  size_t indexCount);
    void quad(SDL_Texture* tex, const AffineTransform& t, const Corner (&c)[4]);
    void imageQuad(SDL_Texture* tex, const AffineTransform& t, Rect local, float u0, float v0, float u1, float v1,
                   Color tint);
    void uprightQuad(SDL_Texture* tex, const AffineTransform& t, Rect local, float u0, float v0, float u1, float v1,
                     Color tint);
    void fill(const AffineTransform& t, Rect local, Color tint);
    // A line `width` wide from `a` to `b` (node space).
    void thickLine(const AffineTransform& t, Vec2 a, Vec2 b, float width, Color tint);
    // A convex polygon, filled.
    void fan(const AffineTransform& t, const std::vector<Vec2>& points, Color tint);
    void flush();
    void applyClip();

    // --- nodes ---
    // The target pixels one pixel of the sprite's picture covers.
    float shownScale(const Sprite& s, const AffineTransform& t) const;
    // The sprite's image (`shown` as for shownScale), or null when a
    // placeholder stands in.
    const GpuImage* spriteImage(const Sprite& s, float shown);
    void drawScale9(const Scale9Sprite& s, const GpuImage& img, const AffineTransform& t, Color tint);
    // gray: the stand-in of a greyed sprite is grey too, as its image would be.
    void drawPlaceholder(const std::string& name, const AffineTransform& t, Size size, Color tint, bool gray = false);
    bool drawBitmapLabel(const Label& l, const AffineTransform& t, Color tint);
    // The image of one line at the pixel size that the transform asks for.
    const LineImage& lineImage(int face, const TextLine& line, float fontSize, int outline, float pixelsPerUnit);
    // Draws a line image with its pen's start on the baseline at `pen` (node space).
    void drawLineImage(const LineImage& img, const AffineTransform& t, Vec2 pen, float pixelsPerUnit, Color tint);
    // A line of the default font fitted into a box (placeholder titles).
    void drawCaption(const std::string& text, const AffineTransform& t, Rect box, float fontSize, Color tint);
    // The page image of a bitmap font, found once; empty (logged once) when
    // the font or its page is missing.
    const std::string& pageFileFor(const std::string& fntFile);
    void drawBoundsOverlay(const Node& root);
    // The soft round image of particles without one of their own.
    SDL_Texture* dotTexture();
    // Clears the current target to transparent.
    void clearTarget();

    SDL_Renderer* target_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<TextureStore> textures_;
    bool loadsAhead_ = false;
    std::vector<std::weak_ptr<Texture>> ahead_;       // to load before they are drawn
    std::map<std::string, std::string> bitmapPages_;  // .fnt file -> page file

    // The frame's mapping from world to target pixels.
    Rect viewport_;
    float scaleX_ = 1, scaleY_ = 1;
    int targetW_ = 0, targetH_ = 0;

    struct ClipState {
        float x0, y0, x1, y1;  // pixels
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    std::vector<ClipState> clips_;
    // The layers of the stencil clipping nodes being drawn, innermost last.
    struct StencilLayer {
        SDL_Texture* layer = nullptr;  // null: it could not be made; drawn plainly
        SDL_Texture* previous = nullptr;
    };
    std::vector<StencilLayer> stencils_;
    Image spareStencil_[2];  // a layer's pixels and its mask, for the next stencil
    SDL_Texture* dot_ = nullptr;
    // False while drawing onto a render texture's pixels.
    bool directorMapping_ = true;
    bool holdsOutOfView_ = false;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;

    Color clear_{0, 0, 0};
    bool showBounds_ = false;
    FrameStats stats_;
    uint64_t frames_ = 0;
};

}  // namespace plat::render
