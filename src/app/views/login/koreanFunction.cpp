/*
 * Drives the login buttons of a KakaoLoginScreen from a few keys in the settings.
 * showKakaoLoginButton reads the new-user flag and either leaves the buttons waiting for a tap or
 * hides them and calls one of the screen's login callbacks at once. handleKakaoLoginSuccess writes
 * the flag that selects the second path the next time. The guest id key picks between the guest
 * and the Kakao callback, and bindGuestWithKakaoAccountBack empties it, so later automatic logins
 * go through Kakao.
 */
#include "app/views/login/koreanFunction.h"

#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/TermsProtocolView.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo::koreanFunction {

bool isAndroid() { return Launcher::current().platform == "android"; }

bool isKakaoEdition() { return functionCommon::isKoreanLanguageVersion(); }

UIPushButton* createKakaoButton(const std::string& image, float anchorX, float anchorY, float x, float y, int zOrder,
                                plat::Node& parent, std::function<void()> listener) {
    factory::ButtonParams look;
    look.normal = look.pressed = look.disabled = image;
    auto button = factory::newButton(look);
    button->setAnchorPoint({anchorX, anchorY});
    button->setPosition(x, y);
    parent.addChild(button, zOrder);
    // The button's callback owns the listener, so what the listener captures has to outlive the
    // button. An empty listener makes a tap do nothing.
    functionCommon::registerButtonEvent(button.get(), [listener = std::move(listener)](UIButton&) {
        if (listener) listener();
    });
    // The parent keeps the button alive from here on; the raw pointer is good only as long as it
    // does.
    return button.get();
}

bool isLoginGuestAccount() {
    if (isAndroid()) return false;
    return !plat::Settings::shared().getString(kGuestIdKey).empty();
}

void showKakaoLoginButton(KakaoLoginScreen& screen) {
    auto& settings = plat::Settings::shared();
    // A missing key reads as "yes", so a device with no recorded login counts as new.
    const std::string rookie = settings.getString(kRookieNewUserKey, "yes");
    plat::Node& parent = screen.kakaoParent();
    const plat::Size win = plat::Director::shared().getWinSize();
    // Both buttons are made together, so testing one pointer is enough.
    if (!screen.kakaoLogin) {
        screen.kakaoLogin = createKakaoButton(kKakaoButtonImage, 0.5f, 0, win.width / 2, kKakaoButtonY, kButtonZ,
                                              parent, [&screen] { screen.kakaoLoginClick(); });
        screen.kakaoLogin->setName("btn_kakao_login");
        screen.kakaoGuestLogin = createKakaoButton(kGuestButtonImage, 0.5f, 0, win.width / 2, kGuestButtonY, kButtonZ,
                                                   parent, [&screen] { screen.kakaoGuestLoginClick(); });
        screen.kakaoGuestLogin->setName("btn_kakao_guest");
        auto label = factory::newLabel("GUEST LOGIN", 24);
        screen.kakaoGuestLogin->setButtonLabel(label);
    } else {
        screen.kakaoLogin->setVisible(true);
        screen.kakaoGuestLogin->setVisible(true);
    }
    // This runs after the buttons are made, not instead of it: handleKakaoLoginSuccess returns
    // early while either pointer is null.
    if (rookie != "yes") {
        screen.kakaoLogin->setVisible(false);
        screen.kakaoGuestLogin->setVisible(false);
        if (isLoginGuestAccount())
            screen.kakaoGuestLoginTipCallback();
        else
            screen.kakaoLoginClick();
    }
    // Comes last because the branch for existing buttons has just made the guest button visible
    // again.
    if (isAndroid()) screen.kakaoGuestLogin->setVisible(false);
    if (!settings.getBool(kTermsKey, false)) parent.addChild(TermsProtocolView::create(), kTermsZ);
}

void handleKakaoLoginSuccess(KakaoLoginScreen& screen) {
    if (!screen.kakaoLogin || !screen.kakaoGuestLogin) return;
    screen.kakaoLogin->setVisible(false);
    screen.kakaoGuestLogin->setVisible(false);
    auto& settings = plat::Settings::shared();
    settings.setString(kRookieNewUserKey, "no");
    settings.flush();
}

void bindGuestWithKakaoAccountBack() {
    auto& settings = plat::Settings::shared();
    // The empty id is what makes isLoginGuestAccount answer false.
    settings.setString(kGuestIdKey, "");
    settings.setString(kGuestLoginKey, "no");
    settings.flush();
    ErrHandle::PopupTip(ErrHandle::tipOfKey("bindGuestAccountSuccess"));
}

bool sendKakaoEmojiHttp() {
    if (!isKakaoEdition()) return false;
    const auto& ip = global().IP;
    if (!ip || ip->empty()) {
        plat::logWarn("koreanFunction: no game server is chosen; the emoji request is not sent");
        return false;
    }
    plat::HttpRequest request;
    request.url = httpUrl(*ip, kEmojiPath);
    // Without an openid the field is still sent, with an empty value.
    request.formFields = {{"userid", global().openid.value_or("")}};
    plat::HttpClient::shared().send(std::move(request), [](const plat::HttpResponse&) {});
    return true;
}

}  // namespace varo::koreanFunction
