// The object layer over a real connection to the test server: blocks pushed
// appear one a tick and none while the map is dragged, spare views are
// trimmed, taps snap to the throne and open the pop-up of their block, and
// marches are drawn as lines whose armies walk, rest and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/PlayerRequests.h"
#include "app/views/worldmap/MapBlocks.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace maptest {
namespace {

using plat::Record;
using varo::MapPoint;
namespace mc = varo::MapBlockCate;
namespace ve = varo::ViewEvents;

class MapObjectsTest : public MapViewFixture {
protected:
    MapObjectsTest() { connect(); }
    // The tiles of the drawing window around the centre, nearest first.
    std::vector<MapPoint> tilesOnScreen(size_t n) {
        std::vector<MapPoint> out;
        for (int64_t r = 0; out.size() < n && r < 20; ++r)
            for (int64_t x = 100 - r; x <= 100 + r && out.size() < n; ++x)
                for (int64_t y = 100 - r; y <= 100 + r && out.size() < n; ++y) {
                    if (std::max(std::abs(x - 100), std::abs(y - 100)) != r || (x == 100 && y == 100)) continue;
                    if (map->isTilePosInScreen({kKingdom, x, y})) out.push_back({kKingdom, x, y});
                }
        return out;
    }
    size_t shown() const {
        size_t n = 0;
        for (const auto& [key, s] : map->citiesMap()->mapdata()) n += s.layer != nullptr;
        return n;
    }
    Record monster(const MapPoint& p) { return block(mc::Block_Monster, p.x, p.y, {{"blockID", 30508}}); }
};

TEST_F(MapObjectsTest, FiftyBlocksAppearOneATickAndNoneWhileTheMapIsDragged) {
    open();
    const auto tiles = tilesOnScreen(50);
    ASSERT_EQ(tiles.size(), 50u);
    // The map stays still while the reply is on its way.
    auto& d = plat::Director::shared();
    d.touchBegan(0, {320, 600});
    d.touchMoved(0, {360, 600});
    d.touchMoved(0, {340, 600});
    std::vector<Record> blocks;
    for (const auto& t : tiles) blocks.push_back(monster(t));
    pushBlocks(blocks);
    ticks(10);
    EXPECT_EQ(shown(), 0u) << "nothing is drawn while a finger drags the map";
    d.touchEnded(0, {340, 600});
    kit.advance(1);  // the drag's glide ends
    const size_t waiting = objects().waitingCount();
    EXPECT_GT(waiting, 0u);
    size_t last = shown();
    for (int i = 0; i < 60 && objects().waitingCount() > 0; ++i) {
        ticks(1);
        EXPECT_LE(shown(), last + 1) << "at most one view a tick";
        last = shown();
    }
    EXPECT_EQ(objects().waitingCount(), 0u);
    EXPECT_GT(shown(), 40u);
    // The indicator turned on while blocks waited and off after.
    ASSERT_FALSE(host.indicator.empty());
    EXPECT_TRUE(host.indicator.front());
    EXPECT_FALSE(host.indicator.back());
}

TEST_F(MapObjectsTest, SpareViewsAreTrimmedToTwoOnlyWhenMoreThanThreeWait) {
    open();
    struct Case {
        size_t views, left;
    };
    for (const Case& c : {Case{3, 3}, Case{4, 2}}) {
        const auto tiles = tilesOnScreen(c.views);
        std::vector<Record> camps, idle;
        for (const auto& t : tiles) {
            camps.push_back(block(mc::Block_BeStationed, t.x, t.y, {{"playerID", 7001}}));
            idle.push_back(block(mc::Block_Ldle, t.x, t.y));
        }
        pushBlocks(camps);
        ticks(int(c.views) + 2);
        pushBlocks(idle);
        EXPECT_EQ(objects().spareViews(mc::Block_BeStationed), c.views);
        ticks(varo::MapCitiesLayer::kCleanTicks + 1);
        EXPECT_EQ(objects().spareViews(mc::Block_BeStationed), c.left) << c.views;
        // The next round starts from an empty cache.
        ticks(varo::MapCitiesLayer::kCleanTicks + 1);
    }
}

// A view keeps its category: a tile whose block changed kind gets a view of
// its new kind, and a block with a city but no owner listens to no city (the
// city events are keyed by the owner, and 0 is no object).
TEST_F(MapObjectsTest, ATileWhoseKindChangedIsShownByAViewOfItsNewKind) {
    open();
    const auto tiles = tilesOnScreen(2);
    ASSERT_EQ(tiles.size(), 2u);
    const Record city = {{"ObjectID", 1}, {"PrivateID", 0}};
    auto viewAt = [&](const MapPoint& p) -> varo::BaseBlock* {
        auto it = objects().mapdata().find(varo::WorldMapMgr::GetPosKey(p));
        return it == objects().mapdata().end() ? nullptr : it->second.layer.get();
    };
    pushBlocks({block(mc::Block_City, tiles[0].x, tiles[0].y, {{"playerID", 7001}, {"cityID", city}})});
    ticks(4);
    ASSERT_TRUE(viewAt(tiles[0]));
    EXPECT_EQ(viewAt(tiles[0])->cate, mc::Block_City);

    plat::LogCapture log;
    pushBlocks({block(mc::Block_Monster, tiles[0].x, tiles[0].y, {{"blockID", 30508}, {"cityID", city}}),
                block(mc::Block_City, tiles[1].x, tiles[1].y, {{"cityID", city}})});
    ticks(8);
    varo::BaseBlock* monster = viewAt(tiles[0]);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->cate, mc::Block_Monster);
    EXPECT_TRUE(dynamic_cast<varo::MonsterBlock*>(monster));
    EXPECT_TRUE(monster->isVisible());
    ASSERT_TRUE(viewAt(tiles[1]));
    EXPECT_EQ(viewAt(tiles[1])->cate, mc::Block_City);
    EXPECT_EQ(log.count("invalid objectid"), 0u);
    EXPECT_EQ(log.count("error"), 0u);
    // The city's view went back among the spare ones.
    EXPECT_GE(objects().spareViews(mc::Block_City), 1u);
}

// A player's record is asked for by the view of a block the player can see,
// once an owner; blocks out of the drawing window ask nothing (the request
// takes one player).
TEST_F(MapObjectsTest, OwnersAreAskedForOnlyByBlocksInTheDrawingWindowEachOnce) {
    namespace gc = varo::globalcmd;
    open();
    auto asked = [&](int64_t playerID) {
        return testutil::timesAskedFor(receivedFor(gc::CMD_GAME_INIT, gc::CTS_GET_PLAYER_BYID), playerID);
    };
    const auto tiles = tilesOnScreen(3);
    ASSERT_EQ(tiles.size(), 3u);
    std::vector<Record> blocks;
    for (int64_t i = 0; i < 5; ++i) {
        ASSERT_FALSE(map->isTilePosInScreen({kKingdom, 300 + i, 300}));
        blocks.push_back(block(mc::Block_City, 300 + i, 300, {{"playerID", 8001 + i}}));
    }
    blocks.push_back(block(mc::Block_City, tiles[0].x, tiles[0].y, {{"playerID", 8101}}));
    blocks.push_back(block(mc::Block_BeStationed, tiles[1].x, tiles[1].y, {{"playerID", 8101}}));
    blocks.push_back(block(mc::Block_City, tiles[2].x, tiles[2].y, {{"playerID", 8102}}));
    pushBlocks(blocks);
    ticks(10);
    ASSERT_TRUE(stepUntil([&] { return asked(8101) > 0 && asked(8102) > 0; }));
    ticks(10);
    EXPECT_EQ(asked(8101), 1u);
    EXPECT_EQ(asked(8102), 1u);
    for (int64_t i = 0; i < 5; ++i) EXPECT_EQ(asked(8001 + i), 0u) << 8001 + i;
}

TEST_F(MapObjectsTest, TapsOpenThePopUpOfTheirBlockAndSnapToTheThrone) {
    open();
    pushBlocks({block(mc::Block_Throne, 175, 175), block(mc::Block_Resources, 101, 99),
                block(mc::Block_Monster, 102, 99, {{"blockID", 30508}}), block(mc::Block_BeStationed, 103, 99),
                block(mc::Block_City, 104, 99, {{"playerID", 7002}}), block(mc::Block_ProtectBlock, 105, 99),
                block(mc::Block_Throne_NPC, 106, 99), block(mc::block_turret, 107, 99),
                block(mc::Block_NPCCity, 108, 99)});
    struct Case {
        int64_t x, y;
        std::string popup;
    };
    const Case cases[] = {
        {100, 100, "OwnCityInfoLayer"},
        {150, 150, "ClearingInfoLayer"},
        {101, 99, "ResBlockInfoLayer"},
        {102, 99, "MonsterInfoLayer"},
        {103, 99, "CampsLayer"},
        {104, 99, "OtherCityInfoLayer"},
        {106, 99, "TempleNpcLayer"},
        {107, 99, "TurretOtherWindow"},  // an unowned turret, the player in no alliance: nothing
        {108, 99, ""},
        {173, 174, "StarFieldTempleBarracksLayer"},
        {175, 173, "StarFieldTempleBarracksLayer"},
    };
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
    for (const Case& c : cases) {
        objects().interactPosition({}, {kKingdom, c.x, c.y});
        ASSERT_TRUE(objects().blockLight());
        const bool throne = c.x >= 173 && c.x <= 175 && c.y >= 173 && c.y <= 175;
        EXPECT_FLOAT_EQ(objects().blockLight()->getScale(), throne ? 3.f : 1.f);
        if (throne) {
            EXPECT_NEAR(objects().blockLight()->getPositionY(), map->mapPosFromTilePos({0, 175, 175}).y + 130, 0.5);
        }
        kit.advance(0.35);
        const auto names = opened();
        if (c.popup.empty() || c.x == 107)
            EXPECT_TRUE(names.empty()) << c.x;
        else
            EXPECT_EQ(names, (std::vector<std::string>{c.popup})) << c.x << "," << c.y;
    }
    // A protected tile has a tip, not a window; a tap off the map nothing.
    objects().interactPosition({}, {kKingdom, 105, 99});
    kit.advance(0.35);
    EXPECT_EQ(objects().lastPopup(), "tip_error_produce_block");
    objects().interactPosition({}, {kKingdom, -1, -1});
    EXPECT_FALSE(objects().blockLight());
}

TEST_F(MapObjectsTest, OfTwoTapsWithinTheHighlightOnlyTheSecondOpens) {
    open();
    pushBlocks({block(mc::Block_Resources, 101, 99)});
    objects().interactPosition({}, {kKingdom, 150, 150});
    kit.advance(0.1);
    objects().interactPosition({}, {kKingdom, 101, 99});
    kit.advance(0.5);
    EXPECT_EQ(opened(), (std::vector<std::string>{"ResBlockInfoLayer"}));
}

// ---- marches ----

class MapMarchTest : public MapObjectsTest {
protected:
    // A block at `at` listing one march leaving it toward `to`.
    void pushMarch(int64_t queueID, int64_t player, int64_t remaining, int64_t interval, MapPoint to,
                   const MapPoint& at = {kKingdom, 100, 100}) {
        Record m = march(queueID, queueID, player, 1, 900 + queueID, remaining,
                         {{"out", {{"kingdom", kKingdom}, {"x", at.x}, {"y", at.y}}},
                          {"target", {{"kingdom", kKingdom}, {"x", to.x}, {"y", to.y}}}});
        m["timeInfo"]["interval"] = interval;
        pushBlocks({block(mc::Block_City, at.x, at.y, {{"playerID", kPlayer}, {"battleList", Record::array({m})}})});
    }
    varo::MarchLineView* line(int64_t queueID) {
        const auto& cache = objects().getAllArmylineData();
        auto it = cache.find(queueID);
        return it == cache.end() ? nullptr : it->second.layer.get();
    }
    std::vector<ve::RemoveArmylineRefresh> arrivals;
    plat::Subscription heardArrivals =
        varo::gViewEvent().addEventListener([this](const ve::RemoveArmylineRefresh& e) { arrivals.push_back(e); });
};

TEST_F(MapMarchTest, AnArmyWithTenSecondsLeftWalksSixRestsFourAndItsLineGoes) {
    open();
    alignToMidSecond();
    pushMarch(7, kPlayer, 10, 20, {kKingdom, 103, 100});
    auto* l = line(7);
    ASSERT_NE(l, nullptr);
    const auto& g = l->line();
    const double length = std::hypot(g.to.x - g.from.x, g.to.y - g.from.y);
    EXPECT_EQ(g.dots, int(std::floor(length / 32)));
    EXPECT_EQ(int(l->arrowSprites().size()), g.dots + 10);
    ASSERT_TRUE(l->arrowColour());
    EXPECT_EQ(*l->arrowColour(), varo::macros::COLOR_ARROW_BLUE);
    // Halfway through its march, at half the way to the stop point.
    const plat::Vec2 start = l->animationLayer()->getPosition();
    const plat::Vec2 expected = g.stop - (g.stop - g.from) * 0.5f;
    EXPECT_NEAR(start.x, expected.x, 80);
    // It walks its ten seconds less the four it rests.
    double walked = 0;
    while (arrivals.empty() && walked < 8) {
        kit.advance(0.1);
        walked += 0.1;
    }
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NEAR(walked, 6, 0.35);
    EXPECT_EQ(arrivals[0].queueID, 7);
    EXPECT_EQ(arrivals[0].target1, (MapPoint{kKingdom, 103, 100}));
    EXPECT_NEAR(l->animationLayer()->getPositionX(), g.stop.x, 0.5);
    kit.advance(3.6);
    EXPECT_NE(line(7), nullptr) << "it rests four seconds";
    kit.advance(0.6);
    EXPECT_EQ(line(7), nullptr);
    EXPECT_EQ(objects().getAllArmylineData().count(7), 1u) << "the entry stays: it is not drawn again";
}

TEST_F(MapMarchTest, AnArmyWithThreeSecondsOrLessRestsAtItsStopAtOnce) {
    open();
    pushMarch(8, kPlayer, 3, 30, {kKingdom, 100, 104});
    auto* l = line(8);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->animationLayer()->getPositionY(), l->line().stop.y, 0.5);
    kit.advance(3.2);
    EXPECT_EQ(line(8), nullptr);
}

TEST_F(MapMarchTest, AnIntervalOfZeroStandsAtTheStopPoint) {
    open();
    pushMarch(9, kPlayer, 20, 0, {kKingdom, 104, 104});
    auto* l = line(9);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->animationLayer()->getPositionX(), l->line().stop.x, 0.5);
    EXPECT_NEAR(l->animationLayer()->getPositionY(), l->line().stop.y, 0.5);
}

TEST_F(MapMarchTest, ArrowsAreColouredByWhoMarchesAgainstWhom) {
    open();
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(77);
    cachePlayer(7101, 77);  // an ally
    cachePlayer(7102, 0);   // a stranger
    cachePlayer(7103, 77);  // an ally, owning a target
    struct Case {
        int64_t queue, marcher;
        MapPoint target;
        std::optional<int64_t> owner;
        plat::Color colour;
    };
    const Case cases[] = {
        {21, kPlayer, {kKingdom, 110, 110}, std::nullopt, varo::macros::COLOR_ARROW_BLUE},
        {22, 7101, {kKingdom, 100, 100}, kPlayer, varo::macros::COLOR_ARROW_GREEN},  // an ally on the own city
        {23, 7102, {kKingdom, 100, 100}, kPlayer, varo::macros::COLOR_ARROW_RED},
        {24, 7102, {kKingdom, 111, 111}, 7103, varo::macros::COLOR_ARROW_RED},
        {25, 7102, {kKingdom, 112, 112}, 7102, plat::Color{255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        Record m = march(c.queue, c.queue, c.marcher, 1, 900 + c.queue, 60,
                         {{"out", {{"kingdom", kKingdom}, {"x", 90}, {"y", 95}}},
                          {"target", {{"kingdom", kKingdom}, {"x", c.target.x}, {"y", c.target.y}}}});
        Record extra{{"atkList", Record::array({m})}};
        if (c.owner) extra["playerID"] = *c.owner;
        pushBlocks({block(c.owner ? mc::Block_City : mc::Block_Resources, c.target.x, c.target.y, extra)});
        auto* l = line(c.queue);
        ASSERT_NE(l, nullptr) << c.queue;
        ASSERT_TRUE(l->arrowColour());
        EXPECT_EQ(*l->arrowColour(), c.colour) << c.queue;
    }
}

TEST_F(MapMarchTest, AnEndedMarchLosesItsLineASpeedUpRedrawsItACallBackRemovesIt) {
    open();
    pushMarch(31, kPlayer, 100, 200, {kKingdom, 108, 100});
    ASSERT_NE(line(31), nullptr);
    // The city's next row no longer lists the march: the manager stops it.
    pushBlocks({block(mc::Block_City, 100, 100, {{"playerID", kPlayer}})});
    EXPECT_EQ(line(31), nullptr);
    EXPECT_EQ(objects().getAllArmylineData().count(31), 0u);

    pushMarch(32, kPlayer, 100, 200, {kKingdom, 108, 100});
    auto* first = line(32);
    ASSERT_NE(first, nullptr);
    std::weak_ptr<varo::MarchLineView> old = objects().getAllArmylineData().at(32).layer;
    varo::MarchEntry faster = first->armydata();
    faster.timeInfo = std::make_shared<varo::TimeInfo>(*faster.timeInfo);
    faster.timeInfo->remaining = 5;
    varo::mgr<varo::ArmyMgr>().dispatchEvent(varo::ArmyMgr::MarchSpeedup{32, faster});
    auto* second = line(32);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(old.expired()) << "the old line went";
    EXPECT_EQ(second->armydata().timeInfo->remaining, 5);
    varo::mgr<varo::ArmyMgr>().dispatchEvent(varo::ArmyMgr::CallbackArmy{32, 32});
    EXPECT_EQ(line(32), nullptr);
}

TEST_F(MapMarchTest, TheGoToArmyHookCentresOnTheMarchOnceItsLineIsDrawn) {
    open();
    int calls = 0;
    varo::MapCitiesLayer::setGotoArmyHook([&](int64_t queueID) {
        ++calls;
        if (queueID != 41) return false;
        map->gotoArmyPos(queueID);
        return true;
    });
    pushMarch(40, kPlayer, 100, 200, {kKingdom, 90, 100});
    EXPECT_TRUE(varo::MapCitiesLayer::gotoArmyHookSet());
    pushMarch(41, kPlayer, 100, 200, {kKingdom, 130, 100});
    EXPECT_FALSE(varo::MapCitiesLayer::gotoArmyHookSet());
    EXPECT_EQ(calls, 2);
    const auto tile = map->tilePosFromLocationWithOutFilter(objects().getArmyOnMapPosition(41));
    EXPECT_EQ(map->centre().x, tile.x);
    EXPECT_EQ(map->centre().y, tile.y);
}

// Only the lines near the screen have views: a line's view is made as the
// view reaches it (its army where its times put it) and dropped as the view
// leaves; its march keeps its time without one, and a march that ended away
// from the screen is not drawn when the view comes.
TEST_F(MapMarchTest, ABodyOfManyMarchesMakesAFewLineViewsAFrame) {
    open();
    constexpr size_t kMarches = 20;
    std::vector<Record> list;
    for (int64_t q = 1; q <= int64_t(kMarches); ++q) {
        Record m = march(300 + q, 300 + q, kPlayer, 1, 1300 + q, 100,
                         {{"out", {{"kingdom", kKingdom}, {"x", 100}, {"y", 100}}},
                          {"target", {{"kingdom", kKingdom}, {"x", 101 + q % 5}, {"y", 99 + q % 3}}}});
        m["timeInfo"]["interval"] = 200;
        list.push_back(m);
    }
    pushBlocks({block(mc::Block_City, 100, 100, {{"playerID", kPlayer}, {"battleList", Record(list)}})});
    const size_t limit = varo::MapCitiesLayer::kLinesPerFrame;
    EXPECT_EQ(objects().drawnLines() + objects().waitingLines(), kMarches);
    EXPECT_GT(objects().waitingLines(), 0u) << "the rest wait for the next ticks";
    for (int frame = 0; frame < 30 && objects().waitingLines() > 0; ++frame) {
        const size_t before = objects().drawnLines();
        kit.clock().stepFrames(1);
        EXPECT_LE(objects().drawnLines() - before, limit) << "frame " << frame;
    }
    EXPECT_EQ(objects().drawnLines(), kMarches);
    EXPECT_EQ(objects().waitingLines(), 0u);
}

TEST_F(MapMarchTest, LinesHaveViewsOnlyNearTheScreenAndEndedOnesNone) {
    open();
    struct March {
        int64_t queue, remaining;
        MapPoint out, to;
    };
    const March marches[] = {
        {51, 100, {kKingdom, 100, 100}, {kKingdom, 103, 100}},  // at the start
        {52, 100, {kKingdom, 160, 100}, {kKingdom, 163, 100}},  // at the second view
        {53, 100, {kKingdom, 40, 100}, {kKingdom, 160, 100}},   // across both
        {54, 10, {kKingdom, 40, 160}, {kKingdom, 41, 160}},     // ends before the view comes
    };
    for (const March& m : marches) pushMarch(m.queue, kPlayer, m.remaining, 200, m.to, m.out);
    const auto expectShown = [&](int64_t queue, bool near, const char* where) {
        EXPECT_EQ(objects().getAllArmylineData().count(queue), 1u) << queue << " " << where;
        auto* l = line(queue);
        EXPECT_EQ(l != nullptr, near) << queue << " " << where;
        if (!l) return;
        EXPECT_TRUE(l->onScreen()) << queue << " " << where;
        EXPECT_EQ(l->getParent(), static_cast<plat::Node*>(&objects())) << queue << " " << where;
        EXPECT_NE(l->animationLayer()->getAnimationNode(), nullptr) << queue << " " << where;
    };
    struct Step {
        MapPoint centre;
        double wait;  // seconds spent there
        std::vector<std::pair<int64_t, bool>> shown;
    };
    const Step steps[] = {
        {{kKingdom, 100, 100}, 0.5, {{51, true}, {52, false}, {53, true}, {54, false}}},
        {{kKingdom, 160, 100}, 15, {{51, false}, {52, true}, {53, true}, {54, false}}},
        {{kKingdom, 40, 160}, 0.5, {{51, false}, {52, false}, {54, false}}},
        {{kKingdom, 100, 100}, 0.5, {{51, true}, {52, false}, {53, true}, {54, false}}},
    };
    for (const Step& step : steps) {
        map->jumpToTilePos(step.centre);
        kit.advance(step.wait);
        const std::string where = std::to_string(step.centre.x) + "," + std::to_string(step.centre.y);
        for (const auto& [queue, near] : step.shown) expectShown(queue, near, where.c_str());
    }
    EXPECT_TRUE(arrivals.empty()) << "54 ended with no view";
    EXPECT_EQ(objects().drawnLines(), 2u) << "51 and 53";
    // The march of a line with no view is where its times put it.
    const plat::Vec2 far = objects().getArmyOnMapPosition(52);
    EXPECT_NE(far, (plat::Vec2{varo::MapCitiesLayer::kNoArmyPlace, varo::MapCitiesLayer::kNoArmyPlace}));
    map->jumpToTilePos(MapPoint{kKingdom, 160, 100});
    kit.advance(0.5);
    ASSERT_NE(line(52), nullptr);
    const plat::Vec2 drawn = objects().getArmyOnMapPosition(52);
    EXPECT_NEAR(far.x, drawn.x, 160);
    EXPECT_NEAR(far.y, drawn.y, 160);
}

// A frame visits what lies in view: of the ground tiles and march arrows
// laid out around the screen for a pan only those in view, and a march's
// army only near the view.
TEST_F(MapMarchTest, TheGroundArrowsAndArmiesOutOfViewAreNotVisited) {
    open();
    pushMarch(53, kPlayer, 100, 200, {kKingdom, 160, 100}, {kKingdom, 40, 100});
    kit.advance(0.5);
    auto* l = line(53);
    ASSERT_NE(l, nullptr);
    struct ViewVisitor : plat::NodeVisitor {
        plat::Rect view;
        std::set<const plat::Node*> drawn;
        void drawSprite(const plat::Sprite& s, const plat::AffineTransform&, uint8_t) override { drawn.insert(&s); }
        bool outOfView(const plat::Rect& w) const override {
            return w.maxX() < view.minX() || w.minX() > view.maxX() || w.maxY() < view.minY() || w.minY() > view.maxY();
        }
    };
    const plat::Size win = plat::Director::shared().getWinSize();
    ViewVisitor screen;
    screen.view = plat::Rect(0, 0, win.width, win.height);
    map->visit(screen);
    auto inView = [&](const plat::Node& n) {
        const plat::Size size = n.getContentSize();
        return !screen.outOfView(n.nodeToWorldTransform().applyToRect(plat::Rect(0, 0, size.width, size.height)));
    };
    std::vector<const plat::Node*> pictures;
    for (const auto& tile : map->meadowMap().getChildren())
        if (tile->isVisible() && dynamic_cast<const plat::Sprite*>(tile.get())) pictures.push_back(tile.get());
    for (const plat::Sprite* arrow : l->arrowSprites()) pictures.push_back(arrow);
    size_t away = 0, visitedAway = 0, missedInView = 0;
    for (const plat::Node* picture : pictures) {
        const bool visited = screen.drawn.count(picture) == 1;
        away += !inView(*picture);
        visitedAway += visited && !inView(*picture);
        missedInView += !visited && inView(*picture);
    }
    EXPECT_GT(away, 20u) << "the window reaches past the screen";
    EXPECT_EQ(visitedAway, 0u);
    EXPECT_EQ(missedInView, 0u);

    // The army's pictures, with the view over it and far from it.
    const plat::Node* army = l->animationLayer();
    const plat::Vec2 at = army->convertToWorldSpace({0, 0});
    auto armyDrawn = [&](plat::Rect view) {
        ViewVisitor v;
        v.view = view;
        map->visit(v);
        return std::any_of(v.drawn.begin(), v.drawn.end(), [&](const plat::Node* n) {
            for (const plat::Node* p = n; p; p = p->getParent())
                if (p == army) return true;
            return false;
        });
    };
    EXPECT_TRUE(armyDrawn(plat::Rect(at.x - 100, at.y - 100, 400, 400)));
    EXPECT_FALSE(armyDrawn(plat::Rect(at.x + 2000, at.y + 2000, 400, 400)));
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// The demo account's kingdom over loopback: the start of play's map reply
// on screen, its marches drawn, a march that ends within the minute gone.
class DemoKingdomViewTest : public MapViewFixture {};

TEST_F(DemoKingdomViewTest, TheDemoKingdomComesOnScreenWithItsMarches) {
    connectTo(startofplay::demoAccount());
    varo::mgr<varo::WorldMapMgr>().Init();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("WorldMapMgr") == 1; }));
    open();
    auto& layer = *map->citiesMap();
    // The view's first centre asks for the blocks around it again.
    ASSERT_TRUE(stepUntil([&] { return layer.viewAt({kKingdom, 100, 100}) != nullptr; })) << "the own city";
    ticks(90);
    EXPECT_EQ(layer.waitingCount(), 0u);
    size_t drawn = 0;
    for (const auto& [queueID, entry] : layer.getAllArmylineData()) drawn += entry.layer != nullptr;
    EXPECT_GE(drawn, 5u);
    // Every line whose march ends within the minute is gone a minute on.
    std::vector<int64_t> ending;
    for (const auto& [queueID, entry] : layer.getAllArmylineData())
        if (entry.layer && entry.data.timeInfo->remaining <= 60) ending.push_back(queueID);
    ASSERT_FALSE(ending.empty());
    kit.advance(65);
    for (int64_t q : ending) {
        auto it = layer.getAllArmylineData().find(q);
        EXPECT_TRUE(it == layer.getAllArmylineData().end() || !it->second.layer) << q;
    }
}

}  // namespace
}  // namespace maptest
