#pragma once
// The pixels of the engine's textures: each image decoded once (SDL2_image)
// into a texture of one SDL renderer, and its grey twin on demand, for as
// long as the engine keeps its texture. A file that cannot be decoded is
// logged once and then drawn as a placeholder.
#include <map>
#include <memory>
#include <string>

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

    // The image of an engine texture (which must have a path).
    const GpuImage& image(const TexturePtr& texture, bool gray = false);
    // An image file that no engine texture stands for (bitmap-font pages).
    const GpuImage& file(const std::string& path);
    // Frees the images of textures the engine has let go.
    void prune();
    size_t size() const { return byTexture_.size() + byPath_.size(); }
    void clear();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GpuImage image[2];  // plain, grey
        bool loaded[2] = {false, false};
    };
    GpuImage load(const std::string& path, bool gray);
    static void release(GpuImage& image);
    SDL_Renderer* renderer_;
    std::map<const Texture*, Entry> byTexture_;
    std::map<std::string, GpuImage> byPath_;
};

}  // namespace plat::render
