#pragma once
// The screens that let the player get more of a good the moment another
// screen finds it lacking: the rows of one shop table to buy, use or apply
// as experience (PropGetController), and for one resource the resource
// chests the player owns that no shop sells followed by the ones the main
// shop sells (ResourceGetController). Cells are added one every 0.03 s.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/logic/ItemShop.h"
#include "app/models/general/BagMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

namespace varo {

class UIPushButton;

// A shop row bought with gold.
class PropItemCell : public plat::ui::Layout {
public:
    struct Param {
        items::ShopGoods itemInfo;
        int64_t managerID = 0;
    };
    static std::shared_ptr<PropItemCell> create(Param param);
    int64_t getObjID() const { return objID_; }
    double getCount() const { return propCount_; }
    void refreshNum();
    void resetData(Param param);
    void onBuy();
    UIPushButton* button() const;

private:
    PropItemCell() = default;
    void show();
    Param param_;
    WidgetStore widgets_{"PropItemCell"};
    int64_t objID_ = 0;
    double propCount_ = 0;
    plat::Subscription pending_;
};

// A row that uses an owned good, buys one, or gives experience.
class ResourceGoodsItem : public plat::ui::Layout {
public:
    struct Param {
        // Owned mode: the good held and its count; shop mode: the goods record.
        std::optional<BagMgr::BagEntry> owned;
        std::optional<items::ShopGoods> itemInfo;
        int64_t managerID = 2500;
        std::optional<ObjectIdPair> heroid;
    };
    static std::shared_ptr<ResourceGoodsItem> create(Param param);
    void resetData(Param param);
    void refreshNum();
    int64_t getObjID() const;
    // Owned mode: its good; shop mode: the object of the goods' own state.
    int64_t getItemID() const;
    bool isRemainGoods() const;
    double getCount() const { return resCount_; }
    void onTap();
    UIPushButton* button() const;

private:
    ResourceGoodsItem() = default;
    void show();
    void openWindow(int type, plat::Record args);
    Param param_;
    WidgetStore widgets_{"ResourceGoodsItem"};
    void sendOnce(const std::function<void()>& send);
    double resCount_ = 0;
    int64_t stateObject_ = 0;
    plat::Subscription pending_;
};

class PropGetController : public SimpleControllerBase {
public:
    static constexpr double kFillInterval = 0.03;
    struct Param {
        int64_t managerid = 0;
        std::string title;
        bool isCanUse = false;
        std::optional<ObjectIdPair> heroid;
        std::optional<std::vector<int64_t>> condIDs;
    };
    static std::shared_ptr<PropGetController> create(Param param);
    void translateWidget() override;
    size_t cellCount() const { return cells_.size(); }
    plat::Node* cell(size_t i) const { return i < cells_.size() ? cells_[i] : nullptr; }
    bool filling() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PropGetController() = default;
    void init(Param param);
    void addNext();
    void onBagEvent(int64_t objectID);
    Param param_;
    std::vector<items::ShopGoods> rows_;
    std::vector<plat::Node*> cells_;
    std::shared_ptr<plat::ui::ListView> list_;
    plat::Subscription timer_, bagListener_;
};

class ResourceGetController : public SimpleControllerBase {
public:
    static constexpr double kFillInterval = 0.03;
    static constexpr float kTopHeight = 105;
    static constexpr float kTabHeight = 90;
    // The tabs' resources, in order: stone, wood, ore, food, silver.
    static const std::vector<int64_t>& tabResources();
    static std::shared_ptr<ResourceGetController> create(int64_t resource = 359);

    void translateWidget() override;
    void selectResource(int64_t resource);
    int64_t resource() const { return resource_; }
    std::vector<ResourceGoodsItem*> shownCells() const;
    bool filling() const { return timer_.active(); }
    UIPushButton* tab(int64_t resource) const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ResourceGetController() = default;
    void init(int64_t resource);
    void addNext();
    void refreshTabs();
    void onBagEvent(int64_t objectID);
    int64_t resource_ = 359;
    items::ResourceGoods lists_;
    size_t next_ = 0;
    std::vector<std::shared_ptr<ResourceGoodsItem>> cache_;
    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<UIPushButton*> tabs_;
    plat::Subscription timer_, bagListener_, shopListener_;
};

}  // namespace varo
