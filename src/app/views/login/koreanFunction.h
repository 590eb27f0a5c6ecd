#pragma once
// The Kakao edition's login pieces: the Kakao and guest buttons of a login
// screen, the guest state in the settings, the end of a guest binding and
// the emoji request of a finished tutorial. Only the Kakao edition
// (functionCommon::isKoreanLanguageVersion) sends anything.
#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;

namespace koreanFunction {

inline constexpr const char* kRookieNewUserKey = "RookieNewUser";
inline constexpr const char* kGuestIdKey = "KakaoGuestID";
inline constexpr const char* kGuestLoginKey = "isKakaoGuestLogin";
inline constexpr const char* kTermsKey = "termsperinfoprotocol";
inline constexpr const char* kEmojiPath = "/gamephp/SendKakaoEmoji.php";
inline constexpr const char* kKakaoButtonImage = "login_button_kakao.png";
inline constexpr const char* kGuestButtonImage = "button_l_confirm_normal_1.png";
inline constexpr float kKakaoButtonY = 160, kGuestButtonY = 80;
inline constexpr int kButtonZ = 90, kTermsZ = 99;

// What a login screen offers the Kakao buttons. The buttons call back into
// the screen, so it lives at least as long as its parent node holds them.
class KakaoLoginScreen {
public:
    virtual ~KakaoLoginScreen() = default;
    virtual plat::Node& kakaoParent() = 0;
    virtual void kakaoLoginClick() = 0;             // start the Kakao login
    virtual void kakaoGuestLoginClick() = 0;        // start a guest login
    virtual void kakaoGuestLoginTipCallback() = 0;  // continue as the recorded guest

    // The two buttons, once made (owned by the parent).
    UIPushButton* kakaoLogin = nullptr;
    UIPushButton* kakaoGuestLogin = nullptr;
};

// Android has no guest account (the native layer never records one there).
bool isAndroid();
// The edition check of these functions.
bool isKakaoEdition();

// A button with one image for all its looks, placed on the parent; a tap
// (with the button sound) calls the listener.
UIPushButton* createKakaoButton(const std::string& image, float anchorX, float anchorY, float x, float y, int zOrder,
                                plat::Node& parent, std::function<void()> listener);
// False on Android; elsewhere whether a Kakao guest id is recorded.
bool isLoginGuestAccount();
// Shows the Kakao buttons (made on the first call); a returning player logs
// in at once, as the recorded guest or through Kakao; the terms screen is
// added while the terms are not accepted.
void showKakaoLoginButton(KakaoLoginScreen& screen);
// After a Kakao login: the buttons go and the device is no longer new.
void handleKakaoLoginSuccess(KakaoLoginScreen& screen);
// The guest was bound to a Kakao account: the guest state ends.
void bindGuestWithKakaoAccountBack();
// On the Kakao edition, tells the game server's web side that the tutorial
// is done (POST "userid"); the reply is ignored. False when nothing was sent.
bool sendKakaoEmojiHttp();

}  // namespace koreanFunction
}  // namespace varo
