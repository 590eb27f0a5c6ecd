#pragma once
// The research level screen of one technology: the upgrade screen base in
// Technology mode with its three ways to research (resources and time,
// gold at once, gold that also buys what is short). It leaves at once after
// a request; the institute and the tree show the outcome. The buttons and
// prices follow every goods its conditions name and the gold, and the gold
// buttons hold while a research request awaits its answer.
//
// args: {ObjectID, PrivateID} of the technology.
#include <memory>

#include "app/kit/building/BuildingUpgradeBaseController.h"
#include "platform/core/Subscription.h"

namespace varo {

class TechnologyUpgradeViewController : public BuildingUpgradeBaseController {
public:
    static constexpr const char* kBackdrop = "bg_research_technology.png";
    static std::shared_ptr<TechnologyUpgradeViewController> create();

    void translateWidget() override;
    void viewDidLoad() override;
    void refreshUpgradeBtn() override;
    void btnInstantCallback() override;
    void btnNormalCallback() override;
    void btnNowCallback() override;
    void openMoreInfo();

    // The goods whose changes refresh the screen, in order.
    const std::vector<int64_t>& watchedGoods() const { return watched_; }

protected:
    friend plat::NodeMaker;
    void init();
    TechnologyUpgradeViewController() : BuildingUpgradeBaseController(BuildingUpgradeBaseEnum::Technology) {}
    void onCleanup() override;

private:
    void send(int64_t mode);
    void watchGoods();

    std::vector<int64_t> watched_;
    plat::Subscriptions goods_;
    plat::Subscription answers_;
};

}  // namespace varo
