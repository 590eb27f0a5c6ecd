#pragma once
// The build picker on an empty slot of the own city: the building types that
// may stand on the slot's side on a wheel, a preview of the selected type on
// the slot, its build conditions, and the build with resources and time or
// at once for gold. The city, zoomed onto the slot, shows behind it.
//
// A gold button is the only guard against a wrong request; once one of the
// two actions has sent, both stay disabled until the screen goes, so a
// second tap before the pop cannot spend twice. The tutorial's highlighted
// buttons go through the same checks as a tap.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class BuildingCellLayer;
class CircleScroll;
class UIPushButton;

class BuildingListController : public SimpleControllerBase {
public:
    struct Param {
        int64_t buildTag = 0;  // below 2000 an inner slot
        std::optional<int64_t> defaultID;
    };
    static std::shared_ptr<BuildingListController> create(Param param);

    void translateWidget() override;
    // The wheel's selection (from 1); the same position again does nothing.
    void selectItem(int index);
    void refreshUpgradeBtn();
    void btnBuildClick();
    void btnImmediatelyClick();

    int64_t buildTag() const { return buildTag_; }
    bool isInner() const { return isInner_; }
    std::optional<int> index() const { return index_; }
    int64_t oid() const { return oid_; }
    bool isDiamondPage() const { return isDiamondPage_; }
    bool sent() const { return sent_; }
    const std::map<int, int64_t>& cellListItem() const { return cellListItem_; }
    BuildingCellLayer* cellOf(int64_t type) const;
    CircleScroll* wheel() const { return wheel_.get(); }
    UIPushButton* buildButton() const;
    UIPushButton* instantButton() const;
    size_t conditionRows() const { return rows_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuildingListController() : SimpleControllerBase("BuildingListController") {}
    void init(Param param);
    void buildList();
    void showDiamondPage();
    void addGuide();
    // Sends once; both buttons stay off afterwards.
    void create(int64_t mode);

    int64_t buildTag_ = 0;
    std::optional<int64_t> defaultID_;
    bool isInner_ = true;
    std::map<int, int64_t> cellListItem_;
    std::map<int64_t, std::shared_ptr<BuildingCellLayer>> itemList_;
    std::optional<int> index_;
    int64_t oid_ = 0;
    bool isDiamondPage_ = false;
    bool sent_ = false;
    size_t rows_ = 0;
    std::shared_ptr<CircleScroll> wheel_;
};

}  // namespace varo
