// The purchase screens' rules without widgets: the fixed packs' order and
// icon tiers, and the investment plan's header.
#include <gtest/gtest.h>

#include "app/views/recharge/RechargeRules.h"

namespace {

namespace rr = varo::recharge;
using Action = rr::InvestmentHeader::Action;

TEST(RechargeScreenRules, TiersClimbInStepsOfASixthAndIconSixIsThree) {
    struct Case {
        size_t rows;
        std::vector<int> tiers;
    };
    // The expected tiers fit a step of rows / 6 in whole numbers. With 13 rows the step is 2, so
    // the row at index 12 would reach 12 / 2 + 1 = 7 and is held at 6. No rows give no tiers.
    for (const Case& c :
         {Case{6, {1, 2, 3, 4, 5, 6}}, Case{7, {1, 2, 3, 4, 5, 6, 6}}, Case{12, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
          Case{13, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6}}, Case{0, {}}})
        EXPECT_EQ(rr::iconTiers(c.rows), c.tiers) << c.rows;
    EXPECT_EQ(rr::tierIcon(5), "icon_jibie5.png");
    // The top tier borrows the picture of tier 3, so a tier number must go through this function
    // and not straight into a file name.
    EXPECT_EQ(rr::tierIcon(6), "icon_jibie3.png");
}

TEST(RechargeScreenRules, OfflineWebPacksComeFirstThenEachGroupBySize) {
    auto make = [](int64_t id, int sort, int64_t to) {
        auto r = std::make_shared<varo::RechargeCmd::RechargeRow>();
        r->id = id;
        r->sort = sort;
        r->toAmount = to;
        return r;
    };
    const std::vector<varo::RechargeMgr::RowPtr> rows = {make(1, 2, 600), make(2, 1, 5000), make(3, 2, 60),
                                                         make(4, 1, 1000)};
    std::vector<int64_t> ids;
    for (const auto& r : rr::sortedFixedRows(rows)) ids.push_back(r->id);
    // Sort 1 comes first with 1000 before 5000 (ids 4, 2), then sort 2 with 60 before 600 (ids 3,
    // 1).
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 2, 3, 1}));
    // The sort works on a copy; the rows handed in keep their places.
    EXPECT_EQ(rows[0]->id, 1) << "the manager's order stays";
}

TEST(InvestmentPlanRules, TheButtonDoesWhatItsCaptionSays) {
    struct Case {
        int64_t need, recharged;
        bool bought;
        rr::InvestmentHeader header;
    };
    // Each header holds the caption, whether the button is enabled, its action and the return
    // rate, here 20000 / 5000 = 400 %. A plan already bought disables the button even though the
    // requirement is met; otherwise 7000 of 6000 allows buying and 100 of 6000 leads to a top-up.
    const std::vector<Case> cases = {
        {6000, 7000, false, {"Investment_buy", true, Action::Buy, 400}},
        {6000, 7000, true, {"Investment_Already_buy", false, Action::None, 400}},
        {6000, 100, false, {"Investment_recharge", true, Action::Recharge, 400}},
        {6000, 0, false, {"Investment_recharge", true, Action::Recharge, 400}},
        // No requirement but something recharged: the caption says top up,
        // so the tap tops up too (it used to buy).
        {0, 500, false, {"Investment_recharge", true, Action::Recharge, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rr::investmentHeader(c.need, c.recharged, c.bought, 5000, 20000), c.header)
            << c.need << " " << c.recharged << " " << c.bought;
    // The rate divides by the price, so a price of 0 must leave it empty.
    EXPECT_FALSE(rr::investmentHeader(0, 0, false, 0, 0).returnRate) << "a price of 0 shows no rate";
}

TEST(InvestmentPlanRules, ARowIsClaimedClaimableOrLockedInRed) {
    struct Case {
        bool claimed, bought;
        int64_t castle;
        rr::InvestmentRowLook look;
    };
    // The look is caption, enabled, red. A claimed row looks the same whatever the purchase and
    // the castle level. An unclaimed one needs both the purchase and the castle level; lacking
    // either, it keeps the claim caption but is disabled and red.
    const std::vector<Case> cases = {
        {true, true, 12, {"bonus_have_got_reward", false, false}},
        {true, false, 1, {"bonus_have_got_reward", false, false}},
        {false, true, 10, {"Investment_get", true, false}},
        {false, true, 12, {"Investment_get", true, false}},
        {false, true, 9, {"Investment_get", false, true}},
        {false, false, 12, {"Investment_get", false, true}},
    };
    for (const Case& c : cases) {
        rr::InvestmentRow row;
        // The level needed is 10 and counts as reached when equal: castle 10 can claim, castle 9
        // cannot.
        row.cityLv = 10;
        row.claimed = c.claimed;
        EXPECT_EQ(rr::investmentRowLook(row, c.bought, c.castle), c.look) << c.claimed << c.bought << c.castle;
    }
}

}  // namespace

TEST(RechargeScreenRules, APagePlacesItsPanelsByTheEventsStyle) {
    struct Case {
        // Styles 1 and 4 share one arrangement and 2, 3 and 5 another, while 6 and 999 each have
        // their own. A change to one style must leave the others in its group as they are.
        int style;
        plat::Vec2 percent, diamonds, countdown, buy;
    } cases[] = {
        {1, {439, 176}, {263, 200}, {-16, 295}, {296, -20}}, {4, {439, 176}, {263, 200}, {-16, 295}, {296, -20}},
        {2, {273, 176}, {111, 200}, {419, 295}, {-46, -20}}, {3, {273, 176}, {111, 200}, {419, 295}, {-46, -20}},
        {5, {273, 176}, {111, 200}, {419, 295}, {-46, -20}}, {6, {439, 116}, {111, 80}, {419, 295}, {296, -20}},
        {999, {41, 97}, {111, 200}, {419, 295}, {296, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const auto at = varo::recharge::pageLayout(c.style);
        EXPECT_EQ(at.percent, c.percent);
        EXPECT_EQ(at.diamonds, c.diamonds);
        EXPECT_EQ(at.countdown, c.countdown);
        EXPECT_EQ(at.buy, c.buy);
    }
    // Ties the last layout above to its use: an event outside the table is given style 999, so
    // that style must have a layout.
    EXPECT_EQ(varo::RechargeMgr::getRechargeImageByActivityID(777).style, 999);
}

TEST(RechargeScreenRules, TheTotalRechargeRowNamesThePointsToTheNextTier) {
    using Tier = varo::ActivityMgr::Tier;
    // Deliberately out of order, so the rule has to look for the nearest tier above the points and
    // cannot take the first that fits.
    const std::vector<Tier> tiers = {{500, {}, false}, {100, {}, false}, {1000, {}, false}};
    struct Case {
        int64_t points;
        // A tier that is exactly reached counts as done: 100 points look on to 500 and give 400.
        // From the highest tier upwards there is nothing to go, which is an empty value and not 0.
        std::optional<int64_t> toGo;
    } cases[] = {{0, 100}, {99, 1}, {100, 400}, {700, 300}, {1000, std::nullopt}, {5000, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(varo::recharge::nextRechargeTier(tiers, c.points), c.toGo);
    }
    EXPECT_EQ(varo::recharge::nextRechargeTier({}, 0), std::nullopt);
}
