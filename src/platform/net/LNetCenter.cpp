/*
 * Runs a command connection on its own I/O thread and hands received commands to the game thread
 * through a bounded queue. Game-thread calls change the state under a mutex at once and post the
 * socket work to the I/O thread. Each connect or close raises a generation number; work that
 * carries an older number is ignored, so a late callback cannot alter a newer connection. A
 * connection starts as an Attempt that goes through its hosts in turn, and becomes a
 * FramedConnection once one answers.
 */
#include "platform/net/LNetCenter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/detail/FramedConnection.h"

namespace plat {

namespace {

// One connection attempt: the addresses to try in turn, with a time-out each.
struct Attempt {
    Attempt(asio::io_context& io, uint64_t gen, std::vector<std::string> hosts, int port)
        : generation(gen), hosts(std::move(hosts)), port(port), resolver(io), socket(io), timer(io) {}

    // Pending operations then finish with an error. Their handlers hold a shared pointer to the
    // attempt, so it outlives this call until the last of them is gone.
    void cancel() {
        asio::error_code ec;
        resolver.cancel();
        socket.close(ec);
        timer.cancel();
    }

    uint64_t generation;
    std::vector<std::string> hosts;
    int port;
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
};

}  // namespace

struct LNetCenter::Impl {
    explicit Impl(NetCenterOptions opts) : options(opts), work(io.get_executor()) {
        // Started in the constructor body, when all members, the mutex and condition variable
        // included, are already built.
        thread = std::thread([this] { io.run(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            // Makes the callbacks that still run before the thread ends count as outdated.
            ++generation;
        }
        work.reset();
        // run() returns without working off the queued handlers. The join must come before the
        // members go, since handlers use this object through a plain pointer.
        io.stop();
        if (thread.joinable()) thread.join();
        closeCurrent();  // the I/O thread has ended: safe here
    }

    // ---- game thread ----
    uint64_t beginAttempt() {
        std::lock_guard lock(mutex);
        state = SOCKETCONNECTING;
        dropWaiting("a new connection starts");
        // Incremented before it is returned, so no attempt ever has generation 0; sendCmdP uses 0
        // for "not connected".
        return ++generation;
    }

    bool endSocket() {
        std::lock_guard lock(mutex);
        // Raised in every state, so an attempt or connection whose socket is not closed yet can no
        // longer queue commands or change the state.
        ++generation;
        dropWaiting("the connection is closed");
        if (state != SOCKETCONNECTED && state != SOCKETCONNECTING) return false;
        state = SOCKETDISCONNECTED;
        return true;
    }

    // The commands of an ended connection are never handed out (mutex held).
    void dropWaiting(const char* why) {
        if (received.empty()) return;
        logInfof("LNetCenter: {} commands of the ended connection dropped: {}", received.size(), why);
        received.clear();
        queuedBytes = 0;
    }

    // ---- I/O thread ----
    bool setStateIf(uint64_t gen, int newState) {
        std::lock_guard lock(mutex);
        // The check and the change share one lock, so a close() on the game thread cannot fall
        // between them and be overwritten.
        if (gen != generation) return false;
        state = newState;
        noteEvent();
        return true;
    }

    std::shared_ptr<const ReceiveHook> receiveHook() {
        std::lock_guard lock(mutex);
        return hook;
    }

    // False when the queue is over its bound: the caller drops the connection.
    bool pushReceived(uint64_t gen, CommandMessage&& message) {
        std::lock_guard lock(mutex);
        // An outdated message is discarded, but reported as accepted: the queue is not full, so
        // there is no flood to act on.
        if (gen != generation) return true;
        // With a bound of 1000 bytes and 900 waiting, a body of 100 is still accepted and one of
        // 101 is refused.
        if (received.size() >= options.maxQueuedCommands ||
            queuedBytes + message.body().size() > options.maxQueuedBytes) {
            logErrorf(
                "LNetCenter: the receive queue holds {} commands ({} bytes), over its bound; the connection is dropped",
                received.size(), queuedBytes);
            return false;
        }
        queuedBytes += message.body().size();
        received.push_back(std::make_shared<CommandMessage>(std::move(message)));
        noteEvent();
        return true;
    }

    // Called from inside the connection's own read: it stops delivering.
    void dropFlooding(uint64_t gen) {
        if (conn && connGeneration == gen) {
            conn->close();
            conn.reset();
        }
        // Commands already queued stay available; they are dropped only by the next close() or
        // connectHost().
        setStateIf(gen, SOCKETWILLDISCONNECT);
    }

    // The queue gave up `message` (mutex held).
    void taken(const CommandMessage& message) { queuedBytes -= std::min(queuedBytes, message.body().size()); }

    void noteEvent() {  // mutex held
        ++ioEvents;
        cv.notify_all();
    }

    bool isCurrent(const std::shared_ptr<Attempt>& a) {
        std::lock_guard lock(mutex);
        // The pointer tells a replaced attempt apart; the generation also catches a close() whose
        // posted closeCurrent has not run yet.
        return a == attempt && a->generation == generation;
    }

    void closeCurrent() {
        if (conn) conn->close();
        conn.reset();
        if (attempt) attempt->cancel();
        attempt.reset();
    }

    void startAttempt(uint64_t gen, std::vector<std::string> hosts, int port) {
        closeCurrent();
        auto a = std::make_shared<Attempt>(io, gen, std::move(hosts), port);
        {
            std::lock_guard lock(mutex);
            attempt = a;
        }
        if (port <= 0 || port > 65535) {
            logErrorf("LNetCenter: port {} is not a valid port", port);
            failAttempt(a);
            return;
        }
        tryHost(a, 0);
    }

    // Tries one host and, on failure, calls itself with the next index; past the last host the
    // whole attempt fails. With two hosts the indexes run 0, 1, and 2 ends it.
    void tryHost(const std::shared_ptr<Attempt>& a, size_t index) {
        if (index >= a->hosts.size()) {
            failAttempt(a);
            return;
        }
        const std::string host = a->hosts[index];
        // One time limit covers resolving and connecting together, and starts afresh for each
        // host.
        a->timer.expires_after(options.connectTimeout);
        a->timer.async_wait([a](const asio::error_code& ec) {
            if (ec) return;  // cancelled: the step finished in time
            asio::error_code ignored;
            // Aborts whichever step is pending; its handler then gets an error and moves on to the
            // next host.
            a->resolver.cancel();
            a->socket.close(ignored);
        });
        a->resolver.async_resolve(
            host, std::to_string(a->port),
            [this, a, index, host](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
                // A cancelled attempt also ends up here with an error. Without this check it would
                // go on to its next host.
                if (!isCurrent(a)) return;
                if (ec) {
                    logErrorf("LNetCenter: cannot resolve {}: {}", host, ec.message());
                    a->timer.cancel();
                    tryHost(a, index + 1);
                    return;
                }
                // Tries the resolved addresses one after another until one accepts, all within the
                // same time limit.
                asio::async_connect(
                    a->socket, results,
                    [this, a, index, host](const asio::error_code& cec, const asio::ip::tcp::endpoint&) {
                        a->timer.cancel();
                        if (!isCurrent(a)) return;
                        if (cec) {
                            logErrorf("LNetCenter: connect to {}:{} failed: {}", host, a->port, cec.message());
                            tryHost(a, index + 1);
                            return;
                        }
                        established(a);
                    });
            });
    }

    void failAttempt(const std::shared_ptr<Attempt>& a) {
        {
            std::lock_guard lock(mutex);
            if (attempt == a) attempt.reset();
        }
        // Has no effect when a newer connect or a close has already raised the generation.
        setStateIf(a->generation, SOCKETDISCONNECTED);
    }

    void established(const std::shared_ptr<Attempt>& a) {
        const uint64_t gen = a->generation;
        detail::FramedConnection::Handlers handlers;
        handlers.onMessage = [this, gen](CommandMessage&& m) {
            // The hook runs on the I/O thread before the message is queued, so it can attach a
            // read-ahead value before the game thread sees the message. The mutex is not held
            // meanwhile, and the shared pointer keeps the hook alive if it is replaced during the
            // call.
            if (std::shared_ptr<const ReceiveHook> hook = receiveHook()) (*hook)(m);
            if (!pushReceived(gen, std::move(m))) dropFlooding(gen);
        };
        handlers.onLost = [this, gen](const std::string& reason) {
            logErrorf("LNetCenter: connection lost: {}", reason);
            setStateIf(gen, SOCKETWILLDISCONNECT);
        };
        auto c = std::make_shared<detail::FramedConnection>(std::move(a->socket), options.maxFrameBytes,
                                                            std::move(handlers));
        {
            std::lock_guard lock(mutex);
            attempt.reset();
        }
        // The game thread may have closed or reconnected since the last isCurrent check; the new
        // socket is then closed unused.
        if (!setStateIf(gen, SOCKETCONNECTED)) {
            c->close();
            return;
        }
        logInfof("LNetCenter: connected to {}", c->peer());
        // Set before start(), so that dropFlooding finds the connection when the first messages
        // arrive.
        conn = c;
        connGeneration = gen;
        c->start();
    }

    void sendOnIoThread(uint64_t gen, std::string frame) {
        // A frame posted for an earlier connection is dropped here instead of going out on the
        // next one.
        if (conn && connGeneration == gen) conn->send(std::move(frame));
    }

    NetCenterOptions options;
    std::shared_ptr<const ReceiveHook> hook;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable cv;
    // Guarded by the mutex; it only rises, and the current connection or attempt is the one that
    // carries its value.
    uint64_t generation = 0;
    int state = SOCKETUNDEFINED;
    std::deque<std::shared_ptr<CommandMessage>> received;
    size_t queuedBytes = 0;  // the bodies waiting in `received`
    uint64_t ioEvents = 0;
    // The value of ioEvents at the end of the last waitForEvents.
    uint64_t seenEvents = 0;
    std::shared_ptr<Attempt> attempt;  // written on the I/O thread, compared under the mutex

    // I/O thread only
    std::shared_ptr<detail::FramedConnection> conn;
    uint64_t connGeneration = 0;
};

LNetCenter::LNetCenter(NetCenterOptions options) : impl_(std::make_unique<Impl>(options)) {}

LNetCenter::~LNetCenter() = default;

void LNetCenter::connectHost(const std::string& host, int port, const std::string& iphost) {
    std::vector<std::string> hosts{host};
    // The second address is a fallback, left out when empty or equal to the first, so the same
    // host is not tried twice.
    if (!iphost.empty() && iphost != host) hosts.push_back(iphost);
    const uint64_t gen = impl_->beginAttempt();
    logInfof("LNetCenter: connecting to {}:{}", host, port);
    // The state is already SOCKETCONNECTING when this call returns; the result shows up later
    // through getState().
    asio::post(impl_->io, [impl = impl_.get(), gen, hosts, port] { impl->startAttempt(gen, hosts, port); });
}

void LNetCenter::close() {
    impl_->endSocket();
    asio::post(impl_->io, [impl = impl_.get()] { impl->closeCurrent(); });
}

int LNetCenter::getState() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->state;
}

void LNetCenter::sendCmdP(const CommandMessage& message) {
    if (kFrameHeaderBytes + message.body().size() > impl_->options.maxFrameBytes) {
        // The server would refuse it and close the connection.
        logErrorf("LNetCenter: command cmd={:x}, action={:x} of {} bytes is over the frame limit, dropped",
                  message.Cmd(), message.Action(), message.body().size());
        return;
    }
    std::string frame = encodeFrame(message);
    // State and generation are read under one lock, so the frame is tied to the connection that
    // was up at that moment.
    uint64_t gen;
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->state != SOCKETCONNECTED) {
            gen = 0;
        } else {
            gen = impl_->generation;
        }
    }
    if (gen == 0) {
        logErrorf("LNetCenter: not connected, command cmd={:x}, action={:x} dropped", message.Cmd(), message.Action());
        return;
    }
    asio::post(impl_->io, [impl = impl_.get(), gen, frame = std::move(frame)]() mutable {
        impl->sendOnIoThread(gen, std::move(frame));
    });
}

size_t LNetCenter::getAvailableCmdCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received.size();
}

std::shared_ptr<CommandMessage> LNetCenter::getNextCmd() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->received.empty()) return nullptr;
    auto m = std::move(impl_->received.front());
    impl_->received.pop_front();
    impl_->taken(*m);
    return m;
}

void LNetCenter::setReceiveHook(ReceiveHook hook) {
    std::lock_guard lock(impl_->mutex);
    // An empty hook is stored as null, which receiveHook's caller tests. A call of the old hook
    // may still be running on the I/O thread when this returns.
    impl_->hook = hook ? std::make_shared<const ReceiveHook>(std::move(hook)) : nullptr;
}

std::vector<std::shared_ptr<CommandMessage>> LNetCenter::takeAvailableCmds() {
    std::vector<std::shared_ptr<CommandMessage>> taken;
    std::lock_guard lock(impl_->mutex);
    if (impl_->received.empty()) return taken;
    // Moves the pointers, not the messages, and keeps the order of arrival.
    taken.assign(std::make_move_iterator(impl_->received.begin()), std::make_move_iterator(impl_->received.end()));
    impl_->received.clear();
    impl_->queuedBytes = 0;
    return taken;
}

bool LNetCenter::waitForEvents(std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl_->mutex);
    // Comparing counters also catches events that came before this call. With ioEvents at 5 and
    // seenEvents at 3 it returns true at once; the next call then waits for a sixth event or the
    // time-out.
    impl_->cv.wait_for(lock, timeout, [&] { return impl_->ioEvents != impl_->seenEvents; });
    const bool had = impl_->ioEvents != impl_->seenEvents;
    impl_->seenEvents = impl_->ioEvents;
    return had;
}

LNetCenter& sharedLNetCenter() {
    // Built on the first call, which also starts its I/O thread; the destructor at program exit
    // joins it.
    static LNetCenter center;
    return center;
}

}  // namespace plat
