#pragma once
// A hero's figure on the hero pages: the armature "<id>_animation" from the
// file "<id>_animation.json", playing, or a grey still for a locked hero.
// Only an id of the hero table names a file; any other id gets a plain
// placeholder and no file is looked for. The holder releases the file it
// loaded before it loads the next one and at its owner's cleanup.
#include <cstdint>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class HeroFigure {
public:
    static constexpr float kPlaceholderWidth = 260;
    static constexpr float kPlaceholderHeight = 360;

    HeroFigure() = default;
    HeroFigure(const HeroFigure&) = delete;
    HeroFigure& operator=(const HeroFigure&) = delete;
    ~HeroFigure() { release(); }

    // The figure, anchored at its bottom centre; the previous file is
    // released first.
    plat::Node::Ptr make(int64_t heroID, bool animated);
    void release();
    // The file loaded now, "" for none.
    const std::string& loadedFile() const { return loaded_; }

private:
    std::string loaded_;
};

}  // namespace varo
