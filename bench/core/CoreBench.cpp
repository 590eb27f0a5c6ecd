// The frame budget of the kernel: module-event dispatch, timer frames, and
// nodes entering and leaving the stage while unrelated timers run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/component/ModuleEvent.h"
#include "platform/core/CountingAllocator.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/LogFlush.h"
#include "platform/engine/Node.h"

#include <unistd.h>

// Heap allocations per iteration of the timed loop.
static void countAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_dispatch"] =
        double(counting::allocations() - before) / double(std::max<int64_t>(1, state.iterations()));
}

// A module event and a view event, as the managers send them.
struct Changed {
    std::string op;
    int64_t n = 0;
};
struct InitNotice {
    static constexpr std::string_view name = "event_initnotice";
    std::string moduleName;
};

static void BM_ModuleEventDispatchTo10Listeners(benchmark::State& state) {
    varo::ModuleEvent events(nullptr);
    int64_t sum = 0;
    plat::Subscriptions subs;
    for (int i = 0; i < 10; ++i) subs += events.addModuleEventListener([&sum](const Changed& e) { sum += e.n; });
    // Another struct's listeners in the same list are passed over.
    struct Other {};
    for (int i = 0; i < 10; ++i) subs += events.addModuleEventListener<Other>([] {});
    const Changed e{"CHANGE", 1};
    const long before = counting::allocations();
    for (auto _ : state) {
        events.dispatchModuleEvent(e);
        benchmark::DoNotOptimize(sum);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_ModuleEventDispatchTo10Listeners);

// A view event as the screens hear it, a tag on each listener.
static void BM_NamedEventDispatchTo10Listeners(benchmark::State& state) {
    plat::EventDispatcher events;
    int64_t heard = 0;
    plat::Subscriptions subs;
    for (int i = 0; i < 10; ++i)
        subs += events.addEventListener<InitNotice>([&heard] { ++heard; }, "LoadingIndicatorLayer");
    const InitNotice e{"TaskMgr"};
    const long before = counting::allocations();
    for (auto _ : state) {
        events.dispatchEvent(e);
        benchmark::DoNotOptimize(heard);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_NamedEventDispatchTo10Listeners);

static void BM_FrameWith1000LiveTimers(benchmark::State& state) {
    plat::Scheduler scheduler;
    int64_t fired = 0;
    plat::Subscriptions subs;
    for (int i = 0; i < 1000; ++i) subs += scheduler.schedule([&fired](double) { ++fired; }, 0.5 + (i % 7) * 0.1);
    for (auto _ : state) {
        scheduler.update(1.0 / 60.0);
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_FrameWith1000LiveTimers);

// A node entering or leaving the stage resumes or pauses its own timers; the
// timers of other owners must not make that dearer. Argument: how many
// unrelated timers run.
static void BM_Enter4000NodesAndLeave(benchmark::State& state) {
    plat::FrameLoop::shared().reset();
    plat::Scheduler& scheduler = plat::sharedScheduler();
    int64_t fired = 0;
    std::vector<int> owners(static_cast<size_t>(state.range(0)));
    plat::Subscriptions timers;
    for (auto& owner : owners) timers += scheduler.schedule([&fired](double) { ++fired; }, 0.5, &owner);
    auto root = plat::Node::create();
    for (int i = 0; i < 4000; ++i) root->addChild(plat::Node::create());
    for (auto _ : state) {
        root->enterTree();
        root->exitTree();
    }
    benchmark::DoNotOptimize(fired);
    plat::FrameLoop::shared().reset();
}
BENCHMARK(BM_Enter4000NodesAndLeave)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

// What a log line costs the thread that logs it, written to a --log file (the
// console off, as a bench's output is its own). A new line each time, and one
// line over and over as a missing picture is logged.
static void logLines(benchmark::State& state, bool repeated) {
    char path[] = "/tmp/varo-bench-log-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || !plat::logToFile(path)) {
        state.SkipWithError("no log file");
        return;
    }
    close(fd);
    plat::setConsoleLogging(false);
    int64_t n = 0;
    for (auto _ : state) {
        if (repeated)
            plat::logInfo("missing picture: icon/building_42.png");
        else
            plat::logInfof("request {} sent: CTS_GET_PLAYER_BYID playerID={}", n, n * 7);
        ++n;
    }
    plat::flushLog();
    plat::logToFile("/dev/null");
    plat::setConsoleLogging(true);
    std::remove(path);
}
static void BM_LogLine(benchmark::State& state) { logLines(state, false); }
static void BM_LogRepeatedLine(benchmark::State& state) { logLines(state, true); }
BENCHMARK(BM_LogLine)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LogRepeatedLine)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
