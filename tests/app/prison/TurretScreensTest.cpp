// The turret screens over the demo city: the property rows and the upgrade
// button's top-level stop, the details text, and the repair screen's three
// states with the requests they send as the test server receives them, one
// repair at a time until its answer.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/building/BuildingInfoController.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/prison/PrisonFixture.h"
#include "app/support/ReadingMirror.h"
#include "app/util/I18n.h"
#include "app/views/turret/BatteryCellLayer.h"
#include "app/views/turret/BatteryCurrPropertyController.h"
#include "app/views/turret/BatteryInfoController.h"
#include "app/views/turret/BatteryTreatController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
using State = varo::turret::RepairState;

constexpr int64_t kAir = 20020, kGround = 20021;
constexpr const char* kBuildingPB = "tutorial.BuildingDataPB";
// Not an amount of gold but a mark: the case that carries it is given the turret's own time cost,
// worked out while the test runs, because that cost depends on the damage and the design data.
constexpr int64_t kTimeGoldOnly = -1;

class TurretScreensTest : public prisontest::PrisonFixture {
protected:
    // Looks the turret up in the city on each call. The cast result is used unchecked, so the type
    // must be one the demo city holds as a battery under {type, 1}.
    varo::BuildingBatteryItem& turret(int64_t type) {
        return *dynamic_cast<varo::BuildingBatteryItem*>(city().GetBuilding({type, 1}));
    }
    // Read at the turret's present level, so the answer moves when a test raises the level. A
    // missing table cell gives 0.
    int64_t maxHp(int64_t type) { return int64_t(varo::BatteryLT::getHp(type, turret(type).level()).value_or(0)); }
    // Changes only the hit points: the rest of the record is taken from the turret and handed back
    // as it was. It goes through the turret's own update, which is what makes an open property
    // screen redraw its rows.
    void setHp(int64_t type, int64_t hp) {
        varo::CityCmd::BatteryData data = turret(type).batteryData();
        data.buildHp = hp;
        turret(type).updateCurrentHp(data);
    }
    // Gives the same amount to each of the four resources a repair is paid with, so one number
    // makes the stock enough or short as a whole.
    void setResources(double each) {
        for (int64_t id : {357, 358, 359, 360}) city().setResource(id, each);
    }
    // The modes in the order the server received them, for the whole test and not just the last
    // step, so back() is the newest. A body without the field counts as mode 0.
    std::vector<int64_t> modesSent() const {
        std::vector<int64_t> modes;
        for (const auto& body : sentBodies(gc::CMD_CITY_MODULE, gc::CTS_REPAIR_BATTERY, kBuildingPB))
            modes.push_back(plat::field<int64_t>(body, "productionMode", 0));
        return modes;
    }
    ::testing::AssertionResult waitForRepairs(size_t n) {
        return stepUntilRequests(gc::CMD_CITY_MODULE, gc::CTS_REPAIR_BATTERY, n);
    }
    // A repair that has just begun: remaining equals the interval, 120 seconds, so a test can work
    // out the time shown after any number of seconds.
    static varo::TimeInfo repair() {
        varo::TimeInfo r;
        r.timeID = 8400;
        r.remaining = r.interval = 120;
        r.queueCate = 22;
        return r;
    }
    // A missing button counts as disabled, just as a missing label below reads as empty text, so a
    // lookup that finds nothing fails a check instead of crashing the test.
    static bool enabled(varo::UIButton* b) { return b && b->isButtonEnabled(); }
    static std::string textOf(plat::ui::Text* t) { return t ? t->getString() : std::string(); }
};

// ---- the repair screen ----

TEST_F(TurretScreensTest, TheRepairScreenShowsWholeDamagedAndRepairingByTheTurretAndTheStock) {
    enum Hp { Full, Damaged };
    struct Case {
        const char* name;
        Hp hp;
        bool repairing;
        double resources;  // of each of food, wood, stone and ore
        int64_t gold;
        // What the screen must show for the inputs above: the state, then whether the repair
        // button and the at-once button can be pressed.
        State state;
        bool repair, instant;
        bool goldForResources;  // the cost holds gold for missing resources
        const char* repairLabel;
    };
    const Case cases[] = {
        {"whole", Full, false, 1e7, 100000, State::Whole, false, false, false, "build_battery_repair_but"},
        {"damaged, stock enough", Damaged, false, 1e7, 100000, State::Damaged, true, true, false,
         "build_battery_repair_but"},
        {"damaged, resources short", Damaged, false, 0, 100000, State::Damaged, false, true, true,
         "build_battery_repair_but"},
        {"damaged, gold short", Damaged, false, 1e7, 0, State::Damaged, true, false, false, "build_battery_repair_but"},
        // The gold covers the time but not the missing resources besides.
        {"damaged, gold for the time only", Damaged, false, 0, kTimeGoldOnly, State::Damaged, false, false, true,
         "build_battery_repair_but"},
        {"repairing", Damaged, true, 1e7, 100000, State::Repairing, true, false, false, "speed_up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock, the damage, the gold and the timer are all in place before the screen is
        // created, since the test reads the state it has on opening.
        setResources(c.resources);
        setHp(kAir, c.hp == Full ? maxHp(kAir) : 800);
        // The damage must be set before this line, because the time cost is worked out from the
        // turret's missing points. With that exact sum held and no resources in stock, the price
        // is the time gold plus the gold for resources, so the at-once button stays disabled.
        holdGold(c.gold == kTimeGoldOnly ? varo::turret::repairCostOf({kAir, 1}).timeGold : c.gold);
        // The timer alone separates this case from the plain damaged one: the turret has 800
        // points in both.
        if (c.repairing) turret(kAir).setBatteryRepairTimer(repair());
        auto screen = open(varo::BatteryTreatController::create(kAir));
        const auto& cost = screen->cost();
        EXPECT_EQ(cost.state(), c.state);
        EXPECT_EQ(enabled(screen->button("btn_upgrade")), c.repair);
        EXPECT_EQ(enabled(screen->button("btn_immediately")), c.instant);
        EXPECT_EQ(textOf(screen->label("lab_upgrade")), varo::i18nText(c.repairLabel));
        EXPECT_EQ(screen->timerRunning(), c.repairing);
        // glodCount is the part of the price that replaces missing resources, so it is above zero
        // only in the two cases with an empty stock. The label must show the sum of both parts.
        EXPECT_EQ(cost.glodCount > 0, c.goldForResources);
        EXPECT_EQ(textOf(screen->label("lab_dm_count")), std::to_string(cost.timeGold + cost.glodCount));
        if (c.state == State::Whole) {
            EXPECT_EQ(textOf(screen->label("lab_time")), "00:00:00");
            EXPECT_EQ(cost.totalGold(), 0);
            // A whole turret may show no rows or rows that need nothing; either is accepted.
            EXPECT_TRUE(screen->rows().empty() || screen->rows().front()->needed() == 0);
        } else {
            EXPECT_GT(cost.timeGold, 0);
            EXPECT_EQ(screen->rows().size(), 4u) << "one row per repair resource";
        }
        // The rate is the one of level 2, while the top comes from the turret's present level, so
        // the two agree only while the demo turret stands at level 2. If the top were 1000 and the
        // rate 3, the 200 missing points would take 600 seconds.
        if (c.state == State::Damaged) {
            // The time of a full repair: the missing points at the level's rate.
            const int64_t seconds = (maxHp(kAir) - 800) * int64_t(varo::BatteryLT::getTimeVal(kAir, 2).value_or(0));
            EXPECT_EQ(cost.seconds, seconds);
            const plat::Color shown = screen->label("lab_dm_count")->getTextColor();
            // Among the damaged cases the at-once button is disabled just when the gold falls
            // short, so the same flag picks the colour of the price: white when it can be paid,
            // red when not.
            const plat::Color expected = c.instant ? varo::macros::COLOR_WHITE : plat::Color{255, 20, 8};
            EXPECT_EQ(shown.r, expected.r);
            EXPECT_EQ(shown.g, expected.g);
        }
        if (c.repairing) {
            // The timer belongs to the city's turret and not to the screen, so removing the screen
            // would leave it running.
            turret(kAir).stopBatteryRepairTimer();
        }
        screen->removeFromParent(true);
    }
}

TEST_F(TurretScreensTest, EachButtonSendsItsModeAndAnAcceptedRepairLeavesForTheCity) {
    struct Case {
        const char* name;
        double resources;
        // Only the repair over time asks for a yes; the two gold repairs send their request on the
        // tap itself.
        bool confirmFirst;  // the resource repair asks first
        int64_t mode;
    };
    namespace PM = varo::WholeDefine::ProductionMode;
    const Case cases[] = {
        {"repair over time", 1e7, true, PM::PM_Resources},
        {"at once, stock enough", 1e7, false, PM::PM_Instant},
        {"at once, gold for the missing resources", 0, false, PM::PM_Replace},
    };
    holdGold(1000000);
    // A running total over the cases, as the server keeps the requests of the earlier ones: the
    // three cases wait for 1, 2 and 3 requests.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setResources(c.resources);
        // Damaged anew for each case, since a whole turret offers no repair and the case before
        // may have changed the points.
        setHp(kAir, 800);
        auto screen = open(varo::BatteryTreatController::create(kAir));
        // Cleared after the screen opens and before the tap. A popToRoot left from the case before
        // would end the wait below at once, and an old question would upset the count of sureTips.
        varo::navigator().clearSteps();
        tips.sureTips.clear();
        if (c.confirmFirst) {
            tapButton(screen->button("btn_upgrade"));
            ASSERT_EQ(tips.sureTips.size(), 1u);
            EXPECT_EQ(tips.sureTips[0].content, varo::i18nText("build_battery_repair_tip"));
            EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_REPAIR_BATTERY).size(), sent)
                << "nothing before the yes";
            // Stands for the player's yes. The question is held by the test's tips and not shown,
            // so its callback is run by hand.
            tips.sureTips[0].lBtnCallback();
        } else {
            tapButton(screen->button("btn_immediately"));
        }
        ASSERT_TRUE(waitForRepairs(++sent));
        EXPECT_EQ(modesSent().back(), c.mode);
        // The demo server accepts the anti-air turret's repair.
        ASSERT_TRUE(stepUntil([&] {
            const auto& steps = varo::navigator().steps();
            return std::find(steps.begin(), steps.end(), "popToRoot") != steps.end();
        }));
        screen->removeFromParent(true);
        // A repair timer left on the turret would make the next case's screen open as repairing,
        // with a speed-up in place of the repair.
        turret(kAir).stopBatteryRepairTimer();
    }
}

TEST_F(TurretScreensTest, AGoldRepairIsSentOnceUntilItsAnswerAndARefusalGivesTheButtonsBack) {
    holdGold(1000000);
    setResources(1e7);
    // The demo server refuses the ground turret's repair (error 1600).
    auto screen = open(varo::BatteryTreatController::create(kGround));
    ASSERT_EQ(screen->cost().state(), State::Damaged);
    auto* instant = screen->button("btn_immediately");
    // The button's action, with no frame run yet for the answer to arrive.
    screen->immediatelyBtCallBack();
    // The flag must be up as soon as the call returns. Were it raised only by the answer, a second
    // call in the same frame would send a second request.
    ASSERT_TRUE(screen->requestOut());
    EXPECT_FALSE(enabled(instant)) << "a second tap would spend twice";
    EXPECT_FALSE(enabled(screen->button("btn_upgrade")));
    screen->immediatelyBtCallBack();  // even a call past the disabled button
    // The calls go round the buttons, so the guard has to sit in the sending itself and not only
    // in the disabled look. repairBattery is tried too, as another way to the same request.
    screen->repairBattery(0);
    ASSERT_TRUE(waitForRepairs(1));
    ASSERT_TRUE(stepUntil([&] { return !screen->requestOut(); }));
    // Lets the replies under way arrive before the exact count: the wait above would be content
    // with the first request and say nothing of a second one behind it.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_REPAIR_BATTERY).size(), 1u);
    EXPECT_FALSE(tips.tips.empty()) << "the refusal says why";
    EXPECT_TRUE(enabled(instant));
    // The refusal must release the guard as well as the button, so this tap has to reach the
    // server as request number two.
    tapButton(instant);
    EXPECT_TRUE(waitForRepairs(2));
}

TEST_F(TurretScreensTest, WhileRepairingTheFirstButtonOpensTheSpeedUpItems) {
    setHp(kAir, 800);
    turret(kAir).setBatteryRepairTimer(repair());
    auto screen = open(varo::BatteryTreatController::create(kAir));
    varo::navigator().clearSteps();
    // The same button that asks for a repair when the turret is damaged. During a repair it goes
    // straight to the items, with no question and so no sureTip.
    screen->treatBtCallBack();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push UseItemsController"});
    EXPECT_TRUE(tips.sureTips.empty());
    kit.advance(3);
    // The timer began at 120 seconds; three seconds later 117 are left, which is 1 minute 57.
    EXPECT_EQ(textOf(screen->label("lab_time")), "00:01:57") << "the time counts down each second";
    turret(kAir).stopBatteryRepairTimer();
}

// ---- the property and details screens ----

TEST_F(TurretScreensTest, ThePropertyRowsShowTheTurretsValuesAndHitPointsTurnRedWhenDamaged) {
    struct Case {
        bool full;
        std::string hp;
        plat::Color colour;
    };
    // Taken once, before the level is raised at the end of the test, since maxHp follows the
    // level.
    const int64_t top = maxHp(kAir);
    for (const Case& c : {Case{false, "800/" + std::to_string(top), varo::macros::COLOR_RED},
                          Case{true, std::to_string(top) + "/" + std::to_string(top), varo::macros::COLOR_YELLOW}}) {
        SCOPED_TRACE(c.hp);
        setHp(kAir, c.full ? top : 800);
        auto screen = open(varo::BatteryCurrPropertyController::create(kAir));
        std::map<std::string, std::string> shown;
        // Gathered by key, so the comparison checks which rows exist and what they show but not
        // their order on the screen.
        for (const auto& row : screen->rows()) shown[row->param().key] = row->valueLabel()->getString();
        const int64_t lv = turret(kAir).level();
        // Table values are cut to whole numbers before they are compared, and a missing one reads
        // as 0.
        auto n = [&](std::optional<double> v) { return std::to_string(int64_t(v.value_or(0))); };
        EXPECT_EQ(shown, (std::map<std::string, std::string>{
                             {"RangAttack", n(varo::BatteryLT::getRangAttack(kAir, lv))},
                             {"Attack", n(varo::BatteryLT::getAttack(kAir, lv))},
                             {"Hp", c.hp},
                             {"Range", n(varo::BatteryLT::getRange(kAir, lv))},
                             {"Power", n(varo::BatteryLT::getPower(kAir, lv))},
                             {"AutoRepair", n(varo::BatteryLT::getAutoRepair(kAir, lv)) + "/min"},
                         }));
        for (const auto& row : screen->rows())
            if (row->param().key == "Hp") {
                // Red and yellow differ in their green part, so that part alone tells a damaged
                // turret from a whole one.
                EXPECT_EQ(row->valueLabel()->getTextColor().g, c.colour.g);
            }
        EXPECT_TRUE(enabled(screen->button("btn_upgrade")));
        // A new hit-point record redraws the rows.
        setHp(kAir, 1);
        // The rows are asked of the screen again and not kept from before, so the check holds
        // whether the redraw changes the rows or builds new ones.
        for (const auto& row : screen->rows())
            if (row->param().key == "Hp") {
                EXPECT_EQ(row->valueLabel()->getString(), "1/" + std::to_string(top));
            }
        screen->removeFromParent(true);
    }
    city().setBuilding(kAir, 1, varo::BuildLT::GetBuildingMaxLevel(kAir));
    auto screen = open(varo::BatteryCurrPropertyController::create(kAir));
    EXPECT_FALSE(enabled(screen->button("btn_upgrade"))) << "no upgrade past the top level";
    varo::navigator().clearSteps();
    // The way to the repair screen stays open at the top level, where only the upgrade is stopped.
    screen->rButtCallback();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push BatteryTreatController"});
}

// A property row reads from the right in Arabic, as the requirement rows
// of its layout: the icon and the property at the right, the value at the
// left.
TEST_F(TurretScreensTest, ThePropertyRowsReadFromTheRightInArabic) {
    // One property with an upper value and one without, so the mirrored layout is checked for both
    // kinds of value.
    const varo::BatteryCellLayer::Param params[] = {
        {"Hp", 800, 5000, "icon_army_life.png", "battery_property_Hp"},
        {"AutoRepair", 12, std::nullopt, "icon_mini_load.png", "battery_property_AutoRepair"}};
    for (const auto& param : params) {
        SCOPED_TRACE(param.key);
        // Hands over a way to build the row and not a finished one, so that a fresh row can be
        // laid out for each reading direction.
        testutil::expectTurnedOverInArabic([&] { return kit.show(varo::BatteryCellLayer::create(param)); },
                                           {"img_icon", "lab_name", "lab_value"});
    }
}

TEST_F(TurretScreensTest, TheDetailsScreenNamesWhatTheTurretBeatsAndHidesTheDemolishButton) {
    // Made through the general factory and not by its own class, so the test also covers the
    // choice of screen by building type.
    auto screen = varo::BuildingInfoFactory::createInfo(kAir, 1);
    auto* details = dynamic_cast<varo::BatteryInfoController*>(screen.get());
    ASSERT_NE(details, nullptr) << "the factory gives the turret's own screen";
    kit.show(screen);
    EXPECT_FALSE(details->demolishButton()->isVisible());
    const auto texts = varo::BatteryInfoController::advantaged(varo::BatteryLT::GetInhibitInfo(kAir, 2));
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(details->detailText().find(texts[0]), std::string::npos);
    namespace T = varo::WholeDefine::TroopType;
    // A type with no text of its own, here 999, is left out without a gap, and the others keep the
    // order they were given in.
    EXPECT_EQ(varo::BatteryInfoController::advantaged({T::Trap, 999, T::Cavalry}),
              (std::vector<std::string>{varo::i18nText("build_battery_advantaged_Trap"),
                                        varo::i18nText("build_battery_advantaged_Cavalry")}));
}

}  // namespace
