// More of the kingdom map as the alliance's vice-president walks it over
// loopback to the demo account: an idle tile inside the held fortress's ground offers
// a turret's building; its list of buildings, with the turret's details, and
// the way back to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"
#include "app/support/StartOfPlayFixture.h"

namespace {

constexpr int64_t kOwnPlayer = 5001, kOwnAlliance = 71, kVicePresident = 2511;

class MapMoreJourneys : public testutil::MainSceneJourney {
protected:
    // The demo's push of the player's own record leaves out his alliance;
    // the map reads the alliance and the post from that record: the record
    // as a member's push carries it, with the post the alliance gives him.
    static void ownRecordWithAlliance(plat::Record& node) {
        testutil::forEveryObject(node, [](plat::Record& o) {
            if (!o.contains("playerName") || o.contains("aid") || plat::field<int64_t>(o, "playerID", 0) != kOwnPlayer)
                return;
            o["aid"] = kOwnAlliance;
            o["alliancePost"] = kVicePresident;
        });
    }
    void SetUp() override {
        plat::Record scenario = startofplay::demoAccount();
        ownRecordWithAlliance(scenario);
        enterMainScene(true, scenario);
        closeTips();
    }
    Step windowClosed(const std::string& what, const std::string& screen) {
        return {what, backKey(), screen, {}, "", [this] { return windows().empty(); }, ""};
    }
};

TEST_F(MapMoreJourneys, AnIdleTileByTheFortressOpensTheBuildingList) {
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        windowClosed("the world guide, closed", ""),
        // Inside the ground the held fortress claims, an officer of the top two
        // posts may build.
        {"an idle tile by the fortress", mapTile(123, 134), "", {}, "ClearingInfoLayer", {}, ""},
        {"build there", widget("btn_build"), "MapBulidingListController", {}, "", {}, ""},
        {"the turret's details", widget("btn_info"), "MapBulidingListController", {}, "TurretDeteilWindow", {}, ""},
        windowClosed("the details closed", "MapBulidingListController"),
        {"back to the map", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    });
}

}  // namespace
