/*
 * Builds tip windows from error codes, text keys or ready-made parameters and hands them to the
 * bound window host. Handle and HandleKey settle the text, showError picks the plain or the
 * recharge form, and both forms end in PopupTip, which fills in default texts. The host pointer is
 * the only shared state, and it has to be bound by setTipWindow before a tip can appear.
 */
#include "app/models/ErrHandle.h"

#include "app/constant/ErrDefine.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo::ErrHandle {

namespace {

// Not owned: whoever binds a window must bind another or null before that window is destroyed.
TipWindow* gHost = nullptr;

constexpr const char* kRechargeLayer = "FirstPayLayer";

TipWindow* host(const char* what) {
    if (!gHost) plat::logErrorf("ErrHandle.{}: no tip window bound", what);
    return gHost;
}

// Only an absent text takes the default; an empty string that was given is kept as it is.
std::string textOr(const std::optional<std::string>& given, const char* key) { return given ? *given : i18nText(key); }

bool needsRechargeButton(int code) { return code == ErrDefine::Err_Shop_Cond || code == ErrDefine::Err_Diamond; }

void popupWithRecharge(std::string content, std::string textKey) {
    PopupParam param;
    param.title = i18nText("tip_error_title");
    param.content = std::move(content);
    param.textKey = std::move(textKey);
    param.callback = rechargeCallBack;
    param.btnTitle = i18nText("tip_error_recharge_title");
    PopupTip(param);
}

}  // namespace

void setTipWindow(TipWindow* h) { gHost = h; }

TipWindow* tipWindow() { return gHost; }

namespace {

// The code alone chooses the recharge button, even when the text came from the caller. Without a
// code the plain tip is shown.
void showError(std::optional<int> errcode, std::string text, std::string key) {
    if (errcode && needsRechargeButton(*errcode)) {
        popupWithRecharge(std::move(text), std::move(key));
        return;
    }
    PopupParam param;
    param.title = i18nText("tip_error_title");
    param.content = std::move(text);
    param.textKey = std::move(key);
    PopupTip(param);
}

}  // namespace

// A given errdesc wins over the code's text, and the key then stays empty because the text belongs
// to no key. An empty errdesc still counts as given. With neither argument nothing is shown.
void Handle(std::optional<int> errcode, std::optional<std::string> errdesc) {
    std::optional<std::string> text = errdesc;
    std::string key;
    if (!text && errcode) {
        key = ErrDefine::textKey(*errcode);
        text = i18n(key);
    }
    if (!text) return;
    showError(errcode, std::move(*text), std::move(key));
}

void HandleKey(std::optional<int> errcode, const std::string& key, const I18nVars& vars) {
    showError(errcode, i18nText(key, vars), key);
}

void PopupTip(const PopupParam& param) {
    TipWindow* h = host("PopupTip");
    if (!h) return;
    // An absent button title is passed on as absent, unlike the title and content. When the
    // content is absent, the default's key replaces the caller's textKey, so the key names the
    // text really shown.
    h->openSimpleTip({.title = textOr(param.title, "tip_default_title"),
                      .content = textOr(param.content, "tip_default_content"),
                      .callback = param.callback,
                      .btnTitle = param.btnTitle,
                      .hideCloseBtn = param.hideCloseBtn,
                      .textKey = param.content ? param.textKey : "tip_default_content"},
                     kTipZOrder);
}

void SureTip(const SureParam& param) {
    TipWindow* h = host("SureTip");
    if (!h) return;
    h->openSureTip({.title = textOr(param.title, "tip_default_title"),
                    .content = textOr(param.content, "tip_default_content"),
                    .lBtnCallback = param.lBtnCallback,
                    .rBtnCallback = param.rBtnCallback,
                    .textKey = param.content ? param.textKey : "tip_default_content"},
                   kTipZOrder);
}

void PopGoToRecharge() {
    const std::string key = ErrDefine::textKey(ErrDefine::Err_Gold);
    popupWithRecharge(i18nText(key), key);
}

PopupParam tipOfKey(const std::string& key) {
    PopupParam param;
    param.content = i18nText(key);
    param.textKey = key;
    return param;
}

void rechargeCallBack() {
    TipWindow* h = host("rechargeCallBack");
    if (!h) return;
    // The screen stack is checked before the layer is looked up or pushed, as this callback may
    // run when no stack exists.
    if (!h->hasScreenStack()) {
        plat::logError("gNavigationController  layer is nil!!!!");
        return;
    }
    if (!h->isLayerOpen(kRechargeLayer)) h->pushLayer(kRechargeLayer);
}

void CloseWin() {
    // Closing without a host is silent, while showing without one logs an error: with no window
    // there is nothing to close.
    if (gHost) gHost->closeLastTip();
}

void CloseTipsOf(const std::string& textKey) {
    if (gHost) gHost->closeTipsOf(textKey);
}

}  // namespace varo::ErrHandle
