// Two hundred drop-and-reconnect cycles of a whole session against the local
// test server: each cycle reaches data-ready once, no listener, reply row,
// timer or request is doubled, and the heap does not grow. The sanitizer
// leg runs it (ctest entry test_app_session_soak) with the leak checker on.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

// g++ says AddressSanitizer is on with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

#if defined(SOAK_UNDER_ASAN)
// The sanitizer runtime's count of live heap bytes (its header ships with
// clang only); malloc's own figures do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The bytes the program holds through new, counted as it allocates and
// frees: the soak's file replaces the operator new of test_app_session.
// Not malloc's own figure of bytes in use (mallinfo2): it counts the blocks
// that each thread keeps for its next allocations as in use, and on a
// loaded machine it moved by up to 26 KiB from one reading to the next
// while the bytes the program held moved by under 4 KiB, which failed the
// test now and then.
namespace {
std::atomic<long long> heldBytes{0};
}
// Out of line, so that the compiler does not pair the malloc and free
// inside them with the new and delete of their callers.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    heldBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
// The library's array and no-throw forms come here too; the aligned ones
// neither allocate nor free through these, so they are left out alike.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p) heldBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "app/constant/globalcmd.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/session/SessionFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/LogFlush.h"

namespace session {
namespace {

namespace cmd = varo::globalcmd;

size_t liveHeapBytes() {
#if defined(SOAK_UNDER_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    return static_cast<size_t>(heldBytes.load());
#endif
}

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
    size_t heapNow() {
        // The test server answers on its own thread of this process: its
        // answer to the last request is heap too until it is written.
        EXPECT_TRUE(server->waitForAnswered(server->commandsSeen(), std::chrono::seconds(10)));
        // Lines the log's writer has not yet written are heap too, and more
        // of them wait on a busy machine.
        plat::flushLog();
        return liveHeapBytes();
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
            least[m] = std::min(least[m], heapNow());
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
