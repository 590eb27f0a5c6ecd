// An item whose use opens a page of the game, as a player uses it from the
// bag over loopback to the demo account: the officer roster, found further
// down the bag, opens the officers' pages as the stack's new root, with the
// first officer's page shown; and back on the city. Using it spends none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/general/BagMgr.h"
#include "app/support/MainSceneJourney.h"
#include "platform/ui/ScrollView.h"

namespace pagejump {

constexpr int64_t kOfficerRoster = 100011;

class PageJumpJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    static double rostersHeld() { return varo::mgr<varo::BagMgr>().GetCountByOID(kOfficerRoster); }
};

TEST_F(PageJumpJourneys, TheOfficerRosterOpensTheOfficersPages) {
    walk({{"items", widget("btn_panel_2"), "ShopBagviewController", {"Items", "Bag"}, "", {}, ""}});
    if (HasFatalFailure()) return;
    auto roster = inRowShowing("prop_item_cell", "Officer Roster", "btn_buy");
    ASSERT_TRUE(settleUntil([&] { return roster() != nullptr; }));
    plat::Node* list = roster()->getParent();
    while (list && !dynamic_cast<plat::ui::ScrollView*>(list)) list = list->getParent();
    ASSERT_NE(list, nullptr);
    // The player drags the bag up until the roster's row shows clear of
    // the list's edges.
    auto inView = [&] {
        const plat::Vec2 at = roster()->convertToWorldSpace({0, 0});
        const plat::Vec2 foot = list->convertToWorldSpace({0, 0});
        const plat::Vec2 head = list->convertToWorldSpace({0, list->getContentSize().height});
        return at.y > foot.y + 60 && at.y < head.y - 60;
    };
    for (int drags = 0; drags < 12 && !inView(); ++drags) {
        dragOver(list, {0, 300});
        if (HasFatalFailure()) return;
    }
    const double held = rostersHeld();
    walk({
        {"use the roster",
         roster,
         "HeroViewController",
         {"Officers", "Officer Falcon", "LV.1", "Attributes", "Skills"},
         "",
         [this] { return screens() == std::vector<std::string>{"HeroViewController"}; },
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    EXPECT_EQ(rostersHeld(), held) << "a page jump spends no item";
}

}  // namespace pagejump
