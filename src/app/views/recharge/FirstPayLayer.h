#pragma once
// The recharge screen: a pager of the timed packs (one `FirstPay` page
// each, built one every 0.1 s, their countdowns ticking each second) above
// a list of rows (`FirstPayCell`): the grow-up plan entry, the
// total-recharge entry, then the fixed packs by kind and amount. A credit
// renders the rows and pages again by position; pages of packs that left
// the list go, none is added.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ListView;
class PageView;
class ImageView;
}  // namespace plat::ui

namespace varo {

class UIButton;

namespace recharge {
// Starts a purchase from a page or a row: nothing for a bought-up pack;
// the voucher choice window when the player holds a voucher (and it is
// there); otherwise the purchase goes with no voucher.
void buyFromScreen(const RechargeMgr::RowPtr& row);
}  // namespace recharge

// One page of the pager: a timed pack.
class FirstPay : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 596;
    static constexpr float kHeight = 364;
    static std::shared_ptr<FirstPay> create(RechargeMgr::RowPtr row);
    void refreshView(RechargeMgr::RowPtr row);
    int64_t getActivityID() const;
    int64_t getBuyId() const { return row_ ? row_->id : 0; }
    // Shows the manager's time left for the pack.
    void refershTime();
    const RechargeMgr::RowPtr& row() const { return row_; }

private:
    FirstPay() = default;
    void init();
    RechargeMgr::RowPtr row_;
    WidgetStore widgets_{"FirstPay"};
};

// One row of the list: a fixed pack, or the grow-up plan or total-recharge
// entry.
class FirstPayCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    struct Row {
        int64_t kind = 0;  // WholeDefine::rechargeType
        int tier = 3;
        RechargeMgr::RowPtr pack;             // normal
        ActivityMgr::EventPtr totalRecharge;  // totalRecharge
    };
    static constexpr float kWidth = 620;
    static constexpr float kHeight = 120;
    static std::shared_ptr<FirstPayCell> create(const Row& row);
    void refreshView(const Row& row);
    const Row& row() const { return row_; }
    void tapButton();

private:
    FirstPayCell() = default;
    void init();
    Row row_;
    WidgetStore widgets_{"FirstPayCell"};
};

class FirstPayLayer : public SimpleControllerBase {
public:
    static constexpr const char* kKey = "FirstPayLayer";
    static std::shared_ptr<FirstPayLayer> create();

    const std::vector<FirstPayCell*>& cells() const { return cells_; }
    const std::vector<FirstPay*>& pages() const { return panels_; }
    size_t pageCount() const { return holders_.size(); }
    size_t dotCount() const { return dots_.size(); }
    int markedPage() const { return marked_; }
    // The rows the list shows for the managers' data, in order.
    static std::vector<FirstPayCell::Row> listRows(const std::vector<RechargeMgr::RowPtr>& fixedRows);
    void successCallback();
    void onTouchPage();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    FirstPayLayer() = default;
    void init();
    void refreshBottomRecharge(const std::vector<RechargeMgr::RowPtr>& fixedRows);
    void refreshTopRecharge();
    void addDotLayer();
    void markPage(int page);
    void asynAddSpecialItem();
    void update();

    plat::ui::ListView* list_ = nullptr;
    plat::ui::PageView* pager_ = nullptr;
    plat::Node* border_ = nullptr;
    plat::Label* pagerTitle_ = nullptr;
    plat::Node* dotStrip_ = nullptr;
    std::vector<plat::ui::ImageView*> dots_;
    plat::ui::ImageView* marker_ = nullptr;
    int marked_ = 0;
    std::vector<FirstPayCell*> cells_;
    std::vector<plat::ui::Layout*> holders_;
    std::vector<FirstPay*> panels_;
    std::vector<RechargeMgr::RowPtr> pagePacks_;
    size_t nextPage_ = 0;
    plat::Subscription timer_;
    plat::Subscription fill_;
    plat::Subscription credit_;
};

}  // namespace varo
