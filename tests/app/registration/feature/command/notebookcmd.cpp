#include "command/notebookcmd.h"

#include "app/ModuleCatalogue.h"
#include "platform/net/CommandMessage.h"

namespace varo::notebookcmd {

plat::CommandMessage encodeAddNote(const std::string& text) {
    plat::CommandMessage m;
    m.PutCmd(kCmd);
    m.PutAction(kActionAddNote);
    m.WriteString(text);
    return m;
}

std::string readAddNote(plat::CommandMessage& reply) { return reply.ReadString(); }

}  // namespace varo::notebookcmd

namespace varo {
namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.notebookcmd"};
}  // namespace
}  // namespace varo
