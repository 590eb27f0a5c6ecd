// A badge over a city building as the demo account's player taps it over
// loopback: the smithy's upgrade runs (half an hour left), so its view carries
// the work's badge with the time; a member's tap on it asks the alliance's
// help, once.
//
// The badge's bubble takes its size from its picture, which the common
// sheets the start-up loads hold. Without them it is a point, which a tap
// meets only while the bubble stands upright: tapped as it shook, the touch
// fell beside it on the city. The journey loads those sheets as the client
// does, so the bubble is as large as a player sees it, shaking or not.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/city/CityBuildingView.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/city/building/BuildSpeedShakeLayer.h"
#include "app/views/city/building/BuildingsLayer.h"
#include "platform/engine/SpriteFrameCache.h"

namespace {

namespace gc = varo::globalcmd;

constexpr int64_t kSmithySlot = 1008;
// The start-up's common sheet that holds the bubble's picture.
constexpr const char* kCommonSheet = "newCommonPerfect.plist";

class BuildingBadgeJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kCommonSheet));
        enterMainScene();
        closeTips();
    }
    void TearDown() override {
        plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kCommonSheet);
        testutil::MainSceneJourney::TearDown();
    }
    // The view standing on the slot.
    static varo::BuildingsLayer* viewOn(int64_t tag) {
        auto* city = varo::gMainLayer() ? varo::gMainLayer()->layerMainCity() : nullptr;
        auto* slot = city ? city->slots().byTag(tag) : nullptr;
        if (!slot || !slot->layer) return nullptr;
        return dynamic_cast<varo::BuildingsLayer*>(slot->layer->node().get());
    }
    static varo::BuildSpeedShakeLayer* badgeOn(int64_t tag) {
        return testutil::firstOf<varo::BuildSpeedShakeLayer>(viewOn(tag));
    }
};

TEST_F(BuildingBadgeJourneys, TheSmithysWorkBadgeAsksTheAlliancesHelp) {
    ASSERT_TRUE(settleUntil([] { return badgeOn(kSmithySlot) != nullptr; })) << "the smithy's upgrade runs";
    auto* badge = badgeOn(kSmithySlot);
    EXPECT_NE(badge->timeText(), "00:00:00") << "the work's time left shows";
    const plat::Size bubble = badge->button()->getContentSize();
    EXPECT_GT(bubble.width * bubble.height, 0) << "the bubble has its picture's size";
    // A player taps the badge once it shows the Legion's help, which it does
    // once the membership has come in.
    ASSERT_TRUE(settleUntil([] {
        auto* b = badgeOn(kSmithySlot);
        return b && b->shownIcon() == varo::BuildSpeedShakeLayer::kHelpIcon;
    })) << "the badge offers the Legion's help";
    const size_t helpsAsked = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_REQUEST_HELP).size();
    auto theBadge = inCity([] { return badgeOn(kSmithySlot) ? badgeOn(kSmithySlot)->button() : nullptr; });
    walk({
        {"the smithy's badge",
         theBadge,
         "",
         {},
         "",
         [&] {
             return receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_REQUEST_HELP).size() == helpsAsked + 1;
         },
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // The tap lay in the building's own view, which the city names after
    // the building it shows: the recorder is told the view's kind.
    testutil::recordJourneyReach({"BuildingsLayer"});
}

}  // namespace
