// The tap helpers through the real touch dispatcher: one table of cases over
// the helpers, the moves of a touch, the tap switch and the sound argument;
// then the once-a-second rule on the wall clock and the bad arguments.
#include <gtest/gtest.h>

#include "app/constant/global.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/ToolkitFixture.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/ui/Widget.h"

using namespace varo;
using functionCommon::TapSound;
using toolkit_test::ToolkitTest;

namespace {

// Selects the registration function that target() calls. The two node values share one function
// and differ only in the event passed, "ended" or "began".
enum class Helper { Widget, WidgetNoMove, WidgetWithPoint, Button, NodeEnded, NodeBegan };

// The table fills this struct by position, so a field moved or inserted here shifts the meaning of
// its rows.
struct TapCase {
    const char* what;
    Helper helper;
    int moves = 0;
    plat::Vec2 step;   // of each move
    bool taps = true;  // global().btnStatus
    // Empty means that the helper's default sound is used, which is not the same as
    // TapSound::none(), where the tap is counted in silence.
    std::optional<TapSound> sound;
    int calls = 0;
    std::vector<std::string> sounds;
};

class TapRulesTest : public ToolkitTest {
protected:
    TapRulesTest() { writeImage("btn.png", 100, 100); }

    // A 100 x 100 target centred at (320, 480) for the helper.
    plat::Node::Ptr target(Helper h, const std::optional<TapSound>& sound) {
        // An empty choice becomes a default TapSound, which the table expects to hear as
        // button_common.mp3.
        const TapSound s = sound.value_or(TapSound());
        switch (h) {
            case Helper::Widget:
            case Helper::WidgetNoMove:
            case Helper::WidgetWithPoint: {
                auto w = plat::ui::Widget::create();
                w->setContentSize({100, 100});
                w->setPosition(320, 480);
                auto cb = [this](plat::ui::Widget&) { ++calls; };
                if (h == Helper::Widget) functionCommon::registerWidgetTouchEventListener(w.get(), cb, s);
                if (h == Helper::WidgetNoMove)
                    functionCommon::registerWidgetTouchEventListenerWithNoMove(w.get(), cb, s);
                if (h == Helper::WidgetWithPoint) {
                    // The other two widget helpers are registered without this line and their taps
                    // still arrive.
                    w->setTouchEnabled(true);  // the caller's part
                    functionCommon::registerWidgetTouchEventListenerWithPoint(
                        w.get(),
                        [this](plat::ui::Widget&, plat::Vec2 p) {
                            ++calls;
                            point = p;
                        },
                        s);
                }
                return w;
            }
            case Helper::Button: {
                auto b = UIPushButton::create("btn.png");
                b->setPosition(320, 480);
                functionCommon::registerButtonEvent(
                    b.get(), [this](UIButton&) { ++calls; }, s);
                return b;
            }
            case Helper::NodeEnded:
            case Helper::NodeBegan: {
                auto n = plat::Node::create();
                n->setContentSize({100, 100});
                // A plain node is placed by its lower left corner: 270 + 50 and 430 + 50 put its
                // middle at (320, 480), where the widgets and the button have theirs.
                n->setPosition(270, 430);
                functionCommon::addWidgetTouchEventListener(
                    n.get(), [this](plat::Node&) { ++calls; }, h == Helper::NodeBegan ? "began" : "ended", s);
                return n;
            }
        }
        // Every helper returns inside the switch, so this is reached only with a value outside the
        // enum.
        return nullptr;
    }

    // The callbacks of all the helpers count here, so a test with several cases has to set it back
    // to zero for each.
    int calls = 0;
    plat::Vec2 point;
};

TEST_F(TapRulesTest, TheTapRules) {
    const plat::Vec2 still{0, 0}, small{1, 1}, four{4, 0};
    const std::vector<std::string> click{"button_common.mp3"}, none;
    // Widgets count move events, whatever their length: four are allowed, the fifth drops the tap.
    // Nodes look at the length of each step: six steps of 4 add up to 24 units and still tap,
    // while a single step of 5 in x or y cancels.
    const TapCase cases[] = {
        {"a widget tapped plays the click and calls", Helper::Widget, 0, still, true, {}, 1, click},
        {"four move events still tap", Helper::Widget, 4, small, true, {}, 1, click},
        {"five move events do not", Helper::Widget, 5, small, true, {}, 0, none},
        {"taps off: nothing and no sound", Helper::Widget, 0, still, false, {}, 0, none},
        {"no sound", Helper::Widget, 0, still, true, TapSound::none(), 1, none},
        {"a sound key", Helper::Widget, 0, still, true, TapSound("put_bag"), 1, {"put_bag.mp3"}},
        {"a number as sound key", Helper::Widget, 0, still, true, TapSound(int64_t(20004)), 1, {"20004.mp3"}},
        {"no move allowed: one move drops it", Helper::WidgetNoMove, 1, small, true, {}, 0, none},
        {"no move allowed: still taps", Helper::WidgetNoMove, 0, still, true, {}, 1, click},
        {"with the point", Helper::WidgetWithPoint, 2, small, true, {}, 1, click},
        {"with the point, taps off", Helper::WidgetWithPoint, 0, still, false, {}, 0, none},
        {"a button clicks", Helper::Button, 0, still, true, {}, 1, click},
        {"a button, taps off", Helper::Button, 0, still, false, {}, 0, none},
        {"a button without sound", Helper::Button, 0, still, true, TapSound::none(), 1, none},
        {"a node: steps of 4 units still tap", Helper::NodeEnded, 6, four, true, {}, 1, click},
        {"a node: one step of 5 in x cancels", Helper::NodeEnded, 1, {5, 0}, true, {}, 0, none},
        {"a node: one step of 5 in y cancels", Helper::NodeEnded, 1, {0, -5}, true, {}, 0, none},
        {"a node, taps off", Helper::NodeEnded, 0, still, false, {}, 0, none},
        {"a node on touch-down", Helper::NodeBegan, 3, {20, 0}, true, {}, 1, click},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        calls = 0;
        kit.audio().clear();
        global().btnStatus = c.taps;
        auto node = target(c.helper, c.sound);
        kit.show(node);
        auto& d = plat::Director::shared();
        plat::Vec2 at{320, 480};
        d.touchBegan(0, at);
        // The count is checked before the lift and again after it, so a helper that called on both
        // events would fail the second check.
        if (c.helper == Helper::NodeBegan) {
            EXPECT_EQ(calls, c.calls) << "called on touch-down";
        }
        // The assignment inside the call carries the position along, so each move starts where the
        // last one ended and the lift happens at the final point. Three steps of 20 end at x 380,
        // outside the node's right edge at 370.
        for (int i = 0; i < c.moves; ++i) d.touchMoved(0, at = at + c.step);
        d.touchEnded(0, at);
        kit.advance(0.25);  // a button's click comes 0.2 s after the lift
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(effects(), c.sounds);
        // The point handed over is that of the lift: two steps of (1, 1) give (322, 482), not the
        // (320, 480) of the touch-down.
        if (c.helper == Helper::WidgetWithPoint && c.calls) {
            EXPECT_EQ(point, at);
        }
        // The next case puts its target at the same place, so this one must go or it could take
        // that touch.
        node->removeFromParent(true);
    }
}

TEST_F(TapRulesTest, OnceASecondCallsWhenTheWholeSecondHasMovedOnByMoreThanOne) {
    auto w = plat::ui::Widget::create();
    w->setContentSize({100, 100});
    w->setPosition(320, 480);
    kit.show(w);
    std::vector<int> calledAt;
    const double start = plat::FrameLoop::shared().wallTime();
    kit.advance(0.5);  // taps in the middle of their seconds
    functionCommon::registerWidgetTouchEventListenerOnceSeconds(
        w.get(), [&](plat::ui::Widget&) { calledAt.push_back(int(plat::FrameLoop::shared().wallTime() - start)); });
    for (int second = 0; second < 3; ++second) {
        kit.tapAt({320, 480});
        kit.advance(1);
    }
    // The taps fall in seconds 0, 1 and 2. The second is dropped because 1 - 0 is not more than
    // one; the third is called because 2 - 0 is. The distance is measured from the last call,
    // since measured from the dropped tap it would again be one.
    EXPECT_EQ(calledAt, (std::vector<int>{0, 2}));
    EXPECT_EQ(effects().size(), 3u) << "the sound plays on every counted tap";
}

TEST_F(TapRulesTest, WhatIsNotAWidgetOrAButtonRegistersNothing) {
    auto plain = plat::Node::create();
    functionCommon::registerWidgetTouchEventListener(plain.get(), [](plat::ui::Widget&) {});
    // A plain node is not a widget, and touch still being off shows that the helper left it alone.
    // The null calls that follow need only return without harm.
    EXPECT_FALSE(plain->isTouchEnabled());
    functionCommon::registerWidgetTouchEventListener(nullptr, [](plat::ui::Widget&) {});
    functionCommon::addWidgetTouchEventListener(nullptr, [](plat::Node&) {});

    // The capture starts here, so the count of two covers just the button calls: one with a null
    // button and one with an empty callback.
    plat::LogCapture log;
    functionCommon::registerButtonEvent(nullptr, [](UIButton&) {});
    auto b = UIPushButton::create("btn.png");
    functionCommon::registerButtonEvent(b.get(), {});
    EXPECT_EQ(log.count("registerButtonEvent param error"), 2u);
    EXPECT_EQ(b->buttonListenerCount(UIButton::CLICKED_EVENT), 0u);
}

TEST_F(TapRulesTest, ANodesTapClaimsTheTouchSoTheNodesBelowHearNothing) {
    // This node covers the whole screen at z 0 and the target lies above it at z 1. The tap at
    // (320, 480) is inside both, so a count of 0 here means the touch stopped at the upper node.
    auto below = plat::Node::create();
    below->setContentSize({640, 960});
    int belowTouches = 0;
    functionCommon::addWidgetTouchEventListener(below.get(), [&](plat::Node&) { ++belowTouches; });
    kit.show(below, 0);
    auto top = target(Helper::NodeEnded, {});
    kit.show(top, 1);
    kit.tapAt({320, 480});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(belowTouches, 0);
}

}  // namespace
