// The layering rules, checked on the source tree itself: the engine knows
// nothing of the game, and the game knows nothing of a window system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {
std::vector<std::string> offendingIncludes(const fs::path& root, const std::regex& forbidden) {
    std::vector<std::string> out;
    if (!fs::exists(root)) return out;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
                out.push_back(entry.path().string() + ": " + m[1].str());
    }
    return out;
}
}  // namespace

TEST(Layering, ThePlatformEngineLayerIncludesNothingFromApp) {
    const fs::path src = fs::path(VARO_SOURCE_DIR) / "src/platform";
    for (const char* area : {"engine", "ui", "audio", "testkit"}) {
        auto bad = offendingIncludes(src / area, std::regex("^app/"));
        EXPECT_TRUE(bad.empty()) << area << ": " << (bad.empty() ? "" : bad.front());
    }
}

TEST(Layering, AppIncludesNoWindowSystem) {
    auto bad = offendingIncludes(fs::path(VARO_SOURCE_DIR) / "src/app", std::regex("^(SDL|X11/|GL/|GLFW/|wayland-)"));
    EXPECT_TRUE(bad.empty()) << (bad.empty() ? "" : bad.front());
}
