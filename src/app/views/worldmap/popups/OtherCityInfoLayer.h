#pragma once
// The pop-up of another player's city: the friend variant (resource aid,
// reinforcement) for a member of the player's alliance, the enemy variant
// (scouting, rally, attack, invitation, tax) for everybody else; both show
// the player's information, the bookmark and, with the king's rights on
// the tile, the title appointment.
#include <memory>

#include "app/views/worldmap/popups/TilePopup.h"

namespace varo {

class OtherCityInfoLayer : public TilePopup {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "OtherCityInfoLayer";
    static constexpr const char* kFriendLayout = "world_friend_city.json";
    static constexpr const char* kEnemyLayout = "world_enemy_city.json";
    static constexpr int64_t kMarket = 20015;
    static std::shared_ptr<OtherCityInfoLayer> create(const BlockRow& row);
    bool friendVariant() const { return friend_; }

    void btnHelp();
    void btnSave();
    void btnTax();

private:
    OtherCityInfoLayer() : TilePopup(kName) {}
    void init(const BlockRow& row);

    bool friend_ = false;
    int64_t holderID_ = 0;
    std::shared_ptr<OtherCmd::CityData> city_;
};

}  // namespace varo
