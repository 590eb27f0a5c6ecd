#pragma once
// Lines of text to white images: split into runs by direction (FriBidi),
// script and font, each run shaped by HarfBuzz inside SDL2_ttf, the runs put
// side by side in visual order. Labels tint the image with their colour.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace plat::render {

// A stretch of one embedding level; runs come in visual order, left to right.
struct BidiRun {
    size_t start = 0;  // in the line's code points
    size_t length = 0;
    int level = 0;  // odd: right to left
    bool rightToLeft() const { return level % 2 == 1; }
};
// The paragraph direction comes from the first strong character.
std::vector<BidiRun> bidiRuns(std::u32string_view line);

// A run that one font shapes in one direction and script.
struct ShapedRun {
    std::u32string text;  // logical order
    bool rightToLeft = false;
    std::string script;  // ISO 15924, e.g. "Arab"
    FontFace face;
};
// The runs of a line in visual order.
std::vector<ShapedRun> shapedRuns(std::u32string_view line, const FontFace& preferred, FontLibrary& fonts);

struct LineImage {
    SDL_Texture* texture = nullptr;  // white on transparent; null for an empty line
    int width = 0, height = 0;       // pixels
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // One line at a pixel size, with an outline width (0: none). Cached.
    const LineImage& line(const FontFace& face, std::string_view utf8, int pixelSize, int outline = 0);
    // The line as a surface (the caller frees it); null for an empty line.
    SDL_Surface* renderLine(const FontFace& face, std::string_view utf8, int pixelSize, int outline);
    // Forgets lines not used lately.
    void endFrame();
    size_t cachedLines() const { return cache_.size(); }

private:
    struct Entry {
        LineImage image;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::string keyBuffer_;
    uint64_t frame_ = 0;
};

}  // namespace plat::render
