// Quality colours and frames by object id, chest images, and the check of the
// shipped tables at start-up.
#include "app/config/ltable/Quality.h"
#include "app/logic/TableChecks.h"

#include <gtest/gtest.h>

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

}  // namespace
