#pragma once
// The game's push button: three states, a short fade flash when the finger
// goes down, and a click sent once, 0.2 s after the finger is lifted inside
// the button, and only if the button is still live then. The layout loader
// makes one for every button of the layouts it reads; factory::newButton makes
// one in code.
#include "app/widgets/UIButton.h"

namespace varo {

class UIPushButton : public UIButton {
public:
    using Ptr = std::shared_ptr<UIPushButton>;
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* PRESSED = "pressed";
    static constexpr const char* DISABLED = "disabled";
    static constexpr double kClickDelay = 0.2;
    static constexpr double kFlashHalf = 0.1;

    struct Images {
        Image normal, pressed, disabled;  // each may be empty
    };

    static Ptr create(const Images& images, Options options = {});
    // One image: the normal one.
    static Ptr create(const std::string& normal, Options options = {});

    // The state must be one of the three, else the assertion
    // "UIPushButton:setButtonImage() - invalid state <state>" fails. Setting
    // the normal image gives it to a pressed or disabled state that has none.
    UIPushButton& setButtonImage(const std::string& state, const Image& image, bool ignoreEmpty = false) override;
    void loadTextureNormal(const std::string& image);
    void loadTexturePressed(const std::string& image);
    void loadTextureDisabled(const std::string& image);
    void flashButtonImg();
    void dispatchClickEvent();
    bool onTouch_(const NodeEx::Event& event) override;

    bool isClickPending() const { return dispatchEndEvent; }
    // The pressed look held while the button is not touched (it still takes
    // taps); a disabled button shows its disabled look.
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    UIPushButton(const Images& images, Options options);

protected:
    float touchBeganX = 0, touchBeganY = 0;
    bool dispatchEndEvent = false;
    plat::Subscription clickTimer_;
    std::string shownImageState_() const override;

private:
    bool highlighted_ = false;
    void sendPress(float x, float y, bool pressed, bool inTarget);
};

}  // namespace varo
