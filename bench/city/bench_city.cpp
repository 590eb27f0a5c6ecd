// One frame of the own city, headless and without raster: the frame clock's
// step (timers, actions, the scroll view, particles) and the draw-order walk
// of the whole tree through a visitor that draws nothing. The city with a
// building on each of its 47 slots against the bare ground (the case named):
// the views should cost little beside the ground itself.
#include <benchmark/benchmark.h>

#include "../city/FullCity.h"
#include "app/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/views/city/MainCityLayer.h"
#include "platform/testkit/ScreenKit.h"

namespace {

void cityFrames(benchmark::State& state, bool buildings) {
    plat::testkit::ScreenKit kit;
    varo::resetModuleMgrForTests();
    benchcity::fillCity(buildings);
    auto city = kit.show(varo::MainCityLayer::create(nullptr));
    kit.advance(2);  // past the start-up zoom
    plat::NodeVisitor nothing;
    for (auto _ : state) {
        kit.stepFrames(1);
        kit.scene().visit(nothing);
    }
    state.counters["slots_built"] = double(buildings ? 47 : 0);
    city->removeFromParent();
}

void BM_CityGroundFrame(benchmark::State& state) { cityFrames(state, false); }
void BM_CityFrameWith47Buildings(benchmark::State& state) { cityFrames(state, true); }

BENCHMARK(BM_CityGroundFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrameWith47Buildings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
