// The speech bubble (growing in, typing word by word, hiding, replacing the
// text once typed, its height fit) and the power label (its texts, its two
// seconds, its placement by the measured width).
#include <gtest/gtest.h>

#include "app/city/ring/CityViewsFixture.h"
#include "app/views/city/ring/SplitButton.h"
#include "app/views/city/widgets/ChatPopLayer.h"
#include "app/views/city/widgets/PowerLabelChange.h"
#include "platform/engine/Director.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace {

using varo::ChatPopLayer;
using varo::PowerLabelChange;

class CityWidgetsTest : public citywidgets::CityViewsTest {
protected:
    // Returns a shared pointer, so a test can still question the bubble after `removeFromParent`.
    std::shared_ptr<ChatPopLayer> bubble(const std::string& text) { return kit.show(ChatPopLayer::create(text)); }
};

TEST_F(CityWidgetsTest, TheBubbleGrowsThenTypesOneWordEachHalfSecond) {
    auto b = bubble("Hello there commander");
    EXPECT_FLOAT_EQ(b->getScale(), 0) << "not seen before it is shown";
    b->show();
    // The scale grows evenly from 0 to 1 in one second, so half a second gives 0.5. The next step
    // goes 0.01 s past the end to be clear of the last frame.
    kit.advance(0.5);
    EXPECT_NEAR(b->getScale(), 0.5, 0.02);
    EXPECT_FALSE(b->isShown());
    kit.advance(0.51);
    EXPECT_TRUE(b->isShown());
    EXPECT_EQ(b->shownText(), "");
    // (seconds after the growing ended, the text shown, typed)
    struct Point {
        double at;
        const char* text;
        bool typed;
    };
    // The clock stands at 1.01 s and growing took 1 s, so 0.01 s of typing time is already used.
    double now = 0.01;
    // Each word arrives with a space in front of it, the first one too. Three words take the ticks
    // at 0.5, 1.0 and 1.5 s; the tick at 2.0 s finds no word left and only then is the bubble
    // typed.
    for (const Point& p : {Point{0.51, " Hello", false}, Point{1.01, " Hello there", false},
                           Point{1.51, " Hello there commander", false}, Point{2.01, " Hello there commander", true}}) {
        kit.advance(p.at - now);
        now = p.at;
        EXPECT_EQ(b->shownText(), p.text) << "at " << p.at;
        EXPECT_EQ(b->isTyped(), p.typed) << "at " << p.at;
    }
    EXPECT_FALSE(b->typing());
}

TEST_F(CityWidgetsTest, WordsAreSplitAtEverySingleSpace) {
    // Empty words count: "a  b" splits into "a", "" and "b", and a space before each gives " a
    // b". An empty text is one empty word, hence a single space.
    for (auto [text, typed] : std::vector<std::pair<std::string, std::string>>{
             {"one", " one"}, {"a  b", " a  b"}, {"end ", " end "}, {"", " "}}) {
        auto b = bubble(text);
        b->show();
        // The growing, then four ticks for the longest case, three words and the closing tick,
        // then half a second to spare.
        kit.advance(1.01 + 0.5 * 4 + 0.5);
        EXPECT_EQ(b->shownText(), typed) << "\"" << text << "\"";
        EXPECT_TRUE(b->isTyped());
        b->removeFromParent();
    }
}

TEST_F(CityWidgetsTest, ANewTextDuringTypingWaitsForTheNextHideAndShow) {
    auto b = bubble("first words here");
    b->show();
    // 0.6 s into the typing: one word is out and two are still to come.
    kit.advance(1.6);
    b->show("second");
    // At 2.7 s the third word, due at 2.5 s, is out, but the closing tick at 3.0 s is not.
    // `updateStr` below therefore meets a bubble that shows its whole text and still counts as
    // typing.
    kit.advance(1.1);
    EXPECT_EQ(b->shownText(), " first words here") << "the old words go on being typed";
    // The stored content changes at once, though the label keeps the old words. The later `show()`
    // without a text types this stored content.
    EXPECT_EQ(b->content(), "second");
    b->updateStr("ignored");
    kit.advance(0.5);
    EXPECT_TRUE(b->isTyped());
    EXPECT_EQ(b->shownText(), " first words here") << "updateStr during typing does nothing";
    // Text and flags are reset at once; only the scale takes a second to go back to 0.
    b->hide();
    EXPECT_EQ(b->shownText(), "");
    EXPECT_FALSE(b->isShown());
    EXPECT_FALSE(b->isTyped());
    kit.advance(1.01);
    EXPECT_FLOAT_EQ(b->getScale(), 0);
    b->show();
    kit.advance(1.01 + 0.5);
    EXPECT_EQ(b->shownText(), " second");
}

TEST_F(CityWidgetsTest, UpdateStrAfterTypingReplacesTheTextAtOnce) {
    auto b = bubble("hi");
    // Read before the update, as the value to compare with after the longer text is set.
    const float bgScaleY = b->background()->getScaleY();
    b->show();
    // One word: typed at 1.5 s, and the closing tick at 2.0 s has just passed.
    kit.advance(1.01 + 1.0);
    ASSERT_TRUE(b->isTyped());
    b->updateStr("a much longer text that would need more lines than the bubble has");
    // No space in front here, since the text is set whole and not typed word by word.
    EXPECT_EQ(b->shownText(), "a much longer text that would need more lines than the bubble has");
    EXPECT_FLOAT_EQ(b->background()->getScaleY(), bgScaleY) << "no new height fit";
}

TEST_F(CityWidgetsTest, HideWithCallBackEmptiesAtOnceAndCallsBackAfterTheShrink) {
    auto b = bubble("one two three");
    b->show();
    // Stops in mid-typing, with one of the three words out, so there is a running timer to end.
    kit.advance(1.6);
    int called = 0;
    b->hideWithCallBack([&] { ++called; });
    EXPECT_EQ(b->shownText(), "");
    EXPECT_FALSE(b->typing());
    // Just short of the one-second shrink; the next 0.15 s carries the clock past it, and the
    // callback must have run exactly once.
    kit.advance(0.9);
    EXPECT_EQ(called, 0);
    kit.advance(0.15);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(b->getScale(), 0);
    // Room for six typing ticks, which would bring back words if the timer had survived.
    kit.advance(3);
    EXPECT_EQ(b->shownText(), "") << "the stopped typing adds nothing";
}

TEST_F(CityWidgetsTest, ALongContentStretchesTheBackgroundOnce) {
    auto shortOne = bubble("hi");
    EXPECT_FLOAT_EQ(shortOne->background()->getScaleY(), ChatPopLayer::kBackgroundScale);
    // Five lines of the fixed measurer at size 22 (27.5 high each).
    auto longOne = bubble("aaaaaaaaaaaaaaa aaaaaaaaaaaaaaa aaaaaaaaaaaaaaa aaaaaaaaaaaaaaa aaaaaaaaaaaaaaa");
    // `getContentSize` leaves the scale out, so the drawn height is this value times the vertical
    // scale. The 0.01 below allows for float rounding.
    const float bgHeight = longOne->background()->getContentSize().height;
    EXPECT_GT(longOne->background()->getScaleY() * bgHeight, 70 + 10 - 0.01f);
    EXPECT_EQ(longOne->shownText(), "") << "the label is emptied after measuring";
}

TEST_F(CityWidgetsTest, CleanupStopsTheTyping) {
    auto b = bubble("one two three four");
    b->show();
    // Four words keep the timer busy until 3.5 s, so at 1.6 s it is surely running when the bubble
    // is removed.
    kit.advance(1.6);
    ASSERT_TRUE(b->typing());
    b->removeFromParent();
    EXPECT_FALSE(b->typing());
}

TEST_F(CityWidgetsTest, ThePowerLabelShowsTheChangeForTwoSeconds) {
    // Two texts for one change: `font` is what the layout's hidden font holds, `label` what the
    // player sees.
    struct Case {
        int64_t power;
        const char* font;
        const char* label;
    };
    // The sign picks the text registered by the fixture: 5 goes through "Power +%{power}" and
    // -1234 through "Power: %{power}", whose number brings its own minus. Zero uses neither.
    for (const Case& c :
         {Case{0, "power:", "power:"}, Case{5, "Power:+5", "Power +5"}, Case{-1234, "Power:-1234", "Power: -1234"}}) {
        SCOPED_TRACE(c.power);
        auto w = kit.show(PowerLabelChange::create(c.power));
        auto* font = plat::ui::find<plat::ui::TextBMFont>(*w, "lab_font");
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->getString(), c.font);
        EXPECT_FALSE(font->isVisible());
        ASSERT_NE(w->label(), nullptr);
        EXPECT_EQ(w->label()->getString(), c.label);
        kit.advance(0.9);
        EXPECT_EQ(w->label()->getOpacity(), 255) << "a full second at full opacity";
        // 1.5 s in all, halfway through the fade that fills the second second, so about 127 of
        // 255. The tolerance of 8 is roughly two frames of fading.
        kit.advance(0.6);
        ASSERT_NE(w->label(), nullptr);
        EXPECT_NEAR(w->label()->getOpacity(), 255 * 0.5, 8);
        // 2.05 s in all. The label is removed and not just transparent, so `label()` has to give
        // null.
        kit.advance(0.55);
        EXPECT_EQ(w->label(), nullptr) << "gone after two seconds";
        EXPECT_NE(plat::ui::find<plat::Node>(*w, "Image_power"), nullptr) << "the layout's images stay";
        w->removeFromParent();
    }
}

TEST_F(CityWidgetsTest, ThePowerLabelMovesByTheMeasuredWidth) {
    // The layout's font: "Power:" 86 wide, "+" 15.5, "-" 10, a digit 15.5.
    struct Case {
        int64_t power;
        // How many steps of 8 the parts move to the left; -1 means that no known width matched.
        int step;
    };
    // By the widths above, 5 measures 86 + 15.5 + 15.5 = 117 and -5 measures 86 + 10 + 15.5 =
    // 111.5, both step 0. 123 measures 148 and gives 2; -99999 measures 173.5 and gives 4. In
    // these cases the step is the number of digits less one, whatever the sign.
    for (const Case& c : {Case{5, 0}, Case{-5, 0}, Case{123, 2}, Case{-99999, 4}, Case{0, -1}}) {
        SCOPED_TRACE(c.power);
        auto w = kit.show(PowerLabelChange::create(c.power));
        auto* font = plat::ui::find<plat::ui::TextBMFont>(*w, "lab_font");
        auto* icon = plat::ui::find<plat::Node>(*w, "Image_power");
        EXPECT_EQ(PowerLabelChange::widthStep(font->getContentSize().width), c.step);
        if (c.step < 0) {
            EXPECT_EQ(icon->getPosition(), (plat::Vec2{117, 31})) << "no width matches: the layout's places";
            // The label stands at height 30 here but at 31 once a width matches, so the two
            // branches differ even at step 0.
            EXPECT_EQ(w->label()->getPosition(), (plat::Vec2{152, 30}));
        } else {
            // For 123 the shift is 16: the icon goes to x 101, the font to 154 and the label to
            // 136.
            const float shift = 8.0f * float(c.step);
            EXPECT_EQ(icon->getPosition(), (plat::Vec2{117 - shift, 31}));
            EXPECT_EQ(font->getPosition(), (plat::Vec2{170 - shift, 33}));
            EXPECT_EQ(w->label()->getPosition(), (plat::Vec2{152 - shift, 31}));
        }
        w->removeFromParent();
    }
}

}  // namespace

namespace {

using varo::SplitButton;

class SplitButtonTest : public citywidgets::CityViewsTest {
protected:
    // Builds a fan of `n` buttons whose actions note their number in `picked`, counted from 1 like
    // the names `btn1`, `btn2`. The actions hold `this`, so a fan must not be used after its test.
    std::shared_ptr<SplitButton> fan(size_t n, plat::Vec2 pos) {
        SplitButton::Param p;
        for (size_t i = 0; i < n; ++i)
            p.btnConfig.push_back(
                {"choice.png", "Choice " + std::to_string(i + 1), [this, i] { picked.push_back(int(i + 1)); }});
        p.pos = pos;
        return kit.show(SplitButton::create(std::move(p)), 99);
    }
    std::vector<int> picked;
};

TEST_F(SplitButtonTest, AFanNearTheRightEdgeStaysOnScreenAndSpreadsItsButtons) {
    const float width = plat::Director::shared().getVisibleSize().width;
    struct Case {
        size_t buttons;
        float x;
        float boxX;
    };
    // Two buttons at 100 from the right edge push the box back to 210 from it, so the right button
    // still fits after moving 100 outwards. A single button does not spread and keeps its place
    // even 20 from the edge.
    for (const Case& c : {Case{2, width - 100, width - 210}, Case{3, 200, 200}, Case{1, width - 20, width - 20}}) {
        SCOPED_TRACE(c.buttons);
        auto f = fan(c.buttons, {c.x, 300});
        // The box sits 15 above the point asked for: 300 becomes 315.
        EXPECT_EQ(f->boxCentre(), (plat::Vec2{c.boxX, 315}));
        auto* first = f->box()->getChildByName("btn1");
        // Taken before the clock moves. The end places of the second and third buttons are also
        // measured from this point, as the buttons open out from a common start.
        const plat::Vec2 start = first->getPosition();
        if (c.buttons == 1) {
            // Half of the 0.2 s fade, so about half of 255.
            kit.advance(0.1);
            EXPECT_NEAR(first->getOpacity(), 128, 10) << "one button only fades in, over 0.2 s";
            kit.advance(0.5);
            EXPECT_EQ(first->getPosition(), start) << "and never moves";
        } else {
            kit.advance(0.45);
            EXPECT_EQ(first->getPosition(), (plat::Vec2{start.x - 100, start.y}));
            EXPECT_EQ(f->box()->getChildByName("btn2")->getPosition(), (plat::Vec2{start.x + 100, start.y}));
            if (c.buttons == 3) {
                // The third button goes straight up, between the other two.
                EXPECT_EQ(f->box()->getChildByName("btn3")->getPosition(), (plat::Vec2{start.x, start.y + 100}));
            }
        }
        f->close();
    }
}

// A title wider than its button widens the bar under it up to the gap
// between two buttons, and one wider still is drawn smaller within it.
TEST_F(SplitButtonTest, ALongTitleKeepsToItsBar) {
    SplitButton::Param p;
    p.pos = {300, 400};
    // Three lengths for three outcomes: a bar left at the button's width, a bar widened to fit,
    // and a bar at its limit with the title scaled down.
    for (const char* title : {"OK", "Ежедневный бонус", "Ежедневный бонус за вход в игру"})
        p.btnConfig.push_back({"choice.png", title, [] {}});
    auto f = kit.show(SplitButton::create(std::move(p)), 99);
    // The first two buttons end `2 * kSpread` apart, centre to centre, so bars of this width side
    // by side still leave `kBarMargin` between them.
    const float widest = 2 * SplitButton::kSpread - SplitButton::kBarMargin;
    float widths[3] = {};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* cell = f->box()->getChildByName("btn" + std::to_string(i + 1));
        const auto* bar = cell->getChildByName("bar");
        const auto* label = cell->getChildByName("label");
        // Content width times scale is the width as drawn, whichever of the two the bar was
        // widened by.
        widths[i] = bar->getContentSize().width * bar->getScaleX();
        // The title keeps a margin on both sides of its bar; the half unit allows for rounding.
        EXPECT_LE(label->getContentSize().width * label->getScaleX(), widths[i] - 2 * SplitButton::kBarMargin + 0.5f);
        EXPECT_LE(widths[i], widest);
    }
    EXPECT_EQ(widths[0], SplitButton::kCell) << "a short title keeps the button's width";
    EXPECT_GT(widths[1], SplitButton::kCell);
    EXPECT_EQ(widths[2], widest);
    EXPECT_LT(f->box()->getChildByName("btn3")->getChildByName("label")->getScaleX(), 1.0f);
}

TEST_F(SplitButtonTest, AButtonRunsItsActionAndEveryOtherWayOutClosesTheFan) {
    auto f = fan(2, {300, 400});
    kit.advance(0.5);
    // One tap must do both things: run the second button's action and close the fan.
    ASSERT_TRUE(kit.tap("SplitButton/box/btn2"));
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(kit.find("SplitButton"), nullptr);

    fan(2, {300, 400});
    kit.advance(0.5);
    kit.tapAt({40, 900});
    EXPECT_EQ(kit.find("SplitButton"), nullptr) << "a tap beside the buttons";

    fan(2, {300, 400});
    kit.advance(0.5);
    kit.drag("SplitButton", {0, 60});
    EXPECT_EQ(kit.find("SplitButton"), nullptr) << "a drag beside the buttons";

    fan(2, {300, 400});
    // No time passes before the key, so the fan must also close while its buttons are still
    // opening.
    kit.backKey();
    EXPECT_EQ(kit.find("SplitButton"), nullptr) << "the back key";
    // Still the single pick from the first fan: the three other ways out ran no action.
    EXPECT_EQ(picked, std::vector<int>{2});
}

}  // namespace
