/*
 * Decides whether a tap on a turret donation may be sent, from the technology's record and the
 * strongest fortress, and works out how full the level bar stands.
 */
#include "app/views/fortress/TurretDonateRules.h"

#include "app/config/ltable/WorldMapLT.h"
#include "platform/core/Log.h"

namespace varo::turretdonate {

Gate gate(const std::optional<Tech>& tech, int64_t topFortressLevel) {
    Gate g;
    if (!tech) {
        plat::logWarnf("turret donation: the alliance's technology list holds no record of {}; nothing sent",
                       kTurretTech);
        g.verdict = Verdict::NoRecord;
        return g;
    }
    if (topFortressLevel == 0) {
        g.verdict = Verdict::NoFortress;
        g.tipKey = "fortress_none_occupy";
        return g;
    }
    const auto limit = static_cast<int64_t>(WorldMapLT::GetFortressTurretLimit(topFortressLevel));
    // Equality already stops it: a limit of 5 blocks a technology at level 5, while level 4 falls
    // through with the default verdict, Send.
    if (limit <= tech->lv) {
        g.verdict = Verdict::AtLimit;
        g.tipKey = "turret_max_lv";
        g.lv = topFortressLevel;
        g.turretLv = limit;
    }
    return g;
}

Bar bar(const Tech& tech, std::optional<double> upgradeCond, int64_t maxLevel) {
    // A level with nothing to gather would divide by nothing: it stands full.
    if (tech.lv >= maxLevel || !upgradeCond || *upgradeCond <= 0) return {100, "MAX"};
    // 150 gathered of 600 gives 25 and "150/600"; a fraction in the need counts in the share but
    // is cut from the text.
    return {100.0 * static_cast<double>(tech.curExp) / *upgradeCond,
            std::to_string(tech.curExp) + "/" + std::to_string(static_cast<int64_t>(*upgradeCond))};
}

}  // namespace varo::turretdonate
