#pragma once
// The details screen of a turret: the building details page (name, level,
// the level table) with the troop classes the turret is strong against and
// its self-repair rate in place of the description. A turret is not
// demolished, so only the more-information button shows.
//
// args: {ObjectID, PrivateID}.
#include <memory>
#include <string>
#include <vector>

#include "app/kit/building/BuildingInfoController.h"

namespace varo {

class BatteryInfoController : public BuildingInfoController {
public:
    friend plat::NodeMaker;
    static constexpr const char* kScreenName = "BatteryInfoController";
    static constexpr float kTextSize = 24, kTextWidth = 550;

    static std::shared_ptr<BatteryInfoController> create(Record record);

    // The texts of the troop types; a type without a text gives none.
    static std::vector<std::string> advantaged(const std::vector<int64_t>& troopTypes);
    const std::string& detailText() const { return detail_; }

protected:
    void initDetail() override;

private:
    BatteryInfoController() : BuildingInfoController(DetailKind::Turret) {}
    std::string detail_;
};

}  // namespace varo
