// Alliance science as a player donates, over loopback to the demo account:
// from the hub's science row to the production category, the wood
// technology's donate window and a donation of the normal tier, whose answer
// grows the technology's experience; the window and the screen closed by the
// back key, back to the hub.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/views/alliance/AllianceScienceScreens.h"

namespace {

class AllianceScienceJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
};

TEST_F(AllianceScienceJourneys, ADonationFromTheHubsScienceRowGrowsTheTechnology) {
    auto experience = [] {
        const auto* tech = varo::alliancescience::technology(59002);
        return tech ? tech->curExp : 0;
    };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        toTheHub(),
        {"the hub's row 4, science", hubRow(4), "AllianceScienceLayer", {"Loyalty: ", "Legion Production"}, "", {}, ""},
        {"open the production category",
         widgetIn("AllianceScienceCell_2", "btn_row"),
         "AllianceScienceLayer",
         {"Raises Wood Production by "},
         "",
         {},
         ""},
        {"the wood technology's row",
         widgetIn("AllianceScienceDeteilCell_59002", "btn_bg"),
         "AllianceScienceLayer",
         {"Lv. 3/10", "64000/"},
         "AllianceDonateWindow",
         {},
         ""},
        {"donate the normal tier",
         widget("btn_donate_2000"),
         "AllianceScienceLayer",
         {"64010/"},
         "AllianceDonateWindow",
         [&] { return experience() == 64010; },
         ""},
        {"close the window", backKey(), "AllianceScienceLayer", {"Legion Production"}, "", {}, ""},
        {"back to the hub", backKey(), "AllianceViewController", {"Iron Wolves"}, "", {}, ""},
    });
}

}  // namespace
