#pragma once
// The notebook's command module: the one request of the test feature and the
// decoding of its reply. It owns its command and action numbers.
#include <cstdint>
#include <string>

namespace plat {
class CommandMessage;
}

namespace varo::notebookcmd {

inline constexpr uint32_t kCmd = 0x7e01;
inline constexpr uint32_t kActionAddNote = 1;

plat::CommandMessage encodeAddNote(const std::string& text);
// The note a reply carries.
std::string readAddNote(plat::CommandMessage& reply);

}  // namespace varo::notebookcmd
