#pragma once
// The command layer: builds the command message of a request (command,
// action, target player id, body), turns records into protobuf bodies and
// back, registers the descriptor files a feature needs, and hands finished
// messages to the connection. Module state, no instances: the start-up binds
// it to the connection once and every command module calls it.
#include "app/command/DecodeAhead.h"
#include "app/command/cmdbase.h"

#include "platform/core/RecordFwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace plat {
class CommandMessage;
namespace pb {
class BodyWriter;
class WriteFields;
}  // namespace pb
}  // namespace plat
namespace plat::pb {
class WireBody;
class WireMessage;
}  // namespace plat::pb

namespace varo::CmdPB {

// ---- binding and registration ----

// Binds the layer to the connection (not owned; it lives for the whole run).
void setSvrConn(CommandSink* connection);
// The player id put into every message sent without an explicit target.
void setTargetID(int64_t playerid);
int64_t targetID();

// Registers the descriptor files listed under the key in `pbfiles`; an
// unknown key is logged and registers nothing.
bool registerpbformodule(std::string_view modulename);
// Registers each file not registered yet in this run, reading it from
// <build resources>/pb, else <resources>/pb. False when one could not be
// read or registered (logged); the others are registered all the same.
bool registerfiles(const PbFiles& files);
// Names of the descriptor files registered so far.
const std::set<std::string>& registeredfiles();

// ---- building and sending ----

// The one reusable message, emptied, with the header put in.
plat::CommandMessage& getMsgToSend(int cmd, int action, int64_t targetid);

// Writes the raw fields of a message in the order the server reads them.
using RawWriter = std::function<void(plat::CommandMessage&)>;

// Sends `table` encoded as `pbtypename` to the current target; a null table
// sends the header only. A record that does not fit the type is logged and
// nothing is sent (false). `pbfiles` are registered first.
bool sendpbtable(int cmd, int action, const plat::Record& table, const std::string& pbtypename,
                 const PbFiles& pbfiles = {});
bool sendpbtableWithPID(int64_t targetid, int cmd, int action, const plat::Record& table, const std::string& pbtypename,
                        const PbFiles& pbfiles = {});
// Sends raw fields only.
void sendcmdcallback(int cmd, int action, const RawWriter& callback);
void sendcmdcallbackWithPID(int64_t targetid, int cmd, int action, const RawWriter& callback);
// Raw fields, then `table` encoded as the binary block (the chat message).
bool sendcmdcallbackWidthTable(int cmd, int action, const RawWriter& callback, const plat::Record& table,
                               const std::string& pbtypename);

// ---- bodies written without a record ----

// Writes a body's fields into the writer, begun for the body's type.
using BodyWrite = std::function<void(plat::pb::BodyWriter&)>;
// Sends the body `write` writes as `type` to the current target (or to
// `targetid`): the same bytes as `sendpbtable` with the record of the same
// values, without the record. A value that does not fit the type is logged
// and nothing is sent (false). `pbfiles` are registered first.
bool sendpbbody(int cmd, int action, const plat::pb::WriteFields& type, const BodyWrite& write,
                const PbFiles& pbfiles = {});
bool sendpbbodyWithPID(int64_t targetid, int cmd, int action, const plat::pb::WriteFields& type, const BodyWrite& write,
                       const PbFiles& pbfiles = {});
// Raw fields, then the written body as the binary block (the chat message).
bool sendcmdcallbackWithBody(int cmd, int action, const RawWriter& callback, const plat::pb::WriteFields& type,
                             const BodyWrite& write);
// Writes the body into the message's binary block; false (logged) when a
// value does not fit.
bool encodebody(const plat::pb::WriteFields& type, const BodyWrite& write, plat::CommandMessage& cmdmsg);

// ---- reading ----

// The message's binary block decoded as `pbtypename`: a complete record with
// every field present. A body that does not decode is logged and gives the
// type's defaults (an empty record for an unknown type).
plat::Record cmdbintotable(const std::string& pbtypename, plat::CommandMessage& cmdmsg, const PbFiles& pbfiles = {});
// Decodes bytes as `typeName`; a failure is logged and leaves `out` unchanged.
bool decode(const std::string& typeName, std::string_view bytes, plat::Record& out);
// Encodes the record as `typeName` into the message's binary block.
bool encode(const std::string& typeName, const plat::Record& pbtable, plat::CommandMessage& cmdmsg);

// The message's binary block decoded as `pbtypename`, or nothing when it
// does not decode or the body holds no whole block (logged). The read functions of the command modules build
// their typed replies from it.
std::optional<plat::Record> readbody(const std::string& pbtypename, plat::CommandMessage& cmdmsg);
// What the network thread read ahead under `tag`, once; null otherwise (and
// always while reading ahead).
std::shared_ptr<void> takeReadAhead(plat::CommandMessage& cmdmsg, const std::string& tag);
// Hands the decoded block to `use`; false (logged) when it does not decode.
bool readbody(const std::string& pbtypename, plat::CommandMessage& cmdmsg,
              const std::function<void(const plat::Record& body)>& use);

// ---- reading a body in place ----
// A large body is read into the typed reply without a record: parsed in
// place (platform/pb/PbView.h) and read by a reader of view messages.

// The bytes parsed in place as `typeName` into `out`, which reads them
// where they lie; refused (logged) as `decode` refuses them.
bool parse(const std::string& typeName, std::string_view bytes, plat::pb::WireBody& out);
// Hands the block, parsed in place, to `use`; false (logged) as `readbody`.
bool readview(const std::string& pbtypename, plat::CommandMessage& cmdmsg,
              const std::function<void(const plat::pb::WireMessage& body)>& use);

// The block turned into the module's typed reply by `typed`: a reader of
// records gets the decoded record, a reader of view messages the block
// parsed in place. A typed reply read ahead on the network thread is
// handed out as it is.
template <class T, class Message>
std::optional<T> readbody(const std::string& pbtypename, plat::CommandMessage& cmdmsg,
                          T (*typed)(const Message& body)) {
    if (std::shared_ptr<void> ahead = takeReadAhead(cmdmsg, aheadTag<T>(pbtypename)))
        return std::move(*static_cast<T*>(ahead.get()));
    std::optional<T> out;
    if constexpr (std::is_same_v<Message, plat::pb::WireMessage>)
        readview(pbtypename, cmdmsg, [&](const plat::pb::WireMessage& body) { out = typed(body); });
    else
        readbody(pbtypename, cmdmsg, [&](const plat::Record& body) { out = typed(body); });
    return out;
}

// A block of that type may list at most `most` entries of its repeated
// field: a larger one is refused (logged) before it is decoded, on either
// thread, since each entry decodes with every field of its type.
void boundEntries(const std::string& typeName, const std::string& field, size_t most);

// A connection callback for a module's reply: reads the body with the
// reply's read function and hands the typed reply to `handler`. A body that
// does not decode never reaches `handler` as a typed reply: it is logged and
// `undecoded` (when given) is called instead, so the manager can tell a
// broken reply from an empty one.
using MessageCallback = std::function<void(plat::CommandMessage& message, int cmd, int action)>;
void logUndecodedReply(int cmd, int action, bool handled);

namespace detail {
// The callback keeps the handlers as they come, not wrapped in functions of
// their own: one of a handler that holds only its manager (a lambda of
// `this`) and no `undecoded` is two words, which the connection's callback
// holds in place. A game start makes some three hundred with no heap.
struct NoUndecoded {};
template <class F>
struct IsFunction : std::false_type {};
template <class Signature>
struct IsFunction<std::function<Signature>> : std::true_type {};
template <class F>
bool isSet(const F& f) {
    if constexpr (IsFunction<F>::value || std::is_pointer_v<F>)
        return f != nullptr;
    else
        return true;
}

// `Taking`: the handler is handed the typed reply; else it reads it.
template <class T, bool Taking, class Handler, class Undecoded>
struct ReplyCallback {
    std::optional<T> (*read)(plat::CommandMessage& message);
    [[no_unique_address]] Handler handler;
    [[no_unique_address]] Undecoded undecoded;

    void operator()(plat::CommandMessage& message, int cmd, int action) {
        if (std::optional<T> decoded = read(message)) {
            if (!isSet(handler)) return;
            if constexpr (Taking)
                handler(std::move(*decoded));
            else
                handler(std::as_const(*decoded));
            return;
        }
        if constexpr (std::is_same_v<Undecoded, NoUndecoded>) {
            logUndecodedReply(cmd, action, false);
        } else {
            const bool told = isSet(undecoded);
            logUndecodedReply(cmd, action, told);
            if (told) undecoded();
        }
    }
};

template <class T, bool Taking, class Handler, class Undecoded>
MessageCallback replyCallbackOf(const CmdReply<T>& reply, Handler handler, Undecoded undecoded) {
    if constexpr (Taking)
        static_assert(std::is_invocable_v<Handler&, T&&>, "the handler takes the typed reply (T&&)");
    else
        static_assert(std::is_invocable_v<Handler&, const T&>, "the handler reads the typed reply (const T&)");
    return ReplyCallback<T, Taking, Handler, Undecoded>{reply.read, std::move(handler), std::move(undecoded)};
}
}  // namespace detail

template <class T, class Handler, class Undecoded = detail::NoUndecoded>
MessageCallback replyCallback(const CmdReply<T>& reply, Handler handler, Undecoded undecoded = {}) {
    return detail::replyCallbackOf<T, false>(reply, std::move(handler), std::move(undecoded));
}
// The same for a handler that keeps the typed reply: it is handed over, not
// copied (a large map body's rows move into the cache).
template <class T, class Handler, class Undecoded = detail::NoUndecoded>
MessageCallback takingReplyCallback(const CmdReply<T>& reply, Handler handler, Undecoded undecoded = {}) {
    return detail::replyCallbackOf<T, true>(reply, std::move(handler), std::move(undecoded));
}
// Back to the start-up state: no connection, target 0, no files marked
// registered (the descriptor registry keeps what it has). Tests.
void reset();

}  // namespace varo::CmdPB
