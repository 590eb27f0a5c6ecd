#include "app/views/fortress/TurretBuildRules.h"

namespace varo::turretbuild {

Gate evaluate(const Values& v) {
    Gate g;
    const bool fundMet = v.fund != 0 && v.fundCost <= v.fund;
    const bool levelMet = v.fortressLv >= kMinFortressLevel;
    // A limit that fell below the turrets already built is still a limit:
    // the count is checked with "at or above", and no limit means none.
    const bool roomLeft = v.limit != 0 && v.built < v.limit;
    g.rows.push_back({1, "icon_alliance_gold.png", fundMet, ""});
    g.rows.push_back(
        {2, "icon_building_condition.png", levelMet, levelMet ? "fortress_level_turret_1" : "fortress_level_turret"});
    g.rows.push_back({3, "icon_bulid_list.png", roomLeft, "mapBulid_count_limit"});
    g.fundButton = fundMet && levelMet && roomLeft;
    g.goldButton = levelMet && roomLeft;
    return g;
}

}  // namespace varo::turretbuild
