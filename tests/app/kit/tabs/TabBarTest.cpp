// The tab bars and the count badge through the screen kit: choosing tabs by
// tap and by call, the look of the chosen tab, titles, listeners, badges and
// their hop cycle, the blinking overlay and the shop bars' z orders.
#include "app/constant/macros.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/tabs/TabBarFourBtnLayer.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "platform/ui/Text.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

class TabBarTest : public CommonViewsTest {
protected:
    std::vector<int> heard;  // tags the common listener heard
    TabBarBase::Titles titles(std::initializer_list<const char*> names, bool withListener = true) {
        TabBarBase::Titles t;
        size_t i = 0;
        for (const char* n : names) t.title[i++] = n;
        if (withListener) t.listener = [this](plat::ui::Widget& b) { heard.push_back(b.getTag()); };
        return t;
    }
    template <class Bar>
    std::shared_ptr<Bar> show(std::shared_ptr<Bar> bar) {
        bar->setPosition(0, 600);
        kit.show(bar);
        return bar;
    }
    static bool looksChosen(const plat::ui::Button& b, plat::Color selected) {
        return !b.isEnabled() && b.getTitleColor() == selected;
    }
};

TEST_F(TabBarTest, TheThreeTabBarChoosesByTapAndByNumberAndTheChosenTabIgnoresTaps) {
    auto bar = show(TabBarThreeBtnLayer::create());
    bar->setTitle(titles({"Mail", "Reports", "System"}));
    EXPECT_TRUE(looksChosen(*bar->tab(0), macros::COLOR_LEMON_YELLOW));
    EXPECT_EQ(bar->tab(1)->getTitleColor(), macros::COLOR_SHALLOW_KHAKI);
    EXPECT_EQ(kit.text("btn_3"), "System");
    // The third title is turned back over its turned button.
    EXPECT_FLOAT_EQ(bar->tab(2)->getTitleLabel()->getRotation(), 180);

    kit.tap("btn_2");
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_TRUE(looksChosen(*bar->tab(1), macros::COLOR_LEMON_YELLOW));
    EXPECT_TRUE(bar->tab(0)->isEnabled());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"button_common.mp3"}));
    // The chosen tab is disabled: a tap on it does nothing.
    kit.tap("btn_2");
    EXPECT_EQ(heard, (std::vector<int>{2}));
    // Choosing it again by call is heard again; the turned third tab taps too.
    bar->switchTab(1);
    kit.tap("btn_3");
    EXPECT_EQ(heard, (std::vector<int>{2, 2, 3}));
    // Out of range, or -1: the first tab.
    for (int n : {-1, 0, 3, 7}) {
        bar->switchTab(n);
        EXPECT_EQ(heard.back(), 1) << n;
        EXPECT_TRUE(looksChosen(*bar->tab(0), macros::COLOR_LEMON_YELLOW)) << n;
    }
    // updateBtnView changes the look without a word; notChange keeps it.
    heard.clear();
    bar->updateBtnView(*bar->tab(2));
    EXPECT_TRUE(looksChosen(*bar->tab(2), macros::COLOR_LEMON_YELLOW));
    bar->updateBtnView(*bar->tab(0), true);
    EXPECT_TRUE(looksChosen(*bar->tab(2), macros::COLOR_LEMON_YELLOW));
    bar->tabButtonCallBack(*bar->tab(1), true);
    EXPECT_TRUE(heard.empty());
    // A tap on the bar's background goes nowhere beneath it.
    EXPECT_TRUE(kit.tapAt(bar->convertToWorldSpace({320, 2})));
}

TEST_F(TabBarTest, TitlesMissingFromTheRecordShowNotSetAndARecordWithoutListenerRemovesIt) {
    auto bar = show(TabBarThreeBtnLayer::create());
    bar->setTitle(titles({"Mail", "Reports", "System"}));
    bar->setTitle(titles({"Only"}, false));
    EXPECT_EQ(kit.text("btn_1"), "Only");
    EXPECT_EQ(kit.text("btn_2"), TabBarBase::NOT_SET_TITLE);
    EXPECT_EQ(kit.text("btn_3"), "未设置");
    EXPECT_FALSE(bar->hasListener());
    kit.tap("btn_2");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(looksChosen(*bar->tab(1), macros::COLOR_LEMON_YELLOW));
}

// A caption wider than its tab shrinks until it fits; a short one set later
// is back at the layout's size.
TEST_F(TabBarTest, ALongTitleShrinksToItsTabAndAShortOneGetsTheFullSizeBack) {
    auto bar = show(TabBarThreeBtnLayer::create());
    auto* tab = bar->tab(1);
    const float full = tab->getTitleFontSize();
    bar->setTitle(titles({"Details", "Награды за очки и ещё", "Награды события"}));
    for (int i = 0; i < 3; ++i) {
        auto* b = bar->tab(i);
        EXPECT_LE(b->getTitleLabel()->getContentSize().width, b->getContentSize().width - 16) << i;
    }
    EXPECT_LT(tab->getTitleFontSize(), full);
    EXPECT_EQ(bar->tab(0)->getTitleFontSize(), full);
    bar->setTitle(titles({"Mail", "Reports", "System"}));
    EXPECT_EQ(tab->getTitleFontSize(), full);
}

TEST_F(TabBarTest, ABadgeExistsExactlyWhileItsCountIsPositive) {
    auto bar = show(TabBarThreeBtnLayer::create());
    struct Step {
        long long count;
        bool badge;
        const char* shown;
    };
    const Step steps[] = {{0, false, ""},  {3, true, "3"}, {7, true, "7"},
                          {-1, false, ""}, {0, false, ""}, {2, true, "2"}};
    for (const auto& s : steps) {
        bar->setNotice2(s.count);
        ASSERT_EQ(bar->badge(1) != nullptr, s.badge) << s.count;
        if (!s.badge) continue;
        EXPECT_EQ(bar->badge(1)->countLabel()->getString(), s.shown);
        // One badge on the tab, whatever the number of counts.
        size_t badges = 0;
        for (const auto& child : bar->tab(1)->getChildren())
            badges += dynamic_cast<BadgeLayer*>(child.get()) != nullptr;
        EXPECT_EQ(badges, 1u);
    }
    // Placing: top right above the first two tabs; turned on the third.
    bar->setNotice1(1);
    bar->setNotice3(1000000);
    const plat::Size s = bar->tab(0)->getContentSize();
    EXPECT_EQ(bar->badge(0)->getPosition(), plat::Vec2(s.width - 5, s.height + 20));
    EXPECT_EQ(bar->badge(0)->getAnchorPoint(), plat::Vec2(1, 1));
    EXPECT_FLOAT_EQ(bar->badge(2)->getRotation(), 180);
    // On the turned tab the same visual corner: inside the tab, not past it.
    EXPECT_EQ(bar->badge(2)->getPosition(), plat::Vec2(5, bar->tab(2)->getContentSize().height - 88));
    EXPECT_EQ(bar->badge(2)->countLabel()->getString(), "1000000");
}

TEST_F(TabBarTest, TheBadgeHopsFourTimesAfterFiveSecondsEveryEightSecondsAndRestartsCleanly) {
    auto badge = BadgeLayer::create();
    badge->setPosition(100, 100);
    kit.show(badge);
    badge->setCount(0);
    EXPECT_EQ(badge->countLabel()->getString(), "0");
    badge->runTipAction();
    auto y = [&] { return badge->inner()->getPositionY(); };
    // The inner layout's height over the cycle: rest for 5 s, then hops of
    // 10 up in 0.5 s and down in 0.25 s.
    struct Point {
        double at;
        float height;
    };
    const Point cycle[] = {{4.9, 0},  {5.25, 5}, {5.5, 10}, {5.75, 0}, {6.25, 10}, {7.0, 10},
                           {7.25, 0}, {7.5, 5},  {8.0, 0},  {12.9, 0}, {13.5, 10}, {13.75, 0}};
    double now = 0;
    for (const auto& p : cycle) {
        kit.advance(p.at - now);
        now = p.at;
        EXPECT_NEAR(y(), p.height, 0.6) << "at " << p.at;
    }
    EXPECT_EQ(badge->getPosition(), plat::Vec2(100, 100));
    // Halfway up, a new start puts it back on the ground and waits 5 s again.
    kit.advance(13.25 + 8 - now);
    EXPECT_GT(y(), 1);
    badge->runTipAction();
    EXPECT_FLOAT_EQ(y(), 0);
    kit.advance(4.9);
    EXPECT_NEAR(y(), 0, 0.01);
    kit.advance(0.6);
    EXPECT_NEAR(y(), 10, 0.6);
}

TEST_F(TabBarTest, TheTwoTabBarCallsTheTabsOwnListenerBeforeTheCommonOne) {
    auto bar = show(TabBarTwoBtnLayer::create());
    std::vector<std::string> calls;
    auto t = titles({"Craft", "Equipment"});
    t.listener = [&](plat::ui::Widget& b) { calls.push_back("common " + std::to_string(b.getTag())); };
    bar->setTitle(t);
    bar->setLeftBtnListener([&](plat::ui::Widget&) { calls.push_back("left"); });
    bar->setRightBtnListener([&](plat::ui::Widget&) { calls.push_back("right"); });
    bar->setRightBtnListener({});  // ignored
    EXPECT_EQ(kit.text("tab_lab_left"), "Craft");
    EXPECT_FALSE(bar->leftButton()->isEnabled());
    EXPECT_EQ(bar->rightLabel()->getTextColor(), macros::COLOR_WHITE);

    kit.tap("btn_right");
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "common 2"}));
    EXPECT_EQ(bar->rightLabel()->getTextColor(), macros::COLOR_SKY_BLUE);
    EXPECT_EQ(bar->leftLabel()->getTextColor(), macros::COLOR_WHITE);
    EXPECT_TRUE(bar->leftButton()->isEnabled());
    kit.tap("btn_right");  // chosen: disabled
    EXPECT_EQ(calls.size(), 2u);
    calls.clear();
    bar->clickRightBtn();
    bar->clickBtnByIndex();
    bar->clickBtnByIndex(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "common 2", "left", "common 1", "right", "common 2"}));
    calls.clear();
    bar->clickBtnByIndex(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.contains("invalid index 3"));
    EXPECT_FALSE(bar->rightButton()->isEnabled());
}

TEST_F(TabBarTest, TheTwoTabBarsSwitches) {
    auto bar = show(TabBarTwoBtnLayer::create());
    bar->setNoticeRight(4);
    ASSERT_TRUE(bar->rightBadge());
    EXPECT_EQ(bar->rightBadge()->getPosition(), plat::Vec2(80, bar->rightButton()->getContentSize().height / 2));
    EXPECT_FLOAT_EQ(bar->rightBadge()->getRotation(), 0);
    bar->setNoticeRight(0);
    EXPECT_FALSE(bar->rightBadge());
    bar->setRightBtnVisible(false);
    EXPECT_FALSE(kit.isShown("btn_right"));
    EXPECT_FALSE(kit.isShown("tab_lab_right"));
    bar->hideTopLineImg();
    EXPECT_FALSE(kit.isShown("img_top_line"));
    EXPECT_TRUE(kit.isShown("img_bottom_line"));
    bar->setBarrackViewSclae();
    EXPECT_FLOAT_EQ(bar->widget("panel_tab")->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(bar->widget("img_bottom_line")->getScale(), 1.25f);
}

TEST_F(TabBarTest, TheShopBarsChooseWithoutALookAtCreationAndDrawTheChosenTabOnTop) {
    auto five = show(TabBarFiveBtnLayer::create());
    five->setTitle(titles({"All", "Speed", "Resources", "Boosts", "Others"}));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(five->tab(n)->isEnabled()) << n;
    five->tabButtonCallBack(*five->tab(2), true);
    EXPECT_TRUE(looksChosen(*five->tab(2), macros::COLOR_APTICOT));
    EXPECT_EQ(five->tab(2)->getLocalZOrder(), TabBarShopLayer::kChosenZ);
    EXPECT_EQ(five->tab(1)->getTitleColor(), macros::COLOR_DEEP_KHAKI);
    EXPECT_TRUE(heard.empty());
    kit.tap("btn_4");
    EXPECT_EQ(heard, (std::vector<int>{4}));
    EXPECT_EQ(five->tab(2)->getLocalZOrder(), 0);
    for (auto [n, tag] : {std::pair{1, 2}, {4, 5}, {5, 1}, {0, 1}, {-3, 1}}) {
        five->switchTab(n);
        EXPECT_EQ(heard.back(), tag) << n;
    }
    // The third title is 2 points smaller than the others.
    EXPECT_FLOAT_EQ(five->tab(3)->getTitleFontSize(), five->tab(1)->getTitleFontSize() - 2);
}

TEST_F(TabBarTest, TheFourTabBarHasNoFourthTabAndRussianFontSizesOnTheFiveTabBar) {
    auto four = show(TabBarFourBtnLayer::create());
    EXPECT_EQ(four->tabNumbers(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_FALSE(four->tab(4));
    four->setTitle(titles({"Items", "Gems", "Chests", "unused", "Others"}));
    EXPECT_EQ(kit.text("btn_5"), "Others");
    kit.tap("btn_5");
    EXPECT_EQ(heard, (std::vector<int>{5}));
    four->removeFromParent();

    playLanguage(LanguageType::RUSSIAN);
    auto five = TabBarFiveBtnLayer::create();
    const float sizes[] = {20, 20, 18, 20, 18};
    for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(five->tab(n)->getTitleFontSize(), sizes[n - 1]) << n;
}

// Arabic reads from the right: every bar's first tab stands right of its
// second (left in English), and a tap at a place hears the tab standing
// there, with its own tag, listener and look.
TEST_F(TabBarTest, EveryBarReadsFromTheRightInArabicWithEachTabKeepingItsNumber) {
    for (int language : {LanguageType::ENGLISH, LanguageType::ARABIC}) {
        playLanguage(language);
        const bool arabic = language == LanguageType::ARABIC;
        auto two = TabBarTwoBtnLayer::create();
        auto three = TabBarThreeBtnLayer::create();
        auto four = TabBarFourBtnLayer::create();
        auto five = TabBarFiveBtnLayer::create();
        const std::pair<plat::ui::Button*, plat::ui::Button*> firstAndSecond[] = {
            {two->leftButton(), two->rightButton()},
            {three->tab(0), three->tab(1)},
            {four->tab(1), four->tab(2)},
            {five->tab(1), five->tab(2)}};
        for (auto [first, second] : firstAndSecond) {
            ASSERT_TRUE(first && second);
            EXPECT_EQ(first->getPositionX() > second->getPositionX(), arabic) << first->getName();
            EXPECT_EQ(first->getTag(), 1);
            EXPECT_EQ(second->getTag(), 2);
        }

        // The three-tab bar's rightmost place holds the first tab in Arabic,
        // the third in English; the first tab starts chosen either way.
        heard.clear();
        auto bar = show(three);
        bar->setTitle(titles({"Mail", "Reports", "System"}));
        EXPECT_TRUE(looksChosen(*bar->tab(0), macros::COLOR_LEMON_YELLOW));
        const plat::Vec2 rightEnd = bar->convertToWorldSpace({600, 42});
        const plat::Vec2 middle = bar->convertToWorldSpace({320, 42});
        kit.tapAt(middle);
        kit.tapAt(rightEnd);
        EXPECT_EQ(heard, (std::vector<int>{2, arabic ? 1 : 3})) << arabic;
        EXPECT_TRUE(looksChosen(*bar->tab(arabic ? 0 : 2), macros::COLOR_LEMON_YELLOW)) << arabic;
        bar->switchTab(1);
        EXPECT_EQ(heard.back(), 2);
        bar->removeFromParent();

        // The two-tab bar: the left place is the second tab in Arabic.
        auto pair = show(two);
        std::vector<std::string> calls;
        auto t = titles({"Craft", "Equipment"});
        t.listener = [&](plat::ui::Widget& b) { calls.push_back("common " + std::to_string(b.getTag())); };
        pair->setTitle(t);
        pair->setRightBtnListener([&](plat::ui::Widget&) { calls.push_back("right"); });
        kit.tapAt(pair->convertToWorldSpace({40, 42}));
        if (arabic) {
            EXPECT_EQ(calls, (std::vector<std::string>{"right", "common 2"}));
        } else {
            EXPECT_TRUE(calls.empty());  // the chosen first tab
        }
        pair->removeFromParent();
    }
}

TEST_F(TabBarTest, TheOverlayBlinksBesideItsTabInOneSlot) {
    auto bar = show(TabBarThreeBtnLayer::create());
    bar->removeObjLayer();  // nothing held: nothing happens
    auto mark = plat::Node::create();
    mark->setContentSize({40, 30});
    bar->addObjLayer(1, mark);
    auto* tab = bar->tab(1);
    EXPECT_EQ(mark->getParent(), tab->getParent());
    EXPECT_EQ(mark->getLocalZOrder(), TabBarThreeBtnLayer::kOverlayZ);
    EXPECT_FLOAT_EQ(mark->getPositionX(), tab->getPositionX() - tab->getContentSize().width / 2 + 20 - 4);
    EXPECT_FLOAT_EQ(mark->getPositionY(), 51);
    kit.advance(0.5);
    EXPECT_NEAR(mark->getOpacity(), 100, 3);
    kit.advance(0.5);
    EXPECT_NEAR(mark->getOpacity(), 255, 3);
    // A second overlay replaces the first.
    auto other = plat::Node::create();
    bar->addObjLayer(0, other);
    EXPECT_FALSE(mark->getParent());
    EXPECT_EQ(bar->objLayer(), other.get());
    bar->removeObjLayer();
    EXPECT_FALSE(other->getParent());
    EXPECT_FALSE(bar->objLayer());
}

}  // namespace
