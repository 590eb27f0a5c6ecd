#pragma once
// The buttons of the main screen's side columns. BaseTypeButton is an image
// button (or, without an image, an invisible 111 by 111 touch panel) with an
// optional inner sprite and an optional skeletal animation; its derived
// buttons add a label, a countdown or a badge.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/kit/buttons/BadgeLayer.h"
#include "platform/core/Subscription.h"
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

// The emblem of a purchase event and its offset from the button's centre.
struct RechargeEmblem {
    const char* name;
    float x, y;
};
// The table's row for the event (its y offset with the 30 already added);
// an event outside the table gets the emblem of 200 with no offset.
RechargeEmblem rechargeEmblemFor(int64_t eventID);

class RechargeButton : public NameLabelButton {
public:
    static constexpr int64_t kNoEvent = 200;
    static constexpr float kRaise = 30;
    static constexpr const char* kStillEmblem = "icon_recharge_emblem.png";
    static std::shared_ptr<RechargeButton> create(std::function<void()> callBack);
    const std::string& emblem() const { return record_.animationJsonName; }
    float correctX() const { return correctX_; }
    float correctY() const { return correctY_; }
    bool counting() const { return timer_.active(); }
    // Chooses the emblem again (a new purchase list) and restarts the
    // countdown.
    void refreshRecharge();

protected:
    using NameLabelButton::NameLabelButton;
    void initView() override;
    void onCleanup() override;

private:
    void chooseEmblem();
    void placeEmblem();
    void startCountdown();
    void tick();
    float correctX_ = 0, correctY_ = 0;
    plat::Sprite* still_ = nullptr;
    plat::Subscription timer_;
    plat::Subscription rechargeListener_;
};

class ActivitySetButton : public BaseTypeButton {
public:
    static constexpr const char* kImage = "total_activity_btn.png";
    static constexpr const char* kSweep = "SaoGuang_LightSweep";
    static std::shared_ptr<ActivitySetButton> create(std::function<void()> callBack);
    // Null until a running challenge first needs it.
    BadgeLayer* badge() const { return badge_.badge(); }
    void refreshBadge();

protected:
    using BaseTypeButton::BaseTypeButton;
    void initView() override;
    void onCleanup() override;

private:
    TipBadgeSlot badge_;
    plat::Subscription listener_;
};

// The alliance activeness button: its badge counts the activeness rewards
// reached and not yet claimed.
class AllianceActivityButton : public BaseTypeButton {
public:
    static constexpr const char* kImage = "icon_alliance_pay.png";
    static std::shared_ptr<AllianceActivityButton> create(std::function<void()> callBack);
    BadgeLayer* badge() const { return badge_.badge(); }
    void refreshBadge(long long count);

protected:
    using BaseTypeButton::BaseTypeButton;
    void initView() override;
    void onCleanup() override;

private:
    BadgeSlot badge_;
    plat::Subscription payListener_, pointListener_;
};

class SecretaryButton : public BaseTypeButton {
public:
    static constexpr const char* kImage = "icon_help_blue_btn.png";
    static std::shared_ptr<SecretaryButton> create(std::function<void()> callBack);

protected:
    using BaseTypeButton::BaseTypeButton;
};

}  // namespace varo
