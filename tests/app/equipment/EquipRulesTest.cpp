// The smithy's rules: colours of object ids, the colour odds of material
// units, the craft time with its bonus, the material units a design takes
// (best colours first) with the stock check, the design a set of units
// makes and the combine limits.
#include <gtest/gtest.h>

#include <vector>

#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/equipment/EquipFixture.h"
#include "app/logic/EquipGemLogic.h"

namespace {

namespace L = varo::EquipGemLogic;
namespace C = varo::WholeDefine::Colors;

// Uses the same fixture as the model's tests; the checks here call the rule functions directly and
// push no server rows.
class EquipRulesTest : public equip::EquipFixture {};

TEST_F(EquipRulesTest, AnIdsColourIsThatOfTheFirstRangeOfItsCategoryThatHoldsIt) {
    struct Case {
        int64_t oid;
        int64_t colour;
    };
    for (const Case& c : {
             // The blue helmet range is tested at both ends, 1120000 and 1129999, so both bounds
             // must be inclusive. An id that no range holds falls back to white.
             Case{1129999, C::BLUE},   // the last id of the blue helmets
             Case{1120000, C::BLUE},   // the first
             Case{76500, C::PURPLE},   // gems
             Case{75499, C::WHITE},    //
             Case{1450000, C::RED},    // a red accessory
             Case{70501, C::GREEN},    // materials
             Case{71501, C::PURPLE},   //
             Case{1060000, C::WHITE},  // an equipment id in no range
             Case{1000000, C::WHITE},  //
         })
        EXPECT_EQ(L::GetColor(c.oid), c.colour) << c.oid;
}

// In the mixed rows a higher colour gets its number of units divided by the total raised to its
// steps above white; white takes the rest.
TEST_F(EquipRulesTest, TheOddsOfEachHigherColourFallByThePowerOfItsStepsAndSumToOne) {
    struct Case {
        const char* name;
        std::vector<L::KV> units;
        L::Odds odds;
    };
    // First row, 4 units: green is 1/4, blue 1/4² = 1/16, white the remaining 11/16. Second row, 3
    // units: purple is three steps up, so 2/3³ = 2/27, which leaves 25/27.
    for (const Case& c : std::vector<Case>{
             {"two white, one green, one blue",
              {{70001, 2}, {70501, 1}, {71001, 1}},
              {{C::WHITE, 11.0 / 16}, {C::GREEN, 0.25}, {C::BLUE, 0.0625}}},
             {"one white, two purple",
              {{70001, 1}, {71501, 1}, {71502, 1}},
              {{C::WHITE, 25.0 / 27}, {C::PURPLE, 2.0 / 27}}},
             {"one colour only", {{70501, 1}, {70502, 2}}, {{C::GREEN, 1.0}}},
             {"no units", {}, {}},
         }) {
        const L::Odds odds = L::GetRate(c.units);
        // Equal sizes rule out an extra colour in the result, which the loop over the expected
        // colours would not notice.
        ASSERT_EQ(odds.size(), c.odds.size()) << c.name;
        double sum = 0;
        for (const auto& [colour, p] : c.odds) {
            EXPECT_NEAR(odds.at(colour), p, 1e-12) << c.name << " colour " << colour;
            sum += odds.at(colour);
        }
        // No units give an empty map, whose sum is 0 and not 1.
        if (!c.odds.empty()) {
            EXPECT_NEAR(sum, 1.0, 1e-12) << c.name;
        }
    }
}

TEST_F(EquipRulesTest, TheCraftTimeDividesByOnePlusTheBonusAndRoundsUp) {
    struct Case {
        double t;
        double bonus;
        int64_t seconds;
    };
    // 180 / 1.25 is exactly 144, while 180 / 1.3 is about 138.46 and becomes 139, so rounding to
    // the nearest would fail here.
    for (const Case& c : {Case{180, 0.25, 144}, Case{180, 0.3, 139}, Case{180, 0, 180}, Case{0, 0.5, 0}})
        EXPECT_EQ(L::craftSeconds(c.t, c.bonus), c.seconds) << c.t << " at " << c.bonus;
    // No city, no bonus: the design's own time.
    EXPECT_EQ(L::GetMergeTime(1000000), 180);
}

TEST_F(EquipRulesTest, UnitsTakeTheBestColoursFirstAndTheStockCheckCountsWholeFamilies) {
    struct Case {
        const char* name;
        L::Stock stock;
        std::vector<L::Unit> units;
        bool enough;
    };
    // Two units of family 70001 are asked for; each becomes an entry of its own in the result, so
    // the two may differ in colour.
    const std::vector<L::KV> twoOfAFamily{{70001, 2}};
    // The last number of a unit is the stock still free when that unit is chosen: three whites
    // give 3, then 2. With one green, the first unit takes it and the second falls back to white
    // with 0. 70502 belongs to another family and does not help.
    for (const Case& c : std::vector<Case>{
             {"a purple and a white", {{71501, 1}, {70001, 1}}, {{71501, 1, 1}, {70001, 1, 1}}, true},
             {"one green only", {{70501, 1}}, {{70501, 1, 1}, {70001, 1, 0}}, false},
             {"nothing of the family", {{70502, 5}}, {{70001, 1, 0}, {70001, 1, 0}}, false},
             {"three whites", {{70001, 3}}, {{70001, 1, 3}, {70001, 1, 2}}, true},
         }) {
        EXPECT_EQ(L::ReplaceHighM(twoOfAFamily, c.stock), c.units) << c.name;
        // The stock check expects stock keyed by white ids, so colours are added up first: one
        // 71501 and one 70001 become two of 70001, which covers the need of 2.
        L::Stock white;
        for (const auto& [id, count] : c.stock) white[L::ReplaceToWhite(id)] += count;
        EXPECT_EQ(L::IsMEnough(twoOfAFamily, white), c.enough) << c.name;
    }
}

TEST_F(EquipRulesTest, ADesignIsFoundFromItsUnitsInAnyColourWithTheOddsOfTheRealColours) {
    // Design 1000000 takes one each of 70000, 70014 and 70008.
    const auto found = L::GetEquipIDByMList({{70500, 1, 1}, {70014, 1, 1}, {70008, 1, 1}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->design, 1000000);
    // One green among three units, one step above white, gives 1/3.
    EXPECT_NEAR(found->rate.at(C::GREEN), 1.0 / 3, 1e-12);
    // Two of the three materials find no design; a partial match is not enough.
    EXPECT_FALSE(L::GetEquipIDByMList({{70500, 1, 1}, {70014, 1, 1}}));
    EXPECT_FALSE(L::getEquipMergeInfo(1010000)) << "a result is no design";

    // 71508 stands in for 70008, so the purple unit must count towards the family that the design
    // asks for.
    const auto state = L::getEquipMergeInfo(1000000, {{70000, 1}, {70014, 1}, {71508, 1}});
    ASSERT_TRUE(state);
    EXPECT_EQ(state->cond.size(), 3u);
    // Without silver the design cannot be crafted, whatever the materials.
    EXPECT_FALSE(state->isMerge);
    // The pair is the amount held, then the amount needed: 0 of 15600 silver.
    EXPECT_EQ(state->MergeCond.at(varo::objectCateID::SILVER), (std::pair<int64_t, int64_t>{0, 15600}));
}

TEST_F(EquipRulesTest, CombiningStopsAtTheTopGemLevelAndAtPurpleMaterials) {
    // Blue is still below the limit and can be combined further; purple is the top and reports
    // true.
    EXPECT_FALSE(L::CheckMaterialMaxColor({71001, 0}));
    EXPECT_TRUE(L::CheckMaterialMaxColor({71501, 0}));
    EXPECT_FALSE(L::CheckGemMaxLv({75000, 0}));
}

}  // namespace
