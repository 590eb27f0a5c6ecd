#include "platform/bridge/KakaoBridge.h"

namespace plat::bridge {

namespace {
struct KakaoState {
    KakaoServices services;
    std::string accountId;
    std::string clipboard;
    bool busy = false;
};
KakaoState& kakaoState() {
    static KakaoState s;
    return s;
}
}  // namespace

void setKakaoServices(KakaoServices services) {
    auto& s = kakaoState().services;
    // Only functions that are set are taken over, so services can be installed in separate calls;
    // passing an empty one does not remove an earlier one, which takes resetKakaoServices.
    if (services.accountId) s.accountId = std::move(services.accountId);
    if (services.copyText) s.copyText = std::move(services.copyText);
    if (services.busyIndicator) s.busyIndicator = std::move(services.busyIndicator);
}

void resetKakaoServices() { kakaoState() = KakaoState{}; }

void setKakaoAccountId(const std::string& id) { kakaoState().accountId = id; }

std::string kakaoAccountId() {
    auto& s = kakaoState();
    // An installed function wins over the stored id, even when it returns an empty text.
    return s.services.accountId ? s.services.accountId() : s.accountId;
}

void copyToClipboard(const std::string& text) {
    auto& s = kakaoState();
    s.clipboard = text;
    if (s.services.copyText) s.services.copyText(text);
}

std::string clipboardText() { return kakaoState().clipboard; }

void showBusyIndicator() {
    auto& s = kakaoState();
    s.busy = true;
    if (s.services.busyIndicator) s.services.busyIndicator(true);
}

void hideBusyIndicator() {
    auto& s = kakaoState();
    s.busy = false;
    if (s.services.busyIndicator) s.services.busyIndicator(false);
}

bool busyIndicatorShown() { return kakaoState().busy; }

}  // namespace plat::bridge
