/*
 * Puts a demo city in the place of the player's own city while the layer stands. init keeps the
 * real city's ID and block state, fills the demo city from a table, makes it current and builds
 * the city view. restore undoes this, called by the button's way to the main scene or by
 * onCleanup, whichever comes first.
 */
#include "app/scenes/MovieLayer.h"

#include "app/Mgr.h"
#include "app/config/TableLoader.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "app/views/city/MainCityLayer.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {

// A row names its building; one that does not is no building.
std::optional<CityCmd::BuildingData> buildingOf(const plat::Record& row) {
    if (!row.is_object() || !row.contains("buildingID") || !row.at("buildingID").is_object()) return std::nullopt;
    CityCmd::BuildingData b = CityCmd::buildingOfRecord(row);
    // A buildingID record whose ObjectID is 0 is refused too; demoBuildings logs such a row and
    // goes on with the next.
    if (b.buildingID.ObjectID == 0) return std::nullopt;
    return b;
}

}  // namespace

std::vector<CityCmd::BuildingData> MovieLayer::demoBuildings() {
    std::vector<CityCmd::BuildingData> out;
    for (const config::Row& row : config::loadTable("L_CitySimulations").rows()) {
        if (auto b = buildingOf(row.record())) {
            out.push_back(*b);
        } else {
            plat::logError(row.describe("buildingID", "names no building; left out of the demo city"));
        }
    }
    return out;
}

std::shared_ptr<MovieLayer> MovieLayer::create() { return plat::makeNode<MovieLayer>(); }

void MovieLayer::init() {
    setName("MovieLayer");
    auto& cities = mgr<CityMgr>();
    realCity_ = cities.GetCurrentCityID();
    CityItem* real = cities.GetCurrentCityItem();
    if (real) realBlockState_ = real->mapBlock_.blockState;

    CityItem& demo = cities.AddCityItemByCityID(kDemoCity);
    cities.SetCurrentCityID(kDemoCity);
    demo.SetBuildingList(demoBuildings());
    if (real) demo.mapBlock_ = real->mapBlock_;
    demo.mapBlock_.blockState = StateDefine::BlockState::Fired;
    // The real city's block burns as well; its old state was saved above, before this write, for
    // restore to put back.
    if (real) real->mapBlock_.blockState = StateDefine::BlockState::Fired;

    city_ = MainCityLayer::create(nullptr);
    // Made again so that the fire shows on the burning block.
    city_->removeSceneFire();
    city_->addSceneFire();
    addChild(city_, 0);

    factory::ButtonParams look;
    look.normal = look.pressed = look.disabled = kButtonImage;
    auto button = factory::newButton(look);
    button->setPosition(133, 40);
    button->onButtonClicked(plat::weakly(this, [](MovieLayer& self, ButtonEvent&) { self.enterMainScene(); }));
    button_ = button;
    addChild(button_, kButtonZOrder);
}

void MovieLayer::restore() {
    if (restored_) return;
    restored_ = true;
    auto& cities = mgr<CityMgr>();
    if (realCity_) {
        // The real city is looked up by ID, not held by pointer; when it is not found, only the
        // current ID goes back.
        if (CityItem* real = cities.GetCityItemByCityID(*realCity_)) real->mapBlock_.blockState = realBlockState_;
        cities.SetCurrentCityID(*realCity_);
    }
    cities.ReduceCityItemByCityID(kDemoCity);
}

void MovieLayer::enterMainScene() {
    // Restoring comes before the scene change, so the main scene starts with the real city
    // current; the later call from onCleanup finds restored_ set and does nothing.
    restore();
    app::enterScene("MainScene");
}

void MovieLayer::onCleanup() {
    // A scene change by another road must not leave the demo city current.
    restore();
    plat::Node::onCleanup();
}

}  // namespace varo
