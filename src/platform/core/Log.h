#pragma once
// Console logging. Lines are written exactly as given; tests capture them
// through a LogCapture. Secrets go through redact() before they reach a line.
#include <fmt/format.h>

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

void log(LogLevel level, std::string_view line);
inline void logDebug(std::string_view line) { log(LogLevel::Debug, line); }
inline void logInfo(std::string_view line) { log(LogLevel::Info, line); }
inline void logWarn(std::string_view line) { log(LogLevel::Warn, line); }
inline void logError(std::string_view line) { log(LogLevel::Error, line); }

template <class... Args>
void logf(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
    log(level, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logInfof(fmt::format_string<Args...> f, Args&&... args) {
    log(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logErrorf(fmt::format_string<Args...> f, Args&&... args) {
    log(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logWarnf(fmt::format_string<Args...> f, Args&&... args) {
    log(LogLevel::Warn, fmt::format(f, std::forward<Args>(args)...));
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
