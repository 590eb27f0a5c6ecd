// Resource aid as a player sends it, over loopback to the demo account (a
// Market of level 1): from the hub's resource-help row to the Market, a
// member's send screen, stone at 60 per cent and the trade; the trade to
// 5006 is refused and keeps its screen and amounts, the one to the
// president goes and the way leads back to the city.
#include <gtest/gtest.h>

#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/constant/WholeDefine.h"
#include "app/views/alliance/MarketScreens.h"
#include "platform/engine/Director.h"
#include "platform/ui/Slider.h"

namespace {

class AllianceMarketJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
    // A finger on the stone slider at 60 per cent of its track.
    void stoneAtSixty() {
        auto* send = top<varo::MarketHelpController>();
        ASSERT_NE(send, nullptr);
        auto* slider = send->widgets().get<plat::ui::Slider>("slider_stone");
        ASSERT_NE(slider, nullptr);
        const plat::Rect box = boxOf(*slider);
        const plat::Vec2 at{box.minX() + box.size.width * 0.6f, box.minY() + box.size.height / 2};
        auto& director = plat::Director::shared();
        director.touchBegan(0, at);
        director.touchEnded(0, at);
        kit.advance(0.3);
    }
};

TEST_F(AllianceMarketJourneys, ARefusedTradeKeepsItsAmountsAndATakenOneGoesBackToTheCity) {
    auto marketFilled = [this] {
        auto* m = top<varo::MarketController>();
        return m && m->ready() && m->rowCount() >= 3;
    };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        toTheHub(),
        {"the hub's row 9, the Market", hubRow(9), "MarketController", {"Tamsin", "Brannoc"}, "", marketFilled, ""},
        {"help Tamsin",
         inRowShowing("MarketCellLayer", "Tamsin", "btn_help"),
         "MarketHelpController",
         {"Resource Help", "0/5k"},
         "",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    stoneAtSixty();
    walk({
        {"stone at 60 per cent", {}, "MarketHelpController", {"4.3k", "5k"}, "", {}, ""},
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
    });
    if (HasFatalFailure() || IsSkipped()) return;
    stoneAtSixty();
    walk({
        {"stone at 60 per cent again", {}, "MarketHelpController", {"4.3k"}, "", {}, ""},
        {"send: taken, back to the city", widget("btn_help"), "", {}, "", {}, ""},
    });
    EXPECT_TRUE(screens().empty());
}

}  // namespace
