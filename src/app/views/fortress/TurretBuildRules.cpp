#include "app/views/fortress/TurretBuildRules.h"

namespace varo::turretbuild {

Gate evaluate(const Values& v) {
    Gate g;
    const bool fundMet = v.fund != 0 && v.fundCost <= v.fund;
    const bool levelMet = v.fortressLv >= kMinFortressLevel;
    const bool roomLeft = v.limit != 0 && v.built < v.limit;
    g.rows.push_back({1, "icon_alliance_gold.png", fundMet, ""});
    g.rows.push_back(
        {2, "icon_building_condition.png", levelMet, levelMet ? "fortress_level_turret_1" : "fortress_level_turret"});
    g.rows.push_back({3, "icon_bulid_list.png", roomLeft, "mapBulid_count_limit"});
    // The buttons close only at the limit itself: a count above a limit that
    // fell after building is left for the server to answer.
    const bool atLimit = v.built == v.limit;
    g.fundButton = fundMet && levelMet && v.limit != 0 && !atLimit;
    g.goldButton = levelMet && !atLimit;
    return g;
}

}  // namespace varo::turretbuild
