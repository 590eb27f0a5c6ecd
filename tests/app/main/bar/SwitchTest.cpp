// The city/world switch of the bottom bar: one switch at a time, the view
// type turned as soon as the clouds cover the screen, the main layer's half
// only once the target's textures are in, the back key heard only in the
// world view, and the world map's jumps never sent to a map that is not
// there.
#include "MainBarFixture.h"

#include "app/models/gViewEvent.h"

using namespace varo;
using mainbar_test::MainBarTest;

namespace {

TEST_F(MainBarTest, ADoubleTapSwitchesOnceAndTheViewTypeTurnsWhenTheCloudsCover) {
    auto& b = bar();
    ASSERT_EQ(b.viewType(), MainBottomLayer::kViewCity);
    ASSERT_TRUE(kit.tap("img_btn_bg"));
    EXPECT_FALSE(b.loadResourceFinish());
    ASSERT_TRUE(CloudLayer::current());
    // The clouds are still closing: the city is shown and counts as such.
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewCity);
    kit.advance(kFrame * 4);
    kit.tap("img_btn_bg");  // the second tap of a double tap
    for (int i = 0; i < 100 && b.viewType() == MainBottomLayer::kViewCity; ++i) kit.stepFrames(1);
    // Covered: the view type is the world's while the city still lies
    // beneath; the map's textures are not in yet.
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewMap);
    EXPECT_EQ(b.homeImage(), MainBottomLayer::kIconCity);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(b.loadResourceFinish());
    untilLoaded();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"popToRoot", "enterWorldMap home"}));
    EXPECT_TRUE(b.loadResourceFinish());
    // The clouds linger 0.2 s over the new map, then open and go.
    EXPECT_TRUE(CloudLayer::current() && CloudLayer::current()->isCovered());
    kit.advance(MainBottomLayer::kCoverLinger + kFrame);
    kit.advance(kFrame * (CloudLayer::kEndFrame + 2));
    EXPECT_FALSE(CloudLayer::current());
    // One switch, one map.
    size_t maps = 0;
    for (const auto& child : kit.scene().getChildren()) maps += child->getName() == MapLayer::kName;
    EXPECT_EQ(maps, 1u);
}

TEST_F(MainBarTest, WithoutCoverTheViewTypeTurnsAtOnceAndTheMapFollowsTheTextures) {
    auto& b = bar();
    b.btnHomeCallback(nullptr, MapPoint{0, 120, 340}, true);
    EXPECT_FALSE(CloudLayer::current());
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewMap);
    ASSERT_TRUE(b.gotoTilePos());
    EXPECT_EQ(b.gotoTilePos()->x, 120);
    EXPECT_TRUE(host.calls.empty());
    // A call while the textures load changes nothing.
    b.btnHomeCallback(nullptr, std::nullopt, true);
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewMap);
    untilLoaded();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"popToRoot", "enterWorldMap 120,340"}));
    EXPECT_FALSE(b.gotoTilePos());
    ASSERT_TRUE(host.map);
    EXPECT_EQ(host.map->centre().x, 120);
    EXPECT_EQ(host.map->centre().y, 340);
}

TEST_F(MainBarTest, TheBackKeySwitchesBackOnlyFromTheWorld) {
    auto& b = bar();
    kit.backKey();
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewCity);
    EXPECT_TRUE(b.loadResourceFinish());
    EXPECT_FALSE(CloudLayer::current());

    b.btnHomeCallback(nullptr, std::nullopt, true);
    untilLoaded();
    ASSERT_EQ(b.viewType(), MainBottomLayer::kViewMap);
    EXPECT_TRUE(gViewEvent().hearsBackEvent(&b));
    host.calls.clear();

    kit.backKey();
    untilCovered();
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewCity);
    EXPECT_EQ(b.homeImage(), MainBottomLayer::kIconWorld);
    untilLoaded();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"popToRoot", "enterMainCity"}));
    EXPECT_FALSE(gViewEvent().hearsBackEvent(&b));
    kit.advance(kFrame * (CloudLayer::kEndFrame + 2));
    EXPECT_FALSE(CloudLayer::current());

    host.calls.clear();
    kit.backKey();
    kit.advance(2);
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewCity);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MainBarTest, ACoverAlreadyUpRunsTheSwitchAtOnceSoTheHomeButtonNeverGoesDead) {
    auto& b = bar();
    struct Case {
        const char* what;
        bool hideFirst;  // the other transition's clouds are opening
    };
    for (const Case& c : {Case{"held", false}, Case{"opening", true}}) {
        int otherSteps = 0;
        CloudLayer::show([&] { ++otherSteps; });
        untilCovered();
        ASSERT_EQ(otherSteps, 1) << c.what;
        if (c.hideFirst) {
            CloudLayer::hide();
            kit.advance(kFrame * 2);
        }
        ASSERT_TRUE(CloudLayer::current()) << c.what;
        const int before = b.viewType();
        b.btnHomeCallback(b.widget("img_btn_bg"));
        EXPECT_NE(b.viewType(), before) << c.what;
        untilLoaded();
        EXPECT_TRUE(b.loadResourceFinish()) << c.what;
        kit.advance(3);
        EXPECT_FALSE(CloudLayer::current()) << c.what;
    }
    // Both switches ran: to the world and back.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"popToRoot", "enterWorldMap home", "popToRoot", "enterMainCity"}));
    // And the button still works afterwards.
    b.btnHomeCallback(nullptr, std::nullopt, true);
    EXPECT_EQ(b.viewType(), MainBottomLayer::kViewMap);
}

TEST_F(MainBarTest, JumpsWaitForTheMapWhileItLoadsAndAreDroppedWithoutOne) {
    auto& b = bar();
    // City, no switch: no map to send a jump to.
    EXPECT_EQ(b.mapJumps().gotoArmyPos(7), MapJumps::Outcome::Dropped);
    EXPECT_EQ(b.mapJumps().jumpToTilePos(MapPoint{0, 1, 2}), MapJumps::Outcome::Dropped);

    b.btnHomeCallback(nullptr, std::nullopt, true);
    // The bar reports the world, the map is not made yet.
    ASSERT_TRUE(b.isWorldView());
    EXPECT_EQ(b.mapJumps().gotoArmyPos(7), MapJumps::Outcome::Queued);
    EXPECT_EQ(b.mapJumps().jumpToTilePos(MapPoint{0, 55, 66}), MapJumps::Outcome::Queued);
    EXPECT_FALSE(b.mapJumps().map());
    untilLoaded();
    ASSERT_TRUE(host.map);
    // The map centred itself on the own city, then took the latest jump.
    const std::vector<MapJump> expected{{MapJump::Kind::Tile, std::nullopt, 0},
                                        {MapJump::Kind::Tile, MapPoint{0, 55, 66}, 0}};
    EXPECT_EQ(host.map->jumps(), expected);
    EXPECT_EQ(host.map->arrowAims(), 1);
    EXPECT_EQ(b.mapJumps().gotoArmyPos(9), MapJumps::Outcome::Sent);
    EXPECT_EQ(host.map->jumps().back(), (MapJump{MapJump::Kind::Army, std::nullopt, 9}));

    // On the way back the map goes; jumps asked meanwhile are dropped.
    std::weak_ptr<MapLayer> oldMap = host.map;
    b.btnHomeCallback(nullptr, std::nullopt, true);
    untilLoaded();
    EXPECT_TRUE(oldMap.expired());
    EXPECT_EQ(b.mapJumps().gotoArmyPos(11), MapJumps::Outcome::Dropped);
}

TEST(MapJumps, AMapThatWentIsNeverSentAJump) {
    plat::testkit::ScreenKit kit;
    MapJumps jumps;
    jumps.expectMap();
    jumps.gotoArmyPos(3);
    {
        auto map = MapLayer::create({}, nullptr, MapPoint{0, 4, 5});
        jumps.attach(map);
        ASSERT_EQ(map->jumps().size(), 2u);
        EXPECT_EQ(map->jumps().back(), (MapJump{MapJump::Kind::Army, std::nullopt, 3}));
    }
    // The map was destroyed without a detach.
    EXPECT_FALSE(jumps.map());
    EXPECT_EQ(jumps.jumpToTilePos(std::nullopt), MapJumps::Outcome::Dropped);
    // A jump waiting when the city comes back is forgotten with it.
    jumps.expectMap();
    EXPECT_EQ(jumps.gotoArmyPos(8), MapJumps::Outcome::Queued);
    jumps.detach();
    EXPECT_FALSE(jumps.waiting());
    auto later = MapLayer::create({}, nullptr, std::nullopt);
    jumps.attach(later);
    EXPECT_EQ(later->jumps().size(), 1u);
}

TEST_F(MainBarTest, TheWorldMapCentresOnTheOwnCityWithoutATileAndTellsItsHost) {
    struct Host : MapLayerHost {
        std::vector<std::pair<int64_t, int64_t>> labels;
        float allBottomHeigh() const override { return 148; }
        void setPosLabel(int64_t x, int64_t y) override { labels.emplace_back(x, y); }
    } mapHost;
    auto map = MapLayer::create({}, &mapHost, MapPoint{0, 300, 400});
    EXPECT_EQ(map->params().mapData, "map.300");
    EXPECT_EQ(map->params().wallfile, "MapWall.tmx");
    EXPECT_EQ(map->params().cityWall, "CityWall.tmx");
    map->jumpToTilePos(MapPoint{0, 12, 13});
    EXPECT_EQ(mapHost.labels, (std::vector<std::pair<int64_t, int64_t>>{{300, 400}, {12, 13}}));
}

}  // namespace
