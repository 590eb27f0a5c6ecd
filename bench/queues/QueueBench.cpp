// The frame cost of the countdowns: 500 live time queues in five owners'
// books and 200 held buffs, each record rewritten once a second from the
// device clock. Goal: under 50 microseconds a frame, the frame in which every
// countdown ticks included.
//
// A countdown group of 10,000 timers against one of 100: each timer started
// and then stopped, per timer; the goal is a ratio of at most 1.2, printed
// from the medians of repeated runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/models/queue/CountdownGroup.h"
#include "app/models/queue/QueueOwner.h"
#include "bench/support/MedianRatios.h"
#include "platform/core/FrameLoop.h"

namespace {

struct Countdowns {
    explicit Countdowns(plat::ManualClock&) {
        for (int i = 0; i < 500; ++i) {
            varo::QueueEntry e;
            e.timeInfo->timeID = i + 1;
            e.timeInfo->queueCate = 2;
            e.timeInfo->remaining = 1000000 + i;
            queues[i % 5].put(std::move(e));
        }
        // The held buffs are counted down as the buff manager does.
        for (int i = 0; i < 200; ++i) {
            auto record = std::make_shared<varo::TimeInfo>();
            record->timeID = 10000 + i;
            record->remaining = 1000000 + i;
            buffs.push_back(record);
            buffCountdown.start(record);
        }
    }
    varo::TimeQueueBook queues[5];
    std::vector<std::shared_ptr<varo::TimeInfo>> buffs;
    varo::CountdownGroup buffCountdown;
};

// An ordinary frame: the countdowns are due in a later one.
void BM_FrameWith500QueuesAnd200Buffs(benchmark::State& state) {
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock;
    Countdowns countdowns(clock);
    for (auto _ : state) clock.stepFrames(1);
    plat::FrameLoop::shared().reset();
}
BENCHMARK(BM_FrameWith500QueuesAnd200Buffs);

// A whole second of frames, with the one in which all 700 countdowns
// rewrite their records; "per_frame" is the average frame.
void BM_SecondWith500QueuesAnd200Buffs(benchmark::State& state) {
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock;
    Countdowns countdowns(clock);
    for (auto _ : state) clock.advance(1.0);
    state.counters["per_frame"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    plat::FrameLoop::shared().reset();
}
BENCHMARK(BM_SecondWith500QueuesAnd200Buffs);

// The frame in which every countdown rewrites its record, alone: frames are
// stepped one by one and only the one that ticks is timed.
void BM_TickFrameWith500QueuesAnd200Buffs(benchmark::State& state) {
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock;
    Countdowns countdowns(clock);
    const auto& first = *countdowns.queues[0].find(1)->timeInfo;
    const auto& last = *countdowns.buffs.back();
    for (auto _ : state) {
        const int64_t before = first.remaining;
        while (true) {
            const auto t0 = std::chrono::steady_clock::now();
            clock.stepFrames(1);
            const auto t1 = std::chrono::steady_clock::now();
            if (first.remaining != before) {
                if (last.remaining == first.remaining + 199 - 0)
                    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
                else
                    state.SkipWithError("the countdowns did not tick in one frame");
                break;
            }
        }
    }
    plat::FrameLoop::shared().reset();
}
BENCHMARK(BM_TickFrameWith500QueuesAnd200Buffs)->UseManualTime();

// Every timer of a group started, then every one stopped, in the order a
// block cache replaces its blocks; "time per timer" is the figure compared.
void BM_CountdownStartStop(benchmark::State& state) {
    plat::FrameLoop::shared().reset();
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<std::shared_ptr<varo::TimeInfo>> records;
    for (size_t i = 0; i < n; ++i) {
        auto r = std::make_shared<varo::TimeInfo>();
        r->timeID = int64_t(i) + 1;
        r->remaining = 1000 + int64_t(i);
        records.push_back(r);
    }
    varo::CountdownGroup group;
    for (auto _ : state) {
        for (const auto& r : records) group.start(r);
        for (const auto& r : records) group.remove(r.get());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(n));
    plat::FrameLoop::shared().reset();
}
BENCHMARK(BM_CountdownStartStop)->Arg(100)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    std::printf("\n");
    // Per timer: the larger group runs a hundred times the timers.
    const benchsupport::Times big = reporter.times("BM_CountdownStartStop/10000"),
                              small = reporter.times("BM_CountdownStartStop/100");
    if (big.known() && small.known())
        std::printf("countdown start and stop per timer, 10000 against 100: %.3f cpu\n", big.cpu / 100.0 / small.cpu);
    benchmark::Shutdown();
    return 0;
}
