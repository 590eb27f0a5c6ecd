// The scouting confirmation (its target by the ids given, its cost, the
// answers it takes) and the move-city window (the timed teleport's pick,
// the price only once the shop row is loaded).
#include <gtest/gtest.h>

#include "app/ModuleMgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/logic/BattleLogic.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/SideBySide.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/worldmap/windows/DetectCostWindow.h"
#include "app/views/worldmap/windows/TransmitWindow.h"
#include "app/widgets/UIButton.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/ui/Text.h"

namespace maptest {
namespace {

using varo::DetectCostWindow;
using varo::TransmitWindow;

// Every row after the first drops the id that won in the row before and keeps the weaker ones, so
// each step of the precedence is shown against real competitors. A point alone reads as a plain
// tile, and an allianceID next to a turretID does not change the kind.
TEST(DetectCostTarget, AThroneWinsThenTheGuardianTheFortressAndTheTurret) {
    using T = DetectCostWindow::Target;
    struct Case {
        const char* args;
        T target;
    } cases[] = {
        {R"({"point": {"x": 1, "y": 2}})", T::Tile},
        {R"({"throneID": 30150, "blockID": 30912, "fortressID": 1, "turretID": 2})", T::Throne},
        {R"({"blockID": 30912, "fortressID": 1, "turretID": 2})", T::Guardian},
        {R"({"fortressID": 1, "turretID": 2})", T::Fortress},
        {R"({"turretID": 2, "allianceID": 9})", T::Turret},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The text goes through fromRecord and then targetOf, so the record's key names are tested
        // along with the precedence. If throneID were not read, the second row would come out as
        // Guardian, because its blockID would win.
        EXPECT_EQ(DetectCostWindow::targetOf(DetectCostWindow::fromRecord(plat::Record::parse(c.args))), c.target);
    }
}

TEST(TransmitPick, TheTimedTeleportWithTheLeastTimeLeftIsShown) {
    using V = std::vector<int64_t>;
    // The result is an index into the list, not a time, and an empty list has no pick.
    EXPECT_EQ(TransmitWindow::pickTimed(V{}), std::nullopt);
    // A zero is never picked, though it is the smallest number: of 0, 50 and 30 the pick is 30, at
    // index 2.
    EXPECT_EQ(TransmitWindow::pickTimed(V{0, 50, 30}), 2u);
    EXPECT_EQ(TransmitWindow::pickTimed(V{40, 50, 30}), 2u);
    // The zero in the middle must not displace the 20 already found, and index 0 is a real pick,
    // distinct from nullopt.
    EXPECT_EQ(TransmitWindow::pickTimed(V{20, 0, 30}), 0u);
}

class MapWindowsTest : public MapViewFixture {};

TEST_F(MapWindowsTest, TheScoutingCostsTheSameForEveryKindAndTakesOnlyItsOwnAnswer) {
    const varo::MapPoint point{kKingdom, 110, 95};
    // Param is filled by position: the second member takes the throne id, the fourth the fortress
    // id, and the last is the flag that the throne case below sets to true.
    DetectCostWindow::Param tile{point, {}, {}, {}, {}, {}, false};
    DetectCostWindow::Param fortress{point, {}, {}, 1001, {}, {}, false};
    auto a = kit.show(DetectCostWindow::create(tile), 100);
    auto b = kit.show(DetectCostWindow::create(fortress), 100);
    EXPECT_DOUBLE_EQ(a->cost(), b->cost());
    // GetInvestigateSilver is given the point and nothing about the target, which is why the tile
    // and the fortress windows must agree on the cost.
    EXPECT_DOUBLE_EQ(a->cost(), varo::BattleLogic::GetInvestigateSilver(point));
    EXPECT_DOUBLE_EQ(varo::BattleLogic::GetInvestigateSilver({kKingdom, 100, 100}), 0);
    // With this window closed, the answers dispatched below concern only the fortress window.
    a->closeWindow();

    // An answer before the window asked, or for another fortress, is not its own.
    auto& map = varo::mgr<varo::WorldMapMgr>();
    // It differs from the window's own fortress by its id alone, 1002 against 1001, so only a
    // comparison of ids can turn it away.
    varo::WorldMapMgr::InvestigateFortressArmyInfo other;
    other.fortressID = 1002;
    map.dispatchEvent(varo::WorldMapMgr::InvestigateFortressArmyInfo{});
    EXPECT_FALSE(b->isClosed());
    // Connecting and pressing come after the first dispatch, which keeps that answer an unasked
    // one. From the press on, the window waits and has to sort answers by kind and id.
    connect();
    b->btnOk();
    ASSERT_TRUE(b->waiting());
    EXPECT_FALSE(b->widgets().get<varo::UIButton>("btn_ok")->isButtonEnabled()) << "held until the answer";
    map.dispatchEvent(other);
    EXPECT_TRUE(b->waiting());
    map.dispatchEvent(varo::WorldMapMgr::TurretInvestInfoRefresh{});
    EXPECT_TRUE(b->waiting()) << "a turret's answer is not a fortress's";
    // The registry is global and keeps what was opened earlier. Emptied here, its last entry can
    // only come from the answer that follows.
    varo::ScreenRegistry::global().clearOpened();
    varo::WorldMapMgr::InvestigateFortressArmyInfo own;
    own.fortressID = 1001;
    map.dispatchEvent(own);
    EXPECT_TRUE(b->isClosed());
    ASSERT_FALSE(varo::ScreenRegistry::global().opened().empty());
    // No troops: the text window instead of the army list.
    EXPECT_EQ(varo::ScreenRegistry::global().opened().back().name, "WindowWithALabel");

    // The throne id with the last flag set: the answer still closes the window, but no result
    // screen is opened.
    DetectCostWindow::Param back{point, 30150, {}, {}, {}, {}, true};
    auto c = kit.show(DetectCostWindow::create(back), 100);
    c->btnOk();
    varo::ScreenRegistry::global().clearOpened();
    map.dispatchEvent(varo::WorldMapMgr::ThroneInvestSuccess{});
    EXPECT_TRUE(c->isClosed());
    EXPECT_TRUE(varo::ScreenRegistry::global().opened().empty()) << "the army screen refreshes itself";
}

TEST_F(MapWindowsTest, WithoutTeleportsOrTheShopRowTheMoveWindowShowsNoPriceAndBuysNothing) {
    auto window = kit.show(TransmitWindow::create({kKingdom, 101, 99}), TransmitWindow::kZOrder);
    EXPECT_EQ(window->state(), TransmitWindow::State::NoPrice);
    // The price is absent rather than 0, so a shop row that is not loaded cannot be taken for a
    // free teleport.
    EXPECT_EQ(window->price(), std::nullopt);
    // The count of teleports owned stands after its own caption.
    EXPECT_EQ(window->widgets().get<plat::ui::Text>("lab_own")->getString(), "Owned:");
    EXPECT_FALSE(window->widgets().get<plat::ui::Widget>("lab_gold")->isVisible());
    EXPECT_FALSE(window->widgets().get<varo::UIButton>("btn_chuansong")->isButtonEnabled());
    // The handler is called directly, past the disabled button, so its own check is tested too: it
    // must neither start a purchase nor close the window.
    window->btnTransmit();
    EXPECT_FALSE(window->buying());
    EXPECT_FALSE(window->isClosed());
}

// Both windows read from the right in Arabic, as their descriptions do: the
// scouting's position line and cost row end where its description ends (the
// amount at the row's left), the move window's count stands left of its
// caption; in English they start from the left, the count after its caption.
TEST_F(MapWindowsTest, TheScoutingAndMoveWindowsLinesReadFromTheRightInArabic) {
    const auto box = [](const varo::WidgetStore& w, const char* name) { return testutil::drawnBox(*w.get(name)); };
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        // Language and postfix are both set before either window is created, since the layout
        // measured below is that of windows built under them.
        varo::functionCommon::setGameLanguage(arabic ? varo::LanguageType::ARABIC : varo::LanguageType::ENGLISH);
        varo::functionCommon::setMultiLanguagePostfix();
        auto scout = kit.show(DetectCostWindow::create({{kKingdom, 110, 95}, {}, {}, {}, {}, {}, false}), 100);
        const auto& w = scout->widgets();
        const plat::Rect desc = box(w, "lab_desc"), point = box(w, "lab_point_info");
        const plat::Rect title = box(w, "lab_cost_title"), coin = box(w, "img_cost"), amount = box(w, "lab_cost");
        if (arabic) {
            EXPECT_NEAR(point.maxX(), desc.maxX(), 1);
            EXPECT_NEAR(title.maxX(), desc.maxX(), 1);
            // From left to right the Arabic row reads amount, coin, title, the mirror of the
            // English title and coin.
            EXPECT_LT(amount.maxX(), coin.minX());
            EXPECT_LT(coin.maxX(), title.minX());
        } else {
            EXPECT_NEAR(point.minX(), desc.minX(), 1);
            EXPECT_NEAR(title.minX(), desc.minX(), 1);
            EXPECT_LT(title.maxX(), coin.minX());
        }
        scout->closeWindow();
        auto move = kit.show(TransmitWindow::create({kKingdom, 101, 99}), TransmitWindow::kZOrder);
        const plat::Rect own = box(move->widgets(), "lab_own"), num = box(move->widgets(), "lab_num");
        const plat::Rect moveDesc = box(move->widgets(), "lab_desc");
        if (arabic) {
            EXPECT_NEAR(own.maxX(), moveDesc.maxX(), 1);
            // The gap between count and caption is 5 points on either side, give or take 1. With a
            // caption drawn from 200 to 260, the count ends near 195 in Arabic and starts near 265
            // in English.
            EXPECT_NEAR(num.maxX(), own.minX() - 5, 1);
        } else {
            EXPECT_NEAR(own.minX(), moveDesc.minX(), 1);
            EXPECT_NEAR(num.minX(), own.maxX() + 5, 1);
        }
        move->closeWindow();
    }
    // The language is global, so it is put back for the tests that run after this one. The loop
    // holds only EXPECT checks, so a failed one does not skip this step.
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

}  // namespace
}  // namespace maptest
