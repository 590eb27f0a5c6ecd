#pragma once
// The local game server for tests and demos: speaks the client's framing on
// loopback and answers from a scenario (docs/testserver.md). It holds no game
// rules. Its I/O runs on a thread of its own; every member is thread-safe.
#include "platform/core/RecordFwd.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using Record = plat::Record;

struct ReceivedCommand {
    uint32_t cmd = 0;
    uint32_t action = 0;
    int64_t target = 0;
    std::string body;
};

// What the server does to the connection of a chosen command: close it after
// the command's answer, close it without answering, or answer and then send a
// frame that breaks the framing (the peer must drop the stream).
enum class Fault { Drop, DropUnanswered, BrokenFrame };

// The server's own books of what it told the client (a session test checks
// the client's model against them): the store house's counts by object id
// (a library answer states an object's count, a use-or-add push moves it),
// the messages sent by (cmd, action), the mails the mailbox holds, and the
// commands received, answered and left unanswered.
struct Ledger {
    std::map<int64_t, int64_t> goods;
    // The objects of the planted doubled push (doubleNextCredit), once sent.
    std::set<int64_t> doubled;
    std::map<std::pair<uint32_t, uint32_t>, uint64_t> sent;
    size_t mails = 0;
    // The mails the mailbox holds as (id, type), by id.
    std::vector<std::pair<int64_t, int64_t>> mailList;
    // The ids of the planted doubled mails (doubleNextMail), once sent.
    std::set<int64_t> doubledMails;
    uint64_t received = 0;
    uint64_t answered = 0;
    uint64_t unanswered = 0;
};

struct TestServerOptions {
    // Where relative descriptor set names are read (default: the build's res/pb).
    std::string pbDir;
    // The command table for names in scenarios (default: res/globalcmd.json).
    std::string commandTable;
    // With a kingdom map: after a connection's first map request is
    // answered, this many map updates are pushed to it, each at least
    // largeMapBodyBytes long (blocks around the asked point with marches),
    // to measure the client holding large bodies (testserver
    // --large-map-bodies).
    size_t largeMapBodies = 0;
    size_t largeMapBodyBytes = size_t(1) << 20;
};

class TestServer {
public:
    // Throws std::runtime_error naming the fault when the scenario, one of
    // its descriptor sets or the command table is bad.
    explicit TestServer(const Record& scenario, const TestServerOptions& options = {});
    // A scenario checked and parsed once, to start many servers over it (a
    // test's cases): the parse of a large one is most of a server's start.
    // Throws as the constructor does; its command table is the options'.
    struct Parsed;
    static std::shared_ptr<const Parsed> parse(const Record& scenario, const TestServerOptions& options = {});
    explicit TestServer(std::shared_ptr<const Parsed> scenario, const TestServerOptions& options = {});
    static std::unique_ptr<TestServer> fromFile(const std::string& path, const TestServerOptions& options = {});
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Listens on 127.0.0.1; port 0 takes any free port. Returns the port.
    uint16_t start(uint16_t port = 0);
    uint16_t port() const;
    // Stops accepting (a connect is then refused); the port is kept.
    void stopListening();
    // Listens on the same port again.
    void resumeListening();

    // Closes every open connection.
    void dropConnections();
    // Sends one message in the scenario's message form to every connection,
    // `times` times in a row.
    void pushToAll(const Record& message, size_t times = 1);
    // The `nth` command from now on (1: the next one) meets `fault`. Faults
    // of the scenario ("faults", "dropAfterCommands") count from the start.
    void injectFault(uint64_t nth, Fault fault);
    // Commands received since the start.
    uint64_t commandsSeen() const;
    // Forgets the commands received so far (long runs).
    void clearReceived();

    size_t openConnections() const;
    size_t acceptedConnections() const;
    std::vector<ReceivedCommand> received() const;
    // The commands that no rule answered (none for their pair, or none whose
    // `when` held), in arrival order; forgotten with the received ones.
    std::vector<ReceivedCommand> unanswered() const;
    // Waits until at least `count` commands (or accepted connections) have
    // arrived since the start; false on time-out.
    bool waitForReceived(size_t count, std::chrono::milliseconds timeout) const;
    bool waitForAccepted(size_t count, std::chrono::milliseconds timeout) const;
    // Waits until at least `count` commands have been answered (their
    // replies written, or found to have none) since the start.
    bool waitForAnswered(size_t count, std::chrono::milliseconds timeout) const;

    // The books since the start.
    Ledger ledger() const;
    // A planted fault for the tests of a ledger check: the next use-or-add
    // push of the store house goes out twice and is booked once.
    void doubleNextCredit();
    // Another: the next new-mail push goes out again with each mail under a
    // new id (kDoubledMailOffset above its own), which the mailbox does not
    // hold, as a server that wrote a mail twice would send it.
    static constexpr int64_t kDoubledMailOffset = 1000000000;
    void doubleNextMail();

    // Goods credited to `player` (object id and count, the instance 0), as
    // a purchase server credits them: kept, so that every later store-house
    // library answer to that player that lists one of the objects states
    // its count with the credits in (what a login after a drop is told),
    // and told by `pushes`, sent to every connection in the same step. With
    // `lost` the pushes are booked as sent and never leave, as a drop loses
    // what is in flight; the drop that goes with it is the test's
    // (dropConnections), at a moment it chooses.
    void credit(int64_t player, const std::vector<std::pair<int64_t, int64_t>>& goods,
                const std::vector<Record>& pushes, bool lost = false);

    // The clock of the kingdom map's marches (seconds; the system clock
    // until set). A march that has ended by then is pushed as a map update.
    void setWorldClock(int64_t seconds);

    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A scenario file as one document: the files and folders named in its
// "include" list (below its own folder) add their rules, messages, routes,
// descriptor sets and state. Throws std::runtime_error naming the fault.
Record readScenario(const std::string& path);

}  // namespace testserver
