// Lines below the level and checks that hold cost no formatting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace {

// Counts how often it is formatted.
struct Counted {
    // A pointer, so that copies of the value all count into the test's own int.
    int* formats;
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    // Counts first and then prints the count, so the text tells which formatting it was: the first
    // gives 1, the next 2. The member is const, but the int it points to is not.
    auto format(const Counted& c, fmt::format_context& ctx) const {
        return fmt::formatter<int>::format(++*c.formats, ctx);
    }
};

namespace {

class LogLevelTest : public ::testing::Test {
protected:
    // The level outlives the test: left at Warn, it would fail the test that expects Debug as the
    // default.
    ~LogLevelTest() override { plat::setLogLevel(plat::LogLevel::Debug); }
    plat::LogCapture log;
    int formats = 0;
};

TEST_F(LogLevelTest, LinesBelowTheLevelAreNeitherFormattedNorWritten) {
    plat::setLogLevel(plat::LogLevel::Warn);
    EXPECT_FALSE(plat::logEnabled(plat::LogLevel::Info));
    plat::logInfof("info {}", Counted{&formats});
    plat::logDebugf("debug {}", Counted{&formats});
    plat::logInfo("plain info");
    EXPECT_EQ(formats, 0);
    plat::logWarnf("warn {}", Counted{&formats});
    plat::logErrorf("error {}", Counted{&formats});
    EXPECT_EQ(formats, 2);
    // The numbers show that the info and debug lines were skipped: had they been formatted, warn
    // would not read 1.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"warn 1", "error 2"}));
}

TEST_F(LogLevelTest, EveryLineIsWrittenByDefault) {
    EXPECT_EQ(plat::logLevel(), plat::LogLevel::Debug);
    plat::logDebugf("debug {}", Counted{&formats});
    plat::logInfo("info");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"debug 1", "info"}));
}

TEST(CheckTest, TheMessageIsBuiltOnlyWhenTheCheckFails) {
    int formats = 0, built = 0;
    auto build = [&] {
        ++built;
        return std::string("built message");
    };
    plat::check(true, "literal");
    plat::check(true, "value {}", Counted{&formats});
    plat::check(true, build);
    EXPECT_EQ(formats, 0);
    EXPECT_EQ(built, 0);

    struct Case {
        const char* name;
        std::function<void()> failing;
        std::string message;
    };
    // The cases share the counters with the passing checks above: "value 1" comes out only if
    // those formatted nothing.
    const std::vector<Case> cases = {
        {"literal", [] { plat::check(false, "a literal message"); }, "a literal message"},
        {"format", [&] { plat::check(false, "value {} of \"{}\"", Counted{&formats}, "x"); }, "value 1 of \"x\""},
        {"callable", [&] { plat::check(false, build); }, "built message"},
    };
    plat::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.failing();
            // Reached only when the check returns instead of throwing.
            ADD_FAILURE() << "no assertion";
        } catch (const plat::AssertionFailure& e) {
            EXPECT_EQ(e.what(), c.message);
            // A failed check logs its message as well as throwing it.
            EXPECT_TRUE(log.contains(c.message));
        }
    }
    // One formatting and one build, both from the failing cases.
    EXPECT_EQ(formats, 1);
    EXPECT_EQ(built, 1);
}

}  // namespace
