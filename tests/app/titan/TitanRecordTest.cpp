// The titan record and the panels' rules on the shipped tables: values
// after reform, repair silver and time, the reform rows and design-page
// cost, the repair panel's texts and button, the skill panel's next level,
// the experience gained across levels, and a titan the tables do not know.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/models/titan/TaiTanMachine.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/titan/TaiTanTableDefine.h"
#include "app/views/titan/TitanRules.h"
#include "platform/core/Log.h"

namespace titan {
namespace {

using namespace varo;
namespace S = TaiTanTableDefine::Titan_State;

// Fills a record straight from data, with no manager or connection behind it. The defaults give an
// idle, unreformed titan with two skill points and skill 54000 at level 1. Arguments go in as
// given, which lets the last test ask for level 99 or kind 24999.
TaiTanMachine titanAt(int64_t lv, int64_t hp, int64_t state = S::Titan_Idle, int64_t reform = 0, int64_t kind = 24000) {
    TaiTanCmd::TitanData d;
    d.lv = lv;
    d.hpSum = hp;
    d.state = state;
    d.reformNum = reform;
    d.skillPoint = 2;
    d.skills = {{54000, 1}};
    return TaiTanMachine({kind, 1}, d);
}

// A full level 1 titan has 5000 hit points, and each lost one costs 12 silver and 0.06 seconds. At
// 2000 there are 3000 lost: 3000 x 12 = 36000 silver and 3000 x 0.06 = 180 seconds. The reduction
// lowers the silver, 36000 x 0.9 = 32400, and leaves the time alone. Part of a second rounds up,
// so a single lost point takes 1 second.
TEST(TitanRecord, RepairCostsSilverAndTimePerLostHitPoint) {
    struct Case {
        const char* name;
        int64_t hp;
        double reduction;
        double money;
        int64_t seconds;
    } cases[] = {
        {"2000 of 5000, no reduction", 2000, 0, 36000, 180},
        {"2000 of 5000, reduction 0.1", 2000, 0.1, 32400, 180},
        {"one hit point lost", 4999, 0, 12, 1},
        {"one hit point lost, reduction 0.1", 4999, 0.1, 10.8, 1},
        {"full hit points", 5000, 0, 0, 0},
        {"a reduction that is no number counts 0", 2000, std::nan(""), 36000, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaiTanMachine t = titanAt(1, c.hp);
        // The price is an optional, so it is checked before being dereferenced. It may be
        // fractional (10.8), hence the tolerance on the next line.
        ASSERT_TRUE(t.getRepairMoney(c.reduction).has_value());
        EXPECT_NEAR(*t.getRepairMoney(c.reduction), c.money, 1e-9);
        EXPECT_EQ(t.getRepairTime(), c.seconds);
        EXPECT_EQ(t.getEveryHpRepairMoney(), 12);
        EXPECT_NEAR(t.getEveryHpRepairTime(), 0.06, 1e-12);
    }
}

// The step's factor multiplies the level's own hit points: level 2 has 7000, so step 1 gives 7000
// x 1.2 = 8400 and step 4 gives 7000 x 1.9 = 13300. Step 5 yields no value rather than repeating
// step 4.
TEST(TitanRecord, HitPointsGrowWithTheReformSteps) {
    struct Case {
        int64_t lv, step;
        std::optional<double> hp;
    } cases[] = {{2, 0, 7000}, {2, 1, 8400}, {2, 4, 13300}, {1, 0, 5000}, {1, 1, 6000}, {2, 5, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.lv) + " step " + std::to_string(c.step));
        const TaiTanMachine t = titanAt(c.lv, 0);
        const auto values = t.getProperty({"HP"}, c.lv, c.step);
        if (!c.hp) {
            EXPECT_FALSE(values.has_value()) << "no value past the last step";
            continue;
        }
        ASSERT_TRUE(values && values->size() == 1 && (*values)[0]);
        EXPECT_EQ(*(*values)[0], *c.hp);
    }
    EXPECT_TRUE(titanAt(1, 0).GetBuffByReformNum({"HPBuff"}, 9).empty()) << "no row, no factors";
    EXPECT_FALSE(titanAt(1, 0, S::Titan_Idle, 4).getReformNeedDesignPage()) << "every step done";
}

// Being free is narrower than being idle: a dead titan is idle, and so repairable, but not free.
// The hit points are 2000 in each case, so the answers differ by the state alone.
TEST(TitanRecord, TheStatesAllowRepairAndMarch) {
    struct Case {
        int64_t state;
        bool idle, free, march, cure;
    } cases[] = {{S::Titan_Idle, true, true, false, false},
                 {S::Titan_Death, true, false, false, false},
                 {S::Titan_Cure, false, false, false, true},
                 {S::Titan_InMarch, false, false, true, false}};
    for (const Case& c : cases) {
        const TaiTanMachine t = titanAt(1, 2000, c.state);
        EXPECT_EQ(t.isIdle(), c.idle) << c.state;
        EXPECT_EQ(t.isFree(), c.free) << c.state;
        EXPECT_EQ(t.isMarch(), c.march) << c.state;
        EXPECT_EQ(t.isCure(), c.cure) << c.state;
    }
}

TEST(TitanRules, TheReformPanelShowsNowNextAndThePages) {
    const TaiTanMachine fresh = titanAt(1, 5000);
    const auto rows = titanrules::reformRows(fresh);
    EXPECT_EQ(rows.now, (std::vector<std::string>{"1", "1", "1", "250", "250", "5000"}));
    ASSERT_TRUE(rows.hasNext);
    EXPECT_EQ(rows.next, (std::vector<std::string>{"1.2", "1.2", "1.2", "300", "300", "6000"}));

    struct Case {
        double held;
        bool enough;
        std::string count;
        double bar;
    } cases[] = {{10, true, "10/10", 100}, {9, false, "9/10", 90}, {15, true, "15/10", 100}, {0, false, "0/10", 0}};
    for (const Case& c : cases) {
        // The callback tells how many of an item the player holds. It gives 0 for other items, so
        // a cost that asked for the wrong one would fail the counts.
        const auto cost = titanrules::pageCost(fresh, [&](int64_t item) { return item == 102100 ? c.held : 0; });
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->item, 102100);
        EXPECT_EQ(cost->enough(), c.enough) << c.count;
        EXPECT_EQ(cost->countText(), c.count);
        EXPECT_DOUBLE_EQ(cost->percent(), c.bar) << "the window's bar is capped at 100";
    }
    const TaiTanMachine done = titanAt(1, 5000, S::Titan_Idle, 4);
    EXPECT_FALSE(titanrules::reformRows(done).hasNext);
    EXPECT_FALSE(titanrules::pageCost(done, [](int64_t) { return 500.0; })) << "no cost row once reformed";
}

// The time covers the points the silver can pay for: 6000 / 12 = 500 points, x 0.06 = 30 seconds.
// In the reduced case the total of 32400 exceeds the 30000 held, and the points are counted at the
// full 12: 30000 / 12 = 2500, so 150 seconds. Silver for fewer than a hundred points shows no
// time; for exactly a hundred it shows 6 seconds with the button still off. A marching titan shows
// its time but cannot be repaired.
TEST(TitanRules, TheRepairPanelFollowsTheSilverHeld) {
    struct Case {
        const char* name;
        int64_t hp, state, silver;
        double reduction;
        std::string time;
        bool enabled;
        std::string key;
    } cases[] = {
        {"enough silver", 2000, S::Titan_Idle, 50000, 0, "00:03:00", true, "str_repair"},
        {"silver for 500 points", 2000, S::Titan_Idle, 6000, 0, "00:00:30", true, "str_repair"},
        {"silver of a hundred points exactly", 2000, S::Titan_Idle, 1200, 0, "00:00:06", false, "str_repair"},
        {"silver below a hundred points", 2000, S::Titan_Idle, 1000, 0, "00:00:00", false, "str_repair"},
        {"reduced cost above the silver", 2000, S::Titan_Idle, 30000, 0.1, "00:02:30", true, "str_repair"},
        {"full hit points", 5000, S::Titan_Idle, 50000, 0, "00:00:00", false, "str_repair"},
        {"dead", 0, S::Titan_Death, 90000, 0, "00:05:00", true, "str_repair"},
        {"marching", 2000, S::Titan_InMarch, 50000, 0, "00:03:00", false, "str_marching"},
        {"under repair", 2000, S::Titan_Cure, 50000, 0, "00:00:00", false, "str_repairing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = titanrules::repairView(titanAt(1, c.hp, c.state), c.silver, c.reduction);
        EXPECT_EQ(v.time, c.time);
        EXPECT_EQ(v.enabled, c.enabled);
        EXPECT_EQ(v.buttonKey, c.key);
    }
    const auto v = titanrules::repairView(titanAt(1, 2000), 50000, 0);
    EXPECT_EQ(v.hp, "2000/5000");
    EXPECT_DOUBLE_EQ(v.hpPercent, 40);
    EXPECT_EQ(v.cost, "36k/50k");
    // Under repair the button is hidden as well as disabled, since the queue's bar takes its place
    // on the screen.
    EXPECT_FALSE(titanrules::repairView(titanAt(1, 2000, S::Titan_Cure), 50000, 0).buttonShown);
}

// The next level costs 10000 times the present one, so the step from level 0 is free. At level 20
// there is no next level, and neither points nor silver enable the button.
TEST(TitanRules, TheSkillCostsSilverAndAPointPerLevel) {
    struct Case {
        int64_t level, points, silver;
        int64_t cost;
        bool enabled, next;
        std::string effect;
    } cases[] = {
        {1, 2, 10000, 10000, true, true, "1%"},   // to level 2: 10000 x 1
        {1, 2, 9999, 10000, false, true, "1%"},   // one silver short
        {1, 0, 50000, 10000, false, true, "1%"},  // no point
        {0, 1, 0, 0, true, true, ""},             // level 1 costs nothing
        {5, 1, 50000, 50000, true, true, "5%"},   // to level 6: 10000 x 5
        {20, 3, 999999, 0, false, false, "20%"},  // the last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TaiTanCmd::TitanData d;
        d.lv = 1;
        d.skillPoint = c.points;
        // Level 0 is expressed by leaving the skill out of the list.
        if (c.level > 0) d.skills = {{54000, c.level}};
        const TaiTanMachine t({24000, 1}, d);
        const auto v = titanrules::skillView(t, 54000, c.silver);
        EXPECT_EQ(v.silver, c.cost);
        EXPECT_EQ(v.enabled, c.enabled);
        EXPECT_EQ(v.hasNext, c.next);
        EXPECT_EQ(v.buttonKey, c.next ? "upgrade" : "tech_max_level");
        // The badge follows the points and ignores the silver: with two points and 9999 silver it
        // shows although the button is off.
        EXPECT_EQ(v.badge, c.next && c.points > 0);
        EXPECT_EQ(titanrules::skillEffect(t, 54000, c.level), c.effect);
    }
}

// The gain is the rest of the old level, the full need of the levels between and the new
// experience. Level 1 needs 10000 and level 2 needs 20000, so going from 3000 in level 1 to 100 in
// level 3 gives 7000 + 20000 + 100 = 27100.
TEST(TitanRecord, ExperienceGainedCountsTheLevelsBetween) {
    struct Case {
        int64_t oldLv, oldExp, newLv, newExp;
        double gained;
    } cases[] = {{1, 3000, 1, 4500, 1500}, {1, 3000, 2, 1500, 8500}, {1, 3000, 3, 100, 27100}, {2, 0, 2, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TaiTanMgr::gainedExp(24000, c.oldLv, c.oldExp, c.newLv, c.newExp), c.gained)
            << c.oldLv << " -> " << c.newLv;
}

TEST(TitanRecord, AKindOrLevelTheTablesLackShowsNoFigures) {
    // Stands before the records are made, so that messages from their construction are caught as
    // well as those from the queries.
    plat::LogCapture log;
    for (const TaiTanMachine& t : {titanAt(1, 2000, S::Titan_Idle, 0, 24999), titanAt(99, 2000)}) {
        EXPECT_FALSE(t.hasFigures());
        EXPECT_FALSE(t.maxHp());
        EXPECT_FALSE(t.getRepairMoney(0));
        EXPECT_EQ(t.getRepairTime(), 0);
        const auto v = titanrules::repairView(t, 50000, 0);
        EXPECT_FALSE(v.enabled) << "no price: not repairable, nothing divided by it";
        EXPECT_EQ(v.cost, "0/50k");
        EXPECT_EQ(v.time, "00:00:00");
        // The hit points' row keeps its place with an empty text, so the index is still valid.
        EXPECT_EQ(titanrules::reformRows(t).now[5], "");
    }
    EXPECT_TRUE(log.contains("24999/1 is of a kind the titan table does not hold"));
    EXPECT_TRUE(log.contains("at level 99, which its kind has no row for"));
}

}  // namespace
}  // namespace titan
