// The Embassy as a player runs it, over loopback to the demo account (the
// president's reinforcement arrived, member 5005's on the way): the
// building's ring, the president's troops looked at and sent home, and the
// Embassy built again without them, back to the main scene each time.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/alliance/EmbassyScreens.h"

namespace {

constexpr int64_t kEmbassySlot = 1016;

class AllianceEmbassyJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The players whose rows the Embassy on top shows, in order.
    std::vector<int64_t> embassyRows() const {
        std::vector<int64_t> players;
        if (auto* embassy = top<varo::EmbassyController>())
            for (auto* row : embassy->rows()) players.push_back(row->data().playerID);
        return players;
    }
    size_t disbandsSent() const {
        return receivedFor(varo::globalcmd::CMD_CITY_MODULE, varo::globalcmd::CTS_DISBAND_EMBASSY_ARMY_LIST).size();
    }
    std::vector<Step> toTheEmbassy(std::vector<int64_t> rows, std::vector<std::string> texts) {
        return {
            {"the embassy", cityBuilding(kEmbassySlot), "", {}, "", {}, ""},
            {"the ring's reinforcements", ringButton("icon_pop_alliance_support.png"), "EmbassyController",
             std::move(texts), "", [this, rows] { return embassyRows() == rows; }, ""},
        };
    }
};

TEST_F(AllianceEmbassyJourneys, ThePresidentsReinforcementSentHomeLeavesTheEmbassyWhenItIsBuiltAgain) {
    // what, tap, screen on top, texts shown, window, until, missing
    auto steps = toTheEmbassy({5002, 5005}, {"Embassy", "Brannoc", "Troops have not arrived"});
    steps.insert(
        steps.end(),
        {
            {"the president's troops",
             inRowShowing("EmbassyCellLayer", "Brannoc", "btn_look"),
             "EmbassyController",
             {"Troop Details", "2000", "300"},
             "",
             {},
             ""},
            {"the table closed", backKey(), "EmbassyController", {}, "", [this] { return windows().empty(); }, ""},
            {"dismiss the president's troops",
             inRowShowing("EmbassyCellLayer", "Brannoc", "btn_dismiss"),
             "EmbassyController",
             {"Dismiss these troops?"},
             "SimpleWindow",
             {},
             ""},
            // The request goes out; the row stays until the next list.
            {"confirm",
             widget("btn_left"),
             "EmbassyController",
             {"Brannoc"},
             "",
             [this] { return windows().empty() && disbandsSent() == 1; },
             ""},
            {"back to the city", backKey(), "", {}, "", {}, ""},
        });
    walk(steps);
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_EQ(embassyRows(), std::vector<int64_t>{});
    EXPECT_EQ(disbandsSent(), 1u);

    // Built again, the Embassy asks for its record: only 5005's is left.
    auto again = toTheEmbassy({5005}, {"Embassy", "Troops have not arrived"});
    again.push_back({"back to the city", backKey(), "", {}, "", {}, ""});
    walk(again);
    if (HasFatalFailure() || IsSkipped()) return;
    const auto* record = varo::mgr<varo::EmbassyMgr>().GetCurrentEmbassyData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->size(), 1u);
    EXPECT_TRUE(screens().empty());
}

}  // namespace
