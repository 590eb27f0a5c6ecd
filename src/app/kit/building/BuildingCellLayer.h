#pragma once
// One cell of the build wheels: the round picture of a building type, or a
// lock in its place while the type cannot be built now. The build picker
// and the older build list show the selectable form; the alliance's picker
// on the world map shows its turret, locked by the fortress level's turret
// limit. The cell follows the bag: a design drawing that comes or goes
// re-applies the lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UINavigationController;

class BuildingCellLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "jian_zhu_liebiao_huad.json";
    // The alliance's turret on the world map.
    static constexpr int64_t kMapTurret = 59010;

    static std::shared_ptr<BuildingCellLayer> create();

    // `flag`: the type can be built now. `position` and `navigation` serve
    // gotoBuildViewController; `isMapBulid` absent counts as false.
    void setBuildingID(int64_t ID, bool flag, std::optional<int64_t> position,
                       std::weak_ptr<UINavigationController> navigation, bool isInner, bool isUpCell,
                       std::optional<bool> isMapBulid = std::nullopt);
    // True shows the picture, false the lock.
    void setCanBuild(bool flag);
    // The lower form: the lock, and no touches on the cell itself.
    void setDownCell(bool isInner);
    // Re-applies the lock rule of a cell that is not a map cell.
    void refreshPlayerProperty();
    // Pushes the build screen of the type at the stored slot.
    void gotoBuildViewController();

    int64_t buildingID() const { return buildingID_; }
    std::optional<int64_t> position() const { return position_; }
    bool isInner() const { return isInner_; }
    bool isUpCell() const { return isUpCell_; }
    bool isMapBulid() const { return isMapBulid_.value_or(false); }
    bool isLock() const { return isLock_; }
    plat::Node* picture() const { return widgets_.get("img_bulid"); }
    plat::Node* lock() const { return widgets_.get("img_lock"); }

    // The highest level among the alliance's fortresses (0 when it holds
    // none); the world map sets it once it knows the fortresses, and an
    // empty function puts it back to none.
    static void setFortressLevelSource(std::function<int64_t()> level);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuildingCellLayer() = default;
    void init();
    void onBagEvent(int64_t objectID);
    void applyMapLock();

    WidgetStore widgets_{"BuildingCellLayer"};
    int64_t buildingID_ = 0;
    std::optional<int64_t> position_;
    std::weak_ptr<UINavigationController> navigation_;
    bool isInner_ = true;
    bool isUpCell_ = true;
    std::optional<bool> isMapBulid_;
    bool isLock_ = false;
    plat::Subscription bagListener_;
};

}  // namespace varo
