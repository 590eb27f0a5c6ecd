#include "platform/render/TextureStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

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

void logUndecodable(const std::string& path, const std::string& why) {
    logErrorf("render: image \"{}\" cannot be decoded ({}); a placeholder stands in", path, why);
}

// Decodes a file into a surface of its own (any thread): false with the
// reason in `why`.
bool decodeSurface(const std::string& path, PixelView& out, std::string& why) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        why = IMG_GetError();
        return false;
    }
    SDL_Surface* s =
        raw->format->format == SDL_PIXELFORMAT_RGBA32 ? raw : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    if (s != raw) SDL_FreeSurface(raw);
    if (!s) {
        why = "no RGBA form";
        return false;
    }
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);  // never unlocked: freed locked
    out.surface = s;
    out.data = static_cast<const uint8_t*>(s->pixels);
    out.width = s->w;
    out.height = s->h;
    out.pitch = size_t(s->pitch);
    return true;
}

// Decodes a file straight into the surface the driver is handed; a copy is
// made only for the files kept for later stores.
bool decodeView(const std::string& path, PixelView& out, bool quiet) {
    DecodedFiles& kept = decodedFiles();
    if (auto it = kept.images.find(path); it != kept.images.end()) {
        out.show(it->second);
        return true;
    }
    std::string why;
    if (!decodeSurface(path, out, why)) {
        if (!quiet) logUndecodable(path, why);
        return false;
    }
    const size_t bytes = size_t(out.width) * size_t(out.height) * 4;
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

// Where each pixel of the picture at `dstSize` (along one axis) takes its
// source pixels from.
struct Tap {
    int from = 0, to = 0;       // source pixels [from, to)
    float first = 1, last = 1;  // the cover of the first and the last
};
std::vector<Tap> taps(int srcSize, int dstSize) {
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
}

// The pixels [x0, x1) x [y0, y1) of the picture at `width` x `height` (no
// larger than its own), each pixel the average of the area it covers,
// weighted by alpha so that transparent pixels lend no colour to the edges.
Image downscale(const PixelView& src, int width, int height, int x0, int x1, int y0, int y1) {
    const std::vector<Tap> xs = taps(src.width, width), ys = taps(src.height, height);
    Image out(x1 - x0, y1 - y0);
    if (out.empty()) return out;
    // Only the source columns the region reads.
    const int sx0 = xs[size_t(x0)].from, sx1 = xs[size_t(x1 - 1)].to;
    std::vector<float> line(size_t(sx1 - sx0) * 4);
    for (int y = y0; y < y1; ++y) {
        const Tap& ty = ys[size_t(y)];
        float rows = 0;
        for (int sy = ty.from; sy < ty.to; ++sy) rows += sy == ty.from ? ty.first : (sy == ty.to - 1 ? ty.last : 1.0f);
        std::fill(line.begin(), line.end(), 0.0f);
        for (int sy = ty.from; sy < ty.to; ++sy) {
            const float wy = sy == ty.from ? ty.first : (sy == ty.to - 1 ? ty.last : 1.0f);
            const uint8_t* p = src.row(sy) + size_t(sx0) * 4;
            for (int x = sx0; x < sx1; ++x, p += 4) {
                const float a = p[3] * wy;
                float* l = &line[size_t(x - sx0) * 4];
                l[0] += p[0] * a, l[1] += p[1] * a, l[2] += p[2] * a, l[3] += a;
            }
        }
        uint8_t* o = &out.rgba[size_t(y - y0) * size_t(out.width) * 4];
        for (int x = x0; x < x1; ++x, o += 4) {
            const Tap& tx = xs[size_t(x)];
            float sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sx = tx.from; sx < tx.to; ++sx) {
                const float wx = sx == tx.from ? tx.first : (sx == tx.to - 1 ? tx.last : 1.0f);
                const float* l = &line[size_t(sx - sx0) * 4];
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

Image downscale(const PixelView& src, int width, int height) {
    return downscale(src, width, height, 0, width, 0, height);
}

// A part of a sheet at a scale: the pixels of the whole sheet's upload at
// that scale that the part's rectangle touches, and one more on each side,
// so that it is drawn as the whole would draw it, its edges filtered with
// their neighbours.
struct Part {
    Image pixels;
    float originX = 0, originY = 0, spanX = 0, spanY = 0;  // in the sheet's pixels
};
Part partAt(const PixelView& whole, int x, int y, int w, int h, float scale, bool gray) {
    Part out;
    if (whole.empty()) return out;
    const int width = std::max(1, int(std::ceil(float(whole.width) * scale))),
              height = std::max(1, int(std::ceil(float(whole.height) * scale)));
    const double stepX = double(whole.width) / width, stepY = double(whole.height) / height;
    const int x0 = std::clamp(int(std::floor(x / stepX)) - 1, 0, width - 1),
              x1 = std::clamp(int(std::ceil((x + w) / stepX)) + 1, x0 + 1, width);
    const int y0 = std::clamp(int(std::floor(y / stepY)) - 1, 0, height - 1),
              y1 = std::clamp(int(std::ceil((y + h) / stepY)) + 1, y0 + 1, height);
    if (width < whole.width || height < whole.height) {
        out.pixels = downscale(whole, width, height, x0, x1, y0, y1);
    } else {
        PixelView view;
        view.data = whole.row(y0) + size_t(x0) * 4;
        view.width = x1 - x0;
        view.height = y1 - y0;
        view.pitch = whole.pitch;
        out.pixels = copyOf(view);
    }
    if (gray) applyFilters(out.pixels, FilterChain{FilterKind::Gray});
    out.originX = float(x0 * stepX);
    out.originY = float(y0 * stepY);
    out.spanX = float((x1 - x0) * stepX);
    out.spanY = float((y1 - y0) * stepY);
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

// A decode done on the worker: the picture's rows (shrunk or filtered into
// `pixels`, or whole in `surface`), for the entry that asked.
struct TextureStore::Decoded {
    // The texture a large picture goes into a band at a time, the driver's
    // until it is whole (then the entry's); freed with the decode if dropped.
    struct Partial {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, rows = 0;  // rows: those handed over
        Partial() = default;
        Partial(const Partial&) = delete;
        Partial& operator=(const Partial&) = delete;
        ~Partial() {
            if (texture) {
                SDL_DestroyTexture(texture);
                textureBytes::gone(width, height);
            }
        }
    };
    uint64_t ticket = 0;
    const Texture* key = nullptr;
    bool gray = false, soon = false;
    float scale = 1;
    int width = 0, height = 0;  // the picture's own size
    bool isPart = false;        // a part of the picture: `part`, in its pixels
    int part[4] = {0, 0, 0, 0};
    float placed[4] = {0, 0, 0, 0};  // the part's origin and span as uploaded
    Image pixels;
    std::shared_ptr<SDL_Surface> surface;
    std::string path, error;  // error: it could not be decoded
    std::unique_ptr<Partial> partial;
    struct Rows {
        const uint8_t* data = nullptr;
        int width = 0, height = 0;
        size_t pitch = 0;
    };
    // The decoded rows, from the top.
    Rows rows() const {
        if (surface)
            return {static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h, size_t(surface->pitch)};
        return {pixels.rgba.data(), pixels.width, pixels.height, size_t(pixels.width) * 4};
    }
};

// One worker thread that decodes files in the order asked, those a frame
// draws before those loaded ahead.
class TextureStore::Decoder {
public:
    struct Job {
        uint64_t ticket = 0;
        const Texture* key = nullptr;
        std::string path;
        float scale = 1;
        bool gray = false, soon = false;
        bool isPart = false;
        int part[4] = {0, 0, 0, 0};  // x, y, width, height
    };
    explicit Decoder(std::function<void()> before) : before_(std::move(before)), thread_([this] { run(); }) {}
    ~Decoder() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    uint64_t ask(Job job) {
        uint64_t ticket = 0;
        {
            std::lock_guard lock(mutex_);
            ticket = job.ticket = ++tickets_;
            (job.soon ? soon_ : later_).push_back(std::move(job));
        }
        wake_.notify_one();
        return ticket;
    }
    // A job loaded ahead that a frame now draws goes before the others.
    void hurry(uint64_t ticket) {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(later_.begin(), later_.end(), [ticket](const Job& j) { return j.ticket == ticket; });
        if (it == later_.end()) return;
        it->soon = true;
        soon_.push_back(std::move(*it));
        later_.erase(it);
    }
    std::vector<Decoded> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }
    bool pending() const {
        std::lock_guard lock(mutex_);
        return busy_ || !soon_.empty() || !later_.empty();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !busy_ && soon_.empty() && later_.empty(); });
    }

private:
    void run() {
        // SDL keeps a thread's error text in storage of that thread, which
        // only SDL's own threads free: a failed decode here sets one.
        struct FreeSdlThreadStore {
            ~FreeSdlThreadStore() { SDL_TLSCleanup(); }
        } freeOnExit;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !soon_.empty() || !later_.empty(); });
            if (stop_) return;
            std::deque<Job>& from = soon_.empty() ? later_ : soon_;
            std::vector<Job> jobs{std::move(from.front())};
            from.pop_front();
            // The other jobs of the same file come from the one decode (the
            // frames of a sheet asked for in one frame).
            for (std::deque<Job>* q : {&soon_, &later_})
                for (auto it = q->begin(); it != q->end();) {
                    if (it->path != jobs.front().path) {
                        ++it;
                        continue;
                    }
                    jobs.push_back(std::move(*it));
                    it = q->erase(it);
                }
            busy_ = true;
            lock.unlock();
            if (before_) before_();
            std::vector<Decoded> out = decode(jobs);
            lock.lock();
            for (Decoded& d : out) done_.push_back(std::move(d));
            busy_ = false;
            if (soon_.empty() && later_.empty()) idle_.notify_all();
        }
    }
    // The jobs of one file from one decode.
    static std::vector<Decoded> decode(const std::vector<Job>& jobs) {
        std::vector<Decoded> done(jobs.size());
        PixelView view;
        std::string error;
        const bool ok = decodeSurface(jobs.front().path, view, error);
        if (!ok && error.empty()) error = "unreadable";
        // The surface itself goes to at most one job, the last that takes it whole.
        size_t takesSurface = jobs.size();
        for (size_t i = 0; ok && i < jobs.size(); ++i)
            if (!jobs[i].isPart && !jobs[i].gray && jobs[i].scale >= 1) takesSurface = i;
        for (size_t i = 0; i < jobs.size(); ++i) {
            const Job& job = jobs[i];
            Decoded& out = done[i];
            out.ticket = job.ticket;
            out.key = job.key;
            out.gray = job.gray;
            out.soon = job.soon;
            out.scale = job.scale;
            out.path = job.path;
            out.isPart = job.isPart;
            std::copy(std::begin(job.part), std::end(job.part), std::begin(out.part));
            if (!ok) {
                out.error = error;
                continue;
            }
            out.width = view.width;
            out.height = view.height;
            if (job.isPart) {
                Part part = partAt(view, job.part[0], job.part[1], job.part[2], job.part[3], job.scale, job.gray);
                out.pixels = std::move(part.pixels);
                out.placed[0] = part.originX, out.placed[1] = part.originY;
                out.placed[2] = part.spanX, out.placed[3] = part.spanY;
                continue;
            }
            const int width = std::max(1, int(std::ceil(float(view.width) * job.scale))),
                      height = std::max(1, int(std::ceil(float(view.height) * job.scale)));
            if (width < view.width || height < view.height) {
                out.pixels = downscale(view, width, height);
            } else if (i != takesSurface) {
                out.pixels = copyOf(view);
            } else {
                continue;  // after the others, below
            }
            if (job.gray) applyFilters(out.pixels, FilterChain{FilterKind::Gray});
        }
        if (takesSurface < jobs.size())
            done[takesSurface].surface.reset(std::exchange(view.surface, nullptr), SDL_FreeSurface);
        return done;
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> soon_, later_;
    std::vector<Decoded> done_;
    uint64_t tickets_ = 0;
    bool busy_ = false, stop_ = false;
    std::function<void()> before_;
    std::thread thread_;  // last: it starts once the rest is made
};

void TextureStore::keepDecodedFiles(size_t bytes) {
    DecodedFiles& kept = decodedFiles();
    kept.room = bytes;
    if (bytes == 0) kept = {};
}

size_t TextureStore::keptBytes() { return decodedFiles().used; }

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

TextureStore::~TextureStore() {
    decoder_.reset();
    clear();
}

void TextureStore::setDecodeAside(bool on, std::function<void()> beforeDecode) {
    decoder_.reset();
    ready_.clear();
    for (auto& [key, e] : byTexture_) e.asked[0] = e.asked[1] = 0;
    for (auto& [key, p] : parts_) p.asked = 0;
    if (on) decoder_ = std::make_unique<Decoder>(std::move(beforeDecode));
}

bool TextureStore::decodesPending() const { return decoder_ && decoder_->pending(); }

void TextureStore::waitForDecodes() {
    if (decoder_) decoder_->wait();
}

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
    ready_.clear();
    for (auto& [key, e] : filtered_) release(e.image);
    for (auto& [key, p] : parts_) release(p.image);
    for (auto& [key, img] : byPath_) release(img);
    parts_.clear();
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

TextureStore::Entry& TextureStore::entryOf(const TexturePtr& texture) {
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
    return e;
}

void TextureStore::ask(Entry& e, const Texture& texture, bool gray, float scale, bool soon) {
    if (e.asked[gray] && e.askedScale[gray] >= scale) {
        if (soon) decoder_->hurry(e.asked[gray]);
        return;
    }
    // A larger one replaces the one on its way (whose result is then dropped).
    e.asked[gray] = decoder_->ask({0, &texture, texture.path, scale, gray, soon});
    e.askedScale[gray] = scale;
}

const GpuImage& TextureStore::image(const TexturePtr& texture, bool gray, float shown) {
    Entry& e = entryOf(texture);
    e.used = frame_;
    leaveAhead(e);
    const float scale = uploadScale(shown);
    static const GpuImage kLater;
    if (decoder_ && !texture->pixels && !texture->path.empty()) {
        // Files come from the worker: drawn once their decode is uploaded,
        // the smaller one drawn while a larger one is on its way.
        if (!e.loaded[gray] || scale > e.scale[gray]) ask(e, *texture, gray, scale, true);
        return e.loaded[gray] ? e.image[gray] : kLater;
    }
    // Shown larger than uploaded, it is uploaded again while the budget
    // lasts (the smaller one drawn meanwhile).
    if (!e.loaded[gray] || (scale > e.scale[gray] && !overBudget())) {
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

void TextureStore::uploadDecoded() {
    if (!decoder_) return;
    for (Decoded& d : decoder_->take()) ready_.push_back(std::move(d));
    // Those a frame draws go first.
    std::stable_partition(ready_.begin(), ready_.end(), [](const Decoded& d) { return d.soon; });
    size_t i = 0;
    for (; i < ready_.size() && !overBudget(); ++i) {
        Decoded& d = ready_[i];
        if (d.isPart) {
            uploadPart(d);
            continue;
        }
        auto it = byTexture_.find(d.key);
        // Dropped: its entry is gone, started afresh or asked again since
        // (a texture half handed over goes with it).
        if (it == byTexture_.end() || it->second.asked[d.gray] != d.ticket) continue;
        Entry& e = it->second;
        if (e.owner.expired()) {
            e.asked[d.gray] = 0;
            continue;
        }
        auto started = std::chrono::steady_clock::now();
        GpuImage loaded;
        if (!d.error.empty()) {
            // The grey twin of a broken file is not worth a second line.
            if (!d.gray) logUndecodable(d.path, d.error);
        } else if (band_ > 0 && d.rows().height > 0 && size_t(d.rows().pitch) * size_t(d.rows().height) > band_) {
            // The bands count themselves in the frame's time.
            const bool whole = uploadBands(d);
            started = std::chrono::steady_clock::now();
            if (!whole) break;  // the rest on the next frames, first in line
            loaded.texture = std::exchange(d.partial->texture, nullptr);
            loaded.storedWidth = d.partial->width;
            loaded.storedHeight = d.partial->height;
        } else if (d.surface) {
            loaded = uploadRows(renderer_, static_cast<const uint8_t*>(d.surface->pixels), d.surface->w, d.surface->h,
                                size_t(d.surface->pitch));
        } else {
            loaded = upload(renderer_, d.pixels);
        }
        e.asked[d.gray] = 0;
        if (loaded.texture) {
            loaded.width = d.width;
            loaded.height = d.height;
        }
        release(e.image[d.gray]);
        e.image[d.gray] = loaded;
        e.loaded[d.gray] = true;
        e.scale[d.gray] = d.scale;
        if (e.ahead && !d.gray) {
            // Counted by its estimate while on its way; now by its pixels.
            const size_t bytes = size_t(loaded.storedWidth) * size_t(loaded.storedHeight) * 4;
            aheadBytes_ = (e.aheadBytes > aheadBytes_ ? 0 : aheadBytes_ - e.aheadBytes) + bytes;
            e.aheadBytes = bytes;
        }
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    ready_.erase(ready_.begin(), ready_.begin() + long(i));
}

void TextureStore::uploadPart(Decoded& d) {
    auto it = parts_.find({d.key, d.part[0], d.part[1], d.part[2], d.part[3], d.gray});
    // Dropped: gone, started afresh or asked again since.
    if (it == parts_.end() || it->second.asked != d.ticket) return;
    PartEntry& p = it->second;
    p.asked = 0;
    if (p.owner.expired()) return;
    const auto started = std::chrono::steady_clock::now();
    if (!d.error.empty() && !d.gray) logUndecodable(d.path, d.error);
    GpuImage loaded = upload(renderer_, d.pixels);
    if (loaded.texture) {
        loaded.width = d.width;
        loaded.height = d.height;
        loaded.originX = d.placed[0], loaded.originY = d.placed[1];
        loaded.spanX = d.placed[2], loaded.spanY = d.placed[3];
    }
    release(p.image);
    p.image = loaded;
    p.loaded = true;
    p.scale = d.scale;
    spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

namespace {
// A frame of at most this share of its sheet, shown larger than the whole
// sheet went up, goes up alone at its size.
constexpr double kAboveWholeShare = 16;
}  // namespace

bool TextureStore::byParts(const Texture& texture, float scale) const {
    if (partsFrom_ == 0 || texture.pixels || texture.path.empty()) return false;
    return double(texture.size.width) * texture.size.height * scale * scale * 4 > double(partsFrom_);
}

const GpuImage& TextureStore::part(const TexturePtr& texture, Rect rect, bool gray, float shown) {
    const float scale = uploadScale(shown);
    if (rect.size.empty() || !byParts(*texture, scale)) return image(texture, gray, shown);
    Entry& e = entryOf(texture);
    const int x = int(std::lround(rect.minX())), y = int(std::lround(rect.minY()));
    const int w = std::max(1, int(std::lround(rect.size.width))), h = std::max(1, int(std::lround(rect.size.height)));
    const PartKey key{texture.get(), x, y, w, h, gray};
    const double sheetArea = double(texture->size.width) * texture->size.height;
    // A small frame shown larger than the whole sheet went up: that frame
    // alone at its size, the sheet left as it is (and drawn meanwhile).
    const bool small = double(w) * h * kAboveWholeShare <= sheetArea;
    const bool aboveWhole = small && e.loaded[gray] && e.image[gray].texture && scale > e.scale[gray];
    // Loaded whole (ahead, or once its parts covered too much): drawn from
    // that, the part meanwhile. A small frame asks for the whole only at the
    // screen's scale: shown larger, it goes alone once that is up.
    if (!aboveWhole && (e.whole || (e.loaded[gray] && e.scale[gray] >= scale))) {
        const GpuImage& whole = image(texture, gray, small ? 0.0f : shown);
        if (whole.texture) return whole;
        auto had = parts_.find(key);
        if (had == parts_.end() || !had->second.loaded || had->second.owner.lock() != texture) return whole;
        had->second.used = frame_;
        return had->second.image;
    }
    e.used = frame_;
    auto it = parts_.find(key);
    if (it == parts_.end() || it->second.owner.lock() != texture) {
        if (!aboveWhole && e.partArea + double(w) * h > sheetArea / 4) {
            // Much of it is shown: the sheet goes whole, its parts idle out.
            e.whole = true;
            return part(texture, rect, gray, shown);
        }
        if (!aboveWhole) e.partArea += double(w) * h;
        if (it == parts_.end()) it = parts_.try_emplace(key).first;
        release(it->second.image);
        it->second = PartEntry{};
        it->second.owner = texture;
    }
    PartEntry& p = it->second;
    p.used = frame_;
    static const GpuImage kLater;
    if (decoder_) {
        if ((!p.loaded || scale > p.scale) && !(p.asked && p.askedScale >= scale)) {
            p.asked = decoder_->ask({0, texture.get(), texture->path, scale, gray, true, true, {x, y, w, h}});
            p.askedScale = scale;
        }
        if (p.loaded) return p.image;
        if (aboveWhole) return e.image[gray];
        e.partLater = frame_;
        return kLater;
    }
    if (!p.loaded || (scale > p.scale && !overBudget())) {
        if (overBudget() && aboveWhole) return e.image[gray];
        if (overBudget()) {
            e.partLater = frame_;
            return kLater;
        }
        const auto started = std::chrono::steady_clock::now();
        PixelView view;
        GpuImage loaded;
        if (decodeView(texture->path, view, gray)) {
            const Part part = partAt(view, x, y, w, h, scale, gray);
            loaded = upload(renderer_, part.pixels);
            if (loaded.texture) {
                loaded.width = view.width;
                loaded.height = view.height;
                loaded.originX = part.originX, loaded.originY = part.originY;
                loaded.spanX = part.spanX, loaded.spanY = part.spanY;
            }
        }
        release(p.image);
        p.image = loaded;
        p.loaded = true;
        p.scale = scale;
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    return p.image;
}

bool TextureStore::uploadBands(Decoded& d) {
    const Decoded::Rows rows = d.rows();
    if (!d.partial) {
        d.partial = std::make_unique<Decoded::Partial>();
        d.partial->texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rows.width, rows.height);
        if (!d.partial->texture) return true;  // drawn as its placeholder
        SDL_SetTextureBlendMode(d.partial->texture, SDL_BLENDMODE_BLEND);
        d.partial->width = rows.width;
        d.partial->height = rows.height;
        textureBytes::made(rows.width, rows.height);
    }
    Decoded::Partial& p = *d.partial;
    if (!p.texture) return true;
    const int band = int(std::max<size_t>(1, band_ / rows.pitch));
    // At least one band a frame; more while the budget lasts.
    do {
        const auto started = std::chrono::steady_clock::now();
        const SDL_Rect r{0, p.rows, rows.width, std::min(band, rows.height - p.rows)};
        SDL_UpdateTexture(p.texture, &r, rows.data + size_t(p.rows) * rows.pitch, int(rows.pitch));
        p.rows += r.h;
        spent_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    } while (p.rows < rows.height && !overBudget());
    return p.rows >= rows.height;
}

bool TextureStore::overBudget() const { return budget_ > 0 && spent_ >= budget_; }

void TextureStore::beginFrame() {
    spent_ = 0;
    ++frame_;
    uploadDecoded();
}

bool TextureStore::deferred(const TexturePtr& texture, bool gray) const {
    auto it = byTexture_.find(texture.get());
    const bool mine = it != byTexture_.end() && it->second.owner.lock() == texture;
    if (mine && it->second.partLater == frame_) return true;
    if (mine && it->second.loaded[gray]) return false;
    return overBudget() || (mine && it->second.asked[gray] != 0);
}

void TextureStore::leaveAhead(Entry& e) {
    if (!e.ahead) return;
    e.ahead = false;
    aheadBytes_ = e.aheadBytes > aheadBytes_ ? 0 : aheadBytes_ - e.aheadBytes;
    e.aheadBytes = 0;
}

void TextureStore::loadAhead(std::vector<std::weak_ptr<Texture>>& pending) {
    size_t done = 0;
    while (done < pending.size() && !overBudget() && (aheadRoom_ == 0 || aheadBytes_ < aheadRoom_)) {
        if (TexturePtr texture = pending[done].lock(); texture && !texture->placeholder &&
                                                       (texture->pixels || !texture->path.empty()) &&
                                                       !(texture->sheet && byParts(*texture, uploadScale(0)))) {
            auto it = byTexture_.find(texture.get());
            const bool had = it != byTexture_.end() && it->second.owner.lock() == texture &&
                             (it->second.loaded[0] || it->second.asked[0]);
            if (!had && decoder_ && !texture->pixels) {
                // On the worker, counted in the room by the size it will have.
                Entry& e = entryOf(texture);
                e.used = frame_;
                const float scale = uploadScale(0);
                ask(e, *texture, false, scale, false);
                e.ahead = true;
                e.aheadBytes = size_t(std::ceil(texture->size.width * scale)) *
                               size_t(std::ceil(texture->size.height * scale)) * 4;
                aheadBytes_ += e.aheadBytes;
            } else if (!had) {
                const GpuImage& img = image(texture, false, 0);
                if (img.texture) {
                    Entry& e = byTexture_[texture.get()];
                    e.ahead = true;
                    e.aheadBytes = size_t(img.storedWidth) * size_t(img.storedHeight) * 4;
                    aheadBytes_ += e.aheadBytes;
                }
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
    // Parts and filtered copies: one image each.
    const auto pruneImages = [&](auto& images) {
        for (auto it = images.begin(); it != images.end();) {
            if (it->second.owner.expired() || idle(it->second.used)) {
                release(it->second.image);
                it = images.erase(it);
            } else {
                ++it;
            }
        }
    };
    pruneImages(parts_);
    pruneImages(filtered_);
}

}  // namespace plat::render
