/*
 * Builds the two-button question window and registers it for opening by name. Both buttons are
 * wired the same way, and each runs its own callback before closing through callThenClose. The
 * other ways to close come from the base class and run neither callback.
 */
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/ScreenRegistry.h"

#include "app/config/multiLanguage/I18n.h"
#include "platform/ui/Button.h"

namespace varo {

std::shared_ptr<SimpleWindow> SimpleWindow::create(Param param) {
    std::shared_ptr<SimpleWindow> window(new SimpleWindow());
    // The shared pointer must exist before init, because the click handlers hold the window
    // through weak_from_this.
    window->init(std::move(param));
    return window;
}

void SimpleWindow::init(Param param) {
    buildWithLabel(kLayout, param.title, param.content);
    lBtnCallback_ = std::move(param.lBtnCallback);
    rBtnCallback_ = std::move(param.rBtnCallback);
    // A given title wins over the default text, even when it is empty. A button absent from the
    // layout is skipped and the other one still gets wired.
    auto wire = [&](const char* name, const std::optional<std::string>& title, const char* defaultKey,
                    void (SimpleWindow::*action)()) {
        auto* button = plat::ui::find<plat::ui::Button>(*this, name);
        if (!button) return;
        button->setTitleText(title ? *title : i18nText(defaultKey));
        onClick(button, action);
    };
    wire("btn_left", param.lBtnTitle, "btn_title_sure", &SimpleWindow::leftBtnCallback);
    wire("btn_right", param.rBtnTitle, "btn_title_cancel", &SimpleWindow::rightBtnCallback);
}

// callThenClose does nothing on a closed window, so once one choice has closed it the other
// callback cannot run.
void SimpleWindow::leftBtnCallback() { callThenClose(lBtnCallback_); }
void SimpleWindow::rightBtnCallback() { callThenClose(rBtnCallback_); }

void SimpleWindow::addLeftButtonListener(std::function<void()> listener) {
    // An empty listener leaves the current callback in place.
    if (listener) lBtnCallback_ = std::move(listener);
}

void SimpleWindow::addRightButtonListener(std::function<void()> listener) {
    if (listener) rBtnCallback_ = std::move(listener);
}

namespace {
// args: {title, content, lBtnTitle, rBtnTitle}.
const ScreenRegistration registration{"SimpleWindow", ScreenKind::Window, [](const plat::Record& args) {
                                          // The two empty values are the callbacks, which an
                                          // opener can add later through the listener methods.
                                          return SimpleWindow::create({screenArg(args, "title"),
                                                                       plat::textField(args, "content"),
                                                                       screenArg(args, "lBtnTitle"),
                                                                       screenArg(args, "rBtnTitle"),
                                                                       {},
                                                                       {}});
                                      }};
}  // namespace

}  // namespace varo
