/*
 * Reads JSON sheet descriptions into two maps: frames by name, and for each sheet the list of
 * names it added. Frame names share one space across sheets, so a later frame replaces an earlier
 * one of the same name. The lists serve to find a sheet's texture and to remove its frames
 * together. Frames are shared pointers, so a holder keeps its frame after the cache drops it.
 */
#include "platform/engine/SpriteFrameCache.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/MissingPictures.h"

namespace plat {

namespace {
std::string defaultTextureFor(const std::string& sheet) {
    auto dot = sheet.rfind('.');
    auto slash = sheet.rfind('/');
    // A dot before the last slash belongs to a folder: "ui.v/hero" becomes "ui.v/hero.png", while
    // "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sheet + ".png";
    return sheet.substr(0, dot) + ".png";
}

// Four numbers that a float holds (a larger one would not convert).
bool readRect(const Record& v, Rect& out) {
    if (!v.is_array() || v.size() != 4) return false;
    float n[4];
    for (size_t i = 0; i < 4; ++i) {
        std::optional<float> f = numberAs<float>(v[i]);
        if (!f) return false;
        n[i] = *f;
    }
    // Written once all four numbers are good, so a bad rectangle leaves out untouched.
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, const std::string& texture) {
    std::string text;
    if (!FileUtils::shared().getContents(sheet, text)) {
        if (firstTimeMissing(PictureWay::Sheet, sheet)) logErrorf("SpriteFrameCache: sheet \"{}\" is missing", sheet);
        return false;
    }
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_object()) {
        logErrorf("SpriteFrameCache: sheet \"{}\" is not a sheet description", sheet);
        return false;
    }
    std::string texName = texture;
    if (texName.empty() && doc.contains("texture") && doc["texture"].is_string()) texName = doc["texture"];
    if (texName.empty()) texName = defaultTextureFor(sheet);
    TexturePtr tex = TextureCache::shared().addImage(texName);
    if (tex) tex->sheet = true;
    // A sheet loaded again lists its frames once: screens reload their
    // sheets each time they open.
    sheets_[sheet].clear();
    // A frame with a bad rectangle is skipped alone; the rest still load and the result stays
    // true.
    for (auto& [name, value] : doc["frames"].items()) {
        Rect r;
        if (!readRect(value, r)) {
            logErrorf("SpriteFrameCache: sheet \"{}\": frame \"{}\" has no [x, y, w, h] rectangle", sheet, name);
            continue;
        }
        addSpriteFrame(std::make_shared<SpriteFrame>(SpriteFrame{name, tex, r, tex->placeholder}), sheet);
    }
    sheets_[sheet];
    return true;
}

// The task copies both names, since the caller's strings may be gone when it runs.
void SpriteFrameCache::addSpriteFramesAsync(const std::string& sheet, const std::string& texture,
                                            std::function<void(bool)> done) {
    // The cache lives for the run: the load needs no owner.
    sharedScheduler()
        .performWithDelay(
            [this, sheet, texture, done = std::move(done)] {
                bool ok = addSpriteFramesWithFile(sheet, texture);
                if (ok)
                    TextureCache::shared().noteLoaded(TextureCache::shared().getTextureForKey(textureOfSheet(sheet)));
                if (done) done(ok);
            },
            0)
        .detach();
}

// Without a sheet name the frame is in no list, so removing a sheet by file does not reach it
// through one.
void SpriteFrameCache::addSpriteFrame(SpriteFramePtr frame, const std::string& sheet) {
    if (!sheet.empty()) sheets_[sheet].push_back(frame->name);
    frames_[frame->name] = std::move(frame);
}

std::string SpriteFrameCache::textureOfSheet(const std::string& sheet) const {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return {};
    // Names whose frame was removed singly are still listed, so each is looked up until one has a
    // texture.
    for (const auto& name : it->second)
        if (auto frame = frames_.find(name); frame != frames_.end() && frame->second->texture)
            return frame->second->texture->key;
    return {};
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return;
    // The names are read from the sheet's own entry, so that entry is erased after the loop.
    for (auto& name : it->second) frames_.erase(name);
    sheets_.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

}  // namespace plat
