#pragma once
// Drawing without a window: SDL's software renderer on a surface of the
// director's frame size, read back pixel by pixel or saved as a PNG.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Geometry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace plat::render {

class Renderer;

class OffscreenTarget {
public:
    // `size` in pixels; empty takes the director's frame size.
    explicit OffscreenTarget(Size size = {});
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    Renderer& renderer() { return *draw_; }
    // Draws the running scene.
    void drawFrame();
    int width() const;
    int height() const;
    // A pixel, origin top left as in the PNG.
    Color pixel(int x, int y) const;
    // A row of pixels, RGBA, width() of them; null outside the target.
    const uint8_t* row(int y) const;
    // The pixel under a design point (origin lower left) of the director.
    Color pixelAtDesign(Vec2 design) const;
    bool savePng(const std::string& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> draw_;
};

// Draws the running scene now and writes it to a PNG; false (logged) on failure.
bool saveScreenshot(const std::string& file, bool showBounds = false);

}  // namespace plat::render
