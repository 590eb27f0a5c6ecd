/*
 * Loads the demo city and its troops, then lets a test change resource counts or end the healings,
 * and builds troop messages for a test to push. loadDemo comes first, since setStock needs a
 * current city to write to.
 */
#include "app/hospital/HospitalFixture.h"

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/net/CommandMessage.h"

namespace hospitaltest {

using plat::Record;

void HospitalFixture::loadDemo(const Record& scenario) {
    loadDemoCity(scenario);
    // A fatal assertion leaves only the function it stands in, so a failure inside the city's
    // loading has to be looked for here.
    if (HasFatalFailure()) return;
    auto& barracks = varo::mgr<varo::BarracksMgr>();
    barracks.Init();
    // The count must be exactly 1: two notices within one step would leave this wait unmet.
    ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
}

void HospitalFixture::setStock(const std::vector<std::pair<int64_t, double>>& stock) {
    // The resources are the current city's.
    varo::CityItem* city = varo::mgr<varo::CityMgr>().GetCurrentCityItem();
    ASSERT_NE(city, nullptr);
    for (const auto& [id, amount] : stock) city->setResource(id, amount);
}

void HospitalFixture::endHealings() {
    pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                 {"action", "STC_REQUEST_CURE_TROOP_LIST_BACK"},
                 {"pbtype", "tutorial.CureTroopListPB"},
                 {"record", {{"cureTroopList", Record::array()}}}});
}

// Only builds the message; sending it is up to the caller. For example, {{1, {{101, 5}}}} gives
// one group with state 1 whose troopData holds troopID 101 with count 5. No groups give an empty
// array, not a null.
Record troopCentre(const std::vector<std::pair<int64_t, std::vector<std::pair<int64_t, int64_t>>>>& groups) {
    Record data = Record::array();
    for (const auto& [state, troops] : groups) {
        Record list = Record::array();
        for (const auto& [id, count] : troops) list.push_back({{"troopID", id}, {"count", count}});
        data.push_back({{"state", state}, {"troopData", list}});
    }
    return {{"cmd", "CMD_TROOP_MODULE"},
            {"action", "STC_UPDATE_TROOP_CENTER"},
            {"pbtype", "tutorial.CityDataPB"},
            {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"troopData", data}}}};
}

}  // namespace hospitaltest
