#pragma once
// The build screen of one building type on one empty slot: the upgrade
// screen base in Building mode (level 1 of a new building). Each button sends
// the build with its mode and returns to the city; the normal build makes no
// queue check of its own.
//
// args: {ObjectID (the type), tag (the slot)}.
#include <cstdint>
#include <memory>

#include "app/kit/building/BuildingUpgradeBaseController.h"

namespace varo {

class BuildingBuildViewController : public BuildingUpgradeBaseController {
public:
    static constexpr const char* kScreenName = "BuildingBuildViewController";

    static std::shared_ptr<BuildingBuildViewController> create();

    void setBuildingPosition(int64_t tag) { tag_ = tag; }
    int64_t buildingPosition() const { return tag_; }

    void translateWidget() override;
    void viewDidLoad() override;
    void btnInstantCallback() override;
    void btnNormalCallback() override;
    void btnNowCallback() override;

protected:
    friend plat::NodeMaker;
    void init();
    BuildingBuildViewController() : BuildingUpgradeBaseController(BuildingUpgradeBaseEnum::Building) {}

private:
    void send(int64_t mode);
    int64_t tag_ = 0;
};

}  // namespace varo
