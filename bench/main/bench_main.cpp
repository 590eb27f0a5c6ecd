// One frame of the main scene, headless and without raster: the frame
// clock's step (timers, actions, the city's scroll view, particles, the
// walkers' trips) and the draw-order walk of the whole tree through a
// visitor that draws nothing. The whole main layer over a city with a
// building on each of its 47 slots (their bubbles included) against that
// city alone (the case named). The frame's share of a 60 Hz frame (16.7 ms)
// is reported as the counter "of_60Hz_frame"; the goal is under 0.05.
//
// The troop replies of every start of play, over the same main layer: the
// demo account's training list (two queues) alone, and with the troop centre
// and the healing list that come in the same frame, dispatched as the
// connection does, while the queue panel holds the three queues the account
// has by then. The troops' books are emptied between iterations, untimed, so
// every list adds its queues again. "of_60Hz_frame" as above; the goal is
// 4 ms, 0.24.
//
// The alliance's reply of the player's own help requests, which comes in the
// same frame: the demo account's (its research asks for help) over the main
// layer once the troop replies are in. The request is forgotten between
// iterations, untimed, and the queues told, so every reply marks it anew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../city/FullCity.h"
#include "TreePaths.h"
#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/views/city/MainCityLayer.h"
#include "bench/support/FrameShare.h"
#include "bench/support/ModelConnection.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace {

void stockCity() {
    benchcity::fillCity(true);
    // Counts for the header and the resource bar.
    auto& items = varo::mgr<varo::ItemMgr>();
    for (int64_t goods :
         {varo::objectCateID::GOLD, varo::objectCateID::POWER, varo::objectCateID::FOOD, varo::objectCateID::WOOD,
          varo::objectCateID::STONE, varo::objectCateID::ORE, varo::objectCateID::SILVER})
        items.AddItem({goods, 0}, 123456, varo::ItemMgr::IfMissing::Create);
}

void setUp() {
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    registry.registerManager("gViewEvent",
                             [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    stockCity();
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

// ---- the troop replies of the start of play ----

namespace gc = varo::globalcmd;

struct Reply {
    int action = 0;
    std::string body;
};

// The demo account's reply `action` to the troop request `request` (its
// rule without a condition), encoded as the server sends it.
Reply demoReply(const plat::Record& rules, const char* request, const char* action, int number) {
    for (const plat::Record& rule : rules) {
        if (rule.value("action", std::string()) != request || rule.contains("when")) continue;
        for (const plat::Record& sent : rule["send"]) {
            if (sent.value("action", std::string()) != action) continue;
            plat::CommandMessage encoded;
            if (!varo::CmdPB::encode(sent.value("pbtype", std::string()), sent["record"], encoded)) break;
            return {number, encoded.body()};
        }
    }
    return {};
}

// A running queue put in an owner's book and announced, as its reply does
// (the panel orders its rows by their start).
void putQueue(varo::TimeQueueBook& book, int64_t timeID, int64_t type, const char* begin,
              varo::ObjectIdPair object = {}, int64_t cate = 0) {
    varo::QueueEntry e;
    e.timeInfo->timeID = timeID;
    e.timeInfo->queueCate = type;
    e.timeInfo->remaining = 1800;
    e.timeInfo->interval = 3600;
    e.timeInfo->beginTime = begin;
    e.cityID = 30001;
    e.object = object;
    e.cate = cate;
    book.put(std::move(e));
    varo::TimeQueueMgr::announce(varo::WholeDefine::OperateType::ADD, type, timeID);
}

// The rules of the demo account's scenario `name`.
std::optional<plat::Record> demoRules(const char* name) {
    std::ifstream file(std::string(VARO_SOURCE_DIR) + "/res/scenarios/demo/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    auto scenario = plat::parseRecord(text.str());
    if (!scenario) return std::nullopt;
    return (*scenario)["rules"];
}

// The main layer with the queues the account has before its troop replies.
std::shared_ptr<plat::Node> showMainWithQueues(plat::testkit::ScreenKit& kit) {
    auto root = kit.show(varo::MainLayer::create());
    kit.advance(2);
    namespace QT = varo::WholeDefine::QueueType;
    putQueue(varo::mgr<varo::CityMgr>().buildingQueues(), 8101, QT::BuildingProQue, "2026-12-31 23:30:00",
             {20000, 100});
    putQueue(varo::mgr<varo::ResearchInstituteMgr>().researchQueues(), 7301, QT::TechProQue, "2026-12-31 23:40:00");
    putQueue(varo::mgr<varo::TaskMgr>().questQueues(), 7401, QT::DailyQuestProQue, "2026-12-31 23:20:00", {},
             varo::objectCateID::DAILY_TASK);
    kit.stepFrames(1);
    return root;
}

// The start of play's troop replies, in their order.
std::vector<Reply> troopRepliesOfDemo() {
    const auto rules = demoRules("troops");
    if (!rules) return {};
    std::vector<Reply> replies{
        demoReply(*rules, "CTS_TROOP_PRODUCT_DATA", "STC_TROOP_PRODUCT_DATA_BACK", gc::STC_TROOP_PRODUCT_DATA_BACK),
        demoReply(*rules, "CTS_TROOP_PRODUCT_DATA", "STC_UPDATE_TROOP_CENTER", gc::STC_UPDATE_TROOP_CENTER),
        demoReply(*rules, "CTS_REQUEST_CURE_TROOP_LIST", "STC_REQUEST_CURE_TROOP_LIST_BACK",
                  gc::STC_REQUEST_CURE_TROOP_LIST_BACK)};
    for (const Reply& r : replies)
        if (r.body.empty()) return {};
    return replies;
}

// The first `count` of the start of play's troop replies, in their order.
void troopReplies(benchmark::State& state, size_t count) {
    plat::testkit::ScreenKit kit;
    benchsupport::ModelConnection connection;
    stockCity();
    auto& barracks = varo::mgr<varo::BarracksMgr>();
    std::vector<Reply> replies = troopRepliesOfDemo();
    if (replies.empty()) {
        state.SkipWithError("a demo troop reply is missing");
        return;
    }
    replies.resize(std::min(count, replies.size()));
    auto root = showMainWithQueues(kit);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        barracks.trainingQueues().clear();
        barracks.trapQueues().clear();
        barracks.cureQueues().clear();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (const Reply& r : replies) connection.dispatch(gc::CMD_TROOP_MODULE, r.action, r.body);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["of_60Hz_frame"] =
        seconds / double(std::max<benchmark::IterationCount>(1, state.iterations())) / benchsupport::kFrameBudget;
    root->removeFromParent();
}

void BM_TrainingListReply(benchmark::State& state) { troopReplies(state, 1); }
void BM_TroopRepliesAtStartOfPlay(benchmark::State& state) { troopReplies(state, 3); }

void BM_RequestHelpListReply(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    benchsupport::ModelConnection connection;
    stockCity();
    const std::vector<Reply> troops = troopRepliesOfDemo();
    const auto rules = demoRules("alliance");
    // Its reader names its message file when it reads; the encoding is first.
    varo::CmdPB::registerfiles({"AllianceHelp.pb"});
    const Reply help = rules ? demoReply(*rules, "CTS_ALLIANCE_REQUEST_HELP_LIST",
                                         "STC_ALLIANCE_REQUEST_HELP_LIST_BACK", gc::STC_ALLIANCE_REQUEST_HELP_LIST_BACK)
                             : Reply{};
    if (troops.empty() || help.body.empty()) {
        state.SkipWithError("a demo reply is missing");
        return;
    }
    auto root = showMainWithQueues(kit);
    for (const Reply& r : troops) connection.dispatch(gc::CMD_TROOP_MODULE, r.action, r.body);
    kit.stepFrames(1);
    auto& alliance = varo::mgr<varo::AllianceExtMgr>();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        alliance.SetRequestHelpList({});
        varo::TimeQueueMgr::announce(varo::WholeDefine::OperateType::CHANGE, varo::WholeDefine::QueueType::TechProQue,
                                     7301);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        connection.dispatch(gc::CMD_ALLIANCE_MODULE, help.action, help.body);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["of_60Hz_frame"] =
        seconds / double(std::max<benchmark::IterationCount>(1, state.iterations())) / benchsupport::kFrameBudget;
    root->removeFromParent();
}

BENCHMARK(BM_CityAloneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrainingListReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TroopRepliesAtStartOfPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RequestHelpListReply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
