#pragma once
// Counts the heap allocations of the binary: include it in exactly one file
// of a test or benchmark binary (it replaces the global operator new).
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting {
inline std::atomic<long> allocations{0};

// The allocations made while `run` runs.
template <class F>
long allocationsDuring(F&& run) {
    const long before = allocations.load();
    run();
    return allocations.load() - before;
}
}  // namespace counting

// Every form that plain new and delete reach, so that each allocation is
// freed by its own kind (sanitizers check that). Out of line, so that the
// compiler does not pair the malloc and free inside them with the new and
// delete of their callers.
[[gnu::noinline]] void* operator new(std::size_t size) {
    counting::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    counting::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
