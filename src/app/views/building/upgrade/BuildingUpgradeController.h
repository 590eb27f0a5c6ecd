#pragma once
// The compact upgrade screen over the city, opened from the ring menu of a
// tapped building (and from the turret screen): the city stays visible and
// zooms onto the building while the screen lists the prerequisite and
// resource rows and offers a normal and a gold upgrade. A request goes out
// once the city has zoomed back; leaving the screen any way zooms the city
// back and shows the side buttons again.
//
// args: {ObjectID, PrivateID}.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/building/UpgradeRules.h"
#include "app/models/city/BuildingLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
class Text;
}  // namespace plat::ui

namespace varo {

class ResourceCellLayer;
class UIButton;

class BuildingUpgradeController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "BuildingUpgradeController";
    static constexpr const char* kLayout = "building_upgrade.csb";

    static std::shared_ptr<BuildingUpgradeController> create(int64_t objectID, int64_t privateID);

    void translateWidget() override;

    void refreshUpgradeBtn();
    void checkGoldCount(int64_t gold);
    void btnImmediatelyClick();
    void btnUpgradeClick();

    int64_t ObjectID() const { return objectID_; }
    int64_t PrivateID() const { return privateID_; }
    const BuildingLogic::UpgradeCheck& lastCheck() const { return check_; }
    const std::vector<std::shared_ptr<ResourceCellLayer>>& rows() const { return rows_; }
    UIButton* button(const char* name) const { return widgets_.get<UIButton>(name); }
    plat::ui::Text* label(const char* name) const;
    // A request is on its way (the city zooming back first).
    bool sending() const { return sending_; }

protected:
    friend plat::NodeMaker;
    BuildingUpgradeController(int64_t objectID, int64_t privateID);
    void onCleanup() override;

private:
    void init();
    void scaleMap();
    void initWidget();
    void registerWidget();
    void initView();
    void addEvent();
    void removeEvent();
    // Hides the screen, zooms the city back, then sends and goes to the city.
    void sendAfterMoveBack(int64_t mode);
    void showSideButtons();

    int64_t objectID_;
    int64_t privateID_;
    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<std::shared_ptr<ResourceCellLayer>> rows_;
    BuildingLogic::UpgradeCheck check_;
    bool sending_ = false;
    bool movedBack_ = false;
    std::unique_ptr<upgrade::GoldSpendGuard> guard_;
    plat::Subscription foodListener_;
};

}  // namespace varo
