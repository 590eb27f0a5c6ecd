#pragma once
// The throne war's roads on the world map, shared by its journeys and the
// unattended session: a tile of the throne's brought into the map's cache
// and tapped, and a barrack's pop-up to its garrison, scouted, and back on
// the map; any pop-up's scouting to the list of what it found. `Journey`
// is the fixture they walk in (a MainSceneJourney).
#include <functional>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapLayer.h"

namespace testutil {

template <class Journey>
class ThroneRoads : public Journey {
protected:
    using Step = typename Journey::Step;

    // The tile's block brought into the map's cache (the view moved there,
    // as a drag moves it), then tapped.
    std::function<plat::Node*()> throneTile(int64_t x, int64_t y) {
        return [this, x, y, tap = this->mapTile(x, y)]() -> plat::Node* {
            const varo::MapPoint tile{2, x, y};
            if (varo::mgr<varo::WorldMapMgr>().GetPointData(tile)) return tap();
            if (auto* main = varo::gMainLayer(); main && main->layerWorldMap())
                main->layerWorldMap()->jumpToTilePos(tile);
            return nullptr;
        };
    }
    // From the world map: the west barrack's pop-up, its garrison, scouted
    // (the guards fill it), and back on the map with no window left.
    std::vector<Step> barracksGarrisonScouted() {
        using varo::i18nText;
        auto noWindow = [this] { return this->windows().empty(); };
        return {
            {"the barrack's tile",
             throneTile(180, 170),
             "",
             {i18nText("throne_barrack_west_title"), i18nText("support_state")},
             "StarFieldTempleBarracksLayer",
             {},
             ""},
            {"its garrison",
             this->widget("btn_show"),
             "StarFieldArmyInfoController",
             {i18nText("starfield_armyinfo"), i18nText("starfield_investigate")},
             "",
             noWindow,
             ""},
            {"scout", this->widget("btn_scout"), "StarFieldArmyInfoController", {}, "DetectCostWindow", {}, ""},
            {"confirm",
             this->widget("btn_ok"),
             "StarFieldArmyInfoController",
             {i18nText("starfield_armynum", {{"num", 8000}})},
             "",
             noWindow,
             ""},
            {"back on the map", this->titleBar("btn_return"), "", {}, "", noWindow, ""},
        };
    }
    // From a pop-up over the map: its scout button, the scouting confirmed,
    // the list screen of what was scouted showing `rows` (the server's
    // answer; `answered` holds once the request named the object), and
    // back on the map with no window left.
    std::vector<Step> scoutedFromPopUp(const std::string& scoutButton, const std::string& listScreen,
                                       const std::vector<std::string>& rows, std::function<bool()> answered) {
        auto noWindow = [this] { return this->windows().empty(); };
        return {
            {"scout",
             this->widget(scoutButton),
             "",
             {},
             "DetectCostWindow",
             [this] { return this->windows() == std::vector<std::string>{"DetectCostWindow"}; },
             ""},
            {"confirm", this->widget("btn_ok"), listScreen, rows, "",
             [noWindow, answered] { return noWindow() && (!answered || answered()); }, ""},
            {"back on the map", this->titleBar("btn_return"), "", {}, "", noWindow, ""},
        };
    }
};

}  // namespace testutil
