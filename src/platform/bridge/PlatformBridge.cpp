/*
 * Holds the replaceable parts of the native bridge in function-local statics, created on first
 * use: the alert presenter, the exit handler, the push token with its listeners and the logout
 * function. Setters swap them, and the matching calls run what is installed.
 */
#include "platform/bridge/PlatformBridge.h"

#include <cstdlib>

#include "platform/core/ListenerList.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace plat::bridge {

namespace {

AlertPresenter& presenter() {
    static AlertPresenter p;
    return p;
}

std::function<void()>& exitHandler() {
    static std::function<void()> h = [] { std::exit(0); };
    return h;
}

}  // namespace

std::string channelId() { return Settings::shared().getString(kChannelIdKey, kChannelIdDefault); }

std::string deviceLocale() {
    // The first variable that is set and not empty wins: an empty LC_ALL with LANG "zh_CN.UTF-8"
    // gives the latter.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

void setAlertPresenter(AlertPresenter p) { presenter() = std::move(p); }

void showAlert(const AlertParam& param) {
    logInfof("alert shown: {}", param.textKey.empty() ? std::string("(a text without a key)") : param.textKey);
    if (!presenter()) {
        logWarnf("native alert (no presenter): {} - {}", param.title, param.message);
        return;
    }
    presenter()(param);
}

void setExitHandler(std::function<void()> handler) { exitHandler() = std::move(handler); }

namespace {
std::string& tokenStore() {
    static std::string token;
    return token;
}

ListenerList<std::function<void()>>& tokenListeners() {
    static ListenerList<std::function<void()>> listeners;
    return listeners;
}
}  // namespace

std::string pushToken() { return tokenStore(); }

void setPushToken(const std::string& token) {
    // A repeated token stops here, so listeners are not told twice about the same value.
    if (token == tokenStore()) return;
    // Stored before the dispatch: listeners get no argument and read the new token through
    // pushToken().
    tokenStore() = token;
    tokenListeners().dispatch([](auto& entry) {
        entry.fn();
        return true;
    });
}

Subscription onPushTokenChanged(std::function<void()> listener) {
    static uint64_t nextHandle = 0;
    return tokenListeners().add(++nextHandle, std::move(listener));
}

void exitProcess() {
    logInfo("ending the process at the player's request");
    // Installing an empty handler replaces the std::exit default, and this call then returns with
    // the process still running.
    if (exitHandler()) exitHandler()();
}

}  // namespace plat::bridge

namespace plat::bridge {

namespace {
std::function<void(bool)>& accountLogout() {
    static std::function<void(bool)> logout;
    return logout;
}
}  // namespace

void setAccountLogout(std::function<void(bool clearAccount)> logout) { accountLogout() = std::move(logout); }

void logoutAccount(bool clearAccount) {
    // The flag goes to the installed function unchanged; without one it has no effect.
    if (accountLogout())
        accountLogout()(clearAccount);
    else
        logInfo("no platform account to log out");
}

}  // namespace plat::bridge
