// The alliance as a player plays it, over loopback to the demo account: a
// player without an alliance joins the open one from the join list and
// lands on its hub; the vice-president of "Iron Wolves" accepts an
// applicant, whose row then leaves the applications.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/kit/players/AllianceApplicationCell.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/alliance/AllianceApplication.h"

namespace {

class AllianceJourneys : public testutil::MainSceneJourney {
protected:
    static plat::Record withoutAlliance() {
        plat::Record scenario = startofplay::demoAccount();
        scenario["state"]["allianceAid"] = 0;
        return scenario;
    }
};

TEST_F(AllianceJourneys, APlayerWithoutAnAllianceJoinsTheOpenOneFromTheJoinList) {
    enterMainScene(true, withoutAlliance());
    closeTips();
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the bottom bar's alliance button",
         widgetIn("btn_panel_3", "btn_bg"),
         "AllianceCreateController",
         {},
         "NotJoinAllianceView",
         {},
         ""},
        // The join list: the kingdom's alliances by power, one asking for
        // approval, one open.
        {"the benefits pop-up's close button",
         widget("btn_close"),
         "AllianceCreateController",
         {"(AC)Amber Crowns", "Apply", "(SH)Silver Hawks", "Members: 9/", "Power: 800000", "Join"},
         "",
         {},
         ""},
        {"join on the open alliance's row",
         inRowShowing("AllianceListCell", "(SH)Silver Hawks", "btn_join"),
         "AllianceViewController",
         {"(SH)Silver Hawks", "800000", "9"},
         "",
         {},
         ""},
    });
    EXPECT_EQ(screens(), (std::vector<std::string>{"AllianceViewController"})) << "the hub alone over the main scene";
}

TEST_F(AllianceJourneys, AnOfficerAcceptsAnApplicantAndItsRowLeaves) {
    enterMainScene();
    closeTips();
    auto applicants = [this] {
        auto* screen = top<varo::AllianceApplicationController>();
        return screen ? screen->rowCount() : size_t(0);
    };
    walk({
        {"the bottom bar's alliance button",
         widgetIn("btn_panel_3", "btn_bg"),
         "AllianceViewController",
         {"(IW)Iron Wolves", "301300"},
         "",
         {},
         ""},
        {"the applications button",
         widget("btn_apply_list"),
         "AllianceApplicationController",
         {"Agree", "Refuse"},
         "",
         [&] { return applicants() == 2; },
         ""},
        {"agree on the first applicant's row",
         widgetIn("AllianceApplicationCell", "btn_agree"),
         "AllianceApplicationController",
         {},
         "",
         [&] { return applicants() == 1; },
         ""},
    });
    auto* screen = top<varo::AllianceApplicationController>();
    ASSERT_NE(screen, nullptr);
    auto* row = testutil::firstOf<varo::AllianceApplicationCell>(screen);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->pid(), 6102) << "the accepted applicant's row left";
}

}  // namespace
