#pragma once
// The confirm and cancel buttons of the two-button windows (SimpleWindow and
// WindowWithTwoButton): their callbacks, images and titles. A click runs the
// button's callback, when there is one, then closes the window. The default
// titles are the texts of "btn_title_sure" and "btn_title_cancel" looked up
// when the window is built, so they follow a language switch.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;
class WindowBase;

class WindowButtons {
public:
    struct Images {
        std::string normal, pressed, disabled;
    };
    struct Side {
        Images images;
        std::optional<std::string> title;  // the default text when absent
        plat::Vec2 position;
    };

    void leftBtnCallback();
    void rightBtnCallback();
    // A listener that is not set is ignored.
    void addLeftButtonListener(std::function<void()> listener);
    void addRightButtonListener(std::function<void()> listener);
    // Loads each image that is given.
    void setLeftButtonTexture(const std::optional<std::string>& normal, const std::optional<std::string>& pressed = {},
                              const std::optional<std::string>& disabled = {});
    void setRightButtonTexture(const std::optional<std::string>& normal, const std::optional<std::string>& pressed = {},
                               const std::optional<std::string>& disabled = {});
    // Nothing for absent text.
    void setLeftButtonTitleText(const std::optional<std::string>& text);
    void setRightButtonTitleText(const std::optional<std::string>& text);

    UIPushButton* leftButton() const { return btn_left_; }
    UIPushButton* rightButton() const { return btn_right_; }

protected:
    // Adds both buttons to the window's content view at z order 99,
    // anchored at their centres, each sized to stand beside the other
    // (WindowParts::sizeForPair).
    void buildButtons(WindowBase& window, const Side& left, const Side& right);

private:
    std::weak_ptr<WindowBase> window_;
    std::function<void()> lBtnCallback_;
    std::function<void()> rBtnCallback_;
    UIPushButton* btn_left_ = nullptr;
    UIPushButton* btn_right_ = nullptr;
};

}  // namespace varo
