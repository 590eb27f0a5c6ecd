#pragma once
// What the Kakao edition's native layer offers beyond the account
// controller: the Kakao account id, the clipboard and the platform's busy
// indicator. A phone build installs the native calls; the defaults are the
// desktop's stand-ins: the id of setKakaoAccountId (empty until set), a
// clipboard held in memory and an indicator that is only remembered.
#include <functional>
#include <string>

namespace plat::bridge {

struct KakaoServices {
    std::function<std::string()> accountId;
    std::function<void(const std::string&)> copyText;
    std::function<void(bool shown)> busyIndicator;
};
// Replaces the services; an absent function keeps the stand-in.
void setKakaoServices(KakaoServices services);
// Back to the stand-ins, with no id, an empty clipboard and no indicator.
void resetKakaoServices();

// The stand-in's account id (the desktop configuration's, or a test's).
void setKakaoAccountId(const std::string& id);

std::string kakaoAccountId();
void copyToClipboard(const std::string& text);
// The stand-in clipboard's text (what the last copy put there).
std::string clipboardText();
void showBusyIndicator();
void hideBusyIndicator();
bool busyIndicatorShown();

}  // namespace plat::bridge
