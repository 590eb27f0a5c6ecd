// The troop model over a real connection to the test server with the demo
// account: the push table (what each reply and push adds, changes or removes
// and which events it raises, in order), the counts, unlocks, levels and
// intensify data, the requests it sends, and a training end to end on the
// manual clock.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/troops/training/TroopFixture.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
using troops::Heard;
namespace gc = varo::globalcmd;
using namespace varo::StateDefine::TroopState;

// This fixture holds the game state of a player who is inside a city. The tests below drive the
// model in three ways: pushes handed to it by the test, replies of the test server, and direct
// calls. They then read the barracks and the list of heard events.
class TroopModelTest : public troops::TroopFixture {
protected:
    // Troop requests name the current city and are not sent without one, so each test starts
    // inside it. The request test reads this city back as ObjectID 30001 with PrivateID 1, and
    // calls leaveCity() itself for the case without a city.
    TroopModelTest() { enterCity(); }

    // The body of the last request of the pair that the server received.
    Record lastRequest(int action, const char* type) {
        // Only the newest request counts, so a test has to let the server receive it first,
        // through handleRepliesSoFar() or stepUntil(). Otherwise this reads an older request of
        // the same action, or returns null when there is none.
        auto got = receivedFor(gc::CMD_TROOP_MODULE, action);
        if (got.empty()) return nullptr;
        plat::CommandMessage message;
        message.setBody(got.back().body);
        Record body;
        // The type must name the message that the action carries. A failed decode is reported but
        // does not stop the test, so the field checks after it may fail as well.
        EXPECT_TRUE(varo::CmdPB::decode(type, message.ReadBinary(), body));
        return body;
    }
};

// ---- the push table ----

struct PushCase {
    // The cases are numbered by their place in the table. This name tells which one failed,
    // because PrintTo puts it into the output.
    const char* name;
    std::vector<Record> before;  // handled first, events not looked at
    Record push;
    // The complete list in order: an additional event or a swapped pair fails the case.
    Heard events;
    // (timer id, book: 'a'rmy, 't'rap, 'c'ure) held afterwards
    std::vector<std::pair<int64_t, char>> held;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PushCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

using troops::amounts;
using troops::cureFinish;
using troops::cureList;
using troops::cureQueue;
using troops::productFinish;
using troops::productList;
using troops::productQueue;
using troops::troopCentre;

Record list(std::initializer_list<Record> items) { return Record(items); }

// A row reads as follows: productQueue(9101, 2, 60, ...) is timer 9101 of queue type 2 with 60
// seconds left, expected as "ADD 2 9101" and held as (9101, 'a'). The book follows the troops and
// not the type alone, as the case of a type 2 queue without a real troop shows. Keep the held
// pairs in ascending id order, since the test sorts what it finds before comparing.
const std::vector<PushCase> kPushes = {
    {"training_list_files_by_category",
     {},
     productList(
         list({productQueue(9101, 2, 60, amounts({{80000, 100}})), productQueue(9201, 4, 90, amounts({{86000, 50}}))})),
     {"ADD 2 9101", "ADD 4 9201"},
     {{9101, 'a'}, {9201, 't'}}},
    // With several troops the last one of a troop category decides.
    {"mixed_training_goes_by_its_last_troop",
     {},
     productList(list({productQueue(9102, 4, 60, amounts({{80000, 1}, {86000, 5}, {70001, 1}}))})),
     {"ADD 4 9102"},
     {{9102, 't'}}},
    {"a_training_of_no_troop_is_skipped",
     {},
     productList(
         list({productQueue(9103, 2, 60, amounts({{70001, 1}})), productQueue(9104, 11, 60, amounts({{81000, 3}}))})),
     {"ADD 11 9104"},
     {{9104, 'a'}}},
    // The list is the whole list: a known queue changes, one it omits goes.
    {"a_later_training_list_changes_known_and_drops_omitted",
     {productList(list(
         {productQueue(9101, 2, 60, amounts({{80000, 100}})), productQueue(9201, 4, 90, amounts({{86000, 50}}))}))},
     productList(
         list({productQueue(9101, 2, 30, amounts({{80000, 100}})), productQueue(9105, 12, 40, amounts({{82000, 2}}))})),
     {"CHANGE 2 9101", "ADD 12 9105", "REMOVE 4 9201"},
     {{9101, 'a'}, {9105, 'a'}}},
    {"cure_list_adds",
     {},
     cureList(list({cureQueue(9301, 13, 600, amounts({{80001, 20}})), cureQueue(9302, 17, 60, amounts({{60001, 1}}))})),
     {"ADD 13 9301", "ADD 17 9302"},
     {{9301, 'c'}, {9302, 'c'}}},
    // A known healing changes once: no removal, no titan-repair event.
    {"a_later_cure_list_changes_known_and_drops_omitted",
     {cureList(
         list({cureQueue(9301, 13, 600, amounts({{80001, 20}})), cureQueue(9302, 17, 60, amounts({{60001, 1}}))}))},
     cureList(list({cureQueue(9301, 13, 500, amounts({{80001, 20}})), cureQueue(9303, 14, 60, amounts({{81000, 4}}))})),
     {"CHANGE 13 9301", "ADD 14 9303", "REMOVE 17 9302"},
     {{9301, 'c'}, {9303, 'c'}}},
    {"training_finished_removes_with_the_held_type",
     {productList(list({productQueue(9101, 11, 60, amounts({{81000, 100}}))}))},
     productFinish(9101),
     {"REMOVE 11 9101"},
     {}},
    {"trap_finished",
     {productList(list({productQueue(9201, 4, 60, amounts({{86000, 50}}))}))},
     productFinish(9201),
     {"REMOVE 4 9201"},
     {}},
    {"an_unknown_training_finished_still_removes_without_a_type", {}, productFinish(9999), {"REMOVE 0 9999"}, {}},
    {"healing_finished_removes_with_the_pushed_type",
     {cureList(list({cureQueue(9301, 13, 600, amounts({{80001, 20}}))}))},
     cureFinish(9301, 13),
     {"REMOVE 13 9301"},
     {}},
    {"troop_centre_replaces_counts_and_refreshes_the_bunker",
     {},
     troopCentre({{Troop_Idle, {{80000, 5}}}}),
     {"troops CHANGE", "event_bunker_state_refresh"},
     {}},
    {"another_citys_troop_centre_only_refreshes_the_bunker",
     {},
     troopCentre({{Troop_Idle, {{80000, 5}}}}, 30999),
     {"event_bunker_state_refresh"},
     {}},
};

// The parameter comes in through WithParamInterface because the fixture is already a GoogleTest
// test class. TestWithParam would bring in a second one.
class TroopPushTest : public TroopModelTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(TroopPushTest, AddsChangesOrRemovesAndAnnouncesInOrder) {
    const PushCase& c = GetParam();
    connectTo(startofplay::demoAccount());
    // The earlier pushes take the same way through the model as the tested one, so the queues they
    // leave are those a real session would hold.
    for (const Record& m : c.before) pushAndHandle(m);
    // Without this the ADD events of the earlier pushes would stand in front of the expected ones.
    heard.clear();
    pushAndHandle(c.push);
    EXPECT_EQ(heard, c.events);
    // All three books go into one list, so a queue filed in the wrong book, or in two at once,
    // shows up as a difference.
    std::vector<std::pair<int64_t, char>> held;
    barracks().trainingQueues().forEach([&](const varo::QueueEntry& e) { held.emplace_back(e.timeID(), 'a'); });
    barracks().trapQueues().forEach([&](const varo::QueueEntry& e) { held.emplace_back(e.timeID(), 't'); });
    barracks().cureQueues().forEach([&](const varo::QueueEntry& e) { held.emplace_back(e.timeID(), 'c'); });
    // The books are read one after another, which groups the ids by book. Sorting by id gives the
    // order in which the table is written.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, c.held);
    // The troops in training follow the training queues.
    for (const auto& [timeID, book] : held)
        EXPECT_EQ(barracks().producingTroop().count(timeID) == 1, book != 'c') << timeID;
    // The loop above looks only at queues still held. Comparing the sizes also catches troops left
    // behind for a queue that is gone, for example those of 9101 after its productFinish.
    EXPECT_EQ(barracks().producingTroop().size(), barracks().trainingQueues().size() + barracks().trapQueues().size());
}

INSTANTIATE_TEST_SUITE_P(EveryReplyAndPush, TroopPushTest, ::testing::ValuesIn(kPushes));

TEST_F(TroopModelTest, TheStartNoticeComesOnceWhenBothListsAreIn) {
    // Empty lists are enough here: the notice depends on both lists having arrived, not on what
    // they contain.
    connectTo(startofplay::demoAccount());
    pushAndHandle(productList(Record::array()));
    EXPECT_EQ(noticesOf("BarracksMgr"), 0u);
    pushAndHandle(cureList(Record::array()));
    EXPECT_EQ(noticesOf("BarracksMgr"), 1u);
    // Lists that arrive later, in the same session, update the queues but must not announce the
    // start a second time.
    pushAndHandle(productList(Record::array()));
    pushAndHandle(cureList(Record::array()));
    EXPECT_EQ(noticesOf("BarracksMgr"), 1u);
    // A new game start waits for both lists again.
    barracks().Refresh();
    // The lists come in the opposite order this time, so neither of them may be taken for the last
    // one. The count goes on from 1 to 2 because the fixture keeps the earlier notice.
    pushAndHandle(cureList(Record::array()));
    pushAndHandle(productList(Record::array()));
    EXPECT_EQ(noticesOf("BarracksMgr"), 2u);
}

TEST_F(TroopModelTest, CountsAreReplacedNeverMergedAndTitansAndUnknownIdsAreSkipped) {
    connectTo(startofplay::demoAccount());
    // A state the client has no name for is replaced as well.
    constexpr int64_t kUnnamedState = 9;
    // These counts exist only to be wiped: the next push names neither the injured state, nor the
    // unnamed one, nor kind 86000.
    pushAndHandle(troopCentre(
        {{Troop_Idle, {{80000, 10}, {86000, 4}}}, {Troop_Injured, {{80000, 3}}}, {kUnnamedState, {{80000, 2}}}}));
    // Kind 80000 goes from 10 to 7 and not to 17. The titan 60001 and the unknown id 12345 travel
    // in the same push and must not keep 80000 from being set.
    pushAndHandle(troopCentre({{Troop_Idle, {{80000, 7}, {60001, 1}, {12345, 9}}}}));
    const varo::TroopItem* infantry = barracks().GetTroopItem(80000);
    ASSERT_NE(infantry, nullptr);
    EXPECT_EQ(infantry->stateCount(Troop_Idle), 7);
    EXPECT_EQ(infantry->stateCount(Troop_Injured), 0);
    EXPECT_EQ(infantry->stateCount(kUnnamedState), 0);
    // The idle state is named in the second push but this kind is missing from it, so its 4 must
    // drop to 0 too. Replacing goes by kind as well as by state.
    EXPECT_EQ(barracks().GetTroopItem(86000)->stateCount(Troop_Idle), 0);
    EXPECT_EQ(barracks().GetTroopItem(60001), nullptr);
    // An unknown id leaves a line in the log.
    EXPECT_TRUE(log.contains("12345"));
}

TEST_F(TroopModelTest, TheStoreHouseUnlocksWithLevelsAndAnUpdateAnnouncesIntensifyGains) {
    connectAndLoad(startofplay::demoAccount());
    // Library 6 of the demo account.
    EXPECT_TRUE(barracks().CheckTroopLock(80000));
    EXPECT_EQ(barracks().GetTroopLevel(80000), 3);
    EXPECT_EQ(barracks().GetTroopLevel(81004), 1);  // an elite is always at its level
    // The item keeps level 5 as stored, while GetTroopLevel answers 1 for the same kind. The two
    // readings are not interchangeable for an elite.
    EXPECT_EQ(barracks().GetTroopItem(81004)->storedLevel(), 5);
    EXPECT_EQ(barracks().GetTroopLevel(89000), 2);
    EXPECT_FALSE(barracks().CheckTroopLock(80004));
    // A locked kind answers level 1, so a level alone does not tell that a kind is unlocked.
    // CheckTroopLock does, and returns true for unlocked.
    EXPECT_EQ(barracks().GetTroopLevel(80004), 1);
    EXPECT_DOUBLE_EQ(barracks().getIntensiveBuffAddValue(80000, 3001), 20);
    EXPECT_DOUBLE_EQ(barracks().getIntensiveBuffAddValue(80000, 345), 60);
    // The intensify answer of the demo account: 3001 from 20 to 35, 3003 new
    // at 10, 3000 unchanged.
    std::vector<std::string> sounds;
    plat::Record popList;
    // The heard list shows only that the announcement was made. This listener writes down its
    // content, starting from an empty array each time, so that a second announcement would replace
    // the first.
    subs += varo::mgr<varo::BarracksMgr>().addEventListener([&](const varo::BarracksMgr::TroopIntensivePopAddValue& e) {
        popList = Record::array();
        for (const auto& gain : e.popList)
            popList.push_back({{"key", gain.buffID}, {"value", gain.value}, {"mType", gain.type}});
    });
    barracks().IntensiveTroop(80000, false, 1);
    ASSERT_TRUE(handleRepliesSoFar());
    // The announcement carries gains and not totals: 35 - 20 = 15 for 3001, and 10 - 0 = 10 for
    // 3003. The unchanged 3000 is left out instead of being listed with 0.
    EXPECT_EQ(popList,
              (Record{{{"key", 3001}, {"value", 15.0}, {"mType", 0}}, {{"key", 3003}, {"value", 10.0}, {"mType", 0}}}));
    // The gains are announced before the change of the troop itself. A view that listens to both
    // gets them in this order.
    EXPECT_EQ(heard, (Heard{"event_Troop_Intensive_Pop_Add_Value", "troops CHANGE 80000"}));
    EXPECT_DOUBLE_EQ(barracks().getIntensiveBuffAddValue(80000, 3001), 35);
    EXPECT_EQ(barracks().GetTroopItem(80000)->intensiveLv(), 2);
    // A reset comes as an update with nothing gained: no announcement.
    heard.clear();
    barracks().ResetIntensiveTroop(80000);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(heard, (Heard{"troops CHANGE 80000"}));
    // The value falls from 35 to 0. A loss is no gain, which is why only the change event was
    // heard above.
    EXPECT_DOUBLE_EQ(barracks().getIntensiveBuffAddValue(80000, 3001), 0);
}

TEST_F(TroopModelTest, UnlockAndUpgradeAnswersAndRefusals) {
    connectAndLoad(startofplay::demoAccount());
    // The unlock takes effect with the answer, so the replies must be handled before the lock is
    // read again.
    barracks().ReqUnlockTroop(80004);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(barracks().CheckTroopLock(80004));
    EXPECT_EQ(heard, (Heard{"evetn_troop_level_up", "troops CHANGE 80004"}));
    // A refused dismissal shows its tip and asks the barracks to redraw.
    heard.clear();
    barracks().DismissTroop(89000, 5);
    ASSERT_TRUE(handleRepliesSoFar());
    // No change of the troops is among the events, since the refusal leaves the counts as they
    // were.
    EXPECT_EQ(heard, (Heard{"event_refresh_barracks"}));
    // A refused intensify changes nothing.
    heard.clear();
    barracks().IntensiveTroop(81000, false, 1);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(heard.empty());
}

TEST_F(TroopModelTest, RequestsCarryTheCurrentCityAndLockedKindsOrNoCitySendNothing) {
    connectAndLoad(startofplay::demoAccount());
    // Kind 80004 is locked in the demo account. Both calls end in the client with a log line
    // naming the kind, so the server receives neither a training nor a dismissal.
    barracks().ProductTroop(80004, 10, 0);  // locked
    barracks().DismissTroop(80004, 10);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_REQUEST_TROOP_PRODUCT).empty());
    EXPECT_TRUE(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP).empty());
    EXPECT_TRUE(log.contains("80004"));

    // The entry with 0 troops is deliberate: the request carries the amounts as given, and a
    // caller that wants empty entries left out has to do that itself.
    barracks().CureTroop({{80000, 12}, {80001, 0}}, varo::WholeDefine::ProductionMode::PM_Replace);
    ASSERT_TRUE(handleRepliesSoFar());
    const Record cure = lastRequest(gc::CTS_CURE_TROOP, "tutorial.CureTroopPB");
    EXPECT_EQ(cure["troop"], amounts({{80000, 12}, {80001, 0}}));
    EXPECT_EQ(cure["city"]["ObjectID"], 30001);
    EXPECT_EQ(cure["city"]["PrivateID"], 1);
    EXPECT_EQ(cure["productionMode"], 2);
    // Only the first event is compared, because the answer to a healing may be followed by changes
    // of queues and counts.
    EXPECT_EQ(heard.front(), "event_troop_cure_back");

    // A titan repair uses the same command as a healing. The first number of the pair becomes the
    // troop id with an amount of 1, the second goes into titanID, and the level is sent beside
    // them.
    barracks().CureTaiTan({60001, 4}, 9);
    ASSERT_TRUE(handleRepliesSoFar());
    const Record repair = lastRequest(gc::CTS_CURE_TROOP, "tutorial.CureTroopPB");
    EXPECT_EQ(repair["troop"], amounts({{60001, 1}}));
    EXPECT_EQ(repair["titanID"]["PrivateID"], 4);
    EXPECT_EQ(repair["titanLv"], 9);
    EXPECT_EQ(repair["productionMode"], 0);

    // With no current city nothing that names one is sent.
    leaveCity();
    // Healing requests were already sent above, so the check compares the numbers before and after
    // instead of expecting none.
    const size_t trainings = receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_REQUEST_TROOP_PRODUCT).size();
    const size_t cures = receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_CURE_TROOP).size();
    barracks().ProductTroop(80000, 10, 0);
    barracks().CureTroop({{80000, 1}}, 0);
    barracks().CureTaiTan({60001, 4}, 9);
    // Kind 80000 is unlocked, so only the missing city can hold this request back. The locked
    // 80004 would prove nothing here.
    barracks().DismissTroop(80000, 1);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_REQUEST_TROOP_PRODUCT).size(), trainings);
    EXPECT_EQ(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_CURE_TROOP).size(), cures);
    EXPECT_TRUE(receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_DISMISS_TROOP).empty());
}

// ---- queries ----

TEST_F(TroopModelTest, AfterARefreshEveryKindIsThereLockedAtLevelOneWithNoTroops) {
    // No connection is made in this test: the kinds exist after Refresh() without any answer from
    // the server.
    barracks().Refresh();
    for (int64_t id : {80000, 81004, 82009, 86000, 87501, 89405}) {
        const varo::TroopItem* item = barracks().GetTroopItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(barracks().CheckTroopLock(id));
        EXPECT_EQ(barracks().GetTroopLevel(id), 1);
        // The loop relies on Troop_Err and Troop_Bunker being the two ends of the run of states.
        for (int64_t s = Troop_Err; s <= Troop_Bunker; ++s) EXPECT_EQ(item->stateCount(s), 0);
    }
    EXPECT_EQ(barracks().GetTroopItem(12345), nullptr);
    // An unknown id gives no level at all, which keeps it apart from a locked kind with its level
    // 1.
    EXPECT_EQ(barracks().GetTroopLevel(12345), std::nullopt);
}

TEST_F(TroopModelTest, IdleCountsTotalsAndTheListByKind) {
    connectAndLoad(startofplay::demoAccount());  // 80000..80002, 81000, 82000, 89000, 86000, 86001 unlocked
    // The counts are set directly and replace those just loaded, while the unlocks of the demo
    // account stay. The sums below can therefore be worked out from these five entries.
    barracks().UpdateData({{Troop_Idle, {{80000, 100, 0}, {80002, 30, 0}, {80004, 7, 0}, {86000, 40, 0}}},
                           {Troop_Bunker, {{80000, 50, 0}}}});
    EXPECT_EQ(barracks().GetIdleTroopCount(80000), 100);
    EXPECT_EQ(barracks().GetIdleTroopCount(80004), 0);  // locked
    // An id that is no troop gives 0 and a log line.
    EXPECT_EQ(barracks().GetIdleTroopCount(12345), 0);
    EXPECT_TRUE(log.contains("12345"));
    // 100 + 30 = 130: the locked 80004, the traps and the sheltered 50 are left out.
    EXPECT_EQ(barracks().GetIdleTroopTotalCount(), 130);
    // 100 + 30 + 7 = 137: this total includes the locked kind, unlike the idle total above, but
    // still not the sheltered troops.
    EXPECT_EQ(barracks().GetTroopTotalCount(), 137);
    EXPECT_EQ(barracks().GetTroopTotalCount(varo::BarracksMgr::kTrapArmy), 40);
    EXPECT_EQ(barracks().GetIdleCateCount(), 100);    // infantry (270): 80000
    EXPECT_EQ(barracks().GetIdleCateCount(271), 30);  // 80002
    EXPECT_EQ(barracks().GetIdleCateCount(274), 40);  // traps
    // Population and not heads: 40 traps at 10 each.
    EXPECT_DOUBLE_EQ(barracks().GetTroopPopulationTotalCount(varo::BarracksMgr::kTrapArmy), 400);
    const auto rows = barracks().GetTroopCountInfo();
    // Three army kinds have idle troops. The locked 80004 gets a row too, the trap 86000 does not,
    // and the higher id comes first.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].troopID, 80004);
    EXPECT_EQ(rows[2].troopID, 80000);
    EXPECT_EQ(barracks().GetTroopCountInfo(varo::BarracksMgr::kArmy, std::vector<int64_t>{80002}).size(), 1u);
    // Unlocked kinds go ahead of locked ones. Within each group this input keeps the order in
    // which it was given.
    EXPECT_EQ(barracks().sortTroopIdByUnlock({80004, 80000, 80003, 80001}),
              (std::vector<int64_t>{80000, 80001, 80004, 80003}));
    // Idle and sheltered troops of upkeep 1 of every kind with a level,
    // locked ones too (80004); no army out, no reduction.
    EXPECT_EQ(barracks().GetTroopUpKeep(), 100 + 50 + 30 + 7);
}

TEST_F(TroopModelTest, TheMarchLedgerReplacesNumbersAndDoesNothingWhileClosed) {
    barracks().addTroopToMarch(80000, 5);  // no ledger open
    EXPECT_FALSE(barracks().marchLedgerOpen());
    EXPECT_EQ(barracks().getMarchTroopNumByTroopID(80000), 0);
    EXPECT_DOUBLE_EQ(barracks().getMarchReaminPopulationNum(), 0);
    // Setting the maximum is what opens the ledger. Before it, amounts are dropped without a trace
    // and each query answers 0.
    barracks().setMaxMarchPopNum(1000);
    barracks().addTroopToMarch(80000, 20);  // population 10 each
    EXPECT_DOUBLE_EQ(barracks().getMarchReaminPopulationNum(), 800);
    // The second call sets the number to 30 and does not add to the 20: 1000 - 30 * 10 = 700,
    // where adding would have left 500.
    barracks().addTroopToMarch(80000, 30);
    EXPECT_DOUBLE_EQ(barracks().getMarchReaminPopulationNum(), 700);
    EXPECT_EQ(barracks().getMarchTroopNumByTroopID(80000), 30);
    EXPECT_EQ(barracks().getMarchTroopNumByTroopID(80001), 0);
    barracks().setMarchDataNil();
    EXPECT_FALSE(barracks().marchLedgerOpen());
}

// ---- a training end to end ----

TEST_F(TroopModelTest, TrainingEndToEnd) {
    connectAndLoad(startofplay::demoAccount());
    barracks().Init();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
    // The remaining answers are handled before the first count is read, so that none of them slips
    // into the events compared later.
    ASSERT_TRUE(handleRepliesSoFar());
    const int64_t before = barracks().GetIdleTroopCount(80000);
    EXPECT_EQ(before, 1200);
    EXPECT_TRUE(barracks().trainingQueues().contains(7001));
    EXPECT_TRUE(barracks().trapQueues().contains(9201));
    EXPECT_TRUE(barracks().cureQueues().contains(9301));
    heard.clear();

    barracks().ProductTroop(80000, 100, varo::WholeDefine::ProductionMode::PM_Resources);
    ASSERT_TRUE(stepUntil([&] { return barracks().trainingQueues().contains(9101); }));
    const Record sent = lastRequest(gc::CTS_REQUEST_TROOP_PRODUCT, "tutorial.TroopProductPB");
    EXPECT_EQ(sent["troop"], amounts({{80000, 100}}));
    EXPECT_EQ(sent["productionMode"], 0);
    // The answer comes first, then the whole training list. That is why the two queues already
    // known report a change before the new one is added.
    EXPECT_EQ(heard, (Heard{"troops TRAINING_ANSWERED", "CHANGE 2 7001", "CHANGE 4 9201", "ADD 2 9101"}));
    // This is the record the queue itself holds, so the checks after each clock step see the
    // countdown move without looking it up again.
    const auto record = barracks().trainingQueues().find(9101)->timeInfo;
    EXPECT_EQ(record->remaining, 60);
    EXPECT_EQ(barracks().producingTroop().at(9101), (varo::TroopAmounts{{80000, 100}}));
    // The new 100 and the 200 of the training already running, at a population of 10 each. The
    // traps in 9201 belong to the other army.
    EXPECT_DOUBLE_EQ(barracks().getProductingPopNumByCate(varo::BarracksMgr::kArmy), (100 + 200) * 10.0);

    clock.advance(30);
    // The range allows the countdown to be up to two seconds ahead of the exact 30.
    EXPECT_LE(record->remaining, 30);
    EXPECT_GE(record->remaining, 28);
    clock.advance(40);
    // 70 seconds have passed on a timer of 60: the remaining time stops at 0 and does not go
    // negative.
    EXPECT_EQ(record->remaining, 0);
    // The counts do not move until the server says so.
    EXPECT_EQ(barracks().GetIdleTroopCount(80000), before);

    // The server ends the training and sends the new counts.
    heard.clear();
    pushAndHandle(productFinish(9101));
    // The push carries the new total of 1300 and not the 100 trained, because counts are replaced.
    pushAndHandle(troopCentre({{Troop_Idle, {{80000, 1300}}}}));
    EXPECT_EQ(heard, (Heard{"REMOVE 2 9101", "troops CHANGE", "event_bunker_state_refresh"}));
    EXPECT_FALSE(barracks().trainingQueues().contains(9101));
    EXPECT_EQ(barracks().producingTroop().count(9101), 0u);
    EXPECT_EQ(barracks().GetIdleTroopCount(80000), before + 100);
}

TEST_F(TroopModelTest, ACancelledTrainingLeavesItsQueueAndTheTroopsInTraining) {
    connectAndLoad(startofplay::demoAccount());
    barracks().Init();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
    heard.clear();
    // The cancel goes through the timer manager and not the barracks. The barracks must still drop
    // both the queue and its troops once the server answers.
    varo::mgr<varo::TimeQueueMgr>().CancelTimeQueue(7001);
    ASSERT_TRUE(stepUntil([&] { return !barracks().trainingQueues().contains(7001); }));
    EXPECT_EQ(heard, (Heard{"REMOVE 2 7001", "event_bunker_state_refresh"}));
    EXPECT_EQ(barracks().producingTroop().count(7001), 0u);
}

}  // namespace

namespace {

TEST_F(TroopModelTest, ASpeedUpOfATrainingChangesItsRecordInPlace) {
    connectAndLoad(startofplay::demoAccount());
    barracks().Init();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
    // Taken before the speed-up on purpose: if the model put a new record in its place, this one
    // would keep its old time and the checks below would fail.
    const auto record = barracks().trainingQueues().find(7001)->timeInfo;
    heard.clear();
    // The demo account's answer: 1200 s left of 3600.
    varo::mgr<varo::TimeQueueMgr>().SpeedUp(7001, 201001);
    // The queue stays in its book through a speed-up, so waiting for the id would end at once. The
    // first event marks the answer.
    ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, (Heard{"CHANGE 2 7001"}));
    EXPECT_EQ(record->remaining, 1200);
    // The full length stays at 3600 while 1200 remain, so 2400 count as elapsed.
    EXPECT_EQ(record->interval, 3600);
}

TEST_F(TroopModelTest, AHealingAgainstTheDemoAccount) {
    connectAndLoad(startofplay::demoAccount());
    barracks().Init();
    ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(barracks().GetTroopItem(80000)->stateCount(Troop_Injured), 120);
    heard.clear();
    barracks().CureTroop({{80000, 120}}, varo::WholeDefine::ProductionMode::PM_Resources);
    ASSERT_TRUE(handleRepliesSoFar());
    // The known healing 9301 reports a change although only 9302 is new, since the answer brings
    // the whole list. The counts follow after the queues.
    EXPECT_EQ(heard, (Heard{"event_troop_cure_back", "CHANGE 13 9301", "ADD 13 9302", "troops CHANGE",
                            "event_bunker_state_refresh"}));
    const varo::QueueEntry* healing = barracks().cureQueues().find(9302);
    ASSERT_NE(healing, nullptr);
    EXPECT_EQ(healing->units, (varo::TroopAmounts{{80000, 120}}));
    // The 120 leave the injured state and appear under the healing state. Checking both shows that
    // none is lost or counted twice.
    EXPECT_EQ(barracks().GetTroopItem(80000)->stateCount(Troop_Injured), 0);
    EXPECT_EQ(barracks().GetTroopItem(80000)->stateCount(Troop_Cure), 120);
}

// A new game start keeps the listeners of long-lived views: what listens to
// the troops before a reconnect still hears after it.
TEST_F(TroopModelTest, ARefreshClearsTheTroopsAndKeepsTheListeners) {
    connectAndLoad(startofplay::demoAccount());
    pushAndHandle(troopCentre({{Troop_Idle, {{80000, 10}}}}));
    barracks().Refresh();
    EXPECT_FALSE(barracks().CheckTroopLock(80000));
    // The item is still there after the refresh and only its counts are 0.
    EXPECT_EQ(barracks().GetTroopItem(80000)->stateCount(Troop_Idle), 0);
    EXPECT_TRUE(barracks().trainingQueues().empty());
    heard.clear();
    pushAndHandle(troopCentre({{Troop_Idle, {{80000, 12}}}}));
    pushAndHandle(productList(list({productQueue(9101, 2, 60, amounts({{80000, 1}}))})));
    // The fixture's listeners were added before the refresh. Hearing both kinds of event shows
    // that neither the troop nor the queue listeners were dropped.
    EXPECT_EQ(heard, (Heard{"troops CHANGE", "event_bunker_state_refresh", "ADD 2 9101"}));
}

}  // namespace

namespace {

// The city records hand the troops of the current city to the model, and
// only those.
TEST_F(TroopModelTest, TheCurrentCitysRecordSetsTheCounts) {
    auto& cities = varo::mgr<varo::CityMgr>();
    // The second city has to be known to the city manager, so that its update below is passed over
    // for not being the current city and not for being unknown.
    cities.AddCityItemByCityID({30002, 1});
    varo::CityCmd::CityData data;
    data.troopData = {{Troop_Idle, {{80000, 40, 0}}}, {Troop_Injured, {{80001, 6, 0}}}};
    cities.UpdateData({30001, 1}, data);
    EXPECT_EQ(barracks().GetTroopItem(80000)->stateCount(Troop_Idle), 40);
    EXPECT_EQ(barracks().GetTroopItem(80001)->stateCount(Troop_Injured), 6);
    // A different idle number, so that a wrongly applied update would show as 3 instead of 40.
    data.troopData = {{Troop_Idle, {{80000, 3, 0}}}};
    cities.UpdateData({30002, 1}, data);
    EXPECT_EQ(barracks().GetTroopItem(80000)->stateCount(Troop_Idle), 40);
    // Two updates but one event: the record of the other city must not even announce a change.
    EXPECT_EQ(heard, (Heard{"troops CHANGE"}));
}

}  // namespace
