#include "app/command/CmdPB.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RequestLog.h"
#include "app/command/Svrconn.h"

#include "app/command/pbfiles.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/pb/PbCodec.h"
#include "platform/pb/PbView.h"
#include "platform/pb/PbWriter.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace varo::CmdPB {

namespace {

struct State {
    std::set<std::string> registeredfiles;
    // The lists of the module table whose files are all registered: every
    // manager asks for its list again each time it is made.
    std::unordered_set<const PbFiles*> wholeModules;
    int64_t targetID = 0;
    CommandSink* svrconn = nullptr;
    std::unique_ptr<plat::CommandMessage> msg;
};

State& state() {
    static State s;
    return s;
}

plat::pb::DescriptorRegistry& registry() { return plat::pb::DescriptorRegistry::shared(); }

// The pairs whose large bodies are decoded ahead, read on the network thread:
// the body's type and, for a typed reply, its reading there.
struct Ahead {
    std::string type;
    AheadRead read;
};
struct AheadTypes {
    std::mutex mutex;
    std::unordered_map<uint64_t, Ahead> byPair;
    static uint64_t key(uint32_t cmd, uint32_t action) { return (uint64_t{cmd} << 32) | action; }
};

AheadTypes& aheadTypes() {
    static AheadTypes t;
    return t;
}

thread_local bool tReadingAhead = false;

// The build's descriptor sets come first; packaged ones are the fallback.
std::string findDescriptorFile(const std::string& name) {
    for (const std::string& root : {plat::buildResourceRoot(), plat::resourceRoot()}) {
        std::string path = root + "/pb/" + name;
        if (plat::fileExists(path)) return path;
    }
    return {};
}

bool registerOne(const std::string& name, int depth = 0) {
    std::string path = findDescriptorFile(name);
    if (path.empty()) {
        plat::logErrorf("CmdPB.registerfiles: cannot find {}", name);
        return false;
    }
    // Read once: the same bytes give the imports and are then registered.
    std::string bytes;
    if (!plat::readFile(path, bytes)) {
        plat::logErrorf("CmdPB.registerfiles: cannot read {}", path);
        return false;
    }
    // A list may name a file before the files it imports; those go first.
    if (depth < 16) {
        for (const std::string& dep : plat::pb::DescriptorRegistry::importsOf(bytes)) {
            if (registry().hasFile(dep)) continue;
            std::string depName = dep.substr(0, dep.rfind('.')) + ".pb";
            if (!state().registeredfiles.count(depName)) registerOne(depName, depth + 1);
        }
    }
    std::string error;
    if (!registry().addDescriptorSet(bytes, error)) {
        plat::logErrorf("CmdPB.registerfiles: {}: {}", path, error);
        return false;
    }
    state().registeredfiles.insert(name);
    plat::logInfof("CmdPB.registerfiles: registered {}", name);
    return true;
}

// The request's log line names its fields and their sizes, never a value.
void send(plat::CommandMessage& msg, const std::string& pbtypename = {}, const plat::Record* table = nullptr) {
    plat::logInfof("发送的信息 {}", RequestLog::line(static_cast<int>(msg.Cmd()), static_cast<int>(msg.Action()),
                                                     pbtypename, table, msg.body().size()));
    if (!state().svrconn) {
        plat::logErrorf("CmdPB: no connection bound, cmd={:x} action={:x} dropped", msg.Cmd(), msg.Action());
        return;
    }
    state().svrconn->sendcmd(msg);
}

// The message with the record as its body (none when the record is null);
// a record that does not encode sends nothing.
bool sendWithBody(plat::CommandMessage& msg, const plat::Record& table, const std::string& pbtypename) {
    if (table.is_null()) {
        send(msg);
        return true;
    }
    if (!encode(pbtypename, table, msg)) return false;
    send(msg, pbtypename, &table);
    return true;
}

bool sendRecord(int64_t targetid, int cmd, int action, const plat::Record& table, const std::string& pbtypename,
                const PbFiles& pbfiles) {
    if (!pbfiles.empty()) registerfiles(pbfiles);
    return sendWithBody(getMsgToSend(cmd, action, targetid), table, pbtypename);
}

}  // namespace

void setSvrConn(CommandSink* connection) { state().svrconn = connection; }

void setTargetID(int64_t playerid) { state().targetID = playerid; }

int64_t targetID() { return state().targetID; }

bool registerpbformodule(std::string_view modulename) {
    const PbFiles* files = pbfiles::find(modulename);
    if (!files) {
        plat::logErrorf("CmdPB.registerfiles: please input table (no descriptor list \"{}\")", modulename);
        return false;
    }
    if (state().wholeModules.count(files)) return true;
    const bool all = registerfiles(*files);
    if (all) state().wholeModules.insert(files);
    return all;
}

bool registerfiles(const PbFiles& files) {
    bool all = true;
    for (const std::string& name : files) {
        if (state().registeredfiles.count(name)) continue;
        all = registerOne(name) && all;
    }
    return all;
}

const std::set<std::string>& registeredfiles() { return state().registeredfiles; }

plat::CommandMessage& getMsgToSend(int cmd, int action, int64_t targetid) {
    auto& msg = state().msg;
    if (!msg)
        msg = std::make_unique<plat::CommandMessage>();
    else
        msg->Reset();
    msg->PutCmd(static_cast<uint32_t>(cmd));
    msg->PutAction(static_cast<uint32_t>(action));
    msg->SetTargetID(targetid);
    return *msg;
}

bool sendpbtable(int cmd, int action, const plat::Record& table, const std::string& pbtypename,
                 const PbFiles& pbfiles) {
    return sendRecord(state().targetID, cmd, action, table, pbtypename, pbfiles);
}

bool sendpbtableWithPID(int64_t targetid, int cmd, int action, const plat::Record& table, const std::string& pbtypename,
                        const PbFiles& pbfiles) {
    return sendRecord(targetid, cmd, action, table, pbtypename, pbfiles);
}

void sendcmdcallback(int cmd, int action, const RawWriter& callback) {
    sendcmdcallbackWithPID(state().targetID, cmd, action, callback);
}

void sendcmdcallbackWithPID(int64_t targetid, int cmd, int action, const RawWriter& callback) {
    plat::CommandMessage& msg = getMsgToSend(cmd, action, targetid);
    if (callback) callback(msg);
    send(msg);
}

bool sendcmdcallbackWidthTable(int cmd, int action, const RawWriter& callback, const plat::Record& table,
                               const std::string& pbtypename) {
    plat::CommandMessage& msg = getMsgToSend(cmd, action, state().targetID);
    if (callback) callback(msg);
    return sendWithBody(msg, table, pbtypename);
}

// ---- bodies written without a record ----

namespace {
// The layer's writer, kept so that its buffer serves every send; a body
// written while another is being written (a send from inside a write) gets
// a writer of its own.
struct Writers {
    plat::pb::BodyWriter kept;
    bool busy = false;
};
Writers& writers() {
    static Writers w;
    return w;
}

// A body written whole before any message is taken, so that a send made
// from inside the write cannot reset the message under it.
class WrittenBody {
public:
    WrittenBody(const plat::pb::WriteFields& type, const BodyWrite& write) {
        Writers& w = writers();
        if (w.busy) {
            own_ = std::make_unique<plat::pb::BodyWriter>();
            writer_ = own_.get();
        } else {
            w.busy = outer_ = true;
        }
        if (writer_->begin(type) && write) write(*writer_);
        written_ = writer_->finish();
    }
    ~WrittenBody() {
        if (outer_) writers().busy = false;
    }
    WrittenBody(const WrittenBody&) = delete;
    WrittenBody& operator=(const WrittenBody&) = delete;

    // Into the message's binary block; false (logged) when a value did not fit.
    bool putInto(plat::CommandMessage& msg, int cmd, int action) const {
        if (!written_) {
            plat::logErrorf("CmdPB.encode: {}; cmd={:x} action={:x} not sent", writer_->error(), cmd, action);
            return false;
        }
        const std::string_view bytes = writer_->bytes();
        msg.WriteBinary(bytes.data(), bytes.size());
        return true;
    }

private:
    std::unique_ptr<plat::pb::BodyWriter> own_;
    plat::pb::BodyWriter* writer_ = &writers().kept;
    bool outer_ = false;
    bool written_ = false;
};

bool sendWritten(int64_t targetid, int cmd, int action, const RawWriter& callback, const plat::pb::WriteFields& type,
                 const BodyWrite& write) {
    const WrittenBody body(type, write);
    plat::CommandMessage& msg = getMsgToSend(cmd, action, targetid);
    if (callback) callback(msg);
    if (!body.putInto(msg, cmd, action)) return false;
    send(msg, type.typeName());
    return true;
}
}  // namespace

bool sendpbbody(int cmd, int action, const plat::pb::WriteFields& type, const BodyWrite& write,
                const PbFiles& pbfiles) {
    return sendpbbodyWithPID(state().targetID, cmd, action, type, write, pbfiles);
}

bool sendpbbodyWithPID(int64_t targetid, int cmd, int action, const plat::pb::WriteFields& type, const BodyWrite& write,
                       const PbFiles& pbfiles) {
    if (!pbfiles.empty()) registerfiles(pbfiles);
    return sendWritten(targetid, cmd, action, nullptr, type, write);
}

bool sendcmdcallbackWithBody(int cmd, int action, const RawWriter& callback, const plat::pb::WriteFields& type,
                             const BodyWrite& write) {
    return sendWritten(state().targetID, cmd, action, callback, type, write);
}

bool encodebody(const plat::pb::WriteFields& type, const BodyWrite& write, plat::CommandMessage& cmdmsg) {
    return WrittenBody(type, write).putInto(cmdmsg, static_cast<int>(cmdmsg.Cmd()), static_cast<int>(cmdmsg.Action()));
}

// ---- reading ----

plat::Record cmdbintotable(const std::string& pbtypename, plat::CommandMessage& cmdmsg, const PbFiles& pbfiles) {
    if (!pbfiles.empty()) registerfiles(pbfiles);
    if (std::shared_ptr<const plat::Record> ahead = cmdmsg.takeDecodedBlock(pbtypename)) return *ahead;
    std::string block = cmdmsg.ReadBinary();
    plat::Record out;
    if (decode(pbtypename, block, out)) return out;
    // Readers index and compare fields without testing for a failed decode:
    // give them the type's defaults.
    std::string error;
    if (!registry().decode(pbtypename, {}, out, error)) out = plat::Record::object();
    return out;
}

namespace {
struct EntryBound {
    std::string field;
    size_t most = 0;
    int number = 0;  // found at the first check
};
struct EntryBounds {
    std::mutex mutex;
    std::unordered_map<std::string, EntryBound> byType;
};
EntryBounds& entryBounds() {
    static EntryBounds b;
    return b;
}

// The block lists more entries than its type's bound (logged when `log`).
bool overBound(const std::string& typeName, std::string_view bytes, bool log) {
    EntryBound bound;
    {
        EntryBounds& b = entryBounds();
        std::lock_guard lock(b.mutex);
        auto it = b.byType.find(typeName);
        if (it == b.byType.end()) return false;
        if (it->second.number == 0) it->second.number = plat::pb::fieldNumber(typeName, it->second.field);
        bound = it->second;
    }
    if (bound.number == 0) return false;
    const auto entries = plat::pb::countEntries(bytes, bound.number);
    if (!entries || *entries <= bound.most) return false;
    if (log)
        plat::logErrorf("CmdPB.decode: a {} lists {} {}, more than {}; not decoded", typeName, *entries, bound.field,
                        bound.most);
    return true;
}
}  // namespace

void boundEntries(const std::string& typeName, const std::string& field, size_t most) {
    EntryBounds& b = entryBounds();
    std::lock_guard lock(b.mutex);
    b.byType[typeName] = {field, most, 0};
}

namespace {
// The bytes read by `read` unless they list more entries than the type's
// bound; a failure is logged (on the game thread).
template <class Read>
bool readBounded(const std::string& typeName, std::string_view bytes, const Read& read) {
    if (overBound(typeName, bytes, true)) return false;
    std::string error;
    if (read(error)) return true;
    if (!readingAhead()) plat::logErrorf("CmdPB.decode: {}", error);
    return false;
}

// The message's binary block; nothing (logged) when it carries none or
// one cut short, which is no message of the type: its defaults would pass
// for a real answer.
std::optional<std::string> wholeBlock(const std::string& pbtypename, plat::CommandMessage& cmdmsg) {
    std::string block = cmdmsg.ReadBinary();
    if (!cmdmsg.readPastEnd()) return block;
    if (!readingAhead())
        plat::logErrorf("CmdPB.readbody: cmd={:x} action={:x} carries no whole {} block", cmdmsg.Cmd(), cmdmsg.Action(),
                        pbtypename);
    return std::nullopt;
}
}  // namespace

bool decode(const std::string& typeName, std::string_view bytes, plat::Record& out) {
    return readBounded(typeName, bytes,
                       [&](std::string& error) { return registry().decode(typeName, bytes, out, error); });
}

bool encode(const std::string& typeName, const plat::Record& pbtable, plat::CommandMessage& cmdmsg) {
    std::string bytes, error;
    if (!registry().encode(typeName, pbtable, bytes, error)) {
        plat::logErrorf("CmdPB.encode: {}; cmd={:x} action={:x} not sent", error, cmdmsg.Cmd(), cmdmsg.Action());
        return false;
    }
    cmdmsg.WriteBinary(bytes.data(), bytes.size());
    return true;
}

std::optional<plat::Record> readbody(const std::string& pbtypename, plat::CommandMessage& cmdmsg) {
    plat::Record out;
    if (!readbody(pbtypename, cmdmsg, [&](const plat::Record& body) { out = body; })) return std::nullopt;
    return out;
}

std::shared_ptr<void> takeReadAhead(plat::CommandMessage& cmdmsg, const std::string& tag) {
    return readingAhead() ? nullptr : cmdmsg.takeReadAhead(tag);
}

bool readbody(const std::string& pbtypename, plat::CommandMessage& cmdmsg,
              const std::function<void(const plat::Record& body)>& use) {
    if (std::shared_ptr<const plat::Record> ahead = readingAhead() ? nullptr : cmdmsg.takeDecodedBlock(pbtypename)) {
        use(*ahead);
        return true;
    }
    const std::optional<std::string> block = wholeBlock(pbtypename, cmdmsg);
    if (!block) return false;
    plat::Record body;
    if (!decode(pbtypename, *block, body)) return false;
    use(body);
    plat::releaseRecord(body);
    return true;
}

bool parse(const std::string& typeName, std::string_view bytes, plat::pb::WireBody& out) {
    return readBounded(typeName, bytes, [&](std::string& error) { return out.parse(typeName, bytes, error); });
}

bool readview(const std::string& pbtypename, plat::CommandMessage& cmdmsg,
              const std::function<void(const plat::pb::WireMessage& body)>& use) {
    const std::optional<std::string> block = wholeBlock(pbtypename, cmdmsg);
    if (!block) return false;
    plat::pb::WireBody body;
    if (!parse(pbtypename, *block, body)) return false;
    use(body.root());
    return true;
}

void decodeAhead(int cmd, int action, const std::string& typeName) {
    AheadTypes& t = aheadTypes();
    std::lock_guard lock(t.mutex);
    t.byPair[AheadTypes::key(static_cast<uint32_t>(cmd), static_cast<uint32_t>(action))] = {typeName, nullptr};
}

std::string aheadTypeOf(int cmd, int action) {
    AheadTypes& t = aheadTypes();
    std::lock_guard lock(t.mutex);
    auto it = t.byPair.find(AheadTypes::key(static_cast<uint32_t>(cmd), static_cast<uint32_t>(action)));
    return it == t.byPair.end() ? std::string() : it->second.type;
}

bool decodeAhead(std::initializer_list<AheadBody> bodies) {
    AheadTypes& t = aheadTypes();
    std::lock_guard lock(t.mutex);
    for (const AheadBody& b : bodies)
        t.byPair[AheadTypes::key(static_cast<uint32_t>(b.cmd), static_cast<uint32_t>(b.action))] = {b.type, b.read};
    return true;
}

bool readingAhead() { return tReadingAhead; }

void readAheadWith(plat::CommandMessage& message, const std::function<std::shared_ptr<void>()>& read,
                   const std::string& tag) {
    struct Reading {
        Reading() { tReadingAhead = true; }
        ~Reading() { tReadingAhead = false; }
    };
    std::shared_ptr<void> typed;
    {
        Reading reading;
        typed = read();
    }
    message.rewind();
    if (typed) message.setReadAhead(tag, std::move(typed));
}

void readAhead(plat::CommandMessage& message) {
    // A block's four-byte length stands first: a body shorter than the bound cannot hold one that long.
    if (message.body().size() < kDecodeAheadBytes) return;
    Ahead ahead;
    {
        AheadTypes& t = aheadTypes();
        std::lock_guard lock(t.mutex);
        auto it = t.byPair.find(AheadTypes::key(message.Cmd(), message.Action()));
        if (it == t.byPair.end()) return;
        ahead = it->second;
    }
    const std::string& body = message.body();
    uint64_t length = 0;
    for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(body[static_cast<size_t>(i)]);
    if (length < kDecodeAheadBytes || length > body.size() - 4) return;
    const std::string_view block = std::string_view(body).substr(4, length);
    // The game thread refuses it and says so.
    if (overBound(ahead.type, block, false)) return;
    if (ahead.read) {
        ahead.read(message);
        return;
    }
    auto record = std::make_shared<plat::Record>();
    std::string error;
    if (!registry().decode(ahead.type, block, *record, error)) return;
    message.setDecodedBlock(std::move(ahead.type), std::move(record));
}

void logUndecodedReply(int cmd, int action, bool handled) {
    if (handled)
        plat::logErrorf("CmdPB: reply cmd={:x} action={:x} does not decode; its handler is told", cmd, action);
    else
        plat::logErrorf("CmdPB: reply cmd={:x} action={:x} does not decode; its handler is not called", cmd, action);
}

void reset() {
    State& s = state();
    s.registeredfiles.clear();
    s.wholeModules.clear();
    s.targetID = 0;
    s.svrconn = nullptr;
    s.msg.reset();
}

}  // namespace varo::CmdPB

namespace varo {
namespace {
// "CmdPB" names the command layer, which is module state, not an instance;
// making it binds the layer to the connection. The registry drops it before
// the connection, and so the layer never sends through a freed connection.
struct CommandLayerBinding {
    explicit CommandLayerBinding(CommandSink* connection) : connection(connection) { CmdPB::setSvrConn(connection); }
    ~CommandLayerBinding() {
        if (CmdPB::state().svrconn == connection) CmdPB::setSvrConn(nullptr);
    }
    CommandLayerBinding(const CommandLayerBinding&) = delete;
    CommandLayerBinding& operator=(const CommandLayerBinding&) = delete;
    CommandSink* connection;
};
const CoreObjectRegistration VARO_UNIQUE_NAME(registration){
    "CmdPB",
    [](ModuleMgr& registry) { return std::make_shared<CommandLayerBinding>(&registry.getObject<Svrconn>("svrconn")); }};
}  // namespace
}  // namespace varo
