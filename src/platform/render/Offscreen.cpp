/*
 * Draws the director's running scene in memory and gives the pixels back. The constructor stacks a
 * surface, a software renderer on it and a Renderer on that; if SDL refuses either of the first
 * two, draw_ stays null, so check ok() before renderer(). Reads come straight from the surface, so
 * drawFrame() has to run first.
 */
#include "platform/render/Offscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/render/Renderer.h"

namespace plat::render {

OffscreenTarget::OffscreenTarget(Size size) {
    if (size.empty()) size = Director::shared().getFrameSize();
    // At least one pixel a side: 0.4 rounds to 0 and becomes 1.
    const int w = std::max(1, int(std::lround(size.width))), h = std::max(1, int(std::lround(size.height)));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logErrorf("render: no offscreen renderer of {}x{}: {}", w, h, SDL_GetError());
        return;
    }
    draw_ = std::make_unique<Renderer>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    // Undone in reverse: draw_ holds textures of renderer_, which draws into surface_.
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::drawFrame() {
    if (!draw_) return;
    draw_->drawFrame();
    // SDL may queue its drawing; presenting runs the queue, so the surface then holds the frame.
    SDL_RenderPresent(renderer_);
}

int OffscreenTarget::width() const { return surface_ ? surface_->w : 0; }
int OffscreenTarget::height() const { return surface_ ? surface_->h : 0; }

Color OffscreenTarget::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may exceed w * 4; RGBA32 puts red first on either byte
    // order.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

const uint8_t* OffscreenTarget::row(int y) const {
    if (!surface_ || y < 0 || y >= surface_->h) return nullptr;
    return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
}

Color OffscreenTarget::pixelAtDesign(Vec2 design) const {
    const Director& d = Director::shared();
    const Rect vp = d.getViewport();
    const float fx = vp.origin.x + design.x * d.getScaleX(), fy = vp.origin.y + design.y * d.getScaleY();
    // Design y grows upward, rows downward: at a height of 960, fy 0 is row 959.
    return pixel(int(std::floor(fx)), height() - 1 - int(std::floor(fy)));
}

bool OffscreenTarget::savePng(const std::string& file) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        logErrorf("render: cannot write \"{}\": {}", file, IMG_GetError());
        return false;
    }
    return true;
}

bool saveScreenshot(const std::string& file, bool showBounds) {
    OffscreenTarget target;
    if (!target.ok()) return false;
    target.renderer().setShowBounds(showBounds);
    target.drawFrame();
    if (!target.savePng(file)) return false;
    logInfof("render: screenshot {}x{} written to {}", target.width(), target.height(), file);
    return true;
}

}  // namespace plat::render
