/*
 * Carries a login from StartGame to running play and back to idle, using a small state machine
 * with the states idle, gamelogin and gaming. Entering gamelogin hands the stored server and
 * account to the login controller, whose events come back through the handlers set up in listen. A
 * game start is announced to the rest of the program and then watched until the start-of-play data
 * is in or a time-out ends it. What follows a lost connection depends on the global game status,
 * not on the machine's state, so the two must be kept in step. Server and account must be set
 * before StartGame.
 */
#include "app/models/general/GameTop.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/PlayerRecord.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/GameLoginCntr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/LoginViews.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Texture.h"

namespace varo {
namespace {

using Status = Global::gameStatusEnum;

// The status is shared through global() and handleDisconnection reads it back, so set it before
// any step that can end the connection.
void setStatus(Status s) { global().gameStatus = s; }

DataAnalysisMgr& analysis() { return mgr<DataAnalysisMgr>(); }

PlayerRecord& playerRecord() { return gModuleMgr().getObject<PlayerRecord>("playerRecord"); }

}  // namespace

// The views are kept as a plain pointer and are not deleted here, so they must outlive this
// object.
GameTop::GameTop(const plat::Record& properties, GameTopViews* views) : plat::Model(properties), views_(views) {
    buildMachine();
}

// Defined here because the header only declares GameLoginCntr, and unique_ptr needs the complete
// type to delete it.
GameTop::~GameTop() = default;

void GameTop::buildMachine() {
    using S = State;
    using E = Event;
    // Every way out of gamelogin or gaming leads to idle. Events from states not listed are
    // refused: a kick counts only while gaming, and a rejection only during a first login.
    fsm_.setup({
        {E::start, {S::none}, S::idle},
        {E::idready, {S::idle}, S::gamelogin},
        {E::entergame, {S::gamelogin}, S::gaming},
        {E::entergame, {S::gaming}, S::gaming},
        {E::rejected, {S::gamelogin}, S::idle},
        {E::disconnected, {S::gamelogin, S::gaming}, S::idle},
        {E::kickedoff, {S::gaming}, S::idle},
        {E::localfault, {S::gamelogin, S::gaming}, S::idle},
    });
    fsm_.onEvent(E::start, [this](const plat::Record&) { plat::logInfof("GameTop {} start", id()); });
    fsm_.onEnter(S::gamelogin, [this](const plat::Record&) { startLogin(); });
    fsm_.onEnter(S::gaming, [this](const plat::Record& args) { startGame(plat::field<int64_t>(args, "playerid", 0)); });
    fsm_.onEvent(E::disconnected, [this](const plat::Record&) { handleDisconnection(); });
    fsm_.onEvent(E::kickedoff, [this](const plat::Record&) { handleKick(); });
    // One place stops the watch for every ending, so no time-out of an ended play can hit the next
    // login.
    fsm_.onEnter(S::idle, [this](const plat::Record&) { endStartOfPlayWatch(); });
    fsm_.start();
}

// ShutDown and CheckLNState come through here too, so either of them may be what creates the
// controller.
GameLoginCntr& GameTop::logincntr() {
    if (!logincntr_) {
        logincntr_ =
            std::make_unique<GameLoginCntr>(plat::Record{{"id", "GameLoginController"}},
                                            gModuleMgr().getObject<Svrconn>("svrconn"), playerRecord(), views_);
        // Done once, at creation: the controller serves all later logins, and listening again
        // would run each handler twice.
        listen(*logincntr_);
    }
    return *logincntr_;
}

void GameTop::listen(GameLoginCntr& cntr) {
    own(gModuleMgr().getObject<Svrconn>("svrconn").addEventListener<Svrconn::SessionEnded>([this] { sessionEnded(); }));
    own(cntr.addEventListener([this](const GameLoginCntr::GameEntered& e) { EnterGame(e.playerid); }));
    own(cntr.addEventListener([this](const GameLoginCntr::GameRejected& e) { Rejected(e.tipShown, e.abandoned); }));
    own(cntr.addEventListener<GameLoginCntr::PlayerKickedOff>([this] { KickedOff(); }));
    own(cntr.addEventListener<GameLoginCntr::ServerDisconnected>([this] { Disconnected(); }));
}

// Only stores the values. They reach the controller at the next entry into gamelogin, so a change
// during a login does not affect it.
void GameTop::SetServerPort(const std::string& server, int port, const std::string& ipserver, int64_t svrzoneid) {
    target_.server = server;
    target_.port = port;
    target_.ipserver = ipserver;
    target_.svrzoneid = svrzoneid;
}

void GameTop::SetUserAccount(const std::string& account, const std::string& proof) {
    target_.account = account;
    target_.proof = proof;
}

// Accepted in idle only; a second call while a login or play is under way starts nothing.
void GameTop::StartGame() { fsm_.doEvent(Event::idready); }

void GameTop::ShutDown() { logincntr().ShutDown(); }

bool GameTop::CheckLNState() { return logincntr().CheckLNState(); }

void GameTop::EnterGame(int64_t pid) {
    plat::logInfof("GameTop:EnterGame playerid={}", pid);
    // Without its tables the start of play would wait for data it cannot
    // file, and the wait would end blaming the server.
    if (const auto broken = ItemCenter::brokenTable()) {
        endForLocalData(broken->table, broken->why);
        return;
    }
    // Read before the event, because afterwards the state is gaming in both cases.
    const bool relogin = fsm_.isState(State::gaming);
    fsm_.doEvent(Event::entergame, plat::Record{{"playerid", pid}});
    // Going from gaming to gaming enters no new state, so startGame does not run and the restart
    // is called directly.
    if (relogin) restartPlay(pid);
}

void GameTop::Rejected(bool tipShown, bool abandoned) {
    plat::logInfo("GameTop:Rejected");
    // A rejected automatic re-login ends through the disconnection that
    // follows the closed connection.
    if (!fsm_.doEvent(Event::rejected)) return;
    // Back at the login scene's status, so a later return from the
    // background does not cover the screen; no indicator or cover stays.
    setStatus(Status::EnterLogin);
    stopLoadingIndicator();
    if (views_) views_->hideCloud();
    // A refused gateway check arrives with both flags false, so it gets this general tip.
    if (!tipShown && !abandoned) ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_login_server_fail"));
}

void GameTop::KickedOff() {
    plat::logInfo("GameTop:KickedOff");
    fsm_.doEvent(Event::kickedoff);
}

void GameTop::Disconnected() {
    plat::logInfo("GameTop:Disconnected");
    // In idle the ending has already been dealt with. After endForLocalData, for instance, the
    // controller still raises its disconnection, and answering it would count the failure twice
    // and reload the login scene.
    if (!fsm_.isState(State::idle)) fsm_.doEvent(Event::disconnected);
}

void GameTop::startLogin() {
    analysis().LoginGatewayCheckBefore();
    setStatus(Status::Connecting);
    auto& cntr = logincntr();
    // The server must go first. After an earlier login the controller rests in serverready, where
    // the account alone makes it connect at once, and it would then use the previous server.
    cntr.GameServerPort(target_.server, target_.port, target_.ipserver, target_.svrzoneid);
    cntr.UserAccount(target_.account, target_.proof);
}

// Runs on entry from gamelogin only, so the default server is written once per first login and not
// on re-logins.
void GameTop::startGame(int64_t playerid) {
    analysis().GatewayCheckFinish();
    raiseGameStart(playerid, false);
    mgr<ServerMgr>().WriteDefaultServer();
}

void GameTop::restartPlay(int64_t playerid) {
    // What changed while the connection was down is asked again: the same
    // start of play as a first login, without the server report.
    plat::logInfof("GameTop: automatic re-login as {}; the start-of-play data is asked again", playerid);
    raiseGameStart(playerid, true);
}

void GameTop::raiseGameStart(int64_t playerid, bool relogin) {
    // Set before the event goes out, so that requests sent by its listeners already carry the
    // player.
    CmdPB::setTargetID(playerid);
    dispatchEvent(GameStart{playerid, relogin});
    watchStartOfPlay(relogin);
}

void GameTop::watchStartOfPlay(bool relogin) {
    // A re-login may come while an earlier watch is still running; only the newest one may count.
    endStartOfPlayWatch();
    dataReady_ = mgr<DataLoadMgr>().addEventListener<DataLoadMgr::GameDataReady>([this, relogin] {
        endStartOfPlayWatch();
        // Only arrived data clears the count. Passing the gateway check is not enough, so a start
        // that stalls each time keeps adding up.
        failedLoginRuns_ = 0;
        // In the main scene the re-login refreshed what it shows: its own
        // requests go out again as after a first entry.
        if (relogin && global().gameStatus == Status::Home) functionCommon::RequestMainSceneData();
    });
    startOfPlayTimer_ = plat::sharedScheduler().performWithDelay(
        [this] {
            plat::logErrorf("GameTop: the start-of-play data is not in after {} s; the connection counts as lost",
                            kStartOfPlaySeconds);
            endStartOfPlayWatch();
            // Goes through the controller so that both machines end: the controller enters
            // serverready, which closes the connection, and its ServerDisconnected event then
            // brings this machine to idle through Disconnected.
            logincntr().serverDisconnected();
        },
        kStartOfPlaySeconds, this);
}

void GameTop::endStartOfPlayWatch() {
    startOfPlayTimer_.cancel();
    dataReady_.cancel();
}

void GameTop::sessionEnded() {
    // The next session's commands carry no player until its game starts,
    // and no request of the ended one is still to go out.
    CmdPB::setTargetID(0);
    functionCommon::cancelMainSceneRequests();
}

void GameTop::handleKick() {
    setStatus(Status::Disconnect);
    playerRecord().clearPlayerTrace();
    ReloadLoginScene();
    // The tip waits one second, so it is opened after the change to the login scene has been
    // requested. Assigning kickTimer_ keeps the delayed call alive.
    kickTimer_ = plat::sharedScheduler().performWithDelay([this] { PopupKickedTip(); }, 1.0, this);
}

void GameTop::PopupKickedTip() {
    kickTimer_.cancel();
    ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_kickedoff"));
}

// Statuses without a branch, such as Disconnect or Reconnect, get no reaction.
void GameTop::handleDisconnection() {
    Status status = global().gameStatus;
    if (status == Status::Home) {
        setStatus(Status::Disconnect);
        if (TipWindow* host = ErrHandle::tipWindow()) {
            SimpleTipParam tip;
            tip.title = i18nText("tip_default_title");
            tip.content = i18nText("tip_disconnect");
            tip.textKey = "tip_disconnect";
            // The login scene is loaded only once the player answers the tip; until then the
            // current scene stays.
            tip.callback = [this] { Reconnect(); };
            tip.hideCloseBtn = true;
            tip.closeWithOk = true;
            host->openSimpleTip(tip, kDisconnectTipZOrder);
        } else {
            plat::logError("GameTop: no tip window for the disconnection tip");
        }
        return;
    }
    // The status remains Connecting after the gateway check until other code changes it, so a
    // start-of-play time-out can land here as well. With a count of 0 it becomes 1, the tip is
    // shown, and the changed local status leads into the next branch, which reloads the login
    // scene.
    if (status == Status::Connecting) {
        ++failedLoginRuns_;
        setStatus(Status::EnterLogin);
        stopLoadingIndicator();
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_login_server_fail"));
        status = Status::EnterLogin;  // the next check applies too
    }
    if (status == Status::EnterLogin) {
        playerRecord().clearPlayerTrace();
        ReloadLoginScene();
        return;
    }
    if (status == Status::EnterForeground) LoadEnterForegroundScene();
}

void GameTop::endForLocalData(const std::string& table, const std::string& why) {
    plat::logErrorf(
        "GameTop: the data table {} does not load ({}); the start of play ends until the game's files "
        "are repaired",
        table, why);
    ++failedLoginRuns_;
    // Must come before the connection is closed: in idle, Disconnected ignores the event that
    // serverDisconnected raises below.
    fsm_.doEvent(Event::localfault);
    // The machine has left the login, so the end of the connection is no
    // disconnection to answer; the controller is ready for the next start.
    logincntr().ShutDown();
    logincntr().serverDisconnected();
    setStatus(Status::EnterLogin);
    stopLoadingIndicator();
    if (views_) views_->hideCloud();
    ErrHandle::PopupParam tip;
    tip.content = i18nText("tip_error_local_data", {{"table", table}});
    tip.textKey = "tip_error_local_data";
    ErrHandle::PopupTip(tip);
}

void GameTop::ExitGame() {
    plat::logInfo("GameTop:ExitGame");
    plat::bridge::exitProcess();
}

// Does not connect by itself; it returns to the login scene, and a new login needs another
// StartGame.
void GameTop::Reconnect() {
    setStatus(Status::Reconnect);
    ReloadLoginScene();
}

void GameTop::ReloadLoginScene() {
    ReleaseGlobalData();
    enterScene("LoginScene");
}

void GameTop::LoadEnterForegroundScene() {
    ReleaseGlobalData();
    enterScene("EnterForegroundScene");
}

// Called before a new scene is entered. Missing views skip only the screen parts; the battle, the
// resources and the textures are still released.
void GameTop::ReleaseGlobalData() {
    stopLoadingIndicator();
    if (views_)
        views_->stopBottomPop();
    else
        plat::logError("GameTop: no screens; the toast queue is not stopped");
    mgr<FightMgr>().exitBattleScene(true, false);
    auto& res = mgr<ResLoadMgr>();
    res.Refresh();
    res.unloadTexture({"map", "main"});
    plat::TextureCache::shared().unbindAllImageAsync();
}

void GameTop::enterScene(const std::string& name) {
    if (views_)
        views_->enterScene(name);
    else
        plat::logErrorf("GameTop: no screens; the scene {} is not entered", name);
}

void GameTop::stopLoadingIndicator() {
    if (views_)
        views_->stopLoadingIndicator();
    else
        plat::logError("GameTop: no screens; the loading indicator is not stopped");
}

GameTop& gametop() { return gModuleMgr().getObject<GameTop>("gametop"); }

namespace {
// The game top and its login controller reach the screens through the views
// the program provides.
const CoreObjectRegistration VARO_UNIQUE_NAME(registration){
    "gametop", [](ModuleMgr& registry) {
        return std::make_shared<GameTop>(plat::Record{{"id", "GameTop"}}, registry.provided<GameTopViews>());
    }};
}  // namespace

}  // namespace varo
