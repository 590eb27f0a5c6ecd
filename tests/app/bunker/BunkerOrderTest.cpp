// The protection order over the demo city (bunker level 1: price 5000,
// capacity 20000): the payment sliders as a table of cases through the
// screen test kit, the troop rows sharing the march ledger, the fill button,
// the requests as the test server receives them, and the picks carried over
// when the troop model changes.
#include <gtest/gtest.h>

#include <cmath>

#include "app/bunker/BunkerFixture.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/kit/building/ResourceGetTab.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/models/gViewEvent.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/bunker/BunkerResLayer.h"
#include "app/views/bunker/BunkerTroopLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using bunkertest::amounts;
using plat::Record;
using varo::i18nText;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace oc = varo::objectCateID;

// The message type handed to sentBodies, which reads the recorded protection requests back as
// records.
constexpr const char* kBunkerPB = "tutorial.BunkerDataPB";

// Each test starts from the demo city freshly loaded. The tests that need other stocks or idle
// troops set them before they build a screen, except where a later change is the point of the
// test.
class BunkerOrderTest : public bunkertest::BunkerFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    // Sets all five stocks at once, so nothing of the demo city or of the case before remains. The
    // order of the parameters is that of Case::stock, of the slider names and of the cell's
    // resources().
    void setStocks(double stone, double wood, double ore, double food, double silver) {
        setStock(oc::STONE, stone);
        setStock(oc::WOOD, wood);
        setStock(oc::ORE, ore);
        setStock(oc::FOOD, food);
        setStock(oc::SILVER, silver);
    }
    // A tap on the slider at the percent, as a finger would.
    void slideTo(plat::ui::Slider& slider, int percent) {
        // The percent is a share of the slider's own width, taken at half its height and turned
        // into a world position, so the tap goes through touch dispatch and not straight to the
        // cell. A failed assertion leaves only this helper; the calling step goes on to its own
        // checks.
        const plat::Size s = slider.getContentSize();
        ASSERT_TRUE(kit.tapAt(slider.convertToWorldSpace({s.width * float(percent) / 100.0f, s.height / 2})));
    }
    // A label that is missing gives a readable text in place of a null access, so the comparison
    // fails and shows which text was expected.
    std::string text(const varo::WidgetStore& w, const char* name) {
        auto* t = w.get<plat::ui::Text>(name);
        return t ? t->getString() : std::string("<missing>");
    }
    static std::string units(double n) { return varo::functionCommon::convertNumberWithUnit(n); }
};

// ---- the payment ----

TEST_F(BunkerOrderTest, ThePaymentSlidersSplitThePriceAndNeverPassIt) {
    // Both lists run parallel to the cell's resources(): Step::resource is the one index into all
    // three.
    const char* sliders[] = {"slider_stone", "slider_wood", "slider_ore", "slider_food", "slider_silver"};
    const char* labels[] = {"lab_stone_help", "lab_wood_help", "lab_ore_help", "lab_food_help", "lab_silver_help"};
    // The steps of a case build on each other within one screen. The slider's place differs from
    // the tapped percent when the amount is held back: with 3000 stone chosen, wood tapped at 100
    // % gets 2000 of its cap of 5000 and falls back to 40.
    struct Step {
        size_t resource;
        int percent;
        int64_t amount;  // of that resource afterwards
        int slider;      // where its slider stands afterwards
        int64_t total;
        bool confirm;
    };
    // A resource's cap is the smaller of its stock and the price, and its percent is taken of that
    // cap. In the fourth case wood at 100 % is 5000, so stone finds no room and returns to 0. Wood
    // at 50 % leaves 2500 open; ore, capped at 4700, takes just that and stands at 53, as 2500 /
    // 4700 is 53.2 %.
    struct Case {
        const char* what;
        std::array<double, 5> stock;  // stone, wood, ore, food, silver
        std::vector<Step> steps;
    } cases[] = {
        {"no stock: a cap of 0 gives 0 whatever the slider shows", {0, 0, 0, 0, 0}, {{0, 60, 0, 60, 0, false}}},
        {"amounts are rounded up: a cap of 3 at 50 % gives 2",
         {3, 0, 0, 0, 0},
         {{0, 50, 2, 50, 2, false}, {0, 100, 3, 100, 3, false}}},
        {"3000 stone: wood then stops at the 2000 left, and exactly 5000 confirms",
         {3000, 38000, 0, 0, 0},
         {{0, 100, 3000, 100, 3000, false}, {1, 100, 2000, 40, 5000, true}}},
        {"at the price nothing goes up; going down is allowed and disables the confirm",
         {3000, 38000, 4700, 0, 0},
         {{1, 100, 5000, 100, 5000, true},
          {0, 30, 0, 0, 5000, true},
          {2, 50, 0, 0, 5000, true},
          {1, 50, 2500, 50, 2500, false},
          {2, 100, 2500, 53, 5000, true}}},
        {"a cap above the price is the price",
         {0, 0, 0, 52000, 0},
         {{3, 37, 1850, 37, 1850, false}, {3, 100, 5000, 100, 5000, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStocks(c.stock[0], c.stock[1], c.stock[2], c.stock[3], c.stock[4]);
        // Order 1 lasts 14400 seconds, four hours; false marks it as paid in resources, and the
        // resource list starts empty. The screen is built after the stocks are set, since it takes
        // its caps when it is built.
        auto screen = open(varo::BunkerResLayer::create({1, 14400, false, {}}));
        auto* cell = screen->cell();
        ASSERT_NE(cell, nullptr);
        // The amounts in the table are worked out from this price, so it is checked before the
        // first step.
        EXPECT_EQ(cell->price(), 5000);
        EXPECT_EQ(text(cell->widgets(), "lab_num"), units(0) + "/" + units(5000));
        EXPECT_FALSE(cell->confirmButton()->isButtonEnabled());
        for (const auto& step : c.steps) {
            SCOPED_TRACE(std::string(sliders[step.resource]) + " to " + std::to_string(step.percent));
            auto* slider = cell->widgets().get<plat::ui::Slider>(sliders[step.resource]);
            ASSERT_NE(slider, nullptr);
            slideTo(*slider, step.percent);
            EXPECT_EQ(cell->resources()[step.resource].amount, step.amount);
            EXPECT_EQ(text(cell->widgets(), labels[step.resource]), units(double(step.amount)));
            // Checked apart from the amount: a held slider has to move back to the share really
            // taken, or the picture and the payment would disagree.
            EXPECT_EQ(slider->getPercent(), step.slider);
            EXPECT_EQ(cell->total(), step.total);
            EXPECT_LE(cell->total(), 5000);
            EXPECT_EQ(text(cell->widgets(), "lab_num"), units(double(step.total)) + "/" + units(5000));
            EXPECT_EQ(cell->confirmButton()->isButtonEnabled(), step.confirm);
        }
        // Takes this case's screen off the scene, so the next case's taps meet only its own
        // sliders.
        kit.scene().removeAllChildren();
    }
}

TEST_F(BunkerOrderTest, ResourcesGotLaterDoNotRaiseAnOpenPayment) {
    setStocks(1000, 0, 0, 0, 0);
    auto screen = open(varo::BunkerResLayer::create({1, 14400, false, {}}));
    EXPECT_EQ(screen->title(), i18nText("str_bunkerResTitle"));
    setStock(oc::STONE, 9000);
    // The slider's handler is called directly, with the resource's index and the percent. A cap
    // read again now would be 5000, the price, as 9000 stone is more; the expected 1000 shows that
    // the cap dates from the building of the screen.
    screen->cell()->sliderMoved(0, 100);
    EXPECT_EQ(screen->cell()->resources()[0].amount, 1000);
    ASSERT_NE(screen->tabBar(), nullptr);
    EXPECT_TRUE(screen->tabBar()->isHighlighted(oc::FOOD)) << "every tab lit";
}

TEST_F(BunkerOrderTest, AResourceProtectionCarriesThePaymentToTheRequest) {
    // 3000 stone leave 2000 of the price, so wood pushed to 100 % below ends at 2000 and the
    // payment is exactly full, which the confirm button requires.
    setStocks(3000, 38000, 0, 0, 0);
    auto payment = open(varo::BunkerResLayer::create({1, 14400, false, {}}));
    payment->cell()->sliderMoved(0, 100);
    payment->cell()->sliderMoved(1, 100);
    ASSERT_TRUE(payment->cell()->confirmButton()->isButtonEnabled());
    payment->cell()->confirm();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].name, "BunkerTroopLayer");
    // The next screen is asked for by name, with its arguments as a record. Reading them back
    // checks that the order survives this way between the two screens.
    const auto order = varo::bunkerorder::fromRecord(pushed[0].args);
    EXPECT_EQ(order.timeID, 1);
    EXPECT_EQ(order.needTime, 14400);
    EXPECT_FALSE(order.type);
    // The fixed order, zero amounts included.
    EXPECT_EQ(order.resList, (varo::CityCmd::AmountList{
                                 {oc::STONE, 3000}, {oc::WOOD, 2000}, {oc::ORE, 0}, {oc::FOOD, 0}, {oc::SILVER, 0}}));

    auto troops = open(varo::BunkerTroopLayer::create(order));
    // The units are the limit here: 1200 at a population of 10 take 12000 of the 20000.
    troops->rows().at(80000)->maxPressed();
    EXPECT_EQ(troops->picks().at(80000), 1200);
    ASSERT_TRUE(troops->confirmButton()->isButtonEnabled());
    troops->btnMarchCallback();
    EXPECT_FALSE(troops->confirmButton()->isButtonEnabled()) << "one tap, one request";
    // The second call comes while the button is disabled and must send nothing; the count of the
    // sent requests below proves it.
    troops->btnMarchCallback();
    // The payment cell went with the order.
    EXPECT_EQ(payment->cell()->getParent(), nullptr);
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_PROTECT_TROOP, 1));
    const auto sent = sentBodies(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_PROTECT_TROOP, kBunkerPB);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["timeIndex"], 1);
    EXPECT_EQ(sent[0]["cityID"]["ObjectID"], 30001);
    EXPECT_EQ(sent[0]["troopList"], amounts({{80000, 1200}}));
    EXPECT_EQ(sent[0]["resource"],
              amounts({{oc::STONE, 3000}, {oc::WOOD, 2000}, {oc::ORE, 0}, {oc::FOOD, 0}, {oc::SILVER, 0}}));
    troops->cleanupTree();
    // The ledger lives in the manager and not in the screen, so one left open would still hold
    // this screen's picks when the next screen counts its room.
    EXPECT_FALSE(mgr<varo::BarracksMgr>().marchLedgerOpen()) << "the ledger closes with the screen";
}

// ---- the troop choice ----

TEST_F(BunkerOrderTest, TheFillButtonTakesTheKindsInOrderUpToTheCapacity) {
    // Populations 12 (the elite kind, not in the sort list, first), 15, 12, 10.
    setIdleTroops({{80000, 100}, {81000, 500}, {82000, 1000}, {89000, 5}});
    auto layer = open(varo::BunkerTroopLayer::create({2, 43200, true, {}}));
    EXPECT_EQ(layer->title(), i18nText("str_bunkertroop"));
    EXPECT_EQ(layer->cap(), 20000);
    EXPECT_EQ(text(layer->widgets(), "lab_troop_limit_count"),
              "/" + varo::functionCommon::convertNumberWithUnitKeepTwo(20000));
    EXPECT_EQ(text(layer->widgets(), "lab_march_time"), varo::functionCommon::getTimeStringBySeconds(43200));
    std::vector<int64_t> order;
    for (const auto& e : layer->idleTroops()) order.push_back(e.key);
    // The kinds come in the order in which the fill button serves them, which decides who goes
    // short when the capacity runs out.
    EXPECT_EQ(order, (std::vector<int64_t>{89000, 82000, 81000, 80000}));
    EXPECT_FALSE(layer->confirmButton()->isButtonEnabled()) << "nothing chosen";
    EXPECT_EQ(text(layer->widgets(), "lab_troop_count"), "0");
    EXPECT_TRUE(layer->fillButton()->isButtonEnabled());

    layer->btnAllQueueCallback();
    // 5 x 12 + 1000 x 15 = 15060; floor(4940 / 12) = 411; 8 left: none of 10.
    EXPECT_EQ(layer->picks(), (std::map<int64_t, int64_t>{{89000, 5}, {82000, 1000}, {81000, 411}, {80000, 0}}));
    // The fill has to reach the rows as well as the layer's picks, or a slider would show another
    // count than the one sent.
    EXPECT_EQ(layer->rows().at(81000)->count(), 411);
    // 60 + 15000 + 411 x 12 = 19992. The ledger must agree: it has 8 left of 20000, too few for
    // one more unit of any kind still idle.
    EXPECT_EQ(layer->chosenPopulation(), 19992);
    EXPECT_EQ(text(layer->widgets(), "lab_troop_count"), varo::functionCommon::convertkDecimalStyle(19992));
    EXPECT_TRUE(layer->confirmButton()->isButtonEnabled());
    EXPECT_DOUBLE_EQ(mgr<varo::BarracksMgr>().getMarchReaminPopulationNum(), 8);
}

TEST_F(BunkerOrderTest, WithoutIdleTroopsTheChoiceShowsTheTipAndOffersNothing) {
    setIdleTroops({});
    auto layer = open(varo::BunkerTroopLayer::create({2, 43200, true, {}}));
    EXPECT_TRUE(kit.isShown("panel_not_troop_tip"));
    EXPECT_FALSE(kit.isShown("panel_top"));
    EXPECT_FALSE(kit.isShown("lab_not_hero_tip"));
    EXPECT_FALSE(layer->fillButton()->isButtonEnabled());
    EXPECT_FALSE(layer->confirmButton()->isButtonEnabled());
    EXPECT_TRUE(layer->rows().empty());
}

TEST_F(BunkerOrderTest, TheRowsShareTheLedgerThroughTheirSliderEntryAndMaximum) {
    setIdleTroops({{80000, 80}, {81000, 50}});
    auto& barracks = mgr<varo::BarracksMgr>();
    // No screen is open to set the limit, so the test sets it. The steps then run: 80 x 10 = 800
    // leaves 200, which holds 16 of 12. With a at 40 there are 600 left, exactly 50 x 12. At the
    // end 500 is cut to a's 80 units, then to the 400 left, which is 40.
    barracks.setMaxMarchPopNum(1000);
    auto a = varo::MarchTroopCell::create({80000, 80, {}});  // population 10
    auto b = varo::MarchTroopCell::create({81000, 50, {}});  // population 12
    struct Step {
        const char* what;
        std::function<void()> act;
        // Both counts are given for each step, so a move of one row that changed the other would
        // be noticed.
        int64_t a, b;
    } steps[] = {
        {"a to its maximum", [&] { a->maxPressed(); }, 80, 0},
        {"b's maximum is the room left", [&] { b->maxPressed(); }, 80, 16},
        {"an entry past the room is held at it", [&] { b->entryChanged("30"); }, 80, 16},
        {"a's slider at half frees room", [&] { a->sliderMoved(50); }, 40, 16},
        {"now b fits whole", [&] { b->entryChanged("50"); }, 40, 50},
        {"an empty entry is 0", [&] { a->entryChanged(""); }, 0, 50},
        {"a count from outside is held at the units, then the room", [&] { a->setSliderCount(500); }, 40, 50},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(a->count(), s.a);
        EXPECT_EQ(b->count(), s.b);
        // The entry must show the count that was accepted, not what was typed: "30" turns into 16.
        EXPECT_EQ(a->entry()->getText(), std::to_string(s.a));
        EXPECT_EQ(barracks.getMarchTroopNumByTroopID(80000), s.a);
        EXPECT_EQ(barracks.getMarchTroopNumByTroopID(81000), s.b);
        EXPECT_GE(barracks.getMarchReaminPopulationNum(), 0);
    }
    // The rows stand without a screen that would close the ledger, so the test empties it itself.
    barracks.setMarchDataNil();
}

TEST_F(BunkerOrderTest, ATroopChangeRebuildsTheRowsAndCarriesThePicksWithinTheNewCounts) {
    setIdleTroops({{80000, 1200}, {81000, 300}, {82000, 150}});
    auto layer = open(varo::BunkerTroopLayer::create({2, 43200, true, {}}));
    layer->rows().at(80000)->entryChanged("1000");
    layer->rows().at(82000)->entryChanged("100");
    EXPECT_EQ(layer->chosenPopulation(), 1000 * 10 + 100 * 15);
    // The server takes infantry away and the aircraft are gone.
    setIdleTroops({{80000, 600}, {81000, 300}});
    EXPECT_EQ(layer->rows().size(), 2u);
    // The pick of 1000 is cut to the 600 still idle, and the pick of the vanished kind is dropped.
    // 81000 has no entry, as it was never chosen; the fill button, by contrast, writes a 0 for a
    // kind it has no room for.
    EXPECT_EQ(layer->picks(), (std::map<int64_t, int64_t>{{80000, 600}}));
    EXPECT_EQ(layer->rows().at(80000)->count(), 600);
    EXPECT_EQ(layer->rows().at(81000)->count(), 0);
    EXPECT_EQ(layer->chosenPopulation(), 6000);
    // The ledger is counted anew from the carried picks: 20000 - 600 x 10. Had the old picks
    // stayed in it, only 8500 would be free.
    EXPECT_DOUBLE_EQ(mgr<varo::BarracksMgr>().getMarchReaminPopulationNum(), 14000);
    EXPECT_TRUE(layer->confirmButton()->isButtonEnabled());
}

}  // namespace
