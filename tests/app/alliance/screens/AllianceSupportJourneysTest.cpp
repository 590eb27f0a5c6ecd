// The alliance's reinforcement list as a player uses it, over loopback to
// the demo account: from the hub's reinforce row to the members' cities, the
// president's reinforce button (its tip the first time on the device), the
// troops-only march screen filled and sent, a second tap that opens the
// march screen at once, a full embassy's tip, and back to the main scene.
#include <gtest/gtest.h>

#include <string>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/alliance/SupportScreens.h"
#include "platform/store/Settings.h"

namespace {

class AllianceSupportJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override {
        enterWithFeedback();
        // A device on which the reinforcement tip was never shown.
        plat::Settings::shared().remove(tipKey());
    }
    static std::string tipKey() { return "support_tip_" + std::to_string(varo::mgr<varo::PlayerMgr>().GetPlayerid()); }
};

TEST_F(AllianceSupportJourneys, ThePresidentsCityReinforcedFromTheListMarchesAndTheTipShowsOnce) {
    auto& armies = varo::mgr<varo::ArmyMgr>();
    const size_t armiesBefore = armies.GetArmyList().size();
    auto listed = [this] {
        auto* list = top<varo::AllianceSupportController>();
        return list && list->built() && !list->entries().empty();
    };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        toTheHub(),
        {"the hub's reinforce row",
         hubRow(10),
         "AllianceSupportController",
         {"Reinforce", "Brannoc", "Tamsin"},
         "",
         listed,
         ""},
        {"reinforce the president",
         inRowShowing("AllianceSupportCell", "Brannoc", "btn_reinfoce"),
         "AllianceSupportController",
         {"March Reward"},
         "SimpleTipWindow",
         {},
         ""},
        {"the tip's button", widget("btn_sure"), "SupportController", {"March", "Infantry"}, "", {}, ""},
        {"every troop that fits", widget("btn_all_queue"), "SupportController", {}, "", {}, ""},
        {"march",
         widget("btn_march"),
         "AllianceSupportController",
         {"Brannoc"},
         "",
         [&] { return armies.GetArmyList().size() > armiesBefore; },
         ""},
        // The tip was shown on this device: the march screen opens at once.
        {"reinforce the president again",
         inRowShowing("AllianceSupportCell", "Brannoc", "btn_reinfoce"),
         "SupportController",
         {"March"},
         "",
         {},
         ""},
        {"not this time", backKey(), "AllianceSupportController", {}, "", {}, ""},
        {"reinforce Tamsin, whose embassy is full",
         inRowShowing("AllianceSupportCell", "Tamsin", "btn_reinfoce"),
         "AllianceSupportController",
         {"The Embassy is full"},
         "SimpleTipWindow",
         {},
         ""},
        {"the tip closed", backKey(), "AllianceSupportController", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the hub", backKey(), "AllianceViewController", {"Iron Wolves"}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_EQ(plat::Settings::shared().getString(tipKey()), "yes");
    EXPECT_TRUE(screens().empty());
}

}  // namespace
