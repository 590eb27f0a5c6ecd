#pragma once
// The native network centre: the one TCP connection to the game server.
// Its I/O runs on a thread of its own; received commands wait in a queue
// that the game thread drains, and the socket state is read by polling.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/CommandMessage.h"

namespace plat {

// Socket states as the centre reports them. A failed attempt and a socket
// closed by close() show SOCKETDISCONNECTED; a working connection that the
// peer or an error ended shows SOCKETWILLDISCONNECT. SOCKETCONNECTING is one
// of the other states that the connection ignores.
enum SocketState : int {
    SOCKETUNDEFINED = 0,
    SOCKETCONNECTED = 1,
    SOCKETDISCONNECTED = 2,
    SOCKETWILLDISCONNECT = 3,
    SOCKETCONNECTING = 4,
};

struct NetCenterOptions {
    size_t maxFrameBytes = 4 * 1024 * 1024;
    std::chrono::milliseconds connectTimeout{10000};
    // The receive queue's bound: a peer that sends faster than the game
    // drains (more commands, or more bytes, waiting than this) has its
    // connection dropped with a log line, which the connection then treats
    // as any other drop.
    size_t maxQueuedCommands = 20000;
    size_t maxQueuedBytes = 32 * 1024 * 1024;
};

class LNetCenter {
public:
    explicit LNetCenter(NetCenterOptions options = {});
    ~LNetCenter();
    LNetCenter(const LNetCenter&) = delete;
    LNetCenter& operator=(const LNetCenter&) = delete;

    // Starts an attempt and returns at once; the state is SOCKETCONNECTING
    // until the I/O thread reports the outcome, which on loopback can be
    // before the caller looks. The alternative address is tried when the
    // first one fails. A connection still open is closed first. Commands
    // still waiting from an earlier connection are dropped: they belong to a
    // session that has ended.
    void connectHost(const std::string& host, int port, const std::string& iphost);
    // Closes the socket and drops the commands still waiting.
    void close();
    int getState() const;

    // Takes the message's content during the call; dropped with a log line
    // while no connection is up.
    void sendCmdP(const CommandMessage& message);

    // Runs on the I/O thread for every whole command before it is queued,
    // so that work too long for a frame (decoding a large body) is done
    // there; empty: none. Set before connecting.
    using ReceiveHook = std::function<void(CommandMessage& message)>;
    void setReceiveHook(ReceiveHook hook);

    size_t getAvailableCmdCount() const;
    // The oldest waiting command, or null when none waits.
    std::shared_ptr<CommandMessage> getNextCmd();
    // Every waiting command, oldest first, taken under one lock (the
    // per-frame drain); empty, without allocating, when none waits.
    std::vector<std::shared_ptr<CommandMessage>> takeAvailableCmds();

    // Tests: waits until the I/O thread has queued a command or changed the
    // state since the last call, at most `timeout`. True when it had.
    bool waitForEvents(std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The one centre of the client.
LNetCenter& sharedLNetCenter();

}  // namespace plat
