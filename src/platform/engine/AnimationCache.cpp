/*
 * Keeps one copy of each animation under its name, and builds lists of numbered frame names from a
 * printf-style pattern that is checked before it is used as a format.
 */
#include "platform/engine/AnimationCache.h"

#include <cstdio>
#include <regex>

#include "platform/core/Log.h"

namespace plat {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(const Animation& animation, const std::string& name) {
    animations_[name] = animation;
}

// The pointer leads into the map: it stays valid while other names come and go, until this name is
// removed or the cache is cleared.
const Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

std::vector<std::string> numberedFrames(const std::string& pattern, int first, int count) {
    // Exactly one integer conversion, so that formatting cannot read past
    // its one argument.
    static const std::regex kOneNumber(R"(^[^%]*(%%[^%]*)*%0?[0-9]?d([^%]|%%)*$)");
    if (!std::regex_match(pattern, kOneNumber)) {
        logErrorf("numberedFrames: \"{}\" is not a frame pattern with one number", pattern);
        return {};
    }
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char buf[256];
        // With "f_%03d", first 7 and count 2 this gives f_007 and f_008. A name longer than 255
        // characters is cut.
        std::snprintf(buf, sizeof buf, pattern.c_str(), first + i);
        names.emplace_back(buf);
    }
    return names;
}

}  // namespace plat
