#include "app/models/general/Login.h"

#include "app/ModuleMgr.h"
#include "app/command/logincmd.h"
#include "app/constant/globalcmd.h"
#include "app/models/general/Svrconn.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace varo {

namespace {

using plat::Record;

std::vector<Svrconn::CmdCallbackRow> replyRows(Login& login) {
    return {
        {globalcmd::CMD_GAME_LOGIN, globalcmd::STC_ACTION_LOGIN_BACK,
         [&login](plat::CommandMessage& m, int, int) { login.LoginCmdRsp(m); }},
        {globalcmd::CMD_GATE_GAME_PLAYER_CHECK, globalcmd::STC_ACTION_PLAYER_CHECK_BACK,
         [&login](plat::CommandMessage& m, int, int) { login.GatewayCmdRsp(m); }},
        {globalcmd::CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF, 0,
         [&login](plat::CommandMessage& m, int, int) { login.KickedOff(m); }},
    };
}

}  // namespace

Login::Login(const Record& properties, Svrconn& connection) : plat::Model(properties), connection_(connection) {
    buildMachine();
    fsm_.start();
    own(connection_.addcmdcbtable(replyRows(*this)));
    logincmd::registerallpbfiles();
}

Login::~Login() = default;

void Login::buildMachine() {
    fsm_.setup({
        {"start", {"none"}, "idle"},
        {"login", {"idle"}, "loginwaiting"},
        {"loginsuccess", {"loginwaiting"}, "gatewaychecking"},
        {"loginfailed", {"loginwaiting"}, "failed"},
        {"gatewaychecksuccess", {"gatewaychecking"}, "done"},
        {"gatewaycheckfailed", {"gatewaychecking"}, "failed"},
        {"shutdown", {}, "idle"},
    });
    fsm_.onEvent("start", [this](const Record&) { plat::logInfof("Login {} start", id_); });
    fsm_.onEvent("login", [this](const Record&) {
        plat::logInfof("Login:login thissvrzoneid={}", svrzoneid_);
        logincmd::sendlogincmd(account_, proof_, svrzoneid_);
    });
    fsm_.onEvent("loginsuccess", [this](const Record&) { logincmd::sendgatewaycmd(pid_, key_); });
    fsm_.onEvent("loginfailed",
                 [](const Record&) { gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").LoginGatewayCheckFinish(false); });
}

void Login::login(const std::string& account, const std::string& proof, int64_t svrzoneid) {
    account_ = account;
    proof_ = proof;
    svrzoneid_ = svrzoneid;
    fsm_.doEvent("login");
}

void Login::LoginSuccess(int64_t pid, int64_t key) {
    pid_ = pid;
    key_ = key;
    plat::logInfof("Login:LoginSuccess: pid={}", pid);
    fsm_.doEvent("loginsuccess");
}

void Login::Shutdown() { fsm_.doEvent("shutdown"); }

void Login::LoginCmdRsp(plat::CommandMessage& message) {
    dispatchEvent(plat::Event::named(LOGIN_RESPONSE, Record{{"args", logincmd::readlogincmd(message)}}));
}

void Login::GatewayCmdRsp(plat::CommandMessage& message) {
    const int result = logincmd::readgatewaycmd(message);
    plat::logInfo("Login:GatewayCmdRsp");
    fsm_.doEvent(result != 0 ? "gatewaychecksuccess" : "gatewaycheckfailed");
    // Raised even when the machine refused the event: the controller decides.
    dispatchEvent(plat::Event::named(GATEWAY_RESPONSE, Record{{"result", result}}));
}

void Login::KickedOff(plat::CommandMessage& message) {
    plat::logInfo("Login:KickedOff");
    const int code = message.ReadUShort();
    plat::logInfof("Login:KickedOff StateCode={}", code);
    fsm_.doEvent("shutdown");
    dispatchEvent(plat::Event::named(KICKED_OFF, Record{{"StateCode", code}}));
}

}  // namespace varo
