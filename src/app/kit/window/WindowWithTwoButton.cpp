/*
 * Puts a confirm button on the left and a cancel button on the right into a classic window and
 * registers that window by name. The window is built first, because the buttons' places come from
 * the middle of its content view.
 */
#include "app/kit/window/WindowWithTwoButton.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"
#include "platform/core/Record.h"

namespace varo {

std::shared_ptr<WindowWithTwoButton> WindowWithTwoButton::create(const Param& param) {
    return plat::makeNode<WindowWithTwoButton>(param);
}

// Only forwards; a subclass with its own init calls initTwoButtonWindow instead and adds its
// content afterwards.
void WindowWithTwoButton::init(const Param& param) { initTwoButtonWindow(param); }

void WindowWithTwoButton::initTwoButtonWindow(const Param& param) {
    initWindow(param);
    setName("WindowWithTwoButton");
    const float cx = getViewSize().cx;
    // For a middle of 280 the buttons stand at 160 and 400; at 200 wide each, 40 points stay free
    // between them.
    buildButtons(*this,
                 {{"button_confirm_normal_1.png", "button_confirm_normal_1.png", "button_confirm_disabled_1.png"},
                  std::nullopt,
                  {cx - kButtonOffset, kButtonY}},
                 {{"button_cancel_normal_1.png", "button_cancel_normal_1.png", "button_confirm_disabled_1.png"},
                  std::nullopt,
                  {cx + kButtonOffset, kButtonY}});
}

namespace {
// args: {title, wType}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "WindowWithTwoButton", ScreenKind::Window,
    [](const plat::Record& args) {
        return WindowWithTwoButton::create({screenArg(args, "title"), screenArg(args, "wType"), std::nullopt, false});
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("alliance_reinfoce")}};
    })};
}  // namespace

}  // namespace varo
