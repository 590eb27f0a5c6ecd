// The design page ends with an index of the companion documents and of every
// folder's README. This checks it against the tree on disk: a README under
// src/ or a document under docs/ that the page does not link, a link of the
// page to a file that does not exist, and a feature folder (each folder of
// src/app/views and src/app/models) without a README each fail with its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

// The tree's paths that the documents may name though no clone holds them:
// what the build or the release tool writes.
bool madeByATool(const std::string& path) {
    static const char* const kMade[] = {
        "res/pb",                // the descriptor sets (the build)
        "res/i18n",              // the string tables (the build)
        "res/flist.sig",         // the signed file list (tools/pkgtool)
        "res/launcher_new.zip",  // the launcher package (tools/pkgtool)
    };
    return std::any_of(std::begin(kMade), std::end(kMade), [&](const char* made) {
        const std::string m = made;
        return path == m || path.rfind(m + "/", 0) == 0;
    });
}

// Every path of the tree written in backticks in a document (docs/*.md, the
// top README and every folder's README) that names nothing on disk, as
// "file:line path". A path is a word starting with one of the tree's top
// folders and holding no pattern ("NAME", "*", "<...>"); a ":LINE" or a
// "#section" after it is not part of it.
std::vector<std::string> deadPaths(const fs::path& root) {
    std::vector<fs::path> documents;
    if (fs::exists(root / "README.md")) documents.push_back(root / "README.md");
    if (fs::exists(root / "docs"))
        for (auto& entry : fs::directory_iterator(root / "docs"))
            if (entry.path().extension() == ".md") documents.push_back(entry.path());
    for (const char* top : {"src", "tests", "tools", "bench", "scripts", "cmake"}) {
        if (!fs::exists(root / top)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && entry.path().filename() == "README.md") documents.push_back(entry.path());
    }
    static const std::regex quoted("`([^`\\s]+)`");
    static const std::regex treePath(
        R"(^(src|tests|tools|docs|res|scripts|cmake|bench|proto|\.ci)/[A-Za-z0-9_./+-]*$)");
    static const std::regex lineSuffix(R"(:[0-9]+$)");
    std::vector<std::string> dead;
    for (const auto& document : documents) {
        std::ifstream in(document);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it) {
                std::string path = std::regex_replace((*it)[1].str(), lineSuffix, "");
                path = path.substr(0, path.find('#'));
                while (!path.empty() && path.back() == '/') path.pop_back();
                if (!std::regex_match(path, treePath) || path.find("NAME") != std::string::npos || madeByATool(path) ||
                    fs::exists(root / path))
                    continue;
                dead.push_back(relativeName(document, root) + ":" + std::to_string(number) + " " + path);
            }
        }
    }
    std::sort(dead.begin(), dead.end());
    return dead;
}

}  // namespace

TEST(DesignIndex, EveryPathTheDocumentsNameIsInTheTree) {
    const auto dead = deadPaths(VARO_SOURCE_DIR);
    EXPECT_TRUE(dead.empty()) << joined(dead);
}

// A small tree: a path that went, one with a line and one with a section
// after it, a pattern, a built output and a word that is no path.
TEST(DesignIndex, APathThatNamesNothingIsNamedWithItsLine) {
    const fs::path root = fs::temp_directory_path() / ("varo-doc-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    write(root / "src/app/mail/MailMgr.cpp", "// fixture\n");
    write(root / "docs/mail.md",
          "# Mail\n"
          "`src/app/mail/MailMgr.cpp:12` reads it, `src/app/mail/` holds it.\n"
          "`src/app/mail/Gone.cpp` went; `src/app/mail/MailMgr.cpp#store` stays.\n"
          "`src/app/<feature>/NAME.cpp`, `res/i18n/en_us.json`, `storeMail`.\n");
    write(root / "src/app/mail/README.md", "See `tools/mailgen/gen.py`.\n");
    EXPECT_EQ(deadPaths(root), (std::vector<std::string>{"docs/mail.md:3 src/app/mail/Gone.cpp",
                                                         "src/app/mail/README.md:1 tools/mailgen/gen.py"}));
    fs::remove_all(root);
}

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

namespace {

// The design page's index grows by a row with every feature, so it is counted
// apart from the prose, under a budget of its own: a new feature's row never
// means cutting another document.
struct Budget {
    size_t page = 4500, document = 5500, readme = 2100, documents = 48000, readmeAverage = 520, index = 2000;
};

const char* const kIndexHeading = "## Index";

struct Words {
    size_t prose = 0, index = 0;
};

// A file's words; on the design page, those from its index heading on are
// the index's.
Words wordsOf(const fs::path& file, bool hasIndex = false) {
    std::ifstream in(file);
    Words words;
    bool inIndex = false;
    for (std::string line; std::getline(in, line);) {
        if (hasIndex && line.rfind(kIndexHeading, 0) == 0 && line.size() == std::string_view(kIndexHeading).size())
            inIndex = true;
        std::istringstream words_of_line(line);
        for (std::string word; words_of_line >> word;) ++(inIndex ? words.index : words.prose);
    }
    return words;
}

// Every document's count, and a line for each budget it breaks.
std::vector<std::string> overBudget(const fs::path& root, const Budget& budget, std::string* table) {
    std::vector<std::pair<std::string, size_t>> documents, readmes;
    size_t index = 0;
    if (fs::exists(root / "docs"))
        for (const auto& e : fs::directory_iterator(root / "docs"))
            if (e.path().extension() == ".md") {
                const std::string name = relativeName(e.path(), root);
                const Words words = wordsOf(e.path(), name == kPage);
                documents.push_back({name, words.prose});
                index += words.index;
            }
    for (const char* top : {"src", "tools", "tests", "res", "cmake", "scripts", "bench", "proto"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / top))
            if (e.path().filename() == "README.md")
                readmes.push_back({relativeName(e.path(), root), wordsOf(e.path()).prose});
    }
    if (fs::exists(root / "README.md")) readmes.push_back({"README.md", wordsOf(root / "README.md").prose});
    std::sort(documents.begin(), documents.end());
    std::sort(readmes.begin(), readmes.end());
    std::vector<std::string> over;
    size_t allDocuments = 0, allReadmes = 0;
    for (const auto& [name, words] : documents) {
        allDocuments += words;
        const size_t limit = name == kPage ? budget.page : budget.document;
        if (words > limit)
            over.push_back(name + ": " + std::to_string(words) + " words, over " + std::to_string(limit));
        if (table) *table += "  " + std::to_string(words) + "\t" + name + "\n";
    }
    for (const auto& [name, words] : readmes) {
        allReadmes += words;
        if (words > budget.readme)
            over.push_back(name + ": " + std::to_string(words) + " words, over " + std::to_string(budget.readme));
    }
    if (index > budget.index)
        over.push_back(std::string("the index of ") + kPage + ": " + std::to_string(index) + " words, over " +
                       std::to_string(budget.index));
    if (allDocuments > budget.documents)
        over.push_back("docs/: " + std::to_string(allDocuments) + " words, over " + std::to_string(budget.documents));
    // The READMEs' budget is an average, so a new feature's own short
    // READMEs fit without trimming another folder's.
    if (allReadmes > budget.readmeAverage * readmes.size())
        over.push_back("the READMEs: " + std::to_string(allReadmes) + " words in " + std::to_string(readmes.size()) +
                       ", over " + std::to_string(budget.readmeAverage) + " a README");
    if (table)
        *table += "  " + std::to_string(index) + "\tthe index of " + kPage + " (apart)\n  " +
                  std::to_string(allDocuments) + "\tdocs/ in all\n  " + std::to_string(allReadmes) + "\t" +
                  std::to_string(readmes.size()) + " READMEs in all\n";
    return over;
}

}  // namespace

TEST(DesignIndex, TheDocumentsKeepToTheirBudget) {
    std::string table;
    const auto over = overBudget(VARO_SOURCE_DIR, Budget{}, &table);
    std::cout << "words of the design documents:\n" << table;
    EXPECT_TRUE(over.empty()) << joined(over);
}

// A small tree: one document over its budget, one README over its own, and
// the totals over theirs; what keeps to its budget is not named.
TEST(DesignIndex, ADocumentOverItsBudgetIsNamedWithItsCount) {
    const fs::path root = fs::temp_directory_path() / ("varo-doc-budget-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The page's index counts apart: its three words are not the page's.
    write(root / "docs/architecture.md", "one two three\n## Index\na b\n");
    write(root / "docs/build.md", "one two three four five six\n");
    write(root / "src/app/views/mail/README.md", "one two three four\n");
    write(root / "README.md", "one\n");
    Budget budget;
    budget.page = 3;
    budget.document = 5;
    budget.readme = 3;
    budget.documents = 8;
    budget.readmeAverage = 2;
    budget.index = 2;
    EXPECT_EQ(
        overBudget(root, budget, nullptr),
        (std::vector<std::string>{"docs/build.md: 6 words, over 5", "src/app/views/mail/README.md: 4 words, over 3",
                                  "the index of docs/architecture.md: 4 words, over 2", "docs/: 9 words, over 8",
                                  "the READMEs: 5 words in 2, over 2 a README"}));
    fs::remove_all(root);
}
