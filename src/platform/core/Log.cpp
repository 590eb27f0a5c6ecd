#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace plat {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console = true;
    std::unique_ptr<std::ofstream> file;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

namespace detail {
std::atomic<LogLevel> logThreshold{kDefaultLogLevel};
}

void setLogLevel(LogLevel lowest) { detail::logThreshold.store(lowest, std::memory_order_relaxed); }

LogLevel logLevel() { return detail::logThreshold.load(std::memory_order_relaxed); }

void log(LogLevel level, std::string_view line) {
    if (!logEnabled(level)) return;
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        if (s.console) {
            std::FILE* out = level == LogLevel::Error ? stderr : stdout;
            std::fwrite(line.data(), 1, line.size(), out);
            std::fputc('\n', out);
            std::fflush(out);
        }
        if (s.file) {
            *s.file << line << '\n';
            s.file->flush();
        }
        sinks = s.sinks;
    }
    for (auto& sink : sinks) sink->write(level, line);
}

void addLogSink(std::shared_ptr<LogSink> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void removeLogSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void setConsoleLogging(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

bool logToFile(const std::string& path) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*f) return false;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.file = std::move(f);
    return true;
}

std::string redact(std::string_view secret) {
    return secret.empty() ? std::string("<empty>") : std::string("<redacted>");
}

class LogCapture::Sink : public LogSink {
public:
    void write(LogLevel, std::string_view line) override {
        std::lock_guard lock(mutex);
        lines.emplace_back(line);
    }
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { addLogSink(sink_); }
LogCapture::~LogCapture() { removeLogSink(sink_); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->lines;
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(std::string_view fragment) const {
    std::lock_guard lock(sink_->mutex);
    return std::count_if(sink_->lines.begin(), sink_->lines.end(),
                         [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void LogCapture::clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace plat
