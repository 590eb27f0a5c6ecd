#pragma once
// The items that start one buff: one row per buff-shop goods of the
// property, to buy and use, or to use one already owned. A buy or use closes
// the screen; the buff list behind it redraws from the buff manager.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ScrollView;
}  // namespace plat::ui

namespace varo {

class BuffItemController;
class UIPushButton;

struct BuffShopGoods {
    int64_t shopID = 0;
    int64_t item = 0;
    double price = 0;
};
// The buff shop's goods of a property, in table order.
std::vector<BuffShopGoods> buffShopGoods(int64_t propertyID);

class BuffItemCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "prop_item_cell.json";
    static std::shared_ptr<BuffItemCell> create(const BuffShopGoods& goods, int64_t propertyID, int64_t buffType);

    void refreshView();
    void btnClick();
    UIPushButton* button() const;
    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    const BuffShopGoods& goods() const { return goods_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuffItemCell() = default;
    void init(const BuffShopGoods& goods, int64_t propertyID, int64_t buffType);
    bool isBuffCover() const;
    void act(bool buy);
    void closeScreen();

    BuffShopGoods goods_;
    int64_t propertyID_ = 0;
    int64_t buffType_ = 0;
    WidgetStore widgets_{"BuffItemCell"};
    plat::Subscription bagListener_, pending_;
    bool sent_ = false;
};

class BuffItemController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static constexpr float kBandHeight = 80;
    static std::shared_ptr<BuffItemController> create(int64_t propertyID, int64_t buffType);
    void translateWidget() override;
    const std::vector<BuffItemCell*>& cells() const { return cells_; }

private:
    friend plat::NodeMaker;
    BuffItemController() = default;
    void init(int64_t propertyID, int64_t buffType);
    int64_t propertyID_ = 0;
    std::vector<BuffItemCell*> cells_;
};

}  // namespace varo
