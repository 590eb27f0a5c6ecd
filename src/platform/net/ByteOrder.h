#pragma once
// Network byte order (big-endian) for the framing and the message body.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::netbytes {

inline void putBigEndian(std::string& out, uint64_t value, size_t bytes) {
    for (size_t i = bytes; i-- > 0;) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The caller has checked that `bytes` octets follow `pos`.
inline uint64_t getBigEndian(const std::string& in, size_t pos, size_t bytes) {
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(in[pos + i]);
    return v;
}

}  // namespace plat::netbytes
