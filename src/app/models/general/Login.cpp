/*
 * Runs one login attempt through a state machine whose event handlers send the requests. login()
 * and LoginSuccess() store their values and fire an event, and the handler sends from the stored
 * members. Replies arrive through the rows registered with the connection and are passed on as
 * named events. The login reply leaves the machine in loginwaiting until LoginSuccess() is called,
 * while the gateway reply moves it to done or failed.
 */
#include "app/models/general/Login.h"

#include "app/Mgr.h"
#include "app/command/Svrconn.h"
#include "app/models/player/PlayerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

using plat::Record;

// The handlers hold the Login by reference, so the registration must not outlive it; the
// constructor hands it to own().
std::vector<Svrconn::CmdCallbackRow> replyRows(Login& login) {
    return {
        {logincmd::LoginBack.cmd, logincmd::LoginBack.action,
         [&login](plat::CommandMessage& m, int, int) { login.LoginCmdRsp(m); }},
        {logincmd::GatewayBack.cmd, logincmd::GatewayBack.action,
         [&login](plat::CommandMessage& m, int, int) { login.GatewayCmdRsp(m); }},
        {logincmd::KickedOff.cmd, logincmd::KickedOff.action,
         [&login](plat::CommandMessage& m, int, int) { login.KickedOff(m); }},
    };
}

}  // namespace

Login::Login(const Record& properties, Svrconn& connection) : plat::Model(properties), connection_(connection) {
    // The transitions and handlers have to be in place before start, which itself fires through
    // them.
    buildMachine();
    fsm_.start();
    own(connection_.addcmdcbtable(replyRows(*this)));
    logincmd::registerallpbfiles();
}

Login::~Login() = default;

void Login::buildMachine() {
    fsm_.setup({
        {Event::start, {State::none}, State::idle},
        {Event::login, {State::idle}, State::loginwaiting},
        {Event::loginsuccess, {State::loginwaiting}, State::gatewaychecking},
        {Event::loginfailed, {State::loginwaiting}, State::failed},
        {Event::gatewaychecksuccess, {State::gatewaychecking}, State::done},
        {Event::gatewaycheckfailed, {State::gatewaychecking}, State::failed},
        {Event::shutdown, {}, State::idle},
    });
    fsm_.onEvent(Event::start, [this](const Record&) { plat::logInfof("Login {} start", id_); });
    fsm_.onEvent(Event::login, [this](const Record&) {
        plat::logInfof("Login:login thissvrzoneid={}", svrzoneid_);
        logincmd::sendlogincmd(account_, proof_, svrzoneid_);
    });
    fsm_.onEvent(Event::loginsuccess, [this](const Record&) { logincmd::sendgatewaycmd(pid_, key_); });
    fsm_.onEvent(Event::loginfailed, [](const Record&) { mgr<PlayerMgr>().LoginGatewayCheckFinish(false); });
}

// The members are set before the event because its handler reads them to build the request.
void Login::login(const std::string& account, const std::string& proof, int64_t svrzoneid) {
    account_ = account;
    proof_ = proof;
    svrzoneid_ = svrzoneid;
    fsm_.doEvent(Event::login);
}

void Login::LoginSuccess(int64_t pid, int64_t key) {
    pid_ = pid;
    key_ = key;
    plat::logInfof("Login:LoginSuccess: pid={}", pid);
    fsm_.doEvent(Event::loginsuccess);
}

void Login::Shutdown() { fsm_.doEvent(Event::shutdown); }

void Login::LoginCmdRsp(plat::CommandMessage& message) {
    if (auto reply = logincmd::readlogincmd(message)) {
        reply_ = std::move(*reply);
    } else {
        plat::logError("Login:LoginCmdRsp the login reply does not decode; the login fails");
        // Replaces the whole reply, so no roles or keys of an earlier attempt stay readable
        // through reply(). The reply is stored before the event goes out because listeners read it
        // there.
        reply_ = logincmd::LoginReply{};
        reply_.errorcode = logincmd::kUndecodedReply;
    }
    dispatchEvent(LoginResponse{reply_.errorcode});
}

void Login::GatewayCmdRsp(plat::CommandMessage& message) {
    const int result = logincmd::readgatewaycmd(message).value_or(0);
    plat::logInfo("Login:GatewayCmdRsp");
    // The machine moves first, so a listener that asks for state() sees the outcome. Any result
    // other than 0 counts as accepted.
    fsm_.doEvent(result != 0 ? Event::gatewaychecksuccess : Event::gatewaycheckfailed);
    // Raised even when the machine refused the event: the controller decides.
    dispatchEvent(GatewayResponse{result});
}

void Login::KickedOff(plat::CommandMessage& message) {
    plat::logInfo("Login:KickedOff");
    const int code = logincmd::readkickedoff(message).value_or(0);
    plat::logInfof("Login:KickedOff StateCode={}", code);
    // Shuts the machine down before listeners hear of the kick, so one that starts a new login
    // from the event does not meet the old state.
    fsm_.doEvent(Event::shutdown);
    dispatchEvent(Kicked{code});
}

}  // namespace varo
