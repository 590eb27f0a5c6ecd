/*
 * Checks how the widgets answer touches, typing, opacity and changes of picture, and how they are
 * looked up by name. Most tests show a widget on the kit's screen and then act on it, either by
 * name through the kit or by point through the Director, which lets them look at the widget while
 * the finger is still down. Lookups that find nothing are collected by the kit, so a test that
 * expects one must take it before the kit goes, or the test fails.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace plat;
using namespace plat::ui;

namespace {
class WidgetTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    Director& d = Director::shared();

    // Shows a button of 100 x 50 centred on `at`, with pictures for the normal and pressed states
    // only. The size is set by hand, so the tests can count on the area that takes touches.
    Button::Ptr button(const char* name, Vec2 at) {
        auto b = Button::create("n.png", "p.png");
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({100, 50});
        b->setName(name);
        b->setPosition(at);
        return kit.show(b);
    }
};
}  // namespace

TEST_F(WidgetTest, AButtonShowsItsImagePerStateAndFallsBackToNormal) {
    auto b = button("b", {320, 480});
    EXPECT_EQ(b->shownImage(), "n.png");
    d.touchBegan(0, {320, 480});
    EXPECT_EQ(b->visualState(), VisualState::Pressed);
    EXPECT_EQ(b->shownImage(), "p.png");
    // The finger is still down but off the button, so the pressed look must go before the touch
    // ends.
    d.touchMoved(0, {600, 900});
    EXPECT_EQ(b->visualState(), VisualState::Normal) << "the finger slid off";
    d.touchEnded(0, {600, 900});
    // Disabled is the one state tested here for which the button was given no picture.
    b->setEnabled(false);
    EXPECT_EQ(b->shownImage(), "n.png") << "no disabled image: the normal one";
    EXPECT_EQ(b->getContentSize(), Size(100, 50));
}

TEST_F(WidgetTest, ClicksFollowTheEndInsideTheButtonOnly) {
    auto b = button("b", {320, 480});
    std::vector<TouchEventType> events;
    int clicks = 0;
    b->addTouchEventListener([&](Widget&, TouchEventType t) { events.push_back(t); });
    b->addClickEventListener([&](Widget&) { ++clicks; });
    // The tap and the drag that follows write to the same list, so its front is the Began of the
    // tap and its back is the last event of the drag.
    kit.tap("b");
    EXPECT_EQ(clicks, 1);
    // The button spans x 270 to 370, so a drag 300 to the right ends well outside it: cancelled,
    // not clicked.
    kit.drag("b", {300, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), TouchEventType::Canceled);
    EXPECT_EQ(events.front(), TouchEventType::Began);
}

TEST_F(WidgetTest, ADisabledButtonDoesNotClaimSoTheTapReachesBelow) {
    auto below = button("below", {320, 480});
    // Shown second at the same place, so it lies on top and gets the touch first.
    auto above = button("above", {320, 480});
    int belowClicks = 0, aboveClicks = 0;
    below->addClickEventListener([&](Widget&) { ++belowClicks; });
    above->addClickEventListener([&](Widget&) { ++aboveClicks; });
    kit.tapAt({320, 480});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0) << "buttons swallow";
    // Disabled, it stays on the screen in the same place but no longer claims the touch, so the
    // button below gets its first click.
    above->setEnabled(false);
    kit.tapAt({320, 480});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(WidgetTest, AClickThatRemovesItsButtonIsSafe) {
    auto b = button("b", {320, 480});
    // A weak pointer, so that watching the button does not keep it alive.
    std::weak_ptr<Node> watch = b;
    b->addClickEventListener([](Widget& w) { w.removeFromParent(); });
    // With the test's own pointer gone the screen holds the button, and the listener takes it off
    // the screen while the button is still handling the click. It must last until that call
    // returns and be freed by the end of the tap.
    b.reset();
    kit.tap("b");
    EXPECT_TRUE(watch.expired());
}

TEST_F(WidgetTest, ButtonTitleTextColourAndSize) {
    auto b = button("b", {320, 480});
    b->setTitleText("OK");
    b->setTitleColor({255, 0, 0});
    b->setTitleFontSize(30);
    EXPECT_EQ(kit.text("b"), "OK");
    EXPECT_EQ(b->getTitleColor(), (Color{255, 0, 0}));
    // Half of the button's width of 100, in the button's own space.
    EXPECT_FLOAT_EQ(b->getTitleLabel()->getPositionX(), 50) << "the title sits in the middle";
}

TEST_F(WidgetTest, CheckBoxTogglesAndReports) {
    auto c = CheckBox::create("bg.png", "on.png");
    c->setName("c");
    c->ignoreContentAdaptWithSize(false);
    c->setContentSize({40, 40});
    c->setPosition(100, 100);
    kit.show(c);
    std::vector<CheckBox::EventType> seen;
    c->addEventListener([&](CheckBox&, CheckBox::EventType e) { seen.push_back(e); });
    kit.tap("c");
    // The second tap undoes the first, so the cross must be hidden again at the end.
    kit.tap("c");
    EXPECT_EQ(seen, (std::vector<CheckBox::EventType>{CheckBox::EventType::Selected, CheckBox::EventType::Unselected}));
    EXPECT_FALSE(c->crossSprite()->isVisible());
}

TEST_F(WidgetTest, SliderFollowsTheFinger) {
    auto s = Slider::create("bar.png", "ball.png");
    s->setName("s");
    s->ignoreContentAdaptWithSize(false);
    s->setContentSize({200, 20});
    s->setPosition(320, 100);  // spans x 220 .. 420
    kit.show(s);
    int changes = 0;
    s->addEventListener([&](Slider&, Slider::EventType) { ++changes; });
    d.touchBegan(0, {270, 100});
    // The percent is how far along the bar the finger is: (270 - 220) / 200 = 25%. Touching the
    // bar is enough to set it, without a move.
    EXPECT_EQ(s->getPercent(), 25);
    d.touchMoved(0, {500, 100});
    // The finger is 80 points past the right end, and the percent is held at 100.
    EXPECT_EQ(s->getPercent(), 100);
    d.touchEnded(0, {500, 100});
    // One change for the touch and one for the move; lifting the finger changes nothing and is not
    // reported.
    EXPECT_EQ(changes, 2);
    // The ball's place is in the slider's own space, where the right end is at 200.
    EXPECT_FLOAT_EQ(s->ball()->getPositionX(), 200);
}

// A slider that grows from the right: its percent counts from the right end,
// under the finger and in the ball's place.
TEST_F(WidgetTest, ASliderGrowingFromTheRightCountsFromItsRightEnd) {
    auto s = Slider::create("bar.png", "ball.png");
    s->setName("s");
    s->ignoreContentAdaptWithSize(false);
    s->setContentSize({200, 20});
    s->setPosition(320, 100);  // spans x 220 .. 420
    s->setDirection(Slider::Direction::Right);
    kit.show(s);
    EXPECT_FLOAT_EQ(s->ball()->getPositionX(), 200) << "none at the right end";
    d.touchBegan(0, {270, 100});
    // Counted from the right end, (420 - 270) / 200 = 75%, and the ball is at 200 - 150 = 50,
    // right under the finger.
    EXPECT_EQ(s->getPercent(), 75);
    EXPECT_FLOAT_EQ(s->ball()->getPositionX(), 50);
    d.touchMoved(0, {100, 100});
    EXPECT_EQ(s->getPercent(), 100);
    EXPECT_FLOAT_EQ(s->ball()->getPositionX(), 0);
    d.touchEnded(0, {100, 100});
    s->setPercent(10);
    // 10% of 200 is 20 points in from the right end. Setting the percent from code must place the
    // ball as a touch does.
    EXPECT_FLOAT_EQ(s->xAt(10), 180);
    EXPECT_FLOAT_EQ(s->ball()->getPositionX(), 180);
}

TEST_F(WidgetTest, LoadingBarClampsAndShowsItsPart) {
    auto bar = LoadingBar::create("load.png", 150);
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({200, 10});
    // The 150 given at creation is held to 100, just as the -5 set later is held to 0.
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(25);
    EXPECT_EQ(bar->shownRect(), Rect(0, 0, 50, 10));
    bar->setDirection(LoadingBar::Direction::Right);
    // A quarter of 200 is 50 points; growing from the right, that part starts at 200 - 50 = 150.
    EXPECT_EQ(bar->shownRect(), Rect(150, 0, 50, 10));
    bar->setPercent(-5);
    EXPECT_EQ(bar->getPercent(), 0);
}

namespace {
// Records the clip rectangle in force when each node is drawn.
class ClipRecorder : public NodeVisitor {
public:
    // Notes only the innermost clip and does not intersect it with outer ones. An empty optional
    // means that the node was drawn with no clip at all.
    void drawNode(const Node& node, const AffineTransform&, uint8_t) override {
        clipAt[&node] = clips.empty() ? std::optional<Rect>() : clips.back();
    }
    // Pushes and pops come in pairs around the nodes they clip, so the last entry is the one in
    // force.
    void pushClip(const Rect& r) override { clips.push_back(r); }
    void popClip() override { clips.pop_back(); }
    std::vector<Rect> clips;
    std::map<const Node*, std::optional<Rect>> clipAt;
};
}  // namespace

TEST_F(WidgetTest, LoadingBarClipsItsImageToTheShownPartAndFitsAMissingOne) {
    auto bar = LoadingBar::create("missing_bar.png", 30);
    bar->setContentSize({200, 20});
    // Anchored at its lower left corner, the bar starts at exactly (100, 50), and the expected
    // world rectangles can be read straight from that.
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 50);
    // An ordinary child of the bar, there to show that the clip is for the bar's own image alone.
    auto caption = Text::create("30%", "Arial", 16);
    bar->addChild(caption);
    kit.show(bar);
    ASSERT_NE(bar->image(), nullptr);
    EXPECT_EQ(bar->image()->getContentSize(), Size(200, 20)) << "the missing image stands in at the bar's size";
    EXPECT_EQ(bar->image()->getBoundingBox(), Rect(0, 0, 200, 20));

    struct Case {
        float percent;
        LoadingBar::Direction direction;
        Rect world;
    } cases[] = {
        {30, LoadingBar::Direction::Left, Rect(100, 50, 60, 20)},
        {30, LoadingBar::Direction::Right, Rect(240, 50, 60, 20)},
        {100, LoadingBar::Direction::Left, Rect(100, 50, 200, 20)},
        {0, LoadingBar::Direction::Left, Rect(100, 50, 0, 20)},
    };
    // Each case draws the whole scene through a fresh recorder. At 30% the part is 60 wide: it
    // starts at 100 from the left, or at 100 + 200 - 60 = 240 from the right.
    for (const auto& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        ClipRecorder rec;
        Director::shared().visitScene(rec);
        // The image is drawn at 0% too, inside a clip with no width.
        ASSERT_TRUE(rec.clipAt.count(bar->image())) << c.percent;
        EXPECT_EQ(rec.clipAt[bar->image()], c.world) << c.percent << "% the image is clipped to the shown part";
        // This check has to come first: reading a missing key from the map would add an empty
        // entry, and a caption that was never drawn would pass as unclipped.
        ASSERT_TRUE(rec.clipAt.count(caption.get()));
        EXPECT_EQ(rec.clipAt[caption.get()], std::nullopt) << "the bar's other children are not clipped";
    }
}

TEST_F(WidgetTest, EditBoxTakesTypedTextThroughTheInjectedKeyboard) {
    auto e = EditBox::create({300, 40});
    e->setName("e");
    e->setPosition(320, 200);
    e->setMaxLength(5);
    e->setPlaceHolder("name");
    kit.show(e);
    std::vector<EditBox::EditEvent> events;
    e->registerEditHandler([&](EditBox::EditEvent ev, EditBox&) { events.push_back(ev); });
    EXPECT_EQ(e->shownText(), "name");
    // Typing is refused until the tap below starts the editing, and it leaves no event behind.
    EXPECT_FALSE(kit.keyboard().type("x")) << "no box is being edited";
    kit.tap("e");
    EXPECT_TRUE(e->isEditing());
    kit.keyboard().type("Привет!");
    // The limit counts code points, not bytes: these five letters take ten bytes in UTF-8, and a
    // byte limit would cut one in half.
    EXPECT_EQ(e->getText(), "Приве") << "five code points at most";
    kit.keyboard().backspace();
    kit.keyboard().pressReturn();
    EXPECT_EQ(kit.text("e"), "Прив");
    EXPECT_FALSE(e->isEditing());
    // Typing and backspace give one Changed each, however many characters are typed at once. The
    // return key ends the editing first and is reported after that.
    EXPECT_EQ(events, (std::vector<EditBox::EditEvent>{EditBox::EditEvent::Began, EditBox::EditEvent::Changed,
                                                       EditBox::EditEvent::Changed, EditBox::EditEvent::Ended,
                                                       EditBox::EditEvent::Return}));
    // Only what is shown is masked, with one star for each character of the text.
    e->setInputMode(EditBox::InputMode::Password);
    e->setText("abc");
    EXPECT_EQ(e->shownText(), "***");
}

TEST_F(WidgetTest, ClippingLayoutKeepsTouchesOutsideItsBoxFromItsChildren) {
    auto panel = Layout::create();
    panel->setContentSize({100, 100});
    panel->setClippingEnabled(true);
    kit.show(panel);
    auto b = Button::create("n.png");
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize({100, 100});
    b->setPosition(100, 50);  // half of it sticks out to the right
    b->setName("b");
    panel->addChild(b);
    int clicks = 0;
    b->addClickEventListener([&](Widget&) { ++clicks; });
    // The button reaches x 150 but the panel ends at 100, so this point is on the part that is
    // clipped away.
    kit.tapAt({150, 50});
    EXPECT_EQ(clicks, 0);
    // x 75 lies in both the button's span, 50 to 150, and the panel's, 0 to 100.
    kit.tapAt({75, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TextSizesItselfThroughTheMeasurer) {
    auto t = Text::create("abcd", "", 20);
    // The kit's measurer gives 10 points a character at size 20, so four characters are 40 wide,
    // whatever fonts the machine has.
    EXPECT_EQ(t->getContentSize(), Size(40, 25));
    // 30 points hold three of the four characters, so the text wraps to a second line. The height
    // of 0 sets no limit here.
    t->setTextAreaSize({30, 0});
    EXPECT_EQ(t->label().getLineCount(), 2u);
    t->setFontName("fonts/missing.ttf");
    // The kind of font follows from the name, even though there is no such file.
    EXPECT_EQ(t->label().getFont().kind, FontKind::TTF);
}

TEST_F(WidgetTest, AMissingButtonImageStandsInAtTheButtonsSize) {
    auto b = button("b", {320, 480});
    ASSERT_NE(b->imageSprite(), nullptr);
    // The picture does not exist, so a placeholder takes its place, at the size set on the button
    // and not at one of its own.
    EXPECT_TRUE(b->imageSprite()->isPlaceholder());
    EXPECT_EQ(b->imageSprite()->getContentSize(), Size(100, 50));
}

TEST_F(WidgetTest, ANumericEditBoxRefusesLetters) {
    auto e = EditBox::create({300, 40});
    e->setInputMode(EditBox::InputMode::Numeric);
    // Each refused character is dropped and the rest kept, so "12a3" gives 123. The minus sign and
    // the decimal point go too, digits of other scripts are refused, and leading zeros stay, since
    // the result is text and not a number.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"123", "123"}, {"12a3", "123"}, {"abc", ""}, {"-4.5", "45"}, {"١٢", ""}, {"0042", "0042"}};
    for (const auto& c : cases) {
        e->setText("");
        e->replaceText(c.typed);
        EXPECT_EQ(e->getText(), c.kept) << c.typed;
    }
    e->setInputMode(EditBox::InputMode::Any);
    e->setText("x1");
    // The rule applies to the text already in the box, not just to what is typed later.
    e->setInputMode(EditBox::InputMode::Numeric);
    EXPECT_EQ(e->getText(), "1") << "switching to numeric keeps the digits";
}

TEST_F(WidgetTest, ATouchOutsideTheEditBoxEndsTheEditingAndStillReachesItsTarget) {
    auto e = EditBox::create({300, 40});
    e->setName("e");
    e->setPosition(320, 500);
    kit.show(e);
    std::vector<EditBox::EditEvent> events;
    e->registerEditHandler([&](EditBox::EditEvent ev, EditBox&) { events.push_back(ev); });
    int clicks = 0;
    auto ok = button("ok", {320, 200});
    ok->addClickEventListener([&](Widget&) { ++clicks; });
    kit.tap("e");
    ASSERT_TRUE(e->isEditing());
    // The box is 40 high around y 500, so it spans 480 to 520 and this point is inside.
    kit.tapAt({320, 505});  // inside the box: still editing
    EXPECT_TRUE(e->isEditing());
    // One tap does two things: it closes the box's editing and still clicks the button, so the
    // user need not tap twice.
    kit.tap("ok");
    EXPECT_FALSE(e->isEditing());
    EXPECT_EQ(kit.keyboard().activeBox(), nullptr) << "the keyboard closed";
    EXPECT_EQ(clicks, 1);
    // Ended comes without Return, as no return key was pressed, and without Changed, as nothing
    // was typed.
    EXPECT_EQ(events, (std::vector<EditBox::EditEvent>{EditBox::EditEvent::Began, EditBox::EditEvent::Ended}));
    kit.tapAt({10, 10});
    EXPECT_EQ(events.size(), 2u) << "once ended it no longer listens";
}

TEST_F(WidgetTest, AnEditBoxShowsItsBackgroundPlaceholderColourAndKeepsLongTextInsideIt) {
    auto e = EditBox::create({200, 40}, "edit_bg.png");
    e->setPosition(320, 300);
    kit.show(e);
    ASSERT_NE(e->backgroundSprite(), nullptr);
    EXPECT_EQ(e->backgroundSprite()->getContentSize(), Size(200, 40)) << "stretched to the box";
    e->setPlaceHolder("Search");
    e->setFontColor({10, 20, 30});
    // The box is still empty, so the label shows the placeholder in its own colour; the font
    // colour just set waits until there is text.
    EXPECT_EQ(e->label().getTextColor(), EditBox::kDefaultPlaceholderColor);
    e->setPlaceholderFontColor({1, 2, 3});
    EXPECT_EQ(e->label().getTextColor(), (Color{1, 2, 3}));
    e->setText("a text much longer than the box is wide");  // 39 x 12 = 468 wide
    EXPECT_EQ(e->label().getTextColor(), (Color{10, 20, 30}));
    // The label hangs in a clipping node inside the box, which leaves the padding free on both
    // sides.
    const Rect* clip = e->label().getParent()->clipRect();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(*clip, Rect(EditBox::kPadding, 0, 200 - 2 * EditBox::kPadding, 40));
    EXPECT_FLOAT_EQ(e->label().getPositionX(), EditBox::kPadding) << "its start shows";
    e->beginEditing();
    // The 468 point label is moved left until its right end meets the clip's right edge, so the
    // characters being typed stay in sight.
    EXPECT_FLOAT_EQ(e->label().getPositionX() + e->label().getContentSize().width, 200 - EditBox::kPadding)
        << "while typing its end shows";
}

TEST_F(WidgetTest, FadingEachNodeOfATreeFadesAWidgetOnceAndAButtonCascades) {
    auto text = Text::create("hello", "", 20);
    kit.show(text);
    auto caption = Label::createWithSystemFont("extra", "", 20);
    text->addChild(caption);
    // A fade of a tree, node by node, as screens do it.
    text->enumerate([](Node& n) {
        n.setOpacity(128);
        return true;
    });
    // Were the widget's opacity also multiplied into its label, the label would show about 128 x
    // 128 / 255 = 64.
    EXPECT_EQ(text->label().getDisplayedOpacity(), 128) << "the label shows the widget's opacity, not twice";
    EXPECT_EQ(caption->getDisplayedOpacity(), 128);
    // Only the label that belongs to the widget is written through; the caption was added from
    // outside and keeps the 128 it got from the walk.
    text->setOpacity(64);
    EXPECT_EQ(text->label().getOpacity(), 64) << "the widget's own label follows it";
    EXPECT_EQ(caption->getOpacity(), 128) << "other children keep their own";

    auto b = button("b", {100, 100});
    b->setTitleText("Go");
    b->setOpacity(100);
    b->setColor({255, 0, 0});
    // A button works the other way: its opacity and colour reach the title and picture through
    // what they display.
    EXPECT_EQ(b->getTitleLabel()->getDisplayedOpacity(), 100);
    EXPECT_EQ(b->imageSprite()->getDisplayedColor(), (Color{255, 0, 0}));
}

TEST_F(WidgetTest, FindReturnsTheNamedWidgetOfItsTypeAndLogsWhatIsMissing) {
    auto root = Layout::create();
    root->setName("screen");
    auto b = Button::create();
    b->setName("btn_ok");
    root->addChild(b);
    // Captures the log from here on, so the first three lookups can be shown to log nothing.
    LogCapture log;
    EXPECT_EQ(find<Button>(*root, "btn_ok"), b.get());
    EXPECT_EQ(find(*root, "btn_ok"), b.get());
    EXPECT_EQ(find<Widget>(*root, "screen"), root.get()) << "the root itself counts";
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(find<Button>(*root, "btn_gone"), nullptr);
    // The name exists but on a button. That counts as a miss too, and the report below names both
    // the kind wanted and the kind found.
    EXPECT_EQ(find<Text>(*root, "btn_ok"), nullptr);
    EXPECT_EQ(find(*b, "lab_title"), nullptr);
    b->setName("");
    EXPECT_EQ(find(*b, "lab_title"), nullptr);
    // The misses come in the order of the lookups, each with the name of the node where the search
    // began. Taking them also clears them, which keeps this test from failing when the kit goes.
    EXPECT_EQ(
        kit.takeMissingWidgets(),
        (std::vector<std::string>{"screen: no widget \"btn_gone\"",
                                  "screen: no widget \"btn_ok\" of the kind plat::ui::Text (it is a plat::ui::Button)",
                                  "btn_ok: no widget \"lab_title\"", "(unnamed): no widget \"lab_title\""}));
    EXPECT_TRUE(log.contains("screen: no widget \"btn_gone\"")) << "an error line";
}

// A screen test with a misspelt widget name fails even when it checks nothing
// of that widget: the kit turns the miss into a failure when it goes.
TEST(ScreenKitMisses, AMissedWidgetFailsTheTest) {
    // The kit lives inside the block because the failure is raised as it is destroyed; a kit
    // declared outside would report too late to be caught here. The name looked up is misspelt on
    // purpose.
    EXPECT_NONFATAL_FAILURE(
        {
            testkit::ScreenKit kit;
            auto root = Layout::create();
            root->setName("upgrade");
            auto ok = Button::create();
            ok->setName("btn_upgrade");
            root->addChild(ok);
            kit.show(root);
            if (auto* b = find<Button>(*root, "btn_upgarde")) b->setTitleText("Go");
        },
        "upgrade: no widget \"btn_upgarde\"");
    {
        // The other half of the rule: a miss that the test has taken no longer counts when this
        // kit is destroyed.
        testkit::ScreenKit kit;
        kit.show(Layout::create());
        find(kit.scene(), "nothing");
        EXPECT_EQ(kit.takeMissingWidgets().size(), 1u);
    }  // taken as expected: no failure
}

TEST_F(WidgetTest, AWidgetWhosePictureGoesMissingKeepsItsSize) {
    // A shipped frame of 80 x 30; "#gone.png" ships nowhere.
    auto texture = std::make_shared<Texture>(Texture{"sheet.png", "/sheet.png", {256, 256}, false, nullptr});
    // Only shown.png goes into the frame cache. A name with a leading # is looked up there, so
    // "#gone.png" finds nothing.
    SpriteFrameCache::shared().addSpriteFrame(
        std::make_shared<SpriteFrame>(SpriteFrame{"shown.png", texture, Rect(0, 0, 80, 30)}), "sheet.plist");
    auto b = kit.show(Button::create("#shown.png", "#gone.png"));
    b->setPosition(320, 480);
    // No size was set, so the button takes that of its picture, and this is the size it must keep
    // through the changes below.
    ASSERT_EQ(b->getContentSize(), Size(80, 30));
    // The pressed state asks for the missing picture. If the button shrank or grew now, the finger
    // could find itself off the button in the middle of a press.
    d.touchBegan(0, {320, 480});
    ASSERT_EQ(b->shownImage(), "#gone.png");
    EXPECT_EQ(b->getContentSize(), Size(80, 30)) << "pressed, it stays where the finger is";
    EXPECT_EQ(b->imageSprite()->getContentSize(), Size(80, 30)) << "and its stand-in fills it";
    d.touchEnded(0, {320, 480});
    EXPECT_EQ(b->getContentSize(), Size(80, 30));

    auto v = kit.show(ImageView::create("#shown.png"));
    // Replacing a picture follows the same rule as a change of state: the widget stays at 80 x 30
    // and the placeholder fills it.
    v->loadTexture("#gone.png");
    EXPECT_EQ(v->getContentSize(), Size(80, 30)) << "the previous picture's size";
    EXPECT_EQ(v->imageSprite()->getContentSize(), Size(80, 30));
    v->loadTexture("");
    EXPECT_EQ(v->getContentSize(), Size()) << "no picture at all takes no room";
}

// A picture loaded into a slot whose size is given (by a layout, or the code
// that makes the slot) shows at that size, whatever size it was drawn at: a
// larger one would run over its neighbours, a smaller one leave the slot part
// empty. A widget left to take its picture's size shows it at its own size.
TEST_F(WidgetTest, APictureInASlotOfAGivenSizeTakesTheSlotsSize) {
    auto texture = std::make_shared<Texture>(Texture{"slots.png", "/slots.png", {512, 512}, false, nullptr});
    // One frame larger than the 60 x 40 slot both ways and one smaller both ways, so both
    // shrinking and stretching are covered.
    for (const auto& [name, rect] :
         std::map<std::string, Rect>{{"large.png", {0, 0, 120, 90}}, {"small.png", {200, 0, 30, 20}}})
        SpriteFrameCache::shared().addSpriteFrame(std::make_shared<SpriteFrame>(SpriteFrame{name, texture, rect}),
                                                  "slots.plist");
    const Size slot(60, 40);
    // The picture's box on the screen, as the widget draws it.
    const auto drawn = [](const Node& widget, const Sprite& picture) {
        const Rect box = widget.nodeToWorldTransform().applyToRect(picture.getBoundingBox());
        return std::pair{box.size, box.origin};
    };
    // How the slot's size is given: not at all, as the layout reader gives
    // it, or by the size alone, as a screen's code gives it.
    enum class Given { None, AsLayouts, BySizeAlone };
    struct Case {
        const char* image;
        Given given;
        Size expected;
    };
    const Case cases[] = {
        {"#large.png", Given::AsLayouts, slot},   {"#small.png", Given::AsLayouts, slot},
        {"#large.png", Given::BySizeAlone, slot}, {"#small.png", Given::BySizeAlone, slot},
        {"#large.png", Given::None, {120, 90}},   {"#small.png", Given::None, {30, 20}},
    };
    // Every picture is tried with each way of giving the size, on an image view and on a button,
    // since both must follow the same rule.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " given " + std::to_string(int(c.given)));
        auto view = kit.show(ImageView::create());
        auto button = kit.show(Button::create());
        view->setPosition(200, 300);
        button->setPosition(400, 300);
        for (Widget* w : {static_cast<Widget*>(view.get()), static_cast<Widget*>(button.get())}) {
            // Turned off before the size is set, in the order a layout does it. The size alone
            // must be enough too, which the BySizeAlone cases check.
            if (c.given == Given::AsLayouts) w->ignoreContentAdaptWithSize(false);
            if (c.given != Given::None) w->setContentSize(slot);
        }
        // The picture comes after the slot is laid out, as a screen's code
        // fills a layout's slot.
        view->loadTexture(c.image);
        button->loadTextures(c.image, "", "");
        // The sprites are fetched only now, after loading, so that the ones checked are those
        // showing the new picture.
        for (auto [widget, picture] : {std::pair<Node*, Sprite*>{view.get(), view->imageSprite()},
                                       std::pair<Node*, Sprite*>{button.get(), button->imageSprite()}}) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(widget->getContentSize(), c.expected);
            // The names follow the order of the pair returned by `drawn`: the size first, then the
            // origin.
            const auto [size, origin] = drawn(*widget, *picture);
            EXPECT_NEAR(size.width, c.expected.width, 0.01f);
            EXPECT_NEAR(size.height, c.expected.height, 0.01f);
            // This box is in the parent's space while the drawn origin is in the world's, so the
            // comparison counts on the shown widgets' parent sitting at the world's origin.
            const Rect box = widget->getBoundingBox();
            EXPECT_NEAR(origin.x, box.origin.x, 0.01f) << "the picture lies on its widget";
            EXPECT_NEAR(origin.y, box.origin.y, 0.01f);
        }
        // Let go of its given size, the slot takes its picture's again.
        if (c.given != Given::None) {
            // Going back to the picture's own size must also undo the scale that fitted it to the
            // slot, so the size drawn equals the sprite's content size again.
            view->ignoreContentAdaptWithSize(true);
            const auto [size, origin] = drawn(*view, *view->imageSprite());
            EXPECT_EQ(size, view->imageSprite()->getContentSize());
        }
    }
    // A nine-slice picture is stretched to the slot, as before.
    auto panel = kit.show(ImageView::create());
    // The size is set after the picture here, the reverse of the cases above.
    panel->setScale9Enabled(true);
    panel->loadTexture("#large.png");
    panel->setContentSize({300, 200});
    EXPECT_EQ(panel->imageSprite()->getContentSize(), Size(300, 200));
    // A nine-slice sprite takes the new size as its content size and keeps a scale of 1.
    // Stretching it by scale instead would distort its corners.
    EXPECT_EQ(panel->imageSprite()->getScaleX(), 1.0f);
}
