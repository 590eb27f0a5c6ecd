#pragma once
// Sprite sheets: a description file names the frames of one texture. Our
// description format is JSON (see docs/layouts.md, "Sprite sheets"), whatever
// the extension of the file name (".plist" names stand as the game gives them).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"

namespace plat {

struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    Rect rect;  // in the texture
    bool placeholder = false;
};
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds the frames of a sheet. The texture is the given one, else the one
    // the sheet names, else the sheet's name with ".png". False (and a log
    // line) when the sheet is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& sheet, const std::string& texture = {});
    // The same on a later frame, then calls back with the result.
    void addSpriteFramesAsync(const std::string& sheet, const std::string& texture, std::function<void(bool)> done);
    void removeSpriteFramesFromFile(const std::string& sheet);
    void removeSpriteFrameByName(const std::string& name);
    void removeAll();
    SpriteFramePtr getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFramePtr frame, const std::string& sheet = {});
    bool isSheetLoaded(const std::string& sheet) const { return sheets_.count(sheet) != 0; }
    // The key of the image a loaded sheet's frames are cut from; "" when the
    // sheet is not loaded or holds no frame.
    std::string textureOfSheet(const std::string& sheet) const;
    size_t frameCount() const { return frames_.size(); }
    // The frame names a loaded sheet holds.
    size_t sheetFrameCount(const std::string& sheet) const {
        auto it = sheets_.find(sheet);
        return it == sheets_.end() ? 0 : it->second.size();
    }

private:
    std::map<std::string, SpriteFramePtr> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace plat
