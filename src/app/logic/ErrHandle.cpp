/*
 * Turns error codes and ready texts into tips on one shared window, which setTipWindow must bind
 * first. Handle picks the text and builds either a plain popup or one with a recharge button; both
 * end in PopupTip, which fills in missing texts and passes the tip to the window. The recharge
 * popup carries rechargeCallBack, which opens the recharge layer on that same window.
 */
#include "app/logic/ErrHandle.h"

#include "app/config/multiLanguage/I18n.h"
#include "app/constant/ErrDefine.h"
#include "platform/core/Log.h"

namespace varo::ErrHandle {

namespace {

// Borrowed, never deleted here: bind null before the window is destroyed, or later tips use a
// dangling pointer.
TipWindow* gHost = nullptr;

constexpr const char* kRechargeLayer = "FirstPayLayer";

TipWindow* host(const char* what) {
    if (!gHost) plat::logErrorf("ErrHandle.{}: no tip window bound", what);
    return gHost;
}

// Only an absent text takes the default; a given empty string is passed on as it is.
std::string textOr(const std::optional<std::string>& given, const char* key) { return given ? *given : i18nText(key); }

bool needsRechargeButton(int code) { return code == ErrDefine::Err_Shop_Cond || code == ErrDefine::Err_Diamond; }

void popupWithRecharge(std::string content) {
    PopupParam param;
    param.title = i18nText("tip_error_title");
    param.content = std::move(content);
    param.callback = rechargeCallBack;
    param.btnTitle = i18nText("tip_error_recharge_title");
    PopupTip(param);
}

}  // namespace

void setTipWindow(TipWindow* h) { gHost = h; }

TipWindow* tipWindow() { return gHost; }

void Handle(std::optional<int> errcode, std::optional<std::string> errdesc) {
    // The caller's text wins over the code's own; with neither, no tip appears.
    std::optional<std::string> text = errdesc;
    if (!text && errcode) text = i18n(ErrDefine::textKey(*errcode));
    if (!text) return;
    // The code picks the button even when the caller gave the text: Err_Diamond with its own
    // wording still offers the recharge.
    if (errcode && needsRechargeButton(*errcode)) {
        popupWithRecharge(std::move(*text));
        return;
    }
    PopupParam param;
    param.title = i18nText("tip_error_title");
    param.content = std::move(*text);
    PopupTip(param);
}

void PopupTip(const PopupParam& param) {
    TipWindow* h = host("PopupTip");
    if (!h) return;
    h->showSimpleTip({.title = textOr(param.title, "tip_default_title"),
                      .content = textOr(param.content, "tip_default_content"),
                      .callback = param.callback,
                      .btnTitle = param.btnTitle,
                      .hideCloseBtn = param.hideCloseBtn},
                     kTipZOrder);
}

void SureTip(const SureParam& param) {
    TipWindow* h = host("SureTip");
    if (!h) return;
    h->showSureTip({.title = textOr(param.title, "tip_default_title"),
                    .content = textOr(param.content, "tip_default_content"),
                    .lBtnCallback = param.lBtnCallback,
                    .rBtnCallback = param.rBtnCallback},
                   kTipZOrder);
}

void PopGoToRecharge() { popupWithRecharge(i18nText(ErrDefine::textKey(ErrDefine::Err_Gold))); }

void rechargeCallBack() {
    TipWindow* h = host("rechargeCallBack");
    if (!h) return;
    if (!h->hasScreenStack()) {
        plat::logError("gNavigationController  layer is nil!!!!");
        return;
    }
    // Calling this while the layer is open must not stack a second one.
    if (!h->isLayerOpen(kRechargeLayer)) h->pushLayer(kRechargeLayer);
}

void CloseWin() {
    if (gHost) gHost->closeLastTip();
}

}  // namespace varo::ErrHandle
