#pragma once
// The wobbling reward button of the city's objects, the least the city
// needs of it: once a second it looks at its reward (the online-reward
// task, the seasonal gift or the month card) and shows either the time left
// (reporting true to its callback) or the reward icon, wobbling (reporting
// false). A tap on the icon claims or opens the reward.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

class OnlineButton : public plat::Node {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<OnlineButton>;
    static inline const plat::Size kSize{120, 120};
    static constexpr const char* kGiftImage = "icon_online_gift.png";
    static constexpr const char* kMonthCardImage = "icon_month_card.png";
    static constexpr double kRemoveDelay = 6;
    static constexpr int kWobbleTag = 7801;
    static constexpr float kTilt = 25;
    static constexpr float kWobbleDegrees = 15;
    static constexpr const char* kRewardArmature = "jiangli";

    struct Options {
        std::function<void(bool coolingDown)> callBack;
    };
    // `category`: ONLINE_TASK, IFTAR_GIFT or MONTH_CARD of objectCateID.
    static Ptr create(int64_t category, Options options = {});
    OnlineButton(int64_t category, Options options);

    // Stops the refresh and the wobble, hides at once, leaves 6 s later.
    void stopTimerAndRemove();
    // What a tap on the icon does.
    void onTap();

    bool coolingDown() const { return cooling_; }
    int64_t category() const { return category_; }
    plat::Sprite& image() const { return *img_; }
    plat::Label& countdown() const { return *time_; }
    plat::Node* reward() const { return reward_.get(); }

private:
    void init();
    void refresh();
    // The wait's length (0: the reward can be taken; below 0: not known
    // yet) and the seconds still to wait.
    struct Wait {
        int64_t length = 0, remaining = 0;
    };
    Wait currentWait() const;
    void startWobble();
    void stopWobble();

    int64_t category_;
    Options options_;
    bool cooling_ = false;
    plat::Subscription timer_;
    plat::Sprite::Ptr img_;
    plat::Label::Ptr time_;
    std::shared_ptr<plat::Node> reward_;
};

}  // namespace varo
