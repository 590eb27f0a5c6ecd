// The layering rules, checked on the source tree itself. The game code is
// one library whatever its folders, so these rules are what keeps its
// layers apart: the platform knows nothing of the game, the game nothing of
// a window system, the constants and event components nothing above them,
// and the models and command modules nothing of the screens.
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
    // The game top and the login result still show their screens directly;
    // they move to injected view interfaces, then this list empties.
    const std::set<std::string> notYet = {"src/app/models/general/GameTop.cpp",
                                          "src/app/models/general/LoginResultPorcess.h",
                                          "src/app/models/general/LoginResultPorcess.cpp"};
    for (const char* folder : {"src/app/models", "src/app/command", "src/app/logic", "src/app/config", "src/app/resmgr",
                               "src/app/launcher"}) {
        auto bad = offendingIncludes(kSource / folder, std::regex("^app/(views|scenes|controllers)/"), notYet);
        EXPECT_TRUE(bad.empty()) << folder << ": " << first(bad);
    }
}
