// Alliance welfare as a player claims it, over loopback to the demo account:
// from the side column's activity button to the activity screen and a claim
// of an activeness stage, whose badge lowers; from the hub's welfare row to a
// login stage's claim, whose window closes on the claim's answer.
#include <gtest/gtest.h>

#include <string>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/constant/whole/Alliance.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/views/main/side/MainLayerBtnManager.h"
#include "app/views/main/side/SideButtons.h"
#include "platform/ui/Text.h"

namespace {

namespace pay = varo::WholeDefine::alliancePayType;

class AllianceWelfareJourneys : public testutil::AllianceHubJourney {
protected:
    void SetUp() override { enterWithFeedback(); }
    static bool claimed(const std::vector<varo::AllianceExtMgr::WelfareReward>& list, int64_t index) {
        for (const auto& e : list)
            if (e.index == index) return e.isGet;
        return false;
    }
    // The count on the activity button's badge; "" without one.
    std::string activityBadge() const {
        auto* manager = mainLayer().btnManager();
        auto* button = manager ? dynamic_cast<varo::AllianceActivityButton*>(manager->activityButton()) : nullptr;
        if (!button || !button->badge()) return "";
        return button->badge()->countLabel()->getString();
    }
};

TEST_F(AllianceWelfareJourneys, AnActivenessClaimFromTheActivityButtonLowersItsBadge) {
    auto& ext = varo::mgr<varo::AllianceExtMgr>();
    ASSERT_TRUE(settleUntil([&] { return activityBadge() == "3"; }))
        << "160, 230 and 300 unclaimed: " << activityBadge();
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the side column's activity button",
         widget("ActivityBtn"),
         "MainActivityLayer",
         {"Activity: 320"},
         "",
         {},
         ""},
        {"the gift of 160 points",
         widget("btn_gift_160"),
         "MainActivityLayer",
         {"Rewards"},
         "AllianceGetRewardWindow",
         {},
         ""},
        {"claim",
         widget("btn_get"),
         "MainActivityLayer",
         {},
         "",
         [&] { return claimed(ext.getAllianceActivityRewadList(), 160); },
         ""},
        {"back", backKey(), "", {}, "", {}, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_EQ(activityBadge(), "2");
}

TEST_F(AllianceWelfareJourneys, ALoginClaimFromTheHubsWelfareRowClosesItsWindowOnItsAnswer) {
    auto& ext = varo::mgr<varo::AllianceExtMgr>();
    walk({
        toTheHub(),
        {"the hub's row 3, welfare",
         hubRow(3),
         "AlliancePayLayer",
         {"Legion Welfare", "Attendance: 50/50", "Loyalty: 52k/50k"},
         "",
         {},
         ""},
        {"open the attendance section", widget("btn_row"), "AlliancePayLayer", {}, "", {}, ""},
        {"the gift of 50 members",
         widget("btn_gift_50"),
         "AlliancePayLayer",
         {"Rewards"},
         "AllianceGetRewardWindow",
         {},
         ""},
        {"claim: the answer closes the window",
         widget("btn_get"),
         "AlliancePayLayer",
         {},
         "",
         [&] { return claimed(ext.getLoginRewadList(), 50); },
         ""},
        {"back to the hub", backKey(), "AllianceViewController", {"Iron Wolves"}, "", {}, ""},
    });
}

}  // namespace
