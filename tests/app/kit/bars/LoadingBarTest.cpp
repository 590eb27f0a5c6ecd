// The progress bars on the manual clock: percent limits, the light riding on
// the fill (animated or particles), sizes, the update timer and its end with
// the bar, a countdown driven by its listener, and the tips of the gift bar.
#include <cmath>
#include <memory>
#include <vector>

#include "app/kit/CommonViewsFixture.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/bars/LoadingBarResCollect.h"
#include "app/kit/bars/LoadingBarVip.h"
#include "app/kit/bars/LoadingBarWithTip.h"
#include "app/support/ReadingMirror.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// A time-queue bar selects the particle light before it is built.
class ParticleBar : public LoadingBarBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<ParticleBar> create() {
        return plat::makeNode<ParticleBar>(plat::beforeInit([](ParticleBar& n) { n.notBlueLightEffect_ = true; }),
                                           LoadingBarParam{"x", std::nullopt});
    }
    // A subclass whose own cleanup forgets the base's: the timer stops anyway.
    bool cleaned = false;

protected:
    void cleanupBar() override { cleaned = true; }
};

class LoadingBarTest : public CommonViewsTest {
protected:
    template <class Bar>
    std::shared_ptr<Bar> show(std::shared_ptr<Bar> bar) {
        bar->setPosition(120, 400);
        kit.show(bar);
        return bar;
    }
    // The end of the fill in panel_progressbar for a percent.
    static float fillEnd(const LoadingBarBase& bar, double percent) {
        const auto* p = bar.progressbar();
        return p->getPositionX() - p->getContentSize().width / 2 + p->getContentSize().width * float(percent) / 100;
    }
};

TEST_F(LoadingBarTest, ABarWithoutParametersShowsNoTextAtZeroAndTheLayoutsSize) {
    auto bar = show(LoadingBarBase::create());
    EXPECT_EQ(bar->label()->getString(), "");
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_EQ(bar->getContentSize(), bar->widget("panel")->getContentSize());
    EXPECT_FALSE(bar->lightImage()->isVisible());
    ASSERT_TRUE(bar->lightEffect());
    EXPECT_EQ(bar->lightEffect()->getAnchorPoint(), plat::Vec2(1, 0.5f));
    auto named = show(LoadingBarBase::create(LoadingBarParam{"12/40", std::nullopt}));
    EXPECT_EQ(named->label()->getString(), "12/40");
}

TEST_F(LoadingBarTest, PercentsTakeTheirAbsoluteValueAtMostAHundredAndNothingKeepsTheBar) {
    auto bar = show(LoadingBarBase::create());
    struct Case {
        std::optional<double> given;
        double shown;
    };
    const Case cases[] = {{40, 40}, {-30, 30}, {250, 100}, {-250, 100}, {std::nullopt, 100}, {0, 0}, {std::nullopt, 0}};
    for (const auto& c : cases) {
        bar->setLBPercent(c.given);
        EXPECT_DOUBLE_EQ(bar->percent(), c.shown) << (c.given ? *c.given : -1);
    }
    bar->refreshView(55, "55%");
    EXPECT_DOUBLE_EQ(bar->percent(), 55);
    EXPECT_EQ(bar->label()->getString(), "55%");
    bar->setLBText(std::nullopt);
    EXPECT_EQ(bar->label()->getString(), "");
}

TEST_F(LoadingBarTest, TheLightRidesOnTheFillAndIsNarrowedWhileTheFillIsShorter) {
    auto bar = show(LoadingBarBase::create());
    const float light = bar->lightWidth();
    ASSERT_GT(light, 0);
    for (double per : {0.0, 2.0, 5.0, 10.0, 50.0, 100.0}) {
        bar->setLBPercent(per);
        const float x = fillEnd(*bar, per);
        EXPECT_NEAR(bar->lightImage()->getPositionX(), x, 1e-3) << per;
        EXPECT_NEAR(bar->lightImage()->getScaleX(), x < light ? x / light : 1.0f, 1e-4) << per;
        // The animated light, anchored at its right, reaches 45 past the end.
        EXPECT_NEAR(bar->lightEffect()->getPositionX(), x + 45, 1e-3) << per;
    }
}

// Filling from the right (the Arabic reading) the head is the fill's left
// end: the light reaches from it into the fill, the animated one turned over.
TEST_F(LoadingBarTest, ABarFillingFromTheRightCarriesItsLightAtTheFillsLeftEnd) {
    auto bar = show(LoadingBarBase::create());
    bar->progressbar()->setDirection(plat::ui::LoadingBar::Direction::Right);
    const float light = bar->lightWidth();
    const float width = bar->progressbar()->getContentSize().width;
    const float right = fillEnd(*bar, 100);
    const float panel = bar->lightImage()->getParent()->getContentSize().width;
    for (double per : {0.0, 2.0, 50.0, 100.0}) {
        bar->setLBPercent(per);
        const float x = right - width * float(per) / 100;
        EXPECT_NEAR(bar->lightImage()->getPositionX(), x, 1e-3) << per;
        EXPECT_EQ(bar->lightImage()->getAnchorPoint().x, 0.f) << per;
        EXPECT_NEAR(bar->lightImage()->getScaleX(), panel - x < light ? (panel - x) / light : 1.0f, 1e-4) << per;
        EXPECT_NEAR(bar->lightEffect()->getPositionX(), x - 45, 1e-3) << per;
        EXPECT_EQ(bar->lightEffect()->getAnchorPoint(), plat::Vec2(0, 0.5f)) << per;
        EXPECT_TRUE(dynamic_cast<plat::Sprite*>(bar->lightEffect())->isFlippedX()) << per;
    }
}

// The light runs along the fill under the countdown: the text stands over
// it, and the light lets the fill show through, in each kind of bar ("00:?:58"
// where the light lay over the digits).
TEST_F(LoadingBarTest, TheCountdownStandsOverTheLightWhereverTheLightIs) {
    const std::vector<std::shared_ptr<LoadingBarBase>> bars = {
        show(LoadingBarBase::create()), show(ParticleBar::create()), show(LoadingBarResCollect::create())};
    for (const auto& bar : bars) {
        ASSERT_TRUE(bar->label() && bar->lightEffect());
        ASSERT_EQ(bar->label()->getParent(), bar->lightEffect()->getParent()) << "in the bar's own panel";
        EXPECT_GT(bar->label()->getLocalZOrder(), bar->lightEffect()->getLocalZOrder());
        if (bar->lightTail()) {
            EXPECT_GT(bar->label()->getLocalZOrder(), bar->lightTail()->getLocalZOrder());
        }
    }
    EXPECT_LT(bars.front()->lightEffect()->getOpacity(), 255) << "the animated light is see-through";
    EXPECT_LT(bars.back()->lightEffect()->getOpacity(), 255);
}

TEST_F(LoadingBarTest, TheParticleLightPutsItsHeadAndTailOnTheEndOfTheFill) {
    auto bar = show(ParticleBar::create());
    auto* head = dynamic_cast<plat::ParticleSystem*>(bar->lightEffect());
    auto* tail = dynamic_cast<plat::ParticleSystem*>(bar->lightTail());
    ASSERT_TRUE(head && tail);
    EXPECT_EQ(head->getFile(), "bar_green_head.plist");
    EXPECT_EQ(head->getLocalZOrder(), 10);
    EXPECT_EQ(tail->getLocalZOrder(), 9);
    EXPECT_EQ(bar->lightImage()->getImage(), "progress_light.png");
    bar->setLBPercent(60);
    EXPECT_NEAR(head->getPositionX(), fillEnd(*bar, 60), 1e-3);
    EXPECT_NEAR(tail->getPositionX(), fillEnd(*bar, 60), 1e-3);
    // A second light is not added; a reset takes the new record.
    bar->addLightEffect(LoadingBarDefine::BAR_ORANGE_EFFECT);
    EXPECT_EQ(bar->lightEffect(), head);
    bar->resetLightEffect(LoadingBarDefine::BAR_PURPLE_EFFECT);
    EXPECT_EQ(dynamic_cast<plat::ParticleSystem*>(bar->lightEffect())->getFile(), "bar_purple_head.plist");
    EXPECT_EQ(bar->lightImage()->getImage(), "progress_light_purple.png");
    bar->removeLightEffect();
    EXPECT_FALSE(bar->lightEffect());
    EXPECT_FALSE(bar->lightTail());
}

TEST_F(LoadingBarTest, ARequestedSizeStretchesTheBarButNotItsText) {
    auto bar = show(LoadingBarBase::create(LoadingBarParam{"7/9", plat::Size{200, 18}}));
    EXPECT_EQ(bar->getContentSize(), plat::Size(200, 18));
    const plat::Size own = bar->progressPanel()->getContentSize();
    EXPECT_FLOAT_EQ(bar->progressPanel()->getScaleX(), 200 / own.width);
    EXPECT_FLOAT_EQ(bar->progressPanel()->getScaleY(), 18 / own.height);
    EXPECT_EQ(bar->label()->getParent(), bar.get());
    EXPECT_EQ(bar->label()->getPosition(), plat::Vec2(100, 9));
    EXPECT_EQ(bar->label()->getString(), "7/9");
}

TEST_F(LoadingBarTest, TheTimerHandsThePercentToTheListenerOncePerPeriod) {
    auto bar = show(LoadingBarBase::create());
    std::vector<double> ticks;
    bar->timeQueueUpdate();  // no listener: nothing
    bar->addLBUpdateEventListener({});
    bar->addLBUpdateEventListener([&](double per) { ticks.push_back(per); });
    bar->setScheduleTime(2);  // off: only stored
    EXPECT_FALSE(bar->isTimerRunning());
    kit.advance(5);
    EXPECT_TRUE(ticks.empty());
    bar->setLBPercent(20);
    bar->startTimer();
    kit.advance(4.01);
    EXPECT_EQ(ticks, (std::vector<double>{20, 20}));
    // While it runs a new period takes effect at once.
    bar->setScheduleTime(0.5);
    kit.advance(1.01);
    EXPECT_EQ(ticks.size(), 4u);
    // A second start never runs two timers.
    bar->startTimer();
    bar->startTimer();
    kit.advance(1.01);
    EXPECT_EQ(ticks.size(), 6u);
    bar->stopTimer();
    kit.advance(3);
    EXPECT_EQ(ticks.size(), 6u);
}

TEST_F(LoadingBarTest, ACountdownBarShowsTheFilledShareAndTheRemainingTime) {
    // An owner's countdown of a queue of 100 s with 90 s left.
    auto bar = show(LoadingBarBase::create());
    const double interval = 100;
    double remaining = 90;
    auto refresh = [&] {
        bar->setLBPercent(std::floor((interval - remaining) / interval * 100));
        bar->setLBText(functionCommon::getTimeStringBySeconds(remaining));
    };
    refresh();
    bar->addLBUpdateEventListener([&](double) {
        remaining = std::max(0.0, remaining - 1);
        refresh();
        if (remaining <= 0) bar->stopTimer();
    });
    bar->startTimer();
    struct Point {
        double at;
        double percent;
        const char* text;
    };
    const Point points[] = {{0, 10, "00:01:30"},  {1.01, 11, "00:01:29"}, {30, 40, "00:01:00"},
                            {89, 99, "00:00:01"}, {90, 100, "00:00:00"},  {95, 100, "00:00:00"}};
    double now = 0;
    for (const auto& p : points) {
        kit.advance(p.at - now);
        now = p.at;
        EXPECT_DOUBLE_EQ(bar->percent(), p.percent) << p.at;
        EXPECT_EQ(bar->label()->getString(), p.text) << p.at;
    }
    EXPECT_FALSE(bar->isTimerRunning());
}

TEST_F(LoadingBarTest, TheTimerEndsWithTheBarsCleanupEvenWhenASubclassHasItsOwn) {
    int ticks = 0;
    auto bar = show(ParticleBar::create());
    bar->addLBUpdateEventListener([&](double) { ++ticks; });
    bar->startTimer();
    kit.advance(1.01);
    EXPECT_EQ(ticks, 1);
    bar->removeFromParent();
    EXPECT_TRUE(bar->cleaned);
    EXPECT_FALSE(bar->isTimerRunning());
    kit.advance(5);
    EXPECT_EQ(ticks, 1);
    // Off screen without cleanup the global timer keeps firing.
    auto kept = show(LoadingBarBase::create());
    kept->addLBUpdateEventListener([&](double) { ++ticks; });
    kept->startTimer();
    kept->removeFromParent(false);
    kit.advance(2.01);
    EXPECT_EQ(ticks, 3);
}

TEST_F(LoadingBarTest, TheCommonBarTakesTheCallersLayoutAndSwitchesItsLight) {
    auto plain = LoadingBarCommon::create();
    EXPECT_EQ(plain->ccsFile(), "laodingbar_common_2.json");
    auto exp = show(LoadingBarCommon::create("loadingbar_hero_exp.json"));
    EXPECT_EQ(exp->ccsFile(), "loadingbar_hero_exp.json");
    EXPECT_EQ(exp->getContentSize(), exp->widget("panel")->getContentSize());
    exp->setEffetLightPosition(false);
    EXPECT_FALSE(exp->lightEffect()->isVisible());
    exp->lightEffect()->setScale(0.3f);
    exp->setEffetLightPosition(true);
    EXPECT_TRUE(exp->lightEffect()->isVisible());
    EXPECT_FLOAT_EQ(exp->lightEffect()->getScale(), 1);
    exp->removeLightEffect();
    exp->setEffetLightPosition(true);  // no light: nothing
}

TEST_F(LoadingBarTest, TheVipBarHasNoLightAndTheGatheringBarItsOwn) {
    auto vip = show(LoadingBarVip::create());
    EXPECT_FALSE(vip->lightEffect());
    auto res = show(LoadingBarResCollect::create());
    ASSERT_TRUE(res->lightEffect());
    EXPECT_EQ(res->lightEffect()->getLocalZOrder(), 10);
    EXPECT_FALSE(res->lightImage()->isVisible());
    res->setLBPercent(50);
    EXPECT_NEAR(res->lightEffect()->getPositionX(), fillEnd(*res, 50) + 40, 1e-3);
    res->setRemainTime(3725);
    EXPECT_EQ(res->remainTimeLabel()->getString(), "01:02:05");
    res->setResImage("#icon_res_wood.png");
    EXPECT_EQ(res->resImage()->getImage(), "#icon_res_wood.png");
    res->setResImageVisible(false);
    EXPECT_FALSE(res->resImage()->isVisible());
    EXPECT_FLOAT_EQ(res->remainTimeLabel()->getPositionX(), res->getContentSize().width - 9);
}

// The gathering bar of the tile pop-up, the army list and the hero location
// reads from the right in Arabic: the resource's icon at the right, the fill
// from the right with its light at the fill's moving (left) end, the time
// left at the left end.
TEST_F(LoadingBarTest, TheGatheringBarReadsFromTheRightInArabic) {
    const auto shown = [&] {
        auto bar = LoadingBarResCollect::create();
        bar->setLBSize(plat::Size{400, 36});
        bar->refreshView(30, "300/1000");
        bar->setRemainTime(3725);
        return show(bar);
    };
    testutil::expectTurnedOverInArabic(
        shown, {"img_progressbar_bk", "progressbar", "img_res", "lab_countdown", "lab_remain_time"});
    varo::functionCommon::setGameLanguage(varo::LanguageType::ARABIC);
    varo::functionCommon::setMultiLanguagePostfix();
    auto bar = shown();
    const auto* fill = bar->progressbar();
    const float left = fill->getPositionX() + fill->getContentSize().width * (0.5f - 0.3f);
    EXPECT_NEAR(bar->lightEffect()->getPositionX(), left - 40, 1e-3) << "the light reaches past the fill's left end";
    EXPECT_TRUE(dynamic_cast<plat::Sprite*>(bar->lightEffect())->isFlippedX());
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

// The gift level bar reads from the right in Arabic as the gathering bar:
// the fill from the right, the level line from the right end, the count at
// the left.
TEST_F(LoadingBarTest, TheGiftBarReadsFromTheRightInArabic) {
    const auto shown = [&] {
        LoadingBarTipParam p;
        p.text = "300/1000";
        p.size = plat::Size{400, 36};
        p.tip = "Level 3";
        auto bar = LoadingBarWithTip::create(p);
        bar->setLBPercent(30);
        return show(bar);
    };
    testutil::expectTurnedOverInArabic(shown, {"img_progressbar_bk", "progressbar", "lab_tip", "lab_countdown"});
}

TEST_F(LoadingBarTest, TheGiftBarsTipsComeInTurnEveryFourSeconds) {
    LoadingBarTipParam p;
    p.text = "300/1000";
    p.size = plat::Size{400, 36};
    p.tips = std::vector<std::string>{"Level 3", "Gifts: 12", "A very long tip that does not fit the bar at all"};
    auto bar = show(LoadingBarWithTip::create(p));
    auto* tip = bar->tipLabel();
    EXPECT_EQ(tip->getString(), "Level 3");
    EXPECT_TRUE(tip->label().hasOutline());
    EXPECT_EQ(bar->label()->getAnchorPoint(), plat::Vec2(1, 0.5f));
    EXPECT_EQ(bar->label()->getPosition(), plat::Vec2(385, 18));
    bar->runTipAction();
    kit.stepFrames(1);
    std::vector<std::string> seen{tip->getString()};
    for (int i = 0; i < 3; ++i) {
        kit.advance(4);
        seen.push_back(tip->getString());
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "Level 3");
    EXPECT_EQ(seen[1], "Gifts: 12");
    EXPECT_NE(seen[2].find(" ..."), std::string::npos);
    EXPECT_EQ(seen[3], "Level 3");
    // Faded in two seconds into each tip.
    kit.advance(2);
    EXPECT_GT(tip->getOpacity(), 240);
    bar->removeFromParent();
    EXPECT_EQ(tip->getNumberOfRunningActions(), 0u);
}

TEST_F(LoadingBarTest, AGiftBarWithOneTipNeverTurns) {
    LoadingBarTipParam p;
    p.tip = "Level 1";
    auto bar = show(LoadingBarWithTip::create(p));
    bar->runTipAction();
    kit.advance(13);
    EXPECT_EQ(bar->tipLabel()->getString(), "Level 1");
    bar->setTipText(std::nullopt);
    EXPECT_EQ(bar->tipLabel()->getString(), "Level 1");
    bar->setTipText("Level 2");
    EXPECT_EQ(bar->tipLabel()->getString(), "Level 2");
    // An empty list shows nothing.
    p.tips = std::vector<std::string>{};
    EXPECT_EQ(LoadingBarWithTip::create(p)->tipLabel()->getString(), "");
}

}  // namespace
