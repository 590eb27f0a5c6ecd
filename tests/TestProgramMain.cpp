// The main of a merged test program. Several areas' tests compile into one
// program, so that a few large unity batches parse the shared headers once
// instead of once an area; each area keeps its own CTest entry, which runs
// only the tests whose source file the area owns. `--test_program=NAME`, or
// a link named NAME to the program, picks the area; without either the
// program runs every test it holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace varo::tree {
// Written by the configure step: pairs of area name and source path relative
// to the tree, then a null.
extern const char* const kProgramSources[];
}  // namespace varo::tree

namespace {

// GoogleTest's filter patterns: '*' any run of characters, '?' one.
bool programGlobMatches(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    if (*pattern == '*')
        return programGlobMatches(pattern + 1, text) || (*text && programGlobMatches(pattern, text + 1));
    if (*text == '\0') return false;
    return (*pattern == '?' || *pattern == *text) && programGlobMatches(pattern + 1, text + 1);
}

bool programAnyPatternMatches(std::string_view patterns, const std::string& name) {
    while (true) {
        const auto colon = patterns.find(':');
        const std::string one(patterns.substr(0, colon));
        if (!one.empty() && programGlobMatches(one.c_str(), name.c_str())) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

// Whether the command line's own filter (positive patterns, then '-' and
// negative ones) takes the test.
bool programFilterTakes(const std::string& filter, const std::string& name) {
    const auto dash = filter.find('-');
    const std::string_view all(filter);
    const auto positive = all.substr(0, dash);
    const auto negative = dash == std::string::npos ? std::string_view() : all.substr(dash + 1);
    const bool taken = positive.empty() || programAnyPatternMatches(positive, name);
    return taken && !programAnyPatternMatches(negative, name);
}

bool programEndsWithPath(std::string_view file, std::string_view relative) {
    if (file == relative) return true;
    return file.size() > relative.size() && file.substr(file.size() - relative.size()) == relative &&
           file[file.size() - relative.size() - 1] == '/';
}

std::vector<std::string_view> programSources(std::string_view program) {
    std::vector<std::string_view> sources;
    for (const char* const* p = varo::tree::kProgramSources; *p; p += 2) {
        if (program == p[0]) sources.emplace_back(p[1]);
    }
    return sources;
}

// The filter that runs exactly the area's tests the command line asked for.
std::string programFilter(const std::vector<std::string_view>& sources) {
    const std::string asked = GTEST_FLAG_GET(filter);
    std::string filter;
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const auto* info = suite->GetTestInfo(t);
            bool owned = false;
            for (const auto source : sources) owned = owned || programEndsWithPath(info->file(), source);
            const std::string name = std::string(suite->name()) + "." + info->name();
            if (!owned || !programFilterTakes(asked, name)) continue;
            if (!filter.empty()) filter += ':';
            filter += name;
        }
    }
    return filter.empty() ? "-*" : filter;
}

}  // namespace

int main(int argc, char** argv) {
    std::string program;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--test_program=", 15) == 0) {
            program = argv[i] + 15;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    ::testing::InitGoogleMock(&count, args.data());
    if (program.empty()) {
        const char* slash = std::strrchr(argv[0], '/');
        const std::string base = slash ? slash + 1 : argv[0];
        if (!programSources(base).empty()) program = base;
    }
    if (!program.empty()) {
        const auto sources = programSources(program);
        if (sources.empty()) {
            std::fprintf(stderr, "no test program %s in this program\n", program.c_str());
            return 2;
        }
        GTEST_FLAG_SET(filter, programFilter(sources));
    }
    return RUN_ALL_TESTS();
}
