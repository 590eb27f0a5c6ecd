// The layering rules, checked on the source tree itself. The game code is
// one library whatever its folders, so these rules are what keeps its
// layers apart: the platform knows nothing of the game, the game nothing of
// a window system, the constants and event components nothing above them,
// the models and command modules nothing of the screens, and only the
// command modules speak the wire.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(VARO_SOURCE_DIR);

// "file: include" for every include under `root` that matches `forbidden`,
// except the files (relative to the source tree) in `allowed`.
std::vector<std::string> offendingIncludes(const fs::path& root, const std::regex& forbidden,
                                           const std::set<std::string>& allowed = {}) {
    std::vector<std::string> out;
    if (!fs::exists(root)) return out;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        if (allowed.count(fs::relative(entry.path(), kSource).generic_string())) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
                out.push_back(entry.path().string() + ": " + m[1].str());
    }
    return out;
}

std::string first(const std::vector<std::string>& bad) { return bad.empty() ? "" : bad.front(); }

}  // namespace

TEST(Layering, ThePlatformLayerIncludesNothingOfTheGameOrTheProgram) {
    for (auto& area : fs::directory_iterator(kSource / "src/platform")) {
        auto bad = offendingIncludes(area.path(), std::regex("^(app|client)/"));
        EXPECT_TRUE(bad.empty()) << area.path().filename() << ": " << first(bad);
    }
    auto bad = offendingIncludes(kSource / "tools/testserver", std::regex("^(app|client)/"));
    EXPECT_TRUE(bad.empty()) << first(bad);
}

TEST(Layering, AppIncludesNoWindowSystemAndNothingOfTheProgram) {
    auto bad = offendingIncludes(kSource / "src/app", std::regex("^(SDL|X11/|GL/|GLFW/|wayland-|client/)"));
    EXPECT_TRUE(bad.empty()) << first(bad);
}

TEST(Layering, ConstantsAndEventComponentsIncludeNothingAboveThem) {
    for (const char* folder : {"src/app/constant", "src/app/component"}) {
        auto bad = offendingIncludes(kSource / folder, std::regex("^app/(?!constant/|component/)"));
        EXPECT_TRUE(bad.empty()) << folder << ": " << first(bad);
    }
}

TEST(Layering, ModelsAndCommandModulesIncludeNoScreens) {
    // The screen registry is how models and rules open a screen by name; no
    // other header of the screens is theirs to include.
    const std::regex screens("^app/(views|scenes|controllers)/(?!ScreenRegistry\\.h$)");
    for (const char* folder :
         {"src/app/models", "src/app/command", "src/app/logic", "src/app/config", "src/app/resmgr"}) {
        auto bad = offendingIncludes(kSource / folder, screens);
        EXPECT_TRUE(bad.empty()) << folder << ": " << first(bad);
    }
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

// Command numbers, message type names and the record readers belong to the
// command modules (src/app/command) and the numbering table; everything else
// calls a module.
TEST(Layering, OnlyTheCommandModulesSpellTheWire) {
    const fs::path app = kSource / "src/app";
    const std::regex wire(
        R"(\b(CMD|CTS|STC|STS)_[A-Z0-9_]+|"(tutorial|NCLogin)\.[A-Za-z]|#\s*include\s*"app/(constant/globalcmd|command/RecordFields)\.h")");
    const std::vector<std::string> owners = {"/src/app/command/", "/src/app/constant/globalcmd."};
    auto bad = linesMatching(app, wire, owners);
    EXPECT_TRUE(bad.empty()) << joined(bad);
    // The pattern does find the wire where it belongs.
    EXPECT_FALSE(linesMatching(app / "command", wire, {}).empty());
}
