// The turret-technology donation's gates in their order and its level bar,
// over the shipped fortress table.
#include <gtest/gtest.h>

#include "app/views/fortress/TurretDonateRules.h"

namespace {

namespace td = varo::turretdonate;

// Each row clears the gates before the one it names: the record is looked for first, so a level-4
// fortress does not help without one, and the fortress is looked for before levels are compared.
TEST(TurretDonateRulesTest, TheGatesStopADonationInTheirOrder) {
    struct Case {
        const char* name;
        std::optional<td::Tech> tech;
        int64_t topFortress;
        td::Verdict verdict;
        const char* tip;
        // Filled for the at-limit verdict alone, and zero otherwise. In both at-limit rows the
        // allowed level equals the technology's own, so a further step would go over it.
        int64_t lv, turretLv;
    };
    const Case cases[] = {
        {"no technology record", std::nullopt, 4, td::Verdict::NoRecord, "", 0, 0},
        {"no fortress", td::Tech{1, 0}, 0, td::Verdict::NoFortress, "fortress_none_occupy", 0, 0},
        {"level-3 fortress allows level 1", td::Tech{1, 0}, 3, td::Verdict::AtLimit, "turret_max_lv", 3, 1},
        {"level-2 fortress allows none", td::Tech{0, 0}, 2, td::Verdict::AtLimit, "turret_max_lv", 2, 0},
        {"level-4 fortress raises level 1", td::Tech{1, 0}, 4, td::Verdict::Send, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const td::Gate g = td::gate(c.tech, c.topFortress);
        EXPECT_EQ(g.verdict, c.verdict);
        EXPECT_EQ(g.tipKey, c.tip);
        EXPECT_EQ(g.lv, c.lv);
        EXPECT_EQ(g.turretLv, c.turretLv);
    }
}

TEST(TurretDonateRulesTest, ALevelWithNothingToGatherStandsFullWithMax) {
    struct Case {
        const char* name;
        td::Tech tech;
        std::optional<double> cond;
        double percent;
        const char* text;
    };
    // The first row works out as 50 of 100, so 50 percent. The second has the same numbers but
    // stands at level 10, the top level handed to td::bar, and that decides before the amounts do.
    // An absent condition and a zero one both read as full.
    const Case cases[] = {
        {"halfway", {2, 50}, 100, 50, "50/100"},
        {"top level", {10, 50}, 100, 100, "MAX"},
        {"no row", {2, 50}, std::nullopt, 100, "MAX"},
        {"nothing to gather", {2, 50}, 0, 100, "MAX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const td::Bar b = td::bar(c.tech, c.cond, 10);
        EXPECT_EQ(b.percent, c.percent);
        EXPECT_EQ(b.text, c.text);
    }
}

}  // namespace
