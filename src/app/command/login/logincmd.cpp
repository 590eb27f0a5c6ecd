/*
 * Carries a player from the login request to the gateway check and reports a later kick.
 * sendlogincmd is answered through LoginBack, whose roles supply the id and key that
 * sendgatewaycmd presents. The login bodies are protobuf messages handled by CmdPB, while the
 * gateway check and the kick notice are raw values read straight from the message.
 */
#include "app/command/login/logincmd.h"

#include "app/ModuleCatalogue.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace varo::logincmd {

namespace {

constexpr const char* kLoginPB = "NCLogin.LoginPB";

}  // namespace

// Stands outside the unnamed namespace because the header offers it to code that already holds a
// record.
LoginReply loginReplyOf(const plat::Record& body) {
    LoginReply reply;
    reply.errorcode = plat::field<int64_t>(body, "errorcode", 0);
    reply.accountid = plat::textField(body, "accountid");
    reply.thissvrzoneid = plat::field<int64_t>(body, "thissvrzoneid", 0);
    // An account without roles gives an empty rsprolelist, which is separate from errorcode; check
    // both before taking the first role.
    for (const auto& role : listField(body, "rsprolelist"))
        reply.rsprolelist.push_back({plat::field<int64_t>(role, "roleid", 0),
                                     plat::field<int64_t>(role, "validatekey", 0),
                                     plat::textField(role, "svrzonename")});
    return reply;
}

void registerallpbfiles() { CmdPB::registerpbformodule("login"); }

void sendlogincmd(const std::string& id, const std::string& proof, int64_t svrzoneid) {
    // The reply is decoded as this same type, so the names here have to be fields of kLoginPB.
    const plat::Record request = {{"accountid", id}, {"proof", proof}, {"thissvrzoneid", svrzoneid}};
    CmdPB::sendpbtable(globalcmd::CMD_GAME_LOGIN, globalcmd::CTS_ACTION_LOGIN, request, kLoginPB);
}

std::optional<LoginReply> readlogincmd(plat::CommandMessage& message) {
    return CmdPB::readbody(kLoginPB, message, loginReplyOf);
}

void sendgatewaycmd(int64_t id, int64_t key) {
    CmdPB::sendcmdcallback(globalcmd::CMD_GATE_GAME_PLAYER_CHECK, globalcmd::CTS_ACTION_PLAYER_CHECK_REQUEST,
                           [id, key](plat::CommandMessage& m) {
                               // The raw body has no field names: only the order tells the id from
                               // the key. The lambda holds copies of both, so it does not depend
                               // on the caller's variables.
                               m.WriteInt(id);
                               m.WriteInt(key);
                           });
}

std::optional<int> readgatewaycmd(plat::CommandMessage& message) {
    // Checked before reading, so a missing result stays apart from a 0 byte, which is a real
    // answer meaning rejected.
    if (message.unreadBytes() < 1) {
        plat::logError("logincmd: the gateway reply carries no result byte");
        return std::nullopt;
    }
    return message.ReadByte();
}

std::optional<int> readkickedoff(plat::CommandMessage& message) {
    // The code is an unsigned 16-bit value, hence two bytes: a body with one byte left is logged
    // and gives no code.
    if (message.unreadBytes() < 2) {
        plat::logError("logincmd: the kick notice carries no state code");
        return std::nullopt;
    }
    return message.ReadUShort();
}

// The header's extern declaration gives these constants external linkage; a plain namespace-scope
// const would be private to its file.
constinit const CmdReply<LoginReply> LoginBack{globalcmd::CMD_GAME_LOGIN, globalcmd::STC_ACTION_LOGIN_BACK,
                                               readlogincmd};
constinit const CmdReply<int> GatewayBack{globalcmd::CMD_GATE_GAME_PLAYER_CHECK,
                                          globalcmd::STC_ACTION_PLAYER_CHECK_BACK, readgatewaycmd};
// The kick notice comes with action 0.
constinit const CmdReply<int> KickedOff{globalcmd::CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF, 0, readkickedoff};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(LoginBack, kLoginPB)});
}  // namespace

}  // namespace varo::logincmd

namespace varo {
namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.logincmd"};
}  // namespace
}  // namespace varo
