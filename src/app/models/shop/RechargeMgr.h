#pragma once
// Purchases: the recharge list and the month cards. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include <optional>
#include <string>

#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class RechargeMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The recharge data changed (`op`: WholeDefine::OperateType, CHANGE when
    // the recharge list came in); sent once purchases come with their
    // feature.
    struct RechargeChanged {
        std::string op;
    };

    explicit RechargeMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}

    // ---- month cards: the least the city's welfare ship reads, until the
    // month-card messages are read here ----
    struct MonthCardState {
        bool rewardCanReach = false;  // a card's daily reward is not yet claimed
        bool oneDayLeft = false;      // that card has one day left
    };
    bool isMonthCardDataBack() const { return monthCard_.has_value(); }
    bool isMonthCardRewardcanReach() const { return monthCard_ && monthCard_->rewardCanReach; }
    bool checkRemainOneDays() const { return monthCard_ && monthCard_->oneDayLeft; }
    // Keeps the month-card data and raises event_month_card_refresh.
    void takeMonthCardData(const MonthCardState& state);
    void clearData() override { monthCard_.reset(); }
    void Refresh() override { clearData(); }

private:
    std::optional<MonthCardState> monthCard_;
};

}  // namespace varo
