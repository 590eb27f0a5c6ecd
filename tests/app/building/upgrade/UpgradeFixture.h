#pragma once
// The upgrade screens on the screen test kit over the demo city: the game's
// managers in a fresh registry, connected over loopback to the test server
// with the demo account, the city loaded as the store house hands it over,
// the main scene with its screen stack, a city view that records its moves
// (and holds a zoom back until the test lets it end), English texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command/Svrconn.h"
#include "app/command/cmdbase.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/city/CityCamera.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/support/ShownToPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/LNetCenter.h"
#include "platform/testkit/ScreenKit.h"
#include "testserver/TestServer.h"

namespace upgradetest {

// The moves the building screens ask of the city, in order.
class RecordingCamera : public varo::CityCamera {
public:
    void moveToBuildPos(int slotTag, int buildingType) override {
        moves.push_back("build " + std::to_string(slotTag) + " " + std::to_string(buildingType));
    }
    void moveToUpgradePos(int64_t objectID, int64_t privateID) override {
        moves.push_back("upgrade " + std::to_string(objectID) + " " + std::to_string(privateID));
    }
    void moveBack(std::function<void()> done) override {
        moves.push_back("back");
        if (done) pending.push_back(std::move(done));
    }
    void addBuildingLayer(int, int) override {}
    // The zoom back ends.
    void finishMoves() {
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& done : waiting) done();
    }
    std::vector<std::string> moves;
    std::vector<std::function<void()>> pending;
};

class UpgradeTest : public ::testing::Test, protected testutil::ShownToPlayer {
protected:
    UpgradeTest();
    ~UpgradeTest() override;

    // Connects with the scenario (the demo account by default) and loads the
    // city; the main scene then runs with its screen stack.
    void loadCity(const plat::Record& scenario);
    void loadDemoCity();
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done);
    // Pushes a message and waits until every reply sent so far is handled.
    void pushAndWait(const plat::Record& message);
    ::testing::AssertionResult handleRepliesSoFar();

    // The city's state, set through the server's pushes.
    void standBuilding(int64_t type, int64_t instance, int64_t level, int64_t tag, int64_t remaining = 0,
                       int64_t timeID = 0);
    void setGold(int64_t amount);
    void setResource(int64_t id, double amount);
    void setExtraBuildQueue(bool held);

    // The upgrade requests the server received, as their production modes.
    std::vector<int64_t> upgradeModes() const;
    std::vector<int64_t> createModes() const;

    varo::UINavigationController& stack();
    // Puts a node on the running scene (the main scene), where it hears its
    // events.
    void show(const std::shared_ptr<plat::Node>& node);
    // A tap on a push button of the running scene, and its delayed click.
    void click(const std::string& name);
    std::vector<std::string> openedNames() const;

    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
    plat::LNetCenter center{plat::NetCenterOptions{1024 * 1024, std::chrono::milliseconds(5000)}};
    std::shared_ptr<varo::Svrconn> conn;
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) { conn->sendcmd(m); }};
    std::unique_ptr<testserver::TestServer> server;
    RecordingCamera camera;
    plat::Subscription cameraBinding;
};

}  // namespace upgradetest
