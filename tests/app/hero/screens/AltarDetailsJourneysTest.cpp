// The officer EXP altar's details as a player opens them, over loopback to
// the demo account (the altar at level 1): its ring's details button, the
// details screen with the altar's own panel and its three figures (the EXP
// bonus, the EXP an officer keeps, the EXP the altar gives per hour), and
// back on the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "platform/testkit/ScreenKit.h"

namespace altardetails {

constexpr int64_t kAltarSlot = 1024;

class AltarDetailsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(AltarDetailsJourneys, TheAltarsPanelShowsItsFigures) {
    walk({
        {"the officer altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"its details",
         ringButton("icon_pop_click_detail.png"),
         "HeroExpAltarInfoController",
         {"Officer EXP Altar Lv.1", "Add EXP", "Use items for EXP", "Get EXP from the Altar"},
         "",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // The figures stand in the altar's own panel, in its rows.
    plat::Node* panel = seen("HeroAltarInfoLayer");
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* label;
        const char* shown;
    } figures[] = {{"lab_value_add", "5%"}, {"lab_value_obj", "52%"}, {"lab_value_get", "270"}};
    for (const auto& [label, shown] : figures) {
        plat::Node* value = testutil::namedIn(panel, label);
        ASSERT_NE(value, nullptr) << label;
        EXPECT_EQ(plat::testkit::ScreenKit::textOf(*value).value_or(""), shown) << label;
    }
    // The panel is a view the details screen makes by name and shows in its
    // list: the recorder is told it was found there.
    testutil::recordJourneyReach({"HeroAltarInfoLayer"});
    walk({{"back", titleBar("btn_return"), "", {}, "", {}, ""}});
}

}  // namespace altardetails
