#pragma once
// The sharing screen: a share tab and a reward tab under the title bar. It
// asks the web service for the invite data each time it opens and shows the
// tab it was opened on once that data has arrived; until then only the tab
// bar shows. A tab is made the first time it is chosen.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class TabBarTwoBtnLayer;
class FBSharedView;
class FBRewardView;

class FBSharedController : public SimpleControllerBase {
public:
    enum class Enum_Tab { SHARED = 1, REWARD = 2 };
    static constexpr float kTopHeight = 105;

    static std::shared_ptr<FBSharedController> create(Enum_Tab tab = Enum_Tab::SHARED);

    TabBarTwoBtnLayer* tabBar() const { return bar_; }
    FBSharedView* sharedView() const { return shared_; }
    FBRewardView* rewardView() const { return reward_; }
    // What a tab tap does: tag 1 the share tab, tag 2 the reward tab.
    void showTab(int tag);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    FBSharedController() = default;
    void init(Enum_Tab tab);
    void onData();

    Enum_Tab initTab_ = Enum_Tab::SHARED;
    TabBarTwoBtnLayer* bar_ = nullptr;
    FBSharedView* shared_ = nullptr;
    FBRewardView* reward_ = nullptr;
    float viewHeight_ = 0;
    plat::Subscription dataHandle_;
};

}  // namespace varo
