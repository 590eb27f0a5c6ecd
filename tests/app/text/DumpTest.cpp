/*
 * Pins down how plat::Record values are turned into readable text: a compact table form, an
 * indented dump that can also reach a native alert, and a framed dump in the log. The developer
 * flag and the alert callback are set through free functions and outlast a single call, so the
 * alert tests set the flag they need first and remove their callback before they end. Log output
 * is read through a LogCapture created ahead of the call under test.
 */
#include <gtest/gtest.h>

#include "app/util/functionCommon/Dump.h"
#include "platform/core/Log.h"

namespace varo {
namespace fc = functionCommon;
namespace {

TEST(TableText, KeysListsAndTexts) {
    EXPECT_EQ(fc::printTable(plat::Record::parse(R"({"a": 1, "b": "x", "c": {"d": true}})")),
              "{a = 1,b = \"x\",c = {d = true,},}");
    // List elements carry no index and each stands on its own line, while keyed members run on
    // without line breaks. Both forms keep a comma after the last element.
    EXPECT_EQ(fc::printTable(plat::Record::parse(R"([1, "two", 2.5])")), "{\n1,\n\"two\",\n2.5,}");
    EXPECT_EQ(fc::printTable(plat::Record::object()), "{}");
}

TEST(DumpAlert, NestedSortedAndLimited) {
    fc::setDeveloperBuild(true);
    std::string title, shown, button;
    fc::setNativeAlert([&](const std::string& t, const std::string& text, const std::string& b) {
        title = t;
        shown = text;
        button = b;
    });
    plat::LogCapture log;
    const plat::Record value = plat::Record::parse(R"({"zz": 1, "a": "x", "deep": {"l2": {"l3": {"l4": 1}}}})");
    std::string text = fc::createDumpStr(value, "cfg");
    // Keys are sorted and padded to the longest key of their own level, so "a" and "zz" line up
    // with "deep". The outer table, deep and l2 are opened; l3 would be the fourth level and is
    // cut to a marker.
    EXPECT_EQ(text,
              "- cfg = {\n"
              "-     a    = \"x\"\n"
              "-     deep = {\n"
              "-         l2 = {\n"
              "-             l3 = *MAX NESTING*\n"
              "-         }\n"
              "-     }\n"
              "-     zz   = 1\n"
              "- }\n");
    EXPECT_EQ(shown, text);
    EXPECT_EQ(title, "打印数据");
    EXPECT_EQ(button, "确定");
    EXPECT_TRUE(log.contains("dump from: "));
    EXPECT_TRUE(log.contains("DumpTest.cpp:"));
    // The callback holds references to this test's local strings, so it has to be removed before
    // they go out of scope.
    fc::setNativeAlert({});
    EXPECT_EQ(fc::createDumpStr(plat::Record(5)), "- <var> = 5\n");
    fc::setDeveloperBuild(false);
}

// A player's build never puts a developer's dump in front of the player.
TEST(DumpAlert, OnlyADeveloperBuildShowsTheAlert) {
    fc::setDeveloperBuild(false);
    bool shown = false;
    fc::setNativeAlert([&](const std::string&, const std::string&, const std::string&) { shown = true; });
    plat::LogCapture log;
    EXPECT_EQ(fc::createDumpStr(plat::Record(5), "five"), "- five = 5\n");
    EXPECT_FALSE(shown);
    EXPECT_TRUE(log.contains("- five = 5"));
    fc::setNativeAlert({});
}

TEST(PrintParam, FramedDump) {
    plat::LogCapture log;
    printParam(plat::Record::parse(R"({"id": 3})"), "bad call");
    auto lines = log.lines();
    // An ASSERT, because the indexing and back() below would be undefined on a log that is too
    // short.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), std::string(40, '-'));
    EXPECT_EQ(lines[1], "bad call");
    EXPECT_TRUE(log.contains("- param = {"));
    EXPECT_TRUE(log.contains("-     id = 3"));
    EXPECT_EQ(lines.back(), std::string(40, '-'));
    log.clear();
    printParam(std::nullopt);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{std::string(40, '-'), "the param is nil", std::string(40, '-')}));
}

}  // namespace
}  // namespace varo
