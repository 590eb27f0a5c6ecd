#pragma once
// The platform account as the app's native account controller offers it:
// the game asks it to log in or out and whether the account is a guest; the
// controller reports back through the listener the game installs (the
// platform callbacks). A phone build installs the native controller; a
// desktop build the configured stand-in (DesktopPlatform.h); without one the
// calls are logged and nothing is reported.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plat::bridge {

// One accepted platform login. `proof` is the platform's token for the
// account, which the game server checks at the game login.
struct AccountLogin {
    std::string openid;
    std::string proof;
    std::string userName;
    std::string sdkType;
};

struct AccountListener {
    std::function<void(const AccountLogin&)> loggedIn;
    std::function<void()> loggedOut;
    // The platform's account view closed (cancelled, or nothing accepted).
    std::function<void()> viewClosed;
};
void setAccountListener(AccountListener listener);

// What a controller calls to report; each goes to the listener, or is logged
// when none is set.
void reportAccountLogin(const AccountLogin& login);
void reportAccountLogout();
void reportAccountViewClosed();

class AccountController {
public:
    virtual ~AccountController() = default;
    // Shows the platform's account view or logs in by itself; `quiet` asks
    // the platform not to show its view when it can log in on its own.
    virtual void login(bool quiet) = 0;
    virtual void logout(bool quiet) = 0;
    virtual bool isGuest() const = 0;
    // Whether the device holds a list of earlier platform users; none when
    // the platform cannot tell (only one platform can).
    virtual std::optional<bool> haveUsersList() const { return std::nullopt; }
    virtual void showFloatBar() {}
    virtual void hideFloatBar() {}
};

void setAccountController(std::shared_ptr<AccountController> controller);
// The installed controller; a logging stand-in when none is installed.
AccountController& accountController();

}  // namespace plat::bridge
