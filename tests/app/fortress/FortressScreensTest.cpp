// The fortress windows, the fortress shop and the fortress detail screen over
// the demo account: the donation offers by level band, the army yield, the
// shop's limits and refusals, the cells filling on the manual clock, and the
// redraws that the world map and alliance managers' answers bring.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/Mgr.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/logic/MarchRules.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/fortress/AllianceFortressController.h"
#include "app/views/fortress/AllianceFortressShop.h"
#include "app/views/fortress/FortressController.h"
#include "app/views/fortress/FortressMarchController.h"
#include "app/views/fortress/FortressValues.h"
#include "app/views/fortress/FortressWindows.h"
#include "app/views/fortress/TurretWindows.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::mgr;
namespace fv = varo::fortressvalues;
namespace gc = varo::globalcmd;
using CityCmdList = varo::CityCmd::AmountList;

// Checks the fortress value rules directly and then through the windows and screens that show
// them: donation, information, shop, garrison, march and turrets. The fixture loads the demo city
// and creates the managers, and tests put state in place by server pushes or by calls on those
// managers. Screens are then opened on a manual clock, and redraws are driven by dispatched
// manager events or by the demo server's replies. Since managers are shared and replies arrive
// later, a test must wait for a push or reply before it relies on the new state.
constexpr int64_t kOwnAlliance = 71;

// Supplies server-side state (fortresses, idle troops, gold) and ways to find what is on the
// scene. The hold and set helpers can be called again in the middle of a test to change what the
// open screen will read next.
class FortressScreensTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<varo::AllianceBaseMgr>().SetAllianceID(kOwnAlliance);
        // The managers hear their replies from their making on.
        mgr<varo::WorldMapMgr>();
        mgr<varo::AllianceExtMgr>();
        mgr<varo::BarracksMgr>();
        mgr<varo::ArmyMgr>();
    }
    // Opened screens are recorded globally, so a leftover name would upset the tests that expect
    // an empty list or exactly one entry.
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }

    // The alliance's fortress list as the server reports it.
    void holdFortresses(const std::vector<std::pair<int64_t, int64_t>>& idAndLevel) {
        // The x coordinate rises by one for each entry, so two held fortresses never share a tile:
        // the first stands at (120, 130), the second at (121, 130). Every entry has 5000
        // experience.
        Record list = Record::array();
        int64_t x = 120;
        for (const auto& [id, lv] : idAndLevel)
            list.push_back({{"fortressID", id},
                            {"occupant", kOwnAlliance},
                            {"lv", lv},
                            {"curExp", 5000},
                            {"point", {{"kingdom", 2}, {"x", x++}, {"y", 130}}}});
        // Sent as a server push and waited for, so the list passes through the manager's own
        // message handling and is in place when the helper returns.
        pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                     {"action", "STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK"},
                     {"pbtype", "tutorial.FortressListDataPB"},
                     {"record", {{"fortressList", list}}}});
    }
    // The demo city's idle troops replaced.
    void setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops) {
        // An empty argument still sends the update, with an empty idle list, which is how a test
        // takes the troops away.
        Record idle = Record::array();
        for (auto [id, count] : troops) idle.push_back({{"troopID", id}, {"count", count}});
        pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                     {"action", "STC_UPDATE_TROOP_CENTER"},
                     {"pbtype", "tutorial.CityDataPB"},
                     {"record",
                      {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                       {"troopData", Record::array({{{"state", 1}, {"troopData", idle}}})}}}});
    }
    void holdGold(int64_t amount) {
        auto& items = mgr<varo::ItemMgr>();
        // AddItem takes a change, not a total, so the difference from the present count is added.
        // Going from 49 to 50 adds 1, and a lower target gives a negative change.
        items.AddItem({342, 0}, amount - items.GetItemCount(342, 0), varo::ItemMgr::IfMissing::Create);
    }
    // An absent label reads as an empty string, the same as a label without text.
    static std::string text(const varo::WidgetStore& w, const char* name) {
        auto* t = w.get<plat::ui::Text>(name);
        return t ? t->getString() : std::string();
    }
    // A window over the scene by its name; silent when there is none.
    static plat::Node* onScene(const char* name) {
        auto* scene = plat::Director::shared().getRunningScene();
        return scene ? below(*scene, name) : nullptr;
    }
    // Searches depth first and returns the first match. The starting node's own name is not
    // tested, only its descendants.
    static plat::Node* below(plat::Node& node, const std::string& name) {
        for (const auto& child : node.getChildren()) {
            if (child->getName() == name) return child.get();
            if (auto* found = below(*child, name)) return found;
        }
        return nullptr;
    }
};

// ---- the values ----

TEST_F(FortressScreensTest, DonationCostsAndRewardsFollowTheLevelBand) {
    struct Case {
        int64_t lv, resource;
        double cost, gold, fund, coin, goldFund, goldCoin;
    };
    // Levels 1 and 4 share one band, and the costs change at 5, 10, 15 and 20. The resource does
    // not follow the band: the expected IDs fit 357 + (lv - 1) % 4, so level 4 gives 360, level 5
    // starts again at 357 and level 10 gives 358.
    const Case cases[] = {
        {1, 357, 3000, 50, 100, 1, 1000, 10},    {4, 360, 3000, 50, 100, 1, 1000, 10},
        {5, 357, 5000, 80, 100, 1, 1500, 15},    {10, 358, 8000, 100, 200, 2, 2000, 20},
        {15, 359, 12000, 150, 300, 3, 3000, 30}, {20, 360, 15000, 200, 400, 4, 4000, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        const fv::Donation r = fv::donation(c.lv, fv::DonateType::Resource);
        EXPECT_EQ(r.costID, c.resource);
        EXPECT_EQ(r.cost, c.cost);
        EXPECT_EQ(r.fund, c.fund);
        EXPECT_EQ(r.coin, c.coin);
        // Gold is a separate offer at the same level: at level 5 it costs 80 and brings 1500 fund
        // and 15 coin, against 100 and 1 for 5000 of the resource.
        const fv::Donation g = fv::donation(c.lv, fv::DonateType::Gold);
        EXPECT_EQ(g.costID, fv::kGold);
        EXPECT_EQ(g.cost, c.gold);
        EXPECT_EQ(g.fund, c.goldFund);
        EXPECT_EQ(g.coin, c.goldCoin);
    }
}

TEST_F(FortressScreensTest, TheArmyYieldCountsFullSharesOfTheStationedPopulation) {
    struct Case {
        double population, yield;
    };
    // At level 1 a share is 50000 of population and a part share counts nothing: 149999 holds two
    // shares, 49999 none, and exactly 50000 one.
    for (const Case& c : {Case{149999, 2}, Case{49999, 0}, Case{50000, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.population);
        EXPECT_EQ(fv::armyYield(c.population, 1), c.yield);
        varo::FortressMessageWindow::Info info;
        info.level = 1;
        info.Count = c.population;
        // The window is given the same population as the rule above, so the printed number and the
        // computed yield have to agree.
        auto w = varo::FortressMessageWindow::create(info, varo::FortressMessageWindow::Table);
        // The yield is a double, and the text takes it as a whole number. The placeholder is
        // spelled "mun" in the text table's call, so the key must stay as it is.
        EXPECT_EQ(w->text("lab_army_num"),
                  varo::i18nText("fortress_lab_num", {{"mun", static_cast<int64_t>(c.yield)}}));
        w->closeWindow();
    }
}

TEST_F(FortressScreensTest, TheInformationLimitsFollowTheAlliancesStrongestFortress) {
    // The alliance holds levels 2 and 4 while the window is opened for the level-2 one, so its
    // information and the alliance's best level differ.
    holdFortresses({{1001, 2}, {1003, 4}});
    varo::FortressMessageWindow::Info info;
    info.level = 2;
    info.fortressPoint = {2, 120, 130};
    info.allianceFund = 25000;
    auto w = varo::FortressMessageWindow::create(info, varo::FortressMessageWindow::Table);
    EXPECT_EQ(w->text("lab_turret_lv"), varo::i18nText("fortress_turret_limit_lv", {{"lv", 2}}));
    // Level and coordinates come from the info handed in, not from the stronger fortress in the
    // list.
    EXPECT_EQ(w->text("lab_level"), varo::i18nText("fortress_lab_level", {{"level", 2}, {"x", 120}, {"y", 130}}));
    EXPECT_EQ(w->text("lab_integral_num"), varo::i18nText("fortress_lab_num", {{"mun", 25000}}));
    w->closeWindow();
}

TEST_F(FortressScreensTest, ShopLimitsAddEveryHeldFortressAndTheStrongestOpensTheGate) {
    struct Case {
        const char* name;
        std::vector<int64_t> levels;
        int64_t item, bought, limit, remaining;
        bool open;
    };
    // The expected limits start at 10, and a level-2 fortress adds 1 and a level-4 one adds 2, so
    // holding both gives 10 + 1 + 2 = 13. What was bought is taken off: 12 of 12 leaves 0. Buying
    // needs both an open gate and something remaining, which is why the level-2 case stays shut
    // with 11 left.
    const Case cases[] = {
        {"one level-4 fortress", {4}, 137000, 0, 12, 12, true},
        {"level-4 fortress, all bought", {4}, 137000, 12, 12, 0, false},
        {"levels 2 and 4", {2, 4}, 137000, 0, 13, 13, true},
        {"levels 2 and 4 open a level-4 gate", {2, 4}, 137010, 0, 13, 13, true},
        {"level 2 alone keeps it shut", {2}, 137010, 0, 11, 11, false},
        {"no fortress", {}, 137000, 0, 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The levels go in as a plain list, so the rule is tested here without any manager holding
        // fortresses.
        const fv::ShopItem item = fv::shopItem(c.item, c.levels, c.bought);
        EXPECT_EQ(item.limit, c.limit);
        EXPECT_EQ(item.remaining, c.remaining);
        EXPECT_EQ(item.canBuy(), c.open);
    }
    // With no fortress every gate of the catalogue is shut.
    for (int64_t id = 137000; id <= 137033; ++id) EXPECT_FALSE(fv::shopItem(id, {}, 0).gateMet()) << id;
}

TEST_F(FortressScreensTest, AShortPurseIsToldLoyaltyFirstThenCoin) {
    const fv::ShopItem item = fv::shopItem(137000, {1}, 0);  // 1500 loyalty, 300 coin
    struct Case {
        double loyalty, coin;
        fv::Purchase answer;
    };
    // Both prices are inclusive: 1500 loyalty with 300 coin buys, and one less of either refuses.
    // When both are short the answer names loyalty.
    const Case cases[] = {
        {1499, 5000, fv::Purchase::NoLoyalty},
        {1500, 299, fv::Purchase::NoCoin},
        {0, 0, fv::Purchase::NoLoyalty},
        {1500, 300, fv::Purchase::Buy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fv::purchase(item, c.loyalty, c.coin), c.answer) << c.loyalty << "/" << c.coin;
}

// ---- the upgrade window ----

TEST_F(FortressScreensTest, TheGoldDonationNeedsTheGoldAndItsLevelUpRebuildsTheRows) {
    holdFortresses({{1001, 2}});
    // A level-2 fortress asks 50 gold for the gold donation, so 49 is one short and the button
    // must start disabled.
    holdGold(49);
    const varo::FortressRecord* held = mgr<varo::WorldMapMgr>().GetAllianceFortressData(1001);
    // The record is looked up in the manager after the push, so a null here means the list did not
    // arrive, and the test stops before dereferencing it.
    ASSERT_NE(held, nullptr);
    auto w = varo::FortressUpgradeWindow::create(*held);
    kit.show(w);
    EXPECT_EQ(w->bar().text, "5000/285714");
    auto* gold = w->widgets().get<varo::UIButton>("btn_middle");
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->isButtonEnabled());
    holdGold(50);
    // A donation that only adds experience keeps the rows.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LegionFortress{1001});
    // The event for this fortress is what makes the window look at the gold again. The same button
    // object is then enabled, because the rows were kept.
    EXPECT_TRUE(gold->isButtonEnabled());
    EXPECT_EQ(w->rowBuilds(), 1);
    // The demo server raises the fortress a level for a gold donation.
    const size_t before = receivedFor(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_DONATE_FORTRESS).size();
    w->btnDonate(fv::DonateType::Gold);
    // The level changes when the server's answer is handled, not when the button is pressed, so
    // the test steps until it does. The new level is what causes the second row build.
    ASSERT_TRUE(stepUntil([&] { return w->level() == 3; }));
    EXPECT_EQ(receivedFor(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_DONATE_FORTRESS).size(), before + 1);
    EXPECT_EQ(w->rowBuilds(), 2);
    // Another fortress's event is not this window's.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::GradeFortressUp{0, 1003, 9});
    EXPECT_EQ(w->level(), 3);
    w->closeWindow();
}

TEST_F(FortressScreensTest, AtTheTopLevelEveryIncreaseIsZeroAndTheBarIsFull) {
    // A row's plus is the gain the next level would bring. Level 20 has no next level, so each
    // must be exactly zero.
    for (const fv::Bonus& b : fv::bonusRows(20)) EXPECT_EQ(b.plus, 0) << b.key;
    const auto e = fv::experience(20, 10);
    EXPECT_EQ(e.text, varo::i18nText("hero_lv_max"));
    EXPECT_EQ(e.percent, 100);
    // Below the top a rise shows.
    EXPECT_GT(fv::bonusRows(1).front().plus, 0);
}

// ---- the shop ----

TEST_F(FortressScreensTest, TheShopAddsOneCellEveryTenthOfASecondAndStopsWhenClosed) {
    // A fortress is held so that the shop opens in its usual state.
    holdFortresses({{1001, 2}});
    auto shop = testutil::openAsTheStackDoes(kit, varo::AllianceFortressShop::create());
    EXPECT_TRUE(shop->cells().empty());
    // The first cell comes after the first tenth of a second, not on opening. After 1.1 seconds in
    // total there are 11, and the further 3 seconds would allow 41, but the count stops at the
    // catalogue's 34 items, 137000 to 137033.
    kit.advance(0.1);
    EXPECT_EQ(shop->cells().size(), 1u);
    kit.advance(1.0);
    EXPECT_EQ(shop->cells().size(), 11u);
    kit.advance(3.0);
    ASSERT_EQ(shop->cells().size(), 34u);
    // The cells must come in catalogue order, since other tests pick an item by its index.
    for (size_t i = 0; i < shop->cells().size(); ++i) EXPECT_EQ(shop->cells()[i]->shopID(), 137000 + int64_t(i));

    auto early = testutil::openAsTheStackDoes(kit, varo::AllianceFortressShop::create());
    kit.advance(0.5);
    // The count is read just before the removal and compared with itself later, so the exact
    // number of ticks in half a second does not matter. A timer that outlived the removal would
    // raise it.
    const size_t shown = early->cells().size();
    early->removeFromParent(true);
    kit.advance(1.0);
    EXPECT_EQ(early->cells().size(), shown);
}

// Each price stands beside its own icon, clear of it and of the next
// price's icon, in every language (the coin price lay over its icon).
TEST_F(FortressScreensTest, TheShopsPricesStandBesideTheirIcons) {
    holdFortresses({{1001, 2}});
    testutil::useShippedTexts();
    // Kept alive for the whole language loop, because the boxes measured below depend on the fonts
    // drawn with.
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto shop = testutil::openAsTheStackDoes(kit, varo::AllianceFortressShop::create());
        // Half a second brings in the first few cells, and those are the ones measured.
        kit.advance(0.5);
        ASSERT_FALSE(shop->cells().empty());
        for (const auto& cell : shop->cells()) {
            // Uses EXPECT, not ASSERT, because a fatal assertion returns without a value and
            // cannot stand in a lambda that returns a rectangle. A missing node is reported and
            // then measured as an empty box.
            const auto box = [&](const char* name) {
                const plat::Node* n = cell->findDescendantByName(name);
                EXPECT_NE(n, nullptr) << name;
                return n ? testutil::drawnBox(*n) : plat::Rect();
            };
            const plat::Rect loyalty = box("lab_loyalty"), coin = box("lab_coin");
            EXPECT_TRUE(testutil::apart(coin, box("img_coin"))) << cell->shopID();
            EXPECT_TRUE(testutil::apart(loyalty, box("img_loyalty"))) << cell->shopID();
            // The loyalty price is followed by the coin's icon, so a long loyalty figure could run
            // into it even while clear of its own icon.
            EXPECT_TRUE(testutil::apart(loyalty, box("img_coin"))) << cell->shopID();
        }
        shop->removeFromParent(true);
    });
}

// Each item's count stands on its icon inside the row's ground, in every
// language (turned with the Arabic row, it ran past the screen's edge).
TEST_F(FortressScreensTest, TheShopsItemCountsStandInsideTheirRows) {
    holdFortresses({{1001, 2}});
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto shop = testutil::openAsTheStackDoes(kit, varo::AllianceFortressShop::create());
        kit.advance(0.5);
        ASSERT_FALSE(shop->cells().empty());
        // Cells without a count have neither part and are passed over. Counting the parts that
        // were found keeps the test from succeeding when none was measured.
        size_t counted = 0;
        for (const auto& cell : shop->cells()) {
            const plat::Node* ground = cell->findDescendantByName("img_bg");
            // The ground is required on each cell, as it is the frame the parts are measured
            // against.
            ASSERT_NE(ground, nullptr);
            for (const char* name : {"img_count_disc", "lab_count_figure"})
                if (const plat::Node* part = cell->findDescendantByName(name)) {
                    ++counted;
                    EXPECT_TRUE(testutil::within(testutil::drawnBox(*ground), testutil::drawnBox(*part)))
                        << cell->shopID() << " " << name;
                }
        }
        // The catalogue's first items are bought fifty at a time.
        EXPECT_GT(counted, 0u);
        shop->removeFromParent(true);
    });
}

TEST_F(FortressScreensTest, ABuyIsRefusedLoyaltyFirstAndAPurchaseCountsDownEvenWithoutARecord) {
    holdFortresses({{1001, 2}});
    auto shop = testutil::openAsTheStackDoes(kit, varo::AllianceFortressShop::create());
    // Time for at least two cells, since the item used below is the second one.
    kit.advance(0.3);
    ASSERT_GE(shop->cells().size(), 2u);
    auto cell = shop->cells()[1];  // 137001: not in the demo's shop list
    ASSERT_EQ(cell->shopID(), 137001);
    // The server's own loyalty and coin, in answer to what the managers asked
    // on their making, are in before the test sets its own: on a busy machine
    // they came after and undid them.
    ASSERT_TRUE(handleRepliesSoFar());
    auto& base = mgr<varo::AllianceBaseMgr>();
    // These balances are below both prices of the item, so the tip that appears shows which one is
    // tested first. The cell is set up again after each change, before the button is pressed.
    base.UpdateLocalLoyalty(1000);
    base.UpdateFortressCoin(100);
    cell->initData();
    cell->btnBuy();
    EXPECT_NE(onScene("tip_alliance_fortress_shop_no"), nullptr);
    // Enough loyalty now, with the coin still at 100, so the refusal moves on to the coin.
    base.UpdateLocalLoyalty(5000);
    cell->initData();
    cell->btnBuy();
    EXPECT_NE(onScene("tip_alliance_fortress_shop_noMilitary"), nullptr);

    base.UpdateFortressCoin(1000);
    cell->initData();
    // Taken after the cell is set up with enough of both, so the drop by one can come from nothing
    // but the purchase.
    const int64_t before = cell->item().remaining;
    const size_t sent = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_ITEM).size();
    cell->btnBuy();
    // The remaining count falls when the server's answer arrives, so the test steps until then
    // before counting the request.
    ASSERT_TRUE(stepUntil([&] { return cell->item().remaining == before - 1; }));
    EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_ITEM).size(), sent + 1);
    // The manager had no entry for this item before; the purchase has to create one with a count
    // of 1, not just raise an existing one.
    ASSERT_NE(mgr<varo::AllianceExtMgr>().getFortressShopIDList(137001), nullptr);
    EXPECT_EQ(mgr<varo::AllianceExtMgr>().getFortressShopIDList(137001)->count, 1);
    // The coin push that follows the purchase lowers the bar's coin.
    ASSERT_TRUE(stepUntil([&] {
        return text(shop->widgets(), "lab_info_3") != varo::i18nText("fortress_lab_num", {{"mun", 1000}});
    }));
}

TEST_F(FortressScreensTest, LosingTheOnlyFortressShutsEveryItem) {
    holdFortresses({{1001, 2}});
    auto shop = testutil::openAsTheStackDoes(kit, varo::AllianceFortressShop::create());
    kit.advance(0.5);
    ASSERT_FALSE(shop->cells().empty());
    // The first item must be open beforehand, or finding it shut after the loss would prove
    // nothing.
    EXPECT_TRUE(shop->cells().front()->item().canBuy());
    holdFortresses({});
    // The list is emptied before the loss is announced, so the shop finds no fortress when it
    // redraws on the event.
    mgr<varo::WorldMapMgr>().removeFortressList();
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{1001, false});
    for (const auto& cell : shop->cells()) {
        EXPECT_FALSE(cell->item().canBuy());
        // The button is checked along with the rule, since a cell could hold the right values and
        // still show a button that can be pressed.
        EXPECT_FALSE(cell->widgets().get<varo::UIButton>("btn_buy")->isButtonEnabled());
    }
    // Without a fortress the limit falls back to the base of 10, so the item is shut by its gate
    // and not by a limit of zero.
    EXPECT_EQ(shop->cells().front()->item().limit, 10);
}

// ---- the detail screen ----

TEST_F(FortressScreensTest, TheGarrisonLineCountsThePopulationAndOnlyTheOwnArmyHasARecall) {
    holdFortresses({{1001, 1}});
    auto screen = testutil::openAsTheStackDoes(kit, varo::FortressController::create(1001));
    // Until the garrison report comes in, the screen counts nobody.
    EXPECT_EQ(screen->garrison(), 0);
    varo::WorldMapMgr::InvestigateFortressArmyInfo e;
    varo::ThroneArmyRow own, other;
    // The player's ID on the army is what marks it as the own one; 5002 stands for another member.
    own.playerID = mgr<varo::PlayerMgr>().GetPlayerid();
    own.armyID = 1;
    own.troopDataList = {{80000, 1000}};  // 10 a unit
    other.playerID = 5002;
    other.armyID = 2;
    other.troopDataList = {{80000, 1000}};
    e.armies = {own, other};
    mgr<varo::WorldMapMgr>().dispatchEvent(e);
    // Both armies count, whoever owns them: 2 x 1000 units at 10 each make 20000, shown against
    // the level-1 capacity of 3500000.
    EXPECT_EQ(screen->garrison(), 20000);
    EXPECT_EQ(text(screen->widgets(), "lab_info_2"),
              varo::i18nText("fortress_member_num", {{"member", 20000}, {"mun", 3500000}}));
    ASSERT_EQ(screen->cells().size(), 2u);
    // The cells follow the order of the reported armies, so index 0 is the own army and index 1
    // the other member's.
    EXPECT_TRUE(screen->cells()[0]->widgets().get("btn_back")->isVisible());
    EXPECT_FALSE(screen->cells()[1]->widgets().get("btn_back")->isVisible());
    // Of two armies the own one goes back at once.
    const size_t before = receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE).size();
    screen->cells()[0]->btnBack();
    ASSERT_TRUE(
        stepUntil([&] { return receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE).size() == before + 1; }));
    // Alone, it asks first.
    e.armies = {own};
    // The second report replaces the first, leaving the own army as the last defender. The cell is
    // fetched again because the list is drawn anew for it.
    mgr<varo::WorldMapMgr>().dispatchEvent(e);
    screen->cells()[0]->btnBack();
    EXPECT_NE(onScene("tip_lose_exit"), nullptr);
    // Gives a request sent by mistake time to arrive, so the unchanged count shows that the recall
    // waits for the player's answer.
    kit.advance(0.5);
    EXPECT_EQ(receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE).size(), before + 1);
}

TEST_F(FortressScreensTest, TheGarrisonCountsEachTroopEntryAtItsOwnLevel) {
    holdFortresses({{1001, 1}});
    auto screen = testutil::openAsTheStackDoes(kit, varo::FortressController::create(1001));
    struct Case {
        varo::TroopEntry entry;
        double population;  // of the entry alone
    };
    // The third value of an entry is the troop's level. The expected sums are 1000 x 10, nothing,
    // and 100 x 12, which make 11200 together.
    const Case cases[] = {
        {{80000, 1000, 3}, 10000},  // 10 a unit at level 3
        {{80000, 1000, 11}, 0},     // a level the troop table does not hold counts nothing
        {{81000, 100, 0}, 1200},    // no level: the troop's default level, 12 a unit
    };
    varo::WorldMapMgr::InvestigateFortressArmyInfo e;
    varo::ThroneArmyRow army;
    army.playerID = 5002;
    army.armyID = 2;
    double total = 0;
    for (const Case& c : cases) {
        army.troopDataList = {c.entry};
        // Each entry is first counted alone, so a wrong total below can be traced to the entry
        // that caused it.
        EXPECT_EQ(fv::armyPopulation(army), c.population) << c.entry.lv;
        total += c.population;
    }
    army.troopDataList.clear();
    // One army now carries the three entries together. The entry that counts nothing must not stop
    // the ones after it from being added.
    for (const Case& c : cases) army.troopDataList.push_back(c.entry);
    e.armies = {army};
    mgr<varo::WorldMapMgr>().dispatchEvent(e);
    EXPECT_EQ(screen->garrison(), total);
    EXPECT_EQ(text(screen->widgets(), "lab_info_2"),
              varo::i18nText("fortress_member_num", {{"member", 11200}, {"mun", 3500000}}));
}

TEST_F(FortressScreensTest, LosingAnyFortressOfTheAllianceEndsTheVisit) {
    holdFortresses({{1001, 2}, {1003, 4}});
    auto screen = testutil::openAsTheStackDoes(kit, varo::FortressController::create(1001));
    EXPECT_EQ(onScene("tip_fortress_lose"), nullptr);
    // The visit is to 1001 while 1003 is lost, so the screen reacts to the loss without comparing
    // the ID with its own, unlike the pop-up on the map.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{1003, false});
    EXPECT_NE(onScene("tip_fortress_lose"), nullptr);
}

TEST_F(FortressScreensTest, TheGarrisonButtonOfAFortressNotHeldDoesNothing) {
    // Fortress 1009 is not in the alliance's list, so there is no record for the garrison button
    // to work from. The screen still opens, and the press must be ignored.
    auto screen = testutil::openAsTheStackDoes(kit, varo::FortressController::create(1009));
    screen->btnPermissions();
    EXPECT_TRUE(varo::ScreenRegistry::global().opened().empty());
    holdFortresses({{1001, 2}});
    auto held = testutil::openAsTheStackDoes(kit, varo::FortressController::create(1001));
    // The same press on a held fortress opens the march screen, which shows that the first one was
    // refused for want of the record.
    held->btnPermissions();
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(varo::ScreenRegistry::global().opened().front().name, "FortressMarchController");
}

// ---- the fortress page ----

TEST_F(FortressScreensTest, ThePageAddsTheDailyYieldOfEveryHeldFortress) {
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, int64_t>> held;
        double total;
    };
    const Case cases[] = {{"none", {}, 0}, {"levels 1 and 2", {{1001, 1}, {1003, 2}}, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The managers may already hold the demo account's list, so it is dropped before each
        // case. The case without fortresses sends no list afterwards.
        mgr<varo::WorldMapMgr>().removeFortressList();
        if (!c.held.empty()) holdFortresses(c.held);
        auto page = testutil::openAsTheStackDoes(kit, varo::AllianceFortressController::create());
        // The page adds the fortresses up: levels 1 and 2 together give 150 a day, and none gives
        // 0. Yield and welfare are expected to be the same figure.
        EXPECT_EQ(page->dailyYield(), c.total);
        EXPECT_EQ(page->dailyWelfare(), c.total);
        page->removeFromParent(true);
    }
}

TEST_F(FortressScreensTest, TheHeldRowOpensItsCellsOnceAndLosingAFortressBuildsItAnew) {
    mgr<varo::WorldMapMgr>().removeFortressList();
    auto page = testutil::openAsTheStackDoes(kit, varo::AllianceFortressController::create());
    // With nothing held, a tap brings a tip and the row stays folded.
    page->heldRow()->tap();
    EXPECT_NE(onScene("tip_alliance_fortress_no"), nullptr);
    EXPECT_FALSE(page->heldRow()->expanded());

    holdFortresses({{1001, 2}, {1003, 4}});
    // This pointer is good only until the page rebuilds the row, so after the loss event below the
    // row is asked for again.
    auto* row = page->heldRow();
    row->tap();
    ASSERT_TRUE(row->expanded());
    ASSERT_EQ(row->lookCells().size(), 2u);
    const auto first = row->lookCells().front();
    row->tap();
    EXPECT_FALSE(row->expanded());
    row->tap();
    // Folding and opening again must give the very same cell, not an equal new one, so the first
    // cell is compared by identity.
    EXPECT_EQ(row->lookCells().front(), first);

    mgr<varo::WorldMapMgr>().removeFortressList();
    // The shorter list is in place before the loss is announced, so the rebuilt row finds one
    // fortress. It starts folded, and the next tap makes its single cell.
    holdFortresses({{1001, 2}});
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{1003, false});
    ASSERT_NE(page->heldRow(), nullptr);
    EXPECT_FALSE(page->heldRow()->expanded());
    page->heldRow()->tap();
    EXPECT_EQ(page->heldRow()->lookCells().size(), 1u);
}

TEST_F(FortressScreensTest, TheLevelTableListsEveryLevelOfTheTable) {
    auto w = varo::AllianceFortressDetailedView::create();
    // One row for each level up to 20, the same top level at which the bonuses stop rising.
    EXPECT_EQ(w->rows(), 20u);
    w->closeWindow();
}

// ---- the march ----

TEST_F(FortressScreensTest, TheFillTakesWholeKindsWhileTheyFitAndThenWhatFits) {
    struct Case {
        const char* name;
        double limit;
        CityCmdList troops, taken;
    };
    // Kind 1 takes one of the room per unit and the other kind takes two.
    const auto pop = [](int64_t id) { return id == 1 ? 1.0 : 2.0; };
    // In the first case 6000 units of kind 1 leave room for 4000, and the second kind needs 6000,
    // so 4000 / 2 = 2000 of it go. In the second, 4000 + 6000 is exactly the limit and all go. A
    // kind with no room stays in the result with a count of 0 instead of dropping out.
    const Case cases[] = {
        {"A 6,000 of 1, B 3,000 of 2", 10000, {{1, 6000}, {2, 3000}}, {{1, 6000}, {2, 2000}}},
        {"a kind that fills the room exactly goes whole", 10000, {{1, 4000}, {2, 3000}}, {{1, 4000}, {2, 3000}}},
        {"nothing left for the second", 6000, {{1, 6000}, {2, 3000}}, {{1, 6000}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varo::marchrules::fillByPopulation(c.troops, c.limit, pop), c.taken);
    }
}

TEST_F(FortressScreensTest, TheMaxButtonTakesTheLastUnitWhenTheRoomIsExactlyOne) {
    setIdleTroops({{80000, 5000}, {80100, 3000}});
    auto screen =
        testutil::openAsTheStackDoes(kit, varo::FortressMarchController::create({varo::MapPoint{2, 120, 130}, 11}));
    ASSERT_FALSE(screen->troopRows().empty());
    auto row = screen->troopRows().front();
    // The limit below is built from this troop's own population, so the test holds whichever kind
    // comes first in the rows.
    const double per = varo::TroopLT::GetPopulation(row->troopID());
    // The button must be able to reach a third unit; with two or fewer in the city it would stop
    // for lack of troops, not of room.
    ASSERT_GT(row->totalCount(), 2);
    auto& barracks = mgr<varo::BarracksMgr>();
    // Room for three units, two of them taken: one unit's room is left.
    barracks.setMaxMarchPopNum(per * 3);
    // Other rows may start with a selection of their own, and that would use up the room, so every
    // slider goes to zero first.
    for (const auto& other : screen->troopRows()) other->setSliderCount(0);
    row->setSliderCount(2);
    ASSERT_DOUBLE_EQ(barracks.getMarchReaminPopulationNum(), per);
    // The room left equals one unit exactly. A comparison that wanted more than a unit's room
    // would leave the count at 2.
    screen->maxPressed(*row);
    EXPECT_EQ(row->count(), 3);
    // With no room left it adds nothing.
    screen->maxPressed(*row);
    EXPECT_EQ(row->count(), 3);
}

TEST_F(FortressScreensTest, AFortressMarchSendsTheStationingKindAndClosesTheMiniMap) {
    int closed = 0;
    setIdleTroops({{80000, 5000}, {80100, 3000}});
    // The listener is in place before the march is sent, and it counts events, so a second one
    // would show.
    auto listening = varo::gViewEvent().addEventListener([&](const varo::ViewEvents::RemoveMinMapLayer&) { ++closed; });
    auto screen =
        testutil::openAsTheStackDoes(kit, varo::FortressMarchController::create({varo::MapPoint{2, 120, 130}, 11}));
    // The screen starts with troops already chosen, so the march button has something to send. The
    // choice must keep within the population limit.
    ASSERT_FALSE(screen->selection().empty());
    EXPECT_LE(screen->population(), screen->limit());
    const size_t before = receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION).size();
    screen->btnMarch();
    // Checked at once, without stepping: the event goes out during the press itself and does not
    // wait for the server.
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(stepUntil(
        [&] { return receivedFor(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION).size() == before + 1; }));
    const auto bodies = sentBodies(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION, "tutorial.ArmyPB");
    ASSERT_FALSE(bodies.empty());
    // The 11 handed to the screen on opening must come out as the category of the army sent. The
    // last body is read, as it belongs to the march just made.
    EXPECT_EQ(plat::field<int64_t>(bodies.back(), "cate", 0), 11);
    // Sent once only.
    screen->btnMarch();
    EXPECT_EQ(closed, 1);
}

TEST_F(FortressScreensTest, WithoutIdleTroopsTheAllQueueButtonIsDisabledWhateverCameBefore) {
    setIdleTroops({{80000, 5000}});
    auto screen =
        testutil::openAsTheStackDoes(kit, varo::FortressMarchController::create({varo::MapPoint{2, 120, 130}, 11}));
    // The pointer is kept across the redraw on purpose: the button that was enabled is the one
    // that must become disabled.
    auto* all = screen->widgets().get<varo::UIButton>("btn_all_queue");
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isButtonEnabled());
    setIdleTroops({});
    // The push changes the troops the manager holds, and the redraw is then called by hand so the
    // screen reads them.
    screen->redraw(nullptr);
    EXPECT_FALSE(all->isButtonEnabled());
    EXPECT_TRUE(screen->troopRows().empty());
    EXPECT_EQ(screen->heroRows(), 0u);
    EXPECT_FALSE(screen->widgets().get<varo::UIButton>("btn_march")->isButtonEnabled());
}

// ---- the turret windows ----

// A turret's block on the map of kingdom 2.
varo::BlockRow turretBlock(int64_t blockID, int x, int y, varo::TurretInfo turret) {
    // Uses category 113, where the fortress blocks of the pop-up's tests use 111. The turret's
    // owner, level and lifetime come from the caller.
    varo::BlockRow block;
    block.cate = 113;
    block.blockID = blockID;
    block.point = {2, x, y};
    block.turretData = turret;
    return block;
}

TEST_F(FortressScreensTest, TheOwnTurretCountsItsLifetimeDownAndHidesItAtTheEnd) {
    // The lifetime is chosen so every part of the clock shows: 86400 + 3600 + 60 + 1 = 90061
    // seconds, which is 1d 01:01:01.
    varo::BlockRow block = turretBlock(30413, 118, 84, varo::TurretInfo{kOwnAlliance, 2, 90061});
    // Without the map's countdown of the block no time shows.
    auto none = varo::TurretWindow::create(block);
    kit.show(none);
    EXPECT_EQ(none->timeText(), "");
    EXPECT_FALSE(none->timerRunning());
    none->closeWindow();
    // The map's block starts the countdown.
    mgr<varo::WorldMapMgr>().ReqMapData({2, 118, 84});
    // The manager keeps countdowns by block ID, so the test waits until 30413 has its entry before
    // opening the window.
    ASSERT_TRUE(stepUntil([] { return mgr<varo::WorldMapMgr>().getTurretRefreshTime().count(30413) > 0; }));
    auto w = varo::TurretWindow::create(block);
    kit.show(w);
    EXPECT_EQ(w->timeText(), varo::i18nText("turret_time", {{"time", "1d 01:01:01"}}));
    EXPECT_TRUE(w->timerRunning());
    // One second past the lifetime, so the countdown has ended. The text must then be empty, not
    // show zero or a negative time.
    kit.advance(90062);
    EXPECT_EQ(w->timeText(), "");
    EXPECT_FALSE(w->timerRunning());
    // With no lifetime no timer runs at all.
    block.turretData->leftTime = 0;
    // The manager may still know this block, but a lifetime of 0 in the block itself is enough to
    // keep the timer from starting.
    auto spent = varo::TurretWindow::create(block);
    EXPECT_FALSE(spent->timerRunning());
    w->closeWindow();
}

TEST_F(FortressScreensTest, AnotherAlliancesTurretShutsTheRallyForAPlayerWithoutAlliance) {
    const varo::BlockRow block = turretBlock(30420, 115, 86, varo::TurretInfo{72, 3, 0});
    // Set before the window is made, so its button is drawn for a player without an alliance.
    mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
    auto w = varo::TurretOtherWindow::create(block);
    auto* war = w->widgets().get<varo::UIButton>("btn_war");
    ASSERT_NE(war, nullptr);
    EXPECT_FALSE(war->isButtonEnabled());
    // Pressed directly in spite of the disabled widget: the method has to refuse by itself.
    // Scouting needs no alliance, so the next call does open its window and closes this one.
    w->btnWar();
    EXPECT_TRUE(varo::ScreenRegistry::global().opened().empty());
    w->btnScouts();
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(varo::ScreenRegistry::global().opened().front().name, "DetectCostWindow");
    EXPECT_TRUE(w->isClosed());
}

// The turret windows show the turret, the information's page dots and the
// rows' arrows, each by a picture of what it is: never the unknown object's
// "?" that stood in their layouts.
TEST_F(FortressScreensTest, TheTurretWindowsShowTheTurretDotsAndArrowsNeverTheUnknownPicture) {
    const varo::BlockRow block = turretBlock(30420, 115, 86, varo::TurretInfo{kOwnAlliance, 3, 0});
    auto own = varo::TurretWindow::create(block);
    auto other = varo::TurretOtherWindow::create(block);
    auto information = varo::TurretDeteilWindow::create(2);
    // A set per name gathers the pictures from all three windows. Comparing it with a single entry
    // therefore fails if widgets sharing a name show different pictures.
    std::map<std::string, std::set<std::string>> shown;  // widget name: pictures
    // Held in a std::function because the lambda calls itself, which a lambda stored with auto
    // could not do by its own name.
    std::function<void(plat::Node&)> walk = [&](plat::Node& n) {
        if (auto* image = dynamic_cast<plat::ui::ImageView*>(&n)) shown[n.getName()].insert(image->getImage());
        for (const auto& child : n.getChildren()) walk(*child);
    };
    for (plat::Node* w : {static_cast<plat::Node*>(own.get()), static_cast<plat::Node*>(other.get()),
                          static_cast<plat::Node*>(information.get())})
        walk(*w);
    for (const auto& [name, pictures] : shown)
        for (const auto& picture : pictures) EXPECT_EQ(picture.find("icon_unknown"), std::string::npos) << name;
    // Looking up a name that was never found adds an empty set, so a missing widget fails these
    // comparisons too.
    EXPECT_EQ(shown["img_turret"], (std::set<std::string>{"#59010.png"})) << "the legion technology the turret is";
    EXPECT_EQ(shown["img_arrow"], (std::set<std::string>{"#icon_arrow_right.png"}));
    EXPECT_EQ(shown["img_dot_1"], (std::set<std::string>{"#icon_red_dot.png"}));
    own->closeWindow();
    other->closeWindow();
    information->closeWindow();
}

TEST_F(FortressScreensTest, TheTurretInformationOpensOnItsLevelAndGoesRoundTheEnds) {
    struct Case {
        int64_t lv;
        int page;
    };
    // The levels run from 1 to 10. A level inside the range opens on its own page, and one
    // outside, such as 0 or 11, opens on page 1.
    for (const Case& c : {Case{0, 1}, Case{4, 4}, Case{11, 1}}) {
        auto w = varo::TurretDeteilWindow::create(c.lv);
        EXPECT_EQ(w->page(), c.page) << c.lv;
        w->closeWindow();
    }
    auto w = varo::TurretDeteilWindow::create(10);
    ASSERT_EQ(w->pages(), 10);
    EXPECT_EQ(w->page(), 10);
    // The top level shows its values only.
    for (int row = 2; row <= 4; ++row) EXPECT_FALSE(w->rowValues(10, row).nextShown) << row;
    EXPECT_TRUE(w->rowValues(9, 2).nextShown);
    // A swipe forward from page 10 comes round to 1, and one back from 1 returns to 10, so both
    // ends are covered without walking through the pages between.
    w->swipe(true);
    EXPECT_EQ(w->page(), 1);
    w->swipe(false);
    EXPECT_EQ(w->page(), 10);
    w->closeWindow();
}

}  // namespace
