// Replays inputs through a fuzz target's entry point without libFuzzer: every
// file named, and every file of every folder named, in name order. The
// normal test run replays each target's seeds and regression inputs this way.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ReplayEntries.h"

extern "C" __attribute__((weak)) int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
struct Replayed {
    std::string file;
    varo::fuzz::ReplayEntry entry;
    varo::fuzz::ReplayInit init;
};
std::vector<Replayed>& replayEntries() {
    static std::vector<Replayed> entries;
    return entries;
}
}  // namespace

bool varo::fuzz::addReplayEntry(const char* file, ReplayEntry entry, ReplayInit init) {
    replayEntries().push_back({file, entry, init});
    return true;
}

// The targets' entry points in one program (fuzz_replays): `--target=NAME`, or
// a link named fuzz_replay_NAME to the program, picks fuzz_NAME.cpp's.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    varo::fuzz::ReplayEntry entry = LLVMFuzzerTestOneInput;
    varo::fuzz::ReplayInit init = LLVMFuzzerInitialize;
    std::string target;
    int first = 1;
    if (argc > 1 && std::string(argv[1]).rfind("--target=", 0) == 0) {
        target = argv[1] + 9;
        first = 2;
    } else {
        const std::string self = fs::path(argv[0]).filename().string();
        if (self.rfind("fuzz_replay_", 0) == 0) target = self.substr(12);
    }
    if (!replayEntries().empty()) {
        entry = nullptr;
        init = nullptr;
        const std::string file = "/fuzz_" + target + ".cpp";
        for (const auto& one : replayEntries()) {
            const auto& path = one.file;
            if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0) {
                entry = one.entry;
                init = one.init;
            }
        }
    }
    if (!entry) {
        std::fprintf(stderr, "replay: no fuzz target %s here\n", target.c_str());
        return 2;
    }
    if (init) init(&argc, &argv);
    std::vector<fs::path> files;
    for (int i = first; i < argc; ++i) {
        fs::path p = argv[i];
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        } else {
            std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", argv[i]);
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replay: %s (%zu bytes)\n", f.c_str(), bytes.size());
        entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    if (files.empty()) {
        // A target with no seeds proves nothing; say how to make them.
        const std::string name = target.empty() ? "TARGET" : target;
        std::fprintf(stderr,
                     "replay: no inputs for %s: make its seeds with `build/fuzz_seeds tests/fuzz --only %s` "
                     "(docs/fuzzing.md: a target's folder) and add them with git\n",
                     name.c_str(), name.c_str());
        return 1;
    }
    std::fprintf(stderr, "replay: %zu inputs ran clean\n", files.size());
    return 0;
}
