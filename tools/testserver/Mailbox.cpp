/*
 * Answers mail requests from JSON mails held in memory and changes them as the requests ask. parse
 * turns command and action names into numbers and loads the mails; until it has done so the box is
 * inactive and handles nothing. For a request, handles says whether it belongs here, requestType
 * names the type to decode its body with, and answer applies the decoded body and builds the
 * reply. The mails are keyed by id, and the highest id counts as the newest. Rules add mails
 * through apply, which builds the push announcing them.
 */
#include "testserver/Mailbox.h"

#include <algorithm>

#include "testserver/Scenario.h"

namespace testserver {

namespace {

using plat::Record;

constexpr const char* kBoxMail = "tutorial.Mail";
constexpr const char* kBoxMailList = "tutorial.MailList";

// The requests it answers and their replies.
constexpr const char* kBoxActions[] = {
    "CTS_MAIL_GET_MAIL_LIST",          "STC_MAIL_GET_MAIL_LIST_BACK", "CTS_MAIL_SEND_MAIL",
    "STC_MAIL_SEND_MAIL_BACK",         "CTS_MAIL_DEL_MAIL",           "STC_MAIL_DEL_MAIL_BACK",
    "CTS_MAIL_DEL_ALL_MAIL",           "STC_MAIL_DEL_ALL_MAIL_BACK",  "CTS_MAIL_MAKE_MAIL_AS_READ",
    "STC_MAIL_MAKE_MAIL_AS_READ_BACK", "CTS_MAIL_GET_NEW_MAIL_SIZE",  "STC_MAIL_GET_NEW_MAIL_SIZE_BACK",
    "CTS_MAIL_GET_ITEM_MAIL",          "STC_MAIL_GET_ITEM_MAIL_BACK", "CTS_MAIL_GETITEM_ALL_MAIL",
    "STC_MAIL_GETITEM_ALL_MAIL_BACK",  "STC_NOTICE_NEW_MAIL"};

// Reads an integer without ever throwing: a missing key, a record that is no object, or a value of
// another kind, such as the text "5", gives the fallback.
int64_t mailNum(const Record& r, const char* key, int64_t fallback = 0) {
    if (!r.is_object()) return fallback;
    auto it = r.find(key);
    return it != r.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// An entry without an integer mailID becomes 0. That matches no held mail, since addBoxMail takes
// only ids above 0.
std::vector<int64_t> mailIdsOf(const Record& request) {
    std::vector<int64_t> ids;
    for (const auto& m : request.value("mail", Record::array())) ids.push_back(mailNum(m, "mailID"));
    return ids;
}

// A mail whose id is already held replaces the old one.
bool addBoxMail(std::map<int64_t, Record>& into, const Record& mail, std::string& error) {
    if (!mail.is_object() || mailNum(mail, "mailID") <= 0) {
        // The replace handler swaps invalid UTF-8 for a substitute character; the default one
        // would throw while the error text is being made.
        error =
            "mailbox: a mail needs a mailID above 0: " + mail.dump(-1, ' ', false, Record::error_handler_t::replace);
        return false;
    }
    into[mailNum(mail, "mailID")] = mail;
    return true;
}

}  // namespace

// Everything is read into a local box that is moved to out at the very end, so a failure leaves
// out as it was. A null key is no error: it returns true and out stays untouched.
bool Mailbox::parse(const Record& json, const CommandNames& names, Mailbox& out, std::string& error) {
    if (json.is_null()) return true;
    if (!json.is_object()) {
        error = "mailbox: must be an object";
        return false;
    }
    Mailbox box;
    if (!names.resolveCmd("CMD_GAME_MAIL", box.cmd_, error)) return false;
    // Requests and replies are all resolved here, so a name the command table lacks fails at load,
    // and the later at() lookups find every name in the list.
    for (const char* name : kBoxActions) {
        uint32_t action = 0;
        if (!names.resolveAction(box.cmd_, name, action, error)) return false;
        box.actions_[name] = action;
    }
    for (const auto& mail : json.value("mails", Record::array()))
        if (!addBoxMail(box.mails_, mail, error)) return false;
    for (const auto& p : json.value("players", Record::array())) {
        if (!p.is_number_integer()) {
            error = "mailbox.players: a list of player ids";
            return false;
        }
        box.players_.insert(p.get<int64_t>());
    }
    for (const auto& k : json.value("undeletable", Record::array())) {
        if (!k.is_number_integer()) {
            error = "mailbox.undeletable: a list of mail ids";
            return false;
        }
        box.undeletable_.insert(k.get<int64_t>());
    }
    // Each fallback is the field's own initial value, so a key left out keeps it: without
    // refuseCode the box refuses with 3514.
    box.refuseCode_ = mailNum(json, "refuseCode", box.refuseCode_);
    box.missingCode_ = mailNum(json, "missingCode", box.missingCode_);
    box.readStatus_ = mailNum(json, "readStatus", box.readStatus_);
    box.unreadStatus_ = mailNum(json, "unreadStatus", box.unreadStatus_);
    box.collectedStatus_ = mailNum(json, "collectedStatus", box.collectedStatus_);
    box.waitingStatus_ = mailNum(json, "waitingStatus", box.waitingStatus_);
    box.active_ = true;
    out = std::move(box);
    return true;
}

bool Mailbox::handles(uint32_t cmd, uint32_t action) const {
    if (!active_ || cmd != cmd_) return false;
    // The table holds reply and push numbers too, so a match counts only when its name starts with
    // CTS_.
    for (const auto& [name, number] : actions_)
        if (number == action && name.rfind("CTS_", 0) == 0) return true;
    return false;
}

// Call it only after handles has said yes: on a box that was never parsed the lookups throw. Any
// action but the two single-mail ones gets the list type.
const char* Mailbox::requestType(uint32_t action) const {
    return action == actions_.at("CTS_MAIL_SEND_MAIL") || action == actions_.at("CTS_MAIL_GET_ITEM_MAIL")
               ? kBoxMail
               : kBoxMailList;
}

Record Mailbox::message(uint32_t action, const char* type, Record record) const {
    return {{"cmd", cmd_}, {"action", action}, {"pbtype", type}, {"record", std::move(record)}};
}

// Ids 7 and 9 become [{"mailID": 7}, {"mailID": 9}]; no ids give an empty array, not null.
Record Mailbox::idList(const std::vector<int64_t>& ids) const {
    Record list = Record::array();
    for (int64_t id : ids) list.push_back({{"mailID", id}});
    return list;
}

// Compares the action with each request by name and returns one message for a known request, or an
// empty list for any other action. Needs a parsed box, as the lookups throw without one.
std::vector<Record> Mailbox::answer(uint32_t action, const Record& request) {
    auto is = [&](const char* name) { return action == actions_.at(name); };
    auto reply = [&](const char* name, const char* type, Record record) {
        return std::vector<Record>{message(actions_.at(name), type, std::move(record))};
    };
    if (is("CTS_MAIL_GET_MAIL_LIST")) {
        // Newest first; positions count from 1.
        const int64_t start = std::max<int64_t>(1, mailNum(request, "start", 1));
        const int64_t size = std::max<int64_t>(0, mailNum(request, "size", 10));
        Record page = Record::array();
        int64_t position = 0;
        // Walks from the highest id down and stops once the page is full. With ids 1 to 5, start 2
        // and size 2, it passes over 5 and takes 4 and 3. A start past the end gives an empty
        // page.
        for (auto it = mails_.rbegin(); it != mails_.rend() && int64_t(page.size()) < size; ++it)
            if (++position >= start) page.push_back(it->second);
        // Counted before the page is moved into the reply. The reply's size is therefore the
        // number of mails sent, not the number asked for.
        const int64_t count = int64_t(page.size());
        return reply(
            "STC_MAIL_GET_MAIL_LIST_BACK", kBoxMailList,
            {{"start", start}, {"size", count}, {"type", mailNum(request, "type")}, {"mail", std::move(page)}});
    }
    if (is("CTS_MAIL_SEND_MAIL")) {
        const Record receivers = request.value("receiver", Record::array());
        // An empty receiver list counts as unknown, and one unknown receiver refuses the whole
        // mail. The mail itself is not stored; only err tells the outcome.
        bool known = !receivers.empty();
        for (const auto& r : receivers) known = known && r.is_number_integer() && players_.count(r.get<int64_t>());
        return reply("STC_MAIL_SEND_MAIL_BACK", kBoxMail, {{"err", known ? 0 : refuseCode_}});
    }
    if (is("CTS_MAIL_DEL_MAIL") || is("CTS_MAIL_DEL_ALL_MAIL")) {
        const bool all = is("CTS_MAIL_DEL_ALL_MAIL");
        const int64_t type = mailNum(request, "type");
        // Checked before anything is erased, so one undeletable id refuses the request and leaves
        // the other named mails in place too. Delete-all names no ids and goes by type alone.
        if (!all)
            for (int64_t id : mailIdsOf(request))
                if (undeletable_.count(id))
                    return reply("STC_MAIL_DEL_MAIL_BACK", kBoxMailList,
                                 {{"type", type}, {"err", refuseCode_}, {"mail", Record::array()}});
        std::vector<int64_t> removed;
        // Erasing invalidates the iterator, so the id is noted first and the loop goes on from
        // what erase returns. The reply lists only mails that were really held, in id order.
        for (auto it = mails_.begin(); it != mails_.end();) {
            const auto named = mailIdsOf(request);
            const bool gone = all ? mailNum(it->second, "mailType") == type
                                  : std::find(named.begin(), named.end(), it->first) != named.end();
            if (!gone) {
                ++it;
                continue;
            }
            removed.push_back(it->first);
            it = mails_.erase(it);
        }
        return reply(all ? "STC_MAIL_DEL_ALL_MAIL_BACK" : "STC_MAIL_DEL_MAIL_BACK", kBoxMailList,
                     {{"type", type}, {"mail", idList(removed)}});
    }
    if (is("CTS_MAIL_MAKE_MAIL_AS_READ")) {
        std::vector<int64_t> read;
        // Ids not held are skipped and left out of the reply.
        for (int64_t id : mailIdsOf(request))
            if (auto it = mails_.find(id); it != mails_.end()) {
                it->second["mailStatus"] = readStatus_;
                read.push_back(id);
            }
        return reply("STC_MAIL_MAKE_MAIL_AS_READ_BACK", kBoxMailList,
                     {{"playerID", mailNum(request, "playerID")}, {"mail", idList(read)}});
    }
    if (is("CTS_MAIL_GET_NEW_MAIL_SIZE")) {
        int64_t unread = 0;
        // Each comparison adds 1 or 0. A mail without mailStatus reads as 0, which is not the
        // initial unread value of 2.
        for (const auto& [id, m] : mails_) unread += mailNum(m, "mailStatus") == unreadStatus_;
        return reply("STC_MAIL_GET_NEW_MAIL_SIZE_BACK", kBoxMailList, {{"size", unread}});
    }
    if (is("CTS_MAIL_GET_ITEM_MAIL")) {
        const int64_t id = mailNum(request, "mailID");
        auto it = mails_.find(id);
        // Only a waiting attachment can be collected. Collecting changes that status, so with
        // distinct status codes a second request for the same mail gets missingCode_.
        if (it == mails_.end() || mailNum(it->second, "attachmentStatus") != waitingStatus_)
            return reply("STC_MAIL_GET_ITEM_MAIL_BACK", kBoxMail, {{"mailID", id}, {"err", missingCode_}});
        it->second["attachmentStatus"] = collectedStatus_;
        // Collecting also marks the mail as read, which takes it out of the unread count.
        it->second["mailStatus"] = readStatus_;
        return reply("STC_MAIL_GET_ITEM_MAIL_BACK", kBoxMail, {{"mailID", id}, {"err", 0}});
    }
    if (is("CTS_MAIL_GETITEM_ALL_MAIL")) {
        const int64_t type = mailNum(request, "type");
        std::vector<int64_t> collected;
        // The same two changes as for a single collect, made to each mail of the type still
        // waiting. When none is, the reply has an empty list and no error code.
        for (auto& [id, m] : mails_)
            if (mailNum(m, "mailType") == type && mailNum(m, "attachmentStatus") == waitingStatus_) {
                m["attachmentStatus"] = collectedStatus_;
                m["mailStatus"] = readStatus_;
                collected.push_back(id);
            }
        return reply("STC_MAIL_GETITEM_ALL_MAIL_BACK", kBoxMailList, {{"type", type}, {"mail", idList(collected)}});
    }
    return {};
}

std::vector<std::pair<int64_t, int64_t>> Mailbox::listed() const {
    std::vector<std::pair<int64_t, int64_t>> out;
    out.reserve(mails_.size());
    for (const auto& [id, mail] : mails_) out.emplace_back(id, mailNum(mail, "mailType"));
    return out;
}

Record Mailbox::apply(const Record& edits, std::string& error) {
    if (!edits.is_object()) {
        error = "mailbox edits: must be an object";
        return Record();
    }
    Record added = Record::array();
    for (const auto& mail : edits.value("add", Record::array())) {
        if (!addBoxMail(mails_, mail, error)) return Record();
        added.push_back(mail);
    }
    // Null with no error text means there was nothing to add; a rejected mail returns null with
    // the error set.
    if (added.empty()) return Record();
    return message(actions_.at("STC_NOTICE_NEW_MAIL"), kBoxMailList, {{"mail", std::move(added)}});
}

}  // namespace testserver
