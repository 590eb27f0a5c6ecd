#pragma once
// The grow-up plan screen: a banner with its description above the plans,
// grouped under a title per length in days. Each row offers the purchase
// (for diamonds, stopped on the client with the recharge tip when they do
// not reach the price), the claim of the day's reward, or shows it taken,
// with the days left. The screen is rebuilt whole on each plan reply.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/shop/ShopCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

class GrowUpPlanItem : public plat::ui::Layout {
public:
    static std::shared_ptr<GrowUpPlanItem> create(const ShopCmd::GrowPlan& plan);
    void butCallBack();
    int64_t shopID() const { return plan_.shopID; }
    int64_t price() const { return price_; }
    int64_t dailyReward() const { return reward_; }
    UIPushButton* button() const { return button_; }

private:
    friend plat::NodeMaker;
    void init(const ShopCmd::GrowPlan& plan);
    GrowUpPlanItem() = default;
    void initData();
    void setNotBuyState();
    void setRewardReadyState();
    void setHadReceiveRewardState();
    void addTipOfRemainDays();
    ShopCmd::GrowPlan plan_;
    int64_t price_ = 0;
    int64_t reward_ = 0;
    UIPushButton* button_ = nullptr;
};

class GrowUpPlanController : public SimpleControllerBase {
public:
    static std::shared_ptr<GrowUpPlanController> create();
    void refreshItemData();
    const std::vector<GrowUpPlanItem*>& items() const { return items_; }
    size_t sectionTitles() const { return titles_; }

private:
    friend plat::NodeMaker;
    GrowUpPlanController() = default;
    void init();
    plat::ui::ListView* list_ = nullptr;
    std::vector<GrowUpPlanItem*> items_;
    size_t titles_ = 0;
};

}  // namespace varo
