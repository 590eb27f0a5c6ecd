// The city manager's replies and pushes against the demo account over a
// real connection: what a game start keeps (the listeners) and drops (the
// data), the resource push and its own event, the tips of refused requests,
// the turrets' repairs, the cabinet, the prison and the bunker.
#include <gtest/gtest.h>
#include "app/models/queue/QueueRequests.h"

#include "app/Mgr.h"
#include "app/city/model/CityFixture.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/support/HeardEvents.h"
#include "app/util/I18n.h"
#include "platform/core/Assert.h"

namespace citytest {
namespace {

using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace ve = varo::ViewEventEnum;

// Builds one scenario rule: the city request `action`, decoded as `pbtype`, is answered with the
// single message `replyAction` carrying `reply`. The answer has the request's message type unless
// replyType names another.
Record cityRule(const char* action, const char* pbtype, const char* replyAction, Record reply,
                const char* replyType = nullptr) {
    return {{"cmd", "CMD_CITY_MODULE"},
            {"action", action},
            {"request", {{"pbtype", pbtype}}},
            {"send", Record::array({{{"cmd", "CMD_CITY_MODULE"},
                                     {"action", replyAction},
                                     {"pbtype", replyType ? replyType : pbtype},
                                     {"record", std::move(reply)}}})}};
}

// The tests act through a manager, wait until the server has the request and its replies are
// handled, and only then look at the manager's state, the recorded events and what the player was
// shown. Checking earlier would read the state from before the answer.
class CityMgrTest : public CityFixture {
protected:
    // Connects to the demo account with `rules` tried first and loads the
    // city.
    void loadWith(const std::vector<Record>& rules) {
        // Each rule is put in front of the scenario, so they are added last to first: for {A, B},
        // B goes in first and A before it, which leaves A, B and then the demo account's own
        // rules.
        Record scenario = startofplay::demoAccount();
        for (auto it = rules.rbegin(); it != rules.rend(); ++it) scenario = startofplay::withFirstRule(scenario, *it);
        loadCity(scenario);
    }
    // Writes down the names of these named events of `source`.
    template <class... Events, class Source>
    void hear(Source& source) {
        // Repeated calls append to the same list, so a test sees the order of events across
        // several managers.
        testutil::hearNames<Events...>(source, viewEvents, subs);
    }
    ::testing::AssertionResult waitForReplies(int cmd, int action, size_t count) {
        // `count` is the total received since the connection, not the number of new requests: a
        // second cancel waits for 2. That the server has a request does not mean its answer has
        // been handled, hence the second step.
        if (auto waited = stepUntilRequests(cmd, action, count); !waited) return waited;
        return handleRepliesSoFar();
    }
    // This member is destroyed before the base class's subs, whose listeners write into it.
    // TearDown clears the subscriptions first, so no listener outlives the list.
    std::vector<std::string> viewEvents;
};

// ---- a game start ----

// The main scene is not rebuilt at a re-login: its views keep their
// listeners, and the data they show comes again with the next load.
TEST_F(CityMgrTest, AGameStartDropsTheDataKeepsTheListenersAndEndsTheRunningQueues) {
    loadDemoCity();
    // Only after the load, so that the expected lists hold nothing but what Refresh and the pushes
    // cause.
    listen();
    int cityObjectEvents = 0;
    // Subscribed before Refresh: the count at the end of the test shows that this listener
    // outlived it. The lambda refers to a local, which is fine as long as nothing raises the event
    // between the end of the test body and TearDown.
    subs += city().addCateIDEventListener<varo::CityMgr::CityChanged>(2601, [&] { ++cityObjectEvents; });
    // Plays the part of the game start. Queue 8101, which runs in the demo city, has to end here.
    city().Refresh();
    EXPECT_EQ(city().GetCurrentCityItem(), nullptr);
    EXPECT_EQ(city().GetCastleLevel(), 0) << "no city, no castle";
    EXPECT_EQ(city().GetCurrentCityID(), (varo::ObjectIdPair{30001, 1})) << "the current id stays";
    EXPECT_TRUE(city().buildingQueues().empty());
    EXPECT_EQ(queueEvents, (Heard{"REMOVE 1 8101"})) << "the queue views drop the queue";

    // What comes next reaches the same listeners.
    pushAndWait(buildingPush(Record::array({buildingEntry("ADD", 20000, 1, 7, 1001)})));
    // The list holds the push alone, so Refresh announced no removal for the buildings it dropped.
    EXPECT_EQ(cityEvents, (Heard{"ADD 20000 1"}));
    // The pushed castle gives the city a record again, and its level 7 replaces the 0 read while
    // there was none.
    EXPECT_EQ(city().GetCastleLevel(), 7);
    pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                 {"action", "STC_UPDATE_CITY_STATE"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"mapBlock", {{"blockState", 4}}}}}});
    // Counts the state push only; the building push before it raises no event of this kind.
    EXPECT_EQ(cityObjectEvents, 1);
    EXPECT_EQ(city().GetCurrentCityItem()->GetCityBlockState(), 4);
}

// The account is connected but its city is not loaded, so the manager has nothing to address the
// requests to and must drop them itself.
TEST_F(CityMgrTest, WithNoCurrentCityTheRequestsSendNothing) {
    connectTo(startofplay::demoAccount());
    city().UpgradeBuilding(20000, 1, 0);
    city().CreateBuilding(21000, 2010, 0);
    city().SpeedUpUpgradeByVip(20000, 1);
    city().GetProtectTroopInfo();
    city().ExecuteHero(1);
    // The absence of a city is told by an empty optional, not by a position of zeros.
    EXPECT_EQ(city().GetCurrentCityPos(), std::nullopt);
    // Looked at right after the calls, the lists below would be empty just because nothing had
    // arrived yet.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UPGRADE_BUILDING).empty());
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_CREATE_BUILDING).empty());
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_BUING_SPEED_UP_BY_VIP).empty());
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP).empty());
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_EXECUTED_HERO).empty());
}

// The request for the missing instance 2 goes out before the valid one for instance 1. Once the
// valid one has arrived, an earlier one would have too, so a total of 1 shows that the first was
// held back.
TEST_F(CityMgrTest, AnUpgradeOfABuildingTheCityDoesNotHoldSendsNothing) {
    loadDemoCity();
    city().UpgradeBuilding(20000, 2, 0);
    city().UpgradeBuilding(20000, 1, 0);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_UPGRADE_BUILDING, 1));
    const auto sent = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UPGRADE_BUILDING);
    EXPECT_EQ(sent.size(), 1u) << "only the castle the city holds";
}

// ---- the resource push ----

struct ResourceCase {
    const char* name;
    // The push's cityDataList: the new amounts for each city it names.
    Record cities;
    // The push's addResourceList, which is announced but not added to the amounts.
    Record gains;
    // Amount of 357 the current city must hold after the push.
    double food;
    // Amount of 358, which no case's push names, so it stays at the demo account's 38000.
    double wood;
    // Expected change events for 357; 0 when the push concerns a city that is not held.
    int foodEvents;
    // Follows the gains alone: true even when the amounts belong to an unknown city.
    bool toasted;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ResourceCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class ResourcePush : public CityMgrTest, public ::testing::WithParamInterface<ResourceCase> {};

// The push sets amounts and does not add to them. From 52000 food, a push of 52300 with a gain of
// 300 must end at 52300, not 52600; the gain only feeds the toast and the gain event.
TEST_P(ResourcePush, SetsTheNamedAmountsAndAnnouncesGainsWithItsOwnEvent) {
    const ResourceCase& c = GetParam();
    loadDemoCity();
    // Recorded only to show at the end that the resource push does not raise it.
    hear<varo::BarracksMgr::TroopCureBack>(mgr<varo::BarracksMgr>());
    int foodEvents = 0, gainEvents = 0;
    subs +=
        mgr<varo::PlayerMgr>().addObjectIDEventListener<varo::PlayerMgr::GoodsChanged>(357, 0, [&] { ++foodEvents; });
    subs += city().addEventListener<varo::CityMgr::ResourceGain>([&] { ++gainEvents; });
    pushAndWait({{"cmd", "CMD_CITY_RESOURCE_MODULE"},
                 {"action", "STC_UPDATE_CITY_RESOURCE_DATA"},
                 {"pbtype", "tutorial.CityDataListPB"},
                 {"record", {{"cityDataList", c.cities}, {"addResourceList", c.gains}}}});
    EXPECT_EQ(city().GetCurrentCityItem()->resource(357), c.food);
    EXPECT_EQ(city().GetCurrentCityItem()->resource(358), c.wood);
    EXPECT_EQ(foodEvents, c.foodEvents);
    EXPECT_EQ(gainEvents, c.toasted ? 1 : 0);
    EXPECT_EQ(feedback.toasts.size(), c.toasted ? 1u : 0u);
    // Without a gain the toast list is empty, so its first element may be read only in this
    // branch.
    if (c.toasted) {
        EXPECT_EQ(feedback.toasts[0].goods[0], (varo::GainedGoods{357, 300}));
    }
    EXPECT_TRUE(viewEvents.empty()) << "the healing screens' event is not the resource push's";
}

// One city's entry that names 357 and no other resource. Private id 1 is the current city; 7
// belongs to none the manager holds.
Record foodOf(int64_t cityPrivate, int64_t amount) {
    return Record::array({{{"cityID", {{"ObjectID", 30001}, {"PrivateID", cityPrivate}}},
                           {"cityResource", {{"resourceList", Record::array({{{"key", 357}, {"value", amount}}})}}}}});
}
Record foodGain() { return Record::array({{{"key", 357}, {"value", 300}}}); }

// The second case lowers food from 52000 to 51000, which still counts as a change but shows no
// toast. The third leaves food at 52000 with no change event, yet its gain of 300 is announced.
INSTANTIATE_TEST_SUITE_P(
    Pushes, ResourcePush,
    ::testing::Values(ResourceCase{"food_alone_with_a_gain", foodOf(1, 52300), foodGain(), 52300, 38000, 1, true},
                      ResourceCase{"food_alone_without_gains", foodOf(1, 51000), Record::array(), 51000, 38000, 1,
                                   false},
                      ResourceCase{"a_city_without_a_record", foodOf(7, 99), foodGain(), 52000, 38000, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refused requests ----

TEST_F(CityMgrTest, ARefusedVipSpeedUpShowsWhyAndEndsTheWait) {
    loadDemoCity();
    // The demo account refuses the locked turret's speed-up (queue full).
    // A queue row's free finish reaches the city's request.
    varo::QueueRequests::SpeedUpUpgradeByVip(20021, 1);
    // The wait has to end exactly once; a refusal that left the indicator up would let this time
    // out.
    ASSERT_TRUE(stepUntil([&] { return feedback.waitingStopped == 1; }));
    // The text is looked up by the code itself, 1701.
    EXPECT_EQ(tipTexts(), std::vector<std::string>{varo::i18nText("tip_errdefine_1701")});
}

// A request, the rule that refuses it and the one tip the player must then see.
struct RefusalCase {
    const char* name;
    // Receives the manager at test time, since it belongs to a registry that the fixture sets up
    // after this table is built.
    std::function<void(varo::CityMgr&)> request;
    // Tried before the demo account's rules, so the request is refused where it would otherwise be
    // answered as usual.
    Record rule;
    // A function and not a string, because the texts and names it looks up have to be read inside
    // the test, once they are loaded.
    std::function<std::string()> tip;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public CityMgrTest, public ::testing::WithParamInterface<RefusalCase> {};

// Waits for the first tip and then compares the whole list, so a second tip shown with the same
// reply would fail the case.
TEST_P(Refusal, ShowsTheTextOfItsCode) {
    const RefusalCase& c = GetParam();
    loadWith({c.rule});
    c.request(city());
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tipTexts(), std::vector<std::string>{c.tip()});
}

// Defers the lookup until the test runs. The returned function keeps only the pointer, so the key
// has to outlive it; the callers here pass string literals.
std::function<std::string()> text(const char* key) {
    return [key] { return varo::i18nText(key); };
}

// The reply names a building type, 21000 unless told otherwise, but no PrivateID. `err` is the
// code under test.
Record buildingReply(const char* action, const char* replyAction, int64_t err, int64_t type = 21000) {
    return cityRule(action, "tutorial.BuildingDataPB", replyAction,
                    {{"err", err}, {"buildingID", {{"ObjectID", type}}}});
}

// The tip depends on the request as well as on the code. 1600 has its own sentence for a build and
// an upgrade but falls back to the general text for a demolition; 1701 has its own sentence for
// both a build and a demolition. A code without a sentence, such as 101, shows tip_errdefine_
// followed by the number.
INSTANTIATE_TEST_SUITE_P(
    Codes, Refusal,
    ::testing::Values(
        RefusalCase{"create_only_one", [](varo::CityMgr& m) { m.CreateBuilding(21000, 2010, 0); },
                    buildingReply("CTS_CREATE_BUILDING", "STC_CREATE_BUILDING_BACK", 1700),
                    [] { return "Only one " + varo::DescriptionLT::GetName(21000) + " can be built"; }},
        RefusalCase{"create_queue_full", [](varo::CityMgr& m) { m.CreateBuilding(21000, 2010, 0); },
                    buildingReply("CTS_CREATE_BUILDING", "STC_CREATE_BUILDING_BACK", 1701),
                    [] { return std::string("The build queue is full"); }},
        RefusalCase{"create_resources", [](varo::CityMgr& m) { m.CreateBuilding(21000, 2010, 0); },
                    buildingReply("CTS_CREATE_BUILDING", "STC_CREATE_BUILDING_BACK", 1600),
                    [] { return std::string("Not enough resources to build"); }},
        RefusalCase{"create_other_code", [](varo::CityMgr& m) { m.CreateBuilding(21000, 2010, 0); },
                    buildingReply("CTS_CREATE_BUILDING", "STC_CREATE_BUILDING_BACK", 101), text("tip_errdefine_101")},
        RefusalCase{"upgrade_resources", [](varo::CityMgr& m) { m.UpgradeBuilding(20000, 1, 0); },
                    buildingReply("CTS_UPGRADE_BUILDING", "STC_UPGRADE_BUILDING_BACK", 1600),
                    [] { return std::string("Not enough resources to upgrade"); }},
        RefusalCase{"demolish_queue_full", [](varo::CityMgr& m) { m.DemolishBuilding(21000, 3, 0); },
                    buildingReply("CTS_DEMOLISH_BUILDING", "STC_DEMOLISH_BUILDING_BACK", 1701),
                    [] { return std::string("The build queue is full"); }},
        RefusalCase{"demolish_other_code", [](varo::CityMgr& m) { m.DemolishBuilding(21000, 3, 0); },
                    buildingReply("CTS_DEMOLISH_BUILDING", "STC_DEMOLISH_BUILDING_BACK", 1600),
                    text("tip_errdefine_1600")},
        RefusalCase{"rename", [](varo::CityMgr& m) { m.ChangeCityName(30001, 1, "x"); },
                    cityRule("CTS_CHANGE_CITY_NAME", "tutorial.NamePB", "STC_CHANGE_CITY_NAME_BACK", {{"err", 101}}),
                    text("tip_errdefine_101")}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the castle first and the farm second, so a step wrongly raised for the castle would stand
// at the front of the list.
TEST_F(CityMgrTest, ABuiltFarmFinishesItsTutorialStepAndACastleNone) {
    loadDemoCity();
    std::vector<int64_t> guides;
    subs += mgr<varo::GuideMgr>().addModuleEventListener(
        [&](const varo::GuideMgr::BuildFinished& e) { guides.push_back(e.guideID); });
    listen();
    city().CreateBuilding(20000, 1020, 0);
    city().CreateBuilding(21000, 2010, 0);
    // Both answers have to be handled before the list is read, or the missing castle entry would
    // prove nothing.
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_CREATE_BUILDING, 2));
    EXPECT_EQ(guides, std::vector<int64_t>{varo::WholeDefine::guideID::op_BuildFarm});
    // The demo account builds instance 9 on the slot asked for.
    const auto* farm = city().GetCurrentCityItem()->GetBuilding({21000, 9});
    // The pointer is read below, so a missing building has to end the test here.
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->mapBlock_.posInfo.x, 2010);
    // A new building is held at level 0 while its construction still runs.
    EXPECT_EQ(farm->level(), 0);
}

// ---- turrets ----

TEST_F(CityMgrTest, ARepairRunsOnTheTurretAndASpeedUpThatEndsItAnnouncesOnlyTheEnd) {
    loadDemoCity();
    listen();
    // Both events go into one list, which also fixes their order: unlock data before current hit
    // points.
    hear<varo::BuildingBattryMgr::BatteryUnlockDataRefresh>(mgr<varo::BuildingBattryMgr>());
    hear<varo::BuildingBattryMgr::BatteryCurrentHpRefresh>(mgr<varo::BuildingBattryMgr>());
    auto& turrets = mgr<varo::BuildingBattryMgr>();
    turrets.ReqRepairBattery(20020, 1, 0);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_REPAIR_BATTERY, 1));
    EXPECT_EQ(viewEvents,
              (std::vector<std::string>{ve::event_refresh_battery_unlock_data, ve::event_refresh_battert_currentHp}));
    // The repair opens a queue of type 22 with timer 8400.
    EXPECT_EQ(queueEvents, (Heard{"ADD 22 8400"}));
    auto* turret = varo::BuildingBattryMgr::turretOfRepair(8400);
    // The timer id leads back to the turret that is under repair.
    ASSERT_NE(turret, nullptr);
    // The repair lasts 120 s, so 90 remain after 30. The turret and the queue list must agree on
    // that.
    clock.advance(30);
    EXPECT_EQ(turret->getRepairTime(), 90);
    EXPECT_EQ(turrets.repairQueues().find(8400)->timeInfo->remaining, 90);

    queueEvents.clear();
    // A copy, so setting its remaining time to 0 does not touch the turret before the update is
    // handed in.
    varo::TimeInfo done = turret->repairTime();
    done.remaining = 0;
    // This is the update a speed-up brings when it uses up the rest of the repair.
    turrets.UpdateTimeQueue(done);
    EXPECT_EQ(queueEvents, (Heard{"REMOVE 22 8400"})) << "no change follows the end";
    EXPECT_FALSE(turrets.repairQueues().contains(8400));
    // The end has to reach the turret too, not just the queue list.
    EXPECT_EQ(turret->getRepairTime(), 0);
}

TEST_F(CityMgrTest, ACancelledRepairEndsOnTheTurretAndARefusedRepairShowsWhy) {
    loadDemoCity();
    listen();
    auto& turrets = mgr<varo::BuildingBattryMgr>();
    // The turrets' queues have to offer removal for the cancel further down to have a target.
    EXPECT_TRUE(turrets.offersRemoval());
    turrets.ReqRepairBattery(20020, 1, 0);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_REPAIR_BATTERY, 1));
    // Takes the timer id first and the queue type second, the reverse of their order in the
    // recorded text.
    turrets.RemoveTimeQueue(8400, 22);
    EXPECT_EQ(queueEvents, (Heard{"ADD 22 8400", "REMOVE 22 8400"}));
    // The demo account refuses the repair of the other turret.
    turrets.ReqRepairBattery(20021, 1, 0);
    // Waits for the tip and not for the request, because the tip appears only when the refusal has
    // been handled.
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tipTexts(), std::vector<std::string>{varo::i18nText("tip_errdefine_1600")});
    // The last answer stays readable even when it was a refusal. It is checked for presence before
    // its code is read.
    ASSERT_TRUE(turrets.getReqDataRsp());
    EXPECT_EQ(turrets.getReqDataRsp()->err, 1600);
}

TEST_F(CityMgrTest, TheTagAreaPushMarksTheLockedSlots) {
    loadDemoCity();
    hear<varo::BuildingBattryMgr::UnlockBuildTagRefresh>(mgr<varo::BuildingBattryMgr>());
    // A city without tag data counts every slot as open.
    EXPECT_FALSE(city().GetCurrentCityItem()->isTagLock(2020)) << "before any record";
    mgr<varo::BuildingBattryMgr>();
    // The record names no city; the current one takes the list.
    pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                 {"action", "STC_UPDATE_CITY_TAGAREA_DATA"},
                 {"pbtype", "tutorial.TagAreaDataPB"},
                 {"record", {{"lockTagList", {2020, 2021}}}}});
    EXPECT_TRUE(city().GetCurrentCityItem()->isTagLock(2020));
    // The list is the locked slots, so 2019, which it leaves out, is open.
    EXPECT_FALSE(city().GetCurrentCityItem()->isTagLock(2019));
    EXPECT_EQ(viewEvents, std::vector<std::string>{ve::event_unlock_build_tag_refresh});
}

// ---- cabinet and tech cards ----

// The main scene's request schedule asks for the cabinet once; the reply
// fills the posts and the tech-card slots.
TEST_F(CityMgrTest, TheMainScenesScheduleAsksForTheCabinet) {
    loadDemoCity();
    auto& m = city();
    // Both are empty before the schedule runs, so what the wait below finds has come from its
    // requests.
    EXPECT_FALSE(m.getUnlockCabinet(321000));
    EXPECT_TRUE(m.getScienceTaitanTechList().empty());
    varo::functionCommon::RequestMainSceneData();
    ASSERT_TRUE(stepUntil([&] { return m.getUnlockCabinet(321000) && !m.getScienceTaitanTechList().empty(); }));
    // Two requests would mean that the schedule or another caller asked again.
    EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA).size(), 1u);
    EXPECT_TRUE(m.getUnlockCabinet(321001));
    EXPECT_EQ(m.getScienceTaitanTechList().size(), 12u) << "every slot, two with a card";
    // This text in the log would mean that the schedule did not reach a working request.
    EXPECT_FALSE(log.contains("CityMgr:GetCabinetData is not built yet"));
    clock.advance(3.0);  // the rest of the schedule runs out inside the test
}

// Takes one post through appointment, cancellation and unlocking and one card into a slot and out
// again, waiting for each answer before the next step so that the events come in a fixed order.
TEST_F(CityMgrTest, TheCabinetPostsAndSlotsFollowTheReplies) {
    loadDemoCity();
    auto& m = city();
    m.GetCabinetData();
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA, 1));
    EXPECT_TRUE(m.getUnlockCabinet(321000));
    // Locked at first, which gives the unlock of the same post further down something to change.
    EXPECT_FALSE(m.getUnlockCabinet(321005));

    // Listening starts after the cabinet data has arrived, so the list compared at the end holds
    // only the events of the steps below.
    hear<varo::CityMgr::CabinetAppointed>(mgr<varo::CityMgr>());
    hear<varo::CityMgr::CabinetUnlockRemove>(mgr<varo::CityMgr>());
    hear<varo::CityMgr::CabinetCancelled>(mgr<varo::CityMgr>());
    hear<varo::CityMgr::CabinetUnlocked>(mgr<varo::CityMgr>());
    hear<varo::CityMgr::TitanTechRefresh>(mgr<varo::CityMgr>());
    m.reqAppointmentCabinet(321000, {10001, 7});
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, 1));
    // The same appointment has to be found both ways: by post, giving the hero's id pair, and by
    // the hero's ObjectID, giving the post.
    EXPECT_EQ(m.getAllianceCabinetHeroList(321000), (varo::ObjectIdPair{10001, 7}));
    EXPECT_EQ(m.getAllianceCabinetHeroID(10001)->post, 321000);
    // The cancel's event follows the flag of its request; none without one.
    m.reqCanleCabinet(321000, {10001, 7}, true);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 1));
    m.reqCanleCabinet(321000, {10001, 7}, false);
    // The counts run on, 1, 2, 3, so each of the three cancels is waited for separately.
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 2));
    m.reqCanleCabinet(321000, {10001, 7});
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_CANCEL_CABINET, 3));
    // An empty post gives no value, which is distinct from a pair of zeros.
    EXPECT_EQ(m.getAllianceCabinetHeroList(321000), std::nullopt);
    // A post unlocked just now is in the list at once.
    m.reqUnlockCabinet(321005, {});
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_CABINET, 1));
    EXPECT_TRUE(m.getUnlockCabinet(321005));
    // The first argument 0 puts the card into slot 2; the same call with 1 takes it out again.
    m.GettaitanTech(0, {30001, 1}, {710001, 4}, 2);
    ASSERT_TRUE(waitForReplies(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_EQUIP, 1));
    EXPECT_EQ(m.getTaitanTechList(2), (varo::ObjectIdPair{710001, 4}));
    EXPECT_TRUE(m.getTaiTanTechCardState(2));
    m.GettaitanTech(1, {30001, 1}, {710001, 4}, 2);
    ASSERT_TRUE(waitForReplies(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_EQUIP, 2));
    EXPECT_FALSE(m.getTaiTanTechCardState(2));
    // Slot 13 lies beyond the twelve held. Unlike an empty post, it gives a default pair and not
    // an empty optional.
    EXPECT_EQ(m.getTaitanTechList(13), (varo::ObjectIdPair{})) << "a slot the list does not hold";
    // Seven requests give six events. The cancel with true raises the second, the one with false
    // the third, and the one without a flag none; both card changes raise the same event.
    EXPECT_EQ(viewEvents,
              (std::vector<std::string>{ve::event_get_appointment_cabinet_refresh, ve::event_refresh_unlock_remove,
                                        ve::event_get_canle_cabinet_refresh, ve::event_refresh_unlock_herocard,
                                        ve::event_refresh_taitanTech, ve::event_refresh_taitanTech}));
}

// A hero holds one post: moved to another post, he leaves the one he held,
// and another hero's post stays as it was.
TEST_F(CityMgrTest, AHeroMovedToAnotherPostLeavesHisOldPostEmpty) {
    loadDemoCity();
    auto& m = city();
    m.GetCabinetData();
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_CABINET_DATA, 1));
    // Unlocked for the second hero, so that the move can be checked against a post that has
    // nothing to do with it.
    m.reqUnlockCabinet(321002, {});
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_CABINET, 1));
    m.reqAppointmentCabinet(321000, {10001, 1});
    m.reqAppointmentCabinet(321002, {10000, 1});
    // Both heroes have to be in place before the move, or there would be no old post to leave.
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, 2));
    // No cancel is sent for 321000; the new appointment alone has to empty it.
    m.reqAppointmentCabinet(321001, {10001, 1});
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_APPOINTMENT_CABINET, 3));
    EXPECT_EQ(m.getAllianceCabinetHeroList(321001), (varo::ObjectIdPair{10001, 1}));
    EXPECT_EQ(m.getAllianceCabinetHeroList(321000), std::nullopt) << "the post he left";
    EXPECT_TRUE(m.getUnlockCabinet(321000)) << "stays unlocked";
    EXPECT_EQ(m.getAllianceCabinetHeroList(321002), (varo::ObjectIdPair{10000, 1}));
    // The lookup by hero must give the new post and no trace of the old one.
    EXPECT_EQ(m.getAllianceCabinetHeroID(10001)->post, 321001);
}

// ---- prison and bunker ----

TEST_F(CityMgrTest, AnExecutionShowsItsBonusOnceAndARefusedOneNone) {
    // With no rules this is the demo account as it stands, which accepts the execution.
    loadWith({});
    hear<varo::CityMgr::PrisonDataRefresh>(mgr<varo::CityMgr>());
    city().ExecuteHero(1);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_EXECUTED_HERO, 1));
    // Exactly one window, and its arguments are read next, so any other count ends the test.
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(plat::textField(feedback.windows[0].args, "title"), varo::i18nText("prison_kill_get_buff_title"));
    EXPECT_EQ(city().GetCurrentCityItem()->GetExecutionBuffTime(), 7200);
    EXPECT_EQ(viewEvents, std::vector<std::string>{ve::event_refresh_prison_data});
}

TEST_F(CityMgrTest, ARefusedExecutionClearsItsFlag) {
    // The refusal carries only the code and no prison data.
    loadWith({cityRule("CTS_EXECUTED_HERO", "tutorial.PrisonRequestPB", "STC_EXECUTED_HERO_BACK", {{"err", 1013}})});
    city().ExecuteHero(1);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_EXECUTED_HERO, 1));
    // If the refusal left this set, the prison record pushed next could pass for the result of an
    // execution.
    EXPECT_FALSE(city().GetCurrentCityItem()->isKillHero_);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{varo::i18nText("tip_errdefine_1013")});
    // A later prison record opens no bonus window.
    pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                 {"action", "STC_UPDATE_PRISON_DATA"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record", {{"prisonData", Record::object()}}}});
    EXPECT_TRUE(feedback.windows.empty());
}

TEST_F(CityMgrTest, AProtectionCountsDownOnTheBunker) {
    loadDemoCity();
    // Only the state's arrival may raise this; the list is compared after the clock has moved on,
    // so a tick that raised it would show.
    hear<varo::CityMgr::BunkerStateRefresh>(mgr<varo::CityMgr>());
    city().RequestProtectTroop(1, {{80001, 500}});
    // The answer takes nothing on its own: the state is asked for again.
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP, 1));
    const auto* bunker = city().GetCurrentCityItem()->GetBuilding({21007, 1});
    ASSERT_NE(bunker, nullptr);
    // The request's time index 1 comes back as 14400 s, that is 4 hours.
    EXPECT_EQ(bunker->getBunkerRemainSeconds(), 14400);
    EXPECT_EQ(bunker->getBunkerTroopsData(), (varo::CityCmd::AmountList{{80001, 500}}));
    // No message arrives here. The remaining time comes from the clock: 14400 - 100 = 14300.
    clock.advance(100);
    EXPECT_EQ(bunker->getBunkerRemainSeconds(), 14300);
    EXPECT_EQ(viewEvents, std::vector<std::string>{ve::event_bunker_state_refresh});
}

// The bunker's state as the server sends it: 500 of 80001 for 28800 s.
Record runningProtection() {
    // Has the action of a reply but is pushed without a request, so a test can set up a protection
    // and leave the count of state requests at 0.
    return {{"cmd", "CMD_CITY_MODULE"},
            {"action", "STC_GET_PROTECT_TROOP_BACK"},
            {"pbtype", "tutorial.BunkerDataPB"},
            {"record",
             {{"err", 0},
              {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
              {"timeInfo", timeRecord(8600, 28800, 18)},
              {"troopList", Record::array({{{"key", 80001}, {"value", 500}}})}}}};
}

TEST_F(CityMgrTest, AnEndedProtectionStopsCounting) {
    // Same timer 8600, but with nothing remaining and no troops.
    loadWith({cityRule("CTS_GET_PROTECT_TROOP", "tutorial.BunkerDataPB", "STC_GET_PROTECT_TROOP_BACK",
                       {{"err", 0}, {"timeInfo", timeRecord(8600, 0, 18)}, {"troopList", Record::array()}})});
    pushAndWait(runningProtection());
    const auto* bunker = city().GetCurrentCityItem()->GetBuilding({21007, 1});
    // Makes sure that a countdown is running, so that the 0 at the end is the work of the second
    // answer.
    ASSERT_EQ(bunker->getBunkerRemainSeconds(), 28800);
    // The state asked again says the protection is over: nothing counts on.
    city().GetProtectTroopInfo();
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP, 1));
    // Moves past the end: the time left has to stay at 0 and not become -10.
    clock.advance(10);
    EXPECT_EQ(bunker->getBunkerRemainSeconds(), 0);
}

TEST_F(CityMgrTest, ARefusedProtectionStateEmptiesTheTroops) {
    loadWith(
        {cityRule("CTS_GET_PROTECT_TROOP", "tutorial.BunkerDataPB", "STC_GET_PROTECT_TROOP_BACK", {{"err", 1600}})});
    // The push brings troops and timer without a request, so the refusing rule is not used up or
    // met before the call below.
    pushAndWait(runningProtection());
    const auto* bunker = city().GetCurrentCityItem()->GetBuilding({21007, 1});
    // The list has to be filled first, or finding it empty afterwards would say nothing.
    ASSERT_EQ(bunker->getBunkerTroopsData().size(), 1u);
    city().GetProtectTroopInfo();
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP, 1));
    // A refusal clears the troops but carries no timer, so the 28800 s set by the push stay.
    EXPECT_TRUE(bunker->getBunkerTroopsData().empty());
    EXPECT_EQ(bunker->getBunkerRemainSeconds(), 28800) << "the countdown runs on";
    EXPECT_TRUE(tips.tips.empty()) << "no tip for the state";
}

// An accepted cancel of the protection's timer asks for the state again;
// a cancel of another timer does not.
TEST_F(CityMgrTest, AnAcceptedCancelOfTheProtectionAsksForTheStateAgain) {
    loadDemoCity();
    // Pushed and not requested, which keeps the number of state requests at 0 until a cancel
    // causes one.
    pushAndWait(runningProtection());
    auto& queues = mgr<varo::TimeQueueMgr>();
    // Timer 8101 belongs to a building, not to the bunker. Its answer is handled before the check
    // that no state request followed.
    queues.CancelTimeQueue(8101);
    ASSERT_TRUE(waitForReplies(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL, 1));
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP).empty());
    // Timer 8600 is the protection's own; its accepted cancel produces the first state request.
    queues.CancelTimeQueue(8600);
    ASSERT_TRUE(waitForReplies(gc::CMD_CITY_MODULE, gc::CTS_GET_PROTECT_TROOP, 1));
    // The demo account's answer after the cancel holds no troops, and the bunker takes that over.
    EXPECT_TRUE(city().GetCurrentCityItem()->GetBuilding({21007, 1})->getBunkerTroopsData().empty());
}

}  // namespace
}  // namespace citytest

namespace citytest {
namespace {

// ---- what the demo account answers ----

struct DemoCase {
    const char* name;
    // Receives the city manager, though the cancel, the speed-up by item and the turret unlock
    // ignore it and go through their own managers.
    std::function<void(varo::CityMgr&)> request;
    // With action, names the request the server must have received before the answers are waited
    // for.
    int cmd;
    int action;
    // The complete list in order; left empty, it demands that no building event was raised.
    Heard cityEvents;
    Heard queueEvents;
    // Runs last, on the current city, for what the events do not show, such as levels and
    // remaining times.
    std::function<void(const varo::CityItem&)> check;
};
void PrintTo(const DemoCase& c, std::ostream* os) { *os << c.name; }

class DemoAnswers : public CityFixture, public ::testing::WithParamInterface<DemoCase> {};

// Listens only once the city is loaded, sends one request and lets every answer be handled before
// comparing. The empty tip list shows that the request was accepted.
TEST_P(DemoAnswers, EachBuildingRequestIsAnsweredWithItsPush) {
    const DemoCase& c = GetParam();
    loadDemoCity();
    listen();
    c.request(city());
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(c.cmd, c.action).empty(); }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(cityEvents, c.cityEvents);
    EXPECT_EQ(queueEvents, c.queueEvents);
    EXPECT_TRUE(tips.tips.empty());
    c.check(*city().GetCurrentCityItem());
}

// Gives -1 for a building the city does not hold, since 0 is a real level, that of a building
// under construction.
int64_t levelOf(const varo::CityItem& c, int64_t type, int64_t instance) {
    const auto* b = c.GetBuilding({type, instance});
    return b ? b->level() : -1;
}

// A timed upgrade opens queue 8200 and changes the castle without raising its level; with mode 1
// the level goes up at once and no queue event appears. Ending the smithy's timer by VIP gives
// level 2, while cancelling the same timer leaves it at 1, though both remove queue 8101.
INSTANTIATE_TEST_SUITE_P(
    Requests, DemoAnswers,
    ::testing::Values(
        DemoCase{"upgrade", [](varo::CityMgr& m) { m.UpgradeBuilding(20000, 1, 0); }, gc::CMD_CITY_MODULE,
                 gc::CTS_UPGRADE_BUILDING, Heard{"CHANGE 20000 1"}, Heard{"ADD 1 8200"},
                 [](const varo::CityItem& c) {
                     // Still the old level: it goes to 7 only when the 360 s are over.
                     EXPECT_EQ(levelOf(c, 20000, 1), 6);
                     EXPECT_EQ(c.GetBuilding({20000, 1})->timeInfo().remaining, 360);
                 }},
        DemoCase{"upgrade_at_once", [](varo::CityMgr& m) { m.UpgradeBuilding(20000, 1, 1); }, gc::CMD_CITY_MODULE,
                 gc::CTS_UPGRADE_BUILDING, Heard{"CHANGE 20000 1"}, Heard{},
                 [](const varo::CityItem& c) { EXPECT_EQ(levelOf(c, 20000, 1), 7); }},
        DemoCase{"vip_speed_up_ends_the_smithy", [](varo::CityMgr& m) { m.SpeedUpUpgradeByVip(20007, 1); },
                 gc::CMD_CITY_MODULE, gc::CTS_BUING_SPEED_UP_BY_VIP, Heard{"CHANGE 20007 1"}, Heard{"REMOVE 1 8101"},
                 [](const varo::CityItem& c) { EXPECT_EQ(levelOf(c, 20007, 1), 2); }},
        DemoCase{"build", [](varo::CityMgr& m) { m.CreateBuilding(21001, 2011, 0); }, gc::CMD_CITY_MODULE,
                 gc::CTS_CREATE_BUILDING, Heard{"ADD 21001 9"}, Heard{"ADD 1 8300"},
                 [](const varo::CityItem& c) {
                     // The slot asked for comes back as the building's x position.
                     EXPECT_EQ(c.GetBuilding({21001, 9})->mapBlock_.posInfo.x, 2011);
                 }},
        DemoCase{"demolish", [](varo::CityMgr& m) { m.DemolishBuilding(21000, 3, 1); }, gc::CMD_CITY_MODULE,
                 gc::CTS_DEMOLISH_BUILDING, Heard{"REMOVE 21000 3"}, Heard{},
                 [](const varo::CityItem& c) { EXPECT_EQ(levelOf(c, 21000, 3), -1); }},
        DemoCase{"cancel", [](varo::CityMgr&) { varo::mgr<varo::TimeQueueMgr>().CancelTimeQueue(8101); },
                 gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL, Heard{"CHANGE 20007 1"}, Heard{"REMOVE 1 8101"},
                 [](const varo::CityItem& c) {
                     EXPECT_EQ(levelOf(c, 20007, 1), 1);
                     // The cancel has to free the building as well as remove its queue.
                     EXPECT_FALSE(c.GetBuilding({20007, 1})->busy());
                 }},
        DemoCase{"item_speed_up", [](varo::CityMgr&) { varo::mgr<varo::TimeQueueMgr>().SpeedUp(8101, 201001); },
                 gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_SPEED_UP, Heard{}, Heard{"CHANGE 1 8101"},
                 [](const varo::CityItem& c) {
                     // The building sees the shortened time although only the queue announces the
                     // change.
                     EXPECT_EQ(c.GetBuilding({20007, 1})->timeInfo().remaining, 10);
                 }},
        DemoCase{"turret_unlock",
                 [](varo::CityMgr&) { varo::mgr<varo::BuildingBattryMgr>().ReqUnlockBattery(20021, 1); },
                 gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_BATTERY, Heard{"CHANGE 20021 1"}, Heard{},
                 [](const varo::CityItem& c) {
                     // The city hands out its buildings through the general type; the cast also
                     // checks that it made this one a turret.
                     const auto* t = dynamic_cast<const varo::BuildingBatteryItem*>(c.GetBuilding({20021, 1}));
                     ASSERT_NE(t, nullptr);
                     EXPECT_EQ(t->batteryData().buildHp, 1000);
                     // The unlocked turret has block state 0.
                     EXPECT_EQ(t->mapBlock_.blockState, 0);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace citytest
