/*
 * Keeps one running maximum in a function-local static: noting a body can raise it, taking it
 * returns a copy and clears it.
 */
#include "app/command/DispatchedBodies.h"

#include <fmt/format.h>

namespace varo::dispatchedBodies {

namespace {
Body& largest() {
    static Body b;
    return b;
}
}  // namespace

std::string Body::text() const {
    return any() ? fmt::format("cmd={:x} action={:x} ({} B)", cmd, action, bytes) : std::string("none");
}

void note(uint32_t cmd, uint32_t action, size_t bytes) {
    Body& b = largest();
    // On equal sizes the earlier body stays.
    if (!b.any() || bytes > b.bytes) b = {cmd, action, bytes};
}

Body takeLargest() {
    Body out = largest();
    largest() = {};
    return out;
}

}  // namespace varo::dispatchedBodies
