// The exchange detail window on the screen test kit: the slider's bounds by
// the largest count, the count and total price following the buttons and the
// slider, the information use without a shop, and one exchange per window.
#include <gtest/gtest.h>

#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/award/ObjectIconView.h"
#include "app/support/ReadingMirror.h"
#include "app/util/I18n.h"
#include "app/views/items/exchange/ExchangeDetailWindow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using varo::ExchangeDetailWindow;

class ExchangeDetailWindowTest : public views_test::CommonViewsTest {
protected:
    std::shared_ptr<ExchangeDetailWindow> open(const plat::Record& args) {
        auto window = ExchangeDetailWindow::create(ExchangeDetailWindow::paramOf(args));
        kit.show(window);
        return window;
    }
    std::string text(const char* name) {
        auto* label = dynamic_cast<plat::ui::Text*>(kit.find(name));
        return label ? label->getString() : "<none>";
    }
    bool shown(const char* name) {
        auto* node = kit.find(name);
        return node && node->isVisible();
    }
};

TEST(ExchangeDetailBounds, TheTopStaysAboveTheBottomAndNothingToExchangeTurnsTheButtonOff) {
    using B = ExchangeDetailWindow::Bounds;
    const std::pair<int64_t, B> cases[] = {
        {0, {0, 0.1, true}}, {-3, {0, 0.1, true}}, {1, {1, 1.1, false}}, {2, {1, 2, false}}, {25, {1, 25, false}}};
    for (const auto& [maxCount, bounds] : cases)
        EXPECT_EQ(ExchangeDetailWindow::boundsOf(maxCount), bounds) << maxCount;
}

TEST_F(ExchangeDetailWindowTest, TheCountAndTotalFollowTheButtonsAndTheSliderWithinTheBounds) {
    auto window =
        open({{"maxCount", 5}, {"exchageRate", 30}, {"shopID", 130001}, {"origialKey", 362}, {"goalKey", 90000}});
    EXPECT_FALSE(window->informationOnly());
    EXPECT_EQ(window->param().title, varo::i18nText("exchange"));
    EXPECT_EQ(text("lab_desc"), varo::DescriptionLT::GetName(90000));
    EXPECT_EQ(window->count(), 1);
    EXPECT_EQ(text("lab_total_price"), "30");
    // The cost item's icon stands where the gold icon of the price stood.
    auto* gold = kit.find("img_gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->getOpacity(), 0);
    const varo::ObjectIconView* cost = nullptr;
    for (const auto& c : gold->getParent()->getChildren())
        if (auto* icon = dynamic_cast<varo::ObjectIconView*>(c.get())) cost = icon;
    ASSERT_TRUE(cost);
    EXPECT_FLOAT_EQ(cost->getScale(), 0.5f);
    window->minus();
    EXPECT_EQ(window->count(), 1) << "not below the bottom";
    for (int i = 0; i < 6; ++i) window->plus();
    EXPECT_EQ(window->count(), 5) << "not above the top";
    EXPECT_EQ(text("lab_num"), "5");
    EXPECT_EQ(text("lab_total_price"), "150");
    auto* slider = dynamic_cast<plat::ui::Slider*>(kit.find("slider_value"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->getPercent(), 100);
    window->setValue(1 + 4 * 0.55);  // what the slider's move hands on; the count is its whole part
    EXPECT_EQ(window->count(), 3);
    EXPECT_EQ(text("lab_total_price"), "90");
}

// The window shows the use window's layout and reads from the right in
// Arabic as it does: the goods' picture at the right, the count row turned
// over with the slider growing leftwards, the price from its icon.
TEST_F(ExchangeDetailWindowTest, ItReadsFromTheRightInArabicAsTheUseWindow) {
    testutil::expectTurnedOverInArabic(
        [&] {
            auto window = open(
                {{"maxCount", 5}, {"exchageRate", 30}, {"shopID", 130001}, {"origialKey", 362}, {"goalKey", 90000}});
            window->plus();
            return window;
        },
        {"img_bg", "img_icon", "lab_desc", "btn_desc", "btn_add", "slider_value", "img_gold", "lab_total_price"},
        "panel_prop_window");
}

TEST_F(ExchangeDetailWindowTest, WithoutAShopItShowsTheObjectAlone) {
    open({{"goalKey", 46000}, {"title", "Info"}});
    EXPECT_EQ(text("lab_desc"), varo::DescriptionLT::GetName(46000));
    EXPECT_TRUE(shown("lab_own"));
    for (const char* hidden : {"btn_use", "slider_value", "btn_add", "btn_desc", "lab_num", "panel_total_price"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // Diamonds and chip coins show no owned count.
    kit.scene().removeAllChildren();
    open({{"goalKey", 342}});
    EXPECT_FALSE(shown("lab_own"));
}

TEST_F(ExchangeDetailWindowTest, TheExchangeAsksOnceForTheChosenCountAndCloses) {
    auto window = open({{"maxCount", 3}, {"exchageRate", 10}, {"shopID", 130001}, {"goalKey", 90000}});
    window->plus();
    window->exchange();
    window->exchange();
    // The goblin exchange shop names the row; it is not loaded here.
    EXPECT_EQ(log.count("ShopMgr:BuyInShop: shop 2550 is not loaded; goods 130001 not bought"), 1u);
    EXPECT_TRUE(window->isClosed());

    auto none = open({{"maxCount", 0}, {"exchageRate", 10}, {"shopID", 130002}, {"goalKey", 90000}});
    none->exchange();
    EXPECT_FALSE(log.contains("goods 130002")) << "nothing to exchange";
}

TEST_F(ExchangeDetailWindowTest, ItIsRegisteredAsAWindow) {
    auto* entry = varo::ScreenRegistry::global().find("ExchangeDetailWindow");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, varo::ScreenKind::Window);
}

}  // namespace
