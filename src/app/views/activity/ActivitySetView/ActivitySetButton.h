#pragma once
// The events button of the main screen's right top column, which opens the
// activity set; its badge counts the running limit challenge's open tasks.
#include <functional>
#include <memory>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/buttons/BaseTypeButton.h"
#include "platform/core/Subscription.h"

namespace varo {

class ActivitySetButton : public BaseTypeButton {
public:
    static constexpr const char* kImage = "total_activity_btn.png";
    static constexpr const char* kSweep = "SaoGuang_LightSweep";
    // Its room in the column, and its scale there.
    static constexpr float kColumnStep = 115, kColumnScale = 0.85f;
    static std::shared_ptr<ActivitySetButton> create(std::function<void()> callBack);
    // Null until a running challenge first needs it.
    BadgeLayer* badge() const { return badge_.badge(); }
    // Where the badge's centre stands in the button's layer: at (kBadgeX,
    // kBadgeY), or as far in as keeps the badge (kBadgeHalf from its centre
    // to its side) within a picture too small for that.
    static constexpr float kBadgeX = 106, kBadgeY = 110, kBadgeHalf = 18;
    plat::Vec2 badgePlace() const;
    void refreshBadge();

protected:
    using BaseTypeButton::BaseTypeButton;
    void initView() override;
    void onCleanup() override;

private:
    TipBadgeSlot badge_;
    plat::Subscription listener_;
};

}  // namespace varo
