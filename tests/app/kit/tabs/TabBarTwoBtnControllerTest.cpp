// The tabbed screen: the bar under the title bar, the height left for the
// tabs' layers, layers made once on first choice and then only shown and
// hidden, a tab number out of range, and the callbacks around its life.
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/tabs/TabBarTwoBtnController.h"
#include "platform/engine/Director.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// Builds a screen whose tabs write to the fixture as they are made. The callbacks capture `this`,
// so a screen from param() must not call them after the fixture is gone.
class TabBarTwoBtnControllerTest : public CommonViewsTest {
protected:
    // Callbacks in the order they ran; the tab numbers in "make 1" and "make 2" count from 1,
    // while `heights` is indexed from 0.
    std::vector<std::string> events;
    std::array<float, 2> heights{};
    TabBarTwoBtnParam param(std::optional<int> tabIndex = std::nullopt) {
        TabBarTwoBtnParam p;
        p.title = "Forge";
        for (size_t i = 0; i < 2; ++i) {
            p.tabData[i].title = i == 0 ? "Craft" : "List";
            p.tabData[i].param["owner"] = "smithy";
            // `i` is captured by value because the maker runs when its tab is chosen, long after
            // the loop has ended.
            p.tabData[i].make = [this, i](const plat::Record& param) {
                events.push_back("make " + std::to_string(i + 1));
                // Falls back to -1 when the screen passes no height, a value that cannot match
                // remainHeight() in the later comparison.
                heights[i] = param.value("remainHeight", -1.0f);
                EXPECT_EQ(param.value("owner", ""), "smithy");
                auto layer = plat::Node::create();
                layer->setName("layer" + std::to_string(i + 1));
                return layer;
            };
        }
        p.tabIndex = tabIndex;
        p.preCallback = [this] { events.push_back("pre"); };
        p.cleanCallback = [this] { events.push_back("clean"); };
        return p;
    }
    // 1 presses the left button; every other number presses the right one, so callers must pass 1
    // or 2.
    void choose(TabBarTwoBtnController& screen, int tab) {
        tab == 1 ? screen.tabBar()->clickLeftBtn() : screen.tabBar()->clickRightBtn();
    }
};

TEST_F(TabBarTwoBtnControllerTest, EachTabsLayerIsMadeOnceAndOnlyTheChosenOneShows) {
    auto screen = kit.show(TabBarTwoBtnController::create(param()));
    EXPECT_EQ(screen->title(), "Forge");
    const plat::Size win = plat::Director::shared().getWinSize();
    TabBarTwoBtnLayer* bar = screen->tabBar();
    ASSERT_NE(bar, nullptr);
    // Anchored at its top centre under the 105 of the title bar.
    EXPECT_FLOAT_EQ(bar->getPositionY(), win.height - 105);
    EXPECT_FLOAT_EQ(bar->getPositionX(), win.width / 2);
    // What is left below both bars: in a window 1136 high with a bar of 80, 1136 - 105 - 80 = 951.
    EXPECT_FLOAT_EQ(screen->remainHeight(), win.height - 105 - bar->getContentSize().height);
    // Showing the screen makes the left layer only, and the pre callback comes before it.
    EXPECT_EQ(events, (std::vector<std::string>{"pre", "make 1"}));
    EXPECT_FLOAT_EQ(heights[0], screen->remainHeight());

    // The left layer exists already, so the presses 2, 1, 2 may add a single "make 2". Ending on 2
    // leaves the left layer hidden but still held.
    choose(*screen, 2);
    choose(*screen, 1);
    choose(*screen, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"pre", "make 1", "make 2"}));
    EXPECT_FLOAT_EQ(heights[1], screen->remainHeight());
    ASSERT_NE(screen->tabLayer1(), nullptr);
    ASSERT_NE(screen->tabLayer2(), nullptr);
    EXPECT_FALSE(screen->tabLayer1()->isVisible());
    EXPECT_TRUE(screen->tabLayer2()->isVisible());
    EXPECT_EQ(screen->tabLayer2()->getLocalZOrder(), TabBarTwoBtnController::kLayerZ);

    // `screen` still owns the object after it leaves its parent, so the second call is valid; it
    // must not run the clean callback again.
    screen->removeFromParent();
    screen->removeFromParent();
    EXPECT_EQ(events.back(), "clean");
    EXPECT_EQ(std::count(events.begin(), events.end(), "clean"), 1);
}

TEST_F(TabBarTwoBtnControllerTest, TheFirstTabShownFollowsTheTabIndex) {
    struct Case {
        const char* name;
        std::optional<int> tabIndex;
        bool first, second;
    };
    const Case cases[] = {
        {"absent: the left tab", std::nullopt, true, false},
        {"2: the right tab", 2, false, true},
        {"out of range: no layer until a tab is tapped", 3, false, false},
    };
    for (const auto& c : cases) {
        events.clear();
        auto screen = kit.show(TabBarTwoBtnController::create(param(c.tabIndex)));
        EXPECT_EQ(screen->tabLayer1() != nullptr, c.first) << c.name;
        EXPECT_EQ(screen->tabLayer2() != nullptr, c.second) << c.name;
        screen->removeFromParent();
    }
    EXPECT_TRUE(log.contains("invalid index 3"));
}

TEST_F(TabBarTwoBtnControllerTest, TheForgeEntryOpensWithItsTabsOnDemand) {
    plat::Record args = plat::Record::object();
    // The index arrives as text here, unlike the optional int of param(), and must still select
    // the right tab.
    args["tabIndex"] = "2";
    auto screen = std::dynamic_pointer_cast<TabBarTwoBtnController>(
        ScreenRegistry::global().make(VARO_SCREEN("TabBarTwoBtnController"), args));
    ASSERT_NE(screen, nullptr);
    // The screen has not been shown, yet its chosen layer is there: the registry's make() already
    // creates it, and leaves the other tab empty.
    EXPECT_EQ(screen->tabLayer1(), nullptr);
    EXPECT_NE(screen->tabLayer2(), nullptr);
    EXPECT_EQ(ScreenRegistry::global().find("TabBarTwoBtnController")->kind, ScreenKind::Screen);
}

}  // namespace
