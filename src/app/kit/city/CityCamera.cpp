#include "app/kit/city/CityCamera.h"

#include "platform/core/ListenerList.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

// Moves nothing; a follow-up runs at once (nothing to wait for).
class NoCity final : public CityCamera {
public:
    void moveToBuildPos(int slotTag, int buildingType) override {
        plat::logInfof("city: no city view to open slot {} for building {}", slotTag, buildingType);
    }
    void moveToUpgradePos(int64_t, int64_t) override {}
    void moveBack(std::function<void()> done) override {
        if (done) done();
    }
    void addBuildingLayer(int, int) override {}
};

plat::ListenerList<CityCamera*>& bound() {
    static plat::ListenerList<CityCamera*> list;
    return list;
}

// Counts up from 1, so each binding has a key of its own, even when one camera is bound twice.
uint64_t nextHandle() {
    static uint64_t handle = 0;
    return ++handle;
}

}  // namespace

CityCamera& cityCamera() {
    CityCamera* latest = nullptr;
    // Each entry visited overwrites the one before; the last visited is the answer.
    bound().dispatch([&](auto& entry) {
        latest = entry.fn;
        return true;
    });
    if (latest) return *latest;
    static NoCity none;
    return none;
}

plat::Subscription bindCityCamera(CityCamera& camera) { return bound().add(nextHandle(), &camera); }

}  // namespace varo
