// A node class made in two steps is made by plat::makeNode (docs/platform.md):
// a factory that makes its node with `new` and then calls the node's own
// setup step on it (build, construct, init and the like) is the old form,
// and fails here with its file and line. The check reads the source text:
// the function that holds `new T(...)` held by a name, and a call of one of
// the steps on that name inside the same function.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TreePaths.h"
#include "build/TreeFixture.h"

namespace fs = std::filesystem;

namespace nodeforms {

// The setup steps a hand-made factory called after `new`.
constexpr const char* kSteps = "build|construct|constructTimeBar|constructTipBar|init";

// The end of the function body that holds `at` (its closing brace), or npos
// when `at` is at namespace level.
size_t bodyEnd(const std::string& text, size_t at) {
    int depth = 0;
    for (size_t k = at; k < text.size(); ++k) {
        if (text[k] == '{') ++depth;
        if (text[k] == '}' && --depth < 0) return k;
    }
    return std::string::npos;
}

// "file:line T.step" for each factory of the old form in the files under
// the folders given.
std::vector<std::string> handMadeNodes(const fs::path& root, const std::vector<std::string>& folders) {
    static const std::regex made(R"((\w+)\s*\(\s*new\s+(\w+)\s*\()");
    std::vector<std::string> out;
    for (const auto& folder : folders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            // The checks of the tree plant the old form in their fixtures.
            if (entry.path().parent_path().filename() == "build" &&
                entry.path().parent_path().parent_path().filename() == "tests")
                continue;
            std::ifstream in(entry.path());
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            for (auto it = std::sregex_iterator(text.begin(), text.end(), made); it != std::sregex_iterator(); ++it) {
                const size_t at = size_t(it->position(0));
                const size_t end = bodyEnd(text, at);
                if (end == std::string::npos) continue;
                const std::regex step("\\b" + (*it)[1].str() + "\\s*->\\s*(" + kSteps + ")\\s*\\(");
                std::smatch call;
                const std::string body = text.substr(at, end - at);
                if (!std::regex_search(body, call, step)) continue;
                const auto line = std::count(text.begin(), text.begin() + long(at), '\n') + 1;
                out.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(line) + " " +
                              (*it)[2].str() + "." + call[1].str());
            }
        }
    }
    return out;
}

}  // namespace nodeforms

TEST(NodeForms, NoFactoryMakesItsNodeByHandAndThenCallsItsStep) {
    const auto found = nodeforms::handMadeNodes(fs::path(VARO_SOURCE_DIR), {"src", "tests", "tools", "bench"});
    EXPECT_TRUE(found.empty()) << "made with new and then set up, where plat::makeNode belongs:\n"
                               << buildtest::joined(found);
}

TEST(NodeForms, AHandMadeNodeIsNamedWithItsStepAndAMadeOneIsNot) {
    const fs::path root = fs::temp_directory_path() / ("nodeforms_" + std::to_string(::getpid()));
    fs::remove_all(root);
    buildtest::write(root / "src/a/Old.cpp",
                     "std::shared_ptr<Old> Old::create(int n) {\n"
                     "    std::shared_ptr<Old> old(new Old());\n"
                     "    old->setName(\"Old\");\n"
                     "    old->build(n);\n"
                     "    return old;\n"
                     "}\n"
                     "Tip::Ptr Tip::create() {\n"
                     "    Ptr tip(new Tip(3));\n"
                     "    tip->constructTipBar({});\n"
                     "    return tip;\n"
                     "}\n");
    buildtest::write(root / "src/a/Made.cpp",
                     "std::shared_ptr<Made> Made::create(int n) { return plat::makeNode<Made>(n); }\n"
                     // a node made by hand that is not set up by a step of its own
                     "std::unique_ptr<Zip> Zip::open() {\n"
                     "    std::unique_ptr<Zip> zip(new Zip());\n"
                     "    zip->read();\n"
                     "    return zip;\n"
                     "}\n"
                     // the step of another object in the same function
                     "std::shared_ptr<Row> Row::create() {\n"
                     "    std::shared_ptr<Row> row(new Row());\n"
                     "    row->blocks_->build();\n"
                     "    return row;\n"
                     "}\n");
    const auto found = nodeforms::handMadeNodes(root, {"src"});
    EXPECT_EQ(found, (std::vector<std::string>{"src/a/Old.cpp:2 Old.build", "src/a/Old.cpp:8 Tip.constructTipBar"}))
        << buildtest::joined(found);
    fs::remove_all(root);
}
