// The queue rules over the owners' data: the free speed-up and alliance-help
// rules at their boundaries, the texts of the building rows, the marches'
// filter and type mark, the all-queues order, and the kinds without getter.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/queue/QueueFixture.h"

namespace {

using varo::mgr;
using varo::QueueLogic::GetAllTimeQueue;
using varo::QueueLogic::GetTimeQueue;
using namespace varo::WholeDefine::QueueType;
namespace QL = varo::QueueLogic;

// Each test starts with city 1 as current and its castle at level 5, the defaults of enterCity.
// The entry helper also defaults to city 1, so entries belong to the current city unless a test
// names another.
class QueueLogicTest : public queues::QueueFixture {
protected:
    QueueLogicTest() { enterCity(); }
    static void joinAlliance() { mgr<varo::AllianceBaseMgr>().SetAllianceID(77); }
    // A bare record in no owner's store, for the rules that judge a record directly. It has no
    // begin time, so it is of no use for testing the order of a list.
    static varo::TimeInfo record(int64_t timeID, int64_t type, int64_t remaining) {
        varo::TimeInfo r;
        r.timeID = timeID;
        r.queueCate = type;
        r.remaining = remaining;
        return r;
    }
};

TEST_F(QueueLogicTest, ABuildingQueueIsFreeUpToTheFreeTimeAndNotOneSecondMore) {
    // The VIP privilege at level 0, while no VIP runs.
    ASSERT_EQ(QL::freeSpeedUpSeconds(), 300);
    // The two entries lie on either side of the limit asserted above: 300 seconds left is still
    // free, 301 is not. If the limit changed, the assertion would stop the test before these
    // numbers misled anyone.
    auto& buildings = mgr<varo::CityMgr>().buildingQueues();
    buildings.put(entry(1, BuildingProQue, 300));
    buildings.put(entry(2, BuildingProQue, 301));
    const auto records = QL::GetBuildingTimeQueue();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].isFree);
    // Ten seconds is far below the limit of 300, so only the kind of the queue can make this
    // false.
    EXPECT_FALSE(records[1].isFree);
    // Only building queues are ever free.
    EXPECT_FALSE(QL::CheckQueueIsFree(record(3, TechProQue, 10)));
}

TEST_F(QueueLogicTest, TheHelpRuleNeedsAnAllianceAKindThatMayAskAndNoRequestYet) {
    struct Case {
        const char* what;
        int64_t type;
        bool inAlliance;
        bool asked;
        int64_t castleLevel;
        // Empty when the rule is asked without naming a building. The castle's level counts only
        // when the castle is named: at level 1 the row with Build_Castle gets no help, while the
        // one with an empty value does.
        std::optional<int64_t> buildingType;
        bool help;
    } cases[] = {
        {"building without alliance", BuildingProQue, false, false, 5, {}, false},
        {"building", BuildingProQue, true, false, 5, {}, true},
        {"research", TechProQue, true, false, 5, {}, true},
        {"general healing", CureProQue, true, false, 5, {}, true},
        {"army healing", ArmyCureProQue, true, false, 5, {}, false},
        {"training", ArmyProQue, true, false, 5, {}, false},
        {"help asked already", BuildingProQue, true, true, 5, {}, false},
        {"level-1 castle through its row", BuildingProQue, true, false, 1, varo::Build_Cate::Build_Castle, false},
        {"level-1 castle through the getters", BuildingProQue, true, false, 1, {}, true},
        {"level-2 castle through its row", BuildingProQue, true, false, 2, varo::Build_Cate::Build_Castle, true},
    };
    // The managers live on from one case to the next, so each pass sets the city, the alliance and
    // the request list anew. An alliance ID of 0 stands for no alliance, and an asked request is
    // listed under 9, the timer ID of the record being checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterCity(1, c.castleLevel);
        mgr<varo::AllianceBaseMgr>().SetAllianceID(c.inAlliance ? 77 : 0);
        mgr<varo::AllianceExtMgr>().SetRequestHelpList(c.asked ? std::set<int64_t>{9} : std::set<int64_t>{});
        EXPECT_EQ(QL::CheckQueueIsHelp(record(9, c.type, 5000), c.buildingType), c.help);
    }
}

// Both entries are stored with level 4. The upgrade is shown with the level it leads to, 4 + 1 =
// 5, and the demolition with the stored 4. Only the upgrade is marked for a notification.
TEST_F(QueueLogicTest, ADemolitionShowsItsLevelAndIsNotNotifiedAnUpgradeShowsTheNextLevel) {
    auto& buildings = mgr<varo::CityMgr>().buildingQueues();
    auto upgrade = entry(1, BuildingProQue, 5000);
    upgrade.object = {varo::Build_Cate::Build_Castle, 1};
    upgrade.level = 4;
    auto demolition = entry(2, BuildingProQue, 5000);
    demolition.object = {varo::Build_Cate::Build_Prison, 2};
    demolition.level = 4;
    demolition.demolishing = true;
    buildings.put(upgrade);
    buildings.put(demolition);
    const auto records = QL::GetBuildingTimeQueue();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Desc.at(0), "Building");
    EXPECT_NE(records[0].Desc.at(1).find("Lv.5"), std::string::npos) << records[0].Desc.at(1);
    EXPECT_TRUE(records[0].needPush);
    EXPECT_EQ(records[0].key, "building");
    EXPECT_EQ(records[1].Desc.at(0), "Demolishing");
    EXPECT_NE(records[1].Desc.at(1).find("Lv.4"), std::string::npos) << records[1].Desc.at(1);
    EXPECT_FALSE(records[1].needPush);
    EXPECT_EQ(records[1].ObjectID, varo::Build_Cate::Build_Prison);
    EXPECT_EQ(records[1].PrivateID, 2);
}

TEST_F(QueueLogicTest, MarchesOfTheErrorKindAreLeftOutButMarkedAndAnyMarchIsFoundByItsTimer) {
    auto& marches = mgr<varo::WorldMapMgr>().marchQueues();
    // Pairs of timer ID and cate. Cate 0 is the one the list drops, so 11 and 13 remain, in the
    // order they were put.
    for (auto [id, cate] : {std::pair{11, 1}, {12, 0}, {13, 6}}) {
        // The type passed here is 0 on purpose: the check on march 12 further down expects
        // MarchQue, so the mark has to come from the march store and not from the test.
        auto e = entry(id, 0, 600);
        e.cate = cate;
        e.target = {3, 100 + id, 200};
        marches.put(e);
    }
    const auto listed = QL::GetBattleTimeQueue();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].timeID(), 11);
    EXPECT_EQ(listed[1].timeID(), 13);
    EXPECT_EQ(listed[1].target.x, 113);
    // March 12 is missing from the list but still in the store, and it carries the mark too.
    EXPECT_EQ(marches.find(12)->timeInfo->queueCate, MarchQue);
    auto found = GetTimeQueue(MarchQue, 13);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->cate, 6);
    // The lookup by kind and timer follows the same filter as the list, so the dropped march is
    // not found this way.
    EXPECT_FALSE(GetTimeQueue(MarchQue, 12));
}

// Timers 1 to 6 are expected as 1, 2, 3, 4, 6, 5. Timer 1 has 100 seconds left and is free; 2 and
// 3 may ask for help, 10:00 before 09:00; the training queues follow from 11:00 down. The alliance
// is needed for the middle group, as without it no queue may ask for help.
TEST_F(QueueLogicTest, TheAllQueuesListPutsFreeThenHelpThenTheRestEachLatestStartFirst) {
    joinAlliance();
    auto& buildings = mgr<varo::CityMgr>().buildingQueues();
    buildings.put(entry(1, BuildingProQue, 100, "2026-12-31 08:00:00"));   // free
    buildings.put(entry(2, BuildingProQue, 5000, "2026-12-31 10:00:00"));  // help
    mgr<varo::ResearchInstituteMgr>().researchQueues().put(entry(3, TechProQue, 5000, "2026-12-31 09:00:00"));
    auto& training = mgr<varo::BarracksMgr>().trainingQueues();
    training.put(entry(4, ArmyProQue, 5000, "2026-12-31 11:00:00"));
    // This begin time cannot be read as a date, and the entry is expected behind even the 07:00
    // one, at the end of its group.
    training.put(entry(5, ArmoredProQue, 5000, "no time"));
    training.put(entry(6, AirharborProQue, 5000, "2026-12-31 07:00:00"));
    auto& quests = mgr<varo::TaskMgr>().questQueues();
    // The online quest has the latest start in the current city, yet it is missing from the
    // expected order: the list leaves this kind out.
    auto online = entry(7, OnlineQuestProQue, 5000, "2026-12-31 12:00:00");
    online.cate = varo::objectCateID::ONLINE_TASK;
    quests.put(online);
    // Another city's queue is not the current city's.
    training.put(entry(8, ArmyProQue, 5000, "2026-12-31 13:00:00", 2));

    // The listed type is compared along with the timer, because the three training kinds share one
    // store and must each keep their own type.
    std::vector<std::pair<int64_t, int64_t>> order;  // (timer id, listed type)
    for (const auto& r : GetAllTimeQueue()) order.emplace_back(r.timeID(), r.QueueType);
    EXPECT_EQ(order, (std::vector<std::pair<int64_t, int64_t>>{{1, BuildingProQue},
                                                               {2, BuildingProQue},
                                                               {3, TechProQue},
                                                               {4, ArmyProQue},
                                                               {6, AirharborProQue},
                                                               {5, ArmoredProQue}}));
}

// For these kinds the lookup finds nothing and CheckQueue answers true, which means that no queue
// is running. TechProQue shows the contrast: true while its store is empty, false once an entry is
// put.
TEST_F(QueueLogicTest, KindsWithoutGetterAreAlwaysFreeAndRunningKindsAreNot) {
    for (int64_t type :
         {NoDefineQue, CureProQue, MoonBayProQue, BunkerProtectQue, SkillUseProQue, SkillCDQue, FortressQue}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(GetTimeQueue(type));
        EXPECT_TRUE(QL::CheckQueue(type));
    }
    EXPECT_TRUE(QL::CheckQueue(TechProQue));
    mgr<varo::ResearchInstituteMgr>().researchQueues().put(entry(3, TechProQue, 50));
    EXPECT_FALSE(QL::CheckQueue(TechProQue));
    // The pair holds the running record, empty when there is none, and whether help may be asked.
    // Help is false here, as this test joins no alliance.
    auto [running, help] = QL::checkReserachQueue();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->timeID, 3);
    EXPECT_FALSE(help);
}

TEST_F(QueueLogicTest, WithoutCurrentCityEveryGetterIsEmpty) {
    mgr<varo::CityMgr>().buildingQueues().put(entry(1, BuildingProQue, 100));
    mgr<varo::CityMgr>().clearData();
    // Put after the clearing, so the entry is surely in the barracks' store when the getters are
    // asked; they come back empty because no city is current.
    mgr<varo::BarracksMgr>().trainingQueues().put(entry(4, ArmyProQue, 5000));
    EXPECT_TRUE(QL::GetCreateTroopTimeQueue(ArmyProQue).empty());
    EXPECT_TRUE(GetAllTimeQueue().empty());
    // The result is dereferenced even without a city, so the getter must still hand back a list,
    // if an empty one.
    EXPECT_TRUE(QL::GetBuildQueueByObjectID(varo::Build_Cate::Build_Castle, 1)->empty());
}

// The titles are the English texts the fixture loads. Several kinds can share a wording, and kinds
// without one of their own, such as OnlineQuestProQue and FortressQue, get the plain "Speed Up".
TEST_F(QueueLogicTest, TheSpeedUpTitleOfEachKind) {
    struct Case {
        int64_t type;
        const char* title;
    } cases[] = {
        {BuildingProQue, "Speed Up Building"},
        {ArmoredProQue, "Speed Up Training"},
        {MarchQue, "Speed Up March"},
        {ArmyCureProQue, "Speed Up Healing"},
        {OnlineQuestProQue, "Speed Up"},
        {BatteryCureQue, "Speed Up Repair"},
        {FortressQue, "Speed Up"},
    };
    for (const auto& c : cases) EXPECT_EQ(QL::speedTitle(c.type), c.title) << c.type;
}

TEST_F(QueueLogicTest, TheRowIconOfEachKind) {
    struct Case {
        int64_t type;
        const char* icon;  // empty: the row keeps its layout's icon
    } cases[] = {
        {BuildingProQue, "icon_do_building.png"},
        {ArmoredProQue, "icon_todo_expedition.png"},
        {MarchQue, "icon_march.png"},
        {ArmyCureProQue, "icon_blacksmith.png"},
        {OnlineQuestProQue, ""},
        {AllianceQuestProQue, "icon_alliance.png"},
        {FortressQue, ""},
    };
    // The kind is printed on failure, since the loop has no other trace of which case went wrong.
    for (const auto& c : cases) EXPECT_EQ(QL::rowIcon(c.type), c.icon) << c.type;
}

}  // namespace
