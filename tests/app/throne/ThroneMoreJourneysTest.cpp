// The throne's famous players as the king reaches them over loopback to the
// demo account (crowned, the war over): the throne's pop-up shows its
// ranking button, which opens the celebrity screen with the war's best; its
// second tab, and back on the map.
#include <gtest/gtest.h>

#include <string>

#include "app/support/MainSceneJourney.h"
#include "app/throne/ThroneRoads.h"
#include "app/util/I18n.h"

namespace {

class ThroneMoreJourneys : public testutil::ThroneRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        auto scenario = startofplay::demoAccount();
        scenario["state"]["throneKing"] = true;
        enterMainScene(true, scenario);
        closeTips();
    }
};

TEST_F(ThroneMoreJourneys, TheThronesRankingButtonOpensTheCelebrities) {
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the throne's tile, and the crown", throneTile(175, 175), "", {}, "StarFieldTempleBarracksLayer", {}, ""},
        // The war over with a king, the button shows the war's ranking.
        {"its ranking",
         widget("btn_show"),
         "StarFieldTempleCelebrity",
         {varo::i18nText("Celebrity")},
         "",
         [this] { return windows().empty(); },
         ""},
        {"the history's tab", textShown(varo::i18nText("Celebrity_btn_2")), "StarFieldTempleCelebrity", {}, "", {}, ""},
        {"back to the map", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    });
}

}  // namespace
