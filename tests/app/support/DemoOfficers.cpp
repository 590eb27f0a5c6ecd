/*
 * Works out bonus figures from the demo account's own record and the skill table, and writes
 * outputs and percentages as text for tests to compare with the screens.
 */
#include "app/support/DemoOfficers.h"

#include <cmath>

#include "app/config/ltable/HeroLT.h"
#include "app/support/ScenarioVariants.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/functionCommon/NumberText.h"

namespace testutil {

double demoSkillBonus(int64_t officer, int64_t property) {
    plat::Record account = startofplay::demoAccount();
    double total = 0;
    bool found = false;
    // The record of the first store-house answer that holds the officer.
    forEveryObject(account, [&](plat::Record& o) {
        // The walk has no early end, so found makes later objects return at once; otherwise a
        // second record of the officer would be added to the total.
        if (found || !o.contains("objectid") || !o.contains("heroData")) return;
        if (o["objectid"].value("ObjectID", int64_t(0)) != officer) return;
        found = true;
        const plat::Record& skills = o["heroData"]["skillList"]["skillData"];
        for (const auto& skill : skills) {
            const auto result =
                varo::HeroLT::GetHeroSkillResult(skill.value("key", int64_t(0)), skill.value("value", int64_t(0)));
            if (result && result->count(property)) total += result->at(property);
        }
    });
    return total;
}

// The fraction is cut off, not rounded: 101 raised by 0.25 is 126.25 and gives "126".
std::string raisedOutput(double base, double bonus) { return std::to_string(int64_t(std::floor(base * (1 + bonus)))); }

std::string bonusPercent(double bonus) { return varo::functionCommon::plainNumberText(bonus * 100) + "%"; }

}  // namespace testutil
