#include "app/command/Svrconn.h"

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/command/DispatchedBodies.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "app/command/DecodeAhead.h"
#include "app/constant/global.h"
#include "platform/core/Assert.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"

namespace varo {

namespace {

using S = Svrconn::State;
using E = Svrconn::Event;

std::pair<int, int> pairOf(const Svrconn::CmdCallbackRow& row) { return {row.cmd.value, row.action.value}; }

// The machine's table; an event may lead to different states from different
// sources (the machine takes the row that accepts the current state).
const std::vector<plat::StateMachine::EventDef>& machineTable() {
    static const std::vector<plat::StateMachine::EventDef> table = {
        {E::start, {S::none}, S::idle},
        {E::connect, {S::idle, S::closed, S::failed}, S::tryfirstcnn},
        {E::established, {S::tryfirstcnn, S::trysecondcnn}, S::connected},
        {E::blocked, {S::tryfirstcnn}, S::trysecondcnn},
        {E::blocked, {S::trysecondcnn, S::closed}, S::failed},
        {E::blocked, {S::connected}, S::tryfirstcnn},
        {E::shutdown, {S::connected, S::tryfirstcnn, S::trysecondcnn, S::failed, S::idle}, S::closed},
        // Too many drops in a row: ends as a failed connection.
        {E::giveup, {S::tryfirstcnn}, S::failed},
    };
    return table;
}

}  // namespace

Svrconn::CmdNumber::CmdNumber(std::string_view digits) : value(0) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    plat::check(ec == std::errc() && end == digits.data() + digits.size() && !digits.empty(),
                "Svrconn: command number \"{}\" is not a number", digits);
}

double Svrconn::ReconnectPolicy::delayBefore(int reconnect) const {
    if (reconnect <= 1) return 0;
    double delay = firstDelay;
    for (int i = 2; i < reconnect && delay < maxDelay; ++i) delay *= 2;
    return std::min(delay, maxDelay);
}

Svrconn::Svrconn(const plat::Record& properties) : Svrconn(properties, plat::sharedLNetCenter()) {}

Svrconn::Svrconn(const plat::Record& properties, plat::LNetCenter& center)
    : Svrconn(properties, center, ReconnectPolicy{}) {}

Svrconn::Svrconn(const plat::Record& properties, plat::LNetCenter& center, ReconnectPolicy policy)
    : plat::Model(properties), center_(center), policy_(policy), ncstate_(plat::SOCKETUNDEFINED) {
    // Large bodies are decoded where they arrive, off the game thread.
    center_.setReceiveHook(CmdPB::readAhead);
    buildMachine();
    update_ = plat::sharedScheduler().scheduleUpdate([this](double) { update(); }, 0, this);
}

Svrconn::~Svrconn() = default;

void Svrconn::buildMachine() {
    fsm_.setup(machineTable());
    fsm_.onEvent(E::start, [this](const plat::Record&) { plat::logInfof(" {} start", id_); });
    fsm_.onEnter(S::tryfirstcnn, [this](const plat::Record& args) {
        if (plat::textField(args, "from") == S::connected)
            reconnectAfterDrop();
        else
            tryConnect();
    });
    fsm_.onEnter(S::trysecondcnn, [this](const plat::Record&) { tryConnect(); });
    fsm_.onEnter(S::connected, [this](const plat::Record&) { onConnected(); });
    fsm_.onEnter(S::failed, [this](const plat::Record& args) {
        onFailed(plat::textField(args, "event"), plat::textField(args, "from"), S::failed);
    });
    fsm_.onEvent(E::shutdown, [this](const plat::Record&) { onShutdown(); });
    fsm_.onChangeState([](const std::string& event, const std::string& from, const std::string& to) {
        plat::logInfof("Svrconn:onChangeState_ {} {} {}", event, from, to);
    });
    fsm_.start();
}

bool Svrconn::fire(const char* event) {
    return fsm_.doEvent(event, plat::Record{{"event", event}, {"from", fsm_.current()}});
}

// ---- calls of the game code ----

void Svrconn::connect(const std::string& host, int port, const std::string& iphost) {
    plat::logInfo("-----Svrconn:connect-----");
    if (port_ != 0) plat::logError("you have connected to a server, and you should shutdown the pre-connection first");
    host_ = host;
    port_ = port;
    iphost_ = iphost;
    // A new login starts a new run of reconnects.
    if (fsm_.canDoEvent(E::connect)) reconnects_ = 0;
    fire(E::connect);
}

void Svrconn::close() {
    plat::logInfo("-----Svrconn:close-----");
    port_ = 0;
    fire(E::shutdown);
}

plat::Subscription Svrconn::addcmdcbtable(std::vector<CmdCallbackRow> rows) {
    // A game start registers some three hundred rows: their lines are made
    // only when somebody reads the log.
    const bool told = plat::logHeard(plat::LogLevel::Info);
    for (auto& row : rows) {
        if (told)
            plat::logInfof("Svrconn:addcmdcbtable {} {} {}", row.cmd.value, row.action.value,
                           row.callback ? "callback" : "nil");
        plat::check(static_cast<bool>(row.callback), "Svrconn:addcmdcallback() - callback is nil (cmd={}, action={})",
                    row.cmd.value, row.action.value);
    }
    return cmdcb_.put(std::move(rows));
}

plat::Subscription Svrconn::addcmdcallback(CmdNumber cmd, CmdNumber action, Callback callback) {
    plat::check(static_cast<bool>(callback), "Svrconn:addcmdcallback() - callback is nil (cmd={}, action={})",
                cmd.value, action.value);
    return cmdcb_.put({{cmd, action, std::move(callback)}});
}

bool Svrconn::hasCallback(int cmd, int action) const { return cmdcb_.find(cmd, action) != nullptr; }

plat::Subscription Svrconn::CallbackTable::put(std::vector<CmdCallbackRow>&& rows) {
    if (rows.empty()) return {};
    const uint64_t serial = ++serial_;
    // In order of their pairs, a pair given twice keeping its rows' order
    // (the later one stands). A table is some tens of rows, mostly in order
    // already, so an insertion sort, which needs no buffer.
    for (size_t i = 1; i < rows.size(); ++i)
        for (size_t j = i; j > 0 && pairOf(rows[j]) < pairOf(rows[j - 1]); --j) std::swap(rows[j], rows[j - 1]);
    // Destroyed once the table is whole again: their captures may end
    // other registrations.
    std::vector<Callback> replaced;
    // A pair held already takes the new callback in its place; the rows of
    // new pairs gather at the front of `rows`.
    size_t fresh = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::pair<int, int> pair = pairOf(rows[i]);
        if (i + 1 < rows.size() && pairOf(rows[i + 1]) == pair) {
            replaced.push_back(std::move(rows[i].callback));
            continue;
        }
        auto held = std::lower_bound(rows_.begin(), rows_.end(), pair,
                                     [](const Registration& r, const std::pair<int, int>& p) { return r.pair() < p; });
        if (held != rows_.end() && held->pair() == pair) {
            replaced.push_back(std::exchange(held->callback, std::move(rows[i].callback)));
            held->serial = serial;
        } else {
            if (i != fresh) rows[fresh] = std::move(rows[i]);
            ++fresh;
        }
    }
    // Merged in from the back: rows that sort after every held one (a
    // module's own, mostly) move none of those.
    size_t from = rows_.size();
    rows_.resize(rows_.size() + fresh);
    for (size_t to = rows_.size(); fresh > 0;) {
        if (from > 0 && pairOf(rows[fresh - 1]) < rows_[from - 1].pair()) {
            rows_[--to] = std::move(rows_[--from]);
        } else {
            CmdCallbackRow& row = rows[--fresh];
            rows_[--to] = {row.cmd.value, row.action.value, serial, std::move(row.callback)};
        }
    }
    return anchor_.subscription(serial);
}

const Svrconn::Callback* Svrconn::CallbackTable::find(int cmd, int action) const {
    const std::pair<int, int> pair{cmd, action};
    auto it = std::lower_bound(rows_.begin(), rows_.end(), pair,
                               [](const Registration& r, const std::pair<int, int>& p) { return r.pair() < p; });
    return it != rows_.end() && it->pair() == pair ? &it->callback : nullptr;
}

void Svrconn::CallbackTable::cancelSubscription(uint64_t serial) {
    // Out of the table before they are destroyed: their captures may end
    // other registrations.
    std::vector<Callback> gone;
    size_t kept = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].serial == serial) {
            gone.push_back(std::move(rows_[i].callback));
        } else {
            if (i != kept) rows_[kept] = std::move(rows_[i]);
            ++kept;
        }
    }
    rows_.resize(kept);
}

bool Svrconn::CallbackTable::hasSubscription(uint64_t serial) const {
    return std::any_of(rows_.begin(), rows_.end(), [serial](const Registration& r) { return r.serial == serial; });
}

std::vector<std::pair<int, int>> Svrconn::CallbackTable::keys() const {
    std::vector<std::pair<int, int>> out;
    out.reserve(rows_.size());
    for (const Registration& r : rows_) out.push_back(r.pair());
    return out;
}

std::vector<std::pair<int, int>> Svrconn::callbackKeys() const { return cmdcb_.keys(); }

void Svrconn::sendcmd(const plat::CommandMessage& message) {
    plat::logInfof("Svrconn:sendcmd cmd={:x} ,action={:x}", message.Cmd(), message.Action());
    center_.sendCmdP(message);
}

bool Svrconn::CheckLNState() const { return center_.getState() == plat::SOCKETCONNECTED; }

// ---- per frame ----

void Svrconn::update() {
    drain();
    // A drop is seen once the replies that came before it are handed on.
    if (waiting_.empty()) poll();
}

void Svrconn::setReplyBudget(double seconds, BudgetClock clock) {
    replyBudget_ = std::max(0.0, seconds);
    budgetClock_ = clock ? std::move(clock) : BudgetClock([] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
}

void Svrconn::drain() {
    // Commands that arrive during the drain wait for the next frame; while
    // a batch waits the centre keeps the next, within its own bound.
    if (waiting_.empty()) {
        auto batch = center_.takeAvailableCmds();
        waiting_.assign(std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    }
    if (waiting_.empty()) return;
    const bool budgeted = replyBudget_ > 0 && budgetClock_;
    const double started = budgeted ? budgetClock_() : 0;
    // A handler that ends the session (a kick) empties the queue: the rest
    // belongs to the session that ended.
    while (!waiting_.empty()) {
        const std::shared_ptr<plat::CommandMessage> message = std::move(waiting_.front());
        waiting_.pop_front();
        dispatch(*message);
        if (budgeted && budgetClock_() - started >= replyBudget_) break;
    }
}

void Svrconn::dispatch(plat::CommandMessage& message) {
    const int cmd = static_cast<int>(message.Cmd());
    const int action = static_cast<int>(message.Action());
    plat::logInfo("Svrconn:dispatchcmd");
    plat::logInfof("Svrconn:dispatchcmd received command cmd={:x}, action={:x}", cmd, action);
    dispatchedBodies::note(message.Cmd(), message.Action(), message.body().size());
    const Callback* registered = cmdcb_.find(cmd, action);
    if (!registered) {
        plat::logInfof("Svrconn:dispatchcmd cmd={:x}, action={:x} is ignored", cmd, action);
        return;
    }
    // A copy: the callback may replace or end its own registration.
    Callback callback = *registered;
    // A handler that fails loses its own command only: the batch goes on.
    try {
        callback(message, cmd, action);
    } catch (const std::exception& e) {
        plat::logErrorf("Svrconn:dispatchcmd cmd={:x}, action={:x}: the handler failed: {}", cmd, action, e.what());
    } catch (...) {
        plat::logErrorf("Svrconn:dispatchcmd cmd={:x}, action={:x}: the handler failed", cmd, action);
    }
}

void Svrconn::poll() {
    const int state = center_.getState();
    if (state == ncstate_) return;
    ncstate_ = state;
    plat::logInfof("Svrconn:checkNetCenterState newstate={} {}", state, fsm_.current());
    if (state == plat::SOCKETCONNECTED)
        fire(E::established);
    else if (state == plat::SOCKETDISCONNECTED || state == plat::SOCKETWILLDISCONNECT)
        fire(E::blocked);
}

// ---- state actions ----

void Svrconn::tryConnect() {
    plat::logInfof(" {} onTryConnect_", id_);
    if (global().gameStatus == Global::gameStatusEnum::EnterForeground) {
        // Coming back from the background: fail at once, the game top
        // reloads through the foreground scene.
        fire(E::blocked);
        return;
    }
    plat::logInfof("host={}, port={}", host_, port_);
    plat::logInfof(" {} try to connect_", id_);
    center_.connectHost(host_, port_, iphost_);
    // The next poll reacts to whatever the centre reports, even the state
    // seen before this attempt.
    ncstate_ = plat::SOCKETUNDEFINED;
}

void Svrconn::reconnectAfterDrop() {
    endSession("the connection dropped");
    const double lived = plat::sharedScheduler().elapsed() - connectedAt_;
    if (lived >= policy_.stableSeconds) reconnects_ = 0;
    ++reconnects_;
    if (reconnects_ > policy_.maxReconnects) {
        plat::logErrorf("Svrconn: the connection dropped {} times in a row; no more reconnects", reconnects_);
        fire(E::giveup);
        return;
    }
    const double delay = policy_.delayBefore(reconnects_);
    if (delay <= 0) {
        tryConnect();
        return;
    }
    plat::logInfof("Svrconn: reconnect {} in a row in {} s", reconnects_, delay);
    reconnectTimer_ = plat::sharedScheduler().performWithDelay(
        [this] {
            if (fsm_.isState(S::tryfirstcnn)) tryConnect();
        },
        delay, this);
}

void Svrconn::endSession(const char* why) {
    if (!waiting_.empty()) {
        plat::logInfof("Svrconn: {} commands of the ended session dropped", waiting_.size());
        waiting_.clear();
    }
    plat::logInfof(" {} session ended: {}", id_, why);
    dispatchEvent(SessionEnded{});
}

void Svrconn::onConnected() {
    plat::logInfof(" {} onConnected_", id_);
    connectedAt_ = plat::sharedScheduler().elapsed();
    dispatchEvent(ServerConnected{});
}

void Svrconn::onFailed(const std::string& event, const std::string& from, const std::string& to) {
    plat::logInfof("Svrconn:onFailed_ {} {} {}", event, from, to);
    plat::logInfof(" {} onFailed_", id_);
    port_ = 0;
    dispatchEvent(ServerBlocked{});
}

void Svrconn::onShutdown() {
    plat::logInfof(" {} onShutdown_", id_);
    reconnectTimer_.cancel();
    center_.close();
    endSession("closed");
}

namespace {
const CoreObjectRegistration VARO_UNIQUE_NAME(registration){
    "svrconn", [](ModuleMgr&) {
        return std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}});
    }};
}  // namespace

}  // namespace varo
