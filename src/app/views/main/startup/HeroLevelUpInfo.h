#pragma once
// The small congratulation frame that tells the player a hero rose a level:
// portrait, name and a line of text; its button opens the hero's skill tree
// on the tab of its post, where the new points are spent. The main layer
// shows one at a time (tag 314159, z 104, over the bars and the screen
// stack).
#include <cstdint>
#include <memory>

#include "app/kit/frames/FrameCommonBase.h"

namespace varo {

class HeroLevelUpInfo : public FrameCommonSmall {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "HeroLevelUpInfo";
    static constexpr const char* kLayout = "hero_level_up.json";
    static constexpr float kTextWidth = 290;
    static std::shared_ptr<HeroLevelUpInfo> create(int64_t heroObjectID);
    int64_t heroID() const { return heroID_; }
    // The button: the skill tree of the hero, then the frame goes.
    void openSkills();
    const WidgetStore& body() const { return body_; }

private:
    HeroLevelUpInfo() = default;
    void fill();
    int64_t heroID_ = 0;
    WidgetStore body_{"HeroLevelUpInfo"};
};

}  // namespace varo
