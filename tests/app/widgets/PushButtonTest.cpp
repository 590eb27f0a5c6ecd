// The push button through the real touch dispatcher on the manual clock:
// press, release and the click 0.2 s after the lift; one click for a double
// tap; no click after cleanup and a click again once shown again; and the
// button's images, labels, size, grey states and enabling.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "ToolkitFixture.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Assert.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

using namespace varo;
using toolkit_test::ToolkitTest;

namespace {

class PushButtonTest : public ToolkitTest {
protected:
    PushButtonTest() {
        writeImage("btn_n.png", 120, 60);
        writeImage("btn_p.png", 100, 40);
        writeImage("btn_d.png", 120, 60);
    }

    // A button centred at (320, 480) recording its events with their times.
    UIPushButton::Ptr place(UIButton::Options options = {}, plat::Node* parent = nullptr) {
        auto b = UIPushButton::create({{"btn_n.png"}, {"btn_p.png"}, {"btn_d.png"}}, options);
        b->setPosition(320, 480);
        auto record = [this](ButtonEvent& e) {
            log.push_back(std::string(e.name) + (e.touchInTarget ? "+" : "-") + "@" +
                          std::to_string(int(std::lround(kit.clock().now() * 100))));
        };
        b->addButtonPressedEventListener(record);
        b->addButtonReleaseEventListener(record);
        b->addButtonClickedEventListener(record);
        if (parent)
            parent->addChild(b);
        else
            kit.show(b);
        return b;
    }
    void down(plat::Vec2 p) { plat::Director::shared().touchBegan(0, p); }
    void move(plat::Vec2 p) { plat::Director::shared().touchMoved(0, p); }
    void up(plat::Vec2 p) { plat::Director::shared().touchEnded(0, p); }
    void cancel(plat::Vec2 p) { plat::Director::shared().touchCancelled(0, p); }

    std::vector<std::string> log;
    const plat::Vec2 on{320, 480}, off{320, 700};
};

TEST_F(PushButtonTest, ATapPressesAtOnceReleasesAtTheLiftAndClicksAFifthOfASecondLater) {
    auto b = place();
    down(on);
    EXPECT_EQ(b->getState(), UIPushButton::PRESSED);
    kit.advance(0.1);
    up(on);
    EXPECT_EQ(b->getState(), UIPushButton::NORMAL);
    EXPECT_TRUE(b->isClickPending());
    kit.advance(0.19);
    EXPECT_EQ(log, (std::vector<std::string>{"PRESSED_EVENT+@0", "RELEASE_EVENT+@10"}));
    kit.advance(0.02);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].rfind("CLICKED_EVENT+@", 0), 0u) << log[2];
    EXPECT_FALSE(b->isClickPending());
}

TEST_F(PushButtonTest, TwoTapsWithinTheDelayGiveOneClick) {
    auto b = place();
    int clicks = 0;
    b->addButtonClickedEventListener([&](ButtonEvent& e) {
        ++clicks;
        EXPECT_EQ(e.x, 60);  // half the shown image
        EXPECT_EQ(e.y, 30);
    });
    kit.tapAt(on);
    kit.advance(0.1);
    kit.tapAt(on);
    kit.advance(0.5);
    EXPECT_EQ(clicks, 1);
    kit.tapAt(on);
    kit.advance(0.3);
    EXPECT_EQ(clicks, 2) << "after the click, a tap clicks again";
}

TEST_F(PushButtonTest, SlidingOffAndBackOnReleasesThenPressesAndStillClicks) {
    place();
    down(on);
    move(off);
    move(on);
    up(on);
    kit.advance(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"PRESSED_EVENT+@0", "RELEASE_EVENT-@0", "PRESSED_EVENT+@0",
                                             "RELEASE_EVENT+@0", "CLICKED_EVENT+@20"}));
}

TEST_F(PushButtonTest, ATouchEndingOffTheButtonOrCancelledGivesAReleaseAndNoClick) {
    place();
    down(on);
    up(off);
    down(on);
    cancel(on);
    kit.advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"PRESSED_EVENT+@0", "RELEASE_EVENT-@0", "PRESSED_EVENT+@0",
                                             "RELEASE_EVENT+@0"}));
}

TEST_F(PushButtonTest, ATouchOffTheImageOfATouchInSpriteButtonReachesTheNodeBelow) {
    auto below = plat::Node::create();
    below->setContentSize({640, 960});
    below->setTouchEnabled(true);
    int belowTouches = 0;
    below->setTouchHandler([&](const plat::Touch&, plat::TouchPhase) { return ++belowTouches, true; });
    kit.show(below, -1);
    UIButton::Options options;
    options.touchInSprite = true;
    auto b = place(options);
    // A wide label makes the button's own bounds larger than its image.
    auto label = plat::Label::createWithSystemFont("a rather long caption", "", 40);
    b->setButtonLabel(label);
    const plat::Vec2 onLabelOnly{320 + 150, 480};
    ASSERT_TRUE(b->getCascadeBoundingBox().containsPoint(onLabelOnly));
    kit.tapAt(onLabelOnly);
    EXPECT_EQ(belowTouches, 2);
    EXPECT_TRUE(log.empty());
    kit.tapAt(on);
    EXPECT_EQ(belowTouches, 2) << "the button swallows the touches it claims";
}

TEST_F(PushButtonTest, NoClickAfterCleanupAndAClickAgainOnceShownAgain) {
    // A retained holder, as cached list items are: the button keeps hearing
    // touches after it comes back.
    auto holder = plat::Node::create();
    kit.show(holder);
    NodeEx::retainNodeListeners(*holder);
    auto b = place({}, holder.get());
    NodeEx::retainNodeListeners(*b);
    int clicks = 0;
    b->addButtonClickedEventListener([&](ButtonEvent&) { ++clicks; });

    kit.tapAt(on);
    kit.advance(0.1);
    b->removeFromParent(true);
    EXPECT_TRUE(b->isCleanedUp());
    kit.advance(0.2);
    EXPECT_EQ(clicks, 0) << "a cleaned-up button sends no click";
    EXPECT_FALSE(b->isClickPending()) << "the dropped click leaves no pending mark";

    holder->addChild(b);
    kit.tapAt(on);
    EXPECT_FALSE(b->isCleanedUp());
    kit.advance(0.25);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonTest, AStateWithoutItsOwnImageOrLabelShowsTheDefaultOnes) {
    auto only = UIPushButton::create("btn_n.png");
    only->setPosition(100, 100);
    kit.show(only);
    EXPECT_EQ(only->sprites().at(0)->getImageName(), "btn_n.png");
    down({100, 100});
    EXPECT_EQ(only->getState(), UIPushButton::PRESSED);
    EXPECT_EQ(only->sprites().at(0)->getImageName(), "btn_n.png");
    up({100, 100});
    only->setButtonEnabled(false);
    EXPECT_EQ(only->getState(), UIPushButton::DISABLED);
    EXPECT_EQ(only->sprites().at(0)->getImageName(), "btn_n.png");

    auto b = place();
    b->setButtonLabel(plat::Label::createWithSystemFont("normal", "", 20));
    b->setButtonLabel(UIPushButton::DISABLED, plat::Label::createWithSystemFont("off", "", 20));
    down(on);
    EXPECT_EQ(b->sprites().at(0)->getImageName(), "btn_p.png");
    EXPECT_TRUE(b->getButtonLabel()->isVisible()) << "pressed has no label: the default one shows";
    up(on);
    b->setButtonEnabled(false);
    EXPECT_FALSE(b->getButtonLabel()->isVisible());
    EXPECT_TRUE(b->getButtonLabel(UIPushButton::DISABLED)->isVisible());
    b->setButtonLabelString("both");
    EXPECT_EQ(b->getButtonLabel()->getString(), "both");
    EXPECT_EQ(b->getButtonLabel(UIPushButton::DISABLED)->getString(), "both");
    EXPECT_THROW(b->setButtonLabel(nullptr), plat::AssertionFailure);
    EXPECT_THROW(b->setButtonImage("hover", {"x.png"}), plat::AssertionFailure);

    // A button made without a title shows the one it is given.
    auto untitled = place();
    untitled->setButtonLabelString("");
    EXPECT_EQ(untitled->getButtonLabel(), nullptr) << "no text: nothing to show";
    untitled->setButtonLabelString("Go");
    ASSERT_NE(untitled->getButtonLabel(), nullptr);
    EXPECT_EQ(untitled->getButtonLabel()->getString(), "Go");
    EXPECT_EQ(untitled->getButtonLabel()->getParent(), untitled.get());
    untitled->setButtonLabelString("Delete");
    EXPECT_EQ(untitled->getButtonLabel()->getString(), "Delete");

    // A title wider than the button shrinks to it; one that fits keeps its size.
    const float full = untitled->getButtonLabel()->getContentSize().width;
    untitled->fitButtonLabels(full / 2);
    EXPECT_FLOAT_EQ(untitled->getButtonLabel()->getScale(), 0.5f);
    untitled->fitButtonLabels(full * 2);
    EXPECT_FLOAT_EQ(untitled->getButtonLabel()->getScale(), 1.f);
}

// A title shrinks to the width asked for in every state, and a shorter one
// given later shows at its full size again.
TEST_F(PushButtonTest, ATitleWiderThanItsRoomShrinksToItAndAShortOneStaysWhole) {
    auto b = place();
    b->setButtonLabel(plat::Label::createWithSystemFont("To the coordinates", "", 20));
    b->setButtonLabel(UIPushButton::DISABLED, plat::Label::createWithSystemFont("To the coordinates", "", 20));
    const float full = b->getButtonLabel()->getContentSize().width;
    ASSERT_GT(full, 60);
    b->fitButtonLabels(60);
    for (const auto* label : {b->getButtonLabel(), b->getButtonLabel(UIPushButton::DISABLED)})
        EXPECT_NEAR(label->getContentSize().width * label->getScaleX(), 60, 0.01);
    b->setButtonLabelString("Go");
    b->fitButtonLabels(60);
    EXPECT_FLOAT_EQ(b->getButtonLabel()->getScaleX(), 1);
}

// A button made in code without a size takes its width from its place: no
// wider than the room either side of its centre in the row that holds it
// and in the screen, its title fitted to it, also after the title changes;
// with room, and given a size, it keeps its own.
TEST_F(PushButtonTest, AnUnsizedCodeMadeButtonTakesItsWidthFromItsPlace) {
    writeImage("btn_wide.png", 280, 80);
    const auto made = [](const std::string& title) {
        factory::ButtonParams p;
        p.normal = p.pressed = p.disabled = "btn_wide.png";
        p.text = title;
        return factory::newButton(p);
    };
    const auto drawnWidth = [](const UIPushButton& b) { return b.drawnButtonSize().width; };
    const auto titleWidth = [](const UIPushButton& b) {
        const auto* l = b.getButtonLabel();
        return l->getContentSize().width * l->getScaleX();
    };
    struct Case {
        const char* what;
        float x;
        float width;
    } cases[] = {{"at the row's end", 530, 200}, {"at the row's start (Arabic)", 80, 140}, {"with room", 320, 280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = plat::Node::create();
        row->setContentSize({640, 110});
        row->setPosition(0, 300);
        auto b = made("Info");
        b->setPosition(c.x, 55);
        row->addChild(b);
        EXPECT_FLOAT_EQ(b->drawnButtonSize().width, 280) << "its picture's size until it is placed";
        kit.show(row);
        EXPECT_NEAR(drawnWidth(*b), c.width, 0.01);
        b->setButtonLabelString("A caption far wider than any button it could stand on");
        EXPECT_LE(titleWidth(*b), c.width) << "a later title fits it too";
        row->removeFromParent();
    }
    // Inside a row that stands half off the screen, the screen's edge counts.
    auto wide = plat::Node::create();
    wide->setContentSize({1280, 110});
    wide->setPosition(-600, 100);
    auto b = made("Info");
    b->setPosition(680, 55);
    wide->addChild(b);
    kit.show(wide);
    EXPECT_NEAR(drawnWidth(*b), 2 * (80 - 10), 0.01);
    // A size given keeps the button at it wherever it stands.
    auto sized = made("Info");
    sized->setButtonSize(260, 60);
    sized->setPosition(630, 200);
    kit.show(sized);
    EXPECT_NEAR(drawnWidth(*sized), 260, 0.01);
}

// A picture taller than its row's room above and below its centre (the
// large confirm picture in a 100-point row) takes that room less the
// margin; in a row with room it keeps its height.
TEST_F(PushButtonTest, AnUnsizedCodeMadeButtonTallerThanItsRowTakesTheRowsHeight) {
    writeImage("btn_tall.png", 400, 108);
    struct Case {
        const char* what;
        float rowHeight;
        float height;
    } cases[] = {{"in a 100-point row", 100, 80}, {"with room", 200, 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = plat::Node::create();
        row->setContentSize({640, c.rowHeight});
        row->setPosition(0, 300);
        factory::ButtonParams p;
        p.normal = p.pressed = p.disabled = "btn_tall.png";
        p.text = "More Info";
        auto b = factory::newButton(p);
        b->setPosition(320, c.rowHeight / 2);
        row->addChild(b);
        kit.show(row);
        EXPECT_NEAR(b->drawnButtonSize().height, c.height, 0.01);
        EXPECT_NEAR(b->drawnButtonSize().width, 400, 0.01);
        row->removeFromParent();
    }
}

// A plain button's picture (the confirm one) is drawn small and every button
// draws it by its thirds at the size it shows: one made in code with no size
// shows at the size that picture had, its place permitting, with or without
// a title; one a layout sizes, "scale9" or not, keeps its corners whole too.
TEST_F(PushButtonTest, APlainButtonsPictureIsDrawnByItsThirdsAtTheSizeTheButtonShows) {
    writeImage(look::kConfirmNormal, 54, 54);
    writeImage(look::kConfirmDisabled, 84, 60);
    const auto made = [](std::optional<std::string> title) {
        factory::ButtonParams p;
        p.normal = p.pressed = std::string("#") + look::kConfirmNormal;
        p.disabled = look::kConfirmDisabled;
        p.text = std::move(title);
        return factory::newButton(p);
    };
    const auto thirds = [](const UIPushButton& b) {
        return dynamic_cast<const plat::Scale9Sprite*>(b.sprites().at(0).get()) != nullptr;
    };
    struct Case {
        const char* what;
        std::optional<std::string> title;
        plat::Size row;
        plat::Size shown;
    } cases[] = {
        {"untitled, with room", std::nullopt, {640, 200}, {280, 80}},
        {"titled, with room", "Confirm", {640, 200}, {280, 80}},
        {"titled, in a small cell", "Confirm", {220, 70}, {200, 50}},
        {"untitled, in a small cell", std::nullopt, {220, 70}, {200, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = plat::Node::create();
        row->setContentSize(c.row);
        row->setPosition(0, 300);
        auto b = made(c.title);
        b->setPosition(c.row.width / 2, c.row.height / 2);
        row->addChild(b);
        kit.show(row);
        EXPECT_TRUE(thirds(*b));
        EXPECT_NEAR(b->drawnButtonSize().width, c.shown.width, 0.01);
        EXPECT_NEAR(b->drawnButtonSize().height, c.shown.height, 0.01);
        b->setButtonEnabled(false);
        EXPECT_TRUE(thirds(*b)) << "its disabled picture too";
        EXPECT_NEAR(b->drawnButtonSize().width, c.shown.width, 0.01) << "disabled, it keeps its size";
        row->removeFromParent();
    }
    // A layout's button of that picture without "scale9", and one greyed.
    auto sized = UIPushButton::create({{look::kConfirmNormal}, {look::kConfirmNormal}, {look::kConfirmDisabled}});
    sized->setButtonSize(110, 48);
    sized->setButtonGray({{UIPushButton::NORMAL, true}});
    kit.show(sized);
    EXPECT_TRUE(thirds(*sized));
    EXPECT_EQ(sized->sprites().at(0)->getContentSize(), plat::Size(110, 48));
    EXPECT_TRUE(sized->sprites().at(0)->isGray()) << "a plain picture greys as before";
    // Another picture keeps being scaled whole.
    auto other = UIPushButton::create({{"btn_n.png"}, {"btn_p.png"}, {"btn_d.png"}});
    other->setButtonSize(240, 30);
    EXPECT_FALSE(thirds(*other));
}

// A button given a size, by a layout or by a screen, keeps its titles to it,
// also a title set later; so too a text it holds centred across its middle
// (a layout's caption), but not a cost beside its icon or a name under it.
TEST_F(PushButtonTest, AButtonGivenASizeFitsItsTitlesAndTheCaptionsItHolds) {
    const std::string longText = "A caption far wider than the button it stands on";
    auto titled = UIPushButton::create({{"btn_n.png"}, {"btn_p.png"}, {"btn_d.png"}});
    titled->setButtonSize(130, 56);
    titled->setButtonLabelString(longText);
    const auto* title = titled->getButtonLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->getContentSize().width * title->getScaleX(), 130 - 16, 0.01);
    titled->setButtonLabelString("Copy");
    EXPECT_FLOAT_EQ(titled->getButtonLabel()->getScaleX(), 1) << "a short title shows whole again";

    auto b = UIPushButton::create({{"btn_n.png"}, {"btn_p.png"}, {"btn_d.png"}});
    b->setButtonSize(200, 56);
    b->setPosition(320, 480);
    const auto text = [&](const char* name, plat::Vec2 anchor, plat::Vec2 at) {
        auto t = plat::ui::Text::create(longText, "", 20);
        t->setName(name);
        t->setAnchorPoint(anchor);
        t->setPosition(at);
        b->addChild(t);
        return t.get();
    };
    auto* caption = text("lab_help", {0.5f, 0.5f}, {0, 12});
    auto* cost = text("lab_cost", {0, 0.5f}, {-14, -13});
    auto* under = text("lab_name", {0.5f, 0.5f}, {0, -60});
    ASSERT_GT(caption->getContentSize().width, 200);
    kit.show(b);
    EXPECT_NEAR(caption->getContentSize().width * caption->getScaleX(), 200 - 16, 0.01);
    EXPECT_FLOAT_EQ(cost->getScaleX(), 1);
    EXPECT_FLOAT_EQ(under->getScaleX(), 1);
}

TEST_F(PushButtonTest, AHighlightedButtonShowsItsPressedLookAndStillClicks) {
    auto b = place();
    b->setHighlighted(true);
    EXPECT_EQ(b->getState(), UIPushButton::NORMAL);
    EXPECT_EQ(b->sprites().at(0)->getImageName(), "btn_p.png");
    down(on);
    up(on);
    kit.advance(0.3);
    ASSERT_EQ(log.size(), 3u) << "pressed, released and clicked as any button";
    EXPECT_EQ(b->sprites().at(0)->getImageName(), "btn_p.png") << "the look stays after the tap";
    b->setButtonEnabled(false);
    EXPECT_EQ(b->sprites().at(0)->getImageName(), "btn_d.png");
    b->setButtonEnabled(true);
    b->setHighlighted(false);
    EXPECT_EQ(b->sprites().at(0)->getImageName(), "btn_n.png");
}

TEST_F(PushButtonTest, EnablingSendsAStateChangeOnlyWhenTheStateChanges) {
    auto b = place();
    std::vector<std::string> states;
    b->addButtonStateChangedEventListener([&](ButtonEvent& e) { states.push_back(e.state); });
    b->setButtonEnabled(true);
    b->setButtonEnabled(false);
    b->setButtonEnabled(false);
    EXPECT_FALSE(b->isButtonEnabled());
    EXPECT_FALSE(kit.tapAt(on)) << "a disabled button takes no touch";
    b->setButtonEnabled(true);
    EXPECT_EQ(states, (std::vector<std::string>{"disabled", "normal"}));
}

TEST_F(PushButtonTest, SizingScalesThePlainImageShownAndEveryImageMadeLater) {
    auto b = place();
    b->setButtonSize(240, 30);
    const auto& s = *b->sprites().at(0);
    EXPECT_FLOAT_EQ(s.getScaleX(), 2);
    EXPECT_FLOAT_EQ(s.getScaleY(), 0.5f);
    b->setButtonSize(240, 30);
    EXPECT_FLOAT_EQ(s.getScaleX(), 2) << "sized again, it keeps the size";
    EXPECT_FLOAT_EQ(s.getScaleY(), 0.5f);
    // The pressed picture (100 x 40), the disabled one and one a screen sets
    // later show at the button's size too, so that a tap or a state never
    // changes the button's size in its row.
    const auto expectShownAtTheSize = [&](const char* when) {
        const auto& sprite = *b->sprites().at(0);
        EXPECT_NEAR(sprite.getContentSize().width * sprite.getScaleX(), 240, 0.01) << when;
        EXPECT_NEAR(sprite.getContentSize().height * sprite.getScaleY(), 30, 0.01) << when;
    };
    down(on);
    expectShownAtTheSize("pressed");
    up(on);
    expectShownAtTheSize("released");
    b->setButtonEnabled(false);
    expectShownAtTheSize("disabled");
    b->setButtonEnabled(true);
    b->setButtonImage(UIPushButton::NORMAL, {"btn_p.png"});
    expectShownAtTheSize("another picture set");

    UIButton::Options nine;
    nine.scale9 = true;
    auto n = place(nine);
    n->setButtonSize(300, 80);
    EXPECT_EQ(n->sprites().at(0)->getContentSize(), plat::Size(300, 80));
}

TEST_F(PushButtonTest, GreyStatesDrawTheirSingleImageGreyAtOnceAndScaleNineStaysInColour) {
    auto b = place();
    b->setButtonGray({{UIPushButton::NORMAL, true}, {UIPushButton::PRESSED, true}});
    EXPECT_TRUE(b->sprites().at(0)->isGray());
    down(on);
    EXPECT_TRUE(b->sprites().at(0)->isGray());
    up(on);

    UIButton::Options nine;
    nine.scale9 = true;
    auto n = place(nine);
    n->setButtonGray({{UIPushButton::NORMAL, true}});
    EXPECT_FALSE(n->sprites().at(0)->isGray());
}

TEST_F(PushButtonTest, TheImageCoversTheAreaTheAnchorDescribes) {
    auto b = place();
    b->align(NodeEx::LEFT_BOTTOM, 10, 20);
    EXPECT_EQ(b->sprites().at(0)->getPosition(), plat::Vec2(60, 30));
    EXPECT_TRUE(kit.tapAt({15, 25}));
}

// A go button's chevron points the way on: turned over in the Arabic
// version, which reads from the right. Arrows, which point the way their
// names say and which screens turn themselves, and every other picture stay
// as drawn.
TEST_F(PushButtonTest, TheGoPictureIsTurnedOverInArabicAndNoOtherPicture) {
    const std::pair<const char*, bool> names[] = {{"#button_go_normal_1.png", true},
                                                  {"button_go_normal_1.png", true},
                                                  {"ui/btn_go.png", true},
                                                  {"#btn_arrow_go.png", false},
                                                  {"btn_next_go.png", false},
                                                  {"button_gold_1.png", false},
                                                  {"button_confirm_normal_1.png", false},
                                                  {"icon_cargo.png", false},
                                                  {"go", true},
                                                  {"#btn_to.png", true},
                                                  {"icon_todo_btn.png", false},
                                                  {"btn_top_close.png", false}};
    for (const auto& [name, turned] : names) EXPECT_EQ(look::pointsTheWayOn(name), turned) << name;

    writeImage("button_go_normal_1.png", 112, 50);
    const auto shown = [this](bool arabic) {
        functionCommon::setGameLanguage(arabic ? LanguageType::ARABIC : LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
        auto go = UIPushButton::create({{"button_go_normal_1.png"}, {"button_go_normal_1.png"}, {}});
        kit.show(go);
        const bool goTurned = go->sprites().front()->isFlippedX();
        // The same button showing another picture (a row's speed-up) draws it as it is.
        go->setButtonImage(UIPushButton::NORMAL, {"btn_n.png"});
        const bool otherTurned = go->sprites().front()->isFlippedX();
        go->removeFromParent();
        return std::pair{goTurned, otherTurned};
    };
    EXPECT_EQ(shown(false), std::pair(false, false));
    EXPECT_EQ(shown(true), std::pair(true, false));
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

}  // namespace
