// The --log file as the writer thread writes it: repeats counted, errors,
// flushes, exit and crashes writing what waits, and the file's access.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/LogFlush.h"

namespace {

std::filesystem::path freshPath(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto path = std::filesystem::temp_directory_path() /
                ("varo_log_" + std::string(test->name()) + "_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    return path;
}

std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

// Logs into its own file with the console off; the file is closed and
// removed at the end.
class LogFile : public ::testing::Test {
protected:
    LogFile() : path_(freshPath("log")) {
        plat::setConsoleLogging(false);
        EXPECT_TRUE(plat::logToFile(path_.string()));
    }
    ~LogFile() override {
        plat::logToFile("");
        plat::setConsoleLogging(true);
        std::filesystem::remove(path_);
    }
    std::vector<std::string> written() {
        plat::flushLog();
        return linesOf(path_);
    }
    std::filesystem::path path_;
};

TEST_F(LogFile, ALineThatComesAgainSoonIsCountedAndTheSinksGetEveryOne) {
    using Lines = std::vector<std::string>;
    // Each case's lines are its own, so that no case counts another's last.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> log;
        size_t logged;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"five, then another line",
         [](const std::string& a) {
             for (int i = 0; i < 5; ++i) plat::logInfo(a);
             plat::logInfo(a + " other");
         },
         6,
         {"A", "... (repeated 4 times)", "A other"}},
        {"again after the window",
         [](const std::string& a) {
             plat::logInfo(a);
             plat::detail::advanceLogClockForTests(2.5);
             plat::logInfo(a);
             plat::logInfo(a + " other");
         },
         3,
         {"A", "A", "A other"}},
        {"three, then again after the window",
         [](const std::string& a) {
             for (int i = 0; i < 3; ++i) plat::logInfo(a);
             plat::detail::advanceLogClockForTests(2.5);
             plat::logInfo(a);
             plat::logInfo(a + " other");
         },
         5,
         {"A", "... (repeated 2 times)", "A", "A other"}},
        {"the same text at another level",
         [](const std::string& a) {
             plat::logInfo(a);
             plat::logWarn(a);
             plat::logWarn(a + " other");
         },
         3,
         {"A", "A", "A other"}},
        {"a line between",
         [](const std::string& a) {
             plat::logInfo(a);
             plat::logInfo(a + " other");
             plat::logInfo(a);
         },
         3,
         {"A", "A other", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string a = std::string("line of ") + c.name;
        Lines expected;
        for (const std::string& line : c.expected)
            expected.push_back(line.rfind("A", 0) == 0 ? a + line.substr(1) : line);
        const size_t before = written().size();
        plat::LogCapture capture;
        c.log(a);
        // The sinks saw every line as it was logged, before any flush.
        EXPECT_EQ(capture.count(a), c.logged);
        EXPECT_EQ(capture.lines().size(), c.logged);
        const Lines all = written();
        EXPECT_EQ(Lines(all.begin() + long(before), all.end()), expected);
    }
}

TEST_F(LogFile, ACountIsWrittenOnceItsWindowHasPassed) {
    for (int i = 0; i < 3; ++i) plat::logInfo("quiet after three");
    // Within the window the count waits for what comes next.
    EXPECT_EQ(written(), (std::vector<std::string>{"quiet after three"}));
    plat::detail::advanceLogClockForTests(2.5);
    EXPECT_EQ(written(), (std::vector<std::string>{"quiet after three", "... (repeated 2 times)"}));
}

TEST_F(LogFile, AnErrorIsInTheFileWhenItsCallReturns) {
    plat::logInfo("the step before");
    plat::logError("error: the step failed");
    // No flush: the error line wrote what waited before it, in order.
    EXPECT_EQ(linesOf(path_), (std::vector<std::string>{"the step before", "error: the step failed"}));
}

TEST_F(LogFile, ManyLinesKeepTheirOrder) {
    std::vector<std::string> expected;
    for (int i = 0; i < 10000; ++i) {
        expected.push_back("line " + std::to_string(i));
        plat::logInfo(expected.back());
    }
    EXPECT_EQ(written(), expected);
}

// A line is heard while the console, the file or a sink takes it at its
// level: code that logs a line for each of many items asks first, and a
// run that reads no log (a fuzz target) makes none of them.
TEST_F(LogFile, ALineIsHeardWhileTheConsoleTheFileOrASinkTakesIt) {
    EXPECT_TRUE(plat::logHeard(plat::LogLevel::Debug));
    plat::setLogLevel(plat::LogLevel::Warn);
    EXPECT_FALSE(plat::logHeard(plat::LogLevel::Info));
    EXPECT_TRUE(plat::logHeard(plat::LogLevel::Warn));
    plat::setLogLevel(plat::LogLevel::Debug);
    plat::logToFile("");
    EXPECT_FALSE(plat::logHeard(plat::LogLevel::Error));
    {
        plat::LogCapture capture;
        EXPECT_TRUE(plat::logHeard(plat::LogLevel::Info));
    }
    EXPECT_FALSE(plat::logHeard(plat::LogLevel::Info));
    plat::setConsoleLogging(true);
    EXPECT_TRUE(plat::logHeard(plat::LogLevel::Info));
    plat::setConsoleLogging(false);
    EXPECT_TRUE(plat::logToFile(path_.string()));
    EXPECT_TRUE(plat::logHeard(plat::LogLevel::Info));
}

TEST(LogFileAccess, TheLogFileIsTheOwnersAlone) {
    const auto fresh = freshPath("fresh");
    const auto existing = freshPath("existing");
    { std::ofstream(existing) << "an earlier run\n"; }
    std::filesystem::permissions(existing, std::filesystem::perms(0644));
    plat::setConsoleLogging(false);
    for (const auto& path : {fresh, existing}) {
        SCOPED_TRACE(path.string());
        ASSERT_TRUE(plat::logToFile(path.string()));
        EXPECT_EQ(modeOf(path), 0600u);
        plat::logInfo("this run");
        plat::flushLog();
    }
    plat::logToFile("");
    plat::setConsoleLogging(true);
    // The earlier run's lines stay: the file is appended to.
    EXPECT_EQ(linesOf(existing), (std::vector<std::string>{"an earlier run", "this run"}));
    std::filesystem::remove(fresh);
    std::filesystem::remove(existing);
}

TEST(LogFileAccess, AFileThatCannotBeOpenedIsRefused) {
    EXPECT_FALSE(plat::logToFile((freshPath("none") / "no folder" / "log").string()));
}

// How a process ends after a line that still waits for the writer.
struct Ending {
    const char* name;
    std::function<void()> end;
    bool exits;  // with code 0; else by a signal
    std::vector<std::string> expected;
};

const Ending kEndings[] = {
    {"Exit", [] { std::exit(0); }, true, {"the last words"}},
    {"ExitAfterARepeat",
     [] {
         plat::logInfo("the last words");
         std::exit(0);
     },
     true,
     {"the last words", "... (repeated 1 times)"}},
    {"Abort", [] { std::abort(); }, false, {"the last words"}},
    {"SegmentationFault", [] { std::raise(SIGSEGV); }, false, {"the last words"}},
    {"TerminateRequest", [] { std::raise(SIGTERM); }, false, {"the last words"}},
};

class LogFileEnd : public ::testing::TestWithParam<Ending> {};

// The death test's child runs the test again from its start: the file's
// folder is handed to it through the environment, so both name one file.
std::filesystem::path endingPath(const Ending& e) {
    const char* dir = std::getenv("VARO_LOG_END_DIR");
    if (!dir) {
        const auto made = std::filesystem::temp_directory_path() / ("varo_log_end_" + std::to_string(::getpid()));
        ::setenv("VARO_LOG_END_DIR", made.c_str(), 1);
        dir = std::getenv("VARO_LOG_END_DIR");
    }
    std::filesystem::create_directories(dir);
    return std::filesystem::path(dir) / e.name;
}

TEST_P(LogFileEnd, WhatWaitsIsWrittenBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Ending& e = GetParam();
    const auto path = endingPath(e);
    std::filesystem::remove(path);
    auto logThenEnd = [&] {
        plat::setConsoleLogging(false);
        if (!plat::logToFile(path.string())) std::_Exit(3);
        plat::logInfo("the last words");
        e.end();
    };
    if (e.exits)
        EXPECT_EXIT(logThenEnd(), ::testing::ExitedWithCode(0), "");
    else
        EXPECT_DEATH(logThenEnd(), "");
    EXPECT_EQ(linesOf(path), e.expected);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path.parent_path(), ignored);  // once it is empty
}

INSTANTIATE_TEST_SUITE_P(Endings, LogFileEnd, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
