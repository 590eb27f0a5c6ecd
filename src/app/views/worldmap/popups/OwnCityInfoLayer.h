#pragma once
// The pop-up of the player's own city on the world map: its picture, name
// and the holder lines; "enter" goes back to the city.
#include <memory>

#include "app/views/worldmap/popups/TilePopup.h"

namespace varo {

class OwnCityInfoLayer : public TilePopup {
public:
    static constexpr const char* kName = "OwnCityInfoLayer";
    static constexpr const char* kLayout = "world_my_city.json";
    static std::shared_ptr<OwnCityInfoLayer> create(const BlockRow& row);
    void enterCity();

private:
    friend plat::NodeMaker;
    void init(const BlockRow& row);
    OwnCityInfoLayer() : TilePopup(kName) {}
};

}  // namespace varo
