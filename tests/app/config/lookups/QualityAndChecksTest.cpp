// Quality colours and frames by object id, chest images, and the check of the
// shipped tables at start-up.
#include "app/config/ltable/Quality.h"
#include "app/logic/TableChecks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fc = varo::functionCommon;

TEST(Quality, ColoursFramesAndTextColoursById) {
    struct Case {
        int64_t id;
        std::optional<int64_t> color;
        const char* frame1;
        varo::macros::Color text;
    } cases[] = {
        {12000, 212, "frame_blue_1.png", {0, 162, 237}},    // the first blue hero
        {10999, 210, "frame_gray_1.png", {255, 255, 255}},  // white shows gray frames
        {1050000, 215, "frame_red_1.png", {255, 0, 0}},
        {71503, 213, "frame_purple_1.png", {200, 150, 255}},       // light enough for the dark name plates
        {100001, std::nullopt, "frame_gray_1.png", {90, 255, 0}},  // no quality: gray frame, green text
        {5, std::nullopt, "frame_gray_1.png", {90, 255, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fc::GetPropertyColor(c.id), c.color) << c.id;
        EXPECT_EQ(fc::getQualityFrame1(c.id), c.frame1) << c.id;
        EXPECT_EQ(fc::GetQualityFrameColorByOid(c.id), c.text) << c.id;
    }
    EXPECT_EQ(fc::getQualityFrame(12000), "frame_blue_small.png");
    EXPECT_EQ(fc::getEquipCellBg(12000), "frame_blue.png");
    EXPECT_EQ(fc::getEquipCellBg1(12000), "frame_blue_2.png");
    EXPECT_EQ(fc::GetPropertyColor("12000"), 212);
    EXPECT_EQ(fc::GetPropertyColor("blue"), std::nullopt);
}

TEST(Quality, SuitFramesByLevelAndChestImagesByLastDigit) {
    struct Suit {
        int64_t level;
        std::optional<std::string> frame;
    } suits[] = {{1, "frame_green_1.png"},   {15, "frame_green_1.png"},  {17, std::nullopt},
                 {20, "frame_blue_1.png"},   {50, "frame_purple_1.png"}, {54, std::nullopt},
                 {55, "frame_orange_1.png"}, {0, std::nullopt}};
    for (const auto& s : suits) EXPECT_EQ(fc::GetEquipmentSuitColor(s.level), s.frame) << s.level;
    EXPECT_EQ(fc::getTreasureBoxBg(138011), fc::getTreasureBoxBg(1));
    EXPECT_EQ(fc::getTreasureBoxQuality(138011), "icon_box_green.png");
    EXPECT_EQ(fc::getTreasureBoxBg(138010), "icon_box_gray_bg.png");  // gray: gray ground, green icon
    EXPECT_EQ(fc::getTreasureBoxQuality(138010), "icon_box_green.png");
    EXPECT_EQ(fc::getTreasureBoxBg(138014), "icon_box_orange_bg.png");
    EXPECT_EQ(fc::getTreasureBoxQuality(138019), "icon_box_green.png");
}

TEST(TableChecks, TheShippedTablesPassAndEveryFeatureIsOn) {
    const auto& report = varo::TableChecks::runAtStartUp();
    for (const auto& p : report.problems) ADD_FAILURE() << p.table << ": " << p.what;
    EXPECT_TRUE(report.featuresOff.empty());
    for (auto feature : {varo::TableChecks::kTechCards, varo::TableChecks::kInstantFinish,
                         varo::TableChecks::kBuildings, varo::TableChecks::kRecommendedTasks, varo::TableChecks::kShops,
                         varo::TableChecks::kFortressShop, varo::TableChecks::kWordFilters})
        EXPECT_TRUE(varo::TableChecks::featureOn(feature)) << feature;
    EXPECT_EQ(&varo::TableChecks::runAtStartUp(), &report);  // once
}

// The per-language tables of the other three languages are left out: the
// session never reads them.
TEST(TableChecks, TheSessionsTablesAreThoseOfItsLanguage) {
    using varo::config::TableLanguage;
    struct Case {
        TableLanguage language;
        const char* suffix;
    } cases[] = {{TableLanguage::Chinese, ""},
                 {TableLanguage::English, "_EN"},
                 {TableLanguage::Arabic, "_AR"},
                 {TableLanguage::Russian, "_RU"}};
    const size_t all = varo::config::listTableModules().size();
    for (const Case& c : cases) {
        const auto tables = varo::TableChecks::sessionTables(c.language);
        EXPECT_EQ(tables.size(), all - 9) << c.suffix;
        auto has = [&](const std::string& m) { return std::count(tables.begin(), tables.end(), m) == 1; };
        for (const char* base : {"L_Description", "L_MoreInfoDesc", "multiLanguage.L_GameHelpText"}) {
            for (const Case& other : cases)
                EXPECT_EQ(has(std::string(base) + other.suffix), other.language == c.language) << base << other.suffix;
        }
        EXPECT_TRUE(has("L_Troops") && has("buildingdata.L_Build20000")) << c.suffix;
    }
}

// With no share of the frame to spend, the check runs one step a frame: it
// is spread over the frames, reaches the report that the check at once
// reaches, and logs it once at its end.
TEST(TableChecks, TheStartUpCheckRunsInStepsOverTheFrames) {
    using varo::config::TableLanguage;
    plat::ManualClock clock;
    plat::LogCapture log;
    varo::TableChecks::StartUpCheck check(TableLanguage::English, 0);
    check.start();
    EXPECT_FALSE(check.done());
    for (size_t f = 0; f < check.steps() && !check.done(); ++f) clock.stepFrames(1);
    ASSERT_TRUE(check.done());
    EXPECT_EQ(check.framesUsed(), static_cast<int>(check.steps()));
    EXPECT_GT(check.steps(), 150u);
    const auto whole = varo::TableChecks::checkAll(TableLanguage::English);
    EXPECT_EQ(check.report().problems.size(), whole.problems.size());
    EXPECT_EQ(check.report().featuresOff, whole.featuresOff);
    EXPECT_EQ(log.count("data tables: checked in"), 1u);
    clock.stepFrames(3);
    EXPECT_EQ(check.framesUsed(), static_cast<int>(check.steps())) << "no step after the last";
    EXPECT_EQ(log.count("data tables: checked in"), 1u);
}

// Started for its tables only (while the launcher waits), the check reads
// every session table over the frames and then waits: no check that asks the
// lookups runs and nothing is logged until it is started in full.
TEST(TableChecks, TheStartUpCheckCanReadItsTablesFirstAndCheckLater) {
    using varo::config::TableLanguage;
    plat::ManualClock clock;
    plat::LogCapture log;
    varo::TableChecks::StartUpCheck check(TableLanguage::Arabic, 0);
    const int reads = static_cast<int>(varo::TableChecks::sessionTables(TableLanguage::Arabic).size());
    ASSERT_LT(reads, static_cast<int>(check.steps()));
    check.start(true);
    check.start(true);  // a second start changes nothing
    clock.stepFrames(reads + 5);
    EXPECT_EQ(check.framesUsed(), reads) << "one read a frame, then no frame more";
    EXPECT_FALSE(check.done());
    EXPECT_EQ(log.count("data tables: checked in"), 0u);
    check.start();
    for (size_t f = 0; f < check.steps() && !check.done(); ++f) clock.stepFrames(1);
    ASSERT_TRUE(check.done());
    EXPECT_EQ(check.framesUsed(), static_cast<int>(check.steps()));
    EXPECT_EQ(check.report().featuresOff, varo::TableChecks::checkAll(TableLanguage::Arabic).featuresOff);
    EXPECT_EQ(log.count("data tables: checked in"), 1u);
}

// A caller that needs the report before the frames got to the end has the
// rest run at once.
TEST(TableChecks, FinishingTheStartUpCheckRunsTheRestAtOnce) {
    plat::ManualClock clock;
    varo::TableChecks::StartUpCheck check(varo::config::TableLanguage::Russian, 0);
    check.start();
    clock.stepFrames(3);
    EXPECT_FALSE(check.done());
    check.finish();
    EXPECT_TRUE(check.done());
    EXPECT_EQ(check.framesUsed(), 3);
    EXPECT_TRUE(check.report().featuresOff.empty());
    clock.stepFrames(2);
    EXPECT_EQ(check.framesUsed(), 3);
}

}  // namespace
