#pragma once
// The login command module: the login request and reply, the gateway check
// with its one-byte reply, and the kick notice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"
#include "platform/core/RecordFwd.h"

namespace varo::logincmd {

// One role of the account on the chosen server.
struct Role {
    int64_t roleid = 0;       // the player id
    int64_t validatekey = 0;  // what the gateway check presents; never logged
    std::string svrzonename;
};

// The login reply.
struct LoginReply {
    int64_t errorcode = 0;  // 0 = success
    std::string accountid;
    int64_t thissvrzoneid = 0;
    std::vector<Role> rsprolelist;
};

// The error code the client gives a login reply whose body does not decode:
// the login fails as on any other error.
inline constexpr int64_t kUndecodedReply = -1;

// A login reply from its record form (the decoded body, or the arguments a
// screen is opened with).
LoginReply loginReplyOf(const plat::Record& body);

// Registers the descriptor files of the key "login".
void registerallpbfiles();

void sendlogincmd(const std::string& id, const std::string& proof, int64_t svrzoneid);
std::optional<LoginReply> readlogincmd(plat::CommandMessage& message);

void sendgatewaycmd(int64_t id, int64_t key);
// The result byte: 0 = rejected, anything else = accepted; nothing when the
// reply carries no byte.
std::optional<int> readgatewaycmd(plat::CommandMessage& message);

// The kick notice's state code; nothing when the notice carries none.
std::optional<int> readkickedoff(plat::CommandMessage& message);

extern const CmdReply<LoginReply> LoginBack;
extern const CmdReply<int> GatewayBack;
extern const CmdReply<int> KickedOff;

}  // namespace varo::logincmd
