#include "platform/render/TextureStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/TextureBytes.h"

namespace plat::render {

namespace {
// The files decoded once for every renderer of the run, while they fit.
struct DecodedFiles {
    size_t room = 0, used = 0;
    std::map<std::string, Image, std::less<>> images;
};
DecodedFiles& decodedFiles() {
    static DecodedFiles files;
    return files;
}

bool decodeFile(const std::string& path, Image& out, bool quiet) {
    DecodedFiles& kept = decodedFiles();
    if (auto it = kept.images.find(path); it != kept.images.end()) {
        out = it->second;
        return true;
    }
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        if (!quiet)
            logErrorf("render: image \"{}\" cannot be decoded ({}); a placeholder stands in", path, IMG_GetError());
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    out = Image(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(s->w) * 4], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (kept.used + out.rgba.size() <= kept.room) {
        kept.used += out.rgba.size();
        kept.images.emplace(path, out);
    }
    return true;
}

Image crop(const Image& src, Rect r) {
    const int x0 = std::max(0, int(std::lround(r.minX()))), y0 = std::max(0, int(std::lround(r.minY())));
    const int x1 = std::min(src.width, int(std::lround(r.maxX()))),
              y1 = std::min(src.height, int(std::lround(r.maxY())));
    Image out(std::max(0, x1 - x0), std::max(0, y1 - y0));
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(out.width) * 4],
                    &src.rgba[(size_t(y0 + y) * size_t(src.width) + size_t(x0)) * 4], size_t(out.width) * 4);
    return out;
}

std::string chainKey(const FilterChain& chain) {
    std::string key;
    for (FilterKind k : chain) key += char('0' + int(k));
    return key;
}
}  // namespace

void TextureStore::keepDecodedFiles(size_t bytes) {
    DecodedFiles& kept = decodedFiles();
    kept.room = bytes;
    if (bytes == 0) kept = {};
}

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

TextureStore::~TextureStore() { clear(); }

void TextureStore::release(GpuImage& image) {
    if (image.texture) {
        SDL_DestroyTexture(image.texture);
        textureBytes::gone(image.width, image.height);
    }
    image = {};
}

void TextureStore::clear() {
    for (auto& [key, e] : byTexture_)
        for (auto& img : e.image) release(img);
    for (auto& [key, e] : filtered_) release(e.image);
    for (auto& [key, img] : byPath_) release(img);
    byTexture_.clear();
    filtered_.clear();
    byPath_.clear();
}

bool TextureStore::decode(const Texture& texture, Image& out) {
    if (texture.pixels) {
        out = *texture.pixels;
        return !out.empty();
    }
    if (texture.path.empty()) return false;
    return decodeFile(texture.path, out, true);
}

GpuImage TextureStore::upload(SDL_Renderer* renderer, const Image& image) {
    GpuImage out;
    if (image.empty()) return out;
    out.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!out.texture) return out;
    SDL_UpdateTexture(out.texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    out.width = image.width;
    out.height = image.height;
    textureBytes::made(out.width, out.height);
    return out;
}

GpuImage TextureStore::load(const Texture& texture, const FilterChain& chain, Rect rect) {
    Image img;
    if (texture.pixels) {
        img = *texture.pixels;
    } else if (!decodeFile(texture.path, img, !chain.empty())) {
        // The grey or filtered twin of a broken file is not worth a second line.
        return {};
    }
    if (!rect.size.empty()) img = crop(img, rect);
    applyFilters(img, chain);
    return upload(renderer_, img);
}

const GpuImage& TextureStore::image(const TexturePtr& texture, bool gray) {
    Entry& e = byTexture_[texture.get()];
    // A new texture at the address of one that is gone, or new pixels,
    // start afresh.
    if (e.owner.lock() != texture || e.pixels != texture->pixels.get()) {
        for (auto& img : e.image) release(img);
        e = Entry{};
        e.owner = texture;
        e.pixels = texture->pixels.get();
    }
    if (!e.loaded[gray]) {
        static const GpuImage kLater;
        if (overBudget()) return kLater;
        const auto started = std::chrono::steady_clock::now();
        e.image[gray] = load(*texture, gray ? FilterChain{FilterKind::Gray} : FilterChain{}, {});
        e.loaded[gray] = true;
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    return e.image[gray];
}

bool TextureStore::overBudget() const { return budget_ > 0 && spent_ >= budget_; }

void TextureStore::beginFrame() { spent_ = 0; }

bool TextureStore::deferred(const TexturePtr& texture, bool gray) const {
    auto it = byTexture_.find(texture.get());
    const bool loaded = it != byTexture_.end() && it->second.owner.lock() == texture && it->second.loaded[gray];
    return !loaded && overBudget();
}

void TextureStore::loadAhead(std::vector<std::weak_ptr<Texture>>& pending) {
    size_t done = 0;
    while (done < pending.size() && !overBudget()) {
        if (TexturePtr texture = pending[done].lock();
            texture && !texture->placeholder && (texture->pixels || !texture->path.empty()))
            image(texture);
        ++done;
    }
    pending.erase(pending.begin(), pending.begin() + long(done));
}

const GpuImage& TextureStore::filtered(const TexturePtr& texture, Rect rect, const FilterChain& chain) {
    const FilterKey key{texture.get(),        int(rect.minX()),      int(rect.minY()),
                        int(rect.size.width), int(rect.size.height), chainKey(chain)};
    FilteredEntry& e = filtered_[key];
    if (!e.loaded || e.owner.lock() != texture || e.pixels != texture->pixels.get()) {
        release(e.image);
        e.owner = texture;
        e.pixels = texture->pixels.get();
        e.image = load(*texture, chain, rect);
        e.loaded = true;
    }
    return e.image;
}

const GpuImage& TextureStore::file(const std::string& path) {
    auto it = byPath_.find(path);
    if (it == byPath_.end()) {
        Image img;
        it = byPath_.emplace(path, decodeFile(path, img, false) ? upload(renderer_, img) : GpuImage{}).first;
    }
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
    for (auto it = filtered_.begin(); it != filtered_.end();) {
        if (it->second.owner.expired()) {
            release(it->second.image);
            it = filtered_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat::render
