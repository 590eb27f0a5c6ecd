#include "platform/bridge/AccountBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {
namespace {

class NoAccountController final : public AccountController {
public:
    void login(bool) override { logWarn("platform account: no account controller; nobody logs in"); }
    void logout(bool) override { logWarn("platform account: no account controller to log out of"); }
    bool isGuest() const override { return false; }
};

struct State {
    AccountListener listener;
    std::shared_ptr<AccountController> controller;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

void setAccountListener(AccountListener listener) { state().listener = std::move(listener); }

void reportAccountLogin(const AccountLogin& login) {
    // The proof is the account's secret: never in the log.
    logInfof("platform account: logged in as {}", login.openid);
    auto fn = state().listener.loggedIn;
    if (fn) fn(login);
}

void reportAccountLogout() {
    logInfo("platform account: logged out");
    auto fn = state().listener.loggedOut;
    if (fn) fn();
}

void reportAccountViewClosed() {
    logInfo("platform account: account view closed");
    auto fn = state().listener.viewClosed;
    if (fn) fn();
}

void setAccountController(std::shared_ptr<AccountController> controller) { state().controller = std::move(controller); }

AccountController& accountController() {
    static NoAccountController none;
    auto& c = state().controller;
    return c ? *c : none;
}

}  // namespace plat::bridge
