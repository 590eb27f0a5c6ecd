// The throne war as a player reaches it, over loopback to the demo account:
// the world map, a barrack of the throne (30152, free while its war runs)
// and its pop-up, the garrison screen, its scouting confirmed and the
// guards filling the garrison, and back on the map with no window left.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapLayer.h"

namespace {

class ThroneJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The tile's block brought into the map's cache (the view moved there,
    // as a drag moves it), then tapped.
    std::function<plat::Node*()> throneTile(int64_t x, int64_t y) {
        return [this, x, y, tap = mapTile(x, y)]() -> plat::Node* {
            const varo::MapPoint tile{2, x, y};
            if (varo::mgr<varo::WorldMapMgr>().GetPointData(tile)) return tap();
            if (auto* main = varo::gMainLayer(); main && main->layerWorldMap())
                main->layerWorldMap()->jumpToTilePos(tile);
            return nullptr;
        };
    }
};

TEST_F(ThroneJourneys, ABarracksGarrisonScoutedFromItsPopUpAndBackOnTheMap) {
    using varo::i18nText;
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the barrack's tile",
         throneTile(180, 170),
         "",
         {i18nText("throne_barrack_west_title"), i18nText("support_state")},
         "StarFieldTempleBarracksLayer",
         {},
         ""},
        {"its garrison",
         widget("btn_show"),
         "StarFieldArmyInfoController",
         {i18nText("starfield_armyinfo"), i18nText("starfield_investigate")},
         "",
         [this] { return windows().empty(); },
         ""},
        {"scout", widget("btn_scout"), "StarFieldArmyInfoController", {}, "DetectCostWindow", {}, ""},
        {"confirm",
         widget("btn_ok"),
         "StarFieldArmyInfoController",
         {i18nText("starfield_armynum", {{"num", 8000}})},
         "",
         [this] { return windows().empty(); },
         ""},
        {"back on the map", titleBar("btn_return"), "", {}, "", [this] { return windows().empty(); }, ""},
    });
}

}  // namespace
