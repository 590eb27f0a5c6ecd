// The design page ends with an index of the companion documents and of every
// folder's README. This checks it against the tree on disk: a README under
// src/ or a document under docs/ that the page does not link, a link of the
// page to a file that does not exist, and a feature folder (each folder of
// src/app/views and src/app/models) without a README each fail with its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

const char* const kPage = "docs/architecture.md";
const char* const kFeatureRoots[] = {"src/app/views", "src/app/models"};

std::string relativeName(const fs::path& p, const fs::path& root) {
    return p.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
}

// One line per fault, sorted.
std::vector<std::string> checkIndex(const fs::path& root) {
    std::vector<std::string> problems;
    const fs::path page = root / kPage;
    std::ifstream in(page);
    if (!in) return {std::string(kPage) + " does not exist"};

    // Every relative link of the page, resolved from the page's folder.
    static const std::regex link(R"(\]\(([^)\s]+)\))");
    std::set<std::string> linked;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        for (std::sregex_iterator it(line.begin(), line.end(), link), end; it != end; ++it) {
            std::string target = (*it)[1].str();
            target = target.substr(0, target.find('#'));
            if (target.empty() || target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
            const fs::path resolved = (page.parent_path() / target).lexically_normal();
            if (!fs::exists(resolved)) {
                problems.push_back(std::string(kPage) + ":" + std::to_string(number) + " names " + target +
                                   ", which does not exist");
                continue;
            }
            linked.insert(relativeName(resolved, root));
        }
    }

    auto requireLinked = [&](const fs::path& file) {
        const std::string name = relativeName(file, root);
        if (!linked.count(name)) problems.push_back(name + " is missing from the index of " + kPage);
    };
    if (fs::exists(root / "src")) {
        for (auto& entry : fs::recursive_directory_iterator(root / "src")) {
            if (entry.is_regular_file() && entry.path().filename() == "README.md") requireLinked(entry.path());
        }
    }
    for (auto& entry : fs::directory_iterator(page.parent_path())) {
        if (entry.is_regular_file() && entry.path().extension() == ".md" && entry.path() != page) {
            requireLinked(entry.path());
        }
    }
    for (const char* featureRoot : kFeatureRoots) {
        if (!fs::exists(root / featureRoot)) continue;
        for (auto& entry : fs::directory_iterator(root / featureRoot)) {
            if (entry.is_directory() && !fs::exists(entry.path() / "README.md")) {
                problems.push_back(relativeName(entry.path(), root) + " has no README.md");
            }
        }
    }
    std::sort(problems.begin(), problems.end());
    return problems;
}

}  // namespace

TEST(DesignIndex, ThePageIndexesEveryReadmeAndDocumentOfTheTree) {
    const auto problems = checkIndex(VARO_SOURCE_DIR);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A small tree on disk: a feature folder planted without its README, a README
// and a companion document the index leaves out, and index rows naming files
// that do not exist are each named; what is indexed and present is not.
TEST(DesignIndex, AMissingReadmeAnUnindexedOneAndADeadLinkAreNamed) {
    const fs::path root = fs::temp_directory_path() / ("varo-design-index-" + std::to_string(::getpid()));
    fs::remove_all(root);
    write(root / "docs/architecture.md",
          "# Architecture\n"
          "See [the build](build.md) and [a section](#the-tree).\n"
          "\n"
          "| Folder | What |\n"
          "|---|---|\n"
          "| [views/city](../src/app/views/city/README.md#the-scene) | the city |\n"
          "| [models/city](../src/app/models/city/README.md) | the city model |\n"
          "| [views/gone](../src/app/views/gone/README.md) | a folder that went |\n"
          "| [old](old.md) | a document that went |\n"
          "| [outside](https://example.org/x.md) | not a file of the tree |\n");
    write(root / "docs/build.md", "# Building\n");
    write(root / "docs/tests.md", "# Tests\n");
    write(root / "src/app/views/city/README.md", "# City\n");
    write(root / "src/app/views/city/CityScene.cpp", "// fixture\n");
    write(root / "src/app/models/city/README.md", "# City model\n");
    write(root / "src/app/views/mail/MailScreen.cpp", "// fixture: a feature without its README\n");
    write(root / "src/app/kit/items/README.md", "# Item windows\n");
    write(root / "src/app/views/city/building/README.md", "# Building views\n");

    EXPECT_EQ(checkIndex(root),
              (std::vector<std::string>{
                  "docs/architecture.md:8 names ../src/app/views/gone/README.md, which does not exist",
                  "docs/architecture.md:9 names old.md, which does not exist",
                  "docs/tests.md is missing from the index of docs/architecture.md",
                  "src/app/kit/items/README.md is missing from the index of docs/architecture.md",
                  "src/app/views/city/building/README.md is missing from the index of "
                  "docs/architecture.md",
                  "src/app/views/mail has no README.md",
              }));

    // Indexed and written, the tree passes.
    write(root / "src/app/views/mail/README.md", "# Mail\n");
    write(root / "docs/architecture.md",
          "# Architecture\n"
          "[build](build.md) [tests](tests.md) [views/city](../src/app/views/city/README.md)\n"
          "[views/city/building](../src/app/views/city/building/README.md)\n"
          "[models/city](../src/app/models/city/README.md) [views/mail](../src/app/views/mail/README.md)\n"
          "[kit/items](../src/app/kit/items/README.md)\n");
    EXPECT_EQ(checkIndex(root), std::vector<std::string>{});
    fs::remove_all(root);
}
