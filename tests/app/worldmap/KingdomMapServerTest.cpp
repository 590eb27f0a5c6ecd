// The test server's kingdom map on its own: what a scenario's "worldMap"
// may hold, the radius of an answer, the seeded filler, the end of marches
// on the server's clock and the edits of rules.
#include <gtest/gtest.h>

#include <set>

#include "testserver/WorldMap.h"

namespace {

using testserver::WorldMap;
using Record = WorldMap::Record;

// The points built here carry no kingdom. The map adds its own to what it answers, as the radius
// test checks on the first block.
Record pt(int64_t x, int64_t y) { return {{"x", x}, {"y", y}}; }
// Category and point are enough for a block that parse accepts, as the last row of the refusal
// cases shows.
Record blk(int64_t cate, int64_t x, int64_t y) { return {{"cate", cate}, {"point", pt(x, y)}}; }

// A set drops order and duplicates, so it suits checks of which tiles came back. Tests that depend
// on the order of the blocks index blockData themselves.
std::set<std::pair<int64_t, int64_t>> tilesOf(const Record& record) {
    std::set<std::pair<int64_t, int64_t>> out;
    for (const auto& b : record["blockData"])
        out.emplace(b["point"]["x"].get<int64_t>(), b["point"]["y"].get<int64_t>());
    return out;
}

// A null scenario is accepted, so a scenario may leave the map out, but a map that is given must
// name its kingdom. The two off-map cases sit on either side of the edge: x 350 parses and x 351
// is refused.
TEST(KingdomMapServer, RefusesBlocksOffTheMapAndMarchesWithoutALength) {
    struct Case {
        const char* what;
        Record json;
        bool ok;
    } cases[] = {
        {"none at all", nullptr, true},
        {"no kingdom", {{"blocks", Record::array()}}, false},
        {"a block off the map", {{"kingdom", 2}, {"blocks", Record::array({blk(101, 351, 0)})}}, false},
        {"a march of no length",
         {{"kingdom", 2},
          {"marches", Record::array({{{"from", pt(1, 1)}, {"to", pt(2, 2)}, {"march", {{"queueID", 1}}}}})}},
         false},
        {"a way home of no length",
         {{"kingdom", 2},
          {"marches",
           Record::array({{{"from", pt(1, 1)},
                           {"to", pt(2, 2)},
                           {"length", 5},
                           {"march", {{"queueID", 1}}},
                           {"then", {{"from", pt(2, 2)}, {"to", pt(1, 1)}, {"march", {{"queueID", 2}}}}}}})}},
         false},
        {"a good one", {{"kingdom", 2}, {"blocks", Record::array({blk(101, 350, 0)})}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldMap map;
        std::string error;
        EXPECT_EQ(WorldMap::parse(c.json, map, error), c.ok) << error;
        // The error text must agree with the result: filled on a refusal, still empty on success.
        EXPECT_EQ(error.empty(), c.ok);
    }
}

// The radius is counted per axis from the asked point. Around (10, 10) with x 2 and y 3 the answer
// spans x 8 to 12 and y 7 to 13, so (12, 13) is in while (13, 10) and (10, 14) each lie one tile
// outside.
TEST(KingdomMapServer, AnswersTheBlocksWithinTheRadiusAndFillsTheSameMapEveryTime) {
    const Record json = {
        {"kingdom", 2},
        {"radius", {{"x", 2}, {"y", 3}}},
        {"blocks", Record::array({blk(103, 10, 10), blk(101, 12, 13), blk(101, 13, 10), blk(101, 10, 14)})},
        {"filler", {{"seed", 5}, {"count", 300}, {"kinds", Record::array({{{"cate", 102}}})}}}};
    WorldMap a, b;
    std::string error;
    ASSERT_TRUE(WorldMap::parse(json, a, error));
    ASSERT_TRUE(WorldMap::parse(json, b, error));
    // The 4 listed blocks and the 300 of the filler add up, so no filler block replaced a listed
    // one or fell on another's tile without being counted.
    EXPECT_EQ(a.blockCount(), 304u);
    const Record answer = a.answer(pt(10, 10), 0);
    EXPECT_EQ(answer, b.answer(pt(10, 10), 0)) << "the filler is seeded";
    const auto tiles = tilesOf(answer);
    EXPECT_TRUE(tiles.contains({10, 10}));
    EXPECT_TRUE(tiles.contains({12, 13})) << "the corner of the radius is in";
    EXPECT_FALSE(tiles.contains({13, 10}));
    EXPECT_FALSE(tiles.contains({10, 14}));
    for (const auto& [x, y] : tiles) EXPECT_TRUE(std::abs(x - 10) <= 2 && std::abs(y - 10) <= 3);
    EXPECT_EQ(answer["blockData"][0]["point"]["kingdom"], 2);
}

// The march sets out at 100 and lasts 60, so it ends at 160. Asked at 130, the map reports 30
// remaining of an interval of 60, with the queue's id used as the time's id.
TEST(KingdomMapServer, AMarchCountsOnTheServersClockAndItsEndIsPushedOnce) {
    const Record json = {{"kingdom", 2},
                         {"blocks", Record::array({blk(103, 10, 10)})},
                         {"marches", Record::array({{{"from", pt(10, 10)},
                                                     {"to", pt(12, 12)},
                                                     {"start", 100},
                                                     {"length", 60},
                                                     {"march", {{"queueID", 7}, {"cate", 1}}}}})}};
    WorldMap map;
    std::string error;
    ASSERT_TRUE(WorldMap::parse(json, map, error));
    const Record at130 = map.answer(pt(10, 10), 130);
    // Fatal, because the lines below index both blocks: the city the march left comes first, its
    // target second.
    ASSERT_EQ(at130["blockData"].size(), 2u) << "the empty target tile is answered while the march is on it";
    const Record& city = at130["blockData"][0];
    EXPECT_EQ(city["battleList"][0]["timeInfo"], (Record{{"timeID", 7}, {"remaining", 30}, {"interval", 60}}));
    EXPECT_EQ(city["battleList"][0]["target"], (Record{{"kingdom", 2}, {"x", 12}, {"y", 12}}));
    EXPECT_EQ(at130["blockData"][1]["atkList"][0]["queueID"], 7);
    // The end counts from the very second it is reached: nothing at 159, the push at 160.
    EXPECT_TRUE(map.takeEnded(159).is_null());
    const Record ended = map.takeEnded(160);
    ASSERT_EQ(ended["blockData"].size(), 2u);
    EXPECT_FALSE(ended["blockData"][0].contains("battleList"));
    EXPECT_EQ(ended["blockData"][1]["cate"], 100) << "the target tile is idle again";
    EXPECT_TRUE(map.takeEnded(500).is_null()) << "pushed once";
}

// A march followed by its way home: the way home sets out where and when the
// march ends, and a clock moved past both ends both in one push.
TEST(KingdomMapServer, AMarchsWayHomeSetsOutAtItsEnd) {
    // The way home has a length but no start of its own. It takes the end of the march out, 100 +
    // 60 = 160, and so arrives at 190.
    const Record out = {
        {"from", pt(10, 10)},
        {"to", pt(12, 12)},
        {"start", 100},
        {"length", 60},
        {"march", {{"queueID", 7}, {"cate", 1}}},
        {"then", {{"from", pt(12, 12)}, {"to", pt(10, 10)}, {"length", 30}, {"march", {{"queueID", 8}, {"cate", 3}}}}}};
    const Record json = {
        {"kingdom", 2}, {"blocks", Record::array({blk(103, 10, 10)})}, {"marches", Record::array({out})}};
    WorldMap map;
    std::string error;
    ASSERT_TRUE(WorldMap::parse(json, map, error)) << error;
    EXPECT_FALSE(map.takeEnded(170).is_null()) << "the arrival is pushed";
    const Record at170 = map.answer(pt(10, 10), 170);
    const Record& city = at170["blockData"][0];
    EXPECT_FALSE(city.contains("battleList")) << "the march out ended";
    ASSERT_EQ(city.value("atkList", Record::array()).size(), 1u) << "the way home comes to the city";
    EXPECT_EQ(city["atkList"][0]["queueID"], 8);
    // At 170 the way home has run 10 of its 30 seconds, which leaves 20. Counting from the push at
    // 170 would give 30.
    EXPECT_EQ(city["atkList"][0]["timeInfo"], (Record{{"timeID", 8}, {"remaining", 20}, {"interval", 30}}))
        << "counted from the march's end, not from the push";
    EXPECT_TRUE(map.takeEnded(189).is_null()) << "still on its way home";
    EXPECT_FALSE(map.takeEnded(190).is_null());
    EXPECT_FALSE(map.answer(pt(10, 10), 190)["blockData"][0].contains("atkList")) << "home";

    // A second map from the same scenario, never asked before 500, has to pass the ends at 160 and
    // 190 in one call. Nothing may be left over for the call at 600.
    WorldMap jumped;
    ASSERT_TRUE(WorldMap::parse(json, jumped, error));
    const Record both = jumped.takeEnded(500);
    ASSERT_FALSE(both.is_null());
    EXPECT_FALSE(jumped.answer(pt(10, 10), 500)["blockData"][0].contains("atkList"));
    EXPECT_TRUE(jumped.takeEnded(600).is_null());
}

// The edits run one after another on the same map, so each step relies on the tiles the step
// before left behind. The record returned by apply holds the tiles that changed.
TEST(KingdomMapServer, RulesAddMoveAndRemoveBlocksAndMarchesAndAFaultChangesNothing) {
    WorldMap map;
    std::string error;
    ASSERT_TRUE(WorldMap::parse({{"kingdom", 2}, {"blocks", Record::array({blk(103, 10, 10)})}}, map, error));
    const Record moved = map.apply({{"move", Record::array({{{"from", pt(10, 10)}, {"to", pt(40, 40)}}})}}, 0, error);
    EXPECT_EQ(tilesOf(moved), (std::set<std::pair<int64_t, int64_t>>{{10, 10}, {40, 40}}));
    // A move reports both tiles, the vacated one first and now idle, then the one that received
    // the block.
    EXPECT_EQ(moved["blockData"][0]["cate"], 100);
    EXPECT_EQ(moved["blockData"][1]["cate"], 103);
    const Record marched = map.apply(
        {{"addMarches",
          Record::array({{{"from", pt(40, 40)}, {"to", pt(41, 41)}, {"length", 10}, {"march", {{"queueID", 3}}}}})}},
        50, error);
    EXPECT_EQ(marched["blockData"][0]["battleList"][0]["timeInfo"]["remaining"], 10) << "a march added sets out now";
    // Marches are removed by their queue id. The tile the march set out from is reported again,
    // now without its battleList.
    const Record recalled = map.apply({{"removeMarches", Record::array({3})}}, 52, error);
    EXPECT_FALSE(recalled["blockData"][0].contains("battleList"));
    // Emptied first, so that a text found below can come from the faulty rule alone.
    error.clear();
    EXPECT_TRUE(map.apply({{"add", Record::array({blk(101, 5, 5)})},
                           {"move", Record::array({{{"from", pt(1, 1)}, {"to", pt(2, 2)}}})}},
                          0, error)
                    .is_null());
    EXPECT_FALSE(error.empty());
    // What is left is the block moved to (40, 40). The idle tile it came from is not counted.
    EXPECT_EQ(map.blockCount(), 1u) << "the block added before the faulty move is gone again";
    EXPECT_EQ(tilesOf(map.apply({{"remove", Record::array({pt(40, 40)})}}, 0, error)),
              (std::set<std::pair<int64_t, int64_t>>{{40, 40}}));
    EXPECT_EQ(map.blockCount(), 0u);
}

}  // namespace
