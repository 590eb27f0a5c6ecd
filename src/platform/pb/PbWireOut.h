#pragma once
// Writing protobuf wire bytes: the buffer the codec's encoder and the body
// writer both write into. Internal to src/platform/pb.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pb/PbText.h"

namespace plat::pb::wire {

// A double's or a float's bits as they go on the wire; all zero is the
// default a proto3 field leaves out (a negative zero is not).
struct RealBits {
    uint64_t bits;
    bool wide;
};
// A finite real past a float's range would go on the wire as an infinity: it
// is refused as a whole number past its field's range is (an infinity or a
// NaN given as such goes as it is).
inline bool realFits(double d, bool wide) {
    return wide || !std::isfinite(d) || std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}
inline RealBits realBits(double d, bool wide) {
    if (wide) {
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        return {bits, true};
    }
    const auto f = static_cast<float>(d);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return {bits, false};
}

// The bytes of a body being written, kept from one body to the next.
struct OutBuffer {
    std::unique_ptr<char[]> data;
    size_t capacity = 0;
};

// Writes into a buffer kept from one body to the next while it is no larger
// than `kKeptBytes` (by default the writing thread's): a body then grows no
// buffer, zeroes no bytes and touches no fresh page before its bytes are
// copied out once. A nested message's length is written in front of it once
// its size is known.
class Sink {
public:
    Sink() : Sink(threadBuffer()) {}
    explicit Sink(OutBuffer& buffer) : buf_(buffer) {}
    ~Sink() { dropIfLarge(); }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    size_t size() const { return pos_; }
    void truncate(size_t at) { pos_ = at; }
    std::string_view view() const { return pos_ == 0 ? std::string_view() : std::string_view(buf_.data.get(), pos_); }
    void copyTo(std::string& out) const {
        if (pos_ == 0)
            out.clear();  // the buffer may not be made yet
        else
            out.assign(buf_.data.get(), pos_);
    }
    // A buffer grown past the kept size is given back.
    void dropIfLarge() {
        if (buf_.capacity > kKeptBytes) {
            buf_ = {};
            pos_ = 0;
        }
    }

    void varint(uint64_t v) {
        char* p = room(10);
        while (v >= 0x80) {
            *p++ = static_cast<char>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<char>(v);
        pos_ = static_cast<size_t>(p - buf_.data.get());
    }
    void tag(uint32_t number, uint32_t wire) { varint((static_cast<uint64_t>(number) << 3) | wire); }
    // Bytes written as they are (a key made once).
    void raw(const char* p, size_t n) {
        std::memcpy(room(n), p, n);
        pos_ += n;
    }
    void fixed32(uint32_t v) {
        std::memcpy(room(4), &v, 4);
        pos_ += 4;
    }
    void fixed64(uint64_t v) {
        std::memcpy(room(8), &v, 8);
        pos_ += 8;
    }
    void real(RealBits r) {
        if (r.wide)
            fixed64(r.bits);
        else
            fixed32(static_cast<uint32_t>(r.bits));
    }
    void zigzag32(int32_t v) { varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)); }
    void zigzag64(int64_t v) { varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void bytes(std::string_view s) {
        varint(s.size());
        if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
        pos_ += s.size();
    }

    // A length to be filled in: one byte now, more moved in by `close`.
    size_t open() {
        room(1);
        return pos_++;
    }
    void close(size_t at) {
        const size_t len = pos_ - at - 1;
        size_t width = 1;
        for (uint64_t v = len; v >= 0x80; v >>= 7) ++width;
        char* data = buf_.data.get();
        if (width > 1) {
            data = room(width - 1) - pos_;
            std::memmove(data + at + width, data + at + 1, len);
            pos_ += width - 1;
        }
        char* p = data + at;
        uint64_t v = len;
        while (v >= 0x80) {
            *p++ = static_cast<char>(v | 0x80);
            v >>= 7;
        }
        *p = static_cast<char>(v);
    }

private:
    // Bodies the client sends are far smaller; the test server's map
    // bodies are about this size.
    static constexpr size_t kKeptBytes = size_t{4} << 20;

    static OutBuffer& threadBuffer() {
        thread_local OutBuffer buffer;
        return buffer;
    }

    char* room(size_t n) {
        if (pos_ + n > buf_.capacity) [[unlikely]]
            grow(pos_ + n);
        return buf_.data.get() + pos_;
    }
    [[gnu::noinline]] void grow(size_t least) {
        const size_t capacity = std::max<size_t>({buf_.capacity * 2, least, 256});
        // Not zeroed: every byte is written before it is read.
        std::unique_ptr<char[]> data(new char[capacity]);
        if (pos_ > 0) std::memcpy(data.get(), buf_.data.get(), pos_);
        buf_.data = std::move(data);
        buf_.capacity = capacity;
    }

    OutBuffer& buf_;
    size_t pos_ = 0;
};

}  // namespace plat::pb::wire
