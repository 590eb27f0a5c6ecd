// Four gems combined as a player does it, over loopback to the demo
// account (nine 75000 attack gems): the city's smithy, its ring's gem
// combine, the attack tab, the gem chosen, combine tapped twice (one request
// goes), the 75100 in the bag, and back to the city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/general/BagMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/equipment/Combine.h"
#include "app/views/equipment/ForgeGrid.h"

namespace {

constexpr int64_t kCombineJourneySmithy = 1008;

plat::Node* combineJourneyGem(plat::Node* node, int64_t gem) {
    if (!node) return nullptr;
    if (auto* cell = dynamic_cast<varo::ObjectCell*>(node))
        if (cell->getObjectID() && cell->getObjectID()->ObjectID == gem) return cell->button();
    for (const auto& child : node->getChildren())
        if (auto* found = combineJourneyGem(child.get(), gem)) return found;
    return nullptr;
}

class CombineJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    double held(int64_t gem) const { return varo::mgr<varo::BagMgr>().GetCountByOID(gem); }
};

TEST_F(CombineJourneys, FourGemsMakeOneOfTheNextLevelAndADoubleTapSendsOnce) {
    const double made = held(75100);
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the smithy", cityBuilding(kCombineJourneySmithy), "", {}, "", {}, ""},
        {"the ring's gem combine",
         ringButton("icon_pop_gem_combine.png"),
         "ObjCombineController",
         {"Combine Gems"},
         "",
         {},
         ""},
        {"the attack gems", textShown("Attack"), "ObjCombineController", {}, "", {}, ""},
        {"the first gem",
         [this] { return combineJourneyGem(front(), 75000); },
         "ObjCombineController",
         {"Combine"},
         "",
         [this] {
             auto* screen = top<varo::ObjCombineController>();
             return screen && screen->combineEnabled();
         },
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // A double tap on combine: the second lands a tenth of a second after
    // the first, before the button's click has gone out, so that no answer
    // can come between them however fast the server is.
    plat::Node* combine = seen("btn_combine");
    ASSERT_NE(combine, nullptr);
    ASSERT_EQ(testutil::coveredTapFault(*combine), "");
    ASSERT_TRUE(kit.tapAt(testutil::touchPointOf(*combine).value_or(plat::testkit::ScreenKit::centreOf(*combine))));
    kit.advance(0.1);
    tapNode(combine);
    if (HasFatalFailure()) return;
    walk({
        {"the answer",
         {},
         "ObjCombineController",
         {},
         "",
         [&] { return held(75100) == made + 1 && held(75000) == 5; },
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    EXPECT_EQ(receivedFor(varo::globalcmd::CMD_EQUIP_CARD, varo::globalcmd::CTS_MERGE_GEM).size(), 1u);
}

}  // namespace
