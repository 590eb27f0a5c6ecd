// The newcomer events as a player claims a day over loopback to the demo
// account (day 7 of the login ladder open): the events button, the newcomer
// row, the claim, and back twice to the main scene.
#include <gtest/gtest.h>

#include "app/models/activity/NewhandActMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/activity/newcomer/NewhandRewardController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"

namespace {

class NewcomerJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(NewcomerJourneys, ADayIsClaimedAndTheBagFills) {
    const int64_t before = varo::mgr<varo::ItemMgr>().GetItemCount(90001, 0);
    walk({
        // The newcomer list and the server clock come with the main scene's
        // first requests.
        {"the newcomer events come in",
         {},
         "",
         {},
         "",
         [] {
             const auto& n = varo::mgr<varo::NewhandActMgr>();
             return n.isEventAct() && !n.isEventEnd();
         },
         ""},
        {"the events button",
         widgetIn("ActivitySetButton", "actionButton"),
         "ActivitySetController",
         {"Newcomer Events"},
         "",
         {},
         ""},
        {"the newcomer row",
         widgetIn("NewhandSetCell", "btn_to"),
         "NewhandRewardController",
         {"Login Days", "Day 7", "Log in every day"},
         "",
         {},
         ""},
        {"claim day 7",
         widget("btn_get"),
         "NewhandRewardController",
         {"Day 8"},
         "",
         // The bag has the day's items and their fly-up has gone from over the title bar.
         [before] {
             return varo::mgr<varo::ItemMgr>().GetItemCount(90001, 0) > before &&
                    !testutil::namedIn(plat::Director::shared().getRunningScene(), "DisplayAward");
         },
         ""},
    });
    // Its button is off: the first row is now day 8, still ahead.
    auto* screen = top<varo::NewhandRewardController>();
    ASSERT_NE(screen, nullptr);
    auto* button = dynamic_cast<varo::UIPushButton*>(testutil::namedIn(screen->list(), "btn_get"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isButtonEnabled());
    walk({
        {"back", titleBar("btn_return"), "ActivitySetController", {"Newcomer Events"}, "", {}, ""},
        {"back again", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    EXPECT_GT(varo::mgr<varo::ItemMgr>().GetItemCount(90001, 0), before);
    // Day 7 is taken: the list now opens with day 8, which waits for its day.
    const auto& login =
        varo::mgr<varo::NewhandActMgr>().getNewhandEventByType(varo::WholeDefine::NewPlayerAct::EVENT_LOGIN).itemList;
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(login.front().id, 6007);
}

}  // namespace
