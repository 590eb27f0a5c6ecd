#pragma once
// The image buttons of the main screen's side columns. BaseTypeButton is an
// image button (or, without an image, an invisible 111 by 111 touch panel)
// with an optional inner sprite and an optional skeletal animation; its
// derived buttons (in the features that declare them for a column) add a
// label, a countdown or a badge.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace plat {
class Armature;
class Label;
class Sprite;
}  // namespace plat

namespace varo {

class UIPushButton;

struct BaseTypeButtonRecord {
    std::string btnImage;
    std::string innerImage;
    std::function<void()> callBack;
    std::string animationJsonName;  // without ".json"
    std::string animationName;
    std::string text;  // NameLabelButton
};

class BaseTypeButton : public plat::Node {
public:
    static constexpr float kPanelSize = 111;
    static std::shared_ptr<BaseTypeButton> create(BaseTypeButtonRecord record);

    float btnWidth() const { return width_; }
    float btnHeight() const { return height_; }
    plat::Node* actionButton() const { return action_; }
    plat::Sprite* imgSpr() const { return inner_; }
    plat::Armature* armature() const { return armature_; }
    // A tap, as the touch rule would deliver it.
    void tap();

protected:
    explicit BaseTypeButton(BaseTypeButtonRecord record);
    virtual void initView();
    virtual void setAnimationJson();
    virtual void setButtonListener();
    void onCleanup() override;
    void removeAnimation();

    BaseTypeButtonRecord record_;
    plat::Node* action_ = nullptr;
    plat::Sprite* inner_ = nullptr;
    plat::Armature* armature_ = nullptr;
    float width_ = 0, height_ = 0;

    template <class T>
    static std::shared_ptr<T> made(std::shared_ptr<T> button) {
        static_cast<BaseTypeButton&>(*button).initView();
        return button;
    }
};

class NameLabelButton : public BaseTypeButton {
public:
    static constexpr float kLabelSize = 20, kLabelRaise = 24;
    static std::shared_ptr<NameLabelButton> create(BaseTypeButtonRecord record);
    void refreshLabelText(const std::string& text);
    std::string labelText() const;

protected:
    using BaseTypeButton::BaseTypeButton;
    void initView() override;
    plat::Label* label_ = nullptr;
};

}  // namespace varo
