// The frame budget of the kernel: module-event dispatch and timer frames.
#include <benchmark/benchmark.h>

#include "app/component/ModuleEvent.h"
#include "platform/core/FrameLoop.h"

static void BM_ModuleEventDispatchTo10Listeners(benchmark::State& state) {
    varo::ModuleEvent events(nullptr);
    int64_t sum = 0;
    for (int i = 0; i < 10; ++i)
        events.addModuleEventListener([&sum](plat::Event& e) { sum += e.data["n"].get<int64_t>(); });
    plat::Event e(plat::Record{{"type", "CHANGE"}, {"n", 1}});
    for (auto _ : state) {
        events.dispatchModuleEvent(e);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ModuleEventDispatchTo10Listeners);

static void BM_FrameWith1000LiveTimers(benchmark::State& state) {
    plat::Scheduler scheduler;
    int64_t fired = 0;
    for (int i = 0; i < 1000; ++i) scheduler.schedule([&fired](double) { ++fired; }, 0.5 + (i % 7) * 0.1);
    for (auto _ : state) {
        scheduler.update(1.0 / 60.0);
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_FrameWith1000LiveTimers);

BENCHMARK_MAIN();
