#pragma once
// The login exchange on a connection that is up: sends the login request and
// the gateway check, raises their replies as events, and handles the kick
// notice. The login controller owns it and drives it; the reply does not
// move this machine, the controller fires `loginsuccess` once a role is
// chosen.
#include <cstdint>
#include <string>

#include "platform/core/Model.h"
#include "platform/core/StateMachine.h"

namespace plat {
class CommandMessage;
}

namespace varo {

class Svrconn;

class Login : public plat::Model {
public:
    static constexpr const char* LOGIN_RESPONSE = "LOGIN_RESPONSE_EVENT";      // args: the decoded reply
    static constexpr const char* GATEWAY_RESPONSE = "GATEWAY_RESPONSE_EVENT";  // result: the reply's byte
    static constexpr const char* KICKED_OFF = "KICKED_OFF_EVENT";              // StateCode: the kick's code

    // Builds and starts the machine, registers the three reply handlers with
    // the connection and the login descriptor files.
    Login(const plat::Record& properties, Svrconn& connection);
    ~Login() override;

    // Stores the account, the proof and the zone and sends the login request.
    // (Named in lower case: a member cannot share the class's name.)
    void login(const std::string& account, const std::string& proof, int64_t svrzoneid);
    // Stores the chosen role and sends the gateway check.
    void LoginSuccess(int64_t pid, int64_t key);
    void Shutdown();

    void LoginCmdRsp(plat::CommandMessage& message);
    void GatewayCmdRsp(plat::CommandMessage& message);
    void KickedOff(plat::CommandMessage& message);

    const std::string& state() const { return fsm_.current(); }
    int64_t pid() const { return pid_; }

private:
    void buildMachine();

    Svrconn& connection_;
    plat::StateMachine fsm_{"Login"};
    std::string account_;
    std::string proof_;
    int64_t svrzoneid_ = 0;
    int64_t pid_ = 0;
    int64_t key_ = 0;
};

}  // namespace varo
