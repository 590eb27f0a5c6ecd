/*
 * Runs a scripted server on the loopback address for tests: it accepts framed connections, answers
 * their commands from a scenario's rules, a map or a mailbox, and keeps books of what it sent.
 * Sockets, timers and scenario state belong to one I/O thread, and the public calls reach them
 * through onIo, which posts a function and waits for its result. The counters, command lists and
 * ledger that tests read lie behind a mutex, with a condition variable for those who wait. A
 * command passes from onCommand, which counts it and applies a planted fault, to answer, whose
 * messages go out through sendTo. Construction starts the thread, but nothing listens until
 * start() is called.
 */
#include "testserver/TestServer.h"

#include <algorithm>
#include <condition_variable>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/net/detail/FramedConnection.h"
#include "platform/pb/PbCodec.h"
#include "testserver/Mailbox.h"
#include "testserver/Scenario.h"
#include "testserver/WorldMap.h"

namespace testserver {

using plat::detail::FramedConnection;

namespace {

// A name with a leading slash is taken as it is. Any other is joined to pbDir, so "a.pb" with
// pbDir "/x" gives "/x/a.pb"; an empty pbDir means the pb directory under the build's resource
// root.
std::string resolvePbPath(const std::string& name, const std::string& pbDir) {
    if (!name.empty() && name[0] == '/') return name;
    return (pbDir.empty() ? plat::buildResourceRoot() + "/pb" : pbDir) + "/" + name;
}

// May return a table that is not loaded: a failure throws only if the caller named a file. Code
// that looks up names later has to check loaded() or handle the failed lookup.
CommandNames loadNames(const std::string& wanted) {
    CommandNames names;
    const std::string path = wanted.empty() ? plat::resourceRoot() + "/globalcmd.json" : wanted;
    std::string error;
    // Without the default table, scenarios can still use numbers.
    if (!names.load(path, error) && !wanted.empty()) throw std::runtime_error("testserver: command table: " + error);
    return names;
}

// Turns the parser's error text into an exception, so a scenario that does not parse never reaches
// a server.
Scenario parseOrThrow(const Record& json, const CommandNames& names) {
    Scenario s;
    std::string error;
    if (!Scenario::parse(json, names, s, error)) throw std::runtime_error(error);
    return s;
}

}  // namespace

// The command table and the scenario read with it, kept together because the server goes on
// looking up names in that same table. It is shared as const, so one parsed scenario can serve
// several servers; what changes at run time is copied into Impl.
struct TestServer::Parsed {
    CommandNames names;
    Scenario scenario;
};

// Everything behind the public class. The constructor may touch the members meant for the I/O
// thread because that thread does not exist until its last statement.
struct TestServer::Impl {
    // A null scenario throws while parsed is being initialised, before the names and scenario
    // references are bound through it.
    Impl(std::shared_ptr<const Parsed> scenarioParsed, const TestServerOptions& options)
        : parsed(scenarioParsed ? std::move(scenarioParsed) : throw std::invalid_argument("testserver: no scenario")),
          work(io.get_executor()),
          largeBodies(options.largeMapBodies),
          largeBodyBytes(options.largeMapBodyBytes) {
        // The descriptor sets come first, as messages are decoded and encoded with this registry.
        // A set that cannot be loaded ends the construction.
        for (auto& name : scenario.descriptorSets()) {
            std::string error;
            if (!registry.loadFile(resolvePbPath(name, options.pbDir), error))
                throw std::runtime_error("testserver: descriptor set " + name + ": " + error);
        }
        // State and faults are copies, since rules change the one and commands use up the other
        // while the parsed scenario stays const.
        state = scenario.initialState();
        faults = scenario.faults();
        setUpWorldMap();
        setUpBooks();
        std::string mailError;
        if (!Mailbox::parse(scenario.mailbox(), names, mailbox, mailError))
            throw std::runtime_error("testserver: " + mailError);
        startTimers();
        // Started last: from here on the handlers may run, and they use all that was set up above.
        // The work guard keeps run() from returning while there is nothing to do.
        thread = std::thread([this] { io.run(); });
    }

    // Does nothing more if stop() has already joined the thread.
    ~Impl() { shutdown(); }

    // Runs fn on the I/O thread and returns its result to the caller, or rethrows what it threw,
    // by way of the future. The caller must be another thread, and the I/O thread must be running:
    // on the I/O thread itself the wait would block the very loop that has to run the task.
    template <class Fn>
    auto onIo(Fn fn) -> decltype(fn()) {
        std::packaged_task<decltype(fn())()> task(std::move(fn));
        auto result = task.get_future();
        // The task can be captured by reference because this frame waits for the result below.
        asio::post(io, [&task] { task(); });
        return result.get();
    }

    void shutdown() {
        // A joined thread is no longer joinable, so a second call returns here instead of posting
        // to a loop that has ended.
        if (!thread.joinable()) return;
        // Sockets and timers are closed on their own thread, so no handler is using them at the
        // same moment. Only then is the loop stopped and joined.
        onIo([this] {
            closeAcceptor();
            worldTimer.cancel();
            for (auto& t : timers) t->cancel();
            for (auto& [id, c] : conns) c->close();
            conns.clear();
        });
        work.reset();
        io.stop();
        thread.join();
    }

    // ---- I/O thread ----
    void openAcceptor(uint16_t wanted) {
        asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), wanted);
        acceptor.emplace(io);
        acceptor->open(ep.protocol());
        acceptor->set_option(asio::ip::tcp::acceptor::reuse_address(true));
        acceptor->bind(ep);
        acceptor->listen();
        // With a wanted port of 0 the system picks one, so the real number is read back. It is
        // kept after the acceptor closes, which lets resumeListening() ask for the same port.
        port = acceptor->local_endpoint().port();
        accept();
    }

    // Harmless when nothing listens. The error code overload keeps a failing close from throwing.
    void closeAcceptor() {
        if (!acceptor) return;
        asio::error_code ec;
        acceptor->close(ec);
        acceptor.reset();
    }

    // Keeps one accept pending, each completion arming the next. Closing the acceptor completes
    // the pending one with operation_aborted, which ends the chain; a new acceptor gets its own
    // from openAcceptor().
    void accept() {
        acceptor->async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
            if (ec) {
                // Other errors concern a single attempt, so the server goes on accepting.
                if (ec != asio::error::operation_aborted && acceptor) accept();
                return;
            }
            onAccepted(std::move(socket));
            if (acceptor) accept();
        });
    }

    void onAccepted(asio::ip::tcp::socket socket) {
        // Ids start at 1 and are not used again, so a late handler cannot mistake a newer
        // connection for its own.
        const uint64_t id = ++nextConnection;
        FramedConnection::Handlers h;
        // The handlers carry the id and not a shared_ptr to the connection, which would make the
        // connection keep itself alive.
        h.onMessage = [this, id](plat::CommandMessage&& m) { onCommand(id, m); };
        h.onLost = [this, id](const std::string& reason) {
            plat::logInfof("testserver: connection {} ended: {}", id, reason);
            conns.erase(id);
        };
        auto c = std::make_shared<FramedConnection>(std::move(socket), plat::kDefaultMaxFrameBytes, std::move(h));
        // Entered in the map before start(), as onCommand leaves a command unanswered when its id
        // is not there.
        conns[id] = c;
        {
            std::lock_guard lock(mutex);
            ++accepted;
        }
        cv.notify_all();
        plat::logInfof("testserver: connection {} from {}", id, c->peer());
        c->start();
        // These greetings answer no request, so they are built with an empty view.
        for (auto& m : scenario.onConnect()) sendTo(*c, m, plat::Record::object());
    }

    // Builds a message, books it and queues it on one connection. The view supplies the request's
    // values to the message. A message that cannot be built is logged and neither booked nor sent.
    void sendTo(FramedConnection& c, const plat::Record& given, const plat::Record& view) {
        const plat::Record message = withCredits(given, view);
        std::string bytes, error;
        if (!buildOutgoing(message, view, registry, bytes, error)) {
            plat::logErrorf("testserver: cannot build a message: {}", error);
            return;
        }
        // Booked before it is sent, so a test whose client has the message already finds it in the
        // ledger. When the planted doubling takes it, the same bytes go out twice though they were
        // booked once.
        const bool doubled = book(message, view);
        if (doubled) c.send(std::string(bytes));
        c.send(std::move(bytes));
    }

    // ---- the credits (credit) ----

    // A store-house library answer with the counts of the objects it lists
    // raised by what was credited to the asking player since the start.
    plat::Record withCredits(const plat::Record& message, const plat::Record& view) const {
        // Gives -1 for a value that is missing or not a number, so the checks below need no
        // separate test for presence.
        auto number = [](const plat::Record& r, const char* key) {
            const auto it = r.find(key);
            return it != r.end() && it->is_number() ? it->get<int64_t>() : int64_t(-1);
        };
        if (credited.empty() || !storeCmd || !message.is_object() || !message.contains("record") ||
            number(message, "cmd") != storeCmd || number(message, "action") != storeLibrary)
            return message;
        // The player is the target of the request being answered; a push with an empty view gives
        // -1.
        const auto player = credited.find(number(view, "target"));
        if (player == credited.end()) return message;
        plat::Record out = message;
        // Filled in first, because a count or id taken from the request is not a number until
        // then.
        out["record"] = fillFromRequest(message["record"], view);
        if (!out["record"].is_object() || !out["record"].contains("item") || !out["record"]["item"].is_array())
            return message;
        for (auto& entry : out["record"]["item"]) {
            if (!entry.is_object() || !entry.contains("objectid") || !entry["objectid"].is_object()) continue;
            const plat::Record& id = entry["objectid"];
            // Entries with a PrivateID above 0 keep their count, as do those without a usable
            // ObjectID or Count. A missing PrivateID reads as -1 and passes.
            if (number(id, "PrivateID") > 0 || number(id, "ObjectID") < 0 || number(entry, "Count") < 0) continue;
            const auto got = player->second.find(number(id, "ObjectID"));
            if (got != player->second.end()) entry["Count"] = number(entry, "Count") + got->second;
        }
        return out;
    }

    // Adds the goods to the player's credits, which raise later library answers, and sends the
    // pushes to every open connection, not just that player's. With lost set the pushes are built
    // and booked but not sent, so the ledger then holds goods that the clients were never told of.
    void credit(int64_t player, const std::vector<std::pair<int64_t, int64_t>>& goods,
                const std::vector<plat::Record>& pushes, bool lost) {
        for (const auto& [id, count] : goods) credited[player][id] += count;
        for (auto& [cid, c] : conns)
            for (const auto& m : pushes) {
                if (!lost) {
                    sendTo(*c, m, plat::Record::object());
                    continue;
                }
                // Still built, so that a push which could not have been sent is not booked as
                // lost.
                std::string bytes, error;
                if (buildOutgoing(m, plat::Record::object(), registry, bytes, error))
                    book(m, plat::Record::object());
                else
                    plat::logErrorf("testserver: cannot build a message: {}", error);
            }
        if (lost) plat::logInfof("testserver: a credit's pushes lost on {} connections", conns.size());
    }

    // ---- the books (Ledger) ----

    // Books a message sent; true when the planted doubled credit takes it.
    bool book(const plat::Record& message, const plat::Record& view) {
        if (!message.contains("cmd") || !message["cmd"].is_number()) return false;
        const auto cmd = message["cmd"].get<uint32_t>();
        const auto action = message.value("action", uint32_t(0));
        // A storeCmd of 0 means the names were not resolved; goods are then booked from city
        // records only.
        const bool library = storeCmd && cmd == storeCmd && action == storeLibrary;
        const bool credit = storeCmd && cmd == storeCmd && action == storeAdd;
        std::lock_guard lock(mutex);
        ++books.sent[{cmd, action}];
        // A city's record states its resources as well (the city's own
        // counts of the store house's resource objects).
        if (message.contains("record")) bookCityResources(message["record"], 0);
        if (!library && !credit) return false;
        // The message still holds its unfilled form here, so ids and counts that come from the
        // request are filled in as they were for the bytes.
        const plat::Record record = fillFromRequest(message.value("record", plat::Record::object()), view);
        if (!record.is_object()) return false;
        const plat::Record items = record.value("item", plat::Record::array());
        if (!items.is_array()) return false;
        auto idOf = [](const plat::Record& entry) {
            const plat::Record& id = entry.value("objectid", plat::Record::object());
            return id.is_object() && id.value("ObjectID", plat::Record()).is_number() ? id["ObjectID"].get<int64_t>()
                                                                                      : int64_t(0);
        };
        auto countOf = [](const plat::Record& entry) {
            const auto it = entry.find("Count");
            return it != entry.end() && it->is_number() ? it->get<int64_t>() : int64_t(0);
        };
        // A library answer states the counts of the objects it lists (the
        // instances of one object together).
        if (library)
            for (const auto& entry : items)
                if (entry.is_object()) {
                    books.goods[idOf(entry)] = 0;
                    listedObjects.insert(idOf(entry));
                }
        for (const auto& entry : items)
            if (entry.is_object()) books.goods[idOf(entry)] += countOf(entry);
        // The flag is spent by the first credit it meets. The goods above were added once, so the
        // ledger shows what the client should hold if it ignores the repeat.
        if (!credit || !doubleCredit) return false;
        doubleCredit = false;
        for (const auto& entry : items)
            if (entry.is_object()) books.doubled.insert(idOf(entry));
        return true;
    }

    // The replies queued before the close still reach the client.
    void closeConnection(uint64_t id) {
        auto it = conns.find(id);
        if (it == conns.end()) return;
        it->second->closeAfterWrites();
        conns.erase(it);
    }

    // Handles one command from its arrival to the end of its answer: record it, look for a fault
    // planted on its number, answer, count it as answered, then apply the faults that come after
    // the answer.
    void onCommand(uint64_t id, plat::CommandMessage& m) {
        // A command that arrived in one read with one that closed its
        // connection: the connection is gone, the command is not answered.
        auto found = conns.find(id);
        if (found == conns.end()) {
            plat::logInfof("testserver: cmd={:x}, action={:x} after connection {} was closed, not answered", m.Cmd(),
                           m.Action(), id);
            return;
        }
        // A copy of the pointer keeps the connection alive through this function even when
        // answering takes it out of the map.
        const std::shared_ptr<FramedConnection> conn = found->second;
        {
            std::lock_guard lock(mutex);
            receivedCommands.push_back({m.Cmd(), m.Action(), m.TargetID(), m.body()});
            ++commandsSeen;
            // Forgets goods before the login is answered, so whatever the answer states is booked
            // on the cleaned books.
            if (loginCmd && m.Cmd() == loginCmd && m.Action() == loginAction) forgetUnlistedGoods();
        }
        cv.notify_all();
        std::optional<Fault> fault;
        // commandsSeen is read here without the lock, which is sound because only this thread
        // writes it. The fault is removed as it is taken, so it strikes once.
        if (auto f = faults.find(commandsSeen); f != faults.end()) {
            fault = f->second;
            faults.erase(f);
        }
        // Leaves before commandsAnswered is raised, so the command counts as received but neither
        // as answered nor as unanswered.
        if (fault == Fault::DropUnanswered) {
            plat::logInfof("testserver: dropping connection {} at command {}, unanswered", id, commandsSeen);
            conn->close();
            conns.erase(id);
            return;
        }
        try {
            answer(*conn, id, m);
        } catch (const std::exception& e) {
            // A scenario value of the wrong type: the server goes on.
            plat::logErrorf("testserver: cannot answer cmd={:x}, action={:x}: {}", m.Cmd(), m.Action(), e.what());
        }
        {
            std::lock_guard lock(mutex);
            // Raised even if answering threw or no rule was found. It marks the handling as
            // finished, so a test waiting in waitForAnswered is not held up by such a command.
            ++commandsAnswered;
        }
        cv.notify_all();
        // A rule may have closed the connection while answering, and then there is nothing left to
        // break.
        if (fault == Fault::BrokenFrame && conns.count(id)) {
            plat::logInfof("testserver: a broken frame to connection {} after command {}", id, commandsSeen);
            // A length field below the header's size: no receiver can go on,
            // so neither does this connection.
            conn->sendRaw(std::string("\x00\x00\x00\x03\xaa\xbb\xcc", 7));
            closeConnection(id);
        }
        if (fault == Fault::Drop) {
            plat::logInfof("testserver: dropping connection {} after {} commands", id, commandsSeen);
            closeConnection(id);
        }
    }

    // For commands that no rule answered; kept apart from the full list so a test can ask for just
    // these.
    void noteUnanswered(const plat::CommandMessage& m) {
        std::lock_guard lock(mutex);
        ++unansweredCount;
        unansweredCommands.push_back({m.Cmd(), m.Action(), m.TargetID(), m.body()});
    }

    // Picks who answers: the map while it is active, then the mailbox, then the scenario's rules.
    // Reading a request takes a message that may be changed, hence the copies wherever it is read
    // twice.
    void answer(FramedConnection& conn, uint64_t id, plat::CommandMessage& m) {
        if (world.active() && m.Cmd() == mapCmd && m.Action() == mapRequest) {
            // The answer reads the body: the pushes read their own copy.
            plat::CommandMessage asked = m;
            answerMapRequest(conn, m);
            // The insert succeeds once per connection id, so only the first map request on a
            // connection brings the large pushes. They follow the ordinary answer.
            if (largeBodies > 0 && largeSent.insert(id).second) pushLargeBodies(conn, asked);
            return;
        }
        // The first rule for the pair only tells how to decode the request. Which rule answers is
        // settled by match() below, once the decoded values, state and clock are in the view.
        const Rule* first = scenario.firstFor(m.Cmd(), m.Action());
        if (mailbox.handles(m.Cmd(), m.Action())) {
            // The mailbox answers; a rule of the pair may add its own pushes.
            plat::CommandMessage copy = m;
            answerMail(conn, copy);
            if (!first) return;
        }
        if (!first) {
            plat::logInfof("testserver: no rule for cmd={:x}, action={:x}", m.Cmd(), m.Action());
            noteUnanswered(m);
            return;
        }
        std::string error;
        plat::Record view = readRequest(m, first->request, registry, error);
        if (!error.empty())
            plat::logErrorf("testserver: request cmd={:x}, action={:x}: {}", m.Cmd(), m.Action(), error);
        // A copy of the state as it was before this command. The rule's set values and its
        // messages read this copy, so they see the old values, and the order of the set entries
        // does not matter.
        view["state"] = state;
        // The scenario's start plus the seconds on the world clock: a start of 1000 and a clock of
        // 30 give 1030. Without a start the view has no clock.
        if (const auto start = scenario.clockStart()) view["clock"] = *start + worldNow();
        const Rule* rule = scenario.match(view);
        if (!rule) {
            plat::logInfof("testserver: no rule holds for cmd={:x}, action={:x}", m.Cmd(), m.Action());
            noteUnanswered(m);
            return;
        }
        for (auto it = rule->set.begin(); it != rule->set.end(); ++it)
            state[it.key()] = fillFromRequest(it.value(), view);
        for (auto& out : rule->send) {
            if (!rule->toAll) {
                sendTo(conn, out, view);
                continue;
            }
            for (auto& [other, c] : conns) sendTo(*c, out, view);
        }
        // Edits come after the rule's own messages, so the pushes they cause are queued behind the
        // reply.
        if (!rule->worldMap.is_null()) editWorldMap(fillFromRequest(rule->worldMap, view));
        if (!rule->mailbox.is_null()) editMailbox(fillFromRequest(rule->mailbox, view));
        // Last, as everything queued before it is still written.
        if (rule->close) closeConnection(id);
    }

    // ---- the mailbox (Mailbox) ----

    void answerMail(FramedConnection& conn, plat::CommandMessage& m) {
        std::string error;
        Record view = readRequest(m, Record{{"pbtype", mailbox.requestType(m.Action())}}, registry, error);
        if (!error.empty()) plat::logErrorf("testserver: mail request: {}", error);
        const Record request = view.contains("record") ? view["record"] : Record::object();
        // The server's state goes with them: a mail's texts may follow the
        // language the client said.
        const Record stateView{{"state", state}};
        for (const Record& out : mailbox.answer(m.Action(), request)) sendTo(conn, out, stateView);
    }

    // Applies the edits and pushes the result to every connection. If a doubling is planted, a
    // second push follows with the same mails under shifted ids, which the mailbox itself does not
    // list.
    void editMailbox(const Record& edits) {
        std::string error;
        const Record push = mailbox.apply(edits, error);
        if (!error.empty()) plat::logErrorf("testserver: {}", error);
        if (push.is_null()) return;
        for (auto& [cid, c] : conns) sendTo(*c, push, Record::object());
        Record copy = push;
        {
            std::lock_guard lock(mutex);
            if (!doubleMail) return;
            doubleMail = false;
            for (auto& mail : copy["record"]["mail"]) {
                const int64_t id = mail.value("mailID", int64_t(0)) + TestServer::kDoubledMailOffset;
                mail["mailID"] = id;
                books.doubledMails.insert(id);
            }
        }
        for (auto& [cid, c] : conns) sendTo(*c, copy, Record::object());
    }

    // ---- the scenario's timers: pushes to every connection ----

    void startTimers() {
        for (const Timer& t : scenario.timers()) {
            // Held by pointer so that a timer stays at its address as the vector grows; the wait
            // handlers keep references to it.
            timers.push_back(std::make_unique<asio::steady_timer>(io));
            armTimer(*timers.back(), t, t.after);
        }
    }

    // Both references are captured by the handler, so timer and t must live as long as the wait
    // can complete. The delay keeps fractions of a second: 1.5 becomes 1500000 microseconds.
    void armTimer(asio::steady_timer& timer, const Timer& t, double seconds) {
        timer.expires_after(std::chrono::microseconds(int64_t(seconds * 1e6)));
        timer.async_wait([this, &timer, &t](const asio::error_code& ec) {
            // A cancelled wait arrives with an error, and returning without arming again ends a
            // repeating timer.
            if (ec) return;
            for (auto& [id, c] : conns)
                for (const auto& m : t.send) sendTo(*c, m, plat::Record::object());
            // The next wait is counted from the end of these sends. A timer without a period fires
            // once.
            if (t.every) armTimer(timer, t, *t.every);
        });
    }

    // Searches a record for a cityResource object and books its list as absolute counts: a pair
    // with key 7 and value 40 sets object 7 to 40, whatever was there. Call it with the mutex
    // held, as it writes the books. The depth limit bounds the recursion, with the record itself
    // at depth 0.
    void bookCityResources(const plat::Record& node, int depth) {
        if (depth > 6) return;
        if (node.is_array()) {
            for (const auto& element : node) bookCityResources(element, depth + 1);
            return;
        }
        if (!node.is_object()) return;
        if (auto it = node.find("cityResource"); it != node.end() && it->is_object()) {
            const plat::Record list = it->value("resourceList", plat::Record::array());
            if (list.is_array())
                for (const auto& pair : list)
                    if (pair.is_object() && pair.value("key", plat::Record()).is_number() &&
                        pair.value("value", plat::Record()).is_number())
                        books.goods[pair["key"].get<int64_t>()] = pair["value"].get<int64_t>();
            // Once a node has its resources, its other fields are not searched.
            return;
        }
        for (const auto& [key, value] : node.items())
            if (value.is_structured()) bookCityResources(value, depth + 1);
    }

    // A login: the client starts its store house afresh and holds what
    // the new session's answers state. Of an object no library answer has
    // listed (one a push brought) that is nothing here, since this server's
    // library answers are the scenario's, so the books forget it.
    void forgetUnlistedGoods() {
        for (auto it = books.goods.begin(); it != books.goods.end();)
            it = listedObjects.count(it->first) ? std::next(it) : books.goods.erase(it);
    }

    // Optional, unlike the map's names: if one cannot be resolved, its command is set to 0, which
    // switches the matching bookkeeping off, and the server still runs.
    void setUpBooks() {
        std::string loginError;
        if (!names.loaded() || !names.resolveCmd("CMD_GAME_LOGIN", loginCmd, loginError) ||
            !names.resolveAction(loginCmd, "CTS_ACTION_LOGIN", loginAction, loginError))
            loginCmd = 0;
        std::string error;
        if (!names.loaded() || !names.resolveCmd("CMD_STORE_HOUSE", storeCmd, error) ||
            !names.resolveAction(storeCmd, "STC_REQUEST_ITEM_STORE_HOUSE_BACK", storeLibrary, error) ||
            !names.resolveAction(storeCmd, "STC_USE_OR_ADD_OBJECT_BACK", storeAdd, error))
            storeCmd = 0;
    }

    // ---- the kingdom map (WorldMap) ----

    void setUpWorldMap() {
        std::string error;
        if (!WorldMap::parse(scenario.worldMap(), world, error)) throw std::runtime_error("testserver: " + error);
        if (!world.active()) return;
        if (!names.resolveCmd("CMD_WORLD_MAP_MODULE", mapCmd, error) ||
            !names.resolveAction(mapCmd, "CTS_REQUEST_MAPDATA", mapRequest, error) ||
            !names.resolveAction(mapCmd, "STC_REQUEST_MAPDATA_BACK", mapReply, error) ||
            !names.resolveAction(mapCmd, "STC_UPDATE_MAPDATA", mapPush, error))
            throw std::runtime_error("testserver: worldMap: " + error);
        tickWorld();
    }

    // Seconds since the server started, unless a test has set the clock.
    int64_t worldNow() const {
        return worldClock ? *worldClock
                          : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
                                .count();
    }

    // A request that cannot be read, or has no point, is answered for an empty point instead of
    // being dropped.
    void answerMapRequest(FramedConnection& conn, plat::CommandMessage& m) {
        std::string error;
        Record view = readRequest(m, Record{{"pbtype", "tutorial.MapDataPB"}}, registry, error);
        if (!error.empty()) plat::logErrorf("testserver: map request: {}", error);
        const Record point =
            view.contains("record") ? view["record"].value("point", Record::object()) : Record::object();
        sendTo(conn,
               {{"cmd", mapCmd},
                {"action", mapReply},
                {"pbtype", "tutorial.MapDataPB"},
                {"record", world.answer(point, worldNow())}},
               Record::object());
    }

    // Blocks on the tiles around the asked point, a city, a resource or a
    // camp by turns, each with marches out and in, until the body is at
    // least largeBodyBytes long (at most the 6,000 blocks a client takes).
    Record largeBody(const Record& point, size_t index) {
        // A square of 78 by 78 has 6084 tiles, enough to give each of the 6000 blocks its own
        // position before clamping.
        constexpr int64_t kMostBlocks = 6000, kSide = 78, kMapMax = 350;
        const int64_t kingdom = point.value("kingdom", int64_t(0));
        const int64_t cx = point.value("x", int64_t(175)), cy = point.value("y", int64_t(175));
        // Keeps every coordinate within 0 to kMapMax, so near the map's edge several blocks may
        // share a tile.
        const auto at = [&](int64_t x, int64_t y) {
            return Record{{"kingdom", kingdom},
                          {"x", std::clamp<int64_t>(x, 0, kMapMax)},
                          {"y", std::clamp<int64_t>(y, 0, kMapMax)}};
        };
        Record blocks = Record::array();
        size_t bytes = 0;
        for (int64_t i = 0; i < kMostBlocks && bytes < largeBodyBytes; ++i) {
            // Fills the square row by row around the centre. With the centre at 175, 175, block 80
            // is in column 2 of row 1 and lands on 138, 137.
            const int64_t x = cx - kSide / 2 + i % kSide, y = cy - kSide / 2 + i / kSide;
            // Each push gets its own range of 6000 ids, so block 5 of push 1 has id 6005 and does
            // not replace a block of push 0.
            const int64_t id = int64_t(index) * kMostBlocks + i;
            const int64_t kind = i % 3;
            Record march = Record::array();
            for (int64_t m = 0; m < 2; ++m)
                march.push_back(
                    {{"queueID", 1000000 + id * 4 + m},
                     {"armyInfo", {{"armyID", 1 + id}, {"playerID", 6000 + id}}},
                     {"cate", 1},
                     {"out", at(x, y)},
                     {"target", at(x + 3 + m, y + 2)},
                     {"timeInfo", {{"timeID", 2000000 + id * 4 + m}, {"remaining", 3000}, {"interval", 6000}}}});
            Record b{{"cate", kind == 0   ? 103
                              : kind == 1 ? 102
                                          : 101},
                     {"blockID", kind == 0   ? 30001
                                 : kind == 1 ? 30508
                                             : 30300},
                     {"playerID", kind == 0 ? 6000 + id : 0},
                     {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                     {"point", at(x, y)},
                     {"timeInfo", {{"timeID", 3000000 + id}, {"remaining", 600 + id % 600}}},
                     {"lastResource", {{"key", 1}, {"value", 1000 + id}}},
                     {"progress", 0.25 + double(id % 50) / 100},
                     {"reward", Record::array({{{"key", 31001}, {"value", 1 + id % 9}}})},
                     {"battleList", march}};
            std::string one, error;
            // Encoded here only to learn its size; sendTo encodes the whole message later. A block
            // that cannot be encoded ends the body with what it has so far.
            if (!registry.encode("tutorial.BlockDB", b, one, error)) break;
            // With its field's tag and length.
            bytes += one.size() + 1;
            // Adds the length prefix, one byte for each 7 bits of the size. A block of 300 bytes
            // needs 2, so with its tag it counts 303. The last block may carry the total past the
            // wanted size.
            for (size_t n = one.size(); n; n >>= 7) ++bytes;
            blocks.push_back(std::move(b));
        }
        return {{"point", point}, {"blockData", std::move(blocks)}};
    }

    // Sends largeBodies pushes around the asked point. It decodes the request again, so it must be
    // given a message that answerMapRequest has not read.
    void pushLargeBodies(FramedConnection& conn, plat::CommandMessage& m) {
        std::string error;
        Record view = readRequest(m, Record{{"pbtype", "tutorial.MapDataPB"}}, registry, error);
        const Record point =
            view.contains("record") ? view["record"].value("point", Record::object()) : Record::object();
        for (size_t i = 0; i < largeBodies; ++i)
            sendTo(conn,
                   {{"cmd", mapCmd},
                    {"action", mapPush},
                    {"pbtype", "tutorial.MapDataPB"},
                    {"record", largeBody(point, i)}},
                   Record::object());
    }

    void pushMapUpdate(const Record& record) {
        // Null stands for no change, as on most ticks of a quiet map, and nothing is sent.
        if (record.is_null()) return;
        const Record message = {
            {"cmd", mapCmd}, {"action", mapPush}, {"pbtype", "tutorial.MapDataPB"}, {"record", record}};
        for (auto& [cid, c] : conns) sendTo(*c, message, Record::object());
    }

    // An edit error is logged, and whatever push came back with it is still sent.
    void editWorldMap(const Record& edits) {
        std::string error;
        const Record push = world.apply(edits, worldNow(), error);
        if (!error.empty()) plat::logErrorf("testserver: {}", error);
        pushMapUpdate(push);
    }

    // Ended marches leave the map once a second (and when a test sets the clock).
    void tickWorld() {
        pushMapUpdate(world.takeEnded(worldNow()));
        worldTimer.expires_after(std::chrono::seconds(1));
        worldTimer.async_wait([this](const asio::error_code& ec) {
            if (!ec) tickWorld();
        });
    }

    // Must stay ahead of the two references below: members are initialised in the order they are
    // declared, and both are bound through this pointer.
    std::shared_ptr<const Parsed> parsed;
    const CommandNames& names = parsed->names;
    const Scenario& scenario = parsed->scenario;
    plat::pb::DescriptorRegistry registry;
    // Declared before the work guard, acceptor, connections and timers, so that it is destroyed
    // after them.
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;

    // I/O thread only
    std::optional<asio::ip::tcp::acceptor> acceptor;
    // The open connections by id. Being in this map is what counts as open for commands, pushes
    // and openConnections().
    std::map<uint64_t, std::shared_ptr<FramedConnection>> conns;
    const size_t largeBodies, largeBodyBytes;
    std::set<uint64_t> largeSent;  // the connections sent them
    uint64_t nextConnection = 0;
    std::map<uint64_t, Fault> faults;  // by the number of the command they meet
    plat::Record state;
    uint16_t port = 0;
    WorldMap world;
    Mailbox mailbox;
    // Empty until a test sets the clock; worldNow() uses the time since started while it is.
    std::optional<int64_t> worldClock;
    asio::steady_timer worldTimer{io};
    std::vector<std::unique_ptr<asio::steady_timer>> timers;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    uint32_t mapCmd = 0, mapRequest = 0, mapReply = 0, mapPush = 0;
    uint32_t storeCmd = 0, storeLibrary = 0, storeAdd = 0;
    uint32_t loginCmd = 0, loginAction = 0;

    // Guards the members below, except credited. Mutable so that the const readers and waiters can
    // lock it.
    mutable std::mutex mutex;
    mutable std::condition_variable cv;
    std::vector<ReceivedCommand> receivedCommands;
    std::vector<ReceivedCommand> unansweredCommands;
    Ledger books;  // but for the mails and the counts, which are read when asked
    bool doubleCredit = false;
    bool doubleMail = false;
    // What credit() credited, by player and object (the I/O thread's).
    std::map<int64_t, std::map<int64_t, int64_t>> credited;
    // The objects a library answer has listed.
    std::set<int64_t> listedObjects;
    uint64_t unansweredCount = 0;
    uint64_t commandsSeen = 0;      // written on the I/O thread
    uint64_t commandsAnswered = 0;  // likewise
    size_t accepted = 0;

    // Waits until one of the counters above reaches `count`.
    template <typename Counter>
    bool waitUntilAtLeast(const Counter& counter, size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, timeout, [&] { return counter >= count; });
    }
};

// The command table is loaded before the scenario, which is parsed against its names.
std::shared_ptr<const TestServer::Parsed> TestServer::parse(const Record& scenario, const TestServerOptions& options) {
    auto parsed = std::make_shared<Parsed>();
    parsed->names = loadNames(options.commandTable);
    parsed->scenario = parseOrThrow(scenario, parsed->names);
    return parsed;
}

TestServer::TestServer(const Record& scenario, const TestServerOptions& options)
    : TestServer(parse(scenario, options), options) {}

// Takes a scenario parsed beforehand, so several servers can be built from one parse. The thread
// is running when this returns.
TestServer::TestServer(std::shared_ptr<const Parsed> scenario, const TestServerOptions& options)
    : impl_(std::make_unique<Impl>(std::move(scenario), options)) {}

std::unique_ptr<TestServer> TestServer::fromFile(const std::string& path, const TestServerOptions& options) {
    Record json;
    std::string error;
    if (!readScenarioFile(path, json, error)) throw std::runtime_error("scenario: " + error);
    return std::make_unique<TestServer>(json, options);
}

// Reads the file as fromFile does but hands back the record, so a test can change it before
// building a server.
Record readScenario(const std::string& path) {
    Record json;
    std::string error;
    if (!readScenarioFile(path, json, error)) throw std::runtime_error("scenario: " + error);
    return json;
}

// Defined here because Impl must be a complete type for unique_ptr to delete it.
TestServer::~TestServer() = default;

// Listens on the given port, or on a free one for 0, and returns its number. An acceptor already
// open is replaced; connections stay.
uint16_t TestServer::start(uint16_t port) {
    auto listen = [this, port]() -> uint16_t {
        impl_->closeAcceptor();
        try {
            impl_->openAcceptor(port);
        } catch (const asio::system_error& e) {
            impl_->closeAcceptor();
            // Zero tells the loop below to try again. It cannot be mistaken for success, as a
            // listening port is never 0. Other failures throw through onIo to the caller.
            if (port != 0 && e.code() == asio::error::address_in_use) return 0;
            throw std::runtime_error(std::string("testserver: cannot listen: ") + e.what());
        } catch (const std::exception& e) {
            impl_->closeAcceptor();
            throw std::runtime_error(std::string("testserver: cannot listen: ") + e.what());
        }
        return impl_->port;
    };
    // A port taken again after a stop may still be held a moment, by the
    // old server's last sockets or by another program's connection that
    // was given it meanwhile: it is tried again for a while.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
        // Each try is a task of its own and the pause is on the caller's thread, so the I/O thread
        // serves its connections in between.
        if (const uint16_t listening = impl_->onIo(listen)) return listening;
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("testserver: cannot listen: port " + std::to_string(port) + " stays in use");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

uint16_t TestServer::port() const {
    return impl_->onIo([this] { return impl_->port; });
}

// Open connections are left alone; only new ones are refused.
void TestServer::stopListening() {
    impl_->onIo([this] { impl_->closeAcceptor(); });
}

// Uses the remembered port, so clients find the server where it was.
void TestServer::resumeListening() { start(port()); }

// Closes at once, without waiting for queued replies as closeConnection() does.
void TestServer::dropConnections() {
    impl_->onIo([this] {
        for (auto& [id, c] : impl_->conns) c->close();
        impl_->conns.clear();
    });
}

// The message is checked and normalised before anything is posted, so a bad one throws with
// nothing sent.
void TestServer::pushToAll(const Record& given, size_t times) {
    Record message = given;
    std::string error;
    if (!normalizeMessage(message, impl_->names, error)) throw std::runtime_error("testserver: bad message: " + error);
    impl_->onIo([this, &message, times] {
        for (auto& [id, c] : impl_->conns)
            for (size_t i = 0; i < times; ++i) impl_->sendTo(*c, message, Record::object());
    });
}

void TestServer::credit(int64_t player, const std::vector<std::pair<int64_t, int64_t>>& goods,
                        const std::vector<Record>& pushes, bool lost) {
    std::vector<Record> messages;
    // Every push is normalised, on a copy, before any goods are credited; one bad push leaves the
    // credits untouched.
    for (Record m : pushes) {
        std::string error;
        if (!normalizeMessage(m, impl_->names, error)) throw std::runtime_error("testserver: bad message: " + error);
        messages.push_back(std::move(m));
    }
    impl_->onIo([&] { impl_->credit(player, goods, messages, lost); });
}

void TestServer::setWorldClock(int64_t seconds) {
    impl_->onIo([this, seconds] {
        // Marches that have ended by the new time leave at once, without waiting for the next
        // tick.
        impl_->worldClock = seconds;
        impl_->pushMapUpdate(impl_->world.takeEnded(seconds));
    });
}

// Plants a fault on the nth command from now, counting from 1: after 5 commands, nth 1 strikes the
// 6th. A fault already planted on that number is replaced.
void TestServer::injectFault(uint64_t nth, Fault fault) {
    impl_->onIo([this, nth, fault] {
        uint64_t seen;
        {
            std::lock_guard lock(impl_->mutex);
            seen = impl_->commandsSeen;
        }
        impl_->faults[seen + nth] = fault;
    });
}

uint64_t TestServer::commandsSeen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->commandsSeen;
}

// Empties the lists and gives back their memory. The counters go on, so later waits still count
// from the server's start.
void TestServer::clearReceived() {
    std::lock_guard lock(impl_->mutex);
    impl_->receivedCommands.clear();
    impl_->receivedCommands.shrink_to_fit();
    impl_->unansweredCommands.clear();
    impl_->unansweredCommands.shrink_to_fit();
}

size_t TestServer::openConnections() const {
    return impl_->onIo([this] { return impl_->conns.size(); });
}

size_t TestServer::acceptedConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accepted;
}

std::vector<ReceivedCommand> TestServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->receivedCommands;
}

std::vector<ReceivedCommand> TestServer::unanswered() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->unansweredCommands;
}

// Returns once the commands have arrived; they may not have been answered yet.
bool TestServer::waitForReceived(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->waitUntilAtLeast(impl_->commandsSeen, count, timeout);
}

bool TestServer::waitForAnswered(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->waitUntilAtLeast(impl_->commandsAnswered, count, timeout);
}

bool TestServer::waitForAccepted(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->waitUntilAtLeast(impl_->accepted, count, timeout);
}

Ledger TestServer::ledger() const {
    // Asked for before the mutex is taken. The I/O thread locks that mutex in its handlers, so
    // waiting for it with the lock held could block both threads for good.
    auto mails = impl_->onIo([this] { return impl_->mailbox.listed(); });
    std::lock_guard lock(impl_->mutex);
    Ledger out = impl_->books;
    out.mails = mails.size();
    out.mailList = std::move(mails);
    out.received = impl_->commandsSeen;
    out.answered = impl_->commandsAnswered - impl_->unansweredCount;
    out.unanswered = impl_->unansweredCount;
    return out;
}

// Plants one doubling, which waits until a credit is sent. Asking twice before then still doubles
// only one.
void TestServer::doubleNextCredit() {
    std::lock_guard lock(impl_->mutex);
    impl_->doubleCredit = true;
}

// The same for the next push that a mailbox edit makes.
void TestServer::doubleNextMail() {
    std::lock_guard lock(impl_->mutex);
    impl_->doubleMail = true;
}

// Ends the I/O thread, so calls that go through onIo belong before it. The lists and counters
// behind the mutex can still be read afterwards.
void TestServer::stop() { impl_->shutdown(); }

}  // namespace testserver
