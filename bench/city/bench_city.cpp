// One frame of the own city, headless and without raster: the frame clock's
// step (timers, actions, the scroll view, particles) and the draw-order walk
// of the whole tree through a visitor that draws nothing. The city with a
// building on each of its 47 slots against the bare ground (the case named):
// the views should cost little beside the ground itself.
#include <benchmark/benchmark.h>

#include "app/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/views/city/MainCityLayer.h"
#include "platform/testkit/ScreenKit.h"

namespace {

// The building type that may stand on a slot of that tag.
int64_t typeFor(int64_t tag, int64_t n) {
    if (tag == 1001) return 20000;
    if (tag == 1002) return 20001;
    if (tag < 2000) return 20002 + n % 16;
    return 21000 + n % 5;
}

void fillCity(bool buildings) {
    auto& cities = varo::mgr<varo::CityMgr>();
    cities.SetCurrentCityItem(varo::CityItem(varo::ObjectIdPair{30001, 1}));
    if (!buildings) return;
    std::vector<varo::CityCmd::BuildingData> list;
    int64_t n = 0;
    auto add = [&](int64_t tag) {
        varo::CityCmd::BuildingData b;
        b.buildingID = {typeFor(tag, n), 100 + n};
        b.mapBlock.lv = 1 + n % 20;
        b.mapBlock.posInfo.x = tag;
        b.operation = "ADD";
        list.push_back(b);
        ++n;
    };
    for (int64_t tag = 1001; tag <= 1025; ++tag) add(tag);
    for (int64_t tag = 2001; tag <= 2022; ++tag) add(tag);
    cities.GetCurrentCityItem()->UpdateBuildinds(list);
}

void cityFrames(benchmark::State& state, bool buildings) {
    plat::testkit::ScreenKit kit;
    varo::resetModuleMgrForTests();
    fillCity(buildings);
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
