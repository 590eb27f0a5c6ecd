#include "app/widgets/UIButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/widgets/CommonLook.h"
#include "app/widgets/PlainButtons.h"
#include "app/widgets/TapOrigin.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
const plat::Size kMissingImageSize{110, 56};
// Room for the picture's rounded ends either side of a title.
constexpr float kTitleMargin = 16;
// What a button sized by its place keeps clear of its place's sides.
constexpr float kPlaceMargin = 10;
constexpr float kSmallestPlacedWidth = 60;
constexpr float kSmallestPlacedHeight = 40;

// A text the button holds centred across its middle is a caption too (a
// layout lays one on the button in place of a title): it shrinks to the
// titles' room. A cost or a time beside its icon, or a name under it, is
// none.
void fitCaptions(const UIButton& button, float room) {
    if (button.sprites().empty()) return;
    const plat::Size drawn = button.drawnButtonSize();
    const plat::Size own = button.sprites().front()->getContentSize();
    const plat::Vec2 anchor = button.getAnchorPoint();
    const plat::Vec2 middle{own.width * (0.5f - anchor.x), own.height * (0.5f - anchor.y)};
    for (const auto& child : button.getChildren()) {
        auto* text = dynamic_cast<plat::ui::LabelWidget*>(child.get());
        if (!text || std::abs(text->getAnchorPoint().x - 0.5f) > 0.01f) continue;
        const plat::Vec2 at = text->getPosition();
        if (std::abs(at.x - middle.x) > 1 || std::abs(at.y - middle.y) > drawn.height / 2) continue;
        shrinkToWidth(*text, room);
    }
}
}  // namespace

UIButton::UIButton(std::vector<plat::StateMachine::EventDef> events, std::string initialState, Options options)
    : fsm_("UIButton"),
      scale9_(options.scale9),
      flipX_(options.flipX),
      flipY_(options.flipY),
      touchInSpriteOnly_(options.touchInSprite),
      initialState_(std::move(initialState)) {
    events.push_back({"startup", {"none"}, initialState_});
    fsm_.setup(std::move(events));
    setAnchorPoint({0.5f, 0.5f});
    // The images and labels fade and tint with the button.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // The button has no size of its own: the dispatcher offers it the
    // touches inside what it shows.
    setHitTestCascade(true);
}

void UIButton::init_() {
    fsm_.onChangeState([this](const std::string& event, const std::string& from, const std::string& to) {
        onChangeState_(event, from, to);
    });
    fsm_.start("startup");
    NodeEx::setTouchEnabled(*this, true);
    NodeEx::addNodeEventListener(*this, NodeEx::EventKind::Touch,
                                 [this](const NodeEx::Event& e) { return onTouch_(e); });
    NodeEx::addNodeEventListener(*this, NodeEx::EventKind::NodeEvent, [this](const NodeEx::Event& e) {
        if (e.name == "enter") {
            updateButtonImage_();
            fitToPlace();
            // A layout's caption texts have their words by now; its titles
            // were fitted as they changed, and a screen may have set them
            // smaller since (one size across a row).
            if (titleRoom_) fitCaptions(*this, *titleRoom_);
        } else if (e.name == "cleanup")
            cleanup = true;
        return false;
    });
}

UIButton& UIButton::align(int alignment) {
    NodeEx::align(*this, alignment);
    updateButtonImage_();
    updateButtonLabel_();
    return *this;
}

UIButton& UIButton::align(int alignment, float x, float y) {
    setPosition(x, y);
    return align(alignment);
}

UIButton& UIButton::setButtonImage(const std::string& state, const Image& image, bool ignoreEmpty) {
    if (ignoreEmpty && image.empty()) return *this;
    images_[state] = image;
    if (state == fsm_.current()) updateButtonImage_();
    return *this;
}

UIButton& UIButton::setButtonLabel(const plat::Label::Ptr& label) { return setButtonLabel(getDefaultState_(), label); }

UIButton& UIButton::setButtonLabel(const std::string& state, const plat::Label::Ptr& label) {
    plat::check(label != nullptr, "UIButton:setButtonLabel() - invalid label");
    auto old = labels_.find(state);
    if (old != labels_.end() && old->second && old->second != label) old->second->removeFromParent(true);
    labels_[state] = label;
    addChild(label, LABEL_ZORDER);
    fitLabels();
    updateButtonLabel_();
    return *this;
}

plat::Label* UIButton::getButtonLabel() const { return getButtonLabel(getDefaultState_()); }

plat::Label* UIButton::getButtonLabel(const std::string& state) const {
    auto it = labels_.find(state);
    return it == labels_.end() ? nullptr : it->second.get();
}

UIButton& UIButton::setButtonLabelString(const std::string& text) {
    // A button made without a title takes one, of the size a layout's title
    // has by default: a title asked for is shown, never dropped.
    if (labels_.empty() && !text.empty()) return setButtonLabel(plat::Label::createWithSystemFont(text, "", 24));
    for (auto& [state, label] : labels_)
        if (label) label->setString(text);
    fitLabels();
    return *this;
}

UIButton& UIButton::fitButtonLabels(float width) {
    if (width <= 0) return *this;
    titleRoom_ = width;
    fitLabels();
    return *this;
}

UIButton& UIButton::fitButtonLabelsToButton() { return fitButtonLabels(drawnButtonSize().width - kTitleMargin); }

void UIButton::fitLabels() {
    if (!titleRoom_) return;
    for (auto& [state, label] : labels_) {
        if (!label) continue;
        const float w = label->getContentSize().width;
        label->setScale(w > *titleRoom_ && w > 0 ? *titleRoom_ / w : 1.f);
    }
    fitCaptions(*this, *titleRoom_);
}

void UIButton::sizeFromPlace() {
    sizesFromPlace_ = true;
    if (isRunning()) fitToPlace();
}

void UIButton::fitToPlace() {
    if (!sizesFromPlace_ || sprite_.empty()) return;
    if (!ownSize_) ownSize_ = drawnButtonSize();
    const plat::Size own = *ownSize_;
    if (own.width <= 0 || own.height <= 0) return;
    const plat::Node* place = getParent();
    while (place && place->getContentSize().width <= 0) place = place->getParent();
    if (!place) return;
    // Half the width it may take, in its own points, from its centre to the
    // nearer side of its place and of the screen.
    const plat::Vec2 centre = convertToWorldSpace(imageOffset(*sprite_.front()));
    const float worldPerPoint = convertToWorldSpace(imageOffset(*sprite_.front()) + plat::Vec2{1, 0}).x - centre.x;
    const auto placeSpace = place->worldToNodeTransform();
    const float placeX = placeSpace.apply(centre).x;
    const float placePerPoint = placeSpace.apply(centre + plat::Vec2{worldPerPoint, 0}).x - placeX;
    if (worldPerPoint <= 0 || placePerPoint <= 0) return;
    float half = (std::min(placeX, place->getContentSize().width - placeX) - kPlaceMargin) / placePerPoint;
    const float screen = plat::Director::shared().getWinSize().width;
    if (centre.x > 0 && centre.x < screen)
        half = std::min(half, (std::min(centre.x, screen - centre.x) - kPlaceMargin) / worldPerPoint);
    // A centre outside its place is a button laid there on purpose (or not
    // laid yet): it keeps its picture's size.
    if (half * 2 < kSmallestPlacedWidth) return;
    const float width = std::min(own.width, half * 2);
    // A picture taller than the room above and below its centre (the large
    // confirm picture in a 100-point row) takes that room less the margin.
    float height = own.height;
    const float worldPerPointUp = convertToWorldSpace(imageOffset(*sprite_.front()) + plat::Vec2{0, 1}).y - centre.y;
    const float placeY = placeSpace.apply(centre).y;
    const float placePerPointUp = placeSpace.apply(centre + plat::Vec2{0, worldPerPointUp}).y - placeY;
    if (worldPerPointUp > 0 && placePerPointUp > 0) {
        const float room = std::min(placeY, place->getContentSize().height - placeY);
        const float fitted = 2 * (room - kPlaceMargin) / placePerPointUp;
        if (own.height / 2 * placePerPointUp > room && fitted >= kSmallestPlacedHeight) height = fitted;
    }
    const plat::Size drawn = drawnButtonSize();
    if (width != drawn.width || height != drawn.height) applyButtonSize({width, height});
    fitButtonLabels(width - kTitleMargin);
}

UIButton& UIButton::setButtonLabelString(const std::string& state, const std::string& text) {
    if (plat::Label* l = getButtonLabel(state)) l->setString(text);
    fitLabels();
    return *this;
}

UIButton& UIButton::setTitleColor(plat::Color color) {
    for (auto& [state, label] : labels_)
        if (label) label->setTextColor(color);
    return *this;
}

UIButton& UIButton::setTitleColor(const std::string& state, plat::Color color) {
    if (plat::Label* l = getButtonLabel(state)) l->setTextColor(color);
    return *this;
}

void UIButton::setTitleFontSize(float size) {
    for (auto& [state, label] : labels_)
        if (label) label->setSystemFontSize(size);
    fitLabels();
}

void UIButton::setButtonLabelOffset(float x, float y) {
    labelOffset_ = {x, y};
    updateButtonLabel_();
}

void UIButton::setButtonLabelAlignment(int alignment) {
    labelAlign_ = alignment;
    updateButtonLabel_();
}

UIButton& UIButton::setButtonSize(float width, float height) {
    sizesFromPlace_ = false;
    applyButtonSize({width, height});
    // Its titles keep to the size it was given, whoever gave it (a layout,
    // a screen): a longer caption in another language ran past the button.
    return fitButtonLabels(width - kTitleMargin);
}

void UIButton::applyButtonSize(plat::Size size) {
    const float width = size.width, height = size.height;
    scale9Size_ = size;
    for (auto& s : sprite_) {
        if (auto* s9 = dynamic_cast<plat::Scale9Sprite*>(s.get())) {
            s9->setPreferredSize(*scale9Size_);
            continue;
        }
        // The scale that shows the sprite at the size, whatever it had:
        // sizing a button twice, or again after its picture changed, keeps
        // it at that size.
        const plat::Size natural = s->getContentSize();
        if (natural.width <= 0 || natural.height <= 0) continue;
        s->setScaleX(width / natural.width);
        s->setScaleY(height / natural.height);
        initScaleX = s->getScaleX();
        initScaleY = s->getScaleY();
    }
    updateButtonImage_();
    updateButtonLabel_();
}

plat::Size UIButton::getButtonSize() const {
    if (!sprite_.empty()) return sprite_.front()->getContentSize();
    return getContentSize();
}

plat::Size UIButton::drawnButtonSize() const {
    plat::Size drawn;
    for (const auto& s : sprite_) {
        const plat::Size own = s->getContentSize();
        drawn.width = std::max(drawn.width, own.width * s->getScaleX());
        drawn.height = std::max(drawn.height, own.height * s->getScaleY());
    }
    return sprite_.empty() ? getContentSize() : drawn;
}

UIButton& UIButton::setButtonEnabled(bool enabled) {
    NodeEx::setTouchEnabled(*this, enabled);
    const char* event = enabled ? "enable" : "disable";
    if (fsm_.canDoEvent(event)) {
        fsm_.doEvent(event);
        ButtonEvent e;
        e.name = STATE_CHANGED_EVENT;
        e.state = fsm_.current();
        dispatchButtonEvent(e);
    }
    return *this;
}

bool UIButton::isButtonEnabled() const { return fsm_.canDoEvent("disable"); }

UIButton::ListenerHandle UIButton::addListener(const std::string& event, Listener listener) {
    auto& list = listeners_[event];
    if (!list) list = std::make_unique<Listeners>();
    // The registration lives as long as the button's list: a button keeps
    // its listeners through a cleanup, for a click that comes after it.
    list->add(++lastListener_, std::move(listener)).detach();
    return std::to_string(lastListener_);
}

UIButton::Listeners* UIButton::listenersOf(const std::string& event) {
    auto it = listeners_.find(event);
    return it == listeners_.end() ? nullptr : it->second.get();
}

UIButton::ListenerHandle UIButton::addButtonClickedEventListener(Listener l) {
    return addListener(CLICKED_EVENT, std::move(l));
}
UIButton::ListenerHandle UIButton::addButtonPressedEventListener(Listener l) {
    return addListener(PRESSED_EVENT, std::move(l));
}
UIButton::ListenerHandle UIButton::addButtonReleaseEventListener(Listener l) {
    return addListener(RELEASE_EVENT, std::move(l));
}
UIButton::ListenerHandle UIButton::addButtonStateChangedEventListener(Listener l) {
    return addListener(STATE_CHANGED_EVENT, std::move(l));
}
UIButton& UIButton::onButtonClicked(Listener l) {
    addButtonClickedEventListener(std::move(l));
    return *this;
}
UIButton& UIButton::onButtonPressed(Listener l) {
    addButtonPressedEventListener(std::move(l));
    return *this;
}
UIButton& UIButton::onButtonRelease(Listener l) {
    addButtonReleaseEventListener(std::move(l));
    return *this;
}
UIButton& UIButton::onButtonStateChanged(Listener l) {
    addButtonStateChangedEventListener(std::move(l));
    return *this;
}

void UIButton::removeButtonEventListener(const ListenerHandle& handle) {
    const uint64_t id = std::strtoull(handle.c_str(), nullptr, 10);
    for (auto& [event, list] : listeners_)
        if (list->remove(id)) return;
}

size_t UIButton::buttonListenerCount(const std::string& event) const {
    auto it = listeners_.find(event);
    return it == listeners_.end() ? 0 : it->second->size();
}

void UIButton::dispatchButtonEvent(ButtonEvent& event) {
    event.target = this;
    // A listener may remove the button: it lives until the dispatch ends.
    auto keep = weak_from_this().lock();
    Listeners* list = listenersOf(event.name);
    if (!list) return;
    std::optional<taporigin::Scope> origin;
    if (event.name == CLICKED_EVENT) origin.emplace(*this);
    list->dispatch([&](Listeners::Entry& e) {
        if (e.fn) e.fn(event);
        return !event.stopped;
    });
}

bool UIButton::checkTouchInSprite_(float x, float y) const {
    if (touchInSpriteOnly_) return !sprite_.empty() && sprite_.front()->getCascadeBoundingBox().containsPoint({x, y});
    return getCascadeBoundingBox().containsPoint({x, y});
}

void UIButton::setPressImageScale(float factor) {
    if (!enableScale) return;
    for (auto& s : sprite_) s->runAction(plat::ScaleTo::create(0.05, factor * initScaleX, factor * initScaleY));
}

void UIButton::setButtonGray(const std::map<std::string, bool>& states) {
    for (const auto& [state, gray] : states) grayImages_[state] = gray;
    currentImage_.reset();
    updateButtonImage_();
}

bool UIButton::onTouch_(const NodeEx::Event&) {
    plat::logError("UIButton:onTouch_() - must override in inherited class");
    return false;
}

void UIButton::onChangeState_(const std::string&, const std::string&, const std::string&) {
    if (!isRunning()) return;  // refreshed when the button enters the stage
    updateButtonImage_();
    updateButtonLabel_();
}

std::string UIButton::stateOrDefault(const std::string& state, bool hasOwn) const {
    return hasOwn ? state : getDefaultState_();
}

plat::Vec2 UIButton::imageOffset(const plat::Sprite& sprite) const {
    const plat::Size s = sprite.getContentSize();
    const plat::Vec2 a = getAnchorPoint();
    return {s.width * (0.5f - a.x), s.height * (0.5f - a.y)};
}

void UIButton::updateButtonImage_() {
    const std::string state = shownImageState_();
    auto own = images_.find(state);
    const bool hasOwn = own != images_.end() && !own->second.empty();
    auto found = images_.find(stateOrDefault(state, hasOwn));
    if (found == images_.end() || found->second.empty()) return;  // the shown sprites stay
    const Image& image = found->second;

    if (!currentImage_ || *currentImage_ != image) {
        for (auto& s : sprite_) s->removeFromParent(true);
        sprite_.clear();
        auto gray = grayImages_.find(state);
        const bool grey = gray != grayImages_.end() && gray->second;
        auto make = [&](const std::string& name, bool single) -> plat::Sprite::Ptr {
            // A plain button's picture is drawn by its thirds at the size
            // the button shows, so its corners and rim keep their size in
            // a small box and a large one; with no size given, at the size
            // that picture had.
            const look::PlainButtonPicture* plain = scale9_ ? nullptr : look::plainButtonPicture(name);
            if (scale9_ || plain) {
                auto s9 = plat::Scale9Sprite::create(name, {}, scale9Size_.value_or(plat::Size{}));
                if (!scale9Size_) scale9Size_ = plain ? plat::Size{plain->width, plain->height} : s9->getNaturalSize();
                s9->setPreferredSize(*scale9Size_);
                if (plain && single && grey) s9->setGray(true);
                return s9;
            }
            auto s = plat::Sprite::create(name);
            // A missing image has no size to show: its placeholder takes a
            // button's usual size, so the button can still be seen and hit.
            if (s->isPlaceholder() && s->getContentSize().width <= 0) s->setContentSize(kMissingImageSize);
            // A button given a size keeps it whatever picture it shows
            // later (pressed, disabled, one a screen sets): a picture drawn
            // at another size would grow or shrink the button in its row.
            if (const plat::Size own = s->getContentSize(); scale9Size_ && !own.empty()) {
                s->setScaleX(scale9Size_->width / own.width);
                s->setScaleY(scale9Size_->height / own.height);
                initScaleX = s->getScaleX();
                initScaleY = s->getScaleY();
            }
            if (single && grey) s->setGray(true);
            return s;
        };
        for (const auto& name : image) {
            auto s = make(name, image.size() == 1);
            s->setFlippedX(flipX_ != look::turnedForReading(name));
            s->setFlippedY(flipY_);
            addChild(s, IMAGE_ZORDER);
            sprite_.push_back(s);
        }
        currentImage_ = image;
    }
    for (auto& s : sprite_) {
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(imageOffset(*s));
    }
}

void UIButton::updateButtonLabel_() {
    const std::string& state = fsm_.current();
    const bool hasOwn = labels_.count(state) && labels_.at(state);
    const std::string chosen = stateOrDefault(state, hasOwn);
    plat::Vec2 at = labelOffset_;
    if (!sprite_.empty()) at = at + imageOffset(*sprite_.front());
    for (auto& [s, label] : labels_) {
        if (!label) continue;
        label->setVisible(s == chosen);
        NodeEx::align(*label, labelAlign_, at.x, at.y);
    }
}

}  // namespace varo
