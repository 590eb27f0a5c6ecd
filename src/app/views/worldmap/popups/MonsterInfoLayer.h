#pragma once
// The pop-up of a monster tile: its name, description and icon, up to four
// reward icons in the slots of four, rally, attack and bookmark.
#include <memory>
#include <vector>

#include "app/views/worldmap/popups/TilePopup.h"

namespace varo {

class MonsterInfoLayer : public TilePopup {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "MonsterInfoLayer";
    static constexpr const char* kLayout = "monster_info.json";
    static std::shared_ptr<MonsterInfoLayer> create(const BlockRow& row);
    // The reward icons shown, left to right.
    const std::vector<plat::Node*>& rewardIcons() const { return rewards_; }

private:
    MonsterInfoLayer() : TilePopup(kName) {}
    void init(const BlockRow& row);
    void showRewards();
    std::vector<plat::Node*> rewards_;
};

}  // namespace varo
