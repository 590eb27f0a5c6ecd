/*
 * Loads the bar, takes over the size the loader reports and binds each of the two push buttons to
 * its click method, which runs the callback stored for that side. Texts, images and the enabled
 * state go straight to the buttons, so only the callbacks are kept here.
 */
#include "app/kit/buttons/BottomButtonTwo.h"

#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<BottomButtonTwo> BottomButtonTwo::create() { return plat::makeNode<BottomButtonTwo>(); }

void BottomButtonTwo::init() {
    // The loader fills widgets_ as well, which leftButton and rightButton read; the binding below
    // therefore has to follow it.
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize({loaded->width, loaded->height});
    addChild(loaded->root);
    functionCommon::bindButton(leftButton(), this, &BottomButtonTwo::leftBtnClick);
    functionCommon::bindButton(rightButton(), this, &BottomButtonTwo::rightBtnClick);
}

void BottomButtonTwo::setBtnCallBack(Callback left, Callback right) {
    if (left) leftCallBack_ = std::move(left);
    if (right) rightCallBack_ = std::move(right);
}

void BottomButtonTwo::setBtnLabelString(const std::optional<std::string>& left,
                                        const std::optional<std::string>& right) {
    if (auto* b = leftButton(); b && left) b->setButtonLabelString(*left);
    if (auto* b = rightButton(); b && right) b->setButtonLabelString(*right);
}

void BottomButtonTwo::setLeftBtnTexture(bool isLeft, const std::optional<std::string>& normal,
                                        const std::optional<std::string>& pressed) {
    auto* b = isLeft ? leftButton() : rightButton();
    if (!b || (!normal && !pressed)) return;
    // The guard above leaves at least one image present, so both fallbacks are valid: given only a
    // pressed image "b", both states load "b".
    b->loadTextureNormal(normal ? *normal : *pressed);
    b->loadTexturePressed(pressed ? *pressed : *normal);
}

void BottomButtonTwo::setBtnHide(bool isLeft, bool enabled) {
    if (auto* b = isLeft ? leftButton() : rightButton()) b->setButtonEnabled(enabled);
}

void BottomButtonTwo::leftBtnClick() {
    if (!leftCallBack_) return;
    // A copy is called, so that the callback may replace leftCallBack_ while it runs.
    auto callback = leftCallBack_;
    callback();
}

void BottomButtonTwo::rightBtnClick() {
    if (!rightCallBack_) return;
    auto callback = rightCallBack_;
    callback();
}

}  // namespace varo
