// Resource aid as a player sends it, over loopback to the demo account (a
// Market of level 1): from the hub's resource-help row to the Market, a
// member's send screen, stone at 60 per cent and the trade; the trade to
// 5006 is refused and keeps its screen and amounts, the one to the
// president goes and the way leads back to the city.
#include <gtest/gtest.h>

#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/constant/whole/WorldMap.h"

namespace {

class AllianceMarketJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
};

TEST_F(AllianceMarketJourneys, ARefusedTradeKeepsItsAmountsAndATakenOneGoesBackToTheCity) {
    walk(toTheMarketSendFor("Tamsin"));
    if (HasFatalFailure() || IsSkipped()) return;
    walk({
        stoneAtSixty("stone at 60 per cent"),
        {"of the most that may go", {}, "MarketHelpController", {"4.3k", "5k"}, "", {}, ""},
        {"send: refused",
         widget("btn_help"),
         "MarketHelpController",
         {"Resource aid is not available now"},
         "",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    closeTips();
    walk({{"the amounts stay", {}, "MarketHelpController", {"4.3k"}, "", {}, ""}});
    // A minute later, when another trade may leave.
    kit.advance(double(varo::WholeDefine::BusinessIntervalTime) + 1);
    back();
    walk({
        {"back on the Market", {}, "MarketController", {"Brannoc"}, "", {}, ""},
        {"help Brannoc",
         inRowShowing("MarketCellLayer", "Brannoc", "btn_help"),
         "MarketHelpController",
         {},
         "",
         {},
         ""},
        stoneAtSixty("stone at 60 per cent again"),
        {"send: taken, back to the city", widget("btn_help"), "", {}, "", {}, ""},
    });
    EXPECT_TRUE(screens().empty());
}

}  // namespace
