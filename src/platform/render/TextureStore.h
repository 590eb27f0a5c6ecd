#pragma once
// The pixels of the engine's textures: each image decoded once (SDL2_image,
// or taken from the texture's own pixels) into a texture of one SDL
// renderer, its grey twin on demand, and filtered copies of a part of it
// (the filters computed on the CPU), for as long as the engine keeps its
// texture. A file that cannot be decoded is logged once and then drawn as a
// placeholder.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Filter.h"
#include "platform/engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat::render {

struct GpuImage {
    SDL_Texture* texture = nullptr;  // null: draw a placeholder
    int width = 0, height = 0;
};

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The image of an engine texture (which must have a path or pixels).
    // Past the frame's load budget a picture not loaded yet is left for a
    // later frame: an empty image, and deferred() says so.
    const GpuImage& image(const TexturePtr& texture, bool gray = false);
    // A frame's time for decoding and handing pictures to the driver (0: no
    // bound, the default); beginFrame() starts the frame's count.
    void setLoadBudget(double seconds) { budget_ = seconds; }
    void beginFrame();
    bool deferred(const TexturePtr& texture, bool gray = false) const;
    // Loads pictures ahead of their first drawing while the frame's budget
    // lasts; those left wait for the next call.
    void loadAhead(std::vector<std::weak_ptr<Texture>>& pending);
    // The part `rect` of a texture (its pixels, origin top left; empty: all
    // of it) through a chain of filters, as an image of the part's size.
    const GpuImage& filtered(const TexturePtr& texture, Rect rect, const FilterChain& chain);
    // An image file that no engine texture stands for (bitmap-font pages).
    const GpuImage& file(const std::string& path);
    // Frees the images of textures the engine has let go.
    void prune();
    size_t size() const { return byTexture_.size() + byPath_.size() + filtered_.size(); }
    void clear();

    // Files decoded from now on are kept for every later store of the
    // run, up to `bytes` of pixels in all (none: those kept go), for a run
    // that makes many short-lived renderers over the same art (a test of
    // every screen). The files must not change meanwhile.
    static void keepDecodedFiles(size_t bytes);
    // The pixels of a texture (decoded from its file, or its own); false
    // when there are none.
    static bool decode(const Texture& texture, Image& out);
    // A texture of the renderer holding the image; null on failure.
    static GpuImage upload(SDL_Renderer* renderer, const Image& image);

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        const Image* pixels = nullptr;  // the pixels the images were made of
        GpuImage image[2];              // plain, grey
        bool loaded[2] = {false, false};
    };
    using FilterKey = std::tuple<const Texture*, int, int, int, int, std::string>;
    struct FilteredEntry {
        std::weak_ptr<Texture> owner;
        const Image* pixels = nullptr;
        GpuImage image;
        bool loaded = false;
    };
    GpuImage load(const Texture& texture, const FilterChain& chain, Rect rect);
    static void release(GpuImage& image);
    bool overBudget() const;
    SDL_Renderer* renderer_;
    double budget_ = 0, spent_ = 0;
    std::map<const Texture*, Entry> byTexture_;
    std::map<FilterKey, FilteredEntry> filtered_;
    std::map<std::string, GpuImage> byPath_;
};

}  // namespace plat::render
