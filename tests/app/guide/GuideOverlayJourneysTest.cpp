// The tutorial's overlays as a new player meets them over loopback: the
// welcome's dialogue read and tapped on, then the shade that darkens the
// city but for what the tutorial points at, whose hole takes the tap,
// opens what it points at and moves the tutorial on.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/models/guide/GuideMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/guide/GuideOverlays.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

using varo::GuideMgr;
using varo::mgr;

// The role the test server keeps the account with no guide finished under.
constexpr int64_t kFirstLoginRole = 5030;

class GuideOverlayJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        // Every command carries the newcomer's role, as the login's role
        // choice makes it.
        varo::CmdPB::setTargetID(kFirstLoginRole);
        enterMainScene();
    }
    ~GuideOverlayJourneys() override { varo::CmdPB::setTargetID(0); }

    template <class T>
    static T* overlay() {
        return testutil::firstOf<T>(plat::Director::shared().getRunningScene());
    }
    static varo::GuideShadeLayer* shadeShown() {
        auto* shade = overlay<varo::GuideShadeLayer>();
        return shade && shade->shown() ? shade : nullptr;
    }
};

TEST_F(GuideOverlayJourneys, TheWelcomesDialogueThenTheShadesHoleMoveTheTutorialOn) {
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_TRUE(settleUntil([&] { return guides.InGuide() && overlay<varo::GuideDialogueLayer>(); }, 5))
        << "the welcome's dialogue";
    // The player reads each line and taps it away until the shade points.
    for (int line = 0; line < 10 && !shadeShown(); ++line) {
        auto* dialogue = overlay<varo::GuideDialogueLayer>();
        if (!dialogue) {
            settle(0.25);
            continue;
        }
        ASSERT_NE(dialogue->text(), nullptr);
        EXPECT_FALSE(dialogue->text()->getString().empty()) << "line " << line << " says something";
        tapNode(dialogue);
        if (HasFatalFailure()) return;
        settle(0.5);
    }
    ASSERT_TRUE(settleUntil([] { return shadeShown() != nullptr; }, 5)) << "the shade over the city";
    const int64_t guide = guides.getCurGuideID(), step = guides.getCurStep();
    walk({
        {"the hole in the shade",
         [] { return shadeShown() ? shadeShown()->hole() : nullptr; },
         // The hole's target, the free slot, opens the build picker, where
         // the next shade points.
         "BuildingListController",
         {},
         "GuideShadeLayer",
         [&] { return guides.getCurGuideID() != guide || guides.getCurStep() != step; },
         ""},
    });
}

}  // namespace
