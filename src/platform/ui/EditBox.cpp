#include "platform/ui/EditBox.h"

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
    currentKeyboard() = k ? std::move(k) : std::make_shared<ScriptedKeyboard>();
}

EditBox::Ptr EditBox::create(Size size, const std::string&) {
    auto b = std::make_shared<EditBox>();
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize(size);
    return b;
}

EditBox::EditBox() {
    setTouchEnabled(true);
    label_ = Label::createWithSystemFont("", "", 24);
    label_->setAnchorPoint({0, 0.5f});
    addChild(label_);
    addClickEventListener([](Widget& w) { static_cast<EditBox&>(w).beginEditing(); });
}

void EditBox::setText(const std::string& text) {
    std::u32string cps = utf8ToCodePoints(text);
    if (maxLength_ > 0 && cps.size() > size_t(maxLength_)) cps.resize(maxLength_);
    text_ = codePointsToUtf8(cps);
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setFontSize(float size) { label_->setSystemFontSize(size); }

void EditBox::refreshLabel() {
    if (text_.empty()) {
        label_->setString(placeholder_);
    } else if (mode_ == InputMode::Password) {
        label_->setString(std::string(utf8ToCodePoints(text_).size(), '*'));
    } else {
        label_->setString(text_);
    }
    label_->setPosition(0, getContentSize().height / 2);
}

void EditBox::beginEditing() {
    if (editing_) return;
    editing_ = true;
    if (handler_) handler_(EditEvent::Began, *this);
    keyboardInput().open(*this);
}

void EditBox::replaceText(const std::string& text) {
    setText(text);
    if (handler_) handler_(EditEvent::Changed, *this);
}

void EditBox::endEditing(bool returnPressed) {
    if (!editing_) return;
    editing_ = false;
    keyboardInput().close(*this);
    if (handler_) handler_(EditEvent::Ended, *this);
    if (returnPressed && handler_) handler_(EditEvent::Return, *this);
}

void ScriptedKeyboard::open(EditBox& box) { active_ = box.weak_from_this(); }

void ScriptedKeyboard::close(EditBox& box) {
    if (activeBox() == &box) active_.reset();
}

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
