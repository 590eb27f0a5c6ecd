// The throne war's rules that keep no state: the coordinate check of the
// bomb launcher, the mini map's placements and march timings, the
// celebrity podium's steps and the title list's rows.
#include <gtest/gtest.h>

#include "app/views/throne/ThroneValues.h"

namespace {

namespace tv = varo::thronevalues;

TEST(ThroneValues, TheCoordinateCheckTakesWholeNumbersOfTheMapAndNamesTheFirstFault) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
        const char* message;
    };
    // Spaces around the number are dropped and leading zeros allowed, and 350 is the last value
    // accepted. The twenty-digit number does not fit into 64 bits and must still be reported as
    // over the limit, not wrap round to some valid value. A sign or a decimal point has its own
    // message, apart from the one for letters. A fault always comes with no value.
    const Case cases[] = {
        {"0", 0, ""},
        {"350", 350, ""},
        {"007", 7, ""},
        {"  12 ", 12, ""},
        {"351", std::nullopt, "content_input_limit"},
        {"99999999999999999999", std::nullopt, "content_input_limit"},
        {"", std::nullopt, "content_input_nil"},
        {"   ", std::nullopt, "content_input_nil"},
        {"1.5", std::nullopt, "content_input_float"},
        {"-5", std::nullopt, "content_input_float"},
        {"+3", std::nullopt, "content_input_float"},
        {"12a", std::nullopt, "content_wrong_style"},
        {"x", std::nullopt, "content_wrong_style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const tv::CoordinateCheck got = tv::checkCoordinate(c.text);
        EXPECT_EQ(got.value, c.value);
        EXPECT_EQ(got.message, c.message);
    }
    // What the edit boxes keep of a typed text.
    EXPECT_EQ(tv::digitsOnly("12a"), "12");
    // Only the point is dropped, not what follows it, so "1.5" turns into 15 and not 1.
    EXPECT_EQ(tv::digitsOnly("1.5"), "15");
    EXPECT_EQ(tv::digitsOnly("-x"), "");
}

TEST(ThroneValues, TheHomeIconTakesTheCornerOfItsQuarterOfTheKingdom) {
    struct Case {
        int64_t hx, hy;
        float x, y;
    };
    // With dx and dy counted from the throne, d1 is dy - dx and d2 is dx + dy: (100, 150) gives dx
    // -75 and dy -25, so 50 and -100. A positive d1 puts the icon at x 300, otherwise -300; a
    // positive d2 puts it at y -250, otherwise 250. Zero falls on the "otherwise" side in both, as
    // the throne's own tile shows.
    const Case cases[] = {
        {100, 150, 300, 250},    // d1 50, d2 -100
        {200, 100, -300, 250},   // d1 -100, d2 -50
        {175, 175, -300, 250},   // on both diagonals
        {150, 250, 300, -250},   // d1 100, d2 50
        {250, 200, -300, -250},  // d1 -50, d2 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hx << "," << c.hy);
        const tv::Offset o = tv::homeOffset(c.hx, c.hy, 175, 175);
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.y, c.y);
    }
}

TEST(ThroneValues, SlotsAndIdleRowsStandWhereTheSchematicPutsThem) {
    // A barrack has three slots, each 50 above the one before.
    const auto slots = tv::armySlots(30152);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].x, 505);
    EXPECT_EQ(slots[0].y, 950);
    EXPECT_EQ(slots[1].y, 1000);
    EXPECT_EQ(slots[2].y, 1050);
    // 30000 has no slots, so callers must be ready for an empty list.
    EXPECT_TRUE(tv::armySlots(30000).empty());
    // The first row rises 65 and each further one 46 more: 65 + 2 * 46 = 157 for the third.
    EXPECT_EQ(tv::idleHeroRise(1), 65);
    EXPECT_EQ(tv::idleHeroRise(2), 111);
    EXPECT_EQ(tv::idleHeroRise(3), 157);
}

TEST(ThroneValues, MarchesCrawlByTheirSpeedWithinOneToFiveSecondsAndArriveAfterTheirTimeLeft) {
    struct Case {
        double length, interval, crawl;
    };
    // The speed v is length / interval and the crawl is 15 / v, held between 1 and 5 seconds: 300
    // / 60 is 5, which gives 3, while 300 / 150 is 2, whose 7.5 is cut to 5. A zero length or
    // interval must still end at one of the limits.
    const Case cases[] = {
        {300, 600, 5},                // v 0.5: 30, clamped
        {300, 20, 1},                 // v 15
        {300, 150, 5}, {300, 60, 3},  // v 5
        {0, 600, 5},                  // no length: the slowest crawl
        {300, 0, 1},                  // no duration: the fastest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << "/" << c.interval);
        EXPECT_DOUBLE_EQ(tv::crawlSeconds(c.length, c.interval), c.crawl);
    }
    // The figure takes the time left, but at least 5 seconds, even when none is left.
    EXPECT_DOUBLE_EQ(tv::figureSeconds(3), 5);
    EXPECT_DOUBLE_EQ(tv::figureSeconds(60), 60);
    EXPECT_DOUBLE_EQ(tv::figureSeconds(0), 5);
}

TEST(ThroneValues, ThePodiumWrapsItsStepsAtItsEntriesAndItsSideBadgesAtThree) {
    // Places count from 1 and the second argument is the number of entries, so a single entry is
    // its own neighbour.
    EXPECT_EQ(tv::nextPlace(3, 3), 1u);
    EXPECT_EQ(tv::nextPlace(1, 3), 2u);
    EXPECT_EQ(tv::previousPlace(1, 3), 3u);
    EXPECT_EQ(tv::nextPlace(2, 2), 1u);
    EXPECT_EQ(tv::previousPlace(1, 2), 2u);
    EXPECT_EQ(tv::nextPlace(1, 1), 1u);
    // Beside place 2 of two entries stands the badge of place 3.
    EXPECT_EQ(tv::followingBadge(2), 3u);
    // The badges take no entry count: they go round 1, 2, 3 however many entries there are.
    EXPECT_EQ(tv::followingBadge(3), 1u);
    EXPECT_EQ(tv::precedingBadge(1), 3u);
    EXPECT_EQ(tv::heroArmature(10003), "10003_animation");
    // The shift depends on the hero and on the flag, and a hero such as 10006 needs none.
    EXPECT_EQ(tv::heroOffset(10000, false), -25);
    EXPECT_EQ(tv::heroOffset(10000, true), -20);
    EXPECT_EQ(tv::heroOffset(10006, false), 0);
}

TEST(ThroneValues, TitleRowsPutAHeaderBeforeEachLevelAndTheHolderInItsRow) {
    // One title of level 1 and eight each of levels 2 and 3 make 17, and a header for each level
    // brings the rows to 20.
    std::vector<tv::DesignTitle> titles = {{900, 45028, 1}};
    for (int64_t i = 0; i < 8; ++i) titles.push_back({901 + i, 45010 + i, 2});
    for (int64_t i = 0; i < 8; ++i) titles.push_back({909 + i, 45020 + i, 3});
    const auto rows = tv::titleRows(
        titles, [](int64_t id) { return id == 905 ? std::optional<std::string>("Isolde") : std::nullopt; }, 5003);
    ASSERT_EQ(rows.size(), 20u);
    size_t headers = 0;
    for (const auto& r : rows) headers += r.cellType == 1;
    EXPECT_EQ(headers, 3u);
    EXPECT_EQ(rows[0].cellType, 1);
    EXPECT_EQ(rows[1].titleID, 900);
    EXPECT_EQ(rows[2].cellType, 1);
    EXPECT_EQ(rows[2].level, 2);
    // Row 2 is the header of level 2 and row 3 is title 901, so title 905 is in row 7. Only that
    // title has a holder in the lookup above; its neighbour in row 8 must stay without a name.
    EXPECT_EQ(rows[7].titleID, 905);
    EXPECT_EQ(rows[7].playerName, std::optional<std::string>("Isolde"));
    EXPECT_EQ(rows[7].mType, 5003);
    EXPECT_FALSE(rows[8].playerName);
    EXPECT_TRUE(tv::firstTitleEffect(900));
    // 908 is the last title of level 2 in the list above and 909 the first of level 3, so this
    // pair marks the border.
    EXPECT_TRUE(tv::firstTitleEffect(908));
    EXPECT_FALSE(tv::firstTitleEffect(909));
}

}  // namespace
