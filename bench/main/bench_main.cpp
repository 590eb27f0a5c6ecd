// One frame of the main scene, headless and without raster: the frame
// clock's step (timers, actions, the city's scroll view, particles, the
// walkers' trips) and the draw-order walk of the whole tree through a
// visitor that draws nothing. The whole main layer over a city with a
// building on each of its 47 slots (their bubbles included) against that
// city alone (the case named). The frame's share of a 60 Hz frame (16.7 ms)
// is reported as the counter "of_60Hz_frame"; the goal is under 0.05.
#include <benchmark/benchmark.h>

#include "../city/FullCity.h"
#include "app/ModuleMgr.h"
#include "app/constant/objectCate.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/views/city/MainCityLayer.h"
#include "bench/support/FrameShare.h"
#include "platform/testkit/ScreenKit.h"

namespace {

void setUp() {
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    registry.registerManager("gViewEvent",
                             [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    benchcity::fillCity(true);
    // Counts for the header and the resource bar.
    auto& items = varo::mgr<varo::ItemMgr>();
    for (int64_t goods :
         {varo::objectCateID::GOLD, varo::objectCateID::POWER, varo::objectCateID::FOOD, varo::objectCateID::WOOD,
          varo::objectCateID::STONE, varo::objectCateID::ORE, varo::objectCateID::SILVER})
        items.AddItem({goods, 0}, 123456, varo::ItemMgr::IfMissing::Create);
}

template <class Make>
void frames(benchmark::State& state, Make make) {
    plat::testkit::ScreenKit kit;
    setUp();
    auto root = kit.show(make());
    kit.advance(2);  // past the city's start-up zoom and the start-up pop-ups
    plat::NodeVisitor nothing;
    benchsupport::measureFrameShare(state, kit, nothing, [] {});
    root->removeFromParent();
}

void BM_CityAloneFrame(benchmark::State& state) {
    frames(state, [] { return varo::MainCityLayer::create(nullptr); });
}
void BM_MainSceneFrame(benchmark::State& state) {
    frames(state, [] { return varo::MainLayer::create(); });
}

BENCHMARK(BM_CityAloneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
