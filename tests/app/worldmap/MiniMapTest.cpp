// The mini map's projections both ways, its diamonds, the marker places,
// taps that jump and drags that do not, the fortress markers one by one,
// the zone toggle, the current-view pointer by the clock, and the demo's
// members and fortresses after the button's request (also on --open).
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/SideBySide.h"
#include "app/views/worldmap/minimap/MiniMapGeometry.h"
#include "app/views/worldmap/minimap/WorldMiniMapController.h"
#include "app/widgets/UIPushButton.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace maptest {
namespace {

namespace mm = varo::minimap;
using varo::WorldMiniMapController;

TEST(MiniMapGeometry, TilesAndImagePointsMapByTheDiamondsFormulas) {
    // Tile (0, 0) next to the top corner, (350, 350) at the bottom one.
    const plat::Vec2 top = mm::tileToImage(0, 0);
    EXPECT_NEAR(top.x, 512, 1e-3);
    EXPECT_NEAR(top.y, 768 - 256 * 2.0 / 351, 1e-3);
    const plat::Vec2 bottom = mm::tileToImage(350, 350);
    EXPECT_NEAR(bottom.x, 512, 1e-3);
    EXPECT_NEAR(bottom.y, 256, 1e-3);
    struct Case {
        const char* name;
        plat::Vec2 at;
        mm::Tile tile;
    } cases[] = {
        {"the top corner", {512, 768}, {0, 0}},
        // On the border the formula reaches 351: held to the map's last tile.
        {"the left corner", {0, 512}, {350, 0}},
        {"the right corner", {1024, 512}, {0, 350}},
        {"the bottom corner", {512, 256}, {350, 350}},
        {"the middle", {512, 512}, {175, 175}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(mm::insideMap(c.at));
        EXPECT_EQ(mm::imageToTile(c.at), c.tile);
    }
    // The two formulas are not a round trip: a tile's point is drawn one
    // tile further from the top corner than a tap there reads.
    EXPECT_EQ(mm::imageToTile(mm::tileToImage(120.5, 40.5)), (mm::Tile{121, 41}));
    EXPECT_FALSE(mm::insideMap({100, 100}));
    EXPECT_FALSE(mm::insideMap({1000, 900}));
    EXPECT_TRUE(mm::insideThrone({512, 520}));
    EXPECT_TRUE(mm::insideThrone({467, 512}));
    EXPECT_FALSE(mm::insideThrone({512, 560}));
    EXPECT_FALSE(mm::isRightPosition(351, 0));
    EXPECT_TRUE(mm::isRightPosition(350, 0));
    // Markers stand on their point, pushed in at the borders.
    EXPECT_EQ(mm::markerPosition({500, 400}, {40, 40}, 0.5f, 1024), (plat::Vec2{500, 410}));
    EXPECT_EQ(mm::markerPosition({1010, 400}, {40, 40}, 0.5f, 1024), (plat::Vec2{1000, 410}));
    EXPECT_EQ(mm::markerPosition({10, 400}, {40, 40}, 0.5f, 1024), (plat::Vec2{20, 410}));
}

class MiniMapTest : public MapViewFixture {
protected:
    MiniMapTest() {
        WorldMiniMapController::setJumpForTests([this](const mm::Tile& t) { jumps.push_back(t); });
    }
    ~MiniMapTest() override { WorldMiniMapController::setJumpForTests({}); }
    std::vector<mm::Tile> jumps;
};

// Each legend entry shows its words inside its cell (on a picture smaller
// than the cell they shrank to nothing; the leader's read "Rank 1"), and the close and zone buttons
// stand inside the screen's lower corners above the bottom band (the close
// tab stood 60 points off the left edge).
TEST_F(MiniMapTest, TheLegendsWordsShowAndTheButtonsStandInTheScreensCorners) {
    // The shipped sheets: the legend's ground is a small picture there.
    ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile("newCommonPerfect.plist"));
    ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile("commonTP.plist"));
    auto map = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
    const float screenW = plat::Director::shared().getWinSize().width;
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        plat::Node& cell = kit.get("legend_" + std::to_string(i));
        const plat::Node* text = nullptr;
        for (const auto& child : cell.getChildren())
            if (dynamic_cast<const plat::ui::Text*>(child.get())) text = child.get();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(kit.textOf(*text).value_or("").empty());
        // The leader's mark names the leader, not a rank.
        if (i == 2) {
            EXPECT_EQ(kit.textOf(*text).value_or(""), "Legion Leader");
        }
        EXPECT_GT(text->getScaleX(), 0.5f) << "readable";
        const plat::Rect box = testutil::drawnBox(*text), frame = testutil::drawnBox(cell);
        EXPECT_GE(box.minX(), frame.minX() - 0.5f);
        EXPECT_LE(box.maxX(), frame.maxX() + 0.5f);
        // Two lines stand inside the cell's rim, not on it.
        EXPECT_GE(box.minY(), frame.minY() + WorldMiniMapController::kLegendRim - 0.5f);
        EXPECT_LE(box.maxY(), frame.maxY() - WorldMiniMapController::kLegendRim + 0.5f);
    }
    const plat::Rect back = testutil::drawnPicture(kit.as<varo::UIPushButton>("btn_close"));
    const plat::Rect zones = testutil::drawnPicture(kit.as<varo::UIPushButton>("btn_zones"));
    EXPECT_NEAR(back.minX(), 0, 0.5f);
    EXPECT_NEAR(zones.maxX(), screenW, 0.5f);
    EXPECT_NEAR(back.minY(), WorldMiniMapController::kBottomBand, 0.5f);
    EXPECT_NEAR(zones.minY(), WorldMiniMapController::kBottomBand, 0.5f);
    map->closeView(std::nullopt);
}

TEST_F(MiniMapTest, ATapOnTheDiamondJumpsTheThroneWinsItsDiamondAndOutsideNothingHappens) {
    struct Case {
        const char* name;
        plat::Vec2 at;
        std::optional<mm::Tile> jump;
    } cases[] = {{"outside", {60, 60}, std::nullopt},
                 {"the throne", {520, 515}, mm::Tile{175, 175}},
                 {"a tile", mm::tileToImage(99.5, 59.5), mm::Tile{100, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jumps.clear();
        auto map = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
        map->tapImage(c.at);
        if (c.jump) {
            ASSERT_EQ(jumps.size(), 1u);
            EXPECT_EQ(jumps[0], *c.jump);
            EXPECT_EQ(map->getParent(), nullptr);
        } else {
            EXPECT_TRUE(jumps.empty());
            EXPECT_NE(map->getParent(), nullptr);
            map->closeView(std::nullopt);
        }
    }
}

TEST_F(MiniMapTest, ADragNeverJumpsAndSmallStepsStillTap) {
    const auto touch = [this](WorldMiniMapController& map, std::vector<plat::Vec2> steps) {
        const plat::Vec2 start = map.content()->convertToWorldSpace(mm::tileToImage(100.5, 60.5));
        plat::Director::shared().touchBegan(0, start);
        plat::Vec2 at = start;
        for (plat::Vec2 step : steps) {
            at = at + step;
            kit.moveTo(at);
        }
        kit.release(at);
        kit.advance(0.1);
    };
    // Steps under 5 points in both directions: a tap where it ends.
    auto map = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
    touch(*map, {{4, 0}, {0, 4}});
    EXPECT_EQ(jumps.size(), 1u);
    // One step of 6 points: a drag, which never jumps.
    auto again = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
    touch(*again, {{0, 6}});
    EXPECT_EQ(jumps.size(), 1u);
    again->closeView(std::nullopt);
}

TEST_F(MiniMapTest, TheZonesToggleAndTheCurrentViewShowsOnlyAwayFromHome) {
    auto map = kit.show(WorldMiniMapController::create(mm::Tile{140, 150}), WorldMiniMapController::kZOrder);
    EXPECT_NE(map->currentView(), nullptr);
    map->convertMapState();
    EXPECT_TRUE(map->zonesShown());
    map->convertMapState();
    EXPECT_FALSE(map->zonesShown());
    map->convertMapState();
    EXPECT_TRUE(map->zonesShown());
    kit.advance(1);
    map->closeView(std::nullopt);
}

TEST_F(MiniMapTest, TheDemosMembersAndFortressesComeAfterTheButtonsRequest) {
    connectTo(startofplay::demoAccount());
    // The player of "Iron Wolves", the other players' cache listening.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(71);
    auto& others = varo::mgr<varo::OtherMgr>();
    auto& members = varo::mgr<varo::AllianceExtMgr>();
    auto& world = varo::mgr<varo::WorldMapMgr>();
    // As the mini-map button does: the fortress positions, then the map. The
    // members' cities follow the positions, before the first opening's
    // member list is in; a second opening draws them too.
    world.getFortressAllPointData();
    auto first = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
    ASSERT_TRUE(stepUntil([&] { return members.GetAllMemberCityList().size() == 2; }));
    first->closeView(std::nullopt);
    world.getFortressAllPointData();
    auto map = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
    const auto placed = [&](mm::Tile tile) {
        for (const auto& m : map->markers())
            if (m.tile == tile &&
                (m.kind == WorldMiniMapController::Marker::Leader || m.kind == WorldMiniMapController::Marker::Member))
                return true;
        return false;
    };
    ASSERT_TRUE(stepUntil([&] { return placed({104, 97}) && placed({150, 60}); }));
    EXPECT_TRUE(others.GetCityData(5006, varo::ObjectIdPair{30001, 2}));
    ASSERT_TRUE(stepUntil([&] {
        kit.advance(WorldMiniMapController::kFortressStep);
        return !map->fortressTimerRunning() && map->fortressesPlaced() > 0;
    }));
    size_t fortresses = 0;
    for (const auto& m : map->markers()) fortresses += m.kind >= WorldMiniMapController::Marker::FortressOwn;
    EXPECT_EQ(fortresses, world.getAllFortressDataList().size());
    map->closeView(std::nullopt);
}

class MiniMapDemoTest : public MiniMapTest {
protected:
    MiniMapDemoTest() {
        connectTo(startofplay::demoAccount());
        // The player of "Iron Wolves".
        varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(71);
    }
    static bool placed(const WorldMiniMapController& map, mm::Tile tile) {
        for (const auto& m : map.markers())
            if (m.tile == tile &&
                (m.kind == WorldMiniMapController::Marker::Leader || m.kind == WorldMiniMapController::Marker::Member))
                return true;
        return false;
    }
    static size_t count(const WorldMiniMapController& map, bool fortresses) {
        size_t n = 0;
        for (const auto& m : map.markers())
            n += fortresses ? m.kind >= WorldMiniMapController::Marker::FortressOwn
                            : m.kind == WorldMiniMapController::Marker::Leader ||
                                  m.kind == WorldMiniMapController::Marker::Member;
        return n;
    }
    void finishFortresses(WorldMiniMapController& map) {
        ASSERT_TRUE(stepUntil([&] {
            kit.advance(WorldMiniMapController::kFortressStep);
            return !map.fortressTimerRunning() && map.fortressesPlaced() > 0;
        }));
    }
};

TEST_F(MiniMapDemoTest, TheFirstOpeningDrawsTheMembersWhenTheirListArrivesAndOnceEach) {
    auto& world = varo::mgr<varo::WorldMapMgr>();
    // The member cities come right after the positions, before the list.
    world.getFortressAllPointData();
    auto map = kit.show(WorldMiniMapController::create(std::nullopt), WorldMiniMapController::kZOrder);
    ASSERT_TRUE(stepUntil([&] { return placed(*map, {104, 97}) && placed(*map, {150, 60}); }));
    finishFortresses(*map);
    const size_t members = count(*map, false);
    const size_t fortresses = count(*map, true);
    EXPECT_EQ(fortresses, world.getAllFortressDataList().size());
    // The list again and the positions again replace their markers.
    int lists = 0, points = 0;
    auto listHeard = varo::mgr<varo::AllianceExtMgr>().addModuleEventListener<varo::AllianceExtMgr::CityListChanged>(
        [&] { ++lists; });
    auto pointsHeard =
        varo::mgr<varo::WorldMapMgr>().addEventListener<varo::WorldMapMgr::FortressPoint>([&] { ++points; });
    varo::mgr<varo::AllianceExtMgr>().AllianceSupportList();
    world.getFortressAllPointData();
    ASSERT_TRUE(stepUntil([&] { return lists == 1 && points == 1; }));
    finishFortresses(*map);
    EXPECT_EQ(count(*map, false), members);
    EXPECT_EQ(count(*map, true), fortresses);
    map->closeView(std::nullopt);
}

TEST_F(MiniMapDemoTest, TheDemoOpeningAsksWhatTheButtonAsks) {
    const varo::ScreenEntry* entry = varo::ScreenRegistry::global().find(WorldMiniMapController::kName);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->options.beforeOpen);
    const plat::Record args = entry->demoArgs();
    entry->options.beforeOpen(args);
    auto map =
        kit.show(std::dynamic_pointer_cast<WorldMiniMapController>(entry->make(args)), WorldMiniMapController::kZOrder);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(stepUntil([&] { return placed(*map, {104, 97}) && count(*map, true) > 0; }));
    map->closeView(std::nullopt);
}

TEST_F(MiniMapTest, TheCurrentViewIsThePointerArmatureLoopingOnItsTile) {
    auto map = kit.show(WorldMiniMapController::create(mm::Tile{140, 150}), WorldMiniMapController::kZOrder);
    auto* pointer = dynamic_cast<plat::Armature*>(map->currentView());
    ASSERT_NE(pointer, nullptr);
    const auto hold = pointer->shared_from_this();
    EXPECT_EQ(pointer->getArmatureName(), WorldMiniMapController::kPointer);
    EXPECT_FALSE(pointer->isEmpty()) << "the pointer's file ships";
    EXPECT_FLOAT_EQ(pointer->getScale(), WorldMiniMapController::kPointerScale);
    EXPECT_EQ(pointer->getLocalZOrder(), WorldMiniMapController::kPointerZ);
    // On the tile's point, raised by half its scaled height.
    const plat::Vec2 at = mm::tileToImage(140, 150);
    EXPECT_FLOAT_EQ(pointer->getPositionX(), at.x);
    EXPECT_FLOAT_EQ(pointer->getPositionY(), at.y + pointer->getContentSize().height * 0.25f);
    EXPECT_GT(pointer->getContentSize().height, 0);
    // It plays its movement and keeps looping by the clock.
    EXPECT_EQ(pointer->getAnimation().getCurrentMovementID(), "Animation1");
    const double start = pointer->getAnimation().getCurrentFrame();
    kit.advance(5.0 / 24);
    EXPECT_GT(pointer->getAnimation().getCurrentFrame(), start);
    kit.advance(3);
    EXPECT_TRUE(pointer->getAnimation().isPlaying());
    map->closeView(std::nullopt);
}

}  // namespace
}  // namespace maptest
