#pragma once
// The hero piece shop: the packs of one hero's pieces on sale, each with its
// price and the pieces owned, bought through the item window's buy mode.
// The rows are those of the shop's data when the screen opened; their own
// counts follow the bag and the shop. A pack's buy button holds while a
// purchase awaits its answer.
//
// args: {heroID}.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/shop/ShopCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class HeroFlagMentShopCell : public plat::Node {
public:
    static constexpr const char* kLayout = "prop_item_cell.json";
    static std::shared_ptr<HeroFlagMentShopCell> create(const ShopCmd::ShopGoods& goods);
    void refreshNum();
    void btnBuyCallback();

    int64_t shopID() const { return goods_.shopID; }
    double price() const { return price_; }
    double own() const { return own_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    HeroFlagMentShopCell() = default;
    void init(const ShopCmd::ShopGoods& goods);

    WidgetStore widgets_{"HeroFlagMentShopCell"};
    ShopCmd::ShopGoods goods_;
    double price_ = 0;
    double own_ = 0;
};

class HeroFlagMentShop : public SimpleControllerBase {
public:
    static std::shared_ptr<HeroFlagMentShop> create(int64_t heroID);
    void loadView() override;
    void translateWidget() override;
    const std::vector<HeroFlagMentShopCell*>& rows() const { return rows_; }

protected:
    void onCleanup() override;

private:
    HeroFlagMentShop() = default;
    void refreshRows();
    // Builds the rows of the hero's pieces; false while the shop has none at hand.
    bool fillRows();

    int64_t heroID_ = 0;
    std::shared_ptr<UIListView> list_;
    std::vector<HeroFlagMentShopCell*> rows_;
};

}  // namespace varo
