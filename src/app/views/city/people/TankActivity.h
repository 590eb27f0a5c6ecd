#pragma once
// The event tank: a vehicle on the tank's loop that advertises the limited
// exchange shop (a speech bubble while the shop is open; a tap opens the
// shop) and carries the seasonal gift's button (the gift while it can be
// claimed; while it cools down, the countdown alternating with a greeting
// bubble). With the shop closed a tap claims the gift.
#include <optional>
#include <string>

#include "app/kit/people/CarBase.h"
#include "app/views/city/widgets/ChatPopLayer.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class OnlineButton;

class TankActivity : public CarBase {
public:
    using Ptr = std::shared_ptr<TankActivity>;
    static inline const plat::Size kTouchSize{120, 100};
    static constexpr float kTouchDrop = 30;
    static constexpr double kTick = 1;
    static constexpr int kShopHide = 20, kShopShow = 25;
    static constexpr int kIftarPolls = 30;
    static constexpr double kGreetingWait = 5, kGreetingShown = 6;
    static constexpr float kGiftRotation = -25;
    static constexpr int kGiftButtonTag = 1;
    static constexpr int kGiftSequenceTag = 7802;

    static Ptr create(std::shared_ptr<PeopleBase> people);

    void updateView(int64_t managerID);
    void createPopView(const std::string& text, bool manual);
    void addTouchLayer();
    // A swallowing layout of the size and its inner touch layer.
    std::pair<plat::ui::Layout::Ptr, plat::ui::Layout::Ptr> createTouchLayer(plat::Size size);
    void updateActivity();
    bool checkIsShopOpen() const;
    void clickCallBack();
    void updateIftarListener();
    void addIftarButton();
    void stopIftarTimer();

    ChatPopLayer* activityPop() const { return activityPop_.get(); }
    plat::Node* giftBtn() const { return giftBtn_.get(); }
    plat::Node* touchArea() const { return touch_.get(); }
    int activityIndex() const { return activityIndex_; }
    bool bubbleCycling() const { return schedulerIndex_.active(); }
    bool polling() const { return iftarActivityScheduler_.active(); }
    int iftarCount() const { return iftarCount_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    explicit TankActivity(std::shared_ptr<PeopleBase> people);
    void init();
    void onGiftReport(bool coolingDown);
    void stopBubbleCycle();

    int activityIndex_ = 0;
    ChatPopLayer::Ptr activityPop_;
    std::string changeContentStr_;
    plat::Subscription schedulerIndex_;
    plat::Node::Ptr giftBtn_;
    std::optional<bool> stateFlag_;  // none before the first report
    int iftarCount_ = 0;
    plat::Subscription iftarActivityScheduler_;
    plat::Node::Ptr touch_;
    plat::Subscription shopDataBack_;
    plat::Subscription iftarRefresh_;
};

}  // namespace varo
