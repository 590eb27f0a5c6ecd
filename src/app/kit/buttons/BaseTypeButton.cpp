/*
 * Builds a tappable node from a record: a push button when a picture is named, otherwise a plain
 * square panel, with an optional inner picture and looping emblem on top. initView first settles
 * width_ and height_, and everything added later is centred by them. Taps from either form meet in
 * tap, which runs the record's callback. Children are owned by the node tree, and the members
 * pointing at them are bare pointers. The labelled form adds its text after the base has finished.
 */
#include "app/kit/buttons/BaseTypeButton.h"

#include "app/controllers/SpriteHelpers.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace varo {

// --- the base ---

std::shared_ptr<BaseTypeButton> BaseTypeButton::create(BaseTypeButtonRecord record) {
    return made(std::shared_ptr<BaseTypeButton>(new BaseTypeButton(std::move(record))));
}

BaseTypeButton::BaseTypeButton(BaseTypeButtonRecord record) : record_(std::move(record)) { setName("BaseTypeButton"); }

void BaseTypeButton::initView() {
    plat::Node::Ptr action;
    if (!record_.btnImage.empty()) {
        auto button = UIPushButton::create(record_.btnImage);
        functionCommon::registerButtonEvent(button.get(), [this](UIButton&) { tap(); });
        // A push button has no size of its own: the layer takes its
        // picture's, which its column places it by and its badge stands on
        // (an empty layer put the picture's centre at the layer's corner and
        // a badge at its top right corner far off the picture).
        const plat::Size drawn = button->drawnButtonSize();
        width_ = drawn.width;
        height_ = drawn.height;
        action = button;
    } else {
        // Without a picture there is nothing to measure, so a layout of fixed size serves as the
        // tap area.
        auto panel = plat::ui::Layout::create();
        panel->setContentSize({kPanelSize, kPanelSize});
        // Centred like the push button, so the single position set below suits both forms.
        panel->setAnchorPoint({0.5f, 0.5f});
        functionCommon::registerWidgetTouchEventListener(panel.get(), [this](plat::ui::Widget&) { tap(); });
        panel->setSwallowTouches(true);
        width_ = height_ = kPanelSize;
        action = panel;
    }
    setContentSize({width_, height_});
    action->setName("actionButton");
    action->setPosition(width_ / 2, height_ / 2);
    action_ = action.get();
    // Draw order within the node: the tap area at 0, the inner picture at 1, the animation at 2
    // and the name label at 3.
    addChild(action, 0);
    if (!record_.innerImage.empty()) {
        auto inner = plat::Sprite::create(record_.innerImage);
        inner->setPosition(width_ / 2, height_ / 2);
        inner_ = inner.get();
        addChild(inner, 1);
    }
    // Called once the size, the tap area and the inner picture exist, and before the animation is
    // added.
    setButtonListener();
    setAnimationJson();
}

void BaseTypeButton::setButtonListener() {}

void BaseTypeButton::setAnimationJson() {
    if (record_.animationJsonName.empty()) return;
    // An animation the resources lack leaves the button still (the event
    // emblems come and go with the purchase events).
    const std::string file = record_.animationJsonName + ".json";
    auto& files = plat::FileUtils::shared();
    // The file may lie at the plain path or under armature/: the name "gift" is looked for as
    // gift.json, then as armature/gift.json. Either one is enough to go on.
    if (!files.isFileExist(file) && !files.isFileExist("armature/" + file)) {
        plat::logInfof("{}: no animation file {}", getName(), file);
        return;
    }
    auto armature = functionCommon::createArmature(record_.animationJsonName, record_.animationName);
    // The file may exist and still give no armature; armature_ then stays null, which
    // removeAnimation accepts.
    if (!armature) return;
    armature->getAnimation().play("Animation1");
    armature->setPosition(width_ / 2, height_ / 2);
    armature->setName("armature");
    armature_ = armature.get();
    addChild(armature, 2);
}

void BaseTypeButton::removeAnimation() {
    // The node goes before the data it was built from. Clearing the pointer lets a second call
    // pass over the removed node.
    if (armature_) {
        armature_->removeFromParent(true);
        armature_ = nullptr;
    }
    if (!record_.animationJsonName.empty())
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(record_.animationJsonName + ".json");
}

void BaseTypeButton::tap() {
    // A record without a callback gives a button that takes taps and does nothing.
    if (record_.callBack) record_.callBack();
}

void BaseTypeButton::onCleanup() {
    // Drops the loaded animation data by name, whether or not an armature was made from it, before
    // the base class cleans up.
    if (!record_.animationJsonName.empty())
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(record_.animationJsonName + ".json");
    plat::Node::onCleanup();
}

// --- the labelled button ---

std::shared_ptr<NameLabelButton> NameLabelButton::create(BaseTypeButtonRecord record) {
    return made(std::shared_ptr<NameLabelButton>(new NameLabelButton(std::move(record))));
}

void NameLabelButton::initView() {
    // Must come first: the label is centred by width_, which the base sets.
    BaseTypeButton::initView();
    auto label = plat::Label::createWithSystemFont(record_.text, "Arial", kLabelSize, {}, plat::TextHAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    // The height is measured from the node's lower edge, so the label stays at the foot whatever
    // the picture's size.
    label->setPosition(width_ / 2, kLabelRaise);
    label->setName("lab_name");
    label_ = label.get();
    addChild(label, 3);
}

void NameLabelButton::refreshLabelText(const std::string& text) {
    // Until initView has made the label a new text is dropped, not kept for later.
    if (label_) label_->setString(text);
}

std::string NameLabelButton::labelText() const { return label_ ? label_->getString() : std::string(); }

}  // namespace varo
