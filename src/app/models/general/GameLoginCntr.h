#pragma once
// Drives one login to a game server from start to play: waits for both a
// server and an account, connects, logs in, has a role chosen, passes the
// gateway check and reports that the game may start. After a drop of a
// working connection that the connection repairs by itself, it logs in again
// on the new connection without any screen.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/general/LoginResultPorcess.h"
#include "app/models/general/LoginTarget.h"
#include "platform/core/Model.h"
#include "platform/core/Scheduler.h"
#include "platform/core/StateMachine.h"

namespace varo {

class Login;
class LoginResultPorcess;
class LoginViews;
class PlayerRecord;
class Svrconn;

class GameLoginCntr : public plat::Model {
public:
    // ---- named events (addEventListener) ----
    // The gateway check passed: the play may start as `playerid`.
    struct GameEntered {
        static constexpr std::string_view name = "GAMELOGINCNTR_GAME_ENTERED_EVENT";
        int64_t playerid = 0;
    };
    // The login failed: `errorcode` (the login reply's, 0 for a refused
    // gateway check), `tipShown` (the role chooser showed its own tip),
    // `abandoned` (the player closed the role window: no tip is due).
    struct GameRejected {
        static constexpr std::string_view name = "GAMELOGINCNTR_GAME_REJECTED_EVENT";
        int64_t errorcode = 0;
        bool tipShown = false;
        bool abandoned = false;
    };
    struct ServerDisconnected {
        static constexpr std::string_view name = "GAMELOGINCNTR_SERVER_DISCONNECTED_EVENT";
    };
    struct PlayerKickedOff {
        static constexpr std::string_view name = "GAMELOGINCNTR_PLAYER_KICKEDOFF_EVENT";
    };

    // The machine's states and events, named as its log lines name them.
    struct State {
        static constexpr const char* none = "none";
        static constexpr const char* idle = "idle";
        static constexpr const char* serverready = "serverready";
        static constexpr const char* accountready = "accountready";
        static constexpr const char* connecting = "connecting";
        static constexpr const char* gamelogining = "gamelogining";
        static constexpr const char* gamerelogining = "gamerelogining";
        static constexpr const char* pidselecting = "pidselecting";
        static constexpr const char* pidreselecting = "pidreselecting";
        static constexpr const char* gatewaychecking = "gatewaychecking";
        static constexpr const char* gamerunning = "gamerunning";
    };
    struct Event {
        static constexpr const char* start = "start";
        static constexpr const char* gameserverchosen = "gameserverchosen";
        static constexpr const char* useraccountgot = "useraccountgot";
        static constexpr const char* connected = "connected";
        static constexpr const char* disconnected = "disconnected";
        static constexpr const char* loginreturn = "loginreturn";
        static constexpr const char* pidselected = "pidselected";
        static constexpr const char* loginfailed = "loginfailed";
        static constexpr const char* gatewaysuccess = "gatewaysuccess";
        static constexpr const char* gatewayfailed = "gatewayfailed";
        static constexpr const char* kickedoff = "kickedoff";
    };

    // How long the login reply and the gateway reply may take before the
    // connection counts as lost (seconds on the frame scheduler).
    static constexpr double kReplyTimeoutSeconds = 20;

    // Builds and starts the machine, creates the login ("login") and the role
    // chooser ("loginresultpro") and listens to them and to the connection.
    GameLoginCntr(const plat::Record& properties, Svrconn& connection, PlayerRecord& playerRecord, LoginViews* views);
    ~GameLoginCntr() override;

    void GameServerPort(const std::string& server, int port, const std::string& ipserver, int64_t svrzoneid);
    void UserAccount(const std::string& account, const std::string& proof);
    // Closes the connection.
    void ShutDown();
    bool CheckLNState() const;

    // Handlers of the connection's, the login's and the chooser's events.
    // serverDisconnected is also the cloud overlay's watchdog.
    void serverConnected();
    void serverDisconnected();
    void LoginResponse();
    void GatewayResponse(int result);
    void PlayerKickedoff();
    void LoginResultProcess(const LoginResultPorcess::SelectResult& event);

    const std::string& state() const { return fsm_.current(); }
    Login& login() { return *login_; }
    LoginResultPorcess& lrp() { return *lrp_; }
    int64_t pid() const { return pid_; }
    bool waitingForAReply() const { return replyTimer_.active(); }

private:
    static const std::vector<plat::StateMachine::EventDef>& machineTable();
    void buildMachine();
    void listen();
    void reset();
    void connect();
    void logIn();
    void checkGateway();
    void awaitReply(const char* what);

    Svrconn& connection_;
    plat::StateMachine fsm_{"GameLoginCntr"};
    LoginTarget target_;
    std::unique_ptr<Login> login_;
    std::unique_ptr<LoginResultPorcess> lrp_;
    int64_t pid_ = 0;
    int64_t key_ = 0;
    GameRejected rejection_;  // the next GameRejected
    plat::Subscription replyTimer_;
};

}  // namespace varo
