// The city's walkers and signboards as the city scene makes them: one group
// per entry of the table at its depth, driving their routes on the ground,
// and stopped with the scene.
#include "app/city/scene/CitySceneFixture.h"
#include "app/views/city/menus/CityMenus.h"
#include "app/views/city/people/PeopleConfig.h"
#include "app/views/city/people/PeopleList.h"

namespace cityscene {
namespace {

TEST_F(CitySceneTest, TheCityDrivesOneGroupOfFiguresPerTableEntry) {
    auto& lists = city().peopleLists();
    const auto& table = varo::PeopleConfig::groups();
    ASSERT_EQ(lists.size(), table.size());
    size_t figures = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i]->getParent(), &city().content()) << table[i].peopleType;
        EXPECT_EQ(lists[i]->getLocalZOrder(), table[i].zOrder.value_or(varo::PeopleConfig::kDefaultZOrder));
        EXPECT_EQ(lists[i]->peoples().size(), size_t(table[i].num)) << table[i].peopleType;
        figures += lists[i]->peoples().size();
    }
    EXPECT_EQ(figures, 12u);
    // The prisoner shuttles 110 points at 15 a second: there and back in
    // under 15 s (the city is a second old here).
    auto& prisoner = *lists[4]->peoples()[0];
    ASSERT_EQ(lists[4]->info().peopleType, "Prisoner");
    kit.advance(6.35);
    EXPECT_NEAR(prisoner.getPositionX(), 2680, 3);
    kit.advance(7.35);
    EXPECT_NEAR(prisoner.getPositionX(), 2570, 3);
    ASSERT_NE(city().cityMenus(), nullptr);
    EXPECT_NE(city().content().getChildByName("btn_city_activity"), nullptr);
}

TEST_F(CitySceneTest, TheFiguresAndSignboardsStopWithTheCity) {
    auto people = city().peopleLists()[0]->peoples()[0]->peoplePtr();
    auto* menus = city().cityMenus();
    auto held = city_;  // the menus live as long as the city object
    dropCity();
    EXPECT_EQ(people->events().listenerCount(), 0u);
    for (auto s : {varo::CityMenus::Board, varo::CityMenus::OnlineShip, varo::CityMenus::WelfareShip})
        EXPECT_FALSE(menus->ticking(s));
}

}  // namespace
}  // namespace cityscene
