#pragma once
// The pop-up of an idle tile: occupy it, move the city there (only while
// the cache still holds it as idle), bookmark it and, for the leaders of an
// alliance inside their fortress's area, build an alliance map building.
#include <memory>

#include "app/views/worldmap/popups/TilePopup.h"

namespace varo {

class MapLayer;

class ClearingInfoLayer : public TilePopup {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "ClearingInfoLayer";
    static constexpr const char* kLayout = "sjdt_tan_chu_kuang.json";
    static constexpr const char* kBuildLayout = "sjdt_tan_chu_kuang_turret.json";
    static constexpr int kMoveCityZ = 10;
    static constexpr int kMoveGateError = 89019;
    static constexpr float kBuildFontSize = 27;

    // `isFort`: the build variant.
    static std::shared_ptr<ClearingInfoLayer> create(const MapPoint& point, bool isFort);
    bool buildVariant() const { return isFort_; }

    void btnDeliver();
    void btnCollect();
    void btnBuild();

private:
    ClearingInfoLayer() : TilePopup(kName) {}
    void init(const MapPoint& point, bool isFort);
    MapPoint point_;
    bool isFort_ = false;
};

}  // namespace varo
