#pragma once
// Counts the heap allocations of the binary, each thread its own: include it
// in exactly one file of a test or benchmark binary (it replaces the global
// operator new). A plain count per thread, not one shared atomic: an atomic
// increment on every allocation weighed on whichever side of a benchmark
// allocates more.
#include <cstdlib>
#include <new>

namespace counting {
inline thread_local long threadAllocations = 0;

// The calling thread's allocations so far.
inline long allocations() { return threadAllocations; }

// The allocations the calling thread makes while `run` runs.
template <class F>
long allocationsDuring(F&& run) {
    const long before = allocations();
    run();
    return allocations() - before;
}
}  // namespace counting

// Every form that plain new and delete reach, so that each allocation is
// freed by its own kind (sanitizers check that). Out of line, so that the
// compiler does not pair the malloc and free inside them with the new and
// delete of their callers.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++counting::threadAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++counting::threadAllocations;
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
