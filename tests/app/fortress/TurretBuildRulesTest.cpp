// The conditions of building an alliance turret on the map: the three rows'
// ticks and the two build buttons, among them a count above a limit that
// fell after building and a level whose limit is 0.
#include <gtest/gtest.h>

#include "app/views/fortress/TurretBuildRules.h"

namespace {

using varo::turretbuild::evaluate;
using varo::turretbuild::Values;

TEST(TurretBuildRulesTest, RowsAndButtonsFollowFundLevelAndCount) {
    struct Case {
        const char* name;
        Values v;
        bool fundRow, levelRow, countRow, fundButton, goldButton;
    };
    const Case cases[] = {
        {"fortress level 2", {100000, 2, 1, 0, 100000, 10000}, true, false, true, false, false},
        {"all met", {100000, 3, 1, 0, 100000, 10000}, true, true, true, true, true},
        {"fund 0, cost 0", {0, 3, 1, 0, 0, 10000}, false, true, true, false, true},
        {"fund below cost", {99999, 3, 1, 0, 100000, 10000}, false, true, true, false, true},
        {"at the limit", {100000, 4, 1, 1, 100000, 10000}, true, true, false, false, false},
        {"above a limit that fell", {100000, 4, 1, 2, 100000, 10000}, true, true, false, true, true},
        {"limit 0", {100000, 3, 0, 0, 100000, 10000}, true, true, false, false, false},
        {"limit 0, one built", {100000, 3, 0, 1, 100000, 10000}, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto g = evaluate(c.v);
        ASSERT_EQ(g.rows.size(), 3u);
        EXPECT_EQ(g.rows[0].met, c.fundRow);
        EXPECT_EQ(g.rows[1].met, c.levelRow);
        EXPECT_EQ(g.rows[2].met, c.countRow);
        EXPECT_EQ(g.fundButton, c.fundButton);
        EXPECT_EQ(g.goldButton, c.goldButton);
    }
}

TEST(TurretBuildRulesTest, TheLevelRowNamesTheNeededLevelUntilItIsReached) {
    EXPECT_EQ(evaluate({0, 2, 1, 0, 0, 0}).rows[1].textKey, "fortress_level_turret");
    EXPECT_EQ(evaluate({0, 3, 1, 0, 0, 0}).rows[1].textKey, "fortress_level_turret_1");
}

}  // namespace
