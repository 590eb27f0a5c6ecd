/*
 * Exercises small rule helpers: finding a reward by key, limiting an event to once per period,
 * seeding the random generator, naming the opposing side and reading a message field. The period
 * and seed tests depend on shared state, so they first reset the frame loop and then put a
 * ManualClock on it to fix the time. The other tests pass their data in directly.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/util/functionCommon/GameRules.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {
namespace fc = functionCommon;
namespace {

TEST(RewardLists, MembershipByKey) {
    // The last entry has a value but no key, so looking up 9 shows that values are never mistaken
    // for keys.
    const plat::Record list = plat::Record::parse(R"([{"key": 101, "value": 3}, {"key": 205}, {"value": 9}])");
    EXPECT_TRUE(fc::checkResult(list, 205));
    EXPECT_FALSE(fc::checkResult(list, 9));
    // The sort variant answers 1 for a key in the list and 2 for one that is not, so found entries
    // come first in ascending order.
    EXPECT_EQ(fc::checkResultWidthSort(list, 101), 1);
    EXPECT_EQ(fc::checkResultWidthSort(list, 7), 2);
    EXPECT_FALSE(fc::checkResult(plat::Record::array(), 1));
    EXPECT_EQ(fc::checkResultWidthSort(plat::Record::array(), 1), 2);
    EXPECT_FALSE(fc::checkResult(plat::Record(), 1));
}

class OncePerPeriod : public testing::TextFixture {};

TEST_F(OncePerPeriod, FiresAgainOnlyAfterThePeriod) {
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock(plat::FrameLoop::shared(), 1800000000.0);
    const std::string key = "extra_shop_goblin_1001";
    EXPECT_TRUE(fc::isTriggerEventWithTime(key, 18000));
    EXPECT_EQ(plat::Settings::shared().getString(key), "1800000000");
    clock.advance(100);
    EXPECT_FALSE(fc::isTriggerEventWithTime(key, 18000));
    clock.advance(17900);  // exactly the period: not yet
    EXPECT_FALSE(fc::isTriggerEventWithTime(key, 18000));
    clock.advance(1.5);  // the frame clock steps whole frames
    // This also shows that the refused calls did not move the stored time. Had the call at 100
    // seconds been recorded, only about 17901 seconds would have passed here and the event would
    // still be held back.
    EXPECT_TRUE(fc::isTriggerEventWithTime(key, 18000));
    EXPECT_EQ(plat::Settings::shared().getString(key), "1800018001");

    // The time was written out: a fresh read of the file knows it.
    plat::Settings::shared().load(plat::Settings::shared().path());
    EXPECT_FALSE(fc::isTriggerEventWithTime(key, 18000));
}

// One generator, seeded once: a second seed is refused and the draws go on.
TEST(RandomSeed, ReversedSecondsCutToSixDigitsAndNeverReseeded) {
    // The generator is shared by the whole process, and a seed set earlier would be kept in place
    // of the one expected here.
    fc::resetRandomSeedForTests();
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock(plat::FrameLoop::shared(), 1234567890.0);
    plat::LogCapture log;
    EXPECT_EQ(fc::setRandomSeed(), 98765u);  // "0987654321" -> "098765"
    EXPECT_TRUE(log.contains("设置随机种子"));
    // A twin generator with the same seed predicts the draws. It must be advanced once for each
    // draw from the shared one, or the comparison after the refused seed falls out of step.
    std::mt19937 expected(98765u);
    EXPECT_EQ(fc::randomGenerator()(), expected());
    EXPECT_EQ(fc::setRandomSeed(42u), 98765u);
    EXPECT_TRUE(log.contains("already seeded with 98765; kept"));
    EXPECT_EQ(fc::randomGenerator()(), expected());  // the sequence was not restarted
}

TEST(BattleSides, OppositeSide) {
    EXPECT_EQ(fc::getOppositionArmy(fc::ArmySide::AtkArmy), fc::ArmySide::DefArmy);
    EXPECT_EQ(fc::getOppositionArmy(fc::ArmySide::DefArmy), fc::ArmySide::AtkArmy);
    // A number that is neither side yields nullopt instead of defaulting to one of them.
    EXPECT_EQ(fc::getOppositionArmy(7), std::nullopt);
}

TEST(MessageFields, ValueByKey) {
    const plat::Record body = plat::Record::parse(R"({"err": 0, "list": [1, 2], "none": null})");
    EXPECT_EQ(fc::getPbValue(body, "err"), plat::Record(0));
    EXPECT_EQ(fc::getPbValue(body, "list"), plat::Record::parse("[1, 2]"));
    // A null field counts as absent, whereas the 0 stored under "err" is a real value and is
    // returned.
    EXPECT_EQ(fc::getPbValue(body, "none"), std::nullopt);
    EXPECT_EQ(fc::getPbValue(body, "missing"), std::nullopt);
    EXPECT_EQ(fc::getPbValue(plat::Record::array(), "err"), std::nullopt);
}

}  // namespace
}  // namespace varo
