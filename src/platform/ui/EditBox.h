#pragma once
// A text entry box. A tap opens the keyboard; the keyboard is injectable, so
// that tests (and, later, the window system) type into the box through one
// interface.
#include <functional>
#include <memory>

#include "platform/engine/Label.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class EditBox;

class KeyboardInput {
public:
    virtual ~KeyboardInput() = default;
    virtual void open(EditBox& box) = 0;
    virtual void close(EditBox& box) = 0;
};

// The keyboard in use; the default one only remembers the box being edited
// and types what it is told (ScriptedKeyboard).
KeyboardInput& keyboardInput();
void setKeyboardInput(std::shared_ptr<KeyboardInput> keyboard);

class EditBox : public Widget {
public:
    using Ptr = std::shared_ptr<EditBox>;
    enum class EditEvent { Began, Changed, Ended, Return };
    enum class InputMode { Any, Numeric, Password };
    using Handler = std::function<void(EditEvent, EditBox&)>;

    static Ptr create(Size size, const std::string& background = {});
    EditBox();
    std::string typeName() const override { return "EditBox"; }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // In code points; 0 means no limit.
    void setMaxLength(int n) { maxLength_ = n; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { mode_ = m; }
    InputMode getInputMode() const { return mode_; }
    void setFontSize(float size);
    void setFontColor(Color4B c) { label_->setTextColor(c); }
    void registerEditHandler(Handler h) { handler_ = std::move(h); }
    bool isEditing() const { return editing_; }
    // What the label shows: the text (dots for a password) or the placeholder.
    const std::string& shownText() const { return label_->getString(); }

    // Called by keyboards.
    void beginEditing();
    void replaceText(const std::string& text);
    void endEditing(bool returnPressed);

private:
    void refreshLabel();
    std::string text_, placeholder_;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    bool editing_ = false;
    Label::Ptr label_;
    Handler handler_;
};

// Types into the box that asked for the keyboard.
class ScriptedKeyboard : public KeyboardInput {
public:
    void open(EditBox& box) override;
    void close(EditBox& box) override;
    EditBox* activeBox() const;
    // Appends to the active box's text.
    bool type(const std::string& text);
    bool backspace();
    bool pressReturn();
    bool dismiss();

private:
    std::weak_ptr<plat::Node> active_;
};

}  // namespace plat::ui
