#pragma once
// The older build list: a wheel of the types that may be built on one side
// of the city, a large picture of the selected one, its resources, rewards
// and prerequisites in grids, the build queue's state, and the build,
// instant and information buttons. The caller gives the side and the slot
// with showBuildingList. As in the picker, a gold button sends once.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class BuildingCellLayer;
class BuildingCellView;
class CircleScroll;
class UIPushButton;

class BuildingListViewController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "bulid_list.json";
    static constexpr int64_t kDefaultType = 20002;  // the barracks

    static std::shared_ptr<BuildingListViewController> create(std::optional<int64_t> type = std::nullopt);

    void translateWidget() override;
    void showBuildingList(bool isInner, int64_t position);
    void selectItem(int index);
    void refreshUpgradeBtn();
    void setCellposition();
    void setQueueposition();
    void btnNormalCallback();
    void btnNowCallback();
    void btnInstantCallback();
    void btnShowBuildingInfo();

    int64_t curBuildingID() const { return curBuildingID_; }
    std::optional<int> index() const { return index_; }
    int64_t oid() const { return oid_; }
    bool isDiamondPage() const { return isDiamondPage_; }
    const std::map<int, int64_t>& cellListItem() const { return cellListItem_; }
    const WidgetStore& widgets() const { return widgets_; }
    UIPushButton* button(const char* name) const;
    // The grids' cells in order (resources, rewards, prerequisites).
    const std::vector<BuildingCellView*>& gridCells() const { return grid_; }
    // The queue row, or null while none is shown.
    BuildingCellView* queueRow() const { return queueRow_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuildingListViewController() : SimpleControllerBase("BuildingListViewController") {}
    void init(std::optional<int64_t> type);
    void addGuide();
    void create(int64_t mode);

    int64_t curBuildingID_ = kDefaultType;
    int64_t position_ = 0;
    bool isInner_ = true;
    std::map<int, int64_t> cellListItem_;
    std::map<int64_t, std::shared_ptr<BuildingCellLayer>> itemList_;
    std::optional<int> index_;
    int64_t oid_ = 0;
    bool isDiamondPage_ = false;
    bool sent_ = false;
    std::shared_ptr<CircleScroll> wheel_;
    std::shared_ptr<plat::ui::ListView> grids_;
    std::vector<BuildingCellView*> grid_;
    std::shared_ptr<BuildingCellView> queueRow_;
};

}  // namespace varo
