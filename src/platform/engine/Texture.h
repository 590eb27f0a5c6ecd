#pragma once
// Textures as data (the renderer turns them into pixels later): a name, the
// file it came from, its size, and whether it stands in for a missing file.
// A texture made in memory (a render texture's) carries its pixels instead
// of a file.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Image.h"

namespace plat {

struct Texture {
    std::string key;   // the name it was asked for
    std::string path;  // full path; empty for a placeholder
    Size size;
    bool placeholder = false;
    // Pixels in memory; replaced as a whole when they change, so that the
    // renderer can tell a new picture from the one it already has.
    ImagePtr pixels;
    bool sheet = false;  // the texture of a sheet's frames
};
using TexturePtr = std::shared_ptr<Texture>;

// Width and height from a PNG's IHDR chunk; false for anything else.
bool readPngSize(const std::string& path, Size& out);
// Width and height from a JPEG's frame header; false for anything else.
bool readJpegSize(const std::string& path, Size& out);
// A PNG's or a JPEG's size.
bool readImageSize(const std::string& path, Size& out);

// The compressed texture a sheet may name, and the PNG of its stem that
// stands for it: "a/b.pvr.ccz" -> "a/b.png".
inline constexpr const char* kCompressedTexture = ".pvr.ccz";
std::string pngOfCompressedTexture(const std::string& name);

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of an image file. A missing file gives a placeholder of the
    // declared size and one log line naming the file.
    TexturePtr addImage(const std::string& name, Size declared = {});
    // Loads on a later frame and then calls back (unless unbound meanwhile).
    void addImageAsync(const std::string& name, std::function<void(TexturePtr)> done);
    // Drops the callbacks of every asynchronous load still pending.
    void unbindAllImageAsync();
    TexturePtr getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    // Drops every texture that nothing outside the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

    // While watched (by a renderer that draws every frame), each texture a
    // loading step brings in (an asynchronous image or sheet load) is also
    // noted, so that its pixels can be decoded and handed to the driver over
    // the loading's frames, ahead of their first drawing; takeAdded() hands
    // the notes over and forgets them.
    void watchAdded(bool on);
    void noteLoaded(const TexturePtr& texture);
    std::vector<std::weak_ptr<Texture>> takeAdded();

private:
    std::map<std::string, TexturePtr> textures_;
    bool watchAdded_ = false;
    std::vector<std::weak_ptr<Texture>> added_;
    uint64_t asyncGeneration_ = 0;
};

}  // namespace plat
