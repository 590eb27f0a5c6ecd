#pragma once
// An exchange shop (the goblin shop, the star-moon box shop and the three
// timed shops): its rows, each what one exchange costs and gives, the
// exchanges left and the exchange button, under the shop's countdown. A
// row of one cost item opens the detail window with a count slider; a row
// of several exchanges once a tap. Cells are built one a frame tick; the
// screen closes when the shop's time has run out.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/shop/ShopMgr.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ListView;
}

namespace varo {

namespace exchange {
// What a player owns of the goods for an exchange: medals from the
// alliance record, pieces of an equipment, else the bag's count.
int64_t ownedCount(int64_t goodsID);
// The most exchanges of a one-cost row: the exchanges left, and what the
// owned cost item pays at its rate (a rate of 0 limits nothing).
int64_t maxExchanges(int64_t left, int64_t owned, int64_t rate);
}  // namespace exchange

class ExchangeShopCellView : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kHeight = 174;
    static std::shared_ptr<ExchangeShopCellView> create(const ShopItem::Goods& row, bool discount);
    void refreshView(const ShopItem::Goods& row);
    void refreshCurrency();
    UIPushButton* button() const { return button_; }
    int64_t left() const { return row_.limitData.maxCount - row_.limitData.count; }
    void exchangeObject();

private:
    ExchangeShopCellView() = default;
    void init();
    struct Price {
        int64_t key = 0, value = 0;
        plat::Label* label = nullptr;
    };
    ShopItem::Goods row_;
    bool discount_ = false;
    bool short_ = false;
    bool wornTip_ = false;
    int64_t lastOwned_ = 0;
    std::vector<Price> prices_;
    plat::Label* leftLabel_ = nullptr;
    UIPushButton* button_ = nullptr;
};

class ExchangeShopController : public SimpleControllerBase {
public:
    static std::shared_ptr<ExchangeShopController> create(int64_t managerID);
    size_t builtCells() const { return cells_.size(); }
    ExchangeShopCellView* cell(int64_t shopID) const;
    WidgetStore& widgets() { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ExchangeShopController() : SimpleControllerBase("ExchangeShopController") {}
    void init(int64_t managerID);
    void readRows();
    void tick(double dt);
    void refreshCurrency();

    int64_t managerID_ = 0;
    std::vector<ShopItem::Goods> rows_;
    std::map<int64_t, ExchangeShopCellView*> cells_;
    size_t built_ = 0;
    double seconds_ = 0;
    plat::ui::ListView* list_ = nullptr;
    plat::Subscription timer_, shops_, bag_;
};

}  // namespace varo
