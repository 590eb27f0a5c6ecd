#pragma once
// The test server's scenario: what to send on a connect, and for each
// request (command, action), which replies and pushes follow. The format is
// in docs/testserver.md. Internal to the test server.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "testserver/TestServer.h"

namespace plat::pb {
class DescriptorRegistry;
}

namespace testserver {

struct Rule {
    uint32_t cmd = 0;
    uint32_t action = 0;
    plat::Record request;   // how to read the body: {"raw": [kinds], "pbtype": name}
    plat::Record when;      // dotted path in the request view -> value
    plat::Record set;       // server state to set when the rule fires
    plat::Record send;      // messages, in order
    bool close = false;     // close the connection after sending
    bool toAll = false;     // "to": "all": `send` goes to every connection
    plat::Record worldMap;  // edits of the kingdom map (WorldMap::apply), or null
    plat::Record mailbox;   // mails added to the mailbox (Mailbox::apply), or null
};

// Command and action names ("CMD_GAME_LOGIN", "STC_ACTION_LOGIN_BACK") by
// the command table of the build (res/globalcmd.json).
class CommandNames {
public:
    bool load(const std::string& path, std::string& error);
    bool loaded() const { return !commands_.is_null(); }
    // A number stays as it is; a name is looked up (an action within the
    // group `cmd`). False with a message for an unknown name.
    bool resolveCmd(const plat::Record& value, uint32_t& out, std::string& error) const;
    bool resolveAction(uint32_t cmd, const plat::Record& value, uint32_t& out, std::string& error) const;

private:
    plat::Record commands_;                     // name -> number
    std::map<uint32_t, plat::Record> actions_;  // command -> (name -> number)
};

// Messages the server pushes to every connection on its own: once
// `after` seconds from the start, then every `every` seconds when given.
struct Timer {
    double after = 0;
    std::optional<double> every;
    plat::Record send;
};

class Scenario {
public:
    // Names in "cmd" and "action" are replaced by their numbers.
    static bool parse(const plat::Record& json, const CommandNames& names, Scenario& out, std::string& error);

    const std::vector<std::string>& descriptorSets() const { return descriptorSets_; }
    const plat::Record& onConnect() const { return onConnect_; }
    std::optional<uint64_t> dropAfterCommands() const { return dropAfterCommands_; }
    // Faults by the number of the command of the server's life they meet
    // ("faults", with "dropAfterCommands" as a drop).
    const std::map<uint64_t, Fault>& faults() const { return faults_; }
    const plat::Record& initialState() const { return state_; }
    // The kingdom map (WorldMap::parse), or null.
    const plat::Record& worldMap() const { return worldMap_; }
    // The mailbox (Mailbox::parse), or null.
    const plat::Record& mailbox() const { return mailbox_; }
    const std::vector<Timer>& timers() const { return timers_; }
    // "clock": the server's wall time (calendar seconds) at its clock's
    // zero, from which the time records it sends take their texts.
    std::optional<int64_t> clockStart() const { return clockStart_; }
    // The first rule for the pair whose `when` holds for the request view.
    const Rule* match(const plat::Record& view) const;
    // The first rule for the pair, whatever its `when` (to know how to read the body).
    const Rule* firstFor(uint32_t cmd, uint32_t action) const;

private:
    std::vector<std::string> descriptorSets_;
    plat::Record onConnect_ = plat::Record::array();
    plat::Record state_ = plat::Record::object();
    plat::Record worldMap_;
    plat::Record mailbox_;
    std::optional<uint64_t> dropAfterCommands_;
    std::optional<int64_t> clockStart_;
    std::map<uint64_t, Fault> faults_;
    std::vector<Rule> rules_;
    std::vector<Timer> timers_;
};

// Reads a JSON file; false with a message when it cannot be read or parsed.
bool readJsonFile(const std::string& path, plat::Record& out, std::string& error);
// A scenario file with its "include" list resolved (docs/testserver.md).
bool readScenarioFile(const std::string& path, plat::Record& out, std::string& error);
// Checks one message of the scenario's message form and puts numbers for
// the names of its command and action.
bool normalizeMessage(plat::Record& message, const CommandNames& names, std::string& error);

// The request as rules see it: {"cmd", "action", "target", "raw": [...],
// "record": {...}, "state": {...}}.
plat::Record readRequest(plat::CommandMessage& message, const plat::Record& howToRead,
                         const plat::pb::DescriptorRegistry& registry, std::string& error);

// A value with every text "$request.<path>" replaced from the request view
// (what a rule's `send` and `set` carry). In an object with the numbers
// "interval" and "remaining", the texts "$clock.begin" and "$clock.end"
// become the time record's begin and end as "YYYY-MM-DD hh:mm:ss", from the
// view's "clock" (the server's wall time now, calendar seconds).
plat::Record fillFromRequest(const plat::Record& value, const plat::Record& view);

// The bytes of one message of a scenario: a frame, or for "hex" the bytes as
// they are. Texts "$request.<path>" are replaced from the request view.
bool buildOutgoing(const plat::Record& message, const plat::Record& view, const plat::pb::DescriptorRegistry& registry,
                   std::string& bytes, std::string& error);

// "YYYY-MM-DD hh:mm:ss" of calendar seconds and back (no value for another form).
std::string wallText(int64_t seconds);
std::optional<int64_t> wallSeconds(const std::string& text);

// The value at a dotted path ("record.rsprolelist.0.roleid"), or null.
const plat::Record* lookupPath(const plat::Record& root, const std::string& path);

// Replaces every text "$tcpPort" in the document with the game port, so that
// a scenario's server list can point at this server.
void fillTcpPort(plat::Record& document, unsigned port);

}  // namespace testserver
