#pragma once
// What the error path needs of the screens: the one-button tip window, the
// two-button window, closing the last tip, and the recharge screen on the
// screen stack. The screens implement it; tests use a recording fake.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varo {

// The info line that says what the player saw: a tip, an alert or a toast
// and the text key of its message ("tip shown: tip_disconnect").
void logShownText(std::string_view kind, std::string_view textKey);

// A one-button tip. Texts are shown as given (already looked up).
struct SimpleTipParam {
    std::string title;
    std::string content;
    std::function<void()> callback;       // run when the button is pressed, before the window closes
    std::optional<std::string> btnTitle;  // none: the window's own default label
    bool hideCloseBtn = false;
    bool closeWithOk = false;  // a tap on the background acts as the button
    std::string textKey;       // the text key of `content`, for the log line
};

// A two-button window.
struct SureTipParam {
    std::string title;
    std::string content;
    std::function<void()> lBtnCallback;
    std::function<void()> rBtnCallback;
    std::string textKey;  // the text key of `content`, for the log line
};

class TipWindow {
public:
    virtual ~TipWindow() = default;

    // Opens the window and logs its text key: how the game shows a tip.
    void openSimpleTip(const SimpleTipParam& param, int zOrder) {
        logShownText("tip", param.textKey);
        showSimpleTip(param, zOrder);
    }
    void openSureTip(const SureTipParam& param, int zOrder) {
        logShownText("tip", param.textKey);
        showSureTip(param, zOrder);
    }

    // Opens a window on top of the running scene at the z-order (the
    // screens' part; callers use openSimpleTip and openSureTip).
    virtual void showSimpleTip(const SimpleTipParam& param, int zOrder) = 0;
    virtual void showSureTip(const SureTipParam& param, int zOrder) = 0;
    // Closes the last tip window opened, if it is still shown.
    virtual void closeLastTip() = 0;
    // Closes every tip window still shown that was opened with `textKey`.
    virtual void closeTipsOf(const std::string& textKey) { (void)textKey; }

    // The screen stack of the main scene: whether it exists yet, whether a
    // screen is open under a key, and pushing a screen by key (not as root).
    virtual bool hasScreenStack() const = 0;
    virtual bool isLayerOpen(const std::string& key) const = 0;
    virtual void pushLayer(const std::string& key) = 0;
};

}  // namespace varo
