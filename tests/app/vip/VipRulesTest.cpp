// The VIP and M-VIP rules as tables: the progress towards the next level
// and its text, the login streak's points, the order in which the level
// pages are filled, each level's benefit rows against the next level's and
// their texts, the M-VIP reward button's last five days, the bonus text and
// the event's dates.
#include <gtest/gtest.h>

#include <set>

#include "app/support/ShownToPlayer.h"
#include "app/util/I18n.h"
#include "app/views/vip/VipRules.h"

namespace {

namespace vip = varo::vip;

class VipRules : public ::testing::Test {
protected:
    void SetUp() override { testutil::useShippedTexts(); }
};

TEST_F(VipRules, TheProgressCountsThePointsOfTheWholeClimb) {
    struct Case {
        int64_t level, points;
        std::string text;
        double percent;
    } cases[] = {
        {2, 100, "201/401", 201.0 / 401 * 100},
        {0, 0, "0/1", 0},
        {1, 50, "51/101", 51.0 / 101 * 100},
        {15, 0, varo::i18nText("hero_lv_max"), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto p = vip::progressOf(c.level, c.points);
        EXPECT_EQ(p.text, c.text);
        EXPECT_NEAR(p.percent, c.percent, 1e-9);
    }
    EXPECT_EQ(vip::topLevel(), 15);
}

TEST_F(VipRules, TheStreakBringsItsDaysPointsFromDayOneToTheLastDay) {
    struct Case {
        int64_t days, points;
    } cases[] = {{0, 80}, {1, 80}, {2, 120}, {3, 130}, {15, 250}, {20, 250}};
    for (const auto& c : cases) EXPECT_EQ(vip::streakPoints(c.days), c.points) << c.days;
}

TEST_F(VipRules, PagesFillFromTheLevelOutwardsTheLeftFirstEachRunWrapping) {
    struct Case {
        int64_t level;
        std::vector<int64_t> order;
    } cases[] = {
        {7, {7, 6, 8, 5, 9, 4, 10, 3, 11, 2, 12, 1, 13, 15, 14}},
        {15, {15, 14, 1, 13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7}},
        {1, {1, 15, 2, 14, 3, 13, 4, 12, 5, 11, 6, 10, 7, 9, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(vip::fillOrder(c.level, 15), c.order) << c.level;
    EXPECT_TRUE(vip::fillOrder(0, 15).empty());
    EXPECT_TRUE(vip::fillOrder(3, 0).empty());
}

TEST_F(VipRules, ALevelsRowsCompareItWithTheNextLevel) {
    struct Case {
        int64_t level;
        size_t rows;
        bool autoDaily, autoAlliance, march;
    } cases[] = {
        {1, 8, false, false, false}, {4, 8, false, false, false},  // level 5 adds the march speed: not on 4's page
        {6, 11, true, false, true},  // 6's page shows the automatic daily quests of level 7
        {14, 15, true, true, true},  {15, 13, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto rows = vip::rowsOf(c.level);
        EXPECT_EQ(rows.size(), c.rows);
        std::set<int64_t> keys;
        for (const auto& r : rows) keys.insert(r.key);
        EXPECT_EQ(keys.count(102) > 0, c.autoDaily);
        EXPECT_EQ(keys.count(103) > 0, c.autoAlliance);
        EXPECT_EQ(keys.count(421) > 0, c.march);
        // Property rows come first.
        bool privileges = false;
        for (const auto& r : rows) {
            if (r.type != 1) privileges = true;
            EXPECT_FALSE(privileges && r.type == 1) << "a property row after the privileges";
        }
    }
    auto find = [](int64_t level, int64_t key) {
        for (const auto& r : vip::rowsOf(level))
            if (r.key == key) return r;
        return vip::BuffRow{};
    };
    // Level 1: the production bonuses 4 % against 5 %, daily quests 5
    // against 6, alliance quests 5 alone, a free speed-up of 6 minutes.
    const auto food = find(1, 417);
    EXPECT_EQ(vip::percentText(food.value1), "4%");
    EXPECT_EQ(vip::percentText(food.value2), "5%");
    EXPECT_TRUE(vip::showsNext(food));
    const auto daily = find(1, 100);
    EXPECT_EQ(daily.type, 4);
    EXPECT_TRUE(vip::showsNext(daily));
    EXPECT_FALSE(vip::showsNext(find(1, 101)));
    EXPECT_EQ(find(1, 104).text, varo::i18nText("alliance_declare_time", {{"time", "6"}}));
    // Level 15: the values alone, and a speed-up of 180 minutes.
    EXPECT_EQ(vip::percentText(find(15, 417).value1), "20%");
    EXPECT_FALSE(vip::showsNext(find(15, 417)));
    EXPECT_FALSE(vip::showsNext(find(15, 100)));
    EXPECT_EQ(find(15, 104).text, varo::i18nText("alliance_declare_time", {{"time", "180"}}));
    EXPECT_EQ(vip::percentText(0.07), "7%");
    EXPECT_EQ(vip::iconOf(462), "icon_blacksmith.png");
    EXPECT_EQ(vip::iconOf(999), "icon_electric_buff.png");
}

TEST_F(VipRules, TheMvipRewardButtonOpensInTheLastFiveDays) {
    struct Case {
        int64_t seconds;
        bool open;
    } cases[] = {{432001, false}, {432000, true}, {1, true}, {0, true}};
    for (const auto& c : cases) EXPECT_EQ(vip::mvipRewardOpen(c.seconds), c.open) << c.seconds;
    EXPECT_EQ(vip::mvipBenefitText(0.07), "7");
    EXPECT_EQ(vip::mvipBenefitText(0.126), "13");
    EXPECT_EQ(vip::dateOf("2026-12-25 08:30:00"), "2026-12-25");
    EXPECT_EQ(vip::dateOf(""), "2000-01-01");
}

}  // namespace
