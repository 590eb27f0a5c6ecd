/*
 * Builds a bubble button on a layer the size of its parent view and rocks it in an endless loop.
 * init stores the record before it calls createView, because createView reads the size, icon and
 * callback from it.
 */
#include "app/views/city/building/HeadShakeLayer.h"

#include "app/widgets/TapHandling.h"
#include "platform/engine/Sprite.h"

namespace varo {

HeadShakeLayer::Ptr HeadShakeLayer::create(const HeadShakeRecord& record) {
    return plat::makeNode<HeadShakeLayer>(record);
}

void HeadShakeLayer::init(const HeadShakeRecord& record) {
    record_ = record;
    setName("HeadShakeLayer");
    createView();
}

void HeadShakeLayer::createView() {
    setContentSize({record_.parentWidth, record_.parentHeight});
    button_ = plat::ui::Button::create(kBubbleImage, kBubbleImage, kBubbleImage);
    button_->setName("btn_bubble");
    button_->setAnchorPoint({0.5f, 0.f});
    button_->setPosition(record_.parentWidth / 2, 50);
    button_->setScale(0.5f);
    addChild(button_);
    if (record_.btnCallBack) {
        // The tap handler holds its own copy of the callback, so it does not read record_ when the
        // tap comes.
        auto tap = record_.btnCallBack;
        functionCommon::registerWidgetTouchEventListener(button_.get(), [tap](plat::ui::Widget&) { tap(); });
    }
    if (!record_.icon.empty()) addButtonIcon(record_.icon, 20, 130);
    shakeButton();
}

plat::Node* HeadShakeLayer::addButtonIcon(const std::string& icon, float raise, float width) {
    auto image = plat::Sprite::create(icon, {130, 130});
    image->setName("img_icon");
    const plat::Size b = button_->getContentSize();
    const plat::Size s = image->getContentSize();
    // Scales by the wanted width over the image's own: 130 for an image 260 wide gives 0.5. The
    // test on s.width also avoids a division by zero.
    if (width > 0 && s.width > 0) image->setScale(width / s.width);
    image->setPosition(b.width / 2, b.height / 2 + raise);
    button_->addChild(image, 1);
    return image.get();
}

plat::FinitePtr HeadShakeLayer::createShakeAction() {
    // The turns add up to zero (20 - 40 + 30 - 10), so each repeat starts from the same angle and
    // the button does not drift.
    return plat::Sequence::create({plat::RotateBy::create(0.2, 20), plat::RotateBy::create(0.4, -40),
                                   plat::RotateBy::create(0.6, 30), plat::RotateBy::create(0.2, -10),
                                   plat::DelayTime::create(2)});
}

void HeadShakeLayer::shakeButton() { button_->runAction(plat::RepeatForever::create(createShakeAction())); }

void HeadShakeLayer::removeShakeLayer() { removeFromParent(); }

}  // namespace varo
