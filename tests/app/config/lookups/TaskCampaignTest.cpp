// Task and campaign lookups over the shipped tables: reward texts keyed by
// the id's text, goals as texts, refresh costs by task category, chapters and
// the zones that drop an item.
#include "app/config/lookups/LookupFixture.h"
#include "app/config/ltable/PVELT.h"
#include "app/config/ltable/TaskLT.h"

namespace {

using varo::ltable::AmountMap;
namespace t = varo::TaskLT;

// Entries are split at commas and fields at "="; the first field becomes the key as text and the
// third the amount, while the middle one is not kept. A repeated key takes the later amount, so
// 500 ends at 3, not 5. An entry with too few fields or an amount that is no number is dropped
// alone: in the last case 342 goes and 7 stays.
TEST(TaskLookups, RewardTextsAreKeyedByTheIdsText) {
    struct Case {
        const char* prize;
        t::PrizeMap map;
    } cases[] = {
        {"342=0=10", {{"342", 10}}},
        {"500=0=2,500=0=3", {{"500", 3}}},
        {"90001=0=1,342=0=10", {{"90001", 1}, {"342", 10}}},
        {"", {}},
        {"342=0", {}},
        {"342=0=x,7=0=1", {{"7", 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(t::ArrToMap(c.prize), c.map) << c.prize;
}

TEST(TaskLookups, TasksQuestsRefreshAndIndexes) {
    plat::LogCapture log;
    // The goal stays as four texts; a caller that needs numbers must convert them.
    EXPECT_EQ(t::GetTaskTarget(60000), (t::Goal{"3", "0", "20000", "2"}));
    EXPECT_EQ(t::GetTaskReward(60000)->at("342"), 10);
    EXPECT_EQ(t::GetTaskType(1), std::nullopt);
    EXPECT_TRUE(log.contains("任务ID不存在taskID=1"));
    EXPECT_EQ(t::GetRefreshCond(2611), (AmountMap{{102001, 1}}));  // the daily row, Index 0
    EXPECT_EQ(t::GetRefreshCond(2612), (AmountMap{{102002, 1}}));  // the alliance row, Index 1
    EXPECT_EQ(t::GetRefreshCond(7), std::nullopt);
    EXPECT_TRUE(log.contains("任务种类7不存在刷新条件"));
    EXPECT_EQ(t::GetSoloEventReward(4001), 2);
    // Addresses are compared, so the lookup must return the row inside the table, here the second,
    // and not a copy.
    EXPECT_EQ(t::GetTaskIndexByTaskID(60312), &t::TaskIndex()[1]);
    EXPECT_EQ(t::GetTaskIndexByTaskID(1), nullptr);
    EXPECT_NE(t::GetAchievementMedalAddProperty(950, 1), nullptr);
    EXPECT_EQ(t::GetAchievementMedalAddProperty(950, 999), nullptr);
    EXPECT_EQ(t::GetLimitChallengedTaskTarget(1), std::nullopt);
    EXPECT_TRUE(log.contains("限时挑战任务ID不存在taskID=1"));
    auto quest = t::GetQuestReward(65000);
    ASSERT_TRUE(quest);
    EXPECT_FALSE(quest->empty());
}

TEST(CampaignLookups, ZonesChaptersAndDrops) {
    namespace p = varo::PVELT;
    EXPECT_EQ(p::getChapterIdByZoneID(300001), 310000);
    EXPECT_EQ(p::getChapterIdByZoneID(1), std::nullopt);
    EXPECT_EQ(p::getCondChapterID(310000), 0);
    EXPECT_EQ(p::getCondChapterID(310001), 310000);
    EXPECT_EQ(p::getUnlockChapterID(310000), 310001);
    // 0 means that no chapter follows, as it means above that none comes before; an unknown zone
    // gives nullopt instead.
    EXPECT_EQ(p::getUnlockChapterID(319002), 0);
    const p::Zone* first = p::getZoneInfoByZoneID(300000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Reward.front(), (varo::GeneralLogic::KeyValueRate{357, 600, 1}));
    const p::Zone* twoLists = p::getZoneInfoByZoneID(300007);
    ASSERT_NE(twoLists, nullptr);
    EXPECT_EQ(twoLists->Reward.size(), 7u);  // both reward lists, in order
    EXPECT_EQ(twoLists->Reward.back().key, 58000);
    const auto& drops = p::getChapterIDZoneIDByDropItemID(58000);
    // The ASSERT keeps at() below from throwing on a missing chapter.
    ASSERT_TRUE(drops.count(310000));
    EXPECT_EQ(drops.at(310000).front(), 300007);
    const auto& none = p::getChapterIDZoneIDByDropItemID(1);
    EXPECT_TRUE(none.empty());
    // The same address on the second call shows that an empty result is kept too and not worked
    // out again.
    EXPECT_EQ(&none, &p::getChapterIDZoneIDByDropItemID(1));  // cached
    EXPECT_EQ(p::getCrossReward().at(310000).front().CrossReward.front().key, 46000);
    EXPECT_FALSE(p::getFullStarRewardList().empty());
    EXPECT_GT(p::getBuyVitalityCount(), 0);
}

}  // namespace
