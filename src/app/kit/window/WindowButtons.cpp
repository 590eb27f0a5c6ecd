/*
 * Puts a left and a right button into a WindowBase and turns each click into a stored callback
 * followed by closing. buildButtons has to run first: it keeps the weak reference that the click
 * handlers lock and the raw pointers that the image and title setters write through, and until
 * then those calls have no effect. Listeners can be added before or after it, because the
 * callbacks are read at the time of the click.
 */
#include "app/kit/window/WindowButtons.h"

#include "app/kit/window/WindowBase.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {
void loadGiven(UIPushButton* button, const std::optional<std::string>& normal,
               const std::optional<std::string>& pressed, const std::optional<std::string>& disabled) {
    if (!button) return;
    if (normal) button->loadTextureNormal(*normal);
    if (pressed) button->loadTexturePressed(*pressed);
    if (disabled) button->loadTextureDisabled(*disabled);
}

void setTitle(UIPushButton* button, const std::optional<std::string>& text) {
    if (button && text) button->setButtonLabelString(*text);
}
}  // namespace

// The click handlers guard only the window's lifetime and capture this object as a bare pointer,
// so this object has to live at least as long as the window.
void WindowButtons::buildButtons(WindowBase& window, const Side& left, const Side& right) {
    window_ = plat::weakRef(&window);
    auto make = [&](const Side& side, const char* name, const char* defaultKey, void (WindowButtons::*action)()) {
        // A given title is used even when it is an empty string; only an absent one falls back to
        // the default key. A left Side without a title, for example, shows the text of
        // "btn_title_sure".
        auto button = WindowParts::button(side.images.normal, side.images.pressed, side.images.disabled,
                                          side.title ? *side.title : i18nText(defaultKey));
        button->setName(name);
        button->setPosition(side.position);
        WindowParts::sizeForPair(*button);
        // The window holds these buttons: alive while it is.
        functionCommon::registerButtonEvent(
            button.get(), plat::weakly(&window, [this, action](WindowBase&, UIButton&) { (this->*action)(); }));
        window.addToWindow(button, 99);
        return button.get();
    };
    btn_left_ = make(left, "btn_left", "btn_title_sure", &WindowButtons::leftBtnCallback);
    btn_right_ = make(right, "btn_right", "btn_title_cancel", &WindowButtons::rightBtnCallback);
}

void WindowButtons::leftBtnCallback() {
    if (auto window = window_.lock()) window->callThenClose(lBtnCallback_);
}

void WindowButtons::rightBtnCallback() {
    if (auto window = window_.lock()) window->callThenClose(rBtnCallback_);
}

// An empty listener leaves the earlier one in place, so a callback can be replaced this way but
// not cleared.
void WindowButtons::addLeftButtonListener(std::function<void()> listener) {
    if (listener) lBtnCallback_ = std::move(listener);
}

void WindowButtons::addRightButtonListener(std::function<void()> listener) {
    if (listener) rBtnCallback_ = std::move(listener);
}

void WindowButtons::setLeftButtonTexture(const std::optional<std::string>& normal,
                                         const std::optional<std::string>& pressed,
                                         const std::optional<std::string>& disabled) {
    loadGiven(btn_left_, normal, pressed, disabled);
}

void WindowButtons::setRightButtonTexture(const std::optional<std::string>& normal,
                                          const std::optional<std::string>& pressed,
                                          const std::optional<std::string>& disabled) {
    loadGiven(btn_right_, normal, pressed, disabled);
}

void WindowButtons::setLeftButtonTitleText(const std::optional<std::string>& text) { setTitle(btn_left_, text); }
void WindowButtons::setRightButtonTitleText(const std::optional<std::string>& text) { setTitle(btn_right_, text); }

}  // namespace varo
