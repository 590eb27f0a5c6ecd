#include "platform/render/Snapshot.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace plat::render {

namespace {
class SoftwareRasterizer : public NodeRasterizer {
public:
    void rasterize(const Node& root, const AffineTransform& rootToCanvas, Image& canvas) override {
        if (canvas.empty()) return;
        std::vector<uint8_t> before(canvas.width * size_t(canvas.height));
        for (size_t i = 0; i < before.size(); ++i) before[i] = canvas.rgba[i * 4 + 3];
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(canvas.rgba.data(), canvas.width, canvas.height, 32,
                                                                  canvas.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!sdl) {
            logErrorf("render: cannot draw into a render texture: {}", SDL_GetError());
            if (surface) SDL_FreeSurface(surface);
            return;
        }
        {
            Renderer draw(sdl);
            draw.drawTreeOnto(root, rootToCanvas);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        // Drawn over transparency, colours carry their alpha once; the
        // texture keeps them straight.
        for (size_t i = 0; i < before.size(); ++i) {
            uint8_t* p = &canvas.rgba[i * 4];
            if (before[i] != 0 || p[3] == 0 || p[3] == 255) continue;
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::min(255, p[c] * 255 / p[3]));
        }
    }
};
}  // namespace

void installSnapshots() {
    if (!nodeRasterizer()) setNodeRasterizer(std::make_shared<SoftwareRasterizer>());
}

namespace {
// A program that links the renderer draws render textures from its start,
// also those a screen makes before the first frame.
const bool kInstalled = (installSnapshots(), true);
}  // namespace

}  // namespace plat::render
