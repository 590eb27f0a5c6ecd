// The monthly card's daily gold as a player collects it, over loopback to
// the demo account (the card bought, today's 100 gold waiting; 1,280 gold
// held): the city's month-card button, its reward window, the gold taken
// (the header shows 1,380), and the city again; after it the welfare ship's
// fan and the monthly cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/MainSceneJourney.h"

namespace monthcardjourneys {

class MonthCardJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(MonthCardJourneys, TheDailyGoldCollected) {
    auto closed = [this] {
        const auto shown = windows();
        return std::find(shown.begin(), shown.end(), "MonthCardPopWindowView") == shown.end();
    };
    walk({
        {"the month card's button",
         inCity(widget("OnlineButton_377779")),
         "",
         {"Monthly Card", "100", "Get"},
         "MonthCardPopWindowView",
         {},
         ""},
        {"get", widget("btn_action"), "", {"1,380"}, "", closed, ""},
    });
}

// Today's gold taken, the welfare ship opens its fan instead: the monthly
// card's screen shows both cards claimed.
TEST_F(MonthCardJourneys, TheWelfareShipsFanAfterTheGoldLeadsToTheCards) {
    auto ship = inCity(widget("panel_ship_2"));
    walk({
        {"the welfare ship", ship, "", {"Monthly Card", "Get"}, "MonthCardPopWindowView", {}, ""},
        {"get", widget("btn_action"), "", {"1,380"}, "", {}, ""},
        {"the welfare ship again", ship, "", {}, "SplitButton", {}, ""},
        {"the fan's monthly card",
         widget("btn1"),
         "MonthCardViewController",
         {"Monthly Card", "Monthly Pack", "In total: 3100 Gold", "Premium Monthly Pack", "In total: 9300 Gold",
          "Claimed"},
         "",
         {},
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace monthcardjourneys
