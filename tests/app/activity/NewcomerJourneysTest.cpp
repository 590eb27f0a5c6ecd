// The newcomer events as a player claims a day over loopback to the demo
// account (day 7 of the login ladder open): the events button, the newcomer
// row, the claim, and back twice to the main scene.
#include <gtest/gtest.h>

#include "app/activity/ActivityRoads.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/support/SideBySide.h"
#include "app/views/activity/newcomer/NewhandRewardController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace {

class NewcomerJourneys : public testutil::ActivityRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(NewcomerJourneys, ADayIsClaimedAndTheBagFills) {
    const int64_t before = varo::mgr<varo::ItemMgr>().GetItemCount(90001, 0);
    // The newcomer list and the server clock come with the main scene's
    // first requests; the bag has the day's items and their fly-up has gone
    // from over the title bar.
    walk(newcomerDayClaimed(before));
    // Its button is off: the first row is now day 8, still ahead.
    auto* screen = top<varo::NewhandRewardController>();
    ASSERT_NE(screen, nullptr);
    auto* button = dynamic_cast<varo::UIPushButton*>(testutil::namedIn(screen->list(), "btn_get"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isButtonEnabled());
    // The rows, the bar, the display's picture and its bubble are stretched
    // to their boxes.
    for (const char* name : {"img_row_bg", "img_bar_bg", "img_bar_fill", "img_display", "img_bubble"}) {
        auto* part = screen->findDescendantByName(name);
        ASSERT_NE(part, nullptr) << name;
        testutil::expectNineSlicedAt(*part, part->getContentSize());
    }
    walk(newcomerBackHome());
    EXPECT_GT(varo::mgr<varo::ItemMgr>().GetItemCount(90001, 0), before);
    // Day 7 is taken: the list now opens with day 8, which waits for its day.
    const auto& login =
        varo::mgr<varo::NewhandActMgr>().getNewhandEventByType(varo::WholeDefine::NewPlayerAct::EVENT_LOGIN).itemList;
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(login.front().id, 6007);
}

}  // namespace
