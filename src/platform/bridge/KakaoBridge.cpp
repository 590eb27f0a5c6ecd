#include "platform/bridge/KakaoBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {

namespace {
struct State {
    KakaoServices services;
    std::string accountId;
    std::string clipboard;
    bool busy = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void setKakaoServices(KakaoServices services) {
    auto& s = state().services;
    if (services.accountId) s.accountId = std::move(services.accountId);
    if (services.copyText) s.copyText = std::move(services.copyText);
    if (services.busyIndicator) s.busyIndicator = std::move(services.busyIndicator);
}

void resetKakaoServices() { state() = State{}; }

void setKakaoAccountId(const std::string& id) { state().accountId = id; }

std::string kakaoAccountId() {
    auto& s = state();
    return s.services.accountId ? s.services.accountId() : s.accountId;
}

void copyToClipboard(const std::string& text) {
    auto& s = state();
    s.clipboard = text;
    if (s.services.copyText) s.services.copyText(text);
}

std::string clipboardText() { return state().clipboard; }

void showBusyIndicator() {
    auto& s = state();
    s.busy = true;
    if (s.services.busyIndicator) s.services.busyIndicator(true);
}

void hideBusyIndicator() {
    auto& s = state();
    s.busy = false;
    if (s.services.busyIndicator) s.services.busyIndicator(false);
}

bool busyIndicatorShown() { return state().busy; }

}  // namespace plat::bridge
