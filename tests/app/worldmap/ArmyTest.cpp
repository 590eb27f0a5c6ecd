// The army model over loopback pushes: the reinforcement and trade guards on
// the device clock, the pushes that add and remove armies, the speed-up and
// recall replies, and which battle records are handed to the replay.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/util/I18n.h"
#include "app/worldmap/MapFixture.h"

namespace maptest {
namespace {

using plat::Record;
using varo::mgr;
namespace bq = varo::BattleQueue_Cate;
namespace gc = varo::globalcmd;

// Builds the four-key envelope that push() takes. The record comes in by value and is moved on, so
// a braced literal at the call goes in without a second copy.
Record armyPush(const char* action, const char* type, Record record) {
    return {{"cmd", "CMD_ARMY_MODULE"}, {"action", action}, {"pbtype", type}, {"record", std::move(record)}};
}

class ArmyTest : public MapFixture {
protected:
    // The base fixture is complete before this body runs, so the connection opens on a ready
    // fixture and no test has to open its own.
    ArmyTest() { connect(); }
    static varo::ArmyMgr& armies() { return mgr<varo::ArmyMgr>(); }
    // The count runs from the start of the test, so the expected numbers climb (1, 2, 3, 4)
    // instead of starting again after each step. Call flush() first, or a command still on its way
    // is missed.
    size_t sent(int action) const { return receivedFor(gc::CMD_ARMY_MODULE, action).size(); }
    // Every command sent so far has reached the server.
    void flush() { ASSERT_TRUE(handleRepliesSoFar()); }
    // Pushes one server message and waits until it is handled, so that its effects can be checked
    // on the next line.
    void answer(const char* action, const char* type, Record record) {
        push(armyPush(action, type, std::move(record)));
        flush();
    }
    std::vector<std::string> tipTexts() const {
        std::vector<std::string> out;
        for (const auto& t : tips.tips) out.push_back(t.content);
        return out;
    }
};

// The guard belongs to reinforcements alone. It closes when one is sent, and either a failed march
// reply or the passing of the interval opens it.
TEST_F(ArmyTest, TwoReinforcementsWithinTheIntervalSendOneAndAFailedMarchOpensTheGuard) {
    varo::ArmyCmd::March help;
    help.troop = {{80000, 5}};
    help.targetPos = varo::MapPoint{kKingdom, 3, 3};
    help.cate = bq::BattleQueue_Help;
    help.playerID = 6000;
    varo::ArmyCmd::March attack;
    attack.troop = {{80000, 5}};
    attack.cate = bq::BattleQueue_Battle;
    armies().ReqToBattle(help);
    // This call falls inside the interval: nothing goes out, and the player gets the single tip
    // checked below.
    armies().ReqToBattle(help);
    flush();
    EXPECT_EQ(sent(gc::CTS_REQUEST_ARMY_EXPEDITION), 1u);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{varo::i18nText("tip_interval_time_tip")});
    // Attacks have no guard.
    armies().ReqToBattle(attack);
    flush();
    EXPECT_EQ(sent(gc::CTS_REQUEST_ARMY_EXPEDITION), 2u);
    // A failed march of any kind opens the guard at once.
    answer("STC_REQUEST_ARMY_EXPEDITION_BACK", "tutorial.ArmyPB", {{"err", 7}});
    // The test has not advanced the clock yet, so it is the failed reply and not elapsed time that
    // lets this one through.
    armies().ReqToBattle(help);
    flush();
    EXPECT_EQ(sent(gc::CTS_REQUEST_ARMY_EXPEDITION), 3u);
    // The interval runs on the device clock.
    clock.advance(varo::WholeDefine::HelpIntervalTime + 1);
    // The clock stands one past the interval, so the result does not hang on whether the limit
    // itself still counts as inside.
    armies().ReqToBattle(help);
    flush();
    EXPECT_EQ(sent(gc::CTS_REQUEST_ARMY_EXPEDITION), 4u);
}

// Unlike the march guard, this one stays closed after an error reply; only the clock opens it
// here.
TEST_F(ArmyTest, TwoTradesWithinTheIntervalSendOneAndAFailedTradeKeepsTheGuard) {
    // Five goods are listed but only 358 has an amount; the rows of zero are handed over with it.
    const varo::KeyValueList goods = {{359, 0}, {358, 10}, {360, 0}, {357, 0}, {341, 0}};
    armies().ReqBusiness({kKingdom, 4, 4}, 6000, goods, bq::BattleQueue_Business);
    answer("STC_REQUSET_ARMY_BUSINESS_BACK", "tutorial.ArmyPB", {{"err", 7}});
    // Sent after the error reply was handled, so a guard that opened on failure would show up as a
    // second command.
    armies().ReqBusiness({kKingdom, 4, 4}, 6000, goods, bq::BattleQueue_Business);
    flush();
    EXPECT_EQ(sent(gc::CTS_REQUSET_ARMY_BUSINESS), 1u);
    // Only the last tip is compared, so the check holds whether or not the failed reply showed a
    // tip of its own.
    EXPECT_EQ(tipTexts().back(), varo::i18nText("tip_Business_time_tip"));
    clock.advance(varo::WholeDefine::BusinessIntervalTime + 1);
    armies().ReqBusiness({kKingdom, 4, 4}, 6000, goods, bq::BattleQueue_Business);
    flush();
    EXPECT_EQ(sent(gc::CTS_REQUSET_ARMY_BUSINESS), 2u);
}

TEST_F(ArmyTest, ArmiesComeWithTheListAndPushesAndLeaveOnlyWhenBackHome) {
    // Troops come in groups by state, and a kind may stand twice in one group, as 80000 does here
    // with 7 and 3.
    const Record army = {
        {"armyID", 3},
        {"troopData",
         {{{"state", 1}, {"troopData", {{{"troopID", 80000}, {"count", 7}}, {{"troopID", 80000}, {"count", 3}}}}},
          {{"state", 2}, {"troopData", {{{"troopID", 80000}, {"count", 2}}}}},
          {{"state", 5}, {"troopData", {{{"troopID", 81000}, {"count", 100}}}}}}},
        {"titanID", {{"ObjectID", 0}, {"PrivateID", 0}}},
        {"titanLv", 4}};
    answer("STC_REQUEST_ARMYLIST_BACK", "tutorial.ArmyInfoListPB", {{"armyList", {army, {{"armyID", 4}}}}});
    // This second list names army 5 alone. Lists are merged by army id, so 3 and 4 stay and three
    // armies are held.
    answer("STC_REQUEST_ARMYLIST_BACK", "tutorial.ArmyInfoListPB", {{"armyList", {{{"armyID", 5}}}}});
    EXPECT_EQ(armies().GetArmyList().size(), 3u) << "a list without an army keeps it";
    const varo::ArmyData* three = armies().GetArmyData(3);
    ASSERT_NE(three, nullptr);
    // The total takes in every state: 7 + 3 + 2 + 100 = 112.
    EXPECT_EQ(three->GetArmyTroopCount(), 112);
    // State 1 goes into the first map and state 2 into the second, with rows of one kind added up:
    // 7 + 3 = 10 sound, 2 wounded.
    const auto [sound, wounded] = three->GetTroopList();
    EXPECT_EQ(sound.at(80000), 10);
    EXPECT_EQ(wounded.at(80000), 2);
    EXPECT_EQ(sound.count(81000), 0u) << "other states are left out";
    EXPECT_FALSE(three->getTaiTanID()) << "a titan of zeros is none";
    EXPECT_EQ(three->getTaiTanLevel(), 4);
    // Drops the events of the two list replies, so the next check sees only what the added army
    // raised.
    heard.clear();
    answer("STC_ADD_ARMY", "tutorial.ArmyInfoPB", {{"armyID", 6}});
    EXPECT_EQ(heard, std::vector<std::string>{"event_army_data_refresh"});
    answer("STC_BACK_CITY_ARMY", "tutorial.ArmyInfoPB", {{"armyID", 3}});
    // The army is looked up again by id; the pointer taken above is not used once the army has
    // left.
    EXPECT_EQ(armies().GetArmyData(3), nullptr);
    EXPECT_EQ(armies().GetArmyTroopCount(3), 0);
    EXPECT_EQ(armies().GetArmyList().count(6), 1u);
}

TEST_F(ArmyTest, SpeedUpAndRecallRepliesTellTheMapAndAnEmptyRecallSaysNothing) {
    heard.clear();
    answer("STC_SPEED_UP_BATTLEQUEUE_BACK", "tutorial.SpeedUpBattleQueuePB",
           {{"queueID", 77}, {"armyData", {{"queueID", 77}, {"timeInfo", {{"timeID", 77}, {"remaining", 30}}}}}});
    EXPECT_EQ(heard, std::vector<std::string>{"event_march_speedup"});
    EXPECT_EQ(feedback.sounds, std::vector<std::string>{std::string(varo::WholeDefine::Sound::EQUIP_GEMS)});
    answer("STC_SPEED_UP_BATTLEQUEUE_BACK", "tutorial.SpeedUpBattleQueuePB", {{"err", 7}});
    // The count covers both replies, the good one and the one with an error.
    EXPECT_EQ(feedback.waitingStopped, 2) << "the indicator stops either way";
    heard.clear();
    // A queue id of 0 means no march was recalled, so the map hears nothing; the same reply with
    // queue 9 raises the event.
    answer("STC_BACK_BATTLEQUEUE_BACK", "tutorial.BackCityArmyPB", {{"armyID", 3}, {"queueID", 0}});
    EXPECT_TRUE(heard.empty());
    answer("STC_BACK_BATTLEQUEUE_BACK", "tutorial.BackCityArmyPB", {{"armyID", 3}, {"queueID", 9}});
    EXPECT_EQ(heard, std::vector<std::string>{"event_callback_army"});
}

// In these rows armyCate 1 is the defender. The search covers every record of the list, as the
// last case has its defender only in the second one.
TEST_F(ArmyTest, OnlyARecordWithADefenderRowIsHandedToTheReplay) {
    struct Case {
        const char* what;
        Record records;
        bool replayed;
    } cases[] = {
        // in this order: a replay once handed over stays pending
        {"attackers only", {{{"armyDataList", {{{"armyCate", 0}}, {{"armyCate", 0}}}}}}, false},
        {"no rows", Record::array(), false},
        {"a defender in the second record",
         {{{"armyDataList", {{{"armyCate", 0}}}}}, {{"armyDataList", {{{"armyCate", 1}}}}}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer("STC_SEND_RECORD", "tutorial.BattleRecordListPB", {{"BattleRecordList", c.records}, {"atkPlayerID", 1}});
        ASSERT_TRUE(armies().GetCurBattleRecord()) << "every record is kept";
        // The cases share one FightMgr, so a case expecting false has to come before the one that
        // hands a battle over.
        EXPECT_EQ(mgr<varo::FightMgr>().hasBattle(), c.replayed);
    }
}

}  // namespace
}  // namespace maptest
