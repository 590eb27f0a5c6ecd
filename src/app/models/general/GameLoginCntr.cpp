#include "app/models/general/GameLoginCntr.h"

#include "app/Mgr.h"
#include "app/command/Svrconn.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/Login.h"
#include "app/models/general/LoginResultPorcess.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

using plat::Record;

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
    own(connection_.addEventListener<Svrconn::ServerConnected>([this] { serverConnected(); }));
    own(connection_.addEventListener<Svrconn::ServerBlocked>([this] { serverDisconnected(); }));
    own(login_->addEventListener<Login::LoginResponse>([this] { LoginResponse(); }));
    own(login_->addEventListener([this](const Login::GatewayResponse& e) { GatewayResponse(e.result); }));
    own(login_->addEventListener<Login::Kicked>([this] { PlayerKickedoff(); }));
    own(lrp_->addEventListener([this](const LoginResultPorcess::SelectResult& e) { LoginResultProcess(e); }));
}

// The machine's table; an event may lead to different states from different
// sources (the machine takes the row that accepts the current state).
const std::vector<plat::StateMachine::EventDef>& GameLoginCntr::machineTable() {
    using S = State;
    using E = Event;
    static const std::vector<plat::StateMachine::EventDef> table = {
        {E::start, {S::none}, S::idle},
        {E::gameserverchosen, {S::idle, S::serverready}, S::serverready},
        {E::gameserverchosen, {S::accountready}, S::connecting},
        {E::useraccountgot, {S::idle, S::accountready}, S::accountready},
        {E::useraccountgot, {S::serverready}, S::connecting},
        {E::connected, {S::connecting}, S::gamelogining},
        // A new connection while logging in: serverConnected logs in again
        // on it (a connection raises ServerConnected once).
        {E::connected, {S::gamelogining}, S::gamelogining},
        // The role window of the lost connection is closed; the new login's
        // reply opens it again.
        {E::connected, {S::pidselecting}, S::gamelogining},
        {E::connected, {S::gatewaychecking, S::gamerunning, S::gamerelogining, S::pidreselecting}, S::gamerelogining},
        {E::disconnected, {}, S::serverready},
        {E::loginreturn, {S::gamelogining}, S::pidselecting},
        {E::loginreturn, {S::gamerelogining}, S::pidreselecting},
        {E::pidselected, {S::pidselecting, S::pidreselecting}, S::gatewaychecking},
        // A failed automatic re-login ends like a failed first login instead
        // of waiting in pidreselecting with the connection open.
        {E::loginfailed, {S::pidselecting, S::pidreselecting}, S::serverready},
        {E::gatewaysuccess, {S::gatewaychecking}, S::gamerunning},
        {E::gatewayfailed, {S::gatewaychecking}, S::serverready},
        {E::kickedoff, {S::gamerunning}, S::serverready},
    };
    return table;
}

void GameLoginCntr::buildMachine() {
    fsm_.setup(machineTable());
    fsm_.onEvent(Event::start, [this](const Record&) { plat::logInfof("GameLoginCntr {} start", id_); });
    fsm_.onEnter(State::serverready, [this](const Record&) { reset(); });
    fsm_.onEnter(State::accountready, [this](const Record&) { reset(); });
    fsm_.onEnter(State::connecting, [this](const Record&) { connect(); });
    fsm_.onEnter(State::gamelogining, [this](const Record&) { logIn(); });
    fsm_.onEnter(State::gamerelogining, [this](const Record&) { logIn(); });
    fsm_.onEnter(State::pidselecting, [this](const Record&) { lrp_->Process(login_->reply(), false); });
    fsm_.onEnter(State::pidreselecting, [this](const Record&) { lrp_->Process(login_->reply(), true); });
    fsm_.onEnter(State::gatewaychecking, [this](const Record&) { checkGateway(); });
    fsm_.onEnter(State::gamerunning, [this](const Record&) {
        mgr<DataAnalysisMgr>().GatewayCheck();
        dispatchEvent(GameEntered{pid_});
    });
    fsm_.onEvent(Event::loginfailed, [this](const Record&) { dispatchEvent(rejection_); });
    fsm_.onEvent(Event::gatewayfailed, [this](const Record&) { dispatchEvent(GameRejected{}); });
    // Only the states that wait for a server reply keep the time-out. The
    // current state, not the one of the change: an entry action may have
    // moved on already (the role chosen at once).
    fsm_.onChangeState([this](const std::string&, const std::string&, const std::string&) {
        const std::string& now = fsm_.current();
        if (now != State::gamelogining && now != State::gamerelogining && now != State::gatewaychecking)
            replyTimer_.cancel();
    });
    fsm_.onEvent(Event::kickedoff, [this](const Record&) {
        connection_.close();
        dispatchEvent(PlayerKickedOff{});
    });
}

void GameLoginCntr::reset() {
    plat::logInfof("GameLoginCntr:reset state={}", fsm_.current());
    // A role window of the ended login does not stay over the screen.
    lrp_->abandonRoleWindow();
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
    awaitReply("the login");
}

void GameLoginCntr::checkGateway() {
    login_->LoginSuccess(pid_, key_);
    awaitReply("the gateway check");
}

void GameLoginCntr::awaitReply(const char* what) {
    replyTimer_ = plat::sharedScheduler().performWithDelay(
        [this, what] {
            plat::logErrorf("GameLoginCntr: no reply to {} within {} s in {}; the connection counts as lost", what,
                            kReplyTimeoutSeconds, fsm_.current());
            serverDisconnected();
        },
        kReplyTimeoutSeconds, this);
}

void GameLoginCntr::GameServerPort(const std::string& server, int port, const std::string& ipserver,
                                   int64_t svrzoneid) {
    target_.server = server;
    target_.port = port;
    target_.ipserver = ipserver;
    target_.svrzoneid = svrzoneid;
    plat::logInfof("GameLoginCntr:GameServerChosen: server={},port={}", server, port);
    fsm_.doEvent(Event::gameserverchosen);
}

void GameLoginCntr::UserAccount(const std::string& account, const std::string& proof) {
    target_.account = account;
    target_.proof = proof;
    plat::logInfof("GameLoginCntr:UserAccount: account={}", account);
    fsm_.doEvent(Event::useraccountgot);
}

void GameLoginCntr::ShutDown() { connection_.close(); }

bool GameLoginCntr::CheckLNState() const { return connection_.CheckLNState(); }

void GameLoginCntr::serverConnected() {
    const std::string from = fsm_.current();
    if (from == State::pidselecting) lrp_->abandonRoleWindow();
    fsm_.doEvent(Event::connected);
    // Still waiting for a login reply that the lost connection took with it:
    // log in on this one (entering a state logs in by itself).
    if (fsm_.current() == from && (from == State::gamelogining || from == State::gamerelogining)) logIn();
}

void GameLoginCntr::serverDisconnected() {
    fsm_.doEvent(Event::disconnected);
    dispatchEvent(ServerDisconnected{});
}

void GameLoginCntr::LoginResponse() {
    // The reply itself stays with the login (login_->reply()).
    fsm_.doEvent(Event::loginreturn);
}

void GameLoginCntr::GatewayResponse(int result) {
    mgr<DataAnalysisMgr>().LoginGatewayCheckFinish();
    plat::logInfof("GameLoginCntr:GatewayResponse result={}", result);
    lrp_->GWProcess(result);
    mgr<PlayerMgr>().LoginGatewayCheckFinish(result != 0);
    fsm_.doEvent(result != 0 ? Event::gatewaysuccess : Event::gatewayfailed);
}

void GameLoginCntr::PlayerKickedoff() { fsm_.doEvent(Event::kickedoff); }

void GameLoginCntr::LoginResultProcess(const LoginResultPorcess::SelectResult& event) {
    if (!event.result) {
        rejection_ = GameRejected{event.errorcode, event.tipShown, event.abandoned};
        fsm_.doEvent(Event::loginfailed);
        return;
    }
    pid_ = event.pid;
    key_ = event.key;
    fsm_.doEvent(Event::pidselected);
}

}  // namespace varo
