#pragma once
// The test server's mailbox (the scenario's "mailbox" key,
// docs/testserver.md): the player's mails, answered in pages by `start` and
// `size` (newest first), with mark-read, delete, delete-all, collect and
// collect-all applied to them; a player's mail accepted when every receiver
// is a known player, else refused with the scenario's code; and the mails
// that rules add, pushed as new mail. No game rules: it holds what the
// scenario says. Used on the server's I/O thread only.
#include "platform/core/Record.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

class CommandNames;

class Mailbox {
public:
    using Record = plat::Record;

    // The "mailbox" key; false with a message naming the fault.
    static bool parse(const Record& json, const CommandNames& names, Mailbox& out, std::string& error);
    bool active() const { return active_; }
    // The mail commands it answers.
    bool handles(uint32_t cmd, uint32_t action) const;
    // The request's type name for reading its body.
    const char* requestType(uint32_t action) const;
    // The messages that answer a request (its decoded body).
    std::vector<Record> answer(uint32_t action, const Record& request);
    // A rule's edits ({"add": [mails]}): the new-mail push, or null when
    // nothing was added.
    Record apply(const Record& edits, std::string& error);
    size_t size() const { return mails_.size(); }
    // The mails held as (id, type), by id.
    std::vector<std::pair<int64_t, int64_t>> listed() const;

private:
    Record message(uint32_t action, const char* type, Record record) const;
    Record idList(const std::vector<int64_t>& ids) const;

    bool active_ = false;
    uint32_t cmd_ = 0;
    std::map<std::string, uint32_t> actions_;
    std::map<int64_t, Record> mails_;  // by id
    std::set<int64_t> players_;
    int64_t refuseCode_ = 3514;
    std::set<int64_t> undeletable_;  // a delete naming one is refused
    int64_t missingCode_ = 22;
    int64_t readStatus_ = 1, collectedStatus_ = 1, waitingStatus_ = 2, unreadStatus_ = 2;
};

}  // namespace testserver
