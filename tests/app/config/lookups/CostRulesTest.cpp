// The shared cost rules over the shipped exchange and speed-up tables: id
// lists, prerequisites apart from goods, the stock check with its gold, and
// the gold price of waiting time.
#include "app/models/general/GeneralLogicRules.h"

#include "app/config/lookups/LookupFixture.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"

namespace {

namespace gl = varo::GeneralLogic;
using lookups::LookupFixture;

// Checks the cost rules as free functions first, with ids, amounts and seconds passed straight in,
// then through a city and item store that CondCheckTest fills. CheckCond compares a cost with that
// stock and prices what is missing at the rates ExchangeCoin uses, so the same goods give the same
// gold in both groups. TimePricer turns seconds into gold from speed-up items and their exchange
// rows. The expected prices are those of the shipped tables, so a changed row there means changed
// numbers here.
TEST(IdLists, RangesAndSingleIdsMatchAndTextsNever) {
    std::vector<gl::IdRange> buildings{{20000, 21999}, gl::single(5)};
    EXPECT_TRUE(gl::ValueIsInList(20003, buildings));
    EXPECT_TRUE(gl::ValueIsInList(5, buildings));
    EXPECT_FALSE(gl::ValueIsInList(22000, buildings));
    // The range is found inside a nested record by its BEGINID and ENDID, both ends included.
    EXPECT_TRUE(gl::ValueIsInList(plat::Record(20003), plat::Record{{"b", {{"BEGINID", 20000}, {"ENDID", 21999}}}}));
    EXPECT_FALSE(gl::ValueIsInList(plat::Record(5), plat::Record::array({"5"})));
    // The text "5" is skipped, not treated as the end of the search, so the number 5 behind it
    // still matches.
    EXPECT_TRUE(gl::ValueIsInList(plat::Record(5), plat::Record::array({"5", 5})));
}

TEST(IdLists, PrerequisitesAreSetApartFromTheGoodsToPay) {
    // Only 357 lies outside the prerequisite ranges. Amounts pass through unchanged on both sides.
    auto parts = gl::SeparateCond({{102018, 1}, {20000, 10}, {357, 375}, {50001, 2}}, gl::prerequisiteRanges());
    EXPECT_EQ(parts.others, (gl::AmountMap{{357, 375}}));
    EXPECT_EQ(parts.inList, (gl::AmountMap{{102018, 1}, {20000, 10}, {50001, 2}}));
}

TEST(Exchange, ShortfallsArePricedInWholeUnitsRoundedUp) {
    struct Case {
        gl::AmountMap missing;
        double gold;
        bool allPriced;
    } cases[] = {
        {{{357, 12345}}, 30, true}, {{{357, 10000}}, 15, true},        {{{357, 10001}}, 30, true},
        {{{341, 1}}, 100, true},    {{{102016, 2}}, 2000, true},       {{{46200, 1}}, 130, true},
        {{{351, 5}}, 0, false},     {{{351, 5}, {358, 1}}, 40, false},
    };
    // 357 costs 15 gold per 10000, so 12345 needs two units and 30 gold, and 10001 does too. 351
    // has no price: it adds nothing and clears allPriced, while 358 beside it still adds its 40.
    for (const auto& c : cases) {
        auto r = gl::ExchangeCoin(c.missing);
        EXPECT_EQ(r.gold, c.gold) << c.missing.begin()->first;
        EXPECT_EQ(r.allPriced, c.allPriced) << c.missing.begin()->first;
    }
    // A flat array is read as id and amount in turn: 30 for 12345 of 357 plus 100 for 1 of 341.
    EXPECT_EQ(gl::ExchangeCoin(plat::Record::array({357, 12345, 341, 1})).gold, 130);
}

class CondCheckTest : public LookupFixture {
protected:
    void SetUp() override {
        varo::CityItem city(1);
        // Without rounding up, 999.2 would fall short of the 1000 asked for below.
        city.setResource(357, 999.2);
        city.setResource(358, 0);
        mgr<varo::CityMgr>().SetCurrentCityItem(city);
        auto& items = mgr<varo::ItemMgr>();
        items.AddItem({102018, 0}, 1, varo::ItemMgr::IfMissing::Create);
        items.AddItem({102018, 7}, 2, varo::ItemMgr::IfMissing::Create);
    }
};

TEST_F(CondCheckTest, TheStockIsRoundedUpAndInstancesAddUp) {
    auto r = gl::CheckCond(gl::AmountMap{{357, 1000}, {102018, 3}});
    EXPECT_TRUE(r.met);
    EXPECT_EQ(r.report.at(357), (gl::StockLine{1000, 1000}));
    EXPECT_EQ(r.report.at(102018), (gl::StockLine{3, 3}));
    EXPECT_EQ(r.gold, 0);
}

// The gold is for the missing part, not the whole cost: 11000 needed less 1000 held leaves 10000,
// one unit at 15. Gold above 0 does not mean that gold can settle the cost; allPriced must be true
// as well.
TEST_F(CondCheckTest, ShortfallsAreReportedAndPricedAndAnUnpricedOneWithdrawsTheGoldOption) {
    struct Case {
        gl::AmountMap cond;
        bool met;
        double gold;
        bool allPriced;
        int64_t id;
        gl::StockLine line;
    } cases[] = {
        {{{357, 11000}}, false, 15, true, 357, {1000, 11000}},  // 10000 missing
        {{{102016, 2}}, false, 2000, true, 102016, {0, 2}},     // held none, priced
        {{{351, 30}}, false, 0, false, 351, {0, 30}},           // no exchange row: gold cannot help
        {{{358, 1}, {351, 30}}, false, 40, false, 358, {0, 1}},
    };
    for (const auto& c : cases) {
        auto r = gl::CheckCond(c.cond);
        EXPECT_EQ(r.met, c.met);
        EXPECT_EQ(r.gold, c.gold) << c.id;
        EXPECT_EQ(r.allPriced, c.allPriced) << c.id;
        EXPECT_EQ(r.report.at(c.id), c.line) << c.id;
    }
    // The line comes from the second case; the log gathers over the whole loop.
    EXPECT_TRUE(log.contains("条件不满足,物品 102016 需要消耗数量为2,玩家仓库内没有该物品."));
}

TEST_F(CondCheckTest, NoConditionPasses) {
    auto r = gl::CheckCond(std::nullopt);
    EXPECT_TRUE(r.met);
    EXPECT_TRUE(r.report.empty());
    EXPECT_TRUE(log.contains("无条件通过..."));
}

TEST(TimePrice, TheShippedSpeedUpItemsPriceTime) {
    struct Case {
        double seconds, gold;
    } cases[] = {
        {0, 0},       {-5, 0},        {1, 5},          {60, 5},         {60.5, 10},
        {61, 10},     {121, 15},      {901, 75},       {1700, 130},     {3601, 135},
        {20000, 600}, {100000, 1930}, {604800, 10000}, {604801, 10005}, {1296000, 21500},
    };
    EXPECT_TRUE(gl::HasTimePrice());
    // An hour costs 130, as item 46200 does, so 3601 seconds cost 130 plus 5 for the one second
    // begun.
    for (const auto& c : cases) EXPECT_EQ(gl::GetMinGlod(c.seconds), c.gold) << c.seconds;
}

TEST(TimePrice, NonsenseTimesCostNothingAndAreLogged) {
    plat::LogCapture log;
    EXPECT_EQ(gl::GetMinGlod(std::nan("")), 0);
    EXPECT_EQ(gl::GetMinGlod(INFINITY), 0);
    EXPECT_TRUE(log.contains("cannot be priced"));
}

TEST(TimePrice, WithoutAPricedSpeedUpItemThereIsNoPrice) {
    plat::LogCapture log;
    gl::TimePricer unpriced({{46000, 60}}, {});  // the item has no exchange row
    EXPECT_FALSE(unpriced.hasPrice());
    // 0 is also the price of no time at all, so hasPrice is what tells the two apart.
    EXPECT_EQ(unpriced.price(3600), 0);
    EXPECT_TRUE(log.contains("no priced speed-up item"));
    gl::TimePricer shared({{1, 60}, {2, 60}}, {{1, {1, 1, 9}}, {2, {2, 1, 5}}});
    EXPECT_EQ(shared.price(60), 5);  // two items of one duration: the cheaper counts
}

}  // namespace
