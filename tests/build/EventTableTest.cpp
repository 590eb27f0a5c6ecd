// Every named event of the tree (a struct with `static constexpr
// std::string_view name`), with the files that send it and the files that
// hear it, read from the source text. An event that nothing sends or that
// nothing hears fails, unless an exception below says why; an exception that
// is no longer needed fails too, so the list only shrinks. A view-bus event
// (namespace ViewEvents) that one manager's file alone sends fails as well:
// it is that manager's own named event, heard on the manager
// (docs/architecture.md, Typed events). The table is printed on every run:
// `./build/test_build --gtest_filter=EventTable.*`.
//
// What counts: a send is `dispatchEvent(E{...})`, `dispatchEvent<E>(...)`,
// `dispatchEvent(make<E>(...))` or `dispatchEvent(e)` of a variable declared
// as an E; a hearing is
// `addEventListener<E>(...)` or a listener that takes `const E&`; and a few
// functions that send or hear one event for their callers (the table of
// forwarders below). Module and object events have no name and are not here:
// they are a manager's by construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TreePaths.h"
#include "build/TreeFixture.h"

namespace fs = std::filesystem;

namespace eventtable {

using buildtest::joined;
using buildtest::write;

const fs::path kSource = fs::path(VARO_SOURCE_DIR);

enum class Lacks { sender, listener };

// An event that may lack its sender or its listener, and why.
struct Exception {
    std::string event;  // as the table names it: Owner::Name
    Lacks lacks;
    std::string reason;
};

// A function that sends or hears one event on behalf of its callers: each
// call counts for the caller's file.
struct Forwarder {
    std::string function;
    std::string event;
    bool sends;
};

const std::vector<Forwarder> kForwarders = {
    // The bus keeps the back key's listeners by view, so that one press
    // reaches one view.
    {"addBackEventView", "ViewEvents::Back", false},
    {"dispatchBackEventTo", "ViewEvents::Back", true},
    // Every manager's first data goes through one helper.
    {"sendInitNotice", "ViewEvents::InitNotice", true},
};

// A manager's news that no screen of this client hears yet is still sent: a
// screen built later hears it where it is. Where only tests hear (or send)
// an event, the reason names them.
const std::vector<Exception> kExceptions = {
    // ---- heard by nothing yet ----
    {"ChestsMgr::InterimBoxChestsData", Lacks::listener,
     "the treasure-box screens hear TreasureBoxChestsData, sent just before"},
    {"TaskMgr::LimitChallengeRemoveView", Lacks::listener, "no limit-challenge screen yet"},
    {"WorldMapMgr::UpdateBossPoint", Lacks::listener, "no world boss screen yet"},
    // ---- heard only by tests: no screen hears it yet ----
    {"ActivityMgr::SoloEventData", Lacks::listener, "ActivityMgrTest"},
    {"BarracksMgr::BarracksRefresh", Lacks::listener, "TroopFixture"},
    {"BarracksMgr::TroopCureBack", Lacks::listener, "CityMgrTest, TroopFixture; the healing screens hear CureAnswered"},
    {"BuildingBattryMgr::UnlockBuildTagRefresh", Lacks::listener, "CityMgrTest, AreaUnlockWireTest"},
    {"ChestsMgr::ChestOperateAnswer", Lacks::listener, "ChestsMgrTest"},
    {"ChestsMgr::MVipOperateAnswer", Lacks::listener, "ChestsMgrTest"},
    {"CityMgr::CabinetCancelled", Lacks::listener, "CityMgrTest; no cabinet screen yet"},
    {"CityMgr::ResourceGain", Lacks::listener, "CityMgrTest"},
    {"PlayerMgr::PushSetBack", Lacks::listener, "PlayerMgrTest"},
    {"WorldMapMgr::MoveCity", Lacks::listener, "MapFixture"},
    {"WorldMapMgr::ThroneGetinfoSuccess", Lacks::listener, "MapFixture"},
    {"ViewEvents::CustomAvatarSuccess", Lacks::listener, "ProfileScreensTest"},
    {"ViewEvents::TechUnlock", Lacks::listener, "StoreHouseTest"},
    // ---- sent only by tests: the screen that sends it is not built ----
    {"ViewEvents::ActivitySetItemRefresh", Lacks::sender, "EventScreensTest"},
};

// ---- reading the source text ----

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with comments taken out and the insides of string and character
// literals blanked; lines stay where they were.
std::string codeOf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            for (; i < stop; ++i)
                if (text[i] == '\n') out += '\n';
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !identChar(text[i - 1]))) {
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? n : end + close.size();
            out += "\"\"";
            for (; i < stop; ++i)
                if (text[i] == '\n') out += '\n';
        } else if (c == '"' || (c == '\'' && (i == 0 || !identChar(text[i - 1])))) {
            out += c;
            for (++i; i < n && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
            if (i < n) out += text[i++];
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

size_t skipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// A name with its qualifiers (`varo::CityMgr::BuildAnswer`) from `i`,
// which moves past it; empty where none starts.
std::string qualifiedAt(const std::string& s, size_t& i) {
    std::string name;
    size_t j = i;
    while (true) {
        const size_t start = j;
        while (j < s.size() && identChar(s[j])) ++j;
        if (j == start) break;
        name += s.substr(start, j - start);
        if (s.compare(j, 2, "::") != 0 || j + 2 >= s.size() || !identChar(s[j + 2])) break;
        name += "::";
        j += 2;
    }
    if (!name.empty()) i = j;
    return name;
}

std::string lastPart(const std::string& q) {
    const size_t at = q.rfind("::");
    return at == std::string::npos ? q : q.substr(at + 2);
}
// The qualifier just before the last part ("CityMgr" of varo::CityMgr::X).
std::string ownerPart(const std::string& q) {
    const size_t at = q.rfind("::");
    if (at == std::string::npos) return {};
    return lastPart(q.substr(0, at));
}

// The position of the bracket that closes the one at `open`.
size_t closing(const std::string& s, size_t open) {
    const char o = s[open];
    const char c = o == '(' ? ')' : o == '<' ? '>' : o == '{' ? '}' : ']';
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == o) ++depth;
        if (s[i] == c && --depth == 0) return i;
    }
    return s.size();
}

// Each place where `word` stands as a whole word.
std::vector<size_t> wordsAt(const std::string& s, const std::string& word) {
    std::vector<size_t> at;
    for (size_t i = s.find(word); i != std::string::npos; i = s.find(word, i + 1))
        if ((i == 0 || !identChar(s[i - 1])) && (i + word.size() >= s.size() || !identChar(s[i + word.size()])))
            at.push_back(i);
    return at;
}

bool startsWithWords(const std::string& s, size_t i, const std::vector<std::string>& words) {
    for (const auto& w : words) {
        i = skipSpace(s, i);
        if (s.compare(i, w.size(), w) != 0) return false;
        i += w.size();
        if (identChar(w.back()) && i < s.size() && identChar(s[i])) return false;
    }
    return true;
}

struct SourceFile {
    std::string path;  // from the root scanned, with '/'
    std::string code;
};

// The named scope (class, struct or namespace) that each brace opens; the
// innermost one at `pos` that is a class, else the innermost namespace
// below the game's and the platform's own.
std::string ownerAt(const std::string& code, size_t pos) {
    std::vector<std::pair<std::string, bool>> scopes;  // name, a class
    size_t last = 0;
    for (size_t i = 0; i < pos && i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') last = i + 1;
        if (c == '}') {
            if (!scopes.empty()) scopes.pop_back();
            last = i + 1;
        }
        if (c != '{') continue;
        const std::string head = code.substr(last, i - last);
        last = i + 1;
        std::pair<std::string, bool> scope{"", false};
        size_t best = std::string::npos;
        std::string kind;
        for (const char* k : {"class", "struct", "namespace"})
            for (size_t at : wordsAt(head, k))
                if (best == std::string::npos || at > best) best = at, kind = k;
        if (best != std::string::npos) {
            size_t j = skipSpace(head, best + kind.size());
            const std::string name = qualifiedAt(head, j);
            if (!name.empty() && head.find('(', j) == std::string::npos && head.find('=', j) == std::string::npos)
                scope = {kind == "namespace" ? lastPart(name) : name, kind != "namespace"};
        }
        scopes.push_back(scope);
    }
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        if (it->second && !it->first.empty()) return it->first;
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        if (!it->first.empty() && it->first != "varo") return it->first;
    return {};
}

// The class of the member function whose definition comes last before
// `pos` (`void CityMgr::Foo(...)` at the start of a line).
std::string memberClassBefore(const std::string& code, size_t pos) {
    size_t end = code.rfind('\n', pos);
    while (end != std::string::npos && end > 0) {
        const size_t start = code.rfind('\n', end - 1);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        const std::string line = code.substr(from, end - from);
        if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0])) && line[0] != '#') {
            const size_t paren = line.find('(');
            if (paren != std::string::npos) {
                size_t j = paren;
                while (j > 0 && (identChar(line[j - 1]) || line[j - 1] == ':' || line[j - 1] == '~')) --j;
                const std::string q = line.substr(j, paren - j);
                if (q.find("::") != std::string::npos) return ownerPart(q);
            }
        }
        if (start == std::string::npos) break;
        end = start;
    }
    return {};
}

std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

// The name at `at` is being declared or defined (after a type or a
// class's `::`), not called.
bool declaredAt(const std::string& code, size_t at) {
    size_t j = at;
    while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1]))) --j;
    if (j == 0 || code[j - 1] == ':') return j != 0;
    if (!identChar(code[j - 1])) return false;
    size_t k = j;
    while (k > 0 && identChar(code[k - 1])) --k;
    return code.substr(k, j - k) != "return";
}

struct Event {
    std::string owner;  // the class or namespace that declares it
    std::string name;
    std::string file;
    std::set<std::string> senders;
    std::set<std::string> listeners;
    std::string key() const { return owner.empty() ? name : owner + "::" + name; }
};

struct Table {
    std::map<std::string, Event> events;  // by key
    std::vector<std::string> problems;
};

class Reader {
public:
    explicit Reader(std::vector<SourceFile> files) : files_(std::move(files)) {}

    Table read(const std::vector<Forwarder>& forwarders) {
        for (const auto& f : files_) declarations(f);
        for (const auto& [key, e] : table_.events) byName_[e.name].push_back(key);
        for (const auto& f : files_) {
            sends(f);
            listens(f);
            for (const auto& fw : forwarders)
                for (size_t at : wordsAt(f.code, fw.function)) {
                    if (f.code[skipSpace(f.code, at + fw.function.size())] != '(' || declaredAt(f.code, at)) continue;
                    auto it = table_.events.find(fw.event);
                    if (it == table_.events.end()) continue;
                    (fw.sends ? it->second.senders : it->second.listeners).insert(f.path);
                }
        }
        return std::move(table_);
    }

private:
    void declarations(const SourceFile& f) {
        for (size_t at : wordsAt(f.code, "struct")) {
            size_t i = skipSpace(f.code, at + 6);
            const std::string name = qualifiedAt(f.code, i);
            if (name.empty()) continue;
            const size_t brace = f.code.find_first_of("{;()", i);
            if (brace == std::string::npos || f.code[brace] != '{') continue;
            if (!startsWithWords(f.code, brace + 1, {"static", "constexpr", "std::string_view", "name", "="})) continue;
            Event e{ownerAt(f.code, at), name, f.path, {}, {}};
            table_.events.emplace(e.key(), e);
        }
    }

    // The event that `written` names at `pos` of `f`, if it names one.
    std::optional<std::string> resolve(const std::string& written, const SourceFile& f, size_t pos) {
        auto it = byName_.find(lastPart(written));
        if (it == byName_.end()) return std::nullopt;
        const auto& keys = it->second;
        if (keys.size() == 1) return keys.front();
        const std::string owner = ownerPart(written);
        for (const std::string& want :
             {owner, owner.empty() ? ownerAt(f.code, pos) : "", owner.empty() ? memberClassBefore(f.code, pos) : "",
              owner.empty() ? stemOf(f.path) : ""})
            if (!want.empty())
                for (const auto& k : keys)
                    if (table_.events.at(k).owner == want) return k;
        std::string all;
        for (const auto& k : keys) all += (all.empty() ? "" : " or ") + k;
        table_.problems.push_back(f.path + ": " + written + " may be " + all + ": write its owner");
        return std::nullopt;
    }

    // The event type that the variable `var` was declared with before
    // `pos` (`E var`, `E var{...}`, `auto var = make<E>(...)`), in the file
    // or in its header.
    std::optional<std::string> typeOf(const std::string& var, const SourceFile& f, size_t pos) {
        auto inText = [&](const SourceFile& in, size_t before) -> std::optional<std::string> {
            std::optional<std::string> found;
            for (size_t at : wordsAt(in.code, var)) {
                if (at >= before) break;
                size_t j = at;
                while (j > 0 && std::isspace(static_cast<unsigned char>(in.code[j - 1]))) --j;
                size_t k = j;
                while (k > 0 && (identChar(in.code[k - 1]) || in.code[k - 1] == ':')) --k;
                if (k < j)
                    if (auto e = resolve(in.code.substr(k, j - k), in, at)) found = e;
                size_t after = skipSpace(in.code, at + var.size());
                if (in.code[after] != '=') continue;
                after = skipSpace(in.code, after + 1);
                std::string q = qualifiedAt(in.code, after);
                if (auto e = q.empty() ? std::nullopt : resolve(q, in, at)) found = e;
                if (in.code[after] == '<') {
                    size_t t = skipSpace(in.code, after + 1);
                    q = qualifiedAt(in.code, t);
                    if (auto e = q.empty() ? std::nullopt : resolve(q, in, at)) found = e;
                }
            }
            return found;
        };
        if (auto e = inText(f, pos)) return e;
        const std::string header = fs::path(f.path).replace_extension(".h").generic_string();
        for (const auto& other : files_)
            if (other.path == header && other.path != f.path) return inText(other, other.code.size());
        return std::nullopt;
    }

    void sends(const SourceFile& f) {
        for (const char* word : {"dispatchEvent", "dispatchEventToLast"})
            for (size_t at : wordsAt(f.code, word)) {
                size_t i = skipSpace(f.code, at + std::string(word).size());
                std::optional<std::string> event;
                if (f.code[i] == '<') {
                    size_t t = skipSpace(f.code, i + 1);
                    event = resolve(qualifiedAt(f.code, t), f, at);
                    i = skipSpace(f.code, closing(f.code, i) + 1);
                }
                if (!event && f.code[i] == '(') {
                    size_t a = skipSpace(f.code, i + 1);
                    if (f.code.compare(a, 9, "std::move") == 0) a = skipSpace(f.code, f.code.find('(', a) + 1);
                    const std::string q = qualifiedAt(f.code, a);
                    a = skipSpace(f.code, a);
                    if (!q.empty() && (f.code[a] == '{' || f.code[a] == '('))
                        event = resolve(q, f, at);
                    else if (!q.empty() && f.code[a] == '<') {  // made by a function template of the event
                        size_t t = skipSpace(f.code, a + 1);
                        event = resolve(qualifiedAt(f.code, t), f, at);
                    } else if (!q.empty() && f.code[a] == ')' && q.find("::") == std::string::npos)
                        event = typeOf(q, f, at);
                }
                if (!event) continue;
                table_.events.at(*event).senders.insert(f.path);
                checkDispatcher(*event, f, at, "sent");
            }
    }

    void listens(const SourceFile& f) {
        for (size_t at : wordsAt(f.code, "addEventListener")) {
            size_t i = skipSpace(f.code, at + 16);
            std::optional<std::string> event;
            if (f.code[i] == '<') {
                size_t t = skipSpace(f.code, i + 1);
                event = resolve(qualifiedAt(f.code, t), f, at);
                i = skipSpace(f.code, closing(f.code, i) + 1);
            }
            if (!event && f.code[i] == '(') {
                const std::string call = f.code.substr(i, closing(f.code, i) - i);
                for (size_t c : wordsAt(call, "const")) {
                    size_t t = skipSpace(call, c + 5);
                    const std::string q = qualifiedAt(call, t);
                    if (q.empty() || call[skipSpace(call, t)] != '&') continue;
                    if ((event = resolve(q, f, at + c))) break;
                }
            }
            if (!event) continue;
            table_.events.at(*event).listeners.insert(f.path);
            checkDispatcher(*event, f, at, "heard");
        }
    }

    // What a send or a hearing at `at` is made on, where the text says: the
    // view bus (`gViewEvent()`, or a name given it in the file), a manager
    // (`mgr<T>()`, or a name given it), or the object itself (no receiver:
    // the class whose member function it is in).
    struct Receiver {
        enum Kind { unknown, bus, manager, self } kind = unknown;
        std::string cls;
    };
    Receiver receiverExpr(const std::string& code, size_t end) const {
        size_t j = end;
        while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1]))) --j;
        if (j == 0 || code[j - 1] != ')') return {};
        int depth = 0;
        size_t open = j - 1;
        for (;; --open) {
            if (code[open] == ')') ++depth;
            if (code[open] == '(' && --depth == 0) break;
            if (open == 0) return {};
        }
        size_t k = open;
        std::string arg;
        if (k > 0 && code[k - 1] == '>') {
            size_t close = k - 1, lt = close;
            int d = 0;
            for (;; --lt) {
                if (code[lt] == '>') ++d;
                if (code[lt] == '<' && --d == 0) break;
                if (lt == 0) return {};
            }
            size_t a = skipSpace(code, lt + 1);
            arg = qualifiedAt(code, a);
            k = lt;
        }
        size_t n = k;
        while (n > 0 && identChar(code[n - 1])) --n;
        const std::string name = code.substr(n, k - n);
        if (name == "gViewEvent" && arg.empty()) return {Receiver::bus, ""};
        if (name == "mgr" && !arg.empty()) return {Receiver::manager, lastPart(arg)};
        return {};
    }
    Receiver receiverAt(const SourceFile& f, size_t at) const {
        const std::string& code = f.code;
        size_t j = at;
        while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1]))) --j;
        if (j == 0) return {};
        if (identChar(code[j - 1]) || code[j - 1] == ':' || code[j - 1] == '~') return {};
        if (code[j - 1] == '>' && j > 1 && code[j - 2] == '-') return {};  // through a pointer
        if (code[j - 1] != '.') {
            const std::string cls = memberClassBefore(code, at);
            return cls.empty() ? Receiver{} : Receiver{Receiver::self, cls};
        }
        --j;
        Receiver r = receiverExpr(code, j);
        if (r.kind != Receiver::unknown) return r;
        // A name the file gave the bus or a manager (`auto& bus = gViewEvent();`).
        size_t n = j;
        while (n > 0 && identChar(code[n - 1])) --n;
        const std::string alias = code.substr(n, j - n);
        if (alias.empty()) return {};
        for (size_t d : wordsAt(code, alias)) {
            size_t e = skipSpace(code, d + alias.size());
            if (code[e] != '=' || code[e + 1] == '=') continue;
            const size_t stop = code.find(';', e);
            if (stop == std::string::npos) continue;
            Receiver made = receiverExpr(code, stop);
            if (made.kind != Receiver::unknown) return made;
        }
        return {};
    }
    // A manager's event goes on that manager, a bus event on the bus: one
    // sent on one dispatcher and heard on another would never arrive.
    void checkDispatcher(const std::string& key, const SourceFile& f, size_t at, const char* what) {
        const Event& e = table_.events.at(key);
        const Receiver r = receiverAt(f, at);
        if (r.kind == Receiver::unknown) return;
        const bool busEvent = e.owner == "ViewEvents";
        bool right = true;
        std::string on;
        if (r.kind == Receiver::bus) {
            right = busEvent;
            on = "the view bus";
        } else if (r.kind == Receiver::manager) {
            right = busEvent ? r.cls == "ViewEventBus" : r.cls == e.owner;
            on = "mgr<" + r.cls + ">()";
        } else {
            right = busEvent ? r.cls == "ViewEventBus" : r.cls == e.owner;
            on = "a " + r.cls + " itself";
        }
        if (!busEvent && std::islower(static_cast<unsigned char>(e.owner[0]))) return;  // a namespace's own
        if (!right)
            table_.problems.push_back(f.path + ": " + key + " " + what + " on " + on + ", not on " +
                                      (busEvent ? std::string("the view bus") : e.owner));
    }

    std::vector<SourceFile> files_;
    Table table_;
    std::map<std::string, std::vector<std::string>> byName_;
};

std::vector<SourceFile> sourcesUnder(const fs::path& root) {
    std::vector<SourceFile> files;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), root.parent_path()).generic_string(), codeOf(text.str())});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::string names(const std::set<std::string>& files) {
    std::string out;
    for (const auto& f : files) out += (out.empty() ? "" : ", ") + f;
    return out;
}

// A file under app/models (a manager, an item or what they share).
bool modelFile(const std::string& path) { return path.find("app/models/") != std::string::npos; }

// One line per problem of the table: an event without a sender or a
// listener that no exception covers, a bus event that one model file alone
// sends, an exception that covers nothing. Sorted.
std::vector<std::string> problemsOf(Table& table, const std::vector<Exception>& exceptions) {
    std::set<std::string> problems(table.problems.begin(), table.problems.end());
    std::set<std::pair<std::string, Lacks>> excused;
    for (const auto& x : exceptions) {
        auto it = table.events.find(x.event);
        if (it == table.events.end()) {
            problems.insert(x.event + ": an exception for an event that is not declared");
            continue;
        }
        const auto& heard = x.lacks == Lacks::sender ? it->second.senders : it->second.listeners;
        if (!heard.empty())
            problems.insert(x.event + ": the exception for its missing " +
                            (x.lacks == Lacks::sender ? "sender" : "listener") + " is no longer needed (" +
                            (x.lacks == Lacks::sender ? "sent by " : "heard by ") + names(heard) + ")");
        excused.insert({x.event, x.lacks});
    }
    for (const auto& [key, e] : table.events) {
        const std::string where = key + " (" + e.file + ")";
        if (e.senders.empty() && e.listeners.empty() && !excused.count({key, Lacks::sender}) &&
            !excused.count({key, Lacks::listener})) {
            problems.insert(where + ": neither sent nor heard");
            continue;
        }
        if (e.senders.empty() && !excused.count({key, Lacks::sender}))
            problems.insert(where + ": no sender (heard by " + names(e.listeners) + ")");
        if (e.listeners.empty() && !excused.count({key, Lacks::listener}))
            problems.insert(where + ": no listener (sent by " + names(e.senders) + ")");
        if (e.owner == "ViewEvents" && e.senders.size() == 1 && modelFile(*e.senders.begin()))
            problems.insert(where + ": sent by " + *e.senders.begin() +
                            " alone, so it is that manager's own named event, not the view bus's");
    }
    return {problems.begin(), problems.end()};
}

// One line per event: its senders' and listeners' file names, or the
// exception's reason where there are none.
std::string tableText(const Table& table, const std::vector<Exception>& exceptions) {
    auto stems = [&](const std::string& key, const std::set<std::string>& files, Lacks lacks) {
        std::set<std::string> s;
        for (const auto& f : files) s.insert(stemOf(f));
        std::string out;
        for (const auto& f : s) out += (out.empty() ? "" : " ") + f;
        if (!out.empty()) return out;
        for (const auto& x : exceptions)
            if (x.event == key && x.lacks == lacks) return "(" + x.reason + ")";
        return std::string("-");
    };
    size_t width = 0;
    for (const auto& [key, e] : table.events) width = std::max(width, key.size());
    std::map<std::string, size_t> perOwner;
    for (const auto& [key, e] : table.events) ++perOwner[e.owner];
    std::ostringstream out;
    out << table.events.size() << " named events: " << perOwner["ViewEvents"] << " of the view bus (ViewEvents), "
        << table.events.size() - perOwner["ViewEvents"] << " of " << perOwner.size() - perOwner.count("ViewEvents")
        << " other owners\n";
    out << std::string(width, ' ') << "  sent by  |  heard by\n";
    for (const auto& [key, e] : table.events)
        out << key << std::string(width - key.size(), ' ') << "  " << stems(key, e.senders, Lacks::sender) << "  |  "
            << stems(key, e.listeners, Lacks::listener) << "\n";
    return out.str();
}

TEST(EventTable, EveryEventHasASenderAndAListener) {
    Table table = Reader(sourcesUnder(kSource / "src")).read(kForwarders);
    std::cout << tableText(table, kExceptions);
    const auto problems = problemsOf(table, kExceptions);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // The reading finds what it looks for: the tree's own events are there,
    // each kind of send and hearing counted.
    ASSERT_GT(table.events.size(), 100u);
    EXPECT_TRUE(table.events.count("ViewEvents::Back"));
}

// A small tree whose every event is sent and heard: a manager with two
// events (one sent from a variable, one heard through its parameter), a
// bus event between two screens, and a second manager with an event of the
// same name, told apart by its owner.
void writeCleanTree(const fs::path& src) {
    write(src / "app/models/city/CityMgr.h",
          "#pragma once\nnamespace varo {\nclass CityMgr : public Manager {\npublic:\n"
          "    // The city changed.\n    struct CityChanged {\n"
          "        static constexpr std::string_view name = \"CITY_CHANGED\";\n    };\n"
          "    struct Answered {\n        static constexpr std::string_view name = \"CITY_ANSWERED\";\n"
          "        int64_t err = 0;\n    };\n    void onReply(int64_t err);\n};\n}  // namespace varo\n");
    write(src / "app/models/city/CityMgr.cpp",
          "#include \"app/models/city/CityMgr.h\"\nnamespace varo {\n"
          "void CityMgr::onReply(int64_t err) {\n    dispatchEvent(CityChanged{});\n"
          "    Answered answer;\n    answer.err = err;\n    dispatchEvent(answer);\n}\n}  // namespace varo\n");
    write(src / "app/models/mail/MailMgr.h",
          "#pragma once\nnamespace varo {\nclass MailMgr : public Manager {\npublic:\n"
          "    struct Answered {\n        static constexpr std::string_view name = \"MAIL_ANSWERED\";\n    };\n"
          "};\n}  // namespace varo\n");
    write(src / "app/models/mail/MailMgr.cpp",
          "namespace varo {\nvoid MailMgr::onReply() { dispatchEvent(Answered{}); }\n}  // namespace varo\n");
    write(src / "app/models/gViewEvent.h",
          "#pragma once\nnamespace varo {\nnamespace ViewEvents {\n// The list was closed.\n"
          "struct ListClosed {\n    static constexpr std::string_view name = \"event_list_closed\";\n};\n"
          "}  // namespace ViewEvents\n}  // namespace varo\n");
    write(src / "app/views/city/CityScreen.cpp",
          "namespace varo {\nvoid CityScreen::init() {\n"
          "    own(mgr<CityMgr>().addEventListener<CityMgr::CityChanged>([this] { redraw(); }));\n"
          "    own(mgr<CityMgr>().addEventListener([this](const CityMgr::Answered& e) { show(e.err); }));\n"
          "    own(mgr<MailMgr>().addEventListener(\n"
          "        plat::weakly(this, [](CityScreen& self, const varo::MailMgr::Answered&) { self.mail(); })));\n"
          "    own(gViewEvent().addEventListener<ViewEvents::ListClosed>([this] { redraw(); }));\n"
          "    // gViewEvent().dispatchEvent(ViewEvents::Unheard{}) in a comment is no sending.\n"
          "    const char* text = \"dispatchEvent(CityMgr::CityChanged{})\";\n}\n}  // namespace varo\n");
    write(src / "app/views/list/ListScreen.cpp",
          "namespace varo {\nvoid ListScreen::close() { gViewEvent().dispatchEvent(ViewEvents::ListClosed{}); }\n"
          "}  // namespace varo\n");
}

struct FixtureCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // written over the clean tree
    std::vector<Exception> exceptions;
    std::vector<std::string> problems;
};

const char* kPlantedManager =
    "#pragma once\nnamespace varo {\nclass CityMgr : public Manager {\npublic:\n"
    "    struct CityChanged {\n        static constexpr std::string_view name = \"CITY_CHANGED\";\n    };\n"
    "    struct Answered {\n        static constexpr std::string_view name = \"CITY_ANSWERED\";\n    };\n"
    "    // Planted: sent below, heard by nobody.\n"
    "    struct Planted {\n        static constexpr std::string_view name = \"CITY_PLANTED\";\n    };\n"
    "};\n}  // namespace varo\n";
const char* kPlantedSending =
    "#include \"app/models/city/CityMgr.h\"\nnamespace varo {\n"
    "void CityMgr::onReply(int64_t err) {\n    dispatchEvent(CityChanged{});\n"
    "    Answered answer;\n    dispatchEvent(answer);\n    dispatchEvent(Planted{});\n}\n}  // namespace varo\n";

TEST(EventTable, APlantedEventWithoutAListenerOrASenderFails) {
    const std::string planted = "CityMgr::Planted (src/app/models/city/CityMgr.h)";
    const std::vector<FixtureCase> cases = {
        {"a clean tree", {}, {}, {}},
        {"a planted event that the manager sends and nothing hears",
         {{"app/models/city/CityMgr.h", kPlantedManager}, {"app/models/city/CityMgr.cpp", kPlantedSending}},
         {},
         {planted + ": no listener (sent by src/app/models/city/CityMgr.cpp)"}},
        {"the same event with an exception that says why",
         {{"app/models/city/CityMgr.h", kPlantedManager}, {"app/models/city/CityMgr.cpp", kPlantedSending}},
         {{"CityMgr::Planted", Lacks::listener, "the screen that hears it is not built"}},
         {}},
        {"a planted event that a screen hears and nothing sends",
         {{"app/models/city/CityMgr.h", kPlantedManager},
          {"app/views/city/Planted.cpp",
           "void f() { sub = mgr<CityMgr>().addEventListener<CityMgr::Planted>([] {}); }\n"}},
         {},
         {planted + ": no sender (heard by src/app/views/city/Planted.cpp)"}},
        {"a planted event that nothing sends or hears, and a stale exception",
         {{"app/models/city/CityMgr.h", kPlantedManager}},
         {{"CityMgr::CityChanged", Lacks::listener, "no longer true"}},
         {"CityMgr::CityChanged: the exception for its missing listener is no longer needed (heard by "
          "src/app/views/city/CityScreen.cpp)",
          planted + ": neither sent nor heard"}},
        {"a bus event that one manager alone sends",
         {{"app/models/city/CityMgr.cpp",
           "namespace varo {\nvoid CityMgr::onReply(int64_t err) {\n"
           "    dispatchEvent(CityChanged{});\n    Answered answer;\n"
           "    dispatchEvent(answer);\n"
           "    gViewEvent().dispatchEvent(ViewEvents::ListClosed{});\n}\n}\n"},
          {"app/views/list/ListScreen.cpp", "void ListScreen::close() {}\n"}},
         {},
         {"ViewEvents::ListClosed (src/app/models/gViewEvent.h): sent by src/app/models/city/CityMgr.cpp alone, so "
          "it is that manager's own named event, not the view bus's"}},
        {"a name that two managers declare, written without its owner outside both",
         {{"app/views/city/Unqualified.cpp", "void f() { sub = x.addEventListener<Answered>([] {}); }\n"}},
         {},
         {"src/app/views/city/Unqualified.cpp: Answered may be CityMgr::Answered or MailMgr::Answered: write its "
          "owner"}},
    };
    const fs::path root = fs::temp_directory_path() / ("varo-events-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        writeCleanTree(root / "src");
        for (const auto& [file, text] : c.files) write(root / "src" / file, text);
        Table table = Reader(sourcesUnder(root / "src")).read(kForwarders);
        EXPECT_EQ(problemsOf(table, c.exceptions), c.problems);
        if (std::string(c.what) == "a clean tree") {
            // Every form of sending and hearing was read.
            ASSERT_EQ(table.events.size(), 4u);
            for (const auto& [key, e] : table.events) EXPECT_FALSE(e.senders.empty() || e.listeners.empty()) << key;
        }
    }
    fs::remove_all(root);
}

}  // namespace eventtable
