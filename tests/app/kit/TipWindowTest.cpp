/*
 * Raises tips through ErrHandle and the screen's tip window, then taps, clicks or sends the back
 * key and looks at what remains on the screen. Open tips are kept in openTips() with the newest
 * last, and that list and the running scene must agree once a tip closes. Callbacks leave a word
 * in a list of the fixture, which shows which ones ran and how often. The last tests change the
 * scene while a tip is up: an open tip goes along to the new scene, while one whose button was
 * pressed closes.
 */
#include "app/kit/ViewsFixture.h"
#include "app/kit/window/ScreenTipWindow.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "platform/ui/Button.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class TipWindowTest : public ViewsTest {
protected:
    // One word for each callback that ran, in order. Comparing the whole list catches a callback
    // that ran twice as well as one that did not run.
    std::vector<std::string> calls;

    // Leaves the button's label, closeWithOk and hideCloseBtn at their defaults; a test sets those
    // it needs on the returned copy. The callback writes to this fixture, so it may only run while
    // the test does.
    SimpleTipParam tip(std::string content) {
        SimpleTipParam p;
        p.title = "Notice";
        p.content = std::move(content);
        p.callback = [this] { calls.push_back("ok"); };
        return p;
    }
    // The newest open tip, or null when none is open. The shared pointer keeps the window alive
    // for the checks even if it closes meanwhile.
    std::shared_ptr<WindowBase> lastTip() const {
        auto open = screenTipWindow().openTips();
        return open.empty() ? nullptr : open.back();
    }
    // A point on the screen outside the window's body.
    static plat::Vec2 outside() { return {5, 5}; }
};

TEST_F(TipWindowTest, ASimpleTipShowsItsTextsAndTheLookedUpButtonLabelAtItsZOrder) {
    ErrHandle::tipWindow()->showSimpleTip(tip("The castle burns"), 2049);
    kit.stepFrames(1);
    auto window = lastTip();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getParent(), running());
    EXPECT_EQ(window->getLocalZOrder(), 2049);
    EXPECT_EQ(kit.text("lab_title"), "Notice");
    EXPECT_EQ(kit.text("lab_tip"), "The castle burns");
    EXPECT_EQ(text("btn_sure"), "OK");
    EXPECT_TRUE(kit.isShown("btn_top_close"));
    // The outside-tap area is the window's first child, by its tag.
    ASSERT_FALSE(window->getChildren().empty());
    EXPECT_EQ(window->getChildren().front()->getTag(), WindowBase::kOutsideTapTag);
}

// Only the button's text is given, so the title and the content have to come from the defaults.
// CloseWin must take the tip both off the scene and out of openTips().
TEST_F(TipWindowTest, TheErrorPathShowsTheDefaultTextsAtTheErrorTipZOrder) {
    ErrHandle::PopupParam param;
    param.btnTitle = "Go";
    ErrHandle::PopupTip(param);
    auto window = lastTip();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getLocalZOrder(), ErrHandle::kTipZOrder);
    EXPECT_EQ(kit.text("lab_title"), "Notice");
    EXPECT_EQ(kit.text("lab_tip"), "Something happened");
    EXPECT_EQ(text("btn_sure"), "Go");
    ErrHandle::CloseWin();
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
    EXPECT_TRUE(screenTipWindow().openTips().empty());
}

TEST_F(TipWindowTest, TheButtonRunsTheCallbackWhileTheWindowIsOpenThenClosesIt) {
    auto p = tip("x");
    bool openDuringCallback = false;
    p.callback = [&] {
        calls.push_back("ok");
        // Looked up from inside the callback, since afterwards the window is gone in any case.
        // This pins the order: callback first, closing second.
        openDuringCallback = kit.find("SimpleTipWindow") != nullptr;
    };
    ErrHandle::tipWindow()->showSimpleTip(p, 150);
    click("btn_sure");
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(openDuringCallback);
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
}

// Outside tap, close button, back key and a tap on the body, with and
// without setCloseWithOkCallBack.
struct CloseCase {
    const char* name;
    bool closeWithOk;
    const char* action;  // "outside", "close", "back", "body"
    bool callbackRuns;
    bool closes;
};

class TipCloseTest : public TipWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TipCloseTest, ClosesAsTheWindowSays) {
    const auto& c = GetParam();
    auto p = tip("x");
    p.closeWithOk = c.closeWithOk;
    ErrHandle::tipWindow()->showSimpleTip(p, 150);
    const std::string action = c.action;
    if (action == "outside") kit.tapAt(outside());
    if (action == "close") click("btn_top_close");
    if (action == "back") viewEvent(varo::ViewEvents::Back{});
    // A point on the window's body. The tap must stop there and not reach the outside area
    // beneath, which with closeWithOk would run the callback.
    if (action == "body") kit.tapAt({100, 300});
    EXPECT_EQ(calls.size(), c.callbackRuns ? 1u : 0u);
    EXPECT_EQ(kit.find("SimpleTipWindow") == nullptr, c.closes);
    // A closed window heard nothing more: a second back key changes nothing.
    viewEvent(varo::ViewEvents::Back{});
    // In the body case the window was still open, so this was its first back key. That key skips
    // the callback, so the count stays 0.
    EXPECT_EQ(calls.size(), c.callbackRuns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Taps, TipCloseTest,
                         ::testing::Values(CloseCase{"OutsideCloses", false, "outside", false, true},
                                           CloseCase{"OutsideActsAsTheButton", true, "outside", true, true},
                                           CloseCase{"CloseButtonSkipsTheCallback", true, "close", false, true},
                                           CloseCase{"BackKeySkipsTheCallback", true, "back", false, true},
                                           CloseCase{"TheBodyTakesTheTap", true, "body", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the close button hidden, the outside tap acts as the sure button. The second tap finds the
// window already closed, so the callback has run once and not twice.
TEST_F(TipWindowTest, TheDisconnectionTipHidesItsCloseButtonAndItsOutsideTapReconnects) {
    auto p = tip("Connection lost");
    p.hideCloseBtn = true;
    p.closeWithOk = true;
    ErrHandle::tipWindow()->showSimpleTip(p, 2049);
    EXPECT_FALSE(kit.isShown("btn_top_close"));
    kit.tapAt(outside());
    kit.tapAt(outside());
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
}

// Each round opens a new window and presses the other button. Exactly one word in calls shows that
// the callback of the button not pressed stayed silent.
TEST_F(TipWindowTest, ASureTipRunsOnlyThePressedButtonsCallbackOnce) {
    for (const char* button : {"btn_left", "btn_right"}) {
        calls.clear();
        SureTipParam p;
        p.title = "Sure?";
        p.content = "Leave the alliance";
        p.lBtnCallback = [this] { calls.push_back("left"); };
        p.rBtnCallback = [this] { calls.push_back("right"); };
        ErrHandle::tipWindow()->showSureTip(p, 150);
        EXPECT_EQ(text("btn_left"), "OK");
        EXPECT_EQ(text("btn_right"), "Cancel");
        EXPECT_EQ(kit.text("lab_tip"), "Leave the alliance");
        click(button);
        EXPECT_EQ(calls, std::vector<std::string>{std::string(button) == "btn_left" ? "left" : "right"});
        EXPECT_FALSE(kit.find("SimpleWindow"));
    }
}

TEST_F(TipWindowTest, CloseLastTipClosesTheNewestTipOnlyAndOnlyWhileItIsShown) {
    ErrHandle::tipWindow()->showSimpleTip(tip("first"), 150);
    ErrHandle::tipWindow()->showSimpleTip(tip("second"), 150);
    ErrHandle::CloseWin();
    ASSERT_EQ(screenTipWindow().openTips().size(), 1u);
    EXPECT_EQ(kit.text("lab_tip"), "first");

    ErrHandle::tipWindow()->showSimpleTip(tip("third"), 150);
    // The newest tip is closed directly, not through CloseWin. The CloseWin that follows must then
    // do nothing; if it took the last entry of openTips() instead, it would close "first".
    screenTipWindow().openTips().back()->closeWindow();
    ErrHandle::CloseWin();
    ASSERT_EQ(screenTipWindow().openTips().size(), 1u);
    EXPECT_EQ(kit.text("lab_tip"), "first");
}

// The scene changes right after the tip is raised, with no frame in between. The tip must show on
// the new scene and keep its z-order there, or the message about the server would be lost with the
// old scene.
TEST_F(TipWindowTest, ATipRaisedJustBeforeASceneChangeShowsOnTheNewScene) {
    ErrHandle::PopupParam param;
    param.content = "Could not reach the server";
    ErrHandle::PopupTip(param);
    enter("LoginScene");
    EXPECT_EQ(runningName(), "LoginScene");
    ASSERT_TRUE(kit.isShown("SimpleTipWindow"));
    EXPECT_EQ(kit.text("lab_tip"), "Could not reach the server");
    EXPECT_EQ(lastTip()->getLocalZOrder(), ErrHandle::kTipZOrder);
}

// Both changes are asked for before a frame has run, so the tip has to be handed on past
// LoginScene, which is not the scene that ends up running.
TEST_F(TipWindowTest, ATipOutlivesTwoSceneChangesWithinOneFrame) {
    ErrHandle::PopupTip({});
    app::enterScene("LoginScene");
    app::enterScene("MainScene");
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    EXPECT_TRUE(kit.isShown("SimpleTipWindow"));
}

// The callback runs before the window closes, so the scene change is asked for while the tip is
// still open. The tip must not be carried over as an open one and stay on LoginScene.
TEST_F(TipWindowTest, ATipWhoseButtonChangesTheSceneClosesOnTheNewScene) {
    auto p = tip("Connection lost");
    p.callback = [] { app::enterScene("LoginScene"); };
    ErrHandle::tipWindow()->showSimpleTip(p, 2049);
    click("btn_sure");
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "LoginScene");
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
}

}  // namespace
