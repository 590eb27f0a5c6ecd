// World map and fortress, shop, item, chest and VIP lookups over the shipped
// tables.
#include "app/config/lookups/LookupFixture.h"
#include "app/config/ltable/ChestsLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/models/general/GeneralLogicRules.h"

namespace {

using lookups::LookupFixture;
using varo::ltable::AmountMap;
using KVR = varo::GeneralLogic::KeyValueRate;

// Reads map, shop, item, chest and VIP rows by id and checks both the shipped values and the
// answers for ids that do not exist. The tests built on LookupFixture start with an empty miss
// log, which matters because a missing id is logged once and then stays silent until resetMissLog.
// ShopLookups also changes the platform channel, and ShopLT must be reloaded after each change for
// its rows to follow. The chest and VIP tests need no managers and run without the fixture.
class WorldMapLookups : public LookupFixture {};

TEST_F(WorldMapLookups, TilesMonstersAndDrops) {
    namespace w = varo::WorldMapLT;
    EXPECT_EQ(w::GetLV(30500), 1);  // a monster is no resource tile
    EXPECT_EQ(w::GetLV(30500), 1);
    EXPECT_EQ(log.count("地块blocakid=30500不存在!"), 1u);  // a made-up number is logged once
    EXPECT_EQ(w::GetMLV(30300), std::nullopt);
    auto rewards = w::GetRewardData(30500);
    // Ends the test before the optional is dereferenced below.
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 10u);
    EXPECT_EQ((*rewards)[0], (varo::GeneralLogic::KeyNumRate{55006, 1, 0.1}));
    // The monster exists but drops nothing: the optional holds an empty list, which is not the
    // same as an absent one.
    EXPECT_TRUE(w::GetRewardData(30510)->empty());
    EXPECT_TRUE(w::GetDropMonsterId(1).empty());
    auto dropping = w::GetDropMonsterId(55006);
    EXPECT_FALSE(dropping.empty());
    // GetDropMonsterId is the reverse of GetRewardData, so monster 30510 with its empty rewards
    // must not turn up for any drop.
    EXPECT_EQ(std::count(dropping.begin(), dropping.end(), 30510), 0);
    EXPECT_FALSE(w::isPosCanBuild(170, 170));
    EXPECT_TRUE(w::isPosCanBuild(3, 3));
    EXPECT_EQ(w::GetTotalResource(30300), (AmountMap{{341, 50000}}));
}

// Block ids come from the server: a flood of made-up ones is logged up to
// the cap, then one line says so, and a line logged before is still not
// logged again.
TEST_F(WorldMapLookups, AFloodOfMissingBlocksIsLoggedUpToTheCap) {
    namespace w = varo::WorldMapLT;
    const size_t cap = varo::ltable::kMissLinesKept;
    // Every id is new, so each call is a first miss. The answer stays 1 whether or not the line is
    // still logged.
    for (size_t n = 0; n < 3 * cap; ++n) EXPECT_EQ(w::GetLV(int64_t(9000000 + n)), 1);
    EXPECT_EQ(log.count("不存在!"), cap);
    EXPECT_EQ(log.count("lines of missing data logged; later ones are not"), 1u);
    // 9000000 was the first id logged. Asking again must add nothing, which the unchanged count
    // below confirms.
    EXPECT_EQ(w::GetLV(9000000), 1);
    // Ids count from 9000000, so the one at plus cap is the first beyond the limit.
    EXPECT_FALSE(log.contains(std::to_string(9000000 + cap) + "不存在!"));
    EXPECT_EQ(log.count("不存在!"), cap);
    // The reset clears the limit but not the captured lines, so the next miss brings the count to
    // cap + 1.
    varo::ltable::resetMissLog();
    // The loop ended at 3 * cap - 1, so this id has not been asked before.
    w::GetLV(9000000 + 3 * cap);
    EXPECT_EQ(log.count("不存在!"), cap + 1);
}

TEST_F(WorldMapLookups, FortressesAndTurretsWithTheirStandInNumbers) {
    namespace w = varo::WorldMapLT;
    // One double column holds results of several types. The integer ones are cast because brace
    // initialisation refuses to narrow them to double. The lookups run while the array is being
    // built, so their misses are already logged when the loop starts.
    struct Case {
        double got, expected;
        const char* what;
    } cases[] = {
        {w::GetTurretTroop(1), 600, "troops of turret level 1"},
        {*w::GetTurretCost(1), 100000, "fund price of level 1"},
        {*w::GetTurretGoldCost(1), 10000, "gold price of level 1"},
        {*w::GetTurretCost(99), 1, "fund price beyond the table"},
        {*w::GetTurretGoldCost(99), 1, "gold price beyond the table"},
        {static_cast<double>(w::GetFortressMaxLV(1)), 20, "top fortress level"},
        {static_cast<double>(w::GetFortressMaxLV(0)), 1, "top level of a missing level"},
        {w::GetFortressBuyCountLimit(99), 0, "buy limit of a missing level"},
        {w::GetFortressCountLimit(99), 1, "fortress limit of a missing level"},
        {w::GetFortressTurretLimit(99), 1, "turret limit of a missing level"},
        {static_cast<double>(w::GetTurretMaxLV()), 10, "turret levels"},
    };
    // Beyond the table a price is 1, not 0, and the fortress and turret limits are 1 too, but the
    // buy limit is 0.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_TRUE(log.contains("要塞FotressLv=0不存在!"));
    // Row lookups answer a miss with a null pointer, so callers must test it before reading a
    // cell.
    EXPECT_EQ(w::GetFortressIDWorldMap(1), nullptr);
    EXPECT_TRUE(log.contains("要塞FotressID=1不存在!"));
    EXPECT_EQ(w::GetFortressWorldMap().size(), 23u);
    EXPECT_NE(w::GetFortressNormalCond(1), nullptr);
    EXPECT_EQ(w::GetFortressNormalCond(99), nullptr);
    EXPECT_TRUE(log.contains("要塞升级FortressLv=99不存在!"));
}

class ShopLookups : public LookupFixture {
protected:
    // LookupFixture clears the platform info but does not reload ShopLT, so without this the rows
    // of the last channel could reach the next test. The info is cleared first because the reload
    // reads it.
    ~ShopLookups() override {
        varo::functionCommon::setPlatformInfo({});
        varo::ShopLT::reload();
    }
    void onChannel(std::string channel) {
        varo::functionCommon::PlatformInfo info;
        // The channel is captured by value, since the function object is kept after onChannel
        // returns.
        info.channelId = [channel] { return channel; };
        varo::functionCommon::setPlatformInfo(info);
        varo::ShopLT::reload();
    }
};

TEST_F(ShopLookups, PricesResultsAndLimitsByShopAndItem) {
    namespace s = varo::ShopLT;
    // The first argument is the shop, the second the item in it. Hero 10000 costs 50 of its
    // pieces, 58000, and the hero itself stands in the cost with amount 0.
    EXPECT_EQ(s::GetCond(2560, 134000), (AmountMap{{58000, 50}, {10000, 0}}));
    EXPECT_EQ(s::GetResult(2560, 134000), (s::Triplets{KVR{10000, 1, 1}}));
    EXPECT_EQ(s::GetShopIDByHeroID(10000), 134000);
    // A row without a rate keeps it absent; it is not filled in as 1.
    EXPECT_EQ(s::GetResult(2552, 129000), (s::Triplets{KVR{342, 10, std::nullopt}}));
    EXPECT_EQ(s::GetLimitCount(2550, 126000)->key, 1);
    EXPECT_EQ(s::GetLimitCount(2550, 126000)->value, 5);
    EXPECT_EQ(s::GetLimitCount(2504, 125001)->value, 1);
    // A missing shop and a missing item in a known shop both give nullopt, and only the log line
    // tells which it was.
    EXPECT_EQ(s::GetCond(2551, 1), std::nullopt);
    EXPECT_TRUE(log.contains("商店managerid=2551不存在!"));
    EXPECT_EQ(s::GetCond(2500, 999999), std::nullopt);
    EXPECT_TRUE(log.contains("商店购买项goodid=999999不存在!"));
    // A known item without a first-purchase result gives an empty list, not an absent one.
    EXPECT_TRUE(s::GetFirstResult(2500, 120000)->empty());
}

TEST_F(ShopLookups, RegistryRechargeLevelsAndExchangePrices) {
    namespace s = varo::ShopLT;
    EXPECT_EQ(s::GetEXP(10), 10378);
    // 11 is the top level, yet it has no experience figure: the answer is 0 with a log line.
    EXPECT_EQ(s::GetEXP(11), 0);
    EXPECT_TRUE(log.contains("等级lv=11不对!"));
    EXPECT_EQ(s::GetGoeGoldMaxLv(), 11);
    EXPECT_EQ(s::GetGoldCount(357, 10000), 15);
    // The amount must match a row exactly: 10000 of 357 has a price, 1 has none. ExchangeCoin
    // differs, as it rounds a shortfall up to whole units.
    EXPECT_EQ(s::GetGoldCount(357, 1), std::nullopt);
    EXPECT_TRUE(log.contains("兑换物品数量num=1不对!"));
    EXPECT_EQ(s::GetGoldCount(1, 1), std::nullopt);
    EXPECT_TRUE(log.contains("兑换物品goodid=1不存在!"));
    EXPECT_EQ(s::GetManagerID(467), 2554);
    EXPECT_EQ(s::GetManagerID(999), std::nullopt);
    EXPECT_TRUE(log.contains("商店buffID=999不存在!"));
    // Twenty shops share buff 3: the lowest index answers, every time.
    EXPECT_EQ(s::GetManagerID(3), 2500);
    EXPECT_EQ(s::GetFortressShopMinID(), 137000);
    EXPECT_EQ(s::GetFortressShopMaxID(), 137033);
    EXPECT_EQ(s::GetFortressLvLimit(137031), 15);
    auto plan = s::GetCityGrowPlanShopID(133004);
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(varo::ltable::wholeCell(plan.back(), "CityLv"), 19);
    EXPECT_EQ(s::GetPlanRechargeCount(133004), 6000);
    // An unknown plan gives 0 and an empty cost, with no nullopt to tell it from a free one.
    EXPECT_EQ(s::GetPlanRechargeCount(1), 0);
    EXPECT_TRUE(s::GetPlanCond(1).empty());
}

// The Korean buff shop has its own prices: the list shown and the price
// checked come from the same rows on every channel.
TEST_F(ShopLookups, TheBuffShopShowsAndChargesTheChannelsPrices) {
    namespace s = varo::ShopLT;
    struct Channel {
        const char* id;
        double price122021;
        size_t items;
        // Absent where the channel does not sell item 41005.
        std::optional<int64_t> item41005;
    } channels[] = {{"vandrel_kr_kakao", 2000, 21, std::nullopt}, {"vandrel_google", 5000, 23, 122024}};
    for (const auto& c : channels) {
        onChannel(c.id);
        // The list is fetched again for each channel, after onChannel has reloaded the rows.
        const auto* tab = s::GetBuffShopItemList(471);
        ASSERT_NE(tab, nullptr) << c.id;
        auto shown = std::find_if(tab->begin(), tab->end(), [](const varo::config::Row& r) {
            return varo::ltable::wholeCell(r, "Index") == 122021;
        });
        // Dereferencing the end iterator is undefined, so a missing row stops the test here.
        ASSERT_NE(shown, tab->end()) << c.id;
        EXPECT_EQ(varo::ltable::amountOf(*shown, "Cond", 342), c.price122021) << c.id;
        // This is the price charged, read through GetCond, and it must equal the price shown that
        // was checked above: 2000 on the Korean channel, 5000 on the other.
        EXPECT_EQ(s::GetCond(2501, 122021), (AmountMap{{342, c.price122021}})) << c.id;
        EXPECT_EQ(s::GetShopIDList(2501).size(), c.items) << c.id;
        auto found = s::GetBuffShopIDByGoodID(41005);
        // Reduces the found entry to its shop id so that a miss compares as nullopt.
        EXPECT_EQ(found ? std::optional<int64_t>(found->shopID) : std::nullopt, c.item41005) << c.id;
    }
}

TEST_F(LookupFixture, ItemsBuffItemsAndVouchers) {
    namespace o = varo::ObjectLT;
    EXPECT_EQ(o::GetResult(46200), (std::vector<KVR>{KVR{459, 3600, 1}}));
    // IDTime gives the same 3600 seconds that the item's own result holds.
    EXPECT_EQ(varo::GeneralLogic::IDTime().at(46200), 3600);
    EXPECT_EQ(o::GetBuffResult(44000), (AmountMap{{427, 0.25}}));
    // The duration is in seconds: 86400 is one day.
    EXPECT_EQ(o::GetNeedTime(44000), 86400);
    EXPECT_EQ(o::GetRatio(44000), 0);
    EXPECT_EQ(o::GetCond(1000000), std::nullopt);
    // The item exists and merely has no cost, so nullopt comes without the line for a missing
    // item. Nullopt alone does not prove that an id is unknown.
    EXPECT_FALSE(log.contains("不存在物品1000000"));
    EXPECT_EQ(o::GetSellResult(1000000), (AmountMap{{341, 1}}));
    // A cost of amount 0 is kept in the map, not dropped.
    EXPECT_EQ(o::GetCond(44001), (AmountMap{{351, 0}}));
    EXPECT_EQ(o::GetResult(1), std::nullopt);
    EXPECT_TRUE(log.contains("不存在物品1, 请检查数据！"));
    EXPECT_EQ(o::GetNeedTime(1), std::nullopt);
    // GetNeedTime has its own message, which says that the item is no buff item, not that it does
    // not exist.
    EXPECT_TRUE(log.contains("物品1不是Buff物品，请检查数据～～！"));
    EXPECT_EQ(o::entry(1000000)->COLOR, 210);
    // An item without a colour leaves the field absent; there is no default colour.
    EXPECT_EQ(o::entry(100001)->COLOR, std::nullopt);
    EXPECT_EQ(o::GetVoucherRatio(100008), 0.5);
    // An id that is no voucher gives ratio 0.
    EXPECT_EQ(o::GetVoucherRatio(1), 0);
    EXPECT_EQ(o::GetAllVoucherID(), (std::vector<int64_t>{100006, 100007, 100008, 100009}));
    EXPECT_TRUE(varo::SpecialIDSegmentLT::CheckObjectIDInObjectNotForSale(95003));
    EXPECT_FALSE(varo::SpecialIDSegmentLT::CheckObjectIDInObjectNotForSale(90000));
    EXPECT_TRUE(varo::SpecialIDSegmentLT::CheckObjectIDInUnlockTechID(50036));
    EXPECT_FALSE(varo::SpecialIDSegmentLT::CheckObjectIDInUnlockTechID(50000));
}

TEST_F(LookupFixture, BuffEffectTexts) {
    namespace o = varo::ObjectLT;
    std::string up = o::GetBuffStr(44000);
    // The stored bonus is a fraction: 0.25 for item 44000 becomes 25%, with the plus sign written
    // out.
    EXPECT_EQ(up, varo::DescriptionLT::GetName(427) + "+25%");
    std::string down = o::GetBuffStr(45020);
    EXPECT_EQ(down, varo::DescriptionLT::GetName(451) + "-10%");
    EXPECT_EQ(o::GetBuffStr(1), "");
    // Several bonuses (the king's title) read as a list: a space after each
    // comma.
    const std::string list = o::GetBuffStr(45028);
    // Without a comma in the text the loop below would check nothing and still pass.
    ASSERT_NE(list.find(','), std::string::npos) << list;
    for (size_t at = list.find(','); at != std::string::npos; at = list.find(',', at + 1)) {
        // At the very end of the text substr returns the comma alone, so a trailing comma fails
        // too.
        EXPECT_EQ(list.substr(at, 2), ", ") << list;
    }
}

TEST(ChestLookups, ConfigurationBandsAndChests) {
    namespace c = varo::ChestsLT;
    // The quality can be given as a number or as text, and both must find the same row. Misses
    // differ by lookup: an unknown grade, quality or castle band falls back to its own number,
    // such as 0 for grade 11 but 30 points for castle 36, and a missing chest gets an unlock time
    // of 1.
    struct Case {
        double got, expected;
        const char* what;
    } cases[] = {
        {c::GetGrade(6), 2, "grade 6"},
        {c::GetGrade(7), 3, "grade 7"},
        {c::GetGrade(10), 8, "grade 10"},
        {c::GetGrade(11), 0, "grade 11"},
        {c::GetWaitConsumeGold(3), 0.55, "gold of quality 3"},
        {c::GetWaitConsumeGold("3"), 0.55, "gold of quality \"3\""},
        {c::GetWaitConsumeGold(5), 0, "gold of quality 5"},
        {c::GetChestsWaitTime(4), 43200, "wait of quality 4"},
        {c::GetChestsFreeCoolWaitTime(), 28800, "free chest cool-down"},
        {*c::GetChestOpenGold(2), 4, "VIP slot level"},
        {c::GetIntegral(29), 30, "points at castle 29"},
        {c::GetIntegral(5), 12, "points at castle 5"},
        {c::GetIntegral(36), 30, "points beyond every band"},
        {c::GetChestInfoUnlockTime(138014), 14400, "unlock time"},
        {c::GetChestInfoUnlockTime(1), 1, "unlock time of a missing chest"},
    };
    for (const auto& x : cases) EXPECT_EQ(x.got, x.expected) << x.what;
    EXPECT_TRUE(c::GetChestDropoutPVPLv(11).empty());
    // A grade 3, quality 4 chest with two hours left opens for 92 gold.
    EXPECT_EQ(std::floor(7200 / 60 * c::GetWaitConsumeGold(4) * c::GetGrade(3)), 92);
}

TEST(VIPLookups, LevelsPrivilegesAndLogins) {
    namespace v = varo::VIPLT;
    plat::LogCapture log;
    EXPECT_EQ(v::GetEXP(9), 99999);
    // 15 is the top level and its row holds 0, while 16 has no row and gives nullopt with a log
    // line.
    EXPECT_EQ(v::GetEXP(15), 0);
    EXPECT_EQ(v::GetEXP(16), std::nullopt);
    EXPECT_TRUE(log.contains("等级lv=16不存在!"));
    // Level 1 exists, since the top is 15, but has no reward, so nullopt here does not mean an
    // unknown level.
    EXPECT_EQ(v::GetReward(1), std::nullopt);
    EXPECT_EQ(v::GetReward(2), (AmountMap{{41004, 1}}));
    EXPECT_EQ(v::GetBenefits(0), std::nullopt);
    EXPECT_EQ(v::GetVIPMaxLevel(), 15);
    EXPECT_EQ(v::GetVIPMaxLv(), 15);
    EXPECT_EQ(v::GetVIPCount(104, 15), 10800);
    // The privilege comes first, then the level. Privilege 102 starts at level 7: below that the
    // count is 0, which is a valid answer and not a miss.
    EXPECT_EQ(v::GetVIPCount(102, 6), 0);
    EXPECT_EQ(v::GetVIPCount(102, 7), 1);
    EXPECT_EQ(v::GetVIPCount(104, 16), std::nullopt);
    EXPECT_TRUE(log.contains("VIP等级viplevel=16不存在!"));
    // An unknown privilege is logged with a message of its own, apart from the one for an unknown
    // level.
    EXPECT_EQ(v::GetVIPCount(105, 0), std::nullopt);
    EXPECT_TRUE(log.contains("特权种类Vip_cate=105不存在!"));
    EXPECT_EQ(v::GetVIPLoginMaxDay(100), 15);
    EXPECT_EQ(v::GetVIPLoginMaxDay(101), 7);
    // An unknown login type has 0 days, so a loop over its days would do nothing.
    EXPECT_EQ(v::GetVIPLoginMaxDay(102), 0);
    EXPECT_TRUE(log.contains("连续登陆天数类型=102不存在!"));
    EXPECT_EQ(v::GetVIPReward(1, 100), (AmountMap{{355, 80}}));
    // The day comes first, then the type. Type 100 ends at day 15, so day 16 is the first one
    // missing.
    EXPECT_EQ(v::GetVIPReward(16, 100), std::nullopt);
    EXPECT_TRUE(log.contains("连续登陆天数day=16不存在 类型=100!"));
}

}  // namespace
