#include "platform/core/Log.h"
#include "platform/core/LogFlush.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

// How long a line may wait for the writer, and the window within which a
// line that comes again is counted instead of written.
constexpr auto kWriterPeriod = std::chrono::milliseconds(100);
constexpr auto kRepeatWindow = std::chrono::seconds(2);
// A queue this long wakes the writer at once, so that a burst does not pile up.
constexpr size_t kWakeAt = 4096;

struct Pending {
    LogLevel level;
    bool console;
    Clock::time_point at;
    std::string line;
};

// The console and the file are written by the writer thread, or by whoever
// flushes, under `io`; `mutex` guards only the queue and the settings, so a
// caller waits for no write.
struct LogState {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Pending> queue;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console = true;
    std::atomic<int> fileFd{-1};
    std::thread* writer = nullptr;
    // In a child of fork: the parent's writer, kept reachable (forkChild).
    std::thread* parentsWriter = nullptr;
    bool stopping = false;
    bool stopped = false;
    bool hurry = false;

    std::mutex io;
    // The last line written and how often it came again since (under io).
    bool haveLast = false;
    Pending last;
    Clock::time_point windowStart;
    size_t repeats = 0;
};

// Never destroyed: lines logged by other objects' destructors at exit still
// find it.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

std::atomic<int64_t> testClockOffsetNs{0};

Clock::time_point now() { return Clock::now() + std::chrono::nanoseconds(testClockOffsetNs.load()); }

void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= size_t(n);
    }
}

struct Batch {
    std::string out, err, file;
    void add(const Pending& p, std::string_view line, bool toFile) {
        if (p.console) {
            std::string& c = p.level == LogLevel::Error ? err : out;
            c.append(line);
            c.push_back('\n');
        }
        if (toFile) {
            file.append(line);
            file.push_back('\n');
        }
    }
};

std::string repeatedLine(size_t n) { return "... (repeated " + std::to_string(n) + " times)"; }

void closeRepeats(LogState& s, Batch& b, bool toFile) {
    if (s.repeats == 0) return;
    b.add(s.last, repeatedLine(s.repeats), toFile);
    s.repeats = 0;
}

// Under io.
void take(LogState& s, Pending& p, Batch& b, bool toFile) {
    if (s.haveLast && p.level == s.last.level && p.line == s.last.line && p.at - s.windowStart < kRepeatWindow) {
        ++s.repeats;
        s.last.console = p.console;
        return;
    }
    closeRepeats(s, b, toFile);
    b.add(p, p.line, toFile);
    s.windowStart = p.at;
    s.last = std::move(p);
    s.haveLast = true;
}

void emit(LogState& s, Batch& b) {
    if (!b.out.empty()) {
        std::fwrite(b.out.data(), 1, b.out.size(), stdout);
        std::fflush(stdout);
    }
    if (!b.err.empty()) {
        std::fwrite(b.err.data(), 1, b.err.size(), stderr);
        std::fflush(stderr);
    }
    const int fd = s.fileFd.load();
    if (fd >= 0 && !b.file.empty()) writeAll(fd, b.file.data(), b.file.size());
}

// Writes what waits. `final`: the count of a repeated line too (exit), else
// only once its window has passed.
void drain(LogState& s, bool final) {
    std::lock_guard io(s.io);
    std::vector<Pending> lines;
    {
        std::lock_guard lock(s.mutex);
        lines.swap(s.queue);
        s.hurry = false;
    }
    const bool toFile = s.fileFd.load() >= 0;
    Batch b;
    for (Pending& p : lines) take(s, p, b, toFile);
    if (final || (s.repeats > 0 && now() - s.windowStart >= kRepeatWindow)) closeRepeats(s, b, toFile);
    emit(s, b);
}

void writerLoop() {
    LogState& s = state();
    for (;;) {
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait_for(lock, kWriterPeriod, [&] { return s.stopping || s.hurry; });
            if (s.stopping) return;
        }
        drain(s, false);
    }
}

// A fatal signal: what waits is written with plain system calls (the queue
// taken if nobody holds it), then the signal's former handling goes on.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT};
struct sigaction formerActions[std::size(kFatalSignals)];
bool signalHandled[std::size(kFatalSignals)] = {};

void writeLineRaw(int fd, std::string_view line) {
    iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {const_cast<char*>("\n"), 1}};
    while (::writev(fd, parts, 2) < 0 && errno == EINTR) {}
}

void onFatalSignal(int sig, siginfo_t* info, void*) {
    LogState& s = state();
    bool locked = false;
    for (int i = 0; i < 1000 && !(locked = s.mutex.try_lock()); ++i) sched_yield();
    if (locked) {
        const int fd = s.fileFd.load();
        for (const Pending& p : s.queue) {
            if (p.console) writeLineRaw(p.level == LogLevel::Error ? STDERR_FILENO : STDOUT_FILENO, p.line);
            if (fd >= 0) writeLineRaw(fd, p.line);
        }
        s.queue.clear();
        // Later lines of the crash (a handler's own report) are written at once.
        s.stopped = true;
        s.mutex.unlock();
    }
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i] == sig && signalHandled[i]) sigaction(sig, &formerActions[i], nullptr);
    }
    // A fault comes again when the instruction is retried, now to the former
    // handling with its own details; a sent signal is sent again.
    const bool fault = info && info->si_code > 0 && sig != SIGABRT && sig != SIGTERM && sig != SIGINT;
    if (!fault) raise(sig);
}

void installSignalHandlers() {
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        const int sig = kFatalSignals[i];
        struct sigaction former {};
        if (sigaction(sig, nullptr, &former) != 0) continue;
        const bool custom = (former.sa_flags & SA_SIGINFO) || former.sa_handler != SIG_DFL;
        if (!(former.sa_flags & SA_SIGINFO) && former.sa_handler == SIG_IGN) continue;
        // Terminal requests that somebody else handles stay theirs.
        if ((sig == SIGTERM || sig == SIGINT) && custom) continue;
        struct sigaction mine {};
        mine.sa_sigaction = onFatalSignal;
        sigemptyset(&mine.sa_mask);
        mine.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER;
        if (sigaction(sig, &mine, &formerActions[i]) == 0) signalHandled[i] = true;
    }
}

void stopWriter() {
    LogState& s = state();
    std::thread* writer = nullptr;
    {
        std::lock_guard lock(s.mutex);
        writer = s.writer;
        s.writer = nullptr;
        s.stopping = true;
        s.stopped = true;
    }
    s.wake.notify_all();
    if (writer) writer->join();
    delete writer;
    drain(s, true);
}

// A child of fork has no writer: it writes its lines itself.
void forkPrepare() {
    state().io.lock();
    state().mutex.lock();
}
void forkParent() {
    state().mutex.unlock();
    state().io.unlock();
}
void forkChild() {
    LogState& s = state();
    // The parent's writer thread does not run in the child, which may not
    // join or free it; it stays reachable here, so a leak check at the
    // child's exit does not take it for a leak.
    s.parentsWriter = s.writer;
    s.writer = nullptr;
    s.stopped = true;
    s.mutex.unlock();
    s.io.unlock();
}

// Under mutex: whether a line reaches anybody.
void noteReaders(const LogState& s) {
    detail::logRead.store(s.console || s.fileFd.load() >= 0 || !s.sinks.empty(), std::memory_order_relaxed);
}

// Under mutex.
void startWriter(LogState& s) {
    s.writer = new std::thread(writerLoop);
    pthread_atfork(forkPrepare, forkParent, forkChild);
    std::atexit(stopWriter);
    installSignalHandlers();
}

}  // namespace

namespace detail {
std::atomic<LogLevel> logThreshold{kDefaultLogLevel};
std::atomic<bool> logRead{true};
void advanceLogClockForTests(double seconds) { testClockOffsetNs.fetch_add(int64_t(seconds * 1e9)); }
}  // namespace detail

void setLogLevel(LogLevel lowest) { detail::logThreshold.store(lowest, std::memory_order_relaxed); }

LogLevel logLevel() { return detail::logThreshold.load(std::memory_order_relaxed); }

void log(LogLevel level, std::string_view line) {
    if (!logEnabled(level)) return;
    auto& s = state();
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool writeNow = level == LogLevel::Error;
    bool final = false;
    {
        std::lock_guard lock(s.mutex);
        if (s.console || s.fileFd.load() >= 0) {
            s.queue.push_back({level, s.console, now(), std::string(line)});
            if (!s.writer && !s.stopped) startWriter(s);
            writeNow = writeNow || s.stopped;
            final = s.stopped;
            if (s.queue.size() >= kWakeAt && !s.hurry) {
                s.hurry = true;
                s.wake.notify_one();
            }
        } else {
            writeNow = false;
        }
        if (!s.sinks.empty()) sinks = s.sinks;
    }
    // An error is on the console and in the file before the caller goes on.
    if (writeNow) drain(s, final);
    for (auto& sink : sinks) sink->write(level, line);
}

void flushLog() { drain(state(), false); }

void addLogSink(std::shared_ptr<LogSink> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
    noteReaders(s);
}

void removeLogSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
    noteReaders(s);
}

void setConsoleLogging(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console = on;
    noteReaders(s);
}

bool logToFile(const std::string& path) {
    auto& s = state();
    if (path.empty()) {
        drain(s, true);
        std::lock_guard io(s.io);
        s.haveLast = false;
        const int former = s.fileFd.exchange(-1);
        if (former >= 0) ::close(former);
        std::lock_guard lock(s.mutex);
        noteReaders(s);
        return true;
    }
    // The log holds what the player did: the owner's alone, an existing
    // file narrowed too.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && (st.st_mode & 0077) != 0 && ::fchmod(fd, 0600) != 0)) {
        ::close(fd);
        return false;
    }
    // Lines logged before go where they were meant to; the new file starts
    // with no line to count again.
    drain(s, true);
    std::lock_guard io(s.io);
    s.haveLast = false;
    const int former = s.fileFd.exchange(fd);
    if (former >= 0) ::close(former);
    std::lock_guard lock(s.mutex);
    noteReaders(s);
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
