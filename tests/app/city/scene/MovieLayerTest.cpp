// The movie scene's demo city: the buildings of the demo-city table in city
// (1, 1) on the real city's block set on fire, and the button that gives the
// real city back before the main scene comes.
#include "app/Mgr.h"
#include "app/city/scene/CitySceneFixture.h"
#include "app/config/TableLoader.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/AppScenes.h"
#include "app/models/city/CityMgr.h"
#include "app/scenes/MovieLayer.h"
#include "app/widgets/UIButton.h"

namespace cityscene {
namespace {

using varo::MovieLayer;
using varo::ObjectIdPair;
namespace BS = varo::StateDefine::BlockState;

class MovieLayerTest : public CitySceneTest {};

TEST_F(MovieLayerTest, TheDemoCityStandsOnTheBurningBlockAndTheButtonGivesTheRealCityBack) {
    // Building 20000 at level 5 is the real city's mark: it is read back after the switch to show
    // that the city's own buildings came through.
    stand(20000, 1, 5, 1001);
    // Starting from the normal state means that the fire seen below can only have come with the
    // movie layer.
    setCityState(BS::Normal_State);
    auto& cities = varo::mgr<varo::CityMgr>();
    const size_t rows = varo::config::loadTable("L_CitySimulations").rows().size();
    // An empty table would let the count comparisons below pass as 0 == 0.
    ASSERT_GT(rows, 0u);
    ASSERT_EQ(MovieLayer::demoBuildings().size(), rows);

    auto layer = MovieLayer::create();
    kit.show(layer);
    EXPECT_EQ(cities.GetCurrentCityID(), MovieLayer::kDemoCity);
    varo::CityItem* demo = cities.GetCurrentCityItem();
    ASSERT_TRUE(demo);
    size_t buildings = 0;
    // The list is grouped by type, so instances are summed: two rows of one type make one entry
    // but count as 2.
    for (const auto& [type, instances] : demo->BuildingList()) buildings += instances.size();
    EXPECT_EQ(buildings, rows);
    EXPECT_EQ(demo->GetCityBlockState(), BS::Fired);
    // The real city is looked up by its ID because the demo city is the current one here.
    EXPECT_EQ(cities.GetCityItemByCityID({30001, 1})->GetCityBlockState(), BS::Fired);
    ASSERT_TRUE(layer->city());
    EXPECT_TRUE(layer->city()->fireOverlay());
    ASSERT_TRUE(layer->button());
    EXPECT_EQ(layer->button()->getLocalZOrder(), MovieLayer::kButtonZOrder);
    EXPECT_EQ(layer->button()->getPosition(), plat::Vec2(133, 40));

    // The real city is back before the main scene is built.
    layer->enterMainScene();
    EXPECT_EQ(cities.GetCurrentCityID(), (ObjectIdPair{30001, 1}));
    EXPECT_EQ(cities.GetCurrentCityItem()->GetCityBlockState(), BS::Normal_State);
    EXPECT_EQ(cities.GetCityItemByCityID(MovieLayer::kDemoCity), nullptr);
    EXPECT_EQ(cities.GetCurrentCityItem()->GetBuildingLevel(20000).first, 5);
    EXPECT_EQ(varo::app::runningSceneName(), "MainScene");
    layer->removeFromParent();
}

TEST_F(MovieLayerTest, LeavingByAnotherRoadStillGivesTheRealCityBack) {
    // A state other than normal shows that the earlier state itself is restored: a fixed reset to
    // Normal_State would fail here.
    setCityState(BS::Shield_State);
    auto layer = MovieLayer::create();
    kit.show(layer);
    layer->removeFromParent(true);
    // enterMainScene() is never called, so the checks below rest on the layer's removal and the
    // release of this reference alone.
    layer.reset();
    auto& cities = varo::mgr<varo::CityMgr>();
    EXPECT_EQ(cities.GetCurrentCityID(), (ObjectIdPair{30001, 1}));
    EXPECT_EQ(cities.GetCurrentCityItem()->GetCityBlockState(), BS::Shield_State);
    EXPECT_EQ(cities.GetCityItemByCityID(MovieLayer::kDemoCity), nullptr);
}

}  // namespace
}  // namespace cityscene
