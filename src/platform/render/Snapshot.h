#pragma once
// Render textures drawn by the SDL software renderer on the texture's own
// pixels, installed when the program starts (and by every renderer, once).
namespace plat::render {

void installSnapshots();

}  // namespace plat::render
