/*
 * Runs the Kakao account window, which has one form for guests and one for signed-in players. init
 * loads the layout, then labels the widgets and picks the form, a choice not made again while the
 * window is open. Binding runs in steps joined by events: a tap opens the platform login,
 * LoginAccountSuccess makes the window send the request and close, and the static onBindReply
 * judges the answer without it. Logout and deletion each ask through a confirming tip and end in
 * the same reset of the stored login flags.
 */
#include "app/views/login/KakaoSettingView.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/ErrHandle.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/login/koreanFunction.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/bridge/KakaoBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// A null title keeps the one that tipOfKey supplies, as the binding results do. Without confirm
// the callback is empty and the tip only informs.
void showTip(const char* title, const char* key, std::function<void()> confirm = {}) {
    ErrHandle::PopupParam p = ErrHandle::tipOfKey(key);
    if (title) p.title = i18nText(title);
    p.callback = std::move(confirm);
    ErrHandle::PopupTip(p);
}

// Strips blanks at both ends so that a reply can be compared whole: "1\r\n" gives b = 0 and a last
// kept index of 0, so length 1 and the text "1". Blank or empty text returns early, because substr
// would throw if it were given npos as its start.
std::string trimmed(const std::string& text) {
    const size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::shared_ptr<KakaoSettingView> KakaoSettingView::create() { return plat::makeNode<KakaoSettingView>(); }

void KakaoSettingView::init() {
    initWindow({});
    // Must come before initView, which looks its widgets up in the store filled here.
    initWidget();
    initView();
}

void KakaoSettingView::initWidget() {
    setName("KakaoSettingView");
    auto layout = factory::loadLayer(kLayout);
    if (!layout) return;
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    addToWindowCenter(layout->root);
    functionCommon::registerButtonEvent(&widgets_.require<UIButton>("btn_copy"),
                                        [f = plat::weakly(this, &KakaoSettingView::btnCopyClick)](UIButton&) { f(); });
    functionCommon::registerButtonEvent(
        &widgets_.require<UIButton>("btn_delete"),
        [f = plat::weakly(this, &KakaoSettingView::btnDeleteClick)](UIButton&) { f(); });
    // A weak callback, so the listener neither keeps the window alive nor calls into a destroyed
    // one.
    auto callback = plat::weakly(this, &KakaoSettingView::LoginAccountCallback);
    setBindAccountListener(gViewEvent().addEventListener<ViewEvents::LoginAccountSuccess>([callback] { callback(); }));
}

void KakaoSettingView::initView() {
    // Fetched with get and tested for null each time, unlike the required widgets: a layout may
    // lack this button.
    auto* logout = widgets_.get<UIPushButton>("btn_logout");
    if (logout) logout->setScale(kLogoutScale);
    widgets_.require<UIPushButton>("btn_copy").setButtonLabelString(i18nText("help_title_copy"));
    widgets_.require<UIPushButton>("btn_delete").setButtonLabelString(i18nText("help_title_delete"));
    widgets_.require<plat::ui::Text>("lab_kakao").setString(i18nText("kakao_account"));
    if (koreanFunction::isLoginGuestAccount()) {
        if (logout) {
            // The one button serves both forms. For a guest its three state images become the
            // Kakao one, and the tap binds instead of logging out.
            for (const char* state : {UIPushButton::NORMAL, UIPushButton::PRESSED, UIPushButton::DISABLED})
                logout->setButtonImage(state, {koreanFunction::kKakaoButtonImage});
            functionCommon::registerButtonEvent(
                logout, [f = plat::weakly(this, &KakaoSettingView::bindGuestWithKakaoAccount)](UIButton&) { f(); });
        }
        // The id row and its copy button are for signed-in players only.
        for (const char* name : {"btn_copy", "lab_kakao", "lab_account", "img_account_bg"})
            widgets_.require(name).setVisible(false);
    } else {
        if (logout) {
            logout->setButtonLabelString(i18nText("kakao_logout"));
            functionCommon::registerButtonEvent(
                logout, [f = plat::weakly(this, &KakaoSettingView::btnLogoutClick)](UIButton&) { f(); });
        }
    }
    widgets_.require<plat::ui::Text>("lab_account").setString(plat::bridge::kakaoAccountId());
}

void KakaoSettingView::btnCopyClick() {
    plat::bridge::copyToClipboard(widgets_.require<plat::ui::Text>("lab_account").getString());
}

void KakaoSettingView::btnLogoutClick() {
    showTip("warming", "kakaologouttip", [f = plat::weakly(this, &KakaoSettingView::logoutKakaoAccount)] { f(); });
}

void KakaoSettingView::btnDeleteClick() {
    showTip("warming", "kakaodeletetip", [f = plat::weakly(this, &KakaoSettingView::deleteKakaoGameAccount)] { f(); });
}

void KakaoSettingView::logoutKakaoAccount() {
    plat::bridge::accountController().logout(false);
    resetKakaoLoginStatus();
}

void KakaoSettingView::deleteKakaoGameAccount() {
    mgr<PlayerMgr>().deleteAccount();
    resetKakaoLoginStatus();
}

// Writes both flags and flushes at once, so that a restart right afterwards already finds them.
// Static, as it touches only the stored settings.
void KakaoSettingView::resetKakaoLoginStatus() {
    auto& settings = plat::Settings::shared();
    settings.setString(koreanFunction::kRookieNewUserKey, "yes");
    settings.setBool(koreanFunction::kTermsKey, false);
    settings.flush();
}

// Only opens the login. The binding goes on in LoginAccountCallback when LoginAccountSuccess
// arrives; without that event nothing is sent.
void KakaoSettingView::bindGuestWithKakaoAccount() { plat::bridge::accountController().login(false); }

void KakaoSettingView::LoginAccountCallback() {
    plat::bridge::showBusyIndicator();
    const auto& domain = global().DN;
    if (!domain || domain->empty()) {
        plat::logError("KakaoSettingView: no game server is chosen; the guest account is not bound");
        closeWindow();
        return;
    }
    plat::HttpRequest request;
    request.url = httpUrl(*domain, kBindPath);
    const int64_t player = mgr<PlayerMgr>().GetPlayerid();
    request.formFields = {{"userid", global().openid.value_or("")}, {"playerid", std::to_string(player)}};
    // The reply handler is static, so the request holds no pointer to the window, which closes on
    // the next line.
    plat::HttpClient::shared().send(std::move(request), &KakaoSettingView::onBindReply);
    closeWindow();
}

void KakaoSettingView::onBindReply(const plat::HttpResponse& response) {
    plat::bridge::hideBusyIndicator();
    // The status counts only for a completed exchange; otherwise the log takes the error text.
    // Both cases end here with a log line and no tip.
    if (!response.completed() || response.status != 200) {
        plat::logWarnf("KakaoSettingView: the binding request failed ({}); the guest account stays",
                       response.completed() ? "status " + std::to_string(response.status) : response.error);
        return;
    }
    const std::string reply = trimmed(response.body);
    if (reply == "0") {
        showTip(nullptr, "kakaoAccountBindAreadly");
        plat::bridge::accountController().hideFloatBar();
        return;
    }
    if (reply != "1") {
        // Only the service's own success answer ends the guest state.
        plat::logWarn("KakaoSettingView: the binding service did not confirm the binding; the guest account stays");
        showTip(nullptr, "bindGuestAccountFail");
        return;
    }
    sdkmodule::sdkLogoutCallBack();
    koreanFunction::bindGuestWithKakaoAccountBack();
}

void KakaoSettingView::onCleanup() {
    WindowBase::onCleanup();
    plat::bridge::hideBusyIndicator();
}

namespace {
// Opened from the Kakao edition's more menu.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "KakaoSettingView", ScreenKind::Window,
    [](const plat::Record&) -> std::shared_ptr<plat::Node> { return KakaoSettingView::create(); }};
}  // namespace

}  // namespace varo
