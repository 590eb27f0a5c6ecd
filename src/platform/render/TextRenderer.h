#pragma once
// Laid-out lines of text to white images that labels tint with their colour.
// A line is drawn exactly as it was measured: its runs in the layout's
// visual order, each shaped by FontEngine (the shaping the measurer used),
// its glyphs rasterised by FreeType at the pixel size the frame asks for.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine/TextMeasurer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace plat::render {

struct LineImage {
    SDL_Texture* texture = nullptr;  // white on transparent; null when nothing shows
    int width = 0, height = 0;       // pixels
    int originX = 0;                 // where the pen starts, from the left edge
    int baseline = 0;                // the baseline's row, from the top edge
};

class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // A line in a face (FontEngine's) at a pixel size, with an outline of
    // that many pixels (0: none). Cached.
    const LineImage& line(int face, const TextLine& line, float pixelSize, int outline = 0);
    // The line as a surface (the caller frees it); null when nothing shows.
    SDL_Surface* renderLine(int face, const TextLine& line, float pixelSize, int outline, LineImage& placement);
    // Forgets lines not used lately.
    void endFrame();
    // What lines new to the cache cost since beginFrame(): their count and
    // seconds.
    void beginFrame() { madeLines_ = 0, madeSeconds_ = 0; }
    int madeLines() const { return madeLines_; }
    double madeSeconds() const { return madeSeconds_; }
    size_t cachedLines() const { return cache_.size(); }

private:
    struct Entry {
        LineImage image;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> cache_;
    std::string keyBuffer_;
    uint64_t frame_ = 0;
    int madeLines_ = 0;
    double madeSeconds_ = 0;
};

}  // namespace plat::render
