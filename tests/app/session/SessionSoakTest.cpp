// Two hundred drop-and-reconnect cycles of a whole session against the local
// test server: each cycle reaches data-ready once, no listener, reply row,
// timer or request is doubled, and the heap does not grow. The sanitizer
// leg runs it (ctest entry test_app_session_soak) with the leak checker on.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "HeldBytes.h"
#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "app/constant/globalcmd.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/session/SessionFixture.h"
#include "platform/core/FrameLoop.h"

namespace session {
namespace {

namespace cmd = varo::globalcmd;

// What a cycle must leave as it found it.
struct Footprint {
    size_t scheduled = 0;  // scheduler entries
    size_t listeners = 0;  // on the connection, the game top, the view bus and the start-of-play managers
    size_t replyRows = 0;
    size_t heap = 0;
};

class SessionSoak : public SessionFixture {
protected:
    Footprint footprint() {
        auto& m = varo::gModuleMgr();
        Footprint f;
        f.scheduled = plat::sharedScheduler().size();
        f.listeners = m.getObject<varo::Svrconn>("svrconn").events().listenerCount() +
                      varo::gametop().events().listenerCount() + varo::gViewEvent().events().listenerCount() +
                      m.mgr<varo::DataLoadMgr>().events().listenerCount() +
                      m.mgr<varo::ItemCenter>().events().listenerCount();
        f.replyRows = m.getObject<varo::Svrconn>("svrconn").callbackCount();
        return f;
    }
    size_t countOf(int c, int a) const { return receivedFor(c, a).size(); }
};

TEST_F(SessionSoak, TwoHundredDropsAndReconnects) {
    constexpr int kCycles = 200;
    constexpr int kWarmCycles = 20;
    frameWait = std::chrono::milliseconds(1);
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    int ready = 0;
    auto heard = varo::mgr<varo::DataLoadMgr>().addEventListener<varo::DataLoadMgr::GameDataReady>([&] { ++ready; });
    // The log of two hundred sessions would be the growth measured.
    plat::setLogLevel(plat::LogLevel::Warn);
    // Halfway between the warm cycle and the end.
    constexpr int kMidCycle = (kWarmCycles + kCycles) / 2;
    Footprint warm, mid;
    // The heap of a mark is the least reading of its last five cycles: on a
    // loaded machine one reading in a few was some 15 KiB above its
    // neighbours, with the last replies of the cycle still on their way
    // (being answered, written or read in), and none grew from one cycle to
    // the next. A session that keeps something raises every reading.
    constexpr int kReadings = 5;
    const int marks[] = {kWarmCycles, kMidCycle, kCycles};
    size_t least[] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        SCOPED_TRACE(fmt::format("cycle {}", cycle));
        // The connection was up long enough to count as stable: no back-off.
        clock.advance(varo::Svrconn::ReconnectPolicy{}.stableSeconds);
        // What the test itself keeps of the cycle before.
        server->clearReceived();
        log.clear();
        stamped->clear();
        const int before = ready;
        server->dropConnections();
        ASSERT_TRUE(stepUntil([&] { return ready > before; }, 20));
        ASSERT_EQ(ready, before + 1);
        // One login, one check and one start of play on the new connection.
        ASSERT_EQ(countOf(cmd::CMD_GAME_LOGIN, cmd::CTS_ACTION_LOGIN), 1u);
        ASSERT_EQ(countOf(cmd::CMD_GATE_GAME_PLAYER_CHECK, cmd::CTS_ACTION_PLAYER_CHECK_REQUEST), 1u);
        ASSERT_EQ(countOf(cmd::CMD_BUFF_MODULE, cmd::CTS_REQUEST_BUFF_PROPERTY_LIST), 1u);
        ASSERT_EQ(countOf(cmd::CMD_ARMY_MODULE, cmd::CTS_REQUEST_ARMYLIST), 1u);
        ASSERT_EQ(countOf(cmd::CMD_QUEST_MODULE, cmd::CTS_GET_QUESTLIST), 3u);
        ASSERT_EQ(countOf(cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA), 1u);
        ASSERT_EQ(countOf(cmd::CMD_GAME_INIT, cmd::CTS_PLAYER_PROPERTY), 1u);
        ASSERT_TRUE(tips.tips.empty());
        // Measured once the session's own short timers (pop-ups, waits) have
        // run out, so only what stays is compared.
        for (int m = 0; m < 3; ++m) {
            if (cycle <= marks[m] - kReadings || cycle > marks[m]) continue;
            clock.advance(5);
            least[m] = std::min(least[m], testutil::heldBytesOnceAnswered(*server));
        }
        if (cycle == kWarmCycles) warm = footprint();
        if (cycle == kMidCycle) mid = footprint();
    }
    EXPECT_EQ(ready, kCycles);
    Footprint end = footprint();
    warm.heap = least[0];
    mid.heap = least[1];
    end.heap = least[2];
    plat::setLogLevel(plat::LogLevel::Debug);
    EXPECT_EQ(end.scheduled, warm.scheduled);
    EXPECT_EQ(end.listeners, warm.listeners);
    EXPECT_EQ(end.replyRows, warm.replyRows);
    // 180 sessions later the heap holds what it held: 8 KiB in each half is
    // some 90 bytes a session. A session that keeps something grows both
    // halves; what is made once comes in one of them (the test server's
    // encoding of its first timed push, 3.8 KiB, falls in whichever half
    // holds its fifteenth second).
    const auto grew = [](const Footprint& a, const Footprint& b) { return ptrdiff_t(b.heap) - ptrdiff_t(a.heap); };
    EXPECT_FALSE(grew(warm, mid) >= 8 * 1024 && grew(mid, end) >= 8 * 1024)
        << "from " << warm.heap << " to " << mid.heap << " to " << end.heap;
    EXPECT_LT(end.heap, warm.heap + 64 * 1024) << "from " << warm.heap << " to " << end.heap;
    EXPECT_EQ(server->acceptedConnections(), static_cast<size_t>(kCycles + 1));
}

}  // namespace
}  // namespace session
