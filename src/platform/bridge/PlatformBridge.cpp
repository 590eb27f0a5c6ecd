#include "platform/bridge/PlatformBridge.h"

#include <cstdlib>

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

std::function<void(const std::string&)>& tokenListener() {
    static std::function<void(const std::string&)> fn;
    return fn;
}
}  // namespace

std::string pushToken() { return tokenStore(); }
void setPushToken(const std::string& token) { tokenStore() = token; }
void setPushTokenListener(std::function<void(const std::string& token)> listener) {
    tokenListener() = std::move(listener);
}
void reportPushToken(const std::string& token) {
    setPushToken(token);
    auto fn = tokenListener();
    if (fn) fn(token);
}

void exitProcess() {
    logInfo("ending the process at the player's request");
    if (exitHandler()) exitHandler()();
}

}  // namespace plat::bridge
