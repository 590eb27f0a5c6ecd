// The replay program of every fuzz target holds each target's entry point
// under a name of its own: compiled for it, a target's
// `LLVMFuzzerTestOneInput` is renamed by a definition on the command line and
// registered with its source file's path (cmake/fuzz.cmake).
#pragma once

#include <cstddef>
#include <cstdint>

namespace varo::fuzz {
using ReplayEntry = int (*)(const uint8_t* data, size_t size);
using ReplayInit = int (*)(int* argc, char*** argv);
bool addReplayEntry(const char* file, ReplayEntry entry, ReplayInit init);
}  // namespace varo::fuzz

#define VARO_FUZZ_CAT2(a, b) a##b
#define VARO_FUZZ_CAT(a, b) VARO_FUZZ_CAT2(a, b)
#define VARO_FUZZ_ENTRY VARO_FUZZ_CAT(varoFuzzEntry_, VARO_FUZZ_ID)
#define VARO_FUZZ_FILE VARO_FUZZ_CAT(varoFuzzFile_, VARO_FUZZ_ID)
// What `extern "C" int LLVMFuzzerTestOneInput(...) {` becomes: the renamed
// entry's declaration, its file's path, then the renamed definition.
#define VARO_FUZZ_RENAMED_ENTRY                         \
    VARO_FUZZ_ENTRY(const uint8_t*, size_t);            \
    static const char* const VARO_FUZZ_FILE = __FILE__; \
    extern "C" int VARO_FUZZ_ENTRY
// And `LLVMFuzzerInitialize`, where a target has one: renamed, and kept in
// the target's pointer, which is null before the target's include.
#define VARO_FUZZ_INIT VARO_FUZZ_CAT(varoFuzzInit_, VARO_FUZZ_ID)
#define VARO_FUZZ_INIT_POINTER VARO_FUZZ_CAT(varoFuzzInitPointer_, VARO_FUZZ_ID)
#define VARO_FUZZ_DECLARE_INIT static ::varo::fuzz::ReplayInit VARO_FUZZ_INIT_POINTER = nullptr;
#define VARO_FUZZ_RENAMED_INIT                                         \
    VARO_FUZZ_INIT(int*, char***);                                     \
    static const bool VARO_FUZZ_CAT(varoFuzzInitKept_, VARO_FUZZ_ID) = \
        (VARO_FUZZ_INIT_POINTER = &VARO_FUZZ_INIT, true);              \
    extern "C" int VARO_FUZZ_INIT
#define VARO_FUZZ_REGISTER                                         \
    static const bool VARO_FUZZ_CAT(varoFuzzKept_, VARO_FUZZ_ID) = \
        ::varo::fuzz::addReplayEntry(VARO_FUZZ_FILE, &VARO_FUZZ_ENTRY, VARO_FUZZ_INIT_POINTER);
