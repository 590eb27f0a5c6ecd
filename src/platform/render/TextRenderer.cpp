/*
 * Turns a laid-out line into a white texture and keeps it for later frames. line() builds a key
 * from face, size, outline, runs and text; on a miss renderLine() shapes the runs, places their
 * glyphs along one pen, and copies their coverage into a surface sized to fit. endFrame() drops
 * textures that have gone unused and advances the frame counter that measures their idleness.
 */
#include "platform/render/TextRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/engine/FontEngine.h"
#include "platform/engine/Utf8.h"
#include "platform/render/TextureBytes.h"

namespace plat::render {

namespace {
// Lines unused for this many frames are dropped; past the soft limit, every
// line unused in the last frame is.
constexpr uint64_t kKeepFrames = 600;
constexpr size_t kSoftLimit = 4000;

// The separator keeps neighbouring numbers apart: 1 then 23 gives "1|23|", 12 then 3 gives
// "12|3|".
void appendNumber(std::string& key, long n) {
    char digits[24];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    key += '|';
}

// A glyph image placed on the line: its top-left corner, x from the pen's
// start, y downwards from the baseline.
struct Placed {
    const GlyphImage* image;
    int x, y;
};
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_) textureBytes::destroy(e.image.texture);
}

SDL_Surface* TextRenderer::renderLine(int face, const TextLine& line, float px, int outline, LineImage& placement) {
    FontEngine& fonts = FontEngine::shared();
    const std::u32string cps = utf8ToCodePoints(line.text);
    std::vector<Placed> placed;
    float pen = 0, ascent = 0, descent = 0;
    for (const TextRun& run : line.runs) {
        // Run positions count code points, not UTF-8 bytes; a run reaching past the text is left
        // out.
        if (run.start + run.length > cps.size()) continue;
        const ShapedRun& shaped =
            fonts.shape(face, std::u32string_view(cps).substr(run.start, run.length), run.rightToLeft());
        for (const ShapedPiece& piece : shaped.pieces) {
            const FaceMetrics m = fonts.metrics(piece.face);
            ascent = std::max(ascent, m.ascent * px);
            descent = std::max(descent, m.descent * px);
            for (const ShapedGlyph& g : piece.glyphs) {
                const GlyphImage& img = fonts.glyph(piece.face, g.index, px, outline);
                // The pen stays fractional and only each glyph's position is rounded, so rounding
                // errors do not add up along the line. Heights above the baseline turn negative
                // here: a raise of 2 pixels and an image top of 10 give y = -12.
                if (!img.coverage.empty())
                    placed.push_back(
                        {&img, int(std::lround(pen + g.dx * px)) + img.left, -int(std::lround(g.dy * px)) - img.top});
                pen += g.advance * px;
            }
        }
    }
    // A line without ink, such as one of spaces, yields no surface.
    if (placed.empty()) return nullptr;
    // The box starts as the pen's path and the faces' heights, then grows for ink outside it. With
    // ink from -2 and a pen end of 30, the width is 32 and originX is 2.
    int minX = 0, maxX = int(std::ceil(pen));
    int top = int(std::ceil(ascent)) + outline, bottom = int(std::ceil(descent)) + outline;
    for (const Placed& p : placed) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x + p.image->width);
        top = std::max(top, -p.y);
        bottom = std::max(bottom, p.y + p.image->height);
    }
    const int w = maxX - minX, h = top + bottom;
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Transparent pixels are white as well, so smooth scaling does not darken the glyph edges.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    // The pitch is in bytes; rows are stepped in 4-byte pixels.
    const int pitch = s->pitch / 4;
    for (const Placed& p : placed) {
        const GlyphImage& g = *p.image;
        for (int y = 0; y < g.height; ++y) {
            const int row = top + p.y + y;
            if (row < 0 || row >= h) continue;
            for (int x = 0; x < g.width; ++x) {
                const int col = p.x - minX + x;
                if (col < 0 || col >= w) continue;
                const uint32_t a = g.coverage[size_t(y) * size_t(g.width) + size_t(x)];
                uint32_t& dst = pixels[row * pitch + col];
                // Overlapping glyphs (joined letters, marks) keep the stronger ink.
                if (a > (dst >> 24)) dst = (a << 24) | 0x00FFFFFFu;
            }
        }
    }
    placement.width = w;
    placement.height = h;
    placement.originX = -minX;
    placement.baseline = top;
    return s;
}

const LineImage& TextRenderer::line(int face, const TextLine& line, float pixelSize, int outline) {
    // Every label line asks each frame: the key is built in a reused buffer
    // so that a hit allocates nothing.
    std::string& key = keyBuffer_;
    key.clear();
    appendNumber(key, face);
    // Sizes are keyed in 64ths of a pixel: 12.5 becomes 800. Sizes that round to the same number
    // share the image made first.
    appendNumber(key, std::lround(pixelSize * 64));
    appendNumber(key, outline);
    for (const TextRun& r : line.runs) {
        appendNumber(key, long(r.start));
        appendNumber(key, long(r.length));
        appendNumber(key, r.level);
    }
    key += line.text;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const auto started = std::chrono::steady_clock::now();
        Entry e;
        if (SDL_Surface* s = renderLine(face, line, pixelSize, outline, e.image)) {
            e.image.texture = SDL_CreateTextureFromSurface(renderer_, s);
            textureBytes::counted(e.image.texture);
            if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        // Lines without a texture are cached too, so an empty line is not shaped again each frame.
        it = cache_.emplace(key, e).first;
        ++madeLines_;
        madeSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    it->second.lastUsed = frame_;
    // The reference survives later insertions, as unordered_map does not move its elements, but
    // ends when endFrame() erases the entry.
    return it->second.image;
}

void TextRenderer::endFrame() {
    const bool crowded = cache_.size() > kSoftLimit;
    for (auto it = cache_.begin(); it != cache_.end();) {
        const uint64_t idle = frame_ - it->second.lastUsed;
        // A line idle for 600 frames stays and at 601 goes. The crowded test is made once before
        // the loop, so with 4001 entries every line not used this frame goes, not just one.
        if (idle > kKeepFrames || (crowded && idle > 0)) {
            textureBytes::destroy(it->second.image.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    // Glyph images are only needed while lines are made.
    FontEngine::shared().trimGlyphs();
    // Advanced last, so lines drawn in the frame now ending count as idle for 0 frames above.
    ++frame_;
}

}  // namespace plat::render
