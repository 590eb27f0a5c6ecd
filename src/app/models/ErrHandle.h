#pragma once
// Turns a server error code into a tip window with the code's text, with a
// shortcut to the recharge screen for the codes that mean too few diamonds.
// Keeps no state of its own beyond the window host bound at start-up.
#include "app/models/TipWindow.h"
#include "app/util/I18n.h"

#include <optional>
#include <string>

namespace varo::ErrHandle {

inline constexpr int kTipZOrder = 150;

// Binds the screens' window host (not owned). Without one, tips are logged
// and dropped.
void setTipWindow(TipWindow* host);
// The bound window host, or null.
TipWindow* tipWindow();

// The tip of a code: `errdesc`, when given, replaces the code's own text;
// with no code, `errdesc` alone is shown. A code without a text shows nothing.
void Handle(std::optional<int> errcode, std::optional<std::string> errdesc = std::nullopt);
// A refusal told in a text of the client's own: the text of `key` with its
// placeholders replaces the code's, as `errdesc` does, and the tip names
// its key as every shown text does. The code still picks the recharge
// button.
void HandleKey(std::optional<int> errcode, const std::string& key, const I18nVars& vars = {});

// Parameters of PopupTip and SureTip; absent texts take the defaults
// "tip_default_title" and "tip_default_content". `textKey` names the text
// key of `content` for the log line of the showing.
struct PopupParam {
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::function<void()> callback;
    std::optional<std::string> btnTitle;
    bool hideCloseBtn = false;
    std::string textKey;
};
struct SureParam {
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::function<void()> lBtnCallback;
    std::function<void()> rBtnCallback;
    std::string textKey;
};
// A PopupTip whose content is the interface text of `key`.
PopupParam tipOfKey(const std::string& key);

void PopupTip(const PopupParam& param);
void SureTip(const SureParam& param);
// The tip of Err_Gold with the error title and the recharge button.
void PopGoToRecharge();
// Opens the recharge screen unless it is open already.
void rechargeCallBack();
// Closes the last tip opened, if it is still shown.
void CloseWin();
// Closes every tip still shown whose text is that of `textKey`.
void CloseTipsOf(const std::string& textKey);

}  // namespace varo::ErrHandle
