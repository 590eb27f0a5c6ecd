#pragma once
// The investment plan screen: a header with the offer, the player's
// recharge total, the return rate and one button (top up, buy, or bought),
// above one row per castle level that pays back. The rows are built once
// when the screen opens and rendered again, by castle level, on each plan
// answer. The buy and claim buttons hold until the plan's answer.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/shop/ShopCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/recharge/RechargeRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class UIButton;

class InvestmentPlanCell : public plat::ui::Layout {
public:
    static constexpr float kWidth = 620;
    static constexpr float kHeight = 120;
    static std::shared_ptr<InvestmentPlanCell> create(const recharge::InvestmentRow& row, bool isBuy);
    void initData(const recharge::InvestmentRow& row);
    void setIsBuy(bool isBuy) { isBuy_ = isBuy; }
    void initWidgetData();
    void btnRechargeCallBack();
    // The plan's answer came: the button follows the row again.
    void answered();
    const recharge::InvestmentRow& row() const { return row_; }
    UIButton* button() const;

private:
    friend plat::NodeMaker;
    void init(const recharge::InvestmentRow& row, bool isBuy);
    InvestmentPlanCell() = default;
    void build();
    recharge::InvestmentRow row_;
    bool isBuy_ = false;
    int64_t castleLv_ = 0;
    bool waiting_ = false;
    WidgetStore widgets_{"InvestmentPlanCell"};
};

class InvestmentPlanController : public SimpleControllerBase {
public:
    static std::shared_ptr<InvestmentPlanController> create();
    void initData();
    void initWidgetData();
    void initWidgetCell();
    double InvestmentCondNum() const { return recharge::investmentPrice(rows_); }
    double GetReturnNumber() const { return recharge::investmentReturn(rows_); }
    void btnRechargeCallBack();
    void upInitData();
    const std::vector<InvestmentPlanCell*>& cells() const { return cells_; }
    const ShopCmd::CityGrowPlan& plan() const { return plan_; }
    UIButton* button() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    InvestmentPlanController() : SimpleControllerBase("InvestmentPlanController") {}
    void init();
    void buildHeader();
    ShopCmd::CityGrowPlan plan_;
    std::vector<recharge::InvestmentRow> rows_;
    bool waiting_ = false;
    plat::ui::ListView* list_ = nullptr;
    std::vector<InvestmentPlanCell*> cells_;
};

}  // namespace varo
