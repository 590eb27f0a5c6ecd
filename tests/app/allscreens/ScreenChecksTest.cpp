// The all-screens checks on planted faults: each detector finds its fault
// and stays quiet on the sound form beside it.
#include <memory>
#include <string>
#include <vector>

#include "app/allscreens/ScreenChecks.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/kit/ViewsFixture.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/DemoCipherKey.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

using namespace varo;
using screenchecks::Finding;

namespace {

TEST(ScreenChecksText, NamesWhatAPlayerShouldNeverRead) {
    struct Case {
        const char* text;
        bool bad;
    };
    for (const Case& c : {Case{"tip_default_title", true},
                          Case{"  Prison_Owner_Text ", true},
                          Case{"Owner: %{name}", true},
                          Case{"nil", true},
                          Case{"Power: nil", true},
                          Case{"unKnown", true},
                          Case{"Skill: unKnown", true},
                          Case{"10.566666666667/20", true},
                          Case{"0.12345", true},
                          Case{"Castle Lv. 6", false},
                          Case{"3.2500", false},
                          Case{"Level 12/20", false},
                          Case{"Nile", false},
                          Case{"nils", false},
                          Case{"Vanil", false},
                          Case{"unknown road", false},
                          Case{"1,234,567", false},
                          Case{"12:30:45", false},
                          Case{"HP_MAX", true},
                          Case{"Troops: 500", false},
                          Case{"", false}})
        EXPECT_EQ(screenchecks::badText(c.text).has_value(), c.bad) << '"' << c.text << '"';
}

// Labels on the kit's stage (fixed measurer: "abc" at size 20 is 30 x 25).
class ScreenChecksPlacement : public views_test::ViewsTest {
public:
    std::shared_ptr<plat::Node> root = plat::Node::create();
    ScreenChecksPlacement() {
        root->setName("planted");
        kit.scene().addChild(root);
    }
    ~ScreenChecksPlacement() override { root->removeFromParent(); }

    plat::Label* label(const std::string& name, const std::string& text, plat::Vec2 at, plat::Node* parent = nullptr) {
        auto l = plat::Label::createWithSystemFont(text, "", 20);
        l->setName(name);
        l->setAnchorPoint({0, 0});
        l->setPosition(at);
        (parent ? parent : root.get())->addChild(l);
        return l.get();
    }
    std::vector<std::string> kinds() const {
        const auto size = plat::Director::shared().getWinSize();
        std::vector<std::string> out;
        for (const Finding& f : screenchecks::labelFindings(*root, plat::Rect(0, 0, size.width, size.height)))
            out.push_back(f.kind);
        return out;
    }
};

TEST_F(ScreenChecksPlacement, ASoundScreenGivesNoFinding) {
    label("a", "Castle", {20, 20});
    label("b", "Level 6", {20, 60});
    label("wrapped", "a text that wraps", {200, 200})->setDimensions(100, 0);
    // A row scrolled out of its list's box is not seen.
    auto list = plat::ui::Layout::create();
    list->setContentSize({200, 100});
    list->setClippingEnabled(true);
    list->setPosition(300, 500);
    root->addChild(list);
    label("scrolled", "far below the list", {0, -300}, list.get());
    // A boxed row cut by the list's bottom edge: its hidden part lies under
    // a button's caption below the list, which is not an overlap.
    label("cut", "cut row", {0, -15}, list.get())->setDimensions(120, 30);
    label("below", "Upgrade", {310, 470});
    // A boxed row cut by a list that ends at the screen's bottom edge.
    auto atEdge = plat::ui::Layout::create();
    atEdge->setContentSize({200, 100});
    atEdge->setClippingEnabled(true);
    atEdge->setPosition(20, 0);
    root->addChild(atEdge);
    label("edge", "last row", {0, -15}, atEdge.get())->setDimensions(120, 30);
    // A label hidden, or under a hidden parent, is not seen either.
    label("hidden", "Castle", {20, 20})->setVisible(false);
    EXPECT_EQ(kinds(), std::vector<std::string>{});
}

TEST_F(ScreenChecksPlacement, FindsEachPlantedFault) {
    struct Case {
        const char* what;
        std::function<void(ScreenChecksPlacement&)> plant;
        std::vector<std::string> found;
    };
    const auto size = plat::Director::shared().getWinSize();
    const std::vector<Case> cases = {
        {"a key",
         [](auto& t) {
             t.label("k", "tip_missing_key", {20, 20});
         },
         {screenchecks::kText}},
        {"a long level",
         [](auto& t) {
             t.label("lv", "10.566666666667/20", {20, 20});
         },
         {screenchecks::kText}},
        {"off the right edge",
         [&](auto& t) {
             t.label("r", "a text too long", {size.width - 40, 20});
         },
         {screenchecks::kOffScreen}},
        {"above the top",
         [&](auto& t) {
             t.label("t", "title", {20, size.height - 5});
         },
         {screenchecks::kOffScreen}},
        {"lines taller than a fixed box",
         [](auto& t) {
             t.label("h", "one two three four five six", {20, 400})->setDimensions(60, 30);
         },
         {screenchecks::kOutOfBox}},
        {"a title wider than its button",
         [](auto& t) {
             auto button = plat::ui::Button::create();
             button->setContentSize({60, 40});
             button->setPosition(100, 100);
             button->setTitleText("Сервер выбран");
             t.root->addChild(button);
         },
         {screenchecks::kOutOfBox}},
        {"two labels on one another",
         [](auto& t) {
             t.label("x", "Troops", {20, 20});
             t.label("y", "Power", {30, 25});
         },
         {screenchecks::kOverlap}},
        {"a boxed row's seen part under a caption beyond its list",
         [](auto& t) {
             auto list = plat::ui::Layout::create();
             list->setContentSize({200, 100});
             list->setClippingEnabled(true);
             list->setPosition(300, 500);
             t.root->addChild(list);
             t.label("row", "cut row", {0, 5}, list.get())->setDimensions(120, 30);
             t.label("over", "Upgrade", {310, 505});
         },
         {screenchecks::kOverlap}},
        {"a boxed row of a list that runs past the screen's bottom edge",
         [](auto& t) {
             auto list = plat::ui::Layout::create();
             list->setContentSize({200, 100});
             list->setClippingEnabled(true);
             list->setPosition(20, -50);
             t.root->addChild(list);
             t.label("row", "last row", {0, 30}, list.get())->setDimensions(120, 30);
         },
         {screenchecks::kOffScreen}},
        {"a label drawn twice",
         [](auto& t) {
             t.label("x", "Mail", {20, 20});
             t.label("x", "Mail", {20, 20});
         },
         {screenchecks::kOverlap}},
    };
    for (const Case& c : cases) {
        root->removeAllChildren();
        c.plant(*this);
        EXPECT_EQ(kinds(), c.found) << c.what;
    }
}

// A full screen over the real main scene.
class ScreenChecksSeeThrough : public views_test::ViewsTest {
protected:
    ScreenChecksSeeThrough() {
        gModuleMgr().init();
        installScreenHost();
        testutil::useDemoCipherKey();
        enter("MainScene");
        kit.advance(0.5);
    }
    // The screen goes on the stack with the bars left showing beneath it, as
    // a main layer that did not hide them would leave them.
    void push(const std::shared_ptr<UIViewController>& screen) {
        auto stack = gNavigationController();
        ASSERT_NE(stack, nullptr);
        stack->pushViewController(screen);
        ASSERT_NE(gMainLayer(), nullptr);
        gMainLayer()->showMainCity();
        kit.stepFrames(1);
    }
};

TEST_F(ScreenChecksSeeThrough, FindsTheBarsUnderAScreenWithoutABackground) {
    push(std::make_shared<UIViewController>());
    auto seen = screenchecks::seeThroughFinding();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->kind, screenchecks::kSeeThrough);
}

TEST_F(ScreenChecksSeeThrough, IsQuietOverAScreenThatCoversThem) {
    auto screen = std::make_shared<UIViewController>();
    screen->addChild(plat::LayerColor::create({20, 30, 40, 255}, plat::Director::shared().getWinSize()));
    push(screen);
    EXPECT_FALSE(screenchecks::seeThroughFinding().has_value());
}

TEST(ScreenChecksErrorLines, KeepsErrorsButNotMissingArtOrKnownLines) {
    plat::LogCapture quiet;
    auto errors = std::make_shared<screenchecks::ErrorLines>(std::vector<std::string>{"Known: a known line"});
    plat::addLogSink(errors);
    plat::logInfo("Screen: an info line");
    plat::logError("TextureCache: image \"bg.png\" is missing");
    plat::logError("LNetCenter: not connected, command 3/4 dropped");
    plat::logError("Known: a known line");
    plat::logError("Screen: the table row 42 is missing");
    plat::removeLogSink(errors);
    EXPECT_EQ(errors->lines, std::vector<std::string>{"Screen: the table row 42 is missing"});
}

}  // namespace
