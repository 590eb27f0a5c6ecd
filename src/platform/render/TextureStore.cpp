#include "platform/render/TextureStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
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

// A picture's rows, RGBA from the top: a kept file's, an engine texture's
// own, or a surface decoded for this one use (freed with the view).
struct PixelView {
    const uint8_t* data = nullptr;
    int width = 0, height = 0;
    size_t pitch = 0;
    SDL_Surface* surface = nullptr;

    PixelView() = default;
    explicit PixelView(const Image& image) { show(image); }
    PixelView(const PixelView&) = delete;
    PixelView& operator=(const PixelView&) = delete;
    ~PixelView() {
        if (surface) SDL_FreeSurface(surface);
    }
    void show(const Image& image) {
        data = image.rgba.data();
        width = image.width;
        height = image.height;
        pitch = size_t(image.width) * 4;
    }
    bool empty() const { return !data || width <= 0 || height <= 0; }
    const uint8_t* row(int y) const { return data + size_t(y) * pitch; }
};

Image copyOf(const PixelView& view) {
    Image out(view.width, view.height);
    for (int y = 0; y < view.height; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(view.width) * 4], view.row(y), size_t(view.width) * 4);
    return out;
}

// Decodes a file straight into the surface the driver is handed; a copy is
// made only for the files kept for later stores.
bool decodeView(const std::string& path, PixelView& out, bool quiet) {
    DecodedFiles& kept = decodedFiles();
    if (auto it = kept.images.find(path); it != kept.images.end()) {
        out.show(it->second);
        return true;
    }
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        if (!quiet)
            logErrorf("render: image \"{}\" cannot be decoded ({}); a placeholder stands in", path, IMG_GetError());
        return false;
    }
    SDL_Surface* s =
        raw->format->format == SDL_PIXELFORMAT_RGBA32 ? raw : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    if (s != raw) SDL_FreeSurface(raw);
    if (!s) return false;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);  // never unlocked: freed locked
    out.surface = s;
    out.data = static_cast<const uint8_t*>(s->pixels);
    out.width = s->w;
    out.height = s->h;
    out.pitch = size_t(s->pitch);
    const size_t bytes = size_t(s->w) * size_t(s->h) * 4;
    if (kept.room > 0 && kept.used + bytes <= kept.room) {
        kept.used += bytes;
        kept.images.emplace(path, copyOf(out));
    }
    return true;
}

bool decodeFile(const std::string& path, Image& out, bool quiet) {
    PixelView view;
    if (!decodeView(path, view, quiet)) return false;
    out = copyOf(view);
    return true;
}

// The picture at `width` x `height` (no larger than its own), each pixel
// the average of the area it covers, weighted by alpha so that transparent
// pixels lend no colour to the edges.
Image downscale(const PixelView& src, int width, int height) {
    struct Tap {
        int from = 0, to = 0;       // source pixels [from, to)
        float first = 1, last = 1;  // the cover of the first and the last
    };
    const auto taps = [](int srcSize, int dstSize) {
        std::vector<Tap> out(static_cast<size_t>(dstSize));
        const double step = double(srcSize) / dstSize;
        for (int i = 0; i < dstSize; ++i) {
            const double a = i * step, b = std::min(double(srcSize), (i + 1) * step);
            Tap& t = out[size_t(i)];
            t.from = int(a);
            t.to = std::max(t.from + 1, int(std::ceil(b)));
            t.first = float(std::min(b, double(t.from + 1)) - a);
            t.last = t.to - 1 == t.from ? t.first : float(b - (t.to - 1));
        }
        return out;
    };
    const std::vector<Tap> xs = taps(src.width, width), ys = taps(src.height, height);
    Image out(width, height);
    std::vector<float> line(size_t(src.width) * 4);
    for (int y = 0; y < height; ++y) {
        const Tap& ty = ys[size_t(y)];
        float rows = 0;
        for (int sy = ty.from; sy < ty.to; ++sy) rows += sy == ty.from ? ty.first : (sy == ty.to - 1 ? ty.last : 1.0f);
        std::fill(line.begin(), line.end(), 0.0f);
        for (int sy = ty.from; sy < ty.to; ++sy) {
            const float wy = sy == ty.from ? ty.first : (sy == ty.to - 1 ? ty.last : 1.0f);
            const uint8_t* p = src.row(sy);
            for (int x = 0; x < src.width; ++x, p += 4) {
                const float a = p[3] * wy;
                float* l = &line[size_t(x) * 4];
                l[0] += p[0] * a, l[1] += p[1] * a, l[2] += p[2] * a, l[3] += a;
            }
        }
        uint8_t* o = &out.rgba[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x, o += 4) {
            const Tap& tx = xs[size_t(x)];
            float sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sx = tx.from; sx < tx.to; ++sx) {
                const float wx = sx == tx.from ? tx.first : (sx == tx.to - 1 ? tx.last : 1.0f);
                const float* l = &line[size_t(sx) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += l[c] * wx;
                area += wx;
            }
            area *= rows;
            if (sum[3] <= 0 || area <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) o[c] = uint8_t(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L));
            o[3] = uint8_t(std::clamp(std::lround(sum[3] / area), 0L, 255L));
        }
    }
    return out;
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

size_t TextureStore::keptBytes() { return decodedFiles().used; }

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

TextureStore::~TextureStore() { clear(); }

void TextureStore::release(GpuImage& image) {
    if (image.texture) {
        SDL_DestroyTexture(image.texture);
        textureBytes::gone(image.storedWidth, image.storedHeight);
    }
    image = {};
}

void TextureStore::clear() {
    for (auto& [key, e] : byTexture_)
        for (auto& img : e.image) release(img);
    aheadBytes_ = 0;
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

namespace {
GpuImage uploadRows(SDL_Renderer* renderer, const uint8_t* rows, int width, int height, size_t pitch) {
    GpuImage out;
    if (!rows || width <= 0 || height <= 0) return out;
    out.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!out.texture) return out;
    SDL_UpdateTexture(out.texture, nullptr, rows, int(pitch));
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    out.width = out.storedWidth = width;
    out.height = out.storedHeight = height;
    textureBytes::made(width, height);
    return out;
}
}  // namespace

GpuImage TextureStore::upload(SDL_Renderer* renderer, const Image& image) {
    if (image.empty()) return {};
    return uploadRows(renderer, image.rgba.data(), image.width, image.height, size_t(image.width) * 4);
}

GpuImage TextureStore::load(const Texture& texture, const FilterChain& chain, Rect rect, float scale) {
    PixelView view;
    if (texture.pixels) {
        view.show(*texture.pixels);
    } else if (!decodeView(texture.path, view, !chain.empty())) {
        // The grey or filtered twin of a broken file is not worth a second line.
        return {};
    }
    if (view.empty()) return {};
    if (!rect.size.empty()) {
        Image part = crop(copyOf(view), rect);
        applyFilters(part, chain);
        return upload(renderer_, part);
    }
    const int width = std::max(1, int(std::ceil(float(view.width) * scale))),
              height = std::max(1, int(std::ceil(float(view.height) * scale)));
    GpuImage out;
    if (width < view.width || height < view.height) {
        Image small = downscale(view, width, height);
        applyFilters(small, chain);
        out = upload(renderer_, small);
    } else if (!chain.empty()) {
        Image whole = copyOf(view);
        applyFilters(whole, chain);
        out = upload(renderer_, whole);
    } else {
        out = uploadRows(renderer_, view.data, view.width, view.height, view.pitch);
    }
    // Texture coordinates stay fractions of the picture's own size.
    if (out.texture) {
        out.width = view.width;
        out.height = view.height;
    }
    return out;
}

float TextureStore::uploadScale(float shown) const {
    shown = std::max(shown, screenScale_);
    if (!sizedToScreen_ || !(shown < 1)) return 1;
    // In eighths, so that a picture drawn at slightly different sizes is
    // uploaded once; never below an eighth.
    return std::clamp(std::ceil(shown * 8) / 8, 0.125f, 1.0f);
}

const GpuImage& TextureStore::image(const TexturePtr& texture, bool gray, float shown) {
    Entry& e = byTexture_[texture.get()];
    // A new texture at the address of one that is gone, or new pixels,
    // start afresh.
    if (e.owner.lock() != texture || e.pixels != texture->pixels.get()) {
        leaveAhead(e);
        for (auto& img : e.image) release(img);
        e = Entry{};
        e.owner = texture;
        e.pixels = texture->pixels.get();
    }
    e.used = frame_;
    leaveAhead(e);
    const float scale = uploadScale(shown);
    // Shown larger than uploaded, it is uploaded again while the budget
    // lasts (the smaller one drawn meanwhile).
    if (!e.loaded[gray] || (scale > e.scale[gray] && !overBudget())) {
        static const GpuImage kLater;
        if (overBudget()) return kLater;
        const auto started = std::chrono::steady_clock::now();
        GpuImage loaded = load(*texture, gray ? FilterChain{FilterKind::Gray} : FilterChain{}, {}, scale);
        release(e.image[gray]);
        e.image[gray] = loaded;
        e.loaded[gray] = true;
        e.scale[gray] = scale;
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    return e.image[gray];
}

bool TextureStore::overBudget() const { return budget_ > 0 && spent_ >= budget_; }

void TextureStore::beginFrame() {
    spent_ = 0;
    ++frame_;
}

bool TextureStore::deferred(const TexturePtr& texture, bool gray) const {
    auto it = byTexture_.find(texture.get());
    const bool loaded = it != byTexture_.end() && it->second.owner.lock() == texture && it->second.loaded[gray];
    return !loaded && overBudget();
}

void TextureStore::leaveAhead(Entry& e) {
    if (!e.ahead) return;
    e.ahead = false;
    const size_t bytes = size_t(e.image[0].storedWidth) * size_t(e.image[0].storedHeight) * 4;
    aheadBytes_ = bytes > aheadBytes_ ? 0 : aheadBytes_ - bytes;
}

void TextureStore::loadAhead(std::vector<std::weak_ptr<Texture>>& pending) {
    size_t done = 0;
    while (done < pending.size() && !overBudget() && (aheadRoom_ == 0 || aheadBytes_ < aheadRoom_)) {
        if (TexturePtr texture = pending[done].lock();
            texture && !texture->placeholder && (texture->pixels || !texture->path.empty())) {
            auto it = byTexture_.find(texture.get());
            const bool had = it != byTexture_.end() && it->second.owner.lock() == texture && it->second.loaded[0];
            const GpuImage& img = image(texture, false, 0);
            if (!had && img.texture) {
                Entry& e = byTexture_[texture.get()];
                e.ahead = true;
                aheadBytes_ += size_t(img.storedWidth) * size_t(img.storedHeight) * 4;
            }
        }
        ++done;
    }
    pending.erase(pending.begin(), pending.begin() + long(done));
}

const GpuImage& TextureStore::filtered(const TexturePtr& texture, Rect rect, const FilterChain& chain) {
    const FilterKey key{texture.get(),        int(rect.minX()),      int(rect.minY()),
                        int(rect.size.width), int(rect.size.height), chainKey(chain)};
    FilteredEntry& e = filtered_[key];
    e.used = frame_;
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
        PixelView view;
        it = byPath_
                 .emplace(path, decodeView(path, view, false)
                                    ? uploadRows(renderer_, view.data, view.width, view.height, view.pitch)
                                    : GpuImage{})
                 .first;
    }
    return it->second;
}

void TextureStore::prune() {
    // Idle: no frame has asked for it within idleFrames_ (a picture loaded
    // ahead counts as asked for when it was loaded).
    const auto idle = [this](uint64_t used) { return idleFrames_ > 0 && frame_ - used > idleFrames_; };
    for (auto it = byTexture_.begin(); it != byTexture_.end();) {
        if (it->second.owner.expired() || idle(it->second.used)) {
            leaveAhead(it->second);
            for (auto& img : it->second.image) release(img);
            it = byTexture_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = filtered_.begin(); it != filtered_.end();) {
        if (it->second.owner.expired() || idle(it->second.used)) {
            release(it->second.image);
            it = filtered_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat::render
