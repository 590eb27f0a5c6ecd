// The client's memory after the floods a hostile server can send, as the
// process's own figures: the peak resident size (VmHWM, reset before each
// flood) and what the model holds after it. The goal is a peak under 150 MB.
//
// - Chat: eight live lines of 1 MiB each, dispatched by the connection, each
//   shown in the bottom bar's preview. The manager cuts a line to its bound
//   and holds a channel's bytes within its own.
// - The world map: five updates of 60,000 blocks each, dispatched by the
//   connection as the server's map pushes, with the view's centre set: as
//   five messages (each more than a message may list, refused before it is
//   decoded) and as fifty of 6,000 (the cache keeps its bound: the blocks
//   nearest the view and the marked places; what waits to be stored is
//   bounded too).
// - The mailbox: one push of 25,000 small mails (the box keeps its byte
//   bound, the newest held), and what the process keeps once it is in: its
//   resident size against the one before, as it stands and with the
//   allocator's free pages given back.
// - A shared battle report of 2,000 armies a side and 2,000 resource rows
//   (232 KB), pushed unasked and then asked for, and the report screen
//   showing it: the longest frame and what the process keeps after.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Chat.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/OpenScreen.h"
#include "app/views/mail/MailBattleResultController.h"
#include "app/views/main/bottom/MiniChatView.h"
#include "bench/support/ModelConnection.h"
#include "platform/core/Allocator.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/testkit/ScreenKit.h"

namespace {

using plat::Record;
namespace Chat = varo::WholeDefine::ChatType;
namespace gc = varo::globalcmd;

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

// The peak resident size starts again from the current one.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct Client : benchsupport::ModelConnection {
    Client() {
        auto& player = varo::mgr<varo::PlayerMgr>();
        player.SetPayerid(5001);
        player.SetKingdom(2);
    }
    ~Client() { varo::resetModuleMgrForTests(); }
};

// Eight live kingdom lines of 1 MiB each, as the server sends them.
std::vector<std::string> chatFlood() {
    std::vector<std::string> bodies;
    for (int i = 0; i < 8; ++i) {
        plat::CommandMessage block;
        varo::CmdPB::encode("tutorial.ChatDataPB",
                            Record{{"chatType", Chat::COUNTRY_CHAT},
                                   {"playerID", 6000 + i},
                                   {"name", "Flooder"},
                                   {"content", std::string(1024 * 1024, char('a' + i))},
                                   {"sendTime", "2027-01-01 10:00:00"}},
                            block);
        plat::CommandMessage m;
        m.WriteByte(1);
        m.WriteByte(uint8_t(Chat::COUNTRY_CHAT));
        bodies.push_back(m.body() + block.body());
    }
    return bodies;
}

void BM_ChatFlood(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    for (auto _ : state) {
        state.PauseTiming();
        Client client;
        auto& chat = varo::mgr<varo::ChatMgr>();
        auto view = kit.show(varo::MiniChatView::create({470, 45}));
        const std::vector<std::string> bodies = chatFlood();
        resetPeak();
        state.ResumeTiming();
        for (const auto& body : bodies) {
            client.dispatch(gc::CMD_GAME_CHAT, gc::STC_USER_CHAT_PB_BACK, body);
            auto newest = varo::bottomBarFeeds().newestChat(true);
            if (newest.line) view->pushChatContent(*newest.line, Chat::COUNTRY_CHAT, newest.previous, true);
            kit.stepFrames(1);
        }
        state.PauseTiming();
        state.counters["peak_MB"] = statusMegabytes("VmHWM");
        state.counters["lines_held"] = double(chat.storedLines());
        state.counters["chat_bytes_held"] = double(chat.storedBytes());
        view->removeFromParent();
        state.ResumeTiming();
    }
}

// Five updates of 60,000 blocks each, in map pushes of `perMessage` blocks,
// encoded as the server sends them (made before the measure: the bench's
// own records are not the client's).
std::vector<std::string> mapFlood(int64_t perMessage) {
    std::vector<std::string> bodies;
    for (int update = 0; update < 5; ++update)
        for (int64_t first = 0; first < 60000; first += perMessage) {
            // Tiles of the 351 x 351 map, each update from another corner,
            // as a city, a resource or a monster.
            Record blocks = Record::array();
            for (int64_t n = first; n < first + perMessage && n < 60000; ++n) {
                const int64_t at = (n * 2 + update * 24571) % (351 * 351);
                const int64_t cate = n % 3 == 0 ? 103 : n % 3 == 1 ? 102 : 101;
                blocks.push_back({{"cate", cate},
                                  {"blockID", cate == 103   ? 30001
                                              : cate == 102 ? 30508
                                                            : 30300},
                                  {"playerID", cate == 103 ? 6000 + n : 0},
                                  {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                                  {"point", {{"kingdom", 2}, {"x", at % 351}, {"y", at / 351}}}});
            }
            plat::CommandMessage encoded;
            varo::CmdPB::encode("tutorial.MapDataPB", Record{{"blockData", std::move(blocks)}}, encoded);
            bodies.push_back(encoded.body());
        }
    return bodies;
}

// The argument: blocks a message. 60,000 is more than a message may list
// (refused before decoding); 6,000 is the most, ten messages an update.
void BM_MapFlood(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Client client;
        auto& map = varo::mgr<varo::WorldMapMgr>();
        map.SetCenterPoint({0, 175, 175});
        const std::vector<std::string> bodies = mapFlood(state.range(0));
        resetPeak();
        state.ResumeTiming();
        for (const auto& body : bodies) client.dispatch(gc::CMD_WORLD_MAP_MODULE, gc::STC_UPDATE_MAPDATA, body);
        state.PauseTiming();
        state.counters["peak_MB"] = statusMegabytes("VmHWM");
        state.counters["blocks_held"] = double(map.blockCount());
        state.counters["messages"] = double(bodies.size());
        state.ResumeTiming();
    }
}

// The resident size once the allocator has given its free pages back.
double trimmedMegabytes() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return statusMegabytes("VmRSS");
}

// One push of 25,000 small mails, as the server sends it.
std::string mailFlood() {
    Record mails = Record::array();
    for (int64_t id = 1; id <= 25000; ++id)
        mails.push_back({{"mailID", id},
                         {"mailType", id % 3 + 1},
                         {"mailStatus", 2},
                         {"messageType", 1},
                         {"title", "Mail " + std::to_string(id)},
                         {"content", "Text"}});
    plat::CommandMessage encoded;
    varo::CmdPB::encode("tutorial.MailList", Record{{"mail", std::move(mails)}}, encoded);
    return encoded.body();
}

void BM_MailFlood(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    for (auto _ : state) {
        state.PauseTiming();
        Client client;
        auto& mails = varo::mgr<varo::MailMgr>();
        const std::string body = mailFlood();
        const double before = trimmedMegabytes();
        resetPeak();
        state.ResumeTiming();
        client.dispatch(gc::CMD_GAME_MAIL, gc::STC_NOTICE_NEW_MAIL, body);
        kit.stepFrames(1);  // the client's next frame
        state.PauseTiming();
        state.counters["before_MB"] = before;
        state.counters["peak_MB"] = statusMegabytes("VmHWM");
        state.counters["kept_MB"] = statusMegabytes("VmRSS") - before;
        state.counters["kept_trimmed_MB"] = trimmedMegabytes() - before;
        state.counters["mails_held"] = double(mails.storedMails());
        state.ResumeTiming();
    }
}

// A shared report of 2,000 armies a side and 2,000 resource rows.
std::string sharedReport() {
    Record armies = Record::array(), resources = Record::array();
    for (int64_t i = 0; i < 2000; ++i) {
        armies.push_back({{"id", 7000 + i},
                          {"name", "Army " + std::to_string(i)},
                          {"heroID", {{"ObjectID", 40001}, {"PrivateID", i + 1}}},
                          {"troops", Record::array({{{"key", 10001}, {"value", 500}}})},
                          {"death", Record::array({{{"key", 10001}, {"value", 20}}})},
                          {"levelList", Record::array({1})}});
        resources.push_back({{"key", 10001 + i % 4}, {"value", 1000 + i}});
    }
    plat::CommandMessage encoded;
    varo::CmdPB::encode("tutorial.Mail",
                        Record{{"mailID", 31001},
                               {"mailType", 2},
                               {"messageType", 11},
                               {"receiver", Record::array({5002})},
                               {"battleResult",
                                {{"win", true},
                                 {"atkInfo", {{"id", 5001}, {"name", "Aurelia"}}},
                                 {"defInfo", {{"id", 5002}, {"name", "Rex"}}},
                                 {"atkArmyList", armies},
                                 {"defArmyList", armies},
                                 {"resourceList", std::move(resources)}}}},
                        encoded);
    return encoded.body();
}

void BM_SharedReport(benchmark::State& state) {
    plat::testkit::ScreenKit kit;
    for (auto _ : state) {
        state.PauseTiming();
        double longest = 0;
        {
            Client client;
            auto& mails = varo::mgr<varo::MailMgr>();
            const std::string body = sharedReport();
            const double before = trimmedMegabytes();
            resetPeak();
            state.ResumeTiming();
            // Pushed unasked, then asked for and answered.
            client.dispatch(gc::CMD_GAME_MAIL, gc::STC_GET_SHARE_MAIL_BACK, body);
            mails.getSharedMail("31001", "5002");
            client.dispatch(gc::CMD_GAME_MAIL, gc::STC_GET_SHARE_MAIL_BACK, body);
            state.PauseTiming();
            if (auto opening = varo::MailBattleResultController::openingOf(
                    Record{{"mailID", 31001}, {"sharer", 5002}, {"isShared", true}})) {
                using Clock = std::chrono::steady_clock;
                // Opened as the screen stack opens it, within its first frame.
                auto started = Clock::now();
                auto screen = testutil::openAsTheStackDoes(kit, varo::MailBattleResultController::create(*opening));
                kit.stepFrames(1);
                longest = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                for (int frame = 0; frame < 30; ++frame) {
                    started = Clock::now();
                    kit.stepFrames(1);
                    longest =
                        std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - started).count());
                }
                state.counters["army_rows"] = double(screen->armyRows());
                screen->removeFromParent(true);
            }
            kit.stepFrames(1);
            state.counters["peak_MB"] = statusMegabytes("VmHWM");
            state.counters["kept_MB"] = statusMegabytes("VmRSS") - before;
            state.counters["kept_trimmed_MB"] = trimmedMegabytes() - before;
            state.counters["longest_frame_ms"] = longest;
        }
        state.ResumeTiming();
    }
}

BENCHMARK(BM_MailFlood)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedReport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatFlood)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFlood)->Arg(60000)->Arg(6000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    plat::tuneAllocator();  // as the client's heap is set up
    plat::setConsoleLogging(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
