#pragma once
// Rules the purchase screens decide alike, without widgets: the recharge
// screen's order and icon tiers of the fixed packs, and the investment
// plan's header (caption, button, action and return rate).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/shop/ShopCmd.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "platform/engine/Geometry.h"

namespace varo::recharge {

// The fixed packs as the recharge screen lists them: by `sort`, then by
// diamonds, each smallest first; the manager's own order stays.
std::vector<RechargeMgr::RowPtr> sortedFixedRows(const std::vector<RechargeMgr::RowPtr>& rows);
// The icon tier of each of n rows: k = max(1, n / 6), row i gets
// min(6, ceil(i / k)).
std::vector<int> iconTiers(size_t rows);
// The icon of a tier: "icon_jibie<tier>.png" for 1 to 5, icon 3 otherwise.
std::string tierIcon(int tier);

// Where a timed pack's page puts its panels, in the page's own units, by
// the event's art style (999: an event without a style of its own).
struct PageLayout {
    plat::Vec2 percent, diamonds, countdown, buy;
};
PageLayout pageLayout(int style);
// The points still to top up for the first total-recharge tier above the
// player's; none when every tier is reached.
std::optional<int64_t> nextRechargeTier(const std::vector<ActivityMgr::Tier>& tiers, int64_t points);

// The month card screen's title and sale background of a list position
// (from 1); a row's total of a daily reward (31 days of diamonds, 30 of
// anything else); the first held card whose reward is still to take.
std::string monthCardTitle(size_t position);
std::string monthCardBackground(size_t position);
int64_t monthCardTotal(int64_t objectID, double daily);
const RechargeCmd::MonthCard* firstUnclaimedCard(const std::vector<RechargeCmd::MonthCard>& cards);

struct InvestmentHeader {
    enum class Action { Recharge, Buy, None };
    std::string caption;  // text key
    bool enabled = true;
    Action action = Action::Recharge;
    // The return in percent of the price; none for a price of 0.
    std::optional<double> returnRate;
    bool operator==(const InvestmentHeader&) const = default;
};
// The button does what its caption says: "Investment_buy" buys,
// "Investment_recharge" leads to the recharge screen, a bought plan does
// nothing.
InvestmentHeader investmentHeader(int64_t needCount, int64_t rechargeCount, bool isBuy, double price,
                                  double totalReturn);

// One castle level of the investment plan that pays, from the plan table,
// with the claim flag the plan state gives that level.
struct InvestmentRow {
    int64_t id = 0;
    int64_t cityLv = 0;
    int64_t priceID = 0;
    double price = 0;
    int64_t rewardID = 0;
    double reward = 0;
    bool claimed = false;
    bool operator==(const InvestmentRow&) const = default;
};
// The rows of the plan `state.growID`, lowest castle level first; a level
// the state does not list is not claimed.
std::vector<InvestmentRow> investmentRows(const ShopCmd::CityGrowPlan& state);
// The price of the plan (its first row's), 0 without rows.
double investmentPrice(const std::vector<InvestmentRow>& rows);
// What the plan pays back in diamonds.
double investmentReturn(const std::vector<InvestmentRow>& rows);

struct InvestmentRowLook {
    std::string caption;  // text key
    bool enabled = false;
    bool redLevel = false;
    bool operator==(const InvestmentRowLook&) const = default;
};
// A row claimed, claimable (bought and the castle there) or locked.
InvestmentRowLook investmentRowLook(const InvestmentRow& row, bool isBuy, int64_t castleLv);

}  // namespace varo::recharge
