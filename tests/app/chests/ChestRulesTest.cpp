// The treasure-box rules as tables: a chest id's grade and quality and the
// pictures they pick, the price of opening at once, the slot states and the
// tips of the locked slots, the drop window's action, the rules window's
// range texts (read from the right in Arabic), the unlock hours, the daily
// bonus's rows and their states, and the description's font size.
#include <gtest/gtest.h>

#include "app/constant/global.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chests/ChestRules.h"

namespace {

namespace ch = varo::chests;
using Chest = varo::ChestsMgr::DropChest;

// In the ids listed, the last digit is the quality and the two before it the grade: 138031 gives 3
// and 1, 138101 gives 10 and 1. Grade and quality are still read from an id the tables lack, as
// 138035 gives quality 5; only the pictures fall back, the background to grey and the box to none.
TEST(ChestRules, AChestIdGivesItsGradeQualityAndPictures) {
    struct Case {
        int64_t id, grade, quality;
        const char* background;
        // Empty when there is no box to draw, while the background has a picture for every row.
        std::optional<std::string> box;
    } cases[] = {
        {138031, 3, 1, "icon_box_green_bg.png", "icon_box_green.png"},
        {138101, 10, 1, "icon_box_green_bg.png", "icon_box_green.png"},
        {138044, 4, 4, "icon_box_orange_bg.png", "icon_box_orange.png"},
        {138022, 2, 2, "icon_box_blue_bg.png", "icon_box_blue.png"},
        {0, 0, 0, "icon_box_gray_bg.png", std::nullopt},
        {138035, 3, 5, "icon_box_gray_bg.png", std::nullopt},   // a quality the tables lack
        {138111, 11, 1, "icon_box_gray_bg.png", std::nullopt},  // a grade without a factor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ch::gradeOf(c.id), c.grade);
        EXPECT_EQ(ch::qualityOf(c.id), c.quality);
        EXPECT_EQ(ch::slotBackground(c.id), c.background);
        EXPECT_EQ(ch::boxPicture(c.id), c.box);
    }
}

// Fractions are dropped, not rounded: 3599 s is 59.98 minutes, times 0.5 and 1.4 makes 41.99, and
// the price is 41. One minute of 138103 makes 4.4 and costs 4.
TEST(ChestRules, OpeningAtOnceCostsTheMinutesLeftAtTheQualitysRateAndTheGradesFactor) {
    struct Case {
        int64_t seconds, id, price;
    } cases[] = {
        {3600, 138031, 42},                                      // 60 minutes x 0.5 x 1.4
        {3599, 138031, 41},                                      // 59.98 minutes
        {1800, 138011, 15},                                      // 30 x 0.5 x 1
        {60, 138103, 4},                                         // 1 minute x 0.55 x 8 (grade 10)
        {0, 138031, 0},     {-5, 138031, 0}, {3600, 138035, 0},  // no such chest: nothing to pay
    };
    // 3600 seconds stands in two rows, so the failure text needs the id beside the trace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ch::unlockPrice(c.seconds, c.id), c.price) << c.id;
    }
    EXPECT_EQ(ch::kSixthSlotPrice, 8000);
    EXPECT_EQ(ch::vipLockLevel(), 4);
}

// The activation flag parts waiting from unlocking, and a countdown at or below zero turns an
// activated chest ready. An unknown id wins over both: 138039 is activated with 10 s left and
// still draws as empty.
TEST(ChestRules, ASlotDrawsTheStateItsRecordGives) {
    using S = ch::SlotState;
    struct Case {
        const char* what;
        // Filled by position: chest id, countdown in seconds, activated, slot open, and the lock
        // reason that tells the locked states apart.
        Chest chest;
        S state;
    } cases[] = {
        {"empty and open", {0, 0, false, true, 0}, S::Empty},
        {"VIP-locked", {0, 0, false, false, 1}, S::VipLocked},
        {"price-locked", {0, 0, false, false, 2}, S::PriceLocked},
        {"locked for another reason", {0, 0, false, false, 3}, S::Locked},
        {"waiting", {138031, 3600, false, true, 0}, S::Waiting},
        {"unlocking", {138031, 10, true, true, 0}, S::Unlocking},
        {"ready", {138031, 0, true, true, 0}, S::Ready},
        {"ready past zero", {138031, -3, true, true, 0}, S::Ready},
        {"an unknown chest draws as empty", {138039, 10, true, true, 0}, S::Empty},
    };
    for (const auto& c : cases) EXPECT_EQ(ch::slotStateOf(c.chest), c.state) << c.what;
    EXPECT_EQ(ch::lockTipOf(1), ch::LockTip::Vip);
    EXPECT_EQ(ch::lockTipOf(2), ch::LockTip::Price);
    // Reasons other than 1 and 2 share the fight tip, 0 and the unlisted 7 alike.
    EXPECT_EQ(ch::lockTipOf(0), ch::LockTip::Fight);
    EXPECT_EQ(ch::lockTipOf(7), ch::LockTip::Fight);
}

TEST(ChestRules, TheDropWindowsButtonDoesTheFirstActionThatFits) {
    using A = ch::DropAction;
    struct Case {
        const char* what;
        Chest chest;
        // Whether another chest is unlocking; it changes the action of a waiting chest only while
        // that chest has time left to pay for.
        bool other;
        A action;
    } cases[] = {
        {"waiting behind another", {138031, 1800, false, true, 0}, true, A::OpenForGold},
        {"waiting alone", {138031, 1800, false, true, 0}, false, A::Activate},
        {"waiting behind another, no time", {138031, 0, false, true, 0}, true, A::Activate},
        {"unlocking", {138031, 60, true, true, 0}, true, A::OpenForGold},
        {"ready", {138031, 0, true, true, 0}, false, A::Open},
    };
    for (const auto& c : cases) EXPECT_EQ(ch::dropActionOf(c.chest, c.other), c.action) << c.what;
    // A chest counts as unlocking when it is activated and has time left. The first one, at 0 s,
    // is ready and does not count, so the second decides: 5 s activated gives true, 5 s not
    // activated gives false.
    EXPECT_TRUE(ch::anotherUnlocking({{138031, 0, true}, {138022, 5, true}}));
    EXPECT_FALSE(ch::anotherUnlocking({{138031, 0, true}, {138022, 5, false}}));
}

class ChestTexts : public ::testing::Test {
protected:
    void SetUp() override { testutil::useShippedTexts(); }
    // The language set by a test outlives it, so English is put back here even when an assertion
    // ends the test early. The postfix call takes no language and therefore follows the call that
    // sets it.
    void TearDown() override {
        varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
        varo::functionCommon::setMultiLanguagePostfix();
    }
};

// Equal ends use the text for a single number, with the value in num. Arabic swaps the two ends of
// a real range: 9 to 11 passes 11 as number and 9 as num.
TEST_F(ChestTexts, ARangeReadsMinToMaxAndFromTheRightInArabic) {
    struct Case {
        int64_t language;
        int64_t min, max;
        const char* key;
        int64_t number, num;  // the placeholders the text takes
    } cases[] = {
        {varo::LanguageType::ENGLISH, 6, 6, "TreasureBox_lab_box_num", 0, 6},
        {varo::LanguageType::ENGLISH, 9, 11, "TreasureBox_lab_opponent_num", 9, 11},
        {varo::LanguageType::ARABIC, 6, 6, "TreasureBox_lab_box_num", 0, 6},
        {varo::LanguageType::ARABIC, 9, 11, "TreasureBox_lab_opponent_num", 11, 9},
    };
    for (const auto& c : cases) {
        varo::functionCommon::setGameLanguage(c.language);
        varo::functionCommon::setMultiLanguagePostfix();
        // The expected text comes from the same key and language, so a reworded translation does
        // not break these rows.
        EXPECT_EQ(ch::rangeText(c.min, c.max), varo::i18nText(c.key, {{"number", c.number}, {"num", c.num}}))
            << c.language << " " << c.min << "-" << c.max;
    }
    // The last row leaves Arabic set, and the literal texts below are English.
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    EXPECT_EQ(ch::rangeText(9, 11), "Lv. 9-11");
    EXPECT_EQ(ch::hoursText(1800), "0.5");
    EXPECT_EQ(ch::hoursText(28800), "8");
}

// With 3 days taken the list starts at 4 and wraps after 7 to 1, 2, 3. With all 7 taken it starts
// at 1 again.
TEST(BonusRules, TheRowsStartWithTheNextDayAndWrapRoundTheCycle) {
    using R = ch::BonusRow;
    struct Case {
        int64_t days;
        // True once today's bonus is taken: the next day then waits instead of being claimable, as
        // day 4 does after 3 days.
        bool checked;
        std::vector<int64_t> rows;
        std::vector<R> states;
    } cases[] = {
        {0,
         false,
         {1, 2, 3, 4, 5, 6, 7},
         {R::Claimable, R::Waiting, R::Waiting, R::Waiting, R::Waiting, R::Waiting, R::Waiting}},
        {3,
         false,
         {4, 5, 6, 7, 1, 2, 3},
         {R::Claimable, R::Waiting, R::Waiting, R::Waiting, R::Taken, R::Taken, R::Taken}},
        {3,
         true,
         {4, 5, 6, 7, 1, 2, 3},
         {R::Waiting, R::Waiting, R::Waiting, R::Waiting, R::Taken, R::Taken, R::Taken}},
        {7, true, {1, 2, 3, 4, 5, 6, 7}, {R::Taken, R::Taken, R::Taken, R::Taken, R::Taken, R::Taken, R::Taken}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(ch::bonusDays(c.days, 7), c.rows);
        std::vector<R> states;
        // Days up to the count are taken, so the state depends on the day number and not on the
        // row's place in the list.
        for (int64_t day : c.rows) states.push_back(ch::bonusRowOf(day, c.days, c.checked));
        EXPECT_EQ(states, c.states);
    }
    EXPECT_TRUE(ch::bonusDays(3, 0).empty()) << "no table rows, no list";
}

TEST(BonusRules, TheDescriptionTakesTheLargestSizeThatFits) {
    // The fixed measurer of the tests: a line of 24 is 24 high.
    EXPECT_EQ(ch::fittingFontSize("Short", 359, 116), 24);
    // Four lines of 24 make 96 and a fifth makes 120, over the height of 116, so this text has to
    // shrink.
    const std::string longer(400, 'x');
    const int size = ch::fittingFontSize(longer, 359, 116);
    EXPECT_LT(size, 24);
    EXPECT_GE(size, 10);
    // 10 is the floor and is returned even though the text still overflows the box.
    EXPECT_EQ(ch::fittingFontSize(std::string(20000, 'x'), 359, 116), 10) << "none fits";
}

}  // namespace
