#pragma once
// Console logging. Lines are written exactly as given; tests capture them
// through a LogCapture. Secrets go through redact() before they reach a line.
// Lines below the level threshold are dropped before they are formatted.
#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogLevel { Debug, Info, Warn, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

// A player build keeps debug lines (request records with players' names
// and texts among them) out of its log; a developer build shows them.
#ifdef VARO_RELEASE_BUILD
inline constexpr LogLevel kDefaultLogLevel = LogLevel::Info;
#else
inline constexpr LogLevel kDefaultLogLevel = LogLevel::Debug;
#endif

namespace detail {
extern std::atomic<LogLevel> logThreshold;
extern std::atomic<bool> logRead;
}  // namespace detail
// Lines of a lower level than this are dropped (Debug: every line).
void setLogLevel(LogLevel lowest);
LogLevel logLevel();
inline bool logEnabled(LogLevel level) { return level >= detail::logThreshold.load(std::memory_order_relaxed); }
// Whether a line of `level` reaches anybody now: the console, the file or a
// sink. Code that logs a line for each of many items asks it first, so that
// a run that reads no log (a fuzz target) does not make the lines.
inline bool logHeard(LogLevel level) { return logEnabled(level) && detail::logRead.load(std::memory_order_relaxed); }

void log(LogLevel level, std::string_view line);
inline void logDebug(std::string_view line) { log(LogLevel::Debug, line); }
inline void logInfo(std::string_view line) { log(LogLevel::Info, line); }
inline void logWarn(std::string_view line) { log(LogLevel::Warn, line); }
inline void logError(std::string_view line) { log(LogLevel::Error, line); }

// The formatting forms format only when the level is on.
template <class... Args>
void logf(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
    if (logEnabled(level)) log(level, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logDebugf(fmt::format_string<Args...> f, Args&&... args) {
    logf(LogLevel::Debug, f, std::forward<Args>(args)...);
}
template <class... Args>
void logInfof(fmt::format_string<Args...> f, Args&&... args) {
    logf(LogLevel::Info, f, std::forward<Args>(args)...);
}
template <class... Args>
void logWarnf(fmt::format_string<Args...> f, Args&&... args) {
    logf(LogLevel::Warn, f, std::forward<Args>(args)...);
}
template <class... Args>
void logErrorf(fmt::format_string<Args...> f, Args&&... args) {
    logf(LogLevel::Error, f, std::forward<Args>(args)...);
}

// Sinks beside the console. The console sink is on unless turned off.
void addLogSink(std::shared_ptr<LogSink> sink);
void removeLogSink(const std::shared_ptr<LogSink>& sink);
void setConsoleLogging(bool on);
// Append every line to a file as well (the client's --log option).
bool logToFile(const std::string& path);

// What a secret looks like in a log line: never its value.
std::string redact(std::string_view secret);

// Captures every line logged while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace plat
