// The congratulation frames and the guide dialogue pop-up on the manual
// clock: what each frame takes from its parameters, its taps, its burst's
// 2.5 s and its scale on a low screen; the dialogue's entrance, its button,
// its outside tap and the hero portrait in place of the guide.
#include "app/kit/ViewsFixture.h"
#include "app/kit/frames/FrameCommonBase.h"
#include "app/kit/overlays/CommonPopLayer.h"
#include "app/kit/screen/BackKey.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class FestiveFramesTest : public ViewsTest {
protected:
    template <class Frame>
    std::shared_ptr<Frame> shown(FrameCommonBase::Param param = {}) {
        return kit.show(Frame::create(std::move(param)), 99);
    }
};

TEST_F(FestiveFramesTest, AFrameWithoutParametersKeepsItsLayoutsTextsAndItsButtonDoesNothing) {
    auto frame = shown<FrameCommonBig>();
    EXPECT_EQ(kit.text("lab_frame_title"), "Congratulations");
    EXPECT_EQ(text("btn_general"), "OK");
    const auto& sounds = kit.audio().effectFiles();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), FrameCommonBase::kSound), sounds.end());
    click("btn_general");
    EXPECT_EQ(frame->getParent(), running());
    // A tap on the panel is no tap outside.
    kit.tap("img_bg");
    EXPECT_EQ(frame->getParent(), running());
}

TEST_F(FestiveFramesTest, TheActionButtonCallsBackAndTheCloseButtonAnOutsideTapOrTheBackKeyRemoves) {
    for (const char* closer : {"btn_close", "outside", "back key"}) {
        int calls = 0;
        auto frame = shown<FrameCommonSmall>(
            {[&](plat::Node& button) { calls += button.getName() == "btn_general"; }, "Level 5", "Claim"});
        EXPECT_EQ(kit.text("lab_frame_title"), "Level 5");
        EXPECT_EQ(text("btn_general"), "Claim");
        click("btn_general");
        click("btn_general");
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(frame->getParent(), running());
        if (std::string(closer) == "outside")
            kit.tapAt({5, 5});
        else if (std::string(closer) == "back key")
            EXPECT_TRUE(BackKey::dispatch());
        else
            click(closer);
        EXPECT_EQ(frame->getParent(), nullptr) << closer;
    }
}

TEST_F(FestiveFramesTest, TheBurstGoesAfterTwoAndAHalfSecondsAndAnEarlyCloseLeavesNothingPending) {
    auto frame = shown<FrameCommonBig>();
    ASSERT_TRUE(frame->effectShown());
    EXPECT_TRUE(kit.find(FrameCommonBase::kBurst));
    kit.advance(2.4);
    EXPECT_TRUE(frame->effectShown());
    kit.advance(0.2);
    EXPECT_FALSE(frame->effectShown());
    EXPECT_FALSE(kit.find(FrameCommonBase::kBurst));

    std::weak_ptr<FrameCommonSmall> early = shown<FrameCommonSmall>();
    kit.advance(1);
    click("btn_close");
    kit.advance(2);
    EXPECT_TRUE(early.expired());
}

TEST_F(FestiveFramesTest, OnALowScreenThePanelsShrinkEachByItsOwnScale) {
    struct Case {
        float height;
        float big, small;
    };
    for (const Case c : {Case{900, 0.8f, 0.9f}, Case{960, 1, 1}, Case{1136, 1, 1}}) {
        plat::Director::shared().setFrameSize({640, c.height});
        plat::Director::shared().setDesignResolutionSize(640, 960, plat::ResolutionPolicy::FixedWidth);
        auto big = FrameCommonBig::create();
        auto small = FrameCommonSmall::create();
        EXPECT_FLOAT_EQ(big->panel()->getScale(), c.big) << c.height;
        EXPECT_FLOAT_EQ(small->panel()->getScale(), c.small) << c.height;
        EXPECT_FLOAT_EQ(big->panel()->getPositionY(), c.height / 2) << c.height;
    }
}

TEST_F(FestiveFramesTest, TheStarsStandOnTheBackgroundAtEachFramesPlaces) {
    struct Case {
        std::shared_ptr<FrameCommonBase> frame;
        std::vector<plat::Vec2> second;  // after showParticle2
    };
    for (const Case& c : {Case{FrameCommonBig::create(), {{100, 580}, {292, 630}, {466, 630}}},
                          Case{FrameCommonSmall::create(), {{100, 500}, {292, 550}, {466, 500}}}}) {
        c.frame->showParticle2();
        plat::Node* bg = c.frame->widgets().get("img_bg");
        ASSERT_TRUE(bg);
        std::vector<plat::Vec2> at;
        for (const auto& child : bg->getChildren())
            if (child->getName() == "levelstar") {
                at.push_back(child->getPosition());
                EXPECT_EQ(child->getLocalZOrder(), 1024);
            }
        EXPECT_EQ(at, c.second) << c.frame->getName();
    }
}

class CommonPopLayerTest : public ViewsTest {};

TEST_F(CommonPopLayerTest, TheGuideAndTheSpeechPanelSlideInFromBothSides) {
    auto pop = kit.show(CommonPopLayer::create({"Train soldiers", "Go", std::nullopt, {}}), 99);
    const float width = plat::Director::shared().getWinSize().width;
    plat::Node& panel = kit.get("img_bg");
    const float panelAt = 230;
    EXPECT_FLOAT_EQ(pop->guide()->getPositionX(), -300);
    EXPECT_FLOAT_EQ(panel.getPositionX(), panelAt + width);
    kit.advance(0.3);
    EXPECT_FLOAT_EQ(pop->guide()->getPositionX(), -60);
    EXPECT_FLOAT_EQ(panel.getPositionX(), panelAt + width);
    kit.advance(0.3);
    EXPECT_FLOAT_EQ(panel.getPositionX(), panelAt);
    EXPECT_FLOAT_EQ(kit.get("panel_bg").getPositionX(), panelAt);
    EXPECT_EQ(kit.text("lab_dialogue"), "Train soldiers");
    EXPECT_EQ(text("btn_goto"), "Go");
    EXPECT_TRUE(pop->guide()->isVisible());
    EXPECT_EQ(pop->portrait(), nullptr);
}

TEST_F(CommonPopLayerTest, AHeroStandsInForTheGuideAndNoButtonTextLeavesTheButtonBlank) {
    auto pop = kit.show(CommonPopLayer::create({"Well fought", std::nullopt, 12, {}}), 99);
    EXPECT_FALSE(pop->guide()->isVisible());
    ASSERT_NE(pop->portrait(), nullptr);
    EXPECT_EQ(dynamic_cast<plat::Sprite&>(*pop->portrait()).getImageName(), "#player_avatar_12.png");
    EXPECT_FLOAT_EQ(pop->portrait()->getPositionX(), 0);
    kit.advance(0.3);
    EXPECT_EQ(pop->portrait()->getPosition(), plat::Vec2(270, 203));
    EXPECT_EQ(pop->portrait()->getAnchorPoint(), plat::Vec2(1, 0.5f));
    EXPECT_EQ(text("btn_goto"), "");
}

TEST_F(CommonPopLayerTest, TheButtonCallsBackThenRemovesAndATapElsewhereOnlyRemoves) {
    int calls = 0;
    auto pop = kit.show(CommonPopLayer::create({"Go on", "Go", std::nullopt, [&] { ++calls; }}), 99);
    kit.advance(0.6);
    click("btn_goto");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pop->getParent(), nullptr);

    // Anywhere else, the speech panel included.
    for (const char* where : {"outside", "img_bg"}) {
        pop = kit.show(CommonPopLayer::create({"Go on", "Go", std::nullopt, [&] { ++calls; }}), 99);
        kit.advance(0.6);
        if (std::string(where) == "outside")
            kit.tapAt({5, 5});
        else
            kit.tap(where);
        EXPECT_EQ(calls, 1) << where;
        EXPECT_EQ(pop->getParent(), nullptr) << where;
    }
}

TEST_F(CommonPopLayerTest, AFormTakesItsSizeFromItsRecordOnly) {
    EXPECT_EQ(CustomForm::create({{"f_width", 300}, {"data", 5}})->getContentSize(), plat::Size(300, 600));
    EXPECT_EQ(CustomForm::create(plat::Record::object())->getContentSize(), plat::Size(400, 600));
    EXPECT_EQ(CustomForm::create(plat::Record("tall"))->getContentSize(), plat::Size(0, 0));
}

}  // namespace
