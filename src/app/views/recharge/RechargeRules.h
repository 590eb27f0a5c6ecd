#pragma once
// Rules the purchase screens decide alike, without widgets: the recharge
// screen's order and icon tiers of the fixed packs, and the investment
// plan's header (caption, button, action and return rate).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/shop/RechargeMgr.h"

namespace varo::recharge {

// The fixed packs as the recharge screen lists them: by `sort`, then by
// diamonds, each smallest first; the manager's own order stays.
std::vector<RechargeMgr::RowPtr> sortedFixedRows(const std::vector<RechargeMgr::RowPtr>& rows);
// The icon tier of each of n rows: k = max(1, n / 6), row i gets
// min(6, ceil(i / k)).
std::vector<int> iconTiers(size_t rows);
// The icon of a tier: "icon_jibie<tier>.png" for 1 to 5, icon 3 otherwise.
std::string tierIcon(int tier);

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

}  // namespace varo::recharge
