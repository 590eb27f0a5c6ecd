// The tutorial's overlays: the shade's hole, highlight and hand, its delay
// and taps; the dialogue's fitted text; the unforced pointer's focus and
// how it ends the guide.
#include <gtest/gtest.h>

#include <string>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/guide/GuideFixture.h"
#include "app/views/guide/GuideOverlays.h"
#include "platform/engine/Director.h"

namespace {

using namespace guidetest;
using varo::GuideShadeLayer;
using varo::GuideStep;
using varo::GuideUnforced;
namespace ST = varo::GuideStepType;

// Two tests install a script of their own under this id, register a target for its step 1, and
// then start it. The same id has to go to setScript, SetGuideWidget and StartTriggerGuide, or the
// started guide would not find the test's steps or its widget.
constexpr int64_t kOverlayGuide = 9101;

using GuideOverlays = GuideFixture;

// One target is given to both the forced shade and the unforced pointer, so the two overlays have
// to agree on the highlight. The hand is judged by the target's centre and the highlight by its
// width, and neither depends on the other.
TEST_F(GuideOverlays, TheHighlightWidensAbove320AndTheHandHangsBelowTargetsInTheUpperHalf) {
    // The height comes from the director, so the cases stay on either side of the middle whatever
    // the size of the window.
    const float H = plat::Director::shared().getWinSize().height;
    struct Case {
        float width, cy;
        const char* highlight;
        bool flipped;
    };
    // The first two rows sit right at both limits: width 320 still takes DiKuai and 321 takes
    // DiKuai2, while a centre one point below the middle keeps the hand upright and one exactly on
    // it flips it. The last two keep the width at 100, so only the height can flip the hand.
    const Case cases[] = {
        {320, H / 2 - 1, "DiKuai", false},
        {321, H / 2, "DiKuai2", true},
        {100, H - 100, "DiKuai", true},
        {100, 100, "DiKuai", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto widget = target({320, c.cy}, {c.width, 60});
        // No delay is given, so the shade has to be shown as soon as it is in the scene, without
        // the clock moving.
        auto shade = GuideShadeLayer::create(*widget, {}, std::nullopt);
        kit.scene().addChild(shade, GuideShadeLayer::kZOrder);
        ASSERT_TRUE(shade->shown());
        EXPECT_EQ(shade->highlight(), c.highlight);
        EXPECT_EQ(shade->handFlipped(), c.flipped);
        // The wide highlight does not change the area pointed at: at width 321 the rectangle is
        // still 321 wide.
        EXPECT_FLOAT_EQ(shade->targetRect().size.width, c.width);
        const float handY = shade->hand()->getPosition().y;
        // Comparing the two booleans checks both directions: a flipped hand lies below the
        // target's centre, and an upright one does not.
        EXPECT_EQ(handY < c.cy, c.flipped);
        // The pointer is only created, never added to the scene, because its highlight is already
        // chosen at creation.
        GuideStep pointer = stepOf(ST::type_unforced);
        auto unforced = GuideUnforced::create(*widget, pointer, 1);
        EXPECT_EQ(unforced->highlight(), c.highlight);
        // Both nodes leave the scene, so the next case does not meet this one's shade or target.
        shade->removeFromParent();
        widget->removeFromParent();
    }
    // A highlight named by the caller replaces only the narrow default. At width 100 the given
    // name stands, but at 400 the wide highlight wins over it.
    EXPECT_EQ(varo::guideHighlightName(100, "Jineng_BUTTON"), "Jineng_BUTTON");
    EXPECT_EQ(varo::guideHighlightName(400, "Jineng_BUTTON"), "DiKuai2");
}

// The padding adds 20 to each dimension, so 100 by 60 becomes 120 by 80. With mapScale the padded
// size is what gets multiplied: at zoom 2 that is 240 by 160, where scaling first and padding
// afterwards would give 220 by 140.
TEST_F(GuideOverlays, TheUnforcedFocusIsThePaddedTargetTimesTheZoomWithMapScale) {
    auto widget = target({200, 300}, {100, 60});
    struct Case {
        bool mapScale;
        float zoom;
        plat::Size focus;
    };
    // The first row shows that zoom 2 is ignored without mapScale. The third shows that mapScale
    // at zoom 1 changes nothing, so only the second can tell the order of padding and scaling.
    for (const Case& c : {Case{false, 2, {120, 80}}, Case{true, 2, {240, 160}}, Case{true, 1, {120, 80}}}) {
        GuideStep step = stepOf(ST::type_unforced);
        step.mapScale = c.mapScale;
        auto unforced = GuideUnforced::create(*widget, step, c.zoom);
        EXPECT_FLOAT_EQ(unforced->focusSize().width, c.focus.width);
        EXPECT_FLOAT_EQ(unforced->focusSize().height, c.focus.height);
    }
    EXPECT_EQ(GuideUnforced::kFocusOpacity, 150);
}

// Three lengths cover the range: 21 characters keep the full 24, 732 land somewhere between, and
// 6600 stop at 10 instead of shrinking further.
TEST_F(GuideOverlays, TheDialogueTextFitsFrom24DownTo10) {
    EXPECT_EQ(varo::guideDialogueFontSize("Commander, follow me."), 24);
    std::string longer;
    for (int i = 0; i < 12; ++i) longer += "A line of the tutorial that goes on and on across the panel. ";
    const float mid = varo::guideDialogueFontSize(longer);
    // Both bounds are strict and no exact size is named, so the middle text must really have been
    // fitted and not just pushed to one end of the range.
    EXPECT_LT(mid, 24);
    EXPECT_GT(mid, 10);
    std::string huge;
    for (int i = 0; i < 200; ++i) huge += "Far too much text for the panel. ";
    EXPECT_EQ(varo::guideDialogueFontSize(huge), 10);
}

// The delay matters twice here: the target is measured when the shade appears, not when it is
// created, and taking the layer off the scene cancels the appearance.
TEST_F(GuideOverlays, AShadeWithADelayIgnoresTapsUntilItShowsAndARemovedOneNeverShows) {
    auto widget = target({320, 200});
    auto shade = GuideShadeLayer::create(*widget, {}, 0.5);
    kit.scene().addChild(shade, GuideShadeLayer::kZOrder);
    EXPECT_FALSE(shade->shown());
    // This tap lands on the target's centre before anything is shown. The shade still has to
    // appear afterwards, so the tap may not use it up.
    shade->tapAt({320, 200});
    widget->setPosition(300, 250);  // still moving into place
    kit.advance(0.6);
    ASSERT_TRUE(shade->shown());
    // The bottom edge is the new centre, 250, less half the target's height, 30, which makes 220.
    // A rectangle taken at creation would still give 170.
    EXPECT_FLOAT_EQ(shade->targetRect().origin.y, 250 - 30);

    // Removed before its delay ran out: the pending picture goes with it.
    auto early = GuideShadeLayer::create(*widget, {}, 0.5);
    kit.scene().addChild(early, GuideShadeLayer::kZOrder);
    early->removeFromParent();
    // A full second is well past the 0.5 delay, so a picture still pending would have come up by
    // now. The test holds on to the removed layer and can therefore still ask it.
    kit.advance(1);
    EXPECT_FALSE(early->shown());
}

// A target's action may look at the guide, so the guide has to be on its next step before the
// action runs. The test records the step from inside the action to prove that order.
TEST_F(GuideOverlays, AHoleTapAdvancesBeforeTheTargetsActionAndAnOutsideTapOnlyPulses) {
    // The wait step after the shade gives the guide somewhere to stand once the hole is tapped, so
    // step 2 can be read instead of a finished guide.
    guides().setScript(kOverlayGuide, {{stepOf(ST::type_shade), stepOf(ST::type_wait)}});
    // Starting at 0 keeps the failures apart: 0 at the end means the action never ran, and 1 means
    // it ran before the guide moved on.
    int64_t stepAtAction = 0;
    auto widget = target({320, 200});
    // The widget is registered before the guide starts, so step 1 finds its target and the shade
    // is in the scene at once.
    guides().SetGuideWidget(kOverlayGuide, 1, widget.get(), [&](plat::Node&) { stepAtAction = guides().getCurStep(); });
    guides().StartTriggerGuide(kOverlayGuide);
    auto* shade = dynamic_cast<GuideShadeLayer*>(overlay("GuideShadeLayer"));
    ASSERT_NE(shade, nullptr);
    const float pulse = shade->pulseScale();
    // The tap is far from the target at (320, 200), so the step must stay at 1.
    kit.tapAt({50, 900});
    EXPECT_EQ(guides().getCurStep(), 1);
    kit.advance(0.5);
    // Half a second after the outside tap the hole is at the pulse's scale, which was read from
    // the shade beforehand.
    EXPECT_NEAR(shade->hole()->getScaleX(), pulse, 0.01);
    kit.advance(0.6);
    kit.tapAt({320, 200});
    EXPECT_EQ(stepAtAction, 2);
    EXPECT_EQ(overlay("GuideShadeLayer"), nullptr);
    EXPECT_TRUE(guides().waiting());
}

// Each row starts the guide afresh, makes one gesture and looks at what is left. Whatever the
// gesture, the pointer and its highlight must go; only the step differs.
TEST_F(GuideOverlays, TheUnforcedPointerAdvancesOnACleanTapOfItsTargetAndLeavesOnAnythingElse) {
    guides().setScript(kOverlayGuide, {{stepOf(ST::type_unforced), stepOf(ST::type_wait)}});
    struct Case {
        const char* what;
        plat::Vec2 end;
        bool drag;
        bool advances;
    };
    // The target is 60 high around y 200 and so ends at 230, which puts the tap at 240 just above
    // it.
    for (const Case& c : {Case{"tap on it", {320, 200}, false, true}, Case{"drag on it", {320, 200}, true, false},
                          Case{"tap beside it", {320, 240}, false, false}}) {
        SCOPED_TRACE(c.what);
        auto widget = target({320, 200}, {100, 60});
        // What lies beneath still hears the touch.
        int below = 0;
        widget->setTouchEnabled(true);
        // The handler counts only ended touches, so one complete tap counts once, not once for
        // each phase.
        widget->setTouchHandler([&](const plat::Touch&, plat::TouchPhase p) {
            if (p == plat::TouchPhase::Ended) ++below;
            return true;
        });
        guides().SetGuideWidget(kOverlayGuide, 1, widget.get());
        guides().StartTriggerGuide(kOverlayGuide);
        auto* pointer = dynamic_cast<GuideUnforced*>(overlay("GuideUnforced"));
        ASSERT_NE(pointer, nullptr);
        EXPECT_NE(pointer->highlightNode(), nullptr);
        // The drag finds the target by its name, so the end point in that row is not read.
        if (c.drag)
            kit.drag("guide_test_target", {0, 0});
        else
            kit.tapAt(c.end);
        // Step 0 means the guide was left altogether; a pointer that merely closed would leave it
        // at step 1.
        EXPECT_EQ(guides().getCurStep(), c.advances ? 2 : 0);
        EXPECT_EQ(overlay("GuideUnforced"), nullptr);
        // The highlight is a child of the target itself, so a leftover would stay on the widget
        // after the pointer has gone.
        EXPECT_EQ(widget->getChildrenCount(), 0u) << "the highlight goes with the pointer";
        if (!c.drag && c.advances) {
            EXPECT_EQ(below, 1);
        }
        // After a good tap the guide still waits on step 2, so it is ended here before the next
        // row starts the same id again.
        guides().ExitGuide();
        widget->removeFromParent();
    }
}

}  // namespace

namespace {

namespace GID = varo::WholeDefine::guideID;

// The pointer marker: on an unfinished guide's widget only, once; in the
// widget or beside it in its parent; shown while the guides before it in
// its order are finished; gone when its guide is announced finished.
TEST_F(GuideOverlays, ThePointerMarkerStandsOnAnUnfinishedGuidesWidgetUntilItsGuideIsFinished) {
    using varo::GuideMarker;
    auto widget = target({200, 300}, {100, 60});
    // This guide stays finished for the rest of the test, which leaves the third barracks as the
    // one unfinished guide ahead of the research one further down.
    guides().ResetData(GID::op_ProductTroop, true);
    guides().CheckGuide(GID::op_ProductTroop, widget.get());
    EXPECT_EQ(widget->getChildByTag(GuideMarker::kTag), nullptr) << "a finished guide gets no marker";

    guides().CheckGuide(GID::op_BuildThirdIn, widget.get());
    plat::Node* marker = widget->getChildByTag(GuideMarker::kTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getLocalZOrder(), GuideMarker::kZOrder);
    // A marker inside the widget uses the widget's own coordinates, so the middle of 100 by 60 is
    // (50, 30).
    EXPECT_FLOAT_EQ(marker->getPosition().x, 50);
    EXPECT_FLOAT_EQ(marker->getPosition().y, 30);
    // Asked again with needHide, then without: the same marker.
    guides().CheckGuide(GID::op_BuildThirdIn, widget.get(), true);
    // needHide only hides the marker. The node stays, and the next call without the flag shows
    // that same node again.
    EXPECT_FALSE(marker->isVisible());
    guides().CheckGuide(GID::op_BuildThirdIn, widget.get());
    EXPECT_EQ(widget->getChildByTag(GuideMarker::kTag), marker);
    EXPECT_TRUE(marker->isVisible());

    // Beside the widget, in its parent, at its place.
    auto other = target({400, 500}, {80, 40});
    // The last argument puts the marker in the parent, so it is looked up among the scene's
    // children and takes the widget's position, not a local middle.
    guides().CheckGuide(GID::op_ResearchTechnology, other.get(), false, true);
    plat::Node* beside = kit.scene().getChildByTag(GuideMarker::kTag);
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->getPosition(), other->getPosition());
    // Any announcement: shown only while the guides before it are
    // finished (the third barracks is not).
    guides().dispatchModuleEvent(varo::GuideMgr::GuideFinished{GID::op_Mail});
    EXPECT_FALSE(beside->isVisible());
    // Marking a guide finished also announces it. This one call therefore shows the research
    // marker and removes the marker of the third barracks, with no event sent by hand.
    guides().ResetData(GID::op_BuildThirdIn, true);
    EXPECT_TRUE(beside->isVisible());
    // Its own guide's announcement takes it away.
    EXPECT_EQ(widget->getChildByTag(GuideMarker::kTag), nullptr) << "the third barracks' marker went";
    // The announcement alone removes the marker, even though this guide was never stored as
    // finished.
    guides().dispatchModuleEvent(varo::GuideMgr::GuideFinished{GID::op_ResearchTechnology});
    EXPECT_EQ(kit.scene().getChildByTag(GuideMarker::kTag), nullptr);
}

// With nothing finished only the first guide in the order may start. Finishing the first three
// lets MergeEquip start but not GetGift.
TEST_F(GuideOverlays, AGuideMayStartOnlyWhenTheGuidesBeforeItInTheMarkersOrderAreFinished) {
    EXPECT_TRUE(guides().CanStartGuide(GID::op_BuildThirdIn));
    EXPECT_FALSE(guides().CanStartGuide(GID::op_ProductTroop));
    EXPECT_FALSE(guides().CanStartGuide(GID::op_Mail)) << "not in the order";
    for (int64_t id : {GID::op_BuildThirdIn, GID::op_ProductTroop, GID::op_ResearchTechnology})
        guides().ResetData(id, true);
    EXPECT_TRUE(guides().CanStartGuide(GID::op_MergeEquip));
    EXPECT_FALSE(guides().CanStartGuide(GID::op_GetGift));
}

}  // namespace
