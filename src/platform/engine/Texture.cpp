/*
 * Keeps one shared Texture per requested name and learns a picture's size from its PNG or JPEG
 * header, without decoding pixels. A lookup in addImage either returns the cached entry or
 * resolves the path, settles the size and stores the result, a placeholder included. The async
 * path runs that same lookup later through the scheduler, and a generation counter decides whether
 * its callback still fires. While watching is on, async loads are also listed through weak
 * pointers until takeAdded collects them.
 */
#include "platform/engine/Texture.h"

#include <utility>

#include <fstream>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/MissingPictures.h"

namespace plat {

namespace {
uint32_t bigEndian32(const unsigned char* p) {
    // Each byte is widened before the shift, so a top byte of 0x80 or more cannot overflow a
    // signed int. Bytes 00 00 02 80 give 640.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool readPngSize(const std::string& path, Size& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 signature bytes, 4 of chunk length, 4 of chunk type, then width at 16 and height at 20.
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

bool readJpegSize(const std::string& path, Size& out) {
    std::ifstream in(path, std::ios::binary);
    auto byte = [&in]() -> int {
        char c;
        // The unsigned cast keeps a 0xFF byte (255) distinct from the -1 that means end of file.
        return in.get(c) ? static_cast<unsigned char>(c) : -1;
    };
    if (byte() != 0xFF || byte() != 0xD8) return false;
    // Markers up to the frame header (SOF0..SOF15 but DHT, JPG and DAC).
    while (in) {
        int b = byte();
        if (b != 0xFF) return false;
        int marker = byte();
        while (marker == 0xFF) marker = byte();
        if (marker < 0) return false;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        const int hi = byte(), lo = byte();
        if (hi < 0 || lo < 0) return false;
        const int length = (hi << 8) | lo;
        if (length < 2) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char f[5];
            // The length counts its own two bytes, so 7 is the least that covers the five read
            // here.
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), sizeof f)) return false;
            // f[0] is the sample precision, and height comes before width: 08 01 E0 02 80 is 640
            // wide and 480 high.
            const uint32_t h = (uint32_t(f[1]) << 8) | f[2], w = (uint32_t(f[3]) << 8) | f[4];
            if (w == 0 || h == 0) return false;
            out = Size(float(w), float(h));
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // the image ends or its data starts first
        // The two length bytes are already read, so a length of 16 skips 14 more.
        in.seekg(length - 2, std::ios::cur);
    }
    return false;
}

// A failed PNG attempt leaves `out` untouched, so the JPEG attempt starts afresh from the file's
// first byte.
bool readImageSize(const std::string& path, Size& out) { return readPngSize(path, out) || readJpegSize(path, out); }

std::string pngOfCompressedTexture(const std::string& name) {
    if (!name.ends_with(kCompressedTexture)) return name;
    return name.substr(0, name.size() - std::string_view(kCompressedTexture).size()) + ".png";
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
    // A sheet's compressed texture is shipped as the PNG of its stem (this
    // engine reads no PVR files).
    if (tex->path.empty() && name.ends_with(kCompressedTexture))
        tex->path = FileUtils::shared().fullPathForFilename(pngOfCompressedTexture(name));
    // The declared size stays when the file is missing or its header cannot be read; otherwise the
    // file's own size replaces it.
    tex->size = declared;
    if (tex->path.empty()) {
        tex->placeholder = true;
        if (firstTimeMissing(PictureWay::File, name))
            logErrorf("TextureCache: image \"{}\" is missing; a placeholder of {}x{} stands in", name, declared.width,
                      declared.height);
    } else {
        Size fileSize;
        if (readImageSize(tex->path, fileSize)) tex->size = fileSize;
    }
    // Stored under the requested name even when the path came from the PNG fallback, so the next
    // request for that name hits.
    textures_[name] = tex;
    return tex;
}

void TextureCache::noteLoaded(const TexturePtr& texture) {
    if (watchAdded_ && texture && !texture->placeholder) added_.push_back(texture);
}

void TextureCache::watchAdded(bool on) {
    watchAdded_ = on;
    if (!on) added_.clear();
}

std::vector<std::weak_ptr<Texture>> TextureCache::takeAdded() { return std::exchange(added_, {}); }

void TextureCache::addImageAsync(const std::string& name, std::function<void(TexturePtr)> done) {
    const uint64_t generation = asyncGeneration_;
    // The cache lives for the run: the load needs no owner.
    sharedScheduler()
        .performWithDelay(
            [this, name, generation, done = std::move(done)] {
                TexturePtr tex = addImage(name);
                noteLoaded(tex);
                // A stale generation drops only the callback; the texture has still been cached
                // and noted.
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
    // A count of 1 means the cache is the sole owner; the weak pointers in added_ do not keep a
    // texture alive.
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    // Callbacks still pending are cancelled too, though their loads will put entries back into the
    // emptied cache.
    ++asyncGeneration_;
}

}  // namespace plat
