/*
 * Keeps the entered text apart from the label that shows it: text from code or a keyboard is
 * filtered by accepted, stored in text_, turned into the label's string by refreshLabel and
 * positioned by placeLabel. A click begins an editing session with the current keyboard, which
 * types through replaceText and finishes through endEditing. The editing_ flag guards both ends,
 * so a repeated begin or end does nothing.
 */
#include "platform/ui/EditBox.h"

#include <utility>

#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Utf8.h"

namespace plat::ui {

namespace {
std::shared_ptr<KeyboardInput>& currentKeyboard() {
    static std::shared_ptr<KeyboardInput> k = std::make_shared<ScriptedKeyboard>();
    return k;
}
}  // namespace

KeyboardInput& keyboardInput() { return *currentKeyboard(); }
void setKeyboardInput(std::shared_ptr<KeyboardInput> k) {
    // Null brings back a fresh scripted keyboard, so keyboardInput always has an object to refer
    // to.
    currentKeyboard() = k ? std::move(k) : std::make_shared<ScriptedKeyboard>();
}

EditBox::Ptr EditBox::create(Size size, const std::string& background) {
    auto b = std::make_shared<EditBox>();
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize(size);
    b->setBackground(background);
    return b;
}

EditBox::EditBox() {
    setTouchEnabled(true);
    clip_ = ClippingRectangleNode::create({});
    clip_->setCascadeOpacityEnabled(true);
    clip_->setCascadeColorEnabled(true);
    addPart(clip_, 0);
    label_ = Label::createWithSystemFont("", "", 24);
    // Anchored at the left edge and half height, so the x set in placeLabel is where the text
    // starts.
    label_->setAnchorPoint({0, 0.5f});
    clip_->addChild(label_);
    addClickEventListener([](Widget& w) { static_cast<EditBox&>(w).beginEditing(); });
}

void EditBox::setBackground(const std::string& image) {
    background_ = image;
    removePart(bg_);
    bg_ = nullptr;
    if (image.empty()) return;
    bg_ = Scale9Sprite::create(image, {}, getContentSize());
    addPart(bg_, -1);
    fitImageToBox(*bg_, getContentSize());
}

void EditBox::onSizeChanged() {
    if (bg_) fitImageToBox(*bg_, getContentSize());
    placeLabel();
}

std::string EditBox::accepted(const std::string& text) const {
    std::u32string cps = utf8ToCodePoints(text);
    // Filtering comes before the length cut, so refused characters use up no room: "a1b2c3" in
    // Numeric mode with a limit of 2 gives "12". Working in code points keeps the cut from
    // splitting a multi-byte character.
    if (mode_ == InputMode::Numeric) std::erase_if(cps, [](char32_t c) { return c < U'0' || c > U'9'; });
    if (maxLength_ > 0 && cps.size() > size_t(maxLength_)) cps.resize(size_t(maxLength_));
    return codePointsToUtf8(cps);
}

void EditBox::setText(const std::string& text) {
    text_ = accepted(text);
    refreshLabel();
}

void EditBox::setInputMode(InputMode m) {
    mode_ = m;
    // Runs the held text through the new mode's filter: "12ab" becomes "12" on a change to
    // Numeric, and changing back does not restore the letters.
    setText(text_);
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setFontSize(float size) {
    label_->setSystemFontSize(size);
    placeLabel();
}

void EditBox::setFontColor(Color c) {
    fontColor_ = c;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(Color c) {
    placeholderColor_ = c;
    refreshLabel();
}

void EditBox::refreshLabel() {
    if (text_.empty()) {
        label_->setString(placeholder_);
    } else if (mode_ == InputMode::Password) {
        // One star for each code point, not each byte, so an accented letter of two bytes shows as
        // one.
        label_->setString(std::string(utf8ToCodePoints(text_).size(), '*'));
    } else {
        label_->setString(text_);
    }
    label_->setTextColor(text_.empty() ? placeholderColor_ : fontColor_);
    placeLabel();
}

void EditBox::placeLabel() {
    const Size box = getContentSize();
    // A box narrower than both paddings gets a width of zero, not a negative one.
    const float inner = std::max(0.0f, box.width - 2 * kPadding);
    clip_->setClippingRegion(Rect(kPadding, 0, inner, box.height));
    // A text longer than the box shows its start, or its end while it is
    // typed; the rest is clipped at the box's padding.
    const float overflow = label_->getContentSize().width - inner;
    // For a box 100 wide, inner is 88; a text 120 wide overflows by 32, so while edited it starts
    // at 6 - 32 = -26 and ends at 94, just inside the right padding.
    const float x = editing_ && overflow > 0 ? kPadding - overflow : kPadding;
    label_->setPosition(x, box.height / 2);
}

void EditBox::beginEditing() {
    if (editing_) return;
    editing_ = true;
    // editing_ is already set, so a long text moves to show its end.
    placeLabel();
    outsideWatch_ = Director::shared().touchDispatcher().observeBegan(weakly(this, [](EditBox& self, const Touch& t) {
        if (!touchReaches(self, t.location)) self.endEditing(false);
    }));
    if (handler_) handler_(EditEvent::Began, *this);
    keyboardInput().open(*this);
}

void EditBox::replaceText(const std::string& text) {
    setText(text);
    // Sent even when the filter left the text as it was; a plain setText from code sends no event.
    if (handler_) handler_(EditEvent::Changed, *this);
}

void EditBox::endEditing(bool returnPressed) {
    if (!editing_) return;
    // Cleared before anything is called, so a keyboard or handler that calls endEditing again from
    // here returns at once.
    editing_ = false;
    Director::shared().touchDispatcher().removeObserver(std::exchange(outsideWatch_, 0));
    placeLabel();
    keyboardInput().close(*this);
    if (handler_) handler_(EditEvent::Ended, *this);
    // Return comes after Ended. The handler is tested again because the Ended call may have
    // removed it.
    if (returnPressed && handler_) handler_(EditEvent::Return, *this);
}

void EditBox::onExit() {
    // A box that leaves the screen is no longer edited.
    endEditing(false);
}

void ScriptedKeyboard::open(EditBox& box) { active_ = box.weak_from_this(); }

void ScriptedKeyboard::close(EditBox& box) {
    // A box closing late must not drop another one that has opened the keyboard since.
    if (activeBox() == &box) active_.reset();
}

// Null once the box is destroyed. The cast holds because open, the only place that sets active_,
// takes an EditBox.
EditBox* ScriptedKeyboard::activeBox() const { return static_cast<EditBox*>(active_.lock().get()); }

bool ScriptedKeyboard::type(const std::string& text) {
    EditBox* box = activeBox();
    if (!box) return false;
    box->replaceText(box->getText() + text);
    return true;
}

bool ScriptedKeyboard::backspace() {
    EditBox* box = activeBox();
    if (!box) return false;
    std::u32string cps = utf8ToCodePoints(box->getText());
    // Removes a whole code point. With an empty text nothing is removed, but the handler still
    // gets Changed and the result is true.
    if (!cps.empty()) cps.pop_back();
    box->replaceText(codePointsToUtf8(cps));
    return true;
}

bool ScriptedKeyboard::pressReturn() {
    EditBox* box = activeBox();
    if (!box) return false;
    box->endEditing(true);
    return true;
}

bool ScriptedKeyboard::dismiss() {
    EditBox* box = activeBox();
    if (!box) return false;
    box->endEditing(false);
    return true;
}

}  // namespace plat::ui
