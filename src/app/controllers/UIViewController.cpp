#include "app/controllers/UIViewController.h"

#include <typeinfo>

#include "app/constant/whole/Sound.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/gViewEvent.h"
#include "app/widgets/Sounds.h"
#include "platform/engine/Director.h"

namespace varo {

UIViewController::UIViewController() {
    setContentSize(plat::Director::shared().getWinSize());
    hearBackKey();
}

void UIViewController::hearBackKey() {
    // The back key pops the top screen of the one stack, whichever screen
    // hears it (the back-key rule sends it to the top screen only).
    handle_back_ = gViewEvent().addBackEventView(this, [] {
        if (auto stack = gNavigationController()) {
            functionCommon::playSoundDeffect(WholeDefine::Sound::BUTTON_COMMON);
            stack->popViewControllerAnimated(true);
        }
    });
}

bool UIViewController::isSameClass(const UIViewController& other) const { return typeid(*this) == typeid(other); }

void UIViewController::onCleanup() {
    handle_back_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
