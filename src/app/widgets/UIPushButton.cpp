/*
 * Turns the phases of a touch into state machine events, listener events and one delayed click. A
 * touch that begins on the button presses it, crossing its edge releases it or presses it again,
 * and lifting the finger inside it starts a timer that ends in dispatchClickEvent. The machine
 * decides what is allowed, so a disabled button refuses the touch at its start. Highlighting
 * changes the picture shown and leaves the state alone.
 */
#include "app/widgets/UIPushButton.h"

#include "platform/core/Assert.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"

namespace varo {

namespace {
std::vector<plat::StateMachine::EventDef> pushButtonEvents() {
    using P = UIPushButton;
    return {{"disable", {P::NORMAL, P::PRESSED}, P::DISABLED},
            {"enable", {P::DISABLED}, P::NORMAL},
            {"press", {P::NORMAL}, P::PRESSED},
            {"release", {P::PRESSED}, P::NORMAL}};
}
}  // namespace

UIPushButton::Ptr UIPushButton::create(const Images& images, Options options) {
    return std::make_shared<UIPushButton>(images, options);
}

UIPushButton::Ptr UIPushButton::create(const std::string& normal, Options options) {
    Images images;
    if (!normal.empty()) images.normal = {normal};
    return create(images, options);
}

UIPushButton::UIPushButton(const Images& images, Options options) : UIButton(pushButtonEvents(), NORMAL, options) {
    init_();
    // The order matters: the normal image goes first and fills the two empty states, then the
    // pressed and disabled images replace those copies. An empty one is ignored, so a button made
    // with just "a" has "a" for all three states.
    setButtonImage(NORMAL, images.normal, true);
    setButtonImage(PRESSED, images.pressed, true);
    setButtonImage(DISABLED, images.disabled, true);
}

UIPushButton& UIPushButton::setButtonImage(const std::string& state, const Image& image, bool ignoreEmpty) {
    plat::check(state == NORMAL || state == PRESSED || state == DISABLED,
                "UIPushButton:setButtonImage() - invalid state {}", state);
    UIButton::setButtonImage(state, image, ignoreEmpty);
    if (state == NORMAL && !(ignoreEmpty && image.empty())) {
        // Only an empty state is filled, so a later normal image does not replace a copy made from
        // an earlier one.
        if (images_[PRESSED].empty()) images_[PRESSED] = image;
        if (images_[DISABLED].empty()) images_[DISABLED] = image;
    }
    return *this;
}

void UIPushButton::loadTextureNormal(const std::string& image) {
    setButtonImage(NORMAL, image.empty() ? Image{} : Image{image}, true);
}
void UIPushButton::loadTexturePressed(const std::string& image) {
    setButtonImage(PRESSED, image.empty() ? Image{} : Image{image}, true);
}
void UIPushButton::loadTextureDisabled(const std::string& image) {
    setButtonImage(DISABLED, image.empty() ? Image{} : Image{image}, true);
}

void UIPushButton::flashButtonImg() {
    if (sprite_.empty()) return;
    sprite_.front()->runAction(
        plat::Sequence::create({plat::FadeTo::create(kFlashHalf, 0), plat::FadeTo::create(kFlashHalf, 255)}));
}

void UIPushButton::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    updateButtonImage_();
}

std::string UIPushButton::shownImageState_() const {
    const std::string& state = getState();
    return highlighted_ && state == NORMAL ? std::string(PRESSED) : state;
}

void UIPushButton::sendPress(float x, float y, bool pressed, bool inTarget) {
    fsm_.doEvent(pressed ? "press" : "release");
    ButtonEvent e;
    e.name = pressed ? PRESSED_EVENT : RELEASE_EVENT;
    e.x = x;
    e.y = y;
    e.touchInTarget = inTarget;
    dispatchButtonEvent(e);
}

bool UIPushButton::onTouch_(const NodeEx::Event& event) {
    const float x = event.x(), y = event.y();
    if (event.name == "began") {
        touchBeganX = x;
        touchBeganY = y;
        if (!checkTouchInSprite_(x, y) || !fsm_.canDoEvent("press")) return false;
        sendPress(x, y, true, true);
        flashButtonImg();
        cleanup = false;  // live again
        return true;
    }
    // Both points are tested against where the button is now. If a list scrolls it away from the
    // start point, the touch counts as outside even when the finger is over it.
    const bool inTarget = checkTouchInSprite_(touchBeganX, touchBeganY) && checkTouchInSprite_(x, y);
    if (event.name == "moved") {
        // The machine's checks let one event through per crossing: a finger moving about inside a
        // pressed button sends nothing more.
        if (inTarget && fsm_.canDoEvent("press"))
            sendPress(x, y, true, true);
        else if (!inTarget && fsm_.canDoEvent("release"))
            sendPress(x, y, false, false);
        return true;
    }
    if (fsm_.canDoEvent("release")) sendPress(x, y, false, inTarget);
    // While a click is pending a further tap starts no second timer: taps ending at 0 s and 0.1 s
    // give one click, at 0.2 s.
    if (event.name == "ended" && inTarget && !dispatchEndEvent) {
        dispatchEndEvent = true;
        // On the global scheduler: the click does not depend on the node
        // still being on stage, which is why it looks at the cleanup mark.
        clickTimer_ = plat::sharedScheduler().performWithDelay(plat::weakly(this, &UIPushButton::dispatchClickEvent),
                                                               kClickDelay);
    }
    return true;
}

void UIPushButton::dispatchClickEvent() {
    // The mark goes in either case, so that a button shown again clicks
    // again.
    dispatchEndEvent = false;
    if (cleanup) return;
    // The click carries the middle of the button's size rather than the finger's position: 200 x
    // 80 gives (100, 40).
    const plat::Size s = getButtonSize();
    ButtonEvent e;
    e.name = CLICKED_EVENT;
    e.x = s.width / 2;
    e.y = s.height / 2;
    e.touchInTarget = true;
    dispatchButtonEvent(e);
}

}  // namespace varo
