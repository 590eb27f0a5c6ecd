#pragma once
// The Kakao account window of the Kakao edition: the Kakao account id with a
// copy button, logout and deletion of the game account (each after a tip),
// and, for a guest, binding the guest's game account to a Kakao account.
//
// Binding: the Kakao login opens; once it is accepted the window posts
// "userid" (the Kakao account id) and "playerid" to kBindPath on the chosen
// game server's domain and closes. The reply "1" is the binding: the game
// returns to the login scene and the guest state ends. "0" means the Kakao
// account is bound already (its tip). Any other answer, a failed request or
// another status leaves the guest state as it was; a reply that is neither
// "0" nor "1" shows the binding's error tip.
#include <memory>
#include <string>

#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"

namespace plat {
struct HttpResponse;
}

namespace varo {

class KakaoSettingView : public WindowBase {
public:
    static constexpr const char* kLayout = "kakao.json";
    static constexpr const char* kBindPath = "/gamephp/bindGuestAccount.php";
    static constexpr float kLogoutScale = 0.6f;

    static std::shared_ptr<KakaoSettingView> create();

    void btnCopyClick();
    void btnLogoutClick();
    void btnDeleteClick();
    void logoutKakaoAccount();
    void bindGuestWithKakaoAccount();
    void LoginAccountCallback();
    void deleteKakaoGameAccount();
    static void resetKakaoLoginStatus();
    // What a binding reply does (after the window closed).
    static void onBindReply(const plat::HttpResponse& response);

    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init();
    KakaoSettingView() = default;
    void initWidget();
    void initView();

    WidgetStore widgets_{"KakaoSettingView"};
};

}  // namespace varo
