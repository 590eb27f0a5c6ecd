#include "app/models/general/GameLoginCntr.h"

#include "app/ModuleMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/Login.h"
#include "app/models/general/LoginResultPorcess.h"
#include "app/models/general/Svrconn.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace varo {

namespace {

using plat::Record;

DataAnalysisMgr& usageReport() { return gModuleMgr().sharedMgr<DataAnalysisMgr>("DataAnalysisMgr"); }
PlayerMgr& playerMgr() { return gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr"); }

}  // namespace

GameLoginCntr::GameLoginCntr(const Record& properties, Svrconn& connection, PlayerRecord& playerRecord,
                             LoginViews* views)
    : plat::Model(properties),
      connection_(connection),
      login_(std::make_unique<Login>(Record{{"id", "login"}}, connection)),
      lrp_(std::make_unique<LoginResultPorcess>(Record{{"id", "loginresultpro"}}, playerRecord, views)) {
    buildMachine();
    fsm_.start();
    listen();
}

GameLoginCntr::~GameLoginCntr() = default;

void GameLoginCntr::listen() {
    own(connection_.addEventListener(Svrconn::SERVER_CONNECTED, [this](plat::Event&) { serverConnected(); }));
    own(connection_.addEventListener(Svrconn::SERVER_BLOCKED, [this](plat::Event&) { serverDisconnected(); }));
    own(login_->addEventListener(Login::LOGIN_RESPONSE, [this](plat::Event& e) { LoginResponse(e); }));
    own(login_->addEventListener(Login::GATEWAY_RESPONSE, [this](plat::Event& e) { GatewayResponse(e); }));
    own(login_->addEventListener(Login::KICKED_OFF, [this](plat::Event& e) { PlayerKickedoff(e); }));
    own(lrp_->addEventListener(LoginResultPorcess::SELECT_RESULT, [this](plat::Event& e) { LoginResultProcess(e); }));
}

// The machine's table. The same event leads to different states from
// different sources; the platform machine keeps one row per event name, so
// the extra rows carry a suffix after '.' and fire() picks the row.
const std::vector<plat::StateMachine::EventDef>& GameLoginCntr::machineTable() {
    static const std::vector<plat::StateMachine::EventDef> table = {
        {"start", {"none"}, "idle"},
        {"gameserverchosen", {"idle", "serverready"}, "serverready"},
        {"gameserverchosen.connect", {"accountready"}, "connecting"},
        {"useraccountgot", {"idle", "accountready"}, "accountready"},
        {"useraccountgot.connect", {"serverready"}, "connecting"},
        {"connected", {"connecting"}, "gamelogining"},
        {"connected.again", {"gamelogining"}, "gamelogining"},
        {"connected.relogin", {"gatewaychecking", "gamerunning", "gamerelogining"}, "gamerelogining"},
        {"disconnected", {}, "serverready"},
        {"loginreturn", {"gamelogining"}, "pidselecting"},
        {"loginreturn.relogin", {"gamerelogining"}, "pidreselecting"},
        {"pidselected", {"pidselecting", "pidreselecting"}, "gatewaychecking"},
        // A failed automatic re-login ends like a failed first login instead
        // of waiting in pidreselecting with the connection open.
        {"loginfailed", {"pidselecting", "pidreselecting"}, "serverready"},
        {"gatewaysuccess", {"gatewaychecking"}, "gamerunning"},
        {"gatewayfailed", {"gatewaychecking"}, "serverready"},
        {"kickedoff", {"gamerunning"}, "serverready"},
    };
    return table;
}

bool GameLoginCntr::fire(const std::string& event, const Record& args) {
    for (auto& def : machineTable()) {
        if (def.name.substr(0, def.name.find('.')) != event) continue;
        if (def.from.empty() || std::find(def.from.begin(), def.from.end(), fsm_.current()) != def.from.end())
            return fsm_.doEvent(def.name, args);
    }
    return fsm_.doEvent(event, args);  // refused and logged
}

void GameLoginCntr::buildMachine() {
    fsm_.setup(machineTable());
    fsm_.onEvent("start", [this](const Record&) { plat::logInfof("GameLoginCntr {} start", id_); });
    fsm_.onEnter("serverready", [this](const Record&) { reset(); });
    fsm_.onEnter("accountready", [this](const Record&) { reset(); });
    fsm_.onEnter("connecting", [this](const Record&) { connect(); });
    fsm_.onEnter("gamelogining", [this](const Record&) { logIn(); });
    fsm_.onEnter("gamerelogining", [this](const Record&) { logIn(); });
    fsm_.onEnter("pidselecting", [this](const Record& reply) { lrp_->Process(reply, false); });
    fsm_.onEnter("pidreselecting", [this](const Record& reply) { lrp_->Process(reply, true); });
    fsm_.onEnter("gatewaychecking", [this](const Record&) { login_->LoginSuccess(pid_, key_); });
    fsm_.onEnter("gamerunning", [this](const Record&) {
        usageReport().GatewayCheck();
        raise(GAME_ENTERED, Record{{"playerid", pid_}});
    });
    fsm_.onEvent("loginfailed", [this](const Record&) { raise(GAME_REJECTED); });
    fsm_.onEvent("gatewayfailed", [this](const Record&) { raise(GAME_REJECTED); });
    fsm_.onEvent("kickedoff", [this](const Record&) {
        connection_.close();
        raise(PLAYER_KICKEDOFF);
    });
}

void GameLoginCntr::reset() {
    plat::logInfof("GameLoginCntr:reset state={}", fsm_.current());
    login_->Shutdown();
    connection_.close();
}

void GameLoginCntr::connect() {
    plat::logInfof("GameLoginCntr:connect server={},port={}", target_.server, target_.port);
    connection_.connect(target_.server, target_.port, target_.ipserver);
}

void GameLoginCntr::logIn() {
    plat::logInfof("GameLoginCntr:login account={} state={}", target_.account, fsm_.current());
    login_->Shutdown();
    login_->login(target_.account, target_.proof, target_.svrzoneid);
}

void GameLoginCntr::raise(const char* name, Record fields) {
    dispatchEvent(plat::Event::named(name, std::move(fields)));
}

void GameLoginCntr::GameServerPort(const std::string& server, int port, const std::string& ipserver,
                                   int64_t svrzoneid) {
    target_.server = server;
    target_.port = port;
    target_.ipserver = ipserver;
    target_.svrzoneid = svrzoneid;
    plat::logInfof("GameLoginCntr:GameServerChosen: server={},port={}", server, port);
    fire("gameserverchosen");
}

void GameLoginCntr::UserAccount(const std::string& account, const std::string& proof) {
    target_.account = account;
    target_.proof = proof;
    plat::logInfof("GameLoginCntr:UserAccount: account={}", account);
    fire("useraccountgot");
}

void GameLoginCntr::ShutDown() { connection_.close(); }

bool GameLoginCntr::CheckLNState() const { return connection_.CheckLNState(); }

void GameLoginCntr::serverConnected() { fire("connected"); }

void GameLoginCntr::serverDisconnected() {
    fire("disconnected");
    raise(SERVER_DISCONNECTED);
}

void GameLoginCntr::LoginResponse(plat::Event& event) {
    fire("loginreturn", event.has("args") ? event["args"] : Record::object());
}

void GameLoginCntr::GatewayResponse(plat::Event& event) {
    usageReport().LoginGatewayCheckFinish();
    const int result = plat::field<int>(event.data, "result", 0);
    plat::logInfof("GameLoginCntr:GatewayResponse result={}", result);
    lrp_->GWProcess(result);
    playerMgr().LoginGatewayCheckFinish(result != 0);
    fire(result != 0 ? "gatewaysuccess" : "gatewayfailed");
}

void GameLoginCntr::PlayerKickedoff(plat::Event&) { fire("kickedoff"); }

void GameLoginCntr::LoginResultProcess(plat::Event& event) {
    if (!plat::field<bool>(event.data, "result", false)) {
        fire("loginfailed");
        return;
    }
    pid_ = plat::field<int64_t>(event.data, "pid", 0);
    key_ = plat::field<int64_t>(event.data, "key", 0);
    fire("pidselected");
}

}  // namespace varo
