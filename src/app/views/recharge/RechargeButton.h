#pragma once
// The recharge button of the main screen's right top column: the emblem of
// the running purchase event and its countdown. The recharge feature
// declares it for the column.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/kit/buttons/BaseTypeButton.h"
#include "platform/core/Subscription.h"

namespace plat {
class Sprite;
}  // namespace plat

namespace varo {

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
    // Its room in the column: the events button's top stands 100 below its own.
    static constexpr float kColumnStep = 100;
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

}  // namespace varo
