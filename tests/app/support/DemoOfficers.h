#pragma once
// The demo account's officers and what their learned skills add, so that a
// test of a resource screen and one of the profile take their figures from
// the one record the demo server sends.
#include <cstdint>
#include <string>

namespace testutil {

// The demo account's aedile.
inline constexpr int64_t kDemoAedile = 10001;

// The demo city's production bonuses besides the aedile's skills (its
// boosts, the officers' gear and talents), as fractions.
inline constexpr double kDemoFoodBonusBesidesSkills = 0.19;
inline constexpr double kDemoWoodBonusBesidesSkills = 0.06;
inline constexpr double kDemoStoneBonusBesidesSkills = 0.09;
inline constexpr double kDemoSilverBonusBesidesSkills = 0.06;

// What an officer's learned skills add to a bonus property: each skill's
// bonus at its level in the skill table, from the officer's record in the
// demo account's store house. The aedile's raise the resource screens'
// output, and the profile's economy table shows them.
double demoSkillBonus(int64_t officer, int64_t property);
inline double demoAedileSkillBonus(int64_t property) { return demoSkillBonus(kDemoAedile, property); }
// An hourly output of `base` raised by the fraction `bonus`, as the
// resource screens write it (floored).
std::string raisedOutput(double base, double bonus);
// A bonus fraction as the profile's tables write it ("30%").
std::string bonusPercent(double bonus);

}  // namespace testutil
