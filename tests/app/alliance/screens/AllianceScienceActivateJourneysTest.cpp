// A technology's buff as a player activates it, over loopback to the demo
// account: from the hub's science row to the production category, the wood
// technology's activate window and its normal buff, whose answer marks the
// buff running and holds the row's activate button; back to the main scene.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/views/alliance/AllianceScienceScreens.h"
#include "app/widgets/UIPushButton.h"

namespace {

constexpr int64_t kWoodTechnology = 59002;

class AllianceScienceActivateJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
    static bool buffRunning() {
        const auto* tech = varo::alliancescience::technology(kWoodTechnology);
        return tech && tech->isBuffActive;
    }
    // The wood technology's activate button on the science screen.
    varo::UIPushButton* activateButton() const {
        auto* row = testutil::namedIn(front(), "AllianceScienceDeteilCell_" + std::to_string(kWoodTechnology));
        return row ? dynamic_cast<varo::UIPushButton*>(testutil::namedIn(row, "btn_activate")) : nullptr;
    }
};

TEST_F(AllianceScienceActivateJourneys, TheNormalBuffActivatedFromTheWindowHoldsTheRowsButton) {
    ASSERT_FALSE(buffRunning());
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        toTheHub(),
        {"the hub's row 4, science", hubRow(4), "AllianceScienceLayer", {"Legion Production"}, "", {}, ""},
        {"open the production category",
         widgetIn("AllianceScienceCell_2", "btn_arrow"),
         "AllianceScienceLayer",
         {"Raises Wood Production by "},
         "",
         [this] { return activateButton() && activateButton()->isButtonEnabled(); },
         ""},
        {"the wood technology's activate button",
         widgetIn("AllianceScienceDeteilCell_59002", "btn_activate"),
         "AllianceScienceLayer",
         // "1-day boost": no "Lasts 1 days".
         {"1-day boost", "60000", "5000"},
         "AllianceActivityWindow",
         {},
         ""},
        {"the normal buff",
         widget("btn_activate_1"),
         "AllianceScienceLayer",
         {},
         "",
         [this] { return windows().empty() && buffRunning(); },
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_NE(activateButton(), nullptr);
    EXPECT_FALSE(activateButton()->isButtonEnabled()) << "the buff runs: nothing more to activate";
    for (const char* left : {"AllianceViewController", ""}) {
        back();
        walk({{"back", {}, left, {}, "", {}, ""}});
    }
    EXPECT_TRUE(screens().empty());
}

}  // namespace
