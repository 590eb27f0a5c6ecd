// The ring menu of a tapped building: the buttons of every type in order,
// the copies handed out per opening, the table's own actions, and the
// countdown of a running work queue on the manual clock's terms (the
// record's time left as the countdown rewrites it).
#include <gtest/gtest.h>

#include "app/city/rules/CityRulesFixture.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpenLogic.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "platform/engine/Label.h"

namespace cityrules {
namespace {

namespace BOL = varo::BuildingOpenLogic;
namespace BC = varo::Build_Cate;
namespace QT = varo::WholeDefine::QueueType;

// A button as "icon:kind" ("icon" alone without a kind).
std::vector<std::string> buttons(int64_t type) {
    // A type without a fan comes out as an empty list, so the cases below can write it as {}. That
    // hides whether there was no list or an empty one, which is why the hospital is checked for it
    // separately.
    std::vector<std::string> out;
    auto list = BOL::getBuildingOpenParam(type);
    if (!list) return out;
    for (const auto& e : *list) out.push_back(e.iconName + (e.mType ? ":" + std::to_string(*e.mType) : ""));
    return out;
}

// Reads what the buttons did from the shared navigator and screen registry. Tests take entries out
// of a fan by position, so the button order checked in the first test is what the indices in the
// others rest on.
class RingMenuRulesTest : public CityRulesFixture {
protected:
    // Starts with no recorded steps, so that a test can tell "nothing opened" by an empty list.
    RingMenuRulesTest() { varo::navigator().clearSteps(); }
    // The arguments of the screen opened last. At least one screen must have been opened before,
    // as back() needs an element.
    static const plat::Record& lastArgs() { return varo::ScreenRegistry::global().opened().back().args; }
    static std::vector<std::string> steps() { return varo::navigator().steps(); }
    // Builds a work queue of city 1, the fixture's current city. The interval equals the time
    // left, as for work that has just begun.
    static varo::QueueEntry queue(int64_t timeID, int64_t type, int64_t remaining) {
        varo::QueueEntry e;
        e.timeInfo->timeID = timeID;
        e.timeInfo->queueCate = type;
        e.timeInfo->remaining = remaining;
        e.timeInfo->interval = remaining;
        e.cityID = 1;
        return e;
    }
};

TEST_F(RingMenuRulesTest, EveryTypeHasItsButtonsInOrderAndTypesWithoutAFanHaveNone) {
    // Short names for buttons that several fans share, each in the "icon:kind" form that buttons()
    // returns.
    const std::string D = "icon_pop_click_detail.png:3", U = "icon_pop_click_upgrade.png:2", E = "icon_pop_into.png:1",
                      train = "icon_pop_click_train.png:1", heal = "icon_pop_cure_army.png:4";
    const std::vector<std::string> troops{D, U, train, "100004.png:7", heal};
    const std::vector<std::string> plain{D, U};
    struct Case {
        int64_t type;
        std::vector<std::string> fan;
    } cases[] = {
        {BC::Build_Castle, {D, U, "icon_pop_city_buff.png:5"}},
        {BC::Build_Wall, {D, U, train}},
        {BC::Build_Barrack, troops},
        {BC::Build_ArmouredBase, troops},
        {BC::Build_Airport, troops},
        {BC::Build_Embassy, {D, U, "icon_pop_alliance_support.png:1"}},
        {BC::Build_Prison, {D, U, E}},
        {BC::Build_Villa, plain},
        {BC::Build_Smithy,
         {D, U, "icon_pop_forge_equip.png", "icon_pop_gem_combine.png", "icon_pop_material_combine.png"}},
        {BC::Build_Storehouse, plain},
        {BC::Build_Institute, {D, U, "icon_pop_research.png:1"}},
        {BC::Build_Watchtower, plain},
        {BC::Build_HeroCemetery, {D, E}},
        {BC::Build_HeroExpAltar, {D, U, "avatar_10003.png:1", "img_cabinet.png:8", "img_taitanTech.png:9"}},
        {BC::Build_WarHalls, {D, U, "icon_pop_alliance_war.png:1"}},
        {BC::Build_Market, {D, U, "icon_pop_alliance_market.png:1"}},
        {BC::Build_Titan,
         {"icon_titan_circle_skill.png", "icon_titan_circle_reform.png", "icon_titan_circle_repair.png"}},
        {BC::Build_Battery_1, {D, U, heal, "icon_pop_property_1.png"}},
        {BC::Build_Battery_2, {D, U, heal, "icon_pop_property_2.png"}},
        {BC::Build_Farm, plain},
        {BC::Build_Loggingfield, plain},
        {BC::Build_Quarry, plain},
        {BC::Build_Ore, plain},
        {BC::Build_Gold, plain},
        {BC::Build_Bunker, {D, U, E}},
        {BC::Build_Hospital, {}},
        {BC::Build_Altar, {}},
        {BC::Build_VacantLots, {}},
        {BC::Build_GoblinShop, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buttons(c.type), c.fan) << c.type;
        EXPECT_LE(c.fan.size(), 5u);
    }
    // Tells a missing fan from an empty one, which the loop above can't.
    EXPECT_FALSE(BOL::getBuildingOpenParam(BC::Build_Hospital).has_value());
    auto barrack = *BOL::getBuildingOpenParam(BC::Build_Barrack);
    EXPECT_EQ(barrack[0].sort, BOL::FIRST);
    EXPECT_EQ(barrack[1].sort, BOL::Second);
    EXPECT_EQ(barrack[4].param, (plat::Record{{"tag", 2}}));
}

TEST_F(RingMenuRulesTest, EachOpeningGetsItsOwnEntriesSoTheLastTappedBuildingIsTheOneActedOn) {
    std::vector<int64_t> opened;
    auto first = *BOL::getBuildingOpenParam(BC::Build_Farm);
    // Writes into this opening's entry as a tapped building would, then opens a second fan to see
    // whether the write shows up there.
    first[0].callback = [&](const plat::Record&) { opened.push_back(1); };
    auto second = *BOL::getBuildingOpenParam(BC::Build_Quarry);
    EXPECT_FALSE(second[0].callback) << "what one opening wrote never reaches the next";
    second[0].callback = [&](const plat::Record&) { opened.push_back(2); };
    // Called in the opposite order to the openings. With a shared entry both calls would record 2;
    // separate entries give 2, then 1.
    second[0].callback(plat::Record::object());
    first[0].callback(plat::Record::object());
    EXPECT_EQ(opened, (std::vector<int64_t>{2, 1}));
    EXPECT_FALSE((*BOL::getBuildingOpenParam(BC::Build_Farm))[0].callback);

    // The castle's city buff keeps its own action and reads the param of
    // its opening.
    auto castle = *BOL::getBuildingOpenParam(BC::Build_Castle);
    // The param is set per opening and handed to the entry's action. The pid passes through to the
    // screen, while the tab is added by the action itself.
    castle[2].param = plat::Record{{"oid", BC::Build_Castle}, {"pid", 9}};
    castle[2].callback(*castle[2].param);
    EXPECT_EQ(steps(), (std::vector<std::string>{"push MainBuildViewController"}));
    EXPECT_EQ(lastArgs()["tab"], 2);
    EXPECT_EQ(lastArgs()["pid"], 9);
    EXPECT_FALSE((*BOL::getBuildingOpenParam(BC::Build_Castle))[2].param.has_value());
}

TEST_F(RingMenuRulesTest, TheTableOwnActionsOpenTheirScreensAndTheCardScreensWaitForTheCardData) {
    auto barrack = *BOL::getBuildingOpenParam(BC::Build_ArmouredBase);
    // The record passed in is empty, so the building type and its five troop ids must come from
    // the table's entry.
    barrack[3].callback(plat::Record::object());
    EXPECT_EQ(lastArgs()["buildCate"], BC::Build_ArmouredBase);
    EXPECT_EQ(lastArgs()["troopIDList"], plat::Record::array({81000, 81001, 81002, 81003, 81004}));
    // Forgets the screen just opened, or the check for no steps below would fail for the wrong
    // reason.
    varo::navigator().clearSteps();

    auto altar = *BOL::getBuildingOpenParam(BC::Build_HeroExpAltar);
    altar[3].callback(plat::Record::object());
    altar[4].callback(plat::Record::object());
    EXPECT_TRUE(steps().empty()) << "no tech-card data yet: nothing opens";
    // The same entries are called again without reopening the fan, so the actions must look at the
    // flag when tapped, not when the fan was built.
    varo::mgr<varo::ScienceCardMgr>().setCardDataBack(true);
    altar[3].callback(plat::Record::object());
    altar[4].callback(plat::Record::object());
    EXPECT_EQ(steps(), (std::vector<std::string>{"push CabinetViewController", "push ScienceCardMainController"}));

    auto turret = *BOL::getBuildingOpenParam(BC::Build_Battery_2);
    // Again an empty record: the turret's type comes from the entry, so each of the two turret
    // types needs its own.
    turret[3].callback(plat::Record::object());
    EXPECT_EQ(steps().back(), "push BatteryCurrPropertyController");
    EXPECT_EQ(lastArgs()["type"], BC::Build_Battery_2);
}

TEST_F(RingMenuRulesTest, TheTrainButtonCountsDownOnlyWhileATrainingRuns) {
    // This one entry is kept for the whole test. Its countdown is asked for again after each
    // change, so it must look up the queues on every call.
    auto train = (*BOL::getBuildingOpenParam(BC::Build_Barrack))[2];
    EXPECT_FALSE(train.trainProgress().has_value()) << "no training: no countdown";

    varo::mgr<varo::BarracksMgr>().trainingQueues().put(queue(7, QT::ArmoredProQue, 50));
    EXPECT_FALSE(train.trainProgress().has_value()) << "another building's training";
    // 3725 seconds are 3600 + 120 + 5, shown as 01:02:05.
    varo::mgr<varo::BarracksMgr>().trainingQueues().put(queue(8, QT::ArmyProQue, 3725));
    auto countdown = train.trainProgress();
    ASSERT_TRUE(countdown.has_value());
    EXPECT_EQ(countdown->label->getString(), "01:02:05");
    EXPECT_TRUE(countdown->label->isVisible());

    // Points at the queue's own record, so writing the time left here is what the countdown sees
    // on its next refresh. At 1 second the label still shows; at 0 it hides.
    auto record = varo::mgr<varo::BarracksMgr>().trainingQueues().find(8)->timeInfo;
    record->remaining = 1;
    countdown->refresh();
    EXPECT_EQ(countdown->label->getString(), "00:00:01");
    record->remaining = 0;
    countdown->refresh();
    EXPECT_FALSE(countdown->label->isVisible()) << "hidden at 0 seconds";

    // Refreshing after the fan let go of its nodes does nothing.
    auto label = countdown->label;
    countdown->layer.reset();
    countdown->label.reset();
    label.reset();
    countdown->refresh();
}

TEST_F(RingMenuRulesTest, ATurretsHealButtonCountsDownItsOwnRepairOnly) {
    // The timer ids 41 and 42 are what tie each turret to its own entry in the shared repair
    // queues.
    standTurret(BC::Build_Battery_1, 1, 2, 41);
    standTurret(BC::Build_Battery_2, 2, 3, 42);
    auto& repairs = varo::mgr<varo::BuildingBattryMgr>().repairQueues();
    repairs.put(queue(42, QT::BatteryCureQue, 300));
    auto heal = (*BOL::getBuildingOpenParam(BC::Build_Battery_1))[2];
    // With only repair 42 running, the first turret does get a countdown, but its label stays
    // hidden because no queue has timer 41.
    auto countdown = heal.trainProgress();
    ASSERT_TRUE(countdown.has_value()) << "a repair runs";
    EXPECT_FALSE(countdown->label->isVisible()) << "but it is the other turret's";
    // Once its own repair is queued, the existing countdown finds it on refresh, without the fan
    // being opened again.
    repairs.put(queue(41, QT::BatteryCureQue, 600));
    countdown->refresh();
    EXPECT_TRUE(countdown->label->isVisible());
    EXPECT_EQ(countdown->label->getString(), "00:10:00");
    EXPECT_EQ((*BOL::getBuildingOpenParam(BC::Build_Battery_2))[2].trainProgress()->label->getString(), "00:05:00");
}

TEST_F(RingMenuRulesTest, TheForgeFlipsToSpeedUpWhileACraftRunsAndItsSecondFaceSpeedsThatCraftUp) {
    // A button with two faces: callback belongs to the first and callback1 to the speed-up face,
    // while checkWorkingFun tells whether a craft runs and the second face applies.
    auto forge = (*BOL::getBuildingOpenParam(BC::Build_Smithy))[2];
    EXPECT_TRUE(forge.flip);
    EXPECT_EQ(forge.flipImage, "icon_pop_click_speedup.png");
    EXPECT_FALSE(forge.checkWorkingFun());
    forge.callback1(plat::Record::object());
    EXPECT_TRUE(steps().empty()) << "no craft: the speed-up face opens nothing";

    // The entry was taken before this craft began and still has to notice it, since its functions
    // read the craft queues when called.
    varo::mgr<varo::EquipCardMgr>().craftQueues().put(queue(31, QT::EquipMergeProQue, 600));
    EXPECT_TRUE(forge.checkWorkingFun());
    EXPECT_TRUE(forge.trainProgress().has_value());
    forge.callback1(plat::Record::object());
    EXPECT_EQ(steps(), (std::vector<std::string>{"push UseItemsController"}));
    EXPECT_EQ(lastArgs()["cateid"], 2605);
    // The speed-up screen reads the craft's timer and queue at the top.
    EXPECT_EQ(lastArgs()["timeID"], 31);
    EXPECT_EQ(lastArgs()["queueCate"], QT::EquipMergeProQue);
    // The first face's action doesn't depend on the craft: called directly, it opens the forge
    // screen even while one runs.
    forge.callback(plat::Record::object());
    EXPECT_EQ(steps().back(), "push TabBarTwoBtnController");
    EXPECT_EQ(lastArgs()["title"], "btn_equip_v");
}

}  // namespace
}  // namespace cityrules
