#pragma once
// The text check every reader and writer of bodies in platform/pb makes on a
// proto3 string. Internal to src/platform/pb.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plat::pb::wire {

// Proto3 string fields must hold UTF-8; the peer's parser refuses anything else.
inline bool isUtf8(const char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Plain ASCII eight bytes at a time: most texts are.
        if (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        auto c = static_cast<unsigned char>(s[i]);
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        if (extra == 4 || n - i <= extra) return false;  // a bad lead byte, or cut short
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace plat::pb::wire
