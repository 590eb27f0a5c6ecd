// The two window bases: the classic window's geometry by type, its title and
// its fitting, placing content, the outside tap, the close button, the back
// key and the pop-in; the new-style frame's tap-to-close and its loaded
// body; and which window one press of the back key reaches.
#include "app/constant/macros.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/ScreenTipWindow.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowBase.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/kit/window/WindowTitleWidget.h"
#include "app/widgets/WidgetStore.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

// The base as a feature's window uses it.
class PlainWindow : public WindowBase {
public:
    // The window is set up by initWindow after its construction, so tests make one through here
    // and not with the constructor alone.
    static std::shared_ptr<PlainWindow> create(const Param& param) {
        std::shared_ptr<PlainWindow> w(new PlainWindow());
        w->initWindow(param);
        return w;
    }
};

// A new-style window with a body of its own that takes its touches.
class BodyWindow : public WindowNewStyleBase {
public:
    // The body is built in code, so the tests of the frame do not depend on a layout file.
    // initWindow runs first, since the body is added to the frame it sets up.
    static std::shared_ptr<BodyWindow> create() {
        std::shared_ptr<BodyWindow> w(new BodyWindow());
        w->initWindow();
        w->setName("BodyWindow");
        auto body = std::make_shared<plat::ui::Layout>();
        body->setName("panel_body");
        body->setContentSize({400, 300});
        // The body has to take touches itself; otherwise a tap on it would reach the frame's tap
        // area beneath and close the window.
        body->setTouchEnabled(true);
        auto title = plat::ui::Text::create("");
        // The window's setTitle writes to the text of this name, which is how the title test reads
        // it back.
        title->setName("lab_title");
        body->addChild(title);
        w->addToWindowCenter(body);
        return w;
    }
};

// A new-style window whose body is a layout of the game's (the go-to-place
// window's, with its "img_bg" under the input boxes).
class LayoutBodyWindow : public WindowNewStyleBase {
public:
    // The window is returned even when the layout cannot be loaded; body is null then, so callers
    // test it first.
    static std::shared_ptr<LayoutBodyWindow> create(const char* layout) {
        std::shared_ptr<LayoutBodyWindow> w(new LayoutBodyWindow());
        w->initWindow();
        w->setName("LayoutBodyWindow");
        w->body = w->addCentredLayout(layout, w->widgets);
        return w;
    }
    WidgetStore widgets{"LayoutBodyWindow"};
    // Not owned here: the body is a node in the window's tree, so the pointer is good only while
    // the window keeps it.
    plat::Node* body = nullptr;
};

class WindowBaseTest : public ViewsTest {
protected:
    // Opens a window over the running scene. The returned pointer keeps the window alive after it
    // has closed and left the scene, so a test can still ask isClosed().
    std::shared_ptr<PlainWindow> open(WindowBase::Param param = {}, int z = functionCommon::PopupZ::kWindow) {
        auto w = PlainWindow::create(param);
        w->setName("PlainWindow");
        functionCommon::addWidgetToCurWindow(w, z);
        return w;
    }
    // Counts the sound effects played so far in the test. A close by a tap adds one, so a close
    // handled twice would show as one too many.
    size_t clicks() const { return kit.audio().effects().size(); }
};

// One window type with the geometry expected of it. wType is passed on as it stands, so nullopt
// tests the absent type and not an empty name.
struct WindowGeometryCase {
    const char* name;
    std::optional<std::string> wType;
    plat::Size background;
    plat::Vec2 close, title, viewOrigin;
    plat::Size view;
};

// Joins the window fixture to the table below, so each row runs against a fresh kit and scene.
class WindowGeometryTest : public WindowBaseTest, public ::testing::WithParamInterface<WindowGeometryCase> {};

TEST_P(WindowGeometryTest, TheTypePlacesBackgroundCloseButtonTitleAndContentView) {
    const auto& c = GetParam();
    // A title is given because a window opened without one has no title view to measure.
    auto w = open({"Title", c.wType, std::nullopt, false});
    EXPECT_EQ(w->windowBackground()->getContentSize(), c.background);
    EXPECT_EQ(w->closeButton()->getPosition(), c.close);
    EXPECT_EQ(w->titleView()->getPosition(), c.title);
    EXPECT_EQ(w->contentView()->getPosition(), c.viewOrigin);
    EXPECT_EQ(w->contentView()->getContentSize(), c.view);
    const auto size = w->getViewSize();
    EXPECT_EQ(plat::Size(size.width, size.height), c.view);
    // getViewSize gives the middle as well as the size: for a view 536 wide, cx is 268. The panel
    // is centred the same way: a 606 x 560 background leaves (640 - 606) / 2 = 17 and (960 - 560)
    // / 2 = 200.
    EXPECT_FLOAT_EQ(size.cx, c.view.width / 2);
    // The body centres the background on the screen.
    EXPECT_EQ(w->panelWindow()->getPosition(),
              plat::Vec2((640 - c.background.width) / 2, (960 - c.background.height) / 2));
}

// An absent or unknown type falls back to Medium, and Full equals Large. Small and MostSmall share
// Medium's background and view but set the close button 4 points lower and the title 8. Brown's
// title, at y 330, stands above its 325-point background.
INSTANTIATE_TEST_SUITE_P(
    Types, WindowGeometryTest,
    ::testing::Values(
        WindowGeometryCase{"Absent", std::nullopt, {606, 560}, {553, 494}, {303, 539}, {28, 49}, {536, 460}},
        WindowGeometryCase{"Medium", "Medium", {606, 560}, {553, 494}, {303, 539}, {28, 49}, {536, 460}},
        WindowGeometryCase{"Unknown", "Huge", {606, 560}, {553, 494}, {303, 539}, {28, 49}, {536, 460}},
        WindowGeometryCase{"Full", "Full", {606, 730}, {553, 664}, {303, 710}, {28, 79}, {536, 630}},
        WindowGeometryCase{"Large", "Large", {606, 730}, {553, 664}, {303, 710}, {28, 79}, {536, 630}},
        WindowGeometryCase{"Small", "Small", {606, 560}, {553, 490}, {303, 531}, {28, 49}, {536, 460}},
        WindowGeometryCase{"MostSmall", "MostSmall", {606, 560}, {553, 490}, {303, 531}, {28, 49}, {536, 460}},
        WindowGeometryCase{"Brown", "Brown", {500, 325}, {447, 259}, {250, 330}, {28, 49}, {430, 225}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowBaseTest, ABrownWindowSitsInTheWorldMapBoxFrame) {
    auto w = open({"Tile", "Brown", std::nullopt, false});
    // The background's own picture is transparent here, so what is seen of the frame comes from
    // its child nodes.
    EXPECT_EQ(w->windowBackground()->getImage(), "#transparent.png");
    // The box frame's pieces are drawn on the background.
    EXPECT_FALSE(w->windowBackground()->getChildren().empty());
}

TEST_F(WindowBaseTest, TheBodyTakesItsTapsAndTheOutsideTheCloseButtonAndTheBackKeyCloseOnce) {
    auto w = open();
    // The centre of the screen lies on the window's body, which has to swallow the tap: no close
    // and no click sound.
    kit.tapAt({320, 480});
    EXPECT_TRUE(kit.find("PlainWindow"));
    EXPECT_EQ(clicks(), 0u);

    // The background starts at (17, 200), so this point is outside it. The one sound counted below
    // shows that the close ran once.
    kit.tapAt({5, 5});
    EXPECT_FALSE(kit.find("PlainWindow"));
    EXPECT_EQ(clicks(), 1u);

    open();
    // The fixture's click also waits out the button's click delay; a bare tap would be checked
    // before the button has acted.
    click("btn_top_close");
    EXPECT_FALSE(kit.find("PlainWindow"));
    EXPECT_EQ(clicks(), 2u);

    // Held on to, because the window leaves the scene on closing and is still asked about
    // afterwards.
    auto third = open();
    kit.backKey();
    EXPECT_FALSE(kit.find("PlainWindow"));
    EXPECT_TRUE(third->isClosed());
    // Its back listener went with it.
    EXPECT_FALSE(gViewEvent().hearsBackEvent(third.get()));
}

TEST_F(WindowBaseTest, AMovedTouchOutsideIsNoTap) {
    open();
    // The touch starts on the outside area, where a plain tap would close the window, then travels
    // before it is let go. Such a drag must leave the window open.
    kit.press("panel_outside");
    kit.moveTo({20, 20});
    kit.moveTo({40, 20});
    kit.release({40, 20});
    EXPECT_TRUE(kit.find("PlainWindow"));
}

TEST_F(WindowBaseTest, WithTheCloseButtonHiddenTheOutsideTapAndTheBackKeyStillClose) {
    // Hiding the button takes away only that one way to close. The returned pointer is not kept,
    // so from here on the scene holds the window.
    open()->HideCloseBtn();
    EXPECT_FALSE(kit.isShown("btn_top_close"));
    kit.tapAt({5, 5});
    EXPECT_FALSE(kit.find("PlainWindow"));
    open()->HideCloseBtn();
    kit.backKey();
    EXPECT_FALSE(kit.find("PlainWindow"));
}

TEST_F(WindowBaseTest, ASecondTitleChangesOnlyTheText) {
    auto w = open({"Mail", std::nullopt, plat::Color{255, 0, 0}, false});
    // The second colour is ignored: the label keeps the red it was made with and takes only the
    // new text.
    w->setWindowTitle("Reports", plat::Color{0, 255, 0});
    auto* label = w->titleView()->label();
    EXPECT_EQ(label->getString(), "Reports");
    EXPECT_EQ(label->getTextColor(), (plat::Color{255, 0, 0}));
    // An absent title changes nothing; a window without one gets one.
    w->setWindowTitle(std::nullopt);
    EXPECT_EQ(label->getString(), "Reports");
    auto untitled = open();
    EXPECT_EQ(untitled->titleView(), nullptr);
    // With no title view yet, the call makes one, and with no colour given it comes out in the
    // default yellow.
    untitled->setWindowTitle("Later");
    ASSERT_TRUE(untitled->titleView());
    EXPECT_EQ(untitled->titleView()->label()->getTextColor(), macros::COLOR_YELLOW);
}

// A title length and the font size it should end up with. The width of a title is letters x 0.5 x
// font size.
struct TitleFitCase {
    size_t letters;  // 0.5 em each
    float fontSize;
};

class TitleFontTest : public WindowBaseTest, public ::testing::WithParamInterface<TitleFitCase> {};

// The size starts at 30 and drops by 2 while the title is wider than 300. 21 letters take 315 at
// 30 and 294 at 28, so 28 is kept; exactly 300 still fits. 16 is the floor: 90 letters take 720
// there and are left too wide.
TEST_P(TitleFontTest, TheTitleFontShrinksUntilItFitsThreeHundredPoints) {
    auto title = WindowTitleWidget::create(std::string(GetParam().letters, 'w'));
    EXPECT_FLOAT_EQ(title->label()->getSystemFontSize(), GetParam().fontSize);
    // The label's place is the same for every length, so shrinking the font does not shift the
    // title.
    EXPECT_EQ(title->label()->getPosition(), plat::Vec2(281, 38));
}

INSTANTIATE_TEST_SUITE_P(Widths, TitleFontTest,
                         ::testing::Values(TitleFitCase{20, 30},  // 300 at 30: stays
                                           TitleFitCase{21, 28},  // 294 at 28
                                           TitleFitCase{30, 20},  // 300 at 20
                                           TitleFitCase{33, 18},  // 297 at 18
                                           TitleFitCase{34, 16},  // 306 at 18: 16 without a test
                                           TitleFitCase{90, 16}));

TEST_F(WindowBaseTest, ContentIsPlacedInTheContentView) {
    auto w = open();
    auto node = [](float width, float height) {
        auto n = plat::Node::create();
        n->setContentSize({width, height});
        return n;
    };
    auto centred = node(200, 100);
    // The content view is 536 x 460, so a 200 x 100 node is centred at (536 - 200) / 2 = 168 and
    // (460 - 100) / 2 = 180. The two numbers are the z order and the tag, in that order.
    w->addToWindowCenter(centred, 3, 7);
    EXPECT_EQ(centred->getParent(), w->contentView());
    EXPECT_EQ(centred->getPosition(), plat::Vec2(168, 180));
    EXPECT_EQ(centred->getTag(), 7);
    EXPECT_EQ(centred->getLocalZOrder(), 3);
    auto top = node(200, 100);
    w->addToWindowTop(top);
    // Flush with the upper edge: 460 - 100 = 360. The bottom placement below is not its mirror
    // image, as it keeps 20 points free.
    EXPECT_EQ(top->getPosition(), plat::Vec2(168, 360));
    auto bottom = node(200, 100);
    w->addToWindowBottom(bottom);
    EXPECT_EQ(bottom->getPosition(), plat::Vec2(168, 20));
    auto scroll = plat::ui::ScrollView::create({400, 300});
    w->addScrollViewToWindow(scroll);
    // Unlike the other content, a scroll view goes on the background and not in the content view,
    // so its x is centred on 606: (606 - 400) / 2 = 103.
    EXPECT_EQ(scroll->getParent(), w->windowBackground());
    EXPECT_EQ(scroll->getPosition(), plat::Vec2(103, 70));
    // Null content has to be passed over without a crash; there is nothing else to check.
    w->addToWindow(nullptr);

    // A size with one side missing is ignored as a whole, so the width stays 536 and does not
    // become 300.
    w->setViewSize(300, std::nullopt);
    EXPECT_EQ(w->getViewSize().width, 536);
    w->setViewSize(300, 200);
    EXPECT_EQ(w->contentView()->getContentSize(), plat::Size(300, 200));
    // A position, by contrast, is taken side by side: the absent x keeps its 17 and only y
    // changes.
    w->setWindowPos(std::nullopt, 50);
    EXPECT_EQ(w->panelWindow()->getPosition(), plat::Vec2(17, 50));
}

TEST_F(WindowBaseTest, BothWindowsPopInWhenTheyEnterTheScene) {
    auto classic = open();
    // The pop-in has not moved yet, as no frame has run. It reaches its peak scale after 0.1 s and
    // is back at 1 after 0.2 s, which is why the clock goes in two steps.
    EXPECT_FLOAT_EQ(classic->getScale(), 1);
    kit.advance(0.1);
    EXPECT_NEAR(classic->getScale(), WindowBase::kPopInScale, 1e-3);
    kit.advance(0.1);
    EXPECT_NEAR(classic->getScale(), 1, 1e-3);

    auto fresh = BodyWindow::create();
    functionCommon::addWidgetToCurWindow(fresh, 99);
    kit.advance(0.1);
    EXPECT_NEAR(fresh->getScale(), WindowNewStyleBase::kPopInScale, 1e-3);
    kit.advance(0.1);
    EXPECT_NEAR(fresh->getScale(), 1, 1e-3);
}

TEST_F(WindowBaseTest, TheNewStyleWindowClosesOnATapOutsideItsBodyAndOnTheBackKey) {
    auto w = BodyWindow::create();
    functionCommon::addWidgetToCurWindow(w, 99);
    w->setTitle("Temple");
    EXPECT_EQ(kit.text("lab_title"), "Temple");
    // The body takes this tap, so the frame's tap-to-close must not see it.
    kit.tap("panel_body");
    EXPECT_TRUE(kit.find("BodyWindow"));
    // The 400 x 300 body in the middle of the screen reaches up to about y 630, so a tap at y 900
    // is well outside it.
    kit.tapAt({5, 900});
    EXPECT_FALSE(kit.find("BodyWindow"));
    EXPECT_EQ(clicks(), 1u);

    functionCommon::addWidgetToCurWindow(BodyWindow::create(), 99);
    kit.backKey();
    EXPECT_FALSE(kit.find("BodyWindow"));
}

TEST_F(WindowBaseTest, ALoadedBodyTakesTapsOnItsBackgroundOnlyAndAMissingOneAddsNothing) {
    auto w = LayoutBodyWindow::create("sjdt_tan_chu_kuang1.json");
    ASSERT_TRUE(w->body);
    functionCommon::addWidgetToCurWindow(w, 99);
    EXPECT_FLOAT_EQ(w->body->getPositionX(), w->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(w->body->getPositionY(), w->getContentSize().height / 2);
    // The layout's background picture has to stop the tap just as the hand-built body does;
    // otherwise a tap between the input boxes would close the window.
    kit.tap("img_bg");
    EXPECT_TRUE(kit.find("LayoutBodyWindow")) << "a tap on the body's background";
    kit.tapAt({5, 5});
    EXPECT_FALSE(kit.find("LayoutBodyWindow")) << "a tap outside the body";

    // Emptied first, so the line found below can come only from the layout that failed to load.
    log.clear();
    auto none = LayoutBodyWindow::create("no_such_layout.json");
    EXPECT_FALSE(none->body);
    // The frame's own tap area alone.
    EXPECT_EQ(none->getChildrenCount(), 1u);
    EXPECT_TRUE(log.contains("no_such_layout.json"));
}

// Two screens lie under three windows. The z order decides first and age second: the presses close
// the tip, then the newer window, then the older one. Only the fourth press, with no window left,
// takes a screen off the stack.
TEST_F(WindowBaseTest, OnePressOfTheBackKeyReachesTheTopmostWindowOnlyThenTheTopScreen) {
    enter("MainScene");
    auto stack = gNavigationController();
    stack->pushViewController(std::make_shared<SimpleControllerBase>());
    stack->pushViewController(std::make_shared<SimpleControllerBase>());
    auto lower = open({}, functionCommon::PopupZ::kWindow);
    auto upper = open({}, functionCommon::PopupZ::kTip);
    auto newer = open({}, functionCommon::PopupZ::kWindow);  // newer, but beneath the tip

    kit.backKey();
    EXPECT_TRUE(upper->isClosed());
    EXPECT_FALSE(newer->isClosed());
    EXPECT_FALSE(lower->isClosed());
    kit.backKey();
    EXPECT_TRUE(newer->isClosed());
    EXPECT_FALSE(lower->isClosed());
    kit.backKey();
    EXPECT_TRUE(lower->isClosed());
    // Three presses have gone to windows and neither screen has noticed.
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    kit.backKey();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    // A hidden window is passed over.
    auto hidden = open();
    // Still open and in the scene, but not seen, so it must not use up the press: the last screen
    // goes instead.
    hidden->setVisible(false);
    kit.backKey();
    EXPECT_FALSE(hidden->isClosed());
    EXPECT_TRUE(stack->viewControllers().empty());
}

TEST_F(WindowBaseTest, AnEventBackWithoutAViewReachesEveryWindow) {
    auto first = open();
    auto second = open();
    // The event names no view, so it is meant for all listeners. The back key differs in that each
    // press reaches one window.
    viewEvent(varo::ViewEvents::Back{});
    EXPECT_TRUE(first->isClosed());
    EXPECT_TRUE(second->isClosed());
}

// The layers over the running scene, each at its own z order: windows, the
// error tips, the loading screen, the waiting indicator, the clouds and the
// disconnect tip above them; drawn and touched in that order.
TEST_F(WindowBaseTest, TheOverlaysStandOnTheZLadder) {
    open();
    SimpleTipParam tip;
    tip.content = "Not enough gold";
    // The same kind of tip is shown again below at a higher z. The two must stand side by side,
    // which is why SimpleTipWindow appears twice in the expected list.
    ErrHandle::tipWindow()->showSimpleTip(tip, ErrHandle::kTipZOrder);
    LoadingIndicatorLayer::show();
    WaitingView::startWaiting();
    CloudLayer::show();
    tip.content = "Connection lost";
    ErrHandle::tipWindow()->showSimpleTip(tip, functionCommon::PopupZ::kDisconnectTip);
    kit.stepFrames(1);

    std::vector<std::pair<std::string, int>> ladder;
    // Children beneath the window level belong to the scene itself and are left out.
    for (const auto& child : running()->getChildren())
        if (child->getLocalZOrder() >= functionCommon::PopupZ::kWindow)
            ladder.emplace_back(child->getName(), child->getLocalZOrder());
    // Sorted by z alone; the stable sort keeps layers of equal z in the order in which the scene
    // holds them.
    std::stable_sort(ladder.begin(), ladder.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const std::vector<std::pair<std::string, int>> expected = {
        {"PlainWindow", 99},  {"SimpleTipWindow", 150}, {"LoadingIndicatorLayer", 255},
        {"WaitingView", 999}, {"CloudLayer", 2048},     {"SimpleTipWindow", 2049}};
    EXPECT_EQ(ladder, expected);
    // These layers are shown through static calls, so the test takes them down itself before the
    // fixture goes.
    CloudLayer::hide();
    LoadingIndicatorLayer::stop();
    WaitingView::stopWaiting();
}

}  // namespace
