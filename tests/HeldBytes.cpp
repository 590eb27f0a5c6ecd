#include "HeldBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>

// g++ says AddressSanitizer is on with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define HELD_BYTES_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HELD_BYTES_UNDER_ASAN 1
#endif
#endif

#if defined(HELD_BYTES_UNDER_ASAN)
// The sanitizer runtime's count of live heap bytes (its header ships with
// clang only); malloc's own figures do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The bytes the program holds through new, counted as it allocates and
// frees: this file replaces the operator new of the program that links it.
// Not malloc's own figure of bytes in use (mallinfo2): it counts the blocks
// that each thread keeps for its next allocations as in use, and on a
// loaded machine it moved by up to 26 KiB from one reading to the next
// while the bytes the program held moved by under 4 KiB, which failed the
// tests now and then.
namespace {
std::atomic<long long> heldBytesNow{0};
}
// Out of line, so that the compiler does not pair the malloc and free
// inside them with the new and delete of their callers.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    heldBytesNow.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
// The library's array and no-throw forms come here too; the aligned ones
// neither allocate nor free through these, so they are left out alike.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p) heldBytesNow.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

#include "platform/core/LogFlush.h"
#include "testserver/TestServer.h"

namespace testutil {

size_t heldBytes() {
#if defined(HELD_BYTES_UNDER_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    return static_cast<size_t>(heldBytesNow.load());
#endif
}

size_t heldBytesOnceAnswered(const testserver::TestServer& server) {
    EXPECT_TRUE(server.waitForAnswered(server.commandsSeen(), std::chrono::seconds(10)));
    plat::flushLog();
    return heldBytes();
}

bool underAddressSanitizer() {
#if defined(HELD_BYTES_UNDER_ASAN)
    return true;
#else
    return false;
#endif
}

}  // namespace testutil
