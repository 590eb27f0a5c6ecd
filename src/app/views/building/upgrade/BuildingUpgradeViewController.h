#pragma once
// The full upgrade screen of one building, opened from its home screen: the
// upgrade screen base in Upgrade mode with its three requests. After a
// request it goes back to the home screen when the level after next is
// within reach (its prerequisites met), else to the city. The normal
// upgrade obeys the build queue rule: with one build running and no extra
// queue, the extra queue is offered instead.
//
// args: {ObjectID, PrivateID}.
#include <memory>

#include "app/kit/building/BuildingUpgradeBaseController.h"

namespace varo {

class BuildingUpgradeViewController : public BuildingUpgradeBaseController {
public:
    static constexpr const char* kScreenName = "BuildingUpgradeViewController";

    static std::shared_ptr<BuildingUpgradeViewController> create();

    void translateWidget() override;
    void viewDidLoad() override;
    void btnInstantCallback() override;
    void btnNormalCallback() override;
    void btnNowCallback() override;

    // The way back after a request.
    void upgradeJumpTo();
    // The queue offer of the normal button.
    void upgradeJumpTo2();

protected:
    friend plat::NodeMaker;
    void init();
    BuildingUpgradeViewController() : BuildingUpgradeBaseController(BuildingUpgradeBaseEnum::Upgrade) {}

private:
    void send(int64_t mode);
    void leave();
};

}  // namespace varo
