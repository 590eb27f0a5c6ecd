#include "platform/render/TextureStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Log.h"

namespace plat::render {

namespace {
// Luminance in place, keeping alpha.
void makeGray(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            uint8_t* p = row + x * 4;  // RGBA32: r, g, b, a in memory
            const uint8_t l = uint8_t((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
}
}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

TextureStore::~TextureStore() { clear(); }

void TextureStore::release(GpuImage& image) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    image = {};
}

void TextureStore::clear() {
    for (auto& [key, e] : byTexture_)
        for (auto& img : e.image) release(img);
    for (auto& [key, img] : byPath_) release(img);
    byTexture_.clear();
    byPath_.clear();
}

const GpuImage& TextureStore::image(const TexturePtr& texture, bool gray) {
    Entry& e = byTexture_[texture.get()];
    // A new texture at the address of one that is gone starts afresh.
    if (e.owner.lock() != texture) {
        for (auto& img : e.image) release(img);
        e = Entry{};
        e.owner = texture;
    }
    if (!e.loaded[gray]) {
        e.image[gray] = load(texture->path, gray);
        e.loaded[gray] = true;
    }
    return e.image[gray];
}

const GpuImage& TextureStore::file(const std::string& path) {
    auto it = byPath_.find(path);
    if (it == byPath_.end()) it = byPath_.emplace(path, load(path, false)).first;
    return it->second;
}

void TextureStore::prune() {
    for (auto it = byTexture_.begin(); it != byTexture_.end();) {
        if (it->second.owner.expired()) {
            for (auto& img : it->second.image) release(img);
            it = byTexture_.erase(it);
        } else {
            ++it;
        }
    }
}

GpuImage TextureStore::load(const std::string& path, bool gray) {
    GpuImage out;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        // The grey twin of a broken file is not worth a second line.
        if (!gray)
            logErrorf("render: image \"{}\" cannot be decoded ({}); a placeholder stands in", path, IMG_GetError());
        return out;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return out;
    if (gray) makeGray(s);
    out.texture = SDL_CreateTextureFromSurface(renderer_, s);
    out.width = s->w;
    out.height = s->h;
    SDL_FreeSurface(s);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace plat::render
