#pragma once
// The login exchange on a connection that is up: sends the login request and
// the gateway check, raises their replies as events, and handles the kick
// notice. The login controller owns it and drives it; the reply does not
// move this machine, the controller fires `loginsuccess` once a role is
// chosen.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/command/login/logincmd.h"
#include "platform/core/Model.h"
#include "platform/core/StateMachine.h"

namespace plat {
class CommandMessage;
}

namespace varo {

class Svrconn;

class Login : public plat::Model {
public:
    // ---- named events (addEventListener) ----
    // The login reply came (the reply itself: reply()).
    struct LoginResponse {
        static constexpr std::string_view name = "LOGIN_RESPONSE_EVENT";
        int64_t errorcode = 0;
    };
    // The gateway check's reply (`result`: its byte).
    struct GatewayResponse {
        static constexpr std::string_view name = "GATEWAY_RESPONSE_EVENT";
        int result = 0;
    };
    // The server logged the player off (`StateCode`: the kick's code).
    struct Kicked {
        static constexpr std::string_view name = "KICKED_OFF_EVENT";
        int StateCode = 0;
    };

    // The machine's states and events, named as its log lines name them.
    struct State {
        static constexpr const char* none = "none";
        static constexpr const char* idle = "idle";
        static constexpr const char* loginwaiting = "loginwaiting";
        static constexpr const char* gatewaychecking = "gatewaychecking";
        static constexpr const char* done = "done";
        static constexpr const char* failed = "failed";
    };
    struct Event {
        static constexpr const char* start = "start";
        static constexpr const char* login = "login";
        static constexpr const char* loginsuccess = "loginsuccess";
        static constexpr const char* loginfailed = "loginfailed";
        static constexpr const char* gatewaychecksuccess = "gatewaychecksuccess";
        static constexpr const char* gatewaycheckfailed = "gatewaycheckfailed";
        static constexpr const char* shutdown = "shutdown";
    };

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

    // The reply handlers. A login reply that does not decode counts as a
    // failed login; a gateway reply without its byte as a rejection.
    void LoginCmdRsp(plat::CommandMessage& message);
    void GatewayCmdRsp(plat::CommandMessage& message);
    void KickedOff(plat::CommandMessage& message);

    // The last login reply, as LoginResponse announced it.
    const logincmd::LoginReply& reply() const { return reply_; }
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
    logincmd::LoginReply reply_;
};

}  // namespace varo
