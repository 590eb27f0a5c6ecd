#pragma once
// Frame animations by name: an Animation (sprite-frame names, a delay per
// frame, loops, whether the original frame comes back at the end) kept once
// and played by any number of Animate actions.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Action.h"

namespace plat {

class AnimationCache {
public:
    static AnimationCache& shared();

    void addAnimation(const Animation& animation, const std::string& name);
    // Null when none is kept under the name.
    const Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void clear() { animations_.clear(); }
    size_t size() const { return animations_.size(); }

private:
    std::map<std::string, Animation> animations_;
};

// The frame names of a numbered pattern: "building_%05d.png" from 0, count 8
// gives building_00000.png to building_00007.png. A pattern without one
// number conversion gives nothing.
std::vector<std::string> numberedFrames(const std::string& pattern, int first, int count);

}  // namespace plat
