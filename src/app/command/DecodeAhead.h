#pragma once
// Large bodies off the game thread: the replies whose body is their binary
// block alone name its type here, and the network thread decodes a large
// one and turns it into the typed reply the message carries; the read
// function (`CmdPB::readbody`) then hands that out instead of decoding on
// the game thread, and the record is freed on the network thread.
#include "app/command/cmdbase.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace varo::CmdPB {

// Bodies whose binary block is at least this long take more than a frame's
// share to decode: they are decoded on the network thread.
inline constexpr size_t kDecodeAheadBytes = 32 * 1024;

// The network thread's reading of a reply: its read function run on the
// message, the typed reply attached to it and the message left unread.
using AheadRead = std::function<void(plat::CommandMessage& message)>;

// A reply whose body is its binary block alone, of the type `type`; `read`,
// when set, turns it into the typed reply there as well.
struct AheadBody {
    int cmd;
    int action;
    const char* type;
    AheadRead read;
};

// The tag under which a typed reply of `type` read ahead travels.
template <class T>
std::string aheadTag(std::string_view type) {
    return std::string(type) + '/' + typeid(T).name();
}

// True while a read function runs on the network thread: the reading then
// logs nothing and takes nothing read ahead (a body it cannot read is read
// again, and logged, on the game thread).
bool readingAhead();
void readAheadWith(plat::CommandMessage& message, const std::function<std::shared_ptr<void>()>& read,
                   const std::string& tag);

// The reply's body is decoded and turned into its typed reply by the reply's
// read function on the network thread, and the record freed there: the game
// thread gets the typed reply.
template <class T>
AheadBody aheadBody(const CmdReply<T>& reply, const char* type) {
    return {reply.cmd, reply.action, type, [read = reply.read, tag = aheadTag<T>(type)](plat::CommandMessage& m) {
                readAheadWith(
                    m,
                    [&]() -> std::shared_ptr<void> {
                        std::optional<T> typed = read(m);
                        return typed ? std::make_shared<T>(std::move(*typed)) : nullptr;
                    },
                    tag);
            }};
}

// Names the replies; a command module does so once, at load. True.
bool decodeAhead(std::initializer_list<AheadBody> bodies);
// A pair whose large block is decoded into a record only.
void decodeAhead(int cmd, int action, const std::string& typeName);
// The type named for the pair; empty when none is.
std::string aheadTypeOf(int cmd, int action);

// The network thread's hook (`LNetCenter::setReceiveHook`): a large block of
// a named reply is decoded and attached to the message. A block that does
// not decode is left to the game thread, which logs it as before.
void readAhead(plat::CommandMessage& message);

}  // namespace varo::CmdPB
