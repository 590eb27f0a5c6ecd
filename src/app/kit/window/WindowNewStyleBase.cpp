/*
 * Supplies the frame of a pop-up: a full-screen widget whose taps and back key both lead to
 * touchCloseWindow, which by default calls closeWindow. A subclass runs initWindow first, then
 * builds a body, with titledBody or addCentredLayout if it likes, whose background keeps its own
 * taps from reaching the frame. Both closeWindow and onCleanup set closed_, so closing takes
 * effect once, however the window leaves the scene.
 */
#include "app/kit/window/WindowNewStyleBase.h"

#include "app/kit/window/WindowParts.h"
#include "app/models/gViewEvent.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

WindowNewStyleBase::WindowNewStyleBase() {
    setName("WindowNewStyleBase");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The centre anchor makes the pop-in scale about the middle of the screen instead of a corner.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(win.width / 2, win.height / 2);
}

void WindowNewStyleBase::initWindow() {
    auto close = plat::weakly(this, &WindowNewStyleBase::touchCloseWindow);
    // The whole window is one tap target.
    functionCommon::registerWidgetTouchEventListener(this, [close](plat::ui::Widget&) { close(); });
    setSwallowTouches(true);
    auto first = factory::newNode();
    first->setContentSize(getContentSize());
    first->setTouchEnabled(true);
    addChild(first);
    handle_back_ = gViewEvent().addBackEventView(this, [close] { close(); });
}

void WindowNewStyleBase::closeWindow() {
    if (closed_) return;
    closed_ = true;
    // Removal can drop the last strong reference to the window, so this one keeps the object alive
    // until the function returns. The flag is set before it because removal leads back into
    // onCleanup.
    auto keep = shared_from_this();
    if (getParent())
        removeFromParent(true);
    else
        cleanupTree();
}

// The label may be of either class, so both casts are tried. With no "lab_title" in the tree both
// give null and nothing changes.
void WindowNewStyleBase::setTitle(const std::string& title) {
    plat::Node* label = plat::ui::find(*this, "lab_title");
    if (auto* text = dynamic_cast<plat::ui::Text*>(label)) text->setString(title);
    if (auto* plain = dynamic_cast<plat::Label*>(label)) plain->setString(title);
}

void WindowNewStyleBase::addToWindowCenter(const std::shared_ptr<plat::Node>& obj) {
    if (!obj) return;
    obj->setAnchorPoint({0.5f, 0.5f});
    const auto size = getContentSize();
    obj->setPosition(size.width / 2, size.height / 2);
    addChild(obj);
}

plat::Node* WindowNewStyleBase::addCentredLayout(const char* layout, WidgetStore& widgets) {
    auto loaded = factory::loadLayer(layout, &widgets);
    if (!loaded) return nullptr;
    loaded->root->setTouchEnabled(false);
    addToWindowCenter(loaded->root);
    widgets.require<plat::ui::Widget>("img_bg").setTouchEnabled(true);
    return loaded->root.get();
}

void WindowNewStyleBase::onEnter() {
    plat::ui::Layout::onEnter();
    runAction(
        plat::Sequence::create({plat::ScaleTo::create(kPopInStep, kPopInScale), plat::ScaleTo::create(kPopInStep, 1)}));
}

void WindowNewStyleBase::onCleanup() {
    // Covers a window removed by something other than closeWindow: isClosed then reports true and
    // a later closeWindow returns at once.
    closed_ = true;
    stopAllActions();
    handle_back_.cancel();
    plat::ui::Layout::onCleanup();
}

// The body is returned unattached, and the caller must add it. For a size of 500 by 400 the title
// sits at (250, 365) and the close button at (470, 370). The background is at order 0, the title
// at 2 and the button at 3, which leaves order 1 for content between them.
std::shared_ptr<plat::ui::Layout> WindowNewStyleBase::titledBody(const char* name, plat::Size size,
                                                                 const std::string& title, WidgetStore* store) {
    auto body = plat::ui::Layout::create();
    body->setName(name);
    body->setContentSize(size);
    body->setTouchEnabled(true);
    auto bg = WindowParts::stretched("#common_bk_1.png", size);
    bg->setPosition(size.width / 2, size.height / 2);
    body->addChild(bg, 0);
    auto label = factory::newLabel(title, 28, look::kGold);
    label->setName("lab_title");
    label->setPosition(size.width / 2, size.height - 35);
    body->addChild(label, 2);
    auto close = UIPushButton::create("#btn_gold_close1.png");
    close->setName("btn_close");
    close->setButtonSize(60, 60);
    close->setPosition(size.width - 30, size.height - 30);
    // Calls closeWindow directly, so a subclass that overrides touchCloseWindow does not change
    // what this button does.
    close->onButtonClicked(plat::weakly(this, [](WindowNewStyleBase& self, ButtonEvent&) { self.closeWindow(); }));
    body->addChild(close, 3);
    if (store) {
        store->put("lab_title", *label);
        store->put("btn_close", *close);
    }
    return body;
}

}  // namespace varo
