// The city's tilted reward button: the online task's wait counted down or
// the gift wobbling, the month card's from the start, and its removal.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/guide/GuideFixture.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/HandedReplies.h"
#include "app/views/city/menus/OnlineButton.h"

namespace {

using guidetest::GuideFixture;
using varo::OnlineButton;
namespace gc = varo::globalcmd;

// The fixture gives the task manager an online wait through a handed reply, puts a button in the
// scene and records each cooling state the button reports. The wait has to be handed over before
// the button is shown, since the tests check the button's state right after its creation.
class OnlineRewardButton : public GuideFixture {
protected:
    void onlineWait(int64_t interval, int64_t remaining) {
        // The result is dropped because the call is only there to have the manager in place when
        // the reply arrives.
        varo::mgr<varo::TaskMgr>();
        ASSERT_TRUE(testutil::handReply(gc::CMD_QUEST_MODULE, gc::STC_GET_QUESTLIST_BACK, "tutorial.QuestCatePB",
                                        {{"err", 0},
                                         {"cate", varo::objectCateID::ONLINE_TASK},
                                         {"questList", plat::Record::array()},
                                         {"timeInfo", {{"interval", interval}, {"remaining", remaining}}}}));
    }
    std::shared_ptr<OnlineButton> show(int64_t category) {
        auto button = OnlineButton::create(category, {[this](bool cooling) { states.push_back(cooling); }});
        kit.scene().addChild(button);
        return button;
    }
    std::vector<bool> states;
};

TEST_F(OnlineRewardButton, TheOnlineTasksWaitCountsDownThenTheGiftWobbles) {
    struct Case {
        int64_t interval, remaining;
        bool cooling;
        const char* shown;
    };
    // The countdown shows the remaining time, not the interval: 90000 seconds are 86400 for the
    // day and 3600 for the hour. The interval decides whether the button waits at all, so 60 with
    // nothing remaining still shows zeros, while 0 with 30 remaining goes straight to the gift.
    for (const Case& c :
         {Case{100000, 90000, true, "1d 01:00:00"}, Case{60, 0, true, "00:00:00"}, Case{0, 30, false, ""}}) {
        SCOPED_TRACE(c.shown);
        onlineWait(c.interval, c.remaining);
        auto button = show(varo::objectCateID::ONLINE_TASK);
        EXPECT_FLOAT_EQ(button->getRotation(), OnlineButton::kTilt);
        EXPECT_EQ(button->coolingDown(), c.cooling);
        EXPECT_EQ(button->countdown().getString(), c.shown);
        EXPECT_EQ(button->image().isVisible(), !c.cooling);
        EXPECT_FLOAT_EQ(button->image().getScaleX(), c.cooling ? 1.f : 0.5f);
        // The reward node may be missing while the button cools down, so the pointer is tested
        // before its visibility.
        EXPECT_EQ(button->reward() && button->reward()->isVisible(), !c.cooling);
        if (!c.cooling) {
            // The wobble is at one extreme after 0.5 seconds and at the opposite one a second
            // later.
            kit.advance(0.5);
            EXPECT_NEAR(button->image().getRotation(), OnlineButton::kWobbleDegrees, 0.5);
            kit.advance(1.0);
            EXPECT_NEAR(button->image().getRotation(), -OnlineButton::kWobbleDegrees, 0.5);
        }
        // The list grows over all the cases, so only its last entry belongs to this button.
        EXPECT_EQ(states.back(), c.cooling);
        button->removeFromParent();
    }
}

TEST_F(OnlineRewardButton, TheMonthCardWobblesAtOnceAndARemovedButtonGoesSixSecondsLater) {
    auto card = show(varo::objectCateID::MONTH_CARD);
    EXPECT_FALSE(card->coolingDown());
    kit.advance(0.5);
    EXPECT_NEAR(card->image().getRotation(), OnlineButton::kWobbleDegrees, 0.5);
    // Removal comes in two stages: the button is hidden at once but keeps its parent for six
    // seconds. The checks at 5.9 and 6.1 seconds lie on either side of that.
    card->stopTimerAndRemove();
    EXPECT_FALSE(card->isVisible());
    kit.advance(5.9);
    EXPECT_NE(card->getParent(), nullptr);
    kit.advance(0.2);
    EXPECT_EQ(card->getParent(), nullptr);
}

}  // namespace
