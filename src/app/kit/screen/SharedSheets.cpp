#include "app/kit/screen/SharedSheets.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo::sharedSheets {

namespace {
// Kept to the end of the run: views left on the running scene at exit
// release their sheets after the other statics have gone.
std::map<std::string, int>& counts() {
    static auto* users = new std::map<std::string, int>;
    return *users;
}

std::function<void(const std::string&)>& watcher() {
    static std::function<void(const std::string&)> told;
    return told;
}
}  // namespace

void setWatcher(std::function<void(const std::string& sheet)> told) { watcher() = std::move(told); }

bool acquire(const std::string& sheet) {
    if (watcher()) watcher()(sheet);
    int& n = counts()[sheet];
    auto& cache = plat::SpriteFrameCache::shared();
    bool ok = true;
    // Loaded again when someone else unloaded it meanwhile.
    if (n == 0 || !cache.isSheetLoaded(sheet)) ok = cache.addSpriteFramesWithFile(sheet);
    ++n;
    return ok;
}

void release(const std::string& sheet) {
    auto it = counts().find(sheet);
    if (it == counts().end() || it->second <= 0) {
        plat::logErrorf("sharedSheets.release() - \"{}\" has no user", sheet);
        return;
    }
    if (--it->second == 0) {
        counts().erase(it);
        plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(sheet);
    }
}

int users(const std::string& sheet) {
    auto it = counts().find(sheet);
    return it == counts().end() ? 0 : it->second;
}

}  // namespace varo::sharedSheets
