/*
 * Connects the game and the platform's account controller through one shared state: requests go
 * out through accountController(), results come back through the report functions to the installed
 * listener. Either side may be absent, and the pieces can be installed in either order.
 */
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

struct AccountState {
    AccountListener listener;
    std::shared_ptr<AccountController> controller;
};
AccountState& accountState() {
    static AccountState s;
    return s;
}

}  // namespace

void setAccountListener(AccountListener listener) { accountState().listener = std::move(listener); }

void reportAccountLogin(const AccountLogin& login) {
    // The proof is the account's secret: never in the log.
    logInfof("platform account: logged in as {}", login.openid);
    // Called through a copy, so the callback may install another listener without destroying the
    // function that is still running.
    auto fn = accountState().listener.loggedIn;
    if (fn) fn(login);
}

void reportAccountLogout() {
    logInfo("platform account: logged out");
    auto fn = accountState().listener.loggedOut;
    if (fn) fn();
}

void reportAccountViewClosed() {
    logInfo("platform account: account view closed");
    auto fn = accountState().listener.viewClosed;
    if (fn) fn();
}

void setAccountController(std::shared_ptr<AccountController> controller) {
    accountState().controller = std::move(controller);
}

AccountController& accountController() {
    // Stands in whenever the stored pointer is null, so callers always get a usable object. Fetch
    // the controller anew for each use, since replacing it can destroy the previous one.
    static NoAccountController none;
    auto& c = accountState().controller;
    return c ? *c : none;
}

}  // namespace plat::bridge
