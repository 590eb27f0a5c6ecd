#include "app/views/recharge/RechargeRules.h"

#include <algorithm>

namespace varo::recharge {

std::vector<RechargeMgr::RowPtr> sortedFixedRows(const std::vector<RechargeMgr::RowPtr>& rows) {
    auto copy = rows;
    std::stable_sort(copy.begin(), copy.end(), [](const RechargeMgr::RowPtr& a, const RechargeMgr::RowPtr& b) {
        if (a->sort != b->sort) return a->sort < b->sort;
        return a->toAmount < b->toAmount;
    });
    return copy;
}

std::vector<int> iconTiers(size_t rows) {
    const size_t k = std::max<size_t>(1, rows / 6);
    std::vector<int> tiers;
    for (size_t i = 1; i <= rows; ++i) tiers.push_back(int(std::min<size_t>(6, (i + k - 1) / k)));
    return tiers;
}

std::string tierIcon(int tier) { return "icon_jibie" + std::to_string(tier >= 1 && tier <= 5 ? tier : 3) + ".png"; }

InvestmentHeader investmentHeader(int64_t needCount, int64_t rechargeCount, bool isBuy, double price,
                                  double totalReturn) {
    InvestmentHeader h;
    if (price > 0) h.returnRate = totalReturn / price * 100;
    if (needCount != 0 && rechargeCount >= needCount) {
        h.caption = isBuy ? "Investment_Already_buy" : "Investment_buy";
        h.enabled = !isBuy;
        h.action = isBuy ? InvestmentHeader::Action::None : InvestmentHeader::Action::Buy;
    } else {
        h.caption = "Investment_recharge";
        h.action = InvestmentHeader::Action::Recharge;
    }
    return h;
}

}  // namespace varo::recharge
