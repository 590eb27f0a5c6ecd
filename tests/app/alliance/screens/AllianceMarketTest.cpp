// The Market: its send rule at the Market's first level, the own request's
// choice of two, and, over loopback with the demo account (a Market of level
// 1, tens of thousands of each resource), the list once its three answers
// came and the send screen, which returns to the city on a taken trade and
// keeps its amounts on a refused one (trades to 5006 are refused; two
// trades stand the interval apart).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/views/alliance/MarketScreens.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Slider.h"

namespace alliancemarkettest {
namespace {

using namespace varo;
using market::SendRule;
namespace gc = globalcmd;

constexpr size_t kStone = 0, kWood = 1, kOre = 2;

TEST(MarketSendRule, TheFirstLevelSendsWhatArrivesAsFiveThousand) {
    SendRule r = SendRule::of(5000, 0.3, {10000, 10000, 10000, 10000, 10000});
    EXPECT_EQ(r.reserve, 2143);
    EXPECT_EQ(r.limit, 7143);
    EXPECT_EQ(r.stockLimit[kStone], 7143) << "the stock above the limit counts as the limit";
    r.move(kStone, 60);
    EXPECT_EQ(r.amount[kStone], 4286);
    const double woodAt = r.move(kWood, 100);
    EXPECT_NEAR(woodAt, 39.997, 0.001) << "wood stops where the limit is reached";
    EXPECT_EQ(r.amount[kWood], 2857);
    EXPECT_EQ(r.total(), 7143);
    EXPECT_EQ(r.taxTaken(), 2143);
    EXPECT_EQ(r.arriving(), 5000);
    EXPECT_TRUE(r.full);
    // At the limit nothing grows, everything shrinks, and shrinking frees room.
    EXPECT_EQ(r.move(kOre, 20), 0);
    EXPECT_EQ(r.amount[kOre], 0);
    EXPECT_EQ(r.move(kStone, 70), 60);
    r.move(kStone, 50);
    EXPECT_EQ(r.amount[kStone], 3572);
    EXPECT_FALSE(r.full);
    r.move(kOre, 20);
    EXPECT_EQ(r.amount[kOre], 7143 - 3572 - 2857);
}

TEST(MarketSendRule, TheStockAndAResourceHeldNotAtAllLimitTheirSliders) {
    struct Case {
        const char* what;
        std::array<int64_t, 5> stock;
        double stonePercent;
        int64_t amount, tax, arriving;
    };
    const Case cases[] = {
        {"3000 stone and nothing else", {3000, 0, 0, 0, 0}, 100, 3000, 900, 2100},
        {"no stone at all", {0, 10000, 0, 0, 0}, 100, 0, 0, 0},
        {"half of a small stock, rounded up", {3, 0, 0, 0, 0}, 50, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SendRule r = SendRule::of(5000, 0.3, c.stock);
        r.move(kStone, c.stonePercent);
        EXPECT_EQ(r.amount[kStone], c.amount);
        EXPECT_EQ(r.taxTaken(), c.tax);
        EXPECT_EQ(r.arriving(), c.arriving);
    }
}

TEST(MarketRequestChoice, AtMostTwoTheEarliestGivingWay) {
    market::RequestChoice choice;
    choice.tap(359);
    choice.tap(358);
    EXPECT_EQ(choice.tap(360), std::optional<int64_t>(359)) << "stone gives way";
    EXPECT_EQ(choice.chosen, (std::vector<int64_t>{358, 360}));
    choice.tap(358);
    choice.tap(360);
    EXPECT_TRUE(choice.chosen.empty());
}

class AllianceMarketScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<PlayerMgr>().SetPayerid(5001);
        mgr<PlayerMgr>().SetKingdom(2);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        ASSERT_TRUE(stepUntil([&] { return base.GetAllianceID() == 71; }));
        navigator().clearSteps();
    }
    std::shared_ptr<MarketHelpController> sendScreen(int64_t player, ObjectIdPair city) {
        mgr<AllianceExtMgr>().AllianceSupportList();
        EXPECT_TRUE(stepUntil([&] { return mgr<OtherMgr>().GetCityData(player, city) != nullptr; }));
        const auto at = mgr<OtherMgr>().GetCityData(player, city)->point;
        return kit.show(MarketHelpController::create(player, at, {}));
    }
};

TEST_F(AllianceMarketScreens, TheListWaitsForItsThreeAnswersThenPutsTheOwnRequestFirst) {
    auto marketScreen = kit.show(MarketController::create());
    EXPECT_EQ(marketScreen->rowCount(), 0u);
    ASSERT_TRUE(stepUntil([&] { return marketScreen->ready(); }));
    EXPECT_EQ(marketScreen->rowCount(), 1 + mgr<AllianceExtMgr>().GetAllMemberCityList().size());
}

// The market row's and the send screen's Help buttons stand inside their
// row and the screen in every language (the row's ran off the left edge in
// Arabic).
TEST_F(AllianceMarketScreens, TheHelpButtonsKeepInsideTheRowAndTheScreen) {
    testutil::useShippedTexts();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    const plat::Rect screenBox(0, 0, 640, 960);
    mgr<AllianceExtMgr>().AllianceSupportList();
    ASSERT_TRUE(stepUntil([&] { return mgr<OtherMgr>().GetCityData(5002, {30001, 1}) != nullptr; }));
    const MapPoint at = mgr<OtherMgr>().GetCityData(5002, {30001, 1})->point;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto row = kit.show(MarketCellLayer::create({5002, {30001, 1}, at, 600}));
        row->setPosition(10, 300);
        ASSERT_NE(row->helpButton(), nullptr);
        ASSERT_TRUE(row->helpButton()->isVisible());
        testutil::expectButtonWithin(testutil::drawnBox(*row), *row->helpButton(), 100);
        testutil::expectButtonWithin(screenBox, *row->helpButton(), 100);
        row->removeFromParent();
        auto send = kit.show(MarketHelpController::create(5002, at, {}));
        const auto* help = dynamic_cast<const UIPushButton*>(kit.find("btn_help"));
        ASSERT_NE(help, nullptr);
        testutil::expectButtonWithin(screenBox, *help, 100);
        send->removeFromParent();
    });
}

// The own request row's button stands between its countdown and the five
// resource slots, inside the row's rim, in every language (it lay over the
// last slot's top and on the rim).
TEST_F(AllianceMarketScreens, TheRequestButtonLiesClearOfTheResourceSlots) {
    testutil::useShippedTexts();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto row = kit.show(MarketGetResHelpCellLayer::create(5001));
        row->setPosition(10, 300);
        ASSERT_NE(row->requestButton(), nullptr);
        const plat::Rect button = testutil::drawnPicture(*row->requestButton());
        testutil::expectButtonWithin(testutil::drawnBox(*row), *row->requestButton(), 150);
        // Inside the row's rim too, not on it.
        constexpr float kRim = 8;
        const plat::Rect rowBox = testutil::drawnBox(*row);
        const plat::Rect inside(rowBox.origin.x + kRim, rowBox.origin.y + kRim, rowBox.size.width - 2 * kRim,
                                rowBox.size.height - 2 * kRim);
        EXPECT_TRUE(testutil::within(inside, button)) << button.minX() << ".." << button.maxX();
        for (size_t i = 0; i < market::kResources.size(); ++i) {
            ASSERT_NE(row->box(i), nullptr);
            EXPECT_TRUE(testutil::apart(button, testutil::drawnBox(*row->box(i)))) << "slot " << i + 1;
        }
        row->removeFromParent();
    });
}

// The send screen's sliders grow from the right in Arabic, where each
// resource's icon stands, towards its amount at the left.
TEST_F(AllianceMarketScreens, TheSendScreensSlidersGrowFromTheRightInArabic) {
    mgr<AllianceExtMgr>().AllianceSupportList();
    ASSERT_TRUE(stepUntil([&] { return mgr<OtherMgr>().GetCityData(5002, {30001, 1}) != nullptr; }));
    const MapPoint at = mgr<OtherMgr>().GetCityData(5002, {30001, 1})->point;
    testutil::expectTurnedOverInArabic(
        [&] {
            auto send = kit.show(MarketHelpController::create(5002, at, {}));
            if (auto* s = dynamic_cast<plat::ui::Slider*>(kit.find("slider_stone"))) s->setPercent(30);
            return send;
        },
        {"slider_stone", "lab_stone_help", "slider_food", "lab_food_help"});
}

TEST_F(AllianceMarketScreens, ATakenTradeGoesBackToTheCityARefusedOneKeepsItsAmounts) {
    struct Case {
        const char* what;
        int64_t player;
        ObjectIdPair city;
        bool taken;
    };
    const Case cases[] = {{"refused", 5006, {30001, 2}, false}, {"taken", 5002, {30001, 1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        navigator().clearSteps();
        auto send = sendScreen(c.player, c.city);
        send->btnHelpCheck();
        EXPECT_FALSE(send->waiting()) << "nothing to send";
        send->slider(kStone, 60);
        ASSERT_GT(send->rule().amount[kStone], 0);
        const int64_t stone = send->rule().amount[kStone];
        send->btnHelpCheck();
        send->btnHelpCheck();
        EXPECT_TRUE(send->waiting());
        EXPECT_FALSE(send->widgets().get<UIPushButton>("btn_help")->isButtonEnabled()) << "one trade a tap";
        ASSERT_TRUE(stepUntil([&] { return !send->waiting(); }));
        EXPECT_EQ(navigator().steps(), c.taken ? std::vector<std::string>{"popToRoot"} : std::vector<std::string>{});
        EXPECT_EQ(send->rule().amount[kStone], stone);
        EXPECT_TRUE(send->widgets().get<UIPushButton>("btn_help")->isButtonEnabled());
        // The next trade after the interval between two.
        kit.advance(double(WholeDefine::BusinessIntervalTime) + 1);
    }
    EXPECT_EQ(receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_REQUSET_ARMY_BUSINESS).size(), 2u);
}

}  // namespace
}  // namespace alliancemarkettest
