// The layering rules, checked on the source tree itself. The game code is
// one library whatever its folders, so these rules are what keeps its
// layers apart. One table says, for every folder under src/, which folders
// its files may include; a folder the table does not place fails, so a new
// folder gets its place in the layers when it is made. Includes name the
// path from src/; one written relative to the including file fails, as the
// same header would then be written two ways. Inside the views each feature
// has its folder, src/app/views/<feature>, whose files include their own
// feature's views, the shared screen kit (src/app/kit) and what lies below,
// never another feature's views: what two features share is in the kit or a
// model, or the other feature's screen is opened by its registered name.
// Besides the table: the game code includes no window system, the platform
// layer and the test server nothing of the game, and only the command
// modules speak the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "TreePaths.h"
#include "build/TreeFixture.h"

namespace fs = std::filesystem;

using buildtest::joined;
using buildtest::write;

namespace {

const fs::path kSource = fs::path(VARO_SOURCE_DIR);

// A folder (as written from src/) and the other folders its files may
// include. A folder's row covers its subfolders; "app" is the files of
// src/app itself, and every top folder of src/app and src/platform has a
// row of its own.
struct Rule {
    std::string folder;
    std::vector<std::string> mayInclude;
};

// Bottom up: a row names only folders above it in the table.
const std::vector<Rule> kTable = {
    // The platform layer, among its areas.
    {"platform/core", {}},
    {"platform/crypto", {}},
    {"platform/audio", {}},
    {"platform/engine", {"platform/core"}},
    {"platform/store", {"platform/core"}},
    {"platform/fs", {"platform/core"}},
    {"platform/http", {"platform/core"}},
    {"platform/net", {"platform/core"}},
    {"platform/notify", {"platform/core"}},
    {"platform/pb", {"platform/core"}},
    {"platform/ui", {"platform/core", "platform/engine"}},
    {"platform/bridge", {"platform/core", "platform/crypto", "platform/store"}},
    {"platform/render", {"platform/core", "platform/audio", "platform/engine", "platform/ui"}},
    {"platform/testkit", {"platform/core", "platform/audio", "platform/engine", "platform/store", "platform/ui"}},
    // Numbers the client and the local test server share.
    {"shared", {}},
    // The game code. Ids, commands and error codes; the event components.
    {"app/constant", {"shared", "platform/core", "platform/engine", "platform/store"}},
    {"app/component", {"app/constant", "platform/core"}},
    // The registry: the catalogue of registrations, the module manager and
    // the base of the managers.
    {"app", {"app/constant", "app/component", "platform/core", "platform/store"}},
    // The text helpers every layer uses: the text catalogue, numbers, times,
    // languages (the device's own from the platform bridge).
    {"app/util", {"app/constant", "app", "platform/core", "platform/store", "platform/bridge"}},
    // The updater and the channel record; it runs before the game is set up.
    {"app/launcher",
     {"app/constant", "app/util", "platform/core", "platform/crypto", "platform/engine", "platform/fs", "platform/http",
      "platform/store", "platform/bridge"}},
    // The data tables.
    {"app/config", {"app/constant", "app/component", "app", "app/util", "platform/core"}},
    {"app/resmgr",
     {"app/constant", "app/component", "app", "app/util", "platform/core", "platform/engine", "platform/ui"}},
    // The connection, the command layer, the command modules and the
    // records they decode: the only folder that speaks the wire.
    {"app/command",
     {"app/constant", "app/component", "app", "app/util", "app/config", "platform/core", "platform/net",
      "platform/pb"}},
    // The managers, what they show the player through (the view event bus,
    // the tip and feedback hosts) and the rules they call; digests for the
    // signatures of the web services they address.
    {"app/models",
     {"app/constant", "app/component", "app", "app/util", "app/launcher", "app/config", "app/resmgr", "app/command",
      "platform/core", "platform/crypto", "platform/engine", "platform/store", "platform/fs", "platform/http",
      "platform/notify", "platform/bridge"}},
    // The rules over the managers that the screens use.
    {"app/logic",
     {"app/constant", "app/component", "app", "app/util", "app/config", "app/command", "app/models", "platform/core",
      "platform/engine", "platform/store"}},
    // Our widgets and the helpers over widgets alone: they know no game.
    {"app/widgets",
     {"app/constant", "app/util", "platform/core", "platform/audio", "platform/engine", "platform/store",
      "platform/ui"}},
    // The screen side, bottom up: the screen registry, the openers, the
    // screen stack and the base controllers; the shared screen kit; the
    // features' screens, windows and cells; the scenes and the application
    // object.
    {"app/controllers",
     {"app/constant", "app/component", "app", "app/util", "app/launcher", "app/config", "app/resmgr", "app/command",
      "app/models", "app/logic", "app/widgets", "platform/core", "platform/audio", "platform/engine", "platform/store",
      "platform/http", "platform/bridge", "platform/ui"}},
    // The shared screen kit: windows, tabs, lists, bars, frames, overlays and
    // the other views that many features build on. It knows no feature.
    {"app/kit",
     {"app/constant", "app/component", "app", "app/util", "app/launcher", "app/config", "app/resmgr", "app/command",
      "app/models", "app/logic", "app/widgets", "app/controllers", "platform/core", "platform/audio", "platform/engine",
      "platform/store", "platform/http", "platform/bridge", "platform/ui"}},
    {"app/views", {"app/constant",    "app/component",   "app",           "app/util",        "app/launcher",
                   "app/config",      "app/resmgr",      "app/command",   "app/models",      "app/logic",
                   "app/widgets",     "app/controllers", "app/kit",       "platform/core",   "platform/audio",
                   "platform/engine", "platform/store",  "platform/http", "platform/bridge", "platform/ui"}},
    {"app/scenes",
     {"app/constant",  "app/component",   "app",           "app/util",       "app/launcher",    "app/config",
      "app/resmgr",    "app/command",     "app/models",    "app/logic",      "app/widgets",     "app/controllers",
      "app/kit",       "app/views",       "platform/core", "platform/audio", "platform/engine", "platform/store",
      "platform/http", "platform/bridge", "platform/ui"}},
    // The program: the game and the window system's renderer.
    {"client", {"app/constant",    "app/component",   "app",
                "app/util",        "app/launcher",    "app/config",
                "app/resmgr",      "app/command",     "app/models",
                "app/logic",       "app/widgets",     "app/controllers",
                "app/kit",         "app/views",       "app/scenes",
                "platform/core",   "platform/crypto", "platform/audio",
                "platform/engine", "platform/store",  "platform/fs",
                "platform/http",   "platform/net",    "platform/notify",
                "platform/pb",     "platform/ui",     "platform/bridge",
                "platform/render"}},
};

// One include against the table that the code still needs: a call into a
// higher layer that only a change of the code removes, never a move. The
// list only shrinks; an entry whose include is gone fails.
struct Exception {
    std::string file;     // from src/
    std::string include;  // as written
};

// None is left: an upward call is turned round instead (a hook the higher
// layer installs, a registration in the file that owns what it registers),
// and a feature reaches another through the kit, a model or a registered
// name.
const std::vector<Exception> kExceptions = {};

bool isSourceFile(const fs::path& p) {
    static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return kinds.count(p.extension().string()) > 0;
}

// The folders of `file` (from src/), nearest first, up to its top folder:
// src/app/<top>, src/platform/<area>, the first folder of any other path,
// or src/app itself for the files directly in it.
std::vector<std::string> foldersOf(const std::string& file) {
    std::vector<std::string> parts;
    for (const auto& p : fs::path(file).parent_path()) parts.push_back(p.string());
    const size_t top = (parts.at(0) == "app" || parts.at(0) == "platform") && parts.size() >= 2 ? 2 : 1;
    std::vector<std::string> folders;
    for (size_t n = parts.size(); n >= top; --n) {
        std::string folder = parts[0];
        for (size_t i = 1; i < n; ++i) folder += "/" + parts[i];
        folders.push_back(folder);
    }
    return folders;
}

// The folder whose row covers `file`: the nearest of its folders that the
// table names. A row never covers a top folder other than its own, so a new
// top folder is placed by no row until it gets one.
std::optional<std::string> placeOf(const std::string& file, const std::vector<Rule>& table) {
    if (fs::path(file).parent_path().empty()) return std::nullopt;
    for (const auto& folder : foldersOf(file))
        for (const auto& rule : table)
            if (rule.folder == folder) return folder;
    return std::nullopt;
}

const Rule& ruleOf(const std::string& folder, const std::vector<Rule>& table) {
    return *std::find_if(table.begin(), table.end(), [&](const Rule& r) { return r.folder == folder; });
}

std::string ruleText(const Rule& rule) {
    std::string text = rule.folder + " ->";
    for (size_t i = 0; i < rule.mayInclude.size(); ++i) text += (i ? ", " : " ") + rule.mayInclude[i];
    if (rule.mayInclude.empty()) text += " nothing";
    return text;
}

// The feature of a file of the views ("hero" for app/views/hero/...), empty
// for one directly in app/views, which belongs to no feature.
std::optional<std::string> featureOf(const std::string& file) {
    const fs::path path(file);
    std::vector<std::string> parts;
    for (const auto& p : path) parts.push_back(p.string());
    if (parts.size() < 3 || parts[0] != "app" || parts[1] != "views") return std::nullopt;
    return parts.size() == 3 ? std::string() : parts[2];
}

// One line per problem of the tree at `src`: an include written relative
// to its file, an include that the table does not allow (and no exception
// covers), a feature's include of another feature's views, a file of the
// views outside every feature's folder, a file in a folder the table does
// not place, and an exception that covers nothing. Sorted.
std::vector<std::string> checkTree(const fs::path& src, const std::vector<Rule>& table,
                                   const std::vector<Exception>& exceptions) {
    const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::set<std::string> problems;
    std::set<std::string> unplaced;
    std::set<std::pair<std::string, std::string>> used;
    for (auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const auto from = placeOf(file, table);
        if (!from) {
            unplaced.insert(fs::path(file).parent_path().empty() ? file : foldersOf(file).back());
            continue;
        }
        const Rule& rule = ruleOf(*from, table);
        const auto feature = featureOf(file);
        if (feature && feature->empty())
            problems.insert("src/" + file + ": a file of the views in no feature's folder (src/app/views/<feature>)");
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, includeLine)) continue;
            const std::string written = m[2].str();
            const std::string where = "src/" + file + ": #include " + m[1].str() + written + (m[1] == "<" ? ">" : "\"");
            const fs::path besideFile = entry.path().parent_path() / written;
            const bool dotted = written.starts_with("./") || written.starts_with("../");
            if (dotted || (m[1] == "\"" && fs::exists(besideFile))) {
                std::string as;
                if (fs::exists(besideFile))
                    as = " (\"" +
                         fs::relative(fs::weakly_canonical(besideFile), fs::weakly_canonical(src)).generic_string() +
                         "\")";
                problems.insert(where + ": written relative to the file; includes name the path from src/" + as);
                continue;
            }
            if (!fs::is_regular_file(src / written)) continue;  // not ours: a library or the system
            const auto to = placeOf(written, table);
            if (!to) continue;  // an unplaced target is named as a folder
            const auto target = featureOf(written);
            const bool otherFeature = feature && target && *to == *from && *target != *feature;
            if (*to == *from && !otherFeature) continue;
            if (!otherFeature &&
                std::find(rule.mayInclude.begin(), rule.mayInclude.end(), *to) != rule.mayInclude.end())
                continue;
            auto exception = std::find_if(exceptions.begin(), exceptions.end(),
                                          [&](const Exception& e) { return e.file == file && e.include == written; });
            if (exception != exceptions.end()) {
                used.insert({file, written});
                continue;
            }
            if (otherFeature)
                problems.insert(where + ": the feature " + *feature + " may not include the views of " +
                                (target->empty() ? std::string("no feature") : *target) +
                                " (a feature includes its own views, the kit and the layers below)");
            else
                problems.insert(where + ": " + *from + " may not include " + *to + " (rule: " + ruleText(rule) + ")");
        }
    }
    for (const auto& folder : unplaced)
        problems.insert("src/" + folder + ": a folder the include table does not place");
    for (const auto& e : exceptions)
        if (!used.count({e.file, e.include}))
            problems.insert("src/" + e.file + ": the exception for " + e.include + " is no longer needed");
    return {problems.begin(), problems.end()};
}

}  // namespace

TEST(Layering, TheTreeKeepsTheIncludeTable) {
    auto problems = checkTree(kSource / "src", kTable, kExceptions);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // A row for a folder that is gone would place a new folder of that name
    // without a decision.
    for (const auto& rule : kTable) EXPECT_TRUE(fs::is_directory(kSource / "src" / rule.folder)) << rule.folder;
}

// The table itself: each row names only rows of the table, each once, and
// only rows above it, so no two folders can include each other however the
// code grows.
TEST(Layering, TheIncludeTableHasNoCycles) {
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < kTable.size(); ++i) {
        EXPECT_TRUE(position.emplace(kTable[i].folder, i).second) << "two rows for " << kTable[i].folder;
    }
    for (size_t i = 0; i < kTable.size(); ++i) {
        std::set<std::string> seen;
        for (const auto& target : kTable[i].mayInclude) {
            EXPECT_TRUE(seen.insert(target).second) << kTable[i].folder << " names " << target << " twice";
            auto it = position.find(target);
            ASSERT_NE(it, position.end()) << kTable[i].folder << " names " << target << ", which has no row";
            EXPECT_LT(it->second, i) << ruleText(kTable[i]) << ": " << target << " is not below it";
        }
    }
}

namespace {

// A small tree that keeps the table: text helpers, a manager, a window of
// the kit, two features' screens (one with a part in a subfolder), the scene
// that shows both and the program, with a library include and one from the
// platform.
void writeCleanTree(const fs::path& src) {
    write(src / "platform/core/Log.h", "#pragma once\n");
    write(src / "app/constant/Ids.h", "#pragma once\n#include <cstdint>\n");
    write(src / "app/util/Text.h", "#pragma once\n#include \"app/constant/Ids.h\"\n");
    write(src / "app/util/Text.cpp", "#include \"app/util/Text.h\"\n\n#include <string>\n");
    write(src / "app/models/city/CityMgr.h",
          "#pragma once\n#include \"app/util/Text.h\"\n#include \"platform/core/Log.h\"\n");
    write(src / "app/kit/window/Window.h", "#pragma once\n#include \"app/models/city/CityMgr.h\"\n");
    write(src / "app/views/city/CityScreen.h",
          "#pragma once\n#include <app/models/city/CityMgr.h>\n#include \"app/kit/window/Window.h\"\n");
    write(src / "app/views/city/ring/Ring.h", "#pragma once\n#include \"app/views/city/CityScreen.h\"\n");
    write(src / "app/views/mail/MailScreen.h", "#pragma once\n#include \"app/kit/window/Window.h\"\n");
    write(src / "app/scenes/MainScene.cpp",
          "#include \"app/views/city/ring/Ring.h\"\n#include \"app/views/mail/MailScreen.h\"\n");
    write(src / "client/Main.cpp", "#include \"app/views/city/CityScreen.h\"\n");
}

struct FixtureCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // written over the clean tree
    std::vector<Exception> exceptions;
    std::vector<std::string> problems;
};

}  // namespace

TEST(Layering, RelativeIncludesUnplacedFoldersAndIncludesAgainstTheTableFail) {
    const std::string utilRule = "(rule: " + ruleText(ruleOf("app/util", kTable)) + ")";
    const std::vector<FixtureCase> cases = {
        {"a clean tree", {}, {}, {}},
        {"an include climbing out of the file's folder",
         {{"app/util/Text.cpp", "#include \"../views/city/CityScreen.h\"\n"}},
         {},
         {"src/app/util/Text.cpp: #include \"../views/city/CityScreen.h\": written relative to the file; includes "
          "name the path from src/ (\"app/views/city/CityScreen.h\")"}},
        {"an include from the file's own folder",
         {{"app/util/Text.cpp", "#include \"./Text.h\"\n"}},
         {},
         {"src/app/util/Text.cpp: #include \"./Text.h\": written relative to the file; includes name the path from "
          "src/ (\"app/util/Text.h\")"}},
        {"a bare name found beside the file",
         {{"app/util/Text.cpp", "  #  include \"Text.h\"\n"}},
         {},
         {"src/app/util/Text.cpp: #include \"Text.h\": written relative to the file; includes name the path from "
          "src/ (\"app/util/Text.h\")"}},
        {"a text helper that includes a screen",
         {{"app/util/Text.cpp", "#include \"app/util/Text.h\"\n#include \"app/views/city/CityScreen.h\"\n"}},
         {},
         {"src/app/util/Text.cpp: #include \"app/views/city/CityScreen.h\": app/util may not include app/views " +
          utilRule}},
        {"the same through angle brackets",
         {{"app/util/Text.h", "#pragma once\n#include <app/views/city/CityScreen.h>\n"}},
         {},
         {"src/app/util/Text.h: #include <app/views/city/CityScreen.h>: app/util may not include app/views " +
          utilRule}},
        {"a new folder of the game and one of the platform",
         {{"app/mail/MailMgr.h", "#pragma once\n#include \"app/util/Text.h\"\n"},
          {"app/mail/detail/Box.h", "#pragma once\n"},
          {"app/views/mail/MailScreen.h", "#pragma once\n#include \"app/mail/MailMgr.h\"\n"},
          {"platform/mail/Mailbox.h", "#pragma once\n"}},
         {},
         {"src/app/mail: a folder the include table does not place",
          "src/platform/mail: a folder the include table does not place"}},
        {"an exception lets its one include through and says when it is stale",
         {{"app/util/Text.cpp", "#include \"app/views/city/CityScreen.h\"\n"},
          {"app/util/Time.cpp", "#include \"app/views/city/CityScreen.h\"\n"}},
         {{"app/util/Text.cpp", "app/views/city/CityScreen.h"}, {"app/util/Gone.cpp", "app/views/city/CityScreen.h"}},
         {"src/app/util/Gone.cpp: the exception for app/views/city/CityScreen.h is no longer needed",
          "src/app/util/Time.cpp: #include \"app/views/city/CityScreen.h\": app/util may not include app/views " +
              utilRule}},
    };
    const fs::path root = fs::temp_directory_path() / ("varo-includes-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        writeCleanTree(root / "src");
        for (const auto& [file, text] : c.files) write(root / "src" / file, text);
        EXPECT_EQ(checkTree(root / "src", kTable, c.exceptions), c.problems);
    }
    fs::remove_all(root);
}

// Each feature keeps to its own folder of the views: it includes the kit and
// the layers below, and another feature's screen only by its registered name.
TEST(Layering, AFeatureIncludesNoOtherFeatureAndTheKitNoFeature) {
    const std::string kitRule = "(rule: " + ruleText(ruleOf("app/kit", kTable)) + ")";
    const std::string features = " (a feature includes its own views, the kit and the layers below)";
    const std::vector<FixtureCase> cases = {
        {"a clean tree", {}, {}, {}},
        {"a feature that includes another feature's screen",
         {{"app/views/mail/MailScreen.cpp",
           "#include \"app/views/mail/MailScreen.h\"\n#include \"app/views/city/CityScreen.h\"\n"}},
         {},
         {"src/app/views/mail/MailScreen.cpp: #include \"app/views/city/CityScreen.h\": the feature mail may not "
          "include the views of city" +
          features}},
        {"the same between the features' subfolders",
         {{"app/views/mail/box/Box.h", "#pragma once\n#include \"app/views/city/ring/Ring.h\"\n"}},
         {},
         {"src/app/views/mail/box/Box.h: #include \"app/views/city/ring/Ring.h\": the feature mail may not include "
          "the views of city" +
          features}},
        {"the kit that includes a feature",
         {{"app/kit/window/Window.cpp",
           "#include \"app/kit/window/Window.h\"\n#include \"app/views/city/CityScreen.h\"\n"}},
         {},
         {"src/app/kit/window/Window.cpp: #include \"app/views/city/CityScreen.h\": app/kit may not include "
          "app/views " +
          kitRule}},
        {"a view in no feature's folder, and a feature that includes it",
         {{"app/views/Shared.h", "#pragma once\n"},
          {"app/views/city/CityScreen.cpp", "#include \"app/views/Shared.h\"\n"}},
         {},
         {"src/app/views/Shared.h: a file of the views in no feature's folder (src/app/views/<feature>)",
          "src/app/views/city/CityScreen.cpp: #include \"app/views/Shared.h\": the feature city may not include the "
          "views of no feature" +
              features}},
        {"an exception lets its one cross-feature include through",
         {{"app/views/mail/MailScreen.cpp", "#include \"app/views/city/CityScreen.h\"\n"}},
         {{"app/views/mail/MailScreen.cpp", "app/views/city/CityScreen.h"}},
         {}},
    };
    const fs::path root = fs::temp_directory_path() / ("varo-features-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        writeCleanTree(root / "src");
        for (const auto& [file, text] : c.files) write(root / "src" / file, text);
        EXPECT_EQ(checkTree(root / "src", kTable, c.exceptions), c.problems);
    }
    fs::remove_all(root);
}

namespace {

// "file: include" for every include under `root` that matches `forbidden`.
std::vector<std::string> offendingIncludes(const fs::path& root, const std::regex& forbidden) {
    std::vector<std::string> out;
    if (!fs::exists(root)) return out;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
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
}  // namespace

// Command numbers, message type names and the record readers belong to the
// command modules (src/app/command) and the numbering table; everything else
// calls a module.
TEST(Layering, OnlyTheCommandModulesSpellTheWire) {
    const fs::path app = kSource / "src/app";
    const std::regex wire(
        R"(\b(CMD|CTS|STC|STS)_[A-Z0-9_]+|"(tutorial|NCLogin)\.[A-Za-z]|#\s*include\s*"app/(constant/globalcmd|command/RecordFields|command/[a-z/]+/commands)\.h")");
    const std::vector<std::string> owners = {"/src/app/command/"};
    auto bad = linesMatching(app, wire, owners);
    EXPECT_TRUE(bad.empty()) << joined(bad);
    // The pattern does find the wire where it belongs.
    EXPECT_FALSE(linesMatching(app / "command", wire, {}).empty());
}
