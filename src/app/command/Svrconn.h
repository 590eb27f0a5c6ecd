#pragma once
// The client's one connection to the game server: the connection state
// machine over the network centre's socket state (one automatic second
// attempt, an automatic reconnect after a drop), the table of reply
// handlers by (command, action), and the per-frame drain that hands each
// received command to its handler.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/command/cmdbase.h"
#include "platform/core/Model.h"
#include "platform/core/Scheduler.h"
#include "platform/core/StateMachine.h"

namespace plat {
class CommandMessage;
class LNetCenter;
}  // namespace plat

namespace varo {

// The command layer sends through it (CommandSink).
class Svrconn : public plat::Model, public CommandSink {
public:
    // ---- named events (addEventListener) ----
    // The connection is up.
    struct ServerConnected {
        static constexpr std::string_view name = "SERVER_CONNECTED_EVENT";
    };
    // The connection failed or dropped for good.
    struct ServerBlocked {
        static constexpr std::string_view name = "SERVER_BLOCKED_EVENT";
    };
    // The commands and timers of the session so far no longer count: raised
    // on close() and when a dropped connection starts to come back. Commands
    // received before it are not dispatched any more.
    struct SessionEnded {
        static constexpr std::string_view name = "SERVER_SESSION_ENDED_EVENT";
    };

    // How the connection comes back after drops of a working connection: the
    // first reconnect in a row starts at once, each further one waits twice
    // as long as the one before it (firstDelay, then up to maxDelay); past
    // maxReconnects in a row it gives up as if both attempts had failed
    // (failed, ServerBlocked), so a peer that breaks every connection ends
    // in the disconnection tip. A connection that stayed up stableSeconds
    // ends the run.
    struct ReconnectPolicy {
        int maxReconnects = 5;
        double firstDelay = 1;
        double maxDelay = 30;
        double stableSeconds = 60;
        // Seconds before the reconnect-th reconnect of a run (from 1).
        double delayBefore(int reconnect) const;
    };

    // The machine's states and events, named as its log lines name them.
    struct State {
        static constexpr const char* none = "none";
        static constexpr const char* idle = "idle";
        static constexpr const char* tryfirstcnn = "tryfirstcnn";
        static constexpr const char* trysecondcnn = "trysecondcnn";
        static constexpr const char* connected = "connected";
        static constexpr const char* failed = "failed";
        static constexpr const char* closed = "closed";
    };
    struct Event {
        static constexpr const char* start = "start";
        static constexpr const char* connect = "connect";
        static constexpr const char* established = "established";
        static constexpr const char* blocked = "blocked";
        static constexpr const char* shutdown = "shutdown";
        static constexpr const char* giveup = "giveup";
    };

    using Callback = std::function<void(plat::CommandMessage& message, int cmd, int action)>;

    // A command or action number of a registration row; text of digits is
    // taken as the number it spells.
    struct CmdNumber {
        CmdNumber(int number) : value(number) {}
        CmdNumber(std::string_view digits);
        CmdNumber(const char* digits) : CmdNumber(std::string_view(digits)) {}
        int value;
    };
    struct CmdCallbackRow {
        CmdNumber cmd;
        CmdNumber action;
        Callback callback;
    };

    // Installs the per-frame update on the frame scheduler; the machine
    // starts in `idle`.
    explicit Svrconn(const plat::Record& properties);
    Svrconn(const plat::Record& properties, plat::LNetCenter& center);
    Svrconn(const plat::Record& properties, plat::LNetCenter& center, ReconnectPolicy policy);
    ~Svrconn() override;

    void connect(const std::string& host, int port, const std::string& iphost);
    void close();

    // Registers each row in order, logging it. A pair registered again
    // replaces the earlier registration. The rows stay until the
    // subscription ends; ending it leaves alone a pair that a later
    // registration has taken over. A row without a callback is a programming
    // error (assertion), and then no row is registered.
    plat::Subscription addcmdcbtable(std::vector<CmdCallbackRow> rows);
    plat::Subscription addcmdcallback(CmdNumber cmd, CmdNumber action, Callback callback);

    // Logs the header and hands the message to the network centre, which
    // takes its content during the call.
    void sendcmd(const plat::CommandMessage& message) override;
    bool CheckLNState() const;

    // The per-frame work: drain, then poll (installed by the constructor).
    void update();

    // A frame's share of the replies: each frame hands on the replies in
    // the order they came until `seconds` are spent (at least one), the rest
    // on the next frames; 0, the default, hands on the whole batch a frame.
    // The batch is taken from the centre once the one before is handed on,
    // and the socket's state is read once no reply taken before it waits,
    // so a drop is seen after the replies that came before it. `clock`
    // gives seconds (tests); empty: the steady clock.
    using BudgetClock = std::function<double()>;
    void setReplyBudget(double seconds, BudgetClock clock = {});
    // Replies taken from the centre and not handed on yet.
    size_t waitingReplies() const { return waiting_.size(); }

    const std::string& state() const { return fsm_.current(); }
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    const std::string& iphost() const { return iphost_; }
    int ncstate() const { return ncstate_; }
    bool hasCallback(int cmd, int action) const;
    // Registered (command, action) pairs.
    size_t callbackCount() const { return cmdcb_.size(); }
    // Reconnects in the current run of drops (0 after a stable connection).
    int reconnectsInARow() const { return reconnects_; }
    bool reconnectPending() const { return reconnectTimer_.active(); }
    // Every (command, action) with a callback, in order.
    std::vector<std::pair<int, int>> callbackKeys() const;
    // Hands one received command to its callback, as the per-frame drain
    // does (fuzzing feeds replies through it).
    void dispatch(plat::CommandMessage& message);

private:
    // The callback table: at most one registration per (command, action).
    // The rows of one call share a serial, which their subscription ends.
    // One sorted array, not a node a row: each game start registers some
    // three hundred rows, and each fuzz input starts a game.
    class CallbackTable : public plat::SubscriptionSource {
    public:
        // The rows' callbacks are moved in.
        plat::Subscription put(std::vector<CmdCallbackRow>&& rows);
        // The callback of the pair; null when it has none.
        const Callback* find(int cmd, int action) const;
        // Every (command, action) with a callback, in order.
        std::vector<std::pair<int, int>> keys() const;
        size_t size() const { return rows_.size(); }
        void cancelSubscription(uint64_t serial) override;
        bool hasSubscription(uint64_t serial) const override;

    private:
        struct Registration {
            int cmd = 0;
            int action = 0;
            uint64_t serial = 0;
            Callback callback;
            std::pair<int, int> pair() const { return {cmd, action}; }
        };

        // By (command, action), each pair once.
        std::vector<Registration> rows_;
        uint64_t serial_ = 0;
        plat::SubscriptionAnchor anchor_{this};
    };

    void buildMachine();
    // Fires the event with its name and the state it leaves as arguments.
    bool fire(const char* event);
    void drain();
    void poll();
    void tryConnect();
    void reconnectAfterDrop();
    void endSession(const char* why);
    void onConnected();
    void onFailed(const std::string& event, const std::string& from, const std::string& to);
    void onShutdown();

    plat::LNetCenter& center_;
    ReconnectPolicy policy_;
    plat::StateMachine fsm_{"Svrconn"};
    std::string host_;
    int port_ = 0;
    std::string iphost_;
    int ncstate_ = 0;
    int reconnects_ = 0;
    double connectedAt_ = 0;  // scheduler time of the last established connection
    std::deque<std::shared_ptr<plat::CommandMessage>> waiting_;
    double replyBudget_ = 0;
    BudgetClock budgetClock_;
    CallbackTable cmdcb_;
    plat::Subscription reconnectTimer_;
    plat::Subscription update_;  // last: ends first
};

}  // namespace varo
