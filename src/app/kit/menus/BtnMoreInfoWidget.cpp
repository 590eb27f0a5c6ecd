/*
 * Puts one push button in the middle of a fixed-size node and forwards its click to the callback
 * stored at creation. init must have run before a click can arrive, since it both stores the
 * callback and binds the button.
 */
#include "app/kit/menus/BtnMoreInfoWidget.h"

#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {
// The button's size while no art gives it one.
const plat::Size kButtonSize{300, 80};
}  // namespace

std::shared_ptr<BtnMoreInfoWidget> BtnMoreInfoWidget::create(const BtnMoreInfoParam& param) {
    return plat::makeNode<BtnMoreInfoWidget>(param);
}

void BtnMoreInfoWidget::init(const BtnMoreInfoParam& param) {
    callback_ = param.callback;
    // With the default size the button, 300 by 80, is centred at (300, 50).
    const plat::Size size = param.size.value_or(plat::Size{600, 100});
    setContentSize(size);
    factory::ButtonParams p;
    p.normal = p.pressed = kNormal;
    p.disabled = kDisabled;
    p.text = i18nText("btn_title_moreinfo");
    p.fontSize = 24;
    p.options.scale9 = true;
    auto button = factory::newButton(p);
    button->setButtonSize(kButtonSize.width, kButtonSize.height);
    button->setPosition(size.width / 2, size.height / 2);
    // Touches pass on to the nodes beneath, so that a drag starting on the button can still scroll
    // a list.
    button->setSwallowTouches(false);
    addChild(button);
    button_ = button.get();
    functionCommon::bindButton(button_, this, &BtnMoreInfoWidget::btnMoreInfoCallback);
}

void BtnMoreInfoWidget::btnMoreInfoCallback() {
    if (!callback_) {
        plat::logWarn("BtnMoreInfoWidget:btnMoreInfoCallback nil");
        return;
    }
    // The callback may remove this row or close its screen, so the widget and a copy of the
    // function are held until the call returns.
    auto keep = shared_from_this();
    auto callback = callback_;
    callback();
}

}  // namespace varo
