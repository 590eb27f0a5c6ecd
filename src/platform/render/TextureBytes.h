#pragma once
// The bytes of pixels the client has handed to the video driver: every
// texture the renderer made (pictures, their grey and filtered twins, text
// lines), counted as it is made and as it goes, so that a drawn run can say
// what its pictures cost beside the process's peak memory.
#include <cstddef>

struct SDL_Texture;

namespace plat::render::textureBytes {

// A texture of `width` x `height` RGBA pixels was made, or has gone.
void made(int width, int height);
void gone(int width, int height);
// Counts a texture the driver made (of its own size), or destroys one and
// counts it gone; null does nothing.
void counted(SDL_Texture* texture);
void destroy(SDL_Texture* texture);
// The bytes held by the driver's textures now, and the most at any time.
size_t live();
size_t peak();
// Starts the peak again from what is live (a new stretch of a run).
void resetPeak();

}  // namespace plat::render::textureBytes
