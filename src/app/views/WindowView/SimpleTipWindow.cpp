/*
 * Builds the one-button message window and registers it for opening by name. The button runs the
 * callback and closes; an outside tap does the same or just closes, depending on closeWithOk_.
 */
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/ScreenRegistry.h"

#include "app/config/multiLanguage/I18n.h"
#include "platform/ui/Button.h"

namespace varo {

std::shared_ptr<SimpleTipWindow> SimpleTipWindow::create(Param param) {
    std::shared_ptr<SimpleTipWindow> window(new SimpleTipWindow());
    // onClick takes a weak pointer to the window, which would be empty inside the constructor and
    // leave the button dead.
    window->init(std::move(param));
    return window;
}

void SimpleTipWindow::init(Param param) {
    buildWithLabel(kLayout, param.title, param.content);
    callback_ = std::move(param.callback);
    sure_ = plat::ui::find<plat::ui::Button>(*this, "btn_sure");
    if (!sure_) return;
    sure_->setTitleText(param.btnTitle ? *param.btnTitle : i18nText("btn_title_sure"));
    onClick(sure_, &SimpleTipWindow::btnSureCallback);
}

void SimpleTipWindow::btnSureCallback() { callThenClose(callback_); }

void SimpleTipWindow::addButtonSureEventListener(std::function<void()> listener) {
    // An empty listener keeps the callback given at creation.
    if (listener) callback_ = std::move(listener);
}

void SimpleTipWindow::setCloseWithOkCallBack() { closeWithOk_ = true; }

void SimpleTipWindow::outsideTapped() {
    if (closeWithOk_) {
        btnSureCallback();
    } else {
        closeWindow();
    }
}

namespace {
// args: {title, content, btnTitle}.
const ScreenRegistration registration{
    "SimpleTipWindow", ScreenKind::Window, [](const plat::Record& args) {
        // A window opened by name starts without a callback; addButtonSureEventListener can add
        // one.
        return SimpleTipWindow::create(
            {screenArg(args, "title"), plat::textField(args, "content"), screenArg(args, "btnTitle"), {}});
    }};
}  // namespace

}  // namespace varo
