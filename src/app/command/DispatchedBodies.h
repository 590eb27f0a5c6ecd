#pragma once
// The largest body the connection handed to its handlers since last asked:
// the session's frame log names the body of its longest frame, so that a
// hitch names itself. Game thread only.
#include <cstddef>
#include <cstdint>
#include <string>

namespace varo::dispatchedBodies {

struct Body {
    uint32_t cmd = 0;
    uint32_t action = 0;
    size_t bytes = 0;
    bool any() const { return bytes > 0 || cmd != 0; }
    // "cmd=30 action=2 (1048576 B)", or "none".
    std::string text() const;
};

void note(uint32_t cmd, uint32_t action, size_t bytes);
// The largest noted since the last call; none when nothing was.
Body takeLargest();

}  // namespace varo::dispatchedBodies
