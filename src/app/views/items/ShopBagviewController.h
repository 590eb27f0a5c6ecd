#pragma once
// The items screen: the main shop and the bag in one screen of the stack.
// Two main tabs (bag on the left, shop on the right) each with a row of
// item-type tabs; the list below shows one item cell per goods or owned item,
// a shop pack with one line per goods it gives for sure. The list follows the
// main shop's and the bag's events, and the time-limited items count down.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/award/SingleCell.h"
#include "app/kit/items/ItemsCell.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "app/logic/ItemShop.h"
#include "app/models/general/BagMgr.h"
#include "platform/core/Subscription.h"

namespace varo {

class TabBarTwoBtnLayer;
class TabBarFourBtnLayer;
class TabBarFiveBtnLayer;

// One row's data: a goods record of the main shop or a bag row.
struct ShopBagRow {
    std::optional<items::ShopGoods> goods;
    std::optional<BagMgr::BagEntry> bag;
};

class ShopBagCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<ShopBagCell> create(int shopType, const ShopBagRow& row);
    void resetData(int shopType, const ShopBagRow& row);

    // The shop tab's own count; the bag tab's count and button.
    void refreshNum();
    void upTimeLab();

    int64_t goodsID() const { return goodsID_; }
    ItemsCell* itemCell() const { return cell_.get(); }
    const std::vector<std::shared_ptr<SingleCell>>& lines() const { return lines_; }

private:
    ShopBagCell() = default;
    void init(int shopType, const ShopBagRow& row);
    ItemsCellParam cellParam() const;

    int shopType_ = 2;
    ShopBagRow row_;
    int64_t goodsID_ = 0;
    std::shared_ptr<ItemsCell> cell_;
    std::vector<std::shared_ptr<SingleCell>> lines_;
};

class ShopBagDataSource : public TableViewDataSourceBase {
public:
    static constexpr const char* kLineLayout = "shang_dian_xiang_mu_tiao.json";

    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;

    void refresh(std::vector<ShopBagRow> rows, int shopType);
    // The row of that goods (shop mode) or that kind (bag mode), redrawn.
    void refreshShopNum(int64_t shopID);
    void refreshBagNum(int64_t objectID);
    void cleanup();

    const std::vector<ShopBagRow>& rows() const { return rows_; }
    int shopType() const { return shopType_; }
    // The row of a goods id, when its cell is on screen.
    ShopBagCell* cellOf(size_t index) const;
    // Content lines of a row (the shop tab's packs; 0 in the bag).
    size_t lineCount(size_t index) const;

protected:
    friend class TableViewDataSourceBase;
    ShopBagDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<ShopBagRow> rows, int shopType);

private:
    int64_t goodsIDOf(const ShopBagRow& row) const;
    void refreshNum(int64_t id);
    std::vector<ShopBagRow> rows_;
    int shopType_ = 2;
    plat::Subscription timer_;
};

class ShopBagviewController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;  // the title bar
    static constexpr float kListInset = 260;  // the title bar and both tab rows
    static constexpr int64_t kGuideStep = 4;  // the guides' step that points at a bag tab

    // No shop type opens the bag; no item type the first tab.
    static std::shared_ptr<ShopBagviewController> create(std::optional<int> shopType = std::nullopt,
                                                         std::optional<int64_t> itemType = std::nullopt);

    void loadView() override;
    void translateWidget() override;

    // A main tab by its tag (1 shop, 2 bag), and an item-type tab by its tag.
    void selectMainTab(int tag);
    void selectItemTab(int tag);

    int shopType() const { return shopType_; }
    int64_t itemType() const { return itemType_; }
    TabBarTwoBtnLayer* mainBar() const { return mainBar_; }
    TabBarFiveBtnLayer* shopBar() const { return shopBar_; }
    TabBarFourBtnLayer* bagBar() const { return bagBar_; }
    ShopBagDataSource* dataSource() const { return source_.get(); }
    plat::ui::TableView* table() const { return table_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ShopBagviewController() = default;
    void init(std::optional<int> shopType, std::optional<int64_t> itemType);
    void rebuild();
    std::vector<ShopBagRow> currentRows() const;
    void onShopEvent(const ShopMgr::ShopChanged& event);
    void registerGuideTabs();

    int shopType_ = 0;
    int64_t itemType_ = 0;
    int askedShopType_ = 2;
    TabBarTwoBtnLayer* mainBar_ = nullptr;
    TabBarFiveBtnLayer* shopBar_ = nullptr;
    TabBarFourBtnLayer* bagBar_ = nullptr;
    float barsBottom_ = 0;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<ShopBagDataSource> source_;
    plat::Subscription shopListener_, bagListener_;
};

}  // namespace varo
