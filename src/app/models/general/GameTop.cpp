#include "app/models/general/GameTop.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/constant/global.h"
#include "app/logic/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/CmdPB.h"
#include "app/models/general/GameLoginCntr.h"
#include "app/models/general/LoginResultPorcess.h"
#include "app/models/general/Svrconn.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/scenes/AppScenes.h"
#include "app/views/BottomPopControl.h"
#include "app/views/LoadingIndicatorLayer.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Texture.h"

namespace varo {
namespace {

using Status = Global::gameStatusEnum;

void setStatus(Status s) { global().gameStatus = s; }

DataAnalysisMgr& analysis() { return gModuleMgr().sharedMgr<DataAnalysisMgr>("DataAnalysisMgr"); }

PlayerRecord& playerRecord() { return gModuleMgr().getObject<PlayerRecord>("playerRecord"); }

}  // namespace

GameTop::GameTop(const plat::Record& properties, LoginViews* loginViews)
    : plat::Model(properties), loginViews_(loginViews) {
    buildMachine();
}

GameTop::~GameTop() { plat::sharedScheduler().unschedule(kickTimer_); }

void GameTop::buildMachine() {
    fsm_.setup({
        {"start", {"none"}, "idle"},
        {"idready", {"idle"}, "gamelogin"},
        {"entergame", {"gamelogin"}, "gaming"},
        {"entergame", {"gaming"}, "gaming"},
        {"rejected", {"gamelogin"}, "idle"},
        {"disconnected", {"gamelogin", "gaming"}, "idle"},
        {"kickedoff", {"gaming"}, "idle"},
    });
    fsm_.onEvent("start", [this](const plat::Record&) { plat::logInfof("GameTop {} start", id()); });
    fsm_.onEnter("gamelogin", [this](const plat::Record&) { startLogin(); });
    fsm_.onEnter("gaming", [this](const plat::Record& args) { startGame(plat::field<int64_t>(args, "playerid", 0)); });
    fsm_.onEvent("disconnected", [this](const plat::Record&) { handleDisconnection(); });
    fsm_.onEvent("kickedoff", [this](const plat::Record&) { handleKick(); });
    fsm_.start();
}

GameLoginCntr& GameTop::logincntr() {
    if (!logincntr_) {
        logincntr_ =
            std::make_unique<GameLoginCntr>(plat::Record{{"id", "GameLoginController"}},
                                            gModuleMgr().getObject<Svrconn>("svrconn"), playerRecord(), loginViews_);
        listen(*logincntr_);
    }
    return *logincntr_;
}

void GameTop::listen(GameLoginCntr& cntr) {
    cntr.addEventListener(GameLoginCntr::GAME_ENTERED, [this](plat::Event& e) { EnterGame(e); });
    cntr.addEventListener(GameLoginCntr::GAME_REJECTED, [this](plat::Event&) { Rejected(); });
    cntr.addEventListener(GameLoginCntr::PLAYER_KICKEDOFF, [this](plat::Event&) { KickedOff(); });
    cntr.addEventListener(GameLoginCntr::SERVER_DISCONNECTED, [this](plat::Event&) { Disconnected(); });
}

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

void GameTop::StartGame() { fsm_.doEvent("idready"); }

void GameTop::ShutDown() { logincntr().ShutDown(); }

bool GameTop::CheckLNState() { return logincntr().CheckLNState(); }

void GameTop::EnterGame(plat::Event& event) {
    const int64_t pid = plat::field<int64_t>(event.data, "playerid", 0);
    plat::logInfof("GameTop:EnterGame playerid={}", pid);
    fsm_.doEvent("entergame", plat::Record{{"playerid", pid}});
}

void GameTop::Rejected() {
    plat::logInfo("GameTop:Rejected");
    fsm_.doEvent("rejected");
}

void GameTop::KickedOff() {
    plat::logInfo("GameTop:KickedOff");
    fsm_.doEvent("kickedoff");
}

void GameTop::Disconnected() {
    plat::logInfo("GameTop:Disconnected");
    if (!fsm_.isState("idle")) fsm_.doEvent("disconnected");
}

void GameTop::startLogin() {
    analysis().LoginGatewayCheckBefore();
    setStatus(Status::Connecting);
    auto& cntr = logincntr();
    cntr.GameServerPort(target_.server, target_.port, target_.ipserver, target_.svrzoneid);
    cntr.UserAccount(target_.account, target_.proof);
}

void GameTop::startGame(int64_t playerid) {
    analysis().GatewayCheckFinish();
    CmdPB::setTargetID(playerid);
    dispatchEvent(plat::Event::named(GAMESTART, plat::Record{{"playerid", playerid}}));
    gModuleMgr().sharedMgr<ServerMgr>("ServerMgr").WriteDefaultServer();
}

void GameTop::handleKick() {
    setStatus(Status::Disconnect);
    playerRecord().clearPlayerTrace();
    ReloadLoginScene();
    plat::sharedScheduler().unschedule(kickTimer_);
    kickTimer_ = plat::sharedScheduler().performWithDelay([this] { PopupKickedTip(); }, 1.0, this);
}

void GameTop::PopupKickedTip() {
    plat::sharedScheduler().unschedule(kickTimer_);
    kickTimer_ = {};
    ErrHandle::PopupParam param;
    param.content = i18nText("tip_kickedoff");
    ErrHandle::PopupTip(param);
}

void GameTop::handleDisconnection() {
    Status status = global().gameStatus;
    if (status == Status::Home) {
        setStatus(Status::Disconnect);
        if (TipWindow* host = ErrHandle::tipWindow()) {
            SimpleTipParam tip;
            tip.title = i18nText("tip_default_title");
            tip.content = i18nText("tip_disconnect");
            tip.callback = [this] { Reconnect(); };
            tip.hideCloseBtn = true;
            tip.closeWithOk = true;
            host->showSimpleTip(tip, kDisconnectTipZOrder);
        } else {
            plat::logError("GameTop: no tip window for the disconnection tip");
        }
        return;
    }
    if (status == Status::Connecting) {
        setStatus(Status::EnterLogin);
        LoadingIndicatorLayer::stop();
        ErrHandle::PopupParam param;
        param.content = i18nText("tip_error_login_server_fail");
        ErrHandle::PopupTip(param);
        status = Status::EnterLogin;  // the next check applies too
    }
    if (status == Status::EnterLogin) {
        playerRecord().clearPlayerTrace();
        ReloadLoginScene();
        return;
    }
    if (status == Status::EnterForeground) LoadEnterForegroundScene();
}

void GameTop::Reconnect() {
    setStatus(Status::Reconnect);
    ReloadLoginScene();
}

void GameTop::ReloadLoginScene() {
    ReleaseGlobalData();
    app::enterScene("LoginScene");
}

void GameTop::LoadEnterForegroundScene() {
    ReleaseGlobalData();
    app::enterScene("EnterForegroundScene");
}

void GameTop::ReleaseGlobalData() {
    LoadingIndicatorLayer::stop();
    BottomPopControl::stopBottomPop();
    gModuleMgr().sharedMgr<FightMgr>("FightMgr").exitBattleScene(true, false);
    auto& res = gModuleMgr().sharedMgr<ResLoadMgr>("ResLoadMgr");
    res.Refresh();
    res.unloadTexture({"map", "main"});
    plat::TextureCache::shared().unbindAllImageAsync();
}

GameTop& gametop() { return gModuleMgr().getObject<GameTop>("gametop"); }

namespace {
// The login controller shows the role window through the views the program
// provides.
const CoreObjectRegistration registration{
    "gametop", [](ModuleMgr& registry) {
        return std::make_shared<GameTop>(plat::Record{{"id", "GameTop"}}, registry.provided<LoginViews>());
    }};
}  // namespace

}  // namespace varo
