/*
 * Sends the login request and the gateway check and reads their replies. Login bodies pass through
 * CmdPB as kLoginPbType in both directions, while the gateway check is written and read as raw
 * values.
 */
#include "app/command/logincmd.h"
#include "app/ModuleCatalogue.h"

#include <nlohmann/json.hpp>

#include "app/constant/globalcmd.h"
#include "app/models/general/CmdPB.h"
#include "platform/net/CommandMessage.h"

namespace varo::logincmd {

void registerallpbfiles() { CmdPB::registerpbformodule("login"); }

void sendlogincmd(const std::string& id, const std::string& proof, int64_t svrzoneid) {
    const plat::Record request = {{"accountid", id}, {"proof", proof}, {"thissvrzoneid", svrzoneid}};
    CmdPB::sendpbtable(globalcmd::CMD_GAME_LOGIN, globalcmd::CTS_ACTION_LOGIN, request, kLoginPbType);
}

// Returns the decoded record itself, so callers look fields up by their protobuf names.
plat::Record readlogincmd(plat::CommandMessage& message) { return CmdPB::cmdbintotable(kLoginPbType, message); }

void sendgatewaycmd(int64_t id, int64_t key) {
    CmdPB::sendcmdcallback(globalcmd::CMD_GATE_GAME_PLAYER_CHECK, globalcmd::CTS_ACTION_PLAYER_CHECK_REQUEST,
                           [id, key](plat::CommandMessage& m) {
                               // The id goes first and the key second; with no field names in the
                               // body, the order is the format.
                               m.WriteInt(id);
                               m.WriteInt(key);
                           });
}

int readgatewaycmd(plat::CommandMessage& message) { return message.ReadByte(); }

}  // namespace varo::logincmd

namespace varo {
namespace {
const ModuleRegistration registration{"app.command.logincmd"};
}  // namespace
}  // namespace varo
