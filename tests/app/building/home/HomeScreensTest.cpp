// The building home screens over the demo city, against the test server on
// loopback: the head by the building's queue and the player's VIP, the
// resource screens' figures and when they are redrawn, the demolish window's
// two ways as the server receives them, the cancel of the running work, the
// resource tab bar and the castle's tabs.
#include <gtest/gtest.h>

#include <set>

#include "app/building/home/HomesFixture.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/building/BuildingBaseController.h"
#include "app/kit/building/ResourceGetTab.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/support/DemoOfficers.h"
#include "app/support/OpenScreen.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/buff/BuffShopController.h"
#include "app/views/building/home/DestroyOrDeconstructWindow.h"
#include "app/views/building/home/MainBuildViewController.h"
#include "app/views/building/home/ResourceHomeScreens.h"
#include "app/views/player/enemy/GainViewController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/Text.h"

namespace {

using homestest::buildingEntry;
using homestest::buildingPush;
using homestest::timeRecord;
using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
using Mode = varo::BuildingBaseController::SpeedMode;

// Request bodies of the demolish command are decoded under this message type. A body read under
// another type would not give the productionMode and buildingID fields the tests look into.
constexpr const char* kBuildingPB = "tutorial.BuildingDataPB";
// Taken from the window itself, so the purchase answer pushed by hand further down names the same
// goods as the window's own request.
constexpr int64_t kShopGoods = varo::DestroyOrDeconstructWindow::kShopGoods;

// A missing button or a button without a label gives an empty string, so a comparison with a
// caption fails with a readable message instead of crashing the run.
std::string labelOf(varo::UIPushButton* b) {
    auto* l = b ? b->getButtonLabel() : nullptr;
    return l ? l->getString() : std::string();
}

// Tests build on the demo city as it stands after SetUp and then change it with server pushes. The
// two counters read what the test server has received so far; a test that taps more than once
// takes them before the tap and compares the difference.
class HomeScreensTest : public homestest::HomesFixture {
protected:
    // The city is loaded through a virtual SetUp, so a derived fixture can load it under other
    // server rules instead of loading it twice.
    void SetUp() override { loadDemoCity(); }
    // A click of the toolkit's button lands a moment after the lift.
    void tapButton(varo::UIPushButton* b) {
        // A gtest assertion in a helper returns from the helper only: the calling test is marked
        // failed but runs on, so later lines there must not rely on the tap having landed.
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*b)));
        kit.advance(0.3);
    }
    size_t demolitionsSent() const { return receivedFor(gc::CMD_CITY_MODULE, gc::CTS_DEMOLISH_BUILDING).size(); }
    size_t buysSent() const { return receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY).size(); }
};

// ---- the head ----

TEST_F(HomeScreensTest, TheHeadShowsTheLevelAndTheIdlePanelOfAStandingBuilding) {
    // Farm 1 stands at level 5 in the demo city. The highest level is read from the building
    // table, so only the 5 and the form of the text are fixed here.
    auto screen = open(varo::FarmViewController::create(), 21000, 1);
    EXPECT_EQ(kit.text("lab_cur_level"), "5/" + std::to_string(varo::BuildLT::GetBuildingMaxLevel(21000)));
    EXPECT_TRUE(kit.isShown("panel_upgrade"));
    EXPECT_FALSE(kit.isShown("panel_upgrading"));
    EXPECT_TRUE(kit.isShown("btn_info"));
    // With no work running there is neither a time bar nor a speed-up mode. Code that uses
    // timeBar() has to expect null on an idle building.
    EXPECT_EQ(screen->timeBar(), nullptr);
    EXPECT_EQ(screen->state(), Mode::None);
    EXPECT_TRUE(screen->button("btn_deconstruct")->isButtonEnabled());
}

// The opened ID need not exist in the city. The screen must then fall back to the idle panel and
// must not read a level or a timer from a building that is not there.
TEST_F(HomeScreensTest, ABuildingTheCityDoesNotHoldShowsOneRowOfButtons) {
    open(varo::MineHomeViewController::create(), 21003, 1);  // the demo city has no mine
    EXPECT_TRUE(kit.isShown("panel_upgrade"));
    EXPECT_FALSE(kit.isShown("panel_upgrading"));
}

TEST_F(HomeScreensTest, TheSpeedUpModeFollowsTheTimeLeftTheVipAndTheAlliance) {
    std::vector<std::pair<int64_t, int64_t>> helpAsked;
    // The callback writes into helpAsked by reference. That vector is declared before the value
    // returned here, so it is destroyed after it and the callback cannot outlive its target.
    auto help =
        varo::QueueRequests::setAllianceHelp([&](int64_t id, int64_t cate) { helpAsked.emplace_back(id, cate); });
    // The cases fix an order of precedence. A time left within the free time wins first, even in
    // an alliance: 1800 s at a running VIP 10 is Free. Past it, an alliance member who has not
    // asked yet gets Help, and the rest is SpeedUp. The pairs 200 and 301, 1800 and 1801 stand on
    // the two sides of the limit, and 1800 itself still counts as free.
    struct Case {
        const char* what;
        int64_t vipLevel;
        bool vipActive;
        int64_t remaining;
        bool inAlliance;
        bool asked;
        Mode mode;
        const char* label;
    } cases[] = {
        {"no VIP: 300 s free, 200 s left", 0, false, 200, false, false, Mode::Free, "btn_title_free"},
        {"no VIP, 301 s left, no alliance", 0, false, 301, false, false, Mode::SpeedUp, "btn_title_speedup"},
        {"VIP 10 kept but not running: still 300 s", 10, false, 1000, false, false, Mode::SpeedUp, "btn_title_speedup"},
        {"VIP 10 running: 1800 s free", 10, true, 1800, true, false, Mode::Free, "btn_title_free"},
        {"VIP 10, 1801 s, alliance, not asked", 10, true, 1801, true, false, Mode::Help, "btn_title_help"},
        {"VIP 10, 1801 s, help asked already", 10, true, 1801, true, true, Mode::SpeedUp, "btn_title_speedup"},
    };
    // Each case gets a timer ID of its own, 8301 to 8306, so a help request noted for one case
    // cannot match the timer of the next.
    int64_t timeID = 8300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++timeID;
        // VIP, alliance and help list are set again for each case, including the zero and empty
        // values, because the managers keep what the case before left in them.
        setVip(c.vipLevel, c.vipActive);
        mgr<varo::AllianceBaseMgr>().SetAllianceID(c.inAlliance ? 77 : 0);
        mgr<varo::AllianceExtMgr>().SetRequestHelpList(c.asked ? std::set<int64_t>{timeID} : std::set<int64_t>{});
        // The work is pushed before the screen is opened, so the checks below are about the first
        // drawing and not about a redraw. The timer has c.remaining seconds left of a full 3600.
        pushAndWait(buildingPush(Record::array(
            {buildingEntry("CHANGE", 21000, 2, 5, 2002, {{"timeInfo", timeRecord(timeID, c.remaining, 3600)}})})));
        auto screen = open(varo::FarmViewController::create(), 21000, 2);
        EXPECT_FALSE(kit.isShown("panel_upgrade"));
        EXPECT_TRUE(kit.isShown("panel_upgrading"));
        ASSERT_NE(screen->timeBar(), nullptr);
        EXPECT_EQ(screen->state(), c.mode);
        EXPECT_EQ(labelOf(screen->button("btn_speed_up")), varo::i18nText(c.label));
        EXPECT_EQ(screen->buildTimeID(), timeID);

        // The server's record and helpAsked grow over the whole loop, so the tap is judged by the
        // difference from these two counts.
        const size_t vipSent = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_BUING_SPEED_UP_BY_VIP).size();
        const size_t helps = helpAsked.size();
        // The navigator's steps are emptied just before the tap, so the SpeedUp case can compare
        // the whole list with the one push it expects.
        varo::navigator().clearSteps();
        tapButton(screen->button("btn_speed_up"));
        // Outstanding traffic is handled before the second count. Otherwise a request still on its
        // way would look like one that was not sent, and the checks for no request would pass for
        // the wrong reason.
        ASSERT_TRUE(handleRepliesSoFar());
        const size_t vipNow = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_BUING_SPEED_UP_BY_VIP).size();
        switch (c.mode) {
            case Mode::Free:
                EXPECT_EQ(vipNow, vipSent + 1) << "the free finish goes to the server";
                break;
            case Mode::Help:
                ASSERT_EQ(helpAsked.size(), helps + 1);
                // The request carries the building's running timer and the category 1; the timer
                // is what later appears in the alliance's help list and turns Help into SpeedUp.
                EXPECT_EQ(helpAsked.back(), std::make_pair(timeID, int64_t{1}));
                break;
            // SpeedUp only opens the item screen. Neither a free finish nor a help request may go
            // out with it, so both counts must stand still.
            default:
                EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push UseItemsController"});
                EXPECT_EQ(vipNow, vipSent);
                EXPECT_EQ(helpAsked.size(), helps);
        }
        // The kit finds widgets by name, so a screen left standing would offer the next case a
        // second btn_speed_up and a second pair of panels.
        screen->removeFromParent();
    }
}

TEST_F(HomeScreensTest, OnceHelpIsAskedTheNextTickTurnsTheButtonAndAtTheFreeTimeItTurnsFree) {
    setVip(10, true);
    mgr<varo::AllianceBaseMgr>().SetAllianceID(77);
    // The timer starts at 1802 s so that two ticks pass both limits: at 1801 s the free time of
    // 1800 s is not reached yet, and at 1800 s it is.
    pushAndWait(buildingPush(
        Record::array({buildingEntry("CHANGE", 21000, 2, 5, 2002, {{"timeInfo", timeRecord(8500, 1802, 3600)}})})));
    auto screen = open(varo::FarmViewController::create(), 21000, 2);
    ASSERT_EQ(screen->state(), Mode::Help);
    // Only the manager's list is changed here, with no push and no reopening. The mode has to be
    // worked out again on each tick, or the button would still offer help after it was asked.
    mgr<varo::AllianceExtMgr>().SetRequestHelpList({8500});
    kit.advance(1.0);
    EXPECT_EQ(screen->state(), Mode::SpeedUp);
    EXPECT_EQ(labelOf(screen->button("btn_speed_up")), varo::i18nText("btn_title_speedup"));
    kit.advance(1.0);  // 1800 s left
    EXPECT_EQ(screen->state(), Mode::Free);
    EXPECT_EQ(labelOf(screen->button("btn_speed_up")), varo::i18nText("btn_title_free"));
    EXPECT_EQ(screen->timeBar()->label()->getString(), "00:30:00");
    // 1800 s are left of the 3600 s the timer was pushed with, so the bar stands at half and its
    // label reads half an hour.
    EXPECT_DOUBLE_EQ(screen->timeBar()->percent(), 50);
}

// The confirmation may stay open for any length of time, so the timer to cancel has to be looked
// up when the player confirms. An ID remembered from the first tap would be 8600 here, which the
// server has replaced by 8601.
TEST_F(HomeScreensTest, CancelNamesTheBuildingsOwnTimerAsItRunsAtTheConfirmation) {
    pushAndWait(buildingPush(
        Record::array({buildingEntry("CHANGE", 21000, 2, 5, 2002, {{"timeInfo", timeRecord(8600, 900, 3600)}})})));
    auto screen = open(varo::FarmViewController::create(), 21000, 2);
    tapButton(screen->button("btn_cancel"));
    ASSERT_NE(kit.find("SimpleWindow"), nullptr) << "the confirmation comes first";
    // Before the player confirms, the server replaces the building's work.
    pushAndWait(buildingPush(
        Record::array({buildingEntry("CHANGE", 21000, 2, 5, 2002, {{"timeInfo", timeRecord(8601, 850, 3600)}})})));
    // The left button is the one that confirms. If the window were gone, the cast would give null
    // and tapButton would report it.
    tapButton(dynamic_cast<varo::UIPushButton*>(kit.find("btn_left")));
    ASSERT_TRUE(handleRepliesSoFar());
    const auto sent = sentBodies(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL, "tutorial.TimeInfoPB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["timeID"], 8601);

    // A building with no running work never sends a cancel, even when asked.
    auto idle = open(varo::FarmViewController::create(), 21000, 1);
    // Both steps are called directly, the confirmed cancel and the tap that leads to it, because
    // an idle building shows no cancel button to tap. The count at the end is still the one
    // request from the first half.
    idle->sureCancle();
    idle->btnCancelCallback();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(receivedFor(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL).size(), 1u);
}

// A building is named by its ObjectID and PrivateID together. Farm 1 and farm 3 share 21000, so a
// screen comparing only the first number would close when the wrong farm is removed.
TEST_F(HomeScreensTest, TheScreenPopsItselfWhenItsBuildingGoesAndNoOtherBuildingsRemovalDoesThat) {
    // A real navigation stack is used here instead of the fixture's open, because the pop is the
    // thing under test and needs a screen below to return to.
    auto stack = varo::UINavigationController::create();
    kit.show(stack);
    auto below = varo::WoodHomeViewController::create();
    below->setBuildingID(21001, 1);
    stack->pushViewController(below);
    auto farm = varo::FarmViewController::create();
    farm->setBuildingID(21000, 3);
    stack->pushViewController(farm);
    ASSERT_EQ(stack->topViewController(), farm.get());
    pushAndWait(buildingPush(Record::array({buildingEntry("REMOVE", 21000, 1, 5, 2001)})));
    EXPECT_EQ(stack->topViewController(), farm.get()) << "another farm went";
    pushAndWait(buildingPush(Record::array({buildingEntry("REMOVE", 21000, 3, 3, 2003)})));
    // The pop is given a second to finish before the stack is looked at. Exactly one controller
    // must remain: a removal handled twice would take the logging screen away too.
    kit.advance(1);
    EXPECT_EQ(stack->topViewController(), below.get()) << "its own farm went: one pop, the screen below stays";
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

// How far below its top a body's first row may begin.
constexpr float kNearTheTop = 60;

TEST_F(HomeScreensTest, TheSilverScreenHasNoHeadAndTheWatchtowerOneRow) {
    // The two buildings are added by a push first, so that each screen opens on a standing
    // building and not on the fallback for a missing one.
    pushAndWait(buildingPush(
        Record::array({buildingEntry("ADD", 20006, 1, 1, 1011), buildingEntry("ADD", 20010, 1, 1, 1012)})));
    auto silver = open(varo::SilverHomeViewController::create(), 20006, 1);
    EXPECT_EQ(kit.find("lab_cur_level"), nullptr) << "no level head";
    EXPECT_EQ(kit.find("btn_deconstruct"), nullptr);
    EXPECT_EQ(silver->panel()->text("lab_overallhourlyincome_title"),
              varo::i18nText("res_silver_lab_overallhourlyincome_title"));
    EXPECT_FALSE(silver->panel()->text("lab_hourlyincome").empty());
    // The panel has no capacity: that row goes, background and all, and the
    // overall row moves up into its place.
    EXPECT_FALSE(kit.isShown("img_row_2_bk"));
    EXPECT_FALSE(kit.isShown("lab_capacity_title"));
    ASSERT_NE(kit.find("img_row_3_bk"), nullptr);
    EXPECT_TRUE(kit.isShown("img_row_3_bk"));
    // The hidden row is still in the tree and keeps its place, so its position can serve as the
    // measure for the row that moved up.
    EXPECT_FLOAT_EQ(kit.find("img_row_3_bk")->getPositionY(), kit.find("img_row_2_bk")->getPositionY());
    EXPECT_FLOAT_EQ(kit.find("lab_overallhourlyincome_title")->getPositionY(),
                    kit.find("lab_capacity_title")->getPositionY());
    // The rows stand at the top, under the title bar, not halfway down.
    const float belowBar = silver->getContentSize().height - varo::BuildingBaseController::kTopHeight;
    const plat::Rect firstRow = testutil::drawnBox(*kit.find("img_row_1_bk"));
    // Y grows upwards. The row's upper edge must not reach into the title bar, and the second
    // check allows it to begin at most kNearTheTop units below the bar.
    EXPECT_LE(firstRow.maxY(), belowBar);
    EXPECT_GE(firstRow.maxY(), belowBar - kNearTheTop) << firstRow.maxY();
    silver->removeFromParent();

    auto tower = open(varo::LookoutTowerController::create(), 20010, 1);
    // The watchtower can be upgraded but not demolished, so the two buttons of the same head have
    // to be enabled independently of each other.
    EXPECT_FALSE(tower->button("btn_deconstruct")->isButtonEnabled());
    ASSERT_NE(tower->moreInfoButton(), nullptr);
    EXPECT_EQ(labelOf(tower->moreInfoButton()), varo::i18nText("btn_title_moreinfo"));
    // Its row stands at the top of the body, under the head.
    const float underHead = tower->getContentSize().height - varo::BuildingBaseController::kTopHeight -
                            varo::BuildingBaseController::kHeadHeight;
    const plat::Rect drawn = testutil::drawnBox(*tower->moreInfoButton());
    // The same two-sided check as for the silver screen, but this screen has a head, so the upper
    // limit lies kHeadHeight lower.
    EXPECT_LE(drawn.maxY(), underHead);
    EXPECT_GE(drawn.maxY(), underHead - kNearTheTop) << drawn.maxY();
    EXPECT_TRUE(tower->button("btn_upgrade")->isButtonEnabled());
}

// ---- the resource screens' figures ----

TEST_F(HomeScreensTest, TheResourceScreensShowTheirBuildingsFigures) {
    // Two farms at levels 1 and 2, one logging field at 1, a level-3 gold
    // mine holding 120 gold, a level-1 storehouse; the output raised by the
    // aedile's skills alone (the city holds no other bonus here).
    const double food = testutil::demoAedileSkillBonus(varo::PropertyAdditionID::FoodProduction);
    const double woodBonus = testutil::demoAedileSkillBonus(varo::PropertyAdditionID::WoodProduction);
    // The push brings the city to known levels before a screen opens. Farm 3 has to go as well,
    // because the overall figure sums the city's farms and would otherwise include it.
    pushAndWait(buildingPush(
        Record::array({buildingEntry("CHANGE", 21000, 1, 1, 2001), buildingEntry("CHANGE", 21000, 2, 2, 2002),
                       buildingEntry("REMOVE", 21000, 3, 3, 2003), buildingEntry("CHANGE", 21001, 1, 1, 2004),
                       buildingEntry("CHANGE", 21004, 1, 3, 2006,
                                     {{"resource", {{"resourceList", {{{"key", 342}, {"value", 120}}}}}}}),
                       buildingEntry("CHANGE", 20008, 1, 1, 1006)})));
    {
        auto farm = open(varo::FarmViewController::create(), 21000, 2);
        // The base output of the level-2 farm is 1030 an hour. The overall base below is 1430,
        // which leaves 400 for the level-1 farm; the bonus is applied on top of both figures.
        EXPECT_EQ(farm->panel()->text("lab_hourlyincome"), testutil::raisedOutput(1030, food));
        EXPECT_EQ(farm->panel()->text("lab_overallhourlyincome"), testutil::raisedOutput(1430, food));
        // The upkeep depends on the troops the city holds, so it is compared with the manager's
        // own figure and not with a fixed number.
        EXPECT_EQ(farm->panel()->text("lab_totalhourlyupkeep"),
                  std::to_string(mgr<varo::BarracksMgr>().GetTroopUpKeep()));
        EXPECT_EQ(farm->panel()->icons().size(), 3u);
        farm->panel()->btnDetailCallBack();
        ASSERT_NE(kit.find("WindowWithALabel"), nullptr);
        EXPECT_EQ(kit.text("lab_tip"), varo::i18nText("farm_help_desc"));
        kit.find("WindowWithALabel")->removeFromParent();
        farm->removeFromParent();
    }
    {
        auto wood = open(varo::WoodHomeViewController::create(), 21001, 1);
        // There is only one logging field, so its own hourly output and the city's overall output
        // are the same 320 before the bonus.
        EXPECT_EQ(wood->text("lab_hourlyincome"), testutil::raisedOutput(320, woodBonus));
        EXPECT_EQ(wood->text("lab_capacity"), "204000");
        EXPECT_EQ(wood->text("lab_overallhourlyincome"), testutil::raisedOutput(320, woodBonus));
        EXPECT_EQ(wood->text("lab_capacity_title"), varo::i18nText("res_lab_city_wood_capacity_title"));
        EXPECT_EQ(wood->resourceIcons().size(), 3u);
        wood->removeFromParent();
    }
    {
        auto gold = open(varo::GoldOreViewController::create(), 21004, 1);
        // The 20 an hour stands without the skill bonus that raises food and wood. The 120 in the
        // next figure is the amount pushed in the mine's resource list, shown against what the
        // mine can hold.
        EXPECT_EQ(gold->text("lab_hourlyincome"), "20");
        EXPECT_EQ(gold->text("lab_gold_upkeep"), "120/500");
        gold->removeFromParent();
    }
    {
        auto store = open(varo::StoreHouseViewController::create(), 20008, 1);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(store->text("lab_res_amount_" + std::to_string(i)), "70k") << i;
        EXPECT_FALSE(store->button("btn_deconstruct")->isButtonEnabled()) << "a storehouse is never demolished";
        store->removeFromParent();
    }
}

TEST_F(HomeScreensTest, OnlyAChangeOfTheScreensOwnBuildingRedrawsItsFigures) {
    auto wood = open(varo::WoodHomeViewController::create(), 21001, 1);
    // Opening draws the figures too, so the count is taken afterwards and the pushes are measured
    // against it.
    const int drawn = wood->draws();
    pushAndWait(buildingPush(Record::array({buildingEntry("CHANGE", 21002, 1, 3, 2005)})));
    EXPECT_EQ(wood->draws(), drawn) << "another building's change";
    pushAndWait(buildingPush(Record::array({buildingEntry("CHANGE", 21001, 1, 1, 2004)})));
    // Exactly one more drawing: the push must reach the screen, and it must not be handled twice.
    EXPECT_EQ(wood->draws(), drawn + 1);
    EXPECT_EQ(wood->text("lab_hourlyincome"),
              testutil::raisedOutput(320, testutil::demoAedileSkillBonus(varo::PropertyAdditionID::WoodProduction)));
    // Only the part before the highest level is compared. The pushed level 1 must show in the head
    // as well as in the figures, since both depend on the building's record.
    EXPECT_EQ(kit.text("lab_cur_level").substr(0, 2), "1/") << "the head follows too";
}

// ---- demolishing ----

TEST_F(HomeScreensTest, TheDemolishWindowSendsTheModeOfTheWayChosen) {
    // Each case uses another farm, 3, 2 and 1, so none works on a farm whose demolition was
    // already requested. The numbers of demolitions and purchases are increases expected from one
    // tap. The mode of -1 marks the case that sends no demolition and is not compared.
    struct Case {
        const char* what;
        int64_t owned;
        int64_t farm;
        const char* button;
        size_t demolitions;
        int64_t mode;
        size_t buys;
    } cases[] = {
        {"destroy with two items", 2, 3, "btn_destroy", 1, varo::WholeDefine::ProductionMode::PM_Instant, 0},
        {"deconstruct, free", 0, 2, "btn_deconstruct", 1, varo::WholeDefine::ProductionMode::PM_Resources, 0},
        {"destroy without an item only buys one", 0, 1, "btn_destroy", 0, -1, 1},
    };
    auto& shops = mgr<varo::ShopMgr>();
    // The window takes its price from the shop's data, and the answer comes over the network.
    // Without waiting for it, the case without an item would have nothing to buy.
    shops.ReqShopInfo(varo::objectCateID::SHOP_ITEM);
    ASSERT_TRUE(stepUntil([&] { return shops.GetShopInfo(varo::objectCateID::SHOP_ITEM) != nullptr; }));
    auto& items = mgr<varo::ItemMgr>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t held = items.GetItemCount(varo::DestroyOrDeconstructWindow::kDemolitionItem, 0);
        // AddItem takes a change, not a total, so the wanted number less the held one is added.
        // With 2 held and 0 wanted that is -2; with none held and 2 wanted it is 2, and Create
        // lets the entry be made if the bag has none.
        items.AddItem({varo::DestroyOrDeconstructWindow::kDemolitionItem, 0}, c.owned - held,
                      varo::ItemMgr::IfMissing::Create);
        const size_t demolitions = demolitionsSent(), buys = buysSent();
        auto window = kit.show(varo::DestroyOrDeconstructWindow::create({21000, c.farm, 3}), 99);
        // One button serves two purposes: with an item in the bag it uses the item and hides the
        // price, without one it sells the item at the price shown.
        const bool useMode = c.owned > 0;
        EXPECT_EQ(kit.isShown("lab_price"), !useMode);
        if (useMode) {
            EXPECT_EQ(labelOf(window->widgets().get<varo::UIPushButton>("btn_destroy")),
                      varo::i18nText("items_lab_use"));
        }
        tapButton(window->widgets().get<varo::UIPushButton>(c.button));
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(demolitionsSent(), demolitions + c.demolitions);
        EXPECT_EQ(buysSent(), buys + c.buys);
        if (c.demolitions) {
            const auto sent = sentBodies(gc::CMD_CITY_MODULE, gc::CTS_DEMOLISH_BUILDING, kBuildingPB);
            // The last body received is the one this tap caused, because the count above has just
            // been shown to have grown by one.
            EXPECT_EQ(sent.back()["productionMode"], c.mode);
            EXPECT_EQ(sent.back()["buildingID"]["ObjectID"], 21000);
            EXPECT_EQ(sent.back()["buildingID"]["PrivateID"], c.farm);
            EXPECT_TRUE(window->isClosed());
        } else {
            // Buying an item is only the first step, so the window stays open for the player to
            // use it. It is closed by hand here to leave the scene free for what follows.
            EXPECT_FALSE(window->isClosed());
            window->closeWindow();
        }
    }
}

// The server keeps the purchase's answer back until the test sends it: on
// loopback it may otherwise come within the tap's own frames.
class HeldPurchaseTest : public HomeScreensTest {
protected:
    // The base SetUp is not called, because it would load the city under the full rules. The
    // purchase request is still received and counted, but no rule answers it; the shop's data are
    // answered as usual.
    void SetUp() override {
        loadDemoCity(startofplay::withoutRules(startofplay::demoAccount(), "CMD_SHOP_MODULE", "CTS_REQUEST_SHOP_BUY"));
    }
};

TEST_F(HeldPurchaseTest, TheGoldButtonWaitsForTheAnswerOfItsPurchase) {
    auto& shops = mgr<varo::ShopMgr>();
    shops.ReqShopInfo(varo::objectCateID::SHOP_ITEM);
    ASSERT_TRUE(stepUntil([&] { return shops.GetShopInfo(varo::objectCateID::SHOP_ITEM) != nullptr; }));
    auto window = kit.show(varo::DestroyOrDeconstructWindow::create({21000, 3, 3}), 99);
    auto* destroy = window->widgets().get<varo::UIPushButton>("btn_destroy");
    // The price is optional and has to be there before it is dereferenced below, which is why the
    // shop's data are awaited before the window is made.
    ASSERT_TRUE(window->price().has_value());
    EXPECT_EQ(kit.text("lab_price"), std::to_string(*window->price()));
    const size_t buys = buysSent();
    tapButton(destroy);
    EXPECT_TRUE(window->buying());
    EXPECT_FALSE(destroy->isButtonEnabled()) << "from the tap on";
    // The callback is called directly because the disabled button would swallow a real tap. The
    // window therefore has to refuse a second purchase itself while buying() is set.
    window->btnDestroyCallBack();  // a second tap before the answer
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(buysSent(), buys + 1) << "one purchase for the two taps";
    EXPECT_TRUE(window->buying()) << "no answer yet";
    // The held answer is sent by hand. It names the shop and the goods of the purchase, which lets
    // the window tell that the answer belongs to it.
    push({{"cmd", "CMD_SHOP_MODULE"},
          {"action", "STC_REQUEST_SHOP_BUY_BACK"},
          {"pbtype", "tutorial.ShopPB"},
          {"record", {{"err", 101}, {"managerID", varo::objectCateID::SHOP_ITEM}, {"shopID", kShopGoods}}}});
    ASSERT_TRUE(stepUntil([&] { return !window->buying(); }));
    EXPECT_TRUE(destroy->isButtonEnabled()) << "the answer frees it";
    EXPECT_EQ(buysSent(), buys + 1);
    // The answer only ends the waiting. Demolishing needs another tap, so the purchase must not go
    // on to it by itself.
    EXPECT_EQ(demolitionsSent(), 0u);
}

TEST_F(HomeScreensTest, DemolishingIsOfferedOnlyWhileTheBuildingStandsIdle) {
    // Farm 3 fired (block state 6), no work running.
    pushAndWait(buildingPush(Record::array({buildingEntry(
        "CHANGE", 21000, 3, 3, 2003, {{"mapBlock", {{"lv", 3}, {"blockState", 6}, {"posInfo", {{"x", 2003}}}}}})})));
    // No work is running, so the idle panel shows, yet demolition is refused because of the
    // block's state. Looking at the timer alone would not be enough to decide it.
    auto home = open(varo::FarmViewController::create(), 21000, 3);
    EXPECT_TRUE(kit.isShown("panel_upgrade"));
    EXPECT_FALSE(home->button("btn_deconstruct")->isButtonEnabled());
    // The handlers are called past their disabled buttons, here and in the window below, because a
    // window may already be open when the state changes. Each handler has to check the state
    // itself before it sends anything.
    home->btnDeconstructCallback();
    auto window = kit.show(varo::DestroyOrDeconstructWindow::create({21000, 3, 3}), 99);
    for (const char* name : {"btn_destroy", "btn_deconstruct"}) {
        SCOPED_TRACE(name);
        auto* b = window->widgets().get<varo::UIPushButton>(name);
        EXPECT_FALSE(b->isButtonEnabled());
    }
    window->btnDeconstructCallBack();
    window->btnDestroyCallBack();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(demolitionsSent(), 0u);
    EXPECT_EQ(buysSent(), 0u);
    EXPECT_FALSE(window->isClosed());
}

TEST_F(HomeScreensTest, TheDeconstructionTimeIsTheLevelsTimeAfterTheBonus) {
    auto window = kit.show(varo::DestroyOrDeconstructWindow::create({21000, 3, 3}), 99);
    // A level without an entry in the table counts as 0 seconds. The bonus is applied by
    // GetRealTime, and the label is formed from the window's already shortened time, so text and
    // number cannot drift apart.
    const double table = varo::BuildLT::GetDeconstructTime(21000, 3).value_or(0);
    EXPECT_EQ(window->deconstructSeconds(), varo::BuildingLogic::GetRealTime(table));
    EXPECT_EQ(kit.text("lab_time"), varo::functionCommon::getTimeStringBySeconds(double(window->deconstructSeconds())));
}

// ---- the resource tab bar ----

TEST_F(HomeScreensTest, TheResourceTabBarChoosesOneTabOrLightsThemAll) {
    std::vector<int> tapped;
    auto bar = kit.show(varo::ResourceGetTab::create(varo::objectCateID::ORE), 99);
    bar->setPosition(0, 300);
    // Exactly one tab may be lit, so the four others are checked as well as the chosen one.
    for (const auto& tab : varo::ResourceGetTab::tabs())
        EXPECT_EQ(bar->isHighlighted(tab.resource), tab.resource == varo::objectCateID::ORE) << tab.button;
    tapButton(bar->tabButton(varo::objectCateID::FOOD));
    EXPECT_TRUE(tapped.empty()) << "without a listener a tap does nothing";
    EXPECT_TRUE(bar->isHighlighted(varo::objectCateID::ORE));
    // The listener is set twice on purpose. It must replace the earlier one: five resources give
    // five listeners, not ten, and the single entry in tapped shows that one tap calls it once.
    bar->setLabText([&](varo::UIPushButton& b) { tapped.push_back(b.getTag()); });
    bar->setLabText([&](varo::UIPushButton& b) { tapped.push_back(b.getTag()); });
    EXPECT_EQ(bar->goodsListeners(), 5u) << "one listener per resource however often it is set";
    tapButton(bar->tabButton(varo::objectCateID::FOOD));
    EXPECT_EQ(tapped, std::vector<int>{357});
    EXPECT_TRUE(bar->isHighlighted(varo::objectCateID::FOOD));
    EXPECT_FALSE(bar->isHighlighted(varo::objectCateID::ORE));

    // A resource of 0 selects the alliance mode, in which the tabs are lit together and no single
    // one is chosen. Neither enabling the buttons nor a tap on one of them may put the others out.
    auto all = kit.show(varo::ResourceGetTab::create(0), 99);
    EXPECT_TRUE(all->allianceMode());
    all->setLabText([](varo::UIPushButton&) {});
    all->setButtonEnabled();
    all->tabButtonCallBack(*all->tabButton(varo::objectCateID::WOOD));
    for (const auto& tab : varo::ResourceGetTab::tabs()) EXPECT_TRUE(all->isHighlighted(tab.resource)) << tab.button;
    // Without an argument the bar starts on stone, which differs from passing 0.
    EXPECT_EQ(varo::ResourceGetTab::create()->itemType(), varo::objectCateID::STONE);
}

TEST_F(HomeScreensTest, TheTabCountsUseTheUnitForm) {
    auto bar = kit.show(varo::ResourceGetTab::create(), 99);
    bar->setLabText([](varo::UIPushButton&) {});
    for (const auto& tab : varo::ResourceGetTab::tabs()) {
        // The expected count is read from the player's goods at the time of the check, and only
        // the short form of the number is fixed by the two examples at the end: 1234 is cut to one
        // decimal of a thousand, while 999 stays as it is.
        const int64_t count = mgr<varo::PlayerMgr>().GetGoodsCount(tab.resource);
        EXPECT_EQ(bar->countText(tab.resource), varo::functionCommon::convertNumberWithUnit(double(count)))
            << tab.button;
    }
    EXPECT_EQ(varo::functionCommon::convertNumberWithUnit(1234), "1.2k");
    EXPECT_EQ(varo::functionCommon::convertNumberWithUnit(999), "999");
}

// The strip reads from the right in Arabic: stone's tab at the right and
// silver's at the left, each count read from its icon at the tab's right.
TEST_F(HomeScreensTest, TheResourceTabBarReadsFromTheRightInArabic) {
    testutil::expectTurnedOverInArabic(
        [&] {
            // The bar is made inside the callback, so the helper can build a new one under the
            // language it has set. A bar made beforehand would keep the layout of the language it
            // was built in.
            auto bar = kit.show(varo::ResourceGetTab::create(0), 99);
            bar->setLabText([](varo::UIPushButton&) {});
            return bar;
        },
        {"btn_stone", "img_stone", "lab_stone", "btn_ore", "img_ore", "lab_ore", "btn_silver", "img_silver",
         "lab_silver"});
}

// ---- the castle ----

TEST_F(HomeScreensTest, TheCastleOpensOnItsTabAndBuildsTheDetailsCellByCell) {
    // The argument is the tab counted from 0, so 2 opens the third one, whose content is the buff
    // shop. Without an argument the castle opens on tab 0.
    auto shop = open(varo::MainBuildViewController::create(2), 20000, 1);
    EXPECT_EQ(shop->shownTab(), 2);
    EXPECT_NE(dynamic_cast<varo::BuffShopController*>(shop->content()), nullptr);
    shop->removeFromParent();

    auto castle = open(varo::MainBuildViewController::create(), 20000, 1);
    ASSERT_EQ(castle->shownTab(), 0);
    auto* details = dynamic_cast<varo::MainDetailLayer*>(castle->content());
    ASSERT_NE(details, nullptr);
    // Opening builds no cell at all; they come with the frames that follow. Code that looks for a
    // detail cell right after opening will not find it.
    EXPECT_TRUE(details->cells().empty());
    // The two frames take a little longer than one interval, but the surplus does not add up to an
    // extra cell here: after seven rounds 0.233 s have passed, which is seven intervals of 0.03 s
    // and less than the 0.24 s of eight.
    for (int i = 1; i <= 7; ++i) {
        kit.stepFrames(2);  // 0.033 s: one cell per 0.03 s
        ASSERT_EQ(details->cells().size(), size_t(i));
        EXPECT_FLOAT_EQ(details->cells().back()->getPositionY(), varo::MainDetailLayer::cellY(i));
    }
    // The button comes as an eighth step after the seven cells, and only then does filling() end.
    EXPECT_EQ(details->moreInfoButton(), nullptr);
    kit.stepFrames(2);
    EXPECT_NE(details->moreInfoButton(), nullptr);
    EXPECT_FALSE(details->filling());
    // The loop compares cells with cellY itself, so the two ends are pinned to plain numbers here.
    // From 1164 down to 126 are 1038 units over six gaps, the first cell being the highest.
    EXPECT_FLOAT_EQ(varo::MainDetailLayer::cellY(1), 1164);
    EXPECT_FLOAT_EQ(varo::MainDetailLayer::cellY(7), 126);
}

// The rename caption fits its button in every language ("Переименовать
// базу" ran out of it and off the screen).
TEST_F(HomeScreensTest, TheCastlesRenameCaptionFitsItsButton) {
    // The castle is opened anew within each language, so its captions are made in that language. A
    // failed assertion in here leaves this one call, and the helper goes on to its next language.
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto castle = open(varo::MainBuildViewController::create(), 20000, 1);
        // Two frames are enough for the first detail cell, the city's, which carries the rename
        // button.
        kit.stepFrames(2);
        auto* rename = dynamic_cast<varo::UIPushButton*>(kit.find("btn_changename"));
        ASSERT_NE(rename, nullptr);
        ASSERT_NE(rename->getButtonLabel(), nullptr);
        const plat::Rect picture = testutil::drawnPicture(*rename);
        EXPECT_TRUE(testutil::within(picture, testutil::drawnBox(*rename->getButtonLabel())))
            << rename->getButtonLabel()->getString();
        // The check before this holds the caption inside the button's picture. This one also
        // catches a button that itself reaches past the right edge at 640.
        EXPECT_LE(testutil::drawnBox(*rename->getButtonLabel()).maxX(), 640);
        castle->removeFromParent();
    });
}

// Opened by name as the ring's city buff opens it (tab, oid, pid) and as
// its registration reads (tag, ObjectID, PrivateID): the asked tab of the
// named castle.
TEST_F(HomeScreensTest, TheCastleOpenedByNameShowsTheAskedTabOfTheNamedCastle) {
    const auto* entry = varo::ScreenRegistry::global().find("MainBuildViewController");
    ASSERT_NE(entry, nullptr);
    // The two records differ only in their keys, so the same tab and the same castle must come out
    // of both. Supporting one spelling alone would leave the other caller on the default tab or
    // without a building.
    for (const auto& args : {plat::Record{{"tab", 2}, {"oid", 20000}, {"pid", 1}},
                             plat::Record{{"tag", 2}, {"ObjectID", 20000}, {"PrivateID", 1}}}) {
        // The registry returns a more general type, and the cast gives null if the name was
        // registered for another screen.
        auto castle = std::dynamic_pointer_cast<varo::MainBuildViewController>(entry->make(args));
        ASSERT_NE(castle, nullptr);
        // Opened without passing an ID, unlike the fixture's open, so the oid and pid checked
        // below can only have come from the record.
        testutil::openAsTheStackDoes(kit, castle);
        EXPECT_EQ(castle->shownTab(), 2) << args.dump();
        EXPECT_EQ(castle->oid(), 20000) << args.dump();
        EXPECT_EQ(castle->pid(), 1) << args.dump();
        castle->removeFromParent();
    }
}

// The castle's detail cells read from the right in Arabic: the picture at
// the right, the title and each line from it leftwards, the upkeep before
// its line's start, the rename button at the left.
TEST_F(HomeScreensTest, TheCastlesDetailCellsReadFromTheRightInArabic) {
    // Each case names the parts whose places are compared. Cells are made through a function,
    // because a fresh one is needed for each language.
    struct Case {
        const char* cell;
        std::function<std::shared_ptr<plat::Node>()> make;
        std::vector<std::string> parts;
    } cases[] = {
        {"the city",
         [] { return varo::MainDetailCellCityLayer::create("icon_large_home.png"); },
         {"img_icon", "lab_title", "lab_line_1", "lab_line_2", "btn_changename"}},
        {"the battle",
         [] { return varo::MainDetailCellBattleLayer::create("icon_large_power.png", 20000, 1); },
         {"img_icon", "lab_title", "lab_line_1", "lab_line_4"}},
        {"food",
         [] { return varo::MainDetailCellFarmLayer::create(varo::objectCateID::FOOD, "food_hd.png", {}); },
         {"img_icon_bk", "img_icon", "lab_title", "lab_line_1", "lab_line_2", "lab_upkeep"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        testutil::expectTurnedOverInArabic(
            [&] {
                auto cell = c.make();
                // The cells need no screen around them for this: they are put straight into the
                // scene and returned for measuring.
                kit.scene().addChild(cell);
                return cell;
            },
            c.parts);
    }
}

TEST_F(HomeScreensTest, TheCastlesTroopCountAndTheUpkeepFollowTroopsThatComeInAfterTheOpening) {
    // The two cells and the farm screen are all made before the troops arrive, so each has to hear
    // of the change itself; nothing is reopened below.
    auto cell = varo::MainDetailCellBattleLayer::create("icon_large_power.png", 20000, 1);
    kit.scene().addChild(cell);
    auto food = varo::MainDetailCellFarmLayer::create(varo::objectCateID::FOOD, "food_hd.png", 0.7);
    kit.scene().addChild(food);
    auto farm = open(varo::FarmViewController::create(), 21000, 1);
    // 700 idle troops of two kinds come in after the cell was made.
    plat::Record troops = plat::Record::array();
    // The total shown must be the sum over the kinds of troops, 500 and 200 making 700, and not
    // the count of one entry.
    for (auto [id, count] : {std::pair<int64_t, int64_t>{80000, 500}, {81000, 200}})
        troops.push_back({{"troopID", id}, {"count", count}});
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_UPDATE_TROOP_CENTER"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record",
                  {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                   {"troopData", plat::Record::array({{{"state", 1}, {"troopData", troops}}})}}}});
    // The push asks for the embassy again: its allies eat too, and the
    // upkeep follows their answer.
    ASSERT_TRUE(settleNetwork());
    EXPECT_EQ(cell->lineText(0), varo::i18nText("main_army_total_count", {{"count", "700"}}));
    // Read only after the network has settled, so that the figure includes the allies' share,
    // which arrives later than the troops.
    const int64_t upkeep = mgr<varo::BarracksMgr>().GetTroopUpKeep();
    // A zero upkeep would let the two comparisons below pass on labels that were never updated.
    ASSERT_GT(upkeep, 0);
    EXPECT_EQ(kit.text("lab_upkeep"), varo::functionCommon::convertkDecimalStyle(double(upkeep)));
    EXPECT_EQ(farm->panel()->text("lab_totalhourlyupkeep"), std::to_string(upkeep));
    farm->removeFromParent();
    food->removeFromParent();
    cell->removeFromParent();
}

// The monthly VIP and the cabinet add to the production bonus; their data is
// asked for only after the city is shown. A screen opened before it comes
// shows every figure as a fresh read gives it once it is in, and the farm,
// the castle's details and the statistics read one record.
TEST_F(HomeScreensTest, ScreensOpenedBeforeABonusSourcesDataRedrawWhenItComes) {
    using varo::BuildingLogic::GetFarmInfo;
    using varo::BuildingLogic::GetResourceInfo;
    namespace oc = varo::objectCateID;
    // The test is about data arriving late. If they were in already, the screens would be right
    // from the first drawing and no redraw would be tested.
    ASSERT_FALSE(mgr<varo::ChestsMgr>().getMVipDataList().has_value()) << "the data is in before the opening";
    auto quarry = open(varo::StoneHomeViewController::create(), 21002, 1);
    auto farm = open(varo::FarmViewController::create(), 21000, 1);
    auto food = varo::MainDetailCellFarmLayer::create(oc::FOOD, "food_hd.png", 0.7);
    kit.scene().addChild(food);
    auto stone = varo::MainDetailCellResourceLayer::create(oc::STONE, "stone_hd.png", std::nullopt);
    kit.scene().addChild(stone);
    auto gains = varo::GainViewController::create();
    testutil::openAsTheStackDoes(kit, gains);

    const auto income = [](int64_t resource) {
        return varo::i18nText(
            "main_total_income",
            {{"count", varo::functionCommon::convertkDecimalStyle(GetResourceInfo(resource).TotalOutPut)}});
    };
    // What each screen shows, and what a fresh read of the city gives.
    const auto shown = [&] {
        // The order matters: the list must match fresh() place by place, and the sources below
        // point into it by index. 0 and 1 are the quarry's own and overall output, 2 and 3 the
        // farm's, 4 and 5 the castle's food and stone lines; the statistics' values follow.
        std::vector<std::string> out{quarry->text("lab_hourlyincome"),
                                     quarry->text("lab_overallhourlyincome"),
                                     farm->panel()->text("lab_hourlyincome"),
                                     farm->panel()->text("lab_overallhourlyincome"),
                                     food->lineText(0),
                                     stone->lineText(0)};
        // Values stand in column 1 and start at row 1. The loop ends at the first missing cell, so
        // a table that lost a row gives a shorter list and fails the comparison.
        for (size_t row = 1; gains->table() && gains->table()->cell(row, 1); ++row)
            out.push_back(gains->table()->cell(row, 1)->getString());
        return out;
    };
    // Computed from the models at each call, without touching a widget, so it is what the screens
    // ought to show at that moment. Its entries have to be kept in step with those of shown().
    const auto fresh = [&] {
        const auto q = GetFarmInfo(21002, 1), f = GetFarmInfo(21000, 1);
        std::vector<std::string> out{varo::homes::plainNumber(q.OutPut),
                                     varo::homes::plainNumber(q.TotalOutPut),
                                     varo::homes::plainNumber(f.OutPut),
                                     varo::homes::plainNumber(f.TotalOutPut),
                                     income(oc::FOOD),
                                     income(oc::STONE)};
        const auto page = varo::MoreInfoLogic::GetPlayerEconomyGainInfo();
        if (!page.empty())
            for (const auto& row : page.front().tbData) out.push_back(varo::moreInfoText(row.at(1)));
        return out;
    };
    // The screens must agree with the models before the sources arrive as well, or a later match
    // could not be credited to the redraw.
    ASSERT_EQ(shown(), fresh());

    struct Source {
        const char* what;
        std::function<void()> ask;
        std::function<bool()> in;
        // A figure the source moves in the demo city (an index of shown()).
        size_t moved;
    };
    // A bonus read asks for the monthly VIP's data itself when it is not in:
    // it may be on its way already.
    const Source sources[] = {
        {"the monthly VIP", [] { mgr<varo::ChestsMgr>().ReqRequestMVipData(); },
         [] { return mgr<varo::ChestsMgr>().getMVipDataList().has_value(); }, 1},
        {"the cabinet", [] { mgr<varo::CityMgr>().GetCabinetData(); },
         [] { return !mgr<varo::CityMgr>().cabinets().empty(); }, 3},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.what);
        // Taken anew for each source, since the cabinet's data come on top of the VIP's, which are
        // already included by then.
        const auto before = shown();
        source.ask();
        ASSERT_TRUE(stepFramesUntil(source.in));
        ASSERT_TRUE(settleNetwork());
        // This guards the test itself: if the source changed nothing in this city, the screens
        // would match the models even without redrawing.
        EXPECT_NE(fresh().at(source.moved), before.at(source.moved)) << "the source adds nothing here";
        EXPECT_EQ(shown(), fresh());
    }
    // The farm raises its output by the statistics' food bonus.
    std::optional<std::string> statistics;
    // The row is found by its English title, so this part depends on the test running in English.
    // If the title were missing, the optional stays empty and the assertion after the loop reports
    // it.
    for (size_t row = 1; gains->table()->cell(row, 0); ++row) {
        if (gains->table()->cell(row, 0)->getString() == "Food Production")
            statistics = gains->table()->cell(row, 1)->getString();
    }
    ASSERT_TRUE(statistics.has_value());
    const auto* city = mgr<varo::CityMgr>().GetCurrentCityItem();
    ASSERT_NE(city, nullptr);
    const auto* building = city->GetBuilding({21000, 1});
    ASSERT_NE(building, nullptr);
    // The table gives the amount for one production period and its length in seconds. Dividing the
    // seconds by 3600 and the amount by the result gives the hourly output: 100 in 1800 s would be
    // 100 / 0.5, or 200 an hour.
    const auto reward = varo::BuildLT::GetProductReward(21000, building->level()).value_or(varo::BuildLT::AmountMap{});
    const double hours = varo::BuildLT::GetProductTime(21000, building->level()).value_or(0) / 3600;
    // Missing table entries give an empty map and zero hours, so this stops the test before the
    // lookup can throw or the division runs by zero.
    ASSERT_TRUE(reward.count(oc::FOOD) && hours > 0);
    // The statistics give the bonus in percent, and stod reads the leading number and ignores
    // whatever follows it. A text beginning with 12.5 therefore becomes a factor of 0.125.
    EXPECT_EQ(farm->panel()->text("lab_hourlyincome"),
              testutil::raisedOutput(reward.at(oc::FOOD) / hours, std::stod(*statistics) / 100))
        << *statistics;
    // The farm's overall income is the castle's food income.
    EXPECT_EQ(food->lineText(0),
              varo::i18nText("main_total_income", {{"count", varo::functionCommon::convertkDecimalStyle(std::stod(
                                                                 farm->panel()->text("lab_overallhourlyincome")))}}));
}

TEST_F(HomeScreensTest, TheTutorialsLitTabGoesTheWayATapGoes) {
    auto castle = open(varo::MainBuildViewController::create(), 20000, 1);
    const auto* guide = mgr<varo::GuideMgr>().guideWidget(varo::WholeDefine::guideID::op_alliancePay_64013, 6);
    ASSERT_NE(guide, nullptr);
    // The guide holds its widget weakly, so it must be locked before use. Comparing it with the
    // tab bar's third tab makes sure the tutorial points at the button the player sees.
    auto third = guide->widget.lock();
    ASSERT_EQ(third.get(), castle->tabBar()->tab(2));
    // The action is copied out first. Running it registers the tab again, which may replace the
    // stored function while it is still being executed.
    auto action = guide->action;  // the tab's switch registers it anew
    action(*third);
    EXPECT_EQ(castle->shownTab(), 2);
    auto* shop = castle->content();
    // The chosen tab is not tappable; lit by the tutorial it does not
    // rebuild its content either.
    const auto* again = mgr<varo::GuideMgr>().guideWidget(varo::WholeDefine::guideID::op_alliancePay_64013, 6);
    ASSERT_NE(again, nullptr);
    // Looked up again because the first switch made a new registration; the earlier pointer may no
    // longer describe it. The content must then be the very same object, not merely another buff
    // shop.
    action = again->action;
    action(*again->widget.lock());
    EXPECT_EQ(castle->content(), shop);
}

TEST_F(HomeScreensTest, TheOverviewListsTheOuterThenTheInnerBuildingsUnderTheirTitles) {
    auto castle = open(varo::MainBuildViewController::create(1), 20000, 1);
    auto* overview = dynamic_cast<varo::MainOverviewLayer*>(castle->content());
    ASSERT_NE(overview, nullptr);
    // With 20 inner and 9 outer rows of 30 units the heights below come out as numbers: the
    // content needs 29 * 30 + 215 = 1085, the outer title stands at 600 + 115 + 270 = 985 and the
    // inner title at 600.
    const float I = float(overview->inner().size()), O = float(overview->outer().size());
    EXPECT_EQ(overview->outer().size(), 9u) << "farms, wood, quarry, gold mine, ore mine, bunker, goblin shop";
    EXPECT_EQ(overview->inner().size(), 20u) << "both altars, the titan building, the watchtower, the War Halls, the "
                                                "Market, the embassy, the villa, the armoured base and the airport "
                                                "among them";
    // The content is as high as the rows need, and at least the view.
    EXPECT_FLOAT_EQ(overview->getInnerContainer().getContentSize().height,
                    std::max((I + O) * 30 + 215, overview->getContentSize().height));
    EXPECT_FLOAT_EQ(overview->outerTitle()->getPositionY(), I * 30 + 115 + O * 30);
    EXPECT_FLOAT_EQ(overview->innerTitle()->getPositionY(), I * 30);
    // Rows are added over several frames, so they are counted only after the filling has ended.
    // The titles and the content's height are already right before that.
    ASSERT_TRUE(stepUntil([&] { return !overview->filling(); }));
    const auto& rows = overview->rows();
    ASSERT_EQ(rows.size(), 29u);
    // Rows run downwards from their title: the first outer one stands at 955 and the ninth at 715,
    // which leaves room for the inner title at 600. The first inner row is at 570 and the
    // twentieth ends at 0.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), overview->outerTitle()->getPositionY() - 30);
    EXPECT_FALSE(rows[0]->isLight());
    EXPECT_TRUE(rows[1]->isLight());
    EXPECT_FLOAT_EQ(rows[9]->getPositionY(), overview->innerTitle()->getPositionY() - 30);
    // Row 9 has an odd index, so shading that simply alternated through the whole list would light
    // it. It is unlit because the alternation starts over with the second group.
    EXPECT_FALSE(rows[9]->isLight()) << "each group starts unlit";
}

}  // namespace
