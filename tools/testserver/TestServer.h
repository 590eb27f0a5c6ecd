#pragma once
// The local game server for tests and demos: speaks the client's framing on
// loopback and answers from a scenario (docs/testserver.md). It holds no game
// rules. Its I/O runs on a thread of its own; every member is thread-safe.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testserver {

using Record = nlohmann::json;

struct ReceivedCommand {
    uint32_t cmd = 0;
    uint32_t action = 0;
    int64_t target = 0;
    std::string body;
};

struct TestServerOptions {
    // Where relative descriptor set names are read (default: the build's res/pb).
    std::string pbDir;
    // The command table for names in scenarios (default: res/globalcmd.json).
    std::string commandTable;
};

class TestServer {
public:
    // Throws std::runtime_error naming the fault when the scenario, one of
    // its descriptor sets or the command table is bad.
    explicit TestServer(const Record& scenario, const TestServerOptions& options = {});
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
    // Sends one message in the scenario's message form to every connection.
    void pushToAll(const Record& message);

    size_t openConnections() const;
    size_t acceptedConnections() const;
    std::vector<ReceivedCommand> received() const;
    // Waits until at least `count` commands (or accepted connections) have
    // arrived since the start; false on time-out.
    bool waitForReceived(size_t count, std::chrono::milliseconds timeout) const;
    bool waitForAccepted(size_t count, std::chrono::milliseconds timeout) const;

    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testserver
