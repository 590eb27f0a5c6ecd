#pragma once
// The building view tests: the screen test kit on the manual clock, a fresh
// registry with the English texts, and a current city of the test's making
// whose buildings the tests change as the city's pushes do, then tell the
// view as the city scene does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityItem.h"
#include "app/views/city/building/BuildingsLayer.h"
#include "platform/core/Log.h"
#include "platform/testkit/ScreenKit.h"

namespace buildingview {

class BuildingViewFixture : public ::testing::Test {
protected:
    BuildingViewFixture();
    ~BuildingViewFixture() override;

    varo::CityItem& city();
    // A building of the current city at its level and block state, with a
    // building queue of `remaining` seconds when above 0.
    varo::BuildingItem& stand(int64_t type, int64_t instance, int64_t level, int64_t blockState = 0,
                              int64_t remaining = 0);
    void standTurret(int64_t type, int64_t instance, int64_t level, int64_t hp);
    // The view the city scene would make for the building, on the kit's scene.
    varo::BuildingsLayer::Ptr show(int64_t type, int64_t instance, bool bEffect = false);
    // What a CHANGE push does: the building's block replaced, then the view
    // told.
    void push(varo::BuildingsLayer& view, int64_t level, int64_t blockState);
    // The effects played since the last call, as sound keys.
    std::vector<std::string> sounds();

    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
};

}  // namespace buildingview
