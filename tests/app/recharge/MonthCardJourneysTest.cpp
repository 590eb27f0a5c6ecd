// The monthly card's daily gold as a player collects it, over loopback to
// the demo account (the card bought, today's 100 gold waiting; 1,280 gold
// held): the city's month-card button, its reward window, the gold taken
// (the header shows 1,380), and the city again.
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

}  // namespace monthcardjourneys
