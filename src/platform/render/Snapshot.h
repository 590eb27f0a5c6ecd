#pragma once
// Render textures drawn by the SDL software renderer on the texture's own
// pixels. Any renderer installs this (once) when it is made.
namespace plat::render {

void installSnapshots();

}  // namespace plat::render
