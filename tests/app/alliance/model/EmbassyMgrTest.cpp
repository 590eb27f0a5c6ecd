// The embassy model over the demo city and its test server: the demo
// embassy holds the president's arrived reinforcement (2000 of troop 80003
// at level 3, 300 of 81000) and member 5005's on the way (500 of 80001).
// A reply replaces its city's record whole; only arrived troops cost
// upkeep; another city's record leaves the current one alone; a troop push
// of the current city asks again; a disband sends the player and leaves the
// record; a reply that does not decode changes nothing.
#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/support/ScreenFixture.h"
#include "platform/core/Log.h"

namespace alliance {
namespace {

using plat::Record;
using varo::EmbassyMgr;
using varo::ObjectIdPair;
namespace gc = varo::globalcmd;

// The current city of the demo account. The tests compare other cities with it by both parts of
// the id.
const ObjectIdPair kCity{30001, 1};

// Builds the server's embassy answer for one city. The entries stand for the whole list, so an
// empty array says that no reinforcement is left.
Record embassyReply(ObjectIdPair city, Record entries) {
    return {{"cmd", "CMD_CITY_MODULE"},
            {"action", "STC_REQUEST_EMBASSY_LIST_BACK"},
            {"pbtype", "tutorial.CityDataPB"},
            {"record",
             {{"cityID", {{"ObjectID", city.ObjectID}, {"PrivateID", city.PrivateID}}},
              {"embassyData", {{"embassyDetailList", std::move(entries)}}}}}};
}

// Builds one player's reinforcement with a single kind of troop, which keeps the expected upkeep
// easy to work out.
Record entry(int64_t playerID, bool arrived, int64_t troopID, int64_t count, int64_t lv) {
    return {{"playerID", playerID},
            {"isArrived", arrived},
            {"troopDataList", Record::array({{{"troopID", troopID}, {"count", count}, {"lv", lv}}})}};
}

// Loads the demo city for each test and records the embassy's change events as text, so that a
// test can check which city changed and how often.
class EmbassyMgrTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        // Each event becomes one string such as "CHANGE 30001_1": the type, then both parts of the
        // city id.
        subs += embassy().addModuleEventListener([this](const EmbassyMgr::EmbassyChanged& e) {
            changed.push_back(e.type + " " + std::to_string(e.cityid.ObjectID) + "_" +
                              std::to_string(e.cityid.PrivateID));
        });
    }
    // The listener writes into this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { subs.clear(); }
    static EmbassyMgr& embassy() { return varo::mgr<EmbassyMgr>(); }
    size_t listRequests() const { return receivedFor(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_EMBASSY_LIST).size(); }
    void loadDemoEmbassy() {
        const size_t before = changed.size();
        embassy().RequestEmbassyList();
        // Waits for an event newer than the call as well as for the record, because `changed` may
        // already hold entries from before.
        ASSERT_TRUE(stepUntil([&] { return changed.size() > before && embassy().GetCurrentEmbassyData(); }));
    }
    std::vector<std::string> changed;
    plat::Subscriptions subs;
};

TEST_F(EmbassyMgrTest, TheDemoEmbassyIsStoredAndOnlyArrivedTroopsCostUpkeep) {
    // Empties the store, so the checks for a missing record do not depend on what loading the city
    // brought in.
    embassy().Refresh();
    EXPECT_EQ(embassy().GetCurrentEmbassyData(), nullptr);
    EXPECT_EQ(embassy().GetReinforceTroopUpKeep(), 0) << "no record, no upkeep";
    // Taken while the embassy is empty, as the own troops' share to compare with at the end.
    const int64_t ownUpkeep = varo::mgr<varo::BarracksMgr>().GetTroopUpKeep();

    loadDemoEmbassy();
    EXPECT_EQ(changed.back(), "CHANGE 30001_1");
    const auto& record = *embassy().GetCurrentEmbassyData();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].playerID, 5002);
    EXPECT_TRUE(record[0].isArrived);
    EXPECT_FALSE(record[1].isArrived);
    // Room at each troop's first level: 2000 x 10 + 300 x 12, and 500 x 10.
    EXPECT_EQ(varo::embassyPopulation(record[0]), 23600);
    // The room is worked out for troops on the way too; being under way only spares them the
    // upkeep.
    EXPECT_EQ(varo::embassyPopulation(record[1]), 5000);
    // Upkeep at each troop's own level, arrived only: 2000 x 1 + 300 x 2.
    EXPECT_EQ(embassy().GetReinforceTroopUpKeep(), 2600);
    EXPECT_GT(varo::mgr<varo::BarracksMgr>().GetTroopUpKeep(), ownUpkeep) << "the troop upkeep counts them";
}

TEST_F(EmbassyMgrTest, AReplyReplacesItsCitysRecordAndLeavesTheOthers) {
    loadDemoEmbassy();
    // Shares the ObjectID with the current city and differs only in the PrivateID, so a store that
    // used the first part alone would overwrite the wrong record.
    const ObjectIdPair other{30001, 2};
    pushAndWait(embassyReply(other, Record::array({entry(5006, true, 80001, 100, 1)})));
    EXPECT_EQ(changed.back(), "CHANGE 30001_2");
    ASSERT_TRUE(embassy().GetEmbassyData(other));
    EXPECT_EQ(embassy().GetEmbassyData(other)->size(), 1u);
    EXPECT_EQ(embassy().GetCurrentEmbassyData()->size(), 2u);
    EXPECT_EQ(embassy().GetReinforceTroopUpKeep(), 2600) << "another city's troops cost the current one nothing";

    // The server's whole list: every reinforcement gone.
    pushAndWait(embassyReply(kCity, Record::array()));
    // An empty answer is stored as an empty record. Null is kept for a city without a record, so
    // the two cases must be told apart.
    ASSERT_TRUE(embassy().GetCurrentEmbassyData());
    EXPECT_TRUE(embassy().GetCurrentEmbassyData()->empty());
    EXPECT_EQ(embassy().GetReinforceTroopUpKeep(), 0);
    EXPECT_EQ(embassy().GetEmbassyData(other)->size(), 1u);
}

// Sends a disband for player 5002 and checks that neither the stored record nor the number of
// change events moves with the answer.
TEST_F(EmbassyMgrTest, ADisbandSendsThePlayerAndLeavesTheRecordUntilTheNextList) {
    loadDemoEmbassy();
    const size_t events = changed.size();
    embassy().DisbandEmbassyArmy(5002);
    ASSERT_TRUE(
        stepUntil([&] { return !receivedFor(gc::CMD_CITY_MODULE, gc::CTS_DISBAND_EMBASSY_ARMY_LIST).empty(); }));
    // The request reaching the server is not enough. Its answer must be handled too, or the
    // unchanged record below would prove nothing.
    ASSERT_TRUE(handleRepliesSoFar());
    const auto bodies =
        sentBodies(gc::CMD_CITY_MODULE, gc::CTS_DISBAND_EMBASSY_ARMY_LIST, "tutorial.EmbassyDetailInfoPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("playerID", int64_t(0)), 5002);
    EXPECT_EQ(changed.size(), events) << "the disband answer is only logged";
    EXPECT_EQ(embassy().GetCurrentEmbassyData()->size(), 2u);
}

// Pushes troop data first for the current city, then for another one, and counts the embassy list
// requests that follow.
TEST_F(EmbassyMgrTest, ATroopPushOfTheCurrentCityAsksForTheEmbassyAgain) {
    // Loading the city may still have answers under way, so they are handled before the baseline
    // is taken.
    ASSERT_TRUE(handleRepliesSoFar());
    const size_t before = listRequests();
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_UPDATE_TROOP_CENTER"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"troopData", Record::array()}}}});
    EXPECT_TRUE(stepUntil([&] { return listRequests() == before + 1; }));
    // Only the PrivateID differs from the push before, so this one must not lead to another
    // request.
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_UPDATE_TROOP_CENTER"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 9}}}, {"troopData", Record::array()}}}});
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(listRequests(), before + 1) << "another city's troops leave the embassy alone";
}

TEST_F(EmbassyMgrTest, AReplyThatDoesNotDecodeChangesNothingAndAGameStartEmptiesTheStore) {
    loadDemoEmbassy();
    const size_t events = changed.size();
    // Has to exist before the push, as it is meant to catch the message logged while the reply is
    // handled.
    plat::LogCapture log;
    // A reply with no body at all.
    pushAndWait({{"cmd", "CMD_CITY_MODULE"}, {"action", "STC_REQUEST_EMBASSY_LIST_BACK"}});
    EXPECT_EQ(changed.size(), events);
    EXPECT_EQ(embassy().GetCurrentEmbassyData()->size(), 2u);
    EXPECT_TRUE(log.contains("does not decode"));

    // Empties the store without announcing a change, which the exact event count below depends on.
    embassy().Refresh();
    EXPECT_EQ(embassy().GetCurrentEmbassyData(), nullptr);
    EXPECT_EQ(embassy().GetReinforceTroopUpKeep(), 0);
    pushAndWait(embassyReply(kCity, Record::array({entry(5002, true, 80001, 10, 1)})));
    // One event more than before: neither the failed reply nor the emptying of the store added
    // one, and the listener set up at the start still hears the new reply.
    EXPECT_EQ(changed.size(), events + 1) << "a game start keeps the listeners";
    // Ten arrived troops of 80001 at level 1 cost 1 each, and nothing of the earlier 2600 remains.
    EXPECT_EQ(embassy().GetReinforceTroopUpKeep(), 10);
}

}  // namespace
}  // namespace alliance
