/*
 * Shows one building type as either its picture or a lock, and decides again when the bag reports
 * a change to a design drawing. setBuildingID stores what the cell stands for and applies the
 * first state; onBagEvent later leads to refreshPlayerProperty, which asks BuildingLogic again.
 * Map cells are left out of that refresh: their lock comes from the fortress level source that all
 * cells share, read while setBuildingID runs.
 */
#include "app/kit/building/BuildingCellLayer.h"

#include "app/Mgr.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/kit/building/BuildScreens.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

// A function-local static is built on first use, so the source can be set or read at any point of
// startup.
std::function<int64_t()>& fortressLevel() {
    static std::function<int64_t()> level;
    return level;
}

}  // namespace

void BuildingCellLayer::setFortressLevelSource(std::function<int64_t()> level) { fortressLevel() = std::move(level); }

std::shared_ptr<BuildingCellLayer> BuildingCellLayer::create() { return plat::makeNode<BuildingCellLayer>(); }

void BuildingCellLayer::init() {
    setName("BuildingCellLayer");
    // When the layout does not load, the cell still takes 130 by 130 in its wheel, and the null
    // checks on picture and lock below let it carry on without them.
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        // The cell is its root's size, not the layout's design size.
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    } else {
        setContentSize({130, 130});
    }
    bagListener_ =
        mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) { onBagEvent(e.id.ObjectID); });
}

void BuildingCellLayer::setBuildingID(int64_t ID, bool flag, std::optional<int64_t> position,
                                      std::weak_ptr<UINavigationController> navigation, bool isInner, bool isUpCell,
                                      std::optional<bool> isMapBulid) {
    buildingID_ = ID;
    position_ = position;
    navigation_ = std::move(navigation);
    isInner_ = isInner;
    isUpCell_ = isUpCell;
    isMapBulid_ = isMapBulid;
    if (auto* picture = dynamic_cast<plat::ui::ImageView*>(widgets_.get("img_bulid")))
        picture->loadTexture("circle_" + std::to_string(ID) + ".png");
    if (isUpCell)
        setCanBuild(flag);
    else
        setDownCell(isInner);
    // The lower form comes first, so that the map rule has the last word.
    if (isMapBulid_.value_or(false)) applyMapLock();
}

void BuildingCellLayer::applyMapLock() {
    // With no source set the level counts as 0, and the turret limit for level 0 decides the lock.
    const int64_t level = fortressLevel() ? fortressLevel()() : 0;
    setCanBuild(WorldMapLT::GetFortressBatteryCountLimit(level) != 0);
}

// Leaves touch alone, so a lower cell that the map rule unlocks shows its picture but still takes
// no touches after setDownCell.
void BuildingCellLayer::setCanBuild(bool flag) {
    if (auto* p = picture()) p->setVisible(flag);
    if (auto* l = lock()) l->setVisible(!flag);
    isLock_ = !flag;
}

void BuildingCellLayer::setDownCell(bool isInner) {
    isInner_ = isInner;
    if (auto* p = picture()) p->setVisible(false);
    if (auto* l = lock()) l->setVisible(true);
    isLock_ = true;
    setTouchEnabled(false);
}

void BuildingCellLayer::refreshPlayerProperty() {
    // An ID of 0 means setBuildingID has not run yet, so a bag event has nothing to decide.
    if (isMapBulid() || buildingID_ <= 0) return;
    if (isUpCell_)
        setCanBuild(BuildingLogic::IsCanCreateBuilding(buildingID_));
    else
        setDownCell(isInner_);
}

void BuildingCellLayer::onBagEvent(int64_t objectID) {
    if (!buildscreens::isDesignDrawing(objectID)) return;
    refreshPlayerProperty();
}

void BuildingCellLayer::gotoBuildViewController() {
    // The cell holds its navigation stack weakly; once that stack is gone, the global one takes
    // the push.
    auto stack = navigation_.lock();
    if (!stack) stack = gNavigationController();
    if (!stack) return;
    plat::Record args{{"ObjectID", buildingID_}};
    if (position_) args["tag"] = *position_;
    auto screen =
        std::dynamic_pointer_cast<UIViewController>(ScreenRegistry::global().make(buildscreens::kBuildScreen, args));
    if (!screen) {
        plat::logWarn("BuildingCellLayer: no build screen for type " + std::to_string(buildingID_));
        return;
    }
    stack->pushViewController(screen, true);
}

void BuildingCellLayer::onCleanup() {
    // The listener captures a bare this, so it is cancelled before the base cleans up.
    bagListener_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
