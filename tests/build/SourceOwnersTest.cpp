// Every source file belongs to exactly one target. The build takes its
// folders' files itself (a glob per library), so a file is never silently
// left out; this checks the result against the list of each target's
// sources that the configure step writes (source-owners.txt): a file that
// no target compiles, or that two compile, fails with its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "TreePaths.h"

namespace fs = std::filesystem;

namespace {

struct Ownership {
    std::vector<std::string> problems;  // one line per file, sorted
};

bool isSource(const fs::path& p) {
    const auto ext = p.extension();
    return ext == ".cpp" || ext == ".cc" || ext == ".cxx" || ext == ".c";
}

// The owners of each file from the list ("target<TAB>absolute path" lines).
std::map<fs::path, std::set<std::string>> readOwners(const fs::path& list) {
    std::map<fs::path, std::set<std::string>> owners;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        owners[fs::weakly_canonical(line.substr(tab + 1))].insert(line.substr(0, tab));
    }
    return owners;
}

// Checks every source file under the folders of `root` against the list.
Ownership check(const fs::path& root, const std::vector<std::string>& folders, const fs::path& list) {
    const auto owners = readOwners(list);
    Ownership out;
    for (const auto& folder : folders) {
        if (!fs::exists(root / folder)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string name = fs::relative(entry.path(), root).generic_string();
            auto it = owners.find(fs::weakly_canonical(entry.path()));
            if (it == owners.end()) {
                out.problems.push_back(name + " belongs to no target");
            } else if (it->second.size() > 1) {
                std::string targets;
                for (const auto& t : it->second) targets += (targets.empty() ? "" : ", ") + t;
                out.problems.push_back(name + " belongs to " + std::to_string(it->second.size()) +
                                       " targets: " + targets);
            }
        }
    }
    std::sort(out.problems.begin(), out.problems.end());
    return out;
}

std::string ownersJoined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "// fixture\n";
}

}  // namespace

TEST(SourceOwners, EverySourceFileOfTheTreeBelongsToExactlyOneTarget) {
    const fs::path list = fs::path(VARO_BINARY_DIR) / "source-owners.txt";
    ASSERT_TRUE(fs::exists(list)) << list;
    std::vector<std::string> folders = {"src", "tools", "tests"};
#ifdef VARO_CHECK_BENCH_SOURCES
    folders.push_back("bench");
#endif
    auto result = check(VARO_SOURCE_DIR, folders, list);
    EXPECT_TRUE(result.problems.empty()) << ownersJoined(result.problems);
}

// A small tree on disk: a file of a new folder that no target takes, and a
// file that two targets compile, are both named; owned files are not.
TEST(SourceOwners, AFileLeftOutOrCompiledTwiceIsNamed) {
    const fs::path root = fs::temp_directory_path() / ("varo-owners-" + std::to_string(::getpid()));
    fs::remove_all(root);
    touch(root / "src/app/models/city/CityMgr.cpp");
    touch(root / "src/app/models/city/CityItem.cpp");
    touch(root / "src/app/models/mail/MailMgr.cpp");
    touch(root / "src/app/models/mail/MailMgr.h");
    touch(root / "tests/app/city/CityTest.cpp");
    {
        std::ofstream list(root / "owners.txt");
        list << "app\t" << (root / "src/app/models/city/CityMgr.cpp").string() << "\n"
             << "app\t" << (root / "src/app/models/city/CityItem.cpp").string() << "\n"
             << "app\t" << (root / "src/app/models/city/CityItem.cpp").string() << "\n"  // listed twice, one target
             << "test_city\t" << (root / "src/app/models/city/CityMgr.cpp").string() << "\n"
             << "test_city\t" << (root / "tests/app/city/CityTest.cpp").string() << "\n";
    }
    auto result = check(root, {"src", "tests"}, root / "owners.txt");
    EXPECT_EQ(result.problems, (std::vector<std::string>{
                                   "src/app/models/city/CityMgr.cpp belongs to 2 targets: app, test_city",
                                   "src/app/models/mail/MailMgr.cpp belongs to no target",
                               }));
    fs::remove_all(root);
}
