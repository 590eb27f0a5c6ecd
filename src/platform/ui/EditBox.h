#pragma once
// A text entry box: a nine-slice background, the text (or its placeholder in
// the placeholder colour) clipped to the box, the end of a long text in view
// while it is edited. A tap opens the keyboard, a touch anywhere outside the
// box ends the editing. The keyboard is injectable, so that tests (and the
// window system) type into the box through one interface.
#include <functional>
#include <memory>

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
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
    // Numeric takes the digits 0 to 9 only.
    enum class InputMode { Any, Numeric, Password };
    // The text keeps this far from the box's left and right edges.
    static constexpr float kPadding = 6;
    static constexpr Color kDefaultPlaceholderColor{166, 166, 166};
    using Handler = std::function<void(EditEvent, EditBox&)>;

    static Ptr create(Size size, const std::string& background = {});
    EditBox();
    std::string typeName() const override { return "EditBox"; }

    // A nine-slice image stretched to the box; empty for none.
    void setBackground(const std::string& image);
    const std::string& getBackground() const { return background_; }
    // Characters the mode refuses are left out.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // In code points; 0 means no limit.
    void setMaxLength(int n) { maxLength_ = n; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m);
    InputMode getInputMode() const { return mode_; }
    void setFontSize(float size);
    void setFontColor(Color c);
    Color getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(Color c);
    Color getPlaceholderFontColor() const { return placeholderColor_; }
    void registerEditHandler(Handler h) { handler_ = std::move(h); }
    bool isEditing() const { return editing_; }
    // What the label shows: the text (dots for a password) or the placeholder.
    const std::string& shownText() const { return label_->getString(); }
    const Label& label() const { return *label_; }
    Sprite* backgroundSprite() const { return bg_.get(); }

    // Called by keyboards.
    void beginEditing();
    void replaceText(const std::string& text);
    void endEditing(bool returnPressed);

protected:
    void onSizeChanged() override;
    void onExit() override;

private:
    void refreshLabel();
    void placeLabel();
    std::string accepted(const std::string& text) const;

    std::string text_, placeholder_, background_;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    bool editing_ = false;
    Color fontColor_;
    Color placeholderColor_ = kDefaultPlaceholderColor;
    Scale9Sprite::Ptr bg_;
    ClippingRectangleNode::Ptr clip_;
    Label::Ptr label_;
    Handler handler_;
    uint64_t outsideWatch_ = 0;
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
