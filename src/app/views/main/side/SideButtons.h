#pragma once
// The left bottom column's own button: the alliance activeness button, whose
// badge counts the activeness rewards reached and not yet claimed.
#include <functional>
#include <memory>
#include <vector>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/buttons/BaseTypeButton.h"
#include "platform/core/Subscription.h"

namespace varo {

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

}  // namespace varo
