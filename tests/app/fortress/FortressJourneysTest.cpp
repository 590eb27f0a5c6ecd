// The alliance's fortresses and buildings as a member walks them over
// loopback to the demo account: the held fortress's tile on the map, its
// pop-up, its page with the information, upgrade and garrison screens; and
// from the alliance hub, the fortress page with its details and shop and the
// buildings page with a turret's donation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/constant/globalcmd.h"
#include "app/models/worldmap/WorldMapMgr.h"

namespace {

class FortressJourneys : public testutil::AllianceHubJourney {
protected:
    // Without the peace shield, which keeps the garrison's march home.
    void SetUp() override {
        plat::Record scenario = startofplay::demoAccount();
        scenario["state"]["shieldRemoved"] = true;
        enterWithFeedback(scenario);
    }
    Step windowClosed(const std::string& what, const std::string& screen) {
        return {what, backKey(), screen, {}, "", [this] { return windows().empty(); }, ""};
    }
};

TEST_F(FortressJourneys, TheHeldFortressFromItsTileToItsPageAndGarrison) {
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        windowClosed("the world guide, closed", ""),
        {"the alliance's fortress", mapTile(120, 130), "", {}, "FortressLayer", {}, ""},
        {"enter it", widget("btn_message"), "FortressController", {}, "", {}, ""},
        {"its information", widget("btn_info"), "FortressController", {}, "FortressMessageWindow", {}, ""},
        windowClosed("the information closed", "FortressController"),
        {"its upgrade", widget("btn_upgrade"), "FortressController", {}, "FortressUpgradeWindow", {}, ""},
        windowClosed("the upgrade closed", "FortressController"),
        {"back to the map", backKey(), "", {}, "", {}, ""},
        {"the fortress again", mapTile(120, 130), "", {}, "FortressLayer", {}, ""},
        {"reinforce its garrison", widget("btn_war"), "FortressMarchController", {}, "", {}, ""},
        {"back to the map", backKey(), "", {}, "", {}, ""},
    });
}

TEST_F(FortressJourneys, TheHubsFortressAndBuildingsPages) {
    walk({
        toTheHub(),
        {"the hub's fortress row", hubRow(5), "AllianceFortressController", {}, "", {}, ""},
        {"the fortresses' details",
         widget("btn_info"),
         "AllianceFortressController",
         {},
         "AllianceFortressDetailedView",
         {},
         ""},
        windowClosed("the details closed", "AllianceFortressController"),
        {"the fortress shop", widgetIn("AllianceFortressLook_2", "btn_to"), "AllianceFortressShop", {}, "", {}, ""},
        {"back to the fortresses", backKey(), "AllianceFortressController", {}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"the hub's buildings row", hubRow(6), "AllianceBulidController", {}, "", {}, ""},
        {"a turret's donation", widget("btn_donate"), "AllianceBulidController", {}, "AllianceTurretDonate", {}, ""},
        windowClosed("the donation closed", "AllianceBulidController"),
        {"back to the hub", backKey(), "AllianceViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

// The start of play asks for the alliance's fortress list once, and the
// hub's fortress page shows the held fortress at the level the list gives.
TEST_F(FortressJourneys, TheStartAsksForTheFortressListOnceAndThePageShowsItsLevel) {
    namespace gc = varo::globalcmd;
    const auto asked = [this] {
        return receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_ALLIANCE_REQUEST_FORTRESS_DATA).size();
    };
    ASSERT_TRUE(stepUntil([] { return varo::mgr<varo::WorldMapMgr>().GetAllianceFortressData(1001) != nullptr; }));
    ASSERT_TRUE(settleNetwork());
    EXPECT_EQ(asked(), 1u);
    walk({
        toTheHub(),
        {"the hub's fortress row", hubRow(5), "AllianceFortressController", {}, "", {}, ""},
        {"the held fortresses",
         widgetIn("AllianceFortressLook_1", "btn_arrow"),
         "AllianceFortressController",
         {"Lv.2"},
         "",
         {},
         ""},
    });
    EXPECT_EQ(asked(), 1u) << "the page reads the list the start brought";
}

}  // namespace
