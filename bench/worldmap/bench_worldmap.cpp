// The world map, headless and without raster (as bench_main): the frame
// clock's step and the draw-order walk through a visitor that draws nothing.
//
// - A frame of the main scene in the world: the map's window full of tiles
//   on both layers, 60 block views and 12 march lines, against the same
//   scene over bare ground (the case named). "of_60Hz_frame" is the share of
//   a 60 Hz frame (16.7 ms); the goal is well under 0.05.
// - A panning frame (the view moved 40 map units: strips, commit, centre,
//   drawing tick, timers) over the whole kingdom with a full cache (6,000
//   blocks) and 500 marches, against the same pan over a 31 x 31 map with 100
//   blocks; the goal is a ratio of at most 1.2, printed from the medians of
//   repeated runs. The screen is the same in both ("nodes_drawn" shows it).
//
// - The largest map body the client takes (kMostBlocks, 6,000 blocks with a
//   march each, about 650 KB; a larger one is refused before it is decoded,
//   which would time nothing) arriving
//   with the map open and with the city shown: decoded and turned into its
//   typed reply on a network thread, as the connection's receive hook does,
//   then taken in by the game thread over as many frames as it needs. The
//   longest of those frames against the 16.7 ms budget ("of_budget", the
//   figure timed; goal at most 0.5), in the game thread's processor time.
// - The same bodies at new centres into a full cache, the map open: the
//   view jumps to the next of three centres and the body around it arrives;
//   the cache is never cleared, so every body meets the bound and makes
//   room by dropping what lies farthest from the view. The longest frame of
//   the body's intake (the goal: no frame over 8.3 ms, half the budget).
// - The game thread's time per block of taking in a body of 6,000 blocks
//   and 500 marches against one of 100 blocks and 5 marches, the map open;
//   the goal is a ratio of at most 1.5.
// - The process's peak memory after three of the largest bodies with the
//   map open,
//   printed (a probe of the client's own figures, not a timed goal; the
//   goal is under 150 MB).
//
// Map data reaches the manager as it does from the server: encoded as its
// protobuf message and dispatched by the connection.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "../city/FullCity.h"
#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/Svrconn.h"
#include "app/command/worldmap/WorldMapCmd.h"
#include "app/constant/globalcmd.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/worldmap/MapCitiesLayer.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/WorldIntroducedWindow.h"
#include "bench/support/FrameShare.h"
#include "bench/support/MedianRatios.h"
#include "bench/support/ModelConnection.h"
#include "platform/engine/FileUtils.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"
#include "platform/pb/PbCodec.h"
#include "platform/store/Settings.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/ScrollNode.h"

namespace {

using benchsupport::kFrameBudget;
using plat::Record;
constexpr int64_t kPlayer = 5001, kKingdom = 2;

// A terrain of n x n tiles with both layers filled, written where the map
// finds it.
std::string writeTerrain(const std::string& name, int n) {
    static const std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "bench_worldmap";
        std::filesystem::create_directories(dir / "map");
        return dir.string();
    }();
    plat::FileUtils::shared().addSearchPath(folder, true);
    Record ground = Record::array(), top = Record::array();
    for (int i = 0; i < n * n; ++i) {
        ground.push_back(i % 25 + 1);
        top.push_back(26 + i % 25);
    }
    const auto tileset = [](const char* tsName, int first, int size, const char* image, int imageSize) {
        return Record{{"name", tsName}, {"firstgid", first},       {"tilewidth", size},       {"tileheight", size},
                      {"image", image}, {"imagewidth", imageSize}, {"imageheight", imageSize}};
    };
    Record terrain{{"width", n},
                   {"height", n},
                   {"tilewidth", 300},
                   {"tileheight", 150},
                   {"tilesets",
                    {tileset("map1", 1, 300, "map1.png", 1500), tileset("WJ", 26, 300, "WJ.png", 1500),
                     tileset("D-2", 51, 600, "D-2.png", 600), tileset("D-1", 52, 600, "D-1.png", 600),
                     tileset("D-3", 53, 600, "D-3.png", 600)}},
                   {"layers",
                    {{{"type", "tilelayer"}, {"name", "1"}, {"data", ground}},
                     {{"type", "tilelayer"}, {"name", "2"}, {"data", top}}}}};
    std::ofstream(folder + "/map/" + name + ".json") << terrain.dump();
    return name;
}

struct World : benchsupport::ModelConnection {
    World() {
        auto& player = varo::mgr<varo::PlayerMgr>();
        player.SetPayerid(kPlayer);
        player.SetKingdom(kKingdom);
        benchcity::fillCity(false);
        varo::mgr<varo::WorldMapMgr>();
        plat::Settings::shared().setBool(varo::WorldIntroducedWindow::settingsKey(kPlayer), true);
    }

    // Blocks on the tiles of a square around (cx, cy); every `marchEvery`th
    // one sends a march to its neighbour. `firstId` keeps the players,
    // queues and time records of two pushes apart.
    void push(int64_t count, int64_t cx, int64_t cy, int64_t side, int64_t marchEvery, int64_t marches,
              int64_t firstId = 0) {
        Record blocks = Record::array();
        int64_t made = 0;
        for (int64_t n = 0; n < count; ++n) {
            const int64_t i = firstId + n, at = n;
            const int64_t x = cx - side / 2 + at % side, y = cy - side / 2 + (at / side) % side;
            Record b{{"cate", i % 3 == 0   ? 103
                              : i % 3 == 1 ? 102
                                           : 101},
                     {"blockID", i % 3 == 0   ? 30001
                                 : i % 3 == 1 ? 30508
                                              : 30300},
                     {"playerID", i % 3 == 0 ? 6000 + i : 0},
                     {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                     {"point", {{"kingdom", kKingdom}, {"x", x}, {"y", y}}}};
            if (marchEvery > 0 && i % marchEvery == 0 && made < marches) {
                ++made;
                b["battleList"] =
                    Record::array({{{"queueID", 10000 + i},
                                    {"armyInfo", {{"armyID", 1 + i}, {"playerID", 6000 + i}}},
                                    {"cate", 1},
                                    {"out", {{"kingdom", kKingdom}, {"x", x}, {"y", y}}},
                                    {"target", {{"kingdom", kKingdom}, {"x", x + 3}, {"y", y + 2}}},
                                    {"timeInfo", {{"timeID", 50000 + i}, {"remaining", 3000}, {"interval", 6000}}}}});
            }
            blocks.push_back(b);
        }
        plat::CommandMessage message = body(blocks, varo::globalcmd::STC_UPDATE_MAPDATA);
        conn->dispatch(message);
    }

    static plat::CommandMessage body(const Record& blocks, int action) {
        plat::CommandMessage encoded;
        plat::CommandMessage message;
        if (!varo::CmdPB::encode("tutorial.MapDataPB", Record{{"blockData", blocks}}, encoded)) return message;
        message.PutCmd(uint32_t(varo::globalcmd::CMD_WORLD_MAP_MODULE));
        message.PutAction(uint32_t(action));
        message.setBody(encoded.body());
        return message;
    }
};

// A map body of `count` blocks on a square of tiles around (cx, cy), every
// `marchEvery`th with a march to a tile near it; every block with its time
// record, last resource, progress and reward, as the server lists them
// (9,400 of them with a march each would make about 1 MB). Written a block at a
// time (the body's blocks field is the blocks one after another), so that
// the bench's own records do not stand in the process's peak.
plat::CommandMessage mapBody(int64_t count, int64_t cx, int64_t cy, int64_t marchEvery, int action) {
    std::string blocks;
    const auto side = int64_t(std::ceil(std::sqrt(double(count))));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t x = std::clamp<int64_t>(cx - side / 2 + i % side, 0, 350);
        const int64_t y = std::clamp<int64_t>(cy - side / 2 + i / side, 0, 350);
        Record b{{"cate", i % 3 == 0   ? 103
                          : i % 3 == 1 ? 102
                                       : 101},
                 {"blockID", i % 3 == 0   ? 30001
                             : i % 3 == 1 ? 30508
                                          : 30300},
                 {"playerID", i % 3 == 0 ? 6000 + i : 0},
                 {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                 {"point", {{"kingdom", kKingdom}, {"x", x}, {"y", y}}},
                 {"timeInfo", {{"timeID", 90000 + i}, {"remaining", 600 + i % 600}}},
                 {"lastResource", {{"key", 1}, {"value", 1000 + i}}},
                 {"progress", 0.25 + double(i % 50) / 100},
                 {"reward", Record::array({{{"key", 31001}, {"value", 1 + i % 9}}})}};
        if (marchEvery > 0 && i % marchEvery == 0)
            b["battleList"] =
                Record::array({{{"queueID", 10000 + i},
                                {"armyInfo", {{"armyID", 1 + i}, {"playerID", 6000 + i}}},
                                {"cate", 1},
                                {"out", {{"kingdom", kKingdom}, {"x", x}, {"y", y}}},
                                {"target", {{"kingdom", kKingdom}, {"x", x + 3}, {"y", y + 2}}},
                                {"timeInfo", {{"timeID", 50000 + i}, {"remaining", 3000}, {"interval", 6000}}}}});
        std::string one, error;
        if (!plat::pb::encode("tutorial.BlockDB", b, one, error)) continue;
        blocks.push_back('\x12');  // field 2, a length-delimited value
        for (uint64_t n = one.size();; n >>= 7) {
            if (n < 0x80) {
                blocks.push_back(char(n));
                break;
            }
            blocks.push_back(char((n & 0x7f) | 0x80));
        }
        blocks += one;
    }
    plat::CommandMessage message;
    message.PutCmd(uint32_t(varo::globalcmd::CMD_WORLD_MAP_MODULE));
    message.PutAction(uint32_t(action));
    message.WriteBinary(blocks.data(), blocks.size());
    return message;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// What taking a body in cost the game thread: its longest frame and the
// sum of its frames, from the dispatch until the manager has stored every
// block and the map has had a second to make its views.
struct Intake {
    double longest = 0;
    double total = 0;
    int frames = 0;
};

Intake takeIn(World& world, plat::testkit::ScreenKit& kit, plat::CommandMessage message) {
    // The network thread: the receive hook decodes and converts the body.
    std::thread([&] { varo::CmdPB::readAhead(message); }).join();
    Intake in;
    auto& manager = varo::mgr<varo::WorldMapMgr>();
    int after = 0;
    for (bool first = true; first || manager.pendingBlocks() > 0 || after++ < 60; first = false) {
        const double t0 = threadSeconds();
        if (first) world.conn->dispatch(message);
        kit.stepFrames(1);
        const double dt = threadSeconds() - t0;
        in.longest = std::max(in.longest, dt);
        in.total += dt;
        ++in.frames;
    }
    return in;
}

long peakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A scene for a body to arrive in: the main scene with its city, or the
// map open over it at the body's centre.
struct ArrivalScene {
    ArrivalScene(plat::testkit::ScreenKit& kit, bool mapOpen) {
        main = kit.show(varo::MainLayer::create());
        kit.advance(2);
        if (!mapOpen) return;
        if (auto* city = main->layerMainCity()) city->setVisible(false);
        varo::MapLayerParams params;
        params.mapData = writeTerrain("benchfull", 351);
        map = varo::MapLayer::create(params, main.get(), varo::MapPoint{kKingdom, 175, 175});
        main->addChild(map, varo::MainLayer::kCityZ);
        kit.advance(1);
    }
    ~ArrivalScene() {
        if (map) map->removeFromParent();
        main->removeFromParent();
    }
    std::shared_ptr<varo::MainLayer> main;
    std::shared_ptr<varo::MapLayer> map;
};

// A body the client refused would time nothing: every intake checks that the
// body's blocks were stored.
void requireStored(size_t blocks) {
    if (varo::mgr<varo::WorldMapMgr>().blockCount() >= blocks) return;
    std::fprintf(stderr, "the map body was not taken in (%zu of %zu blocks cached)\n",
                 varo::mgr<varo::WorldMapMgr>().blockCount(), blocks);
    std::exit(1);
}

// The largest body's longest frame, a fresh cache each time.
void arrival(benchmark::State& state, bool mapOpen) {
    plat::testkit::ScreenKit kit;
    World world;
    ArrivalScene scene(kit, mapOpen);
    const plat::CommandMessage message =
        mapBody(varo::WorldMapCmd::kMostBlocks, 175, 175, 1, varo::globalcmd::STC_REQUEST_MAPDATA_BACK);
    Intake in;
    for (auto _ : state) {
        varo::mgr<varo::WorldMapMgr>().clearData();
        kit.stepFrames(2);
        in = takeIn(world, kit, message);
        requireStored(varo::WorldMapCmd::kMostBlocks);
        state.SetIterationTime(in.longest);
    }
    state.counters["of_budget"] = in.longest / kFrameBudget;
    state.counters["frames"] = in.frames;
    state.counters["body_KB"] = double(message.body().size()) / 1024;
}

// Bodies at new centres into a full cache: each iteration jumps the view to
// the next centre (its own frames not timed) and times the body there.
void fullCache(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    World world;
    ArrivalScene scene(kit, true);
    std::vector<plat::CommandMessage> bodies;
    const int64_t centres[] = {120, 175, 230};
    for (int64_t c : centres)
        bodies.push_back(mapBody(varo::WorldMapCmd::kMostBlocks, c, c, 1, varo::globalcmd::STC_UPDATE_MAPDATA));
    auto& manager = varo::mgr<varo::WorldMapMgr>();
    manager.clearData();
    kit.stepFrames(2);
    takeIn(world, kit, bodies[1]);  // the view opened at 175: fills the cache
    requireStored(varo::WorldMapCmd::kMostBlocks);
    Intake in;
    double worst = 0;
    size_t next = 2;
    for (auto _ : state) {
        const int64_t c = centres[next];
        scene.map->jumpToTilePos(varo::MapPoint{kKingdom, c, c});
        kit.stepFrames(3);
        in = takeIn(world, kit, bodies[next]);
        requireStored(varo::WorldMapCmd::kMostBlocks);
        next = (next + 1) % 3;
        worst = std::max(worst, in.longest);
        state.SetIterationTime(in.longest);
    }
    // The worst body's longest frame; the timed figure is the bodies' mean.
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["of_budget"] = worst / kFrameBudget;
    state.counters["frames"] = in.frames;
}

// Per block, a fresh cache each time.
void perBlock(benchmark::State& state, int64_t blocks, int64_t marches) {
    plat::testkit::ScreenKit kit;
    World world;
    ArrivalScene scene(kit, true);
    const plat::CommandMessage message =
        mapBody(blocks, 175, 175, blocks / marches, varo::globalcmd::STC_UPDATE_MAPDATA);
    Intake in;
    for (auto _ : state) {
        varo::mgr<varo::WorldMapMgr>().clearData();
        kit.stepFrames(2);
        in = takeIn(world, kit, message);
        requireStored(size_t(blocks));
        state.SetIterationTime(in.total / double(blocks));
    }
    state.counters["longest_of_budget"] = in.longest / kFrameBudget;
}

// Three of the largest bodies around three centres with the map open: the process's
// peak resident memory, printed once.
void peakAfterThreeBodies() {
    plat::testkit::ScreenKit kit;
    World world;
    ArrivalScene scene(kit, true);
    const double before = double(peakKilobytes()) / 1024;
    for (int64_t c : {120, 175, 230}) {
        const plat::CommandMessage body =
            mapBody(varo::WorldMapCmd::kMostBlocks, c, c, 1, varo::globalcmd::STC_UPDATE_MAPDATA);
        std::printf("peak memory before body %lld: %.1f MB\n", static_cast<long long>(c),
                    double(peakKilobytes()) / 1024);
        takeIn(world, kit, body);
    }
    std::printf(
        "peak memory after three map bodies of 6,000 blocks with the map open: %.1f MB (%zu blocks cached; %.1f MB "
        "with the "
        "scene alone)\n",
        double(peakKilobytes()) / 1024, varo::mgr<varo::WorldMapMgr>().blockCount(), before);
}

// Draws nothing; counts the nodes the walk reaches, so that two cases can be
// seen to put the same screen in front of it.
struct CountingVisitor : plat::NodeVisitor {
    long reached = 0;
    void drawNode(const plat::Node&, const plat::AffineTransform&, uint8_t) override { ++reached; }
    void drawSprite(const plat::Sprite&, const plat::AffineTransform&, uint8_t) override { ++reached; }
    void drawLabel(const plat::Label&, const plat::AffineTransform&, uint8_t) override { ++reached; }
};

template <class Step>
void measure(benchmark::State& state, plat::testkit::ScreenKit& kit, Step step) {
    CountingVisitor counting;
    benchsupport::measureFrameShare(state, kit, counting, step);
    const double frames = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["nodes_drawn"] = double(counting.reached) / frames;
}

// The main scene in the world, its city hidden as the switch leaves it.
void worldFrame(benchmark::State& state, bool full) {
    plat::testkit::ScreenKit kit;
    World world;
    auto main = kit.show(varo::MainLayer::create());
    kit.advance(2);
    if (auto* city = main->layerMainCity()) city->setVisible(false);
    varo::MapLayerParams params;
    params.mapData = full ? writeTerrain("benchfull", 351) : "bench_bare_ground";
    auto map = varo::MapLayer::create(params, main.get(), varo::MapPoint{kKingdom, 175, 175});
    main->addChild(map, varo::MainLayer::kCityZ);
    kit.advance(1);
    if (full) {
        // 60 blocks on screen, 12 of them with a march.
        world.push(60, 175, 175, 8, 5, 12);
        kit.advance(3);
    }
    measure(state, kit, [] {});
    map->removeFromParent();
    main->removeFromParent();
}

// Back and forth over 30 steps of 40 map units.
void panFrame(benchmark::State& state, bool kingdom) {
    plat::testkit::ScreenKit kit;
    World world;
    varo::MapLayerParams params;
    // The same ground in both: both layers filled on every tile.
    params.mapData = kingdom ? writeTerrain("benchfull", 351) : writeTerrain("bench31", 31);
    const int64_t centre = kingdom ? 175 : 15;
    auto map = kit.show(varo::MapLayer::create(params, nullptr, varo::MapPoint{kKingdom, centre, centre}));
    kit.advance(1);
    map->setMapScale(1, false);
    // Both cases put the same screen in front of the pan: 100 blocks around
    // the view, 5 of them marching. The kingdom fills the cache with 5,900
    // blocks more (one message may list no more than the cache holds), 495
    // of them marching, beyond the pan's reach: the ratio measures what the
    // size of the world costs a frame, not a denser screen.
    world.push(100, centre, centre, 10, 20, 5);
    if (kingdom) world.push(5900, 80, 80, 141, 11, 495, 100);
    kit.advance(4);
    int n = 0;
    measure(state, kit, [&] {
        auto& c = map->dragPanel().getContainer();
        const float dir = (n++ / 30) % 2 ? -1.f : 1.f;
        c.setPosition(c.getPosition() + plat::Vec2{40 * dir, 20 * dir});
    });
    state.counters["blocks_cached"] = double(varo::mgr<varo::WorldMapMgr>().blockCount());
    state.counters["lines"] = double(map->citiesMap()->getAllArmylineData().size());
    map->removeFromParent();
}

void BM_WorldBareGroundFrame(benchmark::State& state) { worldFrame(state, false); }
void BM_WorldFullFrame(benchmark::State& state) { worldFrame(state, true); }
void BM_PanSmallMap(benchmark::State& state) { panFrame(state, false); }
void BM_PanKingdom(benchmark::State& state) { panFrame(state, true); }

void BM_BodyArrivesMapOpen(benchmark::State& state) { arrival(state, true); }
void BM_BodyArrivesCityShown(benchmark::State& state) { arrival(state, false); }
void BM_BodyMeetsFullCacheMapOpen(benchmark::State& state) { fullCache(state); }
void BM_PerBlock6000(benchmark::State& state) { perBlock(state, int64_t(varo::WorldMapCmd::kMostBlocks), 500); }
void BM_PerBlock100(benchmark::State& state) { perBlock(state, 100, 5); }

BENCHMARK(BM_BodyArrivesMapOpen)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BodyArrivesCityShown)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BodyMeetsFullCacheMapOpen)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerBlock6000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerBlock100)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldBareGroundFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanSmallMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanKingdom)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // First, so that the process's peak is this probe's and not a later benchmark's.
    peakAfterThreeBodies();
    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    std::printf("\n");
    reporter.printRatio("pan, kingdom against the small map", "BM_PanKingdom", "BM_PanSmallMap");
    // The timed figures (manual time: a run's "real" time) are an arrival's
    // longest frame, in milliseconds, and the time per block, in microseconds.
    for (const char* name :
         {"BM_BodyArrivesMapOpen/iterations:3/manual_time", "BM_BodyArrivesCityShown/iterations:3/manual_time",
          "BM_BodyMeetsFullCacheMapOpen/iterations:6/manual_time"})
        if (const benchsupport::Times t = reporter.times(name); t.known())
            std::printf("%s: the longest frame %.2f ms, %.3f of the 16.7 ms budget\n", name, t.real,
                        t.real / (kFrameBudget * 1e3));
    const benchsupport::Times big = reporter.times("BM_PerBlock6000/iterations:2/manual_time"),
                              small = reporter.times("BM_PerBlock100/iterations:20/manual_time");
    if (big.known() && small.known())
        std::printf("per block, 6,000 blocks and 500 marches against 100 and 5: %.2f / %.2f us = %.3f\n", big.real,
                    small.real, big.real / small.real);
    benchmark::Shutdown();
    return 0;
}
