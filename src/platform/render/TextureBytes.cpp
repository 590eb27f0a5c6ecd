/*
 * Keeps a running total of texture bytes and its peak in two unlocked globals, from sizes the
 * caller gives or SDL reports.
 */
#include "platform/render/TextureBytes.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace plat::render::textureBytes {

namespace {
// Textures are made and destroyed on the game thread only.
size_t liveBytes = 0, peakBytes = 0;

size_t bytesOf(int width, int height) {
    // Widened before multiplying, so large sizes don't overflow int; 256 x 128 counts 131072.
    return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
}
}  // namespace

void made(int width, int height) {
    liveBytes += bytesOf(width, height);
    peakBytes = std::max(peakBytes, liveBytes);
}

void gone(int width, int height) {
    const size_t bytes = bytesOf(width, height);
    // Stops at zero, as an unsigned subtraction would wrap to a huge total.
    liveBytes = bytes > liveBytes ? 0 : liveBytes - bytes;
}

namespace {
void sizeOf(SDL_Texture* texture, int& width, int& height) {
    width = height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}
}  // namespace

void counted(SDL_Texture* texture) {
    if (!texture) return;
    int width = 0, height = 0;
    sizeOf(texture, width, height);
    made(width, height);
}

void destroy(SDL_Texture* texture) {
    if (!texture) return;
    int width = 0, height = 0;
    // Read before the destroy, after which the texture can't be queried.
    sizeOf(texture, width, height);
    SDL_DestroyTexture(texture);
    gone(width, height);
}

size_t live() { return liveBytes; }
size_t peak() { return peakBytes; }
// Not zero: the peak stays at least the live total.
void resetPeak() { peakBytes = liveBytes; }

}  // namespace plat::render::textureBytes
