// The layering rules, checked on the source tree itself: the engine knows
// nothing of the game, the game knows nothing of a window system, its models
// know nothing of its screens, and only its command modules speak the wire.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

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

namespace {
// "file:line: text" of every line under `root` (outside the `skipped` paths,
// comments left out) that matches `pattern`.
std::vector<std::string> linesMatching(const fs::path& root, const std::regex& pattern,
                                       const std::vector<std::string>& skipped) {
    std::vector<std::string> out;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string path = entry.path().generic_string();
        bool skip = false;
        for (const auto& s : skipped) skip = skip || path.find(s) != std::string::npos;
        if (skip) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, pattern)) out.push_back(path + ":" + std::to_string(number) + ": " + line);
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}
}  // namespace

TEST(Layering, GameModelsCommandsAndRulesIncludeNoScreen) {
    const fs::path app = fs::path(VARO_SOURCE_DIR) / "src/app";
    for (const char* area : {"models", "command", "logic"}) {
        auto bad = offendingIncludes(app / area, std::regex("^app/(views|scenes|controllers)/"));
        EXPECT_TRUE(bad.empty()) << area << ":\n" << joined(bad);
    }
}

// Command numbers, message type names and the record readers belong to the
// command modules (src/app/command) and the numbering table; everything else
// calls a module.
TEST(Layering, OnlyTheCommandModulesSpellTheWire) {
    const fs::path app = fs::path(VARO_SOURCE_DIR) / "src/app";
    const std::regex wire(
        R"(\b(CMD|CTS|STC|STS)_[A-Z0-9_]+|"(tutorial|NCLogin)\.[A-Za-z]|#\s*include\s*"app/(constant/globalcmd|command/RecordFields)\.h")");
    const std::vector<std::string> owners = {"/src/app/command/", "/src/app/constant/globalcmd."};
    auto bad = linesMatching(app, wire, owners);
    EXPECT_TRUE(bad.empty()) << joined(bad);
    // The pattern does find the wire where it belongs.
    EXPECT_FALSE(linesMatching(app / "command", wire, {}).empty());
}
