// One building view of the current city on a patch of ground of its own,
// with its name plate shown: what --open "BuildingsLayer" draws, for
// looking at a building's looks apart from the city scene.
#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "app/views/city/building/CityBuildsLayerFactory.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"

namespace varo {

namespace {

BuildingItem* chosenBuilding(const CityItem& city, int64_t type, int64_t instance) {
    for (const auto& [kind, instances] : city.BuildingList()) {
        if (kind != type) continue;
        for (const auto& [id, building] : instances)
            if (instance == 0 || id == instance) return building.get();
    }
    return nullptr;
}

// Holds a building of its own when the current city has none of the type
// (before a city is loaded): the view then shows it as the arguments say.
class BuildingWindow : public plat::ui::Layout {
public:
    std::unique_ptr<BuildingItem> building;
};

std::shared_ptr<plat::Node> makeBuildingWindow(const plat::Record& args) {
    const int64_t type = plat::field<int64_t>(args, "ObjectID", 20000);
    const int64_t instance = plat::field<int64_t>(args, "PrivateID", 0);
    auto holder = std::make_shared<BuildingWindow>();
    CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    BuildingItem* building = city ? chosenBuilding(*city, type, instance) : nullptr;
    if (!building) {
        plat::logInfof("BuildingsLayer: the current city has no building {}; showing one of its own", type);
        holder->building = std::make_unique<BuildingItem>(ObjectIdPair{type, instance > 0 ? instance : 1});
        holder->building->mapBlock_.lv = plat::field<int64_t>(args, "lv", 1);
        holder->building->mapBlock_.blockState = plat::field<int64_t>(args, "blockState", 0);
        building = holder->building.get();
    }
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    holder->setName("BuildingsLayerWindow");
    holder->setContentSize(visible);
    holder->setBackGroundColor({86, 112, 64}, 255);
    BuildingViewRecord record;
    record.building = building;
    record.target = holder.get();
    auto view = CityBuildsLayerFactory::create(record);
    view->setPosition(visible.width / 2, visible.height / 2 - 60);
    view->setScale(1.3f);
    view->setNameVisible(true);
    holder->addChild(view);
    return holder;
}

const ScreenRegistration VARO_UNIQUE_NAME(registration){"BuildingsLayer", ScreenKind::Window, makeBuildingWindow,
                                                        ScreenOptions().demo(R"({"ObjectID": 20007})")};

}  // namespace

}  // namespace varo
