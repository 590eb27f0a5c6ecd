// An upgrade of the demo account's farm from the button to the level, over
// the whole session against the local test server on the manual clock: the
// request, the push that starts the queue, the countdown, the push that ends
// it; and the same again after the connection drops and the session comes
// back, heard by the same listeners.
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/models/city/CityMgr.h"
#include "app/session/SessionFixture.h"

namespace session {
namespace {

namespace cmd = varo::globalcmd;
using plat::Record;

// The push that ends the farm's upgrade at level 6.
Record finishPush() {
    return {
        {"cmd", "CMD_CITY_MODULE"},
        {"action", "STC_UPDATE_BUILDING_DATA"},
        {"pbtype", "tutorial.CityDataPB"},
        {"record",
         {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
          {"BuildingList", Record::array({{{"operation", "CHANGE"},
                                           {"buildingID", {{"ObjectID", 21000}, {"PrivateID", 1}}},
                                           {"mapBlock", {{"lv", 6}, {"posInfo", {{"x", 2001}}}}},
                                           {"timeInfo", {{"timeID", 8210}, {"remaining", 0}, {"queueCate", 1}}}}})}}}};
}

class CityUpgrade : public SessionFixture {
protected:
    varo::CityMgr& city() { return varo::mgr<varo::CityMgr>(); }
    const varo::BuildingItem* farm() {
        const varo::CityItem* c = city().GetCurrentCityItem();
        return c ? c->GetBuilding({21000, 1}) : nullptr;
    }

    // The upgrade from the request to level 6; `round` counts the upgrades
    // the server has heard.
    void upgradeTheFarm(size_t round) {
        ASSERT_NE(farm(), nullptr);
        ASSERT_EQ(farm()->level(), 5);
        cityEvents.clear();
        city().UpgradeBuilding(21000, 1, varo::WholeDefine::ProductionMode::PM_Resources);
        ASSERT_TRUE(stepUntil([&] { return !cityEvents.empty(); }));
        EXPECT_EQ(receivedFor(cmd::CMD_CITY_MODULE, cmd::CTS_UPGRADE_BUILDING).size(), round);
        EXPECT_EQ(cityEvents, std::vector<std::string>{"CHANGE 21000 1"});
        ASSERT_TRUE(farm()->busy());
        const auto queue = city().buildingQueues().find(8210);
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->level, 5);
        EXPECT_EQ(queue->timeInfo->remaining, 300);

        // The countdown counts whole seconds of the device clock, which the
        // session's frames have moved on by a fraction.
        clock.advance(120);
        EXPECT_NEAR(queue->timeInfo->remaining, 180, 1);
        EXPECT_EQ(farm()->sharedTimeInfo(), queue->timeInfo) << "the building and the lists share the record";
        clock.advance(181);
        EXPECT_EQ(farm()->timeInfo().remaining, 0);
        EXPECT_EQ(farm()->level(), 5) << "the level comes with the server's push";

        server->pushToAll(finishPush());
        ASSERT_TRUE(stepUntil([&] { return cityEvents.size() == 2; }));
        EXPECT_EQ(farm()->level(), 6);
        EXPECT_FALSE(farm()->busy());
        EXPECT_FALSE(city().buildingQueues().contains(8210));
        EXPECT_EQ(cityObjectEvents, loads);
    }

    void listenToTheCity() {
        listening += city().addModuleEventListener([this](const varo::CityMgr::BuildingChanged& e) {
            cityEvents.push_back(e.op + " " + std::to_string(e.id.ObjectID) + " " + std::to_string(e.id.PrivateID));
        });
        listening += city().addCateIDEventListener<varo::CityMgr::CityChanged>(2601, [this] { ++cityObjectEvents; });
        listening += city().addEventListener<varo::CityMgr::InitDataSuccess>([this] { ++loads; });
    }

    std::vector<std::string> cityEvents;
    int cityObjectEvents = 0;
    int loads = 0;
};

TEST_F(CityUpgrade, FromTheRequestToTheLevelAndAgainAfterAReconnect) {
    city();
    listenToTheCity();
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    ASSERT_TRUE(stepUntil([&] { return loads == 1; }));
    upgradeTheFarm(1);

    server->dropConnections();
    ASSERT_TRUE(waitForDataReady());
    ASSERT_TRUE(stepUntil([&] { return loads == 2; }));
    EXPECT_EQ(gameStarts, 2);
    // The re-login loaded the city as the server keeps it; the listeners
    // registered before the drop hear the second upgrade.
    upgradeTheFarm(2);
}

}  // namespace
}  // namespace session
