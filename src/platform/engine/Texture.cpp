#include "platform/engine/Texture.h"

#include <fstream>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat {

namespace {
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool readPngSize(const std::string& path, Size& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (!std::equal(kSignature, kSignature + 8, head)) return false;
    if (std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return false;
    uint32_t w = bigEndian32(head + 16), h = bigEndian32(head + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
    out = Size(float(w), float(h));
    return true;
}

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::addImage(const std::string& name, Size declared) {
    auto found = textures_.find(name);
    if (found != textures_.end()) {
        // A placeholder takes the first size a caller declares.
        if (found->second->placeholder && found->second->size.empty()) found->second->size = declared;
        return found->second;
    }
    auto tex = std::make_shared<Texture>();
    tex->key = name;
    tex->path = FileUtils::shared().fullPathForFilename(name);
    tex->size = declared;
    if (tex->path.empty()) {
        tex->placeholder = true;
        logErrorf("TextureCache: image \"{}\" is missing; a placeholder of {}x{} stands in", name, declared.width,
                  declared.height);
    } else {
        Size fileSize;
        if (readPngSize(tex->path, fileSize)) tex->size = fileSize;
    }
    textures_[name] = tex;
    return tex;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(TexturePtr)> done) {
    const uint64_t generation = asyncGeneration_;
    // The cache lives for the run: the load needs no owner.
    sharedScheduler()
        .performWithDelay(
            [this, name, generation, done = std::move(done)] {
                TexturePtr tex = addImage(name);
                if (generation == asyncGeneration_ && done) done(tex);
            },
            0)
        .detach();
}

void TextureCache::unbindAllImageAsync() { ++asyncGeneration_; }

TexturePtr TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    ++asyncGeneration_;
}

}  // namespace plat
