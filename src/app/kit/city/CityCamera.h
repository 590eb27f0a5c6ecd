#pragma once
// What the building screens ask of the own-city view: zoom onto a building
// or an empty slot, stand a building preview on a slot, and come back. The
// city scene implements it and binds itself while it stands; without a city
// scene (a screen opened on its own, a test) the calls reach a stand-in that
// moves nothing.
#include <cstdint>
#include <functional>

#include "platform/core/Subscription.h"

namespace varo {

class CityCamera {
public:
    virtual ~CityCamera() = default;
    // Zooms onto slot `slotTag` and opens the build picker for `buildingType`
    // unless the picker is on top already.
    virtual void moveToBuildPos(int slotTag, int buildingType) = 0;
    // Remembers zoom and offset, then zooms onto the building (id pair).
    virtual void moveToUpgradePos(int64_t objectID, int64_t privateID) = 0;
    // Goes back to what was remembered and drops the preview; `done` runs
    // once the move has ended, and at once when nothing was remembered, so
    // that a caller waiting on it is never left hanging.
    virtual void moveBack(std::function<void()> done = {}) = 0;
    // Stands the level-1 picture of `buildingType` on slot `slotTag`; an
    // earlier preview goes.
    virtual void addBuildingLayer(int slotTag, int buildingType) = 0;
};

// The city view bound now, or the stand-in (never null).
CityCamera& cityCamera();
// Binds `camera` until the returned handle ends; a later binding goes
// before an earlier one, which comes back when the later one ends.
plat::Subscription bindCityCamera(CityCamera& camera);

}  // namespace varo
