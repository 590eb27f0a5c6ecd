// The single-class block view: its plate by block kind, its status by the
// gatherer's relation, the flag through the clamping lookup, the release.
#include <gtest/gtest.h>

#include "app/ModuleMgr.h"
#include "app/constant/WholeDefine.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/views/worldmap/cities/CitiesLayer.h"
#include "app/worldmap/MapViewFixture.h"

namespace maptest {
namespace {

using varo::CitiesLayer;
namespace mc = varo::MapBlockCate;

class CitiesLayerTest : public MapViewFixture {};

TEST_F(CitiesLayerTest, ThePlateFollowsTheKindTheStatusTheGathererAndNoRecordReleases) {
    connect();
    varo::BlockRow fortress, other, monster;
    fortress.cate = mc::Block_Fortress;
    other.cate = mc::Block_Throne_NPC;
    monster.cate = mc::Block_Monster;
    monster.blockID = 30500;
    EXPECT_EQ(CitiesLayer::plateOf(fortress).first, "Fortress");
    EXPECT_EQ(CitiesLayer::plateOf(other), std::make_pair(std::string(), std::string("1")));
    EXPECT_NE(CitiesLayer::plateOf(monster).first, "");

    varo::BlockRow res;
    res.cate = mc::Block_Resources;
    res.blockID = 30300;
    res.point = {kKingdom, 103, 96};
    res.gatherData = varo::GatherData{};
    res.gatherData->armyInfo.playerID = kPlayer;
    auto layer = kit.show(CitiesLayer::create("30300.json", 30300));
    layer->refreshLayer(res);
    EXPECT_TRUE(layer->bound());
    EXPECT_EQ(layer->status(), CitiesLayer::Status::Own);
    EXPECT_EQ(layer->getZOrderByData(), 199);
    res.gatherData->armyInfo.playerID = 5004;
    layer->refreshLayer(res);
    EXPECT_EQ(layer->status(), CitiesLayer::Status::Enemy);
    EXPECT_EQ(layer->cate(), mc::Block_Resources);
    layer->refreshLayer(std::nullopt);
    EXPECT_FALSE(layer->bound());
}

}  // namespace
}  // namespace maptest
