// The event tank's two offers (the limited shop's bubble and screen, the
// seasonal gift's button and greeting) and the city's signboards (the
// board's bubble, the ships' once-a-second taps, the online reward, the
// month card), on the screen kit with the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/command/shop/ShopCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/people/PeopleKinds.h"
#include "app/models/gViewEvent.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/HandedReplies.h"
#include "app/util/I18n.h"
#include "app/views/city/menus/CityMenus.h"
#include "app/views/city/menus/OnlineButton.h"
#include "app/views/city/people/TankActivity.h"
#include "app/views/city/ring/SplitButton.h"
#include "platform/net/CommandMessage.h"

namespace walkers_test {
namespace {

using varo::mgr;
namespace Iftar = varo::WholeDefine::IftarActivityState;
namespace cate = varo::objectCateID;

// The gift's data reply as the server sends it (the cool-down's seconds
// left in its time record).
void handGift(int64_t state, int64_t coolDown) {
    mgr<varo::TaskMgr>();  // its reply rows
    ASSERT_TRUE(testutil::handReply(
        varo::globalcmd::CMD_QUEST_MODULE, varo::globalcmd::STC_GET_TIMEGIFT_BACK, "tutorial.TimeGiftPB",
        {{"err", 0}, {"state", state}, {"timeInfo", {{"remaining", coolDown}, {"interval", coolDown}}}}));
}

// Records every command sent instead of sending it.
class RecordingSink : public varo::CommandSink {
public:
    void sendcmd(const plat::CommandMessage& m) override { sent.push_back({int(m.Cmd()), int(m.Action())}); }
    size_t count(int action) const {
        size_t n = 0;
        for (auto& [c, a] : sent) n += a == action;
        return n;
    }
    std::vector<std::pair<int, int>> sent;
};

class OffersTest : public views_test::ViewsTest {
protected:
    OffersTest() {
        // A connection that is never opened: the managers' reply rows
        // register with it, and the tests hand it the replies.
        varo::gModuleMgr().setObject("svrconn", std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}));
        varo::loadCityPeopleSheet();
        varo::CmdPB::setSvrConn(&sink);
        varo::ScreenRegistry::global().clearOpened();
    }
    ~OffersTest() override {
        varo::CmdPB::setSvrConn(nullptr);
        varo::ScreenRegistry::global().clearOpened();
    }

    // The limited shop's data reply, open or closed.
    void limitedShop(bool open) {
        // The manager keeps the data of the shops it asked for.
        mgr<varo::ShopMgr>().ReqShopInfo(cate::LIMIT_SHOP_ITEM);
        plat::Record data{{"err", open ? 0 : int64_t(varo::ErrDefine::Err_Shop_Close)},
                          {"managerID", cate::LIMIT_SHOP_ITEM},
                          {"sysTime", "2026-12-31 12:00:00"},
                          {"beginTime", "2026-12-31 00:00:00"},
                          {"endTime", "2027-01-02 00:00:00"},
                          {"shopItem", plat::Record::array()}};
        ASSERT_TRUE(testutil::handReply(varo::ShopCmd::ShopDataBack.cmd, varo::ShopCmd::ShopDataBack.action,
                                        "tutorial.ShopPB", data));
        ASSERT_EQ(mgr<varo::ShopMgr>().GetShopOpen(cate::LIMIT_SHOP_ITEM), open);
    }

    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }

    std::shared_ptr<varo::TankActivity> makeTank() {
        mgr<varo::ShopMgr>();
        auto tank = varo::TankActivity::create(std::make_shared<varo::PeopleBase>(varo::PeoplePoint{300, 300}));
        kit.show(tank);
        return tank;
    }

    RecordingSink sink;
};

TEST_F(OffersTest, TheShopBubbleIsUpTwentySecondsAndAwayFiveWhileTheShopIsOpen) {
    limitedShop(true);
    auto tank = makeTank();
    auto* pop = tank->activityPop();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->content(), varo::i18nText("exchange_star_moon_box"));
    kit.advance(1.05);  // grown in: it types its words
    EXPECT_TRUE(pop->isShown());
    kit.advance(18.45);
    EXPECT_TRUE(pop->isShown());
    kit.advance(1);  // 20 s
    EXPECT_FALSE(pop->isShown());
    kit.advance(4);
    EXPECT_FALSE(pop->isShown());
    kit.advance(1.6);  // shown again at 25 s, grown at 26 s
    EXPECT_TRUE(pop->isShown());
    EXPECT_EQ(tank->activityIndex(), 1);  // the count restarted at 25 s
    kit.advance(18.7);
    EXPECT_TRUE(pop->isShown());
    kit.advance(0.3);  // 45 s
    EXPECT_FALSE(pop->isShown());
}

TEST_F(OffersTest, AClosedShopShowsNothingUntilItOpens) {
    limitedShop(false);
    auto tank = makeTank();
    EXPECT_EQ(tank->activityPop(), nullptr);
    EXPECT_EQ(tank->giftBtn(), nullptr);
    limitedShop(true);  // the shop's module event
    ASSERT_NE(tank->activityPop(), nullptr);
    EXPECT_TRUE(tank->bubbleCycling());
}

TEST_F(OffersTest, ATapOpensTheShopWhileItIsOpenAndClaimsTheGiftOtherwise) {
    limitedShop(true);
    auto tank = makeTank();
    handGift(Iftar::activity_active, 0);
    kit.advance(0.1);
    ASSERT_TRUE(kit.tap("TankActivity/tank_touch/touch_inner"));
    EXPECT_EQ(opened(), (std::vector<std::string>{"ExchangeShopController"}));
    EXPECT_EQ(varo::ScreenRegistry::global().opened()[0].args["managerID"], cate::LIMIT_SHOP_ITEM);
    EXPECT_EQ(sink.count(varo::globalcmd::CTS_CLAIM_TIMEGIFT_REWARD), 0u);

    limitedShop(false);
    for (int i = 0; i < 2; ++i) {
        kit.advance(0.5);
        ASSERT_TRUE(kit.tap("TankActivity/tank_touch/touch_inner"));
    }
    EXPECT_EQ(sink.count(varo::globalcmd::CTS_CLAIM_TIMEGIFT_REWARD), 2u);  // one per tap
    EXPECT_FALSE(tank->bubbleCycling());
    EXPECT_EQ(opened().size(), 1u);

    // Cooling down: a tap claims nothing.
    handGift(Iftar::activity_cooldown, 600);
    kit.advance(0.5);
    ASSERT_TRUE(kit.tap("TankActivity/tank_touch/touch_inner"));
    EXPECT_EQ(sink.count(varo::globalcmd::CTS_CLAIM_TIMEGIFT_REWARD), 2u);
}

TEST_F(OffersTest, GiftDataIsPolledForThirtyOneSecondsThenOnlyHeardByItsEvent) {
    limitedShop(false);
    auto tank = makeTank();
    kit.advance(30.5);
    EXPECT_TRUE(tank->polling());
    kit.advance(1);
    EXPECT_FALSE(tank->polling());
    EXPECT_EQ(tank->iftarCount(), 31);
    EXPECT_EQ(tank->giftBtn(), nullptr);
    kit.advance(8.5);  // 40 s after the tank was made
    handGift(Iftar::activity_active, 0);
    ASSERT_NE(tank->giftBtn(), nullptr);
    ASSERT_NE(tank->activityPop(), nullptr);
    EXPECT_EQ(tank->activityPop()->content(), varo::i18nText("iftar_happy"));
    EXPECT_FALSE(tank->activityPop()->isShown());  // the greeting waits, shrunk
    EXPECT_FALSE(tank->bubbleCycling());
}

TEST_F(OffersTest, TheGreetingAlternatesWithTheCountdownWhileTheGiftCoolsDown) {
    limitedShop(false);
    auto tank = makeTank();
    handGift(Iftar::activity_cooldown, 3600);
    auto* holder = tank->giftBtn();
    ASSERT_NE(holder, nullptr);
    auto* button = dynamic_cast<varo::OnlineButton*>(holder->getChildByTag(varo::TankActivity::kGiftButtonTag));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->coolingDown());
    EXPECT_FLOAT_EQ(holder->getRotation(), -25);
    auto* pop = tank->activityPop();
    // 5 s: the button goes and the greeting shows for 6 s, then it comes back.
    kit.advance(4.9);
    EXPECT_TRUE(holder->isVisible());
    kit.advance(0.2);
    EXPECT_FALSE(holder->isVisible());
    kit.advance(1);
    EXPECT_TRUE(pop->isShown());
    kit.advance(5);  // 11.1 s
    EXPECT_FALSE(pop->isShown());
    EXPECT_FALSE(holder->isVisible());
    kit.advance(1.1);  // shrunk away
    EXPECT_TRUE(holder->isVisible());

    // Claimable: the sequence stops and the gift shows; cooling again
    // restarts it from its 5-s wait.
    handGift(Iftar::activity_active, 0);
    kit.advance(1);
    EXPECT_FALSE(button->coolingDown());
    EXPECT_TRUE(holder->isVisible());
    kit.advance(10);
    EXPECT_TRUE(holder->isVisible());
    handGift(Iftar::activity_cooldown, 3600);
    // The button reports on its next whole second (0.8 s on), and the
    // sequence waits 5 s from there.
    kit.advance(5.7);
    EXPECT_TRUE(holder->isVisible());
    kit.advance(0.2);
    EXPECT_FALSE(holder->isVisible());
}

TEST_F(OffersTest, WhenTheGiftEventEndsItsButtonHidesAtOnceAndGoesSixSecondsLater) {
    limitedShop(false);
    auto tank = makeTank();
    handGift(Iftar::activity_active, 0);
    auto holder = tank->giftBtn()->shared_from_this();
    auto* button = holder->getChildByTag(varo::TankActivity::kGiftButtonTag);
    handGift(Iftar::activity_end, 0);
    EXPECT_EQ(tank->giftBtn(), nullptr);
    EXPECT_FALSE(button->isVisible());
    kit.advance(5.9);
    EXPECT_NE(holder->getParent(), nullptr);
    kit.advance(0.2);
    EXPECT_EQ(holder->getParent(), nullptr);
    // The greeting bubble stays until a tap with the shop closed removes it.
    ASSERT_NE(tank->activityPop(), nullptr);
    ASSERT_TRUE(kit.tap("TankActivity/tank_touch/touch_inner"));
    EXPECT_EQ(tank->activityPop(), nullptr);
}

TEST_F(OffersTest, TheTankStopsItsTimersAndListenersWhenItLeaves) {
    limitedShop(true);
    auto tank = makeTank();
    tank->removeFromParent();
    EXPECT_FALSE(tank->polling());
    EXPECT_FALSE(tank->bubbleCycling());
    handGift(Iftar::activity_active, 0);
    EXPECT_EQ(tank->giftBtn(), nullptr);
    limitedShop(true);
}

// ---- the signboards ----------------------------------------------------------

class SignboardsTest : public OffersTest {
protected:
    SignboardsTest() {
        content = plat::Node::create();
        content->setContentSize({3072, 2304});
        for (auto [name, pos] :
             {std::pair{"panel_ship_1", plat::Vec2{200, 900}}, std::pair{"panel_ship_2", plat::Vec2{220, 420}}}) {
            auto panel = plat::ui::Layout::create();
            panel->setName(name);
            panel->setContentSize({220, 160});
            panel->setPosition(pos);
            content->addChild(panel);
        }
        kit.show(content);
    }
    ~SignboardsTest() override {
        if (menus) menus->onCleanup();
    }
    varo::CityMenus& build() {
        menus = std::make_unique<varo::CityMenus>(
            *content,
            varo::CityMenus::Panels{content->getChildByName("panel_ship_1"), content->getChildByName("panel_ship_2")});
        return *menus;
    }
    plat::Node::Ptr content;
    std::unique_ptr<varo::CityMenus> menus;
};

TEST_F(SignboardsTest, ShipTapsCountOnlyMoreThanOneWholeSecondApart) {
    auto& m = build();
    // Seconds after the signboards were built (the clock starts on a whole
    // second), and whether the tap counts.
    struct Tap {
        double at;
        bool counts;
    } taps[] = {{0.5, false}, {1.5, false}, {2.2, true}, {2.9, false}, {3.9, false}, {4.1, true}, {6.0, true}};
    double now = 0;
    for (const Tap& t : taps) {
        kit.advance(t.at - now);
        now = t.at;
        EXPECT_EQ(m.shipTapped(varo::CityMenus::WelfareShip, {300, 300}), t.counts) << t.at;
    }
    // A finger on the welfare ship's panel, two seconds on: the fan opens
    // where the finger left.
    kit.advance(2);
    ASSERT_TRUE(kit.tap("panel_ship_2"));
    kit.advance(0.2);
    bool fan = false;
    for (auto& child : kit.scene().getChildren()) fan = fan || dynamic_cast<varo::SplitButton*>(child.get());
    EXPECT_TRUE(fan);
}

TEST_F(SignboardsTest, TheBoardBubbleShowsNineteenSecondsThenCyclesTwentyAndFive) {
    auto& m = build();
    EXPECT_EQ(content->getChildByName("btn_city_activity")->getLocalZOrder(), varo::CityMenus::kBoardZOrder);
    EXPECT_EQ(m.activityPop(), nullptr);
    kit.advance(1.05);
    ASSERT_NE(m.activityPop(), nullptr);
    kit.advance(1);  // grown in
    EXPECT_TRUE(m.activityPop()->isShown());
    kit.advance(17.9);  // tick 19
    EXPECT_TRUE(m.activityPop()->isShown());
    kit.advance(1);  // tick 20
    EXPECT_FALSE(m.activityPop()->isShown());
    kit.advance(5.2);  // tick 25 shows it again, the count back to 0
    EXPECT_TRUE(m.activityPop()->isShown());
    EXPECT_EQ(m.activityIndex(), 1);
    kit.advance(18.7);
    EXPECT_TRUE(m.activityPop()->isShown());
    kit.advance(0.3);  // tick 45: 20 s after its showing
    EXPECT_FALSE(m.activityPop()->isShown());
    // A tap on the board opens the event list.
    m.activityClick();
    EXPECT_EQ(opened(), (std::vector<std::string>{"ActivityViewController"}));
}

TEST_F(SignboardsTest, TheOnlineShipGetsItsButtonAfterASecondAndClaimsOnlyWhenCollectable) {
    auto& m = build();
    EXPECT_EQ(m.onlineBtn(), nullptr);
    kit.advance(1.05);
    ASSERT_NE(m.onlineBtn(), nullptr);
    EXPECT_EQ(m.onlineBtn()->getParent(), content->getChildByName("panel_ship_1"));
    EXPECT_FLOAT_EQ(m.onlineBtn()->getScale(), 0.5f);
    // No online task, or one still counting: the tap does nothing.
    m.onlineClick(*m.ship(varo::CityMenus::OnlineShip));
    kit.advance(0.2);
    EXPECT_EQ(m.ship(varo::CityMenus::OnlineShip)->getChildrenCount(), 0u);
}

TEST_F(SignboardsTest, TheWelfareShipOpensTheRewardWindowOrTheFan) {
    auto& m = build();
    plat::Node* ship = m.ship(varo::CityMenus::WelfareShip);
    // Without a collectable reward: the fan at the finger, after 0.15 s.
    m.welfareClick(*ship, {320, 400});
    kit.advance(0.1);
    EXPECT_EQ(kit.find("SplitButton"), nullptr);
    kit.advance(0.1);
    varo::SplitButton* fan = nullptr;
    for (auto& child : kit.scene().getChildren())
        if (auto* f = dynamic_cast<varo::SplitButton*>(child.get())) fan = f;
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->getLocalZOrder(), varo::CityMenus::kPopZOrder);
    EXPECT_TRUE(opened().empty());
    fan->close();

    // A collectable reward opens its window instead.
    mgr<varo::RechargeMgr>().takeMonthCardData({true, false});
    m.welfareClick(*ship, {320, 400});
    kit.advance(0.2);
    EXPECT_EQ(opened(), (std::vector<std::string>{"MonthCardPopWindowView"}));
}

TEST_F(SignboardsTest, TheMonthCardButtonStandsWhileTheRewardCanBeCollected) {
    auto& m = build();
    kit.advance(3.05);
    EXPECT_EQ(m.monthCardBtn(), nullptr);
    EXPECT_TRUE(m.ticking(varo::CityMenus::WelfareShip));  // no data yet: it keeps looking
    // A card with one day left: the button, and the window once by itself.
    mgr<varo::RechargeMgr>().takeMonthCardData({true, true});
    ASSERT_NE(m.monthCardBtn(), nullptr);
    EXPECT_EQ(opened(), (std::vector<std::string>{"MonthCardPopWindowView"}));
    kit.advance(1.05);
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_FALSE(m.ticking(varo::CityMenus::WelfareShip));  // the data is in: only the event now
    // Claimed: the button leaves the ship.
    auto button = m.monthCardBtn()->shared_from_this();
    mgr<varo::RechargeMgr>().takeMonthCardData({false, false});
    EXPECT_EQ(m.monthCardBtn(), nullptr);
    EXPECT_EQ(button->getParent(), nullptr);
}

TEST_F(SignboardsTest, CleanupEndsEveryTimerAndTheListener) {
    auto& m = build();
    m.onCleanup();
    for (auto s : {varo::CityMenus::Board, varo::CityMenus::OnlineShip, varo::CityMenus::WelfareShip})
        EXPECT_FALSE(m.ticking(s));
    kit.advance(3);
    EXPECT_EQ(m.activityPop(), nullptr);
    EXPECT_EQ(m.onlineBtn(), nullptr);
    mgr<varo::RechargeMgr>().takeMonthCardData({true, true});
    EXPECT_EQ(m.monthCardBtn(), nullptr);
    EXPECT_TRUE(opened().empty());
}

}  // namespace
}  // namespace walkers_test
