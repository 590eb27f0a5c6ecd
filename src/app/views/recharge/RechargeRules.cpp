/*
 * Computes order, positions, text keys and amounts for the purchase screens from plain data,
 * keeping no state between calls. Inputs are never changed: functions that sort work on a copy,
 * and firstUnclaimedCard alone returns a pointer into its argument. For the investment plan,
 * investmentRows comes first; investmentPrice and investmentReturn reduce its rows to the two
 * numbers investmentHeader takes, and investmentRowLook judges one row at a time.
 */
#include "app/views/recharge/RechargeRules.h"

#include <algorithm>
#include <tuple>

#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"

namespace varo::recharge {

// Only the pointers are copied, so the packs stay shared with the caller and none may be null.
// Packs given as sort 2 with 100, sort 1 with 500 and sort 1 with 300 come out as 300, 500, 100;
// full ties keep the given order.
std::vector<RechargeMgr::RowPtr> sortedFixedRows(const std::vector<RechargeMgr::RowPtr>& rows) {
    auto copy = rows;
    std::stable_sort(copy.begin(), copy.end(), [](const RechargeMgr::RowPtr& a, const RechargeMgr::RowPtr& b) {
        if (a->sort != b->sort) return a->sort < b->sort;
        return a->toAmount < b->toAmount;
    });
    return copy;
}

std::vector<int> iconTiers(size_t rows) {
    // At least 1, so that fewer than six rows do not divide by zero. With 14 rows k is 2: rows 1
    // and 2 get tier 1, rows 11 and 12 tier 6, and rows 13 and 14 would reach 7 but are held at 6.
    const size_t k = std::max<size_t>(1, rows / 6);
    std::vector<int> tiers;
    for (size_t i = 1; i <= rows; ++i) tiers.push_back(int(std::min<size_t>(6, (i + k - 1) / k)));
    return tiers;
}

// The last tier of iconTiers, 6, falls outside the range and so shares icon 3.
std::string tierIcon(int tier) { return "icon_jibie" + std::to_string(tier >= 1 && tier <= 5 ? tier : 3) + ".png"; }

// The braces fill PageLayout in member order: percent, diamonds, countdown, buy. Reordering the
// struct would silently move the panels.
PageLayout pageLayout(int style) {
    switch (style) {
        case 1:
        case 4:
            return {{439, 176}, {263, 200}, {-16, 295}, {296, -20}};
        case 2:
        case 3:
        case 5:
            return {{273, 176}, {111, 200}, {419, 295}, {-46, -20}};
        case 6:
            return {{439, 116}, {111, 80}, {419, 295}, {296, -20}};
        default:
            // Our own places for the countdown and the button of the fallback.
            return {{41, 97}, {111, 200}, {419, 295}, {296, -20}};
    }
}

std::optional<int64_t> nextRechargeTier(const std::vector<ActivityMgr::Tier>& tiers, int64_t points) {
    auto sorted = tiers;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.activation < b.activation; });
    // The first tier strictly above the points wins, which needs the ascending order. With tiers
    // 100, 300 and 500 and 300 points the answer is 200, as a tier met exactly counts as reached.
    for (const auto& tier : sorted)
        if (tier.activation > points) return tier.activation - points;
    return std::nullopt;
}

// Position 0 is treated like 1, and everything from 3 up shares the last title;
// monthCardBackground splits the same way and the two must stay in step.
std::string monthCardTitle(size_t position) {
    return position <= 1   ? "goodies_normal_month_gift"
           : position == 2 ? "goodies_hight_month_gift"
                           : "goodies_super_month_gift";
}

std::string monthCardBackground(size_t position) {
    return position <= 1   ? "bg_normal_monthcard.png"
           : position == 2 ? "bg_high_monthcard.png"
                           : "bg_super_monthcard.png";
}

int64_t monthCardTotal(int64_t objectID, double daily) {
    // The fraction is dropped after multiplying, not per day: 2.55 a day over 30 days gives 76,
    // not 60.
    return static_cast<int64_t>(daily * (objectID == objectCateID::GOLD ? 31 : 30));
}

// The result points into the caller's vector and is valid only while that vector lives unchanged;
// null means every card is claimed or there is none.
const RechargeCmd::MonthCard* firstUnclaimedCard(const std::vector<RechargeCmd::MonthCard>& cards) {
    for (const auto& card : cards)
        if (!card.claimed) return &card;
    return nullptr;
}

InvestmentHeader investmentHeader(int64_t needCount, int64_t rechargeCount, bool isBuy, double price,
                                  double totalReturn) {
    InvestmentHeader h;
    if (price > 0) h.returnRate = totalReturn / price * 100;
    // A needCount of 0 never unlocks buying, and isBuy counts only once the threshold is met. With
    // 1000 needed, 999 leads to recharging and 1000 to buying, or to a disabled button if already
    // bought.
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

std::vector<InvestmentRow> investmentRows(const ShopCmd::CityGrowPlan& state) {
    std::vector<InvestmentRow> rows;
    // Plan id 0 means no plan, so the table is not asked.
    if (state.growID == 0) return rows;
    for (const config::Row& r : ShopLT::GetCityGrowPlanShopID(state.growID)) {
        InvestmentRow row;
        row.id = state.growID;
        row.cityLv = ltable::wholeCell(r, "CityLv").value_or(0);
        // Each pair cell is one goods id and its amount.
        if (auto cond = ltable::amountsIfPresent(r, "Cond"); cond && !cond->empty())
            std::tie(row.priceID, row.price) = *cond->begin();
        if (auto reward = ltable::amountsIfPresent(r, "Reward"); reward && !reward->empty())
            std::tie(row.rewardID, row.reward) = *reward->begin();
        for (const auto& level : state.cityLvReward)
            if (level.cityLv == row.cityLv) row.claimed = level.claimed;
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const InvestmentRow& a, const InvestmentRow& b) { return a.cityLv < b.cityLv; });
    return rows;
}

// Relies on the order investmentRows gives, so the front row is the one with the lowest castle
// level.
double investmentPrice(const std::vector<InvestmentRow>& rows) { return rows.empty() ? 0 : rows.front().price; }

double investmentReturn(const std::vector<InvestmentRow>& rows) {
    double total = 0;
    for (const auto& row : rows)
        if (row.rewardID == objectCateID::GOLD) total += row.reward;
    return total;
}

InvestmentRowLook investmentRowLook(const InvestmentRow& row, bool isBuy, int64_t castleLv) {
    // Claimed is tested first and so wins over everything else. A castle at level 10 leaves a
    // level 12 row locked, and an unbought plan locks every unclaimed row whatever the castle
    // level.
    if (row.claimed) return {"bonus_have_got_reward", false, false};
    if (isBuy && castleLv >= row.cityLv) return {"Investment_get", true, false};
    return {"Investment_get", false, true};
}

}  // namespace varo::recharge
