#pragma once
// The fortress shop: goods bought with alliance loyalty and fortress coin at
// once. The alliance's strongest fortress opens an item, every fortress it
// holds raises each item's limit. The cells appear one every 0.1 s; the
// purchase counts are those of the last shop list plus the purchases since.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/fortress/FortressValues.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class AllianceFortressShopCell : public plat::Node {
public:
    static constexpr const char* kLayout = "fortress_shop_cell.csb";
    static std::shared_ptr<AllianceFortressShopCell> create(int64_t shopID);

    // Re-reads the catalogue row, the purchase record, the currencies, the
    // limit and the highest held level.
    void initData();
    void initWidgetData();
    void btnBuy();

    int64_t shopID() const { return item_.shopID; }
    const fortressvalues::ShopItem& item() const { return item_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    AllianceFortressShopCell() = default;
    void init(int64_t shopID);

    WidgetStore widgets_{"AllianceFortressShopCell"};
    fortressvalues::ShopItem item_;
    double loyalty_ = 0;
    double coin_ = 0;
};

class AllianceFortressShop : public SimpleControllerBase {
public:
    static constexpr const char* kName = "AllianceFortressShop";
    static constexpr double kFillStep = 0.1;

    static std::shared_ptr<AllianceFortressShop> create();
    void loadView() override;
    void translateWidget() override;

    const std::vector<std::shared_ptr<AllianceFortressShopCell>>& cells() const { return cells_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceFortressShop() : SimpleControllerBase(kName) {}
    void init() { setName(kName); }
    void drawCurrencies();
    void refreshCells();
    void addNext();

    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<AllianceFortressShopCell>> cells_;
    int64_t nextID_ = 0;
    int64_t lastID_ = 0;
    plat::Subscription fill_;
    plat::Subscriptions events_;
};

}  // namespace varo
