// One frame of the battle view, headless and without raster: the frame
// clock's step (the ground's scroll, the blocks' drift, the unit models'
// frame animations and effects) and the draw-order walk of the whole tree
// through a visitor that draws nothing. Both sides' blocks full (the
// sixteen-row example, a titan on each side and eight city defences)
// against the battle ground alone (the case named). The frame's share of a
// 60 Hz frame (16.7 ms) is reported as the counter "of_60Hz_frame"; the
// goal is under 0.05.
#include <benchmark/benchmark.h>

#include "app/ModuleMgr.h"
#include "app/command/battle/BattleRecordData.h"
#include "app/constant/BattleRecordKinds.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/gViewEvent.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/views/battle/BattleMapLayer.h"
#include "bench/support/FrameShare.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/testkit/ScreenKit.h"

namespace {

varo::BattleRecordList fullSides() {
    varo::BattleRecordEntry begin;
    begin.battleCate = varo::Battle_Rule::BattleRule_BattleBegin;
    begin.armyDataList = {{1, 83003, 5101}, {1, 83005, 10000}, {1, 83000, 10000}, {1, 83003, 5000}, {1, 83005, 10000},
                          {1, 83003, 5000}, {1, 83005, 10000}, {0, 83000, 10000}, {0, 83003, 6000}, {0, 83005, 6000},
                          {0, 83000, 5000}, {0, 83003, 8000},  {0, 83005, 5000},  {0, 83000, 5000}, {0, 83003, 8000},
                          {0, 83005, 4000}, {0, 24000, 1},     {1, 24000, 1}};
    for (int64_t trap : {86000, 86001, 86500, 86501, 87000, 87001, 87500, 87501})
        begin.armyDataList.push_back({1, trap, 300});
    return {{begin}, 0, 0};
}

void setUp() {
    varo::resetModuleMgrForTests();
    varo::gModuleMgr().registerManager("gViewEvent",
                                       [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    for (const auto& e : varo::ResLoadMgr::imageResource("battle"))
        plat::SpriteFrameCache::shared().addSpriteFramesWithFile(e.sheet, e.texture);
}

void frames(benchmark::State& state, bool withBlocks) {
    plat::testkit::ScreenKit kit;
    setUp();
    auto ground = varo::BattleMapLayer::create();
    kit.show(ground);
    if (withBlocks) {
        varo::mgr<varo::FightMgr>().AllRoundData(fullSides());
        ground->CreateAtkArmyLayer();
        ground->CreateDefArmyLayer();
    }
    kit.advance(2);  // past the drifts' start delays
    plat::NodeVisitor nothing;
    benchsupport::measureFrameShare(state, kit, nothing, [] {});
    ground->removeUpdate();
}

void BM_BattleGroundAloneFrame(benchmark::State& state) { frames(state, false); }
void BM_BattleFullSidesFrame(benchmark::State& state) { frames(state, true); }

BENCHMARK(BM_BattleGroundAloneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFullSidesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
