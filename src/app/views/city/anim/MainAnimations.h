#pragma once
// The frame animations of the own city: the free-standing ones on the city
// ground (made one per 0.1-s tick after beginLoadAnimations) and the small
// looping ones the building views put into the placeholders of their
// layouts (tags 1000, 1001, 1002). The city scene keeps one instance for
// its life; a building view makes one per load of its animations.
//
// The frames are named by a two-digit pattern and come from the sprite
// sheets already loaded: the building view loads its own building's sheet,
// beginLoadAnimations the sheet of the free-standing ones (kGroundSheet).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace varo {

class MainAnimations {
public:
    // A free-standing animation on the city ground.
    struct GroundRow {
        std::string name;     // frame names: name, two digits, ".png"
        int frames = 0;       // numbered from 0
        plat::Vec2 position;  // on the city ground
        double frameTime = 0.1;
        double pause = 0;  // before each pass
    };
    // A looping animation in a placeholder of a building view.
    struct BuildingRow {
        std::string pattern;  // "20000_ani_0_%02d.png"
        int frames = 0;
        double frameTime = 0.1;
        double delay0 = 0;      // before the frames, every pass
        double delay = 0;       // after the frames, every pass
        bool isReturn = false;  // forward, then backward within one pass
        float scale = 1;
    };

    static constexpr int kPlaceholderTags[] = {1000, 1001, 1002};
    // The tag of the sprite a placeholder gets, and of the ground animations.
    static constexpr int kSpriteTag = 1000;
    static constexpr int kGroundTag = 3;
    static constexpr int kGroundZ = 3;
    static constexpr double kGroundTick = 0.1;
    // The sheet of the free-standing animations' frames.
    static constexpr const char* kGroundSheet = "layout/city_ground_animations.plist";

    MainAnimations();
    ~MainAnimations();
    MainAnimations(const MainAnimations&) = delete;
    MainAnimations& operator=(const MainAnimations&) = delete;

    // Remembers the parent (the city ground's content) and starts making the
    // free-standing animations, one per tick.
    void beginLoadAnimations(plat::Node& parent);
    // Fills one placeholder of a building view of the type: true when the
    // type has a row for the placeholder's tag (the placeholder then shows
    // the animation, its own image not drawn), false otherwise (hidden).
    bool addBuildingAnimationSprite(int64_t buildingType, plat::Node& placeholder) const;
    // Stops the creation timer if it still runs.
    void onCleanup();

    const std::vector<GroundRow>& aniConfig() const { return aniConfig_; }
    // The row of a type and placeholder tag, or null.
    const BuildingRow* buildingRow(int64_t buildingType, int tag) const;
    // The frame names of one pass (backward appended for isReturn).
    static std::vector<std::string> passFrames(const BuildingRow& row);
    // Whether the creation timer runs.
    bool loading() const { return timer_ != nullptr; }

private:
    void tick();

    std::vector<GroundRow> aniConfig_;
    std::map<std::pair<int64_t, int>, BuildingRow> building_;
    std::weak_ptr<plat::Node> parent_;
    size_t index_ = 0;
    plat::ActionPtr timer_;  // run by the parent; kept so that it can be stopped safely
};

}  // namespace varo
