// The road into the main scene that every journey takes, over loopback: the
// start of play's six first requests go out once each, and what the server
// hears while a journey waits is the client's own traffic.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/DataLoadMgr.h"
#include "app/support/MainSceneJourney.h"

namespace {

namespace gc = varo::globalcmd;

class StartOfPlayJourney : public testutil::MainSceneJourney {};

TEST_F(StartOfPlayJourney, TheSixFirstRequestsGoOnceAndTheWaitsAskForNoGuideList) {
    enterMainScene();
    EXPECT_FALSE(varo::mgr<varo::DataLoadMgr>().requestsPending());
    // One a request: the buffs, the task lists, the armies, the map, the
    // guides and the campaign. The journey's waits for the replies so far
    // (seconds of them in the main scene's settle) are none of these.
    const std::vector<std::pair<int, int>> firstRequests = {
        {gc::CMD_BUFF_MODULE, gc::CTS_REQUEST_BUFF_PROPERTY_LIST}, {gc::CMD_GAME_TASK, gc::CTS_TASK_GET_TASK_LIST},
        {gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMYLIST},           {gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA},
        {gc::CMD_GAME_GUILD, gc::CTS_GUILD_UPDATE_STEP},           {gc::CMD_GAME_ZONEBATTLE, gc::CTS_REQUEST_ZONEDATA},
    };
    for (const auto& [cmd, action] : firstRequests)
        EXPECT_EQ(receivedFor(cmd, action).size(), 1u) << fmt::format("cmd={:x} action={:x}", cmd, action);
}

}  // namespace
