#pragma once
// What a tap on a turret-technology donation does and how its level bar
// stands, from the values the donation window reads when it draws. No
// widgets, so the window and its tests share one answer.
#include <cstdint>
#include <optional>
#include <string>

namespace varo::turretdonate {

inline constexpr int64_t kTurretTech = 59010;

// The turret technology as the alliance's technology list holds it.
struct Tech {
    int64_t lv = 0;
    int64_t curExp = 0;
};

enum class Verdict { NoRecord, NoFortress, AtLimit, Send };
struct Gate {
    Verdict verdict = Verdict::Send;
    std::string tipKey;    // the tip shown instead of sending ("" for none)
    int64_t lv = 0;        // "turret_max_lv": the highest fortress level
    int64_t turretLv = 0;  // and the turret level it allows
};
// In this order: no record of the technology sends nothing (logged); no
// fortress held tells "fortress_none_occupy"; a limit of the strongest
// fortress not above the technology's level tells "turret_max_lv".
Gate gate(const std::optional<Tech>& tech, int64_t topFortressLevel);

// The level bar: "cur/need" at its share, full with "MAX" at the top turret
// level or where the level has no experience to gather (no row, or 0).
struct Bar {
    double percent = 0;
    std::string text;
};
Bar bar(const Tech& tech, std::optional<double> upgradeCond, int64_t maxLevel);

}  // namespace varo::turretdonate
