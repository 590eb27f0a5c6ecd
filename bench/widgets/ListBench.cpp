// A delegate list of 10,000 rows beside one of 100, both dragged by a finger
// one screen (400 points, four rows) per frame, back and forth over their
// length: a frame of the long list should cost what a frame of the short one
// costs, and the list's heap should not grow with its rows (only the rows'
// data, which the screen holds, does).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <any>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/widgets/list/UIListViewEx.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/Director.h"

namespace {
using plat::Vec2;

// Rows filled for another row: proof that the frames really scroll.
long refills = 0;

class Row : public plat::Node, public varo::ListRowContent {
public:
    Row() { setContentSize({640, 100}); }
    void setData(const std::any& p, bool) override {
        value = std::any_cast<int>(p);
        ++refills;
    }
    int value = 0;
};

class Rows : public varo::ListDataSource {
public:
    explicit Rows(int n) : data(size_t(n)) {
        for (int i = 0; i < n; ++i) data[size_t(i)] = i;
    }
    int GetDataArrCount() override { return int(data.size()); }
    plat::Node::Ptr GetItem(int) override { return std::make_shared<Row>(); }
    std::any GetData(int index) override { return data[size_t(index - 1)]; }
    std::vector<int> data;
};

// The heap bytes that plain new holds live (this binary replaces it).
std::atomic<long> liveBytes{0};
std::atomic<long> allocations{0};
long heapInUse() { return liveBytes.load(); }

void BM_DelegateListOneScreenPerFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    plat::FrameLoop::shared().reset();
    plat::Director::shared().reset();
    plat::ManualClock clock;
    auto scene = plat::Scene::create();
    plat::Director::shared().runWithScene(scene);
    clock.stepFrames(1);
    Rows rows(count);  // the rows' data, counted apart
    const long heapBefore = heapInUse();
    long heapAfterLoad = 0;
    {
        varo::UIListViewEx::Options o;
        o.viewRect = plat::Rect(0, 0, 640, 400);
        o.async = true;
        auto list = varo::UIListViewEx::create(o);
        list->setDelegateClass(&rows);
        scene->addChild(list);
        list->reload();
        auto& director = plat::Director::shared();
        const float range = float(count) * 100 - 400;
        float travelled = 0, way = 400;
        director.touchBegan(0, {320, 200});
        director.touchMoved(0, {320, 210});  // out of the dead zone
        clock.stepFrames(1);
        heapAfterLoad = heapInUse();
        size_t loaded = 0;
        const long allocationsBefore = allocations.load();
        const long refillsBefore = refills;
        for (auto _ : state) {
            if (travelled + way > range || travelled + way < 0) way = -way;
            travelled += way;
            director.touchMoved(0, {320, 210 + travelled});
            clock.stepFrames(1);
            loaded += list->getItems().size();
        }
        const double frames = double(std::max<int64_t>(1, state.iterations()));
        state.counters["rows_filled_per_frame"] = double(refills - refillsBefore) / frames;
        state.counters["allocs_per_frame"] = double(allocations.load() - allocationsBefore) / frames;
        director.touchEnded(0, {320, 210 + travelled});
        state.counters["rows_loaded"] = double(loaded) / frames;
        state.counters["free_items"] = double(list->freeItemCount());
        state.counters["list_heap_bytes"] = double(heapInUse()) - double(heapBefore);
        state.counters["heap_growth_while_scrolling"] = double(heapInUse()) - double(heapAfterLoad);
        list->removeFromParent(true);
    }
    plat::Director::shared().reset();
    plat::FrameLoop::shared().reset();
}
BENCHMARK(BM_DelegateListOneScreenPerFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

// Every form that plain new and delete reach, each freed by its own kind.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(long(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = std::malloc(size ? size : 1);
    if (p) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        liveBytes.fetch_add(long(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    return p;
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p) liveBytes.fetch_sub(long(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { operator delete(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
