#pragma once
// The top of the game's life cycle: starts a login with the chosen server
// and account, starts the game once the login controller reports the role
// passed the gateway check, and decides what the player sees when the
// connection is lost or the player is kicked. It reaches the screens only
// through the GameTopViews it is given.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/general/LoginTarget.h"
#include "platform/core/Model.h"
#include "platform/core/Scheduler.h"
#include "platform/core/StateMachine.h"

namespace varo {

class GameLoginCntr;
class GameTopViews;

class GameTop : public plat::Model {
public:
    // ---- named event (addEventListener) ----
    // The play starts as `playerid`; `relogin` when an automatic re-login
    // restarts it.
    struct GameStart {
        static constexpr std::string_view name = "GAMETOP_GAMESTART_EVENT";
        int64_t playerid = 0;
        bool relogin = false;
    };
    // z-order of the disconnection tip, above everything else.
    static constexpr int kDisconnectTipZOrder = 2049;
    // How long the start of play may take from a game start to the
    // data-ready event before the connection counts as lost (seconds).
    static constexpr double kStartOfPlaySeconds = 60;

    // The machine's states and events, named as its log lines name them.
    struct State {
        static constexpr const char* none = "none";
        static constexpr const char* idle = "idle";
        static constexpr const char* gamelogin = "gamelogin";
        static constexpr const char* gaming = "gaming";
    };
    struct Event {
        static constexpr const char* start = "start";
        static constexpr const char* idready = "idready";
        static constexpr const char* entergame = "entergame";
        static constexpr const char* rejected = "rejected";
        static constexpr const char* disconnected = "disconnected";
        static constexpr const char* kickedoff = "kickedoff";
        static constexpr const char* localfault = "localfault";
    };

    // `views` may be null (no screens): scene changes and overlay stops are
    // then logged and skipped.
    explicit GameTop(const plat::Record& properties, GameTopViews* views = nullptr);
    ~GameTop() override;

    void SetServerPort(const std::string& server, int port, const std::string& ipserver, int64_t svrzoneid);
    void SetUserAccount(const std::string& account, const std::string& proof);
    void StartGame();
    void ShutDown();
    bool CheckLNState();

    void EnterGame(int64_t playerid);
    void Rejected(bool tipShown, bool abandoned);
    void KickedOff();
    void Disconnected();

    void ReloadLoginScene();
    void LoadEnterForegroundScene();
    void ReleaseGlobalData();
    void Reconnect();
    void PopupKickedTip();
    // Ends the process.
    void ExitGame();

    // The login controller, made on first use: the login record it needs is
    // registered after this object.
    GameLoginCntr& logincntr();
    const std::string& state() const { return fsm_.current(); }
    bool startOfPlayPending() const { return startOfPlayTimer_.active(); }
    // Logins in a row that ended without play: a connection that failed or
    // gave up while logging in, a start whose local data is broken. 0 once
    // the start-of-play data is in. The login screen starts no login by
    // itself after one (docs/architecture.md, "Every wait has an end").
    int failedLoginRuns() const { return failedLoginRuns_; }

private:
    void buildMachine();
    void listen(GameLoginCntr& cntr);
    void startLogin();
    void startGame(int64_t playerid);
    void restartPlay(int64_t playerid);
    void raiseGameStart(int64_t playerid, bool relogin);
    void watchStartOfPlay(bool relogin);
    void endStartOfPlayWatch();
    void sessionEnded();
    void handleKick();
    void handleDisconnection();
    // Ends a login whose start of play cannot run on this client's data.
    void endForLocalData(const std::string& table, const std::string& why);

    plat::StateMachine fsm_{"GameTop"};
    LoginTarget target_;
    void enterScene(const std::string& name);
    void stopLoadingIndicator();

    GameTopViews* views_ = nullptr;
    std::unique_ptr<GameLoginCntr> logincntr_;
    plat::Subscription kickTimer_;
    plat::Subscription startOfPlayTimer_;
    plat::Subscription dataReady_;
    int failedLoginRuns_ = 0;
};

// The registry's game top (the core object "gametop").
GameTop& gametop();

}  // namespace varo
