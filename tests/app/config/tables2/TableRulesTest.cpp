// Properties that hold across whole tables: id ranges, the protected square,
// chances that add up to 1, totals that need 64 bits, and the designers' row
// order where readers depend on it.
#include "app/config/tables2/TableFiles.h"

#include <gtest/gtest.h>

#include <map>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tables2 {
namespace {

// Keeps the row order, so comparing the result with a fixed list checks order as well as content.
// A row without the column makes at() throw, which fails the test instead of shortening the list.
std::vector<int64_t> columnValues(const Json& rows, const char* column) {
    std::vector<int64_t> out;
    for (const Json& row : rows) out.push_back(row.at(column).get<int64_t>());
    return out;
}

// Both ends are included: span(0, 15) has 16 values. Compared with a column, it proves there are
// no gaps, repeats or rows out of order.
std::vector<int64_t> span(int64_t first, int64_t last) {
    std::vector<int64_t> out;
    for (int64_t v = first; v <= last; ++v) out.push_back(v);
    return out;
}

// ---- id ranges

struct RangeHit {
    std::string category;
    std::optional<std::string> color;
};

// Returns the first range in file order that holds the id, with both ends included. The answer
// does not depend on that order as long as no two ranges overlap, which NoTwoRangesOverlap checks.
std::optional<RangeHit> rangeOf(int64_t id) {
    for (const auto& [category, ranges] : tableFile("itemID").items()) {
        for (const Json& r : ranges) {
            if (r.at("BEGINID").get<int64_t>() <= id && id <= r.at("ENDID").get<int64_t>()) {
                RangeHit hit{category, std::nullopt};
                // The colour stays empty for a range without a COLOR key, so callers can tell that
                // apart from a named colour.
                if (r.contains("COLOR")) hit.color = r["COLOR"].get<std::string>();
                return hit;
            }
        }
    }
    return std::nullopt;
}

// Relies on the ordered JSON type, which keeps keys as they stand in the file; the library's
// default type would sort them by name. Only the first five are fixed, so categories may be added
// behind them.
TEST(ItemIdRanges, CategoriesStandInFileOrder) {
    std::vector<std::string> names;
    for (const auto& [category, ranges] : tableFile("itemID").items()) names.push_back(category);
    // Stops here on a short list, since begin() + 5 below must not run past the end.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"HERO", "ITEM", "PRIVATE_ITEM", "GEM", "EQUIPMENT"}));
}

// The categories the readers tell apart by id alone all have ranges.
TEST(ItemIdRanges, EveryCategoryTheReadersBranchOnHasRanges) {
    const Json& ranges = tableFile("itemID");
    for (const char* category : {"MATERIAL",
                                 "TAITAN",
                                 "ARMY",
                                 "TRAP_ARMY",
                                 "BUFF_ITEM",
                                 "SEEP_UP_ITEM",
                                 "EXPEDITION_ITEM",
                                 "ARMY_TECH",
                                 "FORTIFICATION_TECH",
                                 "ECONOMY_TECH",
                                 "HERO_TECH",
                                 "MILITARY_TECH",
                                 "MANAGER_TECH",
                                 "EMPIRE_TASK",
                                 "DAILY_TASK",
                                 "ALLIANCE_TASK",
                                 "ONLINE_TASK",
                                 "ARMY_PIECES",
                                 "BUILDING",
                                 "MONSTER_BLOCK",
                                 "SCIENCE_CARD",
                                 "FOOD_PACKAGE",
                                 "WOOD_PACKAGE",
                                 "STONE_PACKAGE",
                                 "ORE_PACKAGE",
                                 "SLIVER_PACKAGE",
                                 "GOLD_PACKAGE",
                                 "ANOTHER_PACKAGE",
                                 "ALLIANCE_GIFT_PACKAGE",
                                 "CASINO_TOKEN_PACKAGE"}) {
        // Must stop the test when the key is missing, because the next line uses operator[] on a
        // const object, which needs the key to exist.
        ASSERT_TRUE(ranges.contains(category)) << category;
        EXPECT_FALSE(ranges[category].empty()) << category;
    }
}

// Collects the ranges of all categories into one list and compares each pair once, so an overlap
// inside one category is found as well as one between two.
TEST(ItemIdRanges, NoTwoRangesOverlap) {
    std::vector<std::pair<int64_t, int64_t>> all;
    for (const auto& [category, ranges] : tableFile("itemID").items())
        for (const Json& r : ranges) {
            // The overlap test below is only meaningful for ranges whose first id is not above
            // their last. As both ends belong to a range, 10-20 and 20-30 overlap, while 10-20 and
            // 21-30 do not.
            ASSERT_LE(r["BEGINID"].get<int64_t>(), r["ENDID"].get<int64_t>()) << r.dump();
            all.emplace_back(r["BEGINID"].get<int64_t>(), r["ENDID"].get<int64_t>());
        }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_TRUE(all[i].second < all[j].first || all[j].second < all[i].first)
                << all[i].first << "-" << all[i].second << " overlaps " << all[j].first << "-" << all[j].second;
}

TEST(ItemIdRanges, IdsFallInTheirCategoryAndColour) {
    struct Case {
        int64_t id;
        const char* category;
        const char* color;  // nullptr: a range without colour
    };
    // Many cases sit on the edge of a band, where a bound that is off by one shows: 75499 is still
    // white and 75500 already green.
    const Case cases[] = {
        {10000, "HERO", "WHITE"},        {15999, "HERO", "RED"},         {12500, "HERO", "BLUE"},
        {75499, "GEM", "WHITE"},         {75500, "GEM", "GREEN"},        {77999, "GEM", "RED"},
        {109999, "ITEM", nullptr},       {100000, "ITEM", nullptr},      {110000, "PRIVATE_ITEM", nullptr},
        {1000000, "EQUIPMENT", "WHITE"}, {1020003, "EQUIPMENT", "BLUE"}, {1230024, "EQUIPMENT", "PURPLE"},
        {1410001, "EQUIPMENT", "GREEN"}, {1459999, "EQUIPMENT", "RED"},  {1309999, "EQUIPMENT", "WHITE"},
    };
    for (const Case& c : cases) {
        auto hit = rangeOf(c.id);
        ASSERT_TRUE(hit) << c.id;
        EXPECT_EQ(hit->category, c.category) << c.id;
        if (c.color) {
            // Compares optional with optional, so a range that lacks its colour fails the check
            // and is not read through an empty value.
            EXPECT_EQ(hit->color, std::optional<std::string>(c.color)) << c.id;
        } else {
            EXPECT_FALSE(hit->color) << c.id;
        }
    }
    EXPECT_FALSE(rangeOf(341)) << "goods ids are their own category";
    EXPECT_FALSE(rangeOf(1460000)) << "past the last accessory band";
}

// Thirty entries are six colours of five slots, so an entry stands at colour * 5 + slot: 4 closes
// the white ones, 5 opens the green ones and 29 is the last slot of the last colour.
TEST(ItemIdRanges, EquipmentListsColourByColourThenSlot) {
    const Json& equipment = tableFile("itemID").at("EQUIPMENT");
    ASSERT_EQ(equipment.size(), 30u);
    EXPECT_EQ(equipment[4]["BEGINID"].get<int64_t>(), 1400000);  // white accessory
    EXPECT_EQ(equipment[5]["BEGINID"].get<int64_t>(), 1010000);  // green weapon
    EXPECT_EQ(equipment[5]["COLOR"].get<std::string>(), "GREEN");
    EXPECT_EQ(equipment[29]["ENDID"].get<int64_t>(), 1459999);
}

// ---- world map

TEST(ProtectBlock, IsTheSquareAroundTheThroneWithoutIt) {
    // The expected list has 11 * 11 - 1 = 120 positions, from 170 to 180 on both axes with the
    // centre (175, 175) left out.
    const Json& rows = tableFile("L_ProtectBlock");
    std::vector<std::pair<int64_t, int64_t>> expected, actual;
    // The nesting sets the expected row order: y runs fastest, so (170, 180) is followed by (171,
    // 170). The final comparison is by position in the list, so rows in another order fail.
    for (int64_t x = 170; x <= 180; ++x)
        for (int64_t y = 170; y <= 180; ++y)
            if (!(x == 175 && y == 175)) expected.emplace_back(x, y);
    int64_t lastIndex = 0;
    for (const Json& row : rows) {
        actual.emplace_back(row["Pos"][0].get<int64_t>(), row["Pos"][1].get<int64_t>());
        // Index has to rise but may skip numbers; it runs from 50 to 219 over only 120 rows.
        EXPECT_GT(row["Index"].get<int64_t>(), lastIndex) << row.dump();
        lastIndex = row["Index"].get<int64_t>();
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(rows.front()["Index"].get<int64_t>(), 50);
    EXPECT_EQ(lastIndex, 219);
}

TEST(Monsters, DropChancesAddUpToOne) {
    for (const Json& row : tableFile("L_Monster")) {
        // A row without rewards is skipped as a whole, so its lvRate is not checked either.
        if (!hasValue(row, "Reward")) continue;
        // A length that is no multiple of three would shift the triplets, and the sum below would
        // no longer read the chances alone.
        ASSERT_EQ(row["Reward"].size() % 3, 0u) << row["BlockID"];
        // Decimal chances such as 0.1 have no exact binary form, so the sum is compared with a
        // small tolerance.
        EXPECT_NEAR(sumEvery(row["Reward"], 3, 2), 1.0, 1e-9) << row["BlockID"];
        EXPECT_NEAR(sumEvery(row["lvRate"], 2, 1), 1.0, 1e-9) << row["BlockID"];
    }
}

TEST(Monsters, RewardsFollowTheGivenItemsAndResources) {
    const Json* level1 = findRow(tableFile("L_Monster"), "BlockID", 30500);
    const Json* level14 = findRow(tableFile("L_Monster"), "BlockID", 30514);
    const Json* timed = findRow(tableFile("L_Monster"), "BlockID", 30900);
    // The pointers are dereferenced from here on, so a missing block has to end the test.
    ASSERT_TRUE(level1 && level14 && timed);
    EXPECT_EQ((*level1)["Reward"][0].get<int64_t>(), 55006);
    EXPECT_EQ((*level1)["Reward"][3].get<int64_t>(), 55007);
    // Looks at the id of each triplet and returns the amount beside it, from the first match. -1
    // means the id is not in the list, which keeps it apart from an amount of 0.
    auto amountOf = [](const Json& reward, int64_t id) -> int64_t {
        for (size_t i = 0; i + 2 < reward.size(); i += 3)
            if (reward[i].get<int64_t>() == id) return reward[i + 1].get<int64_t>();
        return -1;
    };
    for (int64_t resource : {341, 357, 358, 359, 360}) {
        EXPECT_EQ(amountOf((*level1)["Reward"], resource), 3000) << resource;
        EXPECT_EQ(amountOf((*level14)["Reward"], resource), 450000) << resource;
        EXPECT_EQ(amountOf((*timed)["Reward"], resource), 500000) << resource;
    }
    EXPECT_EQ(amountOf((*level1)["Reward"], 100004), -1) << "item 100004 drops from level 5";
    EXPECT_EQ(amountOf((*timed)["Reward"], 97510), 3);
    EXPECT_EQ(amountOf((*timed)["Reward"], 97520), 3);
}

// lvRate is a flat list of pairs with the share second, hence stride 2 and offset 1. Rows with no
// value there are skipped.
TEST(ResourceTiles, GatherShareAddsUpToOne) {
    for (const Json& row : tableFile("L_ResourceGather")) {
        if (!hasValue(row, "lvRate")) continue;
        EXPECT_NEAR(sumEvery(row["lvRate"], 2, 1), 1.0, 1e-9) << row["BlockID"];
    }
}

// ---- chests, roulette, equipment

TEST(Chests, AwardGroupChancesAddUpToOne) {
    // Pairs of award id and number of entries. An entry takes three list elements, so 21 entries
    // are a list of 63.
    const std::pair<int64_t, size_t> sizes[] = {{300, 21}, {301, 21}, {302, 42}, {303, 63}, {400, 8}};
    for (const Json& row : tableFile("L_ChestAwardInfo"))
        EXPECT_NEAR(sumEvery(row["Award"], 3, 2), 1.0, 1e-9) << row["ID"];
    for (auto [id, count] : sizes) {
        const Json* row = findRow(tableFile("L_ChestAwardInfo"), "ID", id);
        ASSERT_TRUE(row);
        EXPECT_EQ((*row)["Award"].size(), 3 * count) << id;
    }
}

// Each chest row needs all three lists; they are pairs whose second number is the chance, and each
// list must add up to 1 by itself.
TEST(Chests, RandomDrawChancesAddUpToOne) {
    for (const Json& row : tableFile("L_ChestInfo"))
        for (const char* column : {"HeroRandom", "MateriaRandom", "GemRandom"})
            EXPECT_NEAR(sumEvery(row[column], 2, 1), 1.0, 1e-9) << row["ID"] << " " << column;
}

TEST(Chests, OpenNowPriceExamplesComeOutOfTheSettings) {
    const Json& config = tableFile("L_ChestConfig");
    const Json* perMinute = findRow(config, "ID", 101);
    const Json* lowGrades = findRow(config, "ID", 102);
    const Json* highGrades = findRow(config, "ID", 103);
    ASSERT_TRUE(perMinute && lowGrades && highGrades);
    // chest 138011 (grade 1, quality 1) with 1800 s left; 138104 (grade 10, quality 4) with 14400 s
    EXPECT_EQ(std::floor(1800 / 60.0 * (*perMinute)["Data1"].get<double>() * (*lowGrades)["Data1"].get<double>()), 15);
    // 14400 s are 240 minutes, and 1056 / 240 = 4.4 per minute before rounding.
    EXPECT_EQ(std::floor(14400 / 60.0 * (*perMinute)["Data4"].get<double>() * (*highGrades)["Data4"].get<double>()),
              1056);
}

TEST(Roulette, EveryPositionCarriesTheSameRateList) {
    const Json& rows = tableFile("L_Roulette");
    ASSERT_FALSE(rows.empty());
    // The first row serves as the model: its list is checked in detail, and the loop then only
    // needs to compare the other rows with it.
    const Json& rate = rows.front()["Rate"];
    // 32 numbers are 16 positions with a chance each, which also makes the fixed index below
    // valid.
    ASSERT_EQ(rate.size(), 32u);
    EXPECT_NEAR(sumEvery(rate, 2, 1), 1.0, 1e-9);
    // The chance of position n stands at 2 * (n - 1) + 1, so position 6 is at index 11.
    EXPECT_DOUBLE_EQ(rate[11].get<double>(), 0.04);  // position 6
    for (const Json& row : rows) {
        EXPECT_EQ(row["Rate"], rate) << row["Index"];
        EXPECT_NEAR(sumEvery(row["ExReward"], 3, 2), 1.0, 1e-9) << row["Index"];
    }
}

TEST(Equipment, BreakRatesAddUpToOne) {
    for (const Json& row : tableFile("L_BreakEquip"))
        EXPECT_NEAR(sumEvery(row["BreakRate"], 2, 1), 1.0, 1e-9) << row["Color"];
}

TEST(Equipment, SuitPiecesAreOneOfEachKindInTheSuitsColour) {
    for (const Json& row : tableFile("L_EquipmentSuit")) {
        const int64_t suit = row["SuitID"].get<int64_t>();
        // The colour is the thousands digit of the suit id: 352003 / 1000 = 352, and 352 % 10 = 2.
        const int64_t colour = suit / 1000 % 10;
        const Json& pieces = row["EquipID"];
        ASSERT_EQ(pieces.size(), 6u) << suit;
        // The expected band for each place in the list, so the order of the pieces counts. The
        // last band stands twice, as a suit has two pieces from it.
        const int64_t bands[] = {1000000, 1100000, 1200000, 1300000, 1400000, 1400000};
        for (size_t k = 0; k < 6; ++k) {
            const int64_t piece = pieces[k].get<int64_t>();
            // Integer division cuts off the lower digits: 1230024 becomes 1200000, the band of the
            // third place. Its ten-thousands digit, 123 % 10 = 3, is the colour that must match
            // the suit.
            EXPECT_EQ(piece / 100000 * 100000, bands[k]) << suit << " piece " << piece;
            EXPECT_EQ(piece / 10000 % 10, colour) << suit << " piece " << piece;
        }
    }
}

TEST(Equipment, GemTenIsTheStrongerLevelOneGem) {
    for (const Json& row : tableFile("L_GemInfo")) {
        const int64_t gem = row["GemID"].get<int64_t>();
        // Skips instead of stopping, so the check does not depend on the gems being sorted by id.
        if (gem > 75106) continue;  // the given rows end here
        // Three cases: 75010 alone has 0.006, the other ids below 75100 have 0.005, and those from
        // 75100 to 75106 have 0.01.
        const double expected = gem == 75010 ? 0.006 : gem < 75100 ? 0.005 : 0.01;
        EXPECT_DOUBLE_EQ(row["Property"][1].get<double>(), expected) << gem;
        EXPECT_EQ(row["Lv"].get<int64_t>(), gem < 75100 ? 1 : 2) << gem;
    }
}

// Two gem levels per colour band; a gem is stronger than the four it is
// combined from, and keeps their bonus and kind.
TEST(Equipment, GemLevelsClimbThroughTheColourBands) {
    // Checks the gem table by itself first, then uses the merge table to compare each gem with the
    // one it is made from.
    const Json& gems = tableFile("L_GemInfo");
    for (const Json& row : gems) {
        const int64_t gem = row["GemID"].get<int64_t>();
        const int64_t level = row["Lv"].get<int64_t>();
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 10);
        // A colour band is 500 ids wide and holds two levels. A level 3 gem must be in band (3 -
        // 1) / 2 = 1, which is 75500 to 75999.
        EXPECT_EQ((gem - 75000) / 500, (level - 1) / 2) << gem << " stands in the wrong colour band";
        // Within its band the odd level takes the first hundred ids and the even level the second:
        // 75600 gives 100 / 100 = 1, which fits level 4 as (4 - 1) % 2 = 1.
        EXPECT_EQ((gem % 500) / 100, (level - 1) % 2) << gem;
    }
    for (const Json& merge : tableFile("L_MergeGem")) {
        const Json* made = findRow(gems, "GemID", merge["Index"].get<int64_t>());
        const Json* used = findRow(gems, "GemID", merge["Cond"][0].get<int64_t>());
        // Only a merge with no gem on either side is passed over. When just one side is a gem, the
        // assertion below fails.
        if (!made && !used) continue;  // a material
        ASSERT_TRUE(made && used) << merge.dump();
        EXPECT_EQ((*made)["Lv"].get<int64_t>(), (*used)["Lv"].get<int64_t>() + 1) << merge.dump();
        // Property[0] names the bonus and has to stay the same; Property[1] is its amount and has
        // to grow.
        EXPECT_EQ((*made)["Property"][0], (*used)["Property"][0]) << merge.dump();
        EXPECT_EQ((*made)["Type"], (*used)["Type"]) << merge.dump();
        EXPECT_GT((*made)["Property"][1].get<double>(), (*used)["Property"][1].get<double>()) << merge.dump();
    }
}

// ---- heroes, cards, VIP

TEST(HeroExperience, TotalsNeedSixtyFourBits) {
    // The sum must be kept in 64 bits: the expected total of 25200600000 is more than eleven times
    // the largest 32-bit value, 2147483647.
    int64_t total = 0;
    for (const Json& row : tableFile("L_HeroExp")) total += row["Exp"].get<int64_t>();
    EXPECT_GT(total, INT32_MAX);
    EXPECT_EQ(total, 25200600000);
    // Exactly one row for each level from 1 to 69, in rising order.
    EXPECT_EQ(columnValues(tableFile("L_HeroExp"), "HeroLv"), span(1, 69));
}

TEST(TechCards, WhiteCardAtTopLevelHasPassedTwoThousandFiveHundredSeventy) {
    int64_t total = 0;
    // Reaching level 10 takes the experience of the levels below it, so the row of level 10 itself
    // is not added.
    for (const Json& row : tableFile("L_TitanTechCard_Exp"))
        if (row["Color"] == 210 && row["CardLv"].get<int64_t>() < 10) total += row["Exp"].get<int64_t>();
    EXPECT_EQ(total, 2570);
}

// The fixed places follow from blocks of 8 cards and 3 blocks per category: index 95 = 3 * 24 + 2
// * 8 + 7 belongs to card 143207, and index 24 opens the second category with 141000.
TEST(TechCards, CardListRunsBlockByBlockAndCategoryByCategory) {
    const auto ids = columnValues(tableFile("L_TitanTechCard_Property"), "CardID");
    ASSERT_EQ(ids.size(), 96u);
    EXPECT_EQ(ids[7], 140007);
    EXPECT_EQ(ids[8], 140100);
    EXPECT_EQ(ids[24], 141000);
    EXPECT_EQ(ids[95], 143207);
}

TEST(Vip, ProgressTargetsOfTheGivenExample) {
    const Json& rows = tableFile("L_VIPLevel");
    // Adds up the experience of all rows up to and including the level, with level 0 counted too.
    // The checks below imply 101 through level 1 and 401 through level 2, so the level 2 row holds
    // 300.
    auto targetThrough = [&](int64_t level) {
        int64_t sum = 0;
        for (const Json& row : rows)
            if (row["Lv"].get<int64_t>() <= level) sum += row["Exp"].get<int64_t>();
        return sum;
    };
    EXPECT_EQ(targetThrough(1) + 100, 201);  // VIP 2 with 100 experience shows 201 of 401
    EXPECT_EQ(targetThrough(2), 401);
    EXPECT_EQ(columnValues(rows, "Lv"), span(0, 15));
}

// ---- designers' row order where readers rely on it

TEST(RowOrder, StoreLibrariesStandByNumberFromZero) {
    // Library n must stand at row n, so a reader can use the number as a position; a gap or a
    // swapped row fails.
    EXPECT_EQ(columnValues(tableFile("L_StoreHouse"), "Index"), span(0, 10));
}

TEST(RowOrder, IdListsKeepTheirFileOrder) {
    // The order is not by number, since 91001 follows 92003 and 46001 comes near the end, so
    // sorting the file would break this check.
    EXPECT_EQ(
        columnValues(tableFile("L_ObjectNotForSale"), "ObjID"),
        (std::vector<int64_t>{90001, 90002, 90003, 90004, 92001, 92002, 92003, 91001, 91002, 91003, 93001, 93002,
                              93003, 94001, 94002, 94003, 95000, 95001, 95002, 95003, 95004, 46001, 46002, 46003}));
    EXPECT_EQ(columnValues(tableFile("L_UnlockTechID"), "ObjID"),
              (std::vector<int64_t>{50005, 50006, 50007, 50008, 50010, 50014, 50015, 50016, 50017, 50018, 50019, 51001,
                                    51002, 51004, 51005, 51006, 51007, 51008, 51009, 50022, 50023, 50024, 50036}));
    const auto stacks = columnValues(tableFile("L_ObjectGroupSet"), "Index");
    // Makes the fixed indexes below valid, the highest being 45.
    ASSERT_EQ(stacks.size(), 46u);
    EXPECT_EQ(stacks[8], 364);
    EXPECT_EQ(stacks[23], 2619);
    EXPECT_EQ(stacks[24], 2700);
    EXPECT_EQ(stacks[33], 600);
    EXPECT_EQ(stacks[45], 1006);
}

// Samples places along the list: 24000 stands at index 50, behind 89000 at 32, so the rows are not
// sorted by id.
TEST(RowOrder, TroopTypesEndWithTheLaterAdditions) {
    const auto ids = columnValues(tableFile("L_TroopType"), "ID");
    ASSERT_EQ(ids.size(), 63u);
    EXPECT_EQ(ids[24], 86000);
    EXPECT_EQ(ids[32], 89000);
    EXPECT_EQ(ids[50], 24000);
    EXPECT_EQ(ids[62], 83011);
}

TEST(RowOrder, SuitsOfOneKindAndLevelStandGreenBluePurple) {
    const auto suits = columnValues(tableFile("L_EquipmentSuit"), "SuitID");
    ASSERT_GE(suits.size(), 12u);
    EXPECT_EQ(std::vector<int64_t>(suits.begin(), suits.begin() + 12),
              (std::vector<int64_t>{351000, 352000, 353000, 351001, 352001, 353001, 351002, 352002, 353002, 351003,
                                    352003, 353003}));
    // Three colours alternate while the level number moves up every third row: i = 4 gives 350000
    // + 1000 * 2 + 1 = 352001. This carries the pattern of the first twelve rows through the whole
    // table.
    for (size_t i = 0; i < suits.size(); ++i)
        EXPECT_EQ(suits[i], 350000 + 1000 * static_cast<int64_t>(i % 3 + 1) + static_cast<int64_t>(i / 3)) << i;
}

TEST(RowOrder, StarRewardsRunChapterByChapter) {
    const Json& rows = tableFile("L_CrossReward");
    // Twelve chapters with three rows each.
    ASSERT_EQ(rows.size(), 36u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row 7 belongs to chapter 310000 + 7 / 3 = 310002 and, as 7 % 3 = 1, needs 16 * 2 = 32
        // stars.
        EXPECT_EQ(rows[i]["ChapterID"].get<int64_t>(), 310000 + static_cast<int64_t>(i / 3));
        EXPECT_EQ(rows[i]["StarNum"].get<int64_t>(), 16 * static_cast<int64_t>(i % 3 + 1));
    }
}

TEST(RowOrder, FullStarGroupsNeedFortyEightStarsPerChapter) {
    // ChapterStar is a list of pairs with the star count second, so the loop starts at 1 and steps
    // over the chapter ids.
    for (const Json& row : tableFile("L_FullStarReward"))
        for (size_t i = 1; i < row["ChapterStar"].size(); i += 2) EXPECT_EQ(row["ChapterStar"][i], 48) << row["Index"];
}

// ---- modules that are not arrays of rows

TEST(WordLists, IllegalWordsAreThreeListsByLanguage) {
    const Json& words = tableFile("L_IllegalWords");
    // The list names are looked up as keys from here on, so anything but an object has to end the
    // test.
    ASSERT_TRUE(words.is_object());
    for (const char* language : {"Chinese", "ENGLISH", "ARABIC"}) {
        ASSERT_TRUE(words.contains(language)) << language;
        EXPECT_TRUE(words[language].is_array()) << language;
    }
    // The Chinese list is present but empty; a reader must accept a language with no phrases.
    EXPECT_TRUE(words["Chinese"].empty());
    EXPECT_TRUE(tableFile("L_LeachKeyWord").is_array());
}

// The phrase filter matches phrases as plain text in lower case, so a phrase
// holds no pattern sign and no capital, and none is empty or overlong.
TEST(WordLists, PhrasesArePlainLowerCaseTexts) {
    const Json& words = tableFile("L_IllegalWords");
    const std::string patternSigns = "^$()%.[]*+-?";
    // The limits are the greatest allowed text lengths and go with the list they stand beside.
    for (const auto& [language, limit] : {std::pair<const char*, size_t>{"ENGLISH", 42}, {"ARABIC", 31}}) {
        EXPECT_FALSE(words[language].empty()) << language;
        for (const Json& phrase : words[language]) {
            const std::string text = phrase.get<std::string>();
            EXPECT_FALSE(text.empty()) << language;
            // size() counts bytes, not letters. Arabic letters take two bytes in UTF-8, so 31
            // bytes hold at most 15 of them.
            EXPECT_LE(text.size(), limit) << text;
            EXPECT_EQ(text.find_first_of(patternSigns), std::string::npos) << text;
            // Looks for ASCII capitals only. The bytes of a multi-byte UTF-8 character are all
            // 0x80 or above, so none of them can be taken for one.
            for (char c : text) EXPECT_FALSE(c >= 'A' && c <= 'Z') << text;
        }
    }
}

// The designers' counts: 30 English and 78 Arabic phrases; of the first 70
// filter words, 45 single characters, 14 starting with an ASCII letter, 13
// with a Chinese character, 3 with a two-byte letter, and one sign twice.
TEST(WordLists, TheListsHoldTheDesignersCounts) {
    const Json& words = tableFile("L_IllegalWords");
    EXPECT_EQ(words["ENGLISH"].size(), 30u);
    EXPECT_EQ(words["ARABIC"].size(), 78u);
    // The cast to unsigned matters where char is signed: a byte such as 0xE4 would be negative
    // there and miss the ranges tested below.
    auto leadOf = [](const std::string& key) { return static_cast<unsigned char>(key[0]); };
    // Counts UTF-8 characters by leaving out continuation bytes, which have the form 10xxxxxx. The
    // two bytes C3 A9 count as one character.
    auto characters = [](const std::string& key) {
        size_t n = 0;
        for (unsigned char b : key) n += (b & 0xC0) != 0x80;
        return n;
    };
    size_t single = 0, ascii = 0, chinese = 0, twoByte = 0;
    std::map<std::string, int> seen;
    int twice = 0;
    const Json& rows = tableFile("L_LeachKeyWord");
    // The loop reads exactly the first 70 rows, so the list must have at least that many; later
    // rows do not affect the counts.
    ASSERT_GE(rows.size(), 70u);
    for (size_t i = 0; i < 70; ++i) {
        const std::string key = rows[i]["Key"].get<std::string>();
        // A comparison adds 1 when true and 0 when false. The counters are independent, so a
        // single ASCII letter raises both single and ascii.
        single += characters(key) == 1;
        unsigned char lead = leadOf(key);
        ascii += (lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z');
        // 228 to 233 are 0xE4 to 0xE9, the lead bytes of U+4000 to U+9FFF, where the common
        // Chinese characters stand.
        chinese += lead >= 228 && lead <= 233;
        twoByte += lead >= 0xC0 && lead <= 0xDF;
        // Counts a word at its second appearance only, so a third one would not raise the number
        // again.
        if (++seen[key] == 2) ++twice;
    }
    EXPECT_EQ(single, 45u);
    EXPECT_EQ(ascii, 14u);
    EXPECT_EQ(chinese, 13u);
    EXPECT_EQ(twoByte, 3u);
    EXPECT_EQ(twice, 1);
}

TEST(WordLists, FilterWordsAreNonEmptyWithRunningNumbers) {
    int64_t expected = 1;
    for (const Json& row : tableFile("L_LeachKeyWord")) {
        // The numbers start at 1 and have no gaps. After n rows expected is n + 1, so the final
        // check above 71 asks for at least 71 rows.
        EXPECT_EQ(row["Index"].get<int64_t>(), expected++);
        EXPECT_FALSE(row["Key"].get<std::string>().empty()) << row.dump();
    }
    EXPECT_GT(expected, 71) << "the list goes on past its first seventy words";
}

}  // namespace
}  // namespace tables2
