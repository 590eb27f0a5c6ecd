// The screen stack of the main scene: the hooks a push, a pop and a pop to
// root call and their order, the stack joining and leaving the main layer,
// its one pop-to-root event, the title bar, the record of open screens, the
// back key, the registry's host and the openers' navigator; and what the
// window base holds for a screen.
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/controllers/SimpleControllerDelay.h"
#include "app/controllers/TopLayer.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/ViewsFixture.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Assert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

using Lines = std::vector<std::string>;

// Writes every hook it hears into the journal as "name hook".
template <class Base>
class Recording : public Base {
public:
    // The journal outlives the test: screens the frame loop still holds go
    // when the test kit resets it.
    Recording(std::string name, std::shared_ptr<Lines> journal, std::string title)
        : name_(std::move(name)), journal_(std::move(journal)) {
        // The base class depends on the template parameter, so its methods are found only through
        // this.
        this->setName(name_);
        this->setTitle(std::move(title));
    }
    ~Recording() override { journal_->push_back(name_ + " destroyed"); }
    // Each hook is noted before the base class runs, so hooks set off from within the base's own
    // work appear after it in the journal.
    void loadView() override { note("loadView"), Base::loadView(); }
    void bindWidget() override { note("bindWidget"), Base::bindWidget(); }
    void translateWidget() override { note("translateWidget"), Base::translateWidget(); }
    void viewDidLoad() override { note("viewDidLoad"), Base::viewDidLoad(); }
    void viewDidAppear(bool animated) override {
        // Only viewDidAppear writes its argument down; viewDidDisappear is noted without it.
        note(animated ? "viewDidAppear(true)" : "viewDidAppear(false)");
        Base::viewDidAppear(animated);
    }
    void viewDidDisappear(bool animated) override { note("viewDidDisappear"), Base::viewDidDisappear(animated); }

protected:
    void onEnter() override { note("onEnter"), Base::onEnter(); }
    void onExit() override { note("onExit"), Base::onExit(); }
    void onCleanup() override { note("onCleanup"), Base::onCleanup(); }
    void note(const std::string& hook) { journal_->push_back(name_ + " " + hook); }

private:
    std::string name_;
    std::shared_ptr<Lines> journal_;
};

using Screen = Recording<SimpleControllerBase>;

// Each test starts in a fresh main scene with an empty stack, pushes recording screens and
// compares the journal with the expected order of hooks.
class ScreenStackTest : public ViewsTest {
protected:
    std::shared_ptr<Lines> journal = std::make_shared<Lines>();
    int popToRootEvents = 0;
    // Declared after the counter its listener changes, so it is destroyed first and the listener
    // cannot run on a counter that is gone.
    plat::Subscription hearing;

    ScreenStackTest() {
        // Entered before the listener is added, so events sent during the entry are not counted.
        enter("MainScene");
        hearing = gViewEvent().addEventListener<ViewEvents::NavigationPopToRoot>([this] { ++popToRootEvents; });
    }

    // Valid only while a main scene is up. Once it is left, gNavigationController() is null, and
    // the tests check the pointer itself instead.
    UINavigationController& stack() const { return *gNavigationController(); }
    MainLayer& mainLayer() const { return kit.as<MainLayer>("MainLayer"); }
    std::shared_ptr<Screen> screen(const std::string& name, const std::string& title = "") {
        return std::make_shared<Screen>(name, journal, title);
    }
    // Callers that drop the result leave the stack as the screen's owner; those that keep it can
    // look at the screen after it was covered or popped.
    std::shared_ptr<Screen> pushed(const std::string& name, const std::string& title = "") {
        auto s = screen(name, title);
        stack().pushViewController(s, true);
        return s;
    }
    std::string barTitle() const { return stack().navigationBar()->titleLabel()->getString(); }
    // The hooks heard since the last call.
    Lines heard() { return std::exchange(*journal, {}); }
};

TEST_F(ScreenStackTest, TheEmptyStackWaitsOutsideTheMainLayerAndTheFirstPushAttachesIt) {
    ASSERT_TRUE(gNavigationController());
    EXPECT_EQ(stack().getParent(), nullptr);
    // Although detached, the stack remembers the main layer it has to join on the first push.
    EXPECT_EQ(stack().oldParent(), &mainLayer());
    EXPECT_TRUE(mainLayer().isCityShown());

    pushed("A", "Barracks");
    // The view is loaded in full before it appears, and onEnter comes last. viewDidAppear hears
    // false although pushed passes true to the push.
    EXPECT_EQ(heard(), (Lines{"A loadView", "A bindWidget", "A translateWidget", "A viewDidLoad",
                              "A viewDidAppear(false)", "A onEnter"}));
    EXPECT_EQ(stack().getParent(), &mainLayer());
    EXPECT_EQ(stack().getLocalZOrder(), UINavigationController::kZOrderInMainLayer);
    EXPECT_EQ(stack().topViewController()->getName(), "A");
    EXPECT_EQ(barTitle(), "Barracks");
    EXPECT_EQ(stack().navigationBar()->getLocalZOrder(), UINavigationController::kBarZOrder);
    // As the last child the bar stays above the screen that was pushed.
    EXPECT_EQ(stack().getChildren().back().get(), stack().navigationBar());
    EXPECT_FALSE(mainLayer().isCityShown());
    // A push without a key of its own is recorded as "keys" and its position in the stack, counted
    // from 0.
    EXPECT_EQ(functionCommon::curOpendLayers(), Lines{"keys0"});
    EXPECT_EQ(popToRootEvents, 0);
}

TEST_F(ScreenStackTest, ACoveredScreenIsDetachedKeptAndUncoveredWithoutViewDidAppear) {
    auto a = pushed("A", "Barracks");
    heard();
    pushed("B", "Training");
    const Lines pushB = heard();
    // The covered screen only exits. It hears no cleanup, so its listeners and state last until it
    // is shown again.
    EXPECT_EQ(pushB.front(), "A onExit");
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(barTitle(), "Training");

    // Changed while A is covered, so the bar has to read the title anew when A comes back instead
    // of showing the one it had at the push.
    a->setTitle("Barracks Lv.2");
    stack().popViewControllerAnimated(true);
    // The screen below enters before the popped one leaves. A hears only onEnter, not
    // viewDidAppear.
    EXPECT_EQ(heard(), (Lines{"A onEnter", "B viewDidDisappear", "B onExit", "B onCleanup"}));
    EXPECT_EQ(stack().topViewController(), a.get());
    EXPECT_EQ(a->getParent(), &stack());
    EXPECT_EQ(a->getLocalZOrder(), UINavigationController::kUncoveredZOrder);
    EXPECT_EQ(barTitle(), "Barracks Lv.2");
    // The popped screen is let go of once the frame is done.
    kit.stepFrames(1);
    // Destruction is not among the hooks of the pop itself, as B was still held until the frame
    // ended.
    EXPECT_EQ(heard(), Lines{"B destroyed"});
    EXPECT_EQ(popToRootEvents, 0);
}

TEST_F(ScreenStackTest, AScreenWithoutATitleLeavesNoOldTitleInTheBar) {
    pushed("A", "Barracks");
    pushed("B");
    EXPECT_EQ(barTitle(), "");
    stack().popViewControllerAnimated(true);
    EXPECT_EQ(barTitle(), "Barracks");
}

TEST_F(ScreenStackTest, PoppingTheLastScreenDetachesTheStackSendsTheEventOnceAndShowsTheCity) {
    pushed("A");
    heard();
    stack().popViewControllerAnimated();
    EXPECT_EQ(heard(), (Lines{"A viewDidDisappear", "A onExit", "A onCleanup"}));
    EXPECT_EQ(stack().getParent(), nullptr);
    EXPECT_EQ(popToRootEvents, 1);
    EXPECT_TRUE(mainLayer().isCityShown());
    EXPECT_TRUE(functionCommon::curOpendLayers().empty());
    // An empty stack pops nothing and says nothing.
    stack().popViewControllerAnimated();
    EXPECT_EQ(popToRootEvents, 1);
    EXPECT_TRUE(heard().empty());
}

TEST_F(ScreenStackTest, PopToRootExitsOnlyTheTopScreenAndCleansAllUpFromTheTopDown) {
    pushed("A");
    pushed("B");
    pushed("C");
    heard();
    stack().popToRootViewControllerAnimated(true);
    // A and B were detached when they were covered and have exited already, so only C hears
    // onExit. C's onExit comes ahead of its viewDidDisappear here, the reverse of a single pop.
    EXPECT_EQ(heard(), (Lines{"C onExit", "C viewDidDisappear", "C onCleanup", "B viewDidDisappear", "B onCleanup",
                              "A viewDidDisappear", "A onCleanup"}));
    EXPECT_TRUE(stack().viewControllers().empty());
    EXPECT_EQ(stack().topViewController(), nullptr);
    EXPECT_TRUE(functionCommon::curOpendLayers().empty());
    EXPECT_EQ(stack().getParent(), nullptr);
    EXPECT_EQ(popToRootEvents, 1);
}

TEST_F(ScreenStackTest, APushAsRootEndsTheOpenScreensBeforeTheNewOneLoadsAndSendsTheEventOnce) {
    pushed("A");
    pushed("B");
    heard();
    // The third argument makes the screen the new root: A and B go and C is alone on the stack.
    stack().pushViewController(screen("C", "Alliance"), true, true);
    const Lines hooks = heard();
    // The position where C starts to load divides the journal; both cleanups have to lie before
    // it.
    const auto loaded = std::find(hooks.begin(), hooks.end(), "C loadView");
    ASSERT_NE(loaded, hooks.end());
    const auto cleaned = [&](const char* line) {
        // The search ends at that position, so a cleanup that came later counts as not found.
        return std::find(hooks.begin(), loaded, std::string(line)) != loaded;
    };
    EXPECT_TRUE(cleaned("A onCleanup"));
    EXPECT_TRUE(cleaned("B onCleanup"));
    EXPECT_EQ(popToRootEvents, 1);
    EXPECT_EQ(stack().viewControllers().size(), 1u);
    EXPECT_EQ(stack().getParent(), &mainLayer());
    EXPECT_EQ(barTitle(), "Alliance");
    EXPECT_EQ(stack().topViewController()->parentViewController(), nullptr);
}

TEST_F(ScreenStackTest, TheRecordOfOpenScreensFollowsThePushesAndPops) {
    pushed("A");
    // The last argument is the key under which the screen is recorded in place of a numbered one.
    stack().pushViewController(screen("FirstPay"), false, false, "FirstPayLayer");
    pushed("C");
    // The named screen takes up position 1, so the third push is keys2 and not keys1.
    EXPECT_EQ(functionCommon::curOpendLayers(), (Lines{"keys0", "FirstPayLayer", "keys2"}));
    stack().popViewControllerAnimated();
    EXPECT_TRUE(functionCommon::getLayerIsOpend("FirstPayLayer"));
    stack().popViewControllerAnimated();
    EXPECT_FALSE(functionCommon::getLayerIsOpend("FirstPayLayer"));
    EXPECT_EQ(functionCommon::curOpendLayers(), Lines{"keys0"});
}

TEST_F(ScreenStackTest, PushingNoScreenIsAProgrammingError) {
    // The push throws, and the message also reaches the log.
    EXPECT_THROW(stack().pushViewController(nullptr), plat::AssertionFailure);
    EXPECT_TRUE(log.contains("viewController must not be nil"));
}

struct TitleCase {
    size_t letters;  // at 12.5 points each at size 25
    // The expected scale: 336 divided by the title's width, or 1 when the title fits.
    float scale;
};

class TitleFittingTest : public ScreenStackTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleFittingTest, AWideTitleIsScaledToThreeHundredThirtySixPoints) {
    pushed("A", std::string(GetParam().letters, 'x'));
    auto* label = stack().navigationBar()->titleLabel();
    // The title is fitted by scaling the label; its font size remains 25.
    EXPECT_FLOAT_EQ(label->getFontSize(), 25);
    // The tolerance is tight enough for the 27 letter case, whose 336 / 337.5 is about 0.9956 and
    // must not pass as 1.
    EXPECT_NEAR(label->getScale(), GetParam().scale, 1e-4);
}

// 40 letters are 500 points and give 336 / 500 = 0.672. The widths 337.5 and 325 lie on either
// side of the limit, and the empty title has no width to divide by, yet must come out as 1.
INSTANTIATE_TEST_SUITE_P(Widths, TitleFittingTest,
                         ::testing::Values(TitleCase{40, 0.672f},        // 500 points
                                           TitleCase{27, 336 / 337.5f},  // 337.5: just over
                                           TitleCase{26, 1},             // 325
                                           TitleCase{0, 1}));

TEST_F(ScreenStackTest, TheBarsButtonsPopOneScreenOrAll) {
    pushed("A");
    pushed("B");
    pushed("C");
    // Takes one of the three screens away and plays one sound.
    kit.tap("btn_return");
    EXPECT_EQ(stack().viewControllers().size(), 2u);
    EXPECT_EQ(kit.audio().effects().size(), 1u);
    // The bar's own button: the main header under the stack has one too.
    kit.tapAt(kit.centreOf(*stack().navigationBar()->findDescendantByName("btn_recharge")));
    EXPECT_TRUE(stack().viewControllers().empty());
    EXPECT_EQ(popToRootEvents, 1);
    // The bar's glint plays on its host.
    pushed("D");
    EXPECT_TRUE(kit.find("FxUIxijie"));
}

TEST_F(ScreenStackTest, AnOpenScreenTakesTheTouchesTheMainScreenWouldGet) {
    int mainTaps = 0;
    auto button = plat::ui::Button::create();
    button->setName("main_button");
    button->setContentSize({200, 200});
    button->setPosition(320, 400);
    button->addClickEventListener([&](plat::ui::Widget&) { ++mainTaps; });
    mainLayer().addChild(button, 0);
    // A first tap with no screen open shows that the button works, so the unchanged count later is
    // due to the open screen.
    kit.tap("main_button");
    EXPECT_EQ(mainTaps, 1);
    pushed("A");
    // Taps the same point by position, as the pushed screen now lies over the button.
    kit.tapAt({320, 400});
    EXPECT_EQ(mainTaps, 1);
    stack().popToRootViewControllerAnimated();
    // With the stack empty again the touches reach the main layer once more.
    kit.tap("main_button");
    EXPECT_EQ(mainTaps, 2);
}

TEST_F(ScreenStackTest, TheBackKeyPopsOneScreenPerPressAndNothingOnAnEmptyStack) {
    pushed("A");
    pushed("B");
    pushed("C");
    kit.backKey();
    ASSERT_EQ(stack().viewControllers().size(), 2u);
    EXPECT_EQ(stack().topViewController()->getName(), "B");
    kit.backKey();
    kit.backKey();
    EXPECT_TRUE(stack().viewControllers().empty());
    // The fourth press finds no screen, so the event count stays at the one sent when the last
    // screen went.
    kit.backKey();
    EXPECT_EQ(popToRootEvents, 1);
}

// A screen its opener keeps and pushes again after its pop (the ranking's
// detail) is popped by the back key as the first time.
TEST_F(ScreenStackTest, AScreenPushedAgainAfterItsPopHearsTheBackKey) {
    pushed("A");
    // The test's own pointer keeps the screen alive through its pop, so the same object can be
    // pushed again.
    auto kept = pushed("B");
    kit.backKey();
    ASSERT_EQ(stack().viewControllers().size(), 1u);
    stack().pushViewController(kept, true);
    ASSERT_EQ(stack().topViewController()->getName(), "B");
    // The pop has cleaned the screen up, so the second push must leave it hearing the key again.
    EXPECT_TRUE(kept->hearsBackKey());
    kit.backKey();
    ASSERT_EQ(stack().viewControllers().size(), 1u);
    EXPECT_EQ(stack().topViewController()->getName(), "A");
}

TEST_F(ScreenStackTest, ADelayedScreenBuildsItsHeavierPartOnceASecondAfterItsPush) {
    class Delayed : public SimpleControllerDelay {
    public:
        int built = 0;
        void delayLoadResView() override {
            // Counts the call and then lets the base do its own part, so the screen is still built
            // as usual.
            ++built;
            SimpleControllerDelay::delayLoadResView();
        }
    };
    auto delayed = std::make_shared<Delayed>();
    stack().pushViewController(delayed);
    // The checks fall at 0.9, 1.1 and 6.1 seconds after the push: not yet built, built once, and
    // still only once.
    kit.advance(0.9);
    EXPECT_EQ(delayed->built, 0);
    kit.advance(0.2);
    EXPECT_EQ(delayed->built, 1);
    kit.advance(5);
    EXPECT_EQ(delayed->built, 1);
}

TEST_F(ScreenStackTest, TheStackGoesWithItsSceneAndANewMainSceneMakesANewOne) {
    pushed("A");
    pushed("B");
    heard();
    enter("LoginScene");
    // From here until the next main scene there is no stack, so the fixture's stack() must not be
    // called.
    EXPECT_EQ(gNavigationController(), nullptr);
    const Lines hooks = heard();
    // A was covered and so no longer in the node tree, yet it has to be cleaned up along with B.
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "A onCleanup"), hooks.end());
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "B onCleanup"), hooks.end());
    // Leaving the running scene is leaving the main screen.
    EXPECT_EQ(popToRootEvents, 1);
    EXPECT_TRUE(functionCommon::curOpendLayers().empty());
    enter("MainScene");
    ASSERT_TRUE(gNavigationController());
    EXPECT_TRUE(gNavigationController()->viewControllers().empty());
}

TEST_F(ScreenStackTest, TheMainLayersOpenerRefusesTheClassOnTopAndOtherwiseReplacesTheStack) {
    pushed("A");
    pushed("B");
    // C is an object of the same class as B, the screen on top. The class decides, not the name,
    // so the request is refused and both screens stay.
    EXPECT_FALSE(mainLayer().initNavigationController(screen("C")));
    EXPECT_EQ(stack().viewControllers().size(), 2u);
    // A class of its own, which differs from the one on top, is let through and takes the place of
    // both screens.
    class Other : public SimpleControllerBase {};
    EXPECT_TRUE(mainLayer().initNavigationController(std::make_shared<Other>()));
    EXPECT_EQ(stack().viewControllers().size(), 1u);
}

// A screen registered the way every screen registers, shown through the
// registry's host and the openers' navigator.
class BuildingScreen : public SimpleControllerBase {
public:
    BuildingScreen() { setName("BuildingScreen"); }
};

// Defined at namespace scope, so the screen is registered while the program starts, before any
// test runs.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "StackTestBuildingScreen", ScreenKind::Screen,
    [](const plat::Record&) { return std::make_shared<BuildingScreen>(); }};

TEST_F(ScreenStackTest, TheRegistrysHostPushesScreensWithTheirBuildingAndKeys) {
    // The record's ObjectID and PrivateID arrive as the screen's oid and pid, and keys becomes its
    // entry in the record of open screens.
    ASSERT_TRUE(ScreenRegistry::global().open(VARO_SCREEN("StackTestBuildingScreen"),
                                              {{"ObjectID", 10001}, {"PrivateID", 3}, {"keys", "Farm"}}));
    auto* top = dynamic_cast<BuildingScreen*>(stack().topViewController());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->oid(), 10001);
    EXPECT_EQ(top->pid(), 3);
    EXPECT_EQ(top->screenName(), "StackTestBuildingScreen");
    EXPECT_TRUE(functionCommon::getLayerIsOpend("Farm"));

    pushed("A");
    // With true as the last argument the navigator replaces the stack: the earlier building screen
    // and A go, leaving one.
    navigator().pushViewController(VARO_SCREEN("StackTestBuildingScreen"), plat::Record::object(), true);
    EXPECT_EQ(stack().viewControllers().size(), 1u);
    navigator().popToRootViewController();
    EXPECT_TRUE(stack().viewControllers().empty());
}

// A screen as the recipe writes one: its widgets and listeners in the
// base's members.
class HoldingScreen : public SimpleControllerBase {
public:
    explicit HoldingScreen(std::shared_ptr<int> heard) : SimpleControllerBase("HoldingScreen") {
        // The listener holds its own share of the counter and does not refer to the screen, so the
        // count can be read after the screen has gone.
        listening_ += gViewEvent().addEventListener<ViewEvents::CloseSdkView>([heard] { ++*heard; });
    }
    // Lets the test ask the screen's widget store for a name; a name it lacks is reported under
    // the screen's own name.
    void lookUp(const std::string& name) const { widgets_.get(name); }
};

TEST_F(ScreenStackTest, TheBaseNamesTheScreensWidgetStoreAndHoldsItsListenersUntilItHasGone) {
    auto heard = std::make_shared<int>(0);
    auto holding = std::make_shared<HoldingScreen>(heard);
    // Watches the screen without keeping it alive, so the test can tell when the last owner has
    // let go.
    const std::weak_ptr<HoldingScreen> watched = holding;
    stack().pushViewController(holding, true);
    pushed("Cover");
    viewEvent(ViewEvents::CloseSdkView{});
    EXPECT_EQ(*heard, 1) << "heard while covered";
    holding->lookUp("lab_title");
    // The screen never named its widget store itself; the name in the report was passed on by the
    // base class.
    EXPECT_EQ(kit.takeMissingWidgets(), Lines{"HoldingScreen: no widget \"lab_title\""});

    // The test's own share has to go first, or the screen would live on after the pop and the
    // check below would fail.
    holding.reset();
    stack().popToRootViewControllerAnimated(true);
    // Gives the frame loop time to drop its hold on the popped screens.
    kit.stepFrames(2);
    ASSERT_TRUE(watched.expired()) << "the stack let the popped screen go";
    // Sent again to an event bus that still exists: the count stays at 1 only if the listener
    // ended with the screen.
    viewEvent(ViewEvents::CloseSdkView{});
    EXPECT_EQ(*heard, 1) << "silent once the screen has gone";
}

TEST_F(ScreenStackTest, WithoutAMainSceneAScreenCannotBeShown) {
    enter("LoginScene");
    // The name is registered and the host is asked, but the login scene has no stack, so the host
    // refuses and open returns false.
    EXPECT_FALSE(ScreenRegistry::global().open(VARO_SCREEN("StackTestBuildingScreen")));
    EXPECT_TRUE(log.contains("no screen stack to push \"StackTestBuildingScreen\""));
    // The back key with no stack does nothing.
    kit.backKey();
}

}  // namespace
