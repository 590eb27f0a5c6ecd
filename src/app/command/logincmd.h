#pragma once
// The login command module: the login request and reply ("NCLogin.LoginPB"),
// and the gateway check with its one-byte reply.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plat {
class CommandMessage;
using Record = nlohmann::json;
}  // namespace plat

namespace varo::logincmd {

inline constexpr const char* kLoginPbType = "NCLogin.LoginPB";

// Registers the descriptor files of the key "login".
void registerallpbfiles();
void sendlogincmd(const std::string& id, const std::string& proof, int64_t svrzoneid);
// The login reply, decoded as the same type as the request.
plat::Record readlogincmd(plat::CommandMessage& message);
void sendgatewaycmd(int64_t id, int64_t key);
// The gateway reply's result byte: 0 = rejected, anything else = accepted.
int readgatewaycmd(plat::CommandMessage& message);

}  // namespace varo::logincmd
