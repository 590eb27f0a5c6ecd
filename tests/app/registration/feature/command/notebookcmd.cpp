#include "command/notebookcmd.h"

#include <optional>

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace varo::notebookcmd {

namespace {

// The test feature's own group, kept apart from the game's numbering.
constexpr int kCmd = 0x7e01;
constexpr int kAddNote = 1;
constexpr int kAddNoteBack = 2;

// One raw text; a reply cut short is dropped.
std::optional<AddedNote> readAddNote(plat::CommandMessage& reply) {
    AddedNote note{reply.ReadString()};
    if (!reply.readPastEnd()) return note;
    plat::logError("notebookcmd: add-note reply cut short, dropped");
    return std::nullopt;
}

}  // namespace

void sendAddNote(const std::string& text) {
    CmdPB::sendcmdcallback(kCmd, kAddNote, [&](plat::CommandMessage& m) { m.WriteString(text); });
}

constinit const CmdReply<AddedNote> AddNoteBack{kCmd, kAddNoteBack, readAddNote};

}  // namespace varo::notebookcmd

namespace varo {
namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.notebookcmd"};
}  // namespace
}  // namespace varo
