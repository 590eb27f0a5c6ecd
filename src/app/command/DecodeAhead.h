#pragma once
// Large bodies off the game thread: the replies whose body is their binary
// block alone name its type here, and the network thread decodes a large
// one into a record the message carries; `CmdPB::readbody` then hands that
// record out instead of decoding on the game thread.
#include "app/command/cmdbase.h"

#include <cstddef>
#include <initializer_list>
#include <string>

namespace varo::CmdPB {

// Bodies whose binary block is at least this long take more than a frame's
// share to decode: they are decoded on the network thread.
inline constexpr size_t kDecodeAheadBytes = 32 * 1024;

// A reply whose body is its binary block alone, of the type `type`.
struct AheadBody {
    int cmd;
    int action;
    const char* type;
};
template <class T>
AheadBody aheadBody(const CmdReply<T>& reply, const char* type) {
    return {reply.cmd, reply.action, type};
}

// Names the replies; a command module does so once, at load. True.
bool decodeAhead(std::initializer_list<AheadBody> bodies);
void decodeAhead(int cmd, int action, const std::string& typeName);
// The type named for the pair; empty when none is.
std::string aheadTypeOf(int cmd, int action);

// The network thread's hook (`LNetCenter::setReceiveHook`): a large block of
// a named reply is decoded and attached to the message. A block that does
// not decode is left to the game thread, which logs it as before.
void readAhead(plat::CommandMessage& message);

}  // namespace varo::CmdPB
