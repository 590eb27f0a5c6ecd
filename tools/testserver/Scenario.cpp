/*
 * Turns scenario JSON into checked rules, timers and faults, and turns its messages into bytes to
 * send. readScenarioFile joins the main file and its includes into one document, and
 * Scenario::parse checks that document and puts numbers for command names, so CommandNames must be
 * loaded first when names are used. For a request, readRequest builds a view, Scenario::match
 * picks a rule by it, and buildOutgoing fills a message from the same view and encodes it. Faults
 * in the input are mostly reported as false, or an empty result, with a text that names the place.
 */
#include "testserver/Scenario.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Paths.h"
#include "platform/net/Framing.h"
#include "platform/pb/PbCodec.h"
#include "shared/BattleRecordEnums.h"

namespace testserver {

using plat::Record;

namespace {

// checkMessage and parseRule accept just these kinds. A kind added here also needs a branch in
// writeRaw, whose last case writes an int, and in readRequest, whose last case reads a string.
const char* const kRawKinds[] = {"byte", "ushort", "int", "string"};

bool isRawKind(const std::string& k) {
    for (const char* kind : kRawKinds)
        if (k == kind) return true;
    return false;
}

// Works in place and changes obj only when both names resolve. Numbers pass through unchanged, so
// a header that is already resolved can be given again.
bool resolveHeader(Record& obj, const CommandNames& names, std::string& error, const std::string& where) {
    uint32_t cmd = 0, action = 0;
    if (!obj.contains("cmd") || !obj.contains("action")) {
        error = where + ": \"cmd\" and \"action\" are needed";
        return false;
    }
    std::string why;
    // The command comes first because its number selects the table in which the action's name is
    // looked up.
    if (!names.resolveCmd(obj["cmd"], cmd, why) || !names.resolveAction(cmd, obj["action"], action, why)) {
        error = where + ": " + why;
        return false;
    }
    obj["cmd"] = cmd;
    obj["action"] = action;
    return true;
}

// A message takes one of two forms: "hex", which needs no command or action, or a header with
// optional raw fields and an optional record. What passes here is what buildOutgoing relies on
// when it reads members without asking again.
bool checkMessage(Record& m, const CommandNames& names, std::string& error, const std::string& where) {
    if (!m.is_object()) {
        error = where + ": a message must be an object";
        return false;
    }
    if (m.contains("hex")) {
        // Two digits make one byte, so an odd length is refused here. The digits themselves are
        // tested by decodeHex when the message is built.
        if (!m["hex"].is_string() || m["hex"].get<std::string>().size() % 2 != 0) {
            error = where + ": \"hex\" must be a text of an even number of hex digits";
            return false;
        }
        return true;
    }
    if (!resolveHeader(m, names, error, where)) return false;
    if (m.contains("raw")) {
        if (!m["raw"].is_array()) {
            error = where + ": \"raw\" must be a list";
            return false;
        }
        for (auto& f : m["raw"]) {
            // Exactly one member is required because writeRaw takes the kind from the first member
            // and looks at no other.
            if (!f.is_object() || f.size() != 1 || !isRawKind(f.begin().key())) {
                error = where + ": each raw field is one of {\"byte\"|\"ushort\"|\"int\"|\"string\": value}";
                return false;
            }
        }
    }
    // True when just one of the two is present. buildOutgoing reads "record" as soon as it sees
    // "pbtype", so neither may stand alone.
    if (m.contains("record") != m.contains("pbtype")) {
        error = where + ": \"record\" and \"pbtype\" go together";
        return false;
    }
    return true;
}

// Stops at the first bad message, and the ones before it already carry their numbers. The index
// goes into the text, so the third message on connect is reported as "scenario.onConnect[2]".
bool checkMessages(Record& list, const CommandNames& names, std::string& error, const std::string& where) {
    if (!list.is_array()) {
        error = where + ": must be a list of messages";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (!checkMessage(list[i], names, error, where + "[" + std::to_string(i) + "]")) return false;
    return true;
}

bool parseTimers(const Record& list, const CommandNames& names, std::vector<Timer>& out, std::string& error) {
    if (!list.is_array()) {
        error = "scenario.timers: must be a list";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "scenario.timers[" + std::to_string(i) + "]";
        const Record& t = list[i];
        if (!t.is_object() || !t.contains("after") || !t["after"].is_number() || t["after"].get<double>() < 0) {
            error = where + ": needs \"after\", seconds of 0 or more";
            return false;
        }
        Timer timer;
        timer.after = t["after"].get<double>();
        if (t.contains("every")) {
            // 0 is allowed for "after" but not for "every": a timer may fire at once, but a repeat
            // needs a real interval.
            if (!t["every"].is_number() || t["every"].get<double>() <= 0) {
                error = where + ".every: must be seconds above 0";
                return false;
            }
            timer.every = t["every"].get<double>();
        }
        // Copied out of the const list first, because checkMessages writes the resolved numbers
        // into what it checks. A timer without "send" gets an empty list.
        timer.send = t.value("send", Record::array());
        if (!checkMessages(timer.send, names, error, where + ".send")) return false;
        out.push_back(std::move(timer));
    }
    return true;
}

// Takes the rule by value since resolveHeader overwrites its "cmd" and "action". The caller's
// document keeps the names.
bool parseRule(Record r, const CommandNames& names, Rule& rule, std::string& error, const std::string& where) {
    if (!r.is_object()) {
        error = where + ": a rule must be an object";
        return false;
    }
    if (!resolveHeader(r, names, error, where)) return false;
    rule.cmd = r["cmd"].get<uint32_t>();
    rule.action = r["action"].get<uint32_t>();
    rule.request = r.value("request", Record::object());
    rule.when = r.value("when", Record::object());
    rule.set = r.value("set", Record::object());
    rule.send = r.value("send", Record::array());
    rule.close = r.value("close", false);
    if (r.contains("to")) {
        if (r["to"] != "all") {
            error = where + ".to: the only value is \"all\"";
            return false;
        }
        rule.toAll = true;
    }
    rule.worldMap = r.value("worldMap", Record());
    rule.mailbox = r.value("mailbox", Record());
    if (!rule.request.is_object() || !rule.when.is_object() || !rule.set.is_object()) {
        error = where + ": \"request\", \"when\" and \"set\" must be objects";
        return false;
    }
    if (rule.request.contains("raw")) {
        const Record& raw = rule.request["raw"];
        bool ok = raw.is_array();
        // Once ok is false the rest is skipped, so get is not called on an entry that is not a
        // text. readRequest later takes these kinds as texts without testing them, which is why
        // they are checked at load time.
        for (auto& k : raw) ok = ok && k.is_string() && isRawKind(k.get<std::string>());
        if (!ok) {
            error = where + ": request \"raw\" must list kinds byte, ushort, int, string";
            return false;
        }
    }
    return checkMessages(rule.send, names, error, where + ".send");
}

// Gives 0 to 15, or -1 for a character that is no hex digit; 'f' is 'f' - 'a' + 10 = 15.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each pair becomes one byte, high digit first: "1a" gives 1 * 16 + 10 = 26. On a bad digit, out
// keeps the bytes decoded before it, so the result counts only when true is returned.
bool decodeHex(const std::string& hex, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = hexValue(hex[i]), lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            error = "\"hex\" holds a character that is not a hex digit";
            return false;
        }
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// A time record's begin and end on the server's clock: it began the part of
// its interval that has passed, and ends when what remains has.
void fillClockTexts(Record& record, const Record& view) {
    static const std::string begin = "$clock.begin", end = "$clock.end";
    auto marked = [&](const char* key, const std::string& mark) {
        const auto it = record.find(key);
        return it != record.end() && it->is_string() && it->get_ref<const std::string&>() == mark;
    };
    const bool hasBegin = marked("beginTime", begin), hasEnd = marked("endTime", end);
    if (!hasBegin && !hasEnd) return;
    // Without a whole-number clock, interval and remaining there is nothing to compute from, and
    // the marks stay in the record as plain texts.
    const auto now = view.find("clock");
    const auto interval = record.find("interval"), remaining = record.find("remaining");
    if (now == view.end() || !now->is_number_integer() || interval == record.end() || !interval->is_number_integer() ||
        remaining == record.end() || !remaining->is_number_integer())
        return;
    const int64_t at = now->get<int64_t>(), left = remaining->get<int64_t>();
    // With the clock at 1000, an interval of 600 and 200 remaining, 400 seconds have passed: the
    // begin is 1000 - 400 = 600 and the end 1000 + 200 = 1200, one interval apart.
    if (hasBegin) record["beginTime"] = wallText(at - (interval->get<int64_t>() - left));
    if (hasEnd) record["endTime"] = wallText(at + left);
}

// A text given in several languages, {"$language": {"0": "Kingdom news",
// "1": "王国新闻", ...}}, keyed by the device language codes: the one of the
// language the state's "deviceLanguage" names (what the client's push token
// said), else the English "0".
const Record* inLanguage(const Record& value, const Record& view) {
    // Only an object whose single member is "$language" counts as a choice of texts; any other
    // object is an ordinary record and gives null. The pointer returned leads into value and lives
    // no longer than it does.
    if (!value.is_object() || value.size() != 1 || !value.contains("$language") || !value["$language"].is_object())
        return nullptr;
    const Record& texts = value["$language"];
    std::string language = "0";
    if (const Record* said = lookupPath(view, "state.deviceLanguage")) {
        // The state may hold the code as a text or as a number; both become the text key, so 1 and
        // "1" choose the same entry.
        if (said->is_string()) language = said->get<std::string>();
        if (said->is_number_integer()) language = std::to_string(said->get<int64_t>());
    }
    if (const auto it = texts.find(language); it != texts.end()) return &*it;
    const auto english = texts.find("0");
    return english != texts.end() ? &*english : nullptr;
}

// Builds a filled copy and leaves value as it is, so one rule can serve many requests. A language
// choice is settled first and its text then filled in turn, since that text may itself be a mark.
// Marks count only at the start of a text; one in the middle of a sentence stays as written.
Record substitute(const Record& value, const Record& view) {
    static const std::string prefix = "$request.";
    static const std::string battlePrefix = "$battle.";
    if (const Record* text = inLanguage(value, view)) return substitute(*text, view);
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s.rfind(prefix, 0) == 0) {
            // The value found keeps its type: if raw[0] is the number 7, "$request.raw.0" becomes
            // the number 7, not "7". A path that leads nowhere gives null.
            const Record* found = lookupPath(view, s.substr(prefix.size()));
            return found ? *found : Record();
        }
        // A battle record's kinds by name, so that scenario files hold no bare numbers.
        if (s.rfind(battlePrefix, 0) == 0) {
            const auto number = battlerecord::numberOf(std::string_view(s).substr(battlePrefix.size()));
            return number ? Record(*number) : Record();
        }
        return value;
    }
    if (value.is_array() || value.is_object()) {
        Record out = value;
        for (auto it = out.begin(); it != out.end(); ++it) *it = substitute(*it, view);
        // Done after the members are filled, so that an interval or remaining taken from the
        // request is already a number when the clock texts are worked out.
        if (out.is_object()) fillClockTexts(out, view);
        return out;
    }
    return value;
}

// The value's type is tested here and not at load time, because until substitute has run it may
// still be a "$request." text. The field must have the one-member form checkMessage demands.
bool writeRaw(plat::CommandMessage& m, const Record& field, std::string& error) {
    const std::string& kind = field.begin().key();
    const Record& v = field.begin().value();
    if (kind == "string") {
        if (!v.is_string()) {
            error = "raw string field needs a text";
            return false;
        }
        m.WriteString(v.get<std::string>());
        return true;
    }
    if (!v.is_number_integer() && !v.is_boolean()) {
        error = "raw " + kind + " field needs a whole number";
        return false;
    }
    // true and false go out as 1 and 0. The narrower kinds keep only the low bits of the number:
    // 300 written as a byte becomes 300 - 256 = 44.
    const int64_t n = v.is_boolean() ? (v.get<bool>() ? 1 : 0) : v.get<int64_t>();
    if (kind == "byte")
        m.WriteByte(static_cast<uint8_t>(n));
    else if (kind == "ushort")
        m.WriteUShort(static_cast<uint16_t>(n));
    else
        m.WriteInt(n);
    return true;
}

// Adds to a map that may already hold the drop from "dropAfterCommands". Each command number has
// one fault, so a later entry for the same number replaces the earlier one.
bool parseFaults(const Record& list, std::map<uint64_t, Fault>& out, std::string& error) {
    static const std::map<std::string, Fault> kinds = {
        {"drop", Fault::Drop}, {"dropUnanswered", Fault::DropUnanswered}, {"brokenFrame", Fault::BrokenFrame}};
    if (!list.is_array()) {
        error = "scenario.faults: must be a list";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Record& f = list[i];
        const std::string where = "scenario.faults[" + std::to_string(i) + "]";
        // A missing "atCommand" reads as null and fails the same test as a negative number or a
        // fraction. Counting starts at 1, so 0 is refused too.
        if (!f.is_object() || !f.value("atCommand", Record()).is_number_unsigned() ||
            f["atCommand"].get<uint64_t>() == 0) {
            error = where + ": \"atCommand\" must be a number above 0";
            return false;
        }
        auto kind = kinds.find(f.value("fault", std::string()));
        if (kind == kinds.end()) {
            error = where + ": \"fault\" must be one of drop, dropUnanswered, brokenFrame";
            return false;
        }
        out[f["atCommand"].get<uint64_t>()] = kind->second;
    }
    return true;
}

}  // namespace

// Everything is gathered in a local scenario and moved to out at the very end, so a faulty
// document leaves out as it was.
bool Scenario::parse(const Record& json, const CommandNames& names, Scenario& out, std::string& error) {
    Scenario s;
    if (!json.is_object()) {
        error = "scenario: must be an object";
        return false;
    }
    if (json.contains("descriptorSets")) {
        for (auto& f : json["descriptorSets"]) {
            if (!f.is_string()) {
                error = "scenario.descriptorSets: must be a list of file names";
                return false;
            }
            s.descriptorSets_.push_back(f.get<std::string>());
        }
    }
    s.onConnect_ = json.value("onConnect", Record::array());
    if (!checkMessages(s.onConnect_, names, error, "scenario.onConnect")) return false;
    s.state_ = json.value("state", Record::object());
    s.worldMap_ = json.value("worldMap", Record());
    s.mailbox_ = json.value("mailbox", Record());
    if (!s.state_.is_object()) {
        error = "scenario.state: must be an object";
        return false;
    }
    if (json.contains("dropAfterCommands")) {
        if (!json["dropAfterCommands"].is_number_unsigned() || json["dropAfterCommands"].get<uint64_t>() == 0) {
            error = "scenario.dropAfterCommands: must be a number above 0";
            return false;
        }
        s.dropAfterCommands_ = json["dropAfterCommands"].get<uint64_t>();
        // Entered before the "faults" list is read, so an entry there with the same number takes
        // the place of this drop.
        s.faults_[*s.dropAfterCommands_] = Fault::Drop;
    }
    if (json.contains("faults") && !parseFaults(json["faults"], s.faults_, error)) return false;
    if (json.contains("clock")) {
        // A value that is not a text and a text of the wrong form both end as no value, and so
        // share one error.
        s.clockStart_ = json["clock"].is_string() ? wallSeconds(json["clock"].get<std::string>()) : std::nullopt;
        if (!s.clockStart_) {
            error = "scenario.clock: must be a time \"YYYY-MM-DD hh:mm:ss\"";
            return false;
        }
    }
    if (json.contains("timers") && !parseTimers(json["timers"], names, s.timers_, error)) return false;
    const Record rules = json.value("rules", Record::array());
    if (!rules.is_array()) {
        error = "scenario.rules: must be a list";
        return false;
    }
    // The order of the list is kept, and it matters: match and firstFor both take the first rule
    // that fits.
    for (size_t i = 0; i < rules.size(); ++i) {
        Rule r;
        if (!parseRule(rules[i], names, r, error, "scenario.rules[" + std::to_string(i) + "]")) return false;
        s.rules_.push_back(std::move(r));
    }
    out = std::move(s);
    return true;
}

bool readJsonFile(const std::string& path, Record& out, std::string& error) {
    std::string text;
    if (!plat::readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    // The last argument turns exceptions off. Bad JSON then yields a discarded value, which is
    // tested next and is what out holds after that failure.
    out = Record::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = path + " is not valid JSON";
        return false;
    }
    return true;
}

namespace {

// A fragment adds to the lists of the file that includes it; a state key
// set twice is a fault of the scenario, not something to settle by order.
bool mergeFragment(Record& into, const Record& part, const std::string& name, std::string& error) {
    // Works directly on into, so members merged before a fault stay there; after false the
    // document is not to be used.
    if (!part.is_object()) {
        error = name + ": must be an object";
        return false;
    }
    for (auto it = part.begin(); it != part.end(); ++it) {
        const std::string& key = it.key();
        if (key == "note") continue;
        if (key == "descriptorSets") {
            // operator[] creates a missing member as null, which is then made a list. A set
            // already named is not added again, so several fragments may each name the set they
            // need.
            Record& sets = into["descriptorSets"];
            if (sets.is_null()) sets = Record::array();
            for (const Record& set : it.value())
                if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
        } else if (key == "rules" || key == "onConnect" || key == "timers") {
            // Entries go to the end. The main file's rules thus come before those of its
            // fragments, and earlier fragments before later ones, which decides which rule match
            // finds first.
            Record& list = into[key];
            if (list.is_null()) list = Record::array();
            if (!it.value().is_array()) {
                error = name + "." + key + ": must be a list";
                return false;
            }
            for (const Record& r : it.value()) list.push_back(r);
        } else if (key == "state") {
            Record& state = into["state"];
            if (state.is_null()) state = Record::object();
            for (auto s = it.value().begin(); s != it.value().end(); ++s) {
                // Only the top-level keys are compared. Two files cannot each give a part of the
                // same state object; the second one is refused.
                if (state.contains(s.key())) {
                    error = name + ".state." + s.key() + ": already set by another file";
                    return false;
                }
                state[s.key()] = s.value();
            }
        } else if (key == "worldMap" || key == "purchaseServer" || key == "mailbox" || key == "uploadStore") {
            // One file holds the kingdom map, one the purchase server, one
            // the mailbox, one the upload store.
            if (into.contains(key)) {
                error = name + "." + key + ": already set by another file";
                return false;
            }
            into[key] = it.value();
        } else if (key == "http") {
            // Only the routes of a fragment's "http" are taken over, added behind those already
            // there.
            Record& routes = into["http"]["routes"];
            if (routes.is_null()) routes = Record::array();
            for (const Record& r : it.value().value("routes", Record::array())) routes.push_back(r);
        } else {
            // Settings such as "clock" or "faults" end here, and so does "include": a fragment
            // cannot include further files, so includes go one level deep.
            error = name + ": \"" + key + "\" belongs in the main scenario file";
            return false;
        }
    }
    return true;
}

}  // namespace

// A document without "include" is returned as read, even when it is not an object; Scenario::parse
// refuses that later.
bool readScenarioFile(const std::string& path, Record& out, std::string& error) {
    if (!readJsonFile(path, out, error)) return false;
    if (!out.is_object() || !out.contains("include")) return true;
    // A copy, because the member is erased from out before the loop walks the list.
    const Record include = out["include"];
    out.erase("include");
    if (!include.is_array()) {
        error = path + ": \"include\" must be a list";
        return false;
    }
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    for (const Record& entry : include) {
        // An entry that is not a text becomes an empty name, which the test below refuses along
        // with absolute paths and any ".." part. Whole parts are compared, so "a/../b" is refused
        // while "a..b" is allowed.
        const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        const std::filesystem::path rel(name);
        // Fragments lie beside the scenario; a name cannot reach elsewhere.
        if (name.empty() || rel.is_absolute() ||
            std::any_of(rel.begin(), rel.end(), [](const std::filesystem::path& p) { return p == ".."; })) {
            error = path + ": include \"" + name + "\" must be a relative name below the scenario's folder";
            return false;
        }
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With an error code the test does not throw. A name that does not exist counts as no
        // folder, goes on as a file, and is reported by readJsonFile as unreadable.
        if (std::filesystem::is_directory(dir / rel, ec)) {
            for (const auto& f : std::filesystem::directory_iterator(dir / rel, ec))
                if (f.path().extension() == ".json") files.push_back(f.path());
            // A directory is listed in no fixed order. Sorting gives the same merge order on every
            // run, and with it the same order of rules.
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(dir / rel);
        }
        for (const auto& file : files) {
            Record part;
            if (!readJsonFile(file.string(), part, error)) return false;
            if (!mergeFragment(out, part, file.string(), error)) return false;
        }
    }
    return true;
}

bool normalizeMessage(Record& message, const CommandNames& names, std::string& error) {
    return checkMessage(message, names, error, "message");
}

// Fills local tables and moves them in at the end, so a failed load keeps the names known before.
// After a success loaded() is true even if the file has no groups, since commands_ is then an
// object and not null.
bool CommandNames::load(const std::string& path, std::string& error) {
    Record table;
    if (!readJsonFile(path, table, error)) return false;
    Record commands = Record::object();
    std::map<uint32_t, Record> actions;
    for (auto& g : table.value("groups", Record::array())) {
        if (!g.is_object() || !g.value("name", Record()).is_string() ||
            !g.value("value", Record()).is_number_unsigned()) {
            error = path + ": each group needs a name and a value";
            return false;
        }
        Record names = Record::object();
        // An action without a proper name and value is passed over, while a group with that defect
        // fails the whole load.
        for (auto& a : g.value("actions", Record::array()))
            if (a.is_object() && a.value("name", Record()).is_string() &&
                a.value("value", Record()).is_number_unsigned())
                names[a["name"].get<std::string>()] = a["value"];
        commands[g["name"].get<std::string>()] = g["value"];
        actions[g["value"].get<uint32_t>()] = std::move(names);
    }
    commands_ = std::move(commands);
    actions_ = std::move(actions);
    return true;
}

namespace {

// A number stays as it is; a text is looked up in the name table.
bool numberOrName(const Record& value, const Record* table, const std::string& what, uint32_t& out,
                  std::string& error) {
    // A number outside 0 to 4294967295 does not get through and, not being a text, ends in the
    // "must be a number or a name" error. Numbers need no table, so a scenario written in numbers
    // works with no names loaded.
    if (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() <= UINT32_MAX) {
        out = static_cast<uint32_t>(value.get<int64_t>());
        return true;
    }
    if (!value.is_string()) {
        error = "\"" + what + "\" must be a number or a name";
        return false;
    }
    const std::string name = value.get<std::string>();
    if (!table || !table->contains(name)) {
        error = "unknown " + what + " name " + name;
        return false;
    }
    out = (*table)[name].get<uint32_t>();
    return true;
}

}  // namespace

bool CommandNames::resolveCmd(const Record& value, uint32_t& out, std::string& error) const {
    return numberOrName(value, loaded() ? &commands_ : nullptr, "cmd", out, error);
}

bool CommandNames::resolveAction(uint32_t cmd, const Record& value, uint32_t& out, std::string& error) const {
    auto it = actions_.find(cmd);
    // A command with no group passes a null table: its action can still be given as a number, but
    // a name is unknown.
    if (!numberOrName(value, it == actions_.end() ? nullptr : &it->second, "action", out, error)) {
        if (value.is_string()) error += " for command " + std::to_string(cmd);
        return false;
    }
    return true;
}

// The pointer leads into rules_ and holds only while this scenario is neither changed nor
// destroyed; the same goes for match.
const Rule* Scenario::firstFor(uint32_t cmd, uint32_t action) const {
    for (auto& r : rules_)
        if (r.cmd == cmd && r.action == action) return &r;
    return nullptr;
}

const Rule* Scenario::match(const Record& view) const {
    const uint32_t cmd = view.value("cmd", 0u), action = view.value("action", 0u);
    for (auto& r : rules_) {
        if (r.cmd != cmd || r.action != action) continue;
        bool holds = true;
        for (auto it = r.when.begin(); it != r.when.end() && holds; ++it) {
            // All conditions must hold, and a path that is not in the view fails the rule. Types
            // count: the text "1" does not equal the number 1. A rule with an empty "when" fits
            // any request of its pair, so it hides the rules for that pair listed after it.
            const Record* v = lookupPath(view, it.key());
            holds = v && *v == it.value();
        }
        if (holds) return &r;
    }
    return nullptr;
}

// Takes one part of the path per round: "raw.0" goes to the member "raw", then to its first
// element. Keys that contain a dot cannot be reached. The pointer leads into root.
const Record* lookupPath(const Record& root, const std::string& path) {
    const Record* cur = &root;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (cur->is_object()) {
            auto it = cur->find(part);
            if (it == cur->end()) return nullptr;
            cur = &*it;
        } else if (cur->is_array()) {
            // The part must be all digits before stoul sees it, since stoul would read "2x" as 2
            // and throw on "x".
            if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return nullptr;
            const size_t index = std::stoul(part);
            if (index >= cur->size()) return nullptr;
            cur = &(*cur)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

// Reads the raw fields in the order listed and then the binary body, the same order in which
// buildOutgoing writes. The view has no "state" or "clock" yet; the caller must add them for rules
// and texts that use them.
Record readRequest(plat::CommandMessage& message, const Record& howToRead, const plat::pb::DescriptorRegistry& registry,
                   std::string& error) {
    Record view = {{"cmd", message.Cmd()}, {"action", message.Action()}, {"target", message.TargetID()}};
    Record raw = Record::array();
    for (auto& kind : howToRead.value("raw", Record::array())) {
        const std::string k = kind.get<std::string>();
        if (k == "byte")
            raw.push_back(message.ReadByte());
        else if (k == "ushort")
            raw.push_back(message.ReadUShort());
        else if (k == "int")
            raw.push_back(message.ReadInt());
        else
            raw.push_back(message.ReadString());
    }
    view["raw"] = raw;
    const std::string pbtype = howToRead.value("pbtype", std::string());
    if (!pbtype.empty()) {
        Record record;
        // A body that cannot be decoded gives a null record with the reason in error, and the view
        // is still returned. Conditions on members of the record then fail, because lookupPath
        // finds nothing under null.
        if (registry.decode(pbtype, message.ReadBinary(), record, error))
            view["record"] = record;
        else
            view["record"] = nullptr;
    }
    return view;
}

Record fillFromRequest(const Record& value, const Record& view) { return substitute(value, view); }

std::string wallText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // UTC here and timegm in wallSeconds keep the two functions inverse to each other, whatever
    // time zone the machine is set to.
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

std::optional<int64_t> wallSeconds(const std::string& text) {
    std::tm tm{};
    char rest = 0;
    // The %c at the end catches anything after the seconds: a trailing "Z" makes seven items
    // instead of six and the text is refused, as is one that is too short.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &rest) != 6)
        return std::nullopt;
    // struct tm counts years from 1900 and months from 0, so May 2024 is held as 124 and 4.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&tm));
}

// The message must have passed checkMessage, as "cmd" and "action" are read here as numbers. A
// framed message sets bytes only once everything is encoded; the hex form clears bytes first.
bool buildOutgoing(const Record& message, const Record& view, const plat::pb::DescriptorRegistry& registry,
                   std::string& bytes, std::string& error) {
    // The whole message is filled before any part is read, so the target, raw values and record
    // fields can all come from the request.
    const Record m = substitute(message, view);
    if (m.contains("hex")) return decodeHex(m["hex"].get<std::string>(), bytes, error);
    plat::CommandMessage out;
    out.PutCmd(m["cmd"].get<uint32_t>());
    out.PutAction(m["action"].get<uint32_t>());
    out.SetTargetID(plat::field<int64_t>(m, "target", 0));
    for (auto& f : m.value("raw", Record::array()))
        if (!writeRaw(out, f, error)) return false;
    if (m.contains("pbtype")) {
        std::string body;
        if (!registry.encode(m["pbtype"].get<std::string>(), m["record"], body, error)) return false;
        out.WriteBinary(body.data(), body.size());
    }
    bytes = plat::encodeFrame(out);
    return true;
}

// Changes the document in place at any depth. The text must be exactly "$tcpPort", and it becomes
// a number, not a text with digits.
void fillTcpPort(plat::Record& j, unsigned port) {
    if (j.is_string() && j.get<std::string>() == "$tcpPort") {
        j = port;
    } else if (j.is_structured()) {
        for (auto& v : j) fillTcpPort(v, port);
    }
}

}  // namespace testserver
