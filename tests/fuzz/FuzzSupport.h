#pragma once
// What the fuzz targets share: the check that stops a run, a reader that
// takes choices from the input, a scratch folder, and the quiet log.
//
// Each target is one file defining LLVMFuzzerTestOneInput (and, where it
// needs set-up, LLVMFuzzerInitialize). libFuzzer drives it in the fuzz
// build; ReplayMain.cpp replays its seed and regression inputs in the normal
// test run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"

// A property every input must keep; a broken one stops the run like a crash,
// so that libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                       \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace fuzz {

// Choices come off the end of the input, the rest stays the payload, so that
// a mutation of the payload does not shift every choice.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(reinterpret_cast<const char*>(data)), size_(size) {}

    size_t remaining() const { return size_; }
    // A number below `bound` (0 when the input is used up).
    size_t choose(size_t bound) {
        if (bound <= 1) return 0;
        uint64_t v = 0;
        for (size_t n = 0; n < 4 && size_ > 0; ++n) v = (v << 8) | static_cast<uint8_t>(data_[--size_]);
        return static_cast<size_t>(v % bound);
    }
    bool flag() { return choose(2) == 1; }
    // Up to `most` bytes from the front.
    std::string_view take(size_t most) {
        const size_t n = most < size_ ? most : size_;
        std::string_view out(data_, n);
        data_ += n;
        size_ -= n;
        return out;
    }
    std::string_view rest() { return take(size_); }

private:
    const char* data_;
    size_t size_;
};

// A scratch folder of this process, emptied on each call.
inline std::filesystem::path freshDir(const char* name) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("varo-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

// The folder where a target that reads files writes its inputs.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = freshDir("scratch");
    return dir;
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() || bytes.empty());
    std::fclose(f);
}

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Equal records, where a NaN equals a NaN (decoded floats may be any bits)
// and numbers compare by value (a -0 read back is an unsigned 0).
inline bool sameRecord(const plat::Record& a, const plat::Record& b) {
    if (a.is_number() && b.is_number()) {
        if (!a.is_number_float() || !b.is_number_float()) return a == b;
        const double x = a.get<double>(), y = b.get<double>();
        return x == y || (x != x && y != y);
    }
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !sameRecord(i.value(), j.value())) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameRecord(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// The log lines are still made (their formatting is part of what runs) but
// not printed: a fuzzer logs millions of them. Code that asks first whether
// anybody reads the log (plat::logHeard: the connection's line a reply row)
// makes none.
inline void quietLog() { plat::setConsoleLogging(false); }

// Targets of the files in the writable folder: the scratch folder stands in.
inline int startInScratch() {
    quietLog();
    plat::setWritablePath(scratch().string());
    return 0;
}

}  // namespace fuzz
