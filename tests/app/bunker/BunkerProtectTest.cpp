// The bunker's home screen over the demo city, against the test server on
// loopback: the duration buttons by gold and idle troops, the protecting
// state with its rows, capacity and time bar, the cancel after a
// confirmation, and the state asked again after an accepted protection or
// cancel; gold options wait for the answer of a protection on its way.
#include <gtest/gtest.h>

#include "app/bunker/BunkerFixture.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/models/city/CityMgr.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/bunker/BunkerProtect.h"
#include "app/views/bunker/BunkerTroopLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using bunkertest::amounts;
using plat::Record;
using varo::BunkerProtect;
using varo::i18nText;
using varo::mgr;
namespace gc = varo::globalcmd;

// Used for reading the sent requests back and, in the refusal test, for both the request and the
// answer of the scripted rule.
constexpr const char* kProtectBunkerPB = "tutorial.BunkerDataPB";

std::string title(varo::UIPushButton* b) {
    auto* l = b ? b->getButtonLabel() : nullptr;
    return l ? l->getString() : std::string("<none>");
}

// The three buttons as one value, in the order 4, 12 and 24 hours, so that a single comparison
// covers them all. The screen must have its buttons built.
std::array<bool, 3> enabled(const BunkerProtect& s) {
    return {s.optionButton(0)->isButtonEnabled(), s.optionButton(1)->isButtonEnabled(),
            s.optionButton(2)->isButtonEnabled()};
}

class BunkerProtectTest : public bunkertest::BunkerFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    // The count is population, not units: 500 infantry at 10 each read as 5000 of the 20000.
    std::string capacity(int64_t count) const {
        return i18nText("embassy_capacity", {{"count", count}, {"maxCount", 20000}});
    }
    // A gold protection of 500 infantry through the troop choice screen.
    void protectWithGold(const std::shared_ptr<BunkerProtect>& screen) {
        // Option 1 is the 12 hours for gold. The assertions below want exactly one screen asked
        // for, so the helper works once in a test and only when nothing was asked for before it.
        screen->chooseOption(1);
        ASSERT_EQ(pushed.size(), 1u);
        ASSERT_EQ(pushed[0].name, "BunkerTroopLayer");
        auto troops = varo::BunkerTroopLayer::create(varo::bunkerorder::fromRecord(pushed[0].args));
        // The row's count and the layer's own pick are both set by hand, since no finger moves the
        // slider here. The callback then sends the request, and the cleanup closes the march
        // ledger again.
        troops->rows().at(80000)->setSliderCount(500);
        troops->pick(80000, 500);
        troops->btnMarchCallback();
        troops->cleanupTree();
    }
};

TEST_F(BunkerProtectTest, TheIdleScreenOffersTheThreeDurationsWithTheirPrices) {
    auto screen = open(BunkerProtect::create());
    EXPECT_EQ(screen->title(), varo::DescriptionLT::GetName(21007));
    EXPECT_FALSE(screen->protecting());
    EXPECT_TRUE(kit.isShown("panel_idle"));
    EXPECT_FALSE(kit.isShown("panel_exist"));
    EXPECT_EQ(screen->capacityText(), capacity(0));
    // The strip's picture is stretched across the screen.
    auto* strip = screen->findDescendantByName("panel_capacity");
    ASSERT_TRUE(strip && strip->getChildByName("img_capacity_bg"));
    testutil::expectNineSlicedAt(*strip->getChildByName("img_capacity_bg"), strip->getContentSize());
    // A null entry means that the label shows the bare price from the list below; only the
    // four-hour option has a text, as it is paid in resources.
    const char* costs[] = {"bunker_cost_res_protect", nullptr, nullptr};
    const int64_t hours[] = {4, 12, 24};
    const char* prices[] = {"", "800", "1200"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(title(screen->optionButton(i)), i18nText("bunker_hour_protect", {{"hour", hours[i]}}));
        EXPECT_EQ(screen->costLabel(i)->getString(), costs[i] ? i18nText(costs[i]) : std::string(prices[i]));
        // The id is the place plus one, and it is what the request carries: the 12 hours at place
        // 1 are sent as timeIndex 2.
        EXPECT_EQ(screen->options()[i].protectID, int64_t(i) + 1);
        EXPECT_EQ(screen->options()[i].isCostGold, i > 0);
    }
    // The list holds the more-information row alone.
    ASSERT_EQ(screen->list()->getItems().size(), 1u);
    EXPECT_EQ(screen->list()->getItems().back()->getName(), "row_moreinfo");
    screen->openMoreInfo();
    EXPECT_EQ(kit.text("lab_capacity"), capacity(0));
}

TEST_F(BunkerProtectTest, TheDurationButtonsFollowTheGoldAndTheIdleTroops) {
    // The prices are 800 and 1200, and a button needs at least its price. The four hours cost no
    // gold, so that button depends on the idle troops alone. The last case keeps the two rules
    // apart: with 5000 gold no price is red, yet all three buttons are off.
    struct Case {
        const char* what;
        int64_t gold;
        bool idleTroops;
        std::array<bool, 3> enabled;
        std::array<bool, 2> red;  // the 12- and 24-hour prices
    } cases[] = {
        {"enough for both gold options", 1280, true, {true, true, true}, {false, false}},
        {"800 exactly pays the 12 hours", 800, true, {true, true, false}, {false, true}},
        {"799 pays neither", 799, true, {true, false, false}, {true, true}},
        {"no idle troop: nothing to protect", 5000, false, {false, false, false}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setGold(c.gold);
        setIdleTroops(c.idleTroops ? std::vector<std::pair<int64_t, int64_t>>{{80000, 1200}, {81000, 300}}
                                   : std::vector<std::pair<int64_t, int64_t>>{});
        // Built after gold and troops are set, so the state checked is the one the screen takes up
        // when it is created, without a refresh.
        auto screen = BunkerProtect::create();
        EXPECT_EQ(enabled(*screen), c.enabled);
        EXPECT_EQ(screen->costLabel(1)->getTextColor() == varo::macros::COLOR_RED, c.red[0]);
        EXPECT_EQ(screen->costLabel(2)->getTextColor() == varo::macros::COLOR_RED, c.red[1]);
        screen->cleanupTree();
    }
}

TEST_F(BunkerProtectTest, AnAcceptedProtectionIsAskedForAndShownWithItsTroopsAndTime) {
    auto screen = open(BunkerProtect::create());
    // The requests so far are counted first and the wait below is for one more, so a request made
    // while the screen opened is not taken for the one after the protection.
    const size_t asked = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP).size();
    protectWithGold(screen);
    // While the request is out the gold options wait.
    EXPECT_TRUE(mgr<varo::CityMgr>().protectRequestOut());
    // The idle troops and the gold would still allow both gold options; it is the request on its
    // way that disables them. The resource option stays open.
    screen->refreshViewData();
    EXPECT_EQ(enabled(*screen), (std::array<bool, 3>{true, false, false}));
    screen->chooseOption(2);
    // The one entry is the troop screen that protectWithGold asked for.
    EXPECT_EQ(pushed.size(), 1u) << "a disabled gold option opens nothing";

    // The answer takes nothing on its own; the state asked again does.
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP, asked + 1));
    const auto sent = sentBodies(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_PROTECT_TROOP, kProtectBunkerPB);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["timeIndex"], 2);
    EXPECT_EQ(sent[0]["troopList"], amounts({{80000, 500}}));
    // An absent list and an empty one both pass, as the default is an empty array.
    EXPECT_TRUE(sent[0].value("resource", Record::array()).empty()) << "a gold option pays no resources";
    EXPECT_FALSE(mgr<varo::CityMgr>().protectRequestOut());

    EXPECT_TRUE(screen->protecting());
    EXPECT_FALSE(kit.isShown("panel_idle"));
    EXPECT_TRUE(kit.isShown("panel_exist"));
    ASSERT_EQ(screen->troopCells().size(), 1u);
    EXPECT_EQ(screen->troopCells()[0]->key(), 80000);
    EXPECT_EQ(screen->troopCells()[0]->value(), 500);
    // 500 units at the population from the table, 10 each, give 5000. Taking it from the table
    // keeps the check right if the table changes.
    EXPECT_EQ(screen->capacityText(), capacity(500 * static_cast<int64_t>(varo::TroopLT::GetPopulation(80000))));
    EXPECT_EQ(screen->list()->getItems().back()->getName(), "row_moreinfo");
    ASSERT_NE(screen->timeBar(), nullptr);
    // The full 12 hours, as the manual clock has not been moved since the state arrived.
    EXPECT_EQ(screen->timeBar()->timeInfo()->remaining, 43200);
    EXPECT_EQ(title(screen->cancelButton()), i18nText("btn_title_cancel"));
    keepPicture("BunkerProtect_protecting");
}

TEST_F(BunkerProtectTest, TheCancelIsConfirmedAndTheStateIsAskedForAgain) {
    // The state is pushed before the screen is built, so the screen has to open in the protecting
    // state without a protection made on it.
    pushBunkerState({{80000, 300}, {81000, 100}}, 14000);
    auto screen = open(BunkerProtect::create());
    ASSERT_TRUE(screen->protecting());
    // First entry lowest; the population of both kinds in the capacity line.
    const auto cells = screen->troopCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->key(), 80000);
    EXPECT_LT(cells[0]->getPositionY(), cells[1]->getPositionY());
    // 300 x 10 + 100 x 12 = 4200; the 400 units themselves would be the wrong count.
    const double population = 300 * varo::TroopLT::GetPopulation(80000) + 100 * varo::TroopLT::GetPopulation(81000);
    EXPECT_EQ(screen->capacityText(), capacity(static_cast<int64_t>(population)));

    // Nothing is sent before the player confirms: the time left is lost.
    screen->cancelProtect();
    ASSERT_EQ(tips.sureTips.size(), 1u);
    EXPECT_EQ(tips.sureTips[0].content, i18nText("bunker_cancel_protect_sure"));
    // The traffic so far is worked off before the check, so a cancel sent too early would be seen
    // and not merely still be on its way.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL).empty());

    const size_t asked = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP).size();
    // The left button of the question is the one that confirms. The count above is taken before it
    // is pressed, so the wait is for the state asked for after the cancel.
    tips.sureTips[0].lBtnCallback();
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP, asked + 1));
    const auto cancels = sentBodies(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL, "tutorial.TimeInfoPB");
    ASSERT_EQ(cancels.size(), 1u);
    // The cancel names the timer, not the protection: 8600 is the one that pushBunkerState sets.
    EXPECT_EQ(cancels[0]["timeID"], 8600);
    // The state asked again is empty: the idle panel is back.
    EXPECT_FALSE(screen->protecting());
    EXPECT_TRUE(kit.isShown("panel_idle"));
    EXPECT_FALSE(kit.isShown("panel_exist"));
    EXPECT_TRUE(screen->troopCells().empty());
    EXPECT_EQ(screen->capacityText(), capacity(0));
}

TEST_F(BunkerProtectTest, AnAcceptedCancelOverAnEmptiedBunkerTakesTheTimeBarAway) {
    pushBunkerState({{80000, 300}}, 14000);
    // The bar exists from the start here. An empty state only turns the screen to idle and leaves
    // the bar in place, so the two messages must each do their part, in this order.
    auto screen = open(BunkerProtect::create());
    ASSERT_NE(screen->timeBar(), nullptr);
    // The state message empties the list first; the bar stays hidden.
    pushBunkerState({}, 0);
    EXPECT_FALSE(screen->protecting());
    EXPECT_NE(screen->timeBar(), nullptr);
    // Then the cancel's answer: the bar goes.
    screen->refreshViewData(8600);
    EXPECT_EQ(screen->timeBar(), nullptr);
}

TEST_F(BunkerProtectTest, ATimeBarAtZeroGoesButTheRowsWaitForTheServer) {
    pushBunkerState({{80000, 300}}, 3);
    auto screen = open(BunkerProtect::create());
    ASSERT_NE(screen->timeBar(), nullptr);
    // Moves the manual clock past the 3 seconds left. The end of the time removes only the bar;
    // the rows and the cancel button follow the troop list, which changes when the server sends a
    // new one.
    kit.advance(4.5);
    EXPECT_EQ(screen->timeBar(), nullptr);
    EXPECT_TRUE(screen->protecting());
    EXPECT_EQ(screen->troopCells().size(), 1u);
    EXPECT_TRUE(kit.isShown("btn_cancel_protect"));
    // A new protection gets a new bar.
    pushBunkerState({{80000, 200}}, 14400);
    ASSERT_NE(screen->timeBar(), nullptr);
    EXPECT_EQ(screen->timeBar()->timeInfo()->remaining, 14400);
}

// Has no SetUp of its own, because its test loads the city with a changed scenario and must do so
// before anything else is loaded.
class RefusedProtectionTest : public bunkertest::BunkerFixture {};

TEST_F(RefusedProtectionTest, ARefusalSaysWhyAndGivesTheGoldOptionsBack) {
    // The demo account with one more rule put first: a protection request is answered with error
    // 1601 and no new state.
    loadDemoCity(startofplay::withFirstRule(startofplay::demoAccount(),
                                            {{"cmd", "CMD_CITY_MODULE"},
                                             {"action", "CTS_REQUEST_PROTECT_TROOP"},
                                             {"request", {{"pbtype", kProtectBunkerPB}}},
                                             {"send", Record::array({{{"cmd", "CMD_CITY_MODULE"},
                                                                      {"action", "STC_REQUEST_PROTECT_TROOP_BACK"},
                                                                      {"pbtype", kProtectBunkerPB},
                                                                      {"record", {{"err", 1601}}}}})}}));
    auto screen = open(BunkerProtect::create());
    const size_t asked = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP).size();
    // Sent through the manager, without the troop screen: 3 is the id of the 24 hours, and 100
    // infantry go with it.
    mgr<varo::CityMgr>().RequestProtectTroop(3, {{80000, 100}});
    screen->refreshViewData();
    EXPECT_EQ(enabled(*screen), (std::array<bool, 3>{true, false, false}));
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_PROTECT_TROOP, 1));
    // The test calls no refresh after the answer, so the refusal itself has to reach the open
    // screen and end the wait. The demo account's gold covers both prices.
    EXPECT_EQ(enabled(*screen), (std::array<bool, 3>{true, true, true}));
    ASSERT_EQ(tips.tips.size(), 1u);
    // The tip's text is looked up by a key that ends in the error number of the answer.
    EXPECT_EQ(tips.tips[0].content, i18nText("tip_errdefine_1601"));
    EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP).size(), asked)
        << "nothing to ask after a refusal";
    EXPECT_FALSE(screen->protecting());
}

}  // namespace
