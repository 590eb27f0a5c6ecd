// The item and prop windows: the slider's range, button and price panel for
// the price, gold and held-count cases; the action of each of the ten types;
// the window on the screen kit (count controls, one purchase however often
// the button is tapped, the refusal that closes it); the prop window's looks,
// its offer, its action and a held prop whose condition fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/NamedItems.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Queues.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/kit/items/PropWindow.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chat/ChatLegionHornWindow.h"
#include "app/views/recharge/RechargeVoucherWindow.h"
#include "platform/ui/Slider.h"

namespace views_test {
namespace {

using varo::BagItemWindow;
using varo::PropWindow;
using Range = BagItemWindow::Range;
using Kind = BagItemWindow::Action::Kind;
namespace cate = varo::objectCateID;

// Checks the item and prop windows on two levels. The static rules (range, items needed, action,
// look, offer, condition) are called directly with parameters built here, so they need no window.
// The fixture tests then open real windows on the screen kit, tap them, and read the result from
// two recorders: the actions handed to the performer and the tips shown. Goods, queues and the
// current city are put into the managers before a window that depends on them is created.
BagItemWindow::Param param(int64_t type, double bagCount, std::optional<double> price, bool notPopErr = false) {
    BagItemWindow::Param p;
    p.objID = 46005;
    p.type = type;
    p.bagCount = bagCount;
    p.priceGet = price;
    p.shopId = 120028;
    p.notPopErr = notPopErr;
    return p;
}

// A range the player can move in: it starts at 1 and ends at the given top.
Range upTo(int64_t high, const char* button, bool panel, bool watch = false) {
    return {false, 1, high, false, 1, button, panel, watch};
}
// A range with nothing to choose. The fifth value stays at least 1 even when both ends are 0,
// which agrees with the window shown without enough gold: it still prices and buys one.
Range fixedAt(int64_t n, const char* button, bool panel, bool watch = false) {
    return {false, n, n, true, std::max<int64_t>(n, 1), button, panel, watch};
}

// The top is gold over price rounded down, so 95 at 30 gives 3, and 6000 at 10 gives 100 and not
// 600. For a queue the smaller of what can be had and what is needed wins: 7 held and 4 needed
// give 4, while 500 gold at 20 pays for 25 of the 40 needed. The watch flag follows what can be
// had, not the final top: seven held with one needed is fixed but watched, one held is not.
TEST(BagItemWindowRange, FollowsThePriceTheGoldAndTheCountHeld) {
    Range refused;
    refused.refused = true;
    struct Case {
        const char* name;
        BagItemWindow::Param param;
        double gold;
        // Left empty in the rows that have no queue, where only the gold or the held count sets
        // the top.
        std::optional<int64_t> needed;
        Range expected;
    } cases[] = {
        {"buy, price 30, 95 gold", param(1, 0, 30), 95, {}, upTo(3, "items_lab_buy", true)},
        {"buy, price 10, 6000 gold: at most 100", param(1, 0, 10), 6000, {}, upTo(100, "items_lab_buy", true)},
        {"buy, one affordable", param(1, 0, 30), 59, {}, fixedAt(1, "items_lab_buy", true)},
        {"buy, none affordable", param(1, 0, 30), 29, {}, refused},
        {"buy, none affordable, shown anyway", param(1, 0, 30, true), 29, {}, fixedAt(0, "items_lab_buy", true)},
        {"buy without a price", param(1, 0, std::nullopt), 1000, {}, refused},
        {"use, seven held", param(2, 7, std::nullopt), 0, {}, upTo(7, "items_lab_use", false)},
        {"use, one held", param(2, 1, std::nullopt), 0, {}, fixedAt(1, "items_lab_use", false)},
        {"buy and use, none held, none affordable", param(6, 0, 100), 50, {}, refused},
        {"buy and use, one affordable", param(6, 0, 100), 150, {}, fixedAt(1, "items_lab_buy_and_use1", true)},
        {"buy and use, five affordable", param(6, 0, 100), 500, {}, upTo(5, "items_lab_buy_and_use1", true)},
        {"queue use, seven held, four needed", param(10, 7, std::nullopt), 0, 4, upTo(4, "items_lab_use", false, true)},
        {"queue use, seven held, one needed", param(10, 7, std::nullopt), 0, 1,
         fixedAt(1, "items_lab_use", false, true)},
        {"queue use, one held: no watch", param(10, 1, std::nullopt), 0, 4, fixedAt(1, "items_lab_use", false)},
        {"queue buy, 500 gold at 20, forty needed: what the gold pays for", param(9, 0, 20), 500, 40,
         upTo(25, "items_lab_buy_and_use1", true, true)},
        {"queue buy, one affordable", param(9, 0, 20), 30, 40, fixedAt(1, "items_lab_buy_and_use1", true)},
    };
    // Gold and need are passed in as arguments, so no row depends on what the managers hold. The
    // name tells which row failed, and the loop goes on to the others.
    for (const auto& c : cases) EXPECT_EQ(BagItemWindow::rangeOf(c.param, c.gold, c.needed), c.expected) << c.name;
}

// 1000 s over 900 s is a little more than one item, so 2; exactly 900 s is 1, with no spare item
// added; 1801 s is just past two items, so 3.
TEST(BagItemWindowRange, AQueueNeedsItsSecondsOverTheItemsTimeRoundedUp) {
    auto p = param(10, 7, std::nullopt);  // 46005 takes off 900 s
    EXPECT_EQ(BagItemWindow::itemsNeeded(p, 1000), 2);
    EXPECT_EQ(BagItemWindow::itemsNeeded(p, 900), 1);
    p.objID = 46200;  // 3600 s
    EXPECT_EQ(BagItemWindow::itemsNeeded(p, 1000), 1);
    auto buy = param(9, 0, 20);  // row 120028 sells 46005
    // With no object id left, the time can only come from the item that the shop row sells.
    buy.objID = 0;
    EXPECT_EQ(BagItemWindow::itemsNeeded(buy, 1801), 3);
    // An item without a time gives no count at all, which the caller must tell apart from a
    // number.
    p.objID = 102026;  // takes off nothing
    EXPECT_EQ(BagItemWindow::itemsNeeded(p, 1000), std::nullopt);
}

// The ids in the parameter all differ, so an action that picks up the wrong field fails the
// comparison. Of the two numbers given to actionOf, 4 comes back as the count and 9 as the second
// half of the used good's id pair.
TEST(BagItemWindowActions, EachTypeHandsItsCountOnToItsManager) {
    BagItemWindow::Param p;
    p.objID = 120500;
    p.shopId = 120028;
    p.managerID = cate::GEM_GET_MORE_SHOP_ITEM;
    p.heroId = {1001, 3};
    p.propId = {97008, 0};
    p.newObjectId = 90000;
    p.timeInfo = std::make_shared<varo::TimeInfo>();
    p.timeInfo->timeID = 7001;
    // Differs only in heroId, so types 5 and 7 must choose between the hero and the titan action
    // from that id alone.
    auto titan = p;
    titan.heroId = {24001, 1};

    auto action = [](Kind kind) {
        BagItemWindow::Action a;
        a.kind = kind;
        a.count = 4;
        return a;
    };
    // Types 1 and 6 buy the row in shopId from the main shop; type 3 takes the manager from the
    // parameter and uses objID as the shop row.
    auto buy = [&](int64_t managerID, int64_t shopID, bool use, bool centred) {
        auto a = action(Kind::BuyInShop);
        a.managerID = managerID;
        a.shopID = shopID;
        a.use = use;
        a.centredWaiting = centred;
        return a;
    };
    // Type 8 puts newObjectId here in place of objID; the second half of the pair is the instance
    // given to actionOf in both cases.
    auto useGood = [&](int64_t objectID) {
        auto a = action(Kind::UseGood);
        a.good = {objectID, 9};
        return a;
    };
    // The hero or titan travels in good. What is spent on it is either a shop row, with buying
    // set, or the held prop, never both.
    auto exp = [&](Kind kind, varo::ObjectIdPair who, bool buying) {
        auto a = action(kind);
        a.good = who;
        if (buying) {
            a.shopID = 120028;
            a.buying = true;
        } else {
            a.prop = {97008, 0};
        }
        return a;
    };
    // Both kinds name the queue by its timeID. Buying first needs the shop row, while speeding up
    // with a held item needs the object.
    auto queue = [&](Kind kind) {
        auto a = action(kind);
        a.timeID = 7001;
        if (kind == Kind::GetAndUse) a.shopID = 120028;
        if (kind == Kind::SpeedUp) a.objectID = 120500;
        return a;
    };
    struct Case {
        int64_t type;
        const BagItemWindow::Param* param;
        BagItemWindow::Action expected;
    } cases[] = {
        {1, &p, buy(cate::SHOP_ITEM, 120028, false, false)},
        {2, &p, useGood(120500)},
        {3, &p, buy(cate::GEM_GET_MORE_SHOP_ITEM, 120500, false, false)},
        {4, &p, useGood(120500)},
        {5, &p, exp(Kind::HeroAddExp, {1001, 3}, true)},
        {5, &titan, exp(Kind::TitanAddExp, {24001, 1}, true)},
        {6, &p, buy(cate::SHOP_ITEM, 120028, true, true)},
        {7, &p, exp(Kind::HeroAddExp, {1001, 3}, false)},
        {7, &titan, exp(Kind::TitanAddExp, {24001, 1}, false)},
        {8, &p, useGood(90000)},
        {9, &p, queue(Kind::GetAndUse)},
        {10, &p, queue(Kind::SpeedUp)},
    };
    for (const auto& c : cases) {
        // A copy, because several rows point at the same parameter and differ only in the type.
        auto given = *c.param;
        given.type = c.type;
        EXPECT_EQ(BagItemWindow::actionOf(given, 4, 9), c.expected) << "type " << c.type;
    }
    // The type 6 row in the table carries the gem shop's manager and expects the centred waiting;
    // with the main shop's manager the same type must not ask for it.
    auto material = p;
    material.type = 6;
    material.managerID = cate::SHOP_ITEM;
    EXPECT_FALSE(BagItemWindow::actionOf(material, 1, 0).centredWaiting);
}

// Puts recorders in place of the tip window and the action performer, so a tap ends in a list the
// test can read instead of in a real purchase or use.
class ItemWindowsTest : public ViewsTest {
protected:
    ItemWindowsTest() {
        // The game's own texts: the error tips are looked up by their code.
        varo::localize::registerStringTables();
        varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
        varo::ErrHandle::setTipWindow(&tips);
        BagItemWindow::setPerformer([this](const BagItemWindow::Action& a) { performed.push_back(a); });
    }
    // The performer is static and its lambda holds this fixture's address, so it has to be cleared
    // before the fixture is gone.
    ~ItemWindowsTest() override { BagItemWindow::setPerformer(nullptr); }

    // The instance is the second half of the item's id pair. It matters where a test checks which
    // copy of a prop was used; plain goods leave it at 0.
    void holdGoods(int64_t objectId, int64_t count, int64_t instance = 0) {
        varo::mgr<varo::ItemMgr>().AddItem({objectId, instance}, count, varo::ItemMgr::IfMissing::Create);
    }
    template <class W>
    std::shared_ptr<W> show(std::shared_ptr<W> window) {
        // One frame is stepped before the window is returned, so a test reads its labels and tips
        // after that first frame.
        kit.scene().addChild(window, 99);
        kit.stepFrames(1);
        return window;
    }

    logintest::RecordingTips tips;
    // The actions in the order they were handed on; a test that goes through several windows
    // clears it in between.
    std::vector<BagItemWindow::Action> performed;
};

TEST_F(ItemWindowsTest, TheCountMovesWithinItsRangeAndADoubleTapBuysOnce) {
    // 342 is the gold here: 95 of it at a price of 30 gives the top of 3 checked below.
    holdGoods(342, 95);
    auto p = param(1, 0, 30);
    auto window = show(BagItemWindow::create(p));
    EXPECT_EQ(window->range(), upTo(3, "items_lab_buy", true));
    // One title over both actions: no "Use" over a "Buy" button.
    EXPECT_EQ(kit.text("lab_title"), "Use or Buy");
    EXPECT_EQ(kit.text("lab_total_price"), "30");
    window->minus();
    EXPECT_EQ(window->count(), 1) << "minus at 1 stays";
    window->plus();
    window->plus();
    window->plus();
    EXPECT_EQ(window->count(), 3) << "plus at the top stays";
    EXPECT_EQ(kit.text("lab_num"), "3");
    EXPECT_EQ(kit.text("lab_total_price"), "90");
    // The tap lands in the middle of the slider, and halfway between 1 and 3 is 2.
    kit.tap("slider_value");
    EXPECT_EQ(window->count(), 2) << "the slider's middle";

    // Two taps and a direct call to act() all ask for the purchase. Only the first may reach the
    // performer, with the count of 2 set by the slider.
    kit.tap("btn_use");
    kit.tap("btn_use");
    window->act();
    kit.advance(1);
    ASSERT_EQ(performed.size(), 1u);
    EXPECT_EQ(performed[0].shopID, 120028);
    EXPECT_EQ(performed[0].count, 2);
    EXPECT_TRUE(window->isClosed());
}

// The use window reads from the right in Arabic: the item's picture at the
// right, its name, count and description from it leftwards; so does the horn
// window, which shows the same layout with its own state line, and a
// voucher's arrival window.
TEST_F(ItemWindowsTest, TheUseWindowsHeadReadsFromTheRightInArabic) {
    holdGoods(varo::SpecialItem::LegionHorn, 3);
    struct Case {
        const char* what;
        // A function and not a finished window, so that the shared check can create the window
        // itself when it needs one.
        std::function<std::shared_ptr<plat::Node>()> show;
        std::vector<std::string> parts;
    };
    // The use window is given notPopErr because no gold is held in this test; without it the
    // window would be refused and would close.
    const Case cases[] = {
        {"the use window",
         [&] { return show(BagItemWindow::create(param(1, 0, 30, true))); },
         {"img_bg", "img_icon", "lab_desc", "lab_own", "lab_detail", "btn_desc", "btn_add", "img_gold",
          "lab_total_price"}},
        {"the horn window",
         [&] { return show(varo::ChatLegionHornWindow::create(varo::SpecialItem::LegionHorn)); },
         {"img_bg", "img_icon", "lab_desc", "lab_own", "lab_detail", "lab_state"}},
        {"a voucher's arrival",
         [&] {
             return show(varo::RechargeVoucherWindow::create({{100006, 12}, 2}));
         },
         {"img_bg", "img_icon", "lab_desc", "lab_own", "lab_detail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::expectTurnedOverInArabic(c.show, c.parts, "panel_prop_window");
    }
}

// Its count row turns over with it: the slider grows leftwards, towards the
// plus button at the left, its ball starting at the right.
TEST_F(ItemWindowsTest, TheUseWindowsSliderGrowsLeftwardsInArabic) {
    holdGoods(342, 95);
    // The language and its postfix are set before the window is created, so that the layout is
    // built for Arabic from the start.
    varo::functionCommon::setGameLanguage(varo::LanguageType::ARABIC);
    varo::functionCommon::setMultiLanguagePostfix();
    auto window = show(BagItemWindow::create(param(1, 0, 30)));
    auto* slider = window->slider();
    ASSERT_NE(slider, nullptr);
    // The track is taken in world coordinates, since the ball and the two buttons it is compared
    // with sit under other parents.
    const plat::Rect track = slider->nodeToWorldTransform().applyToRect(
        plat::Rect(0, 0, slider->getContentSize().width, slider->getContentSize().height));
    // Measured anew at each call, because the ball moves with the count. Its position is in its
    // parent's space and has to be converted from there.
    const auto ballX = [&] {
        auto& ball = kit.get("img_slider_ball");
        return ball.getParent()->convertToWorldSpace(ball.getPosition()).x;
    };
    EXPECT_EQ(window->count(), 1);
    EXPECT_NEAR(ballX(), track.maxX(), 1) << "one at the right";
    // The plus button's right edge is compared with the track's left end, so the two may not
    // overlap.
    EXPECT_LT(kit.get("btn_add").convertToWorldSpace({kit.get("btn_add").getContentSize().width, 0}).x, track.minX())
        << "the plus at the left";
    EXPECT_GT(kit.get("btn_desc").convertToWorldSpace({0, 0}).x, track.maxX()) << "the minus at the right";
    window->plus();
    window->plus();
    EXPECT_EQ(window->count(), 3);
    EXPECT_NEAR(ballX(), track.minX(), 1) << "the top at the left";
    const float midY = (track.minY() + track.maxY()) / 2;
    // Two units in from the end, so that the touch still falls on the track.
    ASSERT_TRUE(kit.tapAt({track.maxX() - 2, midY}));
    EXPECT_EQ(window->count(), 1) << "a touch at the right end is the least";
    ASSERT_TRUE(kit.tapAt({(track.minX() + track.maxX()) / 2, midY}));
    EXPECT_EQ(window->count(), 2) << "the middle";
    // The language is a global setting that outlives this fixture, so it is put back together with
    // its postfix.
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

TEST_F(ItemWindowsTest, TooLittleGoldShowsTheShopConditionTipAndClosesOnTheNextFrame) {
    // No gold has been given, so a price of 30 allows none and the range is refused. The tip is
    // already there after the single frame that show() steps.
    auto window = show(BagItemWindow::create(param(1, 0, 30)));
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].textKey, varo::ErrDefine::textKey(varo::ErrDefine::Err_Shop_Cond));
    kit.stepFrames(2);
    EXPECT_TRUE(window->isClosed());

    // With notPopErr it stays, fixed, and buys one.
    tips.tips.clear();
    // The range is fixed at 0 here, but the count is 1, so the total reads 30 and act() hands on
    // one item.
    auto shown = show(BagItemWindow::create(param(1, 0, 30, true)));
    EXPECT_TRUE(tips.tips.empty());
    EXPECT_FALSE(shown->slider()->isEnabled());
    EXPECT_EQ(kit.text("lab_total_price"), "30");
    shown->act();
    ASSERT_EQ(performed.size(), 1u);
    EXPECT_EQ(performed[0].count, 1);
}

// The first argument of lookOf is the number held. Holding any gives Use; with none held, the flag
// decides between buying alone and buying with use. An offer is a shop row and its price, and {0,
// 0} stands for no offer.
TEST(PropWindowRules, LooksOffersAndUseConditions) {
    EXPECT_EQ(PropWindow::lookOf(0, true), PropWindow::Look::BuyAndUse);
    EXPECT_EQ(PropWindow::lookOf(0, false), PropWindow::Look::Buy);
    EXPECT_EQ(PropWindow::lookOf(2, true), PropWindow::Look::Use);
    EXPECT_EQ(PropWindow::offerOf(102026, cate::SHOP_ITEM), (PropWindow::Offer{120021, 500}));
    EXPECT_EQ(PropWindow::offerOf(102020, cate::SHOP_ITEM), (PropWindow::Offer{0, 0})) << "no main-shop row";
    EXPECT_GT(PropWindow::offerOf(42013, cate::BUFF_SHOP_ITEM).shopID, 0) << "the extra queue from the buff shop";
}

TEST_F(ItemWindowsTest, APropIsBoughtWhenNoneIsHeldAndUsedWhenOneIs) {
    auto window = show(PropWindow::create(PropWindow::paramOf({{"objID", 102026}})));
    EXPECT_EQ(window->look(), PropWindow::Look::Buy);
    EXPECT_FALSE(kit.isShown("btn_use"));
    EXPECT_EQ(kit.text("lab_gold_new"), "500");
    // Its default title names both actions, as the item window's does.
    EXPECT_EQ(kit.text("lab_title"), "Use or Buy");
    kit.tap("btn_buy_new");
    // The tap has already bought, so this direct call must add nothing.
    window->act(nullptr);
    kit.advance(1);
    ASSERT_EQ(performed.size(), 1u) << "once, however often it is tapped";
    EXPECT_EQ(performed[0].kind, Kind::BuyInShop);
    EXPECT_EQ(performed[0].shopID, 120021);
    EXPECT_EQ(performed[0].count, 1);
    EXPECT_TRUE(window->isClosed());

    // One arrives while a recall window is open: the tap calls the recall.
    int recalls = 0;
    // The window is created while none is held and the prop is added afterwards. The callback can
    // therefore only run if act() looks at the held count at the tap and not at the look chosen on
    // opening.
    PropWindow::Param recall;
    recall.objID = 102025;
    recall.useCallback = [&](varo::UIButton*) { ++recalls; };
    auto second = show(PropWindow::create(recall));
    holdGoods(102025, 1, 4);
    second->act(nullptr);
    EXPECT_EQ(recalls, 1);
    EXPECT_TRUE(second->isClosed());

    // A held rename card without a condition is used.
    performed.clear();
    holdGoods(102026, 1, 6);
    auto third = show(PropWindow::create(PropWindow::paramOf({{"objID", 102026}})));
    EXPECT_EQ(third->look(), PropWindow::Look::Use);
    third->act(nullptr);
    ASSERT_EQ(performed.size(), 1u);
    EXPECT_EQ(performed[0].kind, Kind::UseGood);
    // The 6 is the instance given to holdGoods, so the use names the very copy that is held.
    EXPECT_EQ(performed[0].good, (varo::ObjectIdPair{102026, 6}));
}

// The building is at level 9, so a condition of 10 fails and one of exactly 9 passes: the amount
// is a minimum. An amount of 0 is met even though none of that object has been given.
TEST_F(ItemWindowsTest, AHeldPropWhoseConditionFailsSaysWhy) {
    varo::CityItem city(1);
    city.setBuilding(20000, 1, 9);
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(city);
    using Map = varo::ltable::AmountMap;
    EXPECT_TRUE(PropWindow::mayUse(std::nullopt)) << "no condition";
    EXPECT_TRUE(PropWindow::mayUse(Map{{351, 0}}));
    EXPECT_FALSE(PropWindow::mayUse(Map{{20000, 10}}));
    EXPECT_TRUE(PropWindow::mayUse(Map{{20000, 9}}));
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

TEST_F(ItemWindowsTest, AQueueWindowClosesWhenItsQueueEnds) {
    auto& cities = varo::mgr<varo::CityMgr>();
    cities.SetCurrentCityItem(varo::CityItem(1));
    auto& buildings = cities.buildingQueues();
    varo::QueueEntry entry;
    entry.cityID = 1;
    entry.timeInfo->timeID = 31;
    entry.timeInfo->queueCate = varo::WholeDefine::QueueType::BuildingProQue;
    entry.timeInfo->remaining = 1000;
    // The queue has to be in the manager before the window opens, since the watch looks for it
    // there.
    buildings.put(entry);

    auto p = param(10, 7, std::nullopt);  // 900 s an item: two needed
    // The window gets its own copy of the time info. Removing the queue's entry does not touch
    // that copy, so the window has to notice the end through the manager.
    p.timeInfo = std::make_shared<varo::TimeInfo>(*entry.timeInfo);
    auto watched = show(BagItemWindow::create(p));
    EXPECT_EQ(watched->range(), upTo(2, "items_lab_use", false, true));
    // One held leaves nothing to choose, and by the range rules such a window is not watched.
    auto single = p;
    single.bagCount = 1;
    auto unwatched = show(BagItemWindow::create(single));

    // While the queue still runs, two seconds must not close the window; otherwise the check after
    // the removal would prove nothing.
    kit.advance(2);
    EXPECT_FALSE(watched->isClosed());
    buildings.remove(31);
    // Just over one second, which leaves time for a check that comes once a second.
    kit.advance(1.05);
    EXPECT_TRUE(watched->isClosed()) << "within a second of the queue's end";
    EXPECT_FALSE(unwatched->isClosed()) << "a window with one held has no watch";
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

TEST_F(ItemWindowsTest, TheItemTutorialPointsAtTheActionButtonAndItsTapActs) {
    // Enough gold for three, so the window is not refused and stays open for the tutorial.
    holdGoods(342, 95);
    auto& guide = varo::mgr<varo::GuideMgr>();
    std::vector<int64_t> heard;  // the guides finished
    // The handle is kept in a local so that the listener lasts through the opening of the window,
    // which is when the guide finishes.
    auto listening = guide.addModuleEventListener([&](const varo::GuideMgr::GuideFinished& e) {
        heard.push_back(e.guideID);
        return true;
    });
    auto window = show(BagItemWindow::create(param(1, 0, 30)));
    // Opening the window registers its button as step 7 of this guide. The widget is held weakly,
    // hence the lock() before each use.
    const auto* step = guide.guideWidget(varo::WholeDefine::guideID::op_UserItem, 7);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->widget.lock().get(), kit.find("btn_use"));
    // The guide counts as finished once the window is open, before the button has been used.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], varo::WholeDefine::guideID::op_UserItem);
    // Runs the step's own action in place of a tap; it must do what the button does, one action
    // handed on and the window closed.
    step->action(*step->widget.lock());
    ASSERT_EQ(performed.size(), 1u);
    EXPECT_TRUE(window->isClosed());
}

}  // namespace
}  // namespace views_test
