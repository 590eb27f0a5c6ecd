// The kingdom map as a player walks it over loopback to the demo account:
// the world button and the world guide of a first visit closed, then the
// mini map, the go-to window and the way back to the city; a march's
// pop-up; and the pop-ups of the tiles around the city (the own city, the
// own camp, a resource, an idle tile with its bookmark and move windows, the
// timed monster, the alliance's turret), each brought to the middle by
// drags of the map and closed by the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/MarchViews.h"

namespace {

class WorldMapJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    std::vector<Step> toTheMap() {
        return {
            {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
            {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        };
    }
    Step closed(const std::string& what) {
        return {what, backKey(), "", {}, "", [this] { return windows().empty(); }, ""};
    }
    // The top window closed by the back key, the one under it left.
    Step closedTo(const std::string& what, const std::string& under) {
        return {what, backKey(), "", {}, under, [this] { return windows().size() == 1; }, ""};
    }
    static std::vector<Step> joined(std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(WorldMapJourneys, TheMiniMapAndTheGoToWindow) {
    walk(joined(
        toTheMap(),
        {
            {"the mini map", widget("btn_mini_map"), "", {}, "WorldMiniMapController", {}, ""},
            {"the mini map's close button", widget("btn_close"), "", {}, "", [this] { return windows().empty(); }, ""},
            {"the coordinates", widgetIn("WorldPositionLayer", "panel_touch"), "", {}, "GotoPositionLayer", {}, ""},
            closed("the go-to window closed"),
            // The cloud covers the switch, then lifts over the city.
            {"the city button", widget("img_btn_bg"), "", {}, "CloudLayer", {}, ""},
            {"the city", {}, "", {}, "", [this] { return !mainLayer().isWorldViewType() && windows().empty(); }, ""},
        }));
}

TEST_F(WorldMapJourneys, TheTilesAroundTheCityOpenTheirPopUps) {
    walk(joined(toTheMap(), {
                                {"the own city", mapTile(100, 100), "", {}, "OwnCityInfoLayer", {}, ""},
                                closed("its pop-up closed"),
                                {"the own camp", mapTile(97, 97), "", {}, "CampsLayer", {}, ""},
                                closed("its pop-up closed"),
                                {"the farm tile", mapTile(103, 96), "", {}, "ResBlockInfoLayer", {}, ""},
                                closed("its pop-up closed"),
                                {"an idle tile", mapTile(93, 106), "", {}, "ClearingInfoLayer", {}, ""},
                                {"bookmark it", widget("btn_collect"), "", {}, "WordldPositionCollect", {}, ""},
                                closedTo("the bookmark closed", "ClearingInfoLayer"),
                                {"move the city there", widget("btn_deliver"), "", {}, "TransmitWindow", {}, ""},
                                closed("the move window closed"),
                                {"the timed monster", mapTile(112, 112), "", {}, "TimedMonsterLayer", {}, ""},
                                {"its information", widget("btn_more_info"), "", {}, "MonsterInfoWindow", {}, ""},
                                closedTo("its information closed", "TimedMonsterLayer"),
                                closed("its pop-up closed"),
                                {"the alliance's turret", mapTile(118, 84), "", {}, "TurretWindow", {}, ""},
                                {"its details", widget("btn_info"), "", {}, "TurretDeteilWindow", {}, ""},
                                closed("its details closed"),
                            }));
    // Each tile was brought to the middle by drags of the map, not a jump.
    const auto& jumps = mainLayer().layerWorldMap()->jumps();
    EXPECT_EQ(std::count_if(jumps.begin(), jumps.end(), [](const varo::MapJump& j) { return j.tile.has_value(); }), 0);
}

TEST_F(WorldMapJourneys, AMarchOnTheMapOpensItsDispatch) {
    // The player's march to the far camp, leaving the city.
    auto march = [this]() -> plat::Node* {
        auto* map = mainLayer().layerWorldMap();
        if (!map || front() != &mainLayer()) return nullptr;
        std::function<plat::Node*(plat::Node*)> find = [&](plat::Node* node) -> plat::Node* {
            if (auto* m = dynamic_cast<varo::MapArmyAnimationLayer*>(node); m && m->armydata().queueID == 2)
                return testutil::namedIn(m, "army_touch");
            for (const auto& child : node->getChildren())
                if (auto* found = find(child.get())) return found;
            return nullptr;
        };
        plat::Node* hit = find(map);
        return hit && testutil::touchPointOf(*hit) ? hit : nullptr;
    };
    walk(joined(toTheMap(), {
                                {"the march", march, "", {"Dispatching", "Recall"}, "DispatchLayer", {}, ""},
                                closed("its pop-up closed"),
                            }));
}

}  // namespace
